// The draw queue on a headless display: which item ends on top shows the
// drawing order, across layers and inside them.
#include <gtest/gtest.h>

#include "frame/zbuffer.h"
#include "platform/display.h"

#include "headless_display.h"

using namespace platform;

namespace {

// Opaque ARGB colours, matching what pixel() returns.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000;

class ZBufferDrawTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        resetDrawingState();
        Pixmap pm = createPixmap(20, 20);
        for (uint32_t& p : pm.pixels) p = kWhite;
        square = imageFromPixmap(pm, 0);
        queue.setup(15);
    }
    void TearDown() override { closeDisplay(); }

    // Queues the white square with the red, green and blue bytes of argb as its tint, so the
    // square shows that colour. simple is passed straight through to addImage.
    TZBufferItem* put(int layer, float x, float y, uint32_t argb, int simple = 0) {
        return queue.addImage(layer, square, x, y, simple, 1, int(argb >> 16 & 255),
                              int(argb >> 8 & 255), int(argb & 255), 0, 1, 1, -1, 0);
    }
    static uint32_t pixel(float x, float y) {
        Pixmap pm = imagePixmap(grabImage(x, y, 1, 1));
        // Alpha is forced to full so comparisons see only the colour; an empty grab gives 0, which
        // matches no case.
        return pm.pixels.empty() ? 0 : pm.read(0, 0) | 0xFF000000;
    }

    Image square;
    TZBuffer queue;
};

TEST_F(ZBufferDrawTest, LayerTwelveDrawsBetweenFiveAndSix) {
    struct Case {
        int first, second;  // layers queued at one spot, first in red, second in green
        uint32_t top;
    };
    // Red is queued first and green second, so the colour on top shows which layer draws later.
    // Together the cases give the order 0, 5, 12, 6, 11, 13, 14.
    const Case cases[] = {{5, 12, kGreen}, {12, 6, kGreen}, {12, 11, kGreen}, {12, 13, kGreen},
                          {14, 12, kRed},  {0, 5, kGreen},  {12, 0, kRed},    {13, 14, kGreen}};
    float x = 0;
    for (const Case& c : cases) {
        put(c.first, x, 0, kRed);
        put(c.second, x, 0, kGreen);
        // A 30 pixel step keeps the 20 pixel squares from overlapping.
        x += 30;
    }
    queue.sortAllLayers();
    queue.drawAllLayers();
    x = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(pixel(x + 5, 5), c.top) << c.first << " then " << c.second;
        x += 30;
    }
}

TEST_F(ZBufferDrawTest, InsideALayerRowsComeFirstAndTiesKeepQueueOrder) {
    // The squares overlap at (105, 55). Green's row 51 sorts after red's row 50, so green ends on
    // top.
    put(4, 90, 51, kGreen);   // lower on the screen: drawn last though queued first
    put(4, 100, 50, kRed);
    put(4, 300, 300, kRed);   // equal keys: queue order
    put(4, 300, 300, kGreen);
    // If layer 1 were sorted, red at row 60 would draw last; green on top at (505, 65) shows queue
    // order held.
    put(1, 500, 60, kRed);    // layer 1 is never sorted
    put(1, 500, 50, kGreen);
    queue.sortAllLayers();
    queue.drawAllLayers();
    EXPECT_EQ(pixel(105, 55), kGreen);
    EXPECT_EQ(pixel(305, 305), kGreen);
    EXPECT_EQ(pixel(505, 65), kGreen);
}

TEST_F(ZBufferDrawTest, SimpleItemsDrawNeutralAndDrawingEmptiesTheQueue) {
    TZBufferItem* tinted = put(3, 0, 0, kRed);
    tinted->blendmode = BLEND_LIGHT;
    put(3, 100, 0, kRed, 1);
    queue.drawAllLayers();
    EXPECT_EQ(pixel(5, 5), kRed);
    // The simple item ignores its tint and shows the plain white square.
    EXPECT_EQ(pixel(105, 5), kWhite);
    float alpha = getAlpha();
    int r, g, b;
    getColor(r, g, b);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(getBlend(), BLEND_ALPHA);

    cls();
    queue.drawAllLayers();
    // After cls, a second draw adds nothing because the first draw emptied the queue.
    EXPECT_EQ(pixel(5, 5), kBlack);
}

// Lights are drawn together only while no other item comes between them.
TEST_F(ZBufferDrawTest, ItemsBetweenLightsKeepTheirPlace) {
    put(1, 0, 0, kRed)->blendmode = BLEND_LIGHT;
    put(1, 0, 0, kGreen);
    put(1, 0, 0, 0xFF0000FF)->blendmode = BLEND_LIGHT;
    put(1, 5, 0, 0xFF0000FF)->blendmode = BLEND_LIGHT;
    queue.drawAllLayers();
    // At (2, 5) the green square covers the red light, then the blue light adds onto green, giving
    // cyan. If both lights had been drawn before the green square, green would show. At (23, 5)
    // only the second blue square reaches.
    EXPECT_EQ(pixel(2, 5), 0xFF00FFFF);
    EXPECT_EQ(pixel(23, 5), 0xFF0000FF);
    EXPECT_EQ(getBlend(), BLEND_ALPHA);
}

}  // namespace
