// The world-map stand-in: the next day in campaign order.
#include "frontend/map_screen.h"

#include <algorithm>

#include "gameplay/level_sequencer.h"
#include "player/profile.h"

TMapScreen* mapScreen = nullptr;

int TMapScreen::mainLoop() {
    TLevelSequencer& seq = *levelSequencer;
    int stageId = seq.aktualnyStage.id, day = seq.stageLevel + 1;
    if (day > seq.aktualnyStage.maxLevels) {
        const TStage* next = nullptr;
        for (size_t i = 0; i + 1 < seq.stages.size(); ++i)
            if (seq.stages[i].id == stageId) next = &seq.stages[i + 1];
        if (!next) return 0;
        stageId = next->id;
        day = 1;
    }
    choose(stageId, day);
    return 1;
}

void TMapScreen::choose(int stageId, int day) {
    if (select(stageId, day)) levelSequencer->wgraj();
}

bool TMapScreen::select(int stageId, int day) {
    TLevelSequencer& seq = *levelSequencer;
    const TStage* s = seq.getStageById(stageId);
    if (!s) return false;
    aktualnyStage = *s;
    aktualnyLevel = day;
    seq.stage = stageId;
    seq.stageLevel = day;
    seq.aktualnyStage = *s;
    if (profile) profile->nextTip();  // each day chosen brings the next help-strip tip
    return true;
}

bool TMapScreen::selectFromTitle() {
    int stageId = profile->aktualnyStage;
    const TStage* s = levelSequencer->getStageById(stageId);
    if (!s) return false;
    int day = profile->levelsList.empty() ? 1 : std::min(profile->aktualnyLevel + 1, s->maxLevels);
    return select(stageId, day);
}
