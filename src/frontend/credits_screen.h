// The credits: lines read from a plain file roll up the screen, headings in
// yellow, until a click or Escape fades the screen out. TCreditsScreen rolls
// them after the last day of the game, with music of its own, on the right of
// its picture; TCreditsScreen2 over the animated title, fading at the edges.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/bmfont.h"
#include "platform/draw.h"

class TCreditsTxt {
public:
    float _y = 0;
    std::string txt;
    int fontN = 1;  // 0 heading, 1 normal line
    std::string align;

    int height() const;
    void update();
};

// Headings (0) and normal lines (1).
extern std::array<platform::BitmapFontPtr, 2> creditsFonts;

class TTxtFile;
// Each file line a credits line; a leading "#" makes a heading.
std::vector<TCreditsTxt> readCreditsLines(const TTxtFile& file);

// What both screens share: the lines, the roll and the fade.
class TCreditsRoll {
public:
    virtual ~TCreditsRoll() = default;
    std::vector<TCreditsTxt> listaCredits;
    platform::Image back;
    float fade = 0, dFade = 0;

    virtual void prepare();
    void prepareCredits();
    int mainLoop();
    void pokaz() { mainLoop(); }
    virtual void update();
    virtual void draw() const = 0;
    // A click or Escape: the screen fades out.
    void leave() { dFade = 0; }
    bool finished() const { return fade == 0 && dFade == 0; }

protected:
    void load(const std::string& backPath, const std::string& linesPath);
    void drawBackImage() const;
};

class TCreditsScreen : public TCreditsRoll {
public:
    // Drawn behind the screen while it leaves: the world map's screen, once it sets this.
    std::function<void()> drawLeaving;

    void setup();
    void prepare() override;
    void update() override;
    void draw() const override;
};

class TCreditsScreen2 : public TCreditsRoll {
public:
    void setup();
    void update() override;
    void draw() const override;
    // A line's alpha by its height: it fades in over 500 to 400 and out over 100 to 0.
    static float bandAlpha(float y);
};

extern TCreditsScreen* creditsScreen;
extern TCreditsScreen2* creditsScreen2;
