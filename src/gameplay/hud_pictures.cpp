// The display's pictures read from the program folder, once.
#include "gameplay/hud_pictures.h"

#include <string>

#include "frame/program.h"

namespace {
// Paths are relative to the program folder BDIR. load keeps the image's default handle, while
// loadCentred draws the image from its centre.
platform::Image load(const std::string& path, int flags = platform::IMG_DEFAULT) {
    return platform::loadImage(BDIR + path, flags);
}

platform::Image loadCentred(const std::string& path, int flags = platform::IMG_DEFAULT) {
    return platform::loadCentredImage(BDIR + path, flags);
}

// A one-pixel picture of a solid colour, stretched into goal-bar segments.
platform::Image solid(int r, int g, int b) {
    // The colour is packed into one opaque pixel with alpha in the top byte. For example, (1, 2,
    // 3) becomes 0xff010203.
    platform::Pixmap pm = platform::createPixmap(1, 1);
    pm.write(0, 0, 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
    return platform::imageFromPixmap(pm, 0);
}

// Digit cells cut from a strip, one image per digit.
void loadDigits(platform::Image (&out)[10], const std::string& path, int w, int h) {
    // The digit doubles as the cell index, so the strip must hold 0 to 9 in order. pokazPunkty
    // indexes scoreFont and centsFont by digit value.
    for (int d = 0; d < 10; ++d) out[d] = platform::loadAnimImage(BDIR + path, w, h, d, 1);
}

// Indexed [segment][dim, bright][red, green, blue], matching paski. queueGoalBar draws the empty
// bar from column 0 and the fill from column 1. Row 5 is reached only through std::min(n, 5) or
// the fifth segment's fill.
constexpr int kBarColours[6][2][3] = {
    {{127, 76, 38}, {255, 153, 76}}, {{114, 114, 38}, {229, 229, 76}}, {{38, 114, 38}, {76, 229, 76}},
    {{38, 76, 127}, {76, 153, 255}}, {{94, 38, 127}, {190, 76, 255}}, {{255, 0, 0}, {255, 17, 17}}};

// The display's single pictures: where each is kept, its file, and whether
// it is drawn from its centre.
struct PictureRow {
    // A member pointer, so one loop can fill each named field of THudPictures.
    platform::Image THudPictures::*slot;
    const char* path;
    bool centred;
};

// A new single picture needs only a row here and its field in THudPictures. The arrays and
// pictures with adjusted handles are filled by the helpers below.
const PictureRow kPictures[] = {
    {&THudPictures::tlo, "gfx/hud/hud_top_back.png", false},
    {&THudPictures::dol, "gfx/hud/hud_bottom_back.png", false},
    {&THudPictures::div, "gfx/hud/hud_progbar_divider.png", false},
    {&THudPictures::bar, "gfx/bar-small.png", false},
    {&THudPictures::dolar, "gfx/hud/fare/dollarsign.png", false},
    {&THudPictures::podkreslenie, "gfx/hud/fare/underscore.png", false},
    {&THudPictures::menu, "gfx/hud/menu_button_top.png", false},
    {&THudPictures::menuTlo, "gfx/hud/menu_button_bottom.png", false},
    {&THudPictures::kierownica, "gfx/hud/steering_wheel.png", true},
    {&THudPictures::emptySeat, "gfx/hud/emptyseat.png", false},
    {&THudPictures::tipCatchImg, "gfx/helpTip-back.png", true},
    {&THudPictures::zegarImg, "gfx/hud/hud_combo_back.png", true},
    {&THudPictures::gearBase, "gfx/hud/gear/base.png", false},
    {&THudPictures::gearStick, "gfx/hud/gear/stick.png", false},
    {&THudPictures::clockBg, "gfx/hud/clock/back.png", false},
    {&THudPictures::clockSep, "gfx/hud/clock/colon.png", false},
    {&THudPictures::endFormBack, "gfx/summary-back.png", true},
    {&THudPictures::endFormBar, "gfx/summary-bar.png", false},
    {&THudPictures::levelFail, "gfx/summary-back2.png", true},
    {&THudPictures::goalsSplash, "gfx/gui/stagegoal_splash_a.png", true},
    {&THudPictures::goalPurple, "gfx/gui/stageGoal_panel.png", false},
};

// The fare's digits, the progress bar's marker and the goal bars' colours.
void loadFarePictures(THudPictures& p) {
    p.whitething = load("gfx/hud/hud_progbar_whitething.png");
    // The handle is moved to the image's full width. queueGoalBar draws the marker at xOf(v), so
    // the marker's right edge meets the end of the fill.
    platform::setImageHandle(p.whitething, float(platform::imageWidth(p.whitething)), 0);
    loadDigits(p.scoreFont, "gfx/hud/fare/numstrip.png", 19, 30);
    loadDigits(p.centsFont, "gfx/hud/fare/numstrip_cents.png", 12, 14);
    // Twelve one-pixel images, a dim and a bright one for each of the six rows.
    for (int k = 0; k < 6; ++k)
        for (int f = 0; f < 2; ++f)
            p.paski[k][f] = solid(kBarColours[k][f][0], kBarColours[k][f][1], kBarColours[k][f][2]);
}

// The combo and fuel dials: needles, layers, the combo words and multipliers.
void loadGaugePictures(THudPictures& p) {
    p.wskazowki[0] = load("gfx/hud/combo_needle.png");
    // The handles set which point of each needle lands at its queued place: (740, 588) for the
    // combo needle and (649, 596) for the fuel needle, where rot is applied.
    platform::setImageHandle(p.wskazowki[0], 2, 3);
    p.wskazowki[1] = load("gfx/hud/gas_needle.png");
    platform::setImageHandle(p.wskazowki[1], 2, 2);
    const char* gasFiles[4] = {"gas_tank", "gas_e", "gas_f", "huegas"};
    // gas[3], the hue, is queued plainly under the fuel gauge. gas[0] to gas[2] become the gauge's
    // layers in setUpGauges.
    for (int i = 0; i < 4; ++i) p.gas[i] = load("gfx/hud/" + std::string(gasFiles[i]) + ".png");
    p.combos[0] = load("gfx/hud/huecombo.png");
    // The files are numbered 0 to 4 but stored at 1 to 5, after the hue in slot 0.
    for (int i = 0; i < 5; ++i) p.combos[i + 1] = load("gfx/hud/combo_color" + std::to_string(i) + ".png");
    // The word files 2x to 5x go to slots 0 to 3, and the multipliers x1 to x4 also go to slots 0
    // to 3.
    for (int i = 0; i < 4; ++i) p.comboImg[i] = loadCentred("gfx/gui/word_" + std::to_string(i + 2) + "x.png");
    for (int i = 0; i < 4; ++i) p.comboMulti[i] = loadCentred("gfx/hud/combo_x" + std::to_string(i + 1) + ".png");
}

// The gear lever's smoothed cap and icons, and the clock's digits.
void loadGearPictures(THudPictures& p) {
    const int smooth = platform::IMG_FILTER;
    p.gearTop[0] = loadCentred("gfx/hud/gear/top_cap.png", smooth);
    p.gearTop[1] = loadCentred("gfx/hud/gear/top_head.png", smooth);
    for (int i = 0; i < 3; ++i) {
        // Dark icons go to 0 to 2 and light icons to 3 to 5. rysujBiegi picks gearIcons[5 -
        // position], so position 0 shows icon_light2 and position 2 shows icon_light0.
        p.gearIcons[i] = loadCentred("gfx/hud/gear/icon_dark" + std::to_string(i) + ".png", smooth);
        p.gearIcons[i + 3] = loadCentred("gfx/hud/gear/icon_light" + std::to_string(i) + ".png", smooth);
    }
    // Indexed by digit value, as clockDigitsShown yields a digit from 0 to 9 for each of its four
    // places.
    for (int d = 0; d < 10; ++d) p.clockDigits[d] = load("gfx/hud/clock/" + std::to_string(d) + ".png");
}

// The goal labels and the grade stars of the goals form and the summary.
void loadSummaryPictures(THudPictures& p) {
    const char* labels[4] = {"goal", "expert", "master", "supreme"};
    for (int i = 0; i < 4; ++i) p.scoreLabels[i] = load("gfx/fonts/" + std::string(labels[i]) + "-score.png");
    // Six stars, files map_star0 to map_star5, at slots 0 to 5.
    for (int i = 0; i < 6; ++i) p.gradeStars[i] = loadCentred("gfx/map2/map_star" + std::to_string(i) + ".png");
}
}  // namespace

// The set is filled in full first, then handed out as const behind a shared pointer, so later
// holders can only read it.
std::shared_ptr<const THudPictures> loadHudPictures() {
    auto p = std::make_shared<THudPictures>();
    // Each row writes its picture into its own field through the member pointer.
    for (const PictureRow& row : kPictures) p.get()->*row.slot = row.centred ? loadCentred(row.path) : load(row.path);
    loadFarePictures(*p);
    loadGaugePictures(*p);
    loadGearPictures(*p);
    loadSummaryPictures(*p);
    return p;
}
