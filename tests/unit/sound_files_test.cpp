// The built program folder holds every sound the two sound tables, the sound
// loops and the music name, each a real Ogg Vorbis file of the right shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "file_bytes.h"

namespace fs = std::filesystem;

namespace {

// One parsed entry line: number is the K of "sndK", then the first and second quoted strings as
// path and id, in that order.
struct TableEntry {
    int number = 0;
    std::string path, id;
};

// Just enough of the data language for a sound table: "i = N" and
// "sndK = "path", "id"" inside the group "sounds".
struct SoundTable {
    // Stays -1 when no "i = N" line is found. No vector size can equal -1, so such a table fails
    // the count check in the first test.
    int count = -1;
    std::vector<TableEntry> entries;
};

// Only the first "i = N" match counts. Entries are collected in text order from any "sndK" line
// anywhere in the text; the enclosing group is not checked.
SoundTable readTable(const std::string& text) {
    SoundTable t;
    std::smatch m;
    // The "(^|\s)" prefix keeps "i" from matching as the end of a longer word: in "pi = 3" the i
    // follows a letter and is skipped. Without a multiline flag, ^ matches only at the start of
    // the text, so lines further down match through the newline before them.
    std::regex count(R"((^|\s)i\s*=\s*(\d+))");
    if (std::regex_search(text, m, count)) t.count = std::stoi(m[2]);
    // The raw-string delimiter "re" is needed because the pattern itself contains )". Quoted
    // fields cannot contain a quote, and spaces around "=" and "," are optional. For example, snd3
    // = "sfx/a.ogg", "goal1" yields {3, "sfx/a.ogg", "goal1"}.
    std::regex entry(R"re(snd(\d+)\s*=\s*"([^"]*)"\s*,\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        t.entries.push_back({std::stoi((*it)[1]), (*it)[2], (*it)[3]});
    return t;
}

// True when every component of the relative path exists with exactly this
// letter case, even on a file system that ignores case.
bool existsExactCase(const fs::path& root, const std::string& relative) {
    // Walks one component at a time and lists each directory instead of asking whether the path
    // exists. On a case-ignoring file system an existence check would accept "SFX/Menu.ogg", but
    // the byte-wise name comparison here does not. An empty relative path returns true. A "." or
    // ".." component returns false, because directory listings never contain them.
    fs::path at = root;
    for (const auto& part : fs::path(relative)) {
        // Also catches a component that names a regular file, or a root that does not exist.
        if (!fs::is_directory(at)) return false;
        bool found = false;
        for (const auto& e : fs::directory_iterator(at))
            if (e.path().filename() == part) found = true;
        if (!found) return false;
        // Descends only after the exact name was found, so the next is_directory check applies to
        // the real entry.
        at /= part;
    }
    return true;
}

// ok stays false and fault names the first failed check. channels and rate are filled only when
// every check passes.
struct VorbisHeader {
    bool ok = false;
    int channels = 0;
    uint32_t rate = 0;
    std::string fault;
};

// Reads the first Ogg page and the Vorbis identification packet in it.
VorbisHeader readVorbisHeader(const fs::path& p) {
    // The Ogg page header is 27 bytes: the capture pattern, then flags at byte 5 and the segment
    // count at byte 26, followed by the segment table. The packet body starts right after that
    // table.
    VorbisHeader h;
    std::string b = fileBytes(p);
    // 28 bytes guarantee that byte 26 and at least one segment-table byte exist. The comma
    // expression sets the fault and then returns h.
    if (b.size() < 28 || b.compare(0, 4, "OggS") != 0) return h.fault = "no OggS page", h;
    // Flag 0x02 marks the beginning-of-stream page, the only one that can carry the identification
    // header.
    if (!(uint8_t(b[5]) & 0x02)) return h.fault = "first page does not begin the stream", h;
    size_t segments = uint8_t(b[26]);
    // With one segment the body starts at 28. The version is then at 29..32, channels at 33, and
    // rate at 34..37.
    size_t body = 27 + segments;
    // The Vorbis identification header is 30 bytes, which covers every offset read below.
    if (b.size() < body + 30) return h.fault = "first page too short", h;
    if (b[body] != 1 || b.compare(body + 1, 6, "vorbis") != 0) return h.fault = "no Vorbis identification packet", h;
    // Little-endian read. Each char goes through uint8_t first so bytes of 0x80 or more do not
    // sign-extend. Bytes 44 AC 00 00 give 44100.
    auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
               uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
    };
    if (u32(body + 7) != 0) return h.fault = "unknown Vorbis version", h;
    h.channels = uint8_t(b[body + 11]);
    h.rate = u32(body + 12);
    h.ok = true;
    return h;
}

// ASSERT inside this void helper returns from the helper only, so the caller's loop still checks
// every remaining sound.
void expectSound(const std::string& relative, int channels) {
    SCOPED_TRACE(relative);
    ASSERT_TRUE(existsExactCase(VANTRO_GAME_DIR, relative)) << "missing from the program folder";
    VorbisHeader h = readVorbisHeader(fs::path(VANTRO_GAME_DIR) / relative);
    ASSERT_TRUE(h.ok) << h.fault;
    // Every sound, effect or music, must be 44100 Hz.
    EXPECT_EQ(h.rate, 44100u);
    EXPECT_EQ(h.channels, channels);
}

// requiredIds are compared exactly, letter case included; extra ids in the file are allowed.
struct TableCase {
    const char* file;
    std::vector<std::string> requiredIds;
};

const TableCase kTables[] = {
    {"data/sounds.tsc",
     {"building_over", "wsiadka", "wysiadka", "monety", "monety_daj", "next_point1", "next_point2",
      "next_point3", "goal1", "goal2", "goal3", "goal4", "goal5", "airplane", "stacja", "no-fuel",
      "malo_wachy", "time-up", "buy", "sell", "stop", "toMuch", "meter", "award", "unlocked", "cabFull",
      "klakson", "engine_stop", "loading", "c1", "c2", "c3", "c4", "Sport-pick-1", "Sport-pick-2",
      "Sport-pick-3", "Shuttle-pick-1", "Shuttle-pick-2", "Shuttle-pick-3", "Tour-pick-1", "Tour-pick-2",
      "Tour-pick-3", "Limo-pick-1", "Limo-pick-2", "Limo-pick-3"}},
    {"data/gui-sounds.tsc",
     {"over", "click", "card_over", "card_picked", "advert", "hot-spot", "magic-music", "special", "gas",
      "turbo", "ass1", "ass2", "ass3", "ass4", "tip1", "tip2", "tip3", "tip4", "card_fly",
      "location_over", "location_click"}},
};

}  // namespace

TEST(SoundFiles, TablesAreWellFormedAndComplete) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.file);
        // Paths in kTables are relative to the program folder.
        std::string text = fileBytes(fs::path(VANTRO_GAME_DIR) / c.file);
        ASSERT_FALSE(text.empty());
        // The reader never looks at a file's last character.
        EXPECT_EQ(text.back(), '\n');
        // Every byte must be ASCII. The uint8_t cast makes bytes of 128 or more, which are
        // negative as plain char, fail the check.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return uint8_t(ch) < 128; }));
        SoundTable t = readTable(text);
        // ASSERT here ends the whole test, so the second table is not checked once the first has a
        // count mismatch.
        ASSERT_EQ(t.count, int(t.entries.size()));
        std::set<std::string> ids;
        for (size_t k = 0; k < t.entries.size(); ++k) {
            // Numbering must be gapless and in file order: snd1, snd3 fails at k = 1 with number
            // 3.
            EXPECT_EQ(t.entries[k].number, int(k) + 1) << "entries must run snd1..sndN in order";
            // set::insert reports false in .second when the id is already present.
            EXPECT_TRUE(ids.insert(t.entries[k].id).second) << "id twice: " << t.entries[k].id;
        }
        for (const std::string& id : c.requiredIds) EXPECT_TRUE(ids.count(id)) << "no sound for id " << id;
    }
}

// Every sound either table lists must have exactly one channel.
TEST(SoundFiles, EveryTableSoundIsAMonoVorbisFile) {
    for (const TableCase& c : kTables)
        for (const TableEntry& e : readTable(fileBytes(fs::path(VANTRO_GAME_DIR) / c.file)).entries)
            expectSound(e.path, 1);
}

// The game loops are checked as mono, and the music files below as stereo.
TEST(SoundFiles, LoopsAndJinglesLoadedByNameExist) {
    for (const char* p : {"sfx/game/fueling.ogg", "sfx/game/engine.ogg", "sfx/game/magnet.ogg",
                          "sfx/game/ignition.ogg"})
        expectSound(p, 1);
    for (const char* p : {"sfx/menu.ogg", "sfx/vantro-menu-map.ogg", "sfx/vantru-gplay2b.ogg",
                          "sfx/vantru-gplay2b-end.ogg", "sfx/cr_intro.ogg", "sfx/cr_loop.ogg",
                          "sfx/inne/intr.ogg"})
        expectSound(p, 2);
}
