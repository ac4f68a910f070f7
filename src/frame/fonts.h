// The two kinds of font the frame draws text with: bitmap fonts (BMFont files,
// shared objects whose alignment and spacing persist) and image fonts (drawn
// left-aligned from their top-left corner; one of them is the current font).
// Every text the frame draws goes through these few functions.
#pragma once
#include <memory>
#include <string>
#include <variant>

#include "platform/bmfont.h"

using platform::BitmapFontPtr;
using platform::TextAlign;

// Sets the font's extra spacing to 0, 0 and its alignment (the font keeps both),
// then draws text with its top at y; each line is aligned on x by itself.
void drawBitmapText(const BitmapFontPtr& font, const std::string& text, int x, int y,
                    TextAlign align);
int bitmapLineHeight(const BitmapFontPtr& font);

// An image font: a font drawn left-aligned with no settings of its own.
class TImageFont {
public:
    explicit TImageFont(BitmapFontPtr glyphs) : glyphs(std::move(glyphs)) {}
    void draw(const std::string& text, float x, float y) const;
    int textWidth(const std::string& text) const;
    int textHeight(const std::string& text) const;

private:
    BitmapFontPtr glyphs;
};
using ImageFont = std::shared_ptr<TImageFont>;

// The renderer's current image font (none until start-up sets one: text then draws nothing).
void setImageFont(ImageFont font);
ImageFont currentImageFont();
void drawText(const std::string& text, float x, float y);  // with the current image font
int textWidth(const std::string& text);
int textHeight(const std::string& text);

// A widget's or resource's font: an image font, a bitmap font, or none (the
// current image font then draws).
using FontRef = std::variant<std::monostate, ImageFont, BitmapFontPtr>;

// A TrueType font rendered smooth at a size in pixels; null (with a
// diagnostic line) when it cannot be loaded.
ImageFont loadImageFont(const std::string& path, int size);
// A BMFont file with its pages; one that is missing, damaged or cannot be
// drawn raises DataError naming it.
BitmapFontPtr loadBitmapFontFile(const std::string& path);
