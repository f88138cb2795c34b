#include "level.h"

#include <gtest/gtest.h>

using namespace tumblo;

TEST(Level, BuiltInLevelHoldsThirteenStones) {
    EXPECT_EQ(countStones(DefaultLevel), 13);
    EXPECT_EQ(DefaultLevel.at(5, 6), Blank);
    EXPECT_EQ(DefaultLevel.at(7, 3), '7');
    EXPECT_EQ(DefaultLevel.at(1, 12), Blank);
    EXPECT_EQ(DefaultLevel.at(10, 12), Wall);
}
