// An encyclopedia entry's row: its hover box and its drawing.
#include "frontend/game_item.h"

#include <algorithm>

#include "frame/mouse.h"
#include "player/award_list.h"

// Both frames are shared by every entry; draw puts them at x + 4, four pixels right of the
// thumbnail's point.
platform::Image TGameItem::itemOverFrame, TGameItem::itemPickedFrame;

namespace {
constexpr int kBox = 100;
constexpr float kThumbnailScale = 0.8f;
}  // namespace

// Both sides are fitted, so an image also fits a box that is not square.
float scaleToFit(const platform::Image& image, int width, int height) {
    const int w = platform::imageWidth(image), h = platform::imageHeight(image);
    float k = 1;
    // A 200 by 50 image in a 100 by 100 box gets 0.5 from its width and keeps it, since its height
    // already fits; k only shrinks, so small images are never enlarged.
    if (w > width) k = std::min(k, float(width) / float(w));
    if (h > height) k = std::min(k, float(height) / float(h));
    return k;
}

float TGameItem::thumbnailScale() const { return scaleToFit(img, kBox, kBox); }

int TGameItem::update(int x, int y) const {
    const float k = thumbnailScale();
    // Half sizes of the fitted thumbnail: a 200 by 50 image at 0.5 gives 50 and 12.5, so the hit
    // box is the fitted size, not the 0.8 drawn size.
    const float hw = platform::imageWidth(img) * k / 2, hh = platform::imageHeight(img) * k / 2;
    return mouse->x > x - hw && mouse->x < x + hw && mouse->y > y - hh && mouse->y < y + hh ? 1 : 0;
}

void TGameItem::draw(int x, int y, bool isOver, bool isPicked) const {
    platform::setAlpha(1);
    if (isOver && !isPicked) platform::drawImage(itemOverFrame, float(x + 4), float(y));
    if (isPicked) platform::drawImage(itemPickedFrame, float(x + 4), float(y));
    // Award entries draw their award's locked or held picture, but the scale still comes from img,
    // so both are sized by the list thumbnail.
    const platform::Image& thumbnail = !obj ? img : isLocked ? obj->locked : obj->img;
    const float k = kThumbnailScale * thumbnailScale();
    platform::setScale(k, k);
    platform::drawImage(thumbnail, float(x), float(y));
    // Reset so later drawing is not scaled by this thumbnail.
    platform::setScale(1, 1);
}
