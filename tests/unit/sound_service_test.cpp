// Music slots and sound effects on SDL's dummy audio device, and with no
// device at all: which channels play, pause, stop and get replaced.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "frame/global_snd.h"
#include "frame/options.h"
#include "frame/song_manager.h"
#include "platform/clock.h"

#include "held_global.h"
#include "temp_folder.h"
#include "wav_writer.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Writes a table in the shape readTable parses. Rows {{"a","x"}} give "sounds {", "  i = 1", "
// snd1 = "a", "x"", "}". Parent folders are created first because an ofstream cannot create them.
void writeTable(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& rows) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path);
    out << "sounds {\n  i = " << rows.size() << "\n";
    for (size_t n = 0; n < rows.size(); ++n)
        out << "  snd" << n + 1 << " = \"" << rows[n].first << "\", \"" << rows[n].second << "\"\n";
    out << "}\n";
}

// Polls up to 200 times at 10 ms, about two seconds. It returns at once when the channel is not
// playing, and reports whether it stopped.
bool waitUntilStopped(Channel ch) {
    for (int i = 0; i < 200 && channelPlaying(ch); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !channelPlaying(ch);
}

// A program folder with the loop sounds, both sound tables and two songs.
class SoundServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // The 0 argument keeps an audio driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // WAV content under .ogg names: the mixer reads a sound by its content.
        for (const char* loop : {"fueling", "engine", "magnet"})
            writeWav(folder.file("sfx/game/" + std::string(loop) + ".ogg"), 3000);
        // Ignition is written far shorter than the loops so the engine test can wait for it to
        // end.
        writeWav(folder.file("sfx/game/ignition.ogg"), 30);
        // Every table row below points at this one file; only the ids differ.
        writeWav(folder.file("sfx/long.wav"), 3000);
        writeWav(folder.file("sfx/menu.ogg"), 3000);
        writeWav(folder.file("sfx/level.ogg"), 3000);
        // "Wsiadka" is stored with a capital W so the lookup tests can check matching that ignores
        // case.
        writeTable(folder.file("data/sounds.tsc"), {{"sfx/long.wav", "klakson"},
                                                    {"sfx/long.wav", "meter"},
                                                    {"sfx/long.wav", "engine_stop"},
                                                    {"sfx/long.wav", "Wsiadka"}});
        writeTable(folder.file("data/gui-sounds.tsc"),
                   {{"sfx/long.wav", "magic-music"}, {"sfx/long.wav", "click"}});
        // The code under test opens its sounds and tables by relative path, so the working folder
        // moves only after the files exist. oldDir is saved so TearDown can restore it.
        oldDir = fs::current_path();
        fs::current_path(folder.path);
        // The services read these globals, so they must point at this fixture's objects before any
        // test body runs.
        options = &settings;
        globalSnd = &snd;
        songManager = &songs;
    }
    void TearDown() override {
        // The device is closed before the working folder is restored.
        closeAudio();
        fs::current_path(oldDir);
    }
    // Returns everything the action wrote to stderr; an empty string means it reported nothing.
    std::string errorsOf(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    TempFolder folder{"vantro-snd"};
    fs::path oldDir;
    TOptions settings;
    TGlobalSnd snd;
    TSongManager songs;
    HeldGlobal<TOptions*> heldOptions{options};
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TSongManager*> heldSongs{songManager};
};

// The same on an open device; skipped where none opens.
class SoundServiceOnDevice : public SoundServiceTest {
protected:
    void SetUp() override {
        SoundServiceTest::SetUp();
        // The base SetUp has already built the folder, so a skipped test still tears down
        // normally.
        if (!openAudio()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
};

TEST_F(SoundServiceTest, SetupReadsBothTablesInFileOrder) {
    int steps = 0;
    // The callback runs once per table read, so two tables give two steps.
    snd.setup([&] { ++steps; });
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(snd.gameSounds.size(), 4u);
    EXPECT_EQ(snd.gameSounds[3].id, "Wsiadka");
    // Lookup ignores case: "WSIADKA" finds the entry stored as "Wsiadka" and returns a pointer
    // into gameSounds. An unknown id gives nullptr.
    EXPECT_EQ(snd.getMySound("WSIADKA"), &snd.gameSounds[3]);
    EXPECT_EQ(snd.getMySound("nope"), nullptr);
    ASSERT_EQ(snd.guiSounds.size(), 2u);
    EXPECT_NE(snd.getMySoundGui("Magic-Music"), nullptr);
}

TEST_F(SoundServiceOnDevice, MissingIdsAndSilence) {
    snd.setup();
    // A missing game id is reported on stderr, but a missing GUI id passes silently.
    EXPECT_NE(errorsOf([&] { snd.playDzwiek("nope", 1); }).find("NO SOUND: nope"),
              std::string::npos);
    EXPECT_EQ(errorsOf([&] { snd.playDzwiekGUI("nope"); }), "");
    // At sound volume 0 even a missing id prints nothing and the horn does not start.
    settings.soundVol = 0;
    EXPECT_EQ(errorsOf([&] {
                  snd.playDzwiek("nope", 1);
                  snd.play_klakson();
                  snd.playDzwiekGUI("click");
              }),
              "");
    EXPECT_FALSE(snd.klaksonChn);
    snd.playRozmowa(snd.getMySound("wsiadka")->snd);  // voices still start, at volume 0
    EXPECT_TRUE(channelPlaying(snd.rozmowaChn));
}

TEST_F(SoundServiceOnDevice, OneHornAndOneMagicMusicAtATime) {
    snd.setup();
    snd.play_klakson();
    Channel horn = snd.klaksonChn;
    ASSERT_TRUE(channelPlaying(horn));
    snd.play_klakson();
    // Voice and generation together identify one play. Both unchanged means the second call did
    // not restart the horn.
    EXPECT_EQ(snd.klaksonChn.voice, horn.voice);
    EXPECT_EQ(snd.klaksonChn.generation, horn.generation);

    // GUI lookup also ignores case, and a second call while magic music plays keeps that play.
    snd.playDzwiekGUI("MAGIC-MUSIC");
    Channel magic = snd.magicMusicChn;
    ASSERT_TRUE(channelPlaying(magic));
    snd.playDzwiekGUI("magic-music");
    EXPECT_EQ(snd.magicMusicChn.generation, magic.generation);
    EXPECT_EQ(snd.magicMusicChn.voice, magic.voice);
}

TEST_F(SoundServiceOnDevice, MeterPlaysAtMostEvery400Ms) {
    snd.setup();
    useSteppedClock(0);
    snd.play_meter();  // the very first call plays, even at time 0
    // lastMeterTime records the time of the last play that happened.
    EXPECT_EQ(snd.lastMeterTime, 0);
    stepClock(399);
    snd.play_meter();
    // 399 ms later is too soon, so nothing plays and the time stays 0.
    EXPECT_EQ(snd.lastMeterTime, 0);
    stepClock(1);
    snd.play_meter();
    // At exactly 400 ms the meter plays, so the gap needed is 400 ms or more.
    EXPECT_EQ(snd.lastMeterTime, 400);
}

TEST_F(SoundServiceOnDevice, EngineStartsWithIgnitionThenLoopsThenStops) {
    snd.setup();
    // The first call fills silnikChn with the short ignition. A call after it has ended starts the
    // loop on silnikChn.
    snd.play_silnik();
    Channel ignition = snd.silnikChn;
    ASSERT_TRUE(ignition);
    ASSERT_TRUE(waitUntilStopped(ignition));
    snd.play_silnik();
    Channel loop = snd.silnikChn;
    EXPECT_TRUE(channelPlaying(loop));
    snd.play_silnik();  // still running: the same channel
    EXPECT_EQ(snd.silnikChn.generation, loop.generation);
    EXPECT_EQ(snd.silnikChn.voice, loop.voice);
    EXPECT_EQ(errorsOf([&] { snd.silnik_stop(); }), "");  // "engine_stop" is in the table
    // Stopping empties silnikChn and stops the loop that was playing.
    EXPECT_FALSE(snd.silnikChn);
    EXPECT_EQ(channelState(loop), ChannelState::stopped);
}

TEST_F(SoundServiceOnDevice, PauseStopsLoopsAndPausesMagicMusic) {
    snd.setup();
    snd.play_tankowanie();
    snd.play_magnes();
    snd.playDzwiekGUI("magic-music");
    Channel fuel = snd.tankowanieChn, magic = snd.magicMusicChn;
    // Pause stops the fueling loop and leaves specialChn empty, but only pauses magic music.
    snd.pause();
    EXPECT_EQ(channelState(fuel), ChannelState::stopped);
    EXPECT_EQ(channelState(magic), ChannelState::paused);
    EXPECT_FALSE(snd.specialChn);
    snd.resume();
    EXPECT_TRUE(channelPlaying(magic));
    EXPECT_EQ(channelState(fuel), ChannelState::stopped);  // loops restart only through play_*
    snd.stopMagicMusic();
    EXPECT_EQ(channelState(magic), ChannelState::stopped);
}

TEST_F(SoundServiceOnDevice, OneSongPlaysAndStoppedSongsStayStopped) {
    settings.musicVol = 8;
    // Music volume 8 becomes 0.4 in the song manager, which is 8 / 20.
    songs.setPlayed("sfx/menu.ogg", 0);
    Channel menu = songs._played[0]->c;
    EXPECT_TRUE(channelPlaying(menu));
    EXPECT_FLOAT_EQ(songs.musicVol, 0.4f);  // the channel gets half of it: 0.2
    songs.setPlayed("sfx/level.ogg", 1);
    // Playing into slot 1 stops the song in slot 0.
    EXPECT_EQ(channelState(menu), ChannelState::stopped);
    // Resuming does not restart a stopped song.
    songs.resumechannels();
    EXPECT_EQ(channelState(menu), ChannelState::stopped);
    EXPECT_TRUE(channelPlaying(songs._played[1]->c));
    songs.pauseChannels();
    EXPECT_EQ(channelState(songs._played[1]->c), ChannelState::paused);
    // A paused song counts as not finished; a stopped one counts as finished.
    EXPECT_EQ(songs.finishedPlaying(1), 0);
    songs.resumechannels();
    EXPECT_TRUE(channelPlaying(songs._played[1]->c));
    EXPECT_EQ(songs.finishedPlaying(0), 1);

    songs.setPlayed("sfx/menu.ogg", 0);
    // A song already loaded is reused, so the list keeps two entries.
    EXPECT_EQ(songs.songsList.size(), 2u);  // not loaded again
    songs.stopAllChn();
    // Stopping all channels empties every slot.
    for (const auto& slot : songs._played) EXPECT_EQ(slot, nullptr);
}

// This fixture never opens a device. Every call must still return, and the channels must stay
// empty.
TEST_F(SoundServiceTest, WithoutADeviceNothingPlaysAndNothingBreaks) {
    snd.setup();
    songs.setPlayed("sfx/menu.ogg", 0);
    // The slot is filled, but its channel is empty, and such a slot counts as not finished.
    EXPECT_FALSE(songs._played[0]->c);
    EXPECT_EQ(songs.finishedPlaying(0), 0);
    snd.play_silnik();
    snd.play_tankowanie();
    snd.play_klakson();
    snd.playDzwiekGUI("magic-music");
    snd.pause();
    snd.resume();
    snd.silnik_stop();
    songs.pauseChannels();
    songs.resumechannels();
    songs.stopAllChn();
    EXPECT_FALSE(snd.silnikChn);
    EXPECT_FALSE(snd.klaksonChn);
}

// Every event operation finds its sound in the game's own tables (a missing
// game sound would open a message box in play). No device is needed for that.
TEST(GameSoundTables, EveryEventSoundIsListed) {
    fs::path oldDir = fs::current_path();
    // Uses the built program folder itself, whose tables are read by relative path.
    fs::current_path(VANTRO_GAME_DIR);
    TOptions settings;
    HeldGlobal heldOptions(options, &settings);
    TGlobalSnd snd;
    // setup and every event play run under one capture, so any "NO SOUND" line from them shows up
    // in errors.
    testing::internal::CaptureStderr();
    snd.setup();
    snd.building_over(), snd.play_Wsiadka(), snd.play_Wysiadka(), snd.play_collectTip();
    snd.play_giveCoins(), snd.play_airplane(), snd.play_stacja_benzynowa(), snd.play_no_fuel();
    snd.play_fuel_low(), snd.play_time_up(), snd.play_buy(), snd.play_sell();
    snd.play_usunZadanie(), snd.play_zaDuzoZadan(), snd.play_meter(), snd.play_award();
    snd.play_unlock(), snd.play_cabFull(), snd.play_klakson();
    // play_goal_reached is called with 0 to 4, five calls for the five goal ids.
    for (int n = 0; n < 5; ++n) snd.play_goal_reached(n);
    for (int n = 1; n <= 3; ++n) snd.playDzwiek("next_point" + std::to_string(n), 1);
    snd.playDzwiek("engine_stop", 1);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("NO SOUND"), std::string::npos) << errors;
    for (const char* id : {"over", "click", "card_over", "card_picked", "advert", "hot-spot",
                           "magic-music", "special", "gas", "turbo", "ass1", "ass2", "ass3", "ass4",
                           "tip1", "tip2", "tip3", "tip4", "card_fly", "location_over",
                           "location_click"})
        EXPECT_NE(snd.getMySoundGui(id), nullptr) << id;
    // Loading needs no device: every listed game sound must have loaded data.
    for (const TMySound& s : snd.gameSounds) EXPECT_NE(s.snd, nullptr) << s.id;
    // Only EXPECT checks come before this line, so the working folder is always restored.
    fs::current_path(oldDir);
}

}  // namespace
