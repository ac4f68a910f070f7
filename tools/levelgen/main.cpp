// levelgen <stage id> <built map file> <map name> <output>: writes the
// stage's level file, one group per day, from the buildings of its map.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "balance.h"
#include "frame/tsc.h"

namespace {
constexpr int kDaysPerStage = 14;
const char* kMusic = "vantru-gplay2b.ogg";
const char* kMusicEnd = "vantru-gplay2b-end.ogg";
constexpr int kPlayerCabType = 1;
// Stage 1 shows the helicopter drop early, once: on day 2, 45 seconds in.
constexpr int kHelicopter = 100, kHelicopterStage = 1, kHelicopterDay = 2, kHelicopterTime = 45;

std::vector<Building> readBuildings(const std::string& file) {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, file);
    std::vector<Building> out;
    int count = int(GetTSCNumber(doc, "city::buildings", "quantity"));
    for (int i = 1; i <= count; ++i) {
        std::string g = "city::buildings::no_" + std::to_string(i);
        Building b;
        b.id = GetTSCString(doc, g, "id_on_map");
        b.kind = GetTSCString(doc, g, "real_id");
        b.x = int(GetTSCNumber(doc, g, "ax"));
        b.y = int(GetTSCNumber(doc, g, "ay"));
        b.street = int(GetTSCNumber(doc, g, "roadPos", 0));
        b.pos = GetTSCNumber(doc, g, "roadPos", 1);
        b.pickUp = GetTSCNumber(doc, g, "pickUp") != 0;
        b.dropOff = GetTSCNumber(doc, g, "dropOff") != 0;
        out.push_back(b);
    }
    return out;
}

const Building& headquarters(const std::vector<Building>& b) {
    for (const Building& x : b)
        if (x.kind == "THQ") return x;
    throw DataError("ERROR: the map has no THQ for the player's cab to start at");
}

// The drop comes in time order among the arrivals; it earns nothing the goals count on.
void addHelicopter(Day& d) {
    auto at = std::find_if(d.arrivals.begin(), d.arrivals.end(),
                           [](const Arrival& a) { return a.time > kHelicopterTime; });
    d.arrivals.insert(at, Arrival{kHelicopter, kHelicopterTime, "", ""});
}

void writeDay(std::ostream& o, const Day& d, const std::string& map, const Building& hq) {
    o << "\tlevel" << d.number << " {\n";
    o << "\t\tmap = \"" << map << "\"\n";
    o << "\t\ttime = " << d.time << "\n";
    o << "\t\tgoals = " << d.goals[0];
    for (int i = 1; i < 5; ++i) o << ", " << d.goals[i];
    o << "\n\t\tmusic = \"" << kMusic << "\"\n";
    o << "\t\tmusicEnd = \"" << kMusicEnd << "\"\n";
    o << "\t\trandomClients = \"\"\n";
    o << "\t\tactions {\n";
    for (size_t i = 0; i < d.arrivals.size(); ++i) {
        const Arrival& a = d.arrivals[i];
        o << "\t\t\ta" << i + 1 << " = \"type=" << a.kind << " time=" << a.time;
        if (a.kind != kHelicopter) o << " src=" << a.src << " dst=" << a.dst;
        o << "\"\n";
    }
    o << "\t\t}\n";
    char pos[16];
    std::snprintf(pos, sizeof pos, "%.4f", hq.pos);
    o << "\t\tcabs {\n\t\t\tc1 {\n\t\t\t\troadPos = " << hq.street << ", " << pos << "\n";
    o << "\t\t\t\ttype = " << kPlayerCabType << "\n\t\t\t}\n\t\t}\n";
    o << "\t}\n";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: levelgen <stage id> <built map file> <map name> <output>\n";
        return 2;
    }
    try {
        std::vector<Building> buildings = readBuildings(argv[2]);
        const Building& hq = headquarters(buildings);
        std::ostringstream o;
        o << "// Stage " << argv[1] << " level file written by levelgen; edit the generator, not this file.\n";
        o << "stage {\n";
        for (int n = 1; n <= kDaysPerStage; ++n) {
            Day day = planDay(n, kDaysPerStage, buildings);
            if (std::atoi(argv[1]) == kHelicopterStage && n == kHelicopterDay) addHelicopter(day);
            writeDay(o, day, argv[3], hq);
        }
        o << "}\n";
        std::ofstream out(argv[4], std::ios::binary);
        out << o.str();
        if (!out) throw DataError(std::string("ERROR: cannot write ") + argv[4]);
    } catch (const DataError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
