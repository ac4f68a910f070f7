// A client's waiting and riding steps, bubbles, fare, tips, voices and its
// simulation for the stop planner.
#include "frame/global_snd.h"
#include "frame/sparks.h"
#include "gameplay/klient.h"

#include <algorithm>
#include <cmath>

#include "gameplay/cab_services.h"
#include "gameplay/obiekt.h"
#include "gameplay/route.h"
#include "gameplay/route_lengths.h"
#include "platform/clock.h"
#include "platform/random.h"

std::string TDKlient::getPickUpTxt(int row) const {
    // Rows run 0 to 2; a row out of range, or one with no texts, gives an empty string.
    if (row < 0 || row > 2 || txtPickUp[row].empty()) return "";
    const auto& texts = txtPickUp[row];
    return texts[platform::rndInt(0, int(texts.size()) - 1)];
}

std::string TDKlient::getDropOffTxt(int row) const {
    if (row < 0 || row > 2 || txtDropOff[row].empty()) return "";
    const auto& texts = txtDropOff[row];
    return texts[platform::rndInt(0, int(texts.size()) - 1)];
}

void TDKlient::playSoundFromList(const std::vector<platform::Sound>& list) {
    if (list.empty()) return;
    // The random pick runs from 1 to the list size and is then shifted down to an index.
    int r = platform::rndInt(1, int(list.size()));
    globalSnd->playRozmowa(list[r - 1]);
}

// Level 0, a late or lost mood, takes the late drop-off voices.
void TDKlient::soundDropOff(int level) { playSoundFromList(level == 0 ? sfxLateDropOff : sfxDropOff); }

void TDKlient::SoundWaiting() {
    uint32_t now = platform::millis();
    // time belongs to the kind, so the 100 ms gap holds across every client of that kind.
    if (now - time < 100) return;
    playSoundFromList(sfxWaiting);
    time = now;
}

void TDKlient::SoundTranzit2() { playSoundFromList(sfxTransit); }

void TKlient::stepSecond(uint32_t now) {
    // lastTimer is set to now rather than moved on by 1000, so the milliseconds beyond a full
    // second are dropped.
    ++czasOczekiwania;
    lastTimer = now;
}

void TKlient::updateBubble(uint32_t now) {
    // Below mood 0.5 the bubble picks from 2 to 5 every 500 ms; when the pick equals the current
    // bubble it moves up by one, capped at 5. For example, bubble 3 with r = 1 gives 4. A mood of
    // 0.7 shows bubble 1 and a happy one shows 0.
    if (stanEmocjonalny < 0.5f && now >= bubbleMS) {
        bubbleMS = now + 500;
        int r = platform::rndInt(0, 3);
        bubble = bubble == r + 2 ? std::min(std::max(bubble + 1, 2), 5) : r + 2;
    }
    if (stanEmocjonalny >= 0.5f) bubble = 1;
    if (stanEmocjonalny > MOOD_ONTIME) bubble = 0;
}

void TKlient::update() {
    uint32_t now = platform::millis();
    if (now - lastTimer >= 1000) {
        stepSecond(now);
        // This test uses the mood from before this frame's update; the transit voice plays only
        // once per client.
        if (stanEmocjonalny <= MOOD_LATE && !byloPonownie) {
            wDrodze();
            byloPonownie = 1;
        }
    }
    stanEmocjonalny = moodAfter(czasOczekiwania, typ->patience);
    updateBubble(now);
}

int TKlient::updateInCab() {
    uint32_t now = platform::millis();
    if (now - lastTimer >= 1000) stepSecond(now);
    // Waited seconds are scaled by the tires modifier and then lowered by the tires boost before
    // they are set against the in-car patience.
    float f = float(czasOczekiwania) * cabServices->getTiresHappyMod() -
              cabServices->getTiresHappyBoost();
    stanEmocjonalny = moodAfter(f, typ->patienceInCar);
    updateBubble(now);
    return stanEmocjonalny == MOOD_LOST;
}

void TKlient::prepareForAutoRouter() {
    // The planner starts from the seconds since the client was born, not from czasOczekiwania.
    aCzas = int((platform::millis() - narodzony) / 1000);
    aStan = stanEmocjonalny;
    aDead = 0;
    aInCab = 0;
}

void TKlient::updateInAutoRouter(int distance) {
    waitInAutoRouter(aCzas, aStan, distance, aInCab ? typ->patienceInCar : typ->patience);
    aDead = aStan == MOOD_LOST;
}

float TKlient::podajZysk(int kind) const {
    if (typ && typ->id == KIND_NO_FARE) return 0.0f;
    float length = obiekt ? routeLengths->dlugosc(*obiekt, punktDocelowy) : float(kNoRouteLength);
    float mod = cabServices->getSeatsCostMod();
    // A length of 400 gives 90 times the seats modifier for kind 1 and 25 times it for any other
    // kind.
    return kind == 1 ? (length / 10 + 50) * mod : (length / 20 + 5) * mod;
}

int TKlient::podajTipsy() const { return tipsInRow(tipsRow(aStan)); }

int TKlient::tipsInRow(int row) const {
    if (!typ || typ->id == KIND_NO_FARE) return 0;
    const std::array<int, 3>& coins = row == 2 ? typ->tipsAngry : row == 1 ? typ->tipsNormal : typ->tipsHappy;
    // The coin counts are weighted 3, 2 and 1, so a row of {2, 1, 0} gives 8.
    return 3 * coins[0] + 2 * coins[1] + coins[2];
}

void TKlient::czekanie() {
    if (typ) typ->SoundWaiting();
}

void TKlient::wysiadka() {
    if (typ) typ->soundDropOff(_poziomEmocji());
}

void TKlient::wDrodze() {
    if (typ) typ->SoundTranzit2();
}

int TKlient::_poziomEmocji() const {
    if (stanEmocjonalny <= MOOD_LATE) return 0;
    if (stanEmocjonalny < MOOD_ONTIME) return 1;
    return 2;
}

void TKlient::generateBornParticles() {
    if (!obiekt) return;
    // The ring has a radius of 15 and is centred 25 pixels above the building's point; each spark
    // moves outward along its angle.
    const float cx = float(obiekt->cxp), cy = float(obiekt->cyp) - 25, radius = 15;
    constexpr double toRad = 3.14159265358979323846 / 180.0;
    auto emit = [&](double degrees, int r, int g, int b) {
        double a = degrees * toRad;
        float x = float(int(cx + radius * std::cos(a))), y = float(int(cy + radius * std::sin(a)));
        const platform::Image& img = particleImages[size_t(platform::rndInt(0, 1))];
        TSpark::Create(img, x, y, 1.0f, 50, r, g, b, platform::BLEND_LIGHT, 0)
            ->setVelocity(float(std::cos(a)), float(std::sin(a)));
    };
    // 72 green sparks fall at angles i times a random factor from 1 to 5, so they cluster at low
    // angles. Then 36 white sparks mark every 10 degrees of the circle.
    for (int i = 1; i <= 360 / 5; ++i) {
        double r = platform::rnd(1.0, 5.0);
        emit(i * r, 0, platform::rndInt(200, 255), 0);
    }
    for (int i = 1; i <= 360 / 10; ++i) emit(i * 10.0, 255, 255, 255);
}
