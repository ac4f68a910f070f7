// Drawing a cab: the bouncing body over its wheels in the view of its facing,
// the lift cabin on the ski maps' cable streets, the refuelling mark, and the
// player's dashboard of passenger seats.
#include <algorithm>

#include "frame/mouse.h"
#include "gameplay/hud.h"
#include "gameplay/klient.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/lane_movement.h"
#include "gameplay/queued_image.h"
#include "gameplay/taxi_manager.h"

namespace {

constexpr int kCabLayer = 4;

int moodIndex(int mood) { return std::clamp(mood, 0, 4); }

bool isSelected(const TTaxi* cab) { return playerTaxi() == cab; }

// Lift pictures by facing: left, up, right, down.
int liftPicture(int facing, bool upper) {
    switch (facing) {
        case 0: return upper ? 6 : 5;
        case 2: return upper ? 2 : 1;
        case 1: return upper ? 3 : 4;
        default: return upper ? 0 : 4;
    }
}

// The body where the cab stands on its lane, before its facing moves it.
void standOnLane(TCab& body, const TTaxi& cab) {
    body.x = cab.x - 8;
    body.y = cab.y + float(mapa ? mapa->offset_y : 0) + 18;
}

QueuedImage onLayer(int layer, const platform::Image& img, float x, float y) {
    QueuedImage q;
    q.layer = layer;
    q.img = img;
    q.x = x;
    q.y = y;
    return q;
}

}  // namespace

void TCab::drawBody(const platform::Image& wheel, float wx, float wy, const platform::Image& body, float bx,
                    float by, float sx) const {
    QueuedImage w = onLayer(kCabLayer, wheel, wx, wy);
    w.sx = sx;
    w.sy = ys;
    int wheelKey = queueImage(w);
    QueuedImage b = onLayer(kCabLayer, body, bx, by);
    b.sx = sx;
    b.sy = ys;
    b.setZ = true;
    b.z = wheelKey + 10;  // the body always covers its wheels
    dodajFuelIcon(queueImage(b));
}

void TCab::rysujWPrawo(int mood) const {
    drawBody(cd->wheels[0], x, y - 8, cd->side[moodIndex(mood)], x, y - 8 + cd->fixed_yoffset + yoff, xs);
}

void TCab::rysujWLewo(int mood) const {
    drawBody(cd->wheels[0], x, y - 8, cd->side[moodIndex(mood)], x, y - 8 + cd->fixed_yoffset + yoff, -xs);
}

void TCab::rysujWDol(int mood) const {
    drawBody(cd->wheels[1], x, y + 8, cd->front[moodIndex(mood)], x + 5, y + 5 + cd->fixed_yoffset + yoff, xs);
}

void TCab::rysujWGore(int mood) const {
    drawBody(cd->wheels[2], x, y + 8, cd->back[moodIndex(mood)], x + 5, y + 5 + cd->fixed_yoffset + yoff, xs);
}

void TCab::drawLift(int image, int raise) const {
    QueuedImage q = onLayer(kCabLayer, liftImages[image], x, y - 8 + cd->fixed_yoffset + yoff);
    q.sx = xs;
    q.sy = ys;
    q.zRaise = raise;
    queueImage(q);
}

void TCab::rysujWinde1(int facing) const { drawLift(liftPicture(facing, false), 0); }

void TCab::rysujWinde2(int facing) const { drawLift(liftPicture(facing, true), 4000); }

void TCab::dodajFuelIcon(int key) const {
    const TTaxi* player = playerTaxi();
    bool show = (player && player->fuel == 0.0f) || (mouse && mouse->id == 1);
    if (!show || !taxiManager) return;
    QueuedImage q = onLayer(kCabLayer, taxiManager->refuelingImg, float(int(x)), float(int(y - 8)));
    q.simple = 1;
    q.setZ = true;
    q.z = key + 1;
    queueImage(q);
}

int TTaxi::needALift() const { return lanes::needALift(*this); }

// The body's place follows the cab and its facing; the planner reads it too.
void TTaxi::updateLook() {
    if (!cab.cd) return;
    standOnLane(cab, *this);
    cab.update();
    switch (kierunek) {
        case 0: cab.x += 22; break;
        case 2: break;
        default: cab.x += 17; cab.y -= 12; break;
    }
}

void TTaxi::rysuj() const {
    if (!cab.cd) return;
    bool lift = needALift();
    if (lift) {
        // The cabin's lower part stands where the cab is, before its facing moves the body.
        TCab lower = cab;
        standOnLane(lower, *this);
        lower.rysujWinde1(kierunek);
    }
    switch (kierunek) {
        case 0: cab.rysujWLewo(zadowolenie); break;
        case 2: cab.rysujWPrawo(zadowolenie); break;
        case 1: cab.rysujWGore(zadowolenie); break;
        default: cab.rysujWDol(zadowolenie); break;
    }
    if (lift) cab.rysujWinde2(kierunek);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    if (isSelected(this)) rysujDeske();
}

// Seat portraits of the passengers, red corners round the destinations not
// yet queued, and empty-seat marks for the free seats.
void TTaxi::rysujDeske() const {
    int seatX = 300;
    for (TKlient* k : klienci) {
        k->rysujNaDesce(seatX, 600);
        seatX += 62;
        const TObiekt* d = k->punktDocelowy;
        if (!d || maObiektNaTrasie(k->punktDocelowy) || !d->tdo) continue;
        const platform::Image& pic = d->tdo->img;
        int left = int(float(d->x) - platform::imageHandleX(pic)), top = int(float(d->y) - platform::imageHandleY(pic));
        int w = platform::imageWidth(pic), h = platform::imageHeight(pic);
        const int corners[4][2] = {{left, top}, {left + w, top}, {left, top + h}, {left + w, top + h}};
        for (int c = 0; c < 4; ++c) {
            QueuedImage q = onLayer(5, miasto->selectorRed[c], float(corners[c][0]), float(corners[c][1]));
            q.simple = 1;
            queueImage(q);
        }
    }
    for (size_t seat = klienci.size(); seat < maxPassengers; ++seat, seatX += 62) {
        QueuedImage q = onLayer(6, hud->pictures->emptySeat, float(seatX - 10), 560);
        q.simple = 1;
        queueImage(q);
    }
}
