// Day shapes and goals.
//
// A day's length and the gap between its arrivals follow its place in the
// whole campaign, so a later week is always busier than the one before:
// 150 s and a client every 12 s on the first day, about 280 s and one every
// 4.6 s on the last.
//
// When the greedy auto-player has played the day, its money is the measure:
// goal 1 (to pass) asks for an amount that rises steadily over the campaign,
// 470 on the first day to 2760 on the last, but never more than 80% of that
// money; goal 5 asks for the stage's top share of it (gentler on its first days), the others lie evenly
// between. Otherwise the money comes from an estimate, in one place:
//  - A cab drives 120 px/s with the first engine; each stop (a pick-up or a
//    drop-off) costs about 1.5 s of slowing, boarding and starting.
//  - Serving one client drives its own route L plus the way from wherever the
//    cab is, about the city's mean distance between buildings, and makes two
//    stops: t = (L + mean) / 120 + 3 s. Carrying up to three at once shares
//    the repositioning, counted as a factor of 1.25 on throughput.
//  - The fares of the clients the cab can serve in the day's time (never more
//    than those who arrive) make the day's "reachable" money.
// Later days are longer, clients come closer together and the kinds widen
// (the limousine client and the wrench-thrower who pays nothing join later
// in the first stages, from the start in the last).
#include "balance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kCabSpeed = 120.0;   // px/s with the first engine
constexpr double kStopSeconds = 1.5;  // per stop
constexpr double kSharing = 1.25;     // carrying several clients at once
constexpr int kQuietEnd = 25;         // no arrival in the last seconds
constexpr int kHelicopterTime = 45;   // early in the day, so the drop is seen before the rush
constexpr int kVenueOneIn = 5;        // one client in this many heads for a venue, where the town has one
constexpr double kFirstGoalCeiling = 0.8;  // of the money, so a plain player passes with room to spare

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

bool isVenue(const std::string& kind) {
    return kind == "s3football" || kind == "baseball" || kind == "s3airport" || kind == "s3zoo" ||
           kind == "s3aquarium";
}

double meanDistance(const std::vector<Building>& b) {
    double sum = 0;
    int pairs = 0;
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t j = i + 1; j < b.size(); ++j, ++pairs) sum += routeEstimate(b[i], b[j]);
    return pairs ? sum / pairs : 0;
}

// Two ordinary kinds at first, one more every second day; the limousine client
// (kind 7) from seven days and the mechanic (kind 8) from five days before the
// day every kind comes.
int pickKind(const StageShape& s, int n, Dice& dice) {
    bool all = n >= s.allKindsFromDay;
    int kinds = all ? 6 : std::min(6, 2 + (n - 1) / 2);
    if (n >= s.allKindsFromDay - 5 && dice.roll(9) == 0) return 8;
    if (n >= s.allKindsFromDay - 7 && dice.roll(7) == 0) return 7;
    return 1 + dice.roll(kinds);
}

std::vector<Arrival> arrivals(const StageShape& s, int n, int time, const std::vector<Building>& b, Dice& dice) {
    std::vector<const Building*> from, to, venues;
    for (const Building& x : b) {
        if (x.pickUp) from.push_back(&x);
        if (x.dropOff) to.push_back(&x);
        if (x.dropOff && isVenue(x.kind)) venues.push_back(&x);
    }
    std::vector<Arrival> out;
    double gap = 12.0 - 0.07 * campaignDay(s.stage, n);
    for (double t = 2; t <= time - kQuietEnd; t += gap) {
        // From the sixth day of the campaign now and then two clients come in the same second.
        int together = (campaignDay(s.stage, n) >= 6 && dice.roll(4) == 0) ? 2 : 1;
        for (int k = 0; k < together; ++k) {
            const Building* src = from[size_t(dice.roll(int(from.size())))];
            const Building* dst = src;
            if (!venues.empty() && dice.roll(kVenueOneIn) == 0) dst = venues[size_t(dice.roll(int(venues.size())))];
            while (dst == src) dst = to[size_t(dice.roll(int(to.size())))];
            out.push_back({pickKind(s, n, dice), int(t), src->id, dst->id});
        }
    }
    if (std::find(s.helicopterDays.begin(), s.helicopterDays.end(), n) != s.helicopterDays.end()) {
        // The drop comes in time order among the arrivals; it earns nothing the goals count on.
        Arrival heli{kHelicopter, kHelicopterTime, "", ""};
        auto at = std::find_if(out.begin(), out.end(), [&](const Arrival& a) { return a.time > heli.time; });
        out.insert(at, heli);
    }
    return out;
}

double estimatedMoney(const Day& day, const std::vector<Building>& b) {
    auto find = [&](const std::string& id) {
        return *std::find_if(b.begin(), b.end(), [&](const Building& x) { return x.id == id; });
    };
    double mean = meanDistance(b), money = 0, seconds = 0;
    for (const Arrival& a : day.arrivals) {
        if (a.kind == kHelicopter) continue;
        int length = routeEstimate(find(a.src), find(a.dst));
        double t = (length + mean) / kCabSpeed + 2 * kStopSeconds;
        if (seconds + t / kSharing > day.time) break;
        seconds += t / kSharing;
        money += fareEstimate(a.kind, length);
    }
    return money;
}

void setGoals(Day& day, const StageShape& s, double money) {
    double first = std::min(450.0 + 22.0 * campaignDay(s.stage, day.number), kFirstGoalCeiling * money);
    double top = topShareOfDay(s, day.number) * money;
    int previous = 0;
    for (int i = 0; i < 5; ++i) {
        double amount = first + (top - first) * i / 4;
        int goal = int(std::lround(amount / 10.0)) * 10;
        day.goals[i] = std::max(goal, previous + 10);
        previous = day.goals[i];
    }
}
}  // namespace

int routeEstimate(const Building& a, const Building& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

int fareEstimate(int kind, int length) { return kind == 8 ? 0 : int(length / 10.0 + 50); }

Day planDay(const StageShape& stage, int n, const std::vector<Building>& buildings, int greedyMoney) {
    Day day;
    day.number = n;
    day.time = 150 + int(1.2 * campaignDay(stage.stage, n));
    Dice dice{static_cast<uint32_t>(stage.stage * 100 + n)};
    day.arrivals = arrivals(stage, n, day.time, buildings, dice);
    setGoals(day, stage, greedyMoney > 0 ? greedyMoney : estimatedMoney(day, buildings));
    return day;
}
