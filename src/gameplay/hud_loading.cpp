// The display's start-up loading: its pictures, fonts and texts.
#include <memory>
#include <string>
#include <vector>

#include "frame/program.h"
#include "frame/texts.h"
#include "frame/tsc.h"
#include "gameplay/help_tip.h"
#include "gameplay/hud.h"

namespace {
platform::Image load(const std::string& path, int flags = platform::IMG_DEFAULT) {
    return platform::loadImage(BDIR + path, flags);
}

platform::Image loadCentred(const std::string& path, int flags = platform::IMG_DEFAULT) {
    return platform::loadCentredImage(BDIR + path, flags);
}

// A one-pixel picture of a solid colour, stretched into goal-bar segments.
platform::Image solid(int r, int g, int b) {
    platform::Pixmap pm = platform::createPixmap(1, 1);
    pm.write(0, 0, 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
    return platform::imageFromPixmap(pm, 0);
}

// Digit cells cut from a strip, one image per digit.
void loadDigits(platform::Image (&out)[10], const std::string& path, int w, int h) {
    for (int d = 0; d < 10; ++d) out[d] = platform::loadAnimImage(BDIR + path, w, h, d, 1);
}

constexpr int kBarColours[6][2][3] = {
    {{127, 76, 38}, {255, 153, 76}}, {{114, 114, 38}, {229, 229, 76}}, {{38, 114, 38}, {76, 229, 76}},
    {{38, 76, 127}, {76, 153, 255}}, {{94, 38, 127}, {190, 76, 255}}, {{255, 0, 0}, {255, 17, 17}}};
constexpr int kComboHues[5] = {18, 42, 85, 152, 197};

// The help strip's tips, their shared picture and font.
void loadHelpStrip(const TSCDoc& doc, const TTxtFile& texts, const BitmapFontPtr& font) {
    helpTipList.clear();
    ForEachTSCRecord(doc, "tips", "i", 1000, "tip", [&](const std::string& group) {
        auto tip = std::make_unique<THelpTip>();
        tip->id = GetTSCInt(doc, group, "id");
        tip->txt = getText(texts, GetTSCInt(doc, group, "txt"));
        tip->tipTime = GetTSCInt(doc, group, "time");
        tip->y = GetTSCPixel(doc, group, "y");
        helpTipList.push_back(std::move(tip));
    });
    THelpTip::picture = loadCentred("gfx/map2/map_playv1.png");
    THelpTip::font = font;
}
}  // namespace

std::array<platform::Image, 5> smallStarImages;

void loadSmallStarImages() {
    for (int i = 0; i < 5; ++i) smallStarImages[i] = loadCentred("gfx/star_" + std::to_string(i + 1) + "_small.png");
}

namespace {
// The display's single pictures: where each is kept, its file, and whether
// it is drawn from its centre.
struct PictureRow {
    platform::Image THUD::*slot;
    const char* path;
    bool centred;
};

const PictureRow kPictures[] = {
    {&THUD::tlo, "gfx/hud/hud_top_back.png", false},
    {&THUD::dol, "gfx/hud/hud_bottom_back.png", false},
    {&THUD::div, "gfx/hud/hud_progbar_divider.png", false},
    {&THUD::bar, "gfx/bar-small.png", false},
    {&THUD::dolar, "gfx/hud/fare/dollarsign.png", false},
    {&THUD::podkreslenie, "gfx/hud/fare/underscore.png", false},
    {&THUD::menu, "gfx/hud/menu_button_top.png", false},
    {&THUD::menuTlo, "gfx/hud/menu_button_bottom.png", false},
    {&THUD::kierownica, "gfx/hud/steering_wheel.png", true},
    {&THUD::emptySeat, "gfx/hud/emptyseat.png", false},
    {&THUD::tipCatchImg, "gfx/helpTip-back.png", true},
    {&THUD::zegarImg, "gfx/hud/hud_combo_back.png", true},
    {&THUD::gearBase, "gfx/hud/gear/base.png", false},
    {&THUD::gearStick, "gfx/hud/gear/stick.png", false},
    {&THUD::clockBg, "gfx/hud/clock/back.png", false},
    {&THUD::clockSep, "gfx/hud/clock/colon.png", false},
    {&THUD::endFormBack, "gfx/summary-back.png", true},
    {&THUD::endFormBar, "gfx/summary-bar.png", false},
    {&THUD::levelFail, "gfx/summary-back2.png", true},
    {&THUD::goalsSplash, "gfx/gui/stagegoal_splash_a.png", true},
    {&THUD::goalPurple, "gfx/gui/stageGoal_panel.png", false},
};
}  // namespace

void THUD::wgrajGfx() {
    for (const PictureRow& row : kPictures) this->*row.slot = row.centred ? loadCentred(row.path) : load(row.path);
    loadFarePictures();
    loadGaugePictures();
    loadGearPictures();
    loadSummaryPictures();
    fontPorada = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    loadLevelEndForm();
    wczytajHelpTips();
}

// The fare's digits, the progress bar's marker and the goal bars' colours.
void THUD::loadFarePictures() {
    whitething = load("gfx/hud/hud_progbar_whitething.png");
    platform::setImageHandle(whitething, float(platform::imageWidth(whitething)), 0);
    loadDigits(scoreFont, "gfx/hud/fare/numstrip.png", 19, 30);
    loadDigits(centsFont, "gfx/hud/fare/numstrip_cents.png", 12, 14);
    for (int k = 0; k < 6; ++k)
        for (int f = 0; f < 2; ++f) paski[k][f] = solid(kBarColours[k][f][0], kBarColours[k][f][1], kBarColours[k][f][2]);
}

// The combo and fuel dials: needles, layers, the combo words and multipliers.
void THUD::loadGaugePictures() {
    wskazowki[0] = load("gfx/hud/combo_needle.png");
    platform::setImageHandle(wskazowki[0], 2, 3);
    wskazowki[1] = load("gfx/hud/gas_needle.png");
    platform::setImageHandle(wskazowki[1], 2, 2);
    const char* gasFiles[4] = {"gas_tank", "gas_e", "gas_f", "huegas"};
    for (int i = 0; i < 4; ++i) gas[i] = load("gfx/hud/" + std::string(gasFiles[i]) + ".png");
    combos[0] = load("gfx/hud/huecombo.png");
    for (int i = 0; i < 5; ++i) combos[i + 1] = load("gfx/hud/combo_color" + std::to_string(i) + ".png");
    for (int i = 0; i < 5; ++i) comboColors[i] = TColorHLS{kComboHues[i], 128, 253};
    fuelGauge.setLayers({{gas[0], true}, {gas[1], false}, {gas[2], false}});
    std::vector<THudGauge::Layer> comboLayers;
    for (const platform::Image& img : combos) comboLayers.push_back({img, true});
    comboGauge.setLayers(std::move(comboLayers));
    for (int i = 0; i < 4; ++i) comboImg[i] = loadCentred("gfx/gui/word_" + std::to_string(i + 2) + "x.png");
    for (int i = 0; i < 4; ++i) comboMulti[i] = loadCentred("gfx/hud/combo_x" + std::to_string(i + 1) + ".png");
}

// The gear lever's smoothed cap and icons, and the clock's digits.
void THUD::loadGearPictures() {
    const int smooth = platform::IMG_FILTER;
    gearTop[0] = loadCentred("gfx/hud/gear/top_cap.png", smooth);
    gearTop[1] = loadCentred("gfx/hud/gear/top_head.png", smooth);
    for (int i = 0; i < 3; ++i) {
        gearIcons[i] = loadCentred("gfx/hud/gear/icon_dark" + std::to_string(i) + ".png", smooth);
        gearIcons[i + 3] = loadCentred("gfx/hud/gear/icon_light" + std::to_string(i) + ".png", smooth);
    }
    for (int d = 0; d < 10; ++d) clockDigits[d] = load("gfx/hud/clock/" + std::to_string(d) + ".png");
}

// The goal labels and the grade stars of the goals form and the summary.
void THUD::loadSummaryPictures() {
    const char* labels[4] = {"goal", "expert", "master", "supreme"};
    for (int i = 0; i < 4; ++i) scoreLabels[i] = load("gfx/fonts/" + std::string(labels[i]) + "-score.png");
    for (int i = 0; i < 6; ++i) gradeStars[i] = loadCentred("gfx/map2/map_star" + std::to_string(i) + ".png");
}

// The hint and grade texts and the help strip's tips.
void THUD::wczytajHelpTips() {
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + "data/tips.tsc");
    auto line = [&](const char* key) { return getText(*texts, GetTSCInt(doc, "tips", key)); };
    txtPoradaPropaganda = line("txtPoradaPropaganda");
    txtPoradaHotSpot = line("txtPoradaHotSpot");
    txtLevelFailed = line("levelFailed");
    getTexts(*texts, {{&txtScoreTitle, 556}, {&txtTurbo, 661}, {&txtHelpTipCatch, 636}, {&txtClickHelp, 637},
                      {&txtTipsTitle, 638}, {&txtRightClick, 645}, {&txtRightClickTitle, 646}});
    for (int i = 0; i < 5; ++i) txtScore[i] = getText(*texts, 493 + i);
    loadHelpStrip(doc, *texts, fontPorada);
}
