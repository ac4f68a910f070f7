// The message pop-up: its fade, what it shows behind itself and its text.
#include "frontend/map_popup.h"

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/fade_seen.h"
#include "frame/letterbox.h"
#include "frame/modal_frame.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/wrapped_text.h"
#include "frontend/map_screen.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "platform/display.h"

// The one pop-up; update() and draw() also reach the global mapScreen.
TMapPopUp* mapPopUp = nullptr;

void TMapPopUp::setup() {
    back = platform::loadImage(BDIR + "gfx/popup.png");
    platform::midHandleImage(back);
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    font1 = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    // Only the title font is centred; the body font keeps its own alignment.
    if (font1) font1->setAlign(platform::TextAlign::centre);
}

void TMapPopUp::prepare(const std::string& newTitle, const std::string& text, int mode) {
    title = newTitle;
    txt = text;
    wScreen = mode;
    // p is the fade, 0 to 1, and dP is its target: 1 opens the pop-up, and 0 after a click closes
    // it.
    p = 0;
    dP = 1;
}

int TMapPopUp::mainLoop(const std::string& newTitle, const std::string& text, int mode) {
    ScreenScope screen("dialog");
    prepare(newTitle, text, mode);
    while (!done()) modalFrame([this] { update(); }, [this] { draw(); });
    return 0;
}

void TMapPopUp::update() {
    // A click counts only once halfSeen accepts the current fade, so a click at the very start
    // does not close the pop-up.
    if (mouse->leftPressed() && halfSeen(p)) dP = 0;
    // The day cards keep moving behind the pop-up.
    mapScreen->_updateCardsSpec();
    // At 0.05 a frame the pop-up takes about 20 frames to fade in or out.
    p = approach(p, dP, 0.05f * frameDelta);
}

void TMapPopUp::draw() const {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    // The backdrop is drawn at full opacity; only the pop-up itself fades.
    if (wScreen == 0) mapScreen->draw();
    else drawGameScene();
    platform::setAlpha(p);
    platform::setScale(1, 1);
    platform::drawImage(back, 400, 300);
    if (font1) font1->draw(title, 400, wScreen == 1 ? 190 : 200);
    // Mode 1 shows a stop sign with its second layer tinted red, a number and a pointer above the
    // text, and the title sits 10 pixels higher.
    if (wScreen == 1) {
        platform::drawImage(paths->stopSignImg[0], 400, 240);
        platform::setColor(255, 0, 0);
        platform::drawImage(paths->stopSignImg[1], 400, 240);
        // White again so the number and pointer are drawn untinted.
        platform::setColor(255, 255, 255);
        platform::drawImage(paths->stopNumbersBig[1], 400, 240);
        platform::drawImage(mouse->cursors[0], 408, 230);
        drawWrappedText(txt, font, 270, 280, 260);
    } else {
        drawWrappedText(txt, font, 270, 250, 280);
    }
    platform::setAlpha(1.0f);
}
