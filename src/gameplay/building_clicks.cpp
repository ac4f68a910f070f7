// A building's part of each frame: the pointer test, the click that queues a
// stop for the selected cab or takes the refuelling pointer at the
// headquarters, and the sparkle trail of a drop-off.
#include "frame/emitters.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/selected_cab.h"
#include "platform/random.h"

namespace {
constexpr int kMostStops = 6;
constexpr float kComboAfterWaiting = 150.0f;
constexpr float kRefuelBelow = 2.0f;
constexpr int kRefuelCursor = 1;
}  // namespace

void TObiekt::update() {
    if (mouse->summaryShowing && mouse->summaryShowing()) return;
    if (miasto->stanGry != stan::play || mouse->id != 0) return;
    updatePointer(mouse->x, mouse->y, mouse->onOverInfo);
}

void TObiekt::updateOver() {
    kolor = 100;
    const bool pressed = mouse->leftPressed() != 0;
    const bool second = mouse->doubleLeftClick != 0;
    if (pressed && !second) mouse->lastBuilding = map_id;
    SelectedCab* cab = selectedCab;
    if (!cab) return;
    if (pressed) {
        const bool headquarters = tdo && tdo->real_id == "THQ";
        const bool refuelHere = headquarters && cab->fuelEmpty();
        const bool allowed = (cab->stopCount() < kMostStops || refuelHere) && mouse->id != kRefuelCursor;
        if (allowed && (pickUp || dropOff) && !refuelHere) {
            if (!klienci.empty()) cab->limitComboKiller(kComboAfterWaiting);
            if (!cab->czyZadanieJestNaLiscie(*this) && cab->dodajZadanie(*this)) mouse->reset();
            mouse->cursorAddOn = nullptr;
        } else if (allowed) {
            if (headquarters && cab->fuel() < kRefuelBelow) {
                mouse->setCursor(kRefuelCursor);
                mouse->reset();
            } else {
                if (cab->dodajZadanie(*this)) mouse->reset();
                mouse->cursorAddOn = nullptr;
            }
        } else if (mouse->id != kRefuelCursor) {
            globalSnd->play_zaDuzoZadan();
        }
    }
    if (pressed && second && mouse->lastBuilding == map_id) cab->planWithFirstStop(*this);
}

void TObiekt::emitters(int kind, int points) {
    const int v = platform::rndInt(200, 255);
    int r = 0, g = 0, b = 0;
    switch (kind) {
    case 0: g = v; break;
    case 1: r = g = v; break;
    case 2: r = platform::rndInt(200, 255); break;
    case 3:
        r = platform::rndInt(200, 255);
        g = platform::rndInt(0, 25);
        b = platform::rndInt(0, 25);
        break;
    default: break;
    }
    emitSparkleTrail(float(x), float(y), 740, 550, r, g, b, points);
}
