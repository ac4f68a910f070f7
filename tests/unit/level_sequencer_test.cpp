// The campaign files, weeks, the level load with its clears before the day's
// files, the refused days, and the advance after a won day.
#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "file_bytes.h"
#include "gameplay/obiekt.h"
#include "gameplay/taxi.h"
#include "held_global.h"
#include "level_fixture.h"
#include "platform/files.h"
#include "temp_folder.h"

using LevelSequencer = LevelFixture;

// Reads the game's own settings from the program folder and checks that it has eight stages. Each
// stage lasts 7 or 14 days and has week 1, plus week 2 when it lasts 14 days. The last stage ends
// on kLastStageDay, and every day of every stage passes checkDay.
TEST_F(LevelSequencer, CampaignFilesHaveTheShapeTheGameNeeds) {
    // The reads below use relative paths such as data/maps/, so the game folder is made the
    // working folder before the settings load.
    std::filesystem::current_path(VANTRO_GAME_DIR);
    sequencer.wczytajUstawienia();
    ASSERT_EQ(sequencer.stages.size(), 8u);
    for (int id = 1; id <= 8; ++id) {
        const TStage* s = sequencer.getStageById(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_TRUE(s->maxLevels == 7 || s->maxLevels == 14) << id;
        EXPECT_NE(sequencer.getWeekByData(id, 1), nullptr) << id;
        if (s->maxLevels == 14) {
            EXPECT_NE(sequencer.getWeekByData(id, 2), nullptr) << id;
        }
    }
    // The last stage's length must equal the constant that marks the last day of the game.
    EXPECT_EQ(sequencer.getStageById(kLastStageId)->maxLevels, kLastStageDay);
    for (const TStage& s : sequencer.stages) {
        const TSCDoc doc = TLevelSequencer::readLevelFile(s.id);
        // The stage's level file is parsed once, and that one document is checked for each day
        // from 1 to the stage's length.
        for (int day = 1; day <= s.maxLevels; ++day) TLevelSequencer::checkDay(doc, s.id, day);
    }
    // The game-wide day count must reach at least 98, the number of records behind the many-days
    // award.
    EXPECT_GE(sequencer.maxLevels, 98);
    // Loading the settings leaves stage 1 as the current stage.
    EXPECT_EQ(sequencer.aktualnyStage.id, 1);
}

// Every stage-1 day loads, with goals that rise within the day, a map the
// program folder holds, and arrivals in time order between its buildings.
TEST_F(LevelSequencer, EveryStageOneDayLoads) {
    std::filesystem::current_path(VANTRO_GAME_DIR);
    sequencer.wczytajUstawienia();
    TSCDoc mapDoc = CreateTSCFile();
    LoadTSCFile(mapDoc, "data/maps/town1.tsc");
    std::set<std::string> buildings;
    // Map buildings are numbered no_1 through no_quantity, inclusive, and each one's id_on_map is
    // kept for the action checks below.
    for (int i = 1; i <= int(GetTSCNumber(mapDoc, "city::buildings", "quantity")); ++i)
        buildings.insert(GetTSCString(mapDoc, "city::buildings::no_" + std::to_string(i), "id_on_map"));

    TSCDoc doc = TLevelSequencer::readLevelFile(1);
    // firstGoalBefore starts at 0, so on day 1 the check below only asks for a first goal above 0.
    int days = sequencer.getStageById(1)->maxLevels, firstGoalBefore = 0, helicopters = 0;
    for (int day = 1; day <= days; ++day) {
        SCOPED_TRACE(day);
        // Choosing the day loads its figures, map and music into levelFigures and city, which the
        // checks below read.
        map.choose(1, day);
        // All five goals rise strictly: gvalue[0] < gvalue[1] < … < gvalue[4].
        for (int i = 1; i < 5; ++i) EXPECT_LT(levelFigures.values().gvalue[i - 1], levelFigures.values().gvalue[i]);
        EXPECT_GT(levelFigures.values().czas, 0);
        // For example, after a day whose first goal is 300, the next day's first goal must be
        // above 150.
        EXPECT_GT(levelFigures.values().gvalue[0], firstGoalBefore / 2);  // no day falls far below the one before
        firstGoalBefore = levelFigures.values().gvalue[0];
        std::string g = TLevelSequencer::dayGroup(day);
        EXPECT_EQ(platform::fileType("data/maps/" + GetTSCString(doc, g, "map")), platform::FileType::file);
        EXPECT_EQ(platform::fileType("sfx/" + city.musicFile), platform::FileType::file);
        int last = 0;
        // The key list is kept by first letter, so the actions are walked by number.
        for (int i = 1; const TTSCKey* k = doc->ResolveKey(g + "::actions", "a" + std::to_string(i)); ++i) {
            std::istringstream in(k->Values[0]);
            std::string type, time, src, dst;
            in >> type >> time >> src >> dst;
            int t = std::stoi(time.substr(5));
            // Arrival times may repeat but never go back.
            EXPECT_GE(t, last) << k->Values[0];
            last = t;
            if (type == "type=100") {
                ++helicopters;  // the drop names no buildings
                continue;
            }
            EXPECT_EQ(buildings.count(src.substr(4)), 1u) << k->Values[0];
            EXPECT_EQ(buildings.count(dst.substr(4)), 1u) << k->Values[0];
        }
        // The last arrival must come before the day's clock runs out.
        EXPECT_LT(last, levelFigures.values().czas);
    }
    // Across all stage-1 days there is exactly one helicopter drop.
    EXPECT_EQ(helicopters, 1);
}

TEST_F(LevelSequencer, DaysOneToSevenAreWeekOneAndLaterDaysWeekTwo) {
    // Days 1 to 7 map to week 1 and days 8 to 14 to week 2.
    for (int day = 1; day <= 14; ++day) EXPECT_EQ(TLevelSequencer::weekOfDay(day), day < 8 ? 1 : 2) << day;
    std::filesystem::current_path(VANTRO_GAME_DIR);
    sequencer.wczytajUstawienia();
    TWeekData* first = sequencer.getWeekByData(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nr, 1);
    // Week 2 is reached in the same way through the sequencer and through week 1's own link.
    EXPECT_EQ(sequencer.getNextWeekData(1, 1), sequencer.getWeekByData(1, 2));
    EXPECT_EQ(first->nextWeek(), sequencer.getWeekByData(1, 2));
    // A stage that does not exist gives null, both for its week and for the week after it.
    EXPECT_EQ(sequencer.getWeekByData(9, 1), nullptr);
    EXPECT_EQ(sequencer.getNextWeekData(9, 1), nullptr);
}

// What the day before left goes before the new day's map is read.
TEST_F(LevelSequencer, LoadClearsTheLevelThenReadsTheDay) {
    display.turboA = 1.0f;  // the turbo caption of the day before
    captionList.lista.push_back(std::make_unique<TCaption>());
    coins.lista.push_back(std::make_unique<TTip>());
    cityMap.listaObiektow.push_back(std::make_unique<TObiekt>());
    heli.listaPaczek.emplace_back();
    fuelLowWarned = 1;
    bool clearedFirst = false;
    // The check runs at the moment the map is read, which proves the lists were emptied before
    // that call and not after it.
    effects.onCall = [&](const std::string& call) {
        if (call.rfind("loadMap", 0) == 0)
            clearedFirst = captionList.lista.empty() && coins.lista.empty() && cityMap.listaObiektow.empty();
    };
    // This plays the fixture's stage files, not the game's, which is why the map is m1.tsc and the
    // day lasts 60.
    play(1, 1);
    const std::vector<std::string> expected = {"stopEngine", "loadMap m1.tsc", "loadClients stage::level1 2",
                                               "loadCabs stage::level1"};
    EXPECT_EQ(effects.calls, expected);
    EXPECT_TRUE(clearedFirst);
    EXPECT_TRUE(heli.listaPaczek.empty());
    // The low-fuel flag goes back to 0, so the new day can warn again.
    EXPECT_EQ(fuelLowWarned, 0);
    EXPECT_EQ(city.stanGry, 1);
    EXPECT_EQ(display.rules.czyRysowacCele, 1);
    EXPECT_EQ(display.turboA, 0.0f);
    EXPECT_EQ(levelFigures.values().czas, 60);
    EXPECT_EQ(levelFigures.values().gvalue[4], 500);
    EXPECT_EQ(city.musicFile, "lvl.ogg");
    EXPECT_EQ(city.musicEndFile, "end.ogg");
}

// Days 2 to 4 of the fixture's stage 1 are broken on purpose. Each refusal must start with "ERROR:
// ", name its problem, and name the level group.
TEST_F(LevelSequencer, RefusesDaysWithoutGoalsOrPlayerCab) {
    sequencer.wczytajUstawienia();
    struct Case {
        int day;
        const char* message;
    } cases[] = {{2, "needs five goals"}, {3, "goal of zero"}, {4, "no player cab"}};
    for (const Case& c : cases) {
        // The calls are cleared for each case, so the check at the end covers only that day's
        // attempt.
        effects.calls.clear();
        try {
            map.choose(1, c.day);
            ADD_FAILURE() << "day " << c.day << " loaded";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_EQ(what.rfind("ERROR: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            EXPECT_NE(what.find("level" + std::to_string(c.day)), std::string::npos) << what;
        }
        // A refused day must not even stop the engine; the level stays as it was.
        EXPECT_TRUE(effects.calls.empty()) << "day " << c.day << " cleared the level before refusing";
    }
}

// A number of a day outside what play takes ends the load with an ERROR
// naming the file and the key, before anything of the level is cleared: a
// clock of -1 would end the day at once and record a day never played.
TEST_F(LevelSequencer, RefusesDayNumbersOutsideWhatPlayTakes) {
    // The game files are copied to a temporary folder, so the edits below never touch the
    // originals.
    TempFolder copy;
    std::filesystem::copy(std::filesystem::current_path(), copy.path, std::filesystem::copy_options::recursive);
    std::filesystem::current_path(copy.path);
    const std::string file = "data/actions/level-info-stage-1.tsc";
    // The unedited text is kept, so each case makes a single edit on a fresh copy.
    const std::string sound = fileBytes(file);
    const struct {
        const char *from, *to, *key;
    } cases[] = {
        {"time = 60", "time = -1", "stage::level1::time holds -1,"},
        {"time = 60", "time = 0", "stage::level1::time"},
        {"time = 60", "time = 2000000000", "stage::level1::time"},
        {"400, 500", "400, 5000000", "stage::level1::goals"},
        {"type=1 time=2", "type=1 time=-1", "stage::level1::actions::a1"},
        {"type=1 time=2", "type=1 time=99999999999", "stage::level1::actions::a1"},
        {"type=1 time=2", "type=9 time=2", "stage::level1::actions::a1"},
        {"type=1 time=2", "type=[1-0] time=2", "stage::level1::actions::a1"},
        {"roadPos = 1, 0.5", "roadPos = -3, 0.5", "stage::level1::cabs::c1::roadPos"},
    };
    sequencer.wczytajUstawienia();
    for (const auto& c : cases) {
        std::string text = sound;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);  // the first is day 1's
        copy.write(file, text);
        effects.calls.clear();
        try {
            map.choose(1, 1);
            ADD_FAILURE() << c.to << " was taken";
        } catch (const DataError& e) {
            const std::string what = e.what();
            // Each message starts with "ERROR: The key " and the key's full path, and ends with
            // the level file's name.
            EXPECT_EQ(what.rfind("ERROR: The key " + std::string(c.key), 0), 0u) << what;
            EXPECT_TRUE(what.ends_with(", in " + file)) << what;
        }
        EXPECT_TRUE(effects.calls.empty()) << c.to << " cleared the level before refusing";
    }
}

namespace {
// Any award given here fails the test.
const auto noAward = [](int id) { ADD_FAILURE() << "award " << id; };
}  // namespace

// Day 7 of stage 8 ends the game. Winning it records no day and no score, the advance returns 0,
// and the world map is not run.
TEST_F(LevelSequencer, LastDayOfTheGameStoresNothing) {
    play(8, 7);
    levelFigures.addMoney(900, 0);
    sequencer.countWonDay(noAward);
    EXPECT_EQ(sequencer.nastepny(), 0);
    EXPECT_TRUE(player.levelsList.empty());
    EXPECT_EQ(player.totalScore, 0);
    EXPECT_EQ(map.runs, 0);
}

// The day is counted at its summary; the advance after it stores nothing
// more and saves nothing: the world map chooses the next day.
TEST_F(LevelSequencer, WonDayIsCountedThenTheMapChoosesTheNext) {
    play(8, 6);
    // The 250.7 points are stored truncated as 250, so the total goes from 40 to 290.
    display.dodajPunkty(250.7f);
    player.totalScore = 40;
    player.week = 5;
    effects.calls.clear();
    sequencer.countWonDay(noAward);
    ASSERT_EQ(player.levelsList.size(), 1u);
    EXPECT_EQ(player.levelsList[0].bestScore, 250);
    EXPECT_EQ(player.levelsList[0].stars, 1);  // the grade: the second goal (200) reached
    EXPECT_EQ(player.totalScore, 290);
    EXPECT_EQ(player.week, 5);  // stage 8 has no week in this file: the week stays
    // Counting the win leaves the player's current stage and day at 8 and 6.
    EXPECT_EQ(std::make_pair(player.aktualnyStage, player.aktualnyLevel), std::make_pair(8, 6));
    EXPECT_TRUE(effects.calls.empty());

    EXPECT_EQ(sequencer.nastepny(), 1);
    EXPECT_EQ(player.totalScore, 290);
    EXPECT_EQ(player.levelsList[0].ileRazy, 1);
    EXPECT_FALSE(effects.called("saveProfile"));
    EXPECT_TRUE(effects.called("playLog"));
    EXPECT_EQ(sequencer.stageLevel, 7);
    EXPECT_TRUE(effects.called("shop"));
    EXPECT_EQ(effects.calls.back(), "playMusic sfx/lvl.ogg");
}

TEST_F(LevelSequencer, WonDayTakesTheWeekOfItsDay) {
    play(1, 1);
    levelFigures.addMoney(150, 0);
    // The week starts at 0, so the match below shows the count set it.
    player.week = 0;
    sequencer.countWonDay(noAward);
    EXPECT_EQ(player.week, sequencer.getWeekByData(1, 1)->nr);
    map.answer = 0;
    EXPECT_EQ(sequencer.nastepny(), 2);
    EXPECT_EQ(player.levelsList.size(), 1u);
    EXPECT_FALSE(effects.called("shop"));
}

TEST_F(LevelSequencer, ManyDaysAwardComesOnceWithTheNinetyEighthRecord) {
    play(8, 1);
    // There are 97 earlier records, so this win adds the 98th.
    for (int i = 0; i < 97; ++i) player.levelsList.push_back({1, 100 + i, 100, 1, 1});
    levelFigures.addMoney(100, 0);
    std::vector<int> given;
    const auto give = [&](int id) {
        given.push_back(id);
        player.addAward(id);
    };
    auto definition = std::make_shared<TAward>();
    definition->id = 24;
    // awardList holds only the definition with id 24 here.
    HeldGlobal heldAwards(awardList, {definition});
    sequencer.countWonDay(give);
    // A second won day makes a 99th record, and the award must not be given again.
    sequencer.stageLevel = 2;
    sequencer.countWonDay(give);
    EXPECT_EQ(given, std::vector<int>{24});
}

// A file the level file names that reads nothing is told with the level
// file: the name, not the file, may be what is damaged.
TEST_F(LevelSequencer, FilesTheDayNamesAreToldWithTheLevelFile) {
    // This loadMap really reads the named map, so a bad name fails in the read itself.
    struct TownReading : RecordingLevelEffects {
        void loadMap(const std::string& file) override { LoadTSCFile(CreateTSCFile(), "data/maps/" + file); }
    } townReading;
    HeldGlobal<LevelEffects*> held{levelEffects};
    levelEffects = &townReading;
    TempFolder copy;
    std::filesystem::copy(std::filesystem::current_path(), copy.path, std::filesystem::copy_options::recursive);
    std::filesystem::current_path(copy.path);
    const std::string file = "data/actions/level-info-stage-1.tsc", sound = fileBytes(file);
    sequencer.wczytajUstawienia();

    std::string text = sound;
    // The 8 is the length of "\"m1.tsc\"". The name becomes a million letters, which cannot be
    // opened.
    text.replace(text.find("\"m1.tsc\""), 8, '"' + std::string(1'000'000, 'a') + '"');
    copy.write(file, text);
    try {
        map.choose(1, 1);
        ADD_FAILURE() << "a town was read";
    } catch (const DataError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("ERROR: Cannot read file data/maps/aaa", 0), 0u) << what;
        EXPECT_TRUE(what.ends_with("it cannot be opened, named in " + file)) << what;
    }

    text = sound;
    // The 9 is the length of "\"end.ogg\"". The end music is renamed to a file that is not there.
    text.replace(text.find("\"end.ogg\""), 9, "\"gone.ogg\"");
    copy.write(file, text);
    // A minimal town is written so the map reads, leaving the missing sound as the only fault.
    std::filesystem::create_directories(copy.file("data/maps"));
    copy.write("data/maps/m1.tsc", "city { stage = 1 }\n");
    testing::internal::CaptureStdout();
    // A missing sound does not stop the load. It is only printed, with the level file that names
    // it.
    map.choose(1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Cannot load sound sfx/gone.ogg: it cannot be opened, named in " + file + "\n");
}
