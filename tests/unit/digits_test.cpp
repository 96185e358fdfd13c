// The classes of the digits 0-9 and the readers of a number's text.
#include "app/core/digits.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

// One row per digit gives every class. As the table stands, isPrime holds for 1, 2, 3, 5 and 7;
// road is the digit modulo 3; bigMiddleSmall gives 2 for 0-2, 1 for 3-6 and 0 for 7-9; big starts
// at 5.
TEST(Digits, ClassesOfEachDigit)
{
    struct Row
    {
        int digit;
        bool big, odd, prime;
        int road, bigMiddleSmall;
    };
    static constexpr Row kRows[] = {
        {0, false, false, false, 0, 2}, {1, false, true, true, 1, 2},   {2, false, false, true, 2, 2},
        {3, false, true, true, 0, 1},   {4, false, false, false, 1, 1}, {5, true, true, true, 2, 1},
        {6, true, false, false, 0, 1},  {7, true, true, true, 1, 0},    {8, true, false, false, 2, 0},
        {9, true, true, false, 0, 0},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.digit);
        EXPECT_EQ(digits::isBig(r.digit), r.big);
        EXPECT_EQ(digits::isOdd(r.digit), r.odd);
        EXPECT_EQ(digits::isPrime(r.digit), r.prime);
        EXPECT_EQ(digits::road(r.digit), r.road);
        EXPECT_EQ(digits::bigMiddleSmall(r.digit), r.bigMiddleSmall);
    }
    // Values outside 0-9 are never in a class.
    EXPECT_FALSE(digits::isPrime(-1));
    EXPECT_FALSE(digits::isPrime(11));
    // maskOf sets bit d for each digit d the predicate accepts, here bits 1, 2, 3, 5 and 7.
    EXPECT_EQ(digits::maskOf(digits::isPrime), 0b0010101110);
    // 邻号 touch across 9 and 0.
    EXPECT_EQ(digits::neighbours(0), (std::array<int, 2>{9, 1}));
    EXPECT_EQ(digits::neighbours(5), (std::array<int, 2>{4, 6}));
    EXPECT_EQ(digits::neighbours(9), (std::array<int, 2>{8, 0}));

    // Occurrences in the draws looked at: 0 hot, 1 warm, 2 cold.
    const std::vector<std::pair<int, int>> heat{{0, 2}, {1, 2}, {2, 1}, {3, 0}, {7, 0}};
    // Three or more occurrences give 0, two give 1, and one or none give 2.
    for (const auto& [occurrences, cls] : heat)
        EXPECT_EQ(digits::hotWarmCold(occurrences), cls) << occurrences;
}

// The three one-character readers must agree. A position past the end, a negative position, an
// empty text or a character that is not an ASCII digit gives -1, 0 or nullopt respectively.
TEST(Digits, OneDigitOfATextByWhatAMissingDigitGives)
{
    struct Case
    {
        const char16_t* text;
        int pos;
        int digit; // -1: missing or not a digit
    };
    const Case cases[] = {
        {u"073", 0, 0}, {u"073", 2, 3},  {u"9x8", 1, -1}, {u"9x8", 2, 8},
        {u"73", 2, -1}, {u"73", -1, -1}, {u"", 0, -1},    {u"1２3", 1, -1}, // a full-width digit is no digit
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " @" + std::to_string(c.pos));
        EXPECT_EQ(digits::digitOrMinusOne(text, c.pos), c.digit);
        // The expectations for the other two readers are derived from the -1 column of the same
        // row.
        EXPECT_EQ(digits::digitOrZero(text, c.pos), c.digit < 0 ? 0 : c.digit);
        EXPECT_EQ(digits::digitOrNone(text, c.pos), c.digit < 0 ? std::nullopt : std::optional<int>(c.digit));
    }
}

// readAll needs exactly n characters, all digits; readLeading needs only the first n to be digits
// and ignores the rest. With n 0 an empty text gives an empty vector from readLeading but nothing
// from readAll, and a negative n gives nothing from either.
TEST(Digits, WholeNumbersExactlyOrByTheirLeadingDigits)
{
    using V = std::optional<std::vector<int>>;
    struct Case
    {
        const char* text;
        int n;
        V exactly, leading;
    };
    const Case cases[] = {
        {"073", 3, V{{0, 7, 3}}, V{{0, 7, 3}}},  {"0733", 3, std::nullopt, V{{0, 7, 3}}},
        {"07a", 3, std::nullopt, std::nullopt},  {"07a", 2, std::nullopt, V{{0, 7}}},
        {"73", 3, std::nullopt, std::nullopt},   {" 73", 3, std::nullopt, std::nullopt},
        {"", 3, std::nullopt, std::nullopt},     {"", 0, std::nullopt, V{std::vector<int>{}}},
        {"123", -1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " n=" + std::to_string(c.n));
        EXPECT_EQ(digits::readAll(QString::fromLatin1(c.text), c.n), c.exactly);
        EXPECT_EQ(digits::readLeading(QString::fromLatin1(c.text), c.n), c.leading);
    }

    // Into an array: the places after n stay 0, an n beyond its size gives nothing.
    using A = std::array<int, 3>;
    // The fixed-size form fills only the first n places; asking for more places than the array has
    // gives nullopt.
    EXPECT_EQ(digits::readLeading<A>(QStringLiteral("47"), 2), (A{4, 7, 0}));
    EXPECT_EQ(digits::readLeading<A>(QStringLiteral("4711"), 4), std::nullopt);
    EXPECT_EQ(digits::readAll<A>(QStringLiteral("471"), 3), (A{4, 7, 1}));
    EXPECT_EQ(digits::readAll<A>(QStringLiteral("4711"), 3), std::nullopt);
}
