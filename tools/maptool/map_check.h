// The rules a built map must keep before the game may read it; the first
// broken rule is thrown as a BuildError naming the street or building.
#pragma once
#include "map_build.h"

void checkMap(const BuiltMap& map);
