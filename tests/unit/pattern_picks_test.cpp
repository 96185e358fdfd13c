/*
 * Checks the pattern-pick tables and conversions: dialog titles and check-box captions by kind
 * index, box codes read back from captions, the round trip from typed text to ticks and back to a
 * list, and the import that keeps the text after each line's first tab. Kinds without a table give
 * an empty title or list.
 */
#include "selection/core/pattern_picks.h"

#include <gtest/gtest.h>

using namespace patterns;

namespace {

QString str(const char* s)
{
    return QString::fromUtf8(s);
}

// Gives the box codes in caption order; each even kind tested yields the same ten codes, so only
// the captions differ between them.
QStringList codes(int index)
{
    QStringList out;
    for (const QString& c : boxCaptions(index))
        out << boxCode(c);
    return out;
}

QString roundTrip(const QStringList& keys, const char* text)
{
    return patternList(keys, ticksFor(keys, str(text)));
}

} // namespace

TEST(PatternPicks, TitlesAndCaptionsFromTheKindTables)
{
    EXPECT_EQ(dialogTitle(0), str("选择组选大中小"));
    EXPECT_EQ(dialogTitle(8), str("选择组选012路"));
    EXPECT_EQ(dialogTitle(9), str("选择单选012"));
    EXPECT_EQ(dialogTitle(10), QString());

    const QStringList dzx = straightCaptions(1);
    ASSERT_EQ(dzx.size(), 27);
    EXPECT_EQ(dzx[0], str("大大大"));
    EXPECT_EQ(dzx[5], str("大中小"));
    EXPECT_EQ(dzx[21], str("小中大"));
    EXPECT_EQ(straightCaptions(5)[7], str("邻传孤"));
    EXPECT_EQ(straightCaptions(9)[15], str("120"));
    EXPECT_TRUE(straightCaptions(0).isEmpty());

    EXPECT_EQ(boxCaptions(2)[1], str("2热1温0冷"));
    EXPECT_EQ(boxCaptions(8)[9], str("0○2一1二"));
    EXPECT_TRUE(boxCaptions(3).isEmpty());
    for (int index : {0, 2, 4, 6, 8})
        EXPECT_EQ(codes(index).join(QLatin1Char(',')), str("300,210,201,120,102,111,030,003,012,021"));
}

TEST(PatternPicks, ListsComeBackInCheckBoxOrder)
{
    const QStringList straight = straightCaptions(1);
    const QStringList box = codes(0);
    struct Case
    {
        const QStringList& keys;
        const char* text;
        const char* list;
    } cases[] = {
        {straight, "中中中,大大小", "大大小,中中中"},
        {straight, "中中中,中中中", "中中中"},
        {straight, "大大小中", "大大小,大小中"},
        {straight, "", ""},
        {box, "021,300", "300,021"},
        {box, "030", "030"},
        {box, "3000", "300"},
    };
    // Repeats collapse and keys come back in check-box order, not typed order; '大大小中' ticks two
    // overlapping keys and '3000' ticks only '300'.
    for (const Case& c : cases)
        EXPECT_EQ(roundTrip(c.keys, c.text), str(c.list)) << c.text;
}

TEST(PatternPicks, IntersectionImportTakesWhatFollowsTheFirstTab)
{
    const QStringList lines = {str("序号  \t号码  "), str("1\t123"), str("×2\t456"), str(""), str("789"),
                               str("3\t4\t5")};
    // The first line is dropped as a header; each later line adds its text after the first tab, or
    // the whole line when it has no tab, followed by a comma.
    EXPECT_EQ(intersectionImport(lines), str("123,456,,789,4\t5,"));
    EXPECT_EQ(intersectionImport({str("header")}), QString());
}
