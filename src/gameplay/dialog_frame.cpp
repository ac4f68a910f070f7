// One frame of a modal dialog, before and after its own update and drawing.
#include "gameplay/dialog_frame.h"

#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "platform/display.h"

float beginDialogFrame() {
    clsLetterbox();
    mouse->fetchState(0);
    updateDelta();
    return frameDelta;
}

void endDialogFrame() {
    mouse->Draw(1.0f, 1.0f);
    platform::present();
}
