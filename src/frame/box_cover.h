// Boxes that cover the union of others without overlapping, for drawing a
// translucent layer once over every place something was drawn.
#pragma once
#include <utility>
#include <vector>

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

class BoxCover {
public:
    void clear() { added.clear(); }
    void add(PixelBox box);
    // Disjoint boxes whose union is that of every box added, in bands from the
    // top; the buffers are kept, so a steady caller allocates nothing.
    const std::vector<PixelBox>& cover();

private:
    void coverBand(int top, int bottom);

    std::vector<PixelBox> added, covered;
    std::vector<int> edges;
    std::vector<std::pair<int, int>> runs;
};
