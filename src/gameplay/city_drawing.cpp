// The city through the draw queue: ground pieces under everything, decor and
// buildings sorted by their foot, the hovered building grown, and the blue
// corner marks around a passenger's destination.
#include "frame/mouse.h"
#include "frame/zbuffer.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "platform/draw.h"

namespace {

constexpr int kGroundLayer = 0;
constexpr int kCityLayer = 4;
constexpr float kHoverScale = 1.1f;

// Missing pictures are skipped here, so a building kind without a shadow, or an unloaded decor
// picture, queues nothing.
void queue(int layer, const platform::Image& img, float x, float y) {
    if (img) zBuffer->addImage(layer, img, x, y, 1, 1.0f, 255, 255, 255, 0, 1.0f, 1.0f, -1, 0);
}

void queuePlacements(int layer, const std::vector<TDekor>& placements,
                     const std::vector<platform::Image>& pictures) {
    // Placement ids count from 1 into the picture list: with 5 pictures, id 3 draws pictures[2],
    // while id 0, negative ids and ids above 5 are skipped.
    for (const TDekor& d : placements)
        if (d.id >= 1 && size_t(d.id) <= pictures.size())
            queue(layer, pictures[size_t(d.id) - 1], float(d.x), float(d.y));
}

// Grown by a tenth about the picture's middle rather than about its handle.
void queueGrown(const platform::Image& img, float x, float y) {
    // The hovered picture is queued at scale 1.1 on both axes, with 0 where the plain queue passes
    // 1 as the fifth argument.
    TZBufferItem* it = zBuffer->addImage(kCityLayer, img, x, y, 0, 1.0f, 255, 255, 255, 0, kHoverScale,
                                         kHoverScale, -1, 0);
    // Half the width is taken in integers before the handle is subtracted: a picture 101 wide with
    // handle x 20 gives -(50 - 20) × 0.05 = -1.5 for ax.
    it->ax = -(float(platform::imageWidth(img) / 2) - platform::imageHandleX(img)) * 0.05f;
    it->ay = -(float(platform::imageHeight(img) / 2) - platform::imageHandleY(img)) * 0.05f;
}

}  // namespace

void TMiasto::rysujDekoryZwykle() const {
    queuePlacements(kGroundLayer, mapa->pozycjeGround, ground);
    queuePlacements(kCityLayer, mapa->pozycjeDekorow, dekory);
}

// The pointer kept in over is matched against the live list, and a building counts as grown only
// if it has a picture and is either tinted (kolor below 255) or lit as a destination.
const TObiekt* TMiasto::grownBuilding() const {
    for (const auto& o : mapa->listaObiektow)
        if (o.get() == over && o->tdo && o->tdo->img && (o->kolor < 255 || o->podswietl)) return o.get();
    return nullptr;
}

// The pointer outline and its info mode are set only for a grown building; otherwise the mouse
// state is left as it was.
void TMiasto::outlinePointerOverBuilding() {
    if (!grownBuilding()) return;
    mouse->setOutline(200, 150, 150);
    mouse->onOverInfo = 2;
}

void TMiasto::rysujObiekty() const {
    // Looked up once, before the loop, so each building is compared with the same answer.
    const TObiekt* grown = grownBuilding();
    for (const auto& o : mapa->listaObiektow) {
        // A building with no kind gets neither shadow nor picture.
        if (!o->tdo) continue;
        const float x = float(o->x), y = float(o->y);
        queue(kGroundLayer, o->tdo->shadow, x, y);
        if (o.get() == grown) queueGrown(o->tdo->img, x, y);
        else queue(kCityLayer, o->tdo->img, x, y);
    }
}

// The lit flags are set even when the building has no kind; only the corner marks need its
// picture.
void TMiasto::markDestination(TObiekt& destination) {
    destination.podswietl = 1;
    podswietlWybranyObiekt = 1;
    if (!destination.tdo) return;
    const platform::Image& img = destination.tdo->img;
    // The picture's top-left corner is its position minus its handle, truncated toward zero: x 300
    // with handle x 40.5 gives 259.
    const float px = float(int(float(destination.x) - platform::imageHandleX(img)));
    const float py = float(int(float(destination.y) - platform::imageHandleY(img)));
    const float w = float(platform::imageWidth(img)), h = float(platform::imageHeight(img));
    // The four marks go to the top-left, top-right, bottom-left and bottom-right corners of the
    // picture's rectangle, in selectorBlue's order 0 to 3.
    queue(kCityLayer, selectorBlue[0], px, py);
    queue(kCityLayer, selectorBlue[1], px + w, py);
    queue(kCityLayer, selectorBlue[2], px, py + h);
    queue(kCityLayer, selectorBlue[3], px + w, py + h);
}

// Drawn at once rather than queued, so it lies under whatever the queue draws later in the frame.
void TMiasto::drawBackground() const {
    if (mapa->bgImg) platform::drawImage(mapa->bgImg, 0, 0);
}
