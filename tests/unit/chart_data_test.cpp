/*
 * Checks the chart data and descriptions built from lists of draws. chartTypes lists every chart
 * option; each has a routine and an argument, and thirteen options are trend lines. trendValue
 * gives one draw's value or none when a needed digit is not a digit. trendData, distributionData,
 * frequencyData and intervalData turn draws into labels, optional values and a mean. describeChart
 * adds titles, a value scale and a bar or line style to the data. checkRange turns the issue range
 * boxes into issues or a fault.
 */
#include "charts/core/chart_data.h"
#include "charts/core/chart_description.h"
#include "store/core/draw_text_file.h"
#include "store/core/issue_range.h"
#include "test_draws.h"
#include "test_env.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace charts;
using namespace issuerange;
using testenv::draw;

// Lets gtest print QString values readably in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Builds draws on consecutive issues from firstIssue, one per number text.
Draws drawsOf(std::initializer_list<const char*> numbers, int firstIssue = 2002001)
{
    Draws out;
    int issue = firstIssue;
    for (const char* n : numbers)
        out.push_back(draw(issue++, n));
    return out;
}

// The values that are present, in order; an empty trailing column is left out.
std::vector<int> counts(const ChartData& d)
{
    std::vector<int> out;
    for (const auto& v : d.values)
        if (v)
            out.push_back(*v);
    return out;
}

// The sum of all present values, used to check that counts add up.
int total(const ChartData& d)
{
    const auto c = counts(d);
    return std::accumulate(c.begin(), c.end(), 0);
}

// The option index of each trend routine and argument.
struct Trend
{
    const char* name;
    int option;
};
const Trend kTrends[] = {{"odd", 0},   {"even", 1},  {"small", 2}, {"big", 3},   {"sum", 4},
                         {"sum10", 5}, {"ac", 10},   {"link", 11}, {"span", 12}, {"prime", 14},
                         {"pos1", 15}, {"pos2", 16}, {"pos3", 17}};

// Evaluates the routine and argument of that option on a single three-digit draw, with -1 standing
// for no value.
int valueOf(int option, const char* number)
{
    const ChartType& t = chartTypes()[std::size_t(option)];
    return trendValue(t.routine, t.argument, draw(2002001, number), 3).value_or(-1);
}

} // namespace

TEST(ChartTypes, OptionsInTheirOrder)
{
    EXPECT_EQ(chartCaption(0), QStringLiteral("奇数个数走势图"));
    EXPECT_EQ(chartCaption(9), QStringLiteral("区间频率"));
    EXPECT_EQ(chartCaption(13), QStringLiteral("跨度分布图"));
    EXPECT_EQ(chartCaption(17), QStringLiteral("个位号码走势图"));
    int trends = 0;
    for (const ChartType& t : chartTypes())
        trends += isTrend(t.routine) ? 1 : 0;
    // Thirteen of the options are trend routines; the rest are distributions.
    EXPECT_EQ(trends, 13);
}

TEST(TrendValues, EveryRoutineOnTheEdgeDraws)
{
    // odd even small big sum sum10 ac link span prime pos1 pos2 pos3
    const std::pair<const char*, std::array<int, 13>> cases[] = {
        {"000", {0, 3, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"123", {2, 1, 3, 0, 6, 6, 2, 3, 2, 3, 1, 2, 3}},
        {"999", {3, 0, 0, 3, 27, 7, 1, 0, 0, 0, 9, 9, 9}},
        {"112", {2, 1, 3, 0, 4, 4, 2, 2, 1, 3, 1, 1, 2}},
        {"159", {3, 0, 1, 2, 15, 5, 2, 0, 8, 2, 1, 5, 9}},
        // 9 and 0 are not neighbours: 8-9 and 0-1 link two digits each.
        {"890", {1, 2, 1, 2, 17, 7, 3, 2, 9, 0, 8, 9, 0}},
        {"019", {2, 1, 2, 1, 10, 0, 3, 2, 9, 1, 0, 1, 9}},
        {"135", {3, 0, 2, 1, 9, 9, 2, 0, 4, 3, 1, 3, 5}},
        // 4 is small and composite, 5 big and prime.
        {"456", {1, 2, 1, 2, 15, 5, 2, 3, 2, 1, 4, 5, 6}},
    };
    for (const auto& [number, expected] : cases)
        for (std::size_t i = 0; i < std::size(kTrends); ++i)
            EXPECT_EQ(valueOf(kTrends[i].option, number), expected[i]) << number << ' ' << kTrends[i].name;
}

TEST(TrendValues, NumberThatCannotBeValued)
{
    // Odd count, sum, AC, link and span all need every digit, so "1a3" has no value for them.
    for (int option : {0, 4, 10, 11, 12})
        EXPECT_FALSE(trendValue(chartTypes()[std::size_t(option)].routine, chartTypes()[std::size_t(option)].argument,
                                draw(2002001, "1a3"), 3))
            << option;
    // A position chart needs only its own digit.
    EXPECT_EQ(trendValue(Routine::Pos, 1, draw(2002001, "1a3"), 3), 1);
    // The second digit is not a digit, and a two-digit draw has no third place.
    EXPECT_FALSE(trendValue(Routine::Pos, 2, draw(2002001, "1a3"), 3));
    EXPECT_FALSE(trendValue(Routine::Pos, 3, draw(2002001, "12"), 2));
}

TEST(TrendData, LabelsValuesAndMean)
{
    Draws draws = drawsOf({"123", "000", "999"});
    draws[2].issue = 123;
    const ChartData d = trendData(Routine::Count, 1, draws, 3);
    // A label is a space and then the issue's last five digits, zero-padded, so 123 gives "
    // 00123". The odd counts are 2, 0 and 3, and the mean is their average, 5/3.
    EXPECT_EQ(d.labels, (QStringList{" 02001", " 02002", " 00123"}));
    EXPECT_EQ(counts(d), (std::vector<int>{2, 0, 3}));
    ASSERT_TRUE(d.mean);
    EXPECT_DOUBLE_EQ(*d.mean, 5.0 / 3);
    // Position charts draw no mean line.
    EXPECT_FALSE(trendData(Routine::Pos, 1, draws, 3).mean);
    // One draw is one point.
    EXPECT_EQ(trendData(Routine::Sum, 0, drawsOf({"159"}), 3).values.size(), std::size_t(1));
}

TEST(TrendData, LabelStepHalvesToEvenAndAtLeastOne)
{
    // The step is n/10 rounded half to even, and never below 1. For example, 105 gives 10.5 and so
    // 10, 115 gives 11.5 and so 12, and 5 gives 0.5, which rounds to 0 and is raised to 1.
    const std::pair<int, int> cases[] = {{100, 10}, {105, 10}, {115, 12}, {95, 10}, {25, 2}, {35, 4},
                                         {15, 2},   {6, 1},    {5, 1},    {1, 1},   {0, 1},  {8690, 869}};
    for (const auto& [n, k] : cases)
        EXPECT_EQ(labelStep(n), k) << n;
}

TEST(DistributionData, OneDrawOf159)
{
    const Draws one = drawsOf({"159"});
    // Sums 0 to 27 take 28 labels, plus a blank label with no value at the end.
    const ChartData sums = distributionData(0, one, 3);
    ASSERT_EQ(sums.labels.size(), 29);
    EXPECT_EQ(sums.labels.front(), QStringLiteral("0"));
    EXPECT_EQ(sums.labels[27], QStringLiteral("27"));
    EXPECT_EQ(sums.labels.back(), QStringLiteral(" "));
    EXPECT_FALSE(sums.values.back());
    std::vector<int> expected(28, 0);
    expected[15] = 1;
    EXPECT_EQ(counts(sums), expected);
    // The mean is over all 28 classes, not just those with draws.
    EXPECT_DOUBLE_EQ(*sums.mean, 1.0 / 28);

    const auto barAt = [](const ChartData& d) {
        std::vector<int> at;
        for (std::size_t i = 0; i < d.values.size(); ++i)
            if (d.values[i] && *d.values[i] == 1)
                at.push_back(int(i));
        return at;
    };
    // For 159, kind 1 puts its bar at the sum's last digit, 5, and kind 2 at the span, 8.
    EXPECT_EQ(barAt(distributionData(1, one, 3)), std::vector<int>{5});
    EXPECT_EQ(barAt(distributionData(2, one, 3)), std::vector<int>{8});
    // Ten digit labels plus the blank one; each digit of the draw counts once.
    const ChartData freq = frequencyData(one, 3);
    EXPECT_EQ(freq.labels.size(), 11);
    EXPECT_EQ(barAt(freq), (std::vector<int>{1, 5, 9}));
}

TEST(DistributionData, CountsAddUpAndSkipNumbersWithoutValue)
{
    const Draws draws = drawsOf({"159", "000", "999", "12a", "370", "445"});
    // "12a" has no value, so only five of the six draws are counted.
    const int valued = 5;
    for (int kind : {0, 1, 2})
        EXPECT_EQ(total(distributionData(kind, draws, 3)), valued) << kind;
    // Frequency and interval charts count each digit, three per valued draw.
    EXPECT_EQ(total(frequencyData(draws, 3)), 3 * valued);
    for (int w = 2; w <= 5; ++w)
        EXPECT_EQ(total(intervalData(w, draws, 3)), 3 * valued) << w;
    // Numbers of four digits have sums above 27: no class.
    EXPECT_EQ(total(distributionData(0, drawsOf({"9999", "1111"}), 4)), 1);
}

TEST(DistributionData, IntervalsOfEachWidth)
{
    const std::pair<int, QStringList> cases[] = {
        {2, {"0-1", "2-3", "4-5", "6-7", "8-9"}},
        {3, {"0-2", "3-5", "6-8", "9-9"}},
        {4, {"0-3", "4-7", "8-9"}},
        {5, {"0-4", "5-9"}},
    };
    for (const auto& [w, labels] : cases) {
        // With no draws every class is present at zero. The last interval is cut at 9, so width 3
        // ends with "9-9".
        const ChartData d = intervalData(w, {}, 3);
        EXPECT_EQ(d.labels, labels + QStringList{" "}) << w;
        EXPECT_EQ(counts(d), std::vector<int>(std::size_t(labels.size()), 0));
    }
    // "9-9" holds the 9 alone, "6-8" the 6, 7 and 8.
    EXPECT_EQ(counts(intervalData(3, drawsOf({"699", "789"}), 3)), (std::vector<int>{0, 0, 3, 3}));
}

TEST(DistributionData, SumsOfTheNationalHistory)
{
    // A long history file parsed with the store's preview reader; rows that do not make a
    // three-digit draw are left out.
    QFile f(testenv::dataPath(QStringLiteral("fc3d_history.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Draws history;
    for (const auto& cells : drawtext::readPreview(f.readAll(), 3))
        if (auto d = drawtext::drawFromCells(cells, 3))
            history.push_back(*d);
    ASSERT_EQ(history.size(), std::size_t(8690));

    const ChartData sums = distributionData(0, history, 3);
    const std::vector<int> c = counts(sums);
    ASSERT_EQ(c.size(), std::size_t(28));
    EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 8690);
    // The middle sums are the likeliest, the extremes one in a thousand.
    const auto top = std::max_element(c.begin(), c.end()) - c.begin();
    EXPECT_TRUE(top >= 12 && top <= 15) << top;
    EXPECT_LT(c.front() + c.back(), 40);
    EXPECT_EQ(total(distributionData(2, history, 3)), 8690);
    EXPECT_EQ(total(frequencyData(history, 3)), 3 * 8690);
}

TEST(ChartText, IssueLabelsAndIntervalBox)
{
    EXPECT_EQ(issueLabel(2002001), QStringLiteral(" 02001"));
    EXPECT_EQ(issueLabel(123), QStringLiteral(" 00123"));
    const std::pair<const char*, std::optional<int>> boxes[] = {{"3", 3},
                                                                {" 5 ", 5},
                                                                {"2", 2},
                                                                {"", std::nullopt},
                                                                {"  ", std::nullopt},
                                                                {"1", std::nullopt},
                                                                {"6", std::nullopt},
                                                                {"abc", std::nullopt},
                                                                {"5.4", std::nullopt},
                                                                {"2.4", 2}};
    for (const auto& [text, width] : boxes)
        EXPECT_EQ(intervalWidth(QString::fromUtf8(text)), width) << text;
}

TEST(ChartDescriptionTest, TitlesScalesAndStyleOfEachKind)
{
    ChartRequest r;
    r.play = QStringLiteral("全国3D彩");
    r.startIssue = 2002001;
    r.endIssue = 2002010;
    const Draws draws = drawsOf({"123", "000", "999", "159", "890", "112", "019", "445", "370", "268"});

    struct Case
    {
        int option;
        const char* yTitle;
        std::optional<int> manualTop;
        bool mean;
    };
    // Counting charts get a fixed top equal to their division count: 4 for counts of three digits,
    // 7 for AC and 10 for a position. Sum and span are scaled automatically, and the position
    // chart has no mean line.
    const Case trends[] = {{0, "奇数个数", 4, true},  {3, "大数个数", 4, true},   {4, "和值走势", {}, true},
                           {10, "AC值", 7, true},     {11, "连号个数", 4, true},  {12, "跨度走势", {}, true},
                           {14, "质数个数", 4, true}, {16, "十位号码", 10, false}};
    for (const Case& c : trends) {
        r.typeIndex = c.option;
        const ChartDescription d = describeChart(r, draws);
        EXPECT_EQ(d.title, QStringLiteral("全国3D彩") + chartCaption(c.option)) << c.option;
        EXPECT_EQ(d.yTitle, QString::fromUtf8(c.yTitle));
        EXPECT_EQ(d.xTitle, QStringLiteral("期数(第2002001期至第2002010期)"));
        EXPECT_FALSE(d.bars);
        // Ten draws give a label step of 1.
        EXPECT_EQ(d.labelStep, 1);
        EXPECT_EQ(d.data.mean.has_value(), c.mean) << c.option;
        if (c.manualTop) {
            EXPECT_EQ(d.yScale.maximum, *c.manualTop) << c.option;
            EXPECT_EQ(d.yScale.divisions, *c.manualTop) << c.option;
        }
        EXPECT_EQ(d.yScale.minimum, 0);
    }
    // The sum scale is automatic: above the largest sum, 27.
    r.typeIndex = 4;
    const ChartDescription sum = describeChart(r, draws);
    // The largest sum, 27 from 999, gives an automatic top of 30 in six divisions.
    EXPECT_EQ(sum.yScale.maximum, 30);
    EXPECT_EQ(sum.yScale.divisions, 6);

    // The value axis reaches above the largest bar: sum 10 twice, sum mod 10 = 0
    // three times, spans 0, 1 and 9 twice each, digits 0 and 9 six times each,
    // 0-2 fourteen times.
    struct Dist
    {
        int option;
        const char* prefix;
        int largest;
        double top;
    };
    // For each distribution option, the x title prefix, the tallest bar in the ten draws above and
    // the top of the value axis. The top sits above the tallest bar: 2 gives 3 and 14 gives 16.
    const Dist dists[] = {{6, "和值(第", 2, 3},
                          {7, "合值(第", 3, 4},
                          {13, "跨度(第", 2, 3},
                          {8, "号码(第", 6, 7},
                          {9, "号码分布区间(第", 14, 16}};
    for (const Dist& c : dists) {
        r.typeIndex = c.option;
        const ChartDescription d = describeChart(r, draws);
        EXPECT_TRUE(d.bars);
        EXPECT_EQ(d.xTitle, QString::fromUtf8(c.prefix) + QStringLiteral("2002001期至第2002010期)"));
        // The y title is the first four characters of the caption.
        EXPECT_EQ(d.yTitle, chartCaption(c.option).left(4));
        EXPECT_TRUE(d.data.mean);
        EXPECT_TRUE(d.valueLabels);
        const std::vector<int> bars = counts(d.data);
        EXPECT_EQ(*std::max_element(bars.begin(), bars.end()), c.largest) << c.option;
        EXPECT_EQ(d.yScale.minimum, 0);
        EXPECT_EQ(d.yScale.maximum, c.top) << c.option;
    }
    r.typeIndex = 9;
    // The interval width of the request decides the classes.
    r.intervalWidth = 5;
    EXPECT_EQ(describeChart(r, draws).data.labels, (QStringList{"0-4", "5-9", " "}));
}

TEST(ChartDescriptionTest, AutomaticScale)
{
    // The top is always above the largest value, and the divisions follow the top: 9 gives 10 in
    // ten steps, 10 gives 12 in six, 650 gives 700 in seven, and 8690 gives 9000 in nine.
    const std::tuple<double, double, int> cases[] = {{0, 1, 1},   {1, 2, 2},     {9, 10, 10},    {10, 12, 6},
                                                     {27, 30, 6}, {650, 700, 7}, {8690, 9000, 9}};
    for (const auto& [largest, top, divisions] : cases) {
        const ValueScale s = automaticScale(largest);
        EXPECT_EQ(s.minimum, 0);
        EXPECT_EQ(s.maximum, top) << largest;
        EXPECT_EQ(s.divisions, divisions) << largest;
    }
}

TEST(ChartRange, BoxesReadAsIssues)
{
    const IssueSpan set{2002050, 2002100};
    const IssueSpan play{2002001, 2002200};
    struct Case
    {
        const char* start;
        const char* end;
        std::optional<IssueSpan> drawSet;
        std::optional<IssueSpan> play;
        RangeFault fault;
        std::optional<int> from;
        std::optional<int> to;
    };
    // Box texts are trimmed and may carry leading zeros. Both boxes empty take the span of the
    // latest draw set, or the play's span when there is none; with neither, the fault is NoDraws.
    // A value that does not fit an int, has letters or is negative is a bad start or end. An end
    // before the start is a fault, yet both issues are still returned.
    const Case cases[] = {
        {"2002010", "2002020", set, play, RangeFault::None, 2002010, 2002020},
        {"2002010", "2002010", set, play, RangeFault::None, 2002010, 2002010},
        {" 2002010 ", "0002002020", set, play, RangeFault::None, 2002010, 2002020},
        {"", "", set, play, RangeFault::None, 2002050, 2002100},
        // The latest range found nothing: the play's own first and last issue.
        {"", "", std::nullopt, play, RangeFault::None, 2002001, 2002200},
        {"", "2002020", std::nullopt, std::nullopt, RangeFault::NoDraws, std::nullopt, std::nullopt},
        {"2002010", "", std::nullopt, std::nullopt, RangeFault::NoDraws, 2002010, std::nullopt},
        {"2002020", "2002010", set, play, RangeFault::EndBeforeStart, 2002020, 2002010},
        {"99999999999", "2002010", set, play, RangeFault::BadStart, std::nullopt, std::nullopt},
        {"2147483647", "2147483648", set, play, RangeFault::BadEnd, 2147483647, std::nullopt},
        {"20a", "2002010", set, play, RangeFault::BadStart, std::nullopt, std::nullopt},
        {"2002001", "-5", set, play, RangeFault::BadEnd, 2002001, std::nullopt},
    };
    for (const Case& c : cases) {
        const RangeCheck r = checkRange(QString::fromUtf8(c.start), QString::fromUtf8(c.end), c.drawSet, c.play);
        EXPECT_EQ(r.fault, c.fault) << c.start << " " << c.end;
        EXPECT_EQ(r.start, c.from) << c.start;
        EXPECT_EQ(r.end, c.to) << c.end;
        // startFilled is set only when the start box was empty and a start issue was found anyway.
        EXPECT_EQ(r.startFilled, QString::fromUtf8(c.start).isEmpty() && r.start.has_value());
    }
    EXPECT_EQ(rangeMessage(RangeFault::EndBeforeStart), QStringLiteral("终止期应大于起始期"));
    EXPECT_EQ(rangeMessage(RangeFault::NoDraws), QStringLiteral("没有找到对应数据"));
    // Every fault has a message, not only the two checked word for word.
    EXPECT_FALSE(rangeMessage(RangeFault::BadStart).isEmpty());
}
