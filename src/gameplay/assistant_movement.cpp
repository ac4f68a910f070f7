// An assistant drives as the cab does, at the plain cab's speed, along its
// own trail; arriving at its current stop ends the route.
#include "frame/delta_time.h"
#include "gameplay/assistant.h"
#include "gameplay/lane_movement.h"

namespace {

// Without streetPathsASS there is no trail to look up, so the result is null rather than a lookup.
TStreetPath* ownTrail(TAssistant& a, const std::string& streetId) {
    return streetPathsASS ? streetPathsASS->getPath(a.typ, streetId) : nullptr;
}

}  // namespace

void TAssistant::ustawKierunekPoczatkowy() {
    lanes::setInitialDirection(*this, aktualneZadanie ? aktualneZadanie->obiekt : nullptr);
}

void TAssistant::obliczDT() { lanes::step(*this, 2.0f * frameDelta); }

int TAssistant::checkDestReached(float target) const { return lanes::destReached(*this, target); }

void TAssistant::wykonajRuch() {
    // Without a task or a current section there is nothing to drive toward, so the frame does
    // nothing.
    if (!aktualneZadanie || !aktualnyOdcinek) return;
    const TStreet* street = lanes::streetOf(aktualnyOdcinek);
    // The trail piece of the street being driven is taken before obliczDT moves the assistant,
    // then handed to sectionChange.
    lanes::HeldPiece piece = lanes::holdPiece(street ? ownTrail(*this, street->id) : nullptr);
    obliczDT();
    bool arrived = false;
    TObiekt* stop = aktualneZadanie->obiekt;
    // Arrival needs the stop to lie on this very section and checkDestReached to report non-zero
    // at the stop's position.
    if (stop && stop->odcinek == aktualnyOdcinek->id && checkDestReached(stop->pos)) {
        dotarlDo = stop;
        pobierzNastepnyOdcinek();
        arrived = true;
    }
    // On arrival sectionChange is not called at all and placeOnLane is told no hand-over happened.
    bool handedOver = !arrived && lanes::sectionChange(*this, piece, ownTrail);
    lanes::placeOnLane(*this, handedOver);
}

void TAssistant::pobierzNastepnyOdcinek() {
    if (lanes::handOver(*this)) return;
    // arrive runs only when handOver reports nothing and a task remains.
    if (aktualneZadanie) arrive();
}
