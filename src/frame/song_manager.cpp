// Music slots. A stopped song stays stopped: resuming the slots wakes only
// songs that were paused, so the pause screen never restarts old music.
#include "frame/song_manager.h"

#include "frame/options.h"
#include "frame/program.h"

TSongManager* songManager = nullptr;

platform::Channel cueMusicSound(const platform::Sound& sound, platform::Channel channel) {
    // The old channel is stopped only while it plays. The new sound's volume is options->musicVol
    // divided by 10, so 7 gives 0.7.
    if (channel && platform::channelPlaying(channel)) platform::stopChannel(channel);
    if (!sound) return {};
    return platform::cueSound(sound, options->musicVol / 10.0f);
}

void TSongManager::setPlayed(const std::string& name, int slot) {
    // playSong first stops the channel of every slotted song, so filling one slot silences the
    // others. Only a slot from 0 to 4 keeps the song, but an out-of-range slot still plays it.
    std::shared_ptr<TMusicFile> song = playSong(name, 1, 1.0f);
    if (slot >= 0 && slot < slotCount) _played[size_t(slot)] = song;
    // This halves the volume again on every slotted channel, so a song in a valid slot ends at
    // options->musicVol / 40; for example, 8 gives 0.2.
    applyMusicVolume();
    if (song->c) platform::resumeChannel(song->c);
}

int TSongManager::finishedPlaying(int slot) const {
    if (slot < 0 || slot >= slotCount) return 0;
    const auto& song = _played[size_t(slot)];
    // The result is 1 only for a slot whose song has a channel now in the stopped state. Empty or
    // out-of-range slots give 0.
    return song && song->c && platform::channelState(song->c) == platform::ChannelState::stopped;
}

std::shared_ptr<TMusicFile> TSongManager::playSong(const std::string& name, int loop, float x) {
    for (const auto& song : _played)
        if (song && song->c) platform::stopChannel(song->c);
    std::shared_ptr<TMusicFile> song = findSong(name);
    // A song already in songsList is reused, so loop matters only the first time a name is loaded.
    if (!song) song = loadSong(name, loop);
    // Each play cues a new channel from the start and replaces the song's stored channel handle.
    song->c = cueMusicSound(song->s);
    return song;
}

std::shared_ptr<TMusicFile> TSongManager::findSong(const std::string& name) const {
    for (const auto& song : songsList)
        if (song->name == name) return song;
    return nullptr;
}

std::shared_ptr<TMusicFile> TSongManager::loadSong(const std::string& name, int loop) {
    std::string path = BDIR + name;
    if (auto known = findSong(path)) return known;
    auto song = std::make_shared<TMusicFile>();
    song->name = path;
    // isLoaded is set even when loadSound returns a null sound. cueMusicSound then gives a null
    // channel, which every method here skips.
    song->isLoaded = 1;
    song->s = platform::loadSound(path, loop != 0);
    songsList.push_back(song);
    return song;
}

void TSongManager::stopChn(int slot) {
    // The slot is not range-checked here, unlike in finishedPlaying, so callers must pass 0 to 4.
    const auto& song = _played[size_t(slot)];
    if (song && song->c && platform::channelPlaying(song->c)) platform::stopChannel(song->c);
}

void TSongManager::stopAllChn() {
    for (int slot = 0; slot < slotCount; ++slot) stopChn(slot);
    // Once the slots are emptied, pauseChannels, resumechannels and volume changes ignore these
    // songs until setPlayed fills a slot again.
    _played.fill(nullptr);
}

void TSongManager::pauseChannels() {
    for (const auto& song : _played)
        if (song && song->c && platform::channelPlaying(song->c)) platform::pauseChannel(song->c);
}

void TSongManager::resumechannels() {
    for (const auto& song : _played)
        if (song && song->c) platform::resumeChannel(song->c);
}

void TSongManager::stopSong(const std::string& name) {
    // This stops the song by name whether or not it is in a slot, and the slot keeps holding it.
    if (auto song = findSong(name); song && song->c) platform::stopChannel(song->c);
}

void TSongManager::setMusicVolume(float x) {
    for (const auto& song : _played)
        if (song && song->c) platform::setChannelVolume(song->c, x / 2);
    musicVol = x;
}

void TSongManager::applyMusicVolume() { setMusicVolume(options->musicVol / 10.0f / 2.0f); }
