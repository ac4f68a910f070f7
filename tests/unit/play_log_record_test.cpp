// The play log with its switch set: the record of a finished day filled
// field by field and queued, and its written form in the data language.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/play_log.h"
#include "frame/program.h"
#include "gameplay/play_log_record.h"
#include "player/upgrade_item.h"
#include "player/upgrade_manager.h"

#include "figures_as_set.h"
#include "held_global.h"
#include "level_fixture.h"

namespace {

// A written number without its trailing zeros.
std::string shortNumber(const std::string& written) {
    // The "%g" form drops trailing zeros and a trailing point, so a stored number such as 25.0
    // compares as "25".
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::stod(written));
    return text;
}

// SetUp points the global upgrade manager at the fixture's own manager, names the four
// improvements by index, switches the log on and installs fillPlayLog as the filler, so
// createPlayLog fills and queues records.
class PlayLogRecord : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        upgradeManager = &upgrades;
        improvementTexts = {"Gas tank", "Seats", "Engine", "Tyres"};
        // With the switch at 0, createPlayLog gives an empty record and queues nothing, as the
        // sender test checks; every test here needs it at 1.
        playLogging = 1;
        playLogFiller = fillPlayLog;
    }
    void TearDown() override {
        // playLogQueue is a global, so it is emptied here; otherwise a later test counting queued
        // records would also see this test's records.
        playLogQueue.clear();
        LevelFixture::TearDown();
    }

    // Day 1 of stage 1 played to its end: the shop's snapshot taken before
    // the player bought tyres and an engine and then used power-ups.
    void finishDay() {
        play(1, 1);
        player.nazwa = "Ann";
        player.wybranyAssistant = 26;
        player.wybranyTipper = 34;
        upgrades.improv[0] = 1;
        upgrades.improv[1] = 2;
        // These power-up counts are what the shop's snapshot records; the two changes after the
        // snapshot (index 0 down to 0, index 5 down to 1) are what the record's power-up arrays
        // are checked against.
        const int before[6] = {2, 0, 1, 0, 0, 3};
        for (int i = 0; i < 6; ++i) upgrades.pwrUps[i] = before[i];
        // The snapshot marks the day's start: only improvements that differ from it afterwards are
        // named in the record's improvements text. Here that is index 3 then index 2, which are
        // "Tyres" and "Engine".
        upgrades.takeSnapshots(0);
        upgrades.improv[3] = 1;
        upgrades.improv[2] = 3;
        upgrades.pwrUps[0] = 0;
        upgrades.pwrUps[5] = 1;
        // Money of the goal plus 10.5 is enough to reach the first goal. The test expects lScore
        // to be the goal plus 10, so the half is not counted.
        levelFigures.addMoney(float(levelFigures.values().gvalue[0]) + 10.5f, 4);
        changeFigures([](TLevelFigures::Values& f) {
            // Setting czasGry to czas makes the time played equal to the level's whole time. The
            // test reads both values back as timeTotal and timePlayed.
            f.czasGry = f.czas;
            f.customersTotal = 9;
            f.customersLost = 2;
            f.customersServed = 7;
            f.earlyPickups = 3;
            f.ontimePickups = 4;
            f.latePickups = 1;
            f.earlyDropoffs = 2;
            f.ontimeDropoffs = 4;
            f.lateDropoffs = 1;
            f.tipsCollected = 11;
            f.highestCombo = 4;
            // Four response times counted 1, 2, 1 and 0 become the shares 25, 50, 25 and 0 percent
            // in the record.
            f.responseTimes = {1, 2, 1, 0};
        });
    }

    TUpgradeManager upgrades;
    HeldGlobal<TUpgradeManager*> heldUpgrades{upgradeManager};
    HeldGlobal<decltype(improvementTexts)> heldNames{improvementTexts};
    HeldGlobal<int> heldLogging{playLogging};
    HeldGlobal<decltype(playLogFiller)> heldFiller{playLogFiller};
};

TEST_F(PlayLogRecord, AFinishedDayFillsEveryFieldAndIsQueued) {
    finishDay();
    const int goal = levelFigures.values().gvalue[0];
    ASSERT_GT(goal, 0);
    // createPlayLog returns the record and also appends it to playLogQueue, so exactly one queued
    // entry carries the player's name.
    const TLog l = createPlayLog(0);
    ASSERT_EQ(playLogQueue.size(), 1u);
    EXPECT_EQ(playLogQueue.back().user, "Ann");

    EXPECT_EQ(l.ver, versionText);
    EXPECT_EQ(l.user, "Ann");
    EXPECT_EQ((std::vector<int>{l.stage, l.level}), (std::vector<int>{1, 1}));
    EXPECT_EQ(l.lScore, goal + 10);
    // The bar is the star count plus two. With only the first goal reached the bar is 2, so the
    // star count here is 0.
    EXPECT_EQ(l.bar, hud->sprawdzIleGwiazdek() + 2);
    EXPECT_EQ(l.bar, 2);  // the first goal reached
    EXPECT_EQ(l.goal, goal);
    EXPECT_EQ(l.levelFinished, 1);
    EXPECT_EQ((std::vector<int>{l.timeTotal, l.timePlayed}), (std::vector<int>{levelFigures.values().czas, levelFigures.values().czas}));
    EXPECT_EQ((std::vector<int>{l.tires, l.seats, l.engine, l.tank}), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(l.propaganda, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(l.hotspot, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(l.music, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(l.call, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(l.gastank, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(l.turbo, (std::array<int, 3>{3, 0, 0}));
    EXPECT_EQ((std::vector<int>{l.assistant, l.tipper}), (std::vector<int>{26, 34}));
    EXPECT_EQ((std::vector<int>{l.totalCustomers, l.cLost, l.cServed}), (std::vector<int>{9, 2, 7}));
    EXPECT_EQ((std::vector<int>{l.pickEarly, l.pickOnTime, l.pickLate, l.dropEarly, l.dropOnTime, l.dropLate}),
              (std::vector<int>{3, 4, 1, 2, 4, 1}));
    EXPECT_EQ(l.savings, 0);
    EXPECT_EQ(l.tipsCollected, 11.0f);
    // Each share is its count over the total of 4: 1/4 gives 25 and 2/4 gives 50.
    EXPECT_EQ(l.responseTimes, (std::array<float, 4>{25, 50, 25, 0}));
    EXPECT_EQ(l.highestCombo, 4);
    // Each changed improvement's name is followed by ", ", including the last one.
    EXPECT_EQ(l.improvements, "Tyres, Engine, ");
}

// Without a response time, or with nothing bought, the shares stay 0 and
// the changed improvements read "-" or stay empty.
TEST_F(PlayLogRecord, SharesAndChangesNeedAResponseTimeAndTheDaysStart) {
    finishDay();
    // Putting tyres and the engine back to 0 leaves no improvement that differs from the snapshot,
    // and the text then reads "-".
    upgrades.improv[3] = 0;
    upgrades.improv[2] = 0;
    EXPECT_EQ(createPlayLog(0).improvements, "-");
    // Clearing the response times leaves all four shares at 0, and the improvements text is then
    // empty rather than "-".
    changeFigures([](TLevelFigures::Values& f) { f.responseTimes = {}; });
    const TLog none = createPlayLog(0);
    EXPECT_EQ(none.improvements, "");
    EXPECT_EQ(none.responseTimes, (std::array<float, 4>{}));
}

TEST_F(PlayLogRecord, IsWrittenAsNewKeysInTheFormsOrder) {
    finishDay();
    const TLog l = createPlayLog(0);
    TSCDoc doc = CreateTSCFile();
    // The record is written as entry 3, so its keys land in the group "log::log3".
    writePlayLogEntry(doc, l, 3);
    std::vector<std::string> written;
    for (const TTSCKey* key : GetTSCKeyList(doc, "log::log3")) {
        ASSERT_EQ(key->ValueCount(), 1) << key->Name;
        // A value type of 1 marks a number. Numbers pass through shortNumber, so a stored tip
        // total of 11 compares as "11".
        const bool number = key->ValuesType[0] == 1;
        written.push_back(key->Name + "=" + (number ? shortNumber(key->Values[0]) : key->Values[0]));
    }
    // Added in the form's order as new keys: the first key of an initial
    // letter leads, the later ones of that letter follow it newest first.
    const std::string S = std::to_string(l.lScore), G = std::to_string(l.goal), T = std::to_string(l.timeTotal);
    // For the letter p: the propaganda values 2, 1 and 0 were added first and pickEarly,
    // pickOnTime and pickLate last. So propaganda=2 leads, and the rest follow newest first, from
    // pickLate back to propaganda=1.
    const std::vector<std::string> expected = {
        "version=" + versionText, "user=Ann", "stage=1", "savings=0", "seats=2", "score=" + S,
        "level=1", "levelFinshed=1", "bar=2", "goal=" + G, "timeTotal=" + T, "tipsCollected=11",
        "totalCustomers=9", "tipper=34", "tank=1", "tires=1", "timePlayed=" + T, "engine=3",
        "propaganda=2", "pickLate=1", "pickonTime=4", "pickEarly=3", "propaganda=0", "propaganda=1",
        "hotspot=0", "highestCombo=4", "hotspot=0", "hotspot=0", "music=1", "music=0",
        "music=0", "call=0", "customersServed=7", "customersLost=2", "call=0", "call=0",
        "assistant=26", "dropEarly=2", "dropLate=1", "droponTime=4", "responseTimes1=25", "responseTimes4=0",
        "responseTimes3=25", "responseTimes2=50", "improvements=Tyres, Engine, "};
    // The expected list holds 45 keys, the same count the sender test checks for a written entry.
    EXPECT_EQ(written, expected);
}

}  // namespace
