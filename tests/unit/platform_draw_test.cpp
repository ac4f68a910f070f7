// Drawing on a headless display, checked by grabbing the screen back: the
// drawing state, mirroring, animation cells, black-as-transparent loading,
// viewport clipping and pixel-exact collision.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"

#include "headless_display.h"
#include "temp_folder.h"

using namespace platform;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// A 24-bit BMP: a format with no alpha channel, written by hand.
void writeBmp(const std::string& path, int w, int h, const std::vector<uint32_t>& argb) {
    // Each BMP row holds 3 bytes per pixel, padded up to a multiple of 4: w = 2 gives 6 bytes
    // rounded to 8, while w = 4 gives 12, which is kept as it is.
    int row = (w * 3 + 3) & ~3;
    // The 14-byte file header and the 40-byte info header come first, then h padded rows.
    int size = 54 + row * h;
    std::vector<unsigned char> b(size_t(size), 0);
    // Writes v in little-endian byte order, as BMP header fields are stored.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[size_t(at + i)] = (v >> (8 * i)) & 0xFF;
    };
    b[0] = 'B';
    b[1] = 'M';
    // The fields are the file size, the pixel data offset, the info header size, the width and the
    // height. Height is positive, so rows are stored bottom-up. Planes is 1 and depth is 24 bits.
    // All other bytes stay zero, meaning no compression.
    put32(2, uint32_t(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = argb[size_t(y) * w + x];
            // Source row y goes to file row h - 1 - y because a positive height stores the bottom
            // row first.
            size_t at = 54 + size_t(h - 1 - y) * row + size_t(x) * 3;
            // Pixels are stored blue, green, red; the alpha byte of p is dropped, which is why
            // black can only be made transparent by a load flag.
            b[at] = p & 0xFF;
            b[at + 1] = (p >> 8) & 0xFF;
            b[at + 2] = (p >> 16) & 0xFF;
        }
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT here returns from writeBmp only; the calling test carries on.
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

// Fills every pixel with argb and makes an image with no flags.
Image solidImage(int w, int h, uint32_t argb) {
    Pixmap pm = createPixmap(w, h);
    for (uint32_t& p : pm.pixels) p = argb;
    return imageFromPixmap(pm, 0);
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts on a fresh display with the default drawing state, so state set by an
        // earlier test cannot leak in.
        ASSERT_TRUE(openHeadlessDisplay());
        resetDrawingState();
    }
    void TearDown() override { closeDisplay(); }

    // Reads one screen pixel by grabbing a 1 by 1 image. It gives 0 when the grab holds no pixels,
    // and 0 matches none of the expected colours, since all of them have full alpha.
    static uint32_t pixel(float x, float y) {
        Pixmap pm = imagePixmap(grabImage(x, y, 1, 1));
        return pm.pixels.empty() ? 0 : pm.read(0, 0);
    }

    TempFolder folder{"vantro-draw"};
};

int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// Compares red, green and blue within 2 and ignores alpha. This allows for blend rounding: half of
// 255 may come out as 127 or 128.
void expectNear(uint32_t actual, uint32_t expected) {
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(channel(actual, shift), channel(expected, shift), 2)
            << std::hex << "actual " << actual << " expected " << expected;
}

// One case holds a clear colour, the colour of a 4 by 4 image, a state change made before drawing
// and the pixel expected inside the image.
struct StateCase {
    const char* name;
    int clearR, clearG, clearB;
    uint32_t image;
    std::function<void()> state;
    uint32_t expected;
};

TEST_F(DrawTest, DrawingStateActsOnImages) {
    // Light adds to the clear colour: red 100 + 0x64 = 200 (0xC8), green 0 + 0x32. Shade
    // multiplies: 200 * 128 / 255 ≈ 100 (0x64), 100 → 50 (0x32), 50 → 25 (0x19). Half alpha of
    // white over black gives 0x80.
    const StateCase cases[] = {
        {"tint", 0, 0, 0, kWhite, [] { setColor(255, 0, 0); }, kRed},
        {"alpha above 1 is opaque", 0, 0, 0, kWhite, [] { setAlpha(1.5f); }, kWhite},
        {"alpha below 0 is invisible", 0, 0, 255, kWhite, [] { setAlpha(-0.5f); }, kBlue},
        {"half alpha", 0, 0, 0, kWhite, [] { setAlpha(0.5f); }, 0xFF808080},
        {"solid ignores alpha", 0, 0, 0, kWhite, [] { setAlpha(0.25f), setBlend(BLEND_SOLID); }, kWhite},
        {"additive light", 100, 0, 0, 0xFF643200, [] { setBlend(BLEND_LIGHT); }, 0xFFC83200},
        {"multiplying shade", 200, 100, 50, 0xFF808080, [] { setBlend(BLEND_SHADE); }, 0xFF643219},
    };
    // Colour, alpha and blend are reset for every case, so one case's lambda does not carry into
    // the next.
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        setColor(255, 255, 255);
        setAlpha(1);
        setBlend(BLEND_ALPHA);
        setClearColor(c.clearR, c.clearG, c.clearB);
        cls();
        c.state();
        drawImage(solidImage(4, 4, c.image), 10, 10);
        // (11, 11) lies inside the 10..13 square that the image covers.
        expectNear(pixel(11, 11), c.expected);
    }
}

// A see-through picture drawn again and again with other tints, and with new
// pixels under the same tint, shows each time what it was last given.
TEST_F(DrawTest, SeeThroughPicturesFollowEveryTintAndNewPixels) {
    // The image is half-transparent white (alpha 0x80). A red tint at alpha 1 gives red 255 * 0x80
    // / 255 = 0x80 over black. Green at alpha 0.5 halves that again to 0x40. Red appears twice so
    // that a tint stuck at an earlier value would show.
    Image img = solidImage(4, 4, 0x80FFFFFF);
    struct Case {
        int r, g, b;
        float alpha;
        uint32_t expected;
    };
    const Case tints[] = {{255, 0, 0, 1, 0xFF800000}, {0, 255, 0, 0.5f, 0xFF004000},
                          {255, 255, 255, 1, 0xFF808080}, {255, 0, 0, 1, 0xFF800000},
                          {255, 0, 255, 1, 0xFF800080}};
    for (const Case& t : tints) {
        SCOPED_TRACE(t.expected);
        cls();
        setColor(t.r, t.g, t.b);
        setAlpha(t.alpha);
        drawImage(img, 10, 10);
        expectNear(pixel(11, 11), t.expected);
    }
    // The new pixels are half-transparent blue, drawn under the last tint (magenta, alpha 1).
    // Magenta keeps the blue channel, giving 0x80 blue.
    Pixmap blue = createPixmap(4, 4);
    for (uint32_t& p : blue.pixels) p = 0x800000FF;
    updateImage(img, blue, 0);
    cls();
    drawImage(img, 10, 10);
    expectNear(pixel(11, 11), 0xFF000080);
}

// With scale -1 about the top-left handle at x = 10, source x 0 (red) lands on 9 and source x 1
// (blue) on 8, while 10 stays untouched.
TEST_F(DrawTest, NegativeScaleMirrorsAboutTheHandle) {
    Pixmap pm = createPixmap(2, 1);
    pm.write(0, 0, kRed);
    pm.write(1, 0, kBlue);
    Image img = imageFromPixmap(pm, 0);
    setScale(-1, 1);
    drawImage(img, 10, 0);
    EXPECT_EQ(pixel(8, 0), kBlue);
    EXPECT_EQ(pixel(9, 0), kRed);
    EXPECT_EQ(pixel(10, 0), kBlack);

    // The scale is now 2 both ways, so there is no mirroring. The centre handle of the 2 by 1
    // image, (1, 0.5), scales to an offset of (2, 1). Red covers 48..49 and blue covers 50..51.
    setScale(2, 2);
    midHandleImage(img);
    drawImage(img, 50, 50);  // covers 48..51 by 49..50
    EXPECT_EQ(pixel(48, 49), kRed);
    EXPECT_EQ(pixel(51, 50), kBlue);
    EXPECT_EQ(pixel(52, 50), kBlack);
}

// A quarter turn about the handle at (100, 100): source pixel (u, v) lands on
// screen pixel (99 - v, 100 + u). The top row is red, green, blue; the bottom
// row white, transparent, red.
TEST_F(DrawTest, TurnedPicturesLandWhereTheTurnTakesThem) {
    Pixmap pm = createPixmap(3, 2);
    const uint32_t source[6] = {kRed, kGreen, kBlue, kWhite, 0, kRed};
    // Fills row by row: i % 3 is the column and i / 3 is the row. Entry 4 (0) is fully
    // transparent.
    for (int i = 0; i < 6; ++i) pm.write(i % 3, i / 3, source[i]);
    Image img = imageFromPixmap(pm, 0);
    struct Case {
        const char* name;
        std::function<void()> state;
        uint32_t topLeft, transparent, outside;
    };
    // topLeft is source (0, 0) at (99, 100), transparent is source (1, 1) at (98, 101), and
    // outside is checked just past columns 98..99. Red times cyan gives black. Half red over blue
    // gives 0x7F red with 0x80 blue. Red added to blue gives magenta. Solid copies the transparent
    // pixel as black.
    const Case cases[] = {
        {"plain", [] {}, kRed, kBlue, kBlue},
        {"tinted", [] { setColor(0, 255, 255); }, kBlack, kBlue, kBlue},
        {"half alpha", [] { setAlpha(0.5f); }, 0xFF7F0080, kBlue, kBlue},
        {"solid copies even the transparent pixel", [] { setBlend(BLEND_SOLID); }, kRed, kBlack, kBlue},
        {"additive light", [] { setBlend(BLEND_LIGHT); }, 0xFFFF00FF, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset keeps each lambda and the rotation from stacking onto the previous case.
        resetDrawingState();
        setClearColor(0, 0, 255);
        cls();
        c.state();
        setRotation(90);
        drawImage(img, 100, 100);
        expectNear(pixel(99, 100), c.topLeft);
        expectNear(pixel(98, 101), c.transparent);
        expectNear(pixel(100, 100), c.outside);
        expectNear(pixel(97, 100), c.outside);
    }
    resetDrawingState();
    setRotation(90);
    drawImage(img, 100, 100);
    // landed[u][v] is source column u, row v, checked at (99 - v, 100 + u).
    const uint32_t landed[3][2] = {{kRed, kWhite}, {kGreen, kBlack}, {kBlue, kRed}};
    for (int u = 0; u < 3; ++u)
        for (int v = 0; v < 2; ++v) EXPECT_EQ(pixel(float(99 - v), float(100 + u)), landed[u][v]) << u << "," << v;
}

// Large pictures after small ones, and pictures turned partly off the screen.
TEST_F(DrawTest, TurnedPicturesOfAnySizeAndPlace) {
    drawImage(solidImage(2, 2, kGreen), 10, 10);
    setRotation(45);
    // Turned 45° about its centre, the 400 by 400 square reaches 200√2 ≈ 283 from the centre along
    // a diagonal. So 280 straight up is still red. (200, 100) is 200 left and 200 up, which is ≈
    // 283 along one of the square's own axes, past its half width of 200.
    Image big = solidImage(400, 400, kRed);
    midHandleImage(big);
    drawImage(big, 400, 300);
    EXPECT_EQ(pixel(400, 300), kRed);
    EXPECT_EQ(pixel(400, 300 - 280), kRed);  // a corner, turned to point up
    EXPECT_EQ(pixel(200, 300 - 200), kBlack);

    cls();
    setRotation(180);
    drawImage(solidImage(40, 40, kBlue), 20, 20);  // covers -20..19 both ways
    // Only the on-screen quarter, 0..19, can be read back.
    EXPECT_EQ(pixel(0, 0), kBlue);
    EXPECT_EQ(pixel(19, 19), kBlue);
    EXPECT_EQ(pixel(20, 20), kBlack);
}

TEST_F(DrawTest, AnimationFramesRunAcrossThenDown) {
    // A 4 by 4 sheet of 2 by 2 cells: red, green / blue, white.
    std::vector<uint32_t> sheet(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sheet[size_t(y) * 4 + x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    std::string path = folder.file("cells.bmp");
    writeBmp(path, 4, 4, sheet);

    Image all = loadAnimImage(path, 2, 2, 0, 4, 0);
    ASSERT_EQ(imageFrames(all), 4);
    EXPECT_EQ(imageWidth(all), 2);
    const uint32_t expected[] = {kRed, kGreen, kBlue, kWhite};
    for (int f = 0; f < 4; ++f) {
        cls();
        drawImage(all, 0, 0, f);
        // Frames run across the top row, then down: red, green, blue, white.
        EXPECT_EQ(pixel(1, 1), expected[f]) << "frame " << f;
    }
    cls();
    drawImage(all, 0, 0, 4);  // no such frame: nothing
    EXPECT_EQ(pixel(1, 1), kBlack);

    // Starting at cell 1, only cells 1..3 exist, so asking for 10 yields 3 frames, and frame 0 is
    // green.
    Image later = loadAnimImage(path, 2, 2, 1, 10, 0);
    EXPECT_EQ(imageFrames(later), 3);
    EXPECT_EQ(imagePixmap(later, 0).read(0, 0), kGreen);
}

TEST_F(DrawTest, SubRectanglesAreCutFromTheFrameAndStretched) {
    Pixmap pm = createPixmap(4, 1);
    for (int x = 0; x < 4; ++x) pm.write(x, 0, x < 2 ? kRed : kGreen);
    Image img = imageFromPixmap(pm, 0);
    drawSubImageRect(img, 10, 10, 6, 3, 2, 0, 2, 1);  // the green half, three times larger
    // The 2 by 1 source at x 2 stretched to 6 by 3 covers 10..15 by 10..12.
    EXPECT_EQ(pixel(10, 10), kGreen);
    EXPECT_EQ(pixel(15, 12), kGreen);
    EXPECT_EQ(pixel(16, 12), kBlack);
    drawImageRect(img, 30, 30, 8, 2);  // the whole image, twice as wide and tall
    // The 4 by 1 image doubled to 8 by 2: red covers 30..33, green 34..37, and 38 is outside.
    EXPECT_EQ(pixel(33, 31), kRed);
    EXPECT_EQ(pixel(34, 31), kGreen);
    EXPECT_EQ(pixel(38, 31), kBlack);
}

// A smooth picture drawn first at whole pixels, one to one, is still smooth
// when it is later stretched: a blend of red and blue between the two.
TEST_F(DrawTest, SmoothPicturesStaySmoothAfterExactDraws) {
    Pixmap pm = createPixmap(2, 1);
    pm.write(0, 0, kRed);
    pm.write(1, 0, kBlue);
    Image smooth = imageFromPixmap(pm, IMG_FILTER), sharp = imageFromPixmap(pm, 0);
    for (const Image& img : {smooth, sharp}) {
        drawImage(img, 0, 0);
        EXPECT_EQ(pixel(0, 0), kRed);
        EXPECT_EQ(pixel(1, 0), kBlue);
    }
    drawImageRect(smooth, 100, 100, 40, 4);
    drawImageRect(sharp, 100, 200, 40, 4);
    // Each source pixel spans 20 screen columns, so 119 is the last column of red. The smooth
    // image blends blue in there, while the sharp one stays pure red.
    uint32_t middle = pixel(119, 101);
    EXPECT_GT(channel(middle, 16), 40);
    EXPECT_GT(channel(middle, 0), 40);
    EXPECT_EQ(pixel(119, 201), kRed);
}

// Full screen takes the desktop width. After going back to a window, an image made before the
// switch still draws.
TEST_F(DrawTest, FullScreenToggleKeepsImagesDrawable) {
    Image img = solidImage(2, 2, kRed);
    drawImage(img, 0, 0);
    ASSERT_TRUE(openDisplay(800, 600, true));
    DisplaySize desktop = desktopSize();
    EXPECT_EQ(displaySize().w, desktop.w);
    ASSERT_TRUE(openDisplay(800, 600, false));
    EXPECT_EQ(displaySize().w, 800);
    cls();
    drawImage(img, 0, 0);
    EXPECT_EQ(pixel(1, 1), kRed);
}

TEST_F(DrawTest, BlackIsTransparentOnlyWithTheMaskFlag) {
    std::string path = folder.file("masked.bmp");
    // With IMG_MASK only pure black turns transparent and shows the red clear colour. Red 1 stays
    // opaque. Without the flag, black is drawn.
    writeBmp(path, 2, 1, {kBlack, 0xFF010000});  // pure black, then nearly black
    setClearColor(255, 0, 0);
    cls();
    drawImage(loadImage(path, IMG_MASK), 0, 0);
    EXPECT_EQ(pixel(0, 0), kRed);
    EXPECT_EQ(pixel(1, 0), 0xFF010000);

    cls();
    drawImage(loadImage(path, 0), 0, 0);
    EXPECT_EQ(pixel(0, 0), kBlack);
}

TEST_F(DrawTest, MissingImageIsNullAndDrawsNothing) {
    // Loading a missing file gives null. Every call below takes that null, and the screen stays
    // unchanged.
    Image img = loadImage(folder.file("absent.png"));
    EXPECT_EQ(img, nullptr);
    EXPECT_EQ(imageWidth(img), 0);
    drawImage(img, 0, 0);
    drawSubImageRect(img, 0, 0, 2, 2, 0, 0, 2, 2);
    EXPECT_EQ(pixel(0, 0), kBlack);
}

TEST_F(DrawTest, ViewportClipsAndClsFillsOnlyIt) {
    // The viewport covers 10..19 both ways. Both cls and the large rect are clipped to it, so the
    // rect hides the green fill and nothing lands at 5 or 25.
    setViewport(10, 10, 10, 10);
    setClearColor(0, 255, 0);
    cls();
    setColor(255, 0, 0);
    drawRect(0, 0, 100, 100);
    setViewport(0, 0, 800, 600);
    EXPECT_EQ(pixel(5, 5), kBlack);
    EXPECT_EQ(pixel(15, 15), kRed);
    EXPECT_EQ(pixel(25, 25), kBlack);
}

TEST_F(DrawTest, OriginAndVirtualScaleMapOntoTheRealDisplay) {
    ASSERT_TRUE(openDisplay(1600, 1200, false));
    setViewport(0, 0, 800, 600);
    // Origin (0, 0) for the cls; the rect alone is drawn with origin (5, 5).
    setOrigin(0, 0);
    cls();
    setOrigin(5, 5);
    setColor(0, 0, 255);
    drawRect(0, 0, 10, 10);
    // The expectations require the grab and the screenshot to read the 0..9 square that the rect
    // was given. The screenshot is 20 pixels wide in virtual units even though the real display is
    // 1600 wide.
    EXPECT_EQ(pixel(0, 0), kBlue);
    EXPECT_EQ(pixel(10, 10), kBlack);
    std::string shot = folder.file("shot.png");
    ASSERT_TRUE(saveScreenshot(shot, 20, 20));
    Image back = loadImage(shot, 0);
    ASSERT_EQ(imageWidth(back), 20);
    EXPECT_EQ(imagePixmap(back).read(9, 9), kBlue);
    EXPECT_EQ(imagePixmap(back).read(10, 10), kBlack);
}

TEST_F(DrawTest, CollisionIsPixelExactAtTheHandles) {
    // a: only its bottom-right pixel is opaque; b: only its top-left one.
    Pixmap pa = createPixmap(4, 4), pb = createPixmap(4, 4);
    pa.write(3, 3, kWhite);
    pb.write(0, 0, kWhite);
    Image a = imageFromPixmap(pa, 0), b = imageFromPixmap(pb, 0);
    struct Case { float bx, by; bool centredA; bool hit; };
    // a's opaque pixel is at (3, 3) and b's at (bx, by). At (2, 2) the boxes overlap but the
    // pixels do not; at (4, 4) the boxes only touch. Centring a's handle puts its opaque pixel at
    // (1, 1).
    const Case cases[] = {
        {3, 3, false, true},   // the two opaque pixels meet
        {2, 2, false, false},  // the boxes overlap, the pixels do not
        {4, 4, false, false},  // the boxes only touch
        {1, 1, true, true},    // a's handle at its centre moves it up and left by 2
        {3, 3, true, false},
    };
    for (const Case& c : cases) {
        setImageHandle(a, c.centredA ? 2.0f : 0.0f, c.centredA ? 2.0f : 0.0f);
        EXPECT_EQ(imagesCollide(a, 0, 0, 0, b, c.bx, c.by, 0), c.hit) << c.bx << "," << c.centredA;
    }
    setImageHandle(a, 0, 0);
    // The 1 by 1 rect at (3, 3) covers a's opaque pixel, while 0..2 holds only transparent ones. A
    // null image never collides.
    EXPECT_TRUE(imageRectCollide(a, 0, 0, 0, 3, 3, 1, 1));
    EXPECT_FALSE(imageRectCollide(a, 0, 0, 0, 0, 0, 3, 3));
    EXPECT_FALSE(imagesCollide(a, 0, 0, 0, nullptr, 0, 0, 0));
}

}  // namespace
