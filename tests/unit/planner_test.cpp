// The stop planner on a table of route lengths: the order of the orders,
// reordering, the sticky first stop, the tie-break ladder, capacity, fuel,
// and a plan that no order satisfies.
#include <set>

#include "cab_world.h"

class Planner : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        routeLengths = &lengths;
        cab = cabAt(1, 0.2f);
        cab->cab.x = cab->cab.y = -5000;  // far from every stop unless a test moves it
    }

    // Queues stops as they stand, without planning.
    void queue(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            auto z = std::make_shared<TZadanie>();
            z->obiekt = b(id);
            z->id = int(cab->nastepneZadania.size());
            cab->nastepneZadania.push_back(z);
        }
    }

    std::string queued() const {
        std::string out;
        for (const ZadaniePtr& z : cab->nastepneZadania) out += (out.empty() ? "" : " ") + (z ? z->obiekt->map_id : "null");
        return out;
    }

    void plan(const std::string& fixed = "") { freshAutoRouter()->znajdzOptymalna("1", cab->nastepneZadania, fixed); }

    TableLengths lengths;
    TTaxi* cab = nullptr;
};

// A planner that writes down every order it scores.
struct OrderRecorder : TAutoRouter {
    std::vector<std::string> orders;
    void zbadajTrase() override {
        record();
        TAutoRouter::zbadajTrase();
    }
    void zbadajTraseAsystenta(int index) override {
        record();
        TAutoRouter::zbadajTraseAsystenta(index);
    }
    void record() {
        std::string order;
        for (const ZadaniePtr& s : path) order += (order.empty() ? "" : " ") + s->obiekt->map_id;
        orders.push_back(order);
    }
};

// Each leg is asked of route search once per planning, however many orders use it.
TEST_F(Planner, AsksEachLegOnceAndScoresEveryOrderInHeapsOrder) {
    queue({"b1", "b2", "b3"});
    OrderRecorder planner;
    planner.znajdzOptymalna("1", cab->nastepneZadania, "");
    EXPECT_EQ(planner.orders, (std::vector<std::string>{"b1 b2 b3", "b2 b1 b3", "b3 b1 b2", "b1 b3 b2",
                                                        "b2 b3 b1", "b3 b2 b1"}));
    EXPECT_EQ(lengths.asked.size(), 3u + 3u * 2u);
    EXPECT_EQ(std::set<std::string>(lengths.asked.begin(), lengths.asked.end()).size(), lengths.asked.size());

    cab->nastepneZadania.clear();
    queue({"b1", "b2", "b3", "b4"});
    OrderRecorder four;
    four.znajdzOptymalna("1", cab->nastepneZadania, "");
    ASSERT_EQ(four.orders.size(), 24u);
    EXPECT_EQ(four.orders[6], "b4 b2 b1 b3");
}

TEST_F(Planner, VisitsAllSevenHundredTwentyOrdersOfSixStops) {
    building("b5", 1, 0.8f, &plainKind);
    building("b6", 2, 0.8f, &plainKind);
    queue({"b1", "b2", "b3", "b4", "b5", "b6"});
    OrderRecorder planner;
    planner.znajdzOptymalna("1", cab->nastepneZadania, "");
    const std::vector<std::string>& orders = planner.orders;
    EXPECT_EQ(orders.size(), 720u);
    EXPECT_EQ(std::set<std::string>(orders.begin(), orders.end()).size(), 720u);
}

TEST_F(Planner, TwoStopsAreReversedAndTheCabTurnsToTheNewFirstStop) {
    lengths.set("cab", "b3", 1000);
    lengths.set("b3", "b2", 300);
    lengths.set("cab", "b2", 200);
    lengths.set("b2", "b3", 300);
    queue({"b3", "b2"});
    cab->aktualneZadanie = cab->nastepneZadania[0];
    plan();
    EXPECT_EQ(queued(), "b2 b3");
    ASSERT_TRUE(cab->aktualneZadanie);
    EXPECT_EQ(cab->aktualneZadanie->obiekt->map_id, "b2");
}

TEST_F(Planner, ACurrentStopWithin190PixelsStaysFirst) {
    lengths.set("cab", "b3", 1000);
    lengths.set("cab", "b2", 200);
    const std::pair<float, std::string> table[] = {{150, "b3 b2"}, {189, "b3 b2"}, {191, "b2 b3"}};
    for (const auto& [distance, expected] : table) {
        cab->nastepneZadania.clear();
        queue({"b3", "b2"});
        cab->aktualneZadanie = cab->nastepneZadania[0];
        cab->cab.x = float(b("b3")->x) + distance;
        cab->cab.y = float(b("b3")->y);
        plan();
        EXPECT_EQ(queued(), expected) << distance;
    }
}

TEST_F(Planner, TiesGoToTheShorterDriveThenTheEarlierBoardingThenTheCurrentOrder) {
    // Lengths differing by less than ten pixels count as equal: the current order stays.
    lengths.set("cab", "b1", 100);
    lengths.set("b1", "b2", 305);
    lengths.set("cab", "b2", 300);
    lengths.set("b2", "b1", 101);
    queue({"b1", "b2"});
    plan();
    EXPECT_EQ(queued(), "b1 b2");

    // Equal profit and length: the clients should board after the shorter drive.
    cab->nastepneZadania.clear();
    cab->aktualneZadanie = nullptr;
    lengths.set("b1", "b2", 300);
    lengths.set("b2", "b1", 100);
    waiting("b1", "b3");
    waiting("b2", "b3");
    queue({"b2", "b1"});
    plan();
    EXPECT_EQ(queued(), "b1 b2");
}

TEST_F(Planner, AClientThatFindsTheCabFullCostsAHundredAndItsFare) {
    for (int i = 0; i < 3; ++i) passenger(cab, "b2", "b4", MOOD_HAPPY);
    lengths.fallback = 400;
    TKlient* left = waiting("b1", "b3");
    TAutoRouter* r = freshAutoRouter();
    queue({"b4", "b1"});
    r->path.assign(cab->nastepneZadania.begin(), cab->nastepneZadania.end());
    r->zbadajTrase();
    float dropFirst = r->zysk;
    std::swap(r->path[0], r->path[1]);
    r->zbadajTrase();
    // Fare estimates 400 / 20 + 5 = 25 and tip estimates 6 at combo level 1:
    // three deliveries earn 3 * 31; the client left over costs 25 - 6 at the
    // end either way, and 100 more when it found the cab full.
    EXPECT_FLOAT_EQ(left->podajZysk(2), 25);
    EXPECT_FLOAT_EQ(dropFirst, 93 - 19);
    EXPECT_FLOAT_EQ(r->zysk, 93 - 100 - 19);
    plan();
    EXPECT_EQ(queued(), "b4 b1");
}

TEST_F(Planner, LowFuelCostsOnceAndAStopAtHeadquartersRefills) {
    services.fuelUsage = 1;
    cab->fuel = 10;
    lengths.fallback = 38;  // each leg burns 10
    TAutoRouter* r = freshAutoRouter();
    queue({"b1", "b2", "b3"});
    r->path.assign(cab->nastepneZadania.begin(), cab->nastepneZadania.end());
    r->zbadajTrase();
    EXPECT_FLOAT_EQ(r->zysk, -150);

    cab->nastepneZadania.clear();
    lengths.set("cab", "hq", 19);
    queue({"hq", "b2", "b3"});
    r->path.assign(cab->nastepneZadania.begin(), cab->nastepneZadania.end());
    r->zbadajTrase();
    EXPECT_FLOAT_EQ(r->zysk, 0);
    EXPECT_FLOAT_EQ(r->fuelio, 80);
}

TEST_F(Planner, WithNoQualifyingOrderTheQueueAndCurrentStopStayAsTheyWere) {
    building("b5", 1, 0.8f, &plainKind);
    building("b6", 2, 0.8f, &plainKind);
    building("b7", 3, 0.8f, &plainKind);
    queue({"b3", "b1", "b2", "b4", "b5", "b6"});
    ListaZadan before = cab->nastepneZadania;
    cab->aktualneZadanie = before[0];
    plan("b7");
    EXPECT_EQ(cab->nastepneZadania, before);
    EXPECT_EQ(cab->aktualneZadanie, before[0]);

    // A single stop is not planned at all.
    cab->nastepneZadania.resize(1);
    lengths.asked.clear();
    plan();
    EXPECT_TRUE(lengths.asked.empty());
    EXPECT_EQ(cab->aktualneZadanie, before[0]);
}

TEST_F(Planner, ComboAndFuelArithmetic) {
    TAutoRouter r;
    EXPECT_EQ(TAutoRouter::getComboValue(0), 1);
    EXPECT_EQ(TAutoRouter::getComboValue(29), 1);
    EXPECT_EQ(TAutoRouter::getComboValue(30), 2);
    EXPECT_EQ(TAutoRouter::getComboValue(500), 6);
    EXPECT_FLOAT_EQ(TAutoRouter::increaseComboMeter(1, 4), 16);
    EXPECT_FLOAT_EQ(TAutoRouter::increaseComboMeter(0, 1), 0);
    EXPECT_FLOAT_EQ(TAutoRouter::increaseComboMeter(1, 0), 0);
    services.fuelUsage = 0.5f;
    EXPECT_FLOAT_EQ(r.eatFuel(38), 5);
    EXPECT_EQ(r.fuelPenalty(1.5f), 0);
    EXPECT_EQ(r.fuelPenalty(1.0f), 150);
    EXPECT_EQ(r.fuelPenalty(0.0f), 0);
}

// An assistant of one seat: the client it collects should ride to its
// destination before the plan ends; the manager takes the new order.
class AssistantPlanner : public Planner {
protected:
    class OneSeat : public RecordingServices {
    public:
        int updated = -1;
        bool assistant(int slot, AssistantState& out) override {
            if (slot != 2) return false;
            out.odcinek = "1";
            out.pos = 0.2f;
            out.iloscMiejsc = 1;
            return true;
        }
        void updateTasks(int slot) override { updated = slot; }
    };
    void SetUp() override {
        Planner::SetUp();
        cabServices = &seat;
    }
    OneSeat seat;
};

TEST_F(AssistantPlanner, OrdersTheStopsSoTheClientIsDelivered) {
    waiting("b2", "b4");
    ListaZadan stops;
    for (const char* id : {"b4", "b2"}) {
        auto z = std::make_shared<TZadanie>();
        z->obiekt = b(id);
        stops.push_back(z);
    }
    ListaZadan before = stops;
    autoRouter->znajdzOptymalnaDlaAsystenta(1, stops);  // no assistant in slot 1
    EXPECT_EQ(stops, before);
    OrderRecorder planner;
    planner.znajdzOptymalnaDlaAsystenta(2, stops);
    EXPECT_EQ(stops[0]->obiekt->map_id, "b2");
    EXPECT_EQ(seat.updated, 2);
    EXPECT_EQ(planner.orders, (std::vector<std::string>{"b4 b2", "b2 b4"}));
}

// Beyond seven stops no order is enumerated: each stop goes where it adds
// least to the drive. Stops on a line 0..9 queued out of order come back in
// line order, and seven stops are still searched exhaustively.
TEST_F(AssistantPlanner, LongQueuesAreOrderedByCheapestInsertion) {
    std::vector<std::string> ids;
    for (int i = 0; i < 10; ++i) ids.push_back("s" + std::to_string(i));
    for (size_t i = 0; i < ids.size(); ++i) building(ids[i], 2, 0.05f + 0.09f * float(i), &plainKind);
    for (size_t i = 0; i < ids.size(); ++i) {
        lengths.set("cab", ids[i], float(100 * (i + 1)));
        for (size_t j = 0; j < ids.size(); ++j) lengths.set(ids[i], ids[j], float(100 * std::abs(int(i) - int(j))));
    }
    ListaZadan stops;
    for (int i : {4, 9, 0, 7, 2, 5, 1, 8, 3, 6}) {
        auto z = std::make_shared<TZadanie>();
        z->obiekt = b(ids[size_t(i)]);
        stops.push_back(z);
    }
    OrderRecorder planner;
    planner.znajdzOptymalnaDlaAsystenta(2, stops);
    std::string order;
    for (const ZadaniePtr& z : stops) order += z->obiekt->map_id + " ";
    EXPECT_EQ(order, "s0 s1 s2 s3 s4 s5 s6 s7 s8 s9 ");
    EXPECT_EQ(seat.updated, 2);
    EXPECT_TRUE(planner.orders.empty());

    stops.resize(7);
    planner.znajdzOptymalnaDlaAsystenta(2, stops);
    EXPECT_EQ(planner.orders.size(), 5040u);
}
