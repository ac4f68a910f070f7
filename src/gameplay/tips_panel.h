// The tips panel: a browser over the level's help-strip tips, used as a ring,
// on a dimmed picture of the frozen level.
#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/draw.h"

class THelpTip;
class TForm;
class TResources;

class TTipsPanel {
public:
    // The tips live in the display's list for the whole run; the ring only points at them.
    using Tip = THelpTip*;

    float fade = 0, dFade = 0;    // the black veil over the level, and its target
    float alpha = 0, dAlpha = 0;  // the panel's fade, and its target
    platform::Image img;
    std::deque<Tip> list;
    Tip aktTip;
    float aktA = 0;
    Tip oldTip;
    float oldA = 0;
    std::string ost;  // the last step: "NEXT" or "PREV"
    std::shared_ptr<TForm> form;  // buttons "1" previous, "2" close, "3" next
    std::shared_ptr<TResources> res;

    void setup();
    void mainLoop();
    // Starts a visit on the first of the given tips.
    void prepare(std::deque<Tip> tips);
    void update(float delta);
    void draw() const;
    bool finished() const { return alpha == 0.0f && dAlpha == 0.0f && fade == 0.0f && dFade == 0.0f; }
    void getNextTip();
    void getPrevTip();
    // The steps of the arrow keys and of the buttons "1" and "3".
    void stepBack();
    void stepForward();
    void close();

private:
    void _updateFade(float delta);
    void _updateAlpha(float delta);
    void _updateTipses(float delta);
    void _updateForm();
};

extern TTipsPanel* tipsPanel;
