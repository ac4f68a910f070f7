// The texts table: lines cut at line feeds only, looked up 1-based; and the
// game's own table, whose instructions for one action all say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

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

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool holds(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

// Every line of the game's texts that tells how to do one thing tells the way
// the game does it: the out-of-fuel box once said to click the cab while the
// help page said to hold the nozzle on it, and only holding fills the tank.
TEST(Texts, InstructionsForOneActionAgree) {
    const struct {
        const char* action;
        std::vector<const char*> about;  // all of these mark a line as telling the action
        const char* way;                 // what such a line must say, or empty
        std::vector<const char*> never;  // what such a line must not say
    } actions[] = {
        {"refuelling by hand", {"headquarters", "your cab"}, "hold", {"click your cab", "then your cab", "click the cab"}},
        {"catching tip coins", {"coin", "pointer"}, "", {"click the coin", "click on the coin", "click them"}},
    };
    auto texts = loadTextFile(std::string(VANTRO_FIXTURES) + "/../../content/data/texts.txt");
    ASSERT_GT(texts->lines(), 600);
    for (const auto& action : actions) {
        int told = 0;
        for (int n = 1; n <= texts->lines(); ++n) {
            const std::string line = lowered(getText(*texts, n));
            if (!std::all_of(action.about.begin(), action.about.end(), [&](const char* w) { return holds(line, w); }))
                continue;
            ++told;
            if (*action.way) {
                EXPECT_TRUE(holds(line, action.way)) << action.action << ", line " << n << ": " << line;
            }
            for (const char* wrong : action.never)
                EXPECT_FALSE(holds(line, wrong)) << action.action << ", line " << n << ": " << line;
        }
        EXPECT_GT(told, 1) << action.action << " is told in fewer than two places";
    }
}

}  // namespace
