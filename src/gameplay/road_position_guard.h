// Puts the shared road position of route search at a vehicle for the length
// of a planning, and back where it was afterwards.
#pragma once
#include <string>

#include "gameplay/route.h"

class RoadPositionAt {
public:
    RoadPositionAt(const std::string& section, float pos) {
        if (!roadPosition) return;
        saved = *roadPosition;
        roadPosition->odcinek_id = section;
        roadPosition->pos = pos;
    }
    ~RoadPositionAt() {
        if (roadPosition) *roadPosition = saved;
    }
    RoadPositionAt(const RoadPositionAt&) = delete;
    RoadPositionAt& operator=(const RoadPositionAt&) = delete;

private:
    TRoadPosition saved;
};
