// The display's rules, apart from its pictures and places: whether the day's
// goals form shows and how many goals it offers, the level summary's opening
// and its row-by-row reveal, and the gear lever's positions. The display's
// update changes them through the named steps below; its drawing only reads them.
#pragma once

struct THudRules {
    // Goals form.
    int developer = 0;       // five goals: every stage has been passed
    int czyRysowacCele = 1;  // the goals form shows

    // Level summary.
    int czyRysowacLevelSummary = 0;
    int podmienDane = 1;  // the summary's labels still have to be filled
    float endFormP = 0.0f;  // the panel's opening, 0 to 1
    float starsP = 0.0f, starsA = 0.0f, starsS = 0.0f;  // the grade's rise: progress, alpha, scale
    float endFormCounter = 0.0f;  // toward the next reveal step
    int count = 0;  // reveal steps taken

    // Gear lever: positions 0 to gearMaxPos, the knob's phase between their levels.
    int gearPos = 2, gearNewPos = 2, gearMaxPos = 2;
    float gearPhase = 1.0f, gearDir = 0.0f;
    float gearLevels[3] = {0.0f, 0.5f, 1.0f};

    int goalsCount() const { return developer ? 5 : 4; }
    // The goals form or the summary stands over the level: no menu, no gear,
    // no power-up button under the pointer.
    bool formShows() const { return czyRysowacCele || czyRysowacLevelSummary; }
    // A new day: its goals form shows and its summary's labels wait to be filled.
    void newDay();

    // The summary opens from nothing.
    void openSummary();
    // One frame of the summary: the panel opens, then the grade rises and a
    // reveal step is taken every fifty frames; true on the frame of a step.
    bool advanceSummary(float delta);
    // The panel has opened all the way.
    bool summaryPanelOpen() const { return endFormP >= 1.0f; }

    // One frame of the knob's travel toward the new position.
    void stepGear();
    void gearUp();
    void gearDown();
    // While the knob travels, the old position's icon share of the
    // cross-fade, 0 to 1; -1 while it stands.
    float gearIconFade() const;
};
