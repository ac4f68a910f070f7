// The cabs of the level: creation from the level file, the per-frame update
// with the shared mileage timer, drawing, and the selected cab's stop removal.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "gameplay/taxi.h"

class TTaxiManager {
public:
    std::vector<std::unique_ptr<TTaxi>> listaTaxowek;
    platform::Image refuelingImg;
    // The player's cab: set by `wczytajTaxi` (the level's first cab) and cleared by
    // `wyczyscTaxowki`; tests and the planner benchmark set their own. Outside this
    // class it is read only through `playerTaxi()`.
    TTaxi* wybranaTaxowa = nullptr;
    uint32_t mileTime = 0;

    virtual ~TTaxiManager() = default;
    void wyczyscTaxowki();
    TTaxi* dodajTaxi(int type, int street, float position, int index);
    void wczytajTaxi(const TSCDoc& doc, const std::string& group);
    void wczytajGfx();
    void rysujWszystkie() const;
    void updateAll();
    // The cabs' bodies placed and bounced, the player's seat portraits blinking.
    void updateLooks();
    ZadaniePtr czyObiektJestNaTrasie(TObiekt* b) const;
    void usunZadanieZListy(ZadaniePtr z);  // by value: callers pass the cab's own current stop
    int taxiNieJedzie() const;
    void zatankuj();
    void resetTaxi();
};

extern TTaxiManager* taxiManager;

// The player's cab, for what needs the cab itself; null before a level makes it.
TTaxi* playerTaxi();
