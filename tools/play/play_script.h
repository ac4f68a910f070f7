// The play script: one command per line, "#" starts a comment. Read whole
// before the game starts, so a malformed line fails before anything runs.
// The checks, OP being one of = != < <= > >=:
//   expect screen NAME    title, map, shop, level, summary, awards, stats,
//                         options, credits or dialog (a dialog or pop-up)
//   expect money OP N     the money of the level being played
//   expect stops OP N     the stops of the player's cab, queued or under way
//   expect profile GROUP::KEY OP N   a number in the current player's
//                         progress file as it is on disk now
//   expect text WORDS     a text of the last frame begins with WORDS (as
//                         far as its first 47 characters go)
//   expect no-error       no "ERROR: " line so far
//   expect texts-inside   every text of the last frame inside 800 by 600
//   expect texts-apart    no two different texts of the last frame overlap
//   expect captions-fit   every button's caption in the last frame lies
//                         inside its button, its letters clear of the
//                         button's rim (a descender may reach into it)
// A false check ends the run with status 1, naming its line.
#pragma once
#include <string>
#include <vector>

namespace play {

enum class Op { wait, move, click, rclick, wheel, key, hold, release, type, shot, inactive, active, close, end, fail, expect };

// What an expect line looks at.
enum class Check { screen, money, stops, profile, text, noError, textsInside, textsApart, captionsFit };
enum class Compare { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

struct Command {
    Op op = Op::end;
    int line = 0;       // 1-based line of the script
    int frames = 0;     // wait; wheel: the notches, positive away from the player
    float x = 0, y = 0; // move, click, rclick: the 800 by 600 logical space
    int key = -1;       // key, hold, release
    std::string text;   // type: the characters; shot: the file; expect: the screen or the key
    Check check = Check::noError;       // expect
    Compare compare = Compare::equal;   // expect money, stops and profile
    double number = 0;                  // expect money, stops and profile
};

// The operator's spelling ("=", ">="...) and whether `seen OP wanted` holds.
const char* compareName(Compare c);
bool compareHolds(Compare c, double seen, double wanted);

struct ParsedScript {
    std::vector<Command> commands;
    int errorLine = 0;  // 0 when the script is well formed; -1 for the whole script
    std::string error;
};

// A script must check something: one with no expect line is refused.
ParsedScript parseScript(const std::string& text);

}  // namespace play
