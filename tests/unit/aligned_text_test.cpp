// Aligned bitmap text with the game's own fonts on a headless display: where
// the ink lands for each alignment, line by line, and how labels and image
// buttons place their captions.
#include <gtest/gtest.h>

#include "frame/button_image.h"
#include "frame/label.h"
#include "frame/my_button.h"
#include "frame/resources.h"
#include "frame/zbuffer.h"
#include "platform/display.h"

#include "headless_display.h"

using namespace platform;

namespace {

// Each field starts past its own far end, so the first lit pixel sets all four; if nothing is lit,
// left stays greater than right.
struct Ink {
    int left = 10000, right = -1, top = 10000, bottom = -1;
};

class AlignedTextTest : public testing::Test {
protected:
    // Every test draws on a fresh headless screen with the 22-pixel white font from the built
    // program folder; either failing stops the test before any drawing.
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        resetDrawingState();
        font = loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override { closeDisplay(); }

    // The box of lit pixels within rows top..bottom.
    static Ink inkIn(int top, int bottom) {
        // Grabs the whole 800 by 600 screen on each call; the row loop below clamps top to 0 and
        // bottom to the pixmap's height.
        Pixmap pm = imagePixmap(grabImage(0, 0, 800, 600));
        Ink ink;
        for (int y = std::max(top, 0); y <= bottom && y < pm.h; ++y)
            for (int x = 0; x < pm.w; ++x)
                if ((pm.read(x, y) & 0xFFFFFF) > 0x202020) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    }

    BitmapFontPtr font;
};

TEST_F(AlignedTextTest, EachAlignmentPlacesEveryLineOnX) {
    const int lh = font->lineHeight();
    // The three texts sit at 100, 300 and 450 so their two-line bands never overlap.
    TMyButton::drawMyTextR("Fare\nTaxi fares", 700, 100, font);
    TMyButton::drawMyText("Fare\nTaxi fares", 400, 300, font, 1);
    TMyButton::drawMyText("Fare\nTaxi fares", 100, 450, font, 0);
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line);
        Ink right = inkIn(100 + line * lh, 100 + (line + 1) * lh - 1);
        EXPECT_NEAR(right.right, 700, 4);
        Ink centred = inkIn(300 + line * lh, 300 + (line + 1) * lh - 1);
        EXPECT_NEAR((centred.left + centred.right) / 2.0, 400, 4);
        Ink left = inkIn(450 + line * lh, 450 + (line + 1) * lh - 1);
        EXPECT_NEAR(left.left, 100, 4);
    }
    Ink top = inkIn(0, 599);
    EXPECT_GE(top.top, 100);  // y is the top of the text
    EXPECT_LT(top.top, 100 + lh / 2);
    // The drawing calls must leave the font with zero spacing and left alignment, whatever
    // alignment they drew with.
    EXPECT_EQ(font->spacingX(), 0);
    EXPECT_EQ(font->align(), TextAlign::left);  // the last setting stays on the font
}

// An award's caption near either edge is moved in to keep 5 pixels clear.
TEST_F(AlignedTextTest, CaptionsNearTheEdgesStayOnScreen) {
    const std::string caption = "Running on Fumes (Gold)";
    // Centred at x 10 or 790 this caption would run off the 800-pixel screen, so the ink is
    // expected to begin near 5 or end near 795.
    TMyButton::drawMyText2(caption, 10, 100, font, 1);
    TMyButton::drawMyText2(caption, 790, 300, font, 1);
    EXPECT_NEAR(inkIn(100, 199).left, 5, 4);
    EXPECT_NEAR(inkIn(300, 399).right, 795, 4);
    EXPECT_EQ(font->align(), TextAlign::left);
}

TEST_F(AlignedTextTest, MeasuredWidthMatchesTheInk) {
    TMyButton::drawMyTextL("Downtown depot", 50, 50, font);
    Ink ink = inkIn(0, 599);
    EXPECT_NEAR(ink.right - ink.left + 1, font->textWidth("Downtown depot"), 6);
    // The ink can only be shorter than the measured height, since measurement covers whole lines.
    EXPECT_LE(ink.bottom - ink.top + 1, font->textHeight("Downtown depot"));
}

TEST_F(AlignedTextTest, CentredLabelLiftsByHalfTheLineHeight) {
    TBlock block;
    // The label is built from block entries as a data file would list them, with the font looked
    // up by its name "big".
    block.entries = {{"x", "400"}, {"y", "100"}, {"centered", "1"}, {"text", "Go"}};
    TResources none;
    none.Add("big", font);
    block.entries.push_back({"font", "big"});
    auto label = TLabel::CreateFromList(block, none, nullptr);
    // Only y moves when centred; the horizontal centring is checked on the drawn ink below.
    EXPECT_EQ(label->y, 100 - font->lineHeight() / 2);
    EXPECT_EQ(label->x, 400);
    label->r = label->g = label->b = 255;
    label->draw();
    Ink ink = inkIn(0, 599);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 400, 4);
}

TEST_F(AlignedTextTest, ImageButtonCaptionIsTrimmedAndCentred) {
    auto b = std::make_shared<TButtonImage>();
    b->x = 200, b->y = 200, b->width = 200, b->height = 60;
    b->text = "  Start  ";
    b->font = font;
    b->textColor = {255, 255, 255};
    b->Draw();
    Ink ink = inkIn(0, 599);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 300, 4);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 230, font->lineHeight() / 4);
}

TEST_F(AlignedTextTest, CentredLabelMeasuresWithItsOwnImageFont) {
    // The global image font is set to another size, so a label measuring with it instead of its
    // own would land off by the width difference; it is cleared at the end for later tests.
    auto own = std::make_shared<TImageFont>(font);
    auto other = std::make_shared<TImageFont>(
        loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt"));
    setImageFont(other);
    auto label = TLabel::Create(400, 100, 12345, 1, 255, 255, 255, own);
    EXPECT_EQ(label->x, 400 - own->textWidth("12345") / 2);
    EXPECT_EQ(label->y, 100 - own->textHeight("12345") / 2);
    setImageFont(nullptr);
}

TEST_F(AlignedTextTest, QueuedTextsDrawCentredAndEmptyOnesNot) {
    TZBuffer queue;
    queue.setup(15);
    queue.addBMText(7, "Tip 12", 400, 100, font, 1, 1, 255, 255, 255, 0, 1, 1, 0, 0);
    // An empty text at y 300 must draw nothing: any ink there would push the bottom past the first
    // line.
    queue.addBMText(7, "", 100, 300, font, 1, 1, 255, 255, 255, 0, 1, 1, 0, 0);
    queue.sortAllLayers();
    queue.drawAllLayers();
    Ink ink = inkIn(0, 599);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 400, 4);
    EXPECT_LT(ink.bottom, 100 + font->lineHeight());
}

}  // namespace
