// The music manager: every music file loaded once, one song playing at a time
// in one of five slots (slot 0 the menu and map music).
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound.h"

class TMusicFile {
public:
    int notPlaying() const { return !c || !platform::channelPlaying(c); }

    std::string name;
    int isLoaded = 0;
    platform::Sound s;
    platform::Channel c;
};

class TSongManager {
public:
    static constexpr int slotCount = 5;

    void setPlayed(const std::string& name, int slot);
    int finishedPlaying(int slot) const;
    std::shared_ptr<TMusicFile> playSong(const std::string& name, int loop, float x);
    std::shared_ptr<TMusicFile> findSong(const std::string& name) const;
    std::shared_ptr<TMusicFile> loadSong(const std::string& name, int loop);
    void stopChn(int slot);
    void stopAllChn();
    void pauseChannels();
    void resumechannels();
    void stopSong(const std::string& name);
    void setMusicVolume(float x);
    void applyMusicVolume();

    std::vector<std::shared_ptr<TMusicFile>> songsList;
    std::array<std::shared_ptr<TMusicFile>, slotCount> _played;
    float musicVol = 0;
};

// Stops the given channel when it plays, then cues the sound paused on a new
// channel at the options' music volume; a null sound gives a null channel.
platform::Channel cueMusicSound(const platform::Sound& sound, platform::Channel channel = {});

extern TSongManager* songManager;
