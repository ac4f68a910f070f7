// Stand-in for the world map until it lands: it remembers the chosen stage
// and day and, asked to run, picks the day after the one just played and
// loads it, so the campaign can be played through in order.
#pragma once
#include "player/stage.h"

class TMapScreen {
public:
    TStage aktualnyStage;
    int aktualnyLevel = 1;
    float fade = 0.0f, dFade = 0.0f;

    virtual ~TMapScreen() = default;
    // 1 when a day was chosen and loaded; 0 when the player left (here:
    // the campaign has no day after the last one).
    virtual int mainLoop();
    // Sets the sequencer on a stage and day and loads it, as a choice on the map does.
    void choose(int stageId, int day);
    // Sets the sequencer on a stage and day without loading; false for an unknown stage.
    bool select(int stageId, int day);
    // From the title: the day after the profile's last won day, or the first day.
    bool selectFromTitle();
};

extern TMapScreen* mapScreen;
