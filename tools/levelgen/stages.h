// The campaign's shape, one row per stage: its days, which kinds of client
// come from which day, its music, its helicopter days and the share of the
// greedy dispatcher's money its top goal asks for, gentler on a stage's
// first days. How long and busy a day
// is, and its first goal's share, grow with the day's place in the campaign.
#pragma once
#include <vector>

struct StageShape {
    int stage = 0;
    int days = 14;
    int allKindsFromDay = 1;             // from this day every kind, the limousine and the mechanic too
    const char* music = "";
    const char* musicEnd = "";
    std::vector<int> helicopterDays;     // days with a helicopter drop, 45 seconds in
    double topShare = 1.12;              // goal 5: above 1 the dispatcher cannot reach it
    int gentleDays = 0;                  // the first days ask only gentleTopShare for goal 5
    double gentleTopShare = 0.9;
};

// The share of the greedy dispatcher's money the top goal of day n asks for.
double topShareOfDay(const StageShape& stage, int n);

// The row of a stage; raises DataError for a stage the campaign lacks.
const StageShape& stageShape(int stage);

// The day's place in the whole campaign, 1 for the first day of stage 1,
// counting fourteen days to a stage.
int campaignDay(int stage, int day);
