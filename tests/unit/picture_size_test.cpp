// Pictures the game should not draw: larger than it can, of formats it does
// not read, or whose file stops before its pixels do. Each is refused with
// an "ERROR: " line naming the file; the first two before any pixel is
// decoded. A file is read once, so what is checked is what is decoded.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "file_bytes.h"
#include "memory_bound.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/picture_decode.h"
#include "platform/picture_size.h"
#include "temp_folder.h"

namespace {

// A JPEG's start and frame header, and a BMP's headers, claiming side by side pixels.
std::string jpegHeader(int side) {
    std::string b("\xFF\xD8\xFF\xE0\x00\x04" "ab" "\xFF\xFF\xC0\x00\x11\x08\x00\x00\x00\x00\x03", 19);
    b[14] = b[16] = char(side >> 8);
    b[15] = b[17] = char(side & 0xFF);
    return b;
}
std::string bmpHeader(int side) {
    std::string b("BM", 2);
    b.resize(54, '\0');
    for (int at : {18, 22}) b[at] = char(side & 0xFF), b[at + 1] = char(side >> 8);
    b[26] = 1;
    b[28] = 32;
    return b;
}

std::string gamePicture(const std::string& file) { return std::string(VANTRO_GAME_DIR) + "/" + file; }

// A w by h black PNG written into the folder.
std::string blackPng(const TempFolder& folder, int w, int h) {
    const std::string path = folder.file(std::to_string(w) + "x" + std::to_string(h) + ".png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_TRUE(s && IMG_SavePNG(s, path.c_str()) == 0) << path;
    SDL_FreeSurface(s);
    return path;
}

// The errors a piece of work writes.
template <typename Work>
std::string errorsOf(Work work) {
    std::string errors;
    platform::setDiagnosticSink([&](platform::DiagnosticStream s, const std::string& text) {
        if (s == platform::DiagnosticStream::err) errors += text;
    });
    work();
    platform::setDiagnosticSink(nullptr);
    return errors;
}

}  // namespace

TEST(PictureSize, HeadersOfTheGamesOwnPicturesGiveTheirDecodedSize) {
    for (const char* file : {"gfx/logo/tlo.jpg", "gfx/bubble0.png"}) {
        const platform::PictureSize size = platform::pictureSize(fileBytes(gamePicture(file)));
        platform::Image img = platform::loadImage(gamePicture(file));
        ASSERT_NE(img, nullptr) << file;
        EXPECT_EQ(size.w, platform::imageWidth(img)) << file;
        EXPECT_EQ(size.h, platform::imageHeight(img)) << file;
    }
}

// The small header of 12 bytes holds its width and height in 16 bits each.
TEST(PictureSize, BmpWithTheSmallHeaderLoadsAtItsSize) {
    TempFolder folder;
    std::string b("BM", 2);
    b.resize(26, '\0');
    b[10] = 26;        // where the pixels start
    b[14] = 12;        // the header's size
    b[18] = char(300 & 0xFF), b[19] = char(300 >> 8), b[20] = char(200);
    b[22] = 1, b[24] = 24;  // one plane, 24 bits a pixel
    b.resize(26 + 300 * 3 * 200, '\x40');
    const std::string path = folder.write("small-header.bmp", b);
    platform::Image img;
    EXPECT_EQ(errorsOf([&] { img = platform::loadImage(path); }), "");
    EXPECT_EQ(platform::imageWidth(img), 300);
    EXPECT_EQ(platform::imageHeight(img), 200);
}

TEST(PictureSize, PictureLargerThanTheGameDrawsIsRefusedWithItsFileNamed) {
    TempFolder folder;
    const std::string side = std::to_string(platform::maxPictureSide);
    const struct {
        std::string path;
        int w, h;
    } cases[] = {
        {std::string(VANTRO_FIXTURES) + "/art/huge.png", 20000, 20000},
        {folder.write("huge.jpg", jpegHeader(20000)), 20000, 20000},
        {folder.write("huge.bmp", bmpHeader(20000)), 20000, 20000},
        {folder.write("8192.jpg", jpegHeader(8192)), 8192, 8192},
        {folder.write("8192.bmp", bmpHeader(8192)), 8192, 8192},
        {blackPng(folder, platform::maxPictureSide + 1, 1), platform::maxPictureSide + 1, 1},
        {blackPng(folder, 1, platform::maxPictureSide + 1), 1, platform::maxPictureSide + 1},
    };
    for (const auto& c : cases) {
        platform::Image img;
        const std::string errors = errorsOf([&] { img = platform::loadImage(c.path); });
        EXPECT_EQ(img, nullptr) << c.path;
        EXPECT_EQ(errors, "ERROR: " + c.path + ": the picture is " + std::to_string(c.w) + " by " + std::to_string(c.h) +
                              " pixels, more than the " + side + " by " + side + " the game can draw\n");
        EXPECT_TRUE(endsWithin(rlim_t(256) << 20, [&] { platform::loadImage(c.path); })) << c.path;
    }
}

// The largest picture taken loads whole, and with room to spare beside the
// rest of the game.
TEST(PictureSize, PictureAtTheLimitLoadsInLittleMemory) {
    TempFolder folder;
    const std::string path = blackPng(folder, platform::maxPictureSide, platform::maxPictureSide);
    platform::Image img;
    EXPECT_EQ(errorsOf([&] { img = platform::loadImage(path); }), "");
    EXPECT_EQ(platform::imageWidth(img), platform::maxPictureSide);
    EXPECT_EQ(platform::imageHeight(img), platform::maxPictureSide);
    img = nullptr;
    EXPECT_TRUE(endsWithin(rlim_t(96) << 20, [&] { img = platform::loadImage(path); if (!img) _exit(1); }));
}

// A file larger than any picture the game takes is refused before it is
// read, whatever picture its first bytes hold.
TEST(PictureSize, PictureFileLargerThanAnyPictureIsRefusedUnread) {
    TempFolder folder;
    const std::string path = folder.write("padded.png", fileBytes(gamePicture("gfx/bubble0.png")));
    std::filesystem::resize_file(path, platform::pictureFileLimit + 1);
    platform::Image img;
    const std::string errors = errorsOf([&] { img = platform::loadImage(path); });
    EXPECT_FALSE(img);
    EXPECT_EQ(errors, "ERROR: " + path + ": it is larger than " + std::to_string(platform::pictureFileLimit >> 20) + " MB\n");
}

// Another format is refused by its first bytes, whatever size it claims: a
// small picture as well as one its general decoder would make 1.6 GB of room
// for before finding the file cut short.
TEST(PictureSize, FileOfAFormatTheGameDoesNotReadIsRefusedUndecoded) {
    TempFolder folder;
    const std::string art = std::string(VANTRO_FIXTURES) + "/art/";
    const char tinyGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                           "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";
    const std::vector<std::string> paths = {art + "huge.gif", art + "huge.ppm", art + "huge.pcx", art + "huge.tif",
                                            folder.write("tiny.png", std::string(tinyGif, sizeof tinyGif - 1)),
                                            folder.write("cut.png", "\x89PNG\r\n")};
    for (const std::string& path : paths) {
        platform::Image img;
        const std::string errors = errorsOf([&] { img = platform::loadImage(path); });
        EXPECT_EQ(img, nullptr) << path;
        EXPECT_EQ(errors.rfind("ERROR: " + path + ": not a PNG, JPEG or BMP picture\n", 0), 0u) << errors;
        EXPECT_TRUE(endsWithin(rlim_t(256) << 20, [&] { platform::loadImage(path); })) << path;
    }
}

// A file cut short, its header whole: the JPEG decoder would make the rest
// of the picture up in grey, the PNG decoder gives up. Either way the file
// is named, never shown grey or in part.
TEST(PictureSize, PictureWhosePixelsStopBeforeItsSizeSaysIsRefused) {
    TempFolder folder;
    for (const char* file : {"gfx/title/credits.jpg", "gfx/logo/tlo.jpg", "gfx/title2/bg.png", "gfx/bubble0.png"}) {
        const std::string whole = fileBytes(gamePicture(file));
        const platform::PictureSize size = platform::pictureSize(whole);
        for (size_t kept : {whole.size() / 2, whole.size() - 40}) {
            const std::string name = std::to_string(kept) + "-" + std::filesystem::path(file).filename().string();
            const std::string path = folder.write(name, whole.substr(0, kept));
            platform::Image img;
            const std::string errors = errorsOf([&] { img = platform::loadImage(path); });
            EXPECT_FALSE(img) << path << " is shown in part";
            EXPECT_EQ(errors, "ERROR: " + path + ": the file ends before the last of its " + std::to_string(size.w) +
                                  " by " + std::to_string(size.h) + " pixels\n");
        }
    }
}

// The header that is checked and the pixels that are decoded come from one
// reading of the file: a file replaced between two openings could pass the
// check with one picture and be decoded as another.
TEST(PictureSize, PictureFileIsOpenedOnce) {
    TempFolder folder;
    for (const char* file : {"gfx/logo/tlo.jpg", "gfx/bubble0.png"}) {
        const std::string path = folder.write(std::filesystem::path(file).filename().string(),
                                              fileBytes(gamePicture(file)));
        const int watcher = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(watcher, 0);
        // With the closings watched too, no two openings in a row merge into one event.
        ASSERT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN | IN_CLOSE), 0);
        EXPECT_NE(platform::loadImage(path), nullptr) << path;
        int opened = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = read(watcher, events, sizeof events)) > 0;)
            for (char* at = events; at < events + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                opened += (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0;
        close(watcher);
        EXPECT_EQ(opened, 1) << path;
    }
}
