// The awards room's loading, a visit and its modal loop, the scrolling of
// the list and the choice of an award's entry.
#include "frontend/awards_room.h"

#include <algorithm>

#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/tsc.h"
#include "platform/display.h"
#include "platform/input.h"

TAwardsRoom* awardsRoom = nullptr;

namespace {
BitmapFontPtr loadFont(const std::string& name) { return loadBitmapFontFile(BDIR + "gfx/fonts/" + name); }
}  // namespace

platform::Image TAwardsRoom::loadCentred(const std::string& path) { return platform::loadCentredImage(BDIR + path); }

void TAwardsRoom::setup() {
    _setupGFX();
    _setupGUI();
    TAwards::_setupAwards(BDIR + "data/awards.tsc", BDIR + "data/texts.txt");
}

void TAwardsRoom::_setupGFX() {
    back1 = platform::loadImage(BDIR + "gfx/awards/gui/back1.jpg");
    back2 = platform::loadImage(BDIR + "gfx/awards/gui/back2.jpg");
    titleFont = loadFont("whitesmall_22.fnt");
    opisFont = loadFont("whitesmall_22.fnt");
    missionFont = loadFont("money_big_20.fnt");
    TGameItem::itemOverFrame = loadCentred("gfx/awards/gui/vtrpedia_scrollbar_movr.png");
    TGameItem::itemPickedFrame = loadCentred("gfx/awards/gui/vtrpedia_scrollbar_selected.png");
}

void TAwardsRoom::_setupGUI() {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + "data/gui/awards-gui.txt");
    buttons = TMyButton2::createButtonsListFromFile(doc);
}

// The first visit chooses no entry. The scroll position, the chosen entry and
// the panel's side stay from the last visit; the wheel counts from where it is
// now, so turns made elsewhere do not scroll the list.
void TAwardsRoom::prepare(const AwardList& list) {
    playerAwardsList = list;
    _setupAllItemsList();
    aktList = allItemsList;
    wrappedFor = nullptr;  // held or not may have changed since
    clampStart();
    mousew = float(platform::mouseZ());
    dFade = 0;
    fade = 1;
}

// The room keeps the frame timer of the screen that opened it, so each frame
// reads the devices itself; on the way out the timer is read once, so that
// screen's next frame does not take the whole visit for one frame and still
// fades back in.
int TAwardsRoom::mainLoop(const AwardList& list) {
    ScreenScope screen("awards");
    prepare(list);
    do {
        clsLetterbox();
        platform::pollEvents();
        mouse->fetchState();
        update();
        draw();
        mouse->Draw(1, 1);
        platform::present();
        readButtons();
    } while (fade != 1 || dFade != 1);
    updateDelta();
    return 0;
}

void TAwardsRoom::readButtons() {
    if (clickedButton == "UP") scrollUp();
    if (clickedButton == "DOWN") scrollDown();
    if (clickedButton == "AWARDS") setAwards();
    if (clickedButton == "VTRPEDIA") setVtrPedia();
    if (clickedButton == "MENU1" || clickedButton == "MENU2") dFade = 1;
}

void TAwardsRoom::scrollUp() {
    if (canScrollUp()) --startN;
}

void TAwardsRoom::scrollDown() {
    if (canScrollDown()) ++startN;
}

void TAwardsRoom::clampStart() { startN = std::clamp(startN, 0, std::max(0, int(aktList.size()) - ilosc - 1)); }

void TAwardsRoom::pickAward(const std::shared_ptr<TAward>& award) {
    if (!award) return;
    for (const Item& e : allItemsList)
        if (e->obj && e->obj->id == award->id) {
            pickedItem = e;
            dPP = 0;
            return;
        }
}

int TAwardsRoom::awardNaLiscie(const std::shared_ptr<TAward>& award) const {
    return std::any_of(allItemsList.begin(), allItemsList.end(), [&](const Item& e) { return e->obj == award; });
}
