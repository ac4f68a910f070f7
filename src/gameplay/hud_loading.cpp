// The display's start-up loading: its pictures, gauges, fonts and texts.
#include <memory>
#include <string>
#include <vector>

#include "frame/program.h"
#include "frame/texts.h"
#include "frame/tsc.h"
#include "gameplay/help_tip.h"
#include "gameplay/hud.h"

namespace {
// One hue per combo level 1 to 5. setUpGauges pairs each with the same two other components to
// fill comboColors, which rysujComboMeter reads at the clamped combo minus one.
constexpr int kComboHues[5] = {18, 42, 85, 152, 197};

// The help strip's tips, their shared picture and font.
void loadHelpStrip(const TSCDoc& doc, const TTxtFile& texts, const BitmapFontPtr& font) {
    // Clearing first lets a reload replace the list rather than append a second copy of every tip.
    helpTipList.clear();
    // Each record the walk yields becomes one tip, appended in the order the records come. Its
    // text is looked up in texts.txt by the number stored under "txt".
    ForEachTSCRecord(doc, "tips", "i", 1000, "tip", [&](const std::string& group) {
        auto tip = std::make_unique<THelpTip>();
        tip->id = GetTSCInt(doc, group, "id");
        tip->txt = getText(texts, GetTSCInt(doc, group, "txt"));
        tip->tipTime = GetTSCInt(doc, group, "time");
        tip->y = GetTSCPixel(doc, group, "y");
        helpTipList.push_back(std::move(tip));
    });
    // Picture and font are static and shared by every tip, so each load replaces them for all tips
    // at once.
    THelpTip::picture = platform::loadCentredImage(BDIR + "gfx/map2/map_playv1.png");
    THelpTip::font = font;
}
}  // namespace

// Indexed by goal: rysujCele draws star i beside goal i. All five entries exist so the five-goal
// mode has a star for each goal.
std::array<platform::Image, 5> smallStarImages;

void loadSmallStarImages() {
    // The files are numbered from 1, so entry i takes star_(i+1)_small.png.
    for (int i = 0; i < 5; ++i)
        smallStarImages[i] = platform::loadCentredImage(BDIR + "gfx/star_" + std::to_string(i + 1) + "_small.png");
}

void THUD::wgrajGfx() {
    // The order matters. setUpGauges reads the gas and combo pictures from this set, and
    // wczytajHelpTips hands fontPorada to the help strip, so each must follow the loads it uses.
    pictures = loadHudPictures();
    setUpGauges();
    fontPorada = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    loadLevelEndForm();
    wczytajHelpTips();
}

// The fuel and combo dials' layers and the combo's colours.
void THUD::setUpGauges() {
    for (int i = 0; i < 5; ++i) comboColors[i] = TColorHLS{kComboHues[i], 128, 253};
    // Only the tank takes the fuel tint. Its E and F marks are added in white on top.
    fuelGauge.setLayers({{pictures->gas[0], true}, {pictures->gas[1], false}, {pictures->gas[2], false}});
    std::vector<THudGauge::Layer> comboLayers;
    // All six combo pictures take the tint: the hue first, then the five segments.
    for (const platform::Image& img : pictures->combos) comboLayers.push_back({img, true});
    comboGauge.setLayers(std::move(comboLayers));
}

// The hint and grade texts and the help strip's tips.
void THUD::wczytajHelpTips() {
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + "data/tips.tsc");
    // Keys in the "tips" group hold text numbers, not text, so each is resolved through texts.txt.
    auto line = [&](const char* key) { return getText(*texts, GetTSCInt(doc, "tips", key)); };
    txtPoradaPropaganda = line("txtPoradaPropaganda");
    txtPoradaHotSpot = line("txtPoradaHotSpot");
    txtLevelFailed = line("levelFailed");
    // These texts are taken straight by their fixed numbers, without the tips document.
    getTexts(*texts, {{&txtScoreTitle, 556}, {&txtTurbo, 661}, {&txtHelpTipCatch, 636}, {&txtClickHelp, 637},
                      {&txtTipsTitle, 638}, {&txtRightClick, 645}, {&txtRightClickTitle, 646}});
    // The five grade texts are consecutive: txtScore[0] is text 493 and txtScore[4] is text 497.
    for (int i = 0; i < 5; ++i) txtScore[i] = getText(*texts, 493 + i);
    // Needs fontPorada already loaded; wgrajGfx loads it before calling wczytajHelpTips.
    loadHelpStrip(doc, *texts, fontPorada);
}
