// The display on the draw queue: goal bar, money, menu button, clock, the
// dashboard's wheel, gear lever, combo and fuel meters; the hint texts drawn
// straight after the scene.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/form.h"
#include "frame/mouse.h"
#include "gameplay/cab_services.h"
#include "gameplay/help_tip.h"
#include "gameplay/hud.h"
#include "gameplay/hud_services.h"
#include "gameplay/queued_image.h"
#include "gameplay/taxi_manager.h"

namespace {
constexpr int kLayer = 6;
constexpr float kComboMeterTop = 155.0f;  // the combo dial's end
constexpr int kBarX = 239, kBarY = 4, kBarHeight = 10;

QueuedImage hudItem(const platform::Image& img, float x, float y, int simple = 1) {
    QueuedImage q;
    q.layer = kLayer;
    q.img = img;
    q.x = x;
    q.y = y;
    q.simple = simple;
    return q;
}

// A strip of the goal bar: a one-pixel image stretched, at a fixed sort key.
void queueStrip(const platform::Image& img, float x, float width, float height, int z, int grey = -1) {
    if (width <= 0) return;
    QueuedImage q = hudItem(img, x, kBarY, 0);
    q.sx = width;
    q.sy = height;
    if (grey >= 0) q.r = q.g = q.b = grey;
    q.setZ = true;
    q.z = z;
    queueImage(q);
}
}  // namespace

void THUD::rysuj() const {
    const TLevelFigures::Values& f = levelFigures.values();
    queueGoalBar();
    queueImage(hudItem(pictures->dolar, 42, 7));
    queueImage(hudItem(pictures->podkreslenie, 148, 18));
    pokazPunkty(int(f.levelScore), 5, 76, 8, 1, 0);
    pokazPunkty(int((f.levelScore - std::floor(f.levelScore)) * 100), 2, 148, 4, 2, 0);
    if (overMenu) queueImage(hudItem(pictures->menuTlo, 582, 0));
    queueImage(hudItem(pictures->menu, 647, 6));
    rysujZegar();
    queueImage(hudItem(pictures->dol, 0, bottomBarTop));
    rysujKierownice();
    rysujBiegi();
    rysujComboMeter();
    rysujFuelMeter();
    hudServices->drawPowerUpButtons();
}

void THUD::queueGoalBar() const {
    const TLevelFigures::Values& f = levelFigures.values();
    const THudPictures& p = *pictures;
    const int goalCount = rules.goalsCount();
    auto xOf = [this](float percent) { return float(kBarX) + float(barWidth) * percent / 100.0f; };
    float v = f.topScore > 0 ? std::min(100.0f, f.levelScore * 100.0f / float(f.topScore)) : 0.0f;
    int n = 0;
    for (int i = 0; i < goalCount; ++i)
        if (v > float(f.goals[i])) n = i + 1;
    const bool top = f.gachieved[goalCount - 1] != 0;
    const int grey = top ? int(200 + 55 * blinkA) : -1;

    queueStrip(p.paski[0][0], kBarX, float(barWidth * f.goals[0] / 100), kBarHeight, -4);
    for (int k = 1; k < goalCount; ++k)
        queueStrip(p.paski[k][0], xOf(float(f.goals[k - 1])), float(barWidth * (f.goals[k] - f.goals[k - 1]) / 100),
                   kBarHeight, -4);

    // The fill: the reached part in the colour of the segment it ends in,
    // each passed segment over it in its own colour.
    auto fill = [&](const platform::Image& img, float x, float percent) {
        queueStrip(img, x, float(barWidth) * percent / 100.0f, top ? 1.0f : float(kBarHeight), -2, grey);
    };
    if (top || n > 0) {
        fill(top ? p.bar : p.paski[std::min(n, 5)][1], kBarX, v);
        fill(top ? p.bar : p.paski[0][1], kBarX, float(f.goals[0]));
        for (int k = 1; k < n; ++k)
            fill(top ? p.bar : p.paski[k][1], xOf(float(f.goals[k - 1])), float(f.goals[k] - f.goals[k - 1]));
    } else {
        fill(p.paski[0][1], kBarX, v);
    }

    for (float dy : {0.0f, 6.0f}) {
        QueuedImage q = hudItem(p.whitething, xOf(v), whitethingY + dy);
        q.setZ = true;
        q.z = -1;
        queueImage(q);
    }
    queueImage(hudItem(p.tlo, 0, 0));
    for (int i = 0; i < goalCount - 1; ++i) {
        QueuedImage q = hudItem(p.div, xOf(float(f.goals[i])) - 1, -2);
        q.setZ = true;
        q.z = 1;
        queueImage(q);
    }
}

void THUD::pokazPunkty(int value, int digits, int x, int y, int kind, int centre) const {
    std::string text = std::to_string(value);
    if (int(text.size()) < digits) text.insert(0, size_t(digits) - text.size(), '0');
    const int step = kind == 1 ? 14 : 9;
    if (centre) x -= step * int(text.size()) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        int d = text[i] - '0';
        if (d < 0 || d > 9) continue;  // the minus of a negative amount has no digit image
        const platform::Image& img = kind == 1 ? pictures->scoreFont[d] : pictures->centsFont[d];
        float dy = kind == 1 ? -float(i) : 0.0f;
        queueImage(hudItem(img, float(x + step * int(i)), float(y) + dy));
    }
}

void THUD::clockDigitsShown(int out[4]) const {
    const TLevelFigures::Values& f = levelFigures.values();
    int r = std::max(0, f.czas - f.czasGry);
    int m = std::min(99, r / 60), s = r % 60;
    out[0] = m / 10;
    out[1] = m % 10;
    out[2] = s / 10;
    out[3] = s % 10;
}

void THUD::rysujZegar() const {
    queueImage(hudItem(pictures->clockBg, 435, 22));
    int d[4];
    clockDigitsShown(d);
    const float xs[4] = {467, 479, 503, 515};
    for (int i = 0; i < 4; ++i) queueImage(hudItem(pictures->clockDigits[d[i]], xs[i], 26));
    queueImage(hudItem(pictures->clockSep, 493, 26));
}

void THUD::updateLooks() {
    whitethingY -= 0.25f;
    if (whitethingY < 1.0f) whitethingY = 7.0f;
    stepWheel();
    cutComboMeter();
    stepComboGlow();
    stepFuelBlink();
}

// The wheel is the horn: held on its left half it turns left, on its right half right.
void THUD::stepWheel() {
    if (!mouse) return;
    if (mouse->leftHolded() && mouse->x >= 11 && mouse->x <= 164 && mouse->y > 500) {
        if (globalSnd) globalSnd->play_klakson();
        kierownicaRot += mouse->x < 80 ? -5.0f : 5.0f;
    } else {
        if (std::fabs(kierownicaRot) < 2.5f) kierownicaRot = 0;
        if (kierownicaRot > 0) kierownicaRot -= 2.5f;
        else if (kierownicaRot < 0) kierownicaRot += 2.5f;
    }
}

void THUD::rysujKierownice() const {
    QueuedImage q = hudItem(pictures->kierownica, 70, 565, 0);
    q.rot = kierownicaRot;
    queueImage(q);
}

void THUD::updateGear() {
    rules.stepGear();
    if (!mouse || !mouse->leftPressed() || mouse->x < 167 || mouse->x > 224) return;
    if (mouse->y >= 525 && mouse->y <= 566) rules.gearUp();
    else if (mouse->y > 566) rules.gearDown();
}

void THUD::rysujBiegi() const {
    const float t = rules.gearPhase;
    queueImage(hudItem(pictures->gearBase, 170, 542));
    queueImage(hudItem(pictures->gearStick, 179 + 8 * t, 551 + 23 * t));
    QueuedImage head = hudItem(pictures->gearTop[1], 200 + 6 * t, 542 + 30 * t);
    head.zRaise = 24000;
    queueImage(head);
    QueuedImage cap = hudItem(pictures->gearTop[0], 202 + 6 * t, 540 + 30 * t);
    cap.zRaise = 26400;
    queueImage(cap);
    QueuedImage icon = hudItem(pictures->gearIcons[5 - rules.gearPos], 202 + 6 * t, 540 + 30 * t);
    icon.zRaise = 28000;
    gearSetAlpha(icon);
    queueImage(icon);
}

// While the knob moves, the icons of the old and the new position cross-fade.
void THUD::gearSetAlpha(QueuedImage& item) const {
    const float b = rules.gearIconFade();
    if (b < 0) return;
    item.simple = 0;
    item.alpha = b;
    QueuedImage next = item;
    next.img = pictures->gearIcons[5 - rules.gearNewPos];
    next.alpha = 1.0f - b;
    queueImage(next);
}

// The dial ends at 155: the cab's meter is cut back to it every frame, so a
// trail that lifted it past the top leaves the next frame at level 6.
void THUD::cutComboMeter() {
    TTaxi* cab = playerTaxi();
    if (cab) cab->comboKiller = std::min(cab->comboKiller, kComboMeterTop);
}

// The dial glows up while the combo changes; the new combo's colour and sound
// come once the glow is full.
void THUD::stepComboGlow() {
    const TTaxi* cab = playerTaxi();
    if (!cab) return;
    const int before = oldCombo;
    if (comboStep > 0 && cab->combo == oldCombo) comboStep = std::max(0, comboStep - 4);
    if (cab->combo != oldCombo) {
        comboStep += 8;
        if (comboStep >= 128) oldCombo = cab->combo;
    }
    oldCombo = std::clamp(oldCombo, 1, 5);
    if (oldCombo > before && globalSnd) globalSnd->play_meter();
}

void THUD::rysujComboMeter() const {
    const TTaxi* cab = playerTaxi();
    if (!cab) return;
    QueuedImage needle = hudItem(pictures->wskazowki[0], 740, 588, 0);
    needle.rot = float(int(cab->comboKiller - 183));
    queueImage(needle);
    const TColorHLS& c = comboColors[std::clamp(oldCombo, 1, 5) - 1];
    comboGauge.queue(kLayer, comboDialX, comboDialY,
                     hslToRgb(float(c.h), float(c.s), float(std::min(255, c.l + comboStep))));
}

int THUD::fuelNeedleAngle(float fuel, float capacity) {
    float r = capacity > 0 ? fuel / capacity : 0.0f;
    return int(-170 + 110 * r);
}

void THUD::stepFuelBlink() {
    if (!playerTaxi()) return;
    float step = 0.05f * frameDelta;
    if (fMigA < dfMigA) fMigA = std::min(dfMigA, fMigA + step);
    else if (fMigA > dfMigA) fMigA = std::max(dfMigA, fMigA - step);
    if (fMigA == dfMigA) dfMigA = 1.0f - dfMigA;
}

void THUD::rysujFuelMeter() const {
    const TTaxi* cab = playerTaxi();
    if (!cab) return;
    const float capacity = cabServices->getTankCapacity();
    const float r = capacity > 0 ? cab->fuel / capacity : 0.0f;
    TColorRGB rgb = hslToRgb(std::clamp(0.75f * cab->fuel, 0.0f, 255.0f), 255, 125);
    if (r < 0.25f) {
        rgb.r = int(fMigA * 255);
        rgb.g = 0;
    }

    queueImage(hudItem(pictures->gas[3], 594, 516));
    fuelGauge.queue(kLayer, 594, 516, rgb);
    QueuedImage needle = hudItem(pictures->wskazowki[1], 649, 596, 0);
    needle.rot = float(fuelNeedleAngle(cab->fuel, capacity));
    queueImage(needle);
}

void THUD::drawPorada(const std::string& text, int y) const {
    if (!fontPorada) return;
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::BLEND_ALPHA);
    drawBitmapText(fontPorada, text, 400, y, TextAlign::centre);
}

void THUD::rysujHelpTip() const {
    if (actTip) actTip->draw(0);
}

std::optional<int> THUD::helpStripTop() const {
    if (!actTip || actTip->alpha <= 0) return std::nullopt;
    return actTip->bandTop();
}

// The hints stand on y 480, or a line above the help strip while it shows.
int THUD::hintsBase() const {
    constexpr int base = 480;
    const std::optional<int> strip = helpStripTop();
    return strip ? std::min(base, *strip - bitmapLineHeight(fontPorada)) : base;
}

void THUD::rysujPorade() const {
    // The hints stack upwards: the propaganda's, the hot spot's, then the
    // turbo's, each a line above those showing below it.
    int y = hintsBase();
    const auto lineUp = [&](const std::string& text) {
        if (fontPorada) y -= fontPorada->textHeight(text);
    };
    if (propagandaPickMode) {
        drawPorada(txtPoradaPropaganda, y);
        lineUp(txtPoradaPropaganda);
    }
    if (hotSpotPickMode) {
        drawPorada(txtPoradaHotSpot, y);
        lineUp(txtPoradaHotSpot);
    }
    if (turboA != 0.0f) rysujTurbo(y);
}

// The turbo text drawn five times, each a little further right and brighter: a streak.
void THUD::rysujTurbo(int y) const {
    if (!fontPorada) return;
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    const int c = int(turboA * 5);
    for (int i = 1; i <= c; ++i) {
        float b = turboA * float(i) / 5.0f;
        platform::setAlpha(b);
        platform::setColor(int(255 * b), int(255 * b), int(255 * b));
        drawBitmapText(fontPorada, txtTurbo, 400 + 4 * i, y, TextAlign::centre);
    }
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}

// The goals form over the dimmed level: the splash behind it, the goal
// stars beside the values, and the fifth goal's panel in five-goal mode.
void THUD::rysujCele() const {
    if (!rules.czyRysowacCele) return;
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.4f);
    platform::drawRect(0, 0, 800, 600);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    queueImage(hudItem(pictures->goalsSplash, 400, 305));
    if (rules.developer) queueImage(hudItem(pictures->goalPurple, 187, 364));
    if (goalsForm) goalsForm->Draw();
    const float ys[5] = {231, 271, 309, 344, 383};
    for (int i = 0; i < rules.goalsCount(); ++i) platform::drawImage(smallStarImages[i], 575, ys[i]);
}
