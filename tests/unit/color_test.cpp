// Hue-saturation-lightness conversion: exact at the corners, truncating between.
#include <gtest/gtest.h>

#include "frame/color.h"

namespace {

TEST(Color, HslToRgb) {
    struct Case {
        float h, s, l;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 255, 127.5f, 255, 0, 0},   {85, 255, 127.5f, 0, 255, 0},
        {170, 255, 127.5f, 0, 0, 255}, {40, 200, 0, 0, 0, 0},
        {0, 0, 255, 255, 255, 255},    {200, 0, 255, 255, 255, 255},
        {0, 0, 127.5f, 127, 127, 127},
    };
    for (const Case& c : cases) {
        TColorRGB rgb = hslToRgb(c.h, c.s, c.l);
        EXPECT_EQ(rgb.r, c.r) << c.h << ' ' << c.s << ' ' << c.l;
        EXPECT_EQ(rgb.g, c.g) << c.h << ' ' << c.s << ' ' << c.l;
        EXPECT_EQ(rgb.b, c.b) << c.h << ' ' << c.s << ' ' << c.l;
    }
}

TEST(Color, ChannelsTruncate) {
    // lightness 0.99996 of full: 254.99 as a channel, which truncates to 254.
    TColorRGB rgb = hslToRgb(0, 0, 254.99f);
    EXPECT_EQ(rgb.r, 254);
}

}  // namespace
