// The minimal-standard generator and the game's one shared instance.
#include "platform/random.h"

namespace platform {

namespace {
// A Lehmer generator: each draw multiplies the state by 48271 modulo 2^31 - 1, and the free
// functions send every draw through one shared instance.
constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 48271;
MinStdRandom gameRandom;
}  // namespace

void MinStdRandom::reseed(uint32_t seed) {
    int64_t s = int64_t(seed % uint32_t(kModulus));
    // A zero state would stay zero forever, so a seed that reduces to 0 (0 or 2^31 - 1) starts at
    // 1.
    state_ = int32_t(s == 0 ? 1 : s);
}

int32_t MinStdRandom::next() {
    // Worked in 64 bits, since the product can reach nearly 2^47.
    state_ = int32_t(int64_t(state_) * kMultiplier % kModulus);
    return state_;
}

double MinStdRandom::uniform(double min, double max) {
    double unit = double(next() - 1) / double(kModulus - 1);  // [0, 1)
    return min + (max - min) * unit;
}

int MinStdRandom::range(int min, int max) {
    if (max < min) return min;
    int64_t span = int64_t(max) - min + 1;
    // Truncation keeps the top value reachable but never exceeded: range(1, 6) with unit 0.99
    // gives 1 + int(5.94) = 6.
    return int(min + int64_t(uniform(0.0, 1.0) * double(span)));
}

void seedRandom(uint32_t seed) { gameRandom.reseed(seed); }
double rnd(double min, double max) { return gameRandom.uniform(min, max); }
int rndInt(int min, int max) { return gameRandom.range(min, max); }

}  // namespace platform
