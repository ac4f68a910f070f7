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
    const int count = GetTSCCount(doc, "tips", "i", 1000);
    for (int n = 1; n <= count; ++n) {
        const std::string group = "tips::tip" + std::to_string(n);
        auto tip = std::make_unique<THelpTip>();
        tip->id = GetTSCInt(doc, group, "id");
        tip->txt = getText(texts, GetTSCInt(doc, group, "txt"));
        tip->tipTime = GetTSCInt(doc, group, "time");
        tip->y = GetTSCInt(doc, group, "y");
        helpTipList.push_back(std::move(tip));
    }
    THelpTip::picture = loadCentred("gfx/map2/map_playv1.png");
    THelpTip::font = font;
}
}  // namespace

std::array<platform::Image, 5> smallStarImages;

void loadSmallStarImages() {
    for (int i = 0; i < 5; ++i) smallStarImages[i] = load("gfx/star_" + std::to_string(i + 1) + "_small.png");
}

void THUD::wgrajGfx() {
    const int smooth = platform::IMG_FILTER;
    tlo = load("gfx/hud/hud_top_back.png");
    dol = load("gfx/hud/hud_bottom_back.png");
    whitething = load("gfx/hud/hud_progbar_whitething.png");
    platform::setImageHandle(whitething, float(platform::imageWidth(whitething)), 0);
    div = load("gfx/hud/hud_progbar_divider.png");
    bar = load("gfx/bar-small.png");
    loadDigits(scoreFont, "gfx/hud/fare/numstrip.png", 19, 30);
    loadDigits(centsFont, "gfx/hud/fare/numstrip_cents.png", 12, 14);
    dolar = load("gfx/hud/fare/dollarsign.png");
    podkreslenie = load("gfx/hud/fare/underscore.png");
    menu = load("gfx/hud/menu_button_top.png");
    menuTlo = load("gfx/hud/menu_button_bottom.png");
    for (int k = 0; k < 6; ++k)
        for (int f = 0; f < 2; ++f) paski[k][f] = solid(kBarColours[k][f][0], kBarColours[k][f][1], kBarColours[k][f][2]);

    kierownica = loadCentred("gfx/hud/steering_wheel.png");
    wskazowki[0] = load("gfx/hud/combo_needle.png");
    platform::setImageHandle(wskazowki[0], 2, 3);
    wskazowki[1] = load("gfx/hud/gas_needle.png");
    platform::setImageHandle(wskazowki[1], 2, 2);
    emptySeat = load("gfx/hud/emptyseat.png");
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
    tipCatchImg = loadCentred("gfx/helpTip-back.png");
    zegarImg = loadCentred("gfx/hud/hud_combo_back.png");
    for (int i = 0; i < 4; ++i) comboMulti[i] = loadCentred("gfx/hud/combo_x" + std::to_string(i + 1) + ".png");

    gearBase = load("gfx/hud/gear/base.png");
    gearStick = load("gfx/hud/gear/stick.png");
    gearTop[0] = loadCentred("gfx/hud/gear/top_cap.png", smooth);
    gearTop[1] = loadCentred("gfx/hud/gear/top_head.png", smooth);
    for (int i = 0; i < 3; ++i) {
        gearIcons[i] = loadCentred("gfx/hud/gear/icon_dark" + std::to_string(i) + ".png", smooth);
        gearIcons[i + 3] = loadCentred("gfx/hud/gear/icon_light" + std::to_string(i) + ".png", smooth);
    }

    clockBg = load("gfx/hud/clock/back.png");
    clockSep = load("gfx/hud/clock/colon.png");
    for (int d = 0; d < 10; ++d) clockDigits[d] = load("gfx/hud/clock/" + std::to_string(d) + ".png");

    endFormBack = loadCentred("gfx/summary-back.png");
    endFormBar = load("gfx/summary-bar.png");
    levelFail = loadCentred("gfx/summary-back2.png");
    goalsSplash = loadCentred("gfx/gui/stagegoal_splash_a.png");
    goalPurple = load("gfx/gui/stageGoal_panel.png");
    const char* labels[4] = {"goal", "expert", "master", "supreme"};
    for (int i = 0; i < 4; ++i) scoreLabels[i] = load("gfx/fonts/" + std::string(labels[i]) + "-score.png");
    for (int i = 0; i < 6; ++i) gradeStars[i] = loadCentred("gfx/map2/map_star" + std::to_string(i) + ".png");

    fontPorada = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    loadLevelEndForm();
    wczytajHelpTips();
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
