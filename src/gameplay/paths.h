// The route display: one numbered stop sign per queued stop of the selected
// cab, standing on the lane the cab will arrive by, tinted with the stop's
// route colour and enlarged under the pointer.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/rgb.h"
#include "gameplay/zadanie.h"
#include "platform/draw.h"

class TObiekt;
class TOdcinekDrogi;

class TStopSign {
public:
    int x = 0, y = 0;
    float s = 1.0f;
    TOdcinekDrogi* odcinek = nullptr;
    TObiekt* obiekt = nullptr;
    ZadaniePtr z;

    virtual ~TStopSign() = default;
    static TStopSign* dodaj(const ZadaniePtr& stop);
    static void uaktualnijPozycje();
    static int updateAll();
};

// The line that would insert a stop between two buildings of the route. Only
// its reset runs: the level clear forgets the two buildings, the stop and the mode.
class TLinia {
public:
    TObiekt* obiekt1 = nullptr;
    TObiekt* obiekt2 = nullptr;
    ZadaniePtr zadanie;
    int mode = 0;

    void reset() { *this = TLinia{}; }
};

class TPaths {
public:
    TLinia linia;
    std::array<TRGB, 10> colors;
    std::array<platform::Image, 3> stopSignImg;
    std::vector<std::unique_ptr<TStopSign>> stopSignsList;
    std::array<platform::Image, 10> stopNumbersBig;
    std::array<platform::Image, 10> stopNumbersSmall;
    platform::Image mp;

    TPaths();
    virtual ~TPaths() = default;
    void wgrajGfx();
    void oznaczDrogeDoCelu(const std::vector<int>& route, int x, int y, TObiekt* from, TObiekt* to,
                           int colour);
    void wstawZnakiStopu();
    void rysujDrogeDoCelu() const;
    void wyczyscDrogeDoCelu();
};

extern TPaths* paths;
extern TStopSign* hoveredStopSign;
extern int stopSignClicked;
