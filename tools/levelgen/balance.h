// How a day of the campaign is shaped and what it should earn: its length,
// its client arrivals and five goals, taken from what the greedy auto-player
// earned on the day when that was measured, else from an estimate of the
// fares the cab can collect in the time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "stages.h"

struct Building {
    std::string id;
    std::string kind;
    int x = 0, y = 0;
    int street = 0;
    double pos = 0;
    bool pickUp = false, dropOff = false;
};

struct Arrival {
    int kind = 0;  // client kind 1 to 8, or 100 for the helicopter
    int time = 0;  // seconds into the day
    std::string src, dst;
};

struct Day {
    int number = 0;
    int time = 0;  // seconds
    std::vector<Arrival> arrivals;
    int goals[5] = {0, 0, 0, 0, 0};
};

constexpr int kHelicopter = 100;

// Roads in the towns run on a grid, so the driven length between two
// buildings is close to the blocks walked: |dx| + |dy|.
int routeEstimate(const Building& a, const Building& b);

// The fare the client of a kind pays for a route: Int(L / 10 + 50), the
// wrench-thrower (kind 8) nothing.
int fareEstimate(int kind, int length);

// Day n of a stage on a city: arrivals drawn from a fixed seed, then goals
// as shares of `greedyMoney`, or of the estimate when it is 0.
Day planDay(const StageShape& stage, int n, const std::vector<Building>& buildings, int greedyMoney);
