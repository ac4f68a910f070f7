// Building the planned-route trails from routes' sections, their turn points, and
// eating them behind the cab.
#include "gameplay/street_paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/obiekt.h"
#include "gameplay/route.h"
#include "gameplay/street.h"
#include "gameplay/street_loader.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

// Trails of the selected cab and of the assistants, reached through these pointers by other files.
TStreetPaths* streetPaths = nullptr;
TStreetPathsASS* streetPathsASS = nullptr;

namespace {

bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// 15 / length / 3 reduces to 5 / length, the street fraction between dots; a street of length 500
// gives 0.01. buildLeg leaves out streets with length 0 or below, so this never divides by zero
// there.
float step(const TStreetPath& piece) { return 15.0f / piece.s->length / 3.0f; }

}  // namespace

TStreetPaths::TStreetPaths() { std::copy(std::begin(routeColours), std::end(routeColours), colors.begin()); }

// Looks only in the first leg, the trail to the next stop. A street that is not in it yields that
// leg's last piece, not null; null comes only when there is no leg or the first leg is empty.
TStreetPath* TStreetPaths::getPath(const std::string& streetId) {
    if (lista.empty() || lista.front().empty()) return nullptr;
    for (TStreetPath& piece : lista.front())
        if (piece.s && piece.s->id == streetId) return &piece;
    return &lista.front().back();
}

TStreetLeg buildLeg(const std::vector<int>& route, float startPos, const TObiekt* to, TRGB colour) {
    TStreetLeg leg;
    // Each route number goes through routeSection to a street id. Unknown sections or streets are
    // reported and skipped, so the leg can have gaps. Every piece starts covering 0 to 1 with dir
    // 0.
    for (int number : route) {
        const TOdcinekDrogi* section = routeSection(number);
        const std::string id = section ? section->id : std::to_string(number);
        TStreet* s = section && streetLoader ? streetLoader->getByID(id) : nullptr;
        if (!s || s->length <= 0) {
            platform::diagnosticf("Trail street %s is not on the map; left out\n", id.c_str());
            continue;
        }
        leg.push_back({s, 0, colour, 0, 1.0f});
    }
    // A leg with no usable street, or with no target building, is returned empty.
    if (leg.empty() || !to) return {};
    leg.front().startPos = startPos;
    leg.back().endPos = to->pos;
    if (leg.size() == 1) {
        TStreetPath& only = leg.front();
        // A single piece steps toward the target: start 0.8 and end 0.3 give a negative step.
        only.dir = only.endPos >= only.startPos ? step(only) : -step(only);
    } else {
        TStreetPath& last = leg.back();
        const std::string& before = leg[leg.size() - 2].s->id;
        // The last piece is entered from the street before it. Entered at its end, it runs
        // downward from 1. Entered at its start, it runs upward from its unchanged startPos. If
        // both lists name that street, the later start test sets the direction, but startPos stays
        // 1.
        if (lists(last.s->connectsToEnd, before)) {
            last.dir = -step(last);
            last.startPos = 1.0f;
        }
        if (lists(last.s->connectsToStart, before)) {
            last.dir = step(last);
        }
        // Each earlier piece leaves toward the next street. Leaving by its start makes it step
        // downward, moving a 0 start to 1 when its end lies above. Leaving by its end makes it
        // step upward.
        for (size_t i = 1; i < leg.size(); ++i) {
            TStreetPath& earlier = leg[i - 1];
            const std::string& later = leg[i].s->id;
            if (lists(earlier.s->connectsToStart, later)) {
                earlier.dir = -step(earlier);
                if (earlier.startPos == 0 && earlier.startPos < earlier.endPos) earlier.startPos = 1;
            }
            if (lists(earlier.s->connectsToEnd, later)) {
                earlier.dir = step(earlier);
            }
        }
    }
    // Linking comes after the directions because the sign of dir picks which turn list applies.
    linkLeg(leg, false);
    return leg;
}

void linkLeg(TStreetLeg& leg, bool say) {
    for (size_t i = 0; i + 1 < leg.size(); ++i) {
        TStreetPath& earlier = leg[i];
        TStreetPath& later = leg[i + 1];
        // A positive dir uses turnsFromRed; a negative or zero dir uses turnsFromWhite.
        const auto& turns = earlier.dir >= 0 ? earlier.s->turnsFromRed : earlier.s->turnsFromWhite;
        // Every turn to the next street's number overwrites both ends, so with several matches the
        // last one wins; with none the ends stay as they are.
        for (const TStreetTurn& t : turns) {
            if (t.toRoad != later.s->intID) continue;
            earlier.endPos = t.endPos;
            later.startPos = t.startPos;
        }
        if (say) platform::diagnosticf("z %s do %s\n", earlier.s->id.c_str(), later.s->id.c_str());
    }
}

void TStreetPaths::addPath(const std::vector<int>& route, TObiekt* from, TObiekt* to, int colour) {
    TTaxi* cab = playerTaxi();
    // The leg starts at the from building's position, else at the player cab's position, else at
    // 0.
    float start = from ? from->pos : (cab ? cab->pos : 0);
    // colour is clamped to 0 to 7, so 9 uses colors[7].
    TStreetLeg leg = buildLeg(route, start, to, colors[std::clamp(colour, 0, 7)]);
    if (leg.empty()) return;
    // linkLeg runs again with the same directions, so the ends come out the same and only the
    // diagnostics are added.
    checkConnectionPoints(leg);
    lista.push_back(std::move(leg));
}

void TStreetPaths::checkConnectionPoints(TStreetLeg& leg) { linkLeg(leg, true); }

TStreetPath* TStreetPathsASS::getPath(int index, const std::string& streetId) {
    // index must lie in 0 to 3 because lista holds four legs.
    TStreetLeg& leg = lista[size_t(index)];
    for (TStreetPath& piece : leg)
        if (piece.s && piece.s->id == streetId) return &piece;
    return leg.empty() ? nullptr : &leg.back();
}

void TStreetPathsASS::addPath(int index, const std::vector<int>& route, float startPos, TObiekt* from, TObiekt* to) {
    // Replaces the assistant's leg outright. The default colour is used because this trail is
    // never drawn.
    lista[size_t(index)] = buildLeg(route, from ? from->pos : startPos, to, TRGB{});
}

void TStreetPaths::updatePaths() {
    TTaxi* cab = playerTaxi();
    if (lista.empty() || !cab) return;
    TStreetLeg& leg = lista.front();
    if (!leg.empty()) {
        TStreetPath& piece = leg.front();
        // The front piece's start advances one dot step per call while it is at least a step away
        // from the cab, eating the dots behind it.
        if (std::fabs(piece.startPos - cab->pos) >= std::fabs(piece.dir)) piece.startPos += piece.dir;
        // Once the cab's road number no longer matches the piece's street, the piece is dropped,
        // one per call.
        if (std::to_string(cab->road) != piece.s->id) leg.erase(leg.begin());
    }
    // An emptied leg is removed, so the next stop's leg becomes the front that getPath searches.
    if (leg.empty()) lista.erase(lista.begin());
}
