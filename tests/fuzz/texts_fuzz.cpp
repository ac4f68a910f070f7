// Fuzz target for the texts table: any bytes, loaded as a file with
// byte-order-mark detection, give lines that every lookup can reach.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/texts.h"
#include "platform/files.h"

namespace {

std::string inputPath() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/texts_fuzz_input." + std::to_string(getpid());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = inputPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    const auto texts = loadTextFile(path);
    const int lines = texts->lines();
    for (int n : {-1, 0, 1, lines / 2, lines, lines + 1}) getText(*texts, n);
    if (getText(*texts, lines + 1) != "(BEYOND TEXT ARRAY LENGTH!)") std::abort();
    const auto again = textsFromString(*platform::loadText(path));
    if (again->lines() != lines) std::abort();
    return 0;
}
