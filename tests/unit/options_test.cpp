// The options file and the data folders: defaults, old volume fractions,
// written key order, recovery from damage, and the folders' safe form.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "frame/options.h"
#include "frame/save_failures.h"
#include "platform/files.h"
#include "held_global.h"
#include "temp_folder.h"

namespace {

// "<missing>" lets one EXPECT_EQ compare a file's contents and its absence alike; an empty file
// reads as "", not "<missing>".
std::string readAll(const std::string& path) { return platform::readBytes(path).value_or("<missing>"); }

// Keeps only the permission and special bits; st starts zeroed, so a failed stat gives 0 and fails
// the 0700 checks.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A working folder holding data/title.tsc and an empty data home.
class DataFoldersTest : public testing::Test {
protected:
    // The folder is made and title.tsc written before the working directory moves into work.path,
    // and XDG_DATA_HOME then points setupDataFolders at home/share under it.
    void SetUp() override {
        oldCwd = std::filesystem::current_path();
        std::filesystem::create_directory(work.file("data"));
        setTitle("title{\n\tprofile=\"profiles\"\n}\n");
        std::filesystem::current_path(work.path);
        setenv("XDG_DATA_HOME", work.file("home/share").c_str(), 1);
    }
    // Puts the working directory back and drops XDG_DATA_HOME, so the next test does not start
    // inside this one's folder.
    void TearDown() override {
        std::filesystem::current_path(oldCwd);
        unsetenv("XDG_DATA_HOME");
    }
    void setTitle(const std::string& text) { work.write("data/title.tsc", text); }

    TempFolder work;
    std::filesystem::path oldCwd;
    HeldGlobal<std::string> heldDataDir{dataDir};
    HeldGlobal<std::string> heldProfilesUrl{profilesUrl};
};

class OptionsTest : public testing::Test {
protected:
    // Load and Save then use options.tsc in this folder, the path url() gives.
    void SetUp() override { dataDir = folder.path; }
    std::string url() const { return folder.file("options.tsc"); }
    // Writes the text as options.tsc and returns a fresh TOptions loaded from it.
    TOptions loadFrom(const std::string& text) {
        folder.write("options.tsc", text);
        TOptions loaded;
        loaded.Load();
        return loaded;
    }

    TempFolder folder;
    HeldGlobal<std::string> heldDataDir{dataDir};
    HeldGlobal<int> heldFullScreen{fullScreen};
};

// All six keys, in the order Load writes them when it has to make the file; Save itself writes
// only three.
const char* const defaultFile =
    "Settings{\n\tscreenMode=1.00000000\n\tstartingLevel=-1.00000000\n\tsoundVol=7.00000000\n"
    "\tsoundDriver=0.00000000\n\tmusicVol=5.00000000\n\tlastProfile=\"olvesta\"\n}\n";

}  // namespace

// With the mask at 0 the folders' modes come from setupDataFolders alone, so 0700 cannot be the
// result of a restrictive test mask.
TEST_F(DataFoldersTest, PrivateFoldersWithParents) {
    const mode_t oldMask = umask(0);
    setupDataFolders();
    umask(oldMask);
    EXPECT_EQ(dataDir, work.file("home/share/Vantro"));
    EXPECT_EQ(profilesUrl, dataDir + "/profiles");
    EXPECT_EQ(platform::fileType(profilesUrl), platform::FileType::folder);
    EXPECT_EQ(modeOf(dataDir), 0700u);
    EXPECT_EQ(modeOf(profilesUrl), 0700u);
}

TEST_F(DataFoldersTest, DataHomeFallsBackToHome) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME, which is put back before the
    // checks so a failed check cannot leave it changed.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", work.file("user").c_str(), 1);
    setupDataFolders();
    setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(dataDir, work.file("user/.local/share/Vantro"));
}

// Each case gives XDG_DATA_HOME, HOME and the account's home, or nullptr for "not set".
TEST(DataFolder, TakesTheFirstHomeGivenAndRefusesToGoWithoutOne) {
    const struct {
        const char *xdg, *home, *account, *folder;
    } cases[] = {
        {"/x/", "/h", "/a", "/x/Vantro"},
        {"relative", "/h/", "/a", "/h/.local/share/Vantro"},
        {nullptr, "", "/a", "/a/.local/share/Vantro"},
        {nullptr, nullptr, nullptr, nullptr},
        {"", "relative", "", nullptr},
    };
    for (const auto& c : cases) {
        try {
            // "(an error)" makes a case meant to throw fail here if it returns a folder instead.
            EXPECT_EQ(dataFolderFor(c.xdg, c.home, c.account), c.folder ? c.folder : "(an error)");
        } catch (const DataError& e) {
            EXPECT_EQ(c.folder, nullptr);
            EXPECT_STREQ(e.what(), "ERROR: No folder for the options and profiles: neither XDG_DATA_HOME nor HOME "
                                   "is set, and the account has no home folder");
        }
    }
}

// The profiles folder's name: a plain folder name, and another than the one
// shipped only where it leaves no players behind; else the title file's error.
TEST_F(DataFoldersTest, OnlyAProfilesFolderThatLosesNoPlayer) {
    const std::string notPlain = "not a plain folder name, in data/title.tsc";
    // Cases pairing a title file with any folder already in the data folder: a plain other name is
    // taken when "profiles" is absent or is already that folder, and "proviles" is refused while
    // "profiles" exists.
    const std::string strands = "a folder that does not exist while the players are in \"profiles\", in data/title.tsc";
    const struct {
        const char* title;
        const char* existing;  // a folder in the data folder before the start
        const char* folder;    // nullptr: the error ends with `why`
        const std::string* why;
    } cases[] = {
        {"title{profile=\"players\"\n}\n", nullptr, "players", nullptr},
        {"title{profile=\"my.players\"\n}\n", nullptr, "my.players", nullptr},
        {"title{profile=\"profiles\"\n}\n", "profiles", "profiles", nullptr},
        {"title{profile=\"players\"\n}\n", "players", "players", nullptr},
        {"title{profile=\"proviles\"\n}\n", "profiles", nullptr, &strands},
        {"title{profile=\"../escape\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{profile=\"..\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{profile=\".\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{profile=\"a/b\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{profile=\"/etc\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{profile=\"a\\\\b\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{profile=\"\"\n}\n", nullptr, nullptr, &notPlain},
        {"title{other=1\n}\n", nullptr, nullptr, &notPlain},
    };
    for (const auto& c : cases) {
        // Clearing home on every pass keeps folders made by one case from counting as existing in
        // the next.
        std::filesystem::remove_all(work.file("home"));
        if (c.existing) std::filesystem::create_directories(work.file("home/share/Vantro/") + c.existing);
        setTitle(c.title);
        // Captured only to keep the output quiet; it is thrown away at the end of the pass.
        testing::internal::CaptureStdout();
        try {
            setupDataFolders();
            EXPECT_EQ(profilesUrl, dataDir + "/" + (c.folder ? c.folder : "(an error)")) << c.title;
        } catch (const DataError& e) {
            const std::string message = e.what();
            // A throw where a folder was expected stops the test here with the message.
            ASSERT_NE(c.why, nullptr) << c.title << ": " << message;
            // rfind from position 0 tests for a prefix: it returns 0 only if the message starts
            // there.
            EXPECT_EQ(message.rfind("ERROR: The key title::profile holds \"", 0), 0u) << message;
            EXPECT_TRUE(message.ends_with(*c.why)) << message;
        }
        testing::internal::GetCapturedStdout();
    }
}

// A profiles folder named like the options file, the lock or any other file
// of the data folder is the title file's error, in a fresh data folder and in
// one with players, and nothing is made or moved.
TEST_F(DataFoldersTest, AProfilesFolderNamedLikeAFileOfTheDataFolderIsAnError) {
    const struct {
        const char* name;
        const char* file;  // a file of the data folder before the start, or nullptr
        bool players;      // a player in "profiles" before the start
        const char* why;
    } cases[] = {
        {"options.tsc", nullptr, false, "the name of the options file"},
        {"options.tsc", "options.tsc", true, "the name of the options file"},
        {"running.lock", nullptr, false, "the name of a file in the data folder"},
        {"notes.txt", "notes.txt", false, "the name of a file in the data folder"},
        {"notes.txt", "notes.txt", true, "the name of a file in the data folder"},
    };
    const std::string home = work.file("home/share/Vantro/");
    for (const auto& c : cases) {
        std::filesystem::remove_all(work.file("home"));
        std::filesystem::create_directories(home);
        // A player file in "profiles" checks that a refused name leaves the existing players where
        // they are.
        if (c.players) {
            std::filesystem::create_directory(home + "profiles");
            work.write("home/share/Vantro/profiles/profile-Ann.txt", "Ann's");
        }
        if (c.file) work.write(std::string("home/share/Vantro/") + c.file, "kept");
        setTitle(std::string("title{profile=\"") + c.name + "\"\n}\n");
        // Left as it is when nothing is thrown, so the prefix check below fails and names the
        // folder that was taken.
        std::string message = std::string(c.name) + " was taken as the profiles folder";
        testing::internal::CaptureStdout();
        try {
            setupDataFolders();
        } catch (const DataError& e) {
            message = e.what();
        }
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(message.rfind(std::string("ERROR: The key title::profile holds \"") + c.name + "\", " + c.why, 0), 0u)
            << message;
        EXPECT_TRUE(message.ends_with(", in data/title.tsc")) << message;
        // Nothing is made or moved: a file already there keeps "kept", an absent one stays absent,
        // and Ann's profile stays in "profiles".
        EXPECT_EQ(readAll(home + c.name), c.file ? "kept" : "<missing>") << c.name;
        EXPECT_EQ(readAll(home + "profiles/profile-Ann.txt"), c.players ? "Ann's" : "<missing>") << c.name;
    }
}

// While another copy of the game holds the data folder, setting up stops
// before it makes anything; once that copy has gone it goes on, and setting
// up again in the same program never waits on itself.
TEST_F(DataFoldersTest, ASecondCopyOnTheSameDataFolderStopsBeforeMakingAnything) {
    std::filesystem::create_directories(work.file("home/share/Vantro"));
    const std::string lock = work.file("home/share/Vantro/running.lock");
    // A separate open gives its own open file description, so this exclusive flock conflicts with
    // setupDataFolders' lock even inside one process.
    const int otherCopy = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    try {
        setupDataFolders();
        ADD_FAILURE() << "the second copy went on";
    } catch (const DataFolderInUse& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("Vantro is already running with this data folder: \"" + work.file("home/share/Vantro") + "\". ", 0),
                  0u) << message;
    }
    // Setting up stopped before making the profiles folder.
    EXPECT_EQ(platform::fileType(work.file("home/share/Vantro/profiles")), platform::FileType::none);
    close(otherCopy);
    // Once the other lock is closed setting up goes on; the second call shows it does not stop on
    // the lock this process already holds.
    setupDataFolders();
    setupDataFolders();
    EXPECT_EQ(platform::fileType(profilesUrl), platform::FileType::folder);
    const int thirdCopy = open(lock.c_str(), O_RDWR | O_CLOEXEC);
    // A fresh open cannot take the lock, so the data folder stays held after setupDataFolders
    // returns.
    EXPECT_NE(flock(thirdCopy, LOCK_EX | LOCK_NB), 0) << "the data folder is not held";
    close(thirdCopy);
}

// A folder in the lock's place is kept aside, said so on standard output, and
// the data folder is held by a fresh lock.
TEST_F(DataFoldersTest, AFolderInTheLocksPlaceIsKeptAsideAndSaidSo) {
    const std::string lock = work.file("home/share/Vantro/running.lock");
    // A folder takes the lock file's place.
    std::filesystem::create_directories(lock);
    testing::internal::CaptureStdout();
    setupDataFolders();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("The lock " + lock + " is not a regular file; it is kept as " + lock +
                           ".damaged and a new one is made\n"),
              std::string::npos)
        << printed;
    // The folder survives under the .damaged name and the new lock at the old path is held.
    EXPECT_EQ(platform::fileType(lock + ".damaged"), platform::FileType::folder);
    const int otherCopy = open(lock.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(flock(otherCopy, LOCK_EX | LOCK_NB), 0) << "the data folder is not held";
    close(otherCopy);
}

TEST_F(DataFoldersTest, MissingTitleFileIsADataError) {
    std::filesystem::remove(work.file("data/title.tsc"));
    try {
        setupDataFolders();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "ERROR: Cannot read file data/title.tsc: it cannot be opened");
    }
}

// fullScreen is 2 before Load and becomes 1 only because Load, finding no file, takes the defaults
// and writes defaultFile.
TEST_F(OptionsTest, MissingFileGivesDefaultsInTheDefaultKeyOrder) {
    TOptions fresh;
    EXPECT_EQ(fullScreen, 2);
    fresh.Load();
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(fresh.musicVol, 5.0f);
    EXPECT_EQ(fresh.soundVol, 7.0f);
    EXPECT_EQ(readAll(url()), defaultFile);
}

TEST_F(OptionsTest, StoredValuesAndOldFractions) {
    // Each case is a file of three keys; fractions from an old file come back scaled: 0.5 and 0.7
    // read as 5 and 7, 0.02 as 0.2, while 1 and 0.01 stay as written, and a screenMode of 0.9
    // reads as 0.
    const struct {
        const char* screenMode;
        const char* music;
        const char* sound;
        int fullScreen;
        float musicVol;
        float soundVol;
    } cases[] = {
        {"0", "0.5", "0.7", 0, 5.0f, 7.0f},
        {"1", "1", "10", 1, 1.0f, 10.0f},
        {"2", "0.01", "0", 2, 0.01f, 0.0f},
        {"0.9", "3.00000000", "0.02", 0, 3.0f, 0.2f},
    };
    for (const auto& c : cases) {
        const TOptions loaded = loadFrom(std::string("Settings{\n\tscreenMode=") + c.screenMode + "\n\tmusicVol=" +
                                         c.music + "\n\tsoundVol=" + c.sound + "\n}\n");
        EXPECT_EQ(fullScreen, c.fullScreen) << c.screenMode;
        EXPECT_FLOAT_EQ(loaded.musicVol, c.musicVol) << c.music;
        EXPECT_FLOAT_EQ(loaded.soundVol, c.soundVol) << c.sound;
    }
}

TEST_F(OptionsTest, SaveWritesThreeKeysAndReadsBack) {
    TOptions saved = loadFrom(defaultFile);
    // Save writes fullScreen together with the two volumes: screenMode, soundVol, musicVol, in
    // that order.
    fullScreen = 0;
    saved.musicVol = 3.0f;
    saved.soundVol = 0.0f;
    saved.Save();
    EXPECT_EQ(readAll(url()),
              "Settings{\n\tscreenMode=0.00000000\n\tsoundVol=0.00000000\n\tmusicVol=3.00000000\n}\n");
    // The file handle is released once the save is done.
    EXPECT_EQ(saved.file, nullptr);
    // fullScreen is set to 2 first so the 0 after Load can only have come from the file.
    fullScreen = 2;
    TOptions again;
    again.Load();
    EXPECT_EQ(fullScreen, 0);
    EXPECT_EQ(again.musicVol, 3.0f);
    std::vector<std::string> names;
    // Only options.tsc may be left, so no temporary file from the save stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"options.tsc"});
}

TEST_F(OptionsTest, DamagedFileIsKeptAsideAndReplacedByDefaults) {
    const std::string damaged = "Settings{\n\tscreenMode=0\n\tmusicVol=";
    testing::internal::CaptureStdout();
    const TOptions loaded = loadFrom(damaged);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("ERROR: Unexpected end of file at line 3"), std::string::npos) << printed;
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(loaded.musicVol, 5.0f);
    EXPECT_EQ(loaded.soundVol, 7.0f);
    EXPECT_EQ(readAll(url()), defaultFile);
    // The damaged text is kept byte for byte beside the defaults written in its place.
    EXPECT_EQ(readAll(url() + ".damaged"), damaged);
}

TEST_F(OptionsTest, UnreadableFileIsReplacedToo) {
    // A folder at the file's path cannot be read as a file; Load still ends with the defaults
    // written as options.tsc.
    std::filesystem::create_directory(url());
    testing::internal::CaptureStdout();
    TOptions loaded;
    loaded.Load();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR: Cannot read file"), std::string::npos);
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(readAll(url()), defaultFile);
}

TEST_F(OptionsTest, UnwritableFolderIsReportedAndTheGameGoesOn) {
    // A data folder under a regular file can never be made, so Save fails; the game goes on with
    // the defaults, prints the error and records the folder in saveFailures.
    dataDir = folder.write("not-a-folder", "") + "/Vantro";
    HeldGlobal heldFailures(saveFailures, SaveFailures{});
    testing::internal::CaptureStdout();
    TOptions loaded;
    loaded.Load();
    loaded.Save();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(loaded.musicVol, 5.0f);
    EXPECT_NE(printed.find("The options could not be saved: ERROR: Cannot write file " + dataDir + "/options.tsc"),
              std::string::npos)
        << printed;
    EXPECT_EQ(saveFailures.folder(), dataDir);
}

// Each damaged or odd options file: the options it gives and what stays on
// disk afterwards, the file itself and any copy kept aside.
TEST_F(OptionsTest, OddFilesGiveDefaultsAndRangesAndKeepWhatWasThere) {
    // A file lacking keys is not damage: the missing ones take their defaults and the file is left
    // as it was.
    const std::string partial = "Settings{\n\tscreenMode=0\n}\n";
    const struct {
        std::string text;
        int fullScreen;
        float musicVol, soundVol;
        std::string onDisk, damaged;
    } cases[] = {
        {"", 1, 5.0f, 7.0f, defaultFile, ""},
        {partial, 0, 5.0f, 7.0f, partial, "<missing>"},
        {"Settings{\n\tscreenMode=7\n\tmusicVol=99\n\tsoundVol=-3\n}\n", 2, 10.0f, 0.0f, "", "<missing>"},
        {"Settings{\n\tscreenMode=\"nan\"\n\tmusicVol=\"nan\"\n\tsoundVol=\"-inf\"\n}\n", 1, 5.0f, 7.0f, "",
         "<missing>"},
        {"Settings{\n\tscreenMode=-100000000000\n\tmusicVol=1.000e+38\n}\n", 0, 10.0f, 7.0f, "", "<missing>"},
        {"Settings{\n\tscreenMode=0\n\tmusicVol=\"abc\"\n\tsoundVol=\"\"\n}\n", 0, 5.0f, 7.0f, "", "<missing>"},
    };
    for (const auto& c : cases) {
        // Removing the copy on each pass keeps one case's .damaged from hiding whether the next
        // made one, and keeps the next copy's name at .damaged.
        std::filesystem::remove(url() + ".damaged");
        testing::internal::CaptureStdout();
        const TOptions loaded = loadFrom(c.text);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(fullScreen, c.fullScreen) << c.text;
        EXPECT_EQ(loaded.musicVol, c.musicVol) << c.text;
        EXPECT_EQ(loaded.soundVol, c.soundVol) << c.text;
        // An empty onDisk means the file must still hold exactly the text written.
        EXPECT_EQ(readAll(url()), c.onDisk.empty() ? c.text : c.onDisk) << c.text;
        EXPECT_EQ(readAll(url() + ".damaged"), c.damaged) << c.text;
    }
}

TEST_F(OptionsTest, EachDamagedCopyIsKeptUnderANewNumber) {
    testing::internal::CaptureStdout();
    // Each of the three files fails to parse, so each load keeps one copy aside.
    for (const char* text : {"first{", "second{", "third{"}) loadFrom(text);
    testing::internal::GetCapturedStdout();
    // No copy overwrites another: the first takes .damaged and later ones .damaged2, .damaged3.
    EXPECT_EQ(readAll(url() + ".damaged"), "first{");
    EXPECT_EQ(readAll(url() + ".damaged2"), "second{");
    EXPECT_EQ(readAll(url() + ".damaged3"), "third{");
    EXPECT_EQ(readAll(url()), defaultFile);
}

// A FIFO would block start-up; it is moved aside like any damaged file.
TEST_F(OptionsTest, AFifoInPlaceOfTheFileDoesNotBlock) {
    // Opening a FIFO to read waits for a writer, so a plain open would hang Load here.
    ASSERT_EQ(mkfifo(url().c_str(), 0600), 0);
    testing::internal::CaptureStdout();
    TOptions loaded;
    loaded.Load();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("it is not a regular file"), std::string::npos) << printed;
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(platform::fileType(url() + ".damaged"), platform::FileType::file);
    EXPECT_EQ(readAll(url()), defaultFile);
}

// A save killed before its rename leaves its temporary file; the next start
// removes it, but not one a running program is writing.
TEST_F(OptionsTest, StaleTemporaryFilesAreRemovedAtStart) {
    // The child exits at once and is reaped, giving a process id with no running program, which
    // names the stale temporary file.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const std::string stale = folder.write("options.tsc.tmp." + std::to_string(child) + ".0", "half");
    // Marked with this process's writerMark, so it counts as a save still in progress and must
    // survive.
    const std::string live = folder.write("options.tsc.tmp." + platform::writerMark() + ".7", "busy");
    // Same id but another file's name; only the options file's own temporary files are removed.
    const std::string other = folder.write("profile.tsc.tmp." + std::to_string(child) + ".0", "not ours");
    loadFrom(defaultFile);
    EXPECT_EQ(platform::fileType(stale), platform::FileType::none);
    EXPECT_EQ(readAll(live), "busy");
    EXPECT_EQ(readAll(other), "not ours");
}
