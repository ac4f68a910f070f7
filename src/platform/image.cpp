// Images: loading, frames and handles, pixel buffers, and pixel-exact collision.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/diagnostics.h"
#include "platform/image_data.h"
#include "platform/named_in.h"
#include "platform/picture_decode.h"
#include "platform/sdl_display.h"
#include "platform/software_modulation.h"

namespace platform {

// Each texture is destroyed only when its generation matches the current renderer's and a renderer
// still exists, so a pointer left over from an earlier renderer is never handed to SDL.
ImageData::~ImageData() {
    // A texture of a renderer that is gone was freed with it.
    if (texture && textureGeneration == detail::rendererGeneration() && detail::renderer())
        SDL_DestroyTexture(texture);
    if (tinted && tintedGeneration == detail::rendererGeneration() && detail::renderer()) SDL_DestroyTexture(tinted);
}

// Example: sheetW 100 and cellW 32 give 3 columns, with the last 4 pixels unused; firstCell 2 and
// frame 2 give cell 4, which is at (32, cellH). Callers check validFrame first, so cellW is never
// zero here.
SDL_Point ImageData::cellOrigin(int frame) const {
    int columns = std::max(1, sheetW / cellW);
    int cell = firstCell + frame;
    return SDL_Point{(cell % columns) * cellW, (cell / columns) * cellH};
}

// x and y are relative to the frame's cell and are not range-checked, so callers keep them inside
// it. Any alpha above zero counts as solid, so half-transparent edges collide.
bool ImageData::opaqueAt(int frame, int x, int y) const {
    SDL_Point at = cellOrigin(frame);
    return (pixels[size_t(at.y + y) * sheetW + at.x + x] >> 24) != 0;
}

// The result is built once and cached; updateImage empties it so that the next call rebuilds it.
// Each colour channel is scaled by its pixel's alpha through detail::times, and the alpha byte is
// kept as it is.
const std::vector<uint32_t>& ImageData::premultipliedPixels() {
    if (!premultiplied.empty()) return premultiplied;
    premultiplied.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        uint32_t p = pixels[i], a = p >> 24;
        premultiplied[i] = a << 24 | detail::times((p >> 16) & 0xFF, a) << 16 |
                           detail::times((p >> 8) & 0xFF, a) << 8 | detail::times(p & 0xFF, a);
    }
    return premultiplied;
}

// A texture from an earlier renderer is dropped without being freed, and its pixels are uploaded
// again. Opacity is rescanned only when the pixels may have changed. The texture's format depends
// on that opacity, so a change in opacity forces a new texture.
SDL_Texture* ImageData::currentTexture() {
    SDL_Renderer* r = detail::renderer();
    if (!r) return nullptr;
    if (texture && textureGeneration != detail::rendererGeneration()) {
        texture = nullptr;  // belonged to a renderer that is gone
        textureStale = true;
        drawnInto = false;
    }
    if (kept) return keptTexture();
    bool nowOpaque = opaque;
    if (textureStale)
        nowOpaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
    // The texture format cannot change after creation, so the old texture is discarded and rebuilt
    // in the other format.
    if (texture && nowOpaque != opaque) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    opaque = nowOpaque;
    if (!texture) {
        // An opaque picture has no alpha channel: a software renderer fades
        // such a picture by a whole-picture alpha far faster.
        texture = SDL_CreateTexture(r, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STATIC, sheetW, sheetH);
        if (!texture) return nullptr;
        textureGeneration = detail::rendererGeneration();
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // The new texture starts with nearest sampling, and smoothing is kept in step with it.
        // Marking the texture stale makes the block below upload the pixels into it.
        smoothing = false;
        textureStale = true;
    }
    if (textureStale) {
        // The pitch is 4 bytes per 0xAARRGGBB pixel. With RGB888 the alpha byte is ignored, which
        // is why this format is used only when every alpha is 0xFF.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), sheetW * 4);
        textureStale = false;
    }
    return texture;
}

// A kept image draws into a render target, and its pixels are never uploaded to it. The target is
// made once and reused until currentTexture drops it because the renderer's generation changed.
SDL_Texture* ImageData::keptTexture() {
    if (texture) return texture;
    texture = detail::opaqueTarget(sheetW, sheetH);
    if (!texture) return nullptr;
    textureGeneration = detail::rendererGeneration();
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    smoothing = false;
    return texture;
}

namespace {

// The image takes the pixels it is given, so that a loaded picture is never
// held twice.
Image makeImage(int sheetW, int sheetH, int cellW, int cellH, int firstCell, int frames, int flags,
                std::vector<uint32_t> pixels) {
    auto img = std::make_shared<ImageData>();
    img->sheetW = sheetW;
    img->sheetH = sheetH;
    img->cellW = cellW;
    img->cellH = cellH;
    img->firstCell = firstCell;
    img->frames = frames;
    img->flags = flags;
    img->pixels = std::move(pixels);
    return img;
}

// A colour key counts as alpha, so keyed pixels stay transparent rather than being forced opaque
// below.
bool hasAlphaChannel(const SDL_Surface* s) {
    return SDL_ISPIXELFORMAT_ALPHA(s->format->format) || SDL_HasColorKey(const_cast<SDL_Surface*>(s));
}

// The file's pixels as 0xAARRGGBB, copied from the decoded picture straight
// into the vector the image keeps; without an alpha channel and with
// IMG_MASK, pure black becomes transparent.
bool decodeFile(const std::string& path, int flags, int& w, int& h, std::vector<uint32_t>& out) {
    // The destination surface wraps the memory of out, so the blit writes straight into the
    // image's vector. Blend mode NONE copies the source pixels instead of blending them over the
    // zeroed buffer. On failure out may be partly filled, and the caller discards it.
    SDL_Surface* loaded = decodePicture(path);
    if (!loaded) return false;
    w = loaded->w;
    h = loaded->h;
    out.assign(size_t(w) * h, 0);
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool alpha = hasAlphaChannel(loaded);
    // Keyed pixels are left out of the copy, and stay transparent.
    const bool copied = into && SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE) == 0 &&
                        SDL_BlitSurface(loaded, nullptr, into, nullptr) == 0;
    SDL_FreeSurface(into);
    SDL_FreeSurface(loaded);
    if (!copied) return false;
    // Example: a black pixel without alpha becomes 0xFF000000, and with IMG_MASK it becomes 0,
    // which is fully transparent.
    if (!alpha) {
        for (uint32_t& p : out) {
            p |= 0xFF000000u;
            if ((flags & IMG_MASK) && (p & 0xFFFFFFu) == 0) p = 0;
        }
    }
    return true;
}

}  // namespace

Image loadImage(const std::string& path, int flags) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!decodeFile(path, flags, w, h, pixels)) {
        diagnostic("Cannot load image " + shortenedPath(path) + namedIn() + "\n");
        return nullptr;
    }
    // A whole picture is one frame whose cell is the entire sheet.
    return makeImage(w, h, w, h, 0, 1, flags, std::move(pixels));
}

Image loadAnimImage(const std::string& path, int cellW, int cellH, int firstCell, int cellCount,
                    int flags) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!decodeFile(path, flags, w, h, pixels)) {
        diagnostic("Cannot load image " + shortenedPath(path) + namedIn() + "\n");
        return nullptr;
    }
    // Partial cells at the right and bottom edges are ignored. Example: a 100x64 sheet with 32x32
    // cells has 3*2=6 cells; firstCell 4 with cellCount 5 gives 2 frames. A zero or negative cell
    // size gives no cells, so null is returned.
    int cells = (cellW > 0 && cellH > 0) ? (w / cellW) * (h / cellH) : 0;
    int frames = std::min(cellCount, cells - firstCell);
    if (firstCell < 0 || frames <= 0) {
        diagnosticf("Image %s has no cells of %d by %d from cell %d\n", shortenedPath(path).c_str(), cellW, cellH,
                    firstCell);
        return nullptr;
    }
    return makeImage(w, h, cellW, cellH, firstCell, frames, flags, std::move(pixels));
}

Image createImage(int w, int h, int frames, int flags) {
    if (w <= 0 || h <= 0 || frames <= 0) return nullptr;
    // The frames sit side by side in a single row, so the sheet is w*frames wide, and every pixel
    // starts fully transparent.
    return makeImage(w * frames, h, w, h, 0, frames, flags, std::vector<uint32_t>(size_t(w) * frames * h, 0));
}

// Its zero-sized cell fails validFrame, so drawing and collision skip it.
Image emptyImage() { return makeImage(0, 0, 0, 0, 0, 1, IMG_DEFAULT, {}); }

int imageWidth(const Image& img) { return img ? img->cellW : 0; }
int imageHeight(const Image& img) { return img ? img->cellH : 0; }
int imageFrames(const Image& img) { return img ? img->frames : 0; }

// The handle is subtracted from a draw position (see place), so it names the point of the cell
// that lands on the given coordinates.
void setImageHandle(const Image& img, float x, float y) {
    if (!img) return;
    img->handleX = x;
    img->handleY = y;
}

void midHandleImage(const Image& img) {
    if (img) setImageHandle(img, img->cellW * 0.5f, img->cellH * 0.5f);
}

Image loadCentredImage(const std::string& path, int flags) {
    Image img = loadImage(path, flags);
    midHandleImage(img);
    return img;
}

float imageHandleX(const Image& img) { return img ? img->handleX : 0.0f; }
float imageHandleY(const Image& img) { return img ? img->handleY : 0.0f; }

Image grabImage(float x, float y, int w, int h) {
    std::vector<uint32_t> pixels;
    if (!detail::readLogicalArea(x, y, w, h, pixels)) return nullptr;
    // On success the area is treated as whole pixels, w by h.
    return makeImage(w, h, w, h, 0, 1, IMG_FILTER, std::move(pixels));
}

Pixmap createPixmap(int w, int h) {
    Pixmap pm;
    // Negative sizes are clamped to zero and give an empty pixmap.
    pm.w = std::max(0, w);
    pm.h = std::max(0, h);
    pm.pixels.assign(size_t(pm.w) * pm.h, 0);
    return pm;
}

Pixmap imagePixmap(const Image& img, int frame) {
    if (!img || !img->validFrame(frame)) return Pixmap{};
    Pixmap pm = createPixmap(img->cellW, img->cellH);
    SDL_Point at = img->cellOrigin(frame);
    // The copy goes one row at a time because rows of a cell lie sheetW pixels apart in the sheet.
    for (int y = 0; y < pm.h; ++y)
        std::memcpy(&pm.pixels[size_t(y) * pm.w], &img->pixels[size_t(at.y + y) * img->sheetW + at.x],
                    size_t(pm.w) * 4);
    return pm;
}

Image imageFromPixmap(const Pixmap& pm, int flags) {
    if (pm.w <= 0 || pm.h <= 0) return nullptr;
    // pm is const, so its pixels are copied into the new image rather than moved.
    return makeImage(pm.w, pm.h, pm.w, pm.h, 0, 1, flags, pm.pixels);
}

void updateImage(const Image& img, const Pixmap& pm, int frame) {
    if (!img || !img->validFrame(frame)) return;
    SDL_Point at = img->cellOrigin(frame);
    // Only the top-left overlap of the pixmap and the cell is copied; the rest of the cell keeps
    // its old pixels.
    int w = std::min(pm.w, img->cellW), h = std::min(pm.h, img->cellH);
    for (int y = 0; y < h; ++y)
        std::memcpy(&img->pixels[size_t(at.y + y) * img->sheetW + at.x], &pm.pixels[size_t(y) * pm.w],
                    size_t(w) * 4);
    // Every derived form is invalidated: the texture is uploaded again, key 0 forces the tinted
    // copy to be rebuilt, and the premultiplied pixels are recomputed on demand.
    img->textureStale = true;
    img->tintedKey = 0;
    img->premultiplied.clear();
}

namespace {

struct Placed {
    const ImageData* img;
    int frame, left, top;
};

// The cell's top-left corner is rounded down to a whole pixel. Example: x 10.7 with handleX 16
// gives floor(-5.3) = -6.
Placed place(const Image& img, float x, float y, int frame) {
    return Placed{img.get(), frame, int(std::floor(x - img->handleX)),
                  int(std::floor(y - img->handleY))};
}

}  // namespace

bool imagesCollide(const Image& a, float ax, float ay, int af, const Image& b, float bx, float by,
                   int bf) {
    if (!a || !b || !a->validFrame(af) || !b->validFrame(bf)) return false;
    Placed pa = place(a, ax, ay, af), pb = place(b, bx, by, bf);
    // This is the overlap of the two cells in screen pixels. If they do not overlap, x0 >= x1 or
    // y0 >= y1 and the loops never run. The work grows with the area of the overlap.
    int x0 = std::max(pa.left, pb.left), x1 = std::min(pa.left + a->cellW, pb.left + b->cellW);
    int y0 = std::max(pa.top, pb.top), y1 = std::min(pa.top + a->cellH, pb.top + b->cellH);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a->opaqueAt(af, x - pa.left, y - pa.top) && b->opaqueAt(bf, x - pb.left, y - pb.top))
                return true;
    return false;
}

bool imageRectCollide(const Image& img, float x, float y, int frame, float rx, float ry, float rw,
                      float rh) {
    if (!img || !img->validFrame(frame) || rw <= 0 || rh <= 0) return false;
    Placed p = place(img, x, y, frame);
    // The rectangle is widened outward to whole pixels. Example: rx 2.5 with rw 1 tests columns 2
    // and 3, since x0 is 2 and x1 is ceil(3.5) = 4.
    int x0 = std::max(p.left, int(std::floor(rx))), x1 = std::min(p.left + img->cellW, int(std::ceil(rx + rw)));
    int y0 = std::max(p.top, int(std::floor(ry))), y1 = std::min(p.top + img->cellH, int(std::ceil(ry + rh)));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            if (img->opaqueAt(frame, xx - p.left, yy - p.top)) return true;
    return false;
}

}  // namespace platform
