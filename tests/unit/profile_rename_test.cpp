// Renaming a player survives a kill after any of its file steps and a write
// that fails: the next start finds every player with all its progress.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/files.h"
#include "profile_fixture.h"

namespace {

int stepsLeft = 0;

// A kill the moment the chosen file step is done: nothing after it runs.
void killAfterSteps(const std::string&) {
    if (--stepsLeft == 0) _exit(0);
}

}  // namespace

class ProfileRename : public ProfileStoreTest {
protected:
    // Ala (score 77) and Ola; current is the one that plays when the rename runs.
    void makePlayers(const std::string& current) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        store.lista.clear();
        store.dostepneProfile.clear();
        store.stworzNowy("Ala");
        profile->totalScore = 77;
        store.zapisz("");
        store.stworzNowy("Ola");
        store.zapiszListe();
        store.wgraj(current);
    }

    // What the next start lists, each name with the score its file holds.
    std::map<std::string, int> nextStart() {
        testing::internal::CaptureStdout();
        TProfiles again;
        again.profilesUrl = folder.path;
        again.wczytajListe();
        std::map<std::string, int> scores;
        for (const std::string& name : again.lista) {
            again.wgraj(name);
            scores[name] = again.wybrany ? again.wybrany->totalScore : -1;
        }
        testing::internal::GetCapturedStdout();
        return scores;
    }
};

TEST_F(ProfileRename, KillAfterAnyStepLosesNoPlayer) {
    using Scores = std::map<std::string, int>;
    const Scores before{{"Ala", 77}, {"Ola", 0}}, after{{"Alicja", 77}, {"Ola", 0}};
    // Killed after no step up to all five: the note is written, then the new
    // file, the list names it, the old file goes, the note goes. Exactly one
    // of the two names remains.
    const struct {
        int steps;
        Scores expected;
    } rows[] = {{0, before}, {1, before}, {2, before}, {3, after}, {4, after}, {5, after}, {6, after}};
    for (const char* current : {"Ala", "Ola"})
        for (const auto& row : rows) {
            makePlayers(current);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (row.steps == 0) _exit(0);
                stepsLeft = row.steps;
                platform::setChangeObserver(killAfterSteps);
                store.renameProfile("Ala", "Alicja");
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_EQ(nextStart(), row.expected) << "current " << current << ", killed after step " << row.steps;
            EXPECT_FALSE(std::filesystem::exists(folder.file("rename.txt"))) << row.steps;
        }
}

// A new name whose file cannot be written changes nothing, in memory or on disk.
TEST_F(ProfileRename, FailedWriteKeepsTheOldName) {
    for (const char* current : {"Ala", "Ola"}) {
        makePlayers(current);
        std::filesystem::create_directory(folder.file("profile-Alicja.txt"));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(store.renameProfile("Ala", "Alicja"));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(store.lista, (std::vector<std::string>{"Ala", "Ola"})) << current;
        EXPECT_EQ(profile->nazwa, current);
        std::filesystem::remove(folder.file("profile-Alicja.txt"));
        EXPECT_EQ(nextStart(), (std::map<std::string, int>{{"Ala", 77}, {"Ola", 0}})) << current;
    }
}
