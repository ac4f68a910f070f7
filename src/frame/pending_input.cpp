// Dropping the input no screen has read yet, or that a screen under its
// black cover cannot take.
#include "frame/pending_input.h"

#include "frame/fade_seen.h"
#include "frame/mouse.h"
#include "platform/input.h"

void dropPendingInput() {
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->dropPresses();
}

void dropInputUnderCover(float cover) {
    if (!halfSeen(1.0f - cover)) dropPendingInput();
}
