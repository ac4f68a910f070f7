// The running game as the expect lines see it: the screen its modal loops
// name, the level's money, the current player's progress file, the error
// lines caught from the diagnostics channel and the texts of the last frame.
#pragma once
#include "game_view.h"

namespace play {

class LiveView : public GameView {
public:
    LiveView();  // starts catching error lines and recording drawn texts
    std::string screen() const override;
    double money() const override;
    int stops() const override;
    std::optional<double> profileNumber(const std::string& key, std::string& why) const override;
    std::string firstError() const override { return firstError_; }
    std::span<const platform::DrawnText> texts() const override;

private:
    std::string firstError_;
};

}  // namespace play
