// The runner's script: what each line reads as, which lines are refused, and
// how the player spreads the commands over frames.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/input.h"
#include "play_script.h"
#include "script_player.h"

using namespace play;

namespace {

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
        "inactive\nactive\nclose\nend\n");
    ASSERT_EQ(s.errorLine, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 13u);
    const Command& c = s.commands[0];
    EXPECT_EQ(c.op, Op::wait);
    EXPECT_EQ(c.frames, 30);
    EXPECT_EQ(c.line, 2);
    EXPECT_EQ(s.commands[1].op, Op::move);
    EXPECT_FLOAT_EQ(s.commands[1].y, 20.5f);
    EXPECT_EQ(s.commands[2].op, Op::click);
    EXPECT_FLOAT_EQ(s.commands[2].x, 400.0f);
    EXPECT_EQ(s.commands[4].key, platform::key::Escape);
    EXPECT_EQ(s.commands[5].key, platform::key::LAlt);
    EXPECT_EQ(s.commands[6].op, Op::release);
    EXPECT_EQ(s.commands[7].text, "Ann Lee");
    EXPECT_EQ(s.commands[8].text, "title/first.png");
    EXPECT_EQ(s.commands[12].op, Op::end);
}

TEST(PlayScript, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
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
    };
    for (const Case& c : cases) {
        ParsedScript s = parseScript(std::string("wait 1\n\n") + c.line + "\nend\n");
        EXPECT_EQ(s.errorLine, 3) << c.line;
        EXPECT_EQ(s.error, c.message) << c.line;
        EXPECT_TRUE(s.commands.empty());
    }
}

class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::flushKeys();
        platform::flushMouse();
        platform::setOrigin(0, 0);
    }
    static ScriptPlayer playerFor(const char* text) {
        ParsedScript s = parseScript(text);
        EXPECT_EQ(s.errorLine, 0) << s.error;
        return ScriptPlayer(s.commands, ".");
    }
};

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
    EXPECT_EQ(platform::keyHit(platform::key::Escape), 1);
}

TEST_F(ScriptPlayerTest, PointerPositionsGetTheOriginAdded) {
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
    EXPECT_EQ(platform::mouseZ(), before + 1);
}

TEST_F(ScriptPlayerTest, EndStopsBeforeLaterCommands) {
    ScriptPlayer p = playerFor("close\nend\nclose\n");
    platform::takeCloseRequest();
    EXPECT_EQ(p.onFrame(), StepResult::ended);
    EXPECT_TRUE(platform::takeCloseRequest());
    EXPECT_EQ(p.onFrame(), StepResult::ended);
    EXPECT_FALSE(platform::takeCloseRequest());
}

}  // namespace
