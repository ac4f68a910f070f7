// The play script: one command per line, "#" starts a comment. Read whole
// before the game starts, so a malformed line fails before anything runs.
#pragma once
#include <string>
#include <vector>

namespace play {

enum class Op { wait, move, click, rclick, wheel, key, hold, release, type, shot, inactive, active, close, end, fail };

struct Command {
    Op op = Op::end;
    int line = 0;       // 1-based line of the script
    int frames = 0;     // wait; wheel: the notches, positive away from the player
    float x = 0, y = 0; // move, click, rclick: the 800 by 600 logical space
    int key = -1;       // key, hold, release
    std::string text;   // type: the characters; shot: the file
};

struct ParsedScript {
    std::vector<Command> commands;
    int errorLine = 0;  // 0 when the script is well formed
    std::string error;
};

ParsedScript parseScript(const std::string& text);

}  // namespace play
