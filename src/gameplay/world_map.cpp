// The world map a level reads and opens; set at start-up.
#include "gameplay/world_map.h"

TWorldMap* worldMap = nullptr;
