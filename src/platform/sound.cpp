// Sounds on SDL_mixer voices behind generation-checked channel handles, so a
// stopped channel stays stopped and a stale handle never touches a reused voice.
#include "platform/diagnostics.h"
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/named_in.h"

namespace platform {

struct SoundData {
    Mix_Chunk* chunk = nullptr;  // null when sound is off
    bool loop = false;
    ~SoundData() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

namespace {

constexpr int kVoicesAtStart = 16;

struct Voice {
    uint32_t generation = 0;
    ChannelState state = ChannelState::stopped;
    bool started = false;  // a cued voice has not reached the mixer yet
    Sound sound;           // kept alive while the voice may play it
    int volume = MIX_MAX_VOLUME;
};

bool audioOpen = false;
bool audioRefused = false;
// Never freed: game globals may still stop channels while statics are torn down.
std::vector<Voice>* voices = nullptr;

int mixerVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The voice behind a handle, or null when the handle is stale or sound is off.
Voice* voiceOf(Channel ch) {
    if (!audioOpen || ch.voice < 0 || ch.voice >= int(voices->size())) return nullptr;
    Voice& v = (*voices)[size_t(ch.voice)];
    return v.generation == ch.generation ? &v : nullptr;
}

// A playing voice whose sound ran out reads as stopped.
void settle(int index, Voice& v) {
    if (v.state == ChannelState::playing && !Mix_Playing(index)) {
        v.state = ChannelState::stopped;
        v.sound.reset();
    }
}

int freeVoice() {
    for (size_t i = 0; i < voices->size(); ++i) {
        settle(int(i), (*voices)[i]);
        if ((*voices)[i].state == ChannelState::stopped) return int(i);
    }
    size_t grown = voices->size() * 2;
    Mix_AllocateChannels(int(grown));
    size_t first = voices->size();
    voices->resize(grown);
    return int(first);
}

bool startVoice(int index, Voice& v) {
    Mix_Volume(index, v.volume);
    if (Mix_PlayChannel(index, v.sound->chunk, v.sound->loop ? -1 : 0) < 0) {
        v.state = ChannelState::stopped;
        v.sound.reset();
        return false;
    }
    v.started = true;
    return true;
}

Channel allocate(const Sound& s, float volume, bool paused) {
    if (!audioOpen || !s || !s->chunk) return Channel{};
    int index = freeVoice();
    Voice& v = (*voices)[size_t(index)];
    ++v.generation;
    v.sound = s;
    v.volume = mixerVolume(volume);
    v.started = false;
    v.state = paused ? ChannelState::paused : ChannelState::playing;
    if (!paused && !startVoice(index, v)) return Channel{};
    return Channel{index, v.generation};
}

}  // namespace

void refuseAudio(bool refuse) { audioRefused = refuse; }

bool openAudio() {
    if (audioOpen) return true;
    if (audioRefused) return false;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        diagnosticf("No sound: %s\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        diagnosticf("No sound: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kVoicesAtStart);
    if (!voices) voices = new std::vector<Voice>();
    voices->assign(kVoicesAtStart, Voice{});
    audioOpen = true;
    return true;
}

bool audioAvailable() { return audioOpen; }

void closeAudio() {
    if (!audioOpen) return;
    Mix_HaltChannel(-1);
    // Generations survive, so handles from before never match a later voice.
    for (Voice& v : *voices) {
        ++v.generation;
        v.state = ChannelState::stopped;
        v.sound.reset();
    }
    audioOpen = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool soundFileReadable(const std::string& path) {
    std::string why;
    if (isReadableFile(path, mediaFileLimit, &why)) return true;
    diagnostic("Cannot load sound " + shortenedPath(path) + ": " + why + namedIn() + "\n");
    return false;
}

Sound loadSound(const std::string& path, bool loop) {
    auto sound = std::make_shared<SoundData>();
    sound->loop = loop;
    if (!soundFileReadable(path)) return nullptr;
    if (audioOpen) {
        sound->chunk = Mix_LoadWAV(path.c_str());
        if (!sound->chunk) {
            diagnostic("Cannot load sound " + shortenedPath(path) + namedIn() + "\n");
            return nullptr;
        }
        return sound;
    }
    return sound;  // sound is off, but a missing file was still told from a present one
}

bool soundLoops(const Sound& s) { return s && s->loop; }

Channel playSound(const Sound& s, float volume) { return allocate(s, volume, false); }
Channel cueSound(const Sound& s, float volume) { return allocate(s, volume, true); }

void stopChannel(Channel ch) {
    Voice* v = voiceOf(ch);
    if (!v || v->state == ChannelState::stopped) return;
    if (v->started) Mix_HaltChannel(ch.voice);
    v->state = ChannelState::stopped;
    v->sound.reset();
}

void pauseChannel(Channel ch) {
    Voice* v = voiceOf(ch);
    if (!v) return;
    settle(ch.voice, *v);
    if (v->state != ChannelState::playing) return;
    Mix_Pause(ch.voice);
    v->state = ChannelState::paused;
}

void resumeChannel(Channel ch) {
    Voice* v = voiceOf(ch);
    if (!v || v->state != ChannelState::paused) return;
    v->state = ChannelState::playing;
    if (v->started) {
        Mix_Resume(ch.voice);
    } else {
        startVoice(ch.voice, *v);
    }
}

void setChannelVolume(Channel ch, float volume) {
    Voice* v = voiceOf(ch);
    if (!v) return;
    v->volume = mixerVolume(volume);
    if (v->started) Mix_Volume(ch.voice, v->volume);
}

ChannelState channelState(Channel ch) {
    Voice* v = voiceOf(ch);
    if (!v) return ChannelState::stopped;
    settle(ch.voice, *v);
    return v->state;
}

bool channelPlaying(Channel ch) { return channelState(ch) == ChannelState::playing; }

}  // namespace platform
