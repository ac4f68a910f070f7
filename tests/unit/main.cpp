// The unit tests' entry. The display, the letterbox, input, sound, the clock,
// the random generator, the frame timer, the pointer, the particle lists and
// the working folder are shared by every test of the process; after each test
// they are put back as a fresh process has them, so the tests pass in any
// order. Presented frames are capped, and a stopped run ends.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "frame/combo_particles.h"
#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/save_failures.h"
#include "frame/sparks.h"
#include "frame/weather.h"
#include "frame_cap.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/drawn_texts.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace {

platform::Hook frameHook = nullptr;
int framesShown = 0;

void countFrame() {
    if (frameHook) frameHook();
    if (++framesShown == kFrameCap) throw FrameCapReached();
}

void restoreDrawing() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setBarColor(0, 0, 0);
    platform::setClearColor(0, 0, 0);
    platform::recordDrawnTexts(false);
}

// Events still queued (a warped pointer's move among them) are read now, so
// they do not reach the next test; then nothing is held, typed or pending.
void restoreInput() {
    platform::pollEvents();
    platform::flushKeys();
    platform::flushMouse();
    platform::injectMouseMove(0, 0);
    platform::injectMouseWheel(-platform::mouseZ());
    platform::injectSuspended(false);
    platform::takeCloseRequest();
}

// What is still flying when a test ends would be drawn and stepped in the next.
void clearParticles() {
    TSpark::destroyAll();
    TSpark2::destroyAll();
    emitterList.clear();
    comboParticleList.clear();
    weatherList.clear();
}

class SharedStateRestorer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder = std::filesystem::current_path();
        delta = frameDelta;
        timer = frameTimer;
        pointer = mouse;
        framesShown = 0;
        observeFrames(nullptr);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        observeFrames(nullptr);
        platform::setPresentHook(nullptr);
        // A plain 800 by 600 letterbox takes the canvas away before the display closes.
        setLetterboxResolution(800, 600, 0);
        platform::closeDisplay();
        restoreDrawing();
        restoreInput();
        platform::closeAudio();
        platform::refuseAudio(false);
        platform::useRealClock();
        platform::seedRandom(1);  // the generator's first seed
        clearParticles();
        // A frame timer made by the test measured the test's clock.
        if (frameTimer != timer) delete frameTimer;
        frameTimer = timer;
        frameDelta = delta;
        mouse = pointer;
        saveFailures = {};
        unreadFiles = {};
        std::filesystem::current_path(folder);
    }

    std::filesystem::path folder;
    float delta = 1.0f;
    TDeltaTime* timer = nullptr;
    TMouse* pointer = nullptr;
};

}  // namespace

void observeFrames(platform::Hook each) {
    frameHook = each;
    platform::setFrameObserver(countFrame);
}

int main(int argc, char** argv) {
    // SDL would turn SIGTERM into a quit event that a hung loop never reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SharedStateRestorer);
    return RUN_ALL_TESTS();
}
