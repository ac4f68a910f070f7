// Stand-in for the heads-up display until it lands: the level clock and its
// end, the goals and the score, the goals form and the level summary as
// flags, Escape and the menu button. It draws nothing.
#pragma once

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
    int czyRysowacLevelSummary = 0;
    int podmienDane = 0;
    int highestCombo = 0;
    int customersTotal = 0;
    int manualFilling = 0, nieHappy = 0, hotSpotUsed = 0, collectorUsed = 0;
    int cashFromFares = 0, cashFromTips = 0, stopedAtGasStation = 0, bylNiezadowolony = 0;
    int amazingCatch = 1;
    unsigned clockDue = 0;  // the next level-clock tick, in milliseconds

    // Escape (or quitting, with "cheats.txt" beside the game) and the menu
    // button; the goals form's "1" and the summary's continue.
    void update();
    void menuStart();
    void menuButtonPressed() { menuStart(); }
    bool powerUpsAllowed() const;
    void goalsOk();
    void summaryContinue();

    void sprawdzZakonczenie();
    void startSummary();
    void dodajPunkty(float amount);
    int sprawdzIleGwiazdek() const;
    void wyczyscStatystyki();
    void checkIfDeveloper() {}
    void ustawCele();
    void checkPowerUps() {}

    void rysuj() {}
    void rysujCele() {}
    void rysujPorade() {}
    void rysujHelpTip() {}
    void rysujPodsumowanieLevelu() {}
};

extern THUD* hud;

// A modal dialog holds the level: the menu and the power-ups stay shut.
bool dialogHoldsLevel();
