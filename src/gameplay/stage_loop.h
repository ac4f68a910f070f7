// The in-level loop the title runs once a day was chosen: the level start,
// one frame after another with the black overlay that hides the level
// between leaving it and the world map, and the developer keys.
#pragma once
#include "frame/screen_name.h"

// Always 0; returns when the player is back at the title.
int runStageLoop();
void startLevel();

// The loop's own state between frames, kept here so that a frame can be
// stepped alone.
class TStageLoop {
public:
    float overlay = 0.0f;        // alpha of the black overlay
    float overlayTarget = 0.0f;  // what the overlay becomes next frame
    int pendingAction = 0;       // -2 the level was left, -3 the game was completed
    ScreenScope screen{"level"};  // the level, its summary or a dialog over it

    void begin();
    // One frame; false once the loop should return to the title. A frame
    // not drawn plays the same game as a drawn one.
    bool frame();
    bool frame(bool drawn);

private:
    bool runPendingAction();
    bool menuShown() const;
    // menu: the in-level menu shows (or closes) this frame.
    void updateFrameExtras(float delta, bool menu);
    void drawFrameExtras(bool menu) const;
};

// The keys a developer has inside a level ("cheats.txt" beside the game).
void developerKeys();
