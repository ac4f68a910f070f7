// Note synthesis: oscillator (with optional FM, detuned twin and noise),
// state-variable filter, pitch and filter envelopes, ADSR amplitude.
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"

namespace sndgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the step of a saw or square over one sample so it does not alias.
double polyBlep(double p, double dt) {
    if (p < dt) {
        p /= dt;
        return p + p - p * p - 1.0;
    }
    if (p > 1.0 - dt) {
        p = (p - 1.0) / dt;
        return p * p + p + p + 1.0;
    }
    return 0.0;
}

class Oscillator {
public:
    double value(const Instrument& ins, double pm, double dt, Noise& noise) {
        double p = phase_ + pm;
        p -= std::floor(p);
        double v = 0.0;
        switch (ins.wave) {
            case Wave::sine: v = std::sin(kTwoPi * p); break;
            case Wave::triangle: v = 1.0 - 4.0 * std::abs(p - 0.5); break;
            case Wave::saw: v = 2.0 * p - 1.0 - polyBlep(p, dt); break;
            case Wave::square: {
                double q = p + 1.0 - ins.pulse;
                q -= std::floor(q);
                v = (p < ins.pulse ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(q, dt);
                break;
            }
            case Wave::noise: v = noise.sample(); break;
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return v;
    }

private:
    double phase_ = 0.0;
};

// Topology-preserving state-variable filter; stable at any cutoff below Nyquist.
class Filter {
public:
    // Most notes keep one cutoff throughout; retuning to it changes nothing.
    void tune(double cutoff, double q) {
        if (tuned_ && cutoff == cutoff_ && q == q_) return;
        tuned_ = true;
        cutoff_ = cutoff;
        q_ = q;
        double g = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, kSampleRate * 0.45) / kSampleRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double process(double x, FilterMode mode) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (mode) {
            case FilterMode::lowpass: return v2;
            case FilterMode::bandpass: return v1;
            case FilterMode::highpass: return x - k_ * v1 - v2;
            case FilterMode::none: break;
        }
        return x;
    }

private:
    bool tuned_ = false;
    double cutoff_ = 0.0, q_ = 0.0;
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, ic1_ = 0.0, ic2_ = 0.0;
};

// The note's frequency factor at time t: pitch envelope, slide and vibrato.
// A term whose depth is 0 is skipped, which leaves the sum unchanged and saves
// most notes an exp, a sin and a pow per sample.
double pitchBend(const Instrument& ins, const Note& note, double t) {
    double semis = 0.0;
    if (ins.pitchEnv != 0.0f) semis = ins.pitchEnv * std::exp(-t / ins.pitchDecay);
    if (note.slide != 0.0f) semis += note.slide * std::min(1.0, t / note.length);
    if (ins.vibDepth != 0.0f) semis += ins.vibDepth * std::sin(kTwoPi * ins.vibRate * t);
    return semis == 0.0 ? 1.0 : std::pow(2.0, semis / 12.0);
}

double envelopeBeforeRelease(const Instrument& ins, double t) {
    if (t < ins.attack) return t / ins.attack;
    return ins.sustain + (1.0 - ins.sustain) * std::exp(-(t - ins.attack) / ins.decay);
}

double envelope(const Instrument& ins, double t, double gate) {
    if (t < gate) return envelopeBeforeRelease(ins, t);
    double r = std::min(1.0, (t - gate) / ins.release);
    return envelopeBeforeRelease(ins, gate) * (1.0 - r) * (1.0 - r);
}

}  // namespace

std::vector<float> renderNote(const Instrument& ins, const Note& note) {
    const double gate = note.length;
    const size_t count = size_t(std::ceil((gate + ins.release) * kSampleRate));
    std::vector<float> out(count);
    Noise noise(note.seed);
    Oscillator main, twin, modulator;
    static const Instrument sine;  // the modulator is always a plain sine
    Filter filter;
    const double twinRatio = std::pow(2.0, ins.detune / 1200.0);
    const double velocityGain = note.velocity * ins.volume;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double freq = note.freq * pitchBend(ins, note, t);
        double dt = std::min(freq / kSampleRate, 0.49);
        double pm = 0.0;
        if (ins.fmIndex > 0.0f) {
            double depth = ins.fmDecay > 0.0f ? ins.fmIndex * std::exp(-t / ins.fmDecay) : ins.fmIndex;
            pm = depth * modulator.value(sine, 0.0, std::min(dt * ins.fmRatio, 0.49), noise) / kTwoPi;
        }
        double s = main.value(ins, pm, dt, noise);
        if (ins.detune != 0.0f) s = 0.5 * (s + twin.value(ins, pm, std::min(dt * twinRatio, 0.49), noise));
        if (ins.noise > 0.0f) s = s * (1.0 - ins.noise) + noise.sample() * ins.noise;
        if (ins.filter != FilterMode::none) {
            if (i % 8 == 0) {
                double cutoff = ins.keyTrack ? ins.cutoff * freq : ins.cutoff;
                if (ins.filterEnv != 0.0f) cutoff *= std::pow(2.0, ins.filterEnv * std::exp(-t / ins.filterDecay));
                filter.tune(cutoff, ins.resonance);
            }
            s = filter.process(s, ins.filter);
        }
        double amp = envelope(ins, t, gate) * velocityGain;
        if (ins.tremDepth > 0.0f) amp *= 1.0 - ins.tremDepth * (0.5 - 0.5 * std::cos(kTwoPi * ins.tremRate * t));
        out[i] = float(s * amp);
    }
    return out;
}

}  // namespace sndgen
