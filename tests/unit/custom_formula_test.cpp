// The custom formulas: which bets each formula accepts.

#include "filter/core/custom_formula.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

// How many of the 1,000 straight bets the formula keeps, and whether it keeps
// exactly those that `expected` names.
void expectAccepts(const char* formula, const std::function<bool(int, int, int)>& expected)
{
    const CustomFormula f(QString::fromUtf8(formula));
    int mismatches = 0;
    for (int n = 0; n < 1000; ++n) {
        const std::array<int, 4> d{n / 100, n / 10 % 10, n % 10, 0};
        const bool want = expected(d[0], d[1], d[2]);
        if (f.holds(std::span<const int>(d.data(), 3)) != want && ++mismatches <= 3)
            ADD_FAILURE() << formula << " for " << n << ": expected " << want;
        // The one-bet form answers the same.
        if (n % 97 == 0) {
            EXPECT_EQ(CheckFormula(std::span<const int>(d.data(), 3), QString::fromUtf8(formula)), want) << formula;
        }
    }
}

int halfEven(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

TEST(CustomFormula, ExampleFormulas)
{
    expectAccepts("#1+#2+#3>=10", [](int a, int b, int c) { return a + b + c >= 10; });
    expectAccepts("#1-#2>-1", [](int a, int b, int) { return a >= b; });
    expectAccepts("#1%2=1", [](int a, int, int) { return a % 2 == 1; });
    expectAccepts("#1+#2*2>10", [](int a, int b, int) { return (a + b) * 2 > 10; });
    expectAccepts("#1+5=9", [](int a, int, int) { return a == 4; });
    expectAccepts("#12>50", [](int a, int b, int) { return a * 10 + b > 50; });
    expectAccepts("#123<>123", [](int a, int b, int c) { return !(a == 1 && b == 2 && c == 3); });
    expectAccepts("#3/2=2", [](int, int, int c) { return c >= 3 && c <= 5; });
    // Blanks anywhere are removed first.
    expectAccepts("  # 1 + # 2 > 1 0 ", [](int a, int b, int) { return a + b > 10; });
}

TEST(CustomFormula, DivisionRoundsHalfToEven)
{
    // Tens digit 0 fails; 1/2 rounds to 0, 3/2 to 2.
    expectAccepts("#1/#2>0", [](int a, int b, int) { return b != 0 && halfEven(double(a) / b) > 0; });
    int kept = 0;
    const CustomFormula f(QStringLiteral("#1/#2>0"));
    for (int n = 0; n < 1000; ++n) {
        const std::array<int, 3> d{n / 100, n / 10 % 10, n % 10};
        kept += f.holds(d);
    }
    EXPECT_EQ(kept, 610);
}

TEST(CustomFormula, OperatorsAndConstantsOnlyRightAfterTerms)
{
    // The constant has one digit: #1+10 adds 1.
    expectAccepts("#1+10>5", [](int a, int, int) { return a + 1 > 5; });
    // No precedence: (#1 - #2) % 3, the remainder with the sign of the running value.
    expectAccepts("#1-#2%3=-1", [](int a, int b, int) {
        const int r = (a - b) % 3;
        return r == -1 || r == 1; // "=" searches the text "-1", which holds "1" as well
    });
    // An operator after a constant is not seen: #1*2+#2 is #1*2.
    expectAccepts("#1*2+#2>9", [](int a, int, int) { return a * 2 > 9; });
    // An operator without its operand meets 0: #1/ divides by zero.
    expectAccepts("#1/>0", [](int, int, int) { return false; });
    expectAccepts("#1->3", [](int a, int, int) { return a > 3; });
}

TEST(CustomFormula, SixteenBitLimits)
{
    // 8^5 and 9^5 leave the 16-bit range; 0 is not above 0.
    expectAccepts("#1*#1*#1*#1*#1>0", [](int a, int, int) { return a >= 1 && a <= 7; });
}

TEST(CustomFormula, ComparatorsAndRightSides)
{
    // "=" is a text search: the right side 10,12 accepts 0, 1 and 2 as well.
    expectAccepts("#1=10,12", [](int a, int, int) { return a <= 2; });
    // A range is only text: 3-5 accepts 3 and 5, not 4.
    expectAccepts("#1=3-5", [](int a, int, int) { return a == 3 || a == 5; });
    // The right side is never a term: #1>#2 compares with 0.
    expectAccepts("#1>#2", [](int a, int, int) { return a > 0; });
    // A bound has at most three characters.
    expectAccepts("#1*#2*#3<=1000", [](int a, int b, int c) { return a * b * c <= 100; });
    expectAccepts("#1<=3", [](int a, int, int) { return a <= 3; });
    expectAccepts("#1<3", [](int a, int, int) { return a < 3; });
    expectAccepts("#1<>5", [](int a, int, int) { return a != 5; });
    // The joined forms keep their leading zeros as text and compare as numbers.
    expectAccepts("#13=05", [](int a, int, int c) { return a == 0 && c == 5; });
    expectAccepts("#23<10", [](int, int b, int c) { return b * 10 + c < 10; });
    // #4 reads the spare element, 0.
    expectAccepts("#4=0", [](int, int, int) { return true; });
}

TEST(CustomFormula, FormulasThatFailEveryBet)
{
    for (const char* f : {"#1+#2", "", "#", "5>3", "#0>-1", "#5>-1", "#a>-1", "#1+#", "##1>-1"}) {
        const CustomFormula formula(QString::fromLatin1(f));
        for (int n : {0, 123, 999}) {
            const std::array<int, 3> d{n / 100, n / 10 % 10, n % 10};
            EXPECT_FALSE(formula.holds(d)) << f << " " << n;
        }
    }
    // 21 operands are allowed, the 22nd is not.
    QString within = QStringLiteral("#1");
    for (int i = 0; i < 20; ++i)
        within += QStringLiteral("+#1");
    const std::array<int, 3> ones{1, 1, 1};
    EXPECT_TRUE(CustomFormula(within + QStringLiteral(">=21")).holds(ones));
    EXPECT_FALSE(CustomFormula(within + QStringLiteral("+#1>=21")).holds(ones));
}
