// Light image buttons listed in data files (group "gui"), and the three
// functions through which the whole game draws aligned bitmap-font text.
#pragma once
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

class TTSCFile;
using TSCDoc = std::shared_ptr<TTSCFile>;

// A two-image button (normal, hover) with a caption above its centre.
class TMyButton {
public:
    virtual ~TMyButton() = default;
    virtual void draw(int unused = 0) const;
    virtual void update();

    // Set spacing 0, 0 and the alignment on the font (it keeps them), then draw
    // with the text's top at y: centred on x (left from x when centred is 0),
    // ending at x, or starting at x.
    static void drawMyText(const std::string& text, int x, int y, const BitmapFontPtr& font,
                           int centred);
    // As drawMyText, but moved in to keep a 5-pixel margin when the text
    // would leave the 800-pixel width; a centred call leaves the font left-aligned.
    static void drawMyText2(const std::string& text, int x, int y, const BitmapFontPtr& font,
                            int centred);
    static void drawMyTextR(const std::string& text, int x, int y, const BitmapFontPtr& font);
    static void drawMyTextL(const std::string& text, int x, int y, const BitmapFontPtr& font);

    static std::shared_ptr<TMyButton> createMyButton(const std::string& normalPath,
                                                     const std::string& overPath,
                                                     const std::string& id, int x, int y,
                                                     BitmapFontPtr font);
    static std::vector<std::shared_ptr<TMyButton>> createFromFile(const TSCDoc& doc,
                                                                  BitmapFontPtr font);
    static std::shared_ptr<TMyButton> createButtonFromFile(const TSCDoc& doc, int n,
                                                           BitmapFontPtr font);
    // An active button of two pictures at (x, y), as wide and high as the first picture.
    static std::shared_ptr<TMyButton> madeOf(std::string id, int x, int y, std::array<platform::Image, 2> img,
                                             BitmapFontPtr font);
    using List = std::vector<std::shared_ptr<TMyButton>>;
    // Updates every button; the id, in upper case, of the last one clicked, or the empty text.
    static std::string updateList(const List& list);
    // Every button drawn at the current alpha.
    static void drawList(const List& list);
    // Sets the `active` flag of the buttons whose id matches without regard to case.
    static void setActive(const List& list, const std::string& id, int active);

    std::string Id;
    std::array<platform::Image, 2> img;  // normal, hover; handles at their centres
    int over = 0;
    int clicked = 0;
    int active = 0;
    BitmapFontPtr font;
    int x = 0, y = 0;
    int w = 0, h = 0;
    std::string txt;
};

// A four-image button (normal, hover, pressed, unavailable) with a home position.
class TMyButton2 {
public:
    using List = std::vector<std::shared_ptr<TMyButton2>>;

    virtual ~TMyButton2() = default;
    virtual int getFrame() const;
    virtual void draw() const;
    virtual void update();

    static List createButtonsListFromFile(const TSCDoc& doc);
    static std::shared_ptr<TMyButton2> createButtonFromFile(const TSCDoc& doc, int n);
    // Updates every button; the id of the last one clicked, or the empty text.
    static std::string updateAll(const List& list);
    static void drawAll(const List& list);
    // The first button whose id matches without regard to case, or null.
    static std::shared_ptr<TMyButton2> getButton(const List& list, const std::string& id);
    // Raises DataError naming file and the first of ids that no button of the
    // list has, or that has no picture to click.
    static void requireButtons(const List& list, std::initializer_list<const char*> ids, const std::string& file);

    std::string id;
    float x = 0, y = 0;
    float pomX = 0, pomY = 0;
    std::array<platform::Image, 4> img;
    int over = 0;
    int clicked = 0;
    int active = 1;
    int visible = 1;
    float alpha = 1.0f;
};
