// Seeded white noise and uniform numbers: the same seed gives the same sound
// on every build.
#pragma once
#include <cstdint>

namespace sndgen {

class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    float sample() { return float(unit() * 2.0 - 1.0); }                          // [-1, 1)

private:
    uint64_t state_;
};

}  // namespace sndgen
