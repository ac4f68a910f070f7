// The local date and time of day as texts, for stamps such as upload ids.
#pragma once
#include <string>

namespace platform {

std::string currentDate();  // "07 Mar 2025"
std::string currentTime();  // "14:05:09"

}  // namespace platform
