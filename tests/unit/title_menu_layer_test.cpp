// The title menu composed into a layer while it stands still, on OpenGL
// rasterized on the processor: laid over the sky it looks as the menu drawn
// straight, at rest, with a button pointed at or held, and slid part way in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "frame/form.h"
#include "frame/widget.h"
#include "frontend/title_screen.h"
#include "platform/draw.h"
#include "platform/kept_image.h"

#include "headless_display.h"
#include "offscreen_gl.h"
#include "screen_compare.h"

namespace {

// Which button is pointed at and which held (-1 none), and how far the menu
// is slid out.
struct Look {
    const char* name;
    int pointed, held;
    float xo;
};

void show(TTitleScreen& screen, const Look& look) {
    screen.form->xo = look.xo;
    for (size_t i = 0; i < screen.form->controls.size(); ++i) {
        auto b = std::dynamic_pointer_cast<TButtonAbstract>(screen.form->controls[i]);
        b->xo = look.xo;
        b->over = int(i) == look.pointed || int(i) == look.held;
        b->hold = int(i) == look.held;
    }
}

std::vector<uint32_t> frame(TTitleScreen& screen) {
    resetDrawingState();
    platform::drawImage(screen.bg, 0, 0);
    screen.drawMenu();
    return platform::imagePixmap(platform::grabImage(0, 0, 800, 600)).pixels;
}

TEST(TitleMenuLayer, LaidOverTheSceneAsTheMenuDrawnStraight) {
    OffscreenGl gl(800, 600);
    if (!gl.why.empty()) GTEST_SKIP() << gl.why;
    char oldDir[4096] = {};
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(VANTRO_GAME_DIR), 0);
    TTitleScreen screen;
    screen.wgrajGfx();
    const Look looks[] = {
        {"at rest", -1, -1, 0}, {"second pointed at", 1, -1, 0}, {"fourth held", -1, 3, 0}, {"slid part way", -1, -1, 100.5f}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        TTitleScreen fresh;  // its first menu is drawn straight
        fresh.wgrajGfx();
        show(fresh, look);
        const std::vector<uint32_t> straight = frame(fresh);
        show(screen, look);
        for (int i = 0; i < 3; ++i) {  // changed, composed, kept
            SCOPED_TRACE(i);
            EXPECT_TRUE(channelsWithin(frame(screen), straight, 1));
        }
        EXPECT_TRUE(platform::keptImageHolds(screen.menuLayer));
    }
    EXPECT_EQ(chdir(oldDir), 0);
}

}  // namespace
