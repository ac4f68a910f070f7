// The stop planner on a table of route lengths: the order of the orders,
// reordering, the sticky first stop, the tie-break ladder, capacity, fuel,
// and a plan that no order satisfies.
#include <random>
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

    void plan(const std::string& fixed = "") { cab->planner().znajdzOptymalna(cab->nastepneZadania, fixed); }

    TableLengths lengths;
    TTaxi* cab = nullptr;
};

// Each leg is asked of route search once per planning, however many orders use it.
TEST_F(Planner, AsksEachLegOnce) {
    queue({"b1", "b2", "b3"});
    plan();
    EXPECT_EQ(lengths.asked.size(), 3u + 3u * 2u);
    EXPECT_EQ(std::set<std::string>(lengths.asked.begin(), lengths.asked.end()).size(), lengths.asked.size());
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
    // Fare estimates 400 / 20 + 5 = 25 and tip estimates 6 at combo level 1:
    // three deliveries earn 3 * 31; the client left over costs 25 - 6 at the
    // end either way, and 100 more when it found the cab full.
    EXPECT_FLOAT_EQ(left->podajZysk(2), 25);
    struct Case {
        const char* first;
        float profit;
        const char* order;
    };
    for (const Case& c : {Case{"b4", 93 - 19, "b4 b1"}, Case{"b1", 93 - 100 - 19, "b1 b4"}, Case{"", 93 - 19, "b4 b1"}}) {
        cab->nastepneZadania.clear();
        queue({"b1", "b4"});
        TAutoRouter* r = &cab->planner();
        r->znajdzOptymalna(cab->nastepneZadania, c.first);
        EXPECT_FLOAT_EQ(r->maxZysk, c.profit) << c.first;
        EXPECT_EQ(queued(), c.order) << c.first;
    }
}

TEST_F(Planner, LowFuelCostsOnceAndAStopAtHeadquartersRefills) {
    services.fuelUsage = 1;
    cab->fuel = 10;
    lengths.fallback = 38;  // each leg burns 10
    queue({"b1", "b2", "b3"});
    TAutoRouter* r = &cab->planner();
    r->znajdzOptymalna(cab->nastepneZadania, "");
    EXPECT_FLOAT_EQ(r->maxZysk, -150);

    // 10 - 5 leaves 5, refilled to 100 at the headquarters: 80 at the end.
    cab->nastepneZadania.clear();
    lengths.set("cab", "hq", 19);
    queue({"b2", "hq", "b3"});
    r->znajdzOptymalna(cab->nastepneZadania, "hq");
    EXPECT_FLOAT_EQ(r->maxZysk, 0);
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
    // Stops at the buildings named, in that order.
    ListaZadan stopsAt(const std::vector<std::string>& ids) {
        ListaZadan stops;
        for (const std::string& id : ids) {
            stops.push_back(std::make_shared<TZadanie>());
            stops.back()->obiekt = b(id);
        }
        return stops;
    }
    OneSeat seat;
};

// A planner that writes down every order of an assistant's stops it scores.
struct OrderRecorder : TAutoRouter {
    std::vector<std::string> orders;
    void zbadajTraseAsystenta(int index) override {
        std::string order;
        for (const ZadaniePtr& s : path) order += (order.empty() ? "" : " ") + s->obiekt->map_id;
        orders.push_back(order);
        TAutoRouter::zbadajTraseAsystenta(index);
    }
};

TEST_F(AssistantPlanner, ScoresEveryOrderInHeapsOrder) {
    building("b5", 1, 0.8f, &plainKind);
    building("b6", 2, 0.8f, &plainKind);
    auto ordersOf = [this](const std::vector<std::string>& ids) {
        ListaZadan stops = stopsAt(ids);
        OrderRecorder planner;
        planner.znajdzOptymalnaDlaAsystenta(2, stops);
        return planner.orders;
    };
    EXPECT_EQ(ordersOf({"b1", "b2", "b3"}), (std::vector<std::string>{"b1 b2 b3", "b2 b1 b3", "b3 b1 b2", "b1 b3 b2",
                                                                      "b2 b3 b1", "b3 b2 b1"}));
    std::vector<std::string> four = ordersOf({"b1", "b2", "b3", "b4"});
    ASSERT_EQ(four.size(), 24u);
    EXPECT_EQ(four[6], "b4 b2 b1 b3");
    std::vector<std::string> six = ordersOf({"b1", "b2", "b3", "b4", "b5", "b6"});
    EXPECT_EQ(six.size(), 720u);
    EXPECT_EQ(std::set<std::string>(six.begin(), six.end()).size(), 720u);
}

TEST_F(AssistantPlanner, OrdersTheStopsSoTheClientIsDelivered) {
    waiting("b2", "b4");
    ListaZadan stops = stopsAt({"b4", "b2"});
    ListaZadan before = stops;
    TAutoRouter assistants;
    assistants.znajdzOptymalnaDlaAsystenta(1, stops);  // no assistant in slot 1
    EXPECT_EQ(stops, before);
    OrderRecorder planner;
    planner.znajdzOptymalnaDlaAsystenta(2, stops);
    EXPECT_EQ(stops[0]->obiekt->map_id, "b2");
    EXPECT_EQ(seat.updated, 2);
    EXPECT_EQ(planner.orders, (std::vector<std::string>{"b4 b2", "b2 b4"}));
}

// Beyond seven stops not every order is tried, but the order kept still
// ranks profit first: stops on a line 0..7 queued out of order come back in
// line order, until a client waiting at the far end for the near end makes
// an order that collects it before the near end the one that pays. Seven stops are still searched
// through every order.
TEST_F(AssistantPlanner, LongQueuesAreOrderedByProfitThenLength) {
    std::vector<std::string> ids;
    for (int i = 0; i < 8; ++i) ids.push_back("s" + std::to_string(i));
    for (size_t i = 0; i < ids.size(); ++i) building(ids[i], 2, 0.05f + 0.1f * float(i), &plainKind);
    for (size_t i = 0; i < ids.size(); ++i) {
        lengths.set("cab", ids[i], float(100 * (i + 1)));
        for (size_t j = 0; j < ids.size(); ++j) lengths.set(ids[i], ids[j], float(100 * std::abs(int(i) - int(j))));
    }
    auto planned = [&] {
        std::vector<std::string> shuffled;
        for (int i : {4, 7, 0, 2, 5, 1, 3, 6}) shuffled.push_back(ids[size_t(i)]);
        ListaZadan stops = stopsAt(shuffled);
        OrderRecorder planner;
        planner.znajdzOptymalnaDlaAsystenta(2, stops);
        std::string order;
        for (const ZadaniePtr& z : stops) order += z->obiekt->map_id + " ";
        return order;
    };
    EXPECT_EQ(planned(), "s0 s1 s2 s3 s4 s5 s6 s7 ");
    EXPECT_EQ(seat.updated, 2);
    waiting("s7", "s0");
    std::string delivering = planned();
    EXPECT_LT(delivering.find("s7"), delivering.find("s0")) << delivering;

    ListaZadan seven = stopsAt({ids.begin(), ids.begin() + 7});
    OrderRecorder planner;
    planner.znajdzOptymalnaDlaAsystenta(2, seven);
    EXPECT_EQ(planner.orders.size(), 5040u);
}

// The planner as its rules read, kept slow on purpose: every order in
// QuickPerm order, each driven from scratch through the clients' own planner
// fields, the first of the best orders kept.
struct ReferencePlan {
    bool found = false;
    std::string order;
    float zysk = 0;
    int dlugosc = 0, wsiadanie = 0;
};

ReferencePlan referencePlan(TTaxi* cab, std::vector<TObiekt*> stops, const std::string& sticky, float fuelUsage,
                            float tank) {
    auto tipsValue = [](const TKlient* k, float meter) { return k->podajTipsy() * TAutoRouter::getComboValue(int(meter)); };
    ReferencePlan best;
    auto score = [&] {
        if (!sticky.empty() && stops[0]->map_id != sticky) return;
        std::vector<TKlient*> inCab, left;
        float zysk = 0, dlugosc = 0, wsiadanie = 0, meter = 0, fuel = cab->fuel;
        bool penalized = false;
        for (TKlient* k : cab->klienci) {
            inCab.push_back(k);
            k->prepareForAutoRouter();
        }
        for (TObiekt* s : stops)
            for (TKlient* k : s->klienci) k->prepareForAutoRouter();
        TObiekt* from = nullptr;
        for (TObiekt* s : stops) {
            float leg = routeLengths->dlugosc(from ? RoadPosition(*from) : cab->roadPosition(), s);
            int L = int(leg);
            dlugosc += leg;
            fuel -= fuelUsage * float(L) / 3.8f;
            if (fuel <= 1.0f && !penalized) {
                penalized = true;
                zysk -= 150;
            }
            if (s->tdo->real_id == "THQ" && fuel > 0) fuel = tank;
            for (size_t i = 0; i < inCab.size();) {
                TKlient* k = inCab[i];
                k->updateInAutoRouter(L);
                if (k->punktDocelowy->map_id != s->map_id) {
                    ++i;
                    continue;
                }
                meter = TAutoRouter::increaseComboMeter(int(k->stanEmocjonalny), int(meter));
                zysk += k->podajZysk(2) + float(tipsValue(k, meter));
                if (k->typ->id == KIND_NO_FARE) zysk += 60;
                inCab.erase(inCab.begin() + long(i));
            }
            for (TKlient* k : s->klienci) {
                if (!k->aInCab && !k->aDead && inCab.size() < 3) {
                    inCab.push_back(k);
                    left.erase(std::remove(left.begin(), left.end(), k), left.end());
                    k->aInCab = 1;
                    wsiadanie += dlugosc - float(L);
                } else {
                    left.push_back(k);
                    zysk -= 100;
                }
            }
            for (size_t i = 0; i < left.size();) {
                TKlient* k = left[i];
                k->updateInAutoRouter(L);
                if (!k->aDead) {
                    ++i;
                    continue;
                }
                left.erase(left.begin() + long(i));
                zysk -= k->podajZysk(2) - float(tipsValue(k, meter));
            }
            from = s;
        }
        for (TKlient* k : left) zysk -= k->podajZysk(2) - float(tipsValue(k, meter));
        for (TKlient* k : inCab) zysk -= k->podajZysk(2) - float(tipsValue(k, meter));
        zysk = float(int(zysk));
        dlugosc = float(int(dlugosc / 10));
        bool better = zysk > best.zysk || (zysk == best.zysk && dlugosc < float(best.dlugosc)) ||
                      (zysk == best.zysk && dlugosc == float(best.dlugosc) && wsiadanie < float(best.wsiadanie));
        if (best.found && !better) return;
        best = {true, "", zysk, int(dlugosc), int(wsiadanie)};
        for (TObiekt* s : stops) best.order += (best.order.empty() ? "" : " ") + s->map_id;
    };
    std::vector<size_t> p(stops.size(), 0);
    score();
    for (size_t i = 1; i < stops.size();) {
        if (p[i] < i) {
            std::swap(stops[i % 2 ? p[i] : 0], stops[i]);
            score();
            ++p[i];
            i = 1;
        } else {
            p[i++] = 0;
        }
    }
    return best;
}

// Random small towns: two to six stops (a building now and then queued twice),
// leg lengths from a few values so that orders often tie, clients waiting and
// riding with moods, kinds and ages that run out their patience on the way,
// little fuel and a headquarters stop, sometimes a fixed first stop. The
// planner must choose what the slow reading chooses, ties included.
TEST_F(Planner, ChoosesWhatTheRulesReadSlowlyChoose) {
    building("b5", 1, 0.8f, &plainKind);
    building("b6", 2, 0.8f, &plainKind);
    const std::vector<std::string> pool = {"b1", "b2", "b3", "b4", "b5", "b6", "hq"};
    const float legValues[] = {100, 104, 150, 200, 300, 455, 900};
    const float moods[] = {MOOD_HAPPY, MOOD_ONTIME, MOOD_LATE, MOOD_LOST};
    int decided = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&rng](size_t count) { return size_t(rng() % count); };
        for (const auto& o : map.listaObiektow) o->klienci.clear();
        cab->klienci.clear();
        cab->nastepneZadania.clear();
        cab->aktualneZadanie = nullptr;
        lengths.table.clear();
        size_t values = seed % 2 ? 7 : 2;  // only 100 and 104: many orders tie
        lengths.fallback = legValues[pick(values)];
        for (const std::string& from : pool) {
            lengths.set("cab", from, legValues[pick(values)]);
            for (const std::string& to : pool) lengths.set(from, to, legValues[pick(values)]);
        }
        cab->fuel = 0.5f + float(pick(40)) / 4;
        services.fuelUsage = 0.03f;
        std::vector<TObiekt*> stops;
        size_t n = 2 + pick(5);
        for (size_t i = 0; i < n; ++i) {
            std::string id = pool[pick(pool.size())];
            if (i > 0 && pick(8) == 0) id = stops[pick(i)]->map_id;
            stops.push_back(b(id));
        }
        for (TObiekt* s : stops) {
            for (size_t c = pick(4); c-- > 0 && s->klienci.size() < 3;) {
                TKlient* k = passenger(cab, s->map_id, pool[pick(pool.size())], moods[pick(4)], 1 + int(pick(8)));
                cab->klienci.pop_back();
                k->narodzony = platform::millis() - uint32_t(pick(40)) * 1000;
                s->klienci.push_back(k);
            }
        }
        for (size_t c = pick(4); c-- > 0;) {
            TKlient* k = passenger(cab, "b1", pool[pick(pool.size())], moods[pick(4)], 1 + int(pick(8)));
            k->narodzony = platform::millis() - uint32_t(pick(300)) * 1000;
        }
        std::string sticky = pick(4) == 0 ? stops[pick(n)]->map_id : pick(8) == 0 ? "b7" : "";
        for (TObiekt* s : stops) {
            auto z = std::make_shared<TZadanie>();
            z->obiekt = s;
            cab->nastepneZadania.push_back(z);
        }

        ReferencePlan expected = referencePlan(cab, stops, sticky, services.fuelUsage, services.tank);
        std::string before = queued();
        TAutoRouter* planner = &cab->planner();
        planner->znajdzOptymalna(cab->nastepneZadania, sticky);
        EXPECT_EQ(queued(), expected.found ? expected.order : before);
        if (!expected.found) continue;
        ++decided;
        EXPECT_EQ(planner->maxZysk, expected.zysk);
        EXPECT_EQ(planner->maxDlugosc, expected.dlugosc);
        EXPECT_EQ(planner->maxWsiadanie, expected.wsiadanie);
    }
    EXPECT_GT(decided, 250);
}
