// The city of the current level: the stage's decor pictures, the map's
// loading and drawing, its weather intervals and map type, the corner marks,
// the in-level menu form, the per-frame update of the buildings, and the
// level's phase (`stanGry`) with the countdown before play, the per-frame
// dispatch on that phase and the level restart.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "platform/draw.h"

class TObiekt;
class TResources;
class TForm;

// The level's phase (stan gry). The numbers are the design's own, so tests
// and logs read the same values as before the names.
namespace stan {
enum StanGry : int {
    play = 1,            // the level runs
    goalsForm = 2,       // the goals form before play
    inLevelMenu = 4,     // the in-level menu is open
    levelDecided = 5,    // the level's end is decided; the summary shows
    dialogOpen = 10,     // a help viewer or the options hold the level still
    countdown = 500,     // 3, 2, 1, go before play
    tipHelpOpen = 10000, // the tip-catch help holds the level still
};
}  // namespace stan
using stan::StanGry;

class TMiasto {
public:
    int level = 1;
    std::shared_ptr<TResources> resources;
    std::shared_ptr<TForm> form;
    std::vector<platform::Image> dekory;
    std::vector<platform::Image> ground;
    int podswietlWybranyObiekt = 0;
    StanGry stanGry = stan::play;
    int tCount = 0;      // countdown steps left
    uint32_t tTime = 0;  // when the next countdown step is due
    std::string musicFile;     // inside "sfx/"
    std::string musicEndFile;  // inside "sfx/"
    platform::Image selectorBlue[4];
    platform::Image selectorRed[4];
    float raining = 0, snowing = 0, leaves = 0, sandStorm = 0, bubles = 0;  // ms between bursts
    TObiekt* overObiekt = nullptr;
    int snowingTime = 0, rainingTime = 0, leavesTime = 0, bubleTime = 0, sandStormTime = 0;
    int mapType = 0;  // 1 "SKITOWN" maps, 2 "SKITOWN-W" maps
    TObiekt* over = nullptr;
    TObiekt* lastOver = nullptr;

    virtual ~TMiasto() = default;
    void wgrajGfx();
    void wgrajGfxTla(int stage);
    void wgrajMape(const std::string& name);
    void wgrajObiekty(const TSCDoc& doc);
    void rysujDekoryZwykle() const;
    void rysujObiekty() const;
    // The pointer outlined over a building drawn grown, as over a client.
    void outlinePointerOverBuilding();
    void updateAllObiekty();
    int taxiOver() const;
    void updateSprawyPogody();
    void zarzadzanieTrasa();
    TObiekt* znajdzKliknietyObiekt();

    // Frames a passenger's destination with the blue corner marks and lights it.
    void markDestination(TObiekt& destination);
    // The map's background picture at the top-left corner, under everything queued.
    void drawBackground() const;

    // 1 in play and intro, 0 otherwise; -1 back to the title, -2 the level
    // was left from the menu, -3 the game was completed.
    int updateAll();
    void resetTimer();
    void showCounting();
    void restartLevel();

private:
    // The hovered building while it is lit, drawn grown; null when none is.
    const TObiekt* grownBuilding() const;
    int updateMenu();
    void updateCountdown();
    int updateDecided();
};

extern TMiasto* miasto;

// 1 for names beginning "SKITOWN", 2 for "SKITOWN-W", in any case; else 0.
int mapTypeOf(const std::string& mapName);

// The level's frame: its update (every change of the game's state, the
// moving particles included), the scene drawn without changing anything,
// the scene with the drawing state put back after it, and both in turn.
// The update ends with updateScene: after the frame's play and before its
// drawing, the particles move, the trail is eaten behind the cab, the
// pointer is outlined over a lit building, and the waiting faces, the cabs'
// bodies and seat blinks and the display's look-only animations step.
int updateLevel();
void updateScene();
void drawGameScene();
void drawGameFrame();
int updateGameFrame();
