// Cab movement on the loop level: driving every route to its stop, facing,
// speed with turbo and frame delta, arrival at headquarters, boarding,
// drop-offs in passing, trails and hand-over without a trail.
#include <cmath>
#include <filesystem>

#include "cab_world.h"
#include "gameplay/lane_movement.h"
#include "platform/image_data.h"

class CabMovement : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        cab = cabAt(1, 0.2f);
    }

    // Frames until the cab's queue is empty; -1 when the bound runs out.
    int driveUntilQueueEmpty(int bound) {
        for (int f = 1; f <= bound; ++f) {
            frame();
            if (cab->nastepneZadania.empty() && !cab->aktualneZadanie) return f;
        }
        return -1;
    }

    TTaxi* cab = nullptr;
};

TEST_F(CabMovement, TheCabReachesEveryStopOfItsRoutesWithinAFrameBound) {
    // 2 px a frame; the longest trip round the loop is under 1200 px.
    for (const char* id : {"b2", "b3", "b4", "hq", "b1", "b3", "b1", "b4", "b2"}) {
        ASSERT_EQ(cab->dodajZadanie(b(id)), 1);
        int frames = driveUntilQueueEmpty(900);
        ASSERT_GT(frames, 0) << "never reached " << id;
        EXPECT_LT(std::hypot(cab->x - float(b(id)->x), cab->y - float(b(id)->y)), 12.0f) << id;
    }
}

TEST_F(CabMovement, TwoQueuedStopsAreBothReached) {
    cab->dodajZadanie(b("b3"));
    cab->dodajZadanie(b("b2"));
    EXPECT_GT(driveUntilQueueEmpty(900), 0);
    EXPECT_EQ(b("b2")->ileStopow, 0);
    EXPECT_EQ(b("b3")->ileStopow, 0);
}

TEST_F(CabMovement, FacingFollowsTheHeading) {
    const std::pair<int, int> table[] = {{180, 2}, {90, 1},   {-90, 5},  {0, 0},    {50, 0},  {51, 1},
                                         {154, 1}, {155, 2},  {-130, 2}, {-129, 5}, {-50, 0}, {-51, 5},
                                         {-180, 2}};
    for (auto [heading, facing] : table) EXPECT_EQ(facingFromHeading(heading), facing) << heading;
}

TEST_F(CabMovement, DrivingRightOnTheTopStreetFacesRight) {
    cab->dodajZadanie(b("b1"));
    cab->pos = 0.1f;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_GT(cab->dt, 0);
    EXPECT_EQ(cab->kierunek, 2);
}

TEST_F(CabMovement, TurboAndFrameDeltaScaleTheDistanceOfAFrame) {
    cab->dodajZadanie(b("b2"));
    cab->uaktualnijZadania();
    cab->wykonajRuch();
    struct Row {
        bool turbo;
        float delta, pixels;
    };
    for (const Row& row : {Row{false, 1, 2}, Row{true, 1, 4}, Row{true, 2, 8}, Row{false, 2, 4}}) {
        services.turbo = row.turbo;
        frameDelta = row.delta;
        float x0 = cab->x, y0 = cab->y;
        cab->wykonajRuch();
        EXPECT_NEAR(std::hypot(cab->x - x0, cab->y - y0), row.pixels, 0.5f) << row.turbo << " " << row.delta;
    }
    EXPECT_FLOAT_EQ(cab->turbo, 1.0f);
}

TEST_F(CabMovement, ARouteOnTheCurrentSectionPointsAtTheStop) {
    cab->pos = 0.7f;
    cab->dodajZadanie(b("b1"));
    cab->uaktualnijZadania();
    EXPECT_FLOAT_EQ(cab->dt, -0.01f);
    EXPECT_GT(driveUntilQueueEmpty(200), 0);
    EXPECT_NEAR(cab->pos, 0.5f, 0.01f);
}

TEST_F(CabMovement, ArrivingAtHeadquartersFillsTheTankAndReArmsTheWarning) {
    cab->dodajZadanie(b("hq"));
    cab->fuel = 20;
    fuelLowWarned = 1;
    ASSERT_GT(driveUntilQueueEmpty(900), 0);
    EXPECT_NEAR(cab->fuel, 100, 0.1f);
    EXPECT_EQ(fuelLowWarned, 0);
    EXPECT_EQ(cab->dotarlDo, nullptr);
    EXPECT_EQ(levelFigures.values().stopedAtGasStation, 1);
    EXPECT_EQ(timesPlayed({"stacja"}), 1);
}

TEST_F(CabMovement, OneWaitingClientBoardsWhileASeatIsFree) {
    TKlient* first = waiting("b2", "b4");
    for (int second = 0; second < 11; ++second) {  // 11 s waited: on time, exactly 0.7
        clients.updateAll();
        platform::stepClock(1000);
    }
    ASSERT_EQ(first->stanEmocjonalny, MOOD_ONTIME);
    for (int seats : {2, 3}) {
        cab->klienci.clear();
        for (int i = 0; i < seats; ++i) passenger(cab, "b1", "b3", MOOD_HAPPY);
        auto stop = std::make_shared<TZadanie>();
        stop->obiekt = b("b2");
        cab->nastepneZadania = {stop};
        cab->aktualneZadanie = stop;
        cab->droga.clear();
        cab->dotarlDo = b("b2");
        cab->pobierzNastepnyOdcinek();
        EXPECT_EQ(cab->aktualneZadanie, nullptr);
        if (seats == 2) {
            EXPECT_EQ(cab->klienci.size(), 3u);
            EXPECT_EQ(cab->klienci.back(), first);
            EXPECT_EQ(cab->dotarlDo, nullptr);
            EXPECT_EQ(levelFigures.values().ontimePickups, 1);
            EXPECT_EQ(services.captions.back(), "pick1");
            EXPECT_EQ(timesPlayed({"cabFull"}), 1);
            EXPECT_TRUE(waitingClients.empty());
            waiting("b2", "b4");
        } else {
            EXPECT_EQ(cab->klienci.size(), 3u);
            EXPECT_EQ(cab->dotarlDo, b("b2"));
            EXPECT_EQ(b("b2")->klienci.size(), 1u);
        }
    }
}

TEST_F(CabMovement, APassengerIsDroppedInPassingAndTheStopsAreReplanned) {
    TableLengths lengths;
    routeLengths = &lengths;  // fares; the drive itself follows route search
    lengths.set("b1", "b2", 400);
    passenger(cab, "b1", "b2", MOOD_HAPPY);
    cab->pos = 0.8f;  // from here the way to b3 runs past b2
    cab->x = loader.calcPosX(1, 0.8f, LANE_CENTRE);
    cab->y = loader.calcPosY(1, 0.8f, LANE_CENTRE);
    cab->dodajZadanie(b("b3"));
    int dropFrame = -1;
    bool planned = false;  // a planning with a stop under way says where the cab is
    for (int f = 0; f < 600 && dropFrame < 0; ++f) {
        testing::internal::CaptureStdout();
        frame();
        planned = testing::internal::GetCapturedStdout().find("jestem tu") != std::string::npos;
        if (cab->klienci.empty()) dropFrame = f;
    }
    ASSERT_GE(dropFrame, 0);
    EXPECT_EQ(cab->aktualnyOdcinek->id, "2");
    EXPECT_FALSE(cab->nastepneZadania.empty());
    EXPECT_TRUE(planned);
    EXPECT_EQ(levelFigures.values().cashFromFares, 90);
    EXPECT_EQ(services.captions.back(), "$90");
}

// With two stops left, the drop-off on the way replans and rebuilds every
// trail while the cab stands on one of them (the sanitizer tree catches a
// read of the old trail).
TEST_F(CabMovement, AReplanUnderTheMovingCabKeepsItDrivingToEveryStop) {
    TableLengths lengths;
    routeLengths = &lengths;
    passenger(cab, "b1", "b2", MOOD_HAPPY);
    cab->pos = 0.8f;
    cab->x = loader.calcPosX(1, 0.8f, LANE_CENTRE);
    cab->y = loader.calcPosY(1, 0.8f, LANE_CENTRE);
    cab->dodajZadanie(b("b3"));
    cab->dodajZadanie(b("b4"));
    bool planned = false;  // a planning with a stop under way says where the cab is
    for (int f = 0; f < 600 && !cab->klienci.empty(); ++f) {
        testing::internal::CaptureStdout();
        frame();
        planned = testing::internal::GetCapturedStdout().find("jestem tu") != std::string::npos;
    }
    ASSERT_TRUE(cab->klienci.empty());
    EXPECT_TRUE(planned);  // replanned in the frame of the drop-off
    EXPECT_FALSE(trails.lista.empty());
    EXPECT_GT(driveUntilQueueEmpty(2000), 0);
}

TEST_F(CabMovement, TrailPiecesStepByFiveHalfPixelsAndEndExactly) {
    TStreetPath piece;
    TStreet s;
    s.length = 300;
    piece.s = &s;
    piece.startPos = 0.2f;
    piece.endPos = 0.8f;
    piece.dir = 15.0f / 300 / 3;
    auto dotsOf = [](const TStreetPath& p) {
        std::vector<float> dots;
        forEachTrailDot(p, [&](float a) { dots.push_back(a); });
        return dots;
    };
    std::vector<float> dots = dotsOf(piece);
    ASSERT_GT(dots.size(), 30u);
    EXPECT_EQ(dots.back(), 0.8f);
    EXPECT_NEAR(dots[1] - dots[0], 1.0f / 60, 1e-6);

    for (float dir : {0.0f, std::nanf("")}) {
        piece.dir = dir;
        EXPECT_TRUE(dotsOf(piece).empty());
    }
}

TEST_F(CabMovement, TrailsFollowTheRouteAndItsTurnPoints) {
    cab->dodajZadanie(b("b2"));  // round the corner: streets 1 and 2
    cab->dodajZadanie(b("b3"));  // on from b2 along street 3
    cab->uaktualnijZadania();
    ASSERT_EQ(trails.lista.size(), 2u);
    const TStreetLeg& leg = trails.lista[0];
    ASSERT_EQ(leg.size(), 2u);
    EXPECT_FLOAT_EQ(leg[0].startPos, 0.2f);
    EXPECT_FLOAT_EQ(leg[0].endPos, 0.98f);
    EXPECT_GT(leg[0].dir, 0);
    EXPECT_FLOAT_EQ(leg[1].startPos, 0.02f);
    EXPECT_FLOAT_EQ(leg[1].endPos, 0.5f);
    EXPECT_EQ(leg[1].color.r, 255);
    EXPECT_EQ(trails.lista[1].back().color.g, 30);  // the second stop's trail is red
    ASSERT_EQ(signs.stopSignsList.size(), 2u);
    // Signs stand on the lane the cab arrives by, 8 px off the centre line.
    EXPECT_EQ(signs.stopSignsList[0]->x, b("b2")->x + 8);
    EXPECT_EQ(signs.stopSignsList[0]->y, b("b2")->y);
}

TEST_F(CabMovement, WithoutATrailTheHandOverKeepsTheEntryPosition) {
    cab->dodajZadanie(b("b3"));
    cab->uaktualnijZadania();
    trails.clearPaths();
    cab->pos = 0.999f;
    cab->dt = 0.01f;
    cab->droga = {1, 2};  // streets 2 and 3
    cab->wykonajRuch();
    EXPECT_EQ(cab->road, 2);
    EXPECT_FLOAT_EQ(cab->pos, 0.0f);
    EXPECT_FLOAT_EQ(cab->dt, 0.01f);
}

// The trail of a stop round the corner is drawn with the program's dot: one
// faint white dot per step along each piece, the first a step past the cab,
// the last on the stop's building.
TEST_F(CabMovement, TrailIsDrawnAsFaintDotsAlongItsPieces) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(VANTRO_GAME_DIR);
    loader.loadDot();
    std::filesystem::current_path(here);
    ASSERT_NE(loader.dot, nullptr);
    EXPECT_EQ(loader.dot->handleX, loader.dot->cellW / 2.0f);

    cab->dodajZadanie(b("b2"));
    cab->uaktualnijZadania();
    ASSERT_EQ(trails.lista.size(), 1u);
    const TStreetLeg leg = trails.lista[0];
    ASSERT_EQ(leg.size(), 2u);
    size_t expected = 0;
    for (const TStreetPath& piece : leg) forEachTrailDot(piece, [&](float) { ++expected; });
    const float step = 15.0f / leg[0].s->length / 3;
    EXPECT_GT(expected, size_t((0.98f - 0.2f) / step));

    queue.clearAllLayers();
    trails.drawAll();
    const auto& dots = queue.layers[1];
    ASSERT_EQ(dots.size(), expected);
    for (const auto& d : dots) {
        EXPECT_EQ(std::get<platform::Image>(d->obj), loader.dot);
        EXPECT_FLOAT_EQ(d->a, 0.2f);
        EXPECT_EQ(d->r + d->g + d->b, 3 * 255);
    }
    const int lane = leg[0].dir >= 0 ? LANE_LEFT : LANE_RIGHT;
    EXPECT_EQ(dots.front()->x, float(leg[0].s->calcPos(0.2f + step, 0, lane)));
    EXPECT_EQ(dots.front()->y, float(leg[0].s->calcPos(0.2f + step, 1, lane)));
    const int lastLane = leg[1].dir >= 0 ? LANE_LEFT : LANE_RIGHT;
    EXPECT_EQ(dots.back()->x, float(leg[1].s->calcPos(0.5f, 0, lastLane)));
    EXPECT_EQ(dots.back()->y, float(leg[1].s->calcPos(0.5f, 1, lastLane)));
}
