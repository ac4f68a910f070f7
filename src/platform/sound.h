// Sound: effects and music loaded from Ogg Vorbis (or WAV) and played on
// channels. A channel handle is playing, paused or stopped; stop is final,
// resume wakes only a paused channel, and a stale handle never reaches a voice
// that was reused. With no audio device every call does nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct SoundData;
using Sound = std::shared_ptr<SoundData>;

struct Channel {
    int voice = -1;
    uint32_t generation = 0;
    explicit operator bool() const { return voice >= 0; }
};

enum class ChannelState { stopped, playing, paused };

bool openAudio();  // false when no device opens; sound is then silently off
// For runs that play nothing aloud (tools): from now on openAudio opens no
// device, so no mixing thread runs beside them; false lets it open one again.
void refuseAudio(bool refuse = true);
bool audioAvailable();
void closeAudio();

// A missing file gives a null sound and a diagnostic line.
Sound loadSound(const std::string& path, bool loop);
// Whether a sound file is there to read; when it is not, the line loadSound
// would print says why.
bool soundFileReadable(const std::string& path);
bool soundLoops(const Sound& s);

Channel playSound(const Sound& s, float volume = 1.0f);
Channel cueSound(const Sound& s, float volume = 1.0f);  // allocated paused
void stopChannel(Channel ch);
void pauseChannel(Channel ch);
void resumeChannel(Channel ch);
void setChannelVolume(Channel ch, float volume);  // clamped to 0..1
ChannelState channelState(Channel ch);
bool channelPlaying(Channel ch);

}  // namespace platform
