// The expect lines judged against a view of the game, each failure worded as
// what was expected and what was seen.
#include <cstdio>
#include <string>
#include <string_view>

#include "game_view.h"
#include "play_script.h"

namespace play {

namespace {
// Bounds used by textsInside.
constexpr float kScreenW = 800, kScreenH = 600;

// %g prints 5 as "5" and 0.25 as "0.25", switching to exponent form beyond six significant digits.
std::string number(double n) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", n);
    return text;
}

// Longer descriptions are cut to fit the 160-byte buffer.
std::string describe(const platform::DrawnText& t) {
    char text[160];
    std::snprintf(text, sizeof text, "\"%s\" at (%g,%g)-(%g,%g)", t.start, double(t.left), double(t.top),
                  double(t.right), double(t.bottom));
    return text;
}

bool overlap(const platform::DrawnText& a, const platform::DrawnText& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string compared(const Command& c, const std::string& what, double seen) {
    // An empty string means the check passed.
    if (compareHolds(c.compare, seen, c.number)) return "";
    return "expected " + what + " " + compareName(c.compare) + " " + number(c.number) + ", saw " + number(seen);
}

std::string textsInside(std::span<const platform::DrawnText> texts) {
    // Only the first text found outside is reported.
    for (const platform::DrawnText& t : texts)
        if (t.left < 0 || t.top < 0 || t.right > kScreenW || t.bottom > kScreenH)
            return "expected every text inside the 800x600 screen, saw " + describe(t);
    return "";
}

std::string textsApart(std::span<const platform::DrawnText> texts) {
    // Each pair is tested once, and pairs sharing an id are never reported.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].id != texts[j].id && overlap(texts[i], texts[j]))
                return "expected texts apart, saw " + describe(texts[i]) + " over " + describe(texts[j]);
    return "";
}
// A caption's letters keep clear of its button's rim, this many pixels
// wide; only a descender (the tail of a "y") may reach into the rim, as
// long as it stays on the button.
constexpr float kRim = 4;

std::string captionsFit(std::span<const platform::DrawnText> texts) {
    for (const platform::DrawnText& t : texts) {
        const platform::Box& b = t.button;
        // Left, top, right and baseline must stay kRim inside the button, but bottom only has to
        // stay on it. With the button's bottom at 40, baseline may reach 36 and bottom 40.
        if (t.captions && (t.left < b.left + kRim || t.top < b.top + kRim || t.right > b.right - kRim ||
                           t.baseline > b.bottom - kRim || t.bottom > b.bottom))
            return "expected every caption inside its button clear of its rim, saw " + describe(t) + " on a button at (" +
                   number(b.left) + "," + number(b.top) + ")-(" + number(b.right) + "," + number(b.bottom) + ")";
    }
    return "";
}
// Only the first characters of a drawn text are kept, so longer words are
// matched as far as those go.
std::string shownText(std::span<const platform::DrawnText> texts, const std::string& words) {
    // wanted is cut to the stored prefix's capacity minus its terminating null, so an expected
    // phrase longer than what is kept still matches.
    const std::string_view wanted = std::string_view(words).substr(0, sizeof(platform::DrawnText::start) - 1);
    for (const platform::DrawnText& t : texts)
        if (std::string_view(t.start).starts_with(wanted)) return "";
    std::string seen;
    // Lists every text seen, to word the failure.
    for (const platform::DrawnText& t : texts) seen += (seen.empty() ? "\"" : ", \"") + std::string(t.start) + "\"";
    return "expected a text beginning \"" + words + "\", saw " + (seen.empty() ? "no text" : seen);
}
}  // namespace

// Returns an empty string when the expectation holds, else one sentence saying what was expected
// and what was seen.
std::string failedExpectation(const Command& c, const GameView& view) {
    switch (c.check) {
        case Check::screen: {
            std::string seen = view.screen();
            // The screen must match exactly.
            if (seen == c.text) return "";
            return "expected screen " + c.text + ", saw " + (seen.empty() ? "no screen" : seen);
        }
        case Check::money: return compared(c, "money", view.money());
        case Check::stops: return compared(c, "stops", view.stops());
        case Check::profile: {
            std::string why;
            // When there is no number, profileNumber leaves the reason in why.
            std::optional<double> seen = view.profileNumber(c.text, why);
            if (!seen) return "expected profile " + c.text + " " + compareName(c.compare) + " " + number(c.number) +
                              ", saw " + why;
            return compared(c, "profile " + c.text, *seen);
        }
        case Check::text: return shownText(view.texts(), c.text);
        case Check::noError: {
            std::string seen = view.firstError();
            while (!seen.empty() && (seen.back() == '\n' || seen.back() == '\r')) seen.pop_back();
            return seen.empty() ? "" : "expected no error, saw " + seen;
        }
        case Check::textsInside: return textsInside(view.texts());
        case Check::textsApart: return textsApart(view.texts());
        case Check::captionsFit: return captionsFit(view.texts());
    }
    // Reached only for a check value outside the listed cases.
    return "";
}

}  // namespace play
