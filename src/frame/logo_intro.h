// The logo intro between the partner screens and the loading screen: a stage
// machine that assembles the logo piece by piece on a stopwatch, with a jingle;
// Space, Enter or a left click skips ahead.
#pragma once
#include <array>

#include "frame/delta_time.h"
#include "platform/draw.h"

class TLogoGO {
public:
    TLogoGO();
    virtual ~TLogoGO() = default;

    // One frame; 1 once the animation is over. It also advances the fade,
    // and each stage's function tells, as it draws, whether its stage is over,
    // so the update and the drawing stay one step here.
    int Draw();
    void NextStage();
    void nextStage2();  // the skip
    int stage10();
    int stage11();
    int stage12();
    int stage13();
    int stage14();
    int stage0();
    int Stage1();
    int Stage2();
    int Stage3();
    int Stage4();
    int Stage5();
    int Stage6();
    int Stage7();
    int Stage8();
    int stage9();
    void update();
    void DrawFade() const;

    platform::Image bmpBigRect, bmpCircle, bmpFrame;
    std::array<platform::Image, 7> olvesta;
    platform::Image bmpGames;
    ATimer timer;
    int x = 120, y = 170;
    std::array<int, 7> xpos{}, ypos{};
    std::array<int, 7> lastTimer{};
    int stage = 0;
    float fade = 1.0f, dFade = 1.0f;  // opens on black; stage 1 starts the fade-in
    platform::Image playLogo;
    int showPartnerLogo = 0;
    platform::Image playLogo2;
    int showPartnerLogo2 = 0;
    platform::Image tlo;

private:
    void ApplyFadeRule();
    void DrawPanel(float alpha) const;
    void DrawBar(float width, float alpha) const;
    void DrawFullLogo() const;
    void DrawLetterAtRest(int i) const;
    // Drops and bounces the letters first..last of a stage; true once all rest.
    bool DropLetters(int first, int last, bool secondRow);
    void DrawSlogan(float alpha) const;
};

void runLogoIntro();
void loadIntroJingle();
void playIntroJingle();
void stopIntroJingle();
