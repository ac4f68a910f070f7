// Small cairo helpers shared by the painters: colours from "#rrggbb", ink
// outlines, rounded boxes (the tools' shared roundedRect) and saving a surface as PNG.
#pragma once
#include <cairo.h>

#include <string>

#include "shared/rounded_rect.h"

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour colour(const std::string& hex);
Colour shade(Colour c, double factor);  // below 1 darker, above 1 lighter
void use(cairo_t* cr, Colour c, double alpha = 1.0);
// Fills the current path with the colour and outlines it in ink, 2 px.
void fillInked(cairo_t* cr, Colour c);
void savePng(cairo_surface_t* surface, const std::string& path);

extern const Colour kInk;
