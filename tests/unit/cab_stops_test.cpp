// The cab's stop queue, drop-off ratings, destination counters, combo
// meter, fuel warning, driver mood and mileage.
#include "cab_world.h"
#include "held_global.h"
#include "player/profile.h"

// Fixture for the stop tests: the cab stands on street 1 at 0.2.
class CabStops : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        cab = cabAt(1, 0.2f);
    }
    TTaxi* cab = nullptr;
};

// Six distinct stops are accepted; a seventh and a repeat of b2 return 0. All eight calls still
// spark and play a sound, which is why there are 8 of each. The refused repeat leaves b2's stop
// count at 1.
TEST_F(CabStops, ADuplicateOrSeventhStopIsRefusedButStillSparksAndSounds) {
    building("b5", 1, 0.8f, &plainKind);
    building("b6", 2, 0.8f, &plainKind);
    building("b7", 3, 0.8f, &plainKind);
    for (const char* id : {"b1", "b2", "b3", "b4", "b5", "b6"}) EXPECT_EQ(cab->dodajZadanie(b(id)), 1) << id;
    EXPECT_EQ(cab->dodajZadanie(b("b7")), 0);
    EXPECT_EQ(cab->dodajZadanie(b("b2")), 0);
    EXPECT_EQ(cab->nastepneZadania.size(), 6u);
    EXPECT_EQ(comboParticleList.size(), 8u);
    EXPECT_EQ(timesPlayed({"next_point1", "next_point2", "next_point3"}), 8);
    EXPECT_EQ(b("b2")->ileStopow, 1);
}

TEST_F(CabStops, DropOffsAreRatedByExactMood) {
    struct Row {
        float mood;
        int early, ontime, late;
        std::vector<std::pair<int, int>> trails;
        float comboAdd;
        std::string caption;
    };
    // Every row pays 90 for a 400 px route, whatever the mood. Only the tallies, the sparkle
    // trail, the combo added and the caption change.
    const Row table[] = {
        {MOOD_HAPPY, 1, 0, 0, {{0, 20}}, 20, "drop0"},
        {MOOD_ONTIME, 0, 1, 0, {{1, 10}}, 10, "drop1"},
        {MOOD_LATE, 0, 0, 1, {}, 0, "drop2"},
    };
    TableLengths lengths;
    lengths.set("b1", "b2", 400);
    routeLengths = &lengths;
    for (const Row& row : table) {
        // Global tallies and service records are reset for each row, so every check counts a
        // single drop-off.
        display = THUD{};
        levelFigures = TLevelFigures{};
        emitterList.clear();
        services.tips.clear();
        services.captions.clear();
        TKlient* p = passenger(cab, "b1", "b2", row.mood);
        EXPECT_EQ(cab->wysadzPasazera(p), 90) << row.mood;
        EXPECT_EQ(levelFigures.values().earlyDropoffs, row.early);
        EXPECT_EQ(levelFigures.values().ontimeDropoffs, row.ontime);
        EXPECT_EQ(levelFigures.values().lateDropoffs, row.late);
        EXPECT_EQ(levelFigures.values().customersServed, 1);
        EXPECT_EQ(sparkleTrails(), row.trails);
        ASSERT_EQ(services.tips.size(), 1u);
        EXPECT_FLOAT_EQ(services.tips[0].comboAdd, row.comboAdd);
        EXPECT_EQ(services.captions, std::vector<std::string>{row.caption});
        EXPECT_TRUE(cab->klienci.empty());
    }
}

TEST_F(CabStops, ComboLevelsRiseAtThirtyAndTheMeterIsCappedAboveOneFiftyFive) {
    // A meter of 29.99 + 0.025 stays at combo level 1 after an update, while 30.025 reaches level
    // 2 and posts combo caption 0.
    cab->comboKiller = 29.99f + 0.025f;
    cab->update();
    EXPECT_EQ(cab->combo, 1);
    EXPECT_TRUE(services.comboCaptions.empty());
    cab->comboKiller = 30.025f;
    cab->update();
    EXPECT_EQ(cab->combo, 2);
    EXPECT_EQ(services.comboCaptions, std::vector<int>{0});

    cab->combo = 5;
    cab->comboKiller = 100;
    // At combo 5, adding 20 to a meter of 100 gives 114. At combo 6, adding 10 to 150 gives 186.
    cab->comboKillerAdd(20);
    EXPECT_FLOAT_EQ(cab->comboKiller, 114);
    cab->combo = 6;
    cab->comboKiller = 150;
    cab->comboKillerAdd(10);
    EXPECT_FLOAT_EQ(cab->comboKiller, 186);
}

TEST_F(CabStops, DeliveriesToAwardDestinationsAreCountedInTheProfile) {
    // The global profile points at a local player for this test, so the award counters can be read
    // directly.
    TProfile player;
    HeldGlobal heldProfile(profile, &player);
    TDefinicjaObiektu zooKind, footballKind, baseballKind;
    // The ID spellings differ in case. The zoo counts once, and football and baseball both count
    // toward matches (2). The airport counts twice; the plain building and the limousine count
    // nothing.
    zooKind.real_id = "S3Zoo";
    footballKind.real_id = "s3football";
    baseballKind.real_id = "BASEBALL";
    building("air", 2, 0.5f, &airportKind);
    building("zoo", 2, 0.6f, &zooKind);
    building("foot", 3, 0.6f, &footballKind);
    building("ball", 3, 0.7f, &baseballKind);
    for (const char* to : {"air", "air", "zoo", "foot", "ball", "b2"}) cab->wysadzPasazera(passenger(cab, "b1", to, MOOD_HAPPY));
    EXPECT_EQ(player.zabraniNaLotnisko, 2);
    EXPECT_EQ(player.zabraniDoZoo, 1);
    EXPECT_EQ(player.zabraniNaMecz, 2);
    EXPECT_EQ(player.zabraniLimuzyna, 0);
}

// With usage 1, five fuel updates from 51 fall below the level of 50 and warn once. Raising fuel
// to 60 does not re-arm the warning.
TEST_F(CabStops, TheLowFuelWarningIsReArmedOnlyByARefill) {
    fuelLowWarned = 0;
    services.fuelUsage = 1;
    cab->dodajZadanie(b("b3"));
    cab->uaktualnijZadania();
    cab->fuel = 51;
    for (int i = 0; i < 5; ++i) cab->updateFuel();
    EXPECT_EQ(fuelLowLevel, 50);
    EXPECT_EQ(fuelLowWarned, 1);
    EXPECT_EQ(timesPlayed({"malo_wachy"}), 1);
    cab->fuel = 60;  // a wrench coin does not re-arm it
    for (int i = 0; i < 15; ++i) cab->updateFuel();
    EXPECT_EQ(fuelLowWarned, 1);
    EXPECT_EQ(timesPlayed({"malo_wachy"}), 1);

    // Holding the refuelling pointer on the cab adds 0.2 in one update (49.9 to 50.1) and clears
    // the warning. Falling to 49.5 afterwards warns and sounds a second time.
    services.fuelUsage = 0;
    pointer.id = 1;  // the refuelling pointer held on the cab
    pointer._leftHolded = 1;
    pointer.x = int(cab->x);
    pointer.y = int(cab->y);
    cab->fuel = 49.9f;
    cab->update();
    EXPECT_FLOAT_EQ(cab->fuel, 50.1f);
    EXPECT_EQ(fuelLowWarned, 0);
    pointer.id = 0;
    pointer._leftHolded = 0;
    services.fuelUsage = 1;
    cab->fuel = 49.5f;
    cab->updateFuel();
    EXPECT_EQ(fuelLowWarned, 1);
    EXPECT_EQ(timesPlayed({"malo_wachy"}), 2);
}

// The fuel stops at 0, not below. Running dry plays "no-fuel", makes taxiNieJedzie report 1 and
// sets fuelEnded.
TEST_F(CabStops, TheTankRunsDryAndStaysAtZero) {
    services.fuelUsage = 1;
    cab->dodajZadanie(b("b3"));
    cab->uaktualnijZadania();
    cab->fuel = 0.5f;
    cab->updateFuel();
    EXPECT_EQ(cab->fuel, 0.0f);
    EXPECT_EQ(timesPlayed({"no-fuel"}), 1);
    EXPECT_EQ(cabs.taxiNieJedzie(), 1);
    EXPECT_NE(cab->fuelEnded, 0u);
}

// Low fuel with no passengers gives face 3. With two passengers of the same mood: happy gives 2,
// on time 1 and late 4.
TEST_F(CabStops, DriverMoodFollowsThePassengersAndTheFuel) {
    fuelLowLevel = 50;
    cab->fuel = 40;
    cab->updateZadowolenie();
    EXPECT_EQ(cab->zadowolenie, 3);
    const std::pair<float, int> table[] = {{MOOD_HAPPY, 2}, {MOOD_ONTIME, 1}, {MOOD_LATE, 4}};
    for (auto [mood, face] : table) {
        cab->klienci.clear();
        passenger(cab, "b1", "b2", mood);
        passenger(cab, "b1", "b2", mood);
        cab->updateZadowolenie();
        EXPECT_EQ(cab->zadowolenie, face) << mood;
    }
}

// A late passenger with 301 waited and its timer at the current time leaves on the next update,
// and is not counted as served.
TEST_F(CabStops, APassengerOutOfPatienceLeavesTheCab) {
    TKlient* p = passenger(cab, "b1", "b2", MOOD_LATE);
    p->czasOczekiwania = 301;
    p->lastTimer = platform::millis();
    cab->update();
    EXPECT_TRUE(cab->klienci.empty());
    EXPECT_EQ(levelFigures.values().customersServed, 0);
}

// Removing the current stop takes up the next one at once and leaves one sign. Removing that one
// too clears every sign and trail, and each removal plays "stop".
TEST_F(CabStops, RemovingTheCurrentStopTakesTheNextAtOnce) {
    cab->dodajZadanie(b("b3"));
    cab->dodajZadanie(b("b2"));
    cab->uaktualnijZadania();
    ZadaniePtr first = cab->aktualneZadanie;
    ASSERT_TRUE(first);
    cabs.usunZadanieZListy(first);
    ASSERT_TRUE(cab->aktualneZadanie);
    EXPECT_NE(cab->aktualneZadanie, first);
    EXPECT_EQ(cab->nastepneZadania.size(), 1u);
    EXPECT_EQ(signs.stopSignsList.size(), 1u);
    cabs.usunZadanieZListy(cab->aktualneZadanie);
    EXPECT_TRUE(signs.stopSignsList.empty());
    EXPECT_TRUE(trails.lista.empty());
    EXPECT_EQ(timesPlayed({"stop"}), 2);
}

// Twelve steps of 1001 ms make 12.012 s on the shared timer, which gives 2 miles at one mile per
// six seconds.
TEST_F(CabStops, AMileIsCountedEverySixSecondsOfTheSharedTimer) {
    for (int second = 0; second < 12; ++second) {
        cabs.updateAll();
        platform::stepClock(1001);
    }
    EXPECT_EQ(cab->mile, 2);
}
