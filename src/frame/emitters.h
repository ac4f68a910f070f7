// Emitters: timed points that throw a spark every 100 ms, and the sparkle
// trail, a line of them along a curve whose last one credits combo points.
#pragma once
#include <functional>

#include "frame/particle_list.h"

class TEmitter {
public:
    virtual ~TEmitter() = default;
    virtual void update();
    virtual void destroy();

    float x = 0, y = 0;
    int time = 0;      // millisecond-clock time after which it works
    int lifeTime = 0;  // after which it ends
    int emTime = 0;    // after which the next spark is thrown
    int w = 0;         // combo points credited when it ends
    int rr = 0, gg = 0, bb = 0;
    int partLife = 100;
};

extern ParticleList<TEmitter> emitterList;

// Where an ending emitter's points go: the player's cab sets this.
extern std::function<void(int points)> comboPointsHook;

TEmitter* createEmitter(float x, float y, int delay, int duration, int r, int g, int b, int points);
void emitSparkleTrail(float x1, float y1, float x2, float y2, int r, int g, int b, int points);
void updateEmitters();
