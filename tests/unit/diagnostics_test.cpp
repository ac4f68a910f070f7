// The diagnostics channel: "ERROR: " lines to the error output, the rest to
// standard output, and a sink that catches them all.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "headless_display.h"
#include "platform/diagnostics.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "temp_folder.h"

using platform::DiagnosticStream;

// Lines starting with "ERROR: " go to the error output and other lines to standard output, whereas
// diagnosticToErr sends to the error output whatever the prefix.
TEST(Diagnostics, ErrorLinesGoToTheErrorOutputAndTheRestToStandardOutput) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    platform::diagnosticf("Cannot load image %s\n", "gfx/x.png");
    platform::diagnostic("ERROR: Cannot read file data/x.tsc\n");
    platform::diagnosticToErr("Draw queue: layer 99 does not exist; item dropped\n");
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Cannot load image gfx/x.png\n");
    EXPECT_EQ(err, "ERROR: Cannot read file data/x.tsc\nDraw queue: layer 99 does not exist; item dropped\n");
}

TEST(Diagnostics, ASinkCatchesEveryLineWithItsStream) {
    std::vector<std::pair<DiagnosticStream, std::string>> caught;
    // While a sink is set, it gets every line, tagged with the stream the line would have gone to.
    platform::setDiagnosticSink([&](DiagnosticStream s, const std::string& text) { caught.emplace_back(s, text); });
    platform::diagnostic("BDIR : \n");
    platform::diagnosticf("ERROR: the day's top goal is %d; the goal bar stays empty\n", 0);
    // Resetting the sink sends later lines to the real streams again.
    platform::setDiagnosticSink(nullptr);
    ASSERT_EQ(caught.size(), 2u);
    EXPECT_EQ(caught[0], std::make_pair(DiagnosticStream::out, std::string("BDIR : \n")));
    EXPECT_EQ(caught[1].first, DiagnosticStream::err);
    EXPECT_EQ(caught[1].second, "ERROR: the day's top goal is 0; the goal bar stays empty\n");
}

TEST(Diagnostics, OneLineEscapesControlCharactersAndKeepsTheRest) {
    // Line breaks, carriage returns, DEL and NUL become \xNN, while valid UTF-8, quotes and
    // backslashes are left unchanged.
    EXPECT_EQ(platform::oneLine(std::string("a\nb\r\x01\x7f\0z", 8)), "a\\x0ab\\x0d\\x01\\x7f\\x00z");
    EXPECT_EQ(platform::oneLine("Zażółć \"x\" \\"), "Zażółć \"x\" \\");
}

// Hostile names and damaged bytes reach the streams in a form no terminal
// acts on, every line whole up to the limit.
TEST(Diagnostics, EveryLineIsWrittenEscapedAndCutToItsLimit) {
    // A line of exactly the limit is kept, and one byte more is cut and ends with lineCutMark. A
    // line break still separates lines, while \r, C1 controls and bytes of broken UTF-8 are
    // escaped. In the last case an escape of 4 characters after limit - 2 bytes would pass the
    // limit, so the cut comes before it.
    const std::string limit(platform::diagnosticLineLimit, 'a');
    const struct {
        std::string text, written;
    } cases[] = {
        {"Plain line\n", "Plain line\n"},
        {std::string("The profile \"A\0B\" is left out\n", 30), "The profile \"A\\x00B\" is left out\n"},
        {"name \x1b[2J\x07!\n", "name \\x1b[2J\\x07!\n"},
        {"C1 \xc2\x9b" "31m and a bare \x9b byte\n", "C1 \\x9b31m and a bare \\x9b byte\n"},
        {"a byte \xff and \xc3\x28\n", "a byte \\xff and \\xc3(\n"},
        {"Zażółć ÿ\n", "Zażółć ÿ\n"},
        {"two\nlines\r\n", "two\nlines\\x0d\n"},
        {limit + "\n", limit + "\n"},
        {limit + "b\n", limit + platform::lineCutMark + "\n"},
        {std::string(1 << 20, 'x') + "\nnext\n", std::string(platform::diagnosticLineLimit, 'x') +
                                                     platform::lineCutMark + "\nnext\n"},
        {std::string(platform::diagnosticLineLimit - 2, 'a') + "\x01", std::string(platform::diagnosticLineLimit - 2, 'a') +
                                                                       platform::lineCutMark},
    };
    std::string caught;
    // The sink keeps only the latest text, which is compared after each call.
    platform::setDiagnosticSink([&](DiagnosticStream, const std::string& text) { caught = text; });
    for (const auto& c : cases) {
        platform::diagnostic(c.text);
        EXPECT_EQ(caught, c.written) << c.written.substr(0, 60);
    }
    platform::setDiagnosticSink(nullptr);
    // With no sink set, the error output also receives the escaped form.
    testing::internal::CaptureStderr();
    platform::diagnosticToErr(std::string("ERROR: a\0b\n", 11));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: a\\x00b\n");
}

// A long value or path is cut to its start, never inside a character, and
// followed by its length, so the rest of its message still shows.
TEST(Diagnostics, ShortenedValuesAndPathsAreCutOnACharacterBoundary) {
    // "a" plus 50 two-byte é makes 101 bytes, and 40 would split the 20th é, so 39 are kept. "ab"
    // plus 20 three-byte € makes 62 bytes, and 40 would split the 13th €, so 38 are kept. The path
    // is 10 + 5000 + 4 = 5014 bytes, of which 160 are shown.
    std::string accented = "a";
    for (int i = 0; i < 50; ++i) accented += "é";
    std::string euros = "ab";
    for (int i = 0; i < 20; ++i) euros += "€";
    const std::string longPath = "gfx/fonts/" + std::string(5000, 'x') + ".fnt";
    const struct {
        std::string text, shortened;
        size_t shown;
    } cases[] = {
        {std::string(40, 'v'), std::string(40, 'v'), platform::shortenedValueBytes},
        {std::string(41, 'v'), std::string(40, 'v') + "... (41 bytes)", platform::shortenedValueBytes},
        {accented, accented.substr(0, 39) + "... (101 bytes)", platform::shortenedValueBytes},
        {euros, euros.substr(0, 38) + "... (62 bytes)", platform::shortenedValueBytes},
        {longPath, longPath.substr(0, 160) + "... (5014 bytes)", platform::shortenedPathBytes},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::shortenedValue(c.text, c.shown), c.shortened) << c.shortened;
    EXPECT_EQ(platform::shortenedPath(longPath), cases[4].shortened);
}

// A path of bytes a line shows as \xNN, four characters each: the cut counts
// what is written, so every message about it still ends in its reason, the
// window icon's and the picture loader's second lines as well.
TEST(Diagnostics, MessageAboutAPathOfOddBytesKeepsItsReason) {
    // Loading a picture and setting the window icon both need a display, here a headless one.
    ASSERT_TRUE(openHeadlessDisplay());
    TempFolder folder;
    std::string c1, euros;
    for (int i = 0; i < 100; ++i) c1 += "\xc2\x9b";
    for (int i = 0; i < 60; ++i) euros += "\xe2\x82\xac\x7f";
    // Each name writes 4 characters per odd byte, so the shortening counts written characters and
    // the reason must still fit.
    for (const std::string& name : {std::string(200, '\x01'), std::string(200, '\xff'), c1, euros}) {
        const std::string path = folder.write(name, "not a picture");
        std::vector<std::string> lines;
        platform::setDiagnosticSink([&](DiagnosticStream, const std::string& text) { lines.push_back(text); });
        platform::loadImage(path);
        platform::setWindowIcon(path);
        platform::setDiagnosticSink(nullptr);
        // Each of the two calls gives an ERROR line followed by its own second line, four lines in
        // all, and none may be cut.
        ASSERT_EQ(lines.size(), 4u);
        for (const std::string& line : lines) EXPECT_EQ(line.find(platform::lineCutMark), std::string::npos) << line;
        const std::string quoted = platform::printable(platform::shortenedPath(path));
        for (size_t error : {0, 2}) EXPECT_EQ(lines[error], "ERROR: " + quoted + ": not a PNG, JPEG or BMP picture\n");
        EXPECT_EQ(lines[1], "Cannot load image " + quoted + "\n");
        EXPECT_EQ(lines[3], "Cannot load the window icon " + quoted + "\n");
        const std::string length = "... (" + std::to_string(path.size()) + " bytes)";
        // The quoted path stays within shortenedPathBytes plus its length note, and ends with that
        // note.
        EXPECT_TRUE(quoted.size() <= platform::shortenedPathBytes + length.size() && quoted.ends_with(length)) << quoted;
    }
}
