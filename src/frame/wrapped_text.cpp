// Wrapping and drawing text in a column.
#include "frame/wrapped_text.h"

#include "frame/split_string.h"

namespace {

// The blank joining two words goes before each word but the line's first,
// or after every word.
std::vector<std::string> wrap(const std::string& text, const BitmapFontPtr& font, int width, bool blankAfter) {
    std::vector<std::string> lines;
    // A null font gives no lines at all, so the drawing functions draw nothing.
    if (!font) return lines;
    std::string line;
    for (const std::string& piece : splitString(text, " ")) {
        std::string grown = !blankAfter && line.empty() ? piece : line + " " + piece;
        // When the grown line is too wide, the line so far is closed; if the first piece is
        // already too wide, that closed line is empty.
        if (font->textWidth(grown) > width) {
            lines.push_back(line);
            line = blankAfter ? piece + " " : piece;
        } else {
            line = blankAfter ? line + piece + " " : grown;
        }
    }
    // The last line is always added, so an empty text gives one empty line.
    lines.push_back(line);
    return lines;
}

}  // namespace

void drawWrappedLines(const std::vector<std::string>& lines, const BitmapFontPtr& font, int x, int y) {
    for (size_t i = 0; i < lines.size(); ++i)
        drawBitmapText(font, lines[i], x, y + int(i) * font->textHeight(lines[i]), TextAlign::left);
}

void drawCentredLines(const std::vector<std::string>& lines, const BitmapFontPtr& font, int x, int y) {
    int top = y;
    for (const std::string& line : lines) {
        drawBitmapText(font, line, x - font->textWidth(line) / 2, top, TextAlign::left);
        // Unlike drawWrappedLines, each line goes below the sum of the heights of the lines before
        // it.
        top += font->textHeight(line);
    }
}

std::vector<std::string> wrapLines(const std::string& text, const BitmapFontPtr& font, int width) {
    return wrap(text, font, width, false);
}

std::vector<std::string> wrapWords(const std::string& text, const BitmapFontPtr& font, int width) {
    return wrap(text, font, width, true);
}

void drawWrappedText(const std::string& text, const BitmapFontPtr& font, int x, int y, int width) {
    drawWrappedLines(wrapLines(text, font, width), font, x, y);
}

void drawWrappedWords(const std::string& text, const BitmapFontPtr& font, int x, int y, int width) {
    drawWrappedLines(wrapWords(text, font, width), font, x, y);
}
