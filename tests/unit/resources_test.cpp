// Resource lists: images, fonts and sounds by id, first entry wins, and the
// stand-ins a missing id gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/resources.h"
#include "platform/display.h"

#include "headless_display.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder as the working folder, with two small PNGs and a bitmap
// font in it.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // Pixmaps, drawing and screenshots below need an open display.
        ASSERT_TRUE(openHeadlessDisplay());
        fs::create_directories(folder.file("gfx"));
        oldDir = fs::current_path();
        // Moving into the folder lets "gfx/..." and "res.txt" resolve there, and TearDown moves
        // back.
        fs::current_path(folder.path);
        // The two images differ only in width (40 and 10), so a width tells which file an id
        // loaded.
        for (auto [name, w] : {std::pair{"wide", 40}, std::pair{"narrow", 10}}) {
            platform::Pixmap pm = platform::createPixmap(w, 8);
            auto img = platform::imageFromPixmap(pm, 0);
            ASSERT_TRUE(img);
            savePng(name, w);
        }
        // The font files are copied beside res.txt so a font entry can name the file without a
        // folder.
        fs::copy_file(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt",
                      folder.file("whitesmall_15.fnt"));
        fs::copy_file(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15_0.png",
                      folder.file("whitesmall_15_0.png"));
    }
    void TearDown() override {
        platform::closeDisplay();
        fs::current_path(oldDir);
    }
    // A tiny image file: draw a filled rectangle and save the screen area.
    void savePng(const std::string& name, int w) {
        platform::setColor(255, 255, 255);
        platform::drawRect(0, 0, float(w), 8);
        ASSERT_TRUE(platform::saveScreenshot("gfx/" + name + ".png", w, 8));
    }
    std::shared_ptr<TResources> listOf(const std::string& blocks) {
        // The temporary stream is flushed and closed at the end of this statement, before Create
        // reads the file.
        std::ofstream("res.txt", std::ios::binary) << blocks;
        return TResources::Create("res.txt");
    }

    TempFolder folder{"vantro-res"};
    fs::path oldDir;
};

TEST_F(ResourcesTest, FirstEntryOfAnIdWins) {
    auto res = listOf(
        "<image>\nid=btn\nfile=gfx/wide.png\n</>\n"
        "<image>\nid=btn\nfile=gfx/narrow.png\n</>\n"
        "<image>\nid=Btn\nfile=gfx/narrow.png\n</>\n");
    // Width 40 means the first block, wide.png, was kept and the second one with the same id was
    // ignored.
    EXPECT_EQ(platform::imageWidth(res->Image("btn")), 40);
    EXPECT_EQ(platform::imageWidth(res->Image("Btn")), 10);  // case counts
}

// A file that cannot be read is told with the list that names it.
TEST_F(ResourcesTest, MissingIdsGiveStandIns) {
    // The file exists but holds text, so it fails as a picture rather than as a missing file.
    std::ofstream("gfx/words.png") << "no picture";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto res = listOf(
        "<image>\nid=gone\nfile=gfx/absent.png\n</>\n"
        "<sound>\nid=s\nfile=absent.ogg\n</>\n"
        "<image>\nid=words\nfile=gfx/words.png\n</>\n"
        "<stuff>\nid=x\n</>\n");
    // Only the unreadable picture goes to stderr, while files that are missing go to stdout.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR: gfx/words.png: not a PNG, JPEG or BMP picture, named in res.txt\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Cannot load image gfx/absent.png, named in res.txt\n"
              "Cannot load sound absent.ogg: it cannot be opened, named in res.txt\n"
              "Cannot load image gfx/words.png, named in res.txt\n");
    // The entries are gone, s and words, and the stuff block is dropped.
    EXPECT_EQ(res->list.size(), 3u);  // unknown tags add nothing; failed loads stay as entries
    platform::Image empty = res->Image("gone");
    // A failed image load still gives a non-null image, an empty 0×0 one with one frame.
    ASSERT_TRUE(empty);
    EXPECT_EQ(platform::imageFrames(empty), 1);
    EXPECT_EQ(platform::imageWidth(empty), 0);
    EXPECT_EQ(platform::imageHeight(empty), 0);
    // An id that no entry names gives null, unlike a named image whose load failed.
    EXPECT_EQ(res->Image("0"), nullptr);
    EXPECT_EQ(res->Sound("s"), nullptr);
    // With no image font set, an unknown font id falls back to a null ImageFont.
    setImageFont(nullptr);
    EXPECT_FALSE(std::get<ImageFont>(res->Font("nope")));
}

TEST_F(ResourcesTest, BitmapFontWithoutAFolderLoadsFromTheProgramFolder) {
    auto res = listOf("<font>\nid=small\nfile=whitesmall_15.fnt\n</>\n");
    FontRef font = res->Font("small");
    ASSERT_TRUE(std::holds_alternative<BitmapFontPtr>(font));
    EXPECT_GT(std::get<BitmapFontPtr>(font)->lineHeight(), 0);
}

TEST_F(ResourcesTest, TrueTypeFontsBecomeImageFontsOfTheirSize) {
    const std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(ttf)) GTEST_SKIP() << "no DejaVu font installed";
    auto res = listOf("<font>\nid=small\nfile=" + ttf + "\nsize=12\n</>\n<font>\nid=big\nfile=" +
                      ttf + "\nsize=30\n</>\n<font>\nid=gone\nfile=absent.ttf\n</>\n");
    auto small = std::get<ImageFont>(res->Font("small"));
    auto big = std::get<ImageFont>(res->Font("big"));
    ASSERT_TRUE(small && big);
    EXPECT_GT(small->textWidth("Taxi"), 10);
    // A size of 30 against 12 should give more than twice the width for the same text.
    EXPECT_GT(big->textWidth("Taxi"), 2 * small->textWidth("Taxi"));
    EXPECT_GT(big->textHeight("Taxi"), 30);
    platform::setClearColor(0, 0, 0);
    platform::cls();
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    big->draw("Taxi", 10, 10);
    platform::Pixmap shot = platform::imagePixmap(platform::grabImage(0, 0, 200, 60));
    int lit = 0;
    // A pixel counts as lit when its lowest byte is above 128, which the white text on black
    // gives.
    for (uint32_t p : shot.pixels) lit += (p & 0xFF) > 128;
    EXPECT_GT(lit, 100);
    setImageFont(small);
    // The fallback here is the image font set just above.
    EXPECT_EQ(std::get<ImageFont>(res->Font("gone")), small);  // a font that failed to load is passed over
    // The image font is global, so it is cleared to keep it from reaching other tests.
    setImageFont(nullptr);
}

}  // namespace
