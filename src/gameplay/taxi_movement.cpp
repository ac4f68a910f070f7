// Moving the cab along the lanes: the first direction of a route, one frame's
// advance, drop-offs in passing, arrival, hand-over between road sections,
// and the heading and facing the drawing uses.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/obiekt.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// The first section id of a route text such as " 3 5 7 ".
std::string firstId(const std::string& route) {
    size_t from = route.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    size_t to = route.find(' ', from);
    return route.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The route without its first id; the blank before the next id stays.
std::string withoutFirstId(const std::string& route) {
    size_t from = route.find_first_not_of(' ');
    if (from == std::string::npos) return route;
    size_t to = route.find(' ', from);
    return to == std::string::npos ? "" : route.substr(to);
}

bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TStreet* streetOf(const TOdcinekDrogi* section) { return section ? section->street : nullptr; }

int headingDegrees(float fromX, float fromY, float toX, float toY) {
    return int(std::atan2(double(toY - fromY), double(toX - fromX)) * kDegrees);
}

}  // namespace

int facingFromHeading(int a) {
    if (a >= -50 && a <= 50) return 0;
    if (a > 50 && a < 155) return 1;
    if (a >= 155 || a <= -130) return 2;
    return 5;
}

void TTaxi::ustawKierunekPoczatkowy() {
    if (droga.size() <= 2) return;
    std::string first = firstId(droga), next = first;
    if (aktualnyOdcinek && first == aktualnyOdcinek->id) {
        droga = withoutFirstId(droga);
        next = firstId(droga);
    }
    speed = 1.0f;
    if (next.empty()) {
        TObiekt* stop = aktualneZadanie ? aktualneZadanie->obiekt : nullptr;
        dt = stop && pos >= stop->pos ? -0.01f : 0.01f;
        return;
    }
    const TStreet* c = streetOf(aktualnyOdcinek);
    if (!c) return;
    if (lists(c->connectsToStart, next)) dt = -0.01f;
    if (lists(c->connectsToEnd, next)) dt = 0.01f;
}

void TTaxi::obliczDT() {
    turbo = cabServices->turboActive() ? 2.0f : 1.0f;
    const TStreet* s = streetOf(aktualnyOdcinek);
    if (!s) return;
    const TLane& lane = dt >= 0 ? s->leftLane : s->rightLane;
    if (lane.empty()) return;
    float travel = 2.0f * cabServices->getEngineSpeed() * turbo * frameDelta;

    float a = 0;
    const TCurve* curve = nullptr;
    for (const TCurve& c : lane) {
        if (a + c.perc >= pos) {
            curve = &c;
            break;
        }
        a += c.perc;
    }
    if (!curve) curve = &lane.back();
    if (a > pos) a = pos;

    int n = curve->length > 100 ? 40 : 20;
    float sign = float((dt > 0) - (dt < 0));
    float h = curve->acc * sign / float(n);
    float advance = h, bestError = 10.0f;
    for (int k = 1; k <= 2 * n + 1; ++k) {
        double px, py;
        curve->pointAt((pos + float(k) * h - a) / curve->perc, px, py);
        float error = std::fabs(travel - TStreetLoader::dist(x, y, float(px), float(py)));
        if (error < bestError) {
            bestError = error;
            advance = float(k) * h;
        }
    }
    pos2 = pos;
    pos += advance;
}

int TTaxi::checkDestReached(float target) const {
    if (dt >= 0) return pos2 <= target && target <= pos;
    return pos <= target && target <= pos2;
}

void TTaxi::uaktualnijKierunek(const TStreet* current, const TStreet* next) {
    dt = streetLoader->findDT(current, next, pos);
    pos = streetLoader->findPos(current, next, pos);
}

// Drops every passenger whose destination the cab passed in this frame.
TTaxi::Drops TTaxi::dropOffsInPassing() {
    Drops drops;
    // Walked by index, with no copy of the list: a passenger who gets out
    // leaves the list, and the next one moves into its place.
    for (size_t i = 0; i < klienci.size();) {
        TKlient* p = klienci[i];
        TObiekt* d = p->punktDocelowy;
        if (!d || !aktualnyOdcinek || d->odcinek != aktualnyOdcinek->id || !checkDestReached(d->pos)) {
            ++i;
            continue;
        }
        std::string kind = d->tdo ? d->tdo->real_id : "";
        drops.sum += wysadzPasazera(p);
        drops.any = true;
        drops.lastKind = kind;
        if (i < klienci.size() && klienci[i] == p) ++i;
    }
    return drops;
}

void TTaxi::showFares(int sum) {
    if (sum == 0) return;
    levelFigures.addFare(sum);
    hud->dodajPunkty(float(sum));
    cabServices->dodajCaption("", int(x), int(y - 70), 4, 4, "$" + std::to_string(sum));
}

void TTaxi::arriveAtHq() {
    fuel = cabServices->getTankCapacity();
    globalSnd->play_stacja_benzynowa();
    dotarlDo = nullptr;
    fuelLowWarned = 0;
    levelFigures.stopedAtGasStation = 1;
}

// Every passenger bound for the building the cab stands at gets out.
bool TTaxi::dropOffsAtArrival() {
    std::vector<TKlient*> riding = klienci;
    int sum = 0;
    bool any = false;
    for (TKlient* p : riding) {
        if (!p->punktDocelowy || p->punktDocelowy->map_id != dotarlDo->map_id) continue;
        sum += wysadzPasazera(p);
        any = true;
    }
    showFares(sum);
    return any;
}

void TTaxi::replanAfterDropOff(const std::string& lastKind) {
    freshAutoRouter()->znajdzOptymalna(aktualnyOdcinek ? aktualnyOdcinek->id : "", nastepneZadania, "");
    if (lastKind == "s3airport") globalSnd->play_airplane();
}

// At the bounds of the trail piece of its street the cab goes on to the next
// section of its route. Returns true when it was handed over.
bool TTaxi::sectionChange(const TStreetPath* piece) {
    float lo = 0, hi = 1;
    if (piece) {
        lo = hi = 0;
        if (dt > 0) lo = piece->startPos, hi = piece->endPos;
        if (dt < 0) lo = piece->endPos, hi = piece->startPos;
    }
    if (pos > lo && pos < hi) return false;
    dt = 0;
    dx = dy = 0;
    pobierzNastepnyOdcinek();
    const TStreet* s = streetOf(aktualnyOdcinek);
    TStreetPath* entry = s && streetPaths ? streetPaths->getPath(s->id) : nullptr;
    if (entry) pos = entry->startPos;  // without a trail the entry position of the turn stays
    return true;
}

void TTaxi::updateHeading(bool handedOver) {
    alfa[2] = alfa[1];
    alfa[1] = alfa[0];
    alfa[0] = headingDegrees(x, y, prevx[0], prevy[0]);
    if (handedOver) alfa[0] = alfa[1];
    if (std::abs(alfa[1] - alfa[0]) > 100) {
        int lane = dt >= 0 ? 0 : 1;
        float ax = streetLoader->calcPosX(road, pos + 2 * dt, lane);
        float ay = streetLoader->calcPosY(road, pos + 2 * dt, lane);
        alfa[0] = headingDegrees(ax, ay, prevx[0], prevy[0]);
        platform::diagnosticf("jest fix\n");
    }
    kierunek = facingFromHeading(alfa[0]);
}

void TTaxi::wykonajRuch() {
    if (!aktualneZadanie || !aktualnyOdcinek) return;
    const TStreet* street = streetOf(aktualnyOdcinek);
    TStreetPath* piece = street && streetPaths ? streetPaths->getPath(street->id) : nullptr;
    obliczDT();

    _remComboKiller = comboKiller;
    Drops passing = dropOffsInPassing();
    showFares(passing.sum);

    bool arrived = false;
    TObiekt* stop = aktualneZadanie->obiekt;
    if (stop && stop->odcinek == aktualnyOdcinek->id && checkDestReached(stop->pos)) {
        dotarlDo = stop;
        stop->ileStopow--;
        pobierzNastepnyOdcinek();
        arrived = true;
    }
    bool droppedHere = false;
    if (dotarlDo) {
        if (dotarlDo->tdo && dotarlDo->tdo->real_id == "THQ") arriveAtHq();
        else droppedHere = dropOffsAtArrival();
    }
    if (passing.any || droppedHere) replanAfterDropOff(passing.lastKind);

    bool handedOver = !arrived && sectionChange(piece);

    int lane = dt >= 0 ? 0 : 1;
    prevx[0] = prevx[1];
    prevy[0] = prevy[1];
    prevx[1] = x;
    prevy[1] = y;
    x = streetLoader->calcPosX(road, pos, lane);
    y = streetLoader->calcPosY(road, pos, lane);
    updateHeading(handedOver);
    pos2 = pos;
}

void TTaxi::pobierzNastepnyOdcinek() {
    if (droga.size() > 2) {
        std::string id = firstId(droga);
        droga = withoutFirstId(droga);
        TOdcinekDrogi* next = ulice ? ulice->znajdzOdcinek(id) : nullptr;
        if (!next) {
            platform::diagnosticf("Route section %s is not on the map; skipped\n", id.c_str());
            return;
        }
        uaktualnijKierunek(streetOf(aktualnyOdcinek), next->street);
        aktualnyOdcinek = next;
        road = next->intID;
        return;
    }
    if (!aktualneZadanie) return;
    showFares(dropOffsInPassing().sum);
    if (dotarlDo) {
        if (!nastepneZadania.empty()) nastepneZadania.erase(nastepneZadania.begin());
        if (!dotarlDo->klienci.empty() && int(klienci.size()) < maxPassengers) boardWaitingClient();
    }
    aktualneZadanie = nullptr;
}

void TTaxi::boardWaitingClient() {
    TObiekt* stop = dotarlDo;
    TKlient* k = stop->klienci.front();
    stop->klienci.erase(stop->klienci.begin());
    k->switch_ = 0;
    cabServices->checkMagicMusic();
    bool wasEmpty = klienci.empty();
    klienci.push_back(k);
    cabServices->usunKlienta(k);

    int row = levelFigures.countPickup(k->stanEmocjonalny);
    std::string text = row >= 0 && k->typ ? k->typ->getPickUpTxt(row) : "";

    waitingClients.erase(std::remove(waitingClients.begin(), waitingClients.end(), k), waitingClients.end());
    dotarlDo = nullptr;
    cabServices->dodajCaption(stop->map_id, int(x), int(y - 30), 1, 1, text);
    globalSnd->play_Wsiadka();
    if (int(klienci.size()) == maxPassengers) globalSnd->play_cabFull();
    if (wasEmpty) setTranzitTime();
}
