// Fuzz target for the BMFont reader: any bytes must parse or be refused, and a
// font that parses must have every drawn glyph inside its page and lay text
// out without reading outside its data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bmfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto font = platform::parseBMFont(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!font) return 0;
    for (const auto& glyph : font->chars)
        if (!platform::glyphInside(glyph, font->pageWidth, font->pageHeight)) std::abort();
    platform::BitmapFont bitmapFont(std::move(*font));
    for (auto align : {platform::TextAlign::left, platform::TextAlign::centre, platform::TextAlign::right}) {
        bitmapFont.setAlign(align);
        bitmapFont.layout("AV To\n\xc3\xa9\xe2\x82\xac\r\n!");
    }
    bitmapFont.textWidth("Line one\nline two");
    bitmapFont.textHeight("a\nb\n");
    return 0;
}
