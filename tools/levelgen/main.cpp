// levelgen <stage id> <output> <greedy money table> <built map> <map name>
//          [<built map of week 2> <its map name>]
// Writes the stage's level file, one group per day, from the buildings of its
// map (a stage may move to a second map for its second week) and the money
// the greedy auto-player earned on each day (stage, day and money per line,
// tab-separated; a day missing from it gets estimated goals).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "balance.h"
#include "frame/tsc.h"

namespace {
// The type of the single cab each day starts at headquarters.
constexpr int kPlayerCabType = 1;

struct Town {
    std::string name;
    std::vector<Building> buildings;
};

// (stage, day) -> money
std::map<std::pair<int, int>, int> readGreedyMoney(const std::string& file) {
    std::map<std::pair<int, int>, int> out;
    std::ifstream in(file);
    // Reading stops at the first token that is not a number, and a missing file reads as empty, so
    // such days get estimated goals. A repeated stage and day keeps its last money.
    for (int stage, day, money; in >> stage >> day >> money;) out[{stage, day}] = money;
    return out;
}

std::vector<Building> readBuildings(const std::string& file) {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, file);
    std::vector<Building> out;
    // There are `quantity` buildings, numbered from 1 under city::buildings::no_N.
    int count = int(GetTSCNumber(doc, "city::buildings", "quantity"));
    for (int i = 1; i <= count; ++i) {
        std::string g = "city::buildings::no_" + std::to_string(i);
        Building b;
        b.id = GetTSCString(doc, g, "id_on_map");
        b.kind = GetTSCString(doc, g, "real_id");
        b.x = int(GetTSCNumber(doc, g, "ax"));
        b.y = int(GetTSCNumber(doc, g, "ay"));
        // roadPos holds two values: index 0 is the street number and index 1 the fraction along
        // it.
        b.street = int(GetTSCNumber(doc, g, "roadPos", 0));
        b.pos = GetTSCNumber(doc, g, "roadPos", 1);
        b.pickUp = GetTSCNumber(doc, g, "pickUp") != 0;
        b.dropOff = GetTSCNumber(doc, g, "dropOff") != 0;
        out.push_back(b);
    }
    return out;
}

// The first building of kind THQ is the cab's start. Without one, the first day written on that
// map throws.
const Building& headquarters(const std::vector<Building>& b) {
    for (const Building& x : b)
        if (x.kind == "THQ") return x;
    throw DataError("ERROR: the map has no THQ for the player's cab to start at");
}

void writeDay(std::ostream& o, const Day& d, const StageShape& s, const std::string& map, const Building& hq) {
    o << "\tlevel" << d.number << " {\n";
    o << "\t\tmap = \"" << map << "\"\n";
    o << "\t\ttime = " << d.time << "\n";
    o << "\t\tgoals = " << d.goals[0];
    for (int i = 1; i < 5; ++i) o << ", " << d.goals[i];
    o << "\n\t\tmusic = \"" << s.music << "\"\n";
    o << "\t\tmusicEnd = \"" << s.musicEnd << "\"\n";
    o << "\t\trandomClients = \"\"\n";
    o << "\t\tactions {\n";
    for (size_t i = 0; i < d.arrivals.size(); ++i) {
        const Arrival& a = d.arrivals[i];
        // Actions are numbered a1, a2, … in arrival order, and the helicopter carries no src or
        // dst.
        o << "\t\t\ta" << i + 1 << " = \"type=" << a.kind << " time=" << a.time;
        if (a.kind != kHelicopter) o << " src=" << a.src << " dst=" << a.dst;
        o << "\"\n";
    }
    o << "\t\t}\n";
    char pos[16];
    // The road fraction is printed with four decimals, so 0.25 appears as 0.2500.
    std::snprintf(pos, sizeof pos, "%.4f", hq.pos);
    o << "\t\tcabs {\n\t\t\tc1 {\n\t\t\t\troadPos = " << hq.street << ", " << pos << "\n";
    o << "\t\t\t\ttype = " << kPlayerCabType << "\n\t\t\t}\n\t\t}\n";
    o << "\t}\n";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 8) {
        std::cerr << "usage: levelgen <stage id> <output> <greedy money table> <built map> <map name> "
                     "[<built map of week 2> <its map name>]\n";
        return 2;
    }
    try {
        // atoi gives 0 for a non-numeric id, and stageShape rejects that as a stage the campaign
        // lacks.
        const StageShape& stage = stageShape(std::atoi(argv[1]));
        auto money = readGreedyMoney(argv[3]);
        std::vector<Town> towns{{argv[5], readBuildings(argv[4])}};
        if (argc == 8) towns.push_back({argv[7], readBuildings(argv[6])});
        std::ostringstream o;
        o << "// Stage " << stage.stage << " level file written by levelgen; edit the generator, not this file.\n";
        o << "stage {\n";
        for (int n = 1; n <= stage.days; ++n) {
            // Days 1 to 7 use the first map and days from 8 the last one. With one map given, both
            // are the same map.
            const Town& town = towns[n > 7 ? towns.size() - 1 : 0];
            auto measured = money.find({stage.stage, n});
            // A day absent from the table passes 0, which planDay takes as a request to estimate
            // the money.
            Day day = planDay(stage, n, town.buildings, measured == money.end() ? 0 : measured->second);
            writeDay(o, day, stage, town.name, headquarters(town.buildings));
        }
        o << "}\n";
        // The whole file is built in memory and written in one go. A stream that fails to open or
        // write throws.
        std::ofstream out(argv[2], std::ios::binary);
        out << o.str();
        if (!out) throw DataError(std::string("ERROR: cannot write ") + argv[2]);
    } catch (const DataError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
