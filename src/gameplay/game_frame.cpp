// One frame of the level: the update by phase, then the scene in its layers.
#include "gameplay/hud.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "platform/draw.h"

namespace {
// The scene in drawing order; `moving` also moves the flying particles.
void drawScene(bool moving) {
    levelServices->drawMap();
    if (moving) levelServices->updateParticles();
    levelServices->queueWorld();
    hud->rysuj();
    levelServices->queueOverHud();
    levelServices->drawQueue();
    levelServices->drawOverQueue();
    hud->rysujCele();
    hud->rysujPorade();
}
}  // namespace

int updateGameFrame() {
    int rc = miasto->updateAll();
    drawScene(true);
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
    return rc;
}

void drawGameScene() { drawScene(false); }
