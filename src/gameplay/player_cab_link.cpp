// The selected cab as the city's buildings see it, over `playerTaxi()`.
#include "gameplay/player_cab_link.h"

#include <algorithm>

#include "frame/emitters.h"
#include "gameplay/auto_router.h"
#include "gameplay/klient.h"
#include "gameplay/obiekt.h"
#include "gameplay/paths.h"
#include "gameplay/selected_cab.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"

namespace {

// Every override goes through this dereference, so a player cab must exist for as long as
// `selectedCab` points here.
TTaxi& cab() { return *playerTaxi(); }

class PlayerCab : public SelectedCab {
public:
    float x() const override { return cab().x; }
    float y() const override { return cab().y; }
    int stopCount() const override { return int(cab().nastepneZadania.size()); }
    float fuel() const override { return cab().fuel; }
    bool fuelEmpty() const override { return cab().fuelEmpty() != 0; }
    bool czyZadanieJestNaLiscie(TObiekt& building) const override {
        return cab().czyZadanieJestNaLiscie(&building) != nullptr;
    }
    bool maObiektNaTrasie(TObiekt& building) const override { return cab().maObiektNaTrasie(&building) != 0; }
    bool dodajZadanie(TObiekt& building) override { return cab().dodajZadanie(&building) != 0; }
    // Only ever lowers the meter's value, never raises it.
    void limitComboKiller(float most) override { cab().comboKiller = std::min(cab().comboKiller, most); }
    void planWithFirstStop(TObiekt& first) override {
        cab().planner().znajdzOptymalna(cab().nastepneZadania, first.map_id);
    }
    // Each riding client with a destination that is not yet queued adds that building. There is
    // one entry per client, so two such clients bound for one building add it twice.
    std::vector<TObiekt*> unqueuedDestinations() const override {
        std::vector<TObiekt*> out;
        for (TKlient* k : cab().klienci)
            if (k->punktDocelowy && !cab().czyZadanieJestNaLiscie(k->punktDocelowy)) out.push_back(k->punktDocelowy);
        return out;
    }
    // Acts only on this frame's click over a sign that carries a stop, as set by
    // `TStopSign::updateAll`.
    bool removeClickedStop() override {
        if (!stopSignClicked || !hoveredStopSign || !hoveredStopSign->z) return false;
        taxiManager->usunZadanieZListy(hoveredStopSign->z);
        return true;
    }
};

PlayerCab playerCab;

}  // namespace

void linkPlayerCab() {
    selectedCab = &playerCab;
    // The cab is looked up each time points arrive, so points are dropped while no player cab
    // exists.
    comboPointsHook = [](int points) {
        if (TTaxi* cab = playerTaxi()) cab->comboKillerAdd(float(points));
    };
}

void unlinkPlayerCab() {
    selectedCab = nullptr;
    comboPointsHook = nullptr;
}
