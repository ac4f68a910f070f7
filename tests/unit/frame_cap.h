// Every frame a test presents is counted: a screen loop that never ends fails
// its test at the cap instead of hanging the whole run.
#pragma once
#include <stdexcept>

#include "platform/display.h"

// More frames than any screen a test drives needs to reach its end.
constexpr int kFrameCap = 20000;

struct FrameCapReached : std::runtime_error {
    FrameCapReached() : std::runtime_error("the screen loop ran past the frame cap") {}
};

// Runs `each` after every presented frame (nullptr: nothing but the count),
// until the test ends. Use it instead of platform::setFrameObserver.
void observeFrames(platform::Hook each);
