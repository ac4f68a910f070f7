// A plain colour of three 0..255 channels, as the route display tints with.
#pragma once

class TRGB {
public:
    int r = 0, g = 0, b = 0;
    static TRGB stworz(int r, int g, int b) { return TRGB{r, g, b}; }
};

// The route colours by stop number: white, red, green, blue, orange, light
// blue, yellow, magenta.
constexpr TRGB routeColours[8] = {{255, 255, 255}, {255, 30, 30},   {69, 230, 48},
                                  {96, 120, 238},  {255, 158, 63},  {155, 231, 245},
                                  {249, 237, 105}, {242, 44, 226}};
