// The world map's loading, a visit from its preparation to its end, the
// modal loop and the ways out of it: the stage goals screen, the "OK"
// button, the awards room, the menu and the developer keys.
#include "frontend/map_screen.h"

#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/global_snd.h"
#include "frame/letterbox.h"
#include "frame/modal_frame.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/song_manager.h"
#include "frame/sparks.h"
#include "frame/texts.h"
#include "frame/tsc.h"
#include "frontend/awards_room.h"
#include "frontend/credits_screen.h"
#include "frontend/stage_score.h"
#include "frontend/stats_screen.h"
#include "gameplay/hud.h"
#include "gameplay/level_sequencer.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"

// The one map; the pop-up, the statistics screen and the credits call back into it.
TMapScreen* mapScreen = nullptr;

namespace {
// prepare() starts this track at each visit.
const std::string kMapMusic = "sfx/vantro-menu-map.ogg";
constexpr float maxMarkerId = 1000;

platform::Image loadCentred(const std::string& path, int flags = platform::IMG_DEFAULT) {
    return platform::loadCentredImage(BDIR + path, flags);
}

BitmapFontPtr loadFont(const std::string& name) { return loadBitmapFontFile(BDIR + "gfx/fonts/" + name); }
}  // namespace

void TMapScreen::setup() {
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    // Each field is filled from the text with that number in texts.txt.
    getTexts(*texts, {{&txtUnlocked1, 635}, {&txtUnlocked2, 640}, {&txtNotToMuchStars, 641},
                      {&txtNotToMuchStarsTitle, 642}, {&txtAllLevelsTitle, 643}, {&txtAllLevels, 644},
                      {&txtMenu, 652}, {&txtDev, 662}});
    back = platform::loadImage(BDIR + "gfx/map2/map_bg.png");
    unlockedImg = loadCentred("gfx/unlocked-back.png");
    devUnlockedImg = loadCentred("gfx/dev-unlocked.png");
    loadStages("data/mapScreen.tsc");
    font = loadFont("whitesmall_22.fnt");
    // The same font file, loaded a second time, so centring this copy leaves font as it is.
    fontOP = loadFont("whitesmall_22.fnt");
    if (fontOP) fontOP->setAlign(platform::TextAlign::centre);
    font2 = loadFont("whitesmall_15.fnt");
    title.load(platform::loadImage(BDIR + "gfx/map2/map_stagetitle_bg.png"), loadFont("whitesmall_22.fnt"));
    TCard::setup();
    // The day names on the cards are drawn in the map's font.
    TCard::nameFont = font;
    TSCDoc gui = CreateTSCFile();
    LoadTSCFile(gui, BDIR + "data/gui/mapScreen-gui.txt");
    buttons = TMyButton2::createButtonsListFromFile(gui);
    // The three buttons that actOnInput looks up by id.
    TMyButton2::requireButtons(buttons, {"OK", "MENU", "STATS"}, BDIR + "data/gui/mapScreen-gui.txt");
    loadTexts("data/mapScreen.txt");
    // Called after loadTexts, so the captions and licence text it copies are already filled.
    linkScreens();
    const int plain = platform::IMG_FILTER;
    playBack_back = loadCentred("gfx/map2/map_day_weektab_back.png", plain);
    playBack = {loadCentred("gfx/map2/map_day_weektab.png", plain), loadCentred("gfx/map2/map_night_weektab.png", plain)};
    // The beams turn every frame; unfiltered, the software renderer turns them far faster.
    cityLights = platform::loadImage(BDIR + "gfx/map2/map_icon_city_beam.png", 0);
    // The handle is the point the beam is drawn and turned about.
    platform::setImageHandle(cityLights, 7, 22);
    weekDim = {createDim(0, 0), createDim(0, 0)};
    weekDimStart = {createDim(-200, 400), createDim(-200, 400)};
    weekDimEnd = {createDim(152, 522), createDim(332, 522)};  // where the tabs' backs come to rest
    weekDimM = {createDim(152, 400), createDim(332, 400)};
    starsBox = platform::loadImage(BDIR + "gfx/map/stars_box.png");
    // The handle is the top right corner, so the box is placed by that corner.
    platform::setImageHandle(starsBox, float(platform::imageWidth(starsBox)), 0);
}

// A stage's days fill at most its two weeks of seven day cards.
constexpr int maxStageDays = 14;

void TMapScreen::loadStages(const std::string& file) {
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + file);
    txtMiles = GetTSCString(doc, "stages", "txtMiles");
    mapStages.clear();
    // Stages are numbered stage1, stage2 and so on, so the loop starts at 1.
    const int count = GetTSCGroupCount(doc, "stages", "i", "stage", 1);
    for (int i = 1; i <= count; ++i) {
        const std::string g = "stages::stage" + std::to_string(i);
        auto m = std::make_shared<TMapStage>();
        // Levels, weeks and records find a stage by its id: one below 1 names none.
        m->id = static_cast<int>(GetTSCNumberIn(doc, g, "id", 1, maxMarkerId));
        m->typ = GetTSCString(doc, g, "typ");
        const char* keys[] = {"gfxNormal", "gfxOver", "gfxSelect", "gfxLocked"};
        for (int k = 0; k < 4; ++k) {
            // A marker may go without its locked look: its absence is no fault to report.
            if (k == TMapStage::gfxLocked && !doc->ResolveKey(g, keys[k])) continue;
            const std::string path = GetTSCString(doc, g, keys[k]);
            // An empty path leaves that look without a picture.
            m->gfx[k] = path.empty() ? nullptr : loadCentred(path);
        }
        // Only STAGE and HIDDEN markers have days and a day or night kind; the others keep the
        // defaults.
        if (m->isTyp("STAGE") || m->isTyp("HIDDEN")) {
            m->dayOrNight = GetTSCString(doc, g, "dayOrNight") == "NIGHT" ? 1 : 0;
            m->days = GetTSCCount(doc, g, "days", maxStageDays);
        }
        m->title = getText(*texts, GetTSCInt(doc, g, "title"));
        m->x = GetTSCPixel(doc, g, "pos", 0);
        m->y = GetTSCPixel(doc, g, "pos", 1);
        if (m->isTyp("HIDDEN")) m->v = m->a = 0;
        mapStages.push_back(m);
    }
}

void TMapScreen::loadTexts(const std::string& file) {
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + file);
    // Every caption is read as a number under "teksty" and looked up in texts.txt.
    auto text = [&](const std::string& key) { return getText(*texts, GetTSCInt(doc, "teksty", key)); };
    txtPlay = text("txtPlay");
    // The stage title shares this caption.
    txtLevel = title.txtLevel = text("txtLevel");
    txtWeek1 = text("txtWeek1");
    txtWeek2 = text("txtWeek2");
    txtStarsEarned = text("txtStarsEarned");
    txtStarsNeeded = text("txtStarsNeeded");
    txtScore = text("txtScore");
    txtStars = text("txtStars");
    txtSummary = text("txtSummary");
    txtStage = text("txtStage");
    // Keys txtStat1 to txtStat13 go to entries 0 to 12.
    for (int i = 0; i < 13; ++i) txtStat[i] = text("txtStat" + std::to_string(i + 1));
    txtLicense = text("txtLicense");
    // Keys dzien1 to dzien7 name the day cards, read with nr % 7.
    for (int i = 0; i < 7; ++i) TCard::dayNames[i] = text("dzien" + std::to_string(i + 1));
}

// The statistics screen takes its captions from the map's texts, and it and
// the end credits draw over the map.
void TMapScreen::linkScreens() {
    // Without a statistics screen or credits screen, that linking is skipped.
    if (stats) {
        for (size_t i = 0; i < txtStat.size(); ++i) stats->txtStats[i] = txtStat[i];
        stats->txtLicense = txtLicense;
        stats->txtMiles = txtMiles;
        // The lambda keeps this, so the map has to last as long as the statistics screen can draw.
        stats->drawBackdrop = [this] { draw(); };
    }
    if (creditsScreen) creditsScreen->drawLeaving = [this] { draw(); };
}

void TMapScreen::goStats() {
    if (stats) stats->mainLoop();
}

void TMapScreen::prepare() {
    gogogo = 0;
    newWeek = nullptr;
    TSpark::destroyAll();
    TSpark2::destroyAll();
    emitterList.clear();
    cards.clear();
    _vtrPediaClicked = 0;
    clicked = nullptr;
    // Records are reloaded first, so the stages and cards worked out below see the file's days.
    reloadDayRecords();
    // Looked up before _prepareStages, as where the player stood; aktualnyStage is looked up again
    // after.
    stageGracza = markerOf(profile->aktualnyStage);
    title.reset();
    profile->getHighestWeek();
    _prepareStages();
    aktualnyStage = markerOf(profile->aktualnyStage);
    levelGracza = profile->aktualnyLevel;
    setClicked(aktualnyStage);
    setClickedLevel(levelGracza);
    mouse->fetchState();
    wynik = 0;
    platform::flushMouse();
    goExit = 0;
    songManager->setPlayed(kMapMusic, 0);
    for (int i = 0; i < 10; ++i) updateDelta();
    dFade = 0;
    // The fade starts full with a target of 0, so the map fades in.
    fade = 1;
    // The open stages as the visit begins; finish() rebuilds the list from the markers.
    stageData = getStagesList(*profile);
    _prepareEraseCards();
    setEarliestUnplayedLevel();
    setEarliestUnplayedLevel();
    _prepareUnlocked();
}

// A progress file that cannot be read leaves the records in memory as they are.
void TMapScreen::reloadDayRecords() {
    const std::string file = profiles->profileFile(profile->nazwa);
    // With no profile file the records stay as they are in memory.
    if (file.empty() || platform::fileType(file) != platform::FileType::file) return;
    try {
        TSCDoc doc = CreateTSCFile();
        LoadTSCFile(doc, file);
        TProfiles::pobierzLevele(*profile, doc);
    } catch (const DataError& e) {
        platform::diagnostic(std::string("The day records stay as they were: ") + e.what() + "\n");
    }
}

// Without a chosen stage the profile keeps its own stage and day.
void TMapScreen::finish() {
    stageData.clear();
    // Rebuilt from every marker, so it records how the visit left them.
    for (const Stage& m : mapStages) stageData.push_back({m->id, m->a});
    if (aktualnyStage) {
        profile->aktualnyLevel = aktualnyLevel;
        profile->aktualnyStage = aktualnyStage->id;
    }
    // The star total is stored before the profile is saved.
    profile->lastStars = profile->countStars();
    profiles->zapisz(profile->nazwa);
}

int TMapScreen::mainLoop() {
    ScreenScope screen("map");
    prepare();
    showAboutDev = 0;
    devA = dDevA = 0;
    // The developer notice shows once per profile, because the flag is set and saved with the
    // profile.
    if (!profile->developer && hud->checkIfDeveloper()) {
        showAboutDev = 1;
        profile->developer = 1;
        dDevA = 1;
    }
    // Each pass draws a frame and then acts on what that frame found under the pointer.
    while (!goExit) {
        frame();
        actOnInput();
    }
    finish();
    return wynik;
}

void TMapScreen::frame() { modalFrame([this] { update(); }, [this] { draw(); }); }

void TMapScreen::actOnInput() {
    if (mouse->leftPressed() && overCard) {
        // Cards hold day - 1, so the day chosen is nr + 1.
        setClickedLevel(overCard->nr + 1);
        goSummary();
    }
    if (_vtrPediaClicked) {
        goAwards();
        _vtrPediaClicked = 0;
    }
    // The week tabs react only when update() found the pointer over them.
    if (mouse->leftPressed() && week1Over) setWeek(1);
    if (mouse->leftPressed() && week2Over) setWeek(2);
    // A button that is missing counts as not clicked.
    auto clickedButton = [&](const char* id) {
        auto b = TMyButton2::getButton(buttons, id);
        return b && b->clicked;
    };
    if (clickedButton("OK")) checkIfNe();
    if (clickedButton("MENU")) {
        wynik = 0;
        goExit = 1;
    }
    if (clickedButton("STATS")) goStats();
    // Developer keys: Space moves to the earliest unplayed day; A opens every day of every stage.
    if (developerMode && platform::keyHit(platform::key::Space)) setEarliestUnplayedLevel();
    if (developerMode && platform::keyHit(platform::key::A)) {
        addAllLevels();
        // Above any week a stage has, so no week stays shut.
        profile->highestWeek = 100;
    }
    // A finished fade out means a way out was taken: wynik 2 opens the awards room and then fades
    // back in; anything else ends the visit with wynik.
    if (fade == 1 && dFade == 1) {
        if (wynik == 2) {
            if (awardsRoom) awardsRoom->mainLoop(profile->awardy);
            dFade = 0;
        } else {
            goExit = 1;
        }
    }
}

void TMapScreen::goSummary() {
    const int passed = profile->levelPassed(stageId(), aktualnyLevel);
    // The goals screen's answer becomes the visit's result; 1 confirms the day.
    wynik = stageScore->mainloop(aktualnyStage, aktualnyLevel, passed);
    if (wynik == 1) goOk();
}

void TMapScreen::checkIfNe() {
    setEarliestUnplayedLevel();
    // A result of 1 puts the confirmation off for a second through goOk2; anything else confirms
    // now.
    if (setEarliestUnplayedLevel() == 1) goOk2();
    else goOk();
}

// A time one second ahead; 0 means no confirmation is waiting.
void TMapScreen::goOk2() { gogogo = platform::millis() + 1000; }

// Nothing is confirmed while no stage is chosen.
void TMapScreen::goOk() {
    if (!aktualnyStage) return;
    wynik = 1;
    // The map fades out completely before the chosen day is handed over and loaded.
    dFade = 1;
    fadeMeDown();
    handOverChoice();
}

bool TMapScreen::handOverChoice() {
    if (!aktualnyStage) return false;
    nameChoiceToSequencer();
    hud->actTip = nullptr;
    if (profile) profile->nextTip();  // each day chosen brings the next help-strip tip
    // Loads only after the stage and day have been named to the sequencer.
    levelSequencer->wgraj();
    return true;
}

bool TMapScreen::select(int stageId, int day) {
    Stage marker = markerOf(stageId);
    if (!marker) return false;
    aktualnyStage = marker;
    // The day is taken as given, with no check against the stage's days.
    aktualnyLevel = day;
    nameChoiceToSequencer();
    return true;
}

void TMapScreen::nameChoiceToSequencer() {
    TLevelSequencer& seq = *levelSequencer;
    seq.stageLevel = aktualnyLevel;
    // The stage goes to the sequencer with an empty name, its day count and its id.
    seq.aktualnyStage = TStage{"", aktualnyStage->days, aktualnyStage->id};
    seq.stage = aktualnyStage->id;
}

void TMapScreen::goAwards() {
    wynik = 2;
    // The awards room opens from actOnInput once this fade out has finished.
    dFade = 1;
}

void TMapScreen::fadeMeDown() {
    dFade = 1;
    while (fade < 1) modalFrame([this] { _updateFade(); }, [this] { draw(); });
}

void TMapScreen::addAllLevels() {
    // Flushed so the A key that started this is not seen again.
    platform::flushKeys();
    // Every record is replaced by one for each day of each stage, then saved and the visit
    // prepared again, so the markers and cards show it.
    profile->levelsList.clear();
    for (const Stage& m : mapStages)
        for (int d = 1; d <= m->days; ++d) profile->levelsList.push_back(TLevel{m->id, d, 0, 4, 0});
    profiles->zapisz(profile->nazwa);
    prepare();
}
