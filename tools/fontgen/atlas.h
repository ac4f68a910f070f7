// Packs glyph pictures onto as few texture pages as fit, in a fixed order.
#pragma once
#include <vector>

namespace fontgen {

struct Placement {
    int page = 0, x = 0, y = 0;
};

struct AtlasLayout {
    int pageWidth = 0, pageHeight = 0, pageCount = 0;
    std::vector<Placement> places;  // one per input size, same order
};

// Sizes are (width, height) pairs; empty sizes are placed at 0, 0 on page 0.
// `spacing` transparent pixels stay between pictures and along the page edges.
AtlasLayout packGlyphs(const std::vector<std::pair<int, int>>& sizes, int spacing);

}  // namespace fontgen
