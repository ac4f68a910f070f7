// A sound source in memory: its instruments and every note already placed in
// time, ready for the renderer. Built by the reader from a content/sound file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sndgen {

constexpr int kSampleRate = 44100;

enum class Wave { sine, triangle, square, saw, noise };
enum class FilterMode { none, lowpass, bandpass, highpass };

struct Instrument {
    std::string name;
    Wave wave = Wave::sine;
    float pulse = 0.5f;       // square duty cycle
    float noise = 0.0f;       // white noise mixed into the oscillator, 0..1
    float detune = 0.0f;      // cents; a second oscillator this far sharp when not 0
    float fmRatio = 0.0f;     // modulator frequency / carrier frequency
    float fmIndex = 0.0f;     // phase-modulation depth in radians
    float fmDecay = 0.0f;     // seconds for the depth to fall to a third; 0 keeps it
    float attack = 0.005f, decay = 0.1f, sustain = 1.0f, release = 0.05f;
    float gate = 0.9f;        // share of a pattern step held before release
    float pitchEnv = 0.0f;    // semitones above the note at onset, falling away
    float pitchDecay = 0.05f;
    float vibRate = 0.0f, vibDepth = 0.0f;    // Hz, semitones
    float tremRate = 0.0f, tremDepth = 0.0f;  // Hz, 0..1
    FilterMode filter = FilterMode::none;
    float cutoff = 18000.0f, resonance = 0.7f;
    float filterEnv = 0.0f;   // octaves above cutoff at onset, falling away
    float filterDecay = 0.1f;
    bool keyTrack = false;    // cutoff given as a multiple of the note's frequency
    float freq = 100.0f;      // pitch of drum hits ("x", "o")
    float volume = 1.0f, pan = 0.0f, echo = 0.0f;
};

struct Note {
    int instrument = 0;
    double start = 0.0;   // seconds
    double length = 0.0;  // gate time in seconds, release follows
    float freq = 0.0f;
    float velocity = 1.0f;
    float slide = 0.0f;   // semitones reached by the end of the gate
    uint32_t seed = 0;
};

struct Echo {
    double delay = 0.0;  // seconds; 0 for no echo
    float feedback = 0.3f;
    float level = 0.5f;
};

struct Piece {
    std::string path;          // the source file, for messages
    bool music = false;        // stereo music or a mono effect
    bool loop = false;
    double length = 0.0;       // seconds of the finished file (the loop length when looping)
    double tail = 0.5;         // seconds rendered past the end (wrapped into a music loop)
    double crossfade = 0.05;   // seam of a looping effect
    uint32_t seed = 1;
    Echo echo;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    int channels() const { return music ? 2 : 1; }
};

}  // namespace sndgen
