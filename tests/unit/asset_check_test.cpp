// The asset check: every content path the code and the data files name must exist
// in the built program folder, letter case exact.
//
// Paths are found as literals beginning "gfx/", "sfx/" or "data/" (or "Gfx/", which
// the code may spell so and which must then be shipped so): quoted in the
// game's sources (src/**/*.cpp and *.h) and in the data files, or written as a
// block-file value after "=". Some literals are not whole paths and are skipped:
//   - a literal ending in "/" is a folder the code puts a file name after at run
//     time (for example the fonts folder);
//   - a literal whose last part has no extension is a stem the code completes at
//     run time (a number and ".png" appended, as with numbered clouds or frames);
//   - a literal holding "%" or "{" is a format pattern;
//   - the optional partner pictures below, which the game only shows when present
//     and which are deliberately not shipped.
// Besides the literals, the check wants every hand-written data file copied, every
// picture of the art manifest drawn, and the page images of every binary bitmap
// font present.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = VANTRO_GAME_DIR;
// The fixtures live in tests/fixtures of the source tree, two levels below its root.
const fs::path kSourceDir = fs::path(VANTRO_FIXTURES).parent_path().parent_path();

const std::set<std::string> kOptionalFiles = {
    "gfx/partnerScreen.jpg",
    "gfx/partnerScreen2.jpg",
};

struct Reference {
    std::string path;
    std::string where;  // file:line that names it
};

bool isWholePath(const std::string& path) {
    if (path.empty() || path.back() == '/') return false;
    if (path.find_first_of("%{") != std::string::npos) return false;
    const std::string last = path.substr(path.rfind('/') + 1);
    return last.find('.') != std::string::npos && !kOptionalFiles.contains(path);
}

std::string trimRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
    return text;
}

// Every content path named on one line, quoted or after "=".
std::vector<std::string> namedPaths(const std::string& text) {
    static const std::regex quoted(R"re("((?:[Gg]fx|sfx|data)/[^"\n]*)")re");
    static const std::regex assigned(R"re(=[ \t]*((?:[Gg]fx|sfx|data)/[^"\n]*)$)re");
    const std::string line = trimRight(text);
    std::vector<std::string> paths;
    for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it) paths.push_back((*it)[1].str());
    std::smatch match;
    if (std::regex_search(line, match, assigned)) paths.push_back(trimRight(match[1].str()));
    return paths;
}

void collectReferences(const fs::path& file, std::vector<Reference>& out) {
    std::istringstream lines(fileBytes(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = fs::relative(file, kSourceDir).generic_string() + ":" + std::to_string(number);
        for (const std::string& path : namedPaths(line)) out.push_back({path, where});
    }
}

std::vector<fs::path> filesUnder(const fs::path& root, const std::vector<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (extensions.empty() || std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The page file names of a binary bitmap font ("BMF" followed by blocks of type,
// 32-bit little-endian size and data; block 3 holds the zero-terminated names).
std::vector<std::string> fontPages(const fs::path& font) {
    const std::string bytes = fileBytes(font);
    std::vector<std::string> pages;
    if (bytes.size() < 4 || bytes.compare(0, 3, "BMF") != 0) return pages;
    size_t at = 4;
    while (at + 5 <= bytes.size()) {
        const auto type = static_cast<unsigned char>(bytes[at]);
        uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[at + 1 + i]);
        at += 5;
        if (size > bytes.size() - at) break;
        if (type == 3) {
            std::istringstream names(bytes.substr(at, size));
            for (std::string name; std::getline(names, name, '\0');)
                if (!name.empty()) pages.push_back(name);
        }
        at += size;
    }
    return pages;
}

// The outputs the art manifest promises: the last field of every entry line.
std::vector<Reference> artOutputs() {
    std::vector<Reference> out;
    const fs::path manifest = kSourceDir / "content/art/manifest.txt";
    static const std::regex entry(R"re(^\s*[0-9]+x[0-9]+\s+\S+\s+([Gg]fx/.*\S)\s*$)re");
    std::istringstream lines(fileBytes(manifest));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_match(line, match, entry))
            out.push_back({match[1].str(), "content/art/manifest.txt:" + std::to_string(number)});
    }
    return out;
}

std::string describeMissing(const std::vector<Reference>& references) {
    std::set<std::string> seen;
    std::string missing;
    for (const auto& ref : references) {
        if (!isWholePath(ref.path) || fs::is_regular_file(kGameDir / ref.path)) continue;
        if (seen.insert(ref.path).second) missing += "  " + ref.path + "  (named at " + ref.where + ")\n";
    }
    return missing;
}

}  // namespace

TEST(AssetCheck, SkipsOnlyPathsBuiltAtRunTime) {
    const struct {
        const char* path;
        bool whole;
    } cases[] = {
        {"gfx/gui/mouse.png", true},          {"gfx/logo/czerw z cieniem.png", true},
        {"data/texts.txt", true},              {"gfx/fonts/", false},
        {"gfx/title/cloud", false},            {"gfx/branding/partnerscreen-", false},
        {"gfx/frame%d.png", false},            {"gfx/partnerScreen.jpg", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWholePath(c.path), c.whole) << c.path;
}

// A path spelt with a capital "Gfx/" is checked as spelt: on a case-sensitive
// file system the game opens exactly that.
TEST(AssetCheck, FindsPathsWhateverTheCaseOfTheirFolder) {
    EXPECT_EQ(namedPaths(R"(load("Gfx/shop/hud1/up.png", "gfx/a.png");)"),
              (std::vector<std::string>{"Gfx/shop/hud1/up.png", "gfx/a.png"}));
    EXPECT_EQ(namedPaths("\tgfx = Gfx/x.png  "), (std::vector<std::string>{"Gfx/x.png"}));
    EXPECT_TRUE(namedPaths(R"("GFX/x.png")").empty());
}

TEST(AssetCheck, EveryNamedContentFileIsInTheProgramFolder) {
    ASSERT_TRUE(fs::is_directory(kGameDir)) << kGameDir;
    std::vector<Reference> references;
    for (const auto& file : filesUnder(kSourceDir / "src", {".cpp", ".h"})) collectReferences(file, references);
    for (const auto& file : filesUnder(kGameDir / "data", {})) collectReferences(file, references);
    for (const auto& file : filesUnder(kSourceDir / "content/data", {})) {
        const std::string rel = fs::relative(file, kSourceDir / "content").generic_string();
        references.push_back({rel, "content/" + rel});
        collectReferences(file, references);
    }
    for (const auto& output : artOutputs()) references.push_back(output);
    for (const auto& font : filesUnder(kGameDir / "gfx", {".fnt"})) {
        const std::string folder = fs::relative(font.parent_path(), kGameDir).generic_string();
        for (const auto& page : fontPages(font))
            references.push_back({folder + "/" + page, fs::relative(font, kGameDir).generic_string()});
    }
    const std::string missing = describeMissing(references);
    EXPECT_TRUE(missing.empty()) << "Missing from " << kGameDir.string() << ":\n" << missing;
}
