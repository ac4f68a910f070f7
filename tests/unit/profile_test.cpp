// Profiles on disk: the progress file's round trip, the list file, damaged
// and hostile files, and the day records and their queries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "file_bytes.h"
#include "frame/save_failures.h"
#include "memory_bound.h"
#include "platform/files.h"
#include "profile_fixture.h"

namespace {

const std::string fixture = std::string(VANTRO_FIXTURES) + "/profiles/profile-Ala.txt";

bool exists(const std::string& path) { return platform::fileType(path) != platform::FileType::none; }

}  // namespace

using ProfileFiles = ProfileStoreTest;

// Every group: awards with copies and a placeholder (award 4 has no key), day
// records with a gap (day 3 of stage 1), stage flags and owned upgrades.
TEST_F(ProfileFiles, ProgressFileReadsAndWritesBackByteForByte) {
    folder.write("profile-Ala.txt", fileBytes(fixture));
    store.wgraj("Ala");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nazwa, "Ala");
    ASSERT_EQ(profile->awardy.size(), 5u);
    EXPECT_EQ(profile->awardy[3], nullptr);
    EXPECT_EQ(profile->countAwards(1), 2);
    EXPECT_EQ(profile->countAllAwards(), 3);
    EXPECT_EQ(profile->levelsList.size(), 4u);
    EXPECT_EQ(profile->znajdzLevel(1, 3), nullptr);
    EXPECT_EQ(profile->znajdzNagrodyLevelu(1, 4), -1);
    EXPECT_EQ(profile->stars, 3 + 5 + 0 + 2);
    EXPECT_EQ(profile->lastStars, profile->stars);
    EXPECT_EQ(owned.improv[2], 5);
    EXPECT_EQ(owned.astnt[1], 1);

    std::filesystem::remove(folder.file("profile-Ala.txt"));
    store.zapisz("");
    EXPECT_EQ(fileBytes(folder.file("profile-Ala.txt")), fileBytes(fixture));
}

TEST_F(ProfileFiles, NewProfileIsWrittenWithStartValuesAndListed) {
    owned.improv[0] = 3;
    store.stworzNowy("Bob");
    store.zapiszListe();
    EXPECT_EQ(owned.improv[0], 0);
    TProfiles again;
    again.profilesUrl = folder.path;
    again.wczytajListe();
    ASSERT_NE(again.wybrany, nullptr);
    EXPECT_EQ(again.wybrany->nazwa, "Bob");
    EXPECT_EQ(again.wybrany->aktualnyStage, 1);
    EXPECT_EQ(again.wybrany->week, 1);
    EXPECT_EQ(again.wybrany->helpFullingTimes, 1);
    EXPECT_TRUE(again.wybrany->levelsList.empty());
    EXPECT_EQ(again.lista, std::vector<std::string>{"Bob"});
}

TEST_F(ProfileFiles, ListSortsByCharacterCodesAndDeletingRemovesTheFile) {
    for (const char* name : {"zed", "Bob", "amy"}) store.stworzNowy(name);
    store.zapiszListe();
    store.wczytajListe();
    EXPECT_EQ(store.dostepneProfile, (std::vector<std::string>{"Bob", "amy", "zed"}));
    EXPECT_EQ(store.lista, (std::vector<std::string>{"zed", "Bob", "amy"}));
    EXPECT_EQ(profile->nazwa, "amy");  // the last created was active

    store.usun("Bob");
    EXPECT_FALSE(exists(folder.file("profile-Bob.txt")));
    store.wczytajListe();
    EXPECT_EQ(store.lista, (std::vector<std::string>{"zed", "amy"}));
}

TEST_F(ProfileFiles, RenamingMovesTheFileOfCurrentAndOtherProfiles) {
    store.stworzNowy("Ala");
    profile->totalScore = 77;
    store.zapisz("");
    store.stworzNowy("Ola");
    store.renameProfile("Ala", "Alicja");  // not the current one
    EXPECT_FALSE(exists(folder.file("profile-Ala.txt")));
    EXPECT_EQ(profile->nazwa, "Ola");
    store.renameProfile("Ola", "OLA");  // the current one, letter case only
    EXPECT_EQ(profile->nazwa, "OLA");
    EXPECT_FALSE(exists(folder.file("profile-Ola.txt")));
    EXPECT_EQ(store.lista, (std::vector<std::string>{"Alicja", "OLA"}));

    store.wgraj("Alicja");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nazwa, "Alicja");
    EXPECT_EQ(profile->totalScore, 77);
}

TEST_F(ProfileFiles, EmptyNameMeansNoProfileAndNothingIsWritten) {
    store.wgraj("");
    EXPECT_EQ(profile, nullptr);
    store.saveAll();
    store.zapisz("");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);  // the list only
    EXPECT_EQ(store.wgrajGwiazdy(""), 0);
}

// ---- Hostile and damaged files ----

class HostileFiles : public ProfileStoreTest {
protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        std::filesystem::create_directory(folder.file("profiles"));
        store.profilesUrl = folder.file("profiles");
        outside = folder.write("profile-..txt", "outside");  // what "../" would reach
        folder.write("profiles/profile-Ola.txt", fileBytes(fixture));
    }
    void writeList(const std::string& body) { folder.write("profiles/profiles.txt", body); }

    std::string outside;
};

TEST_F(HostileFiles, NamesThatAreNoPlainNamesAreLeftOut) {
    writeList("profiles{\nq=4\nactive=\"../x\"\np1=\"../x\"\np2=\"Ola\"\np3=\"a b\"\np4=\"waytoolongname\"\n}\n");
    store.wczytajListe();
    EXPECT_EQ(store.lista, std::vector<std::string>{"Ola"});
    ASSERT_NE(profile, nullptr);  // the active name was not a name: the readable player plays
    EXPECT_EQ(profile->nazwa, "Ola");
    store.usun("../x");
    store.usun("..");
    EXPECT_EQ(fileBytes(outside), "outside");
    EXPECT_TRUE(exists(folder.file("profiles/profile-Ola.txt")));
}

// The active player's file is damaged: it is set aside, and the first player
// whose file reads well plays, so nobody is stranded behind a new-player dialog.
TEST_F(HostileFiles, DamagedProfilesAreSetAsideAndTheFirstReadablePlayerPlays) {
    const std::string whole = fileBytes(fixture);
    folder.write("profiles/profile-Cut.txt", whole.substr(0, whole.size() / 2));
    folder.write("profiles/profile-Empty.txt", "");
    folder.write("profiles/profile-Empty.txt.damaged", "an older one");
    writeList("profiles{\nq=3\nactive=\"Cut\"\np1=\"Cut\"\np2=\"Empty\"\np3=\"Ola\"\n}\n");
    store.wczytajListe();
    EXPECT_EQ(store.lista, std::vector<std::string>{"Ola"});
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nazwa, "Ola");
    EXPECT_NE(fileBytes(folder.file("profiles/profiles.txt")).find("active=\"Ola\""), std::string::npos);
    EXPECT_EQ(fileBytes(folder.file("profiles/profile-Cut.txt.damaged")), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(fileBytes(folder.file("profiles/profile-Empty.txt.damaged")), "an older one");
    EXPECT_TRUE(exists(folder.file("profiles/profile-Empty.txt.damaged2")));
    EXPECT_EQ(unreadFiles.keptAs(), folder.file("profiles/profile-Cut.txt.damaged"));  // told on screen
    EXPECT_EQ(store.wgrajGwiazdy("Cut"), 0);
}

TEST_F(HostileFiles, DamagedListIsSetAsideAndRebuiltFromTheProfileFiles) {
    folder.write("profiles/profile-Ala.txt", fileBytes(fixture));
    folder.write("profiles/profile-bad name.txt", fileBytes(fixture));
    writeList("profiles{\nq=2\np1=\"Ala\"\n");
    store.wczytajListe();
    EXPECT_EQ(store.lista, (std::vector<std::string>{"Ala", "Ola"}));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nazwa, "Ala");
    EXPECT_TRUE(exists(folder.file("profiles/profiles.txt.damaged")));
    TProfiles again;
    again.profilesUrl = store.profilesUrl;
    again.wczytajListe();
    EXPECT_EQ(again.lista, (std::vector<std::string>{"Ala", "Ola"}));
}

// A list whose count is damaged, or disagrees with the names it holds, would
// leave an intact player out: it is rebuilt from the progress files instead.
TEST_F(HostileFiles, ListWithADamagedCountIsRebuiltWithEveryPlayer) {
    folder.write("profiles/profile-Ala.txt", fileBytes(fixture));
    for (const char* count : {"q=-1\n", "q=1e47\n", "", "q=\"x\"\n", "q=2000000000\n", "q=1\n"}) {
        writeList(std::string("profiles{\n") + count + "active=\"Ola\"\np1=\"Ala\"\np2=\"Ola\"\n}\n");
        std::filesystem::remove(folder.file("profiles/profiles.txt.damaged"));
        testing::internal::CaptureStdout();
        TProfiles again;
        again.profilesUrl = store.profilesUrl;
        again.wczytajListe();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(again.lista, (std::vector<std::string>{"Ala", "Ola"})) << count;
        EXPECT_TRUE(exists(folder.file("profiles/profiles.txt.damaged"))) << count;
        EXPECT_NE(fileBytes(folder.file("profiles/profiles.txt")).find("p2=\"Ola\""), std::string::npos) << count;
    }
}

// What a killed save left behind goes at the next start, also when another
// program now runs under the killed game's id; a save still being written by
// a running game stays, and so does every file the game did not name.
TEST_F(HostileFiles, TemporariesOfKilledSavesAreRemovedAtStart) {
    writeList("profiles{\nq=1\nactive=\"Ola\"\np1=\"Ola\"\n}\n");
    const std::string initMark = platform::writerMark().replace(0, std::to_string(getpid()).size(), "1");
    const struct {
        std::string name;
        bool kept;
    } cases[] = {
        {"profiles/profile-Ola.txt.tmp.2147483646-5.0", false},  // no such process
        {"profiles/profiles.txt.tmp.2147483646.3", false},       // an older build's name
        {"profiles/profile-Ola.txt.tmp.1.0", false},              // the same, under a live id
        {"profiles/profile-Ola.txt.tmp." + initMark + ".1", false},  // a live id, started at another time
        {"profiles/profile-Ola.txt.tmp.1-x.2", true},  // not a name the game writes
        {"profiles/my-notes.tmp.txt", true},
        {"profiles/profile-Ann.txt.tmp.backup-copy", true},
        {"profiles/profile-Ola.txt.tmp." + platform::writerMark() + ".0", true},
    };
    for (const auto& c : cases) folder.write(c.name, "half a save");
    store.wczytajListe();
    for (const auto& c : cases) EXPECT_EQ(exists(folder.file(c.name)), c.kept) << c.name;
    EXPECT_EQ(store.lista, std::vector<std::string>{"Ola"});
}

TEST_F(HostileFiles, UnknownWeekFallsBackToTheStoredStageElseStageOne) {
    std::vector<TWeekData> weeks(2);
    weeks[0] = {1, 1, 0, 1};
    weeks[1] = {2, 1, 10, 2};
    profileLinks.weeks = &weeks;
    profileLinks.stageDays = [](int stageId) { return stageId <= 2 ? 14 : 0; };
    struct Case {
        int week, storedStage, expected;
    } cases[] = {{2, 1, 2}, {9, 2, 2}, {9, 7, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        std::string text = fileBytes(fixture);
        text.replace(text.find("week=3."), 7, "week=" + std::to_string(c.week) + ".");
        text.replace(text.find("actualStage=2."), 14, "actualStage=" + std::to_string(c.storedStage) + ".");
        folder.write("profiles/profile-Ola.txt", text);
        store.wgraj("Ola");
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->aktualnyStage, c.expected) << "week " << c.week << ", stage " << c.storedStage;
    }
}

// ---- Day records and their queries ----

using DayRecords = ProfileStoreTest;

TEST_F(DayRecords, RecordingKeepsTheBestAndGivesTheReplayAwardAtTheFifthOnly) {
    TProfile p;
    profile = &p;
    struct Step {
        int score, stars, best, bestStars, awards;
    } steps[] = {{100, -1, 100, -1, 0}, {50, 1, 100, 1, 0}, {300, 0, 300, 1, 0},
                 {10, -1, 300, 1, 0},   {20, 2, 300, 2, 1}, {400, 4, 400, 4, 1}};
    int n = 0;
    for (const Step& s : steps) {
        p.zapiszLevel(3, 5, s.score, s.stars, 0);
        ++n;
        const TLevel* l = p.znajdzLevel(3, 5);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->ileRazy, n);
        EXPECT_EQ(l->bestScore, s.best) << "recording " << n;
        EXPECT_EQ(l->stars, s.bestStars) << "recording " << n;
        EXPECT_EQ(p.countAwards(53), s.awards) << "recording " << n;
    }
    EXPECT_EQ(p.levelsList.size(), 1u);
    EXPECT_NE(p.getStageData(3), nullptr);
}

TEST_F(DayRecords, FailedFirstDayIsWorthNoStar) {
    TProfile p;
    p.zapiszLevel(1, 1, 40, -1, 0);
    EXPECT_EQ(p.countStars(), 0);
    EXPECT_EQ(p.czyOdblokowanyStage(1), 0);
    TWeekData secondWeek{1, 2, 0, 2};
    EXPECT_EQ(p.getHighestLevel(&secondWeek), 7);
    TWeekData firstWeek{1, 1, 0, 1};
    EXPECT_EQ(p.getHighestLevel(&firstWeek), 0);
}

TEST_F(DayRecords, OnlyDaysOfTheCampaignCountStars) {
    profileLinks.stageDays = [](int stageId) { return stageId == 8 ? 7 : stageId <= 7 ? 14 : 0; };
    struct Case {
        int stage, day, stars;
    } cases[] = {{1, 14, 5}, {8, 7, 5}, {8, 8, 0}, {9, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        TProfile p;
        p.levelsList.push_back({c.stage, c.day, 900, 4, 1});
        EXPECT_EQ(p.countStars(), c.stars) << "stage " << c.stage << ", day " << c.day;
        EXPECT_EQ(p.levelsList.size(), 1u);
    }
}

TEST_F(DayRecords, HighestWeekIsTheLastOneOpenInListOrder) {
    std::vector<TWeekData> weeks = {{1, 1, 0, 1}, {2, 1, 5, 3}, {1, 2, 3, 2}};
    profileLinks.weeks = &weeks;
    TProfile p;
    p.zapiszLevel(1, 1, 100, 4, 0);  // five stars
    p.getHighestWeek();
    EXPECT_EQ(p.highestWeek, 2);
    EXPECT_EQ(p.czyOdblokowanyStage(2), 1);
    EXPECT_EQ(p.czyOdblokowanyStage(3), 0);
}

TEST_F(DayRecords, AwardFamiliesAnswerTheirHighestAndLowestHeldTier) {
    TProfile p;
    p.addAward(4);
    p.addAward(6);
    p.addAward(22);
    EXPECT_EQ(p.getHighestAwardLevel(5)->id, 6);
    EXPECT_EQ(p.getLowestAwardLevel(5)->id, 4);
    EXPECT_EQ(p.getHighestAwardLevel(22)->id, 22);
    EXPECT_EQ(p.getHighestAwardLevel(1), nullptr);
}

// Records past the days of a stage the map knows are dropped: the map would
// offer a day the stage does not have.
TEST_F(HostileFiles, DayRecordsPastTheStagesDaysAreIgnored) {
    profileLinks.stageDays = [](int stageId) { return stageId == 1 ? 2 : 0; };
    store.wgraj("Ola");
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile->znajdzLevel(1, 2), nullptr);
    EXPECT_EQ(profile->znajdzLevel(1, 4), nullptr);
    EXPECT_NE(profile->znajdzLevel(2, 1), nullptr);  // a stage the map lacks keeps its records
}

// Counts far beyond what the file holds read only what is there: a damaged
// count neither hangs the reader nor exhausts memory, and loses no record.
TEST_F(HostileFiles, HugeCountsReadOnlyWhatTheFileHolds) {
    std::string text = fileBytes(fixture);
    for (std::string count : {"awards=5.00000000", "\ti=2.00000000", "stages=2.00000000", "levels=4.00000000"})
        text.replace(text.find(count), count.size(), count.substr(0, count.find('=') + 1) + "2000000000");
    folder.write("profiles/profile-Ola.txt", text);
    store.wgraj("Ola");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->awardy.size(), 5u);
    EXPECT_EQ(profile->countAwards(1), 2);
    EXPECT_EQ(profile->stagesList.size(), 2u);
    EXPECT_EQ(profile->levelsList.size(), 4u);
    EXPECT_NE(profile->znajdzLevel(1, 4), nullptr);
    EXPECT_NE(profile->znajdzLevel(2, 1), nullptr);
}

// A hand-edited number out of range, in any form a C reader takes, is held
// to the range, the player kept, and one line names the key. Cash is never
// below zero.
TEST_F(HostileFiles, NumbersBeyondRangeAreHeldAndThePlayerKept) {
    const struct {
        const char *stored, *key, *edited;
        int TProfile::*field;
        int expected;
    } rows[] = {{"miles=5021.00000", "profile::stats::miles", "inf", &TProfile::miles, 1000000000},
                {"miles=5021.00000", "profile::stats::miles", "1e30", &TProfile::miles, 1000000000},
                {"miles=5021.00000", "profile::stats::miles", "-inf", &TProfile::miles, -1000000000},
                {"miles=5021.00000", "profile::stats::miles", "nan", &TProfile::miles, 0},
                {"miles=5021.00000", "profile::stats::miles", "\"nan\"", &TProfile::miles, 0},
                {"miles=5021.00000", "profile::stats::miles", "1.0e30", &TProfile::miles, 1000000000},
                {"miles=5021.00000", "profile::stats::miles", "-1E30", &TProfile::miles, -1000000000},
                {"miles=5021.00000", "profile::stats::miles", "100000000000", &TProfile::miles, 1000000000},
                {"totalScore=12345.0000", "profile::totalScore", "-123456", &TProfile::totalScore, 0},
                {"totalScore=12345.0000", "profile::totalScore", "1e30", &TProfile::totalScore, 1000000000}};
    const std::string whole = fileBytes(fixture);
    for (const auto& row : rows) {
        std::string text = whole;
        const std::string stored = row.stored, key = stored.substr(0, stored.find('=') + 1);
        text.replace(text.find(stored), stored.size(), key + row.edited);
        folder.write("profiles/profile-Ola.txt", text);
        store.wgraj("");
        testing::internal::CaptureStdout();
        store.wgraj("Ola");
        const std::string said = testing::internal::GetCapturedStdout();
        ASSERT_NE(profile, nullptr) << row.edited;
        EXPECT_EQ((*profile).*row.field, row.expected) << row.key << '=' << row.edited;
        EXPECT_EQ(profile->customers, 140) << row.edited;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(row.key), std::string::npos) << said;
        EXPECT_FALSE(exists(folder.file("profiles/profile-Ola.txt.damaged"))) << row.edited;
    }
}

// Owned upgrades edited below none, or past what the shop sells, are held
// to that range on reading and saved back so, one line for each.
TEST_F(HostileFiles, UpgradeCountsAreHeldToWhatTheShopSells) {
    const struct {
        const char *stored, *edited, *saved;
        const int* owned;
        int held;
    } rows[] = {{"Assitant2=1", "Assitant2=-5", "Assitant2=0.", &owned.astnt[1], 0},
                {"Tip2=1", "Tip2=-5", "Tip2=0.", &owned.tips[1], 0},
                {"PowerUp5=2", "PowerUp5=-5", "PowerUp5=0.", &owned.pwrUps[4], 0},
                {"Tires=3", "Tires=-5", "Tires=0.", &owned.improv[3], 0},
                {"PowerUp1=3", "PowerUp1=50", "PowerUp1=3.", &owned.pwrUps[0], 3},
                {"Assitant4=0", "Assitant4=7", "Assitant4=1.", &owned.astnt[3], 1}};
    std::string text = fileBytes(fixture);
    for (const auto& row : rows) text.replace(text.find(row.stored), std::strlen(row.stored), row.edited);
    folder.write("profiles/profile-Ola.txt", text);
    testing::internal::CaptureStdout();
    store.wgraj("Ola");
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 6) << said;
    store.zapisz("");
    const std::string saved = fileBytes(folder.file("profiles/profile-Ola.txt"));
    for (const auto& row : rows) {
        EXPECT_EQ(*row.owned, row.held) << row.edited;
        EXPECT_NE(saved.find(row.saved), std::string::npos) << row.edited;
    }
}

// A count of -1, or none at all, still reads every record the file holds,
// and the next save writes them all back.
TEST_F(HostileFiles, DamagedCountsLoseNoRecord) {
    const std::string whole = fileBytes(fixture);
    for (std::string count : {"awards=5.00000000", "\ti=2.00000000", "stages=2.00000000", "levels=4.00000000",
                              "levels=1.00000000"})
        for (const std::string damaged : {"=-1", "=0", ""}) {
            std::string text = whole;
            const std::string key = count.substr(0, count.find('='));
            text.replace(text.find(count), count.size(), damaged.empty() ? "" : key + damaged);
            folder.write("profiles/profile-Ola.txt", text);
            testing::internal::CaptureStdout();
            for (int load = 0; load < 2; ++load) {
                store.wgraj("Ola");
                ASSERT_NE(profile, nullptr);
                const std::string row = count + " as \"" + damaged + "\", load " + std::to_string(load);
                EXPECT_EQ(profile->awardy.size(), key == "awards" ? 4u : 5u) << row;  // the placeholder needs the count
                EXPECT_EQ(profile->countAwards(1), 2) << row;
                EXPECT_EQ(profile->stagesList.size(), 2u) << row;
                EXPECT_EQ(profile->levelsList.size(), 4u) << row;
                EXPECT_NE(profile->znajdzLevel(1, 4), nullptr) << row;
                EXPECT_NE(profile->znajdzLevel(2, 1), nullptr) << row;
                store.zapisz("");
            }
            testing::internal::GetCapturedStdout();
        }
}

// ---- The player in play through the shop's re-read ----

// A player made in this session whose saves fail stays in play when the shop
// reads the list again, with the cash and upgrades of the session: whether
// the folder is unusable (a file stands in its place) or the list names
// another player as active while this player's file cannot be written.
TEST_F(HostileFiles, ShopReReadKeepsThePlayerWhoseSavesFail) {
    const struct {
        const char* what;
        bool folderIsAFile;
    } cases[] = {{"a file where the folder should be", true}, {"another player active in the list", false}};
    for (const auto& c : cases) {
        store.profilesUrl = c.folderIsAFile ? folder.write("not-a-folder", "x") : folder.file("profiles");
        if (!c.folderIsAFile) {
            writeList("profiles{\nq=1\nactive=\"Ola\"\np1=\"Ola\"\n}\n");
            std::filesystem::create_directory(folder.file("profiles/profile-Ann.txt"));
        }
        testing::internal::CaptureStdout();
        store.wczytajListe();
        store.stworzNowy("Ann");
        profile->totalScore = 1500;
        owned.improv[2] = 1;
        store.reloadKeepingPlayer();
        testing::internal::GetCapturedStdout();
        ASSERT_NE(profile, nullptr) << c.what;
        EXPECT_EQ(profile, store.wybrany) << c.what;
        EXPECT_EQ(profile->nazwa, "Ann") << c.what;
        EXPECT_EQ(profile->totalScore, 1500) << c.what;
        EXPECT_EQ(owned.improv[2], 1) << c.what;  // not the active player's 5
        EXPECT_NE(std::find(store.lista.begin(), store.lista.end(), "Ann"), store.lista.end()) << c.what;
    }
}

// The shop still reads a player whose file holds the player as played.
TEST_F(HostileFiles, ShopReReadTakesThePlayersFileWhenItWasSaved) {
    store.wgraj("Ola");
    ASSERT_NE(profile, nullptr);
    profile->lastStars = 99;
    store.reloadKeepingPlayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nazwa, "Ola");
    EXPECT_EQ(profile->lastStars, profile->stars);
}

// ---- Days and stages held to what the campaign has ----

// A day number the current stage lacks (edited or damaged) stands on the
// nearest day the stage has, so the map offers a day that can be played.
TEST_F(HostileFiles, DayPastTheStagesDaysIsHeldToThem) {
    profileLinks.stageDays = [](int stageId) { return stageId == 2 ? 7 : stageId == 1 ? 14 : 0; };
    const struct {
        const char* stored;
        int expected;
    } rows[] = {{"99", 7}, {"2000000000", 7}, {"0", 1}, {"-5", 1}, {"7", 7}};
    for (const auto& row : rows) {
        std::string text = fileBytes(fixture);
        text.replace(text.find("actualLevel=3.00000000"), 22, std::string("actualLevel=") + row.stored);
        folder.write("profiles/profile-Ola.txt", text);
        testing::internal::CaptureStdout();
        store.wgraj("Ola");
        testing::internal::GetCapturedStdout();
        ASSERT_NE(profile, nullptr) << row.stored;
        EXPECT_EQ(profile->aktualnyStage, 2) << row.stored;
        EXPECT_EQ(profile->aktualnyLevel, row.expected) << row.stored;
    }
}

// A record naming stage 10^9 belongs to the stage of its group, and a group
// of a stage near 10^9 is written back as one group: the save's work and memory
// follow the records held, never the numbers they name.
TEST_F(HostileFiles, RecordsNamingAHugeStageAreSetRightAndSavedInBoundedMemory) {
    std::string text = fileBytes(fixture);
    const std::string record = "lvl2=410.000000,4.00000000,\"2 1 1 53\",1.00000000,5.00000000";
    text.replace(text.find(record), record.size(), "lvl2=410,4,\"\",1000000000,5");
    const std::string lastGroup = "\t\tstage2{\n\t\t\tlvl1=";
    text.insert(text.find(lastGroup), "\t\tstage999999999{\n\t\t\tlvl999999999=3000,3,\"\",999999999,2\n\t\t}\n");
    folder.write("profiles/profile-Ola.txt", text);
    store.wgraj("Ola");
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->znajdzLevel(1, 2), nullptr);
    EXPECT_EQ(profile->znajdzLevel(1, 2)->bestScore, 410);
    EXPECT_TRUE(endsWithin(rlim_t(256) << 20, [&] { store.zapisz(""); }));
    store.zapisz("");
    store.wgraj("Ola");
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile->znajdzLevel(1, 2), nullptr);
    EXPECT_NE(profile->znajdzLevel(999999999, 999999999), nullptr);
    EXPECT_EQ(profile->levelsList.size(), 5u);
}

// ---- Content that would change a player's file ----

// An awards file cut short no longer names award 53: the player keeps it,
// and their file is written back as it was read.
TEST_F(ProfileFiles, AnAwardTheDefinitionsNoLongerNameIsKept) {
    std::string text = fileBytes(contentData("awards.tsc"));
    text.replace(text.find("\ti = 53\n"), 8, "\ti = 52\n");
    TAwards::_setupAwards(folder.write("awards.tsc", text), contentData("texts.txt"), false);
    ASSERT_EQ(TAward::getAwardById(53), nullptr);
    folder.write("profile-Ala.txt", fileBytes(fixture));
    store.wgraj("Ala");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->countAwards(53), 1);
    std::filesystem::remove(folder.file("profile-Ala.txt"));
    store.zapisz("");
    EXPECT_EQ(fileBytes(folder.file("profile-Ala.txt")), fileBytes(fixture));
}

// Without its count the award list would read as empty, and the next save
// would write the player's awards away: the game ends on the error instead.
TEST_F(ProfileFiles, AwardListWithoutItsCountEndsTheGameNamingFileAndKey) {
    std::string text = fileBytes(contentData("awards.tsc"));
    text.erase(text.find("\ti = 53\n"), 8);
    const std::string path = folder.write("awards.tsc", text);
    try {
        TAwards::_setupAwards(path, contentData("texts.txt"), false);
        FAIL() << "the award list was read without its count";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "ERROR: The key Awards::i is missing, in " + path);
    }
}
