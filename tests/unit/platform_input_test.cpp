// Input: hit counters, repeats, flush, typed characters and the pointer mapped
// from real pixels to virtual coordinates. SDL events are pushed directly to
// exercise the same path the devices take.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/input.h"

#include "headless_display.h"

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Drains queued events, releases keys and buttons, consumes any close request and clears the
    // suspended flag. This way each test starts with no input left over.
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        setVirtualResolution(800, 600);
        pollEvents();
        flushKeys();
        flushMouse();
        takeCloseRequest();
        injectSuspended(false);
    }
    void TearDown() override { closeDisplay(); }

    // Builds a key event with the scancode, its matching keycode and the repeat flag, then queues
    // it. It takes effect only at the next pollEvents.
    static void pushKey(Uint32 type, SDL_Scancode code, bool repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
};

TEST_F(InputTest, KeyHitsCountPressesAndReadingClears) {
    injectKey(key::A, true);
    EXPECT_TRUE(keyDown(key::A));
    // A second press without a release is not counted. keyHit returns the count and zeroes it, so
    // two release-then-press pairs count 2.
    injectKey(key::A, true);  // still held: not a new press
    EXPECT_EQ(keyHit(key::A), 1);
    EXPECT_EQ(keyHit(key::A), 0);
    injectKey(key::A, false);
    injectKey(key::A, true);
    injectKey(key::A, false);
    injectKey(key::A, true);
    EXPECT_EQ(keyHit(key::A), 2);
    flushKeys();
    EXPECT_FALSE(keyDown(key::A));
    EXPECT_EQ(keyHit(key::A), 0);
    // Codes outside 0..key::Count - 1 read as up, with no hits.
    EXPECT_FALSE(keyDown(-1));
    EXPECT_EQ(keyHit(key::Count), 0);
}

TEST_F(InputTest, RepeatsNeitherCountNorRearmAfterFlush) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F, false);
    // Repeat events never add hits. After flushKeys, a repeat for a key still held does not mark
    // it down; only a fresh press after a key-up does.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F, true);
    pollEvents();
    EXPECT_EQ(keyHit(key::F), 1);
    flushKeys();
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F, true);  // the key is still held down
    pollEvents();
    EXPECT_FALSE(keyDown(key::F));
    EXPECT_EQ(keyHit(key::F), 0);
    pushKey(SDL_KEYUP, SDL_SCANCODE_F, false);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F, false);
    pollEvents();
    EXPECT_TRUE(keyDown(key::F));
    EXPECT_EQ(keyHit(key::F), 1);
}

TEST_F(InputTest, TypedCharactersIncludeBackspaceAndEnter) {
    // The UTF-8 text arrives as code points 97 and 0xE9. Backspace gives 8 on both its press and
    // its repeat, and Return gives 13. An empty queue gives 0, and flushKeys also drops typed
    // characters.
    injectText("a\xC3\xA9");  // "a" and e acute
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, false);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true);  // a held Backspace keeps deleting
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, false);
    pollEvents();
    for (int expected : {int('a'), 0xE9, 8, 8, 13, 0}) EXPECT_EQ(getChar(), expected);
    injectText("x");
    flushKeys();
    EXPECT_EQ(getChar(), 0);
}

TEST_F(InputTest, KeyNamesAreSdlNames) {
    EXPECT_EQ(keyFromName("Escape"), key::Escape);
    EXPECT_EQ(keyFromName("F4"), key::F4);
    EXPECT_EQ(keyFromName("Left Alt"), key::LAlt);
    EXPECT_EQ(keyFromName("Return"), key::Return);
    EXPECT_EQ(keyFromName("A"), key::A);
    // An unknown name gives -1.
    EXPECT_EQ(keyFromName("NoSuchKey"), -1);
}

TEST_F(InputTest, PointerIsMappedToVirtualCoordinates) {
    // A real 1600 by 1200 display over the 800 by 600 virtual one halves pointer events: 200, 90
    // becomes 100, 45. moveMouse and injectMouseMove take virtual coordinates and read back
    // unchanged.
    ASSERT_TRUE(openDisplay(1600, 1200, false));
    ASSERT_EQ(displaySize().w, 1600);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 200;
    e.motion.y = 90;
    SDL_PushEvent(&e);
    pollEvents();
    EXPECT_FLOAT_EQ(mouseX(), 100.0f);
    EXPECT_FLOAT_EQ(mouseY(), 45.0f);
    moveMouse(300, 150);
    EXPECT_FLOAT_EQ(mouseX(), 300.0f);
    EXPECT_FLOAT_EQ(mouseY(), 150.0f);
    injectMouseMove(12.5f, 7);
    EXPECT_FLOAT_EQ(mouseX(), 12.5f);
}

TEST_F(InputTest, MouseButtonsCountPressesUntilFlushed) {
    injectMouseButton(MOUSE_LEFT, true);
    injectMouseButton(MOUSE_LEFT, false);
    injectMouseButton(MOUSE_LEFT, true);
    EXPECT_TRUE(mouseDown(MOUSE_LEFT));
    EXPECT_FALSE(mouseDown(MOUSE_RIGHT));
    // Two presses count 2, and reading clears the count. A right button queued through SDL then
    // counts 1, and flushMouse releases it.
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 2);
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 0);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&e);
    pollEvents();
    EXPECT_EQ(mouseHit(MOUSE_RIGHT), 1);
    flushMouse();
    EXPECT_FALSE(mouseDown(MOUSE_RIGHT));
}

// Losing focus sets suspended and regaining focus clears it. A close request reads true once, then
// false.
TEST_F(InputTest, InactiveFlagAndOneShotCloseRequest) {
    EXPECT_FALSE(appSuspended());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    pollEvents();
    EXPECT_TRUE(appSuspended());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    pollEvents();
    EXPECT_FALSE(appSuspended());

    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    pollEvents();
    EXPECT_TRUE(takeCloseRequest());
    EXPECT_FALSE(takeCloseRequest());
}

}  // namespace
