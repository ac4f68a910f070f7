// Turns script commands into injected input, screenshots and the end of the run.
#include "script_player.h"

#include "platform/display.h"
#include "platform/input.h"

namespace play {

namespace {
// The size handed to saveScreenshot, the same logical space the script's coordinates use.
constexpr int kLogicalW = 800, kLogicalH = 600;

void pointAt(const Command& c) {
    // Script coordinates are offset by the game area's origin in the window; with origin (40, 0),
    // x 100 becomes 140.
    platform::injectMouseMove(c.x + platform::originX(), c.y + platform::originY());
}
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<Command> commands, std::filesystem::path shotsDir, const GameView& view)
    : commands_(std::move(commands)), shotsDir_(std::move(shotsDir)), view_(view) {}

StepResult ScriptPlayer::onFrame() {
    // Last frame's click or key is released before anything else, so a press lasts exactly one
    // presented frame.
    if (buttonToRelease_) platform::injectMouseButton(buttonToRelease_, false);
    if (keyToRelease_ >= 0) platform::injectKey(keyToRelease_, false);
    buttonToRelease_ = 0;
    keyToRelease_ = -1;
    // After "wait 3" on frame F, frames F+1 and F+2 count down and return, and F+3 runs the next
    // command; after a click or key, the next command runs on the frame that releases it.
    if (framesToWait_ > 0 && --framesToWait_ > 0) return StepResult::running;
    // `end` stops the loop, and so does running past the last command; both report ended.
    while (next_ < commands_.size() && !ended_) {
        bool carryOn = run(commands_[next_++]);
        // An error is checked after each command, so fail or a false expect stops the run before
        // any later command.
        if (!error_.empty()) return StepResult::failed;
        if (!carryOn) return StepResult::running;
    }
    return StepResult::ended;
}

bool ScriptPlayer::run(const Command& c) {
    switch (c.op) {
        case Op::wait:
            framesToWait_ = c.frames;
            // wait 0 returns true, so the next command runs in the same frame.
            return c.frames == 0;
        case Op::move: pointAt(c); return true;
        case Op::click:
        case Op::rclick:
            pointAt(c);
            buttonToRelease_ = c.op == Op::click ? platform::MOUSE_LEFT : platform::MOUSE_RIGHT;
            platform::injectMouseButton(buttonToRelease_, true);
            framesToWait_ = 1;
            return false;
        case Op::key:
            platform::injectKey(c.key, true);
            keyToRelease_ = c.key;
            framesToWait_ = 1;
            return false;
        case Op::wheel: platform::injectMouseWheel(c.frames); return true;
        case Op::hold: platform::injectKey(c.key, true); return true;
        case Op::release: platform::injectKey(c.key, false); return true;
        case Op::type: platform::injectText(c.text); return true;
        case Op::shot: return takeShot(c);
        case Op::inactive: platform::injectSuspended(true); return true;
        case Op::active: platform::injectSuspended(false); return true;
        case Op::close: platform::injectCloseRequest(); return true;
        case Op::end: ended_ = true; return true;
        case Op::fail: error_ = "line " + std::to_string(c.line) + ": " + c.text; return true;
        case Op::expect: {
            std::string failure = failedExpectation(c, view_);
            if (!failure.empty()) error_ = "line " + std::to_string(c.line) + ": " + failure;
            return true;
        }
    }
    return true;
}

bool ScriptPlayer::takeShot(const Command& c) {
    std::filesystem::path file = shotsDir_ / c.text;
    std::error_code ignored;
    // Folders named inside the file name are created, and errors doing so are ignored; the save
    // itself reports any failure as a script error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (!platform::saveScreenshot(file.string(), kLogicalW, kLogicalH))
        error_ = "line " + std::to_string(c.line) + ": cannot write the screenshot " + file.string();
    return true;
}

}  // namespace play
