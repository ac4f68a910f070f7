// The in-level heads-up display and the level's result: the top bar with the
// money, the goal bar and the menu button, the clock, the dashboard with the
// horn wheel, gear lever, combo and fuel meters; the goals form before play,
// the score and its goal flags, the level clock and its end check, the
// level's statistics and the level summary with its continue and retry.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/color.h"
#include "frame/fonts.h"
#include "gameplay/hud_gauge.h"
#include "gameplay/hud_pictures.h"
#include "gameplay/hud_rules.h"
#include "gameplay/level_figures.h"
#include "platform/draw.h"

class TForm;
class THelpTip;
struct QueuedImage;

class THUD {
public:
    // The pictures, loaded once by wgrajGfx and shared read-only; empty
    // until then, so a display that loads nothing draws nothing.
    std::shared_ptr<const THudPictures> pictures = std::make_shared<const THudPictures>();

    // Top bar, goal bar and money.
    float whitethingY = 7.0f;
    float blinkA = 0.0f, dBlinkA = 1.0f;
    int barWidth = 323;
    int overMenu = 0;

    // Dashboard: wheel, gear lever, combo and fuel meters.
    static constexpr int bottomBarTop = 510;
    static constexpr int comboDialX = 593, comboDialY = 516;  // the dial's top left
    float kierownicaRot = 0.0f;
    THudGauge fuelGauge, comboGauge;  // the tank, E and F marks; the combo dial's glow and segments
    TColorHLS comboColors[5];
    int comboStep = 0;
    int oldCombo = 1;
    float fMigA = 0.0f, dfMigA = 1.0f;

    // Hint texts.
    BitmapFontPtr fontPorada, font;
    float turboA = 0.0f, dTurboA = 0.0f;
    std::string txtTurbo, txtPoradaPropaganda, txtPoradaHotSpot;
    std::string txtRightClick, txtRightClickTitle;  // the right-click help
    std::string txtScore[5], txtScoreTitle, txtLevelFailed;
    std::string txtHelpTipCatch, txtClickHelp, txtTipsTitle;

    // The goals form, the summary and the gear lever as the rules stand;
    // the goals' figures are in levelFigures.
    THudRules rules;

    // Goals form.
    std::shared_ptr<TForm> goalsForm;

    // Level summary.
    std::shared_ptr<TForm> levelEndForm;
    std::vector<int> dayAwards;  // awards the finished day earned, their pop-ups not yet shown

    // The help-strip tip showing now: it holds the clock and the countdown.
    THelpTip* actTip = nullptr;

    // Loading, once at start-up: pictures, fonts, texts and the summary form.
    void wgrajGfx();
    void wczytajHelpTips();
    // A new summary form for the loaded level.
    void loadLevelEndForm();

    // The frame's update: turbo text, blink, menu button and Escape, the
    // goals form or the summary, the gear lever.
    void update();
    // The look-only animations, stepped once a frame after the level's
    // update: the goal bar's marker, the wheel's turn with the horn, the
    // combo dial's glow with its sound, the fuel gauge's blink.
    void updateLooks();
    void menuStart();
    void menuButtonPressed() { menuStart(); }
    bool powerUpsAllowed() const;
    void goalsOk();

    // Goals and score.
    void ustawCele();
    int checkIfDeveloper();
    void dodajPunkty(float amount);
    // A fare paid and a tip coin caught, by whoever earned them: the money
    // counted in its share and added to the score, as dodajPunkty does.
    void farePaid(int cash);
    void tipCaught(int cash);
    // The level's grade: the highest goal reached, -1 for none.
    int sprawdzIleGwiazdek() const;
    void wyczyscStatystyki();
    void checkPowerUps();

    // Clock and end.
    void sprawdzZakonczenie();
    // Nobody rides in the player's cab, nobody waits, no assistant carries
    // anyone, and the last drop-off is a few ticks back.
    bool czyDostarczonoWszystkich() const;
    // The clock has reached the level's time (the tick that passes the
    // limit puts it back to the limit, so it never stands beyond it).
    bool timeIsUp() const { return levelFigures.values().czasGry >= levelFigures.values().czas; }
    void startSummary();

    // Summary: its rows revealed, its sparks stepped.
    void updateSummary();
    // The next rows shown when their time comes, with sparks thrown over them.
    void revealSummary();
    void podmienDaneNaFormularzu();
    void rysujPodsumowanieLevelu() const;
    void rysujPrzegranyLevel(float alpha) const;
    // The summary's labels and buttons for the day as it stands.
    void settleSummaryForm();
    void summaryContinue();
    void summaryRetry();
    // The finished day counted into the player in memory, for the one save
    // that follows: its statistics and record and, for a passed day, the
    // awards it earned, its money and its progress.
    void countDay();
    // The award checks of a passed day, each award due held (holdAward).
    void dajAwardy();
    // An award the day earned: the player's at once, its pop-up kept for
    // the summary's button.
    void holdAward(int id);
    // The pop-ups of the awards the day earned, in the order they came.
    void showDayAwards();

    // Drawing.
    void rysuj() const;
    void rysujCele() const;
    void rysujPorade() const;
    int hintsBase() const;
    // The help strip's top while it shows: it is drawn over the whole scene.
    std::optional<int> helpStripTop() const;
    void rysujHelpTip() const;
    void drawPorada(const std::string& text, int y = 480) const;
    void rysujTurbo(int y) const;
    void rysujZegar() const;
    void rysujKierownice() const;
    void rysujBiegi() const;
    void rysujComboMeter() const;
    void rysujFuelMeter() const;
    void pokazPunkty(int value, int digits, int x, int y, int kind, int centre) const;
    void updateGear();

    // Shown values, for the drawing and its tests.
    // The four clock digits of the remaining time: minutes then seconds.
    void clockDigitsShown(int out[4]) const;
    // The fuel needle's angle in degrees and the tank's share, for a fuel and a capacity.
    static int fuelNeedleAngle(float fuel, float capacity);

private:
    void setUpGauges();
    // The caption and sound of a goal just reached; nothing for -1.
    void announceGoal(int reached);
    void queueGoalBar() const;
    void stepWheel();
    void cutComboMeter();
    void stepComboGlow();
    void stepFuelBlink();
    void update_turbo();
    void updateBlink();
    void updateGoalsForm();
    void updateSummaryButtons();
    void gearSetAlpha(QueuedImage& item) const;
};

extern THUD* hud;

// A modal dialog holds the level: the menu and the power-ups stay shut.
bool dialogHoldsLevel();

// The five small star rows beside the goals, drawn by the goals form and the
// stage goals screen; loaded once with the stage goals screen.
extern std::array<platform::Image, 5> smallStarImages;
void loadSmallStarImages();
