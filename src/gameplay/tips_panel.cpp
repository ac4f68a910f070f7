// The tips panel: the ring of tips, the fades and the modal loop.
#include "gameplay/tips_panel.h"

#include <algorithm>

#include "frame/approach.h"
#include "frame/form.h"
#include "frame/program.h"
#include "frame/resources.h"
#include "gameplay/dialog_frame.h"
#include "gameplay/help_tip.h"
#include "gameplay/miasto.h"
#include "platform/input.h"

// Shared global pointer.
TTipsPanel* tipsPanel = nullptr;

void TTipsPanel::setup() {
    img = platform::loadImage(BDIR + "gfx/tipsPanel/back.png");
    platform::midHandleImage(img);
    res = TResources::Create(BDIR + "data/gui/tips-panel-res.txt");
    form = TForm::Create(BDIR + "data/gui/tips-panel-cfg.txt", res);
}

// Each opening fades the panel in toward full alpha and darkens the scene toward 0.3. The first
// getNextTip then shows the ring's first tip and moves it to the back.
void TTipsPanel::prepare(std::deque<Tip> tips) {
    alpha = 0.0f;
    dAlpha = 1.0f;
    fade = 0.0f;
    dFade = 0.3f;
    list = std::move(tips);
    aktTip = oldTip = nullptr;
    getNextTip();
}

void TTipsPanel::mainLoop() {
    std::deque<Tip> ring;
    // The ring holds raw pointers; the tips themselves stay owned by helpTipList.
    for (const auto& tip : helpTipList) ring.push_back(tip.get());
    prepare(std::move(ring));
    runDialogFrames(*this);
}

void TTipsPanel::update(float delta) {
    _updateFade(delta);
    _updateAlpha(delta);
    _updateTipses(delta);
    _updateForm();
    // Left arrow or button 1 goes back, right arrow or button 3 goes forward, and Escape or button
    // 2 closes the panel.
    if (platform::keyHit(platform::key::Left) || form->Button("1")->click) stepBack();
    if (platform::keyHit(platform::key::Right) || form->Button("3")->click) stepForward();
    if (platform::keyHit(platform::key::Escape) || form->Button("2")->click) close();
}

// Both values move toward their targets by 0.05 per unit of delta.
void TTipsPanel::_updateFade(float delta) { fade = approach(fade, dFade, 0.05f * delta); }
void TTipsPanel::_updateAlpha(float delta) { alpha = approach(alpha, dAlpha, 0.05f * delta); }

void TTipsPanel::_updateTipses(float delta) {
    // The old tip fades out while the new one fades in, each at 0.05 per unit of delta. At 0 the
    // old tip is dropped.
    oldA -= 0.05f * delta;
    if (oldA < 0.0f) {
        oldA = 0.0f;
        oldTip = nullptr;
    }
    aktA = std::min(1.0f, aktA + 0.05f * delta);
}

void TTipsPanel::_updateForm() { form->Update(); }

void TTipsPanel::draw() const {
    drawGameScene();
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(fade);
    platform::drawRect(0, 0, 800, 600);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawImage(img, 400, 340);
    // During the crossfade the old tip is drawn under the new one.
    if (oldTip) oldTip->draw2(-203, oldA);
    if (aktTip) aktTip->draw2(-203, aktA);
    platform::setAlpha(alpha);
    form->Draw();
}

// An empty ring shows no tip: there is nothing to take.
void TTipsPanel::getNextTip() {
    oldA = 1.0f;
    oldTip = aktTip;
    ost = "NEXT";
    aktA = 0.0f;
    if (list.empty()) return;
    // The shown tip moves from the front to the back, so the ring rotates. getPrevTip does the
    // reverse.
    aktTip = list.front();
    list.pop_front();
    list.push_back(aktTip);
}

void TTipsPanel::getPrevTip() {
    oldA = 1.0f;
    oldTip = aktTip;
    aktA = 0.0f;
    ost = "PREV";
    if (list.empty()) return;
    aktTip = list.back();
    list.pop_back();
    list.push_front(aktTip);
}

// A change of direction skips the tip shown, so going back shows the one before it.
void TTipsPanel::stepBack() {
    // Example with tips A, B, C: showing A leaves the ring as B C A. A first getPrevTip would take
    // A again, so the second one shows C, the tip before A.
    if (ost == "NEXT") getPrevTip();
    getPrevTip();
}

void TTipsPanel::stepForward() {
    if (ost == "PREV") getNextTip();
    getNextTip();
}

void TTipsPanel::close() {
    // Closing only sets the fade targets to 0; the panel fades out from its current alpha.
    dFade = 0.0f;
    dAlpha = 0.0f;
}
