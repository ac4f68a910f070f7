// Renders a Piece to finished samples: mixes every note, runs the echo, folds
// a loop onto itself so its end runs straight into its start, and scales the
// peak to -1 dBFS.
#pragma once
#include <cstddef>
#include <vector>

#include "piece.h"

namespace sndgen {

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return samples.size() / size_t(channels); }
};

constexpr float kPeak = 0.8912509f;  // -1 dBFS

// Every note and its echo, unlooped and unscaled, as long as anything sounds.
Audio mixPiece(const Piece& piece);

// Folds everything past frame `frames` back onto the start, again and again,
// so that a loop of that many frames sounds as it does on its second pass.
Audio foldLoop(const Audio& raw, size_t frames);

// The finished sound as it is written to disk.
Audio renderPiece(const Piece& piece);

}  // namespace sndgen
