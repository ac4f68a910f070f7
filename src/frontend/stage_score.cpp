// The stage goals screen: reading a day's goals, the chained fades of panel
// and texts, and the drawing over the world map.
#include "frontend/stage_score.h"

#include <algorithm>

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/label.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/tsc.h"
#include "frontend/map_screen.h"
#include "gameplay/hud.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/miasto.h"
#include "platform/display.h"
#include "platform/drawn_texts.h"

TStageScore* stageScore = nullptr;

// Loads everything each showing reuses. The back image is mid-handled, so drawing it at (400, 305)
// centres the panel there.
void TStageScore::setup() {
    TSCDoc gui = CreateTSCFile();
    LoadTSCFile(gui, BDIR + "data/gui/mapStageScore-gui.txt");
    buttons = TMyButton2::createButtonsListFromFile(gui);
    back = platform::loadImage(BDIR + "gfx/gui/stagegoal_splash_B.png");
    platform::midHandleImage(back);
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    titleFont = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    goalsForm = TForm::Create(BDIR + "data/gui/goals-cfg-2.txt", miasto->resources);
    loadSmallStarImages();
}

// Reads the goals from the level file of the marker's stage (id 0 when there is no marker), in the
// group for this day.
void TStageScore::prepare(const std::shared_ptr<TMapStage>& marker, int day, int passed) {
    const int id = marker ? marker->id : 0;
    const TSCDoc doc = TLevelSequencer::readLevelFile(id);
    TLevelSequencer::checkDay(doc, id, day);
    for (int i = 0; i < 5; ++i) goals[i] = GetTSCInt(doc, TLevelSequencer::dayGroup(day), "goals", i);
    stage = marker;
    level = day;
    // A nonzero passed means the day has a record: its score and stars come from the profile.
    // Otherwise the summary stops after the caption.
    if (passed) {
        score = "$" + std::to_string(profile->znajdzPunktyLevelu(id, day));
        stars = std::to_string(profile->znajdzNagrodyLevelu(id, day));
        _notShowBest = 0;
    } else {
        _notShowBest = 1;
    }
    // Only the panel's target is raised, so the panel fades in alone. update raises the texts'
    // target once the panel is full. The result starts at 0, which means back.
    dAlpha = 1;
    alpha = wynik = 0;
    tAlpha = tdAlpha = 0;
    // Labels "10" to "14" hold the five goals, e.g. a goal of 1500 shows as "$1500".
    for (int i = 0; i < 5; ++i) goalsForm->setLabel(std::to_string(10 + i), "$" + std::to_string(goals[i]));
    // Labels "5" and "14" (the latter holding the fifth goal) are enabled and visible only while
    // checkIfDeveloper returns nonzero.
    const int fifth = hud->checkIfDeveloper();
    for (const char* label : {"5", "14"})
        if (auto l = goalsForm->getLabelObject(label)) l->enable = l->visible = fifth;
    goalsForm->Button("2")->reset();
}

// Loops until done(): the panel is at 0 with target 0. That only happens after a click has faded
// the texts out and then the panel.
int TStageScore::mainloop(const std::shared_ptr<TMapStage>& marker, int day, int passed) {
    ScreenScope screen("dialog");
    prepare(marker, day, passed);
    while (!done()) {
        clsLetterbox();
        update();
        draw();
        platform::present();
        readButtons();
    }
    goalsForm->Button("2")->reset();
    goalsForm->reset();
    return wynik;
}

void TStageScore::readButtons() {
    // Either button starts the texts' fade-out. When both click in one frame, button "2" is read
    // last, so the result is 0.
    if (goalsForm->Button("1")->click) wynik = 1, tdAlpha = 0;
    if (goalsForm->Button("2")->click) wynik = 0, tdAlpha = 0;
}

// The panel fades in, then the texts; leaving, the texts go first.
void TStageScore::update() {
    mapScreen->_updateCards(0);
    updateDelta();
    mouse->fetchState();
    const float alphaBefore = alpha, tBefore = tAlpha;
    // The step is 0.05 per unit of frameDelta, so at a delta of 1 each fade takes 20 frames.
    alpha = approach(alpha, dAlpha, 0.05f * frameDelta);
    // This fires only on the frame the panel arrives from below, which starts the texts.
    if (alpha == dAlpha && alphaBefore < dAlpha) tdAlpha = 1;
    tAlpha = approach(tAlpha, tdAlpha, 0.05f * frameDelta);
    // The texts reaching 0 from above sends the panel out, so the panel leaves after the texts.
    if (tAlpha == tdAlpha && tBefore > tdAlpha) dAlpha = 0;
    // Labels and buttons follow the texts' alpha, not the panel's.
    goalsForm->setGlobalAlpha(tAlpha);
    goalsForm->setGlobalButtonAlpha(tAlpha);
    goalsForm->Update();
}

void TStageScore::draw() const {
    _drawback();
    _drawSummary();
    _drawLevelGoals();
    mouse->Draw(1.0f, 1.0f);
}

void TStageScore::_drawback() const {
    mapScreen->draw();
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    platform::drawImage(back, 400, 305);
    // Once the panel is fully opaque, the map's texts under it are forgotten so they do not show
    // through.
    if (alpha == 1.0f) platform::forgetDrawnTextsUnder(back, 400, 305);
    if (hud->rules.developer) platform::drawImage(hud->pictures->goalPurple, 187, 337);
    platform::setRotation(0);
}

// Negative stars give -1, meaning no picture. Otherwise the value is stars + 1, capped at 6: 0
// stars gives 1 and 2 stars give 3.
int TStageScore::starImageFor(int recordStars) { return recordStars < 0 ? -1 : std::min(recordStars + 1, 6); }

void TStageScore::_drawSummary() const {
    platform::setAlpha(tAlpha);
    const int id = stage ? stage->id : 0;
    TMyButton::drawMyText(mapScreen->getLevelTxtData(id, level), 400, 130, font, 1);
    if (_notShowBest) return;
    TMyButton::drawMyTextR(mapScreen->txtScore + ": ", 390, 380, font);
    // stars defaults to "-1", so atoi yields -1 and the stars row is skipped.
    const int picture = starImageFor(std::atoi(stars.c_str()));
    if (picture >= 0) {
        TMyButton::drawMyTextR(mapScreen->txtStars + ": ", 390, 410, font);
        const platform::Image& img = TCard::starImages[picture];
        // The shared image's handle is saved, mid-handled for the centred 40% drawing, and
        // restored afterwards for its other users.
        const float hx = platform::imageHandleX(img), hy = platform::imageHandleY(img);
        platform::midHandleImage(img);
        platform::setScale(0.4f, 0.4f);
        platform::drawImage(img, 410, 425);
        platform::setImageHandle(img, hx, hy);
    }
    // Alpha and scale are set again, because the star drawing changed the scale to 0.4.
    platform::setAlpha(tAlpha);
    platform::setScale(1, 1);
    TMyButton::drawMyTextL(score, 410, 380, font);
}

void TStageScore::_drawLevelGoals() const {
    platform::setAlpha(tAlpha);
    goalsForm->Draw();
    platform::setAlpha(tAlpha);
    const int ys[4] = {203, 243, 281, 316};
    // One small star sits beside each goal row. The fifth appears only in developer mode, like the
    // fifth goal's label.
    for (int i = 0; i < 4; ++i) platform::drawImage(smallStarImages[i], 575, ys[i]);
    if (hud->rules.developer) platform::drawImage(smallStarImages[4], 575, 355);
    // Back to opaque, so the cursor drawn next is not faded.
    platform::setAlpha(1.0f);
}
