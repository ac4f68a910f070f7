// Grabs of the 800x600 screen compared colour channel by colour channel.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Success when both grabs are the same size and no colour channel of any
// pixel differs by more than tolerance levels; else the first that does.
inline testing::AssertionResult channelsWithin(const std::vector<uint32_t>& actual,
                                               const std::vector<uint32_t>& expected, int tolerance) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i)
        for (int shift : {16, 8, 0}) {
            int a = int(actual[i] >> shift & 0xFF), e = int(expected[i] >> shift & 0xFF);
            if (std::abs(a - e) > tolerance)
                return testing::AssertionFailure() << "pixel " << i % 800 << "," << i / 800 << " shift " << shift
                                                   << ": " << a << " against " << e;
        }
    return testing::AssertionSuccess();
}

// How many pixels of a grab are not the background colour.
inline long pixelsOtherThan(const std::vector<uint32_t>& screen, uint32_t background) {
    return long(std::count_if(screen.begin(), screen.end(), [&](uint32_t p) { return p != background; }));
}
