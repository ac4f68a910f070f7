// The assistant vehicles on the cab's small loop: which of them a level
// switches on, where they start, claims and their withdrawal, seats, a
// delivery, and passengers never left without a drop-off stop.
#include <filesystem>

#include "cab_world.h"
#include "gameplay/ass_manager.h"
#include "gameplay/cab_def.h"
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
