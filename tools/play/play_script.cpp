// Reads play scripts into commands, naming the line of the first mistake.
#include "play_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/input.h"

namespace play {

namespace {

struct Verb {
    const char* name;
    Op op;
};

// The first word of a line is matched exactly and case-sensitively against these names.
constexpr Verb kVerbs[] = {
    {"wait", Op::wait},         {"move", Op::move},       {"click", Op::click},
    {"rclick", Op::rclick},     {"wheel", Op::wheel},     {"key", Op::key},
    {"hold", Op::hold},         {"release", Op::release}, {"type", Op::type},
    {"shot", Op::shot},         {"inactive", Op::inactive}, {"active", Op::active},
    {"close", Op::close},       {"end", Op::end},         {"fail", Op::fail},
    {"expect", Op::expect},
};

// Only these spellings pass "expect screen"; the error message in readExpect lists them again and
// must be kept in step.
constexpr const char* kScreens[] = {"title", "map",     "shop",    "level",   "summary",
                                    "awards", "stats",  "options", "credits", "dialog"};

struct CompareName {
    const char* name;
    Compare compare;
};

constexpr CompareName kCompares[] = {
    {"=", Compare::equal},         {"!=", Compare::notEqual}, {"<", Compare::less},
    {"<=", Compare::lessOrEqual}, {">", Compare::greater},   {">=", Compare::greaterOrEqual},
};

// An all-blank string gives ""; for example "  a b \r" gives "a b".
std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

template <typename T>
bool parseNumber(const std::string& word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// "OP N" after money or a profile key; returns an error or "".
std::string readComparison(Command& c, std::istringstream& in, const std::string& what) {
    // Three words are read, and a fourth makes `extra` non-empty; a missing operator or number
    // leaves an empty word that fails the lookup or the parse, so every mistake gets the same
    // usage message.
    std::string op, n, extra;
    in >> op >> n >> extra;
    const std::string usage = "expect " + what + " needs an operator (= != < <= > >=) and a number";
    auto known = std::find_if(std::begin(kCompares), std::end(kCompares),
                              [&](const CompareName& k) { return op == k.name; });
    if (known == std::end(kCompares) || !extra.empty() || !parseNumber(n, c.number)) return usage;
    c.compare = known->compare;
    return "";
}

std::string readExpect(Command& c, const std::string& rest) {
    std::istringstream in(rest);
    std::string what, name, extra;
    in >> what;
    if (what == "screen") {
        c.check = Check::screen;
        in >> name >> extra;
        auto known = std::find(std::begin(kScreens), std::end(kScreens), name);
        if (known == std::end(kScreens) || !extra.empty())
            return "expect screen needs one of title, map, shop, level, summary, awards, stats, options, "
                   "credits, dialog";
        c.text = name;
        return "";
    }
    if (what == "money") {
        c.check = Check::money;
        return readComparison(c, in, "money");
    }
    if (what == "stops") {
        c.check = Check::stops;
        return readComparison(c, in, "stops");
    }
    if (what == "profile") {
        c.check = Check::profile;
        in >> c.text;
        size_t cut = c.text.rfind("::");
        if (cut == std::string::npos || cut == 0 || cut + 2 == c.text.size())
            return "expect profile needs a key GROUP::KEY";
        return readComparison(c, in, "profile " + c.text);
    }
    if (what == "text") {
        c.check = Check::text;
        // Everything after "text" to the end of the line is taken, inner blanks included, then
        // trimmed at both ends.
        std::getline(in >> std::ws, c.text);
        c.text = trim(c.text);
        return c.text.empty() ? "expect text needs the words a drawn text begins with" : "";
    }
    // These checks take no argument, so any word after them is an error.
    const std::pair<const char*, Check> bare[] = {
        {"no-error", Check::noError}, {"texts-inside", Check::textsInside}, {"texts-apart", Check::textsApart},
        {"captions-fit", Check::captionsFit}};
    for (const auto& [word, check] : bare)
        if (what == word) {
            c.check = check;
            in >> extra;
            return extra.empty() ? "" : "expect " + what + " takes nothing after it";
        }
    return "unknown check \"" + what + "\" after expect";
}

// Fills the command from the text after the verb; returns an error or "".
std::string readArguments(Command& c, const std::string& verb, const std::string& rest) {
    switch (c.op) {
        case Op::wait:
            // wait 0 is allowed and lets no frame pass; a negative count is refused.
            if (!parseNumber(rest, c.frames) || c.frames < 0) return "wait needs a frame count";
            return "";
        case Op::wheel:
            // The sign of the notch count is kept; only 0 is refused.
            if (!parseNumber(rest, c.frames) || c.frames == 0) return "wheel needs a number of notches other than 0";
            return "";
        case Op::move:
        case Op::click:
        case Op::rclick: {
            std::istringstream in(rest);
            std::string x, y, extra;
            in >> x >> y >> extra;
            // Coordinates are parsed as floats with no range check against the 800 by 600 space.
            if (!extra.empty() || !parseNumber(x, c.x) || !parseNumber(y, c.y))
                return verb + " needs two numbers, X and Y";
            return "";
        }
        case Op::key:
        case Op::hold:
        case Op::release:
            // The name is looked up first, but an empty name gets its own message before "unknown
            // key"; a negative result means the name is unknown.
            c.key = platform::keyFromName(rest);
            if (rest.empty()) return verb + " needs a key name";
            if (c.key < 0) return "unknown key \"" + rest + "\"";
            return "";
        case Op::type:
        case Op::shot:
        case Op::fail:
            c.text = rest;
            if (rest.empty()) return verb == "shot" ? "shot needs a file name" : verb + " needs some text";
            return "";
        case Op::expect: return readExpect(c, rest);
        default:
            // inactive, active, close and end land here and take no argument.
            return rest.empty() ? "" : verb + " takes nothing after it";
    }
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // A "#" anywhere starts a comment, even inside the text of type, fail or expect text, so
        // those texts cannot contain one.
        std::string content = trim(raw.substr(0, raw.find('#')));
        if (content.empty()) continue;
        size_t gap = content.find_first_of(" \t");
        std::string verb = content.substr(0, gap);
        std::string rest = gap == std::string::npos ? "" : trim(content.substr(gap));
        Command c;
        c.line = line;
        bool known = false;
        // The loop does not stop at a match; the names are distinct, so at most one matches.
        for (const Verb& v : kVerbs)
            if (verb == v.name) {
                c.op = v.op;
                known = true;
            }
        std::string error = known ? readArguments(c, verb, rest) : "unknown command \"" + verb + "\"";
        // The first bad line clears what was read and returns at once, so later lines are never
        // checked.
        if (!error.empty()) {
            script.commands.clear();
            script.errorLine = line;
            script.error = error;
            return script;
        }
        script.commands.push_back(c);
    }
    // Whether any expect line exists is checked only after every line has parsed, and a failure is
    // reported against the whole script with -1.
    bool checks = std::any_of(script.commands.begin(), script.commands.end(),
                              [](const Command& c) { return c.op == Op::expect; });
    if (!checks) {
        script.commands.clear();
        script.errorLine = -1;
        script.error = "the script has no expect line, so it checks nothing";
    }
    return script;
}

const char* compareName(Compare c) {
    for (const CompareName& k : kCompares)
        if (k.compare == c) return k.name;
    // "?" is returned for a value that is not in the table.
    return "?";
}

bool compareHolds(Compare c, double seen, double wanted) {
    switch (c) {
        // Numbers are compared exactly as doubles, so "expect money = 1.5" needs exactly 1.5.
        case Compare::equal: return seen == wanted;
        case Compare::notEqual: return seen != wanted;
        case Compare::less: return seen < wanted;
        case Compare::lessOrEqual: return seen <= wanted;
        case Compare::greater: return seen > wanted;
        case Compare::greaterOrEqual: return seen >= wanted;
    }
    // Reached only by a value outside the listed operators, which then never holds.
    return false;
}

}  // namespace play
