// The award checks a passed day's summary runs: one rule per award, tested in
// a fixed order with each award given at once, so an award given earlier in
// the run counts for the checks after it.
#pragma once
#include <array>
#include <functional>

// True when award `id` is due now; false for an id without a check.
bool checkAward(int id);

// The order the checks run in: within a family the highest tier first.
extern const std::array<int, 46> awardCheckOrder;

// Runs every check in order, handing each due award to `give` at once.
void runAwardChecks(const std::function<void(int id)>& give);

// After a delivery to a counted destination: each of the airport, zoo, match
// and limousine counters that reached its award's threshold while that award
// is not held starts again from 0 and its award goes to `give`. A counter
// whose award is held keeps growing.
void checkDestinationAwards(const std::function<void(int id)>& give);
