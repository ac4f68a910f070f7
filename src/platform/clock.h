// The millisecond clock: the real one, or a stepped one that tests and the
// scripted runner advance by hand.
#pragma once
#include <cstdint>

namespace platform {

uint32_t millis();
// The machine's own millisecond clock, counted from its start, so it differs
// at every start of the program; a stepped clock gives its own time instead.
uint32_t uptimeMillis();
void useSteppedClock(uint32_t startMs);  // from now on millis() moves only through stepClock
void stepClock(double ms);               // fractions accumulate, so 60 steps of 1000/60 make 1000
void useRealClock();                     // back to the real clock after a stepped one
bool clockIsStepped();
void sleepMs(uint32_t ms);               // does nothing on a stepped clock

}  // namespace platform
