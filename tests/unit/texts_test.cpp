// The texts table: lines cut at line feeds only, looked up 1-based.
#include <gtest/gtest.h>

#include "frame/texts.h"

namespace {

TEST(Texts, CutAtLineFeeds) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\n\ntwo", {"one", "", "two"}},
        {"one\r\ntwo\r\n", {"one\r", "two\r"}},
        {"", {}},
        {"\n", {""}},
        {"last", {"last"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(textsFromString(text)->txt, lines);
}

TEST(Texts, GetTextOutsideTheTable) {
    auto texts = textsFromString("first\nsecond\n");
    EXPECT_EQ(texts->lines(), 2);
    EXPECT_EQ(getText(*texts, 1), "first");
    EXPECT_EQ(getText(*texts, 2), "second");
    for (int n : {0, -1, 3, -2147483647 - 1})
        EXPECT_EQ(getText(*texts, n), "(BEYOND TEXT ARRAY LENGTH!)") << n;
}

}  // namespace
