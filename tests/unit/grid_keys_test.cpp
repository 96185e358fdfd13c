/*
 * Tests the grid's key helpers: reading a leading number from cell text, choosing a numeric or
 * text sort from a text's first character, and recognising the header texts of omission selection
 * grids.
 */
#include "app/core/grid_keys.h"

#include <gtest/gtest.h>

TEST(GridKeys, LeadingNumber)
{
    struct Case
    {
        const char* text;
        bool number;
        double value;
    };
    // Only spaces may come before the number, so a tab fails. A suffix such as % or /7 is dropped,
    // and an exponent without digits is ignored, so "2e" gives 2.
    const Case cases[] = {{"9", true, 9},        {"3.57%", true, 3.57}, {"16/7", true, 16},  {" 42 ", true, 42},
                          {"-2.5x", true, -2.5}, {".5", true, 0.5},     {"1e3", true, 1000}, {"2e", true, 2},
                          {"007", true, 7},      {"×2", false, 0},      {"", false, 0},      {"   ", false, 0},
                          {"和值3", false, 0},   {"-", false, 0},       {".", false, 0},     {"\t5", false, 0}};
    for (const Case& c : cases) {
        const auto v = gridkeys::leadingNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.number) << c.text;
        if (v && c.number) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(GridKeys, SortKindFollowsTheFirstCharacter)
{
    // An empty text or a Latin first letter sorts as a number, while × or a Chinese first
    // character does not.
    EXPECT_TRUE(gridkeys::sortsAsNumber(QString()));
    EXPECT_TRUE(gridkeys::sortsAsNumber(QStringLiteral("12")));
    EXPECT_TRUE(gridkeys::sortsAsNumber(QStringLiteral("abc")));
    EXPECT_FALSE(gridkeys::sortsAsNumber(QStringLiteral("×3")));
    EXPECT_FALSE(gridkeys::sortsAsNumber(QStringLiteral("百位")));
}

TEST(GridKeys, OmissionSelectionHeaders)
{
    const QString one = QStringLiteral("单码"), two = QStringLiteral("两码"), three = QStringLiteral("三码");
    EXPECT_TRUE(gridkeys::isOmissionSelectionHeader(one, {}));
    EXPECT_TRUE(gridkeys::isOmissionSelectionHeader(two, {}));
    EXPECT_TRUE(gridkeys::isOmissionSelectionHeader(three, {}));
    // The second argument is the other column's text, and 位置 counts only beside 单码 or 两码.
    EXPECT_TRUE(gridkeys::isOmissionSelectionHeader(QStringLiteral("位置"), one));
    EXPECT_TRUE(gridkeys::isOmissionSelectionHeader(QStringLiteral("位置"), two));
    // Column 1 "三码" and texts that only contain a header do not count.
    EXPECT_FALSE(gridkeys::isOmissionSelectionHeader(QStringLiteral("位置"), three));
    // Matches must be exact, so trailing spaces fail.
    EXPECT_FALSE(gridkeys::isOmissionSelectionHeader(QStringLiteral("两码 "), QString()));
    EXPECT_FALSE(gridkeys::isOmissionSelectionHeader(QStringLiteral("序号  "), QStringLiteral("号码  ")));
}
