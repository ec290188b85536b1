/*
 * Checks that a difference of 1e-6 counts as equal near 1e9 but not at zero.
 */
#include "Platform/Core/Utility.h"

#include <gtest/gtest.h>

TEST(Utility, EqualityAllowsForRoundingAtAnySize)
{
    EXPECT_TRUE(Ks::Utility::essentiallyEqual(0.1 + 0.2, 0.3));
    EXPECT_TRUE(Ks::Utility::essentiallyEqual(1e9, 1e9 + 1e-6));
    EXPECT_FALSE(Ks::Utility::essentiallyEqual(0.0, 1e-6));
}
