// The canvas stretched onto the window, nearest pixel first. SDL's plain
// stretch works out every pixel of every row; an 800x600 canvas shown
// 768 rows high repeats one row in four and a half, and such a row is one
// copy of the row above.
#include "platform/software_stretch.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::detail {

namespace {

// Which of n source pixels each of m target pixels takes: the one under its
// middle, in SDL's 16.16 fixed point. Kept while the sizes stay.
class Nearest {
public:
    const std::vector<int>& of(int n, int m) {
        if (n == n_ && int(at_.size()) == m) return at_;
        n_ = n;
        at_.resize(size_t(m));
        const int64_t step = (int64_t(n) << 16) / m;
        for (int i = 0; i < m; ++i) at_[size_t(i)] = int((step / 2 + step * i) >> 16);
        return at_;
    }

private:
    int n_ = 0;
    std::vector<int> at_;
};
Nearest columnsFor, rowsFor;

const uint32_t* rowOf(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

}  // namespace

bool stretchNearest(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& place) {
    if (from->format->format != to->format->format || from->format->BytesPerPixel != 4 || place.w <= 0 ||
        place.h <= 0 || SDL_MUSTLOCK(to))
        return false;
    const SDL_Rect whole{0, 0, to->w, to->h};
    SDL_Rect part;
    if (!SDL_IntersectRect(&place, &whole, &part)) return true;
    const std::vector<int>& columns = columnsFor.of(from->w, place.w);
    const std::vector<int>& rows = rowsFor.of(from->h, place.h);
    const int first = part.x - place.x;
    for (int y = part.y; y < part.y + part.h; ++y) {
        int source = rows[size_t(y - place.y)];
        uint32_t* out = rowOf(to, y) + part.x;
        if (y > part.y && source == rows[size_t(y - 1 - place.y)]) {
            std::memcpy(out, rowOf(to, y - 1) + part.x, size_t(part.w) * 4);
            continue;
        }
        const uint32_t* in = rowOf(from, source);
        if (place.w == from->w)
            std::memcpy(out, in + first, size_t(part.w) * 4);
        else
            for (int x = 0; x < part.w; ++x) out[x] = in[columns[size_t(first + x)]];
    }
    return true;
}

}  // namespace platform::detail
