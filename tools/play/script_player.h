// Plays a script into the game's input, one step per presented frame: presses
// made by click and key last exactly one frame, wait lets frames pass, and a
// false expect ends the run.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game_view.h"
#include "play_script.h"

namespace play {

enum class StepResult { running, ended, failed };

class ScriptPlayer {
public:
    ScriptPlayer(std::vector<Command> commands, std::filesystem::path shotsDir, const GameView& view);

    // Called once per presented frame. Releases last frame's one-frame
    // presses, then runs commands until one needs frames to pass.
    StepResult onFrame();
    const std::string& error() const { return error_; }

private:
    bool run(const Command& c);  // false when the command lets frames pass
    bool takeShot(const Command& c);

    std::vector<Command> commands_;
    std::filesystem::path shotsDir_;
    const GameView& view_;
    size_t next_ = 0;
    int framesToWait_ = 0;
    int buttonToRelease_ = 0;
    int keyToRelease_ = -1;
    bool ended_ = false;
    std::string error_;
};

}  // namespace play
