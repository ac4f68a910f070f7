// The level summary: its opening and row-by-row reveal, the labels filled
// from the level's statistics, the passed and failed panels, continue and retry.
#include <algorithm>
#include <string>

#include "frame/degrees.h"
#include "frame/delta_time.h"
#include "frame/fade_seen.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/sparks.h"
#include "frame/wrapped_text.h"
#include "gameplay/hud.h"
#include "gameplay/hud_services.h"
#include "gameplay/level_effects.h"
#include "gameplay/miasto.h"
#include "gameplay/world_map.h"

namespace {
// The rows of the summary in the order they appear: pick-ups and drop-offs
// by mood, then the rating with the score.
const char* const kRowLabels[] = {"6", "12", "7", "14", "8", "16", "5", "17", "9", "18", "212", "214", "216"};
const std::vector<std::vector<const char*>> kRevealSteps = {
    {"6", "12", "212"}, {"7", "14", "214"}, {"8", "16", "216"}, {"9", "18"}};

const TColorRGB kGreen{67, 229, 117}, kYellow{252, 219, 66}, kRed{250, 0, 12};

TColorRGB shareColour(int percent, int good, int poor) {
    if (percent >= good) return kGreen;
    return percent < poor ? kRed : kYellow;
}

void replaceIn(TForm& form, const std::string& id, const std::string& key, const std::string& value) {
    std::string text = form.getLabel(id);
    if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    form.setLabel(id, text);
}

void colourLabels(TForm& form, std::initializer_list<const char*> ids, TColorRGB c) {
    for (const char* id : ids) form.setLabelColor(id, c.r, c.g, c.b);
}

void setLabelAlpha(TForm& form, const char* id, float alpha) {
    if (auto label = form.getLabelObject(id)) label->a = alpha;
}

void showButton(TForm& form, const char* id, bool on) {
    auto b = form.Button(id);
    b->visible = b->enable = on ? 1 : 0;
}

// The failed day's words stand in a column this wide, centred on the panel.
constexpr int kFailedTextWidth = 400;

// The panel's alpha: nothing for the first half of its opening, then a rise.
float panelAlpha(float p) { return p <= 0.5f ? 0.0f : sinDeg((p - 0.5f) / 0.5f * 90); }

// The grade star's scale while it settles: it shrinks to its resting size
// from a quarter larger, so even at its largest it stays inside its box.
float gradeStarScale(float settle) {
    constexpr float kResting = 0.8f, kGrowth = 0.25f;
    return kResting * (1 + (settle - 1) * kGrowth);
}

// The score as text, cut two characters after its decimal point.
std::string scoreText(float score) {
    std::string text = std::to_string(score);
    if (size_t dot = text.find('.'); dot != std::string::npos) text.resize(std::min(text.size(), dot + 3));
    return text;
}
}  // namespace

void THUD::loadLevelEndForm() {
    levelEndForm = TForm::Create(BDIR + "data/gui/level-summary-cfg.txt", miasto->resources);
    levelEndForm->requireButtons({"1", "201"});
    // Neither shows before the summary does.
    showButton(*levelEndForm, "1", false);
    showButton(*levelEndForm, "201", false);
}

void THUD::updateSummary() {
    revealSummary();
    TSpark2::StepAll();
}

void THUD::revealSummary() {
    const bool stepReached = rules.advanceSummary(frameDelta);
    if (!levelEndForm) return;
    const float starsA = rules.starsA;
    const int count = rules.count;
    TForm& form = *levelEndForm;
    if (!levelFigures.passed()) {
        form.setGlobalAlpha(0);
        form.setGlobalButtonAlpha(starsA);
        return;
    }
    form.setGlobalAlpha(starsA);
    form.setGlobalButtonAlpha(starsA);
    for (const char* id : kRowLabels) setLabelAlpha(form, id, 0);
    for (int step = 0; step < std::min(count, int(kRevealSteps.size())); ++step)
        for (const char* id : kRevealSteps[size_t(step)]) setLabelAlpha(form, id, starsA);
    if (stepReached && count <= int(kRevealSteps.size()))
        for (const char* id : kRevealSteps[size_t(count) - 1])
            if (auto label = form.getLabelObject(id)) label->emitParticles();
}

// The summary keeps the plain pointer whatever the frame's other steps set.
void THUD::updateSummaryButtons() {
    if (mouse) mouse->setCursor(0);
    updateSummary();
    if (!levelEndForm) return;
    levelEndForm->Update();
    if (levelEndForm->Button("1")->click) summaryContinue();
    else if (levelEndForm->Button("201")->click) summaryRetry();
    settleSummaryForm();
}

// What the summary shows next: a failed day offers the retry alone, a passed
// one its filled labels and, once its panel is open, the continue alone. A
// button stands, and so takes clicks, only while the player can see it: not
// while a coin in the air holds the summary back, not before the failed
// panel stands half drawn, not while the passed one spins open.
void THUD::settleSummaryForm() {
    TForm& form = *levelEndForm;
    const bool passed = levelFigures.passed();
    const bool drawn = rules.czyRysowacLevelSummary && !hudServices->tipCoinsInAir();
    if (drawn && passed && rules.podmienDane) podmienDaneNaFormularzu();
    const bool shown = drawn && (passed ? rules.summaryPanelOpen() : halfSeen(panelAlpha(rules.endFormP)));
    showButton(form, "201", shown && !passed);
    showButton(form, "1", shown && passed);
}

void THUD::summaryContinue() {
    rules.czyRysowacLevelSummary = 0;
    if (levelEndForm) levelEndForm->Button("1")->reset();
    showDayAwards();
    miasto->stanGry = stan::levelDecided;
    levelEffects->stopMagicMusic();
}

void THUD::summaryRetry() {
    rules.czyRysowacLevelSummary = 0;
    if (levelEndForm) levelEndForm->Button("201")->reset();
    showDayAwards();
    miasto->restartLevel();
    levelEffects->stopMagicMusic();
}

void THUD::podmienDaneNaFormularzu() {
    const TLevelFigures::Values& f = levelFigures.values();
    rules.podmienDane = 0;
    if (!levelEndForm) return;
    TForm& form = *levelEndForm;
    const int tips = f.tipsTotal > 0 ? f.tipsCollected * 100 / f.tipsTotal : 0;
    colourLabels(form, {"3", "11"}, shareColour(tips, 85, 60));
    // A day without clients is shown out of 100.
    const int clients = f.customersTotal == 0 ? 100 : f.customersTotal;
    const int served = f.customersServed * 100 / clients;
    colourLabels(form, {"2", "10"}, shareColour(served, 90, 70));

    replaceIn(form, "108", "%cashFromFares%", "$" + std::to_string(f.cashFromFares) + ".00");
    replaceIn(form, "10", "%customersServed%", std::to_string(served) + "%");
    replaceIn(form, "11", "%tipsCollected%", std::to_string(tips) + "%");
    replaceIn(form, "114", "%cashFromTips%", "$" + std::to_string(f.cashFromTips) + ".00");
    replaceIn(form, "212", "%ultraFast%", std::to_string(f.earlyDropoffs));
    replaceIn(form, "214", "%fast%", std::to_string(f.ontimeDropoffs));
    replaceIn(form, "216", "%soso%", std::to_string(f.lateDropoffs));
    replaceIn(form, "12", "%ultraFast%", std::to_string(f.earlyPickups));
    replaceIn(form, "14", "%fast%", std::to_string(f.ontimePickups));
    replaceIn(form, "16", "%soso%", std::to_string(f.latePickups));
    replaceIn(form, "17", "%slowashell%", "");
    replaceIn(form, "18", "%yourScore%", scoreText(f.levelScore));
    form.setLabel("9", txtScoreTitle);
    const int grade = sprawdzIleGwiazdek();
    if (grade >= 0) form.setLabel("115", txtScore[grade]);
    form.setLabel("500", worldMap->getLevelTxtData(worldMap->stageId(), worldMap->aktualnyLevel));
}

namespace {
// A panel spinning in about the screen's centre as it grows.
void drawPanel(const platform::Image& img, float p, float alpha) {
    const float s = sinDeg(p * 90);
    platform::setRotation(s * 180);
    platform::setScale(s, s);
    platform::setAlpha(alpha);
    platform::drawImage(img, 400, 300);
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
    platform::setRotation(0);
}
}  // namespace

void THUD::rysujPodsumowanieLevelu() const {
    if (!rules.czyRysowacLevelSummary) return;
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setColor(255, 255, 255);
    const float a = panelAlpha(rules.endFormP);
    const int grade = sprawdzIleGwiazdek();
    if (grade < 0) {
        rysujPrzegranyLevel(a);
    } else {
        drawPanel(pictures->endFormBack, rules.endFormP, a);
        if (rules.summaryPanelOpen() && levelEndForm) {
            // The grade star stands whole inside the third box, between the
            // rating's caption and the grade's name; the first box starts
            // below the title band.
            platform::setAlpha(rules.starsA);
            for (float y : {118.0f, 236.0f, 354.0f}) platform::drawImage(pictures->endFormBar, 100, y);
            const float s = gradeStarScale(rules.starsS);
            platform::setScale(s, s);
            platform::drawImage(pictures->gradeStars[std::clamp(grade + 1, 0, 5)], 330, 409);
            platform::setScale(1, 1);
            // The puffs of the rows just shown stay under the words.
            platform::setAlpha(1.0f);
            TSpark2::DrawAll();
            levelEndForm->Draw();
        }
    }
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BLEND_ALPHA);
}

void THUD::rysujPrzegranyLevel(float alpha) const {
    drawPanel(pictures->levelFail, rules.endFormP, alpha);
    if (levelEndForm) levelEndForm->Draw();
    if (font) {
        platform::setAlpha(alpha);
        drawCentredLines(wrapLines(txtLevelFailed, font, kFailedTextWidth), font, 400, 240);
    }
}
