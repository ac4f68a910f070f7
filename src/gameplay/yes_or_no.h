// The yes-or-no dialog over the frozen level: the question of leaving or of
// restarting the level, with the in-level menu behind it; it answers 1 for
// yes and 0 for no.
#pragma once
#include <array>
#include <string>

#include "frame/my_button.h"
#include "frame/tsc.h"

class TTxtFile;

class TYesOrNo {
public:
    static constexpr int kMaxTexts = 10;

    std::array<std::string, kMaxTexts> text;
    int wynik = 0;    // 1 yes, 0 no
    int showTxt = 0;  // 1 leave the level, 2 restart it
    TMyButton::List buttons;
    float alpha = 0, dAlpha = 0;
    BitmapFontPtr font;
    platform::Image back;
    std::string clicked;  // the id, in upper case, of the button clicked this frame
    int ekran = 0;        // 1: the in-level menu is drawn behind

    void setup();
    // The dialog texts: at most ten are read, whatever count the file gives.
    void readTexts(const TSCDoc& doc, const TTxtFile& texts);
    int mainLoop(int question, int menuBehind);
    void prepare(int question, int menuBehind);
    void update(float delta);
    void draw() const;
    bool finished() const { return alpha == 0.0f && dAlpha == 0.0f; }

private:
    void _updateAlpha(float delta);
    void _updateGUI();
    void _drawBack() const;
    void _drawQuestion(int first) const;
};

extern TYesOrNo* yesOrNo;
