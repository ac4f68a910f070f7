// The minimal-standard generator of Park and Miller (multiplier 48271,
// modulus 2^31 - 1) that every random choice of the game draws from.
#pragma once
#include <cstdint>

namespace platform {

class MinStdRandom {
public:
    explicit MinStdRandom(uint32_t seed = 1) { reseed(seed); }
    void reseed(uint32_t seed);
    int32_t next();                         // 1 .. 2^31 - 2
    double uniform(double min, double max); // [min, max)
    int range(int min, int max);            // min .. max inclusive
private:
    int32_t state_ = 1;
};

void seedRandom(uint32_t seed);
double rnd(double min, double max);  // the game's generator, [min, max)
int rndInt(int min, int max);        // the game's generator, inclusive

}  // namespace platform
