// The block-file reader. Nothing is trimmed anywhere: a blank before "=" or
// around "</>" is part of the line, exactly as the files are authored.
#include "frame/block_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "frame/split_string.h"
#include "frame/tsc.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {

// Each byte from 0x80 up becomes two bytes: 0xE9 becomes 0xC3 0xA9. Lower bytes are copied as they
// are.
std::string latin1ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Every line feed or zero byte ends a line, even an empty one, so lines are numbered as in the
// file. A last line without a terminator is kept only if it is not empty, so a trailing line feed
// adds no extra line.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n' || c == '\0') {
            lines.push_back(latin1ToUtf8(line));
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(latin1ToUtf8(line));
    return lines;
}

// "</>" and "<>" count as tags as well.
bool isTagLine(const std::string& line) {
    return !line.empty() && line.front() == '<' && line.back() == '>';
}

void addEntry(TBlock& block, const std::string& line) {
    std::vector<std::string> pieces = splitString(line, "=");
    if (pieces.empty()) return;
    // Only the first and last pieces are kept. A line that splitString leaves in one piece gets
    // that piece as both its key and its value.
    block.entries.push_back({pieces.front(), pieces.back()});
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is above any radix in use, so a non-digit ends the digit loop in readDigits.
    return 99;
}

}  // namespace

namespace {

// Why a line inside a block looks like a mistake, or "" when it looks fine.
std::string doubtAbout(const std::string& line) {
    // Empty lines and any line with an "=" are never reported.
    if (line.empty() || line.find('=') != std::string::npos) return "";
    if (line.find("</>") != std::string::npos) return "\"" + line + "\" does not close the block: only \"</>\" alone does";
    if (isTagLine(line)) return "the tag " + line + " stands inside a block that has no \"</>\" before it";
    return "\"" + line + "\" has no \"=\"";
}

}  // namespace

// Outside a block, only tag lines count: each one opens a block and all other lines are skipped.
// Inside a block, only an exact "</>" closes it, and every other line is added as an entry,
// reported or not.
std::vector<TBlock> parseBlockFile(const std::string& bytes, std::vector<std::string>* problems) {
    std::vector<TBlock> blocks;
    bool inside = false;
    int number = 0, opened = 0;
    auto note = [&](int at, const std::string& what) {
        if (problems) problems->push_back("line " + std::to_string(at) + ": " + what);
    };
    for (const std::string& line : splitLines(bytes)) {
        ++number;
        if (!inside) {
            if (isTagLine(line)) {
                blocks.push_back({line, {}, {}});
                inside = true;
                opened = number;
                // A stray "</>" is still taken as the tag of a new block, so the lines after it
                // become its entries.
                if (line == "</>") note(number, "a \"</>\" outside any block opens one");
            }
        } else if (line == "</>") {
            inside = false;
        } else {
            if (const std::string doubt = doubtAbout(line); !doubt.empty()) note(number, doubt);
            addEntry(blocks.back(), line);
        }
    }
    // A block whose tag is "</>" that is cut off by the end of the file gets no second note, since
    // its opening line was already reported.
    if (inside && blocks.back().tag != "</>") note(opened, "the block " + blocks.back().tag + " is never closed with \"</>\"");
    return blocks;
}

std::vector<TBlock> readBlockFile(const std::string& path) {
    std::string why;
    auto bytes = platform::readBytes(path, platform::dataFileLimit, &why);
    if (!bytes) platform::fatal("ERROR: Cannot read the block file \"" + platform::shortenedPath(path) + "\": " + why);
    std::vector<std::string> problems;
    std::vector<TBlock> blocks = parseBlockFile(*bytes, &problems);
    // Each block keeps its path for the error that position raises.
    for (TBlock& block : blocks) block.file = path;
    for (const std::string& problem : problems) platform::diagnostic(path + " " + problem + "\n");
    return blocks;
}

const std::string* TBlock::find(const std::string& key) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->key == key) return &it->value;
    return nullptr;
}

std::string TBlock::text(const std::string& key, const std::string& otherwise) const {
    const std::string* v = find(key);
    return v ? *v : otherwise;
}

int TBlock::whole(const std::string& key, int otherwise) const {
    const std::string* v = find(key);
    return v ? readWholeNumber(*v) : otherwise;
}

float TBlock::fraction(const std::string& key, float otherwise) const {
    const std::string* v = find(key);
    return v ? readFraction(*v) : otherwise;
}

namespace {

struct WholeNumber {
    uint32_t wrapped = 0;  // as a 32-bit register holds absurdly long digit runs
    uint64_t held = 0;     // the same, held at a ceiling far beyond any position
    bool negative = false;
};

// "-$1F" reads as negative hexadecimal 31, "%101" as 5, and "12ab" as 12; a sign followed by
// nothing reads as 0.
WholeNumber readDigits(const std::string& value) {
    WholeNumber n;
    size_t i = value.find_first_not_of(" \t");
    if (i == std::string::npos) return n;
    if (value[i] == '-' || value[i] == '+') n.negative = value[i++] == '-';
    unsigned radix = 10;
    if (i < value.size() && value[i] == '$') radix = 16, ++i;
    else if (i < value.size() && value[i] == '%') radix = 2, ++i;
    // Capping at 2^40 keeps held from overflowing: 2^40 times 16 plus 15 still fits in 64 bits.
    constexpr uint64_t ceiling = uint64_t(1) << 40;
    for (; i < value.size() && unsigned(digitValue(value[i])) < radix; ++i) {
        n.wrapped = n.wrapped * radix + uint32_t(digitValue(value[i]));
        n.held = std::min(ceiling, n.held * radix + uint64_t(digitValue(value[i])));
    }
    return n;
}

}  // namespace

int readWholeNumber(const std::string& value) {
    const WholeNumber n = readDigits(value);
    // Negating in unsigned arithmetic wraps modulo 2^32 with no signed overflow, so "-5" gives -5.
    return n.negative ? int(0u - n.wrapped) : int(n.wrapped);
}

int TBlock::position(const std::string& key) const {
    const std::string* v = find(key);
    if (!v) return 0;
    const WholeNumber n = readDigits(*v);
    // The check uses the capped value, so a long digit run is compared at the ceiling instead of
    // as its wrapped low bits.
    if (n.held > uint64_t(positionLimit))
        throw DataError("ERROR: The key " + key + " of " + tag + " holds " + platform::shortenedValue(*v) + ", not within -" +
                        std::to_string(int(positionLimit)) + " to " + std::to_string(int(positionLimit)) + ", in " +
                        platform::shortenedPath(file));
    return n.negative ? -int(n.held) : int(n.held);
}

float readFraction(const std::string& value) {
    size_t i = value.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    // A '+' is skipped by hand, since from_chars does not accept a leading plus sign.
    if (value[i] == '+') ++i;
    float f = 0;
    // from_chars does not depend on the locale. On failure f keeps 0, and any text after the
    // number is ignored, so "1.5px" gives 1.5.
    std::from_chars(value.data() + i, value.data() + value.size(), f);
    return f;
}

std::array<int, 3> readColor(const std::string& value) {
    std::vector<std::string> pieces = splitString(value, ",");
    std::array<int, 3> rgb{0, 0, 0};
    // Pieces after the third are ignored.
    for (size_t i = 0; i < 3 && i < pieces.size(); ++i) rgb[i] = readWholeNumber(pieces[i]);
    return rgb;
}
