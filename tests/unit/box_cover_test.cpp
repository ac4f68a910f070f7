// The disjoint cover of boxes: the same pixels as the boxes' union, none twice,
// and bands that continue each other drawn as one box.
#include <gtest/gtest.h>

#include <vector>

#include "frame/box_cover.h"

namespace {

// Every generated box lies inside this square; a box outside it would index past the coverage
// counts.
constexpr int kSide = 64;

// How many times each pixel of a kSide square is covered.
std::vector<int> coverage(const std::vector<PixelBox>& boxes) {
    // Counts are kept row by row at y * kSide + x. A zero or negative width or height adds
    // nothing.
    std::vector<int> count(kSide * kSide, 0);
    for (const PixelBox& b : boxes)
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) ++count[size_t(y * kSide + x)];
    return count;
}

void expectExactCover(const std::vector<PixelBox>& boxes, BoxCover& cover) {
    // The cover is cleared so one object can serve every case. The check then needs exactly 1 on
    // each pixel of the union and 0 elsewhere.
    cover.clear();
    for (const PixelBox& b : boxes) cover.add(b);
    std::vector<int> want = coverage(boxes), got = coverage(cover.cover());
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i], want[i] > 0 ? 1 : 0) << "pixel " << i % kSide << "," << i / kSide;
    }
}

TEST(BoxCoverTest, CoversTheUnionOnceWithFewBoxes) {
    struct Case {
        const char* name;
        std::vector<PixelBox> boxes;
        size_t expectedBoxes;
    };
    // Touching boxes that continue each other merge into one. A cross splits into three bands:
    // above, across and below.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"empty boxes are ignored", {{5, 5, 0, 9}, {5, 5, 9, -1}}, 0},
        {"one box", {{3, 4, 10, 20}}, 1},
        {"the same box twice", {{3, 4, 10, 20}, {3, 4, 10, 20}}, 1},
        {"side by side, touching", {{0, 0, 10, 10}, {10, 0, 5, 10}}, 1},
        {"a cross", {{10, 0, 4, 30}, {0, 12, 30, 4}}, 3},
        {"one inside another", {{0, 0, 40, 40}, {10, 10, 5, 5}}, 1},
        {"apart", {{0, 0, 5, 5}, {20, 30, 5, 5}}, 2},
        {"staggered", {{0, 0, 20, 20}, {10, 10, 20, 20}, {5, 25, 40, 10}}, 4},
    };
    BoxCover cover;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectExactCover(c.boxes, cover);
        EXPECT_EQ(cover.cover().size(), c.expectedBoxes);
    }
}

TEST(BoxCoverTest, ManyOverlappingBoxesStillCoverExactly) {
    BoxCover cover;
    unsigned seed = 7;
    // A linear congruential step with fixed seed 7, so every run draws the same boxes. The result,
    // taken from the upper bits, lies in 0..below-1.
    auto next = [&](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(below));
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<PixelBox> boxes;
        // Each round draws 0 to 11 boxes, so an empty set is among the rounds.
        for (int n = next(12); n > 0; --n) {
            int x = next(kSide), y = next(kSide);
            // The width is 1..kSide-x and the height 1..kSide-y, so each box is non-empty and
            // stays inside the square.
            boxes.push_back(PixelBox{x, y, 1 + next(kSide - x), 1 + next(kSide - y)});
        }
        expectExactCover(boxes, cover);
    }
}

}  // namespace
