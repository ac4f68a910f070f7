// Fuzz target for the texts table: any bytes holding some text, loaded as a
// file with byte-order-mark detection, give lines that every lookup can reach.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/texts.h"
#include "fuzz_input.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = writeFuzzInput("texts_fuzz_input", data, size);
    // A file without any text ends the game with its error, as it should.
    const auto text = platform::loadText(path);
    if (!text || !holdsText(*text)) return 0;
    const auto texts = loadTextFile(path);
    const int lines = texts->lines();
    for (int n : {-1, 0, 1, lines / 2, lines, lines + 1}) getText(*texts, n);
    if (getText(*texts, lines + 1) != "(BEYOND TEXT ARRAY LENGTH!)") std::abort();
    const auto again = textsFromString(*text);
    if (again->lines() != lines) std::abort();
    return 0;
}
