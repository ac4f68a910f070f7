// The stage goals screen over the world map: a chosen day's caption, its
// five money goals and, for a day already played, its best score and stars;
// the player plays it or goes back to the map.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "frame/fonts.h"
#include "frame/form.h"
#include "frame/my_button.h"
#include "frontend/map_stage.h"

class TStageScore {
public:
    std::shared_ptr<TForm> goalsForm;
    TMyButton2::List buttons;  // loaded with the screen, neither drawn nor used
    platform::Image back;
    float alpha = 0, dAlpha = 0;
    int wynik = 0;  // 1 play, 0 back
    float tAlpha = 0, tdAlpha = 0;
    std::string clicked;
    std::shared_ptr<TMapStage> stage;
    int level = 1;
    std::string score, stars = "-1";
    int _notShowBest = 1;
    std::array<int, 5> goals{};
    std::array<std::string, 5> txtGoals;
    BitmapFontPtr font, titleFont;

    void setup();
    void prepare(const std::shared_ptr<TMapStage>& marker, int day, int passed);
    // 1 play, 0 back.
    int mainloop(const std::shared_ptr<TMapStage>& marker, int day, int passed);
    void update();
    void draw() const;
    // After a frame: the buttons' clicks set the result and start the fade out.
    void readButtons();
    bool done() const { return alpha == 0 && dAlpha == 0; }

    // The star picture (of the map's six) for a day record's stars, -1 for none.
    static int starImageFor(int recordStars);

private:
    void _drawback() const;
    void _drawSummary() const;
    void _drawLevelGoals() const;
};

extern TStageScore* stageScore;
