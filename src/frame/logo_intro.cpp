// The logo intro's stages, the skip and the jingle.
#include "frame/logo_intro.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "frame/approach.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

platform::Sound introJingle;
// The channel is kept and never cleared, so the per-frame calls from stage0 start the jingle only
// once per program run.
platform::Channel introJingleChn;

// The bar's right edge sits 540 pixels right of the panel origin; 529 is its full width.
constexpr float barRight = 540, barHeight = 100, barFull = 529;

platform::Image loadPartnerPicture(const std::string& path, int& shown) {
    // When the path is not a regular file, the flag is 0 and a null image is returned; the partner
    // stages test the flag before drawing.
    shown = platform::fileType(path) == platform::FileType::file ? 1 : 0;
    if (!shown) return nullptr;
    platform::Image img = platform::loadImage(path, 0);
    // A centred handle makes the draws at 400,300 centre the picture on the 800 by 600 screen.
    platform::midHandleImage(img);
    return img;
}

void drawAt(const platform::Image& img, float x, float y, float alpha) {
    platform::setAlpha(alpha);
    platform::drawImage(img, x, y);
}

}  // namespace

void loadIntroJingle() {
    if (!introJingle) introJingle = platform::loadSound("sfx/inne/intr.ogg", false);
}

void playIntroJingle() {
    if (!options || options->musicVol <= 0 || introJingleChn) return;
    // Volume is musicVol / 20, so a setting of 6 plays at 0.3. Nothing plays without options or at
    // volume 0.
    introJingleChn = platform::playSound(introJingle, options->musicVol / 10.0f / 2.0f);
}

void stopIntroJingle() {
    // The channel is stopped but kept, so playIntroJingle will not start it again.
    if (introJingleChn) platform::stopChannel(introJingleChn);
}

TLogoGO::TLogoGO() {
    const int flags = platform::IMG_FILTER;
    bmpBigRect = platform::loadImage("gfx/logo/czerw z cieniem.png", flags);
    bmpCircle = platform::loadImage("gfx/logo/luk.png", flags);
    bmpFrame = platform::loadImage("gfx/logo/biala ramka.png", flags);
    // Five pieces fill seven slots: the third repeats the first, the last the fifth.
    const char pieces[7] = {'a', 'b', 0, 'c', 'd', 'e', 0};
    // pieces has one entry per slot of olvesta, which has 7; zero entries are filled below by
    // sharing images.
    for (size_t i = 0; i < olvesta.size(); ++i)
        if (pieces[i])
            olvesta[i] =
                platform::loadImage(std::string("gfx/logo/letters_") + pieces[i] + ".png", flags);
    olvesta[2] = olvesta[0];
    olvesta[6] = olvesta[4];
    bmpGames = platform::loadImage("gfx/logo/slogan.png", flags);
    tlo = platform::loadImage("gfx/logo/tlo.jpg");
    playLogo = loadPartnerPicture("gfx/partnerScreen.jpg", showPartnerLogo);
    playLogo2 = loadPartnerPicture("gfx/partnerScreen2.jpg", showPartnerLogo2);
    // Rest points are relative to the panel origin (120,170): the first four letters rest 30 below
    // it and the last three 15 below it, so slot 4 rests at 500,185.
    const int dx[7] = {20, 100, 180, 260, 380, 420, 500};
    const int dy[7] = {30, 30, 30, 30, 15, 15, 15};
    for (size_t i = 0; i < 7; ++i) {
        xpos[i] = x + dx[i];
        ypos[i] = y + dy[i];
    }
    // -1 marks a letter still falling; DropLetters stores its landing time there.
    lastTimer.fill(-1);
}

int TLogoGO::Draw() {
    // Stage 15 is one past the table, so this guard ends the intro before any lookup.
    if (stage >= 15) return 1;
    update();
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setScale(1, 1);
    // The table is indexed by stage number, so names and numbers differ: stages 0 to 4 run stage10
    // to stage14, stage 5 runs stage0, and stage 6 runs Stage1 and so on up to stage 14, which
    // runs stage9.
    int (TLogoGO::*const stages[15])() = {&TLogoGO::stage10, &TLogoGO::stage11, &TLogoGO::stage12,
                                          &TLogoGO::stage13, &TLogoGO::stage14, &TLogoGO::stage0,
                                          &TLogoGO::Stage1,  &TLogoGO::Stage2,  &TLogoGO::Stage3,
                                          &TLogoGO::Stage4,  &TLogoGO::Stage5,  &TLogoGO::Stage6,
                                          &TLogoGO::Stage7,  &TLogoGO::Stage8,  &TLogoGO::stage9};
    // At most one stage ends per frame, so even a stage that returns 1 at once is shown for a
    // single frame.
    if ((this->*stages[stage])() == 1) NextStage();
    // The cover is drawn after the stage so that it darkens what the stage drew.
    DrawFade();
    return 0;
}

void TLogoGO::ApplyFadeRule() {
    // The fade target changes on entering a stage: stages 8, 9 and 12 aim for clear, stages 11, 13
    // and 14 for black; other stages keep the previous target.
    if (stage == 8 || stage == 9 || stage == 12) dFade = 0.0f;
    if (stage == 11 || stage == 13 || stage == 14) dFade = 1.0f;
}

void TLogoGO::NextStage() {
    stage += 1;
    ApplyFadeRule();
    // Each stage's ticks count from its own start; the skip in nextStage2 leaves the timer
    // running.
    timer.reset();
}

void TLogoGO::nextStage2() {
    // A skip during stages 5 to 13 jumps straight to stage 14. Stages 0 to 4 advance by one, and
    // stage 14 itself ignores it.
    if (stage > 4 && stage < 14)
        stage = 14;
    else if (stage < 14)
        stage += 1;
    else
        return;
    ApplyFadeRule();
}

// The fade moves toward its target by 0.05 per delta unit, so it goes from black to clear in 20
// frames at delta 1.
void TLogoGO::update() { fade = approach(fade, dFade, 0.05f * frameDelta); }

void TLogoGO::DrawFade() const {
    platform::setColor(0, 0, 0);
    platform::setAlpha(fade);
    platform::drawRect(0, 0, 800, 600);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}

void TLogoGO::DrawPanel(float alpha) const { drawAt(bmpBigRect, float(x), float(y), alpha); }

void TLogoGO::DrawBar(float width, float alpha) const {
    platform::setColor(126, 145, 242);
    platform::setAlpha(alpha);
    // The bar grows leftward from its right edge; a width of 260 starts it at x + 280.
    platform::drawRect(float(x) + barRight - width, float(y), width, barHeight);
    platform::setColor(255, 255, 255);
}

void TLogoGO::DrawFullLogo() const {
    DrawPanel(1);
    DrawBar(260, 1);
    drawAt(bmpCircle, float(x + 11), float(y), 1);
    drawAt(bmpFrame, float(x + 11), float(y), 1);
}

void TLogoGO::DrawLetterAtRest(int i) const {
    drawAt(olvesta[size_t(i)], float(xpos[size_t(i)]), float(ypos[size_t(i)]), 1);
}

void TLogoGO::DrawSlogan(float alpha) const { drawAt(bmpGames, float(x + 11), float(y + 110), alpha); }

// Letters fall at a pixel per millisecond from y -100, one after another,
// then hop above their rest line with a damped bounce for 1080 ms.
bool TLogoGO::DropLetters(int first, int last, bool secondRow) {
    int t = timer.ticks();
    bool allRest = true;
    // The step lets a range run downward, so (6, 3) visits 6, 5, 4 and 3.
    int step = first <= last ? 1 : -1;
    for (int i = first; i != last + step; i += step) {
        size_t s = size_t(i);
        int ly = 0;
        if (lastTimer[s] == -1) {
            // The first row starts letter i 100·i^1.5 ms late, so letter 1 starts at 100 ms and
            // letter 2 at about 283 ms. The second row's formula reduces to t - 50·(6-i)^1.5, so
            // letter 6 starts at once and letter 3 at about 260 ms. Letter 0 passes its rest line
            // at 200 when t reaches 300.
            ly = secondRow ? int(-100 + (2.0 * t - 100 * std::pow(6 - i, 1.5)) / 2.0)
                           : int(-100 + t - 100 * std::pow(i, 1.5));
            // Once a letter passes its rest line, its landing time is kept, and the fall formula
            // is not used for it again.
            if (ly > ypos[s]) lastTimer[s] = t;
        }
        if (lastTimer[s] != -1) {
            // k is the number of degrees, one per 3 ms since landing. The amplitude 30 - k/20
            // shrinks in whole steps, and taking the absolute value turns one sine cycle into two
            // hops. At k = 90 the letter is 26 pixels above its rest line.
            int k = (t - lastTimer[s]) / 3;
            int b = int((30 - k / 20) * std::sin(k * std::numbers::pi / 180.0));
            ly = ypos[s] - std::abs(b);
            // A letter counts as resting only after k passes 360, which is 1080 ms after landing.
            if (k <= 360) allRest = false;
        } else {
            allRest = false;
        }
        drawAt(olvesta[s], float(xpos[s]), float(ly), 1);
    }
    return allRest;
}

int TLogoGO::stage10() { return 1; }

int TLogoGO::stage11() {
    dFade = 0.0f;
    return 1;
}

int TLogoGO::stage12() {
    if (showPartnerLogo) drawAt(playLogo, 400, 300, 1);
    return 1;
}

int TLogoGO::stage13() {
    if (!showPartnerLogo2) return 1;
    drawAt(playLogo2, 400, 300, 1);
    // The second partner screen holds for 1500 ms, or passes at once when it is not shown.
    return timer.ticks() > 1500 ? 1 : 0;
}

int TLogoGO::stage14() { return 1; }

int TLogoGO::stage0() {
    playIntroJingle();
    // Stage 5 starts the jingle and then waits 500 ms.
    return timer.ticks() > 500 ? 1 : 0;
}

int TLogoGO::Stage1() {
    int t = timer.ticks();
    // The panel fades in over 500 ms, so at 250 ms it is half visible.
    DrawPanel(std::min(float(t) / 500.0f, 1.0f));
    return t > 500 ? 1 : 0;
}

// The bar sweeps in; its width is clamped for drawing but the stage ends on
// the unclamped value, which (unlike the clamped one) does pass 529.
int TLogoGO::Stage2() {
    // (t/100)^3 gives 125 at 500 ms and 512 at 800 ms, and passes 529 at about 809 ms.
    float w = std::pow(float(timer.ticks()) / 100.0f, 3.0f);
    float shown = std::min(w, barFull);
    DrawPanel(1);
    DrawBar(shown, shown / barFull);
    drawAt(bmpFrame, float(x + 11), float(y), shown / barFull);
    return w > barFull ? 1 : 0;
}

int TLogoGO::Stage3() {
    int t = timer.ticks();
    // The logarithm is negative before 100 ms, and those values are clamped to 0. It reaches about
    // 460 at 1000 ms and passes 529 at about 1408 ms.
    float w = t > 0 ? 200.0f * std::log(float(t) / 100.0f) : 0.0f;
    float shown = std::clamp(w, 0.0f, barFull);
    DrawPanel(1);
    DrawBar(260, 1);
    drawAt(bmpCircle, float(x + 11), float(y), 1);
    // This second bar covers the circle and the first bar. Its right edge stays fixed while it
    // shrinks, so the logo is uncovered from the left.
    DrawBar(barFull - shown, 1);
    drawAt(bmpFrame, float(x + 11), float(y), 1);
    return w > barFull ? 1 : 0;
}

int TLogoGO::Stage4() {
    DrawFullLogo();
    return DropLetters(0, 2, false) ? 1 : 0;
}

int TLogoGO::Stage5() {
    DrawFullLogo();
    for (int i = 0; i <= 2; ++i) DrawLetterAtRest(i);
    // The first row is drawn at rest while the second row falls, last letter first.
    return DropLetters(6, 3, true) ? 1 : 0;
}

int TLogoGO::Stage6() {
    DrawFullLogo();
    for (int i = 0; i < 7; ++i) DrawLetterAtRest(i);
    DrawSlogan(std::min(float(timer.ticks()) / 500.0f, 1.0f));
    // The stage ends after its first frame, so the slogan starts almost transparent; Stage7 then
    // shows it at full alpha.
    return 1;
}

int TLogoGO::Stage7() {
    DrawFullLogo();
    for (int i = 0; i < 7; ++i) DrawLetterAtRest(i);
    DrawSlogan(1);
    return timer.ticks() > 1000 ? 1 : 0;
}

int TLogoGO::Stage8() {
    DrawFullLogo();
    for (int i = 0; i < 7; ++i) DrawLetterAtRest(i);
    DrawSlogan(1);
    // Stage 13 sets the target to black on entry, and this stage holds until the fade has fully
    // got there.
    if (fade < 1.0f) return 0;
    platform::setClearColor(0, 0, 0);
    return 1;
}

int TLogoGO::stage9() {
    if (showPartnerLogo) drawAt(playLogo, 400, 300, 1);
    return 1;
}

void runLogoIntro() {
    TLogoGO logo;
    loadIntroJingle();
    logo.timer.reset();
    platform::setClearColor(0, 0, 0);
    while (true) {
        clsLetterbox();
        updateDelta();
        mouse->update();
        platform::setAlpha(1.0f);
        platform::setScale(1, 1);
        platform::setRotation(0);
        platform::setColor(255, 255, 255);
        // Stages 0 to 4 show the partner screens on plain black; the logo background appears only
        // from stage 5.
        if (logo.stage > 4) {
            platform::setBlend(platform::BLEND_ALPHA);
            platform::drawImage(logo.tlo, 0, 0);
        }
        // The loop exits before presenting, so the final frame is not shown.
        if (logo.Draw() == 1) break;
        // Read both keys every frame so a press never lingers into the next one.
        int space = platform::keyHit(platform::key::Space);
        int enter = platform::keyHit(platform::key::Return);
        if (space || enter || mouse->leftPressed()) logo.nextStage2();
        platform::present();
    }
    platform::setClearColor(0, 0, 0);
    // Pending clicks and keys are dropped so that the skip press does not reach the next screen.
    mouse->reset();
    platform::flushKeys();
    stopIntroJingle();
}
