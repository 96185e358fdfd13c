/*
 * Checks the runtime helpers: blank trimming, numeric text and digit checks, and whole-number
 * conversions that give no value out of range. It also covers decimal, percent and
 * single-precision formatting, BGR colour literals, and text decoding with line splitting.
 */
#include "app/core/runtime.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(Runtime, TrimRemovesBlanksOnly)
{
    // Only the ASCII blank is trimmed; tabs, line ends and the ideographic space stay, and an
    // all-blank text becomes empty.
    EXPECT_EQ(rt::trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(rt::trim(QStringLiteral("\ta\r\n")), QStringLiteral("\ta\r\n"));
    EXPECT_EQ(rt::trim(QStringLiteral("\u3000x\u3000")), QStringLiteral("\u3000x\u3000"));
    EXPECT_EQ(rt::trim(QStringLiteral("   ")), QString());
}

TEST(Runtime, NumericText)
{
    struct Case
    {
        const char* text;
        bool numeric;
        double value;
    };
    // A surrounding blank, a sign, a leading or trailing point and an exponent are accepted. Inner
    // blanks, a missing mantissa or exponent digits, hex and full-width digits are refused.
    const Case cases[] = {{"123", true, 123},  {" 3 ", true, 3},   {"-2.5", true, -2.5}, {"+7", true, 7},
                          {"1e3", true, 1000}, {".5", true, 0.5},  {"5.", true, 5},      {"", false, 0},
                          {"  ", false, 0},    {"12a", false, 0},  {"1 2", false, 0},    {"e5", false, 0},
                          {"1e", false, 0},    {"０１", false, 0}, {"0x10", false, 0}};
    for (const Case& c : cases) {
        const auto v = rt::numericValue(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.numeric) << c.text;
        if (v && c.numeric) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
    EXPECT_TRUE(rt::isDigits(QStringLiteral("073"), 3));
    EXPECT_FALSE(rt::isDigits(QStringLiteral("73"), 3));
    EXPECT_FALSE(rt::isDigits(QStringLiteral("07a"), 3));
    EXPECT_FALSE(rt::isDigits(QStringLiteral("０７３"), 3));
}

TEST(Runtime, WholeNumberConversionsRoundHalvesToEven)
{
    EXPECT_EQ(*rt::toInt16(12.5), 12);
    EXPECT_EQ(*rt::toInt16(13.5), 14);
    EXPECT_EQ(*rt::toInt16(-2.5), -2);
    EXPECT_EQ(*rt::toInt16(2.6), 3);
    // 32767.6 rounds to 32768, past the 16-bit limit, so toInt16 gives no value where toInt32
    // succeeds.
    EXPECT_FALSE(rt::toInt16(32767.6).has_value());
    EXPECT_EQ(*rt::toInt32(32767.6), 32768);
    // floorInt16 rounds toward minus infinity, so -0.5 gives -1.
    EXPECT_EQ(*rt::floorInt16(3.9), 3);
    EXPECT_EQ(*rt::floorInt16(-0.5), -1);
    EXPECT_FALSE(rt::floorInt16(40000).has_value());
}

TEST(Runtime, DecimalFormatsRoundHalvesAwayFromZero)
{
    // The doubles for 1.005 and 0.35 lie just below the half, yet the expected texts round up, so
    // halves are taken as the decimal text shows them.
    EXPECT_EQ(rt::formatFixed(2.25, 1), QStringLiteral("2.3"));
    EXPECT_EQ(rt::formatFixed(0.35, 1), QStringLiteral("0.4"));
    EXPECT_EQ(rt::formatFixed(-0.35, 1), QStringLiteral("-0.4"));
    EXPECT_EQ(rt::formatFixed(1.005, 2), QStringLiteral("1.01"));
    EXPECT_EQ(rt::formatFixed(0.004, 2), QStringLiteral("0.00"));
    EXPECT_EQ(rt::formatFixed(9.995, 2), QStringLiteral("10.00"));
    EXPECT_EQ(rt::formatFixed(3, 2), QStringLiteral("3.00"));
    EXPECT_EQ(rt::formatFixed(123456789.125, 2), QStringLiteral("123456789.13"));
    // The value is multiplied by 100 first: 1/32 is 3.125% and rounds to 3.13%.
    EXPECT_EQ(rt::formatPercent(1.0 / 32, 2), QStringLiteral("3.13%"));
    EXPECT_EQ(rt::formatPercent(0, 2), QStringLiteral("0.00%"));
    EXPECT_EQ(rt::formatPercent(1.5, 2), QStringLiteral("150.00%"));
    EXPECT_EQ(rt::formatRatioPercent(1, 32, 2), QStringLiteral("3.13%"));
    EXPECT_EQ(rt::formatRatioPercent(2, 3, 2), QStringLiteral("66.67%"));
    EXPECT_EQ(rt::formatIssue(2002001), QStringLiteral("2002001"));
    EXPECT_EQ(rt::formatIssue(4001), QStringLiteral("0004001"));
    // Up to 15 significant digits are shown, as 1/3 gives fifteen 3s.
    EXPECT_EQ(rt::formatGeneral(32767000.0), QStringLiteral("32767000"));
    EXPECT_EQ(rt::formatGeneral(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(rt::formatGeneral(-12.25), QStringLiteral("-12.25"));
    EXPECT_EQ(rt::formatGeneral(1.0 / 3), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(rt::formatGeneral(1e15), QStringLiteral("1E+15"));
}

// A single is written from its seven significant digits, rounded to nearest
// (a value halfway between two of them rounds up), then to the places asked.
TEST(Runtime, SinglesRoundFromTheirSevenDigits)
{
    struct Case
    {
        float v;
        int decimals;
        const char* text;
    };
    // -0.0 loses its sign, and -2.5 at no decimals rounds away to -3. 16777215 keeps only seven
    // digits, 1677722, before the two places are added.
    const Case cases[] = {
        {9.995f, 2, "10.00"}, // 9.99499989 as a double, 9.995000 as a single
        {0.87f, 2, "0.87"},
        {20.0f, 2, "20.00"},
        {25.634523f, 2, "25.63"},
        {0.000333500851f, 5, "0.00033"},
        {-5.47129897e-09f, 9, "-0.000000005"},
        {1234566.5f, 2, "1234567.00"}, // halfway: rounds up to seven digits
        {1.0078125f, 6, "1.007813"},
        {16777215.0f, 2, "16777220.00"},
        {3.39999995e+38f, 0, "340000000000000000000000000000000000000"},
        {0.0f, 2, "0.00"},
        {-0.0f, 2, "0.00"},
        {-2.5f, 0, "-3"},
        {9.9999461e-41f, 2, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::formatSingle(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v;
}

TEST(Runtime, BgrLiterals)
{
    // Literals are read as 0xBBGGRR, so 255 sets only red and 0xFFFF sets red and green.
    EXPECT_EQ(rt::bgr(0xFFFF), rt::colour::Yellow);
    EXPECT_EQ(rt::bgr(255), rt::colour::Red);
    EXPECT_EQ(rt::bgr(0x808080), rt::colour::Grey);
}

TEST(Runtime, DecodesUtf8AndGbkWithAnyLineEnd)
{
    const QString text = QStringLiteral("全国3D彩\r\n北京\n七星\r末行");
    QStringEncoder gbk("GBK");
    const QByteArray gbkBytes = gbk.encode(text);
    EXPECT_EQ(rt::decodeText(text.toUtf8()), text);
    EXPECT_EQ(rt::decodeText(gbkBytes), text);
    EXPECT_EQ(rt::decodeText(QByteArray("\xEF\xBB\xBF") + "abc"), QStringLiteral("abc"));
    const QStringList lines = rt::splitLines(text);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QStringLiteral("七星"));
    // Lines split at CRLF, LF and CR alike; an empty line between two is kept, and a final line
    // end adds no empty line.
    EXPECT_EQ(rt::splitLines(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
}
