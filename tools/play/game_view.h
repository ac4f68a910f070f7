// What the expect lines of a script look at in the running game. The runner
// reads the live game; the unit tests hand in a made-up one.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "platform/drawn_texts.h"

namespace play {

struct Command;

class GameView {
public:
    virtual ~GameView() = default;
    virtual std::string screen() const = 0;  // "" before any screen
    virtual double money() const = 0;        // of the level being played
    virtual int stops() const = 0;           // the player's cab's, queued or under way
    // The number at GROUP::KEY in the current player's progress file as it
    // is on disk now; nothing, with the reason in `why`, when there is none.
    virtual std::optional<double> profileNumber(const std::string& key, std::string& why) const = 0;
    virtual std::string firstError() const = 0;  // the first "ERROR: " line so far, or ""
    virtual std::span<const platform::DrawnText> texts() const = 0;  // of the last frame
};

// "" when the expect line holds, else "expected ..., saw ...".
std::string failedExpectation(const Command& c, const GameView& view);

}  // namespace play
