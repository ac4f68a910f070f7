// One note of one instrument, rendered on its own into a mono buffer that
// starts at the note's onset and lasts its gate plus release.
#pragma once
#include <vector>

#include "piece.h"

namespace sndgen {

std::vector<float> renderNote(const Instrument& ins, const Note& note);

}  // namespace sndgen
