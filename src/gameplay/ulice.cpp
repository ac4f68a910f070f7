// Section registration and lookup.
#include "gameplay/ulice.h"

#include <cstdlib>

#include "gameplay/street.h"
#include "gameplay/street_loader.h"

TUlice* ulice = nullptr;

// Pointers from earlier dodajOdcinek calls dangle after the clear; the new stamp tells route
// search to rebuild.
void TUlice::wyczysc() {
    listaOdcinkow.clear();
    maxID = 0;
    touch();
}

TOdcinekDrogi* TUlice::dodajOdcinek(const std::string& id, int street) {
    TOdcinekDrogi o;
    o.id = id;
    // A non-numeric id gives intID 0 and leaves maxID as it was.
    o.intID = std::atoi(id.c_str());
    if (o.intID > maxID) maxID = o.intID;
    // Without a loader or a street with that id, the section keeps no street, length 0 and no
    // connections.
    if (TStreet* s = streetLoader ? streetLoader->getByID(std::to_string(street)) : nullptr) {
        o.street = s;
        o.dlugosc = int(s->length);
        o.listaLacznikow = &s->connectsTo;
    }
    listaOdcinkow.push_back(o);
    touch();
    return &listaOdcinkow.back();
}

TOdcinekDrogi* TUlice::znajdzOdcinek(const std::string& id) {
    for (TOdcinekDrogi& o : listaOdcinkow)
        if (o.id == id) return &o;
    return nullptr;
}

void TUlice::touch() {
    static long lastStamp = 0;
    stamp = ++lastStamp;
}
