// Stand-in for the heads-up display until it lands: the level clock and its
// end, the goals and the score, the goals form that starts the countdown, the
// level summary as a flag, Escape and the menu button. Of the display it
// draws only the goals form.
#pragma once
#include <memory>

#include "platform/draw.h"

class TForm;

// The money earned in the level being played.
extern float levelScore;

class THUD {
public:
    int czas = 0;     // the level time in seconds
    int czasGry = 0;  // seconds played
    int goals[5] = {0, 0, 0, 0, 0};
    int gvalue[5] = {0, 0, 0, 0, 0};
    int gachieved[5] = {0, 0, 0, 0, 0};
    int czyRysowacCele = 0;  // the goals form shows
    std::shared_ptr<TForm> goalsForm;
    int czyRysowacLevelSummary = 0;
    int podmienDane = 0;
    int highestCombo = 0;
    int customersServed = 0, customersTotal = 0, customersLost = 0;
    int earlyPickups = 0, ontimePickups = 0, latePickups = 0;
    int earlyDropoffs = 0, ontimeDropoffs = 0, lateDropoffs = 0;
    int responseTimes[4] = {0, 0, 0, 0};
    int odOstatniegoZrzutu = 0;  // clock ticks still to wait after the last drop-off
    int manualFilling = 0, nieHappy = 0, hotSpotUsed = 0, collectorUsed = 0;
    int cashFromFares = 0, cashFromTips = 0, stopedAtGasStation = 0, bylNiezadowolony = 0;
    int amazingCatch = 1;
    int actTip = 0;  // a help tip shows and holds the clock and the countdown
    platform::Image emptySeat;  // the dashboard's free-seat mark
    unsigned clockDue = 0;  // the next level-clock tick, in milliseconds

    // Escape (or quitting, with "cheats.txt" beside the game) and the menu
    // button; while the goals form shows, the form and its "1", which hands
    // over to the countdown; the summary's continue.
    void update();
    void menuStart();
    void menuButtonPressed() { menuStart(); }
    bool powerUpsAllowed() const;
    void goalsOk();
    void summaryContinue();

    void sprawdzZakonczenie();
    // Nobody rides in the player's cab, nobody waits, and the last drop-off
    // is a few ticks back.
    bool czyDostarczonoWszystkich() const;
    bool levelTimeOver() const { return czasGry >= czas; }
    void startSummary();
    void dodajPunkty(float amount);
    int sprawdzIleGwiazdek() const;
    void wyczyscStatystyki();
    void checkIfDeveloper() {}
    // The goals of the loaded day into `gvalue` and onto a new goals form.
    void ustawCele();
    void checkPowerUps() {}

    void rysuj() {}
    void rysujCele();
    void rysujPorade() {}
    void rysujHelpTip() {}
    void rysujPodsumowanieLevelu() {}
};

extern THUD* hud;

// A modal dialog holds the level: the menu and the power-ups stay shut.
bool dialogHoldsLevel();
