// Sparks: small tinted images that drift, orbit or spin and fade over a life
// counted in frames. TSpark goes through the draw queue; TSpark2 draws at once
// with additive light.
#pragma once
#include <array>
#include <string>

#include "frame/particle_list.h"
#include "platform/draw.h"

class TSpark {
public:
    static TSpark* Create(const platform::Image& image, float x, float y, float scale,
                          float lifetime, int r, int g, int b, int blending, int showUp);
    void setVelocity(float vx, float vy);
    void setMovementType(int arcus, int radius, int cx, int cy);
    void Destroy();
    static bool allDestroyed();
    static void destroyAll();
    static void UpdateAll();

    float x = 0, y = 0;
    int r = 0, g = 0, b = 0;
    float scale = 0;
    float life = 0;
    float lifetime = 0;
    float vx = 0, vy = 0;
    int arcus = 0;
    int radius = 0;
    int cx = 0, cy = 0;
    float alpha = 0;
    int sparkType = 0;  // 0 drift, 1 orbit, 2 drift and spin
    platform::Image img;
    int blending = 0;
    int showUp = 0;  // 0 fade out, 1 fade in, hold, fade out, else alpha unchanged
    int lll = 5;     // draw-queue layer

    // Movement and alpha of one frame; false once the life has run out.
    void move();
    void updateAlpha();
    bool age();
};

class TSpark2 : public TSpark {
public:
    static TSpark2* Create(const platform::Image& image, float x, float y, float scale,
                           float lifetime, int r, int g, int b, int blending, int showUp);
    void Destroy();
    static bool allDestroyed();
    static void destroyAll();
    // One step of every spark: moved and faded; one spent at the last step leaves now.
    static void StepAll();
    // Every spark added at once as light over what is there, turned as the
    // drawing is; the drawing state stays as it was.
    static void DrawAll();

    bool spent = false;  // its life ran out at the last step, in which it is still drawn
};

extern ParticleList<TSpark> sparkList;
extern ParticleList<TSpark2> spark2List;

// Slots 0-2 loaded at start-up; 3 and 4 stay empty.
extern std::array<platform::Image, 5> particleImages;
void loadParticleImage(int slot, const std::string& path);
