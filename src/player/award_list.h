// The award definitions of "data/awards.tsc": one TAward per award, the
// global list of all of them, and the lookups by id and by family.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

class TAward {
public:
    int id = 0;
    int x = 0, y = 0;
    std::string name, opis, before, info;
    int con1 = 0, con2 = 0;  // the other two tiers of the family
    platform::Image locked;
    int over = 0;
    platform::Image img;
    int level = 0;  // 0 a single award, 1 to 3 a tier
    int value = 0;  // the tier's threshold
    int r = 0;      // column in the awards room
    int c = 0;      // row

    // The first definition with that id, or null.
    static std::shared_ptr<TAward> getAwardById(int id);

    // The current profile holds a copy of this award; a higher tier of its family.
    int playerHaveThisAward() const;
    int playerHaveHigherLevelOfThisAward() const;

    // In the awards room, whose panel position (0 to 1) slides the grid in
    // from the right: the award's centre, its picture (the locked one when
    // asked), its name in its column under the wall's lowest row (under the
    // award itself the name would cover the row below, and it stays under
    // the wall, clear of the trophy panel on its right), and the hover test
    // (none when skipped).
    static int columnX(int column, float panelPer) { return int(935 - 800 * panelPer) + 125 * column - 125; }
    int centreX(float panelPer) const { return columnX(r, panelPer); }
    int centreY() const { return 90 * c + 20; }
    void draw(int lockedFlag, float panelPer) const;
    void drawInfo(float panelPer, const BitmapFontPtr& titleFont, int lowestRow) const;
    void update(int skip, float panelPer);
};

// Every definition in file order; replaced by a new list at each load.
extern std::vector<std::shared_ptr<TAward>> awardList;
// The row of awardList's lowest award in the room, 0 for an empty list.
int lowestAwardRow();

class TAwards {
public:
    // Reads the definitions and their texts into awardList; a broken file
    // raises DataError. Pictures load only when asked, so tools and tests
    // can read the definitions without them.
    static void _setupAwards(const std::string& file = "data/awards.tsc",
                             const std::string& textsFile = "data/texts.txt", bool withImages = true);
    static std::shared_ptr<TAward> getAwardById(int id) { return TAward::getAwardById(id); }
    // The definition with that id followed by its two connected tiers (those
    // that exist).
    static std::vector<std::shared_ptr<TAward>> getConnectedAwards(int id);
};
