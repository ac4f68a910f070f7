// One frame of the level: the update by phase, then the scene in its layers.
// Drawing changes nothing, so a frame that is not drawn plays the same game.
#include "gameplay/hud.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "platform/draw.h"

int updateLevel() {
    int rc = miasto->updateAll();
    levelServices.updateParticles();
    levelServices.updateScene();
    return rc;
}

void drawGameScene() {
    levelServices.drawMap();
    levelServices.queueWorld();
    hud->rysuj();
    levelServices.queueOverHud();
    levelServices.drawQueue();
    levelServices.drawOverQueue();
    hud->rysujCele();
    hud->rysujPorade();
}

void drawGameFrame() {
    drawGameScene();
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
}

int updateGameFrame() {
    int rc = updateLevel();
    drawGameFrame();
    return rc;
}
