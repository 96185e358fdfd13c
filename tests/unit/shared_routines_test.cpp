/*
 * Checks shared helpers on small fixed inputs: two sorts that leave the final element in place, a
 * combination count and a prime test, edge values included.
 */
#include "app/core/shared_routines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(SharedRoutines, SortNoLeavesTheLastElement)
{
    std::vector<std::int16_t> a{3, 1, 2, 0};
    // Only the first three values are sorted, so 0 stays last; with two elements the sorted part
    // holds one value, so {5,1} is unchanged.
    SortNo(a);
    EXPECT_EQ(a, (std::vector<std::int16_t>{1, 2, 3, 0}));
    std::vector<std::int16_t> two{5, 1};
    SortNo(two);
    EXPECT_EQ(two, (std::vector<std::int16_t>{5, 1}));
    std::vector<std::int16_t> one{7};
    SortNo(one);
    EXPECT_EQ(one, (std::vector<std::int16_t>{7}));
}

TEST(SharedRoutines, SortNoDescFixesTheOrderOfEqualKeys)
{
    std::vector<std::array<int, 2>> t{{1, 'a'}, {0, 'b'}, {1, 'c'}, {2, 'd'}, {9, 'z'}};
    SortNoDesc(t);
    // Equal keys 1 end as c before a here, while the three equal 4s below keep a, b, c.
    const std::vector<std::array<int, 2>> expected{{2, 'd'}, {1, 'c'}, {1, 'a'}, {0, 'b'}, {9, 'z'}};
    EXPECT_EQ(t, expected);

    std::vector<std::array<int, 2>> same{{4, 'a'}, {4, 'b'}, {4, 'c'}, {0, 0}};
    SortNoDesc(same);
    EXPECT_EQ(same, (std::vector<std::array<int, 2>>{{4, 'a'}, {4, 'b'}, {4, 'c'}, {0, 0}}));
}

TEST(SharedRoutines, CombCountAndIsPrime)
{
    EXPECT_EQ(CombCount(10, 0), 1);
    EXPECT_EQ(CombCount(10, 1), 10);
    EXPECT_EQ(CombCount(10, 3), 120);
    EXPECT_EQ(CombCount(10, 9), 10);
    // k above n gives 0 and a negative k gives 1; below, 1 counts as prime.
    EXPECT_EQ(CombCount(3, 5), 0);
    EXPECT_EQ(CombCount(5, -1), 1);

    for (int n : {-3, 0, 4, 9, 25, 49})
        EXPECT_FALSE(IsPrime(n)) << n;
    for (int n : {1, 2, 3, 5, 7, 97})
        EXPECT_TRUE(IsPrime(n)) << n;
}
