// The help viewer: pages of two titles, two pictures and two texts read from
// "data/help-tips.tsc", paged with the arrow buttons or keys, over the frozen
// level. The in-level menu opens it, and the shop on the first day.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/my_button.h"
#include "frame/tsc.h"

class TTxtFile;

// One help page and its own fade.
class THelpScreen {
public:
    int id = 0;
    std::array<std::string, 2> title;     // upper, lower
    std::array<platform::Image, 2> img;   // left, right; null when missing
    std::array<std::string, 2> text;      // upper, lower
    float alpha = 0, dAlpha = 0;

    static BitmapFontPtr titleFont, textFont;

    // `viewerAlpha` scales the page's own fade.
    void draw(float viewerAlpha) const;
    void update(float delta);
    // Where the lower heading is centred.
    int lowerTitleX() const;
};

class THelpTips {
public:
    platform::Image back;
    std::vector<std::shared_ptr<THelpScreen>> tipsArray;
    TMyButton::List buttons;  // "LEFT", "RIGHT", "CLOSE"
    std::shared_ptr<THelpScreen> aktTip, oldTip;
    float alpha = 0, dAlpha = 0;
    int numer = 0;
    BitmapFontPtr font;
    std::string clicked;  // the id, in upper case, of the button clicked this frame

    void setup();
    void readPages(const TSCDoc& doc, const TTxtFile& texts);
    // The modal viewer; it always closes into the in-level menu's state.
    void mainLoop();
    void prepare();
    void update(float delta);
    void draw() const;
    bool finished() const { return alpha == 0.0f && dAlpha == 0.0f; }
    void prevTip();
    void nextTip();
    void setTip(int n);
    void checkTips();
    void setButton(const std::string& id, int active);

private:
    void _updateAlpha(float delta);
    void _updateTips(float delta);
    void _updateGUI();
    void close();
};

extern THelpTips* helpTips;

// The help pages in the shop's place before the first day, with the goals
// form hidden behind them; a player who has passed every stage skips them.
void showFirstDayHelp();
