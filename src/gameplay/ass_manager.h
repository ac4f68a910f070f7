// The four assistant vehicles of the run: their kinds, pictures and sounds,
// which of them take part in a level and where they start, which clients
// they claim, and withdrawing a claim when the player's cab takes the client.
#pragma once
#include <array>
#include <string>

#include "frame/tsc.h"
#include "gameplay/assistant.h"
#include "gameplay/auto_router.h"

class TKlient;

class TAssManager {
public:
    std::array<TAssistant, 4> asystenci;
    TAutoRouter planner;  // plans the order of each assistant's stops in turn

    TAssManager();
    virtual ~TAssManager() = default;
    int nieWszyscyWysiedli() const;
    void update();
    void draw() const;
    void setupManager();
    void wczytajDzwieki();
    void wczytajGfx();
    int bylyWszystkie() const;
    // Switches on the owned assistants the coming level can use; the
    // document holds the group "profile::upgrades".
    void ustawAsystentow(const TSCDoc& doc);
    void setAssistantRoad(TAssistant& a, int index);
    void ustawAsystenta(int index, int n);
    void usunAsystentow();
    void sprawdzKlienta(TKlient* k, int index, int plan);
    bool serves(int index, const TKlient* k) const;
    int klientLimuzyny(const TKlient* k) const;
    void usunKlienta(TKlient* k);
    void updateTasks(int index);
    // A client leaves the game: no stop keeps pointing at it.
    void zapomnijKlienta(const TKlient* k);
};

extern TAssManager* assManager;
