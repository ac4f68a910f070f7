// Flying particles on one shared list: a particle that flies along a curve,
// the countdown image ("go", 1, 2, 3) that grows and fades, and a shrinking dot.
#pragma once
#include <array>

#include "frame/particle_list.h"
#include "platform/draw.h"

class TComboParticle {
public:
    virtual ~TComboParticle() = default;
    virtual void draw() const;
    virtual void update();
    void Destroy();

    float per = 0;  // progress along the curve, 0 to 1
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx = 0, my = 0;  // curve control point
    float scale = 0, alpha = 0;
    float time = 0;  // millisecond-clock time from which it moves and draws
    float rot = 0;
    int r = 255, g = 255, b = 255;
    float x = 0, y = 0;

protected:
    bool waiting() const;
    // Scale and alpha step toward their targets; true once the particle is spent.
    bool approachTargets(float dScale, float dAlpha);
};

class TTextParticle : public TComboParticle {
public:
    void draw() const override;
    void update() override;

    float dScale = 0, dAlpha = 0;
    int n = 0;  // index into countdownImages
};

class TPointParticle : public TComboParticle {
public:
    void draw() const override;
    void update() override;

    float dScale = 0, dAlpha = 0;
};

extern ParticleList<TComboParticle> comboParticleList;
extern platform::Image comboParticleImage;
extern platform::Image dotParticleImage;
extern std::array<platform::Image, 4> countdownImages;

void loadComboParticleImages();
void drawComboParticles();
void updateComboParticles();
TTextParticle* spawnTextParticle(int n, float x, float y);
TPointParticle* spawnPointParticle(float x, float y);
TComboParticle* spawnComboParticle(float x, float y, float tx, float ty, int delay);
void spawnComboBurst(float x, float y, int n);
