// The record of drawn texts the layout checks read: a panel drawn over texts
// hides only those it covers whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawn_texts.h"

namespace {

// Keeps only each recorded text's start, in the order recorded, so the whole last frame compares
// as one list of strings.
std::vector<std::string> lastFrameStarts() {
    std::vector<std::string> starts;
    for (const platform::DrawnText& t : platform::lastFrameTexts()) starts.emplace_back(t.start);
    return starts;
}

TEST(DrawnTexts, APanelHidesTheTextsWhollyUnderIt) {
    platform::recordDrawnTexts(true);
    platform::noteDrawnText("inside", 110, 110, 190, 130, 130);
    platform::noteDrawnText("on the rim", 100, 100, 200, 200, 200);
    platform::noteDrawnText("peeking left", 95, 150, 150, 170, 170);
    platform::noteDrawnText("below", 120, 195, 180, 215, 215);
    platform::noteDrawnText("elsewhere", 400, 400, 450, 420, 420);
    // The panel's rectangle: only texts lying wholly inside it, edges included, are dropped, so
    // "on the rim" goes with "inside" while "peeking left" (95 is left of 100) and "below" (215 is
    // past 200) stay.
    platform::forgetDrawnTextsUnder({100, 100, 200, 200});
    platform::noteDrawnText("drawn on the panel", 120, 120, 180, 140, 140);
    platform::finishDrawnTextFrame();
    const std::vector<std::string> seen = lastFrameStarts();
    platform::recordDrawnTexts(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"peeking left", "below", "elsewhere", "drawn on the panel"}));
}

}  // namespace
