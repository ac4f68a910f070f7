// Mixing, echo, loop seams and level of a rendered piece.
#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "voice.h"

namespace sndgen {
namespace {

size_t toFrames(double seconds) { return size_t(std::llround(seconds * kSampleRate)); }

// A feedback delay; in stereo the repeats alternate between the two sides.
void addEcho(const Echo& echo, const std::vector<float>& send, Audio& out) {
    // A delay of at least one frame means each output frame reads only earlier frames of the
    // buffers being filled.
    const size_t delay = std::max<size_t>(1, toFrames(echo.delay));
    const size_t frames = out.frames();
    std::vector<float> left(frames, 0.0f), right(frames, 0.0f);
    for (size_t i = delay; i < frames; ++i) {
        if (out.channels == 1) {
            // Each mono repeat is the delayed send plus feedback times the previous repeat.
            left[i] = send[i - delay] + echo.feedback * left[i - delay];
        } else {
            // The left line feeds from the right and the right from the left, so successive
            // repeats swap sides.
            left[i] = send[i - delay] + echo.feedback * right[i - delay];
            right[i] = echo.feedback * left[i - delay];
        }
    }
    for (size_t i = 0; i < frames; ++i) {
        if (out.channels == 1) {
            out.samples[i] += echo.level * left[i];
        } else {
            // Each line goes mostly to its own channel, with a fifth to the other.
            out.samples[2 * i] += echo.level * (0.8f * left[i] + 0.2f * right[i]);
            out.samples[2 * i + 1] += echo.level * (0.2f * left[i] + 0.8f * right[i]);
        }
    }
}

double echoTail(const Echo& echo) {
    if (echo.delay <= 0.0) return 0.0;
    // Counts repeats until feedback^n falls to 0.001. Feedback 0.5 gives about 10, so a 0.375 s
    // delay gives (10 + 1) × 0.375 ≈ 4.1 s, capped at 8 s. Zero feedback counts one repeat.
    double repeats = echo.feedback > 0.0f ? std::log(0.001) / std::log(double(echo.feedback)) : 1.0;
    return std::min(8.0, (repeats + 1.0) * echo.delay);
}

void fadeOut(Audio& a, double seconds) {
    const size_t frames = a.frames();
    const size_t n = std::min(frames, toFrames(seconds));
    for (size_t i = 0; i < n; ++i) {
        // The gain ramps linearly and reaches 0 on the last frame.
        float g = float(i) / float(n);
        for (int c = 0; c < a.channels; ++c) a.samples[(frames - 1 - i) * a.channels + c] *= g;
    }
}

// Stationary loops (engine, bubbles) are rendered past their end; the extra
// part is faded in under the start so the last frame leads into the first.
Audio crossfadeLoop(const Audio& raw, size_t frames, size_t fade) {
    Audio out{raw.channels, std::vector<float>(raw.samples.begin(),
                                               raw.samples.begin() + frames * raw.channels)};
    // Stops early if the render ends before frames + fade.
    for (size_t i = 0; i < fade && frames + i < raw.frames(); ++i) {
        double w = double(i) / double(fade);
        // Equal-power curves fade the start in as the run-on part fades out, so their squared
        // gains sum to one.
        float in = float(std::sin(w * std::numbers::pi / 2)), away = float(std::cos(w * std::numbers::pi / 2));
        for (int c = 0; c < raw.channels; ++c) {
            size_t k = i * raw.channels + c;
            out.samples[k] = in * raw.samples[k] + away * raw.samples[frames * raw.channels + k];
        }
    }
    return out;
}

void normalise(Audio& a) {
    float peak = 0.0f;
    for (float s : a.samples) peak = std::max(peak, std::abs(s));
    // Silent audio is left unchanged instead of dividing by zero.
    if (peak <= 0.0f) return;
    for (float& s : a.samples) s *= kPeak / peak;
}

}  // namespace

Audio mixPiece(const Piece& piece) {
    // The buffer spans the nominal length plus tail, every note's release and the echo tail.
    double end = piece.length + piece.tail;
    for (const Note& n : piece.notes)
        end = std::max(end, n.start + n.length + piece.instruments[n.instrument].release);
    end += echoTail(piece.echo);
    // crossfadeLoop reads crossfade frames past the end of a looping effect.
    if (piece.loop && !piece.music) end = std::max(end, piece.length + piece.crossfade);
    Audio out{piece.channels(), std::vector<float>(toFrames(end) * piece.channels() + piece.channels())};
    std::vector<float> send(out.frames(), 0.0f);
    for (const Note& n : piece.notes) {
        const Instrument& ins = piece.instruments[n.instrument];
        std::vector<float> v = renderNote(ins, n);
        size_t at = toFrames(n.start);
        // A note that starts at or past the buffer's end adds nothing.
        size_t count = std::min(v.size(), out.frames() - std::min(at, out.frames()));
        double angle = (ins.pan + 1.0) * std::numbers::pi / 4;
        // Constant-power pan scaled so the centre gives 1 on each side. A pan of -1 gives √2 on
        // the left and 0 on the right.
        float gl = float(std::cos(angle) * std::numbers::sqrt2), gr = float(std::sin(angle) * std::numbers::sqrt2);
        for (size_t i = 0; i < count; ++i) {
            if (out.channels == 1) {
                out.samples[at + i] += v[i];
            } else {
                out.samples[2 * (at + i)] += v[i] * gl;
                out.samples[2 * (at + i) + 1] += v[i] * gr;
            }
            // The echo send is the dry mono note times the instrument's echo amount, taken before
            // panning.
            send[at + i] += v[i] * ins.echo;
        }
    }
    if (piece.echo.delay > 0.0) addEcho(piece.echo, send, out);
    return out;
}

Audio foldLoop(const Audio& raw, size_t frames) {
    Audio out{raw.channels, std::vector<float>(frames * raw.channels, 0.0f)};
    for (size_t i = 0; i < raw.samples.size(); ++i)
        out.samples[i % out.samples.size()] += raw.samples[i];
    return out;
}

Audio renderPiece(const Piece& piece) {
    Audio raw = mixPiece(piece);
    const size_t frames = toFrames(piece.length);
    Audio out;
    if (piece.loop && piece.music) {
        out = foldLoop(raw, frames);
    } else if (piece.loop) {
        out = crossfadeLoop(raw, frames, toFrames(piece.crossfade));
    } else {
        // Music keeps its tail and fades over at most 0.2 s. Effects are cut at their length with
        // a 10 ms fade.
        size_t keep = piece.music ? toFrames(piece.length + piece.tail) : frames;
        raw.samples.resize(std::min(raw.samples.size(), keep * raw.channels));
        out = raw;
        fadeOut(out, piece.music ? std::min(0.2, piece.tail) : 0.01);
    }
    normalise(out);
    return out;
}

}  // namespace sndgen
