// Wrapping and drawing text in a column.
#include "frame/wrapped_text.h"

#include "frame/split_string.h"

std::vector<std::string> wrapLines(const std::string& text, const BitmapFontPtr& font, int width) {
    std::vector<std::string> lines;
    if (!font) return lines;
    std::string line;
    for (const std::string& piece : splitString(text, " ")) {
        std::string longer = line + " " + piece;
        if (font->textWidth(longer) > width) {
            lines.push_back(line);
            line = piece;
        } else {
            line = std::move(longer);
        }
    }
    lines.push_back(line);
    return lines;
}

void drawWrappedText(const std::string& text, const BitmapFontPtr& font, int x, int y, int width) {
    auto lines = wrapLines(text, font, width);
    for (size_t i = 0; i < lines.size(); ++i)
        drawBitmapText(font, lines[i], x, y + int(i) * font->textHeight(lines[i]), TextAlign::left);
}
