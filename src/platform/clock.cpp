// The real millisecond clock and the stepped one used by tests and the runner.
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
bool stepped = false;
double steppedNow = 0.0;
const auto startTime = std::chrono::steady_clock::now();
}  // namespace

uint32_t millis() {
    if (stepped) return uint32_t(steppedNow);
    auto since = std::chrono::steady_clock::now() - startTime;
    // Start well above zero, as a system clock does, so "time 0" never looks recent.
    return uint32_t(100000 + std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

uint32_t uptimeMillis() {
    if (stepped) return millis();
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void useSteppedClock(uint32_t startMs) {
    stepped = true;
    steppedNow = startMs;
}

void stepClock(double ms) { steppedNow += ms; }
void useRealClock() { stepped = false; }
bool clockIsStepped() { return stepped; }

void sleepMs(uint32_t ms) {
    if (!stepped && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
