// Drawing clients: a waiting client at its building (bubble, face, the icon
// of its destination) and a passenger's seat portrait on the dashboard.
#include "gameplay/cab_services.h"
#include "gameplay/klienci.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/queued_image.h"
#include "gameplay/taxi_manager.h"
#include "platform/clock.h"

namespace {

bool playerHeadsFor(TObiekt* b) {
    const TTaxi* cab = playerTaxi();
    return cab && b && cab->maObiektNaTrasie(b);
}

int faceFor(float mood) {
    int face = 0;
    if (mood <= MOOD_ONTIME) face = 1;
    if (mood <= MOOD_LATE) face = 2;
    return face;
}

void queueAt(int layer, const platform::Image& img, float x, float y, float alpha, int z, float scale = 1.0f) {
    QueuedImage q;
    q.layer = layer;
    q.img = img;
    q.x = x;
    q.y = y;
    q.alpha = alpha;
    q.sx = q.sy = scale;
    q.setZ = true;
    q.z = z;
    queueImage(q);
}

// A seat's card on the dashboard: the bubble shrunk to the seat's width, so
// three riders' cards stand side by side, with the destination's icon in it.
constexpr float kSeatCardWidth = 56.0f;  // seats stand 62 apart
constexpr float kSeatCardTop = 520.0f;
constexpr float kSeatIconScale = 0.8f;
constexpr float kBubbleBodyShare = 0.42f;  // the middle of a bubble's body, its tail below

platform::Image iconOf(const TObiekt* b) { return b && b->tdo ? b->tdo->iconImg : nullptr; }

}  // namespace

void TKlient::updateLook() { klatka = faceFor(stanEmocjonalny); }

void TKlient::rysuj() const {
    if (!obiekt || !typ) return;
    float a = playerHeadsFor(obiekt) || zabieraAsystent >= 0 ? 0.5f : 1.0f;
    float cx = float(obiekt->cxp), cy = float(obiekt->cyp);
    int z = obiekt->cxp + (obiekt->y + 5) * 800;
    queueAt(7, bubbleImages[size_t(bubble) % bubbleImages.size()], cx - 10, cy - 18, a, z);
    queueAt(7, typ->img[size_t(klatka)], cx, cy, 1.0f, z + 5);
    queueAt(7, iconOf(punktDocelowy), cx - 34, cy - 52, a, z + 10);
    if (zabieraAsystent >= 0) queueAt(7, cabServices->assistantIcon(zabieraAsystent), cx - 52, cy - 34, 1.0f, z + 11);
}

void TKlient::stepSeatBlink() {
    if (!typ || miasto->stanGry == stan::inLevelMenu) return;
    uint32_t now = platform::millis();
    if (now < time) return;
    time = now + 500;
    ++switch_;
}

void TKlient::rysujNaDesce(int x, int y) const {
    if (!typ) return;
    int face = faceFor(stanEmocjonalny);
    float c = 1.0f;
    if (switch_ > 6 && miasto->stanGry != stan::inLevelMenu) c = switch_ % 2 == 0 ? 0.0f : 1.0f;
    if (playerHeadsFor(punktDocelowy)) c = 0.35f;
    const platform::Image& card = bubbleImages[size_t(bubble) % bubbleImages.size()];
    const float w = float(platform::imageWidth(card)), h = float(platform::imageHeight(card));
    const float scale = w > 0 ? kSeatCardWidth / w : 1.0f;
    const float left = float(x) - kSeatCardWidth / 2;
    const float cardX = left + platform::imageHandleX(card) * scale;
    queueAt(6, card, cardX, kSeatCardTop + platform::imageHandleY(card) * scale, c, x + y * 800, scale);
    queueAt(6, typ->img[size_t(face)], float(x), float(y), 1.0f, x + (y + 5) * 800);
    queueAt(6, iconOf(punktDocelowy), float(x), kSeatCardTop + h * scale * kBubbleBodyShare, c, x + (y + 1) * 800,
            kSeatIconScale);
}

void TKlienci::updateLooks() {
    for (TKlient* k : waitingClients) k->updateLook();
}

void TKlienci::rysujWszystkich() const {
    for (TKlient* k : waitingClients) k->rysuj();
    platform::setColor(255, 255, 255);
}
