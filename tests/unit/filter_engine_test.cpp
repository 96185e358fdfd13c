// The filter engine's core: the value-list syntax, the one-bet test with its
// tolerances, the first condition groups, the run loop and the mark operations.
#include "filter/core/condition_table.h"
#include "filter/core/filter_run.h"
#include "filter/core/filter_test.h"
#include "filter/core/value_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace filter;

namespace {

// Probes every integer from 0 to upTo and returns those the list contains, so values above upTo
// never appear in the result.
std::set<int> accepted(const char* text, int upTo = 120)
{
    const ValueList list(QString::fromUtf8(text));
    std::set<int> out;
    for (int v = 0; v <= upTo; ++v)
        if (list.contains(v))
            out.insert(v);
    return out;
}

// Inclusive at both ends; a above b gives an empty set.
std::set<int> range(int a, int b)
{
    std::set<int> s;
    for (int v = a; v <= b; ++v)
        s.insert(v);
    return s;
}

// The left set is taken by value, so the union is built on that copy and returned.
std::set<int> join(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// All 1000 straight bets "000" to "999", zero-padded and in ascending order, so index i holds bet
// i (7 gives "007").
QStringList allStraight()
{
    QStringList bets;
    for (int i = 0; i < 1000; ++i)
        bets.append(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    return bets;
}

// Builds one FilterProgram from the state and keeps the passing bets in their input order. The 3
// is the bet length that readBet also takes, and the default statistics are empty.
QStringList survivors(const FilterState& s, const QStringList& bets, const filterstats::FilterStatistics& stats = {})
{
    const FilterProgram program(s, stats, 3);
    QStringList out;
    for (const QString& b : bets)
        if (program.passes(b))
            out.append(b);
    return out;
}

// Ticks the tolerance enable box and writes both limits as raw text, so tests can also feed blanks
// and non-numbers such as "x".
void tolerance(FilterState& s, const char* lo, const char* hi)
{
    s.setOn(Arr::chkError, 0, true);
    s.setText(Arr::txtMinError, QString::fromLatin1(lo));
    s.setText(Arr::txtMaxError, QString::fromLatin1(hi));
}

// Three conditions with their tolerance boxes ticked: 奇数个数 "3" (fails
// unless all digits are odd), 大数个数 "3" (fails unless all are big), and
// 百位单选遗漏 with the list 0 over omissions that are 0 only for digit 9.
FilterState threeConditions(filterstats::FilterStatistics& stats)
{
    FilterState s;
    // Index 0 enables the condition, 4 is the count box and 14 its tolerance box; chkDX below uses
    // the same three indices.
    s.setOn(Arr::chkOdd, 0, true);
    s.setOn(Arr::chkOdd, 4, true);
    s.setOn(Arr::chkOdd, 14, true);
    s.setOn(Arr::chkDX, 0, true);
    s.setOn(Arr::chkDX, 4, true);
    s.setOn(Arr::chkDX, 14, true);
    // Row 0 of the omission group: box 0 enables it, box 1 is its tolerance box, and its value
    // list is "0".
    s.setOn(Arr::chkYl, 0, true);
    s.setOn(Arr::chkYl, 1, true);
    s.setText(Arr::txtYl, 0, QStringLiteral("0"));
    // Only digit 9 has hundreds omission 0, so this row passes only bets starting with 9: 939
    // passes, 131 fails.
    for (int d = 0; d < 10; ++d)
        stats.yiLou.DxYiLou[0][std::size_t(d)] = d == 9 ? 0 : 5;
    return s;
}

} // namespace

TEST(ValueList, ReadsTheSystemsSyntax)
{
    struct Case
    {
        const char* text;
        std::set<int> values;
    };
    // Items outside the plain pattern are dropped rather than rejecting the list: "1, 2" keeps
    // only 1, "01" nothing, and "95-105" only its two ends.
    const Case cases[] = {
        {"3", {3}},
        {"1,3,5", {1, 3, 5}},
        {"10-15", range(10, 15)},
        {"5-9,12", join(range(5, 9), {12})},
        {"0-27", range(0, 27)},
        {"5-100", join(range(5, 9), {100})},
        {"95-105", {95, 105}},
        {"1, 2", {1}},
        {"01", {}},
        {"  7  ", {7}},
        {"", {}},
        {"a,4,b", {4}},
        {"-5", {5}},            // a leading hyphen is no range
        {"5-", {5}},            // no upper end
        {"1-3-5", range(0, 5)}, // "-3" before the second hyphen is the signed lower end
    };
    for (const Case& c : cases)
        EXPECT_EQ(accepted(c.text), c.values) << c.text;
    // A blank text is an empty list while a lone comma is not. Values far above the probe window,
    // like 2000, are matched exactly, so 200 is no match.
    EXPECT_TRUE(ValueList(QStringLiteral("  ")).isEmpty());
    EXPECT_FALSE(ValueList(QStringLiteral(",")).isEmpty());
    EXPECT_TRUE(ValueList(QStringLiteral("2000,5")).contains(2000));
    EXPECT_FALSE(ValueList(QStringLiteral("2000,5")).contains(200));
}

TEST(Tolerance, LimitsAreRoundedDownAndOnlyCountWithBothTexts)
{
    FilterState s;
    // The fractional minimum 2.7 is floored to 2.
    tolerance(s, "2.7", "3");
    Tolerance t = readTolerance(s);
    EXPECT_TRUE(t.on);
    EXPECT_EQ(t.min, 2);
    EXPECT_EQ(t.max, 3);
    // Blanking one limit turns the tolerance off even with its box ticked.
    s.setText(Arr::txtMaxError, QStringLiteral(" "));
    EXPECT_FALSE(readTolerance(s).on);
    tolerance(s, "x", "2");
    EXPECT_TRUE(readTolerance(s).error);
    // wholeLimit trims spaces but rejects a fraction, exponent form and letters, unlike
    // readTolerance, which floors 2.7.
    EXPECT_EQ(wholeLimit(QStringLiteral(" 2 ")), 2);
    EXPECT_FALSE(wholeLimit(QStringLiteral("2.7")));
    EXPECT_FALSE(wholeLimit(QStringLiteral("1e9")));
    EXPECT_FALSE(wholeLimit(QStringLiteral("a")));
}

TEST(PassFilter, NoConditionAndTheMinimumRule)
{
    const QStringList bets = {QStringLiteral("123"), QStringLiteral("999")};
    FilterState s;
    // With nothing ticked every bet passes, and a 0 to 0 tolerance with no conditions still passes
    // all.
    EXPECT_EQ(survivors(s, bets), bets);
    tolerance(s, "0", "0");
    EXPECT_EQ(survivors(s, bets), bets);
    // A minimum of 1 rejects a bet that passes everything.
    tolerance(s, "1", "2");
    EXPECT_TRUE(survivors(s, bets).isEmpty());
    // An unreadable limit rejects every bet instead of being ignored.
    tolerance(s, "x", "2");
    EXPECT_TRUE(survivors(s, bets).isEmpty());
}

TEST(PassFilter, ToleranceCountsFailuresOfTickedConditionsOnly)
{
    filterstats::FilterStatistics stats;
    FilterState s = threeConditions(stats);
    // 999 fails none; 939 fails 大数个数; 131 fails 大数个数 and 百位遗漏; 222 fails all three.
    const QStringList bets = {QStringLiteral("999"), QStringLiteral("939"), QStringLiteral("131"),
                              QStringLiteral("222")};
    // With blank limits the ticked tolerance boxes do not count, so each failure rejects and only
    // 999 survives.
    EXPECT_EQ(survivors(s, bets, stats), QStringList{QStringLiteral("999")});
    tolerance(s, "0", "0");
    EXPECT_EQ(survivors(s, bets, stats), QStringList{QStringLiteral("999")});
    // Bets with one or two failures survive: 939 (one) and 131 (two). 999 (none) is below the
    // minimum and 222 (three) above the maximum.
    tolerance(s, "1", "2");
    EXPECT_EQ(survivors(s, bets, stats), (QStringList{QStringLiteral("939"), QStringLiteral("131")}));
    tolerance(s, "0", "1");
    EXPECT_EQ(survivors(s, bets, stats), (QStringList{QStringLiteral("999"), QStringLiteral("939")}));
    // A minimum above the maximum leaves no failure count that fits.
    tolerance(s, "3", "2");
    EXPECT_TRUE(survivors(s, bets, stats).isEmpty());
    // Without its tolerance box a failure of 大数个数 rejects at once.
    tolerance(s, "1", "2");
    s.setOn(Arr::chkDX, 14, false);
    // Every bet is now rejected: 939, 131 and 222 fail 大数个数 outright, and 999 has zero counted
    // failures, below the minimum of 1.
    EXPECT_TRUE(survivors(s, bets, stats).isEmpty());
    // A tolerance box without its enable box does nothing.
    s.setOn(Arr::chkDX, 0, false);
    // With 大数个数 disabled the failures are 999: 0, 939: 0, 131: 1 and 222: 2, so only 131 and 222
    // fit 1 to 2.
    EXPECT_EQ(survivors(s, bets, stats), (QStringList{QStringLiteral("131"), QStringLiteral("222")}));
}

TEST(PassFilter, BetsThatAreNotDigitsAlwaysFail)
{
    const FilterProgram program(FilterState{}, {}, 3);
    // Wrong length, a letter, a leading space and full-width digits all fail; a leading zero is
    // fine.
    for (const char* bet : {"12", "1234", "12a", "", " 12", "１２３"})
        EXPECT_FALSE(program.passes(QString::fromUtf8(bet))) << bet;
    EXPECT_TRUE(program.passes(QStringLiteral("012")));
}

TEST(Conditions, OmissionGroup)
{
    filterstats::FilterStatistics stats;
    // Every digit d: straight omission d at position 0, 10 + d at 1, 20 + d at 2; box omission d.
    for (int d = 0; d < 10; ++d) {
        stats.yiLou.DxYiLou[0][std::size_t(d)] = d;
        stats.yiLou.DxYiLou[1][std::size_t(d)] = 10 + d;
        stats.yiLou.DxYiLou[2][std::size_t(d)] = 20 + d;
        stats.yiLou.ZxYiLou[std::size_t(d)] = d;
    }
    struct Case
    {
        int row;
        const char* list;
        const char* bet;
        bool pass;
    };
    // Row 4 sums the straight omissions: 234 gives 2 + 13 + 24 = 39 and passes, while 235 gives 40
    // and fails. Row 5 sums box omissions, so 112 gives 1 + 1 + 2 = 4.
    const Case cases[] = {
        {0, "0", "012", true},   {0, "0", "112", false}, {1, "13", "032", true}, {2, "25", "005", true},
        {2, "25", "004", false}, {3, "3", "399", true},  {3, "3", "499", false}, {4, "39", "234", true},
        {4, "39", "235", false}, {5, "4", "112", true},  {5, "3", "112", false}, // box omission of 1 counted twice
    };
    for (const Case& c : cases) {
        FilterState s;
        // Enable boxes sit at even indices of chkYl, two per row, matching box 0 for row 0 in
        // threeConditions.
        s.setOn(Arr::chkYl, 2 * c.row, true);
        s.setText(Arr::txtYl, c.row, QString::fromLatin1(c.list));
        EXPECT_EQ(survivors(s, {QString::fromLatin1(c.bet)}, stats).size() == 1, c.pass)
            << c.row << " " << c.list << " " << c.bet;
    }
}

TEST(Conditions, OddEvenAndBigSmall)
{
    struct Case
    {
        Arr checks;
        std::vector<int> ticked;
        int option; // -1: leave the option group as it is
        Arr options;
        const char* bet;
        bool pass;
    };
    // Box 0 alone tests nothing (246 passes with no count box). Box 16 acts only with a selected
    // option, and option -1 leaves the radio group untouched.
    const Case cases[] = {
        {Arr::chkOdd, {0, 4}, -1, Arr::OpOdd, "135", true},  {Arr::chkOdd, {0, 4}, -1, Arr::OpOdd, "134", false},
        {Arr::chkOdd, {0}, -1, Arr::OpOdd, "246", true}, // no count box: untested
        {Arr::chkOdd, {5, 10}, -1, Arr::OpOdd, "134", true}, {Arr::chkOdd, {5, 10}, -1, Arr::OpOdd, "413", false},
        {Arr::chkOdd, {5}, -1, Arr::OpOdd, "413", true},     {Arr::chkOdd, {16}, 0, Arr::OpOdd, "124", true},
        {Arr::chkOdd, {16}, 0, Arr::OpOdd, "123", false},    {Arr::chkOdd, {16}, 1, Arr::OpOdd, "123", true},
        {Arr::chkOdd, {16}, 2, Arr::OpOdd, "123", true}, // no button selected
        {Arr::chkDX, {0, 2}, -1, Arr::OpDX, "500", true},    {Arr::chkDX, {0, 2}, -1, Arr::OpDX, "550", false},
        {Arr::chkDX, {5, 13}, -1, Arr::OpDX, "975", true},   {Arr::chkDX, {5, 6}, -1, Arr::OpDX, "014", true},
        {Arr::chkDX, {5, 6}, -1, Arr::OpDX, "015", false},   {Arr::chkDX, {16}, 0, Arr::OpDX, "999", true},
        {Arr::chkDX, {16}, 0, Arr::OpDX, "554", false},      {Arr::chkDX, {16}, 1, Arr::OpDX, "554", true},
    };
    for (const Case& c : cases) {
        FilterState s;
        for (int i : c.ticked)
            s.setOn(c.checks, i, true);
        if (c.option >= 0)
            s.select(c.options, c.option);
        EXPECT_EQ(survivors(s, {QString::fromLatin1(c.bet)}).size() == 1, c.pass)
            << arraySpec(c.checks).name << " " << c.bet;
    }
}

TEST(Conditions, TableRowsPointIntoTheirArrays)
{
    std::set<std::pair<int, int>> used;
    // One shared set claims every enable, tolerance and box index across all rows, so two rows
    // using the same control fail the insert.
    for (const ConditionSpec& c : conditionTable()) {
        const int size = arraySpec(c.checks).size;
        EXPECT_TRUE(c.enable >= 0 && c.enable < size && used.insert({int(c.checks), c.enable}).second) << c.caption;
        const Arr tolerance = c.toleranceArray();
        EXPECT_TRUE(c.tolerance >= 0 && c.tolerance < arraySpec(tolerance).size &&
                    used.insert({int(tolerance), c.tolerance}).second)
            << c.caption;
        // The i >= 0 guard makes a negative firstBox mean the row has no boxes, since the loop
        // then never runs.
        for (int i = c.firstBox; i <= c.lastBox && i >= 0; ++i)
            EXPECT_TRUE(i < size && used.insert({int(c.checks), i}).second) << c.caption;
        // Arr::Count marks a row with no value array.
        if (c.values != Arr::Count) {
            EXPECT_LT(c.valueIndex, arraySpec(c.values).size) << c.caption;
        }
    }
    // The table runs group by group in the groups' test order, and each
    // row's controls are its group's.
    std::vector<std::string> captions;
    // A single counter walks the flat table in step with the groups' rows, so a reordered or
    // missing row shows as a caption mismatch; the ASSERT stops indexing past the end.
    std::size_t row = 0;
    for (const GroupSpec& g : groups()) {
        captions.push_back(g.caption);
        auto own = [&g](Arr a) { return std::find(g.arrays.begin(), g.arrays.end(), a) != g.arrays.end(); };
        for (const ConditionSpec& c : g.rows()) {
            ASSERT_LT(row, conditionTable().size());
            EXPECT_EQ(std::string(conditionTable()[row++].caption), c.caption);
            EXPECT_TRUE(own(c.checks) && own(c.toleranceArray())) << c.caption;
            EXPECT_TRUE(c.values == Arr::Count || own(c.values)) << c.caption;
            for (Arr bound : c.bounds)
                EXPECT_TRUE(bound == Arr::Count || own(bound)) << c.caption;
        }
    }
    // The counter must land on the table size, so no table row lies outside every group.
    EXPECT_EQ(row, conditionTable().size());
    const std::vector<std::string> testOrder = {
        "遗漏",   "奇偶",     "大小",     "和值与合值", "特码和",    "012路",      "大中小",           "质合",
        "余数和", "热温冷",   "邻孤传",   "复隔中",     "胆码",      "位和与位差", "位积和与反位积和", "振幅",
        "杂项",   "历史开奖", "大小比较", "交集",       "自定义公式"};
    EXPECT_EQ(captions, testOrder);
}

TEST(FilterRun, MarksDeletesAndCancels)
{
    FilterState s;
    s.setOn(Arr::chkOdd, 0, true);
    s.setOn(Arr::chkOdd, 4, true); // three odd digits
    const FilterProgram program(s, {}, 3);
    const QStringList bets = allStraight();
    RunOutcome all = runFilter(program, bets, noProgress());
    EXPECT_FALSE(all.cancelled);
    // Five odd digits give 5 × 5 × 5 = 125 passing bets, 875 failing, and the first in order is
    // 111.
    EXPECT_EQ(all.failed, 1000 - 125);
    EXPECT_EQ(passedBets(bets, all.passed).size(), 125);
    EXPECT_EQ(passedBets(bets, all.passed).first(), QStringLiteral("111"));

    // yield answers true on its first call and false on its second. Since passed holds one entry
    // per tested bet, 201 entries show bets 0 to 200 were tested before the stop.
    class CancelAt200 : public Progress
    {
    public:
        bool yield() override { return ++calls < 2; }
        int calls = 0;
    } cancel;
    const RunOutcome part = runFilter(program, bets, cancel);
    EXPECT_TRUE(part.cancelled);
    EXPECT_EQ(part.passed.size(), 201u); // the bet after the yield is still tested

    // Marking adds a single "×" and repeating it adds no second one; unmarking strips it and
    // leaves an unmarked serial as it is.
    EXPECT_EQ(markedSerial(QStringLiteral("12"), true), QStringLiteral("×12"));
    EXPECT_EQ(markedSerial(QStringLiteral("×12"), true), QStringLiteral("×12"));
    EXPECT_EQ(markedSerial(QStringLiteral("×12"), false), QStringLiteral("12"));
    EXPECT_EQ(markedSerial(QStringLiteral("12"), false), QStringLiteral("12"));
}

TEST(FilterMarks, DecideFromTheMarksInTheGrid)
{
    // "x5" starts with a Latin x, not "×", so it counts as unmarked and markedCount sees 2.
    const QStringList serials = {QStringLiteral("1"), QStringLiteral("×2"), QStringLiteral("3"), QStringLiteral("×4"),
                                 QStringLiteral("x5")};
    const QStringList bets = {QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333"),
                              QStringLiteral("444"), QStringLiteral("555")};
    EXPECT_EQ(markedCount(serials), 2);
    // false keeps the bets of unmarked rows and true those of marked rows, so 555 goes with the
    // unmarked ones.
    EXPECT_EQ(rowsAfterMarkOperation(serials, bets, false),
              (QStringList{QStringLiteral("111"), QStringLiteral("333"), QStringLiteral("555")}));
    EXPECT_EQ(rowsAfterMarkOperation(serials, bets, true), (QStringList{QStringLiteral("222"), QStringLiteral("444")}));
}

TEST(FilterRun, ManyBetsAtOnceAnswerAsOneByOne)
{
    filterstats::FilterStatistics stats;
    FilterState s = threeConditions(stats);
    const QStringList bets = allStraight();
    // The state is reused: the first pair skips the tolerance call, leaving threeConditions' blank
    // limits, and each later pair overwrites the previous one, ending with an unreadable minimum.
    for (const auto& [lo, hi] : {std::pair{"", ""}, std::pair{"0", "1"}, std::pair{"1", "2"}, std::pair{"x", "1"}}) {
        if (*lo)
            tolerance(s, lo, hi);
        const FilterProgram program(s, stats, 3);
        // Each bet is parsed once into digits for the batch call, which writes a nonzero byte per
        // passing bet; each byte must match the single-bet answer.
        std::vector<Bet> digits(1000);
        for (int i = 0; i < 1000; ++i)
            ASSERT_TRUE(FilterProgram::readBet(bets[i], 3, digits[std::size_t(i)]));
        std::vector<std::uint8_t> many(1000);
        program.passes(digits, many);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(many[std::size_t(i)] != 0, program.passes(bets[i])) << lo << hi << " " << i;
    }
}
