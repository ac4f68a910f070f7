// The display's pictures, loaded once at start-up and only read after: the
// top bar's, the dashboard's, the clock's, the goals form's and the summary's.
#pragma once
#include <memory>

#include "platform/draw.h"

struct THudPictures {
    // Top bar, goal bar and money.
    platform::Image tlo, dol, tipCatchImg, whitething, div, bar;
    platform::Image scoreFont[10], centsFont[10];
    platform::Image dolar, podkreslenie, menu, menuTlo;
    platform::Image paski[6][2];  // the goal bar's segments: each goal's colour, dim then bright

    // Dashboard: wheel, needles, free seat, fuel and combo dials, gear lever.
    platform::Image kierownica;
    platform::Image wskazowki[2];  // the combo needle, then the fuel needle
    platform::Image emptySeat;
    platform::Image gas[4];     // the tank, its E and F marks, its hue
    platform::Image combos[6];  // the combo dial's hue and its five segments
    platform::Image comboImg[4];  // the combo words 2x to 5x
    platform::Image zegarImg, comboMulti[4];  // the combo dial's plate and multipliers; nothing draws them
    platform::Image gearBase, gearStick, gearTop[2], gearIcons[6];

    // Clock.
    platform::Image clockBg, clockSep, clockDigits[10];

    // Goals form and summary.
    platform::Image goalsSplash, goalPurple, scoreLabels[4];
    platform::Image endFormBack, endFormBar, levelFail, gradeStars[6];
};

// Every picture of the display, read from the program folder.
std::shared_ptr<const THudPictures> loadHudPictures();
