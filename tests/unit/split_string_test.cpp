// The text splitter keeps empty pieces and matches only one-character separators.
#include <gtest/gtest.h>

#include "frame/split_string.h"

namespace {

// One row: the input text, the separator, and the pieces expected in order.
struct SplitCase {
    std::string text, separator;
    std::vector<std::string> pieces;
};

// n separators give n + 1 pieces, and empty text gives none. A separator that is empty or longer
// than one character leaves the text whole, so "a,,b" split on ",," stays one piece.
TEST(SplitString, Table) {
    const SplitCase cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {",a", ",", {"", "a"}},
        {",", ",", {"", ""}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"a,,b", ",,", {"a,,b"}},
        {"a,b", "", {"a,b"}},
        {"key=a=b", "=", {"key", "a", "b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(splitString(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

}  // namespace
