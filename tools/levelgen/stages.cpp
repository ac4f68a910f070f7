// The table of the campaign's stages. The top goal lies beyond the greedy
// player, who never catches a tip, except on the first three days of stage 1,
// where a beginner who plays them straight reaches every goal.
#include "stages.h"

#include "frame/tsc.h"

namespace {
const char* kCity = "vantru-gplay2b.ogg";
const char* kCityEnd = "vantru-gplay2b-end.ogg";
const char* kBreeze = "vantro-breeze.ogg";
const char* kBreezeEnd = "vantro-breeze-end.ogg";
const char* kNight = "vantro-night.ogg";
const char* kNightEnd = "vantro-night-end.ogg";
const char* kSnow = "vantro-snow.ogg";
const char* kSnowEnd = "vantro-snow-end.ogg";

const std::vector<StageShape> kStages = {
    {1, 14, 15, kCity, kCityEnd, {2}, 1.12, 3},
    {2, 14, 12, kBreeze, kBreezeEnd, {9}, 1.12},
    {3, 14, 10, kBreeze, kBreezeEnd, {6, 13}, 1.12},
    {4, 14, 8, kNight, kNightEnd, {4, 11}, 1.12},
    {5, 14, 6, kSnow, kSnowEnd, {7, 12}, 1.12},
    {6, 14, 4, kCity, kCityEnd, {3, 10}, 1.12},
    {7, 14, 2, kNight, kNightEnd, {5, 9, 14}, 1.12},
    {8, 7, 1, kSnow, kSnowEnd, {2, 5, 7}, 1.12},
};
}  // namespace

const StageShape& stageShape(int stage) {
    for (const StageShape& s : kStages)
        if (s.stage == stage) return s;
    throw DataError("ERROR: the campaign has no stage " + std::to_string(stage));
}

double topShareOfDay(const StageShape& stage, int n) {
    return n <= stage.gentleDays ? stage.gentleTopShare : stage.topShare;
}

int campaignDay(int stage, int day) { return (stage - 1) * 14 + day; }
