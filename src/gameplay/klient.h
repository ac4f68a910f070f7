// Clients: the kinds read from "data/clients.tsc" (faces, patience, tips,
// voices, caption texts) and one client waiting at a building or riding in a
// cab, with its mood, its bubbles, its fare and its planner simulation.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/sound.h"

class TObiekt;
class TTaxi;

// The only values a mood takes. Moods are stored as float and compared with
// these float constants, so 0.7 compares equal to 0.7.
constexpr float MOOD_HAPPY = 1.0f;
constexpr float MOOD_ONTIME = 0.7f;
constexpr float MOOD_LATE = 0.3f;
constexpr float MOOD_LOST = 0.0f;

// The kind that pays no fare.
constexpr int KIND_NO_FARE = 8;

class TDKlient {
public:
    int id = 0;
    std::array<platform::Image, 3> img;  // contented, neutral, cross
    std::array<int, 3> patience{};
    std::array<int, 3> patienceInCar{};
    int bravity = 0;
    std::array<int, 3> tipsHappy{}, tipsNormal{}, tipsAngry{};
    std::vector<platform::Sound> sfxWaiting, sfxDropOff, sfxLateDropOff, sfxTransit, sfxCarTreat;
    std::array<std::vector<std::string>, 3> txtPickUp, txtDropOff;  // rows: contented, neutral, cross
    int pickUpsTxtN = -1, dropOffTxtN = -1;
    uint32_t time = 0;

    virtual ~TDKlient() = default;
    void soundDropOff(int level);
    void SoundWaiting();
    void SoundTranzit2();
    void playSoundFromList(const std::vector<platform::Sound>& list);
    std::string getPickUpTxt(int row) const;
    std::string getDropOffTxt(int row) const;
};

class TKlient {
public:
    int id = 0;
    int czasOczekiwania = 0;
    uint32_t lastTimer = 0;
    uint32_t blinkTime = 0;
    int _blink = 0;
    TDKlient* typ = nullptr;
    float stanEmocjonalny = 0;
    TObiekt* obiekt = nullptr;
    TObiekt* punktDocelowy = nullptr;
    TTaxi* bedzieZabranyPrzez = nullptr;
    int zabieraAsystent = -1;
    int bubble = 0;
    uint32_t bubbleMS = 0;
    uint32_t narodzony = 0;
    int klatka = 0;
    int byloPonownie = 0;
    int bonusPrzyznany = 0;
    int soundTime = 0;
    float aStan = 0;
    int aCzas = 0;
    int aDead = 0;
    int aInCab = 0;
    int switch_ = 0;  // "switch" is a keyword
    uint32_t time = 0;

    virtual ~TKlient() = default;
    // The face shown at the building follows the mood; the pointer is tested against it.
    void updateLook();
    // A passenger's seat portrait blinks from its sixth half-second on.
    void stepSeatBlink();
    void rysuj() const;
    // The passenger's card on the dashboard: the face at (x, y) and above it
    // the bubble, fitted to the seat's width, holding the destination's icon.
    void rysujNaDesce(int x, int y) const;
    void playWaitingSound() {}
    void resetBlinkTime() {}
    void update();
    int updateInCab();
    void prepareForAutoRouter();
    void updateInAutoRouter(int distance);
    float podajZysk(int kind) const;
    int podajTipsy() const;
    // The tip estimate in a tips row (0 contented, 1 neutral, 2 cross).
    int tipsInRow(int row) const;
    void czekanie();
    void wysiadka();
    void wDrodze();
    int _poziomEmocji() const;
    void generateBornParticles();

private:
    void stepSecond(uint32_t now);
    void updateBubble(uint32_t now);
};

// The mood after a waited time against a patience triple: the later step wins.
template <typename T>
float moodAfter(T waited, const std::array<int, 3>& steps) {
    float m = MOOD_HAPPY;
    if (waited > T(steps[0])) m = MOOD_ONTIME;
    if (waited > T(steps[1])) m = MOOD_LATE;
    if (waited > T(steps[2])) m = MOOD_LOST;
    return m;
}

// The tips row of a mood: 0.7 still tips as contented.
inline int tipsRow(float mood) {
    if (mood <= MOOD_LATE) return 2;
    return mood < MOOD_ONTIME ? 1 : 0;
}

// A driven length in the planner's simulated wait: a second per 45 pixels,
// and the mood only falls.
inline void waitInAutoRouter(int& czas, float& stan, int distance, const std::array<int, 3>& patience) {
    czas += distance / 45;
    stan = std::min(stan, moodAfter(czas, patience));
}
