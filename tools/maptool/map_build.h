// Turning a map source into the map the game reads: streets split into lane
// curves of similar length, left and right lanes offset from the centre
// line, connections at shared nodes, turn points, and buildings placed
// beside their streets.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/street.h"
#include "map_source.h"

constexpr double kLaneOffset = 8;  // lane from the centre line, in pixels
constexpr double kRoadHalf = 16;   // half the asphalt's width

struct BuiltBuilding {
    const BuildingSource* source = nullptr;
    const KindSource* kind = nullptr;
    int ax = 0, ay = 0;        // the picture's handle on the map
    int ox = 0, oy = 0;        // the handle within the picture
    int street = 0;
    double pos = 0;
    int left = 0, top = 0;     // the picture's box
};

struct BuiltPlacement {
    int x = 0, y = 0, id = 0;
};

struct BuiltMap {
    const MapSource* source = nullptr;
    std::vector<std::unique_ptr<TStreet>> streets;  // street i at index i - 1
    std::vector<BuiltBuilding> buildings;
    std::vector<BuiltPlacement> decors, grounds;
};

// The handle of a building kind's picture: the middle of its front's foot.
int kindHandleX(const KindSource& k);
int kindHandleY(const KindSource& k);

BuiltMap buildMap(const MapSource& map, const std::vector<KindSource>& kinds,
                  const StageSource& stage);
