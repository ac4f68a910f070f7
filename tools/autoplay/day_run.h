// One day of the campaign played to its summary by the greedy dispatcher,
// on the game's own level load and update, without drawing.
#pragma once
#include <string>
#include <vector>

struct DayResult {
    int stage = 0, day = 0;
    int money = 0;
    int goals[5] = {0, 0, 0, 0, 0};
    int goalsReached = 0;  // how many of the five goals the money reaches
    int served = 0, lost = 0;
    bool finished = false;  // the summary came up
    bool passed = false;    // its first goal was reached, so the summary goes on to the awards
    bool musicFound = false;  // both of the day's tunes are in the program folder
};

// Starts the game headless in its program folder on a stepped clock that
// each presented frame steps by 1/60 s, with the player's files under
// dataHome (unless empty), and the named player chosen, who has seen the
// tip-catch help and holds the destination awards.
void startGameHeadless(const std::string& content, const std::string& dataHome, const char* player);

// Frames of 1/30 s: twice the game's step, which the movement is made for.
constexpr float kAutoplayFrameDelta = 2.0f;

// `shot`, when not empty, is a screenshot file of the day forty seconds in
// (in a ski town, the first moment after that the cab rides a lift).
DayResult playDay(int stageId, int day, const std::string& shot = "");

// The summary's continue of a passed day: the ids of the awards the day
// earned, given to the player when its summary opened, without pop-ups.
std::vector<int> continueDay();
