// The stop signs of the selected cab's queued stops: placing them on the
// trail lanes and the pointer test.
#include "gameplay/paths.h"

#include <algorithm>
#include <cstdio>

#include "frame/mouse.h"
#include "gameplay/obiekt.h"
#include "gameplay/route.h"
#include "gameplay/street.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

// Written by `TStopSign::updateAll` every frame: the sign under the pointer, and whether the left
// button was pressed over it.
TPaths* paths = nullptr;
TStopSign* hoveredStopSign = nullptr;
int stopSignClicked = 0;

TPaths::TPaths() {
    // The first route colours fill the palette from slot 0; slots 8 and 9 are then forced to
    // white. `mp` is a single white pixel.
    std::copy(std::begin(routeColours), std::end(routeColours), colors.begin());
    colors[8] = colors[9] = TRGB::stworz(255, 255, 255);
    platform::Pixmap white = platform::createPixmap(1, 1);
    white.write(0, 0, 0xFFFFFFFFu);
    mp = platform::imageFromPixmap(white);
}

// The sign joins `paths->stopSignsList`, which owns it, so `paths` must exist. The returned
// pointer lasts until the list is cleared. Without a building or street the sign stays at (0, 0)
// until `uaktualnijPozycje` moves it.
TStopSign* TStopSign::dodaj(const ZadaniePtr& stop) {
    auto sign = std::make_unique<TStopSign>();
    sign->z = stop;
    sign->obiekt = stop->obiekt;
    sign->odcinek = ulice && stop->obiekt ? ulice->znajdzOdcinek(stop->obiekt->odcinek) : nullptr;
    sign->s = 1.0f;
    if (const TStreet* s = stop->obiekt ? stop->obiekt->_street : nullptr) {
        sign->x = s->calcPos(stop->obiekt->pos, 0, LANE_CENTRE);
        sign->y = s->calcPos(stop->obiekt->pos, 1, LANE_CENTRE);
    }
    paths->stopSignsList.push_back(std::move(sign));
    return paths->stopSignsList.back().get();
}

// For each queued stop this counts the signs at its building and places them on the last street of
// a trail leg. It uses the left lane for a direction of 0 or more and the right lane otherwise.
// The first leg ending on the building's own street wins; without one, the last non-empty leg is
// used.
void TStopSign::uaktualnijPozycje() {
    TTaxi* cab = playerTaxi();
    if (!cab || !paths || !streetPaths) return;
    for (const ZadaniePtr& z : cab->nastepneZadania) {
        TObiekt* b = z->obiekt;
        if (!b) continue;
        b->ileStopow = int(std::count_if(paths->stopSignsList.begin(), paths->stopSignsList.end(),
                                         [b](const auto& sign) { return sign->obiekt == b; }));
        int px = 0, py = 0;
        bool found = false;
        for (const TStreetLeg& leg : streetPaths->lista) {
            if (leg.empty()) continue;
            const TStreetPath& last = leg.back();
            int lane = last.dir >= 0 ? LANE_LEFT : LANE_RIGHT;
            px = last.s->calcPos(b->pos, 0, lane);
            py = last.s->calcPos(b->pos, 1, lane);
            found = true;
            if (last.s == b->_street) break;
        }
        if (!found) continue;
        // Every sign of the building gets the same point, so repeated stops there overlap.
        for (auto& sign : paths->stopSignsList)
            if (sign->obiekt == b) sign->x = px, sign->y = py;
    }
}

// Each sign's hit box is a square from -13 to +13 pixels around its point, edges included. The
// first sign in list order that holds the pointer wins and is enlarged. Signs after it are not
// visited this frame, so they keep their last scale.
int TStopSign::updateAll() {
    if (!paths || !mouse) return 0;
    for (auto& sign : paths->stopSignsList) {
        bool over = mouse->x >= sign->x - 13 && mouse->x <= sign->x + 13 && mouse->y >= sign->y - 13 &&
                    mouse->y <= sign->y + 13;
        if (over) {
            hoveredStopSign = sign.get();
            sign->s = 1.1f;
            stopSignClicked = mouse->leftPressed() ? 1 : 0;
            return 1;
        }
        sign->s = 1.0f;
    }
    stopSignClicked = 0;
    hoveredStopSign = nullptr;
    return 0;
}

// Logs the route as text, then rebuilds the signs from the cab's queue.
void TPaths::oznaczDrogeDoCelu(const std::vector<int>& route, int, int, TObiekt*, TObiekt*, int) {
    platform::diagnosticf("-- %s\n", routeText(route).c_str());
    wstawZnakiStopu();
}

void TPaths::wyczyscDrogeDoCelu() {
    // The hover pointer is cleared with the list because it points into it.
    stopSignsList.clear();
    hoveredStopSign = nullptr;
}

void TPaths::wstawZnakiStopu() {
    wyczyscDrogeDoCelu();
    TTaxi* cab = playerTaxi();
    if (!cab) return;
    // Signs are added in queue order, one per queued stop.
    for (const ZadaniePtr& z : cab->nastepneZadania) TStopSign::dodaj(z);
}
