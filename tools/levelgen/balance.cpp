// Day shapes and goals. The estimate behind the goals, in one place:
//
//  - A cab drives 120 px/s with the first engine; each stop (a pick-up or a
//    drop-off) costs about 1.5 s of slowing, boarding and starting.
//  - Serving one client drives its own route L plus the way from wherever the
//    cab is, about the city's mean distance between buildings, and makes two
//    stops: t = (L + mean) / 120 + 3 s. Carrying up to three at once shares
//    the repositioning, counted as a factor of 1.25 on throughput.
//  - The fares of the clients the cab can serve in the day's time (never more
//    than those who arrive) make the day's "reachable" money. Tips come on
//    top and are left out, so the estimate errs on the winnable side.
//  - The goals are rising shares of that money: the first (needed to pass)
//    grows from 35% on day 1 to 50% on the last day, each next goal 11 points
//    higher, so the top one asks 79% to 94%.
//  Later days are longer, clients come closer together, the kinds widen
//    (the limousine client from day 8, the wrench-thrower who pays nothing
//    from day 10) and the shares rise: the days get harder.
#include "balance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kCabSpeed = 120.0;     // px/s with the first engine
constexpr double kStopSeconds = 1.5;    // per stop
constexpr double kSharing = 1.25;       // carrying several clients at once
constexpr int kLimousineFromDay = 8;    // kind 7
constexpr int kWrenchesFromDay = 10;    // kind 8
constexpr int kQuietEnd = 25;           // no arrival in the last seconds

// A small deterministic generator, so the level file is the same on every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    int roll(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state;
};

double meanDistance(const std::vector<Building>& b) {
    double sum = 0;
    int pairs = 0;
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t j = i + 1; j < b.size(); ++j, ++pairs) sum += routeEstimate(b[i], b[j]);
    return pairs ? sum / pairs : 0;
}

int pickKind(int n, Dice& dice) {
    int kinds = std::min(6, 2 + (n - 1) / 2);  // 2 kinds on days 1-2, up to 6
    if (n >= kWrenchesFromDay && dice.roll(9) == 0) return 8;
    if (n >= kLimousineFromDay && dice.roll(7) == 0) return 7;
    return 1 + dice.roll(kinds);
}

std::vector<Arrival> arrivals(int n, int time, const std::vector<Building>& b, Dice& dice) {
    std::vector<const Building*> from, to;
    for (const Building& x : b) {
        if (x.pickUp) from.push_back(&x);
        if (x.dropOff) to.push_back(&x);
    }
    std::vector<Arrival> out;
    double gap = std::max(5.0, 13.0 - 0.6 * (n - 1));
    for (double t = 2; t <= time - kQuietEnd; t += gap) {
        // From day 6 now and then two clients come in the same second.
        int together = (n >= 6 && dice.roll(4) == 0) ? 2 : 1;
        for (int k = 0; k < together; ++k) {
            const Building* s = from[dice.roll(int(from.size()))];
            const Building* d = s;
            while (d == s) d = to[dice.roll(int(to.size()))];
            out.push_back({pickKind(n, dice), int(t), s->id, d->id});
        }
    }
    return out;
}

void setGoals(Day& day, const std::vector<Building>& b, int days) {
    auto find = [&](const std::string& id) {
        return *std::find_if(b.begin(), b.end(), [&](const Building& x) { return x.id == id; });
    };
    double mean = meanDistance(b), money = 0, seconds = 0;
    for (const Arrival& a : day.arrivals) {
        int length = routeEstimate(find(a.src), find(a.dst));
        double t = (length + mean) / kCabSpeed + 2 * kStopSeconds;
        if (seconds + t / kSharing > day.time) break;
        seconds += t / kSharing;
        money += fareEstimate(a.kind, length);
    }
    double first = 0.35 + 0.15 * (day.number - 1) / std::max(1, days - 1);
    int previous = 0;
    for (int i = 0; i < 5; ++i) {
        int goal = int(std::lround(money * (first + 0.11 * i) / 10.0)) * 10;
        day.goals[i] = std::max(goal, previous + 10);
        previous = day.goals[i];
    }
}
}  // namespace

int routeEstimate(const Building& a, const Building& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

int fareEstimate(int kind, int length) { return kind == 8 ? 0 : int(length / 10.0 + 50); }

Day planDay(int n, int days, const std::vector<Building>& buildings) {
    Day day;
    day.number = n;
    day.time = 150 + 10 * (n - 1);
    Dice dice{static_cast<uint32_t>(n)};
    day.arrivals = arrivals(n, day.time, buildings, dice);
    setGoals(day, buildings, days);
    return day;
}
