// The player's cab: its stop queue, passengers, fuel, combo meter, driver
// mood and horn, its movement along the lanes and its drawing.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/cab_def.h"
#include "gameplay/lane_position.h"
#include "gameplay/zadanie.h"

class TAutoRouter;
class TKlient;
class TObiekt;
struct RoadPosition;
class TOdcinekDrogi;
class TStreet;
class TStreetPath;

// How a delivery is rated by the passenger's mood: the caption row, the
// building's sparkle trail and the tip's share of the combo meter.
struct DropRating {
    int row;
    int trailKind;  // -1: no sparkle trail
    int trailPoints;
    float tipBase;
};
DropRating rateDropOff(float mood);
// The profile counter a delivery to the building adds to, or the empty text.
std::string destinationCounter(const TObiekt* d);

constexpr int maxStops = 6;
constexpr int maxPassengers = 3;

class TTaxi : public LanePosition {
public:
    int id = 0;
    int mile = 0;
    float milesCount = 0;
    int typ = 0;
    TCabDef* cd = nullptr;
    TCab cab;
    ZadaniePtr aktualneZadanie;
    ListaZadan nastepneZadania;
    std::vector<TKlient*> klienci;
    int stanEmocjonalny = 0;
    int klatka = 0;
    float dx = 0, dy = 0, speed = 0;
    std::string oldStreet;
    TOdcinekDrogi* nastepnyOdcinek = nullptr;
    int selected = 0;
    int combo = 1;
    float comboKiller = 0;
    float turbo = 1.0f;
    float fuel = 0;
    uint32_t fuelEnded = 0;
    int frameAnim = 0, frameDir = 1, frameSlower = 0;
    uint32_t time = 0;
    int zadowolenie = 0;
    uint32_t zadowolenieTime = 0;
    int lastLeftHolded = 0, byloLeftHolded = 0;
    float _remComboKiller = 0;

    TTaxi();
    virtual ~TTaxi();

    void comboKillerAdd(float points);
    int pobierzTX() const { return int(x / 32 + 1); }
    int pobierzTY() const { return int(y / 32 + 1); }
    void updateZadowolenie();
    void addFuel(float amount);
    void update();
    int fuelEmpty() const { return fuel <= 1.0f; }
    void updateFuel();
    // Out of fuel, or the day's time is up and everyone has been delivered.
    bool engineOff() const;
    int uaktualnijZadania();
    // The section and place the cab stands at, where its route search starts.
    RoadPosition roadPosition() const;
    // The planner of the order of this cab's stops, made on first use.
    TAutoRouter& planner();

    // Movement along the lanes.
    void ustawKierunekPoczatkowy();
    void obliczDT();
    void wykonajRuch();
    int checkDestReached(float target) const;
    int wysadzPasazera(TKlient* p);
    void pobierzNastepnyOdcinek();
    void uaktualnijKierunek(const TStreet* current, const TStreet* next);

    // Drawing.
    // The body's place and bounce for this frame, stepped after the level's update.
    void updateLook();
    void rysuj() const;
    int needALift() const;

    void dodajPunkt(int px, int py);
    int dodajZadanie(TObiekt* b);
    void oznaczKlientow(TObiekt* b);
    ZadaniePtr czyZadanieJestNaLiscie(TObiekt* b) const;
    void wyznaczDroge();
    void wyczysc();
    static void reset();
    void setTranzitTime();
    void playHorn();
    int maObiektNaTrasie(TObiekt* b) const;
    void przeliczZadaniaPoPowerUpie(TObiekt* b);

    // The combo level a meter value gives.
    static int comboLevel(float meter) { return int(meter / 30 + 1); }
    // The share of points that reaches the meter at a combo level.
    static float comboFactor(int level);

private:
    struct Drops {
        int sum = 0;
        bool any = false;
        std::string lastKind;  // real_id of the last destination passed
    };
    void rysujDeske() const;
    bool handRefuel();
    void updateCombo();
    Drops dropOffsInPassing();
    bool dropOffsAtArrival();
    void showFares(int sum);
    void arriveAtHq();
    void boardWaitingClient();
    void replanAfterDropOff(const std::string& lastKind);
    std::unique_ptr<TAutoRouter> stopPlanner;
};

// The cab's fuel warning threshold, the warning's latch and the horn timer.
extern int fuelLowLevel;
extern int fuelLowWarned;
extern uint32_t nextHornTime;
