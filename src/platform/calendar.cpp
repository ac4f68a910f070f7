// Local date and time from the C library.
#include "platform/calendar.h"

#include <ctime>

namespace platform {

namespace {
std::string formatNow(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}
}  // namespace

std::string currentDate() { return formatNow("%d %b %Y"); }
std::string currentTime() { return formatNow("%H:%M:%S"); }

}  // namespace platform
