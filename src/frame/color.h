// Plain colour records and the hue-saturation-lightness conversion the
// heads-up display's meters use.
#pragma once

struct TColorRGB {
    int r = 0, g = 0, b = 0;
    bool operator==(const TColorRGB&) const = default;
};

struct TColorHLS {
    int h = 0, l = 0, s = 0;
};

// One channel of the conversion; t already brought into 0..1.
float hueToChannel(float t, float p, float q);

// h, s, l each 0 to 255; channels are truncated, never rounded.
TColorRGB hslToRgb(float h, float s, float l);
