// The world map as a level sees it: the stage and day being played, the
// map's fade, its captions of a day, and its modal loop, which a level opens
// between days. The front
// end's map screen is the one world map; start-up points worldMap at it.
#pragma once
#include <string>

class TWorldMap {
public:
    int aktualnyLevel = 1;
    float fade = 0.0f, dFade = 0.0f;

    virtual ~TWorldMap() = default;
    // The id of the stage being played, 0 while none is chosen.
    virtual int stageId() const = 0;
    // 1 when a day was chosen and loaded; 0 when the player left.
    virtual int mainLoop() = 0;
    // The caption of a stage's day: "town - day", the day counted through the
    // stage as the map's title bar counts it, and its two-line form that the
    // in-level menu shows.
    virtual std::string getLevelTxtData(int stageId, int day) const = 0;
    virtual std::string getLevelTxtData2(int stageId, int day) const = 0;
};

extern TWorldMap* worldMap;
