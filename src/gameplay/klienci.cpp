// The client manager: scripted arrivals on the level's second clock, the
// waiting clients' steps and losses, and the claims of the cab's queued stops.
#include "gameplay/hud.h"
#include "gameplay/klienci.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/ass_manager.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/mapa.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/random.h"

TKlienci* klienci = nullptr;
std::vector<TKlient*> waitingClients;
std::array<platform::Image, 6> bubbleImages;

namespace {

// Every separator starts a new part and empty parts are kept, so "a--b" gives "a", "" and "b", and
// an empty text gives one empty part.
std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The leading digits of a text as a number; 0 when it starts otherwise.
int leadingInt(const std::string& text) {
    // Reads only plain digits with no sign, so "12s" gives 12 and "-3" gives 0.
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

void eraseFrom(std::vector<TKlient*>& list, TKlient* k) {
    list.erase(std::remove(list.begin(), list.end(), k), list.end());
}

void replanSelectedCab(TTaxi* cab) { cab->planner().znajdzOptymalna(cab->nastepneZadania, ""); }

}  // namespace

std::vector<std::string> TKlienci::choicesOf(const std::string& text) {
    // Any text holding a '[' counts as a choice list; its first and last characters are dropped
    // and the rest split at '-', so "[3-5]" offers "3" and "5".
    if (text.find('[') == std::string::npos) return {text};
    if (text.size() < 2) return {""};
    return splitAt(text.substr(1, text.size() - 2), '-');
}

std::string TKlienci::getValue(const std::string& text) {
    const std::vector<std::string> parts = choicesOf(text);
    // choicesOf never returns an empty list, so there is always a part to pick.
    return parts[size_t(platform::rndInt(0, int(parts.size()) - 1))];
}

void TKlienci::wgrajSekwencje(const TSCDoc& doc, const std::string& group) {
    sekwencja.clear();
    start = 0;
    const std::string actions = group + "::actions";
    // Actions are read as keys a1 to aN, where N is the number of keys in the group's actions
    // list; each value is a row of name=value words, such as "type=[1-3] time=12 src=A dst=B". The
    // time is read as a plain number, while type, src and dst may each name a choice list. Words
    // without '=' and unknown names are ignored.
    size_t count = GetTSCKeyList(doc, actions).size();
    for (size_t n = 1; n <= count; ++n) {
        TAkcjaKlient a;
        for (const std::string& word : splitAt(GetTSCString(doc, actions, "a" + std::to_string(n)), ' ')) {
            size_t eq = word.find('=');
            if (eq == std::string::npos) continue;
            std::string name = word.substr(0, eq), value = word.substr(eq + 1);
            if (name == "type") a.typ = leadingInt(getValue(value));
            else if (name == "time") a.time = leadingInt(value);
            else if (name == "src") a.src = getValue(value);
            else if (name == "dst") a.dst = getValue(value);
        }
        // An action without a type keeps kind 0, so it is skipped here as well.
        if (!isActionKind(a.typ)) {
            platform::diagnosticf("Action a%zu of %s has client kind %d, not 1 to 8 or 100; skipped\n", n,
                        group.c_str(), a.typ);
            continue;
        }
        // updateAll only ever looks at the front action, so a later action with an earlier time
        // still waits behind the one before it.
        sekwencja.push_back(a);
    }
}

// The manager owns the client; the pointer it returns stays valid until release or wyczysc.
TKlient* TKlienci::adopt(std::unique_ptr<TKlient> k) {
    living.push_back(std::move(k));
    return living.back().get();
}

void TKlienci::release(TKlient* k) {
    // The client is dropped from the assistants' records and the waiting list before it is
    // destroyed, so neither keeps a pointer to freed memory.
    if (assManager) assManager->zapomnijKlienta(k);
    eraseFrom(waitingClients, k);
    living.erase(std::remove_if(living.begin(), living.end(),
                                [k](const std::unique_ptr<TKlient>& p) { return p.get() == k; }),
                 living.end());
}

void TKlienci::wyczysc() {
    waitingClients.clear();
    start = 0;
    living.clear();
}

void TKlienci::dodajKlienta(const std::string& src, const std::string& dst, int kind) {
    TObiekt* b = mapa ? mapa->znajdzObiekt(src) : nullptr;
    TObiekt* d = mapa ? mapa->znajdzObiekt(dst) : nullptr;
    if (!b || !d) {
        platform::diagnosticf("No building for a client from %s to %s; skipped\n", src.c_str(), dst.c_str());
        return;
    }
    // A building holds one waiting client at a time; an arrival at an occupied building is dropped
    // without a message.
    if (!b->klienci.empty()) return;
    if (kind < 1 || kind > maxKinds || !typ[kind - 1]) {
        platform::diagnosticf("Client kind %d is not defined; the client from %s is skipped\n", kind, src.c_str());
        return;
    }
    auto made = std::make_unique<TKlient>();
    made->stanEmocjonalny = MOOD_HAPPY;
    made->obiekt = b;
    made->punktDocelowy = d;
    // The kind object is shared by every client of that kind, so the id is written into the shared
    // object.
    made->typ = typ[kind - 1].get();
    made->typ->id = kind;
    made->narodzony = platform::millis();
    made->zabieraAsystent = -1;
    TKlient* k = adopt(std::move(made));

    // The client is registered at its building and in the waiting list before the route checks, so
    // the cab checks below can see it. The four slots are tried in order until one claims it,
    // either as a stop of a cab or through an assistant index of 0 or more.
    k->generateBornParticles();
    b->klienci.push_back(k);
    waitingClients.push_back(k);
    levelFigures.countClientArrived();
    sprawdzPropagande(k);
    sprawdzCzyNaTrasie(k);
    for (int slot = 0; slot < 4 && !k->bedzieZabranyPrzez && k->zabieraAsystent < 0; ++slot)
        cabServices->sprawdzKlienta(k, slot, 1);
    k->czekanie();
}

void TKlienci::sprawdzPropagande(TKlient* k) {
    TObiekt* target = cabServices->propagandaBuilding();
    // A client already standing at the propaganda building keeps its own destination.
    if (target && k->obiekt != target) k->punktDocelowy = target;
}

void TKlienci::sprawdzCzyNaTrasie(TKlient* k) {
    TTaxi* cab = playerTaxi();
    if (!cab || !cab->czyZadanieJestNaLiscie(k->obiekt)) return;
    k->bedzieZabranyPrzez = cab;
    // The response is counted only once per client, even when it is claimed again later.
    if (k->bonusPrzyznany) return;
    k->bonusPrzyznany = 1;
    levelFigures.countResponse(0);
    replanSelectedCab(cab);
}

void TKlienci::uwzglednijUsunietegoKlientaNaTrasie(TKlient* k) {
    TTaxi* cab = playerTaxi();
    if (cab && cab->czyZadanieJestNaLiscie(k->obiekt)) replanSelectedCab(cab);
}

void TKlienci::loseClient(TKlient* k) {
    // The order matters: the client is counted and taken out of both lists, the cab's stops are
    // planned again while the client still exists, and release destroys it last, so k must not be
    // used after this call.
    levelFigures.countClientLost();
    eraseFrom(waitingClients, k);
    if (k->obiekt) eraseFrom(k->obiekt->klienci, k);
    uwzglednijUsunietegoKlientaNaTrasie(k);
    release(k);
}

void TKlienci::carryOut(const TAkcjaKlient& a) {
    if (a.typ == ACTION_HELICOPTER) cabServices->heliStart();
    else dodajKlienta(a.src, a.dst, a.typ);
}

void TKlienci::updateAll() {
    size_t before = waitingClients.size();
    // The index moves on only when the client stays, because loseClient removes the client at i
    // from this very list.
    for (size_t i = 0; i < waitingClients.size();) {
        TKlient* k = waitingClients[i];
        k->update();
        // A client is lost once its waited seconds pass the third patience step.
        if (k->czasOczekiwania > k->typ->patience[2]) loseClient(k);
        else ++i;
    }
    uint32_t now = platform::millis();
    if (!sekwencja.empty()) {
        // The level clock ticks once more than a second has passed since the last tick. While
        // hud->actTip is set, each pending action's time moves forward with the clock, so no
        // action comes due.
        if (now - lastSecond > 1000) {
            ++start;
            lastSecond = now;
            if (hud->actTip)
                for (TAkcjaKlient& a : sekwencja) a.time++;
        }
        // At most one action is carried out per frame, even when several are already due.
        if (sekwencja.front().time <= start) {
            TAkcjaKlient a = sekwencja.front();
            sekwencja.pop_front();
            carryOut(a);
        }
    }
    // The waiting timer is armed only when the list goes from empty to filled.
    if (before == 0 && !waitingClients.empty()) setWaitingTimer();
    if (now > time) playWaiting();
}

// The next waiting call comes 3 to 8 seconds from now.
void TKlienci::setWaitingTimer() { time = platform::millis() + uint32_t(platform::rndInt(3000, 8000)); }

void TKlienci::playWaiting() { setWaitingTimer(); }
