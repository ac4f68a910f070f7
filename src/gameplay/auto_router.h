// The stop planner: of every order of a vehicle's stops it keeps the most
// profitable by a simulated drive (legs, pick-ups, drop-offs, lost patience,
// fuel), ties going to the shorter drive, then to the earlier boarding, then
// to the order Heap's method (QuickPerm) meets first.
#pragma once
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "gameplay/cab_services.h"
#include "gameplay/route.h"
#include "gameplay/stop_order_search.h"
#include "gameplay/zadanie.h"

class TKlient;
class TObiekt;
class TTaxi;

class TAutoRouter {
public:
    static constexpr int maxStopsPlanned = 100;

    ListaZadan lista;
    std::vector<ZadaniePtr> path;
    std::array<int, maxStopsPlanned> p{};
    int iloscStopow = 0;
    float maxZysk = -10000;
    int maxDlugosc = 10000;
    int maxWsiadanie = 10000;
    // The profit, length and boarding measure of the assistant's order being
    // tried; the cab's drives keep theirs in the search.
    float zysk = 0;
    float dlugosc = 0;
    float wsiadanie = 0;
    std::vector<TKlient*> pasazeryInCab;
    std::vector<TKlient*> pasazery;
    std::string stickyDest;
    std::array<ZadaniePtr, maxStopsPlanned> bestPath;

    // The planner of a cab plans that cab's stops; the assistants' planner has none.
    explicit TAutoRouter(TTaxi* owner = nullptr) : owner(owner) {}
    virtual ~TAutoRouter() = default;
    // Up to this many stops every order is tried; an assistant with more
    // gets a good order by a faster rule, so a long queue never stalls a
    // frame.
    static constexpr int maxStopsSearched = StopOrderSearch::maxStops;

    void znajdzOptymalna(ListaZadan& stops, const std::string& fixedFirst);
    void znajdzOptymalnaDlaAsystenta(int index, ListaZadan& stops);
    float eatFuel(int length) const;
    // The combo meter after a simulated drop-off; it never leaves 0, as the
    // meter it is given starts at 0.
    static constexpr float increaseComboMeter(int mood, int meter) {
        constexpr float share[6] = {0, 1.0f, 0.9f, 0.9f, 0.8f, 0.7f};
        if (mood != 1 || meter < 1 || meter > 5) return 0;
        return 20 * share[meter];
    }
    static constexpr int getComboValue(int meter) { return (meter < 155 ? meter : 155) / 30 + 1; }
    virtual void zbadajTraseAsystenta(int index);
    void QuickPermAsystent(int n, int index);
    static bool isHq(const TObiekt* b);
    void skopiujTrase();

    // Leg lengths of one planning: every order reuses the same few legs, so
    // each is asked of route search once, when first needed, and read from
    // a table after; a null start is the planned vehicle's road position.
    float legLength(TObiekt* from, TObiekt* to);

private:
    TTaxi* owner;
    RoadPosition start{"", 0};  // where the planned vehicle stands
    bool accepted = false;  // some order has been kept in bestPath
    AssistantState assistantNow;  // the assistant being planned
    StopOrderSearch cabSearch;
    void startPlanning(int n);
    void planCab(const TTaxi& cab);
    void takeIfBetter();
    // Drives rank by profit, then the shorter length, then the earlier boarding.
    using Rank = std::tuple<float, float, float>;
    Rank rankOfTried() const { return {zysk, -dlugosc, -wsiadanie}; }

    // Row 0 of the leg table starts at the road position, row 1 + i at the
    // building of stop i; the column is the destination stop.
    std::array<TObiekt*, maxStopsSearched> legEnds{};
    std::array<float, (maxStopsSearched + 1) * maxStopsSearched> legTable{};
    int legEndCount = 0;
    void startLegTable(int n);
    // Fare estimates (TKlient.podajZysk(2)) of one planning, each worked out once.
    std::vector<std::pair<const TKlient*, float>> fares;
    float fareOf(const TKlient* k);
    int assistantDropOffs(const TZadanie& s, int legLength, bool countBoarding);
    void assistantPickUps(const TZadanie& at, int legLength);
    void updateAssistantLeftPeople(int legLength);
    int hqValue(const TZadanie& left, bool last) const;
    void planLongQueue(int index, ListaZadan& stops);
    float lengthFrom(const TObiekt* from, const TObiekt* to) const;
};
