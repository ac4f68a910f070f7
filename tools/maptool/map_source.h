// What the map tool's sources describe: building kinds, a stage's decor
// pictures, and a city map (junction nodes, streets as curves between them,
// building slots beside the streets, decor placements and painted areas).
#pragma once
#include <string>
#include <vector>

#include "source_text.h"

struct Point {
    double x = 0, y = 0;
};

// kind <real_id> "<caption>" <width> <height> <style> <wall> <roof> <accent>
struct KindSource {
    std::string realId, caption, style;
    int width = 0, height = 0;
    std::string wall, roof, accent;  // "#rrggbb"
};

// decor|ground <name> <shape> <width> <height> <colour>
struct DecorSource {
    std::string name, shape, colour;
    int width = 0, height = 0;
    bool ground = false;
};

struct StageSource {
    int number = 0;
    std::vector<DecorSource> decors, grounds;
};

struct Node {
    std::string name;
    int x = 0, y = 0;
};

// street <from> <to> [c1x c1y c2x c2y]: a straight street, or one cubic
// curve with two control points; the tool splits it into lane curves.
struct StreetSource {
    SourceLine line;
    std::string from, to;
    bool curved = false;
    Point c1, c2;
};

// building <id> <kind> <from> <to> <fraction> <left|right> [pickup] [dropoff]
struct BuildingSource {
    SourceLine line;
    std::string id, kind, from, to;
    double pos = 0;
    int side = 1;  // +1 right of the street's direction, -1 left
    int pickUp = 0, dropOff = 0;
};

// decor|ground <x> <y> <name>
struct PlacementSource {
    SourceLine line;
    int x = 0, y = 0;
    std::string name;
};

// area <water|park|plaza|sand> <x> <y> <x> <y> ...: a painted polygon.
struct AreaSource {
    std::string kind;
    std::vector<Point> points;
};

struct MapSource {
    std::string file;       // the source file, for messages
    std::string output;     // file name under data/maps/
    std::string picture;    // background picture path from the program folder
    int stage = 0;
    std::string theme = "day";  // the background's palette: day, night, snow, sand or autumn
    std::vector<int> lifts;     // streets painted with a ski-lift cable
    std::vector<std::pair<std::string, int>> weather;
    std::vector<Node> nodes;
    std::vector<StreetSource> streets;
    std::vector<BuildingSource> buildings;
    std::vector<PlacementSource> decors, grounds;
    std::vector<AreaSource> areas;

    const Node* node(const std::string& name) const;
};

std::vector<KindSource> readKinds(const std::string& path);
StageSource readStage(const std::string& path);
MapSource readMap(const std::string& path);
