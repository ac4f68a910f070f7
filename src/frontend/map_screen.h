// Stand-in for the world map until it lands: it remembers the chosen stage
// and day and, asked to run, picks the day after the one just played and
// loads it, so the campaign can be played through in order.
#pragma once
#include "gameplay/world_map.h"

class TMapScreen : public TWorldMap {
public:
    // 1 when a day was chosen and loaded; 0 when the player left (here:
    // the campaign has no day after the last one).
    int mainLoop() override;
    // Sets the sequencer on a stage and day and loads it, as a choice on the map does.
    void choose(int stageId, int day);
    // Sets the sequencer on a stage and day without loading; false for an unknown stage.
    bool select(int stageId, int day);
    // From the title: the day after the profile's last won day, or the first day.
    bool selectFromTitle();
};

extern TMapScreen* mapScreen;
