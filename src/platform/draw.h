// Stateful 2-D drawing: colour, alpha, blend, rotation, scale and image handle
// persist between calls. Images have animation frames (cells left to right),
// keep an alpha mask for pixel-exact collision, and may be null (drawn as nothing).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct ImageData;
using Image = std::shared_ptr<ImageData>;

enum ImageFlags : int {
    IMG_FILTER = 1,   // smooth scaling; without it, nearest pixel
    IMG_MASK = 2,     // pure black is transparent in images without an alpha channel
    IMG_DEFAULT = IMG_FILTER | IMG_MASK,
};

enum Blend : int { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };

// A missing or unreadable file gives a null image and a diagnostic line.
Image loadImage(const std::string& path, int flags = IMG_DEFAULT);
Image loadAnimImage(const std::string& path, int cellW, int cellH, int firstCell, int cellCount,
                    int flags = IMG_DEFAULT);
Image createImage(int w, int h, int frames = 1, int flags = IMG_DEFAULT);
// A picture of 0 by 0 pixels with one frame: there, but it draws nothing.
Image emptyImage();
// A picture with its handle at the centre of its frame, as most sprites are drawn.
Image loadCentredImage(const std::string& path, int flags = IMG_DEFAULT);

int imageWidth(const Image& img);   // of one frame; 0 for null
int imageHeight(const Image& img);
int imageFrames(const Image& img);
void setImageHandle(const Image& img, float x, float y);
void midHandleImage(const Image& img);
float imageHandleX(const Image& img);
float imageHandleY(const Image& img);

void setColor(int r, int g, int b);
void getColor(int& r, int& g, int& b);
void setAlpha(float a);  // clamped to 0..1 when used
float getAlpha();
void setBlend(int mode);
int getBlend();
void setRotation(float degrees);
float getRotation();
void setScale(float sx, float sy);  // negative mirrors
void getScale(float& sx, float& sy);

// Positions are logical (origin added). Rotation and scale act about the handle.
void drawImage(const Image& img, float x, float y, int frame = 0);
void drawImageRect(const Image& img, float x, float y, float w, float h, int frame = 0);
void drawSubImageRect(const Image& img, float x, float y, float w, float h,
                      float sx, float sy, float sw, float sh, int frame = 0);
// A picture added as light, as BLEND_LIGHT draws it, with its own place,
// frame, tint, fade, rotation and scale.
struct Light {
    const Image* img = nullptr;
    float x = 0, y = 0;
    int frame = 0;
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    float rotation = 0, scaleX = 1, scaleY = 1;
};
// Many lights at once, in no set order: added light sums the same in any.
// The drawing state is as it was afterwards.
void drawLights(const Light* lights, size_t count);

void drawRect(float x, float y, float w, float h, bool filled = true);
void drawLine(float x1, float y1, float x2, float y2);
void drawOval(float x, float y, float w, float h);

// The logical area (x, y, w, h) of the frame being drawn, as a new image.
Image grabImage(float x, float y, int w, int h);

// Pixel buffers: RGBA, row-major, one frame.
struct Pixmap {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    uint32_t read(int x, int y) const { return pixels[size_t(y) * w + x]; }
    void write(int x, int y, uint32_t argb) { pixels[size_t(y) * w + x] = argb; }
};
Pixmap createPixmap(int w, int h);
Pixmap imagePixmap(const Image& img, int frame = 0);
Image imageFromPixmap(const Pixmap& pm, int flags = IMG_DEFAULT);
void updateImage(const Image& img, const Pixmap& pm, int frame = 0);

// Pixel-exact: true when an opaque pixel of one frame overlaps one of the other,
// with both images at their handles, unrotated and unscaled.
bool imagesCollide(const Image& a, float ax, float ay, int af, const Image& b, float bx, float by,
                   int bf);
bool imageRectCollide(const Image& img, float x, float y, int frame, float rx, float ry, float rw,
                      float rh);

}  // namespace platform
