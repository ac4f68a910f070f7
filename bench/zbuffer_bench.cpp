// The draw queue against drawing directly: 2,000 mixed images and texts per
// frame, queued, sorted and drawn through TZBuffer, or the same draws made
// straight to the platform in the queue's final order; and the queue's own
// cost without drawing. Headless display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frame/my_button.h"
#include "frame/zbuffer.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/random.h"

namespace {

// One draw of the scene: layer 0 to 14, image index 0 to 3 into Scene::images, colour channels 0
// to 255 and alpha 0.2 to 1.0.
struct Draw {
    int layer;
    float x, y;
    int r, g, b;
    float alpha;
    int image;  // -1 for text
    std::string text;
};

struct Scene {
    std::vector<platform::Image> images;
    BitmapFontPtr font;
    std::vector<Draw> draws;

    Scene() {
        // The last argument 0 keeps any video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        platform::useSteppedClock(0);  // present() then does not pace to 60 fps
        platform::openDisplay(800, 600, false);
        platform::setVirtualResolution(800, 600);
        for (int size : {8, 16, 24, 32}) {
            platform::Pixmap pm = platform::createPixmap(size, size);
            // The pictures are plain white, so the colour set before a draw alone decides what it
            // shows.
            for (uint32_t& p : pm.pixels) p = 0xFFFFFFFF;
            images.push_back(platform::imageFromPixmap(pm, 0));
        }
        font =
            platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt");
        // A fixed seed gives the same 2,000 draws on every run; every tenth one (i % 10 == 0) is a
        // text, 200 in all.
        platform::MinStdRandom rng(7);
        for (int i = 0; i < 2000; ++i) {
            bool text = i % 10 == 0;
            draws.push_back({rng.range(0, 14), float(rng.range(0, 780)), float(rng.range(0, 580)),
                             rng.range(0, 255), rng.range(0, 255), rng.range(0, 255),
                             float(rng.uniform(0.2, 1.0)), text ? -1 : rng.range(0, 3),
                             text ? "$" + std::to_string(i) : ""});
        }
        sorted = draws;
        // Stable sort by layer rank; within one rank the draws are ordered by key, except on layer
        // 1, where they keep the order they were added in.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Draw& a, const Draw& b) {
            return layerRank(a.layer) < layerRank(b.layer) ||
                   (layerRank(a.layer) == layerRank(b.layer) && a.layer != 1 && key(a) < key(b));
        });
    }
    static int layerRank(int layer) {
        // Layer 12 ranks 6 and layers 6 to 11 rank one higher, so layer 12 sorts between layers 5
        // and 6; for example, layer 11 ranks 12.
        return layer == 12 ? 6 : layer > 5 && layer < 12 ? layer + 1 : layer;
    }
    // Row-major screen position: x 10, y 2 gives 1,610.
    static int key(const Draw& d) { return int(d.x + d.y * 800); }

    std::vector<Draw> sorted;  // the order the queue draws in
};

// Built on the first call, so the display is opened once and shared by all three benchmarks.
Scene& scene() {
    static Scene s;
    return s;
}

// Every draw of the scene into the queue, in the scene's order.
void queueAll(TZBuffer& queue, const Scene& s) {
    for (const Draw& d : s.draws) {
        if (d.image < 0)
            queue.addBMText(d.layer, d.text, d.x, d.y, s.font, 0, d.alpha, d.r, d.g, d.b, 0, 1, 1,
                            0, 0);
        else
            queue.addImage(d.layer, s.images[size_t(d.image)], d.x, d.y, 0, d.alpha, d.r, d.g, d.b,
                           0, 1, 1, -1, 0);
    }
}

void BM_QueuedThroughZBuffer(benchmark::State& state) {
    Scene& s = scene();
    TZBuffer queue;
    // Fifteen layers, one for each layer number 0 to 14 that the draws use.
    queue.setup(15);
    for (auto _ : state) {
        queueAll(queue, s);
        queue.sortAllLayers();
        queue.drawAllLayers();
        platform::present();
    }
}

void BM_QueueOnly(benchmark::State& state) {
    Scene& s = scene();
    TZBuffer queue;
    queue.setup(15);
    for (auto _ : state) {
        queueAll(queue, s);
        queue.sortAllLayers();
        // The queue is emptied without drawing, so the next pass starts empty and only queueing
        // and sorting are timed.
        queue.clearAllLayers();
    }
}

void BM_DrawnDirectly(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        // Colour and alpha are set before every draw, in the sorted order.
        for (const Draw& d : s.sorted) {
            platform::setAlpha(d.alpha);
            platform::setColor(d.r, d.g, d.b);
            if (d.image < 0)
                TMyButton::drawMyText(d.text, int(d.x), int(d.y), s.font, 1);
            else
                platform::drawImage(s.images[size_t(d.image)], d.x, d.y);
        }
        platform::present();
    }
}

}  // namespace

BENCHMARK(BM_QueuedThroughZBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueOnly)->Unit(benchmark::kMicrosecond);
