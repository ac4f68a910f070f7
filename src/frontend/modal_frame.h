// One frame of a modal screen between levels: the letterbox borders, the
// pointer, the frame timer, the screen's update and drawing, the cursor on
// top and the presentation.
#pragma once
#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "platform/display.h"

template <typename Update, typename Draw>
void modalFrame(Update update, Draw draw) {
    clsLetterbox();
    mouse->fetchState();
    updateDelta();
    update();
    draw();
    mouse->Draw(1.0f, 1.0f);
    platform::present();
}
