// A fixture for what moves frame by frame: the clock stepped by hand from a
// fixed start, frameDelta at one frame, and a drawing queue of fifteen layers
// in zBuffer for the length of the test.
#pragma once
#include <gtest/gtest.h>

#include "frame/delta_time.h"
#include "frame/zbuffer.h"
#include "platform/clock.h"

#include "held_global.h"

class SteppedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        platform::useSteppedClock(50000);
        frameDelta = 1.0f;
        queue.setup(15);
    }

    TZBuffer queue;

private:
    HeldGlobal<TZBuffer*> heldQueue{zBuffer, &queue};
    HeldGlobal<float> heldDelta{frameDelta};
};
