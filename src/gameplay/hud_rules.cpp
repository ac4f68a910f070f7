// The display's rules: the day's forms, the summary's reveal and the gear lever.
#include "gameplay/hud_rules.h"

#include <algorithm>

#include "frame/degrees.h"

void THudRules::newDay() {
    czyRysowacCele = 1;
    podmienDane = 1;
}

void THudRules::openSummary() {
    czyRysowacLevelSummary = 1;
    endFormP = starsP = endFormCounter = 0.0f;
    count = 0;
}

bool THudRules::advanceSummary(float delta) {
    // The panel opens by 0.02 per unit of delta, so at delta 1 it takes 50 frames. The stars and
    // the counter wait until it is full.
    endFormP = std::min(1.0f, endFormP + 0.02f * delta);
    if (endFormP < 1.0f) return false;
    starsP = std::min(1.0f, starsP + 0.02f * delta);
    starsA = sinDeg(starsP * 90);
    starsS = sinDeg((1 - starsP) * 90) + 1;
    // At delta 1 the counter passes 1 after about fifty frames, then restarts from 0, so each
    // reveal step is one true return.
    endFormCounter += 0.02f * delta;
    if (endFormCounter <= 1) return false;
    ++count;
    endFormCounter = 0;
    return true;
}

void THudRules::stepGear() {
    // The phase moves by gearDir each frame and stays within 0 to 1. While gearDir is 0 nothing
    // moves and the position stays.
    gearPhase = std::clamp(gearPhase + gearDir, 0.0f, 1.0f);
    const float target = gearLevels[gearNewPos];
    if ((gearDir < 0 && gearPhase <= target) || (gearDir > 0 && gearPhase >= target)) {
        gearPos = gearNewPos;
        gearDir = 0;
    }
}

void THudRules::gearUp() {
    // Up lowers the index. At 0.04 per frame, one level (0.5 apart) takes about 13 frames.
    gearNewPos = std::max(0, gearNewPos - 1);
    if (gearNewPos < gearPos) gearDir = -0.04f;
}

void THudRules::gearDown() {
    gearNewPos = std::min(gearMaxPos, gearNewPos + 1);
    if (gearNewPos > gearPos) gearDir = 0.04f;
}

float THudRules::gearIconFade() const {
    if (gearDir == 0) return -1.0f;
    const float level = gearLevels[gearNewPos];
    // Falls from 1 when the knob is half a phase away to 0 at the target. For example, moving down
    // to level 1.0 with the phase at 0.7 gives b = 0.6.
    const float b = gearDir > 0 ? (level - gearPhase) / 0.5f : (gearPhase - level) / 0.5f;
    return std::clamp(b, 0.0f, 1.0f);
}
