// Bezier evaluation and lane measuring.
#include "gameplay/curve.h"

#include <cmath>

// Cubic Bernstein weights: t = 0 gives P0, t = 1 gives P3, and t = 0.5 weights the four points
// 1/8, 3/8, 3/8, 1/8.
void TCurve::pointAt(double t, double& x, double& y) const {
    double u = 1.0 - t;
    double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    x = a * x1 + b * vx1 + c * vx2 + d * x2;
    y = a * y1 + b * vy1 + c * vy2 + d * y2;
}

static float curveLength(const TCurve& c) {
    // 251 samples, 250 chords: the lengths every stored map was measured with.
    double total = 0, px = 0, py = 0;
    c.pointAt(0, px, py);
    // Each chord is no longer than the arc it spans, so the sum approaches the length from below.
    for (int i = 1; i <= 250; ++i) {
        double x, y;
        c.pointAt(i / 250.0, x, y);
        total += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    return float(total);
}

float measureLane(TLane& lane) {
    float total = 0;
    for (TCurve& c : lane) {
        c.length = curveLength(c);
        total += c.length;
    }
    for (TCurve& c : lane) {
        c.perc = c.length / total;
        // This works out to 2 / the curve's own length: a curve 400 pixels long gets a step of
        // 0.005.
        c.acc = 200.0f / total / c.perc / 100.0f;
    }
    return total;
}

const TCurve* curveAt(const TLane& lane, float pos, float& before) {
    before = 0;
    for (const TCurve& c : lane) {
        // With >=, a fraction lying exactly on a boundary belongs to the earlier curve.
        if (before + c.perc >= pos) return &c;
        before += c.perc;
    }
    return nullptr;
}

void lanePoint(const TLane& lane, float pos, double& x, double& y) {
    x = y = 0;
    if (lane.empty()) return;
    if (pos > 1) pos = 1;
    float a = 0;
    const TCurve* found = curveAt(lane, pos, a);
    if (!found) {
        // The shares add up to slightly less than the position.
        found = &lane.back();
        a -= found->perc;
    }
    // Fractions below the start of the found curve are raised to its start.
    if (pos < a) pos = a;
    // Local t is the fraction into this curve: share 0.25 starting at 0.5, with pos 0.6, gives t =
    // 0.4.
    found->pointAt((pos - a) / found->perc, x, y);
}
