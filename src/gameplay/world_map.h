// The world map as a level sees it: the stage and day being played, the
// map's fade, and its modal loop, which a level opens between days. The front
// end's map screen is the one world map; start-up points worldMap at it.
#pragma once

class TWorldMap {
public:
    int aktualnyLevel = 1;
    float fade = 0.0f, dFade = 0.0f;

    virtual ~TWorldMap() = default;
    // The id of the stage being played, 0 while none is chosen.
    virtual int stageId() const = 0;
    // 1 when a day was chosen and loaded; 0 when the player left.
    virtual int mainLoop() = 0;
};

extern TWorldMap* worldMap;
