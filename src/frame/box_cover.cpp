// Disjoint cover of boxes: the rows between consecutive box edges form bands,
// each cut into the runs the boxes cover there; a run that continues one of
// the band above just lengthens that box.
#include "frame/box_cover.h"

#include <algorithm>

void BoxCover::add(PixelBox box) {
    if (box.w > 0 && box.h > 0) added.push_back(box);
}

const std::vector<PixelBox>& BoxCover::cover() {
    covered.clear();
    edges.clear();
    for (const PixelBox& b : added) {
        edges.push_back(b.y);
        edges.push_back(b.y + b.h);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t i = 0; i + 1 < edges.size(); ++i) coverBand(edges[i], edges[i + 1]);
    return covered;
}

// The runs of one band, merged where they touch, each lengthening the box with
// the same sides that ends where this band starts, if there is one.
void BoxCover::coverBand(int top, int bottom) {
    runs.clear();
    for (const PixelBox& b : added)
        if (b.y <= top && b.y + b.h >= bottom) runs.emplace_back(b.x, b.x + b.w);
    std::sort(runs.begin(), runs.end());
    size_t aboveEnd = covered.size();
    for (size_t i = 0; i < runs.size();) {
        int left = runs[i].first, right = runs[i].second;
        for (++i; i < runs.size() && runs[i].first <= right; ++i) right = std::max(right, runs[i].second);
        auto continues = [&](const PixelBox& b) { return b.x == left && b.w == right - left && b.y + b.h == top; };
        auto above = std::find_if(covered.begin(), covered.begin() + long(aboveEnd), continues);
        if (above != covered.begin() + long(aboveEnd)) above->h += bottom - top;
        else covered.push_back(PixelBox{left, top, right - left, bottom - top});
    }
}
