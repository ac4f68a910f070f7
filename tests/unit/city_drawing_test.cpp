// Every town drawn headless as a level frame draws it: background, then
// ground, decor and buildings through the draw queue; the screenshot of each,
// kept beside the program folder for review, shows every building and
// decoration standing over the background picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/mouse.h"
#include "frame/zbuffer.h"
#include "gameplay/miasto.h"
#include "platform/display.h"

#include "headless_display.h"
#include "held_global.h"
#include "road_fixture.h"

namespace fs = std::filesystem;

class CityDrawing : public RoadFixture {
protected:
    // Runs the road fixture's setup first, then opens the headless display and points the city,
    // object-kind, draw-queue and mouse globals at this fixture's members. The working folder
    // moves to the game folder so that the object definitions and the relative "data/maps" path
    // used by the test are found there.
    void SetUp() override {
        RoadFixture::SetUp();
        ASSERT_TRUE(openHeadlessDisplay());
        resetDrawingState();
        miasto = &city;
        managerObiektow = &kinds;
        zBuffer = &queue;
        mouse = &pointer;
        queue.setup(15);
        previous = fs::current_path();
        fs::current_path(VANTRO_GAME_DIR);
        kinds.wgrajDefinicjeObiektow();
    }
    // Restores the saved working folder before closing the display and running the road fixture's
    // teardown.
    void TearDown() override {
        fs::current_path(previous);
        platform::closeDisplay();
        RoadFixture::TearDown();
    }
    // Pixels of the box (x0, y0)-(x1, y1) where the picture differs from the background.
    int changedPixels(const platform::Pixmap& shot, int x0, int y0, int x1, int y1) const {
        // The box is clamped to the 800x600 screen. Both pixels have their alpha forced to opaque,
        // so only colour differences are counted.
        int changed = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, 600); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, 800); ++x)
                changed += (shot.read(x, y) | 0xFF000000) != (background.read(x, y) | 0xFF000000);
        return changed;
    }

    // One frame of the town on a magenta screen, saved as `file` and read back.
    platform::Pixmap drawTown(const std::string& mapFile, const std::string& file) {
        // Map, streets and sections are emptied first so no town's buildings or streets carry over
        // into the next one.
        map.clear();
        loader.clearStreets();
        sections.wyczysc();
        city.wgrajMape(mapFile);
        platform::setClearColor(255, 0, 255);
        platform::cls();
        city.drawBackground();
        // The baseline is grabbed after only the background is drawn and before any decor or
        // building is queued.
        background = platform::imagePixmap(platform::grabImage(0, 0, 800, 600));
        city.rysujDekoryZwykle();
        city.rysujObiekty();
        queue.sortAllLayers();
        queue.drawAllLayers();
        // The comparison uses the picture read back from the saved file, so a failed save also
        // shows up as a wrong size.
        EXPECT_TRUE(platform::saveScreenshot(file, 800, 600));
        return platform::imagePixmap(platform::loadImage(file));
    }

    fs::path previous;
    TMiasto city;
    TManagerObiektow kinds;
    TZBuffer queue;
    TMouse pointer;
    platform::Pixmap background;
    HeldGlobal<TMiasto*> heldCity{miasto};
    HeldGlobal<TManagerObiektow*> heldKinds{managerObiektow};
    HeldGlobal<TZBuffer*> heldQueue{zBuffer};
    HeldGlobal<TMouse*> heldMouse{mouse};
};

TEST_F(CityDrawing, EveryTownShowsItsBuildingsAndDecorOverTheBackground) {
    std::vector<fs::path> towns;
    for (const auto& e : fs::directory_iterator("data/maps")) towns.push_back(e.path());
    // Sorting keeps the towns in a fixed order from run to run.
    std::sort(towns.begin(), towns.end());
    ASSERT_GE(towns.size(), 8u);
    for (const fs::path& town : towns) {
        SCOPED_TRACE(town.filename().string());
        const std::string file =
            (fs::path(VANTRO_GAME_DIR).parent_path() / ("city-" + town.stem().string() + ".png")).string();
        const platform::Pixmap shot = drawTown(town.filename().string(), file);
        ASSERT_EQ(shot.w, 800);
        ASSERT_EQ(shot.h, 600);
        int clear = 0;
        // Samples a grid every 10 px, 80 by 60 = 4800 points; any magenta left means the
        // background did not cover that spot.
        for (int y = 0; y < 600; y += 10)
            for (int x = 0; x < 800; x += 10) clear += (shot.read(x, y) & 0xFFFFFF) == 0xFF00FF;
        EXPECT_EQ(clear, 0) << "the background picture covers the screen";
        // A building passes when more than a quarter of its box changed, e.g. a 40x60 box of 2400
        // pixels needs over 600.
        for (const auto& o : map.listaObiektow)
            EXPECT_GT(changedPixels(shot, o->xp, o->yp, o->xk, o->yk), (o->xk - o->xp) * (o->yk - o->yp) / 4)
                << o->map_id;
        for (const TDekor& d : map.pozycjeDekorow) {
            // Decoration ids count from 1, so id 1 reads the first picture.
            const platform::Image& img = city.dekory[size_t(d.id) - 1];
            const int x0 = d.x - int(platform::imageHandleX(img)), y0 = d.y - int(platform::imageHandleY(img));
            EXPECT_GT(changedPixels(shot, x0, y0, x0 + platform::imageWidth(img), y0 + platform::imageHeight(img)), 0)
                << "decoration at " << d.x << "," << d.y;
        }
    }
}
