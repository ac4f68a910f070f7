// Writes finished samples as an Ogg Vorbis file (44.1 kHz, quality 0.4).
#pragma once
#include <string>

#include "render.h"

namespace sndgen {

// Writes to a temporary file beside `path` (making its folder when missing)
// and renames it into place, so a failed run never leaves a half-written
// sound. Throws std::runtime_error.
void writeVorbis(const Audio& audio, const std::string& path, uint32_t serial);

}  // namespace sndgen
