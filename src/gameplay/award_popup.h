// The award pop-up: gives an award to the current player and shows it, with a
// burst of sparks, over the frozen level until the player clicks.
#pragma once
#include <memory>
#include <string>

#include "platform/bmfont.h"
#include "player/award_list.h"

class TDajAward {
public:
    float fade = 0, dFade = 0;    // the dark overlay's alpha and its target
    float alpha = 0, dAlpha = 0;  // the award's alpha and its target
    std::shared_ptr<TAward> award;
    float x = 0, y = 0;  // top-left of the award's block
    platform::BitmapFontPtr font;

    // Sparks one pop-up adds at most, and the most alive at once: several
    // awards in one run never pile up more than a frame can draw.
    static constexpr int kBurst = 400;
    static constexpr int kMostSparks = 800;

    void setup();
    void draw() const;
    void update();
    int getHight(const std::string& text) const;
    int getWidth() const;
    int getAllWidth() const;
    void generate1();
    // Gives award `id`: false (with a diagnostic line) when it has no definition.
    bool prepare(int id);
    void mainLoop(int id);
    // The pop-up of award `id`, which the player already holds.
    void show(int id);
    void goExit();
    // The loop is over once the overlay has faded out again.
    bool finished() const { return fade == 0 && dFade == 0; }

private:
    // Sets the pop-up up for award `id`: false (with a diagnostic line) when
    // it has no definition.
    bool ready(int id);
    // Runs the pop-up until the player clicks it away and it has faded.
    void run();
    void _drawBack() const;
    int _drawWrappedText(const std::string& text, int x, int y) const;
    void _drawAward() const;
    void _drawFade() const;
    void _updateFade();
    void _updateAlpha();
};

// The one pop-up, made at start-up; null in tools and tests, where an award
// is simply added to the player's.
extern TDajAward* dajAward;
