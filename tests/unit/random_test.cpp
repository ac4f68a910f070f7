// The game's generator against the published minimal-standard values.
#include <gtest/gtest.h>

#include "platform/random.h"

TEST(MinStdRandom, MatchesPublishedSequenceForSeedOne) {
    // With multiplier 48271 the 10000th value from seed 1 is 399268537.
    platform::MinStdRandom r(1);
    // The first value from seed 1 is 1 × 48271, which is already below the modulus 2147483647, so
    // it comes back unchanged.
    EXPECT_EQ(r.next(), 48271);
    // 48271 × 48271 = 2330089441, and minus 2147483647 that leaves 182605794.
    EXPECT_EQ(r.next(), 182605794);
    // Calls 3 to 9999 use up 9997 values after the first two, so the next call returns the 10000th
    // value.
    for (int i = 3; i < 10000; ++i) r.next();
    EXPECT_EQ(r.next(), 399268537);
}

TEST(MinStdRandom, RangesStayInsideTheirBounds) {
    platform::MinStdRandom r(12345);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        // Seeing both ends shows that range includes its upper bound, while uniform stays below
        // its own.
        sawMin |= v == -2;
        sawMax |= v == 3;
        double d = r.uniform(5.0, 6.0);
        ASSERT_GE(d, 5.0);
        ASSERT_LT(d, 6.0);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(r.range(4, 4), 4);
}

TEST(MinStdRandom, ZeroSeedDoesNotStickAtZero) {
    platform::MinStdRandom r(0);
    // A state of 0 would stay 0 forever, since 0 × 48271 is 0 under any modulus.
    EXPECT_NE(r.next(), 0);
}
