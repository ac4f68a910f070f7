// Wrapping text into a column: lines grow by a blank and a word while they
// fit, no line starts with a blank, and a too-wide first word leaves the
// first line empty.
#include <gtest/gtest.h>

#include "frame/wrapped_text.h"
#include "headless_display.h"

namespace {

TEST(WrappedText, LinesGrowWhileTheyFit) {
    ASSERT_TRUE(openHeadlessDisplay());
    BitmapFontPtr font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_TRUE(font);
    int word = font->textWidth("word"), two = font->textWidth("word word");
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 100, {""}},
        {"word", word, {"word"}},
        {"word word", two - 1, {"word", "word"}},
        {"word word", two, {"word word"}},
        {"word word", word - 1, {"", "word", "word"}},  // no line fits: each word stands alone
        {"word  word", 4 * word, {"word  word"}},        // a double blank keeps its empty piece
    };
    for (const Case& c : cases) EXPECT_EQ(wrapLines(c.text, font, c.width), c.lines) << c.text << " in " << c.width;
    // Words carrying their blank after them: the same cuts, nothing in front.
    EXPECT_EQ(wrapWords("word word", font, font->textWidth(" word")), (std::vector<std::string>{"word ", "word "}));
    EXPECT_EQ(wrapWords("word word", font, 2 * font->textWidth(" word")), (std::vector<std::string>{"word word "}));
    EXPECT_EQ(wrapWords("word word", font, font->textWidth(" word") - 1),
              (std::vector<std::string>{"", "word ", "word "}));
}

}  // namespace
