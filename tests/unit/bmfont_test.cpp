// Bitmap fonts: the reader against the fonts the content tools made and against
// hand-made files (version 2, damaged ones), and text layout and measuring.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bmfont.h"

#include "file_bytes.h"

using namespace platform;

namespace {

// Folder of the game's font files, built from a path macro given at compile time.
const std::string kFontDir = std::string(VANTRO_GAME_DIR) + "/gfx/fonts/";
const char* const kGameFonts[] = {"whitesmall_22.fnt", "whitesmall_20.fnt", "whitesmall_15.fnt", "money_big_20.fnt", "arial.fnt",
                                  "tick_28.fnt"};

// A failed read is recorded as a test failure, but a font built from empty data is still returned
// so the test can go on.
BitmapFont gameFont(const std::string& name) {
    auto data = readBitmapFontFile(kFontDir + name);
    EXPECT_TRUE(data) << name;
    return BitmapFont(data ? *data : BMFontData{});
}

// Builds BMFont binary files block by block.
struct FontFile {
    std::string bytes;
    // The file begins with the magic "BMF" and one version byte.
    explicit FontFile(int version) { bytes = std::string("BMF") + char(version); }
    // Writes the low size bytes of v, least significant first. For example, put(s, 0x1234, 2)
    // pushes 0x34 then 0x12.
    static void put(std::string& s, uint32_t v, int size) {
        for (int i = 0; i < size; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
    }
    // A block is one type byte, a 4-byte length of the body, then the body. It returns *this so
    // blocks can be chained.
    FontFile& block(int type, const std::string& body) {
        bytes.push_back(char(type));
        put(bytes, uint32_t(body.size()), 4);
        bytes += body;
        return *this;
    }
    // The common block holds five 2-byte fields (line height, base, page width 64, page height 64,
    // page count) and one zero byte: 11 bytes. With channels it gets 4 more bytes, which the
    // version-2 test leaves out.
    static std::string common(int lineHeight, int base, int pages, bool channels) {
        std::string s;
        for (int v : {lineHeight, base, 64, 64, pages}) put(s, uint32_t(v), 2);
        s.push_back(0);
        if (channels) s += std::string(4, '\0');
        return s;
    }
    // A glyph record is a 4-byte id, then x 1, y 2, width 5, height 7, xoffset 0xffff, yoffset 3
    // and advance as 2-byte fields, then a page byte and a channel byte: 20 bytes.
    static std::string glyph(uint32_t id, int advance, int page = 0) {
        std::string s;
        put(s, id, 4);
        for (int v : {1, 2, 5, 7, 0xffff /* xoffset -1 */, 3, advance}) put(s, uint32_t(v), 2);
        s.push_back(char(page));
        s.push_back(15);
        return s;
    }
    // A kerning record is two 4-byte ids and the amount cut to 16 bits, so -2 is stored as 0xfffe:
    // 10 bytes per pair.
    static std::string kerning(uint32_t a, uint32_t b, int amount) {
        std::string s;
        put(s, a, 4);
        put(s, b, 4);
        put(s, uint32_t(amount) & 0xffff, 2);
        return s;
    }
};

// A small valid version-3 file: glyphs 'A' (advance 10) and 'V' (advance 9), A-V kerned by -2.
std::string smallFont() {
    // The info block has 14 fixed bytes, the first set to 12, followed by the face name.
    std::string info(14, '\0');
    info[0] = 12;
    info += "Hand\0";
    return FontFile(3)
        .block(1, info)
        .block(2, FontFile::common(16, 12, 1, true))
        .block(3, std::string("hand_0.png") + '\0')
        .block(4, FontFile::glyph('A', 10) + FontFile::glyph('V', 9))
        .block(5, FontFile::kerning('A', 'V', -2))
        .bytes;
}

}  // namespace

TEST(BitmapFontFile, GameFontsHoldLatin1WithPagesBesideThem) {
    for (const char* name : kGameFonts) {
        SCOPED_TRACE(name);
        auto data = readBitmapFontFile(kFontDir + name);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->version, 3);
        // 191 glyphs are the 95 codes 32..126 plus the 96 codes 160..255.
        EXPECT_EQ(data->chars.size(), 191u);
        BitmapFont font(*data);
        for (uint32_t c = 32; c <= 255; ++c)
            EXPECT_EQ(font.glyph(c) != nullptr, c <= 126 || c >= 160) << c;
        EXPECT_GT(data->lineHeight, data->base);
        EXPECT_GT(data->base, 0);
        ASSERT_FALSE(data->pages.empty());
        for (const auto& page : data->pages) EXPECT_TRUE(std::filesystem::exists(kFontDir + page)) << page;
        // Every glyph rectangle must fit inside the page size the file gives.
        for (const auto& c : data->chars) {
            EXPECT_LE(c.x + c.width, data->pageWidth);
            EXPECT_LE(c.y + c.height, data->pageHeight);
        }
    }
}

TEST(BitmapFontFile, SizesAndKerningComeFromTheSourceFont) {
    auto big = readBitmapFontFile(kFontDir + "whitesmall_22.fnt");
    auto small = readBitmapFontFile(kFontDir + "whitesmall_15.fnt");
    ASSERT_TRUE(big && small);
    EXPECT_EQ(big->fontSize, 22);
    EXPECT_EQ(small->fontSize, 15);
    EXPECT_GT(big->lineHeight, small->lineHeight);
    EXPECT_LT(gameFont("whitesmall_22.fnt").kerning('A', 'V'), 0);
}

TEST(BitmapFontFile, ReadsVersion2WithoutChannelBytes) {
    // Version 2 has no channel bytes in the common block. The length 12 keeps both embedded nulls,
    // so two page names share one block. The single glyph 0xe9 sits on page 1.
    std::string bytes = FontFile(2)
                            .block(1, std::string(14, '\0') + "Old" + '\0')
                            .block(2, FontFile::common(20, 15, 2, false))
                            .block(3, std::string("a.png\0b.png\0", 12))
                            .block(4, FontFile::glyph(0xe9, 8, 1))
                            .bytes;
    std::string error;
    auto data = parseBMFont(bytes, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->version, 2);
    EXPECT_EQ(data->faceName, "Old");
    EXPECT_EQ(data->lineHeight, 20);
    EXPECT_EQ(data->base, 15);
    EXPECT_EQ(data->pages, (std::vector<std::string>{"a.png", "b.png"}));
    ASSERT_EQ(data->chars.size(), 1u);
    const BMFontChar& c = data->chars[0];
    EXPECT_EQ(c.id, 0xe9u);
    // The stored 0xffff comes back as -1, so xoffset is read as a signed 16-bit value.
    EXPECT_EQ(c.xoffset, -1);
    EXPECT_EQ(c.xadvance, 8);
    EXPECT_EQ(c.page, 1);
    // With no kerning block, the kernings stay empty.
    EXPECT_TRUE(data->kernings.empty());
}

TEST(BitmapFontFile, DamagedFilesAreRefused) {
    const std::string good = smallFont();
    std::string error;
    ASSERT_TRUE(parseBMFont(good, error)) << error;

    std::string badVersion = good;
    // Byte 3 is the version byte just after "BMF".
    badVersion[3] = 4;
    // The glyph asks for page 1, but only page 0 is named.
    std::string pageOutOfRange = FontFile(3)
                                     .block(2, FontFile::common(16, 12, 1, true))
                                     .block(3, std::string("p.png") + '\0')
                                     .block(4, FontFile::glyph('A', 10, 1))
                                     .bytes;
    // The common block says two pages, but only one name follows.
    std::string pageCountMismatch = FontFile(3)
                                        .block(2, FontFile::common(16, 12, 2, true))
                                        .block(3, std::string("p.png") + '\0')
                                        .block(4, FontFile::glyph('A', 10))
                                        .bytes;
    std::string oddChars =
        FontFile(3).block(2, FontFile::common(16, 12, 0, true)).block(3, "").block(4, std::string(19, 'x')).bytes;
    std::string huge;  // 65535 x 65535 drawn at -32768, -32768 on a 64 x 64 page
    FontFile::put(huge, 'W', 4);
    // Id 'W' (87), x and y 0, width and height 65535, both offsets 0x8000 and advance 10, then the
    // page and channel bytes: a full 20-byte record far larger than the 64 by 64 page.
    for (int v : {0, 0, 0xffff, 0xffff, 0x8000, 0x8000, 10}) FontFile::put(huge, uint32_t(v), 2);
    huge += std::string(2, '\0');
    const std::string hugeGlyph = FontFile(3)
                                      .block(2, FontFile::common(16, 12, 1, true))
                                      .block(3, std::string("p.png") + '\0')
                                      .block(4, FontFile::glyph('A', 10) + huge)
                                      .bytes;
    // This is checked on its own to match the exact error text, which quotes the id, the size and
    // the position.
    ASSERT_FALSE(parseBMFont(hugeGlyph, error));
    EXPECT_NE(error.find("character 87 (65535x65535 at 0,0) lies outside its page p.png"), std::string::npos) << error;
    std::string noCommon = FontFile(3).block(3, "").block(4, "").bytes;
    // 13 bytes is one short of the info block's fixed part. The short common block has 10 bytes,
    // one short of its 11.
    std::string shortInfo = FontFile(3).block(1, std::string(13, '\0')).bytes;
    std::string shortCommon = FontFile(3).block(2, std::string(10, '\0')).bytes;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"wrong magic", "BMG\3"},
        {"text format", "info face=\"x\""},
        {"version 4", badVersion},
        {"glyph on a missing page", pageOutOfRange},
        {"page count mismatch", pageCountMismatch},
        {"glyph larger than its page", hugeGlyph},
        {"chars block not whole records", oddChars},
        {"no common block", noCommon},
        {"info block too short", shortInfo},
        {"common block too short", shortCommon},
    };
    for (const auto& c : cases) {
        // The error is cleared first, so a message left from an earlier case cannot satisfy the
        // check.
        error.clear();
        EXPECT_FALSE(parseBMFont(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Cut anywhere, a file is refused, except where the cut falls between two
// blocks and what is left is still a whole font (here: just the kerning block lost).
TEST(BitmapFontFile, EveryTruncationIsRefusedOrWhole) {
    const std::string whole = fileBytes(kFontDir + "money_big_20.fnt");
    std::string error;
    auto full = parseBMFont(whole, error);
    ASSERT_TRUE(full) << error;
    // The kerning block is last: a 5-byte header plus 10 bytes per pair. For example, a 3000-byte
    // file with 20 pairs starts it at 3000 - 5 - 200 = 2795. A cut exactly there is the only one
    // that must parse.
    const size_t kerningStart = whole.size() - 5 - full->kernings.size() * 10;
    // Every length short of the whole file is tried, starting from empty.
    for (size_t length = 0; length < whole.size(); ++length) {
        auto cut = parseBMFont(std::string_view(whole).substr(0, length), error);
        if (length == kerningStart) {
            ASSERT_TRUE(cut);
            EXPECT_TRUE(cut->kernings.empty());
        } else {
            ASSERT_FALSE(cut) << "cut at " << length;
        }
    }
}

TEST(BitmapFontFile, MissingFileGivesNothing) {
    // A missing file gives an empty result rather than an error value.
    EXPECT_FALSE(readBitmapFontFile(kFontDir + "no-such-font.fnt"));
}

TEST(BitmapFontText, DecodesUtf8AndTakesStrayBytesAsLatin1) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codePoints;
    } cases[] = {
        {"A\xc3\xa9", {'A', 0xe9}},                       // é as UTF-8
        {"A\xe9", {'A', 0xe9}},                           // é as a Latin-1 byte
        {"\xe2\x82\xac", {0x20ac}},                       // three-byte sequence
        {"\xf0\x9f\x9a\x95", {0x1f695}},                  // four-byte sequence
        {"\xc0\xaf", {0xc0, 0xaf}},                       // overlong form
        {"\xed\xa0\x80", {0xed, 0xa0, 0x80}},             // surrogate half
        {"\xe2\x82", {0xe2, 0x82}},                       // cut short at the end
        {"\xc3(", {0xc3, '('}},                           // lead byte without continuation
    };
    // Well-formed sequences are decoded. In any malformed one (overlong, surrogate, cut short,
    // lead without continuation), each byte stands alone as its Latin-1 code point.
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.codePoints) << c.text;
}

TEST(BitmapFontText, MeasuresWithKerningSpacingAndLines) {
    std::string error;
    // The result is used unchecked. The damaged-files test asserts smallFont parses.
    BitmapFont font(*parseBMFont(smallFont(), error));
    EXPECT_EQ(font.textWidth("A"), 10);
    // Kerning applies only to the ordered pair A then V, so "VA" is the plain sum 19.
    EXPECT_EQ(font.textWidth("AV"), 10 - 2 + 9);
    EXPECT_EQ(font.textWidth("VA"), 9 + 10);
    EXPECT_EQ(font.textWidth("A\xe2\x82\xac" "A"), 20);  // a character the font lacks takes no room
    // The width is that of the widest line, here "AVA": 10 - 2 + 9 + 10 = 27.
    EXPECT_EQ(font.textWidth("A\nAVA\r\n"), 10 - 2 + 9 + 10);  // widest line; carriage return ignored
    EXPECT_EQ(font.textWidth(""), 0);
    // Empty text is still one line high.
    EXPECT_EQ(font.textHeight(""), 16);
    // The trailing newline starts an empty third line, so the height is 3 × 16.
    EXPECT_EQ(font.textHeight("A\nA\r\n"), 3 * 16);
    font.setSpacing(3, 4);
    // The 3 pixels of spacing go between glyphs only: 8 + 3 + 9 + 3 + 10 = 33. The 4 go between
    // lines.
    EXPECT_EQ(font.textWidth("AVA"), 10 - 2 + 3 + 9 + 3 + 10);
    EXPECT_EQ(font.textHeight("A\nA"), 16 + 4 + 16);
}

TEST(BitmapFontText, AlignsEachLineOnItsOwn) {
    BitmapFont font = gameFont("whitesmall_22.fnt");
    const std::string lines[] = {"Wide first line", "ab", "Middle"};
    const std::string text = lines[0] + "\n" + lines[1] + "\n" + lines[2];
    struct Case {
        TextAlign align;
        // Gives the pen x where a line of the given width starts. Centring uses integer halving,
        // so an odd width 21 starts at -10.
        int (*start)(int width);
    } cases[] = {
        {TextAlign::left, [](int) { return 0; }},
        {TextAlign::centre, [](int w) { return -(w / 2); }},
        {TextAlign::right, [](int w) { return -w; }},
    };
    for (const auto& c : cases) {
        font.setAlign(c.align);
        auto placed = font.layout(text);
        // The first glyph of each line stands at the line's start plus its own offset.
        size_t index = 0;
        for (int line = 0; line < 3; ++line) {
            const BMFontChar& first = *placed[index].glyph;
            EXPECT_EQ(first.id, uint32_t(lines[line][0]));
            // Taking away the glyph's own xoffset leaves the pen start of the line.
            EXPECT_EQ(placed[index].x - first.xoffset, c.start(font.textWidth(lines[line]))) << line;
            // Each line's pen y is its line number times the line height.
            EXPECT_EQ(placed[index].y - first.yoffset, line * font.lineHeight());
            for (char ch : lines[line]) index += ch != ' ';
        }
        EXPECT_EQ(index, placed.size());
    }
}

TEST(BitmapFontText, RightAlignedTextEndsAtItsPoint) {
    BitmapFont font = gameFont("money_big_20.fnt");
    font.setAlign(TextAlign::right);
    font.setSpacing(2, 0);
    // With spacing 2 and right alignment, the last glyph's pen start plus its advance lands at 0.
    // No spacing follows the last glyph.
    auto placed = font.layout("$ 1,250");
    const GlyphPlacement& last = placed.back();
    EXPECT_EQ(last.glyph->id, uint32_t('0'));
    EXPECT_EQ(last.x - last.glyph->xoffset + last.glyph->xadvance, 0);
}
