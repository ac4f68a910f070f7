// Reading the street groups of a map file into the street loader.
#include "gameplay/street_loader.h"

void TStreetLoader::loadDot() {
    dot = platform::loadImage("gfx/path-dot.png");
    platform::midHandleImage(dot);
}
