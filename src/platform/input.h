// Polled input: per key a down state and a hit counter that reading clears,
// a queue of typed characters, the mouse in virtual coordinates, the
// application-inactive flag and a one-shot close request. The scripted runner
// feeds the same state through the inject functions.
#pragma once
#include <string>

namespace platform {

// Key codes are USB HID usage numbers (the same as SDL scancodes).
namespace key {
constexpr int A = 4, F = 9, Z = 29, N1 = 30, N0 = 39;
constexpr int Return = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44;
constexpr int F1 = 58, F4 = 61, F12 = 69;
constexpr int Right = 79, Left = 80, Down = 81, Up = 82;
constexpr int LCtrl = 224, LShift = 225, LAlt = 226, LGui = 227;
constexpr int RCtrl = 228, RShift = 229, RAlt = 230, RGui = 231;
constexpr int Count = 512;
}  // namespace key

bool keyDown(int code);
int keyHit(int code);      // presses since the last read; reading clears
int getChar();             // next typed character (8 backspace, 13 Enter), 0 when none
void flushKeys();
int keyFromName(const std::string& name);  // an SDL key name such as "Escape" or "F4"; -1 if unknown

enum MouseButton { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };
float mouseX();  // virtual coordinates (origin not removed)
float mouseY();
int mouseZ();    // wheel position
bool mouseDown(int button);
int mouseHit(int button);  // presses since the last read; reading clears
void flushMouse();
void moveMouse(float vx, float vy);  // warps the system pointer

bool appSuspended();       // the window lost focus or was minimised
bool takeCloseRequest();   // true once per close request
void pollEvents();         // drains the device queue; once at the start of every frame

// The scripted runner's seam.
void injectKey(int code, bool down);
void injectText(const std::string& text);
void injectMouseMove(float vx, float vy);
void injectMouseButton(int button, bool down);
void injectMouseWheel(int steps);  // positive turns away from the player
void injectSuspended(bool suspended);
void injectCloseRequest();

}  // namespace platform
