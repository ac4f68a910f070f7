// The in-level menu's back panel: it spins and grows in as the menu opens
// and out as it closes, and lends its alpha to the menu form.
#pragma once
#include "frame/fade_seen.h"
#include "platform/draw.h"

class TInGameMenu {
public:
    static constexpr float kOpenAlpha = 0.8f;  // the panel's alpha once open

    platform::Image back;
    float a = 0;    // alpha of the panel and the form
    float aa = 0;   // alpha progress, 0 to 1
    float rot = 0;  // degrees
    float s = 0;    // scale
    float ss = 0;   // rotation and scale progress, 0 to 1
    int intro = 1;
    int outro = 0;

    void wgrajGfx();
    void update(float delta);  // delta: the frame factor, 1.0 at 60 frames a second
    void startOutro();
    void startIntro();
    // Queues the panel with the scene; the queue is drawn with the next frame's scene.
    void rysuj() const;
    // The menu form's alpha: the panel's while it moves; once open, full
    // unless a countdown runs.
    float formAlpha() const;
    // The menu's buttons, drawn at the panel's alpha, answer the pointer only
    // once they stand at least half as clear as when the menu is open.
    bool buttonsSeen() const { return halfSeen(a, kOpenAlpha); }
};

extern TInGameMenu* inGameMenu;

// The menu's frame: its update (the day's caption, the panel's step and the
// form's alpha), then the panel and the form drawn.
void updateMenuPanel(float delta);
void drawMenuPanel();
