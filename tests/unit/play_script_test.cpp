// The runner's script: what each line reads as, which lines are refused, and
// how the player spreads the commands over frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "platform/display.h"
#include "platform/input.h"
#include "play_script.h"
#include "script_player.h"

using namespace play;

namespace {

// The script below has twenty lines. The comment line, the blank line, the trailing "# pointer"
// comment, the leading spaces and the CRLF ending are all dropped, which leaves 18 commands.
TEST(PlayScript, ReadsEveryCommand) {
    ParsedScript s = parseScript(
        "# start\n"
        "wait 30\n"
        "  move 10 20.5   # pointer\n"
        "click 400 300\r\n"
        "rclick 1 2\n"
        "key Escape\n"
        "hold Left Alt\n"
        "release Left Alt\n"
        "type Ann Lee\n"
        "shot title/first.png\n"
        "\n"
        "inactive\nactive\nclose\nend\n"
        "expect screen map\n"
        "expect money >= 12.5\n"
        "expect profile profile::stats::customers != 0\n"
        "expect texts-apart\n"
        "expect captions-fit\n");
    // An errorLine of 0 means the whole script was read without an error.
    ASSERT_EQ(s.errorLine, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 18u);
    const Command& c = s.commands[0];
    EXPECT_EQ(c.op, Op::wait);
    EXPECT_EQ(c.frames, 30);
    EXPECT_EQ(c.line, 2);
    EXPECT_EQ(s.commands[1].op, Op::move);
    // Pointer coordinates may be fractional.
    EXPECT_FLOAT_EQ(s.commands[1].y, 20.5f);
    EXPECT_EQ(s.commands[2].op, Op::click);
    EXPECT_FLOAT_EQ(s.commands[2].x, 400.0f);
    EXPECT_EQ(s.commands[4].key, platform::key::Escape);
    // A key name may contain a space: "Left Alt" reads as LAlt. Likewise, type keeps the inner
    // space of "Ann Lee".
    EXPECT_EQ(s.commands[5].key, platform::key::LAlt);
    EXPECT_EQ(s.commands[6].op, Op::release);
    EXPECT_EQ(s.commands[7].text, "Ann Lee");
    EXPECT_EQ(s.commands[8].text, "title/first.png");
    // Commands 9 to 12 are inactive, active, close and end, in that order.
    EXPECT_EQ(s.commands[12].op, Op::end);
    EXPECT_EQ(s.commands[13].check, Check::screen);
    EXPECT_EQ(s.commands[13].text, "map");
    EXPECT_EQ(s.commands[14].compare, Compare::greaterOrEqual);
    EXPECT_DOUBLE_EQ(s.commands[14].number, 12.5);
    EXPECT_EQ(s.commands[15].text, "profile::stats::customers");
    EXPECT_EQ(s.commands[15].compare, Compare::notEqual);
    EXPECT_EQ(s.commands[16].check, Check::textsApart);
    EXPECT_EQ(s.commands[17].check, Check::captionsFit);
}

// A script without any expect line is refused as a whole, even though every line in it is well
// formed.
TEST(PlayScript, RefusesAScriptThatChecksNothing) {
    ParsedScript s = parseScript("wait 10\nclick 1 2\nend\n");
    // An errorLine of -1 marks an error that belongs to the whole script rather than to one line.
    EXPECT_EQ(s.errorLine, -1);
    EXPECT_EQ(s.error, "the script has no expect line, so it checks nothing");
    EXPECT_TRUE(s.commands.empty());
}

TEST(PlayScript, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Several cases check edge forms. "wait 2x" has trailing characters, and a negative count is
    // refused as well. In "shot # nothing left" the comment is stripped first, leaving no name.
    // "=>" is not one of the six operators. "a::" has an empty key after the group. "expect text"
    // followed only by spaces has no words.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait needs a frame count"},
        {"wait -2", "wait needs a frame count"},
        {"wait 2x", "wait needs a frame count"},
        {"move 10", "move needs two numbers, X and Y"},
        {"click 1 2 3", "click needs two numbers, X and Y"},
        {"rclick a b", "rclick needs two numbers, X and Y"},
        {"wheel", "wheel needs a number of notches other than 0"},
        {"wheel 0", "wheel needs a number of notches other than 0"},
        {"key", "key needs a key name"},
        {"hold NoSuchKey", "unknown key \"NoSuchKey\""},
        {"type", "type needs some text"},
        {"shot # nothing left", "shot needs a file name"},
        {"end now", "end takes nothing after it"},
        {"expect", "unknown check \"\" after expect"},
        {"expect fun", "unknown check \"fun\" after expect"},
        {"expect screen garage",
         "expect screen needs one of title, map, shop, level, summary, awards, stats, options, credits, dialog"},
        {"expect money 5", "expect money needs an operator (= != < <= > >=) and a number"},
        {"expect money => 5", "expect money needs an operator (= != < <= > >=) and a number"},
        {"expect money = five", "expect money needs an operator (= != < <= > >=) and a number"},
        {"expect profile cash > 1", "expect profile needs a key GROUP::KEY"},
        {"expect profile a:: > 1", "expect profile needs a key GROUP::KEY"},
        {"expect profile a::b >", "expect profile a::b needs an operator (= != < <= > >=) and a number"},
        {"expect no-error now", "expect no-error takes nothing after it"},
        {"expect text  ", "expect text needs the words a drawn text begins with"},
    };
    for (const Case& c : cases) {
        ParsedScript s = parseScript(std::string("wait 1\n\n") + c.line + "\nexpect no-error\n");
        EXPECT_EQ(s.errorLine, 3) << c.line;
        EXPECT_EQ(s.error, c.message) << c.line;
        // Any refused line empties the command list, so a partly read script never runs.
        EXPECT_TRUE(s.commands.empty());
    }
}

// A game whose every observation the test sets.
struct FakeView : GameView {
    // The why text defaults to "no such key". It is what a failing profile check shows when no
    // number is stored.
    std::string shown, error, why = "no such key";
    double cash = 0;
    int queued = 0;
    std::optional<double> stored;
    std::vector<platform::DrawnText> drawn;

    std::string screen() const override { return shown; }
    double money() const override { return cash; }
    int stops() const override { return queued; }
    // The key is ignored. The why text is handed back whether or not a number is stored.
    std::optional<double> profileNumber(const std::string&, std::string& whyNot) const override {
        whyNot = why;
        return stored;
    }
    std::string firstError() const override { return error; }
    std::span<const platform::DrawnText> texts() const override { return drawn; }
};

// The baseline is set at the bottom, so the text has no descenders. Equal strings hash to equal
// ids.
platform::DrawnText drawnText(const char* text, float left, float top, float right, float bottom) {
    platform::DrawnText t;
    t.left = left, t.top = top, t.right = right, t.bottom = bottom, t.baseline = bottom;
    t.id = std::hash<std::string>{}(text);
    // snprintf copies only as much of the text as fits in start and always ends it with a null
    // character.
    std::snprintf(t.start, sizeof t.start, "%s", text);
    return t;
}

// A caption drawn at the text's rectangle on a button covering `button`.
platform::DrawnText caption(const char* text, float left, float top, float right, float bottom,
                            platform::Box button) {
    platform::DrawnText t = drawnText(text, left, top, right, bottom);
    // Only texts marked as captions are measured against their button. The captions-fit cases show
    // a plain text passing even when it lies off screen.
    t.captions = true;
    t.button = button;
    return t;
}

// The same text standing on `baseline`, its descenders reaching below.
platform::DrawnText descending(platform::DrawnText t, float baseline) {
    // A baseline above the bottom gives the depth of the descenders. For example, a bottom of 215
    // with a baseline of 208 reaches 7 pixels below.
    t.baseline = baseline;
    return t;
}

// SetUp clears the pressed keys, the mouse state and the origin, so one test's presses and offsets
// never show in the next.
class ScriptPlayerTest : public ::testing::Test {
protected:
    FakeView view;
    void SetUp() override {
        platform::flushKeys();
        platform::flushMouse();
        platform::setOrigin(0, 0);
    }
    // The appended "expect no-error" lets every script pass the rule that a script must check
    // something. The player gets "." as its folder and the fake view as the game.
    ScriptPlayer playerFor(const std::string& text) {
        ParsedScript s = parseScript(text + "expect no-error\n");
        EXPECT_EQ(s.errorLine, 0) << s.error;
        return ScriptPlayer(s.commands, ".", view);
    }
};

// The trace runs as follows. Frame 1 presses the button. Frame 2 releases it and is the first
// frame of the wait. Frame 3 is the second waited frame. Frame 4 presses Escape. Frame 5 releases
// it, the expect holds, and the script ends.
TEST_F(ScriptPlayerTest, PressesLastOneFrameAndWaitsCountFrames) {
    ScriptPlayer p = playerFor("click 10 20\nwait 2\nkey Escape\n");
    EXPECT_EQ(p.onFrame(), StepResult::running);  // the press is in
    EXPECT_TRUE(platform::mouseDown(platform::MOUSE_LEFT));
    EXPECT_EQ(platform::mouseHit(platform::MOUSE_LEFT), 1);
    EXPECT_FLOAT_EQ(platform::mouseX(), 10.0f);
    EXPECT_EQ(p.onFrame(), StepResult::running);  // released, wait begins
    EXPECT_FALSE(platform::mouseDown(platform::MOUSE_LEFT));
    EXPECT_EQ(p.onFrame(), StepResult::running);  // key pressed after two frames
    EXPECT_FALSE(platform::keyDown(platform::key::Escape));
    EXPECT_EQ(p.onFrame(), StepResult::running);
    EXPECT_TRUE(platform::keyDown(platform::key::Escape));
    EXPECT_EQ(p.onFrame(), StepResult::ended);  // released, and the script ran out
    EXPECT_FALSE(platform::keyDown(platform::key::Escape));
    // The single one-frame press still counts as one hit.
    EXPECT_EQ(platform::keyHit(platform::key::Escape), 1);
}

TEST_F(ScriptPlayerTest, PointerPositionsGetTheOriginAdded) {
    // The origin is added to script positions: y 50 with an origin of 20 reaches the pointer as
    // 70.
    platform::setOrigin(0, 20);
    ScriptPlayer p = playerFor("move 100 50\nwait 1\n");
    EXPECT_EQ(p.onFrame(), StepResult::running);
    EXPECT_FLOAT_EQ(platform::mouseY(), 70.0f);
    platform::setOrigin(0, 0);
}

TEST_F(ScriptPlayerTest, WheelTurnsTheWheelPosition) {
    const int before = platform::mouseZ();
    ScriptPlayer p = playerFor("wheel -2\nwheel 3\nwait 1\n");
    EXPECT_EQ(p.onFrame(), StepResult::running);
    // Both wheel commands run in the same frame: -2 and then +3 move the wheel by +1 in total.
    EXPECT_EQ(platform::mouseZ(), before + 1);
}

TEST_F(ScriptPlayerTest, EndStopsBeforeLaterCommands) {
    ScriptPlayer p = playerFor("close\nend\nclose\n");
    // Any close request left from earlier is taken first, so the next check sees only this
    // script's request.
    platform::takeCloseRequest();
    EXPECT_EQ(p.onFrame(), StepResult::ended);
    EXPECT_TRUE(platform::takeCloseRequest());
    // After end, the later close never runs, and every further frame reports ended.
    EXPECT_EQ(p.onFrame(), StepResult::ended);
    EXPECT_FALSE(platform::takeCloseRequest());
}


TEST_F(ScriptPlayerTest, AnExpectThatHoldsCarriesOnAndOneThatFailsEndsTheRunNamingTheLine) {
    struct Case {
        const char* line;
        std::function<void(FakeView&)> game;
        // Worked edges for these cases: "$120" ends at 812, past the 800-wide screen, and "Go"
        // starts at -2, above it. "Fare" and "Tip" meeting at x 50 only touch, but a second "Tip"
        // starting at 49,29 overlaps "Fare" by one pixel.
        const char* failure;  // "" when the expect holds
    };
    const auto title = [](FakeView& v) { v.shown = "title"; };
    // Money of 14 is shown in a failure message without decimals, as "saw 14".
    const auto cash = [](FakeView& v) { v.cash = 14; };
    // When the view stores no number, the failure shows the view's why text instead of a value.
    const auto stored = [](FakeView& v) { v.stored = 3; };
    // Captions must stay 4 pixels inside their button. "Play" at 104 to 176 and 24 to 36 sits
    // exactly at the limits of the button 100 to 180 and 20 to 40. "Go" fails because its top of
    // 12 is above 14. For "amy" the limit is 218 - 4 = 214: a baseline of 208 with a bottom of 215
    // fits, but a bottom of 219 passes the button. "Ok" with a baseline of 216 fails.
    const Case cases[] = {
        {"expect screen title", title, ""},
        {"expect screen map", title, "expected screen map, saw title"},
        {"expect screen map", [](FakeView&) {}, "expected screen map, saw no screen"},
        {"expect money = 14", cash, ""},
        {"expect money > 14", cash, "expected money > 14, saw 14"},
        {"expect money <= 13.5", cash, "expected money <= 13.5, saw 14"},
        {"expect money != 0", [](FakeView&) {}, "expected money != 0, saw 0"},
        {"expect stops = 0", [](FakeView&) {}, ""},
        {"expect stops = 0", [](FakeView& v) { v.queued = 1; }, "expected stops = 0, saw 1"},
        {"expect profile profile::stats::customers >= 1", stored, ""},
        {"expect profile profile::stats::customers < 3", stored,
         "expected profile profile::stats::customers < 3, saw 3"},
        {"expect profile profile::stats::customers >= 1", [](FakeView&) {},
         "expected profile profile::stats::customers >= 1, saw no such key"},
        {"expect no-error", [](FakeView&) {}, ""},
        {"expect no-error", [](FakeView& v) { v.error = "ERROR: Cannot read file x\n"; },
         "expected no error, saw ERROR: Cannot read file x"},
        {"expect text Your progress cannot",
         [](FakeView& v) { v.drawn = {drawnText("Play", 0, 0, 9, 9), drawnText("Your progress cannot be", 0, 0, 9, 9)}; },
         ""},
        // Only the first 47 characters of a drawn text are kept to compare.
        {"expect text 0123456789012345678901234567890123456789012345678 and on",
         [](FakeView& v) { v.drawn = {drawnText("0123456789012345678901234567890123456789012345678", 0, 0, 9, 9)}; },
         ""},
        {"expect text Saved", [](FakeView& v) { v.drawn = {drawnText("Play", 0, 0, 9, 9), drawnText("Save", 0, 0, 9, 9)}; },
         "expected a text beginning \"Saved\", saw \"Play\", \"Save\""},
        {"expect text Saved", [](FakeView&) {}, "expected a text beginning \"Saved\", saw no text"},
        {"expect texts-inside", [](FakeView& v) { v.drawn = {drawnText("Play", 0, 0, 800, 600)}; }, ""},
        {"expect texts-inside", [](FakeView& v) { v.drawn = {drawnText("$120", 760, 10, 812, 30)}; },
         "expected every text inside the 800x600 screen, saw \"$120\" at (760,10)-(812,30)"},
        {"expect texts-inside", [](FakeView& v) { v.drawn = {drawnText("Go", 10, -2, 40, 20)}; },
         "expected every text inside the 800x600 screen, saw \"Go\" at (10,-2)-(40,20)"},
        {"expect texts-apart",
         [](FakeView& v) {
             // Touching edges and the same text drawn twice (a shadow) are apart.
             v.drawn = {drawnText("Fare", 10, 10, 50, 30), drawnText("Tip", 50, 10, 80, 30),
                        drawnText("Fare", 8, 8, 48, 28)};
         },
         ""},
        {"expect texts-apart",
         [](FakeView& v) { v.drawn = {drawnText("Fare", 10, 10, 50, 30), drawnText("Tip", 49, 29, 80, 50)}; },
         "expected texts apart, saw \"Fare\" at (10,10)-(50,30) over \"Tip\" at (49,29)-(80,50)"},
        {"expect captions-fit",
         [](FakeView& v) {
             // A caption just clear of its button's 4-pixel rim fits; a plain text may lie anywhere.
             v.drawn = {caption("Play", 104, 24, 176, 36, {100, 20, 180, 40}), drawnText("Far", -9, 0, 900, 9)};
         },
         ""},
        {"expect captions-fit",
         [](FakeView& v) { v.drawn = {caption("Back to the map", 330, 440, 500, 470, {340, 430, 490, 480})}; },
         "expected every caption inside its button clear of its rim, saw \"Back to the map\" at (330,440)-(500,470) "
         "on a button at (340,430)-(490,480)"},
        {"expect captions-fit",
         [](FakeView& v) {
             // The tail of a "y" may reach into the rim, but not past the button.
             v.drawn = {descending(caption("amy", 541, 194, 602, 215, {442, 182, 702, 218}), 208)};
         },
         ""},
        {"expect captions-fit",
         [](FakeView& v) { v.drawn = {descending(caption("amy", 541, 198, 602, 219, {442, 182, 702, 218}), 212)}; },
         "expected every caption inside its button clear of its rim, saw \"amy\" at (541,198)-(602,219) on a button "
         "at (442,182)-(702,218)"},
        {"expect captions-fit",
         [](FakeView& v) { v.drawn = {descending(caption("Ok", 541, 196, 602, 216, {442, 182, 702, 218}), 216)}; },
         "expected every caption inside its button clear of its rim, saw \"Ok\" at (541,196)-(602,216) on a button "
         "at (442,182)-(702,218)"},
        {"expect captions-fit",
         [](FakeView& v) { v.drawn = {caption("Go", 10, 12, 40, 27, {0, 10, 50, 30})}; },
         "expected every caption inside its button clear of its rim, saw \"Go\" at (10,12)-(40,27) on a button at "
         "(0,10)-(50,30)"},
    };
    for (const Case& c : cases) {
        // The view is reset for every case, so no field set by one case carries over to the next.
        view = FakeView{};
        c.game(view);
        ScriptPlayer p = playerFor(std::string("wait 1\n\n") + c.line + "\nclose\n");
        platform::takeCloseRequest();
        EXPECT_EQ(p.onFrame(), StepResult::running);
        // An empty failure text means the expect is meant to hold.
        bool holds = *c.failure == 0;
        EXPECT_EQ(p.onFrame(), holds ? StepResult::ended : StepResult::failed) << c.line;
        EXPECT_EQ(p.error(), holds ? "" : std::string("line 3: ") + c.failure) << c.line;
        EXPECT_EQ(platform::takeCloseRequest(), holds) << c.line << ": nothing after a false expect runs";
    }
}

}  // namespace
