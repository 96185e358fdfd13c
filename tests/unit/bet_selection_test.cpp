/*
 * Checks the digit presets, bet generation, the conversions between straight and box bets, and the
 * bookkeeping of the filtered and result counts. A digit list is ten places joined by "-", with
 * "_" for an unused place. generateBets walks the hundreds, tens and units digits in that order
 * and keeps each bet as first met. Under the box types it drops later rearrangements. The Progress
 * subclass records what the generation loop reports, and a cancel request does not stop the loop.
 */
#include "selection/core/bet_generation.h"
#include "selection/core/bet_list.h"
#include "selection/core/candidate_digits.h"

#include <gtest/gtest.h>

#include <functional>

// Lets gtest print QString values readably in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
// Prints a list comma-joined inside brackets.
void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QLatin1Char(',')).toStdString() << ']';
}

namespace {
// Every digit, used as a full box for each of the three places.
const QString kAll = QStringLiteral("0123456789");

// Zero-padded three-digit numbers from from to to, both ends included: range(0, 2) is 000, 001,
// 002.
QStringList range(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    return l;
}

// Records what a core loop reports; can answer "cancelled".
struct RecordingProgress : Progress
{
    // Stays -1 when start is never called.
    std::int64_t total = -1;
    std::int64_t last = 0;
    int yields = 0;
    int finishes = 0;
    bool cancel = false;
    // Keeps only the last value passed to setValue.
    void start(std::int64_t t) override { total = t; }
    void setValue(std::int64_t v) override { last = v; }
    // Counts the calls and answers false (stop) when cancel is set.
    bool yield() override
    {
        ++yields;
        return !cancel;
    }
    // Counts finish calls, which should be exactly one.
    void finish() override { ++finishes; }
};
} // namespace

// Each preset's list must hold exactly its digit class, ascending, in the
// first places: checked against the class itself, not a copy of the table.
TEST(CandidateDigits, PresetsHoldTheirDigitClasses)
{
    using Pred = std::function<bool(int)>;
    // The presets count 1, 2, 3, 5 and 7 as this class, and the composite preset takes the other
    // five digits, including 0.
    const auto prime = [](int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; };
    // Listed in the presets' own order, so index i must give the i-th name.
    const std::pair<const char*, Pred> classes[] = {
        {"全部", [](int) { return true; }},
        {"0路", [](int d) { return d % 3 == 0; }},
        {"1路", [](int d) { return d % 3 == 1; }},
        {"2路", [](int d) { return d % 3 == 2; }},
        {"01路", [](int d) { return d % 3 != 2; }},
        {"02路", [](int d) { return d % 3 != 1; }},
        {"12路", [](int d) { return d % 3 != 0; }},
        {"大数", [](int d) { return d >= 5; }},
        {"小数", [](int d) { return d <= 4; }},
        {"奇数", [](int d) { return d % 2 == 1; }},
        {"偶数", [](int d) { return d % 2 == 0; }},
        {"大奇", [](int d) { return d >= 5 && d % 2 == 1; }},
        {"小奇", [](int d) { return d <= 4 && d % 2 == 1; }},
        {"大偶", [](int d) { return d >= 5 && d % 2 == 0; }},
        {"小偶", [](int d) { return d <= 4 && d % 2 == 0; }},
        {"大数(大中小)", [](int d) { return d >= 7; }},
        {"中数(大中小)", [](int d) { return d >= 3 && d <= 6; }},
        {"小数(大中小)", [](int d) { return d <= 2; }},
        {"大中数(大中小)", [](int d) { return d >= 3; }},
        {"大小数(大中小)", [](int d) { return d <= 2 || d >= 7; }},
        {"中小数(大中小)", [](int d) { return d <= 6; }},
        {"质数", prime},
        {"合数", [&](int d) { return !prime(d); }},
    };
    // The same count rules out a preset the table does not cover.
    ASSERT_EQ(candidates::presets().size(), std::size(classes));
    for (int i = 0; i < int(std::size(classes)); ++i) {
        const QString name = QString::fromUtf8(classes[i].first);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(candidates::presetName(i), name);
        // Collects the digits of the class in ascending order, as the preset lists must hold them.
        QString digits;
        for (int d = 0; d <= 9; ++d)
            if (classes[i].second(d))
                digits += QChar(u'0' + d);
        EXPECT_EQ(candidates::presetDigitList(name), candidates::digitListOf(digits));
    }
    // One literal check of the exact format: picked digits first, then "_" fills up to ten places.
    EXPECT_EQ(candidates::presetDigitList(QStringLiteral("合数")), QStringLiteral("0-4-6-8-9-_-_-_-_-_"));
    // An empty name and a name with a trailing space match no preset and give a null string.
    EXPECT_TRUE(candidates::presetDigitList(QString()).isNull());
    EXPECT_TRUE(candidates::presetDigitList(QStringLiteral("全部 ")).isNull());
}

TEST(CandidateDigits, PickedDigitsKeepOrderAndRepeats)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0-1-2-3-4-5-6-7-8-9", "0123456789"},
        {"_-_-_-_-_-_-_-_-_-_", ""},
        {"9-_-1-_-_-_-_-_-_-_", "91"},
        {"1-1-_-_-_-_-_-_-_-_", "11"},
        {"1-_-3-_-5-_-_-_-_-_", "135"},
        {"_-_-_-_-_-_-_-_-_-7", "7"},
        {"0-1-2", "012"}, // shorter text: the places it has
    };
    // Places are read in order and "_" is skipped, so order and repeated digits survive; a text
    // with fewer than ten places yields just the places it has.
    for (const auto& [list, picked] : cases)
        EXPECT_EQ(candidates::pickedDigits(QString::fromLatin1(list)), QString::fromLatin1(picked)) << list;
    EXPECT_EQ(candidates::digitListOf(QStringLiteral("371")), QStringLiteral("3-7-1-_-_-_-_-_-_-_"));
    // Eleven digits given, but only the first ten places are kept.
    EXPECT_EQ(candidates::digitListOf(QStringLiteral("01234567890")), QStringLiteral("0-1-2-3-4-5-6-7-8-9"));
    EXPECT_EQ(candidates::emptyDigitList(), QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
}

TEST(BetGeneration, AllTenDigitsUnderEveryBetType)
{
    struct Case
    {
        BetType type;
        int count;
        QStringList first;
        QString last;
    };
    // The counts and the first and last bets for all-digit boxes. Group3 is two equal digits plus
    // one different (001, 011...), Group6 is three different digits, Triple is three equal digits,
    // and AllBox is every unordered choice.
    const Case cases[] = {
        {BetType::Straight, 1000, range(0, 11), QStringLiteral("999")},
        {BetType::Group3, 90, range(1, 9) << QStringLiteral("011") << QStringLiteral("022"), QStringLiteral("899")},
        {BetType::Group6, 120, range(12, 19) << QStringLiteral("023"), QStringLiteral("789")},
        {BetType::Triple, 10, {"000", "111", "222"}, QStringLiteral("999")},
        {BetType::AllBox, 220, range(0, 9) << QStringLiteral("011") << QStringLiteral("012"), QStringLiteral("999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The boxes are hundreds, tens and units, in that order.
        const QStringList bets = generateBets({kAll, kAll, kAll}, c.type);
        ASSERT_EQ(bets.size(), c.count);
        EXPECT_EQ(bets.mid(0, c.first.size()), c.first);
        EXPECT_EQ(bets.last(), c.last);
    }
    // Straight bets come out in plain numeric order, 000 to 999.
    EXPECT_EQ(generateBets({kAll, kAll, kAll}, BetType::Straight), range(0, 999));
}

TEST(BetGeneration, BoxTypesKeepTheFirstArrangementAsMet)
{
    const QString d12 = QStringLiteral("12");
    // From "12" in every place, 121, 211 and 212, 221 are rearrangements of 112 and 122, met
    // earlier, so they go.
    EXPECT_EQ(generateBets({d12, d12, d12}, BetType::Group3), (QStringList{"112", "122"}));
    // 191 is a rearrangement of 911 and goes; nothing is sorted.
    EXPECT_EQ(generateBets({QStringLiteral("91"), QStringLiteral("19"), QStringLiteral("1")}, BetType::AllBox),
              (QStringList{"911", "991", "111"}));
    // Straight bets have no duplicate test: a digit picked twice gives the bet twice.
    EXPECT_EQ(generateBets({QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("3")}, BetType::Straight),
              (QStringList{"123", "123"}));
    // Under a box type the repeat is a rearrangement.
    EXPECT_EQ(generateBets({QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("3")}, BetType::AllBox),
              (QStringList{"123"}));
    // No place set can repeat one digit in all three places, so there is no triple.
    EXPECT_TRUE(
        generateBets({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, BetType::Triple).isEmpty());
    // No bet type gives no bets.
    EXPECT_TRUE(generateBets({kAll, kAll, kAll}, std::nullopt).isEmpty());
    // Indexes 0 to 4 are bet types; anything outside is none.
    EXPECT_EQ(betTypeOfIndex(-1), std::nullopt);
    EXPECT_EQ(betTypeOfIndex(5), std::nullopt);
    EXPECT_EQ(betTypeOfIndex(3), BetType::Triple);
}

TEST(BetGeneration, ReportsProgressAndRunsToTheEndWhenCancelled)
{
    RecordingProgress p;
    // Cancel is requested from the first yield, yet all 220 bets still come back.
    p.cancel = true;
    EXPECT_EQ(generateBets({kAll, kAll, kAll}, BetType::AllBox, p).size(), 220);
    // The total is the product of the three box sizes, 10 × 10 × 10.
    EXPECT_EQ(p.total, 1000);
    EXPECT_EQ(p.last, 220);   // the bar ends short of full for box types
    EXPECT_EQ(p.yields, 100); // once per hundreds and tens pair
    EXPECT_EQ(p.finishes, 1);

    RecordingProgress none;
    // One empty box means no combinations, so start is never called.
    EXPECT_TRUE(generateBets({kAll, QString(), kAll}, BetType::Straight, none).isEmpty());
    EXPECT_EQ(none.total, -1); // an empty box shows no progress at all
    // The candidate count is the product of the box sizes: 2 × 3 × 4 = 24.
    EXPECT_EQ(candidateCount({QStringLiteral("12"), QStringLiteral("345"), QStringLiteral("6789")}), 24);
}

TEST(BetList, Conversions)
{
    struct Case
    {
        QStringList (*convert)(const QStringList&);
        QStringList in;
        QStringList out;
    };
    // boxToStraight lists each bet's distinct digit orders, starting from the sorted digits: 123
    // gives six, 112 three, 111 one. Orders already listed are not repeated, so 321 adds nothing
    // after 123. straightToBox sorts each bet's digits and keeps the first of each, so 910 becomes
    // 019. A row that is not a bet, such as "12" or "1a3", is kept once, and an empty row leaves
    // nothing.
    const Case cases[] = {
        {betlist::boxToStraight, {"112"}, {"112", "121", "211"}},
        {betlist::boxToStraight, {"111"}, {"111"}},
        {betlist::boxToStraight, {"123"}, {"123", "132", "213", "231", "312", "321"}},
        {betlist::boxToStraight, {"123", "321"}, {"123", "132", "213", "231", "312", "321"}},
        {betlist::straightToBox, {"321", "123", "456"}, {"123", "456"}},
        {betlist::straightToBox, {"910", "019"}, {"019"}},
        // A hand-edited row that is no bet is carried over once, never lost.
        {betlist::boxToStraight, {"12", "12", "", "001"}, {"12", "001", "010", "100"}},
        {betlist::straightToBox, {"1a3", "310"}, {"1a3", "013"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.in), c.out) << c.in.join(QLatin1Char(',')).toStdString();

    const QStringList box = generateBets({kAll, kAll, kAll}, BetType::AllBox);
    // The 220 box bets expand back into all 1000 straight bets, each once, grouped by box.
    const QStringList straight = betlist::boxToStraight(box);
    ASSERT_EQ(straight.size(), 1000);
    EXPECT_EQ(straight.mid(0, 8), (QStringList{"000", "001", "010", "100", "002", "020", "200", "003"}));
    QStringList sorted = straight;
    sorted.sort();
    EXPECT_EQ(sorted, range(0, 999));
    // Going back gives the 220 sorted-digit forms in the order first met: 000 to 009, then 011.
    const QStringList back = betlist::straightToBox(range(0, 999));
    ASSERT_EQ(back.size(), 220);
    EXPECT_EQ(back.mid(0, 11), range(0, 9) << QStringLiteral("011"));
}

TEST(BetList, CountsEachWriterLeaves)
{
    using W = betlist::Writer;
    // The filtered and result counts of a keep-marks run of 20 bets.
    const betlist::Counts marked{QStringLiteral("7"), QStringLiteral("13")};
    struct Case
    {
        W writer;
        betlist::Counts expected;
    };
    // After a keep-marks run of 20 bets (7 failed, 13 passed), each writer
    // leaves 5 bets behind.
    const Case cases[] = {
        {W::Generation, {QString(), QStringLiteral("5")}},
        {W::Conversion, {QString(), QStringLiteral("5")}},
        {W::PickingWindow, {QString(), QStringLiteral("5")}},
        {W::FileLoad, {QStringLiteral("0"), QStringLiteral("5")}},
        {W::FilterKeepMarks, {QStringLiteral("3"), QStringLiteral("2")}},
        {W::FilterDelete, {QStringLiteral("3"), QStringLiteral("2")}},
        {W::DeleteMarked, marked},
        {W::KeepMarked, {QString(), QStringLiteral("5")}},
        {W::DeleteRows, {QStringLiteral("7"), QStringLiteral("5")}},
        {W::EditRow, marked},
        {W::Sort, marked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(betlist::countsAfter(c.writer, marked, 5, 3, 2), c.expected) << int(c.writer);
}

TEST(BetList, MarkOperationsNeedAMarkedList)
{
    // Each case gives a filtered count, a result count and the grid's row count, with one row more
    // than the bets.
    const struct
    {
        const char* filtered;
        const char* result;
        int rows;
        bool applies;
    } cases[] = {
        {"7", "13", 21, true},                          // keep-marks run: 20 rows of bets, 13 passed
        {"7", "13", 14, false},                         // delete-mode run: only the passed bets are left
        {"", "20", 21, false},                          // not produced by a filter run
        {"", "5", 21, false},   {"0", "20", 21, false}, // a loaded bet file
        {"3", "", 21, true},                            // an empty result count reads as 0
    };
    // In these cases the operation applies only when the filtered count is set and nonzero and the
    // grid still holds more bet rows than the result count. A delete-mode run leaves exactly the
    // passed bets, so it does not qualify.
    for (const auto& c : cases)
        EXPECT_EQ(
            betlist::markOperationApplies({QString::fromLatin1(c.filtered), QString::fromLatin1(c.result)}, c.rows),
            c.applies)
            << c.filtered << '/' << c.result << '/' << c.rows;
    // Spaces are trimmed, and text that is not a number counts as 0.
    EXPECT_EQ(betlist::countValue(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(betlist::countValue(QStringLiteral("×3")), 0);
    // The list is padded with empty strings or cut to the given size.
    EXPECT_EQ(betlist::betArray({QStringLiteral("123")}, 3), (QStringList{"123", "", ""}));
    EXPECT_EQ(betlist::betArray({QStringLiteral("123"), QStringLiteral("456")}, 1), (QStringList{"123"}));
}
