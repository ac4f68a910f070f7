// The frame every modal screen runs until it closes.
#include "frame/modal_frame.h"

#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "platform/display.h"

void modalFrame(const std::function<void()>& update, const std::function<void()>& draw) {
    clsLetterbox();
    updateDelta();
    mouse->fetchState(0);
    update();
    draw();
    mouse->Draw(1.0f, 1.0f);
    platform::present();
}
