// Device events reach the frame: each frame reads them at its start, before
// its hot keys, its pointer and its update, as a player's key, click and
// close request arrive through SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "frame/delta_time.h"
#include "frame/modal_frame.h"
#include "frame/mouse.h"
#include "platform/clock.h"
#include "platform/input.h"

#include "headless_display.h"
#include "held_global.h"

namespace {

void pushKeyDown(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

void pushLeftPress() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 400;
    e.button.y = 300;
    SDL_PushEvent(&e);
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(FrameInput, EventsPushedBetweenFramesReachTheNextFramesUpdate) {
    ASSERT_TRUE(openHeadlessDisplay());
    platform::useSteppedClock(500000);
    TDeltaTime timer(60);
    TMouse pointer;
    HeldGlobal heldTimer(frameTimer, &timer);
    HeldGlobal heldMouse(mouse, &pointer);
    const struct {
        const char* what;
        std::function<void()> push;
        std::function<bool()> seen;
    } cases[] = {
        {"key", [] { pushKeyDown(SDL_SCANCODE_A); }, [] { return platform::keyHit(platform::key::A) == 1; }},
        {"click", pushLeftPress, [] { return mouse->leftPressed() != 0; }},
        {"close", pushQuit, [] { return platform::takeCloseRequest(); }},
    };
    for (const auto& c : cases) {
        modalFrame([] {}, [] {});  // whatever came before is read and done with
        c.push();
        bool seen = false;
        modalFrame([&] { seen = c.seen(); }, [] {});
        EXPECT_TRUE(seen) << c.what;
    }
    platform::flushKeys();
    platform::flushMouse();
}
