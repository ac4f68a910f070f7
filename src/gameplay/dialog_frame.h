// The frames of a modal dialog over the frozen level, until it reports it has
// finished: each one a modal frame that updates the dialog with the frame's
// delta factor and draws it.
#pragma once
#include "frame/delta_time.h"
#include "frame/modal_frame.h"
#include "frame/screen_name.h"

template <class Dialog>
void runDialogFrames(Dialog& dialog) {
    ScreenScope screen("dialog");
    do {
        modalFrame([&dialog] { dialog.update(frameDelta); }, [&dialog] { dialog.draw(); });
    } while (!dialog.finished());
}
