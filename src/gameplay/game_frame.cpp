// One frame of the level: the update by phase, then the scene in its layers.
// Drawing changes nothing, so a frame that is not drawn plays the same game.
#include "frame/combo_particles.h"
#include "frame/emitters.h"
#include "frame/weather.h"
#include "frame/zbuffer.h"
#include "gameplay/ass_manager.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/help_box.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/power_ups.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "platform/draw.h"

namespace {

// The world on the draw queue: trails, buildings, weather, clients, cabs.
void queueWorld() {
    streetPaths->drawAll();
    miasto->rysujObiekty();
    TPowerUp::drawHotSpot(TPowerUp::getHotSpotPowerUp());
    TPowerUp::drawPropaganda(TPowerUp::getPropagandaPowerUp());
    drawWeather();
    klienci->rysujWszystkich();
    taxiManager->rysujWszystkie();
}

// What is queued above the HUD: captions, coins, assistants, particles, packages.
void queueOverHud() {
    captionManager->drawAll();
    tips->rysujWszystkie();
    if (assManager) assManager->draw();
    drawComboParticles();
    heliManager->drawPackages();
}

}  // namespace

int updateLevel() {
    int rc = miasto->updateAll();
    updateScene();
    return rc;
}

void updateScene() {
    updateComboParticles();
    updateEmitters();
    streetPaths->updatePaths();
    miasto->outlinePointerOverBuilding();
    klienci->updateLooks();
    taxiManager->updateLooks();
    hud->updateLooks();
}

// The map's background, decor and streets; the world and the HUD on the
// queue, then the queue itself; the helicopter and the help box over it;
// the goals form and the tip on top.
void drawGameScene() {
    miasto->drawBackground();
    miasto->rysujDekoryZwykle();
    mapa->rysujUlice();
    queueWorld();
    hud->rysuj();
    queueOverHud();
    zBuffer->sortAllLayers();
    zBuffer->drawAllLayers();
    heliManager->draw();
    helpBox->draw();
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
