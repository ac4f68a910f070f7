// The awards room, opened from the world map's city guide: one wide panel
// that slides between the encyclopedia (a scrolling list of the towns'
// places and people and of the awards, with the chosen entry's picture and
// text) and the grid of every award, earned or locked.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/fonts.h"
#include "frame/my_button.h"
#include "frontend/game_item.h"
#include "player/award_list.h"

class TAwardsRoom {
public:
    using Item = std::shared_ptr<TGameItem>;
    using AwardList = std::vector<std::shared_ptr<TAward>>;

    float mousew = 0;  // the last wheel position seen
    platform::Image back1, back2;  // the encyclopedia view, the awards view
    TMyButton2::List buttons;
    std::string clickedButton;
    std::vector<Item> allItemsList;
    AwardList playerAwardsList;
    std::vector<Item> aktList;  // the list shown
    Item pickedItem, overItem;
    std::shared_ptr<TAward> overAward;
    // The award wall as this visit shows it: each picture drawn, with its locked flag.
    std::vector<std::pair<std::shared_ptr<TAward>, int>> wall;
    // The chosen entry's name and text wrapped once, for the entry they were
    // wrapped for: a cache that drawing fills, on which only the look depends.
    mutable Item wrappedFor;
    mutable std::vector<std::string> pickedName, pickedText;
    int startN = 0;  // index of the first visible entry
    int ilosc = 3;   // visible entries less one
    int xx = 54, yy = 170;  // centre of the first row
    float panelPer = 0, dPP = 0;  // 0 the encyclopedia view, 1 the awards view; and its target
    int dist = 96;  // row spacing
    BitmapFontPtr titleFont, opisFont, missionFont;
    float fade = 0, dFade = 0;  // the black cover and its target
    std::string entriesFile = "data/awardsRoom.tsc", textsFile = "data/texts.txt";

    // Once at start-up: pictures, buttons, then the award definitions.
    void setup();
    void _setupGFX();
    void _setupGUI();
    // A picture of the program folder with its handle at its centre.
    static platform::Image loadCentred(const std::string& path);

    // A visit with the profile's awards; returns 0.
    int mainLoop(const AwardList& list);
    void prepare(const AwardList& list);
    // The entries: those of the encyclopedia file, then the awards shown.
    void _setupAllItemsList();
    void _setupAwardItemsList();

    void setAwards() { dPP = 1; }
    void setVtrPedia() { dPP = 0; }
    int canScrollUp() const { return startN > 0; }
    int canScrollDown() const { return startN + ilosc + 1 < int(aktList.size()); }
    void scrollUp();
    void scrollDown();
    // Keeps the first visible row within the list.
    void clampStart();
    void pickAward(const std::shared_ptr<TAward>& award);
    int awardNaLiscie(const std::shared_ptr<TAward>& award) const;

    void update();
    void draw() const;
    // Acts on the button clicked in the last frame.
    void readButtons();

private:
    void _updateButtons();
    void _updateWheel();
    void _updateList();
    void _updateAwards();
    void _drawList() const;
    void _drawPicked() const;
    void _drawAwards() const;
    void _drawFade() const;

};

extern TAwardsRoom* awardsRoom;
