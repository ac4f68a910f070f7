// The synthesiser's loops: a looped piece runs from its last sample into its
// first without a jump, and sounds as the same piece does on a later pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "sndgen/reader.h"
#include "sndgen/render.h"

namespace {

using sndgen::Audio;

// One bar of bass, drums and a long chord that rings over the bar line into
// the echo, played `bars` times.
std::string barSource(int bars, bool loop) {
    // Tempo 120 gives a bar of two seconds. Each pattern has 16 steps, and "track x*N" repeats a
    // pattern N times. The pad chord fills the last four steps with release 0.8 and echo 0.5, so
    // it sounds on past the bar line.
    return "kind music\nseed 4\ntempo 120\nswing 0.6\nbars " + std::to_string(bars) +
           "\nloop " + (loop ? "yes" : "no") + "\ntail 1.5\necho delay=0.75 feedback=0.3 level=0.4\n"
           "instrument bass wave=saw filter=lowpass cutoff=800 attack=0.005 decay=0.2 sustain=0.5 release=0.1 pan=-0.3\n"
           "instrument kick wave=sine pitch_env=24 pitch_decay=0.03 decay=0.2 sustain=0 release=0.05 freq=50\n"
           "instrument hat wave=noise filter=highpass cutoff=7000 decay=0.03 sustain=0 release=0.02 pan=0.4\n"
           "instrument pad wave=saw detune=9 filter=lowpass cutoff=2000 attack=0.05 sustain=0.8 release=0.8 echo=0.5\n"
           "pattern b bass\n  C2 . C3 . G2 - Bb2 . C2 . . C3 G2 . F2 E2\n"
           "pattern k kick\n  x . . . x . . . x . . . x . o .\n"
           "pattern h hat\n  x o x o x o x o x o x o x o x o\n"
           "pattern p pad\n  . . . . . . . . . . . . C4+E4+G4 - - -\n"
           "track b*" + std::to_string(bars) + "\ntrack k*" + std::to_string(bars) +
           "\ntrack h*" + std::to_string(bars) + "\ntrack p*" + std::to_string(bars) + "\n";
}

// Samples are interleaved, so frame i of channel c sits at i * channels + c. This returns the
// largest jump between neighbouring frames, and 0 when there are fewer than two frames.
float largestStep(const Audio& a, int channel) {
    float most = 0.0f;
    for (size_t i = 1; i < a.frames(); ++i)
        most = std::max(most, std::abs(a.samples[i * a.channels + channel] -
                                       a.samples[(i - 1) * a.channels + channel]));
    return most;
}

// The wrap from the last frame back to frame 0 may be no larger than the steepest change inside
// the piece. The loop must hold at least one frame for last to be valid.
void expectSeamNoLargerThanAnyStep(const Audio& loop) {
    const size_t last = loop.frames() - 1;
    for (int c = 0; c < loop.channels; ++c) {
        float seam = std::abs(loop.samples[c] - loop.samples[last * loop.channels + c]);
        EXPECT_LE(seam, largestStep(loop, c)) << "channel " << c;
    }
}

}  // namespace

TEST(SynthLoop, MusicLoopEqualsASteadyPassOfThePiece) {
    sndgen::Piece once = sndgen::readPiece(barSource(1, true), "loop.snd");
    sndgen::Piece fourTimes = sndgen::readPiece(barSource(4, false), "four.snd");
    // The piece's length in seconds times the sample rate, rounded, is one bar in frames, asserted
    // here as two seconds.
    const size_t bar = size_t(std::llround(once.length * sndgen::kSampleRate));
    ASSERT_EQ(bar, size_t(sndgen::kSampleRate * 2));

    Audio folded = sndgen::foldLoop(sndgen::mixPiece(once), bar);
    Audio played = sndgen::mixPiece(fourTimes);
    // At least three bars are needed so the third pass can be indexed.
    ASSERT_GE(played.frames(), 3 * bar);
    float peak = 0.0f, worst = 0.0f;
    for (size_t i = 0; i < bar * 2; ++i) {
        // The third pass starts at frame 2 * bar, which is sample 2 * bar * 2 in stereo. By then
        // the ringing and echo carried in from earlier bars are the same on every pass.
        float steady = played.samples[2 * bar * 2 + i];  // the third pass, stereo
        peak = std::max(peak, std::abs(steady));
        worst = std::max(worst, std::abs(steady - folded.samples[i]));
    }
    // The peak check keeps silent audio from passing the match trivially.
    EXPECT_GT(peak, 0.1f);
    // The folded loop must match the steady pass to within one thousandth of its peak.
    EXPECT_LT(worst, peak * 1e-3f);
}

TEST(SynthLoop, RenderedLoopsRunIntoTheirStartWithoutAJump) {
    expectSeamNoLargerThanAnyStep(sndgen::renderPiece(sndgen::readPiece(barSource(1, true), "loop.snd")));
    // A stationary effect loop closed by a crossfade rather than by folding.
    const char* hum =
        "kind effect\nloop yes\nlength 1.0\ncrossfade 0.2\n"
        "instrument hum wave=saw detune=13 filter=lowpass cutoff=400 trem_rate=15 trem_depth=0.3 sustain=1\n"
        "instrument air wave=noise filter=lowpass cutoff=300 sustain=1 volume=0.4\n"
        "note hum 0 1.5 A1\nnote air 0 1.5 x\n";
    // The loop is one second long while both notes last 1.5 s, so the crossfade has sound past the
    // end to blend.
    Audio loop = sndgen::renderPiece(sndgen::readPiece(hum, "hum.snd"));
    ASSERT_EQ(loop.frames(), size_t(sndgen::kSampleRate));
    expectSeamNoLargerThanAnyStep(loop);
}

TEST(SynthSource, MalformedSourcesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"kind effect\nnote lead 0 1 C4\n", "bad.snd:2: unknown instrument \"lead\""},
        {"kind effect\ninstrument a wave=sine\nnote a 0 1 H4\n", "bad.snd:3: not a pitch: \"H4\""},
        {"kind music\ntempo 120\nbars 1\ninstrument a\npattern p a\n  C4 . .\ntrack p\n",
         "bad.snd:5: pattern \"p\" has 3 steps"},
        {"kind effect\ninstrument a colour=red\n", "bad.snd:2: unknown instrument setting \"colour\""},
        {"instrument a\nnote a 0 1 C4\n", "no kind given"},
        {"kind effect\nloop yes\ninstrument a\nnote a 0 1 C4\n", "a looping effect needs a length"},
    };
    // Each source must throw SourceError. If readPiece returns, ADD_FAILURE marks the case.
    // Messages are matched as substrings, so extra text is allowed. Errors tied to a line name the
    // pattern's header line, not its step line.
    for (const Case& c : cases) {
        try {
            sndgen::readPiece(c.text, "bad.snd");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const sndgen::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
