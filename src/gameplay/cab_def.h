// Cab models from "data/cabs_defs.tsc" and the bouncing sprite state of one
// cab: body images by view and mood over a set of wheels, and the lift cabin
// of the ski maps.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"

class TCabDef {
public:
    int id = 0;
    std::array<platform::Image, 5> side, front, back;  // by mood: normal, blink, glee, worried, angry
    std::array<platform::Image, 3> wheels;             // side, front view, back view
    std::array<float, 8> modifier{};
    float max_xscale = 0, max_yscale = 0, max_yoffset = 0, fixed_yoffset = 0;

    virtual ~TCabDef() = default;
    // Raises DataError for a file that cannot be read or that defines no model.
    static void loadDefs(const std::string& file = "data/cabs_defs.tsc");
    static TCabDef* findByID(int id);
};

extern std::vector<std::unique_ptr<TCabDef>> cabDefinitions;
// The seven lift-cabin pictures of the ski maps; the cab and the assistants
// load them each with their own handles.
using LiftImages = std::array<platform::Image, 7>;
struct LiftHandle {
    float x, y;
};
void loadLiftImages(LiftImages& into, const std::array<LiftHandle, 7>& handles);
extern LiftImages liftImages;
extern float cabScale;

class TCab {
public:
    float x = 0, y = 0;
    float xs = 0, ys = 0;
    float m = 0;
    TCabDef* cd = nullptr;
    int currentFrame = 0;
    float yoff = 0;

    virtual ~TCab() = default;
    void update();
    void rysujWPrawo(int mood) const;
    void rysujWLewo(int mood) const;
    void rysujWDol(int mood) const;
    void rysujWGore(int mood) const;
    void rysujWinde1(int facing) const;
    void rysujWinde2(int facing) const;
    void dodajFuelIcon(int key) const;

private:
    void drawBody(const platform::Image& wheel, float wx, float wy, const platform::Image& body,
                  float bx, float by, float sx) const;
    void drawLift(int image, int raise) const;
};
