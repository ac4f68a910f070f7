// Inside the platform layer only: what an image holds. The pixels stay in
// memory beside the texture: they are the collision mask, the source of pixel
// buffers, and let the texture be rebuilt when the renderer changes.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/draw.h"

namespace platform {

struct ImageData {
    int sheetW = 0, sheetH = 0;
    std::vector<uint32_t> pixels;  // the whole sheet, 0xAARRGGBB
    int cellW = 0, cellH = 0;
    int firstCell = 0, frames = 1;
    float handleX = 0, handleY = 0;
    int flags = 0;

    SDL_Texture* texture = nullptr;
    uint32_t textureGeneration = 0;
    bool textureStale = true;
    bool opaque = false;  // every pixel of the sheet is opaque; known once the texture is made
    bool smoothing = false;  // the texture samples smoothly; see drawTexturePart
    // A kept image: its texture is an opaque render target, its pixels are
    // only there; drawnInto says the texture holds a drawing.
    bool kept = false;
    bool drawnInto = false;
    // A software renderer's copy with a tint in its pixels (see software_tint.cpp);
    // its key is the tint as 0xRRGGBBAA, 0 for none yet.
    SDL_Texture* tinted = nullptr;
    uint32_t tintedGeneration = 0;
    uint32_t tintedKey = 0;
    // The sheet's colours times their own alpha, 0xAARRGGBB, for blending
    // and adding it by our own code (see software_blend.cpp and
    // software_lights.cpp); empty until wanted, emptied when pixels change.
    std::vector<uint32_t> premultiplied;

    ImageData() = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;
    ~ImageData();

    // An empty picture's one frame is no frame to draw or test.
    bool validFrame(int frame) const { return frame >= 0 && frame < frames && cellW > 0 && cellH > 0; }
    // Top-left corner of a frame's cell in the sheet: cells run left to right,
    // then on to the next row.
    SDL_Point cellOrigin(int frame) const;
    bool opaqueAt(int frame, int x, int y) const;
    const std::vector<uint32_t>& premultipliedPixels();
    // The texture for the current renderer, made or refreshed on demand; null without a display.
    SDL_Texture* currentTexture();

private:
    SDL_Texture* keptTexture();
};

}  // namespace platform
