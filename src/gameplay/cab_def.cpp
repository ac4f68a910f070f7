// Reading the cab models and the lift-cabin pictures, and the sprite's bounce.
#include "gameplay/cab_def.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/delta_time.h"
#include "frame/tsc.h"
#include "gameplay/taxi_manager.h"
#include "platform/diagnostics.h"

// The models in file order; findByID falls back to the first of them.
std::vector<std::unique_ptr<TCabDef>> cabDefinitions;
LiftImages liftImages;
float cabScale = 0.85f;

namespace {

// The order of these mood names is the index order of the side, front and back arrays.
const char* const moods[5] = {"normal", "blink", "glee", "worried", "angry"};

// Every cab picture lives under gfx/cabs/, its file name read from the record's key, its handle
// set to hx, hy.
platform::Image cabImage(const TSCDoc& doc, const std::string& g, const std::string& key, float hx, float hy) {
    platform::Image img = platform::loadImage("gfx/cabs/" + GetTSCString(doc, g, key));
    platform::setImageHandle(img, hx, hy);
    return img;
}

std::unique_ptr<TCabDef> readModel(const TSCDoc& doc, const std::string& g) {
    auto d = std::make_unique<TCabDef>();
    for (int m = 0; m < 5; ++m) {
        d->side[m] = cabImage(doc, g, std::string("sideR_") + moods[m], 28, 67);
        d->front[m] = cabImage(doc, g, std::string("front_") + moods[m], 49, 66);
        // The back view has only two pictures: the angry mood (index 4) takes back_angry, and the
        // other four moods share back_normal.
        d->back[m] = cabImage(doc, g, m == 4 ? "back_angry" : "back_normal", 49, 66);
    }
    d->wheels[0] = cabImage(doc, g, "wheels_side", 28, 72);
    d->wheels[1] = cabImage(doc, g, "wheels_top", 43, 72);
    d->wheels[2] = cabImage(doc, g, "wheels_back", 43, 72);
    // The eight frameMods numbers are read by index into modifier.
    for (int i = 0; i < 8; ++i) d->modifier[i] = GetTSCNumber(doc, g, "frameMods", i);
    // The cab squashes and stretches by these fractions of its size.
    d->max_xscale = GetTSCNumberIn(doc, g, "max_xscale", 0, 1);
    d->max_yscale = GetTSCNumberIn(doc, g, "max_yscale", 0, 1);
    d->max_yoffset = GetTSCPosition(doc, g, "max_yoffset");
    d->fixed_yoffset = GetTSCPosition(doc, g, "fixed_yoffset");
    d->id = GetTSCInt(doc, g, "id");
    return d;
}

constexpr std::array<LiftHandle, 7> cabLiftHandles = {
    {{45, 30}, {25, 50}, {25, 50}, {50, 30}, {25, 50}, {50, 50}, {75, 50}}};

}  // namespace

// The models are cleared first, so a reload replaces them. When none is read, the throw comes
// before the lift pictures load, which leaves them untouched.
void TCabDef::loadDefs(const std::string& file) {
    cabDefinitions.clear();
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, file);
    ForEachTSCRecord(doc, "cabs", "q", 100, "c",
                     [&](const std::string& group) { cabDefinitions.push_back(readModel(doc, group)); });
    if (cabDefinitions.empty()) throw DataError("ERROR: " + file + " defines no cab model");
    // The cab's own handles from cabLiftHandles; the assistants load the same files with theirs.
    loadLiftImages(liftImages, cabLiftHandles);
}

void loadLiftImages(LiftImages& into, const std::array<LiftHandle, 7>& handles) {
    static const char* const files[7] = {
        "gfx/cabs/down_top.png",  "gfx/cabs/side_bot.png",   "gfx/cabs/side_top.png",   "gfx/cabs/up_top.png",
        "gfx/cabs/updwn_bot.png", "gfx/cabs/2_side_bot.png", "gfx/cabs/2_side_top.png",
    };
    // Files and handles pair by index over all seven slots.
    for (size_t i = 0; i < into.size(); ++i) {
        into[i] = platform::loadImage(files[i]);
        platform::setImageHandle(into[i], handles[i].x, handles[i].y);
    }
}

TCabDef* TCabDef::findByID(int id) {
    for (auto& d : cabDefinitions) {
        platform::diagnosticf("%d\n", d->id);
        if (d->id == id) return d.get();
    }
    // An unknown id falls back to the first model; null comes back only while no model is loaded.
    return cabDefinitions.empty() ? nullptr : cabDefinitions.front().get();
}

// currentFrame counts degrees, advancing 6 per unit of frameDelta, or 12 while the player's taxi
// has zadowolenie 2, and m is its sine. Width follows m, while height follows the sine 90 degrees
// later, so stretch and squash alternate. For example, with max_xscale 0.1 at m = 1, xs = 1.1 ×
// 0.85 = 0.935.
void TCab::update() {
    constexpr double toRad = 3.14159265358979323846 / 180.0;
    const TTaxi* player = playerTaxi();
    float k = player && player->zadowolenie == 2 ? 12.0f : 6.0f;
    currentFrame = int(float(currentFrame) + k * frameDelta);
    m = float(std::sin(currentFrame * toRad));
    // m is still updated for a cab without a model; only the scales and offset need cd.
    if (!cd) return;
    xs = (cd->max_xscale * m + 1.0f) * cabScale;
    ys = cabScale * (cd->max_yscale * float(std::sin((currentFrame + 90) * toRad)) + 1.0f);
    // The bounce is clipped to three quarters of its reach, flattening its ends: a max_yoffset of
    // 4 at m = 1 gives 3, not 4.
    yoff = std::clamp(cd->max_yoffset * m, -0.75f * std::fabs(cd->max_yoffset), 0.75f * std::fabs(cd->max_yoffset));
}
