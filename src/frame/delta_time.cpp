// The frame timer, the global delta factor and the stopwatch.
#include "frame/delta_time.h"

#include <algorithm>
#include <vector>

#include "frame/program.h"
#include "platform/clock.h"
#include "platform/input.h"

TDeltaTime* frameTimer = nullptr;
float frameDelta = 1.0f;

namespace {
// The list is a function-local static, so it exists before any timer that is constructed during
// static initialisation registers itself.
std::vector<TDeltaTime*>& allTimers() {
    static std::vector<TDeltaTime*> timers;
    return timers;
}
}  // namespace

TDeltaTime::TDeltaTime(float fps) {
    SetFPS(fps);
    allTimers().push_back(this);
}

TDeltaTime::~TDeltaTime() {
    auto& timers = allTimers();
    // The erase-remove step drops this timer, so the list never keeps a pointer to a destroyed
    // timer.
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    // dDelta is the number of milliseconds in one frame at the target rate. At 60 fps that is
    // 16.67, so a 33 ms frame gives CurrDelta about 2.0.
    dDelta = 1000.0f / fps;
}

void TDeltaTime::Update() {
    CurrTime = int32_t(platform::millis());
    ElapsedTime = CurrTime - OldTime;
    OldTime = CurrTime;
    // Once the clock passes CheckTime, CurrFps takes the frames counted since the last check, and
    // the next check is set one second ahead.
    if (CurrTime > CheckTime) {
        CheckTime = CurrTime + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        FPSCounter += 1;
    }
    checkGlobalHotkeys();
}

void updateDelta() {
    platform::pollEvents();
    frameTimer->Update();
    frameDelta = frameTimer->CurrDelta();
}

void ATimer::reset() {
    time = int(platform::millis());
    _ticks = 0;
}

int ATimer::ticks() {
    _ticks = int(platform::millis()) - time;
    return _ticks;
}
