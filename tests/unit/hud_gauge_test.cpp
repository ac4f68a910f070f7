// The dashboard gauges' kept pictures: drawn over the dashboard, each looks
// pixel for pixel as its layers drawn one by one, and it is composed again
// only for a new tint or a new renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/hud_gauge.h"
#include "platform/display.h"
#include "platform/draw.h"

#include "headless_display.h"

using namespace platform;

namespace {

// Loads a picture by name from the game's gfx/hud folder.
Image hudPicture(const std::string& name) { return loadImage(std::string(VANTRO_GAME_DIR) + "/gfx/hud/" + name + ".png"); }

// The tinted flags pair with the files by index, one per layer, drawn in file order.
struct GaugeCase {
    std::string name;
    std::vector<std::string> files;
    std::vector<bool> tinted;
    std::string under;  // drawn with plain alpha first; empty for none
};

// Each test opens the display and closes it afterwards, so every test starts on a new renderer
// with the dashboard loaded.
class HudGauge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        resetDrawingState();
        dashboard = hudPicture("hud_bottom_back");
        ASSERT_TRUE(dashboard);
    }
    void TearDown() override { closeDisplay(); }

    void load(const GaugeCase& c) {
        std::vector<THudGauge::Layer> layers;
        images.clear();
        // The images stay in the fixture, so that the layered reference draws the very pictures
        // given to the gauge.
        for (size_t i = 0; i < c.files.size(); ++i) {
            images.push_back(hudPicture(c.files[i]));
            ASSERT_TRUE(images.back()) << c.files[i];
            layers.push_back({images.back(), c.tinted[i]});
        }
        under = c.under.empty() ? nullptr : hudPicture(c.under);
        gauge.setLayers(std::move(layers));
    }

    // The dashboard, then what lies under the gauge, as the heads-up display draws them.
    void drawBelow() {
        cls();
        setBlend(BLEND_ALPHA);
        drawImage(dashboard, 0, 510);
        drawImage(under, kX, kY);
    }

    // Grabs the gauge's 206x84 area at its place and returns the pixels.
    std::vector<uint32_t> grabGauge() { return imagePixmap(grabImage(kX, kY, 206, 84)).pixels; }

    // This is the reference: every layer is drawn with light blending, in the tint if it is
    // flagged and in white otherwise. The state is then reset before grabbing.
    std::vector<uint32_t> layered(const GaugeCase& c, TColorRGB tint) {
        drawBelow();
        setBlend(BLEND_LIGHT);
        for (size_t i = 0; i < images.size(); ++i) {
            if (c.tinted[i])
                setColor(tint.r, tint.g, tint.b);
            else
                setColor(255, 255, 255);
            drawImage(images[i], kX, kY);
        }
        resetDrawingState();
        return grabGauge();
    }

    // This draws the gauge's one kept picture with light blending over the same background. An
    // equal grab means the composition matches the layers drawn one by one.
    std::vector<uint32_t> kept(TColorRGB tint) {
        drawBelow();
        const Image& picture = gauge.picture(tint);
        setBlend(BLEND_LIGHT);
        drawImage(picture, kX, kY);
        resetDrawingState();
        return grabGauge();
    }

    // The gauge's top-left corner, inside the dashboard drawn at y 510.
    static constexpr float kX = 594, kY = 516;
    Image dashboard, under;
    std::vector<Image> images;
    THudGauge gauge;
};

// Only the fuel tank takes the tint, its marks stay plain, and it is drawn over huegas. Every
// combo layer is tinted, with nothing under it.
const GaugeCase kFuel{"fuel", {"gas_tank", "gas_e", "gas_f"}, {true, false, false}, "huegas"};
const GaugeCase kCombo{"combo",
                       {"huecombo", "combo_color0", "combo_color1", "combo_color2", "combo_color3", "combo_color4"},
                       {true, true, true, true, true, true},
                       ""};

TEST_F(HudGauge, KeptPictureMatchesTheLayersPixelForPixel) {
    // The tints cover white, black, a pure channel and mixed values.
    const TColorRGB tints[] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {38, 200, 91}, {250, 247, 120}};
    for (const GaugeCase& c : {kFuel, kCombo}) {
        load(c);
        for (TColorRGB tint : tints) {
            std::vector<uint32_t> want = layered(c, tint);
            std::vector<uint32_t> got = kept(tint);
            ASSERT_EQ(got.size(), want.size());
            size_t differ = 0;
            for (size_t i = 0; i < want.size(); ++i) differ += got[i] != want[i];
            EXPECT_EQ(differ, 0u) << c.name << " tinted " << tint.r << "," << tint.g << "," << tint.b;
        }
    }
}

TEST_F(HudGauge, ComposedAgainOnlyForANewTintOrANewRenderer) {
    load(kCombo);
    const TColorRGB blue{20, 40, 250}, red{250, 20, 20};
    // A repeated tint reuses the kept picture, so the count stays at one.
    gauge.picture(blue);
    gauge.picture(blue);
    EXPECT_EQ(gauge.compositions(), 1);
    gauge.picture(red);
    EXPECT_EQ(gauge.compositions(), 2);

    // Reopening the display makes a new renderer. The picture is then composed again for the
    // unchanged red, and still matches the layers.
    closeDisplay();
    ASSERT_TRUE(openHeadlessDisplay());
    resetDrawingState();
    std::vector<uint32_t> want = layered(kCombo, red);
    EXPECT_EQ(kept(red), want);
    EXPECT_EQ(gauge.compositions(), 3);
}

}  // namespace
