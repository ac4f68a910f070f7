// Polled keyboard and mouse state filled from SDL's events or from the
// scripted runner, plus the inactive flag and the close request.
#include "platform/input.h"

#include <array>
#include <deque>
#include <utility>

#include "platform/sdl_display.h"

namespace platform {

namespace {

// Characters arriving while the queue is full are dropped until getChar drains it.
constexpr size_t kMaxQueuedChars = 256;
// Index 0 is unused, so the MouseButton values index the arrays directly.
constexpr int kButtons = 4;  // index 1..3 as MouseButton

std::array<bool, key::Count> keysDown{};
std::array<int, key::Count> keyHits{};
std::deque<int> typed;
// The position is kept in real pixels; mouseX and mouseY divide it by the scale to give virtual
// units.
float pointerX = 0, pointerY = 0;  // real pixels
int wheel = 0;
std::array<bool, kButtons> buttonsDown{};
std::array<int, kButtons> buttonHits{};
bool focusLost = false, minimised = false;
bool closeRequested = false;

bool validKey(int code) { return code >= 0 && code < key::Count; }
bool validButton(int b) { return b >= MOUSE_LEFT && b <= MOUSE_MIDDLE; }

void queueChar(int c) {
    if (typed.size() < kMaxQueuedChars) typed.push_back(c);
}

// Repeats still type (a held Backspace keeps deleting) but never count as a
// new press, and never set a down state that flushKeys cleared.
void keyPressed(int code, bool repeat) {
    // Backspace and Return queue control codes 8 and 13 before the repeat check, so holding them
    // down keeps typing.
    if (code == key::Backspace) queueChar(8);
    if (code == key::Return || code == SDL_SCANCODE_KP_ENTER) queueChar(13);
    if (repeat || !validKey(code) || keysDown[code]) return;
    keysDown[code] = true;
    ++keyHits[code];
}

void queueText(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        // The length comes from the lead byte; a stray continuation byte is taken as one character
        // with its own value. Example: C3 A9 gives len 2, code 0xC3 & 0x1F = 3, then (3 << 6) |
        // 0x29 = 233. A sequence cut short at the end stops at the string's end.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        int code = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len && i + k < utf8.size(); ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
        queueChar(code);
        i += len;
    }
}

void buttonChanged(int button, bool down) {
    if (!validButton(button)) return;
    // A press is counted only on the change from up to down, so a repeated down event adds
    // nothing.
    if (down && !buttonsDown[button]) ++buttonHits[button];
    buttonsDown[button] = down;
}

int ourButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return MOUSE_LEFT;
        case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
        case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
        // Other buttons map to 0, which validButton rejects.
        default: return 0;
    }
}

void pointerAt(int windowX, int windowY) {
    SDL_FPoint p = detail::windowToReal(float(windowX), float(windowY));
    pointerX = p.x;
    pointerY = p.y;
}

void windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
        default: break;
    }
}

void handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT: windowEvent(e.window); break;
        case SDL_KEYDOWN: keyPressed(e.key.keysym.scancode, e.key.repeat != 0); break;
        case SDL_KEYUP:
            if (validKey(e.key.keysym.scancode)) keysDown[e.key.keysym.scancode] = false;
            break;
        case SDL_TEXTINPUT: queueText(e.text.text); break;
        case SDL_MOUSEMOTION: pointerAt(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointerAt(e.button.x, e.button.y);
            buttonChanged(ourButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel is negated, so a positive step always means the same physical
            // direction.
            wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        default: break;
    }
}

}  // namespace

bool keyDown(int code) { return validKey(code) && keysDown[code]; }

// The count is returned and reset, giving the presses since the previous call for that key.
int keyHit(int code) { return validKey(code) ? std::exchange(keyHits[code], 0) : 0; }

int getChar() {
    if (typed.empty()) return 0;
    int c = typed.front();
    typed.pop_front();
    return c;
}

// A key still held reads as up until it is released and pressed again. The pointer and the wheel
// are left unchanged.
void flushKeys() {
    keysDown.fill(false);
    keyHits.fill(0);
    typed.clear();
}

// The name is tried first as a scancode name, then as a key name mapped to its scancode; -1 means
// neither matched.
int keyFromName(const std::string& name) {
    SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) code = SDL_GetScancodeFromKey(SDL_GetKeyFromName(name.c_str()));
    return code == SDL_SCANCODE_UNKNOWN ? -1 : int(code);
}

float mouseX() { return pointerX / detail::realPerVirtualX(); }
float mouseY() { return pointerY / detail::realPerVirtualY(); }
int mouseZ() { return wheel; }
bool mouseDown(int button) { return validButton(button) && buttonsDown[button]; }

int mouseHit(int button) { return validButton(button) ? std::exchange(buttonHits[button], 0) : 0; }

// The wheel total is not reset here.
void flushMouse() {
    buttonsDown.fill(false);
    buttonHits.fill(0);
}

void moveMouse(float vx, float vy) {
    pointerX = vx * detail::realPerVirtualX();
    pointerY = vy * detail::realPerVirtualY();
    // The system pointer is warped only when a window exists; without one, just the stored
    // position changes.
    if (SDL_Window* w = detail::window()) {
        SDL_Point at = detail::realToWindow(pointerX, pointerY);
        SDL_WarpMouseInWindow(w, at.x, at.y);
    }
}

bool appSuspended() { return focusLost || minimised; }

// The request is returned once and then cleared, so each close is seen a single time.
bool takeCloseRequest() {
    bool requested = closeRequested;
    closeRequested = false;
    return requested;
}

void pollEvents() {
    // Without SDL's event system, for example in scripted runs, there is nothing to poll.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

// Injected presses follow the same path as real ones and never count as repeats.
void injectKey(int code, bool down) {
    if (down) {
        keyPressed(code, false);
    } else if (validKey(code)) {
        keysDown[code] = false;
    }
}

void injectText(const std::string& text) { queueText(text); }

// Unlike moveMouse, this never warps the system pointer.
void injectMouseMove(float vx, float vy) {
    pointerX = vx * detail::realPerVirtualX();
    pointerY = vy * detail::realPerVirtualY();
}

void injectMouseButton(int button, bool down) { buttonChanged(button, down); }

void injectMouseWheel(int steps) { wheel += steps; }

void injectSuspended(bool suspended) {
    focusLost = suspended;
    minimised = suspended;
}

void injectCloseRequest() { closeRequested = true; }

}  // namespace platform
