// The client manager: the kinds of the run, the level's scripted arrivals
// with their clock, the waiting clients, losses and the claims of queued stops.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "gameplay/klient.h"

// One scripted action: a client of kind 1 to 8 arriving, or 100, the helicopter drop.
class TAkcjaKlient {
public:
    int typ = 0;
    int time = 0;
    std::string src;
    std::string dst;
};

constexpr int ACTION_HELICOPTER = 100;

class TKlienci {
public:
    static constexpr int maxKinds = 8;

    std::array<std::unique_ptr<TDKlient>, maxKinds> typ;
    platform::Image circle, emoState;
    std::vector<std::string> dostepni;
    std::deque<TAkcjaKlient> sekwencja;
    int start = 0;
    uint32_t lastSecond = 0;
    uint32_t time = 0;

    virtual ~TKlienci() = default;
    void dodajKlienta(const std::string& src, const std::string& dst, int kind);
    void sprawdzPropagande(TKlient* k);
    void sprawdzCzyNaTrasie(TKlient* k);
    void uwzglednijUsunietegoKlientaNaTrasie(TKlient* k);
    void updateAll();
    // The waiting clients' faces follow their moods.
    void updateLooks();
    void rysujWszystkich() const;
    void wgrajObrazki();
    // Raises DataError when the file cannot be read.
    void wgrajDefinicje(const std::string& file = "data/clients.tsc");
    void wgrajSekwencje(const TSCDoc& doc, const std::string& group);
    // What an action's value offers: "[a-b-c]" one of a, b and c, any other
    // text itself. getValue picks one at random.
    static std::vector<std::string> choicesOf(const std::string& text);
    static std::string getValue(const std::string& text);
    // A client kind an action may name: 1 to maxKinds, or the helicopter.
    static bool isActionKind(int kind) { return (kind >= 1 && kind <= maxKinds) || kind == ACTION_HELICOPTER; }
    void setWaitingTimer();
    void playWaiting();

    // A client that left the game (dropped off or lost) is destroyed here.
    void release(TKlient* k);
    // The level clear: no waiting clients, no passengers kept, clock at 0.
    void wyczysc();
    TKlient* adopt(std::unique_ptr<TKlient> k);

private:
    void loseClient(TKlient* k);
    void carryOut(const TAkcjaKlient& a);
    std::vector<std::unique_ptr<TKlient>> living;
};

extern TKlienci* klienci;
// Every client waiting at a building, in order of appearance.
extern std::vector<TKlient*> waitingClients;
extern std::array<platform::Image, 6> bubbleImages;
