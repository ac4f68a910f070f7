// Sets the level's figures as they stand, for a test that starts from
// figures no short run of play reaches.
#pragma once

#include "gameplay/level_figures.h"

template <class Change>
void changeFigures(Change change) {
    TLevelFigures::Values v = levelFigures.values();
    change(v);
    levelFigures = TLevelFigures(v);
}
