// The world map's rules: which markers are open, the day cards of the chosen
// stage and which days are open, the week tabs, the next day to play and the
// announcement of a newly opened week.
#include <algorithm>

#include "frame/global_snd.h"
#include "frontend/map_screen.h"
#include "gameplay/level_sequencer.h"
#include "platform/clock.h"

namespace {
// How long the announcement of a newly opened week runs.
constexpr uint32_t kAnnounceMs = 2500;
// A week of cards; a stage longer than this has a second week.
constexpr int kWeekDays = 7;
constexpr int kHiddenLastStage = 8;
constexpr int kStagesWithIds = 9;
}  // namespace

std::vector<TMapStageData> getStagesList(const TProfile& p) {
    std::vector<TMapStageData> list;
    for (int id = 1; id <= kStagesWithIds; ++id)
        if (p.czyOdblokowanyStage(id)) list.push_back({id, 1});
    return list;
}

TMapScreen::Stage TMapScreen::markerOf(int id) const {
    for (const Stage& m : mapStages)
        if (m->id == id) return m;
    return nullptr;
}

TMapStage* TMapScreen::getMapStageByStageNr(int id) const { return markerOf(id).get(); }

int TMapScreen::getStageDays(int id) const {
    const TMapStage* m = getMapStageByStageNr(id);
    return m ? m->days : 0;
}

int TMapScreen::getStageDayNightType(int id) const {
    const TMapStage* m = getMapStageByStageNr(id);
    return m ? m->dayOrNight : 0;
}

int TMapScreen::getPlayerMaxLevelForStage(int id) const { return profile->getMaxLevelByStage(id); }
int TMapScreen::didPlayerPassed(int id, int day) const { return profile->levelPassed(id, day); }
int TMapScreen::playerPlayedAll() const { return profile->playedALL(); }

const TWeekData* TMapScreen::weekToReach() const { return levelSequencer->getWeekByNr(profile->highestWeek + 1); }

int TMapScreen::getWeekStarsNeed() const {
    const TWeekData* w = weekToReach();
    return w ? w->stars : 0;
}

std::string TMapScreen::getLevelTxtData2(int id, int day) const {
    const TMapStage* m = getMapStageByStageNr(id);
    return (m ? m->title : "") + "\n" + txtLevel + " " + std::to_string(day);
}

std::string TMapScreen::getLevelTxtData(int id, int day) const {
    std::string text = getLevelTxtData2(id, day);
    return text.replace(text.find('\n'), 1, " - ");
}

int TMapScreen::checkStars(int stageId) const {
    if (stageId == 1) return 1;
    profile->countStars();
    for (const TWeekData& w : levelSequencer->weeks)
        if (w.stageId == stageId && profile->lastStars >= w.stars) return 1;
    return 0;
}

int TMapScreen::comparePlayerHighestWeek(int stageId) const {
    int stars = profile->countStars();
    for (const TWeekData& w : levelSequencer->weeks)
        if (w.stageId == stageId && w.week == 2 && stars >= w.stars) return 1;
    return 0;
}

// Marker 9 stands where marker 8 will appear until stage 8 opens.
void TMapScreen::_prepareStages() {
    bool lastStageOpen = false;
    for (const Stage& m : mapStages) {
        if (m->isTyp("STAGE")) {
            m->a = checkStars(m->id);
        } else if (m->isTyp("HIDDEN")) {
            m->v = m->a = 1;
            if (m->id == kHiddenLastStage) {
                lastStageOpen = checkStars(kHiddenLastStage) != 0;
                m->v = m->a = lastStageOpen ? 1 : 0;
            } else if (m->id == kDecoyStageId) {
                m->v = m->a = lastStageOpen ? 0 : 1;
            }
        }
    }
}

// Opened during a visit, the hidden last stage shows at once in its stand-in's place.
void TMapScreen::showHiddenLastStage() {
    for (const Stage& m : mapStages) {
        if (m->id == kHiddenLastStage) m->v = 1;
        else if (m->id == kDecoyStageId) m->v = m->a = 0;
    }
}

void TMapScreen::setClicked(const Stage& marker, int) {
    changingWeeks = 0;
    _vtrPediaClicked = 0;
    if (!marker || marker == clicked) return;
    if (marker->typ == "VTRPEDIA") {
        _vtrPediaClicked = 1;
        return;
    }
    clicked = aktualnyStage = marker;
    _prepareWeeksAndCards();
    _checkCardsAndWeeks();
    setFirstPassibleLevel();
    title.setTitle(marker->title, aktualnyLevel);
    if (title.da == 0) title.start();
    weeks = marker->days < 8 ? 1 : 2;
    weekPer = 0;
    dWeekPer = 1;
    globalSnd->gui_cards_fly();
    _prepareEraseCards();
}

void TMapScreen::_checkWeek() { week = aktualnyLevel > kWeekDays ? 2 : 1; }

void TMapScreen::_prepareWeeksAndCards() {
    TCard::flightProgress = 0;
    _checkWeek();
    for (const Card& c : cards) c->setState("FLYOUT");
    const int id = stageId(), n = getStageDays(id);
    for (int j = 1; j <= n; ++j) {
        auto c = std::make_shared<TCard>();
        c->stars = std::min(profile->znajdzNagrodyLevelu(id, j) + 1, 5);
        c->stageId = id;
        c->nr = j - 1;
        c->week = n <= kWeekDays || j <= kWeekDays ? 1 : 2;
        c->typ = getStageDayNightType(id);
        c->passed = dayOpen(id, j);
        c->setState("FLYIN");
        cards.push_back(c);
    }
    _prepareWeeks();
}

// A day is open when it was played or directly follows the last day played
// before it; day 1 always is.
int TMapScreen::dayOpen(int id, int day) const {
    return day == 1 || profile->levelPassed(id, day) || profile->levelPassed(id, day - 1) ? 1 : 0;
}

// The second tab opens once day 7 or a later day is open and the stage's
// second week has its stars.
int TMapScreen::secondWeekOpen(int id) const {
    for (int day = kWeekDays; day <= getStageDays(id); ++day)
        if (dayOpen(id, day)) return comparePlayerHighestWeek(id);
    return 0;
}

void TMapScreen::_prepareWeeks() {
    week1Active = 1;
    const int id = stageId();
    for (const Card& c : cards)
        if (c->stageId != id) c->setState("FLYOUT");
    week2Active = secondWeekOpen(id);
    weeks = 1 + week2Active;
}

void TMapScreen::sendCardsOfChosenStage(const char* ofWeek, const char* otherWeek) {
    const int id = stageId();
    for (const Card& c : cards) c->setState(c->stageId != id ? "FLYOUT" : c->week == week ? ofWeek : otherWeek);
}

void TMapScreen::_checkCardsAndWeeks() { sendCardsOfChosenStage("FLYIN", "STAY_OUT"); }

// Of two cards of the same stage, week and day, the older one goes.
void TMapScreen::_prepareEraseCards() {
    for (size_t i = 0; i < cards.size();) {
        const TCard& c = *cards[i];
        bool doubled = std::any_of(cards.begin() + i + 1, cards.end(), [&](const Card& o) {
            return o->stageId == c.stageId && o->week == c.week && o->nr == c.nr;
        });
        if (doubled) cards.erase(cards.begin() + i);
        else ++i;
    }
}

void TMapScreen::setClickedLevel(int day) {
    aktualnyLevel = day;
    title.n = day;
    const int id = stageId();
    auto it = std::find_if(cards.begin(), cards.end(),
                           [&](const Card& c) { return c->stageId == id && c->nr + 1 == day; });
    if (it == cards.end()) return;
    clickedCard = *it;
    if (clickedCard->week != week) setWeek2(clickedCard->week);
}

void TMapScreen::setWeek2(int k) {
    changingWeeks = 1;
    TCard::flightProgress = 0;
    week = k;
    sendCardsOfChosenStage("FLYIN2", "FLYOUT2");
    if (!cards.empty()) globalSnd->gui_cards_fly();
    _prepareEraseCards();
}

void TMapScreen::setWeek(int k) {
    setWeek2(k);
    setHighestDayInWeek();
    _prepareEraseCards();
}

void TMapScreen::setHighestDayInWeek() {
    const int id = stageId();
    if (profile->levelPassed(id, kWeekDays)) setClickedLevel(week == 1 ? 1 : kWeekDays + 1);
    else setClickedLevel(getPlayerMaxLevelForStage(id));
}

void TMapScreen::setFirstPassibleLevel() {
    const int id = stageId(), d = getPlayerMaxLevelForStage(id);
    setClickedLevel(d == getStageDays(id) ? 1 : d);
}

void TMapScreen::chooseDay(const Stage& stage, int day) {
    setClicked(stage);
    setClickedLevel(day);
    if (day > kWeekDays && week != 2) {
        setWeek(2);
        setClickedLevel(day);
    } else if (day <= kWeekDays && week != 1) {
        setWeek(1);
        setClickedLevel(day);
    }
}

// Walks the weeks in campaign order to the first one not finished, or the
// first finished one whose next week is still closed.
int TMapScreen::setEarliestUnplayedLevel() {
    const int oldStage = stageId(), oldDay = aktualnyLevel;
    profile->countStars();
    if (playerPlayedAll()) {
        setEarliestLowerLevel();
        return 0;
    }
    int stage = 0, day = 0;
    for (const TWeekData& w : levelSequencer->weeks) {
        const int e = profile->getHighestLevel(&w);
        const bool finished = (e >= kWeekDays && w.week == 1) || (e == 2 * kWeekDays && w.week == 2);
        if (!finished) {
            stage = w.stageId;
            day = e + 1;
            break;
        }
        const TWeekData* next = w.nextWeek();
        if (!next || profile->stars >= next->stars) continue;
        if (e != kWeekDays && e != 2 * kWeekDays) continue;
        stage = w.stageId;
        // A seven-day stage has no day 8: it starts over, as a fourteen-day one does after day 14.
        day = e == kWeekDays && getStageDays(stage) > kWeekDays ? kWeekDays + 1 : 1;
        break;
    }
    if (stage == 0 || (stage == oldStage && day == oldDay)) return 0;
    chooseDay(markerOf(stage), day);
    return 1;
}

// The first played day with the fewest stars, never one with five.
int TMapScreen::setEarliestLowerLevel() {
    const TLevel* found = nullptr;
    int bound = 4;
    for (const TLevel& r : profile->levelsList)
        if (r.stars < bound) {
            found = &r;
            bound = r.stars;
        }
    if (!found) return 0;
    Stage marker = markerOf(found->stage);
    if (!marker) return 0;
    const int day = found->level;
    aktualnyLevel = day;
    aktualnyStage = marker;
    setClicked(marker);
    setClickedLevel(day);
    return 1;
}

// The last week the stars reach is announced once, when the player can use
// it: a second week waits for its tab to open with day 7.
void TMapScreen::_prepareUnlocked() {
    profile->countStars();
    newWeek = nullptr;
    for (TWeekData& w : levelSequencer->weeks)
        if (w.stars <= profile->stars) newWeek = &w;
    if (!newWeek) return;
    if (profile->getMyWeek(newWeek->nr) || (newWeek->week == 2 && !secondWeekOpen(newWeek->stageId))) {
        newWeek = nullptr;
        return;
    }
    profile->myWeeks.push_back(newWeek);
    unlock();
}

void TMapScreen::unlock() {
    for (const Stage& m : mapStages) {
        if (m->a) continue;
        auto entry = std::find_if(stageData.begin(), stageData.end(),
                                  [&](const TMapStageData& d) { return d.stageID == m->id; });
        if (entry == stageData.end() || !entry->a) continue;
        entry->a = m->a = 1;
        if (m->id == kHiddenLastStage && m->isTyp("HIDDEN")) showHiddenLastStage();
    }
    resetOpenStage();
}

void TMapScreen::resetOpenStage() {
    openTime = platform::millis() + kAnnounceMs;
    globalSnd->play_unlock();
}
