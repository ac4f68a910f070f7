// Damaged data files: each kind of damage ends in one exact "ERROR: " line
// that names the file, never a hang, a crash or a silent wrong value.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "frame/tsc.h"
#include "temp_folder.h"

namespace {

// The error a load of the file and a read of its count and number give.
std::string errorOf(const std::string& path) {
    try {
        const TSCDoc doc = CreateTSCFile();
        LoadTSCFile(doc, path);
        GetTSCCount(doc, "b", "quantity", 1000);
        GetTSCInt(doc, "b", "x");
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(DamagedFiles, EachGivesItsErrorNamingTheFile) {
    TempFolder folder;
    const struct {
        std::string bytes, error;
    } cases[] = {
        {"b{quantity=3\nx=-7.9\n}\n", ""},
        {"b{quantity=3\nx=-7.9\n}", ""},  // no final line break
        {"b{quantity=3\nx=-7.9\n", "ERROR: Unexpected end of file at line 2, character 7 in F"},  // cut
        {"b{quantity=3\nx=\"-7.", "ERROR: Unfinished string at line 2, character 7 in F"},
        {"", "ERROR: No key found in F"},
        {"// nothing but a comment\n", "ERROR: No key found in F"},
        {"b{quantity=2000000000\nx=1\n}\n", "ERROR: The key b::quantity holds 2000000000, more than the 1000 allowed, in F"},
        {"b{quantity=-1\nx=1\n}\n", "ERROR: The key b::quantity holds -1, below zero, in F"},
        {"b{x=1\n}\n", "ERROR: The key b::quantity is missing, in F"},
        {"b{quantity=\"abc\"\nx=1\n}\n", "ERROR: The key b::quantity holds abc, not a number, in F"},
        {"b{quantity=\"\"\nx=1\n}\n", "ERROR: The key b::quantity holds , not a number, in F"},
        {"b{quantity=1\nx=100000000000\n}\n", "ERROR: The key b::x holds 100000000000, not a whole number within range, in F"},
        {"b{quantity=1\nx=\"nan\"\n}\n", "ERROR: The key b::x holds nan, not a whole number within range, in F"},
        {"b{quantity=1\nx=\"-inf\"\n}\n", "ERROR: The key b::x holds -inf, not a whole number within range, in F"},
        {std::string("b{\0}\n", 5), "ERROR: Unknown character ('\\x00') at line 1, character 3 in F"},
        {std::string("\x7f" "ELF\x02\x01", 6), "ERROR: Unknown character ('\\x7f') at line 1, character 1 in F"},
        {std::string(16 * 1024 * 1024 + 1, ' '), "ERROR: Cannot read file F: it is larger than 16 MB"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write("case.tsc", c.bytes);
        std::string expected = c.error;
        if (const auto at = expected.find(" F"); at != std::string::npos) expected.replace(at + 1, 1, path);
        testing::internal::CaptureStdout();
        const std::string error = errorOf(path);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(error, expected) << c.bytes.substr(0, 40);
    }
}

// A count of numbered groups is read no further than the groups held.
TEST(DamagedFiles, GroupCountsStopAtTheGroupsHeld) {
    const struct {
        std::string text;
        int minimum, count;
    } cases[] = {
        {"s{i=2000000000\nstage1{a=1\n}\nStage3{a=1\n}\n}\n", 0, 3},
        {"s{i=2\nstage1{a=1\n}\nstage3{a=1\n}\nstage12x{a=1\n}\n}\n", 1, 2},
        {"s{i=5\n}\n", 0, 0},
        {"s{i=5\n}\n", 1, -1},
        {"s{i=-1\nstage1{a=1\n}\n}\n", 0, -1},
    };
    for (const auto& c : cases) {
        const TSCDoc doc = CreateTSCFile();
        doc->LoadFromText(c.text);
        try {
            EXPECT_EQ(GetTSCGroupCount(doc, "s", "i", "stage", c.minimum), c.count) << c.text;
        } catch (const DataError& e) {
            EXPECT_EQ(c.count, -1) << c.text << e.what();
        }
    }
}

// A FIFO would block the reader, a device would never end.
TEST(DamagedFiles, OnlyRegularFilesAreRead) {
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.file("fifo.tsc").c_str(), 0600), 0);
    EXPECT_EQ(errorOf(folder.file("fifo.tsc")),
              "ERROR: Cannot read file " + folder.file("fifo.tsc") + ": it is not a regular file");
    EXPECT_EQ(errorOf("/dev/zero"), "ERROR: Cannot read file /dev/zero: it is not a regular file");
    // A NUL in a path from a data file would open the file named before it.
    const std::string cut = folder.write("a.tsc", "b{quantity=1\nx=1\n}\n") + std::string("\0.png", 5);
    EXPECT_EQ(errorOf(cut), "ERROR: Cannot read file " + folder.file("a.tsc") + "\\x00.png: its name holds a NUL");
}
