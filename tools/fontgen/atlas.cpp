// Shelf packing, tallest pictures first: simple, deterministic and tight enough
// for a few hundred glyphs. Tries page sizes from small to large so a font
// usually ends up on one small page.
#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace fontgen {
namespace {

// Packs onto pages of the given size; returns the page count, or 0 when a picture cannot fit at all.
int packInto(const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order, int w,
             int h, int spacing, std::vector<Placement>& places) {
    int page = 0, x = spacing, y = spacing, shelf = 0;
    for (size_t i : order) {
        auto [gw, gh] = sizes[i];
        if (gw == 0 || gh == 0) { places[i] = {}; continue; }
        if (gw + 2 * spacing > w || gh + 2 * spacing > h) return 0;
        if (x + gw + spacing > w) { x = spacing; y += shelf + spacing; shelf = 0; }
        if (y + gh + spacing > h) { ++page; x = spacing; y = spacing; shelf = 0; }
        places[i] = {page, x, y};
        x += gw + spacing;
        shelf = std::max(shelf, gh);
    }
    return page + 1;
}

}  // namespace

AtlasLayout packGlyphs(const std::vector<std::pair<int, int>>& sizes, int spacing) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    static const std::pair<int, int> pageSizes[] = {{128, 128}, {256, 128}, {256, 256}, {512, 256},
                                                    {512, 512}, {1024, 512}, {1024, 1024}};
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    for (auto [w, h] : pageSizes) {
        int pages = packInto(sizes, order, w, h, spacing, layout.places);
        bool last = w == 1024 && h == 1024;
        if (pages == 1 || (last && pages > 0)) {
            layout.pageWidth = w;
            layout.pageHeight = h;
            layout.pageCount = pages;
            return layout;
        }
    }
    throw std::runtime_error("a glyph is larger than the largest texture page");
}

}  // namespace fontgen
