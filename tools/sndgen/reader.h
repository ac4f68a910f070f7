// Reads a sound source (content/sound/**/*.snd) into a Piece. The format is
// line based; a word beginning with '#' starts a comment. Directives:
//   kind effect|music          seed N           loop yes|no
//   length SECONDS             tail SECONDS     crossfade SECONDS
//   tempo BPM   steps N   swing R   bars N       (pattern timing)
//   echo delay=BEATS feedback=F level=L
//   instrument NAME key=value ...
//   pattern NAME INSTRUMENT [vel=V] [transpose=SEMITONES]
//       followed by lines of step tokens: "." rest, "-" hold, "x"/"o" a hit,
//       a pitch such as "C4", "F#3", "Bb5", or a chord "C4+E4+G4";
//       "!" after a token accents it, "?" makes it a ghost note
//   track [at=BAR] PATTERN PATTERN*N _*N ...   ("_" is one silent bar)
//   note INSTRUMENT START LENGTH PITCH [vel=V] [slide=S]   (seconds)
//   scatter INSTRUMENT count=N from=T to=T len=L pitch=P..P [vel=A..B] [slide=S]
// Any fault throws SourceError naming the file and line.
#pragma once
#include <stdexcept>
#include <string>

#include "piece.h"

namespace sndgen {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Piece readPiece(const std::string& text, const std::string& path);
Piece readPieceFile(const std::string& path);

// Frequency in Hz of a pitch such as "A4" (440) or "C#5"; throws on bad text.
float pitchToFreq(const std::string& pitch);

}  // namespace sndgen
