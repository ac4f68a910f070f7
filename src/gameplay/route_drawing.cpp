// Drawing the route: the trails' dots over the streets and the numbered stop
// signs, with the pictures they use.
#include <string>

#include "gameplay/mapa.h"
#include "gameplay/paths.h"
#include "gameplay/queued_image.h"
#include "gameplay/street.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"

namespace {

// The stop sign's picture on layer 5 at the sign's place shifted by dx, dy, tinted.
QueuedImage sign(const platform::Image& img, const TStopSign& s, float dx, float dy, const TRGB& tint) {
    QueuedImage q;
    q.layer = 5;
    q.img = img;
    q.x = float(s.x) + dx;
    q.y = float(s.y) + dy;
    q.r = tint.r;
    q.g = tint.g;
    q.b = tint.b;
    q.sx = q.sy = s.s;  // an even enlargement under the pointer
    return q;
}

}  // namespace

void TStreetPaths::drawAll() const {
    for (const TStreetLeg& leg : lista) {
        for (const TStreetPath& piece : leg) {
            // Pieces with dir 0 or more take the left lane, the others the right.
            int lane = piece.dir >= 0 ? LANE_LEFT : LANE_RIGHT;
            forEachTrailDot(piece, [&](float a) {
                QueuedImage q;
                q.layer = 1;
                // Without a street loader the dot has no picture.
                q.img = streetLoader ? streetLoader->dot : nullptr;
                q.x = float(piece.s->calcPos(a, 0, lane));
                q.y = float(piece.s->calcPos(a, 1, lane));
                q.alpha = 0.2f;
                q.r = piece.color.r;
                q.g = piece.color.g;
                q.b = piece.color.b;
                queueImage(q);
            });
        }
    }
}

void TMapa::rysujUlice() const { paths->rysujDrogeDoCelu(); }

void TPaths::wgrajGfx() {
    // Index 0 is the sign's base and index 1 the part tinted with the stop's colour.
    stopSignImg[0] = platform::loadCentredImage("gfx/roads/stops/gui_stop_base_1.png");
    stopSignImg[1] = platform::loadCentredImage("gfx/roads/stops/gui_stop_color_1.png");
    for (int i = 0; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        // Big numerals start at 1, as single digits serve stops 1 to 9; small ones 0 to 9 make up
        // two digits.
        if (i > 0) stopNumbersBig[i] = platform::loadCentredImage("gfx/roads/stops/bignum-" + n + ".png");
        stopNumbersSmall[i] = platform::loadCentredImage("gfx/roads/stops/smallnum-" + n + ".png");
    }
}

void TPaths::rysujDrogeDoCelu() const {
    const TRGB white = TRGB::stworz(255, 255, 255);
    int i = 0;
    for (const auto& s : stopSignsList) {
        ++i;
        queueImage(sign(stopSignImg[0], *s, 0, 0, white));
        // Stops 1 to 7 take colors[0] to colors[6]; later stops stay white.
        queueImage(sign(stopSignImg[1], *s, 0, 0, i <= 7 ? colors[size_t(i - 1)] : white));
        if (i <= 9) {
            QueuedImage n = sign(stopNumbersBig[size_t(i)], *s, -2, -1, white);
            // Raises the numeral's sort key by 1600 over the sign's.
            n.zRaise = 1600;
            queueImage(n);
        } else {
            // Stop 23: tens digit 2 goes 6 left and units digit 3 goes 4 right; the % 10 keeps one
            // digit past 99.
            QueuedImage tens = sign(stopNumbersSmall[size_t(i / 10 % 10)], *s, -6, -1, white);
            QueuedImage units = sign(stopNumbersSmall[size_t(i % 10)], *s, 4, -1, white);
            tens.zRaise = units.zRaise = 1800;
            queueImage(tens);
            queueImage(units);
        }
    }
    // Scale and colour back to plain for whatever draws next.
    platform::setScale(1, 1);
    platform::setColor(255, 255, 255);
}
