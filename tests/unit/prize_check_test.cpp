/*
 * Checks prize checking over rows of serial and bet text. checkBets compares each bet with the
 * drawn number: as text for a straight check, by sorted box key for a box check. It reports
 * progress as it goes. boxKey, boxPrize, summaryLine and payingBox give the key, the group prize,
 * the summary text and the box that pays.
 */
#include "selection/core/prize_check.h"

#include <gtest/gtest.h>

using namespace prizecheck;

namespace {
// Serials run 1, 2, 3 in bet order, so expected winners name their rows by position.
std::vector<BetRow> rows(std::initializer_list<const char*> bets)
{
    std::vector<BetRow> out;
    int n = 0;
    for (const char* b : bets)
        out.push_back({QString::number(++n), QString::fromUtf8(b)});
    return out;
}

// Records what checkBets reports: the total from start, the last value set and the number of
// yields; yield always returns true.
struct CountingProgress : Progress
{
    std::int64_t total = -1, last = 0;
    int yields = 0;
    void start(std::int64_t t) override { total = t; }
    void setValue(std::int64_t v) override { last = v; }
    bool yield() override { return ++yields, true; }
};
} // namespace

TEST(PrizeCheck, StraightAndBoxWinners)
{
    struct Case
    {
        const char* name;
        CheckKind kind;
        const char* drawn;
        std::vector<BetRow> bets;
        std::vector<Winner> winners;
    };
    // A triple has equal digits, so it counts as Group3. Texts with letters, or shorter than
    // three, have no box key and never match, while a straight check compares any text exactly.
    const Case cases[] = {
        {"straight", CheckKind::Straight, "123", rows({"123", "321", "132"}), {{"1", "123", Prize::Straight}}},
        {"group3",
         CheckKind::Box,
         "121",
         rows({"112", "211", "121", "123"}),
         {{"1", "112", Prize::Group3}, {"2", "211", Prize::Group3}, {"3", "121", Prize::Group3}}},
        {"group6",
         CheckKind::Box,
         "123",
         rows({"321", "213"}),
         {{"1", "321", Prize::Group6}, {"2", "213", Prize::Group6}}},
        {"triple is group3", CheckKind::Box, "555", rows({"555"}), {{"1", "555", Prize::Group3}}},
        {"no winner", CheckKind::Box, "123", rows({"456", "124"}), {}},
        // A trailing blank: the straight text differs, the box key reads the first three.
        {"straight trailing blank", CheckKind::Straight, "123 ", rows({"123"}), {}},
        {"box trailing blank", CheckKind::Box, "123 ", rows({"312"}), {{"1", "312", Prize::Group6}}},
        // Texts that are not three digits never win a box prize, even after a
        // bet whose digits would have matched.
        {"box bet with a letter",
         CheckKind::Box,
         "120",
         rows({"012", "01a", "1a2", "12"}),
         {{"1", "012", Prize::Group6}}},
        {"box draw with a letter", CheckKind::Box, "12a", rows({"012", "120", "12a"}), {}},
        {"box draw too short", CheckKind::Box, "12", rows({"012", "12"}), {}},
        {"straight compares texts", CheckKind::Straight, "1a2", rows({"1a2"}), {{"1", "1a2", Prize::Straight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkBets(c.bets, QString::fromUtf8(c.drawn), c.kind, 3), c.winners);
    }
}

TEST(PrizeCheck, MarkedSerialIsListedAsShownAndProgressStepsPerBet)
{
    const std::vector<BetRow> bets{{QStringLiteral("×1"), QStringLiteral("231")},
                                   {QStringLiteral("2"), QStringLiteral("999")}};
    CountingProgress p;
    // Progress starts at the bet count, ends at it and yields once per bet; the serial is reported
    // exactly as given.
    const auto winners = checkBets(bets, QStringLiteral("123"), CheckKind::Box, 3, p);
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0].serial, QStringLiteral("×1"));
    EXPECT_EQ(p.total, 2);
    EXPECT_EQ(p.last, 2);
    EXPECT_EQ(p.yields, 2);
}

TEST(PrizeCheck, BoxKeyAndPrizeKind)
{
    EXPECT_EQ(boxKey(QStringLiteral("121"), 3), QStringLiteral("112"));
    // Only the first n characters are taken and sorted: '9050' keeps '905', which sorts to '059'.
    EXPECT_EQ(boxKey(QStringLiteral("9050"), 3), QStringLiteral("059"));
    EXPECT_EQ(boxKey(QStringLiteral("1２3"), 3), std::nullopt); // full-width digit
    EXPECT_EQ(boxPrize(QStringLiteral("112")), Prize::Group3);
    EXPECT_EQ(boxPrize(QStringLiteral("122")), Prize::Group3);
    EXPECT_EQ(boxPrize(QStringLiteral("123")), Prize::Group6);
}

TEST(PrizeCheck, SummaryLine)
{
    // The total is the count times the prize text's value. A count of 0 stops after the count, and
    // an empty prize or one above 32767 leaves the total out, though the product itself may be
    // larger.
    const std::pair<std::pair<int, const char*>, const char*> cases[] = {
        {{1, "1000"}, "1注 × 1000元 = 1000元"},
        {{3, "320"}, "3注 × 320元 = 960元"},
        {{2, "160"}, "2注 × 160元 = 320元"},
        {{0, "1000"}, "0注 "},
        {{1, ""}, "1注 × 元 = "},                     // emptied prize box
        {{2, "40000"}, "2注 × 40000元 = "},           // beyond 16 bits
        {{30, "32767"}, "30注 × 32767元 = 983010元"}, // the product is not limited to 16 bits
        {{1, "0320"}, "1注 × 0320元 = 320元"},        // the box text is quoted as typed
    };
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(summaryLine(in.first, QString::fromUtf8(in.second)), QString::fromUtf8(expected)) << in.second;
}

TEST(PrizeCheck, PayingBox)
{
    const std::vector<Winner> g6{{"1", "123", Prize::Group6}};
    // A straight check pays from the straight box whatever the winner's prize; a box check pays
    // from the winner's group box.
    EXPECT_EQ(payingBox(CheckKind::Straight, g6), PrizeBox::Straight);
    EXPECT_EQ(payingBox(CheckKind::Box, g6), PrizeBox::Group6);
    EXPECT_EQ(payingBox(CheckKind::Box, {{"1", "112", Prize::Group3}}), PrizeBox::Group3);
}
