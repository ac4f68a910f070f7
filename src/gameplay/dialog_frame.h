// The frame around a modal dialog over the frozen level: the letterbox
// cleared, the pointer fetched and the timer advanced before, the cursor and
// the presentation after.
#pragma once

// Answers the frame's delta factor.
float beginDialogFrame();
void endDialogFrame();

// Frames of a dialog until it reports it has finished: each frame updates it
// with the frame's delta factor and draws it between the two steps above.
template <class Dialog>
void runDialogFrames(Dialog& dialog) {
    do {
        float delta = beginDialogFrame();
        dialog.update(delta);
        dialog.draw();
        endDialogFrame();
    } while (!dialog.finished());
}
