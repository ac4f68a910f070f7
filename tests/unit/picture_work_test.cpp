// Pictures whose decoding would cost far more than their size says: a JPEG
// in thousands of empty scans is refused before it is decoded, a PNG's huge
// compressed text is never inflated; and what libpng has to say about a
// damaged PNG is a line naming the file, not one of its own.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "file_bytes.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/picture_decode.h"
#include "platform/picture_size.h"
#include "platform/png_decode.h"
#include "temp_folder.h"

namespace {

std::string bigEndian16(size_t v) { return {char(v >> 8 & 0xFF), char(v & 0xFF)}; }
std::string bigEndian32(size_t v) { return bigEndian16(v >> 16) + bigEndian16(v); }

// A JPEG segment: its marker, its length and its body.
std::string segment(unsigned char marker, const std::string& body) {
    return std::string{'\xFF', char(marker)} + bigEndian16(body.size() + 2) + body;
}

// A grey progressive JPEG of side by side pixels, side a multiple of 8: a
// first scan sets every block's level, and each further scan is empty, yet a
// pass over all the blocks. A comment may stand after the frame header.
std::string progressiveJpeg(int side, int emptyScans, const std::string& comment = "") {
    const std::string oneCode = std::string("\x01", 1) + std::string(15, '\0') + std::string(1, '\0');  // '0' is symbol 0
    std::string b = "\xFF\xD8" + segment(0xDB, std::string(1, '\0') + std::string(64, '\x01')) +
                    segment(0xC2, "\x08" + bigEndian16(side) + bigEndian16(side) + std::string("\x01\x01\x11\x00", 4));
    if (!comment.empty()) b += segment(0xFE, comment);
    b += segment(0xC4, std::string(1, '\x00') + oneCode) + segment(0xC4, "\x10" + oneCode);
    b += segment(0xDA, std::string("\x01\x01\x00\x00\x00\x00", 6)) + std::string(side / 8 * (side / 8) / 8, '\0');
    for (int i = 0; i < emptyScans; ++i) b += segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6));
    return b + "\xFF\xD9";
}

// A PNG chunk: its length, its type, its data and their checksum.
std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    return bigEndian32(data.size()) + typed +
           bigEndian32(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size())));
}

// The PNG with chunks put in just after its header.
std::string withChunks(const std::string& png, const std::string& chunks) {
    return png.substr(0, 33) + chunks + png.substr(33);
}

// A zTXt chunk holding the text of size zero bytes, compressed.
std::string zeroText(size_t size) {
    const std::string zeros(size, '\0');
    uLongf packedSize = compressBound(uLong(size));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(zeros.data()), uLong(size));
    packed.resize(packedSize);
    return pngChunk("zTXt", std::string("Comment\0\0", 9) + packed);
}

std::string gamePicture(const std::string& file) { return std::string(VANTRO_GAME_DIR) + "/" + file; }

// Every diagnostic line a piece of work writes.
template <typename Work>
std::string linesOf(Work work) {
    std::string lines;
    platform::setDiagnosticSink([&](platform::DiagnosticStream, const std::string& text) { lines += text; });
    work();
    platform::setDiagnosticSink(nullptr);
    return lines;
}

}  // namespace

// The count is that of the decoder's walk: scan headers in a comment are no
// scans, and a file at the limit loads.
TEST(PictureWork, JpegInMoreScansThanAnyPictureTakesIsRefusedUndecoded) {
    TempFolder folder;
    std::string headersInAComment;
    for (int i = 0; i < 300; ++i) headersInAComment += segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6));
    const struct {
        const char* name;
        std::string bytes;
        int scans;
    } cases[] = {
        {"many.jpg", progressiveJpeg(2048, 20000), 20001},
        {"over.jpg", progressiveJpeg(64, platform::maxJpegScans), platform::maxJpegScans + 1},
        {"limit.jpg", progressiveJpeg(64, platform::maxJpegScans - 1, headersInAComment), platform::maxJpegScans},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::jpegScans(c.bytes), c.scans) << c.name;
        const std::string path = folder.write(c.name, c.bytes);
        platform::Image img;
        const std::string lines = linesOf([&] { img = platform::loadImage(path); });
        if (c.scans <= platform::maxJpegScans) {
            EXPECT_EQ(lines, "") << c.name;
            EXPECT_EQ(platform::imageWidth(img), 64) << c.name;
            continue;
        }
        EXPECT_EQ(img, nullptr) << c.name;
        EXPECT_EQ(lines, "ERROR: " + path + ": the picture is stored in " + std::to_string(c.scans) +
                             " scans, more than the " + std::to_string(platform::maxJpegScans) +
                             " the game decodes\nCannot load image " + path + "\n");
    }
}

// A hundred chunks of 4 MB of text, each compressed to a few KB: the picture
// loads as it is, and libpng is given not a byte more memory than for the
// picture without them.
TEST(PictureWork, PngTextChunksAreNeverInflated) {
    TempFolder folder;
    const std::string button = fileBytes(gamePicture("gfx/title/button.png"));
    const std::string text = zeroText(size_t(4) << 20);
    std::string chunks;
    for (int i = 0; i < 100; ++i) chunks += text;
    const std::string path = folder.write("button.png", withChunks(button, chunks));
    platform::Image img;
    EXPECT_EQ(linesOf([&] { img = platform::loadImage(path); }), "");
    const platform::PictureSize size = platform::pictureSize(button);
    EXPECT_EQ(platform::imageWidth(img), size.w);
    EXPECT_EQ(platform::imageHeight(img), size.h);

    const platform::PngDecoding plain = platform::decodePng(button, path);
    const platform::PngDecoding texted = platform::decodePng(fileBytes(path), path);
    EXPECT_NE(plain.picture, nullptr);
    EXPECT_NE(texted.picture, nullptr);
    EXPECT_EQ(texted.bytesAllocated, plain.bytesAllocated);
    SDL_FreeSurface(plain.picture);
    SDL_FreeSurface(texted.picture);
}

// A damaged ancillary chunk is passed over with libpng's warning, a damaged
// pixel chunk refuses the picture with libpng's reason: each a diagnostic
// line naming the file.
TEST(PictureWork, LibpngMessagesAreLinesNamingTheFile) {
    TempFolder folder;
    const std::string button = fileBytes(gamePicture("gfx/title/button.png"));
    std::string badText = pngChunk("tEXt", std::string("Comment\0hello", 13));
    badText.back() ^= 1;
    std::string badPixels = button;
    const size_t idat = badPixels.find("IDAT");
    size_t length = 0;
    for (size_t at = idat - 4; at < idat; ++at) length = length << 8 | uint8_t(badPixels[at]);
    badPixels[idat + 4 + length] ^= 1;  // the first chunk of pixels' checksum
    const platform::PictureSize size = platform::pictureSize(button);
    const std::string dims = std::to_string(size.w) + " by " + std::to_string(size.h);
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
        std::string line;
    } cases[] = {
        {"text.png", withChunks(button, badText), true, ": tEXt: CRC error\n"},
        {"pixels.png", badPixels, false, ": the " + dims + " picture cannot be decoded: IDAT: CRC error\n"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write(c.name, c.bytes);
        platform::Image img;
        const std::string lines = linesOf([&] { img = platform::loadImage(path); });
        EXPECT_EQ(img != nullptr, c.loads) << c.name;
        EXPECT_EQ(lines, (c.loads ? "" : "ERROR: ") + path + c.line + (c.loads ? "" : "Cannot load image " + path + "\n"));
    }
}
