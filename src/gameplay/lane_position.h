// Where a vehicle stands on the street lanes and where its route goes next:
// the fields the lane movement reads and writes, held alike by the player's
// cab and the assistants.
#pragma once
#include <vector>

class TObiekt;
class TOdcinekDrogi;

struct LanePosition {
    float x = 0, y = 0;
    float prevx[2] = {0, 0}, prevy[2] = {0, 0};
    int road = 0;
    float pos = 0;
    float dt = 0;
    float pos2 = 0;
    int alfa[3] = {0, 0, 0};
    int kierunek = 0;
    TOdcinekDrogi* aktualnyOdcinek = nullptr;
    TObiekt* dotarlDo = nullptr;
    std::vector<int> droga;  // the rest of the route to the current stop: its sections by number
};
