// The registry of road sections: one section per street, the nodes that
// route search walks.
#pragma once
#include <string>
#include <deque>
#include <vector>

class TStreet;

class TOdcinekDrogi {
public:
    std::string id;
    int intID = 0;
    TStreet* street = nullptr;
    int dlugosc = 0;  // the street's length, truncated
    const std::vector<std::string>* listaLacznikow = nullptr;  // the street's own connectsTo
};

class TUlice {
public:
    std::deque<TOdcinekDrogi> listaOdcinkow;  // a deque keeps sections in place as it grows
    int maxID = 0;

    void wyczysc();
    TOdcinekDrogi* dodajOdcinek(const std::string& id, int street);
    TOdcinekDrogi* znajdzOdcinek(const std::string& id);

    // A stamp, unique across registries, renewed whenever this one changes,
    // so route search knows when its graph is stale.
    long version() const { return stamp; }

private:
    void touch();
    long stamp = 0;
};

extern TUlice* ulice;
