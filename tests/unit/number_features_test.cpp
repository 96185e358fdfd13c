// The features computed from a number's digits.
#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using features::NumberType;
using features::Wrap;

namespace {

std::vector<int> digitsOf(const char* number)
{
    std::vector<int> d;
    for (const char* c = number; *c; ++c)
        d.push_back(*c - '0');
    return d;
}

} // namespace

TEST(NumberFeatures, OfEachNumber)
{
    struct Row
    {
        const char* number;
        int sum, span, ac, gaps;
        std::uint16_t consecutive, wrapped; // bit d for the digit d, without and with 9 and 0 touching
        NumberType type;
        const char* typeText;
    };
    // ac counts the distinct absolute differences over all pairs of digits, 0 included, so 000 has
    // 1 and 124 has 1, 3 and 2. gaps counts the distinct differences between neighbouring digits
    // in order, so 909 has only 9.
    const Row rows[] = {
        {"000", 0, 0, 1, 1, 0, 0, NumberType::Triple, "豹子"},
        {"999", 27, 0, 1, 1, 0, 0, NumberType::Triple, "豹子"},
        {"112", 4, 1, 2, 2, 0b110, 0b110, NumberType::Pair, "组3"},
        {"909", 18, 9, 2, 1, 0, 0b1000000001, NumberType::Pair, "组3"},
        {"123", 6, 2, 2, 1, 0b1110, 0b1110, NumberType::AllDiffer, "组6(顺子)"},
        {"465", 15, 2, 2, 2, 0b1110000, 0b1110000, NumberType::AllDiffer, "组6(顺子)"},
        {"019", 10, 9, 3, 2, 0b11, 0b1000000011, NumberType::AllDiffer, "组6(顺子)"},
        {"980", 17, 9, 3, 2, 0b1100000000, 0b1100000001, NumberType::AllDiffer, "组6(顺子)"},
        {"124", 7, 3, 3, 2, 0b110, 0b110, NumberType::AllDiffer, "组6(半顺)"},
        {"059", 14, 9, 3, 2, 0, 0b1000000001, NumberType::AllDiffer, "组6(半顺)"},
        {"135", 9, 4, 2, 1, 0, 0, NumberType::AllDiffer, "组6(杂六)"},
        {"750", 12, 7, 3, 2, 0, 0, NumberType::AllDiffer, "组6(杂六)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        const std::vector<int> d = digitsOf(r.number);
        std::vector<int> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(features::sum(d), r.sum);
        EXPECT_EQ(features::span(d), r.span);
        EXPECT_EQ(features::spanOfSorted(sorted), r.span);
        EXPECT_EQ(features::acValue(d), r.ac);
        EXPECT_EQ(features::distinctGaps(d), r.gaps);
        EXPECT_EQ(features::consecutiveDigits(d, Wrap::None), r.consecutive);
        EXPECT_EQ(features::consecutiveDigits(d, Wrap::NineAndZero), r.wrapped);
        EXPECT_EQ(features::numberType(d[0], d[1], d[2]), r.type);
        EXPECT_EQ(features::numberTypeText(d), QString::fromUtf8(r.typeText));
        if (r.type == NumberType::AllDiffer) {
            // For numbers whose digits all differ, the kind is the number of wrapped consecutive
            // digits: 3 for 123, 2 for 124 and 059, and 0 for 135 and 750, matching the texts
            // above.
            EXPECT_EQ(features::groupSixType(d), std::popcount(unsigned(r.wrapped)));
        }
    }

    // Sums of one class of digits.
    const std::uint16_t odd = digits::maskOf(digits::isOdd), big = digits::maskOf(digits::isBig);
    EXPECT_EQ(features::classSum(digitsOf("123"), odd), 4);
    EXPECT_EQ(features::classSum(digitsOf("248"), odd), 0);
    EXPECT_EQ(features::classSum(digitsOf("459"), big), 14);
    EXPECT_EQ(features::classSum(digitsOf("459"), std::uint16_t(~big & 0x3FF)), 4);

    // 合值 is the last digit of the sum.
    EXPECT_EQ(features::sumTail(digitsOf("999")), 7);
    // 0 + 1 + 9 = 10, so the tail is 0.
    EXPECT_EQ(features::sumTail(digitsOf("019")), 0);
    EXPECT_EQ(features::sumTail(digitsOf("135")), 9);

    // Fewer digits: two digits wrap when asked, none have no span.
    EXPECT_EQ(features::consecutiveCount(digitsOf("09"), Wrap::NineAndZero), 2);
    EXPECT_EQ(features::consecutiveCount(digitsOf("09"), Wrap::None), 0);
    EXPECT_EQ(features::span({}), 0);
    EXPECT_EQ(features::spanOfSorted({}), 0);
    // A single digit has no pairs, so its AC value is 0.
    EXPECT_EQ(features::acValue(digitsOf("7")), 0);
    // Only equality counts: missing characters (-1) are equal to each other.
    EXPECT_EQ(features::numberType(-1, -1, '7'), NumberType::Pair);
}

TEST(NumberFeatures, RemaindersPositionsAndAmplitudes)
{
    // Per modulus 3..7 the sum of the remainders, not the remainder of the sum.
    const std::vector<int> d789 = digitsOf("789");
    // For 789: mod 3 gives 1+2+0 = 3, mod 4 gives 3+0+1 = 4, mod 5 gives 2+3+4 = 9, mod 6 gives
    // 1+2+3 = 6 and mod 7 gives 0+1+2 = 3.
    const int remainders[] = {3, 4, 9, 6, 3};
    for (int k = 3; k <= 7; ++k)
        EXPECT_EQ(features::remainderSum(d789, k), remainders[k - 3]) << k;

    // 百+十, 百+个, 十+个, |百-十|, |百-个|, |十-个|.
    const std::vector<int> d358 = digitsOf("358");
    const int positions[] = {8, 11, 13, 2, 5, 3};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(features::positionSumOrDifference(d358, row), positions[row]) << row;
    // Each digit is multiplied by its position counted from 1: 1×1 + 2×2 + 3×3 = 14. With
    // positions reversed: 1×3 + 2×2 + 3×1 = 10.
    EXPECT_EQ(features::positionProductSum(digitsOf("123")), 14);
    EXPECT_EQ(features::reversePositionProductSum(digitsOf("123")), 10);

    // Against the previous draw 358.
    const std::vector<int> previous = digitsOf("358");
    EXPECT_EQ(features::amplitude(1, 8), 7);
    EXPECT_EQ(features::amplitude(8, 1), 7);
    // Sum amplitude compares digit sums: 27 − 16 = 11, and 16 − 0 = 16 below.
    EXPECT_EQ(features::sumAmplitude(digitsOf("999"), previous), 11);
    EXPECT_EQ(features::sumAmplitude(digitsOf("000"), previous), 16);
    // 750 shares the digit 5 with 358, so the smallest difference is 0. Against 000 it is 3.
    EXPECT_EQ(features::smallestAmplitude(digitsOf("750"), previous), 0);
    EXPECT_EQ(features::smallestAmplitude(digitsOf("000"), previous), 3);
    // A number with no digits gives 9.
    EXPECT_EQ(features::smallestAmplitude({}, previous), 9);
}
