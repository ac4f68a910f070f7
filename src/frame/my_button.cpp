// Image buttons outside forms, and aligned bitmap-font text.
#include "frame/my_button.h"

#include <cctype>
#include <strings.h>

#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/tsc_types.h"
#include "platform/drawn_texts.h"

// Any nonzero centred gives centre alignment; zero gives left.
void TMyButton::drawMyText(const std::string& text, int x, int y, const BitmapFontPtr& font,
                           int centred) {
    drawBitmapText(font, text, x, y, centred ? TextAlign::centre : TextAlign::left);
}

// Example, centred, text 200 wide: w is 100, so x 50 becomes 105 and the text spans 5 to 205. Not
// centred, w is the full width, so x 700 becomes 595 and the text ends at 795. Text wider than 790
// trips both checks, and the right edge wins.
void TMyButton::drawMyText2(const std::string& text, int x, int y, const BitmapFontPtr& font,
                            int centred) {
    if (!font) return;
    const int width = font->textWidth(text);
    const int w = centred ? width / 2 : width;
    if (x - w < 0) x = w + 5;
    if (x + w > 800) x = 795 - w;
    drawMyText(text, x, y, font, centred);
    // drawMyText leaves the font centre-aligned, so this sets it back to left for later callers.
    if (centred) font->setAlign(TextAlign::left);
}

void TMyButton::drawMyTextR(const std::string& text, int x, int y, const BitmapFontPtr& font) {
    drawBitmapText(font, text, x, y, TextAlign::right);
}

void TMyButton::drawMyTextL(const std::string& text, int x, int y, const BitmapFontPtr& font) {
    drawBitmapText(font, text, x, y, TextAlign::left);
}

// wasOver is read before the reset so the hover sound plays only in the frame the pointer enters.
// An inactive button ends with over and clicked both 0.
void TMyButton::update() {
    int wasOver = over;
    over = clicked = 0;
    if (!active) return;
    // The bounds are strict: a button 100 wide at x 400 counts as under the pointer only for x 351
    // to 449.
    over = mouse->x > x - w / 2 && mouse->x < x + w / 2 && mouse->y > y - h / 2 &&
           mouse->y < y + h / 2;
    if (mouse->leftPressed() && over) {
        clicked = 1;
        globalSnd->gui_Click();
    }
    if (!wasOver && over) globalSnd->gui_Over();
}

// The hover picture shows only while hovered and not clicked, so the frame of a click shows the
// normal one. The caption is centred on x, 13 pixels above the centre.
void TMyButton::draw(int) const {
    if (!active) return;
    platform::drawImage(img[over && !clicked ? 1 : 0], float(x), float(y));
    platform::CaptionOf caption({float(x) - float(w) / 2, float(y) - float(h) / 2, float(x) + float(w) / 2,
                                  float(y) + float(h) / 2});
    drawMyText(txt, x, y - 13, font, 1);
}

// Both handles are set to the image centres so that (x, y) is the centre, as update's hit test
// expects.
std::shared_ptr<TMyButton> TMyButton::createMyButton(const std::string& normalPath,
                                                     const std::string& overPath,
                                                     const std::string& id, int x, int y,
                                                     BitmapFontPtr font) {
    std::array img{platform::loadImage(normalPath), platform::loadImage(overPath)};
    for (const auto& image : img) platform::midHandleImage(image);
    return madeOf(id, x, y, std::move(img), std::move(font));
}

// The size is taken from the normal picture only.
std::shared_ptr<TMyButton> TMyButton::madeOf(std::string id, int x, int y, std::array<platform::Image, 2> img,
                                             BitmapFontPtr font) {
    auto b = std::make_shared<TMyButton>();
    b->Id = std::move(id);
    b->x = x;
    b->y = y;
    b->img = std::move(img);
    b->active = 1;
    b->w = platform::imageWidth(b->img[0]);
    b->h = platform::imageHeight(b->img[0]);
    b->font = std::move(font);
    return b;
}

// Every button is updated even after a click is found, so each one's hover state stays current.
// When two report a click, the later one in the list wins.
std::string TMyButton::updateList(const List& list) {
    std::string chosen;
    for (const auto& b : list) {
        b->update();
        if (b->clicked) chosen = b->Id;
    }
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    for (char& c : chosen) c = char(std::toupper(static_cast<unsigned char>(c)));
    return chosen;
}

void TMyButton::drawList(const List& list) {
    for (const auto& b : list) b->draw(0);
}

// Every matching button changes, not only the first.
void TMyButton::setActive(const List& list, const std::string& id, int active) {
    for (const auto& b : list)
        if (strcasecmp(b->Id.c_str(), id.c_str()) == 0) b->active = active;
}

// An inactive button shows the unavailable picture whatever over and clicked hold.
int TMyButton2::getFrame() const {
    if (!active) return 3;
    return clicked ? 2 : over ? 1 : 0;
}

// With the button inactive or hidden, over and clicked keep the values of its last update. Half
// sizes come from the normal picture and are rounded down, so a width of 101 gives 50.
void TMyButton2::update() {
    if (!active || !visible) return;
    int wasOver = over;
    over = clicked = 0;
    int hw = platform::imageWidth(img[0]) / 2, hh = platform::imageHeight(img[0]) / 2;
    over = float(mouse->x) > x - float(hw) && float(mouse->x) < x + float(hw) &&
           float(mouse->y) > y - float(hh) && float(mouse->y) < y + float(hh);
    if (!wasOver && over) globalSnd->gui_Over();
    if (mouse->leftPressed() && over) {
        clicked = 1;
        globalSnd->gui_Click();
    }
}

// The whole draw state is set each time so colour, scale or rotation left by earlier drawing does
// not carry over. Inactive buttons are still drawn, using frame 3.
void TMyButton2::draw() const {
    if (!visible) return;
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::drawImage(img[size_t(getFrame())], x, y);
}

// Unlike updateList, the id comes back as stored, not upper-cased.
std::string TMyButton2::updateAll(const List& list) {
    std::string chosen;
    for (const auto& b : list) {
        b->update();
        if (b->clicked) chosen = b->id;
    }
    return chosen;
}

void TMyButton2::drawAll(const List& list) {
    for (const auto& b : list) b->draw();
}

std::shared_ptr<TMyButton2> TMyButton2::getButton(const List& list, const std::string& id) {
    for (const auto& b : list)
        if (strcasecmp(b->id.c_str(), id.c_str()) == 0) return b;
    return nullptr;
}

// The ids are checked in the order given, and the first failure throws.
void TMyButton2::requireButtons(const List& list, std::initializer_list<const char*> ids, const std::string& file) {
    for (const char* id : ids) {
        const auto b = getButton(list, id);
        if (!b) throw DataError(std::string("ERROR: Button ") + id + " is missing in " + file);
        if (platform::imageWidth(b->img[0]) <= 0 || platform::imageHeight(b->img[0]) <= 0)
            throw DataError(std::string("ERROR: Button ") + id + " has no picture in " + file);
    }
}
