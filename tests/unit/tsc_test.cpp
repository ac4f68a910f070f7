// The data-file language: reading, errors, lookups, written order and the
// writer's output reading back.
#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <cmath>
#include <cstdio>

#include "frame/tsc.h"
#include "frame/tsc_number.h"
#include "temp_folder.h"

namespace {

// The "ERROR: ..." text a load of text raises, or "" when it loads.
std::string loadError(const TSCDoc& doc, const std::string& text) {
    // Only DataError is caught, so any other exception thrown by the load still fails the test.
    // The handle is const, but the document it refers to is still loaded into.
    try {
        doc->LoadFromText(text);
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

// Each call uses a fresh document, so defines left by an earlier load never carry over into this
// one.
std::string loadError(const std::string& text) { return loadError(CreateTSCFile(), text); }

// Nothing is caught here, so a load error escapes and fails the calling test.
TSCDoc loaded(const std::string& text) {
    TSCDoc doc = CreateTSCFile();
    doc->LoadFromText(text);
    return doc;
}

}  // namespace

// Each message gives a 1-based line and column. The expected texts show that a decoded UTF-8 pair
// is reported as its code point (\xe9), while a lone 0xFF byte is reported as itself. The two
// "Expecting token" messages say "position" where the others say "character", and the exact text
// is compared.
TEST(TSCErrors, EveryMessageWithItsPosition) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a=$ \n", "ERROR: Unknown character ('$') at line 1, character 3"},
        {"g{\n\tk=\xC3\xA9 \n}\n", "ERROR: Unknown character ('\\xe9') at line 2, character 4"},
        {"a=\xff \n", "ERROR: Unknown character ('\\xff') at line 1, character 3"},
        {"a=1 /x\n", "ERROR: Unknown character ('x') at line 1, character 6"},
        {"/* x\n", "ERROR: Unfinished block comment at line 1, character 5"},
        {"a=\"abc\n", "ERROR: Unfinished string at line 1, character 7"},
        {"a=\"\\q\"\n", "ERROR: Unknown escape sequence ('\\q') at line 1, character 5"},
        {"a='\\\"'\n", "ERROR: Unknown escape sequence ('\\\"') at line 1, character 5"},
        {"a=1.2.3\n", "ERROR: Multiple radix points found in floating point value at line 1, character 6"},
        {"a=12-3\n", "ERROR: Unary minus must come at the start of a number at line 1, character 5"},
        {";\n", "ERROR: Unexpected ; at line 1, character 1"},
        {"define{a=1\n}\n", "ERROR: Unexpected Define at line 1, character 7"},
        {"#foo x 1\n", "ERROR: Unknown directive \"Ident\" at line 1, character 5"},
        {"#define 5 5\n", "ERROR: Expecting token \"Ident\" at line 1, position 10"},
        {"#define X {\n", "ERROR: Unexpected token { at line 1, character 11"},
        {"a=;\n", "ERROR: Unexpected token ; at line 1, character 3"},
        {"a=b\n", "ERROR: Unexpected token Ident at line 1, character 4"},
        {"a 5\n", "ERROR: Expecting token \"=\" at line 1, position 4"},
        {"a{b=1\n", "ERROR: Unexpected end of file at line 1, character 6"},
        {"a=\n", "ERROR: Unexpected end of file at line 1, character 2"},
        {"g{\n  k=1,\n  j=2\n}\n", "ERROR: Unexpected token Ident at line 3, character 4"},
    };
    // The input text is streamed after a failure so the failing case can be identified.
    for (const auto& c : cases) EXPECT_EQ(loadError(c.text), c.message) << c.text;
}

TEST(TSCErrors, DeepNestingIsRefusedNotOverflowed) {
    std::string text;
    // The groups are never closed, so only the depth limit can stop the load. rfind at position 0
    // checks that the message starts with this text, leaving the column unchecked.
    for (int i = 0; i < 100000; ++i) text += "a{";
    EXPECT_EQ(loadError(text + "\n").rfind("ERROR: Groups nested too deeply at line 1", 0), 0u);
}

TEST(TSCErrors, MissingFileNamesThePath) {
    TempFolder folder;
    TSCDoc doc = CreateTSCFile();
    try {
        // The file is never written, so opening it fails, and the message must carry the full
        // path.
        LoadTSCFile(doc, folder.file("none.tsc"));
        // This line is reached only if the load does not throw.
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "ERROR: Cannot read file " + folder.file("none.tsc") + ": it cannot be opened");
    }
}

TEST(TSCReading, EdgeCases) {
    // One group a holds one key b with three values: a number, a single-quoted string and a
    // double-quoted string.
    TSCDoc doc = loaded("a{b=1,'x',\"y\"\n}\n");
    ASSERT_EQ(GetTSCGroupList(doc, "").size(), 1u);
    ASSERT_EQ(GetTSCKeyList(doc, "a").size(), 1u);
    EXPECT_EQ(GetTSCKeyList(doc, "a")[0]->ValueCount(), 3);
    // An index past the key's values still returns 0, and it prints nothing, unlike a missing key
    // (see the test below).
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetTSCNumber(doc, "a", "b", 0), 1.0f);
    EXPECT_EQ(GetTSCNumber(doc, "a", "b", 5), 0.0f);
    EXPECT_EQ(GetTSCNumber(doc, "a", "b", 1000000), 0.0f);
    EXPECT_EQ(GetTSCString(doc, "a", "b", 1), "x");
    EXPECT_EQ(GetTSCString(doc, "a", "b", 2), "y");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    doc = loaded("A{B=1\n}\n");
    EXPECT_NE(doc->ResolveKey("a", "b"), nullptr);

    // Nested groups are joined with "::" in a path, and both path and name match regardless of
    // case.
    doc = loaded("outer{inner{k=\"v\"\n}\n}\n");
    EXPECT_EQ(GetTSCString(doc, "OUTER::Inner", "K"), "v");
    EXPECT_EQ(GetTSCGroupList(doc, "outer").size(), 1u);

    // The number stops at "1" and "e5" begins a new key, so no comma or line break is needed
    // between keys.
    doc = loaded("a{b=1e5=2\n}\n");
    EXPECT_EQ(GetTSCNumber(doc, "a", "b"), 1.0f);
    EXPECT_EQ(GetTSCNumber(doc, "a", "e5"), 2.0f);

    // As these cases show, an exponent is taken only when a sign follows the e. So 1.000e+5 is one
    // number, while in 1.5e3 the number stops before the e and "e3" starts the next key.
    doc = loaded("a{b=1.000e+5,1.5e3=4\nc=-2.50000000e-05\n}\n");
    EXPECT_EQ(GetTSCNumber(doc, "a", "b"), 100000.0f);
    EXPECT_EQ(GetTSCString(doc, "a", "b", 1), "1.5");
    EXPECT_EQ(GetTSCNumber(doc, "a", "e3"), 4.0f);
    EXPECT_FLOAT_EQ(GetTSCNumber(doc, "a", "c"), -2.5e-5f);

    // The "* /" inside the block comment does not close it. A string may span lines and keeps the
    // break.
    doc = loaded("// comment\n/* block * / \n */ a{b=\"line\nbreak\",'it','s'\n}\n");
    EXPECT_EQ(GetTSCString(doc, "a", "b", 0), "line\nbreak");
    EXPECT_EQ(GetTSCString(doc, "a", "b", 1), "it");
    EXPECT_EQ(GetTSCString(doc, "a", "b", 2), "s");

    doc = loaded("a{b=\"\\a\\b\\f\\n\\r\\t\\v\\\\\\\"\",'\\''\n}\n");
    EXPECT_EQ(GetTSCString(doc, "a", "b", 0), "\a\b\f\n\r\t\v\\\"");
    EXPECT_EQ(GetTSCString(doc, "a", "b", 1), "'");
    // The \0 escape leaves an embedded NUL, hence the three-byte std::string on the right.
    EXPECT_EQ(loaded("a{b=\"x\\0y\"\n}\n")->GetStringKey("a", "b", 0), std::string("x\0y", 3));
}

// Editors may drop the final line break: a text without one reads exactly as
// the same text with one, errors included.
TEST(TSCReading, EndOfTextNeedsNoLineBreak) {
    // Each text, including those that fail, must give the same error with and without a final line
    // break.
    for (const char* text : {"a{b=1\n}\nxy", "a{b=1\n}\n12", "a{b=1\n}\n'x'", "a{b=1\n}\nx", "a{b=1\n}", "a{b=12}",
                             "", " \n\t", "x", "// only a comment", "a=\"abc", "/* x", "a{b=1,"})
        EXPECT_EQ(loadError(text), loadError(std::string(text) + "\n")) << text;
    // A closing brace on the key's own line also loads.
    EXPECT_EQ(loadError("a{b=12}"), "");
    EXPECT_EQ(GetTSCNumber(loaded("a{b=12}"), "a", "b"), 12.0f);
    EXPECT_EQ(GetTSCString(loaded("a{b='x'}"), "a", "b"), "x");
    EXPECT_EQ(loadError(""), "");
}

TEST(TSCReading, DefinesApplyForwardAndSurviveReloads) {
    // Directive and name both match regardless of case. A later define applies only from its line
    // onward, so a::b keeps 7 while c::d gets "nine".
    TSCDoc doc = loaded("#define SPEED 7\na{b=speed\n}\n#DEFINE speed \"nine\"\nc{d=Speed\n}\n");
    EXPECT_EQ(GetTSCString(doc, "a", "b"), "7");
    EXPECT_EQ(doc->ResolveKey("a", "b")->ValuesType[0], valueFromDefine);
    EXPECT_EQ(GetTSCString(doc, "c", "d"), "nine");

    // A reload into the same document drops its earlier keys but keeps its defines. A fresh
    // document without SPEED fails on the bare name, as "a=b" does in the error table.
    doc->LoadFromText("e{f=SPEED\n}\n");
    EXPECT_EQ(GetTSCString(doc, "e", "f"), "nine");
    EXPECT_EQ(doc->ResolveKey("a", "b"), nullptr);
    EXPECT_NE(loadError(CreateTSCFile(), "e{f=SPEED\n}\n"), "");
}

TEST(TSCReading, MissingKeyPrintsItsLine) {
    TSCDoc doc = loaded("g{k=1\n}\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetTSCString(doc, "g", "none"), "");
    // An empty path prints as "::top", and a missing group reports the same way as a missing key.
    EXPECT_EQ(GetTSCNumber(doc, "", "top"), 0.0f);
    EXPECT_EQ(GetTSCNumber(doc, "other", "k"), 0.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "The key g::none does not exist\nThe key ::top does not exist\nThe key other::k does not exist\n");
}

TEST(TSCOrder, LoadedKeysSortByCaseSensitiveNameAndIndexByLowerInitial) {
    // Duplicate names are both kept. The lookup at ALPHA below returns 3, the one read first.
    TSCDoc doc = loaded("g{beta=1\nBravo=2\nalpha=3\nb=4\nalpha=5\n}\n");
    std::vector<std::string> names;
    for (const TTSCKey* key : GetTSCKeyList(doc, "g")) names.push_back(key->Name);
    // The key list is sorted by case-sensitive byte order, so uppercase "Bravo" sorts before
    // "alpha".
    EXPECT_EQ(names, (std::vector<std::string>{"Bravo", "alpha", "alpha", "b", "beta"}));
    // The index is keyed by the lowercased first letter and points at the first key of that letter
    // in the sorted list. An uppercase letter has no entry and so yields the list's end.
    EXPECT_EQ(doc->index['b']->Name, "Bravo");
    EXPECT_EQ(doc->index['a']->Name, "alpha");
    EXPECT_EQ(doc->index['B'], doc->KeyList.end());
    EXPECT_EQ(GetTSCNumber(doc, "g", "ALPHA"), 3.0f);
    EXPECT_EQ(GetTSCNumber(doc, "g", "beta"), 1.0f);
}

TEST(TSCOrder, NewKeysFollowTheFirstOfTheirLetterInReverse) {
    TSCDoc doc = CreateTSCFile();
    CreateTSCGroup(doc, "", "Settings");
    SetTSCNumber(doc, "Settings", "screenMode", 1, 0, 0);
    SetTSCNumber(doc, "Settings", "musicVol", 5, 0, 0);
    SetTSCNumber(doc, "Settings", "soundVol", 7, 0, 0);
    // Each new key is inserted right after the first key of its letter. soundVol therefore lands
    // after screenMode and before musicVol, which was added earlier. Numbers are written with
    // %#.9g, so 1 becomes 1.00000000.
    EXPECT_EQ(doc->SaveToText(),
              "Settings{\n\tscreenMode=1.00000000\n\tsoundVol=7.00000000\n\tmusicVol=5.00000000\n}\n");

    SetTSCString(doc, "Settings", "x", "first", 0, 0);
    // With these arguments a second x is added rather than overwritten, making five keys, and the
    // lookup still finds the first.
    SetTSCString(doc, "Settings", "x", "second", 0, 0);
    EXPECT_EQ(GetTSCKeyList(doc, "settings").size(), 5u);
    EXPECT_EQ(GetTSCString(doc, "Settings", "x"), "first");
    // Past the first key of its letter, a name's newest key stands before its older ones.
    SetTSCNumber(doc, "Settings", "soundVol", 9, 0, 0);
    EXPECT_EQ(GetTSCNumber(doc, "Settings", "soundVol"), 9.0f);

    // With these arguments x is changed in place, so the count stays at six. screenMode gains a
    // second value without a new key.
    SetTSCString(doc, "Settings", "x", "changed", 0, 1);
    SetTSCNumber(doc, "Settings", "screenMode", 0.5f, 1, 0);
    EXPECT_EQ(GetTSCString(doc, "Settings", "x"), "changed");
    EXPECT_EQ(GetTSCKeyList(doc, "settings").size(), 6u);
    EXPECT_EQ(doc->ResolveKey("settings", "screenmode")->ValueCount(), 2);
    // A number read as a string gives its written form, %#.9g of 0.5.
    EXPECT_EQ(GetTSCString(doc, "Settings", "screenMode", 1), "0.500000000");
}

TEST(TSCWriting, WhatIsNotUnderAGroupIsNotWritten) {
    // A top-level key is not saved. Inside a group, keys are written before subgroups, with one
    // more tab per level.
    EXPECT_EQ(loaded("k=1\n")->SaveToText(), "");
    TSCDoc doc = loaded("a{b{c=1\n}\nd=2\n}\n");
    EXPECT_EQ(doc->SaveToText(), "a{\n\td=2\n\tb{\n\t\tc=1\n\t}\n}\n");
    // Whatever this call does with the missing group, nothing of it appears in the saved text.
    SetTSCNumber(doc, "nowhere", "k", 1);
    EXPECT_EQ(doc->SaveToText(), "a{\n\td=2\n\tb{\n\t\tc=1\n\t}\n}\n");
}

TEST(TSCWriting, EverySavedDocumentLoadsAgainWithTheSameValues) {
    TempFolder folder;
    TSCDoc doc = CreateTSCFile();
    CreateTSCGroup(doc, "", "g");
    CreateTSCGroup(doc, "g", "inner");
    SetTSCString(doc, "g", "quotes", "say \"hi\" \\ 'there'\nnext line");
    // These values sit at indexes 2 and 4, leaving gaps. Reading index 0 back gives "", as checked
    // below.
    SetTSCString(doc, "g", "gap", "third", 2);
    SetTSCNumber(doc, "g", "gap", -0.25f, 4);
    SetTSCNumber(doc, "g", "tiny", 1e-5f);
    SetTSCNumber(doc, "g", "tiny", -3e-7f, 1);
    SetTSCNumber(doc, "g", "large", 1e20f);
    SetTSCNumber(doc, "g", "large", 123456789.0f, 1);
    SetTSCString(doc, "g::inner", "unicode", "\xC5\xBC\xC3\xB3\xC5\x82w \xE2\x82\xAC");
    SetTSCString(doc, "g::inner", "empty", "");
    SetTSCNumber(doc, "g::inner", "far", 9, 1000);

    const std::string url = folder.file("round.tsc");
    SaveTSCFile(doc, url);
    TSCDoc again = CreateTSCFile();
    LoadTSCFile(again, url);
    TSCDoc third = CreateTSCFile();
    third->LoadFromText(again->SaveToText());
    // Saving a loaded document and loading it again must reproduce the same text, so the output is
    // stable after one round.
    EXPECT_EQ(third->SaveToText(), again->SaveToText());
    // Values are compared exactly. This holds because nine significant digits, as %#.9g writes
    // them, carry a float back unchanged.
    for (const TTSCKey& key : doc->KeyList) {
        const TTSCKey* read = again->ResolveKey(key.Path, key.Name);
        ASSERT_NE(read, nullptr) << key.Name;
        EXPECT_EQ(read->Values, key.Values) << key.Name;
    }
    EXPECT_FLOAT_EQ(GetTSCNumber(again, "g", "tiny", 0), 1e-5f);
    EXPECT_FLOAT_EQ(GetTSCNumber(again, "g", "tiny", 1), -3e-7f);
    EXPECT_EQ(GetTSCString(again, "g", "gap", 0), "");
    EXPECT_EQ(GetTSCNumber(again, "g::inner", "far", 1000), 9.0f);
}

TEST(TSCWriting, DefineValuesStayReadable) {
    TSCDoc doc = loaded("#define N 3\n#define T \"two words\"\n#define I other\ng{k=N,T,I\n}\n");
    // Define names are not written back; their values are. The bare name "other" comes out as a
    // quoted string, so the saved file needs no defines.
    EXPECT_EQ(doc->SaveToText(), "g{\n\tk=3,\"two words\",\"other\"\n}\n");
}

TEST(TSCFiles, EachByteOrderMarkAndLatin1) {
    TempFolder folder;
    // Without a byte order mark the bytes are read as Latin-1. The 0xE9 byte comes back as the
    // UTF-8 pair C3 A9.
    const std::string latin1 = "g{k=\"caf\xE9\"\n}\n";
    const std::string utf8 = "\xEF\xBB\xBFg{k=\"caf\xC3\xA9 \xE2\x82\xAC\"\n}\n";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    // The code point above U+FFFF takes two UTF-16 units, so the reader must join the surrogate
    // pair. Each unit is split low byte first for LE and high byte first for BE.
    for (char16_t c : std::u16string(u"g{k=\"caf\u00E9 \u20AC \U0001F695\"\n}\n")) {
        le += static_cast<char>(c & 0xFF), le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8), be += static_cast<char>(c & 0xFF);
    }
    const struct {
        std::string bytes;
        std::string value;
    } cases[] = {
        {latin1, "caf\xC3\xA9"},
        {utf8, "caf\xC3\xA9 \xE2\x82\xAC"},
        {le, "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x95"},
        {be, "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x95"},
    };
    for (const auto& c : cases) {
        TSCDoc doc = CreateTSCFile();
        LoadTSCFile(doc, folder.write("in.tsc", c.bytes));
        EXPECT_EQ(GetTSCString(doc, "g", "k"), c.value);
    }
}

TEST(TSCNumbers, WrittenExactlyAsPrintfInTheCLocale) {
    const float values[] = {0.0f, -0.0f, 1.0f, 0.5f, -1.0f, 7.0f, 0.7f, 1e-5f, 1e-4f, 1.5e-4f, 0.001f,
                            123456789.0f, 999999999.0f, 1e9f, 1e20f, -3e-7f, 3.14159265f, 1e-38f, 1e38f};
    for (float v : values) {
        char expected[64];
        // The # flag keeps the radix point and trailing zeros, and .9 gives nine significant
        // digits.
        std::snprintf(expected, sizeof expected, "%#.9g", static_cast<double>(v));
        EXPECT_EQ(formatTSCNumber(v), expected);
    }
    EXPECT_EQ(formatTSCNumber(1.0f), "1.00000000");
    EXPECT_EQ(formatTSCNumber(0.5f), "0.500000000");
    // The written digits are the float's exact nearest value, not the literal that was typed.
    EXPECT_EQ(formatTSCNumber(1e-5f), "9.99999975e-06");
}

TEST(TSCNumbers, ReadAsTheLongestLeadingNumber) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1.5abc", 1.5f}, {"", 0.0f},           {"abc", 0.0f},     {"-", 0.0f},      {".", 0.0f},
        {"-.5", -0.5f},   {"1.000e+5", 1e5f},   {"+5", 5.0f},      {"12", 12.0f},    {"1e-999", 0.0f},
        {"0.7", 0.7f},    {"-1e-999", -0.0f},   {"2.5e-3x", 2.5e-3f},
    };
    // The longest leading number is read, and 0 is returned when there is none. Underflow gives
    // zero; EXPECT_EQ treats -0.0 as equal to 0.0, so its sign is not checked.
    for (const auto& c : cases) EXPECT_EQ(parseTSCNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(parseTSCNumber("1e999")));
    // An overflowing exponent or a long digit string gives infinity rather than an error.
    EXPECT_TRUE(std::isinf(parseTSCNumber("99999999999999999999999999999999999999999")));
}

TEST(TSCNumbers, IndependentOfTheLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "pl_PL.UTF-8", "ru_RU.UTF-8"};
    // setlocale returns storage that later calls may overwrite, so the name is copied before
    // switching.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : names)
        if ((found = std::setlocale(LC_ALL, name))) break;
    // The test is skipped unless a locale was found whose decimal point really is a comma. The
    // original locale is restored first.
    if (!found || std::string(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const std::string written = formatTSCNumber(0.5f);
    TSCDoc doc = loaded("g{k=2.75\n}\n");
    const float read = GetTSCNumber(doc, "g", "k");
    // The locale is restored before the checks, so it is put back whatever they find.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(written, "0.500000000");
    EXPECT_EQ(read, 2.75f);
}
