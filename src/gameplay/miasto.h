// The city's in-level state: which phase the level is in (`stanGry`), the
// countdown before play, the per-frame dispatch on that phase and the level
// restart. Loading and drawing the city belong to the map's side.
#pragma once
#include <cstdint>
#include <string>

class TMiasto {
public:
    // 2 intro, 500 countdown, 1 play, 4 menu, 5 decided, 10 dialog, 10000 tip-catch help.
    int stanGry = 1;
    int tCount = 0;      // countdown steps left
    uint32_t tTime = 0;  // when the next countdown step is due
    int podswietlWybranyObiekt = 0;
    std::string musicFile;     // inside "sfx/"
    std::string musicEndFile;  // inside "sfx/"

    // 1 in play and intro, 0 otherwise; -1 back to the title, -2 the level
    // was left from the menu, -3 the game was completed.
    int updateAll();
    void resetTimer();
    void showCounting();
    void restartLevel();

private:
    int updateMenu();
    void updateCountdown();
    int updateDecided();
};

extern TMiasto* miasto;

// The scene of the level: one update and draw, and the draw alone.
int updateGameFrame();
void drawGameScene();
