// Weather particles over the city: rain, snow, leaves, sand and bubbles,
// spawned by the city on its schedule and queued on draw-queue layer 12.
#pragma once
#include <array>

#include "frame/particle_list.h"
#include "platform/draw.h"

class TPogoda {
public:
    virtual ~TPogoda() = default;
    virtual void draw() const;
    virtual void update();
    virtual void destroy();

    float alpha = 0, dAlpha = 0;
    float scale = 0, dScale = 0;
    float x = 0, y = 0;
    float ax = 0, ay = 0;
    float aSpeed = 0.01f, sSpeed = 0.01f, rSpeed = 0;
    int typ = 0;  // 0 rain, 1 snow, 2 leaf, 3 sand, 4 bubble
    int n = 0;    // index into weatherImages
    float rot = 0;
    int lifeTime = 0;   // after this, alpha and scale move to their targets
    int startTime = 0;  // before this, it neither moves nor draws
};

extern ParticleList<TPogoda> weatherList;
extern std::array<platform::Image, 9> weatherImages;

void loadWeatherImages();
TPogoda* spawnRaindrop(float x, float y);
TPogoda* spawnSnowflake(float x);
TPogoda* spawnLeaf(float x);
TPogoda* spawnSandGrain(int direction);
void spawnBubbles(int count);
void updateWeather();
void drawWeather();
