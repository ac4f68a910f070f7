// The pointer state: fetched once per frame in every loop, drawn last.
#include "frame/mouse.h"

#include "frame/letterbox.h"
#include "platform/clock.h"
#include "platform/input.h"

TMouse* mouse = nullptr;
int hotSpotPickMode = 0;
// Both pick-mode flags are read by Draw to add their images under the cursor.
int propagandaPickMode = 0;

namespace {
constexpr int kDoubleClickMs = 300;
constexpr int kMagnetTipper = 35;

void clampAxis(int& v, int hi, bool& moved) {
    if (v < 0) v = 0, moved = true;
    if (v > hi) v = hi, moved = true;
}
}  // namespace

void TMouse::setMagnes(int tipper) {
    // Only a tipper of 35 turns the magnet cursor on; any other value turns it off.
    magnes = tipper == kMagnetTipper ? 1 : 0;
}

void TMouse::loadCursor(int index, const std::string& path, float handleX, float handleY) {
    cursors[index] = platform::loadImage(path);
    // The handle offsets set which point of the cursor image sits on the pointer position.
    platform::setImageHandle(cursors[index], handleX, handleY);
}

void TMouse::loadOutline(int index, const std::string& path, float handleX, float handleY) {
    outlines[index] = platform::loadImage(path);
    platform::setImageHandle(outlines[index], handleX, handleY);
}

void TMouse::loadPickImages() {
    propaganda = platform::loadImage("gfx/mouse_propaganda.png");
    platform::midHandleImage(propaganda);
    hotSpot = platform::loadImage("gfx/mouse_hotSpot.png");
    platform::midHandleImage(hotSpot);
    magnet = platform::loadImage("gfx/gui/magnetMouse.png");
    platform::setImageHandle(magnet, 4, 4);
}

// The argument is ignored. The per-frame flags are cleared on every fetch, so callers must set an
// outline or an add-on reset again after each fetch.
void TMouse::fetchState(int) {
    x = int(letterboxMouseX());
    y = int(letterboxMouseY());
    // Screen mode 1 is set by setGraphicsMode for a depth above 0. In that mode the pointer is
    // kept within 0–798 by 0–599, and it is moved back when clamped; x = -3 becomes 0.
    if (screenMode == 1) {
        bool moved = false;
        clampAxis(x, 798, moved);
        clampAxis(y, 599, moved);
        if (moved) moveLetterboxMouse(float(x), float(y));
    }
    onOverInfo = 0;
    outlined = 0;
    resetAddOn = 1;
    doubleLeftClick = 0;
    _leftHolded = platform::mouseDown(platform::MOUSE_LEFT) ? 1 : 0;
    rightHolded = platform::mouseDown(platform::MOUSE_RIGHT) ? 1 : 0;
    _leftPressed = platform::mouseHit(platform::MOUSE_LEFT);
    rightPressed = platform::mouseHit(platform::MOUSE_RIGHT);
    // Cursor 1 never registers double clicks. The stored time is replaced only by a press more
    // than 300 ms after it, so the second press of a pair does not start a new pair. Presses at
    // 1000 and 1200 make a double click; a press at 1400 stores 1400.
    if (_leftPressed && id != 1) {
        int now = int(platform::millis());
        if (now < hitTimes[0] + kDoubleClickMs) doubleLeftClick = 1;
        // A press exactly 300 ms later neither makes a double click nor replaces the stored time.
        if (now > hitTimes[0] + kDoubleClickMs) hitTimes[0] = now;
    }
    // While not clickable, this frame's presses are moved into backups and hidden; holds still
    // show. copyBackups brings the presses back.
    if (clickable == 0) {
        bleftPressed = _leftPressed;
        brightPressed = rightPressed;
        _leftPressed = 0;
        rightPressed = 0;
    }
}

void TMouse::Draw(float drawAlpha, float scale) const {
    platform::setAlpha(drawAlpha * alpha);
    platform::setScale(scale, scale);
    float fx = float(x), fy = float(y);
    if (propagandaPickMode) platform::drawImage(propaganda, fx, fy);
    if (hotSpotPickMode) platform::drawImage(hotSpot, fx, fy);
    // summaryShowing is optional. The magnet replaces only cursor 0, and only while no summary
    // shows.
    bool summary = summaryShowing && summaryShowing();
    if (magnes && id == 0 && !summary)
        platform::drawImage(magnet, fx, fy);
    else
        platform::drawImage(cursors[id], fx, fy);
    // The outline appears only if setOutline ran after this frame's fetch, because fetchState
    // clears it.
    if (outlined && outlines[id]) {
        platform::setColor(outlineCols[0], outlineCols[1], outlineCols[2]);
        platform::drawImage(outlines[id], fx, fy);
        platform::setColor(255, 255, 255);
    }
    if (cursorAddOn) platform::drawImage(cursorAddOn, fx + 20, fy + 30);
}

void TMouse::setOutline(int r, int g, int b) {
    outlined = 1;
    outlineCols[0] = r;
    outlineCols[1] = g;
    outlineCols[2] = b;
}

void TMouse::updateAddOn() {
    // A left press drops the add-on and restores cursor 0 only while resetAddOn is 1; setting it
    // to 0 after the fetch keeps the add-on for that frame.
    if (_leftPressed && resetAddOn == 1) {
        cursorAddOn = nullptr;
        setCursor(0);
    }
}

void TMouse::copyBackups() {
    _leftPressed = bleftPressed;
    rightPressed = brightPressed;
}

void TMouse::dropPresses() {
    _leftPressed = rightPressed = 0;
    // The backups are cleared too, so a later copyBackups brings back no press.
    bleftPressed = brightPressed = 0;
    doubleLeftClick = 0;
}

void TMouse::reset() {
    _leftPressed = rightPressed = 0;
    _leftHolded = rightHolded = 0;
    cursorAddOn = nullptr;
    resetAddOn = 1;
    // Holds and the add-on are also cleared, and queued platform mouse events are flushed.
    platform::flushMouse();
}
