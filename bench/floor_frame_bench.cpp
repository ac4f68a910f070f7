// The floor the frame benchmarks are weighed against: a bare SDL program that
// presents one 800 by 600 picture letterboxed onto 1920 by 1080, on the video
// and render drivers the environment names (dummy and SDL's software renderer
// unless told otherwise), and nothing of the game. Its window is shown, as the
// game's is: an X server spends time on presenting into a shown window.
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "game_day.h"

namespace {

struct Floor {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
};

// A picture with something in every pixel, so no driver can skip it.
SDL_Texture* stripedPicture(SDL_Renderer* renderer) {
    std::vector<uint32_t> pixels(800 * 600);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 600);
    if (picture) SDL_UpdateTexture(picture, nullptr, pixels.data(), 800 * 4);
    return picture;
}

Floor openFloor() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Floor floor;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return floor;
    floor.window = SDL_CreateWindow("floor", 0, 0, 1920, 1080, 0);
    if (floor.window) floor.renderer = SDL_CreateRenderer(floor.window, -1, 0);
    if (floor.renderer) floor.picture = stripedPicture(floor.renderer);
    return floor;
}

void present(const Floor& floor) {
    const SDL_Rect box{240, 0, 1440, 1080};
    SDL_SetRenderDrawColor(floor.renderer, 0, 0, 0, 255);
    SDL_RenderClear(floor.renderer);
    SDL_RenderCopy(floor.renderer, floor.picture, nullptr, &box);
    SDL_RenderPresent(floor.renderer);
}

}  // namespace

static void BM_FloorFrame1080(benchmark::State& state) {
    static const Floor floor = openFloor();
    if (!floor.picture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    measureFrames(state, [] { present(floor); });
}
BENCHMARK(BM_FloorFrame1080)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));
