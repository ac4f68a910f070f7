// The in-level menu panel's animation and drawing.
#include "gameplay/in_game_menu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/form.h"
#include "frame/zbuffer.h"
#include "gameplay/miasto.h"
#include "gameplay/world_map.h"

namespace {
constexpr int kPanelLayer = 14;  // over the whole scene, under the menu's form

float sinDeg(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }
}  // namespace

TInGameMenu* inGameMenu = nullptr;

void TInGameMenu::wgrajGfx() {
    back = platform::loadImage("gfx/menu/back.png");
    platform::midHandleImage(back);
}

void TInGameMenu::update(float delta) {
    if (intro) {
        aa = std::min(1.0f, aa + 0.02f * delta);
        ss = std::min(1.0f, ss + 0.025f * delta);
    } else if (outro) {
        aa = std::max(0.0f, aa - 0.02f * delta);
        ss = std::max(0.0f, ss - 0.025f * delta);
    } else {
        return;
    }
    a = sinDeg(aa * 90.0f) * kOpenAlpha;
    rot = sinDeg(ss * 100.0f) * 365.57f;
    s = sinDeg(ss * 90.0f);
    if (intro && aa >= 1.0f && ss >= 1.0f) intro = 0;
    if (outro && aa <= 0.0f && ss <= 0.0f) {
        outro = 0;
        miasto->form->reset();
    }
}

void TInGameMenu::startOutro() {
    intro = 0;
    outro = 1;
}

void TInGameMenu::startIntro() {
    intro = 1;
    outro = 0;
    miasto->tCount = 0;
    aa = ss = 0;
    a = rot = s = 0;
    miasto->form->reset();
}

void TInGameMenu::rysuj() const {
    if (back) zBuffer->addImage(kPanelLayer, back, 400, 280, 0, a, 255, 255, 255, rot, s, s, 0, 0);
}

float TInGameMenu::formAlpha() const {
    if (intro || outro) return a;
    return miasto->tCount == 0 ? 1.0f : 0.0f;
}

void updateMenuPanel(float delta) {
    if (miasto->form)
        miasto->form->setLabel("500", worldMap->getLevelTxtData2(worldMap->stageId(), worldMap->aktualnyLevel));
    inGameMenu->update(delta);
    miasto->form->setGlobalAlpha(inGameMenu->formAlpha());
}

// The form is drawn at the panel's alpha: its picture buttons, which keep
// no alpha of their own, fade in and out with the panel and stand at its
// alpha while it is open.
void drawMenuPanel() {
    inGameMenu->rysuj();
    platform::setAlpha(inGameMenu->a);
    miasto->form->Draw();
}
