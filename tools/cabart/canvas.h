// A picture being drawn with cairo and saved as a PNG, and the shared
// colours and strokes of the game's look.
#pragma once
#include <cairo.h>

#include <string>

#include "shared/rounded_rect.h"

constexpr double kPi = 3.14159265358979;

struct Colour {
    double r, g, b;
};

constexpr Colour kInk{0x2b / 255.0, 0x2d / 255.0, 0x42 / 255.0};
constexpr Colour kYellow{0xff / 255.0, 0xc5 / 255.0, 0x3d / 255.0};
constexpr Colour kYellowDark{0xe0 / 255.0, 0x9e / 255.0, 0x1c / 255.0};
constexpr Colour kGlass{0xbf / 255.0, 0xe3 / 255.0, 0xf2 / 255.0};
constexpr Colour kRed{0xef / 255.0, 0x47 / 255.0, 0x6f / 255.0};
constexpr Colour kGreen{0x2e / 255.0, 0xc4 / 255.0, 0xa0 / 255.0};
constexpr Colour kCream{0xff / 255.0, 0xf4 / 255.0, 0xe0 / 255.0};
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kAsphalt{0x55 / 255.0, 0x59 / 255.0, 0x6e / 255.0};

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // Writes the picture; a failure ends the program with an "ERROR: " line.
    void save(const std::string& path) const;
    cairo_t* cr;

private:
    cairo_surface_t* surface;
};

void setColour(cairo_t* cr, Colour c, double alpha = 1.0);
// Fills the current path with a colour and strokes it with ink, 2 px.
void fillInk(cairo_t* cr, Colour fill, double width = 2.0);
// Square pictures of side size: a disc filled and outlined in ink, and a
// 4 px ring in one colour, both centred.
void saveDisc(int size, double radius, Colour fill, const std::string& path);
void saveRing(int size, double radius, Colour colour, const std::string& path);

// The moods of the cab's face, in the order of the model file.
enum class Mood { normal, blink, glee, worried, angry };
constexpr const char* kMoodNames[5] = {"normal", "blink", "glee", "worried", "angry"};

// A face centred at (cx, cy), s the half-width of the eye line.
void drawFace(cairo_t* cr, double cx, double cy, double s, Mood mood);

void drawCabs(const std::string& root);
void drawClients(const std::string& root);
void drawSigns(const std::string& root);
void drawAssistants(const std::string& root);
