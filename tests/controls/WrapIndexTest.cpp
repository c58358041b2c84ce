/*
 * Checks stepping through a list that wraps at both ends.
 */
#include "Plugins/App/Controls/InputHandler.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(WrapIndexTest, StaysInsideTheListBothWays) {
    struct Case {
        int index, offset, count, expected;
    };
    // Offsets may exceed the count: 1 + 13 = 14 wraps to 2 of 6, and 0 - 13 = -13 wraps to 5.
    const Case cases[] = {
        {0, 1, 6, 1},  {5, 1, 6, 0},   {0, -1, 6, 5}, {2, -3, 6, 5},
        {1, 13, 6, 2}, {0, -13, 6, 5}, {0, 0, 1, 0},  {0, -1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::WrapIndex(c.index, c.offset, c.count), c.expected)
            << c.index << " + " << c.offset << " of " << c.count;
}

TEST(WrapIndexTest, AnEmptyListIsAnError) {
    // No index is valid in an empty list.
    EXPECT_THROW(game::WrapIndex(0, 1, 0), engine::ArgumentOutOfRangeException);
}

}  // namespace
