// The files layer: text encodings in and out, atomic replacement, lines,
// folders and queries.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

// Permission bits only, with the file-type bits masked off; a failed stat leaves the zeroed
// record, so a missing path reads 0.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Counts the folder's entries, to show that a write left no temporary file beside its target.
size_t entriesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

// Text that fits Latin-1 is saved one byte a character, the two-byte UTF-8 sequence becoming one
// byte; other text is saved as UTF-16 little-endian after the FF FE mark, a four-byte UTF-8
// character taking a surrogate pair; empty text gives an empty file.
TEST(Files, SaveTextPicksLatin1OrUtf16AndLoadsBack) {
    TempFolder folder;
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"plain\n", "plain\n"},
        {"caf\xC3\xA9\n", "caf\xE9\n"},
        {"\xE2\x82\xAC!", std::string("\xFF\xFE\xAC\x20!\0", 6)},
        {"\xF0\x9F\x9A\x95", "\xFF\xFE\x3D\xD8\x95\xDE"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string path = folder.file("t.txt");
        ASSERT_TRUE(platform::saveText(path, c.text));
        EXPECT_EQ(platform::readBytes(path), c.bytes);
        EXPECT_EQ(platform::loadText(path), c.text);
    }
}

// After a UTF-8 mark, a byte invalid in UTF-8 is kept as that byte's character; an unpaired
// surrogate becomes the replacement character; an odd trailing byte after the big-endian mark is
// dropped.
TEST(Files, MalformedInputStillDecodes) {
    TempFolder folder;
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xEF\xBB\xBF" "a\xFF" "b", "a\xC3\xBF" "b"},
        {std::string("\xFF\xFE\x00\xD8" "a\x00", 6), "\xEF\xBF\xBD" "a"},
        {std::string("\xFE\xFF\x00" "a\x00", 5), "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::loadText(folder.write("m.txt", c.bytes)), c.text);
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNothingBehind) {
    TempFolder folder;
    const std::string path = folder.write("f.txt", "old contents");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(platform::writeFileAtomic(path, "new"));
    EXPECT_EQ(platform::readBytes(path), "new");
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(entriesIn(folder.path), 1u);

    // Writing onto a folder or into a missing folder fails; the count of 2, f.txt and dir, shows
    // neither failed write left a file behind.
    std::filesystem::create_directory(folder.file("dir"));
    EXPECT_FALSE(platform::writeFileAtomic(folder.file("dir"), "x"));
    EXPECT_FALSE(platform::writeFileAtomic(folder.file("missing/f.txt"), "x"));
    EXPECT_EQ(entriesIn(folder.path), 2u);
}

TEST(Files, LinesQueriesFoldersAndDeletion) {
    TempFolder folder;
    const std::string path = folder.write("l.txt", "one\r\ntwo\n\nfour");
    EXPECT_EQ(platform::readLines(path), (std::vector<std::string>{"one", "two", "", "four"}));
    EXPECT_TRUE(platform::readLines(folder.file("none")).empty());
    // 5 + 4 + 1 + 4 bytes: the size on disk, carriage return included; -1 when the file is
    // missing.
    EXPECT_EQ(platform::fileSize(path), 14);
    EXPECT_EQ(platform::fileSize(folder.file("none")), -1);
    EXPECT_EQ(platform::fileType(path), platform::FileType::file);
    EXPECT_EQ(platform::fileType(folder.path), platform::FileType::folder);
    EXPECT_FALSE(platform::readBytes(folder.path));

    // The trailing slash is accepted and the mode goes to the folders made; a folder already there
    // keeps its own mode, 0750; a file in the path fails.
    EXPECT_TRUE(platform::makeFolders(folder.file("a/b/c/"), 0700));
    EXPECT_EQ(modeOf(folder.file("a/b/c")), 0700u);
    chmod(folder.file("a").c_str(), 0750);
    EXPECT_TRUE(platform::makeFolders(folder.file("a/b"), 0700));
    EXPECT_EQ(modeOf(folder.file("a")), 0750u);
    EXPECT_FALSE(platform::makeFolders(path + "/sub"));

    EXPECT_TRUE(platform::deleteFile(path));
    EXPECT_FALSE(platform::deleteFile(path));
    EXPECT_EQ(platform::fileType(path), platform::FileType::none);
}
