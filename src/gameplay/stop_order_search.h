// The cab planner's search through every order of its stops. Each order is a
// simulated drive (legs, fuel, drop-offs, pick-ups, clients whose patience
// runs out); the walk goes depth first, so orders that begin alike share the
// drive of their common beginning, and it leaves out every beginning whose
// orders are all certainly worse than the best one found. The order kept is
// the one the plain walk keeps: every order in QuickPerm order, a later one
// only when strictly better.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TAutoRouter;
class TKlient;
class TObiekt;
class TTaxi;

class StopOrderSearch {
public:
    static constexpr int maxStops = 7;

    struct Result {
        bool found = false;  // some order had the fixed first stop first
        float zysk = 0;
        int dlugosc = 0;     // tens of pixels
        int wsiadanie = 0;
        std::array<int, maxStops> order{};  // indices into the stops as queued
    };

    // Orders the stops of planner.path (at most maxStops) for the cab, which
    // starts at the road position; only orders whose first stop's building
    // has the map id `sticky` count, unless it is empty.
    const Result& run(TAutoRouter& planner, const TTaxi& cab, const std::string& sticky);

private:
    using StopSet = unsigned;  // bit s: stop s

    // A client as the drive reads it, worked out once per planning.
    struct Facts {
        float fare = 0;              // the fare estimate, podajZysk(2)
        std::array<int, 3> tips{};   // the tip estimate for each tips row
        int realMood = 0;            // its real mood truncated: what the combo meter reads
        bool noFare = false;
        std::array<int, 3> patience{}, patienceInCar{};
        StopSet dropsAt = 0;         // the stops at its destination
        StopSet waitsAt = 0;         // the stops at the building it waits at
        // For the bound: the most a delivery brings, the most being given up
        // brings (a gain only when its tips outweigh its fare), and the most
        // a refusal that might instead have been a boarding brings.
        double deliver = 0, giveUp = 0, refused = 0;
    };
    // A client in the simulated drive.
    struct Sim {
        int czas;
        float stan;
        bool inCab, dead;
        bool aboard;  // riding now
        int refusals; // its entries among the clients left behind
    };
    // The running figures of a drive and the lengths of its two client lists.
    struct Totals {
        float zysk, dlugosc, wsiadanie, fuelio, comboMeter;
        bool penalized;
        int riders, left;
    };
    struct Leg {
        float length;
        int L;       // truncated
        float fuel;  // burnt on it
    };
    // The drive after some stops: every depth keeps its own, so a walk back
    // up finds its beginning as it was.
    struct Frame {
        Totals* t;
        Sim* sims;
        int* riders;  // the passengers aboard, by client index
        int* left;    // the clients the cab could not take
    };

    int n = 0;
    std::array<TObiekt*, maxStops> stops{};
    StopSet firstAllowed = 0, hq = 0;
    float tank = 0;
    std::array<Leg, (maxStops + 1) * maxStops> legs{};     // [(from + 1) * n + to], from -1 being the road position
    std::array<int, (maxStops + 1) * maxStops> nearest{};  // [(from + 1) * n + i]: the stops by the leg from `from`
    std::array<float, maxStops> shortestLegTo{};           // the shortest leg into a stop from another

    std::vector<TKlient*> clients;  // passengers first, then those waiting at the stops
    std::vector<Facts> facts;
    std::array<int, maxStops + 1> waitingFrom{};  // stop s's waiting clients: waiting[waitingFrom[s] .. waitingFrom[s + 1])
    std::vector<int> waiting;

    std::array<Frame, maxStops + 1> frames{};
    std::array<Totals, maxStops + 1> totals{};
    std::vector<Sim> sims;
    std::vector<int> riders, left;

    std::array<int, maxStops> order{};
    int bestPlace = 0;  // where the best order stands in the QuickPerm walk
    Result best;

    void gatherClients(const TTaxi& cab);
    int indexOf(TKlient* k);
    void measureLegs(TAutoRouter& planner);
    void startFrames(const TTaxi& cab);
    const Leg& leg(int from, int to) const { return legs[size_t((from + 1) * n + to)]; }
    void walk(int depth, int prev, StopSet remaining);
    void drive(int depth, int prev, int s);
    void wait(Sim& k, int c, int L) const;
    int tipsValue(int c, const Sim& k, float comboMeter) const;
    // What a client the cab never delivers costs: its fare less its tips.
    float lostFare(int c, const Sim& k, float comboMeter) const;
    template <typename Leaves>
    int waitOut(Frame& f, int* list, int count, int L, Leaves leaves);
    void checkDropOff(Frame& f, int s, int L);
    void checkPickUp(Frame& f, int s, int L);
    void updateLeftPeople(Frame& f, int L);
    bool cannotWin(double most, double driven, StopSet remaining) const;
    double mostStillEarned(const Frame& f, StopSet remaining) const;
    double leastStillDriven(StopSet remaining) const;
    void consider();
    int quickPermPlace() const;
};
