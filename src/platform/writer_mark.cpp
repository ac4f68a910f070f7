// Who wrote a temporary file: a process id together with that process's
// start time, so that another program which later gets the same id is never
// taken for the writer.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files.h"

namespace platform {

namespace {

// The start of the process in clock ticks after boot (the 22nd field of its
// /proc stat line); 0 when no such process runs.
unsigned long long startOf(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return 0;
    // The name in parentheses may hold blanks and parentheses: fields count after the last ")".
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int n = 3; n <= 22 && fields >> field; ++n)
        if (n == 22) return std::strtoull(field.c_str(), nullptr, 10);
    return 0;
}

}  // namespace

std::string writerMark() {
    static const std::string mark = std::to_string(::getpid()) + "-" + std::to_string(startOf(::getpid()));
    return mark;
}

bool isRunningWriter(const std::string& mark) {
    char* end = nullptr;
    const long pid = std::strtol(mark.c_str(), &end, 10);
    if (pid <= 0 || *end != '-') return false;
    const unsigned long long start = std::strtoull(end + 1, &end, 10);
    return *end == '\0' && start != 0 && startOf(pid) == start;
}

}  // namespace platform
