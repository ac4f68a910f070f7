// The stop planner: tries every order of a vehicle's stops in the order of
// Heap's method (QuickPerm), simulates the drive through each (legs, pick-ups,
// drop-offs, lost patience, fuel) and keeps the most profitable order, ties
// going to the shorter drive and then to the earlier boarding.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "gameplay/cab_services.h"
#include "gameplay/zadanie.h"

class TKlient;
class TObiekt;

class TAutoRouter {
public:
    static constexpr int maxStopsPlanned = 100;

    ListaZadan lista;
    std::vector<ZadaniePtr> path;
    std::array<int, maxStopsPlanned> p{};
    int iloscStopow = 0;
    int penalized = 0;
    float maxZysk = -10000;
    int maxDlugosc = 10000;
    int maxWsiadanie = 10000;
    float comboMeter = 0;
    float zysk = 0;
    float dlugosc = 0;
    float wsiadanie = 0;
    float fuelio = 0;
    std::vector<TKlient*> pasazeryInCab;
    std::vector<TKlient*> pasazery;
    std::string stickyDest;
    std::array<ZadaniePtr, maxStopsPlanned> bestPath;

    virtual ~TAutoRouter() = default;
    // Up to this many stops every order is tried; an assistant with more
    // takes each stop where it lengthens the drive least, so a long queue
    // never stalls a frame.
    static constexpr int maxStopsSearched = 7;

    void znajdzOptymalna(const std::string& sectionId, ListaZadan& stops, const std::string& fixedFirst);
    void znajdzOptymalnaDlaAsystenta(int index, ListaZadan& stops);
    float eatFuel(int length) const;
    int fuelPenalty(float fuel);
    static float increaseComboMeter(int mood, int meter);
    static int getComboValue(int meter);
    static int tipsValue(const TKlient* k, int meter);
    void updateLeftPeople(int legLength);
    void checkDropOff(const TZadanie& s, int legLength);
    void checkPickUp(const TZadanie& s, int legLength);
    void checkRefueling(const TZadanie& s);
    virtual void zbadajTrase();
    virtual void zbadajTraseAsystenta(int index);
    void QuickPerm(int n);
    void QuickPermAsystent(int n, int index);
    int sprawdzPoprawnosc() const;
    // Buildings are told apart by map id; the same building needs no comparison.
    static bool sameBuilding(const TObiekt* a, const TObiekt* b);
    void skopiujTrase();

private:
    bool accepted = false;  // some order has been kept in bestPath
    AssistantState assistantNow;  // the assistant being planned
    void startPlanning(int n);
    void takeIfBetter();
    template <typename Score>
    void enumerate(int n, bool checkSticky, Score score);

    // Leg lengths of one planning: every order reuses the same few legs, so
    // each is asked of route search once, when first needed, and read from
    // this table after. Row 0 starts at the road position, row 1 + i at the
    // building of stop i; the column is the destination stop.
    std::array<TObiekt*, maxStopsSearched> legEnds{};
    std::array<float, (maxStopsSearched + 1) * maxStopsSearched> legTable{};
    int legEndCount = 0;
    void startLegTable(int n);
    float legLength(TObiekt* from, TObiekt* to);
    // Fare estimates (TKlient.podajZysk(2)) of one planning, each worked out once.
    std::vector<std::pair<const TKlient*, float>> fares;
    float fareOf(const TKlient* k);
    int assistantDropOffs(const TZadanie& s, int legLength, bool countBoarding);
    void assistantPickUps(const TZadanie& at, int legLength);
    void updateAssistantLeftPeople(int legLength);
    int hqValue(const TZadanie& left, bool last) const;
    static void cheapestInsertion(ListaZadan& stops);
};

extern TAutoRouter* autoRouter;

// Replaces the global planner with a fresh one, as a change of the cab's
// stop queue does, and returns it.
TAutoRouter* freshAutoRouter();
