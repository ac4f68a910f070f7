// Pictures larger than the game can draw: their size is read from the file's
// header and they are refused, with the file named, before any pixel is decoded.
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
        std::string errors;
        platform::setDiagnosticSink([&](platform::DiagnosticStream s, const std::string& text) {
            if (s == platform::DiagnosticStream::err) errors += text;
        });
        platform::Image img = platform::loadImage(path);
        platform::setDiagnosticSink(nullptr);
        EXPECT_EQ(img, nullptr) << path;
        EXPECT_EQ(errors.rfind("ERROR: " + path + ": the picture is 20000 by 20000 pixels", 0), 0u) << errors;
        EXPECT_TRUE(endsWithin(rlim_t(256) << 20, [&] { platform::loadImage(path); })) << path;
    }
}
