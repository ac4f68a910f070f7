// The block-file reader: tag lines, closing lines and key=value entries taken
// exactly as written, and the number readers of their values.
#include <gtest/gtest.h>

#include "frame/block_file.h"
#include "frame/button.h"
#include "frame/tsc_types.h"
#include "temp_folder.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies every entry of the block into key/value pairs in file order, keeping duplicates, so one
// EXPECT_EQ can compare a whole block.
Entries entriesOf(const TBlock& block) {
    Entries out;
    for (const auto& e : block.entries) out.emplace_back(e.key, e.value);
    return out;
}

// Each case gives the file text, the tags of all blocks in order, the entries of the first block
// only, and the problem messages expected, which default to none.
struct BlockCase {
    const char* name;
    std::string file;
    std::vector<std::string> tags;
    Entries firstEntries;
    std::vector<std::string> problems = {};
};

TEST(BlockFile, Lines) {
    using namespace std::string_literals;
    // A line closes a block only when it is exactly "</>". Text outside blocks is skipped. A line
    // inside a block with no "=" becomes an entry whose key and value are both the whole line. A
    // stray "</>" outside any block opens a block whose tag is "</>".
    const BlockCase cases[] = {
        {"plain", "<label>\nx=1\ny=2\n</>\n", {"<label>"}, {{"x", "1"}, {"y", "2"}}},
        {"comments between blocks", "free text\n<a>\nk=v\n</>\nnote\n<b>\n</>\n", {"<a>", "<b>"},
         {{"k", "v"}}},
        {"blank before closing line runs on", "<a>\nk=1\n </>\n<b>\nm=2\n</>\n", {"<a>"},
         {{"k", "1"}, {" </>", " </>"}, {"<b>", "<b>"}, {"m", "2"}},
         {"line 3: \" </>\" does not close the block: only \"</>\" alone does",
          "line 4: the tag <b> stands inside a block that has no \"</>\" before it"}},
        {"tag with a blank is still a tag", "<label >\nx=1\n</>\n", {"<label >"}, {{"x", "1"}}},
        {"blank before < is no tag", " <label>\nx=1\n</>\n", {"</>"}, {}, {"line 3: a \"</>\" outside any block opens one"}},
        {"two equals signs", "<a>\na=b=c\n</>\n", {"<a>"}, {{"a", "c"}}},
        {"bare key", "<a>\nvisible\n</>\n", {"<a>"}, {{"visible", "visible"}}, {"line 2: \"visible\" has no \"=\""}},
        {"blank before equals stays in the key", "<a>\nk =v\n</>\n", {"<a>"}, {{"k ", "v"}}},
        {"empty lines are no entries", "<a>\n\nk=v\n\n</>\n", {"<a>"}, {{"k", "v"}}},
        {"cut by the end of the file", "<a>\nk=v\nm=w", {"<a>"}, {{"k", "v"}, {"m", "w"}},
         {"line 1: the block <a> is never closed with \"</>\""}},
        {"stray closing line swallows the next block", "</>\n<a>\nk=v\n</>\n", {"</>"},
         {{"<a>", "<a>"}, {"k", "v"}},
         {"line 1: a \"</>\" outside any block opens one",
          "line 2: the tag <a> stands inside a block that has no \"</>\" before it"}},
        {"carriage returns dropped", "<a>\r\nk=v\r\n</>\r\n", {"<a>"}, {{"k", "v"}}},
        {"zero byte ends a line", "<a>\0k=v\0</>"s, {"<a>"}, {{"k", "v"}}},
        {"tag line inside a block is an entry", "<a>\n<b>\n</>\n", {"<a>"}, {{"<b>", "<b>"}},
         {"line 2: the tag <b> stands inside a block that has no \"</>\" before it"}},
        {"empty value", "<a>\nk=\n</>\n", {"<a>"}, {{"k", ""}}},
    };
    // Problems are checked before tags. Entries are checked only for the first block, and only
    // when at least one block came back.
    for (const BlockCase& c : cases) {
        std::vector<std::string> problems;
        std::vector<TBlock> blocks = parseBlockFile(c.file, &problems);
        EXPECT_EQ(problems, c.problems) << c.name;
        std::vector<std::string> tags;
        for (const TBlock& b : blocks) tags.push_back(b.tag);
        EXPECT_EQ(tags, c.tags) << c.name;
        // This guards blocks[0]: a case that yields no block checks only its problems and tags.
        if (!blocks.empty()) {
            EXPECT_EQ(entriesOf(blocks[0]), c.firstEntries) << c.name;
        }
    }
}

TEST(BlockFile, LaterKeyWinsAndDefaultsApply) {
    // at(0) throws if no block is parsed. x is given twice, and the later value 7 is the one read.
    // Keys that are absent give back the default passed in.
    TBlock block = parseBlockFile("<a>\nx=1\nx=7\nalpha=0.25\n</>\n").at(0);
    EXPECT_EQ(block.whole("x", 0), 7);
    EXPECT_EQ(block.whole("y", 3), 3);
    EXPECT_FLOAT_EQ(block.fraction("alpha", 1.0f), 0.25f);
    EXPECT_EQ(block.text("id", "-1"), "-1");
}

TEST(BlockFile, WholeNumbers) {
    // Leading blanks and tabs are skipped and a sign is taken. "08" is decimal. Reading stops at
    // the first non-digit, so "1.9" gives 1. "$" reads hex and "%" reads binary, with a sign
    // allowed before "$". A blank between sign and digits gives 0.
    const std::pair<std::string, int> cases[] = {
        {"12", 12},   {"  -7", -7}, {"+5", 5},     {"08", 8},       {"12abc", 12},
        {"abc", 0},   {"", 0},      {"$1F", 31},   {"%101", 5},     {"-$10", -16},
        {"1.9", 1},   {"\t3", 3},   {"- 3", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(readWholeNumber(text), value) << text;
}

// A widget's place or size out of any range a screen could use ends the game
// with the file and the key named, cut values included; in range it reads
// as the whole numbers do.
TEST(BlockFile, PositionsBeyondRangeNameTheFileAndKey) {
    TempFolder folder;
    // One hundred thousand nines, far past any int, as the cut-off case.
    const std::string longDigits(100000, '9');
    const struct {
        std::string value;
        // -1 marks a value that must be refused, so no in-range case may expect -1 itself.
        int read;  // -1: refused
    } cases[] = {{"2147483647", -1}, {"999999999999999999999", -1}, {"-100001", -1}, {"$FFFFFFFF", -1},
                 {longDigits, -1},   {"100000", 100000},            {"-640", -640},   {"12abc", 12}};
    for (const auto& c : cases) {
        // Every case writes the same file name with a one-button block whose x is the value under
        // test.
        const std::string path = folder.write("title-cfg.txt", "<button>\nid=1\nx=" + c.value + "\n</>\n");
        const TBlock block = readBlockFile(path).at(0);
        // In-range values are read through position() and match readWholeNumber, so "12abc" gives
        // 12.
        if (c.read != -1) {
            // Only the first 30 characters of the value are printed, so the long-digit case cannot
            // flood the log.
            EXPECT_EQ(block.position("x"), c.read) << c.value.substr(0, 30);
            continue;
        }
        // An out-of-range x must make CreateFromList throw DataError. Its printable message must
        // name the key, the tag and the file path.
        try {
            TButton::CreateFromList(block, nullptr);
            ADD_FAILURE() << c.value.substr(0, 30) << " was taken";
        } catch (const DataError& error) {
            const std::string said = platform::printable(error.what());
            EXPECT_NE(said.find("The key x of <button>"), std::string::npos) << said;
            EXPECT_NE(said.find("in " + path), std::string::npos) << said;
        }
    }
}

TEST(BlockFile, Fractions) {
    // Leading blanks are skipped, an integer reads as a fraction, and text that is no number reads
    // 0.
    EXPECT_FLOAT_EQ(readFraction("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(readFraction(" 1.25"), 1.25f);
    EXPECT_FLOAT_EQ(readFraction("-2"), -2.0f);
    EXPECT_FLOAT_EQ(readFraction("x"), 0.0f);
}

TEST(BlockFile, ColoursWithMissingPiecesReadZero) {
    // The value is split on commas into three numbers. Pieces past the third are ignored and
    // missing pieces read 0.
    EXPECT_EQ(readColor("10,20,30"), (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(readColor("10,20,30,40"), (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(readColor("10,20"), (std::array<int, 3>{10, 20, 0}));
    EXPECT_EQ(readColor("255"), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(readColor(""), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
