/*
 * Tests the investment plan. makePlan turns five 16-bit inputs into one row per issue, raising the
 * multiple until net gain over total cost beats the target rate. It stops early when no multiple
 * qualifies or when an amount leaves 32 bits. readInputs turns the five box texts into inputs, or
 * into the first error it finds.
 */
#include "selection/core/investment_plan.h"

#include <gtest/gtest.h>

using namespace investplan;

namespace {
// Narrows each value to the 16-bit fields of Inputs.
Inputs inputs(int issues, int bets, int start, int prize, int rate)
{
    return Inputs{std::int16_t(issues), std::int16_t(bets), std::int16_t(start), std::int16_t(prize),
                  std::int16_t(rate)};
}
} // namespace

TEST(InvestmentPlan, DefaultPlan)
{
    const Plan p = makePlan(Inputs{});
    EXPECT_EQ(p.stop, Stop::None);
    ASSERT_EQ(p.rows.size(), 20u);
    using V = std::vector<QString>;
    // The cells are issue, multiple, cost, total, prize, net and rate. Cost is 20 bets × 2 ×
    // multiple, so 1000 − 40 = 960 and 960 / 40 = 2400%.
    EXPECT_EQ(p.rows[0].cells(), (V{"1", "1", "40", "40", "1000", "960", "2400.00%"}));
    EXPECT_EQ(p.rows[15].cells(), (V{"16", "1", "40", "640", "1000", "360", "56.25%"}));
    // At multiple 1, issue 17 would total 680 and net 320, which is 47.06% and not above 50%. The
    // multiple therefore becomes 2, giving 2000 − 720 = 1280.
    EXPECT_EQ(p.rows[16].cells(), (V{"17", "2", "80", "720", "2000", "1280", "177.78%"}));
    EXPECT_EQ(p.rows[19].cells(), (V{"20", "2", "80", "960", "2000", "1040", "108.33%"}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p.rows[std::size_t(i)].multiple, 1) << i;
}

TEST(InvestmentPlan, Stops)
{
    struct Case
    {
        const char* name;
        Inputs in;
        Stop stop;
        int stopIssue;
        std::size_t rows;
    };
    // In each stop case rows equals stopIssue − 1, while no issues give no rows and no stop. In
    // the first 32-bit case one issue costs 32767 × 2 × 32767 = 2,147,352,578, which fits, but the
    // second issue doubles the total past 2^31 − 1.
    const Case cases[] = {
        // The first issue's rate equals the target for every multiple: not above it.
        {"rate reached exactly", inputs(20, 1, 1, 3, 50), Stop::MultipleTooLarge, 1, 0},
        {"default with rate 2400", inputs(20, 20, 1, 1000, 2400), Stop::MultipleTooLarge, 1, 0},
        {"target out of reach later", inputs(32767, 1, 1, 3, 49), Stop::MultipleTooLarge, 4, 3},
        // Amounts that leave 32 bits end the plan like the million stop.
        {"total beyond 32 bits", inputs(100, 32767, 32767, 32767, -32768), Stop::AmountTooLarge, 2, 1},
        {"total beyond 32 bits later", inputs(32767, 32767, 1000, 32767, -32768), Stop::AmountTooLarge, 33, 32},
        {"cost beyond 32 bits while raising", inputs(30000, 32767, 1, 32767, -50), Stop::AmountTooLarge, 1, 0},
        {"raising past 32 bits later", inputs(30000, 32767, 1, 32767, -51), Stop::AmountTooLarge, 4, 3},
        {"no issues", inputs(0, 20, 1, 1000, 50), Stop::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Plan p = makePlan(c.in);
        EXPECT_EQ(p.stop, c.stop);
        EXPECT_EQ(p.stopIssue, c.stopIssue);
        EXPECT_EQ(p.rows.size(), c.rows);
    }
}

TEST(InvestmentPlan, MultipleNeverFallsAndIsTheSmallest)
{
    const Plan p = makePlan(inputs(60, 10, 3, 500, 20));
    ASSERT_EQ(p.stop, Stop::None);
    // prev starts at the start multiple, and running is the total before the first issue.
    std::int64_t prev = 3;
    std::int64_t running = 0;
    for (const Row& r : p.rows) {
        EXPECT_GE(r.multiple, prev);
        EXPECT_GT(double(r.net) / double(r.total), 0.2);
        if (r.multiple > prev) {
            // One multiple lower at this issue, with 10 bets costing 20 per multiple, must not
            // beat the 20% rate. This shows the chosen multiple is the smallest that works.
            const std::int64_t lower = r.multiple - 1, total = running + lower * 20;
            EXPECT_LE(double(lower * 500 - total) / double(total), 0.2) << r.issue;
        }
        prev = r.multiple;
        running = r.total;
    }
}

TEST(InvestmentPlan, ReadInputs)
{
    struct Case
    {
        std::array<QString, kFieldCount> texts;
        Field field;
        const char* message; // nullptr: accepted
    };
    // Texts come in field order: issues, bets, start multiple, prize, rate. All five are checked
    // for a number before any range check, and the first failing field is reported.
    const Case cases[] = {
        {{"20", "20", "1", "1000", "50"}, Field::Item, nullptr},
        {{"", "20", "1", "1000", ""}, Field::Item, "请输入期数"},
        {{"20", "x", "1", "1000", "50"}, Field::Zhu, "请输入注数"},
        {{"20", "20", "", "1000", "50"}, Field::StartBei, "请输入起始倍数"},
        {{"20", "20", "1", "1千", "50"}, Field::Jiang, "请输入单倍奖金"},
        {{"20", "20", "1", "1000", ""}, Field::ShouYi, "请输入收益率"},
        // Every box is tested for a number before any range.
        {{"-1", "20", "1", "1000", ""}, Field::ShouYi, "请输入收益率"},
        {{"-1", "20", "1", "1000", "50"}, Field::Item, "投入期数应在0到32767之间"},
        {{"20", "0", "1", "1000", "50"}, Field::Zhu, "投入注数应在1到32767之间"},
        {{"20", "0.4", "1", "1000", "50"}, Field::Zhu, "投入注数应在1到32767之间"},
        {{"20", "20", "-1", "1000", "50"}, Field::StartBei, "起始倍数应在1到32767之间"},
        {{"20", "20", "1", "0", "50"}, Field::Jiang, "单倍奖金应在1到32767之间"},
        {{"9e9", "20", "1", "1000", "50"}, Field::Item, "投入期数应在0到32767之间"},
        {{"20", "20", "1", "1000", "9e99"}, Field::ShouYi, "预期收益率应在-32768到32767之间"},
    };
    for (const Case& c : cases) {
        const auto r = readInputs(c.texts);
        if (!c.message) {
            ASSERT_TRUE(std::holds_alternative<Inputs>(r));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<InputError>(r)) << c.message;
        EXPECT_EQ(std::get<InputError>(r).field, c.field) << c.message;
        EXPECT_EQ(std::get<InputError>(r).message, QString::fromUtf8(c.message));
    }
    // Numbers are rounded before the range check, so "0.4" above gives 0 and fails, " 2.5" gives 2
    // and "3.5" gives 4.
    const auto ok = std::get<Inputs>(readInputs({" 2.5", "3.5", "1", "1e3", "-50"}));
    EXPECT_EQ(ok.issues, 2); // halves round to even
    EXPECT_EQ(ok.bets, 4);
    EXPECT_EQ(ok.prize, 1000);
    EXPECT_EQ(ok.rate, -50);
}
