// A building's part of each frame: the pointer test, a waiting client's face
// or bubble pointed at or clicked, the click that queues a stop for the
// selected cab or takes the refuelling pointer at the headquarters, the
// destination lit for the player, and the sparkle trail of a drop-off.
#include "frame/emitters.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "gameplay/klienci.h"
#include "gameplay/level_figures.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/selected_cab.h"
#include "platform/random.h"

namespace {
constexpr int kMostStops = 6;
constexpr float kComboAfterWaiting = 150.0f;
constexpr float kRefuelBelow = 2.0f;
constexpr int kRefuelCursor = 1;

bool pointerOn(const platform::Image& img, int x, int y) { return pictureHolds(img, x, y, mouse->x, mouse->y); }

// Where the client's face and its first bubble are drawn at the building.
bool pointerOnClient(const TKlient& k, int cxp, int cyp) {
    const bool face = k.typ && pointerOn(k.typ->img[size_t(k.klatka)], cxp, cyp);
    return face || pointerOn(bubbleImages[0], cxp - 10, cyp - 18);
}

// The client's destination framed for the player, unless the cab heads there anyway.
void lightDestinationOf(const TKlient& k) {
    if (!k.punktDocelowy) return;
    if (selectedCab && selectedCab->maObiektNaTrasie(*k.punktDocelowy)) return;
    miasto->markDestination(*k.punktDocelowy);
}
}  // namespace

void TObiekt::update() {
    // Under the menu or a dialog, and once the day is over, no building is
    // pointed at, so a click there is the panel's, never a stop for the cab.
    if ((mouse->summaryShowing && mouse->summaryShowing()) || miasto->stanGry != stan::play) {
        onOver = 0;
        kolor = 255;
        return;
    }
    if (mouse->id != 0) return;
    if (!boxHolds(mouse->x, mouse->y))
        for (TKlient* k : klienci)
            if (pointerOnClient(*k, cxp, cyp)) clientPointedAt(*k);
    updatePointer(mouse->x, mouse->y, mouse->onOverInfo);
}

// A client's face or bubble counts as the building for booking a stop and
// showing the destination, but does not make the building hovered.
void TObiekt::clientPointedAt(const TKlient& k) {
    mouse->onOverInfo = 2;
    mouse->setOutline(200, 150, 150);
    if (mouse->leftPressed() && selectedCab && (pickUp || dropOff)) {
        if (selectedCab->dodajZadanie(*this)) mouse->reset();
        mouse->cursorAddOn = nullptr;
    }
    lightDestinationOf(k);
}

// Clients nobody is coming for yet count how long they waited for this booking.
void TObiekt::countResponseTimes() {
    for (TKlient* k : klienci) {
        if (k->bedzieZabranyPrzez || k->bonusPrzyznany) continue;
        k->bonusPrzyznany = 1;
        levelFigures.countResponse(k->czasOczekiwania);
    }
}

void TObiekt::updateOver() {
    kolor = 100;
    const bool pressed = mouse->leftPressed() != 0;
    const bool second = mouse->doubleLeftClick != 0;
    if (pressed && !second) mouse->lastBuilding = map_id;
    SelectedCab* cab = selectedCab;
    if (cab && pressed) {
        const bool headquarters = tdo && tdo->real_id == "THQ";
        const bool refuelHere = headquarters && cab->fuelEmpty();
        const bool allowed = (cab->stopCount() < kMostStops || refuelHere) && mouse->id != kRefuelCursor;
        if (allowed && (pickUp || dropOff) && !refuelHere) {
            countResponseTimes();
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
    if (cab && pressed && second && mouse->lastBuilding == map_id) cab->planWithFirstStop(*this);
    if (!klienci.empty()) lightDestinationOf(*klienci.front());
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
