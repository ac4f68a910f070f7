// The display: one window (or desktop full screen) with a renderer, a virtual
// resolution mapped onto it, viewport, origin, clear colour, and presentation
// with a hook that runs first and pacing to 60 frames a second.
#pragma once
#include <string>

namespace platform {

struct DisplaySize { int w = 0, h = 0; };

// Opens the display, or on later calls switches mode on the same renderer so
// every loaded image stays valid. Headless (SDL's dummy driver) works too.
bool openDisplay(int w, int h, bool fullScreen);
bool displayOpen();
bool isHeadless();
DisplaySize displaySize();   // real pixels of the drawable
DisplaySize desktopSize();

// The title also names a window opened later.
void setWindowTitle(const std::string& title);
// What the open window's title bar shows; empty without a window.
std::string windowTitle();
void setWindowIcon(const std::string& imagePath);
void centerWindow();
void showSystemPointer(bool show);

// Virtual space: drawing coordinates are scaled by realW / virtualW.
void setVirtualResolution(float w, float h);
float virtualWidth();
float virtualHeight();
void setViewport(int x, int y, int w, int h);  // virtual coordinates; clips drawing
void setOrigin(float x, float y);              // added to every drawing position
float originX();
float originY();
// The logical canvas: with a size, every drawing goes at scale 1 into a w by h
// target whose top-left lies at (x, y) of the virtual space, and presenting
// scales it once onto the display, clearing only the bars around it in the
// bar colour. A size of 0 draws straight onto the display.
void useCanvas(int w, int h, float x, float y);
void setBarColor(int r, int g, int b);
void setClearColor(int r, int g, int b);
void getClearColor(int& r, int& g, int& b);
void cls();  // fills the viewport with the clear colour

// Present: runs the pre-present hook, shows the frame, paces to 60 fps (a late
// frame restarts the deadline, no catching up), then runs the frame observer
// (the scripted runner's seam). Input is read by the frame, not here.
using Hook = void (*)();
void setPresentHook(Hook hook);
void setFrameObserver(Hook observer);
void present();

// The logical area (virtual origin, w by h) saved as a PNG file.
bool saveScreenshot(const std::string& path, int w, int h);

void closeDisplay();

}  // namespace platform
