// Reading image-button lists from data files: group "gui" holds the count,
// groups "gui::button1".."gui::buttonN" one button each.
#include "frame/my_button.h"

#include "frame/program.h"
#include "frame/texts.h"
#include "frame/tsc.h"

namespace {

// Numbering starts at 1: n 3 gives "gui::button3".
std::string buttonGroup(int n) { return "gui::button" + std::to_string(n); }

// The path is the key's first value, taken under BDIR.
platform::Image centredImage(const TSCDoc& doc, const std::string& group, const char* key) {
    return platform::loadCentredImage(BDIR + GetTSCString(doc, group, key, 0));
}

}  // namespace

std::vector<std::shared_ptr<TMyButton>> TMyButton::createFromFile(const TSCDoc& doc,
                                                                  BitmapFontPtr font) {
    std::vector<std::shared_ptr<TMyButton>> list;
    // Groups 1 to count are read in order, so list order follows group numbers.
    int count = GetTSCCount(doc, "gui", "i", 1000);
    for (int n = 1; n <= count; ++n) list.push_back(createButtonFromFile(doc, n, font));
    return list;
}

std::shared_ptr<TMyButton> TMyButton::createButtonFromFile(const TSCDoc& doc, int n,
                                                           BitmapFontPtr font) {
    // The text file is loaded again on every call, so once per button of a list.
    auto texts = loadTextFile("data/texts.txt");
    std::string group = buttonGroup(n);
    std::string id = GetTSCString(doc, group, "id", 0);
    const int x = GetTSCPixel(doc, group, "position", 0);
    const int y = GetTSCPixel(doc, group, "position", 1);
    std::array img{centredImage(doc, group, "normal"), centredImage(doc, group, "over")};
    auto b = madeOf(std::move(id), x, y, std::move(img), std::move(font));
    // The caption is looked up by the number stored under "text".
    b->txt = getText(*texts, GetTSCInt(doc, group, "text", 0));
    return b;
}

TMyButton2::List TMyButton2::createButtonsListFromFile(const TSCDoc& doc) {
    List list;
    int count = GetTSCCount(doc, "gui", "i", 1000);
    for (int n = 1; n <= count; ++n) list.push_back(createButtonFromFile(doc, n));
    return list;
}

std::shared_ptr<TMyButton2> TMyButton2::createButtonFromFile(const TSCDoc& doc, int n) {
    std::string group = buttonGroup(n);
    auto b = std::make_shared<TMyButton2>();
    b->id = GetTSCString(doc, group, "id", 0);
    // Both the moving position and pomX, pomY start at the read position, so the start can be
    // restored after x, y change.
    b->x = b->pomX = GetTSCPosition(doc, group, "position", 0);
    b->y = b->pomY = GetTSCPosition(doc, group, "position", 1);
    // The order matches getFrame: 0 normal, 1 hover, 2 pressed, 3 unavailable.
    b->img = {centredImage(doc, group, "normal"), centredImage(doc, group, "over"),
              centredImage(doc, group, "pressed"), centredImage(doc, group, "unavailable")};
    return b;
}
