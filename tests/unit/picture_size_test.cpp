// Pictures larger than the game can draw, and files of formats it does not
// read: their first bytes and header are read and they are refused, with the
// file named, before any pixel is decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_bound.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/picture_size.h"
#include "temp_folder.h"

namespace {

// A JPEG's start and frame header, and a BMP's headers, claiming 20000 by 20000.
const char jpegBytes[] = "\xFF\xD8\xFF\xE0\x00\x04" "ab" "\xFF\xFF\xC0\x00\x11\x08\x4E\x20\x4E\x20\x03";
const std::string hugeJpeg(jpegBytes, sizeof jpegBytes - 1);
std::string hugeBmp() {
    std::string b("BM", 2);
    b.resize(54, '\0');
    for (int at : {18, 22}) b[at] = '\x20', b[at + 1] = '\x4E';
    b[26] = 1;
    b[28] = 32;
    return b;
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
        const std::string path = std::string(VANTRO_GAME_DIR) + "/" + file;
        const platform::PictureSize size = platform::pictureSize(path);
        platform::Image img = platform::loadImage(path);
        ASSERT_NE(img, nullptr) << file;
        EXPECT_EQ(size.w, platform::imageWidth(img)) << file;
        EXPECT_EQ(size.h, platform::imageHeight(img)) << file;
    }
}

TEST(PictureSize, PictureLargerThanTheGameDrawsIsRefusedWithItsFileNamed) {
    TempFolder folder;
    const std::vector<std::string> paths = {std::string(VANTRO_FIXTURES) + "/art/huge.png",
                                            folder.write("huge.jpg", hugeJpeg), folder.write("huge.bmp", hugeBmp())};
    for (const std::string& path : paths) {
        EXPECT_EQ(platform::pictureSize(path).w, 20000) << path;
        platform::Image img;
        const std::string errors = errorsOf([&] { img = platform::loadImage(path); });
        EXPECT_EQ(img, nullptr) << path;
        EXPECT_EQ(errors.rfind("ERROR: " + path + ": the picture is 20000 by 20000 pixels", 0), 0u) << errors;
        EXPECT_TRUE(endsWithin(rlim_t(256) << 20, [&] { platform::loadImage(path); })) << path;
    }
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
