// Buildings: the kinds read from "data/buildings.tsc", the entries of a map
// file, and the buildings placed on the current map.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/route_numbers.h"
#include "platform/draw.h"

class TStreet;
class TOdcinekDrogi;
class TKlient;
class TObiekt;

class TDefinicjaObiektu {
public:
    std::string real_id;
    std::string vtrIconFile, vtrImgFile;
    platform::Image img;
    std::string imgFile, shadowFile;
    platform::Image shadow;
    platform::Image iconImg;
    std::string iconImgFile;
    platform::Image vtrImg, vtrIcon;
    std::string caption;
    int ox = 0, oy = 0;    // handle of img: the point standing on the map position
    int cxh = 0, cyh = 0;  // where a waiting client is drawn, from the picture's corner
    int sx = 0, sy = 0;    // shadow handle; sx 0 means use ox, oy

    virtual ~TDefinicjaObiektu() = default;
    void wgrajGrafike();
};

// The building kinds, read once at start-up and kept for the whole run.
class TManagerObiektow {
public:
    std::vector<std::unique_ptr<TDefinicjaObiektu>> listaObiektow;

    virtual ~TManagerObiektow() = default;
    void wgrajDefinicjeObiektow();
    TDefinicjaObiektu* znajdzObiekt(const std::string& realId) const;
    // The first building of the map whose hover box holds the pointer.
    TObiekt* znajdzWskazanyObiekt() const;
};

extern TManagerObiektow* managerObiektow;

class TObiektNaMapie {
public:
    std::string real_id, id_on_map, caption;
    TDefinicjaObiektu* tdo = nullptr;
    int pickUp = 0, dropOff = 0;
};

class TObiekt {
public:
    std::string map_id;
    std::string typ;
    std::string odcinek;
    TOdcinekDrogi* _odcinek = nullptr;
    TDefinicjaObiektu* tdo = nullptr;
    std::string street;
    TStreet* _street = nullptr;
    float pos = 0;
    int x = 0, y = 0;
    int xp = 0, yp = 0, xk = 0, yk = 0;  // hover box
    int cxp = 0, cyp = 0;                // waiting client's face
    int pickUp = 0, dropOff = 0;
    int onOver = 0;
    int kolor = 0;
    int podswietl = 0;
    int rysujLinieDo = 0;
    std::vector<TKlient*> klienci;  // owned by the clients' registry
    int ileStopow = 0;
    int klienciWysadzeni = 0;
    mutable RouteNumbers routeNumbers;  // set by the route cache on first use

    virtual ~TObiekt() = default;
    // A sparkle trail from the building to the combo meter carrying `points`.
    void emitters(int kind, int points);
    // Hover click handling, only for the building under the pointer.
    void updateOver();
    // The pointer test of this frame against the building.
    void update();
    int pobierzMX() const { return xp + (xk - xp) / 2; }
    int pobierzMY() const { return yp + (yk - yp) / 2; }

    // Strictly inside the hover box, edges outside, and only on a street.
    bool boxHolds(int mx, int my) const;
    // The pointer's own part of the per-frame update: inside the box a solid
    // pixel of the picture makes the building hovered (and it stays hovered
    // while the pointer stays in the box); something else holding the pointer
    // (onOverInfo not 0) or leaving the box ends the hover.
    void updatePointer(int mx, int my, int onOverInfo);

private:
    void clientPointedAt(const TKlient& k);
    void countResponseTimes();
};

// The one hit test of the pointer at (mx, my) against a picture drawn with
// its handle at (x, y): a solid pixel under the point. Buildings and the
// clients waiting at them are pointed at through it.
bool pictureHolds(const platform::Image& img, int x, int y, int mx, int my);

// Buildings are told apart by map id; the same building needs no comparison.
// No building matches a missing one.
inline bool sameBuilding(const TObiekt* a, const TObiekt* b) {
    return a && b && (a == b || a->map_id == b->map_id);
}
