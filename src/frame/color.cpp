// Hue-saturation-lightness to red-green-blue, worked in doubles so that a
// channel such as 254.99 truncates to 254 and exact ones stay exact.
#include "frame/color.h"

namespace {

double channel(double t, double p, double q) {
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * 6.0 * (2.0 / 3.0 - t);
    return p;
}

double wrap(double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    return t;
}

}  // namespace

float hueToChannel(float t, float p, float q) { return float(channel(t, p, q)); }

TColorRGB hslToRgb(float h, float s, float l) {
    double H = h / 255.0, S = s / 255.0, L = l / 255.0;
    double q = L >= 0.5 ? L + S - L * S : L * (1 + S);
    double p = 2 * L - q;
    TColorRGB c;
    c.r = int(channel(wrap(H + 1.0 / 3.0), p, q) * 255.0);
    c.g = int(channel(wrap(H), p, q) * 255.0);
    c.b = int(channel(wrap(H - 1.0 / 3.0), p, q) * 255.0);
    return c;
}
