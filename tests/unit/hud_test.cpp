// The heads-up display's rules: goal flags and the grade, the level clock and
// when the summary may start, the summary's labels and the sparks of its
// reveal, and the values the clock and the fuel gauge show.
#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/mouse.h"
#include "frame/sparks.h"
#include "gameplay/help_tip.h"
#include "gameplay/hud_services.h"
#include "gameplay/klient.h"
#include "gameplay/taxi.h"
#include "figures_as_set.h"
#include "headless_display.h"
#include "held_global.h"
#include "level_fixture.h"
#include "platform/drawn_texts.h"
#include "player/award_list.h"

namespace {
class RecordingHudServices : public HudServices {
public:
    bool coins = false;
    int captions = 0;
    bool tipCoinsInAir() override { return coins; }
    void goalCaption(const platform::Image&) override { ++captions; }
};
}  // namespace

class Hud : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        hudServices = &recorder;
        play(8, 1);  // goals 100, 200, 300, 400, 500; a minute long
        effects.calls.clear();
    }
    // The goals form clicked away and the countdown over: the clock runs.
    void startPlay() {
        display.goalsOk();
        city.stanGry = stan::play;
    }
    int count(const std::string& call) const {
        return int(std::count(effects.calls.begin(), effects.calls.end(), call));
    }

    RecordingHudServices recorder;
    HeldGlobal<HudServices*> heldServices{hudServices};
};

TEST_F(Hud, GoalsAreFlaggedFromTheirExactValueOneNewGoalPerAddition) {
    ASSERT_EQ(levelFigures.values().gvalue[0], 100);
    EXPECT_EQ(levelFigures.values().goals[3], 100);  // percentages of the top goal, for the bar
    EXPECT_EQ(levelFigures.values().goals[0], 25);

    display.dodajPunkty(99.5f);
    EXPECT_EQ(display.sprawdzIleGwiazdek(), -1);
    display.dodajPunkty(0.5f);  // exactly the first goal passes
    EXPECT_EQ(display.sprawdzIleGwiazdek(), 0);

    display.dodajPunkty(200.0f);  // 300: the second and third goal at once
    EXPECT_EQ(levelFigures.values().gachieved[2], 1);
    EXPECT_EQ(levelFigures.values().gachieved[1], 0);  // flagged only by the next addition
    EXPECT_EQ(display.sprawdzIleGwiazdek(), 2);
    display.dodajPunkty(1.0f);
    EXPECT_EQ(levelFigures.values().gachieved[1], 1);

    display.dodajPunkty(1000.0f);  // past the fifth goal, without five-goal mode
    EXPECT_EQ(display.sprawdzIleGwiazdek(), 3);
    EXPECT_EQ(levelFigures.values().gachieved[4], 0);
    EXPECT_EQ(recorder.captions, 4);
}

TEST_F(Hud, FiveGoalModeFlagsTheFifthGoalWithoutACaption) {
    display.rules.developer = 1;
    display.dodajPunkty(400.0f);
    display.dodajPunkty(100.0f);
    EXPECT_EQ(display.sprawdzIleGwiazdek(), 4);
    EXPECT_EQ(recorder.captions, 1);  // the fourth goal's; the fifth has none
}

TEST_F(Hud, FiveGoalModeNeedsEveryStagePassedAndAChosenPlayer) {
    HeldGlobal heldLinks(profileLinks);
    profileLinks.stageDays = [](int) { return 1; };
    for (int stage = 1; stage <= 8; ++stage) player.zapiszLevel(stage, 1, 100, 2, 0);
    EXPECT_EQ(display.checkIfDeveloper(), 1);
    profile = nullptr;  // a headless start with no player chosen
    EXPECT_EQ(display.checkIfDeveloper(), 0);
    EXPECT_EQ(display.rules.developer, 0);
}

TEST_F(Hud, GradeIsTheHighestFlaggedGoal) {
    struct Case {
        std::array<int, 5> flags;
        int grade;
    };
    const Case cases[] = {{{0, 0, 0, 0, 0}, -1}, {{1, 0, 0, 0, 0}, 0}, {{0, 1, 0, 0, 0}, 1},
                          {{1, 1, 1, 0, 0}, 2}, {{0, 0, 1, 1, 0}, 3}, {{1, 1, 1, 1, 1}, 4}};
    for (const Case& c : cases) {
        changeFigures([&](TLevelFigures::Values& f) { f.gachieved = c.flags; });
        EXPECT_EQ(display.sprawdzIleGwiazdek(), c.grade);
    }
}

TEST_F(Hud, ClockStandsOutsidePlayAndCountsThatTimeOnResuming) {
    run(3000);  // the goals form shows: no tick
    EXPECT_EQ(levelFigures.values().czasGry, 0);
    startPlay();
    run(1000);
    EXPECT_EQ(levelFigures.values().czasGry, 1);  // the time under the form counts toward the first tick
    city.stanGry = stan::inLevelMenu;
    run(3000);
    EXPECT_EQ(levelFigures.values().czasGry, 1);
    city.stanGry = stan::play;
    THelpTip shownTip;
    shownTip.tipTime = 600000;  // holds for the whole test
    display.actTip = &shownTip;
    run(3000);
    EXPECT_EQ(levelFigures.values().czasGry, 1);
}

TEST_F(Hud, SummaryStartsOnceTheTimeIsUpNobodyRidesAndTheLastDropOffIsFiveTicksBack) {
    startPlay();
    levelFigures.setTimeLimit(2);
    changeFigures([](TLevelFigures::Values& f) { f.odOstatniegoZrzutu = 5; });  // a drop-off just now
    run(2100);  // three ticks: the limit is passed
    EXPECT_EQ(levelFigures.values().czasGry, 2);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 0);
    run(1000);
    EXPECT_EQ(levelFigures.values().czasGry, 2);  // held at the limit
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 0);
    run(1000);  // five ticks since the drop-off
    EXPECT_EQ(levelFigures.values().odOstatniegoZrzutu, 0);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 1);
    EXPECT_EQ(count("saveProfile"), 1);
    run(3000);
    EXPECT_EQ(count("saveProfile"), 1);  // the day is recorded once
    EXPECT_EQ(count("playMusic sfx/end.ogg"), 1);  // the day's end music
    EXPECT_EQ(profile->played, 1);
}

// A won day reaches the player whole in the one save at its summary: its
// record, its money, its progress and the award it earned. The pop-up waits
// for Continue, which shows it without giving it again; the advance after
// it saves nothing more.
TEST_F(Hud, WonDayIsCountedWholeInTheSummarysOneSave) {
    auto tier = [](int id, int value) {
        auto a = std::make_shared<TAward>();
        a->id = id;
        a->value = value;
        return a;
    };
    HeldGlobal heldAwards(awardList, {tier(7, 1), tier(8, 5), tier(9, 10)});
    player.totalScore = 40;
    startPlay();
    display.dodajPunkty(250.0f);  // every coin of none caught: award 7
    struct {
        int cash = -1;
        size_t records = 0;
        int awards = 0;
        int day = 0;
    } atSave;
    effects.onCall = [&](const std::string& call) {
        if (call == "saveProfile")
            atSave = {player.totalScore, player.levelsList.size(), player.countAwards(7), player.aktualnyLevel};
    };
    display.startSummary();
    effects.onCall = nullptr;
    EXPECT_EQ(count("saveProfile"), 1);
    EXPECT_EQ(atSave.cash, 290);
    EXPECT_EQ(atSave.records, 1u);
    EXPECT_EQ(atSave.awards, 1);
    EXPECT_EQ(atSave.day, 1);
    EXPECT_EQ(count("show award 7"), 0);

    display.summaryContinue();
    EXPECT_EQ(count("show award 7"), 1);
    EXPECT_EQ(player.countAwards(7), 1);
    EXPECT_EQ(city.updateAll(), 0);  // the advance: the map chooses day 2
    EXPECT_EQ(sequencer.stageLevel, 2);
    EXPECT_EQ(count("saveProfile"), 1);
    EXPECT_EQ(player.totalScore, 290);
}

// A lost day is counted at its summary too, with neither money nor awards.
TEST_F(Hud, LostDayIsCountedWithoutMoneyOrAwards) {
    player.totalScore = 40;
    startPlay();
    display.dodajPunkty(50.0f);
    display.startSummary();
    EXPECT_EQ(count("saveProfile"), 1);
    EXPECT_EQ(player.totalScore, 40);
    ASSERT_EQ(player.levelsList.size(), 1u);
    EXPECT_EQ(player.levelsList[0].stars, -1);
    EXPECT_TRUE(display.dayAwards.empty());
}

TEST_F(Hud, SummaryWaitsForRidersWaitingClientsAndFlyingCoins) {
    startPlay();
    levelFigures.setTimeLimit(1);
    TTaxi cab;
    TKlient rider;
    cab.klienci.push_back(&rider);
    cabs.wybranaTaxowa = &cab;
    run(3000);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 0);
    cab.klienci.clear();
    recorder.coins = true;
    run(2000);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 0);
    EXPECT_EQ(count("saveProfile"), 0);
    recorder.coins = false;
    run(1000);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 1);
    cabs.wybranaTaxowa = nullptr;
}

TEST_F(Hud, EngineStopsOnceTheTimeIsUpAndEveryoneIsDelivered) {
    startPlay();
    levelFigures.setTimeLimit(2);
    TTaxi cab;
    cab.fuel = 10;
    TKlient rider;
    cab.klienci.push_back(&rider);
    cabs.wybranaTaxowa = &cab;
    run(1000);
    EXPECT_FALSE(cab.engineOff());
    run(3000);  // past the limit: the clock is held at it
    EXPECT_FALSE(cab.engineOff()) << "a passenger still rides";
    cab.klienci.clear();
    EXPECT_TRUE(cab.engineOff());
    cabs.wybranaTaxowa = nullptr;
}

TEST_F(Hud, SummaryLabelsShowSharesInTheirColoursAndTheScoreCutToCents) {
    display.loadLevelEndForm();
    struct Case {
        int served, total, caught, thrown;
        const char* servedText;
        int servedRed;  // red channel: 67 green, 252 yellow, 250 red
        const char* tipsText;
        int tipsRed;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "0%", 250, "0%", 250},       // no clients, no coins
        {9, 10, 17, 20, "90%", 67, "85%", 67},    // both at their green edge
        {7, 10, 12, 20, "70%", 252, "60%", 252},  // both at their yellow edge
        {6, 10, 11, 20, "60%", 250, "55%", 250},
    };
    for (const Case& c : cases) {
        display.loadLevelEndForm();
        changeFigures([&](TLevelFigures::Values& f) {
            f.customersServed = c.served;
            f.customersTotal = c.total;
            f.tipsCollected = c.caught;
            f.tipsTotal = c.thrown;
            f.levelScore = 123.456f;
        });
        display.podmienDaneNaFormularzu();
        TForm& form = *display.levelEndForm;
        EXPECT_EQ(form.getLabel("10"), c.servedText);
        EXPECT_EQ(form.getLabelObject("2")->r, c.servedRed) << c.servedText;
        EXPECT_EQ(form.getLabel("11"), c.tipsText);
        EXPECT_EQ(form.getLabelObject("11")->r, c.tipsRed) << c.tipsText;
        EXPECT_EQ(form.getLabel("18"), "123.45");
        EXPECT_EQ(display.rules.podmienDane, 0);
    }
}

TEST_F(Hud, ContinueOnlyForAPassedDayRetryOnlyForAFailedOne) {
    startPlay();
    display.loadLevelEndForm();
    display.startSummary();
    display.rules.endFormP = 1.0f;
    display.settleSummaryForm();  // failed: retry offered
    EXPECT_TRUE(display.levelEndForm->Button("201")->visible);
    EXPECT_FALSE(display.levelEndForm->Button("1")->visible);
    display.dodajPunkty(100.0f);
    display.settleSummaryForm();
    EXPECT_TRUE(display.levelEndForm->Button("1")->visible);
    EXPECT_FALSE(display.levelEndForm->Button("201")->visible);
    display.summaryContinue();
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 0);
    EXPECT_EQ(city.stanGry, 5);
}

// The summary's buttons take clicks only once the player sees them: a press
// every frame where the retry would stand does nothing while a passed day's
// panel spins open, and Continue works once it is open. A lost day's retry
// waits for its panel to stand half drawn and for the last coin to land.
TEST_F(Hud, SummaryButtonsTakeClicksOnlyOnceShown) {
    frameDelta = 1.0f;
    auto pressEachFrame = [&](int x, int y, int frames) {
        for (int f = 0; f < frames; ++f) {
            pointer.x = x, pointer.y = y;
            pointer._leftPressed = true;
            city.updateAll();
        }
        pointer._leftPressed = false;
    };
    const int retryX = 300, retryY = 460, continueX = 300, continueY = 400;  // the fixture's form
    startPlay();
    display.dodajPunkty(150.0f);
    display.startSummary();
    pressEachFrame(retryX, retryY, 49);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 1);
    EXPECT_FALSE(effects.called("shop"));
    pressEachFrame(continueX, continueY, 1);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 1);  // still opening: Continue is not there yet
    pressEachFrame(retryX, retryY, 5);
    EXPECT_FALSE(effects.called("shop"));
    EXPECT_EQ(map.runs, 0);
    pointer.setCursor(2);  // as a building's hover would
    pressEachFrame(0, 0, 1);
    EXPECT_EQ(pointer.id, 0) << "the summary keeps the plain pointer";
    pressEachFrame(continueX, continueY, 1);
    EXPECT_EQ(map.runs, 1);  // continued: the world map chose the next day

    play(8, 1);
    startPlay();
    effects.calls.clear();
    display.startSummary();  // lost
    pressEachFrame(retryX, retryY, 33);  // the failed panel is not yet half drawn
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 1);
    recorder.coins = true;
    pressEachFrame(retryX, retryY, 5);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 1);
    EXPECT_FALSE(effects.called("shop"));
    recorder.coins = false;
    pressEachFrame(retryX, retryY, 2);
    EXPECT_EQ(display.rules.czyRysowacLevelSummary, 0);
    EXPECT_TRUE(effects.called("shop"));
}

TEST_F(Hud, EachRevealStepThrowsSparksOverItsNewRowsOnlyOnThatFrame) {
    startPlay();
    display.loadLevelEndForm();
    auto font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt");
    ASSERT_NE(font, nullptr);
    for (const char* id : {"6", "12", "212", "7", "14", "214", "8", "16", "216", "9", "18", "5", "17"}) {
        auto row = display.levelEndForm->getLabelObject(id);
        if (!row) {
            row = std::make_shared<TLabel>();
            row->id = id;
            display.levelEndForm->controls.push_back(row);
        }
        row->text = "12";
        row->font = font;
    }
    display.dodajPunkty(100.0f);  // a passed day
    display.startSummary();
    frameDelta = 1.0f;
    const size_t sparksAfterStep[] = {0, 150, 300, 450, 550, 550};  // 50 a row; "5" and "17" never show
    for (int step = 1; step <= 5; ++step) {
        for (int frames = 0; display.rules.count < step; ++frames) {
            ASSERT_LT(frames, 400) << "step " << step;
            ASSERT_EQ(spark2List.size(), sparksAfterStep[size_t(display.rules.count)]) << "between steps";
            display.revealSummary();
        }
        EXPECT_EQ(spark2List.size(), sparksAfterStep[size_t(step)]) << "step " << step;
    }
    spark2List.clear();
}

TEST_F(Hud, AFailedDaysSummaryThrowsNoSparks) {
    startPlay();
    display.loadLevelEndForm();
    auto row = std::make_shared<TLabel>();
    row->id = "6";
    row->font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt");
    display.levelEndForm->controls.push_back(row);
    display.startSummary();
    frameDelta = 1.0f;
    for (int frames = 0; display.rules.count < 2; ++frames) {
        ASSERT_LT(frames, 400);
        display.updateSummary();
    }
    EXPECT_TRUE(spark2List.empty());
}

TEST(HudShows, ClockDigitsOfTheRemainingTime) {
    struct Case {
        int czas, czasGry;
        int digits[4];
    };
    const Case cases[] = {{725, 0, {1, 2, 0, 5}}, {200, 13, {0, 3, 0, 7}}, {90, 90, {0, 0, 0, 0}}};
    THUD display;
    for (const Case& c : cases) {
        changeFigures([&](TLevelFigures::Values& f) {
            f.czas = c.czas;
            f.czasGry = c.czasGry;
        });
        int shown[4];
        display.clockDigitsShown(shown);
        EXPECT_TRUE(std::equal(shown, shown + 4, c.digits)) << c.czas - c.czasGry;
    }
}

TEST(HudShows, FuelNeedleSweepsFromEmptyToFull) {
    EXPECT_EQ(THUD::fuelNeedleAngle(0, 100), -170);
    EXPECT_EQ(THUD::fuelNeedleAngle(50, 100), -115);
    EXPECT_EQ(THUD::fuelNeedleAngle(100, 100), -60);
    EXPECT_EQ(THUD::fuelNeedleAngle(40, 0), -170);  // no tank: empty, not a division by zero
}

// Both pick hints and the turbo text at once: each on a line of its own.
TEST_F(Hud, TheTurboTextStandsAboveThePickHints) {
    ASSERT_TRUE(openHeadlessDisplay());
    display.fontPorada = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_NE(display.fontPorada, nullptr);
    display.txtPoradaPropaganda = "Click a building: propaganda";
    display.txtPoradaHotSpot = "Click a building: hot spot";
    display.txtTurbo = "TURBO!";
    display.turboA = 1.0f;
    propagandaPickMode = hotSpotPickMode = 1;
    platform::recordDrawnTexts(true);
    display.rysujPorade();
    platform::finishDrawnTextFrame();
    std::vector<platform::DrawnText> texts(platform::lastFrameTexts().begin(), platform::lastFrameTexts().end());
    platform::recordDrawnTexts(false);
    propagandaPickMode = hotSpotPickMode = 0;
    ASSERT_EQ(texts.size(), 7u);  // the turbo streak draws its text five times
    for (const auto& a : texts)
        for (const auto& b : texts) {
            if (a.id == b.id) continue;
            EXPECT_TRUE(a.bottom <= b.top || b.bottom <= a.top) << a.start << " over " << b.start;
        }
}
