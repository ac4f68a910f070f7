// Moving a value toward a target by a step, the way every fade and growth in
// the game does: it stops on the target from either side.
#pragma once
#include <cmath>

// A small tolerance makes sums of steps such as 20 x 0.05 land on the target
// instead of a rounding error short of it (one extra frame).
inline float approach(float value, float target, float step) {
    if (std::fabs(target - value) <= step + 1e-5f) return target;
    return value < target ? value + step : value - step;
}
