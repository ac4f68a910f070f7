// Dropping the input no screen has read yet.
#include "frame/pending_input.h"

#include "frame/mouse.h"
#include "platform/input.h"

void dropPendingInput() {
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->dropPresses();
}
