// sndgen: renders one sound source into an Ogg Vorbis file.
//   sndgen SOURCE.snd OUT.ogg
#include <cstdio>
#include <exception>
#include <string>

#include "reader.h"
#include "render.h"
#include "vorbis_writer.h"

namespace {

// The stream serial comes from the output name, so a rebuild is byte-identical.
uint32_t serialFor(const std::string& path) {
    uint32_t h = 2166136261u;
    for (unsigned char c : path.substr(path.find_last_of('/') + 1)) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sndgen SOURCE.snd OUT.ogg\n");
        return 2;
    }
    try {
        sndgen::Piece piece = sndgen::readPieceFile(argv[1]);
        sndgen::writeVorbis(sndgen::renderPiece(piece), argv[2], serialFor(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ERROR: %s\n", e.what());
        return 1;
    }
    return 0;
}
