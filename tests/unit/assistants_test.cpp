// The assistant vehicles on the cab's small loop: which of them a level
// switches on, where they start, claims and their withdrawal, seats, a
// delivery, passengers never left without a drop-off stop, and claimed
// clients never left out of their assistant's plan.
#include <filesystem>

#include "cab_world.h"
#include "gameplay/ass_manager.h"
#include "gameplay/cab_def.h"
#include "gameplay/power_ups.h"
#include "platform/diagnostics.h"
#include "platform/image_data.h"
#include "player/upgrade_manager.h"
#include "held_global.h"
#include "temp_folder.h"

class Assistants : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        assManager = &manager;
        streetPathsASS = &trails;
        before = std::filesystem::current_path();
        std::filesystem::create_directories(data.file("data"));
        data.write("data/weeks.tsc",
                   "weeks {\n weeks = 2\n week1 {\n  as0 = 9, 0.1\n }\n week2 {\n  as0 = 1, 0.2\n  as1 = 1, 0.2\n"
                   "  as2 = 1, 0.2\n  as3 = 99, 0.5\n }\n}\n");
        std::filesystem::current_path(data.path);
        airport = building("ap", 3, 0.5f, &airportKind);
        platform::setDiagnosticSink([this](platform::DiagnosticStream, const std::string& t) { said += t; });
    }
    void TearDown() override {
        platform::setDiagnosticSink(nullptr);
        std::filesystem::current_path(before);
        assManager = nullptr;
        streetPathsASS = nullptr;
        CabWorld::TearDown();
    }

    TSCDoc owned(std::array<int, 4> which) {
        TSCDoc doc = CreateTSCFile();
        CreateTSCGroup(doc, "profile", "upgrades");
        for (int i = 0; i < 4; ++i)
            SetTSCNumber(doc, "profile::upgrades", "Assitant" + std::to_string(i + 1), float(which[size_t(i)]));
        return doc;
    }

    TAssistant& shuttle() { return manager.asystenci[1]; }
    TAssistant& limo() { return manager.asystenci[3]; }

    void switchOn(int index) {
        manager.asystenci[size_t(index)].aktywny = 1;
        manager.ustawAsystenta(index, 1);
    }

    std::string stops(const TAssistant& a) const {
        std::string out;
        for (const ZadaniePtr& z : a.listaZadan) out += (out.empty() ? "" : " ") + z->obiekt->map_id;
        return out;
    }

    TAssManager manager;
    TStreetPathsASS trails;
    TempFolder data{"vantro-assistants"};
    std::filesystem::path before;
    TObiekt* airport = nullptr;
    std::string said;
};

TEST_F(Assistants, ActivationFollowsOwnedUpgradesMapKindsAndLimousineClients) {
    struct Case {
        std::array<int, 4> owned;
        bool airportOnMap, limoClients;
        std::array<int, 4> active;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, true, true, {0, 1, 0, 1}},   // no sports ground, zoo or aquarium on the map
        {{0, 1, 0, 0}, true, false, {0, 1, 0, 0}},
        {{1, 1, 1, 1}, false, false, {0, 0, 0, 0}},  // nothing the vans serve, no client of type 7
        {{0, 0, 0, 1}, false, true, {0, 0, 0, 1}},
        {{0, 0, 0, 0}, true, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        airportKind.real_id = c.airportOnMap ? "s3airport" : "house";
        clients.sekwencja.clear();
        clients.sekwencja.push_back({c.limoClients ? 7 : 1, 5, "b1", "b2"});
        manager.usunAsystentow();
        manager.ustawAsystentow(owned(c.owned));
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(manager.asystenci[i].aktywny, c.active[i]) << i;
    }
}

TEST_F(Assistants, StartPlacesComeFromTheLastWeekAndAMissingStreetMeansHeadquarters) {
    switchOn(1);
    EXPECT_EQ(shuttle().road, 1);
    EXPECT_FLOAT_EQ(shuttle().pos, 0.2f);
    switchOn(3);  // street 99 is not on the map
    EXPECT_EQ(limo().road, 4);
    EXPECT_FLOAT_EQ(limo().pos, 0.25f);
    EXPECT_NE(said.find("headquarters"), std::string::npos);
}

TEST_F(Assistants, SeatsAndAClaimAtAFullVehicleStaysClaimed) {
    EXPECT_EQ(limo().iloscMiejsc, 1);
    EXPECT_EQ(manager.asystenci[2].iloscMiejsc, 14);
    switchOn(3);
    TKlient* rider = waiting("b1", "b4", 7);
    TKlient* next = waiting("b2", "b3", 7);
    EXPECT_EQ(rider->zabieraAsystent, 3);
    EXPECT_EQ(next->zabieraAsystent, 3);
    rider->obiekt->klienci.clear();
    limo().listaPasazerow.push_back(rider);
    limo().listaZadan.clear();
    auto at = std::make_shared<TZadanieA>();
    at->obiekt = b("b2");
    at->klient = next;
    limo().listaZadan.push_back(at);
    limo().aktualneZadanie = at;
    limo().droga.clear();
    limo().dotarlDo = b("b2");
    limo().pobierzNastepnyOdcinek();  // arrives, full
    ASSERT_EQ(b("b2")->klienci.size(), 1u);
    EXPECT_EQ(next->zabieraAsystent, 3);
    EXPECT_EQ(limo().listaPasazerow.size(), 1u);
    EXPECT_NE(limo().czyZadanieJestNaLiscie(b("b2")), nullptr) << "the limousine comes back for her";
}

TEST_F(Assistants, ThePlayersClaimRemovesTheAssistantsStopOnTheNextFrame) {
    switchOn(1);
    TKlient* k = waiting("b2", "ap");
    EXPECT_EQ(k->zabieraAsystent, 1);
    EXPECT_EQ(stops(shuttle()), "b2 ap");
    TTaxi* cab = cabAt(4, 0.5f);
    k->bedzieZabranyPrzez = cab;
    shuttle().update();
    EXPECT_EQ(stops(shuttle()), "");
    EXPECT_EQ(shuttle().aktualneZadanie, nullptr);
}

// A rider bound for the airport shares the drop-off stop that another,
// still waiting, client's claim made; the cab takes that client.
TEST_F(Assistants, WithdrawingASharedDropOffNeverStrandsARider) {
    switchOn(1);
    TKlient* waitingOne = waiting("b2", "ap");
    TKlient* rider = waiting("b1", "ap");
    rider->obiekt->klienci.clear();
    shuttle().listaPasazerow.push_back(rider);
    shuttle().listaZadan.erase(std::remove_if(shuttle().listaZadan.begin(), shuttle().listaZadan.end(),
                                              [&](const ZadaniePtr& z) { return z->obiekt == b("b1"); }),
                               shuttle().listaZadan.end());
    shuttle().aktualneZadanie = shuttle().listaZadan.back();  // the shared "ap" stop, made for waitingOne
    manager.usunKlienta(waitingOne);
    EXPECT_EQ(stops(shuttle()), "ap");
    ASSERT_NE(shuttle().aktualneZadanie, nullptr);
    EXPECT_EQ(shuttle().aktualneZadanie, shuttle().listaZadan.front());
}

// The cab takes a client no assistant serves: a rider's lone drop-off stays.
TEST_F(Assistants, WithdrawingAnotherClientLeavesARidersStop) {
    switchOn(1);
    TKlient* rider = waiting("b1", "ap");
    rider->obiekt->klienci.clear();
    shuttle().listaPasazerow.push_back(rider);
    shuttle().usunZadanie(shuttle().listaZadan.front());
    ASSERT_EQ(stops(shuttle()), "ap");
    TKlient* other = waiting("b2", "b3");
    ASSERT_EQ(other->zabieraAsystent, -1);
    manager.usunKlienta(other);
    EXPECT_EQ(stops(shuttle()), "ap");
}

// The award asks whether all four were bought, not whether this level uses them.
TEST_F(Assistants, AllFourCountWhenOwnedWhateverTheLevelSwitchesOn) {
    TUpgradeManager shop;
    HeldGlobal heldShop(upgradeManager, &shop);
    for (int& owned : shop.astnt) owned = 1;
    EXPECT_EQ(manager.bylyWszystkie(), 1);  // none is active here
    for (TAssistant& a : manager.asystenci) a.aktywny = 1;
    shop.astnt[2] = 0;
    EXPECT_EQ(manager.bylyWszystkie(), 0);
}

TEST_F(Assistants, TheShuttleCollectsAndDeliversWithFareTipAndAirplane) {
    switchOn(1);
    TKlient* k = waiting("b2", "ap");
    EXPECT_EQ(levelFigures.values().responseTimes[0], 1);
    for (int i = 0; i < 3000 && levelFigures.values().customersServed == 0; ++i) {
        manager.update();
        platform::stepClock(1000.0 / 60.0);
    }
    (void)k;
    EXPECT_EQ(levelFigures.values().customersServed, 1);
    EXPECT_GT(levelFigures.values().cashFromFares, 0);
    ASSERT_EQ(services.tips.size(), 1u);
    EXPECT_FLOAT_EQ(services.tips[0].comboAdd, 0.0f);
    EXPECT_EQ(timesPlayed({"airplane"}), 1);
    EXPECT_TRUE(shuttle().listaPasazerow.empty());
    EXPECT_FALSE(manager.nieWszyscyWysiedli());
}

// The assistants' lift pictures are the cab's files on handles of their own,
// and their lift is drawn with them.
TEST_F(Assistants, LiftPicturesHaveTheirOwnHandles) {
    std::filesystem::current_path(VANTRO_GAME_DIR);
    TCabDef::loadDefs();
    TAssistant::loadWinda();
    const float handles[7][2] = {{36, 39}, {38, 48}, {35, 45}, {37, 40}, {35, 49}, {57, 45}, {63, 41}};
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_NE(TAssistant::windaImages[i], nullptr) << i;
        EXPECT_EQ(TAssistant::windaImages[i]->handleX, handles[i][0]) << i;
        EXPECT_EQ(TAssistant::windaImages[i]->handleY, handles[i][1]) << i;
    }
    EXPECT_EQ(liftImages[0]->handleX, 45);  // the cab keeps its own
    EXPECT_EQ(liftImages[0]->handleY, 30);

    shuttle().kierunek = 0;
    queue.clearAllLayers();
    shuttle().rysujWinde1();
    shuttle().rysujWinde2();
    const auto& queued = queue.layers[4];
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(std::get<platform::Image>(queued[0]->obj), TAssistant::windaImages[5]);
    EXPECT_EQ(std::get<platform::Image>(queued[1]->obj), TAssistant::windaImages[6]);
}

// A client claimed by an assistant is always in that assistant's plan: the
// radio advert, the hot spot and the player's cab taking and giving back a
// claimed client's building, in several orders, while limousine and shuttle
// clients arrive as each seed has them.
class AssistantClaims : public Assistants {
protected:
    void SetUp() override {
        Assistants::SetUp();
        activePowerUps = &running;
        hotSpotPickMode = propagandaPickMode = 0;
        hotSpotBuilding = propagandaBuilding = nullptr;
        advert.id = PU_PROPAGANDA;
        hotSpot.id = PU_HOT_SPOT;
        switchOn(1);
        switchOn(3);
        cab = cabAt(3, 0.9f);
    }
    void TearDown() override {
        running.lista.clear();
        Assistants::TearDown();
    }

    void start(TUpgradeItem& item, const std::string& at) {
        running.lista.push_back(std::make_unique<TPowerUp>());
        running.lista.back()->upgradeItem = &item;
        if (&item == &advert) TPowerUp::setPropaganda(b(at), running.lista.back().get());
        else TPowerUp::setHotSpot(b(at), running.lista.back().get());
    }

    // What a frame of play runs for the clients, the power-ups, the
    // assistants and the player's cab.
    void frame() {
        clients.updateAll();
        running.updatePowerUps();
        manager.update();
        cabs.updateAll();
        platform::stepClock(1000.0 / 60.0);
    }

    // The first claimed client missing from her assistant's plan, or a rider
    // without a stop at her destination; "" when there is none.
    std::string stranded() const {
        for (const TKlient* k : waitingClients) {
            if (k->zabieraAsystent < 0) continue;
            const TAssistant& a = manager.asystenci[size_t(k->zabieraAsystent)];
            bool planned = std::any_of(a.listaZadan.begin(), a.listaZadan.end(), [k](const ZadaniePtr& z) {
                auto* stop = dynamic_cast<const TZadanieA*>(z.get());
                return stop && stop->klient == k && z->obiekt == k->obiekt;
            });
            if (!planned)
                return "the client at " + k->obiekt->map_id + " claimed by assistant " +
                       std::to_string(k->zabieraAsystent) + " has no pick-up stop; its stops: " + stops(a);
        }
        for (const TAssistant& a : manager.asystenci)
            for (const TKlient* p : a.listaPasazerow)
                if (!a.czyZadanieJestNaLiscie(p->punktDocelowy))
                    return "a rider of assistant " + std::to_string(a.typ) + " has no stop at " +
                           p->punktDocelowy->map_id;
        return "";
    }

    TActivePowerUps running;
    TUpgradeItem advert, hotSpot;
    TTaxi* cab = nullptr;
    HeldGlobal<TActivePowerUps*> heldPowerUps{activePowerUps};
    HeldGlobal<TObiekt*> heldHotSpot{hotSpotBuilding};
    HeldGlobal<TObiekt*> heldAdvert{propagandaBuilding};
};

TEST_F(AssistantClaims, TheAdvertKeepsBothLimousineClaims) {
    // As a day can open: one client bound for the other's building.
    TKlient* first = waiting("b1", "b3", 7);
    TKlient* second = waiting("b2", "b1", 7);
    ASSERT_EQ(first->zabieraAsystent, 3);
    ASSERT_EQ(second->zabieraAsystent, 3);
    start(advert, "b4");
    frame();
    EXPECT_EQ(stranded(), "");
    for (int f = 0; f < 3000 && limo().listaZadan.size() + waitingClients.size() > 0; ++f) frame();
    EXPECT_EQ(levelFigures.values().customersServed, 2) << "both were driven to the advert";
}

TEST_F(AssistantClaims, EveryClaimedClientStaysInHerAssistantsPlan) {
    struct Event {
        int frame;
        char what;  // 'A' advert, 'H' hot spot, 'Q' the cab queues a claimed client's building, 'G' gives it back
        const char* at;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    } cases[] = {
        {"advert", {{30, 'A', "b4"}}},
        {"hot spot, then advert", {{10, 'H', "b2"}, {60, 'A', "ap"}}},
        {"advert, then a claim taken and given back", {{40, 'A', "b4"}, {80, 'Q', ""}, {110, 'G', ""}}},
        {"a claim taken, advert, given back", {{20, 'Q', ""}, {50, 'A', "hq"}, {90, 'G', ""}}},
        {"a claim taken and kept, then advert", {{20, 'Q', ""}, {600, 'A', "b4"}}},
    };
    const char* const places[] = {"b1", "b2", "b3", "b4", "ap"};
    for (unsigned seed : {3u, 11u, 29u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            for (const auto& building : map.listaObiektow) building->klienci.clear();
            running.lista.clear();
            hotSpotBuilding = propagandaBuilding = nullptr;
            cabs.wyczyscTaxowki();
            cab = cabAt(3, 0.9f);
            switchOn(1);
            switchOn(3);
            clients.wyczysc();
            // The day opens with two limousine clients, one bound for the
            // other's building, and two airport travellers; more of both
            // arrive over the first half minute.
            struct Arrival {
                int frame;
                std::string at, to;
                int kind;
            };
            std::vector<Arrival> arrivals = {
                {0, "b1", "b3", 7}, {0, "b2", "b1", 7}, {0, "b3", "ap", 1}, {0, "b4", "ap", 1}};
            platform::seedRandom(seed);
            for (int n = 0; n < 8; ++n) {
                int from = platform::rndInt(0, 3), to = platform::rndInt(0, 3);
                if (to == from) to = 4;
                arrivals.push_back({platform::rndInt(60, 1800), places[from], places[to], platform::rndInt(0, 1) ? 7 : 1});
            }
            for (int f = 0; f < 2400; ++f) {
                for (const Arrival& a : arrivals)
                    if (a.frame == f) clients.dodajKlienta(a.at, a.to, a.kind);
                for (const Event& e : c.events) {
                    if (e.frame != f) continue;
                    if (e.what == 'A') start(advert, e.at);
                    if (e.what == 'H') start(hotSpot, e.at);
                    if (e.what == 'Q') {
                        auto claimed = std::find_if(waitingClients.begin(), waitingClients.end(),
                                                    [](const TKlient* k) { return k->zabieraAsystent >= 0; });
                        if (claimed != waitingClients.end()) cab->dodajZadanie((*claimed)->obiekt);
                    }
                    if (e.what == 'G' && !cab->nastepneZadania.empty()) cabs.usunZadanieZListy(cab->nastepneZadania.front());
                }
                frame();
                std::string seen = stranded();
                ASSERT_EQ(seen, "") << "frame " << f;
            }
        }
    }
}
