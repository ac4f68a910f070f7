// Data-language text for maps, kinds and stages.
#include "map_write.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string fraction(double v) {
    char buf[32];
    // The value is written with exactly four decimals: 0.5 becomes "0.5000" and 1/3 becomes
    // "0.3333".
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The stream's default formatting applies, so each value prints with at most six significant
// digits.
std::string curveText(const TCurve& c) {
    std::ostringstream o;
    o << c.x1 << ", " << c.y1 << ", " << c.vx1 << ", " << c.vy1 << ", " << c.x2 << ", " << c.y2
      << ", " << c.vx2 << ", " << c.vy2;
    return o.str();
}

std::string idList(const std::vector<std::string>& ids) {
    std::string out;
    // Ids are joined with ", ", and an empty list gives an empty string.
    for (const std::string& id : ids) out += (out.empty() ? "" : ", ") + id;
    return out;
}

std::string turnList(const std::vector<TStreetTurn>& turns) {
    // The count comes first, then one quoted entry per turn. For example, two turns give 2, "3
    // 0.9500 0.0500", "5 0.1000 0.9000".
    std::string out = std::to_string(turns.size());
    for (const TStreetTurn& t : turns)
        out += ", " + quoted(std::to_string(t.toRoad) + " " + fraction(t.endPos) + " " + fraction(t.startPos));
    return out;
}

void writeStreet(std::ostringstream& o, const TStreet& s) {
    o << "\t\ts" << s.id << " {\n";
    o << "\t\t\tcq = " << s.parts.size() << "\n";
    // Centre, left and right curves are written for the same index j, so each lane needs at least
    // parts.size() curves.
    for (size_t j = 0; j < s.parts.size(); ++j) {
        o << "\t\t\tc" << j + 1 << " = " << curveText(s.parts[j]) << "\n";
        o << "\t\t\tl" << j + 1 << " = " << curveText(s.leftLane[j]) << "\n";
        o << "\t\t\tr" << j + 1 << " = " << curveText(s.rightLane[j]) << "\n";
    }
    // Both connection counts are always written, while the id lists appear only when they are not
    // empty. The turn lines are written even when they hold just "0".
    o << "\t\t\tc2q = " << s.connectsToStart.size() << ", " << s.connectsToEnd.size() << "\n";
    if (!s.connectsToStart.empty()) o << "\t\t\tconnects2start = " << idList(s.connectsToStart) << "\n";
    if (!s.connectsToEnd.empty()) o << "\t\t\tconnects2end = " << idList(s.connectsToEnd) << "\n";
    o << "\t\t\tturnFromWhite = " << turnList(s.turnsFromWhite) << "\n";
    o << "\t\t\tturnFromRed = " << turnList(s.turnsFromRed) << "\n";
    o << "\t\t}\n";
}

void writeBuilding(std::ostringstream& o, const BuiltBuilding& b, size_t number) {
    // Blocks are numbered from 1 by the caller.
    o << "\t\tno_" << number << " {\n";
    o << "\t\t\treal_id = " << quoted(b.kind->realId) << "\n";
    o << "\t\t\tid_on_map = " << quoted(b.source->id) << "\n";
    o << "\t\t\tcaption = " << quoted(b.kind->caption) << "\n";
    o << "\t\t\tpickUp = " << b.source->pickUp << "\n";
    o << "\t\t\tdropOff = " << b.source->dropOff << "\n";
    o << "\t\t\tax = " << b.ax << "\n";
    o << "\t\t\tay = " << b.ay << "\n";
    o << "\t\t\troadPos = " << b.street << ", " << fraction(b.pos) << "\n";
    o << "\t\t}\n";
}

}  // namespace

std::string mapText(const BuiltMap& m) {
    std::ostringstream o;
    o << "// City map built by the map tool from " << std::filesystem::path(m.source->file).filename().string()
      << "; edit the source, not this file.\n";
    o << "city {\n";
    o << "\tstage = " << m.source->stage << "\n";
    o << "\tmap = " << quoted(m.source->picture) << "\n";
    // Each of these five names takes its value from the last matching weather line, or 0 if none
    // matches. Source weather names outside this set are not written.
    for (const char* kind : {"raining", "snowing", "leaves", "sandStorm", "bubles"}) {
        int value = 0;
        for (const auto& [name, v] : m.source->weather)
            if (name == kind) value = v;
        o << "\t" << kind << " = " << value << "\n";
    }
    o << "\tstreets {\n\t\tq = " << m.streets.size() << "\n";
    for (const auto& s : m.streets) writeStreet(o, *s);
    o << "\t}\n\tbuildings {\n\t\tquantity = " << m.buildings.size() << "\n";
    for (size_t i = 0; i < m.buildings.size(); ++i) writeBuilding(o, m.buildings[i], i + 1);
    o << "\t}\n}\n";
    o << "bg {\n\tqd = " << m.decors.size() << "\n\tqg = " << m.grounds.size() << "\n";
    for (size_t i = 0; i < m.decors.size(); ++i)
        o << "\td" << i + 1 << " = " << m.decors[i].x << ", " << m.decors[i].y << ", " << m.decors[i].id << "\n";
    for (size_t i = 0; i < m.grounds.size(); ++i)
        o << "\tg" << i + 1 << " = " << m.grounds[i].x << ", " << m.grounds[i].y << ", " << m.grounds[i].id << "\n";
    o << "}\n";
    return o.str();
}

std::string kindPicture(const KindSource& k, const std::string& variant) {
    // For example, realId "THQ" with variant "big" gives "gfx/buildings/THQ-big.png". An empty
    // variant adds no dash.
    return "gfx/buildings/" + k.realId + (variant.empty() ? "" : "-" + variant) + ".png";
}

std::string kindsText(const std::vector<KindSource>& kinds) {
    std::ostringstream o;
    o << "// Building kinds built by the map tool; edit its source, not this file.\n";
    o << "buildings {\n\tquantity = " << kinds.size() << "\n";
    for (size_t i = 0; i < kinds.size(); ++i) {
        const KindSource& k = kinds[i];
        o << "\tb" << i + 1 << " {\n";
        o << "\t\treal_id = " << quoted(k.realId) << "\n";
        o << "\t\tcaption = " << quoted(k.caption) << "\n";
        o << "\t\tfile = " << quoted(kindPicture(k, "")) << "\n";
        o << "\t\tvtrImg = " << quoted(kindPicture(k, "big")) << "\n";
        o << "\t\tvtrIcon = " << quoted(kindPicture(k, "badge")) << "\n";
        o << "\t\tshadow = " << quoted(kindPicture(k, "shadow")) << "\n";
        o << "\t\ticon = " << quoted(kindPicture(k, "icon")) << "\n";
        o << "\t\tox = " << kindHandleX(k) << "\n\t\toy = " << kindHandleY(k) << "\n";
        // Integer division rounds down, so a width of 90 gives cxh = 22.
        o << "\t\tcxh = " << k.width / 4 << "\n\t\tcyh = " << k.height / 2 << "\n";
        // The shadow picture is the building's size plus its (+5, +6) offset.
        o << "\t\tsx = " << kindHandleX(k) << "\n\t\tsy = " << kindHandleY(k) << "\n";
        o << "\t}\n";
    }
    o << "}\n";
    return o.str();
}

// Ground pictures take their handle at the top-left corner. Decor takes the middle of its width, 4
// px above its bottom, so a 40×30 picture gives (20, 26).
int decorHandleX(const DecorSource& d) { return d.ground ? 0 : d.width / 2; }
int decorHandleY(const DecorSource& d) { return d.ground ? 0 : d.height - 4; }

std::string stageText(const StageSource& s) {
    std::ostringstream o;
    o << "// Stage " << s.number << " decor built by the map tool; edit its source, not this file.\n";
    o << "stage {\n\tdecors = " << s.decors.size() << "\n\tground = " << s.grounds.size() << "\n";
    for (size_t i = 0; i < s.decors.size(); ++i) {
        const DecorSource& d = s.decors[i];
        o << "\td" << i + 1 << " = " << quoted(d.name + ".png") << "\n";
        o << "\td" << i + 1 << "h = " << decorHandleX(d) << ", " << decorHandleY(d) << "\n";
    }
    for (size_t i = 0; i < s.grounds.size(); ++i)
        o << "\tg" << i + 1 << " = " << quoted(s.grounds[i].name + ".png") << "\n";
    o << "}\n";
    return o.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The text goes to a ".part" file that is renamed over the target only after a successful
    // flush, so a failed write leaves any earlier file in place.
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out.flush()) throw BuildError(path + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}
