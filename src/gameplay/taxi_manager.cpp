// The level's cabs: creation from the level file, the per-frame update with
// the shared mileage timer, and removing a stop of the selected cab.
#include "frame/global_snd.h"
#include "gameplay/taxi_manager.h"

#include <algorithm>

#include "frame/tsc_types.h"
#include "gameplay/cab_services.h"
#include "gameplay/klient.h"
#include "gameplay/obiekt.h"
#include "gameplay/player_cab_link.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"

TTaxiManager* taxiManager = nullptr;

// Null when there is no manager or no cab is selected.
TTaxi* playerTaxi() { return taxiManager ? taxiManager->wybranaTaxowa : nullptr; }

// The selection is cleared and unlinked before the list frees the cabs, so no pointer to a freed
// cab remains.
void TTaxiManager::wyczyscTaxowki() {
    for (auto& cab : listaTaxowek) cab->wyczysc();
    wybranaTaxowa = nullptr;
    unlinkPlayerCab();
    listaTaxowek.clear();
}

TTaxi* TTaxiManager::dodajTaxi(int type, int street, float position, int index) {
    auto cab = std::make_unique<TTaxi>();
    cab->road = street;
    cab->pos = position;
    if (streetLoader) {
        // Lane 2 is used. A street the loader lacks gives the position 0, 0.
        cab->x = streetLoader->calcPosX(street, position, 2);
        cab->y = streetLoader->calcPosY(street, position, 2);
    }
    cab->kierunek = 0;
    cab->typ = type;
    cab->id = index;
    // The cab definition is looked up by the cab's index, not by its type.
    cab->cd = TCabDef::findByID(index);
    cab->cab.x = cab->x - 8;
    cab->cab.y = cab->y + 50;
    cab->cab.cd = cab->cd;
    // aktualnyOdcinek stays null when ulice is missing or has no section for the street.
    cab->aktualnyOdcinek = ulice ? ulice->znajdzOdcinek(std::to_string(street)) : nullptr;
    listaTaxowek.push_back(std::move(cab));
    // The returned pointer does not own the cab and stays valid while the list holds it.
    return listaTaxowek.back().get();
}

void TTaxiManager::wczytajTaxi(const TSCDoc& doc, const std::string& group) {
    const std::string cabs = group + "::cabs";
    size_t count = GetTSCGroupList(doc, cabs).size();
    // Cab groups are read as c1 to cN, with N the number of groups in the list.
    for (size_t i = 1; i <= count; ++i) {
        std::string g = cabs + "::c" + std::to_string(i);
        const int street = GetTSCInt(doc, g, "roadPos", 0);
        // Only now, with the day's town read, is it known which streets it has.
        if (ulice && !ulice->znajdzOdcinek(std::to_string(street)))
            RefuseTSCKey(doc, g, "roadPos", 0, "a street the day's town does not have");
        dodajTaxi(GetTSCInt(doc, g, "type"), street, GetTSCLanePlace(doc, g, "roadPos", 1), int(i));
    }
    // A level without cabs is an error, because the first cab becomes the player's.
    if (listaTaxowek.empty()) throw DataError("ERROR: " + group + " has no cab for the player in " + doc->url);
    wybranaTaxowa = listaTaxowek.front().get();
    linkPlayerCab();
}

void TTaxiManager::wczytajGfx() {
    refuelingImg = platform::loadImage("gfx/refueling.png");
    platform::setImageHandle(refuelingImg, float(platform::imageWidth(refuelingImg) / 2),
                             float(platform::imageHeight(refuelingImg) / 2));
}

void TTaxiManager::rysujWszystkie() const {
    for (const auto& cab : listaTaxowek) cab->rysuj();
}

void TTaxiManager::updateLooks() {
    for (auto& cab : listaTaxowek) cab->updateLook();
    // Seat blinking steps only for the selected cab's passengers.
    if (wybranaTaxowa)
        for (TKlient* k : wybranaTaxowa->klienci) k->stepSeatBlink();
}

void TTaxiManager::updateAll() {
    for (auto& cab : listaTaxowek) {
        cab->update();
        uint32_t now = platform::millis();
        // mileTime is one timer for all cabs. When it has passed, only the first cab reached is
        // credited 0.2, and the timer moves a second ahead, so later cabs skip that second.
        if (now <= mileTime) continue;
        cab->milesCount += 0.2f;
        // Once the count passes 1 a mile is added, and the count restarts at 0, dropping any
        // remainder.
        if (cab->milesCount > 1.0f) {
            cab->mile++;
            cab->milesCount = 0;
        }
        mileTime = now + 1000;
    }
}

ZadaniePtr TTaxiManager::czyObiektJestNaTrasie(TObiekt* b) const {
    return wybranaTaxowa ? wybranaTaxowa->czyZadanieJestNaLiscie(b) : nullptr;
}

void TTaxiManager::usunZadanieZListy(ZadaniePtr z) {
    TTaxi* cab = wybranaTaxowa;
    if (!cab || !z) return;
    // Clearing the current stop lets uaktualnijZadania pick a new one.
    if (z == cab->aktualneZadanie) cab->aktualneZadanie = nullptr;
    auto& queue = cab->nastepneZadania;
    queue.erase(std::remove(queue.begin(), queue.end(), z), queue.end());
    // uaktualnijZadania returns 0 only while a stop is still in progress; the trails are then
    // replanned directly.
    if (!cab->uaktualnijZadania()) cab->wyznaczDroge();
    if (z->obiekt) {
        for (TKlient* k : z->obiekt->klienci) {
            k->bedzieZabranyPrzez = nullptr;
            k->zabieraAsystent = -1;
            // Each released client is offered to assistant slots 0 to 3, stopping at the first
            // slot that claims it.
            for (int slot = 0; slot < 4 && k->zabieraAsystent < 0; ++slot) cabServices->sprawdzKlienta(k, slot, 1);
        }
    }
    globalSnd->play_usunZadanie();
}

// True only when the selected cab's fuel is exactly 0.
int TTaxiManager::taxiNieJedzie() const { return wybranaTaxowa && wybranaTaxowa->fuel == 0.0f; }

void TTaxiManager::zatankuj() {
    for (auto& cab : listaTaxowek) cab->fuel = cabServices->getTankCapacity();
}

void TTaxiManager::resetTaxi() {
    // Each call overwrites the same shared horn time, so the result is one random horn time.
    for (size_t i = 0; i < listaTaxowek.size(); ++i) TTaxi::reset();
}
