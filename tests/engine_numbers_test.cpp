// The small helpers the screens lean on that do more than hand a call to
// the standard library: colours and random numbers.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Each part keeps its low eight bits and is not clamped: 256 becomes 0, -1 becomes 255 and 0x1AB
// becomes 0xAB. The top byte is FF throughout.
TEST(MakeColor, PacksOpaqueRedGreenBlue) {
    const struct {
        int red, green, blue;
        uint32_t color;
    } table[] = {
        {0, 0, 0, 0xFF000000},
        {255, 0, 55, 0xFFFF0037},
        {255, 255, 255, 0xFFFFFFFF},
        {1, 2, 3, 0xFF010203},
        {256, 0, 0, 0xFF000000},
        {-1, 0, 0, 0xFFFF0000},
        {0x1AB, 0x2CD, 0x3EF, 0xFFABCDEF},
    };
    for (const auto& row : table) {
        EXPECT_EQ(MakeColor(row.red, row.green, row.blue), row.color)
            << row.red << "," << row.green << "," << row.blue;
    }
}

TEST(RandomNumbers, StayWithinZeroToNAndRepeatForASeed) {
    // The upper bound is included, so n = 12 gives 13 different values and n = 0 gives nothing but
    // 0.
    for (int n : {0, 1, 12, 50}) {
        // A fixed seed makes the draws the same on each run, so whether 2000 of them reach every
        // value does not vary.
        SeedRandomGenerator(1234);
        std::set<int> seen;
        std::vector<int> first;
        for (int i = 0; i < 2000; ++i) {
            const int value = GetRandomNumber(n);
            ASSERT_GE(value, 0);
            ASSERT_LE(value, n);
            seen.insert(value);
            first.push_back(value);
        }
        EXPECT_EQ(int(seen.size()), n + 1) << "every value from 0 to n turns up";
        SeedRandomGenerator(1234);
        for (int expected : first) {
            ASSERT_EQ(GetRandomNumber(n), expected);
        }
    }
}

} // namespace
