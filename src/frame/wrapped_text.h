// Text wrapped into a column of a bitmap font, as the help pages and the
// out-of-fuel box show it: words joined by blanks while the line fits.
#pragma once
#include <string>
#include <vector>

#include "frame/fonts.h"

// The text cut at single blanks (empty pieces kept); a line grows by a blank
// and the next piece while it stays within `width`, and a first piece wider
// than the column leaves the first line empty.
std::vector<std::string> wrapLines(const std::string& text, const BitmapFontPtr& font, int width);

// As wrapLines, but each word brings its blank after it, so lines end with a
// blank.
std::vector<std::string> wrapWords(const std::string& text, const BitmapFontPtr& font, int width);

// The wrapped lines drawn left-aligned, line i at y + i times the font's
// height of that line; lines wrapped once can be kept and drawn each frame.
void drawWrappedLines(const std::vector<std::string>& lines, const BitmapFontPtr& font, int x, int y);
// The same, each line centred on x.
void drawCentredLines(const std::vector<std::string>& lines, const BitmapFontPtr& font, int x, int y);
void drawWrappedText(const std::string& text, const BitmapFontPtr& font, int x, int y, int width);
void drawWrappedWords(const std::string& text, const BitmapFontPtr& font, int x, int y, int width);
