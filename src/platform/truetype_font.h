// TrueType fonts rendered once, smoothed, at a pixel size into a glyph page,
// so that they draw and measure like bitmap fonts.
#pragma once
#include <string>

#include "platform/bmfont.h"

namespace platform {

// Latin-1 characters from the blank up; null and a diagnostic line when the
// file cannot be read as a font.
BitmapFontPtr renderTrueTypeFont(const std::string& path, int pixelSize);

}  // namespace platform
