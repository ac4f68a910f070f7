// Sound channels on SDL's dummy audio device: the playing, paused and stopped
// states, stale handles, and every call doing nothing while sound is off.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sound.h"

#include "temp_folder.h"
#include "wav_writer.h"

using namespace platform;

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        longWav = writeWav(folder.file("long.wav"), 2000);
        shortWav = writeWav(folder.file("short.wav"), 20);
    }

    TempFolder folder{"vantro-sound"};
    std::string longWav, shortWav;
};

// The same on an open device; skipped where none opens.
class SoundOnDevice : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        if (!openAudio()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
};

TEST_F(SoundOnDevice, ChannelsMoveBetweenPlayingPausedAndStopped) {
    Sound loop = loadSound(longWav, true);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(soundLoops(loop));

    Channel ch = playSound(loop, 2.0f);  // volume is clamped, not refused
    ASSERT_TRUE(ch);
    EXPECT_TRUE(channelPlaying(ch));
    pauseChannel(ch);
    EXPECT_EQ(channelState(ch), ChannelState::paused);
    EXPECT_FALSE(channelPlaying(ch));
    resumeChannel(ch);
    EXPECT_TRUE(channelPlaying(ch));
    stopChannel(ch);
    EXPECT_EQ(channelState(ch), ChannelState::stopped);
    resumeChannel(ch);  // stop is final
    EXPECT_EQ(channelState(ch), ChannelState::stopped);

    Channel cued = cueSound(loop);
    EXPECT_EQ(channelState(cued), ChannelState::paused);
    resumeChannel(cued);
    EXPECT_TRUE(channelPlaying(cued));
}

TEST_F(SoundOnDevice, StaleHandleNeverReachesAReusedVoice) {
    Sound s = loadSound(longWav, false);
    Channel old = playSound(s);
    stopChannel(old);
    Channel fresh = playSound(s);
    ASSERT_EQ(fresh.voice, old.voice);  // the free voice is reused
    stopChannel(old);
    pauseChannel(old);
    EXPECT_EQ(channelState(old), ChannelState::stopped);
    EXPECT_TRUE(channelPlaying(fresh));
}

TEST_F(SoundOnDevice, FinishedSoundReadsAsStopped) {
    Channel ch = playSound(loadSound(shortWav, false));
    ASSERT_TRUE(ch);
    for (int i = 0; i < 300 && channelPlaying(ch); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(channelState(ch), ChannelState::stopped);
}

// A refused device stays closed, as for the auto-player.
TEST_F(SoundTest, WithoutADeviceEveryCallDoesNothing) {
    refuseAudio();
    EXPECT_FALSE(openAudio());
    Sound s = loadSound(longWav, true);
    ASSERT_NE(s, nullptr);  // still loaded as a known sound, with its loop flag
    EXPECT_TRUE(soundLoops(s));
    EXPECT_EQ(loadSound(folder.file("absent.ogg"), false), nullptr);
    EXPECT_FALSE(audioAvailable());
    Channel ch = playSound(s);
    EXPECT_FALSE(ch);
    EXPECT_FALSE(cueSound(s));
    for (Channel c : {ch, Channel{0, 1}}) {
        stopChannel(c);
        pauseChannel(c);
        resumeChannel(c);
        setChannelVolume(c, 0.5f);
        EXPECT_EQ(channelState(c), ChannelState::stopped);
    }
}

TEST_F(SoundOnDevice, HandlesFromBeforeCloseStayHarmless) {
    Sound s = loadSound(longWav, true);
    Channel ch = playSound(s);
    closeAudio();
    stopChannel(ch);
    resumeChannel(ch);
    EXPECT_FALSE(channelPlaying(ch));
    EXPECT_FALSE(playSound(s));
    ASSERT_TRUE(openAudio());
    EXPECT_FALSE(channelPlaying(ch));  // the voice generation moved on at close
}

}  // namespace
