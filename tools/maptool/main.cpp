// The map tool: builds the city maps, building kinds and stage decor of the
// program folder from the sources in content/maps, and checks every map.
//   maptool build <source folder> <program folder>
//   maptool check <map source> <kinds source> <stage source>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "map_check.h"
#include "map_write.h"
#include "paint.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> sourcesEndingIn(const std::string& folder, const std::string& ending) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        // Only names longer than the ending count, so a file named just ".map" is skipped. Sorting
        // makes the build order the same wherever the folder lives.
        if (name.size() > ending.size() && name.ends_with(ending)) out.push_back(e.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void buildAll(const std::string& sources, const std::string& game) {
    // Kinds are read first because every map below looks its buildings' kinds up in this list.
    std::vector<KindSource> kinds = readKinds(sources + "/buildings.txt");
    writeFile(game + "/data/buildings.tsc", kindsText(kinds));
    for (const KindSource& k : kinds) paintKind(k, game);
    paintMarks(game);

    // Stages are keyed by number, so two sources with one number leave the later one in sorted
    // order.
    std::map<int, StageSource> stages;
    for (const std::string& path : sourcesEndingIn(sources, ".stage")) {
        StageSource s = readStage(path);
        std::string folder = game + "/gfx/stage-" + std::to_string(s.number) + "/";
        for (const DecorSource& d : s.decors) paintDecor(d, folder + d.name + ".png");
        for (const DecorSource& d : s.grounds) paintDecor(d, folder + d.name + ".png");
        writeFile(game + "/data/stage-" + std::to_string(s.number) + ".tsc", stageText(s));
        stages[s.number] = s;
    }

    for (const std::string& path : sourcesEndingIn(sources, ".map")) {
        MapSource m = readMap(path);
        // A map whose stage had no .stage source stops the build.
        if (!stages.count(m.stage)) throw BuildError(path + ": no source for stage " + std::to_string(m.stage));
        BuiltMap built = buildMap(m, kinds, stages[m.stage]);
        // Each map is checked before its files are written, so a failing map writes nothing of its
        // own. Maps earlier in sorted order are already written by then.
        checkMap(built);
        writeFile(game + "/data/maps/" + m.output, mapText(built));
        paintBackground(built, game + "/" + m.picture);
    }
}

void checkOne(const std::string& mapPath, const std::string& kindsPath, const std::string& stagePath) {
    MapSource m = readMap(mapPath);
    // check builds one map in memory and checks it without writing any file.
    checkMap(buildMap(m, readKinds(kindsPath), readStage(stagePath)));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Any other command or argument count prints the usage and exits with 2.
        if (args.size() == 3 && args[0] == "build") {
            buildAll(args[1], args[2]);
        } else if (args.size() == 4 && args[0] == "check") {
            checkOne(args[1], args[2], args[3]);
        } else {
            std::fprintf(stderr, "usage: maptool build <sources> <program folder>\n"
                                 "       maptool check <map> <kinds> <stage>\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ERROR: %s\n", e.what());
        return 1;
    }
    return 0;
}
