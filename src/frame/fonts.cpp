// Text drawing for the frame: bitmap fonts with their shared alignment and
// spacing, and image fonts with the one current font.
#include "frame/fonts.h"

#include "frame/tsc_types.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/truetype_font.h"

namespace {

// The current image font starts empty. Until setImageFont gives it one, drawText draws nothing and
// the measuring calls return 0.
ImageFont current;

}  // namespace

void drawBitmapText(const BitmapFontPtr& font, const std::string& text, int x, int y,
                    TextAlign align) {
    if (!font) return;
    // Spacing and alignment are set on every call because the font object keeps them, and another
    // caller may have changed them.
    font->setSpacing(0, 0);
    font->setAlign(align);
    font->draw(text, float(x), float(y));
}

int bitmapLineHeight(const BitmapFontPtr& font) { return font ? font->lineHeight() : 0; }

BitmapFontPtr loadBitmapFontFile(const std::string& path) {
    // Presence is checked before loading, so a failure can tell a file that exists but is not a
    // bitmap font from one that cannot be read.
    const bool present = platform::fileType(path) == platform::FileType::file;
    std::string why;
    BitmapFontPtr font = platform::loadBitmapFont(path, &why);
    const std::string shown = platform::shortenedPath(path);
    if (!font) {
        // Every font is part of the installation: one missing would leave its texts undrawn.
        if (present) throw DataError("ERROR: The font " + shown + " is not a bitmap font file: " + why);
        throw DataError("ERROR: The font " + shown + " cannot be read: " + why);
    }
    // A font that loads but has a page problem is refused as well, since its texts could not be
    // drawn.
    if (const std::string problem = font->pageProblem(); !problem.empty())
        throw DataError("ERROR: The font " + shown + " cannot be drawn: " + problem);
    return font;
}

ImageFont loadImageFont(const std::string& path, int size) {
    BitmapFontPtr glyphs = platform::renderTrueTypeFont(path, size);
    // When rendering fails the result is an empty ImageFont, not a font object without glyphs.
    return glyphs ? std::make_shared<TImageFont>(glyphs) : nullptr;
}

void TImageFont::draw(const std::string& text, float x, float y) const {
    if (!glyphs) return;
    glyphs->setSpacing(0, 0);
    // Image fonts always draw left-aligned from x.
    glyphs->setAlign(TextAlign::left);
    glyphs->draw(text, x, y);
}

int TImageFont::textWidth(const std::string& text) const {
    return glyphs ? glyphs->textWidth(text) : 0;
}

int TImageFont::textHeight(const std::string& text) const {
    return glyphs ? glyphs->textHeight(text) : 0;
}

// The font is shared: callers who took it earlier from currentImageFont keep their copy even after
// it is replaced here.
void setImageFont(ImageFont font) { current = std::move(font); }
ImageFont currentImageFont() { return current; }

void drawText(const std::string& text, float x, float y) {
    if (current) current->draw(text, x, y);
}

int textWidth(const std::string& text) { return current ? current->textWidth(text) : 0; }
int textHeight(const std::string& text) { return current ? current->textHeight(text) : 0; }
