/*
 * Checks the bet file and bet sheet helpers against exact bytes and text. writeBetFile turns a
 * grid whose first row is the header into tab-joined CRLF lines, and readBetFile or parseBetFile
 * give back the rows after that header. The reader takes several line-end forms and also files in
 * GBK. betSheetLayout turns three optional setting strings into a layout, falling back when a
 * value is out of range. betSheetText builds the printable sheet from a title, an issue, the bets
 * and that layout.
 */
#include "app/core/progress.h"
#include "selection/core/bet_file.h"
#include "selection/core/bet_sheet.h"
#include "test_env.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8 so the Chinese headers and the × mark compare exactly.
QString str(const char* s)
{
    return QString::fromUtf8(s);
}

// Uses EXPECT rather than ASSERT because ASSERT cannot return a value. A file that fails to open
// yields an empty array, so the byte comparison that follows fails visibly.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// On an error result, records a failure carrying the error's text and returns no rows, so the
// caller's comparison still runs and reports the mismatch.
std::vector<BetRow> rowsOf(const std::variant<std::vector<BetRow>, BetFileError>& r)
{
    if (const auto* e = std::get_if<BetFileError>(&r))
        ADD_FAILURE() << e->text.toStdString();
    return std::get_if<std::vector<BetRow>>(&r) ? std::get<std::vector<BetRow>>(r) : std::vector<BetRow>{};
}

// Keeps the total passed to start and every value passed to setValue, in order.
struct CountingProgress : Progress
{
    std::vector<std::int64_t> values;
    // -1 stays only if start is never called.
    std::int64_t total = -1;
    void start(std::int64_t t) override { total = t; }
    void setValue(std::int64_t v) override { values.push_back(v); }
};

} // namespace

TEST(BetFile, WritesTabJoinedRowsWithCrLfAndMarks)
{
    testenv::reset();
    const QString path = testenv::programDir() + QStringLiteral("/bets.txt");
    const std::vector<QStringList> grid = {
        {str("序号  "), str("号码  ")}, {str("1"), str("123")}, {str("×2"), str("456")}, {str("3"), str("789")}};
    CountingProgress progress;
    // A false result means the write succeeded; a path in a directory that does not exist gives a
    // true result below.
    ASSERT_FALSE(writeBetFile(path, grid, progress));
    EXPECT_EQ(fileBytes(path), str("序号  \t号码  \r\n1\t123\r\n×2\t456\r\n3\t789\r\n").toUtf8());
    // The total counts the three bet rows, not the header, and the only value reported is 0.
    EXPECT_EQ(progress.total, 3);
    EXPECT_EQ(progress.values, (std::vector<std::int64_t>{0}));

    // Reading back skips the header row and keeps marked numbers such as "×2" as plain text.
    EXPECT_EQ(rowsOf(readBetFile(path)),
              (std::vector<BetRow>{{str("1"), str("123")}, {str("×2"), str("456")}, {str("3"), str("789")}}));

    // The missing directories are not created, so the write fails.
    EXPECT_TRUE(writeBetFile(testenv::programDir() + QStringLiteral("/no/such/dir/x.txt"), grid, progress));
}

TEST(BetFile, ReadingRules)
{
    // Each case pairs raw file text with the rows it parses to.
    struct Case
    {
        const char* text;
        std::vector<BetRow> rows;
    } cases[] = {
        {"h\r\n1\t123\r\n\r\n2\t456\r\n\r\n", {{str("1"), str("123")}, {str("2"), str("456")}}},
        {"h\n1\t123\rxy\n2\t4\t5", {{str("1"), str("123")}, {str("2"), str("4\t5")}}},
        {"序号  \t号码  \r\n", {}},
        {"h\r\n\t12\r\n", {{str(""), str("12")}}},
    };
    // The cases show that blank lines are skipped and that a lone LF ends a line. Text after a CR
    // on the same line is dropped ("123\rxy" gives "123"). Only the first tab splits, so "4\t5"
    // stays one field. The last line needs no line end, a header alone gives no rows, and an empty
    // first field is kept.
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(parseBetFile(str(c.text))), c.rows) << c.text;

    // Empty text has no header, and a row without a tab cannot be split; both are errors.
    for (const char* bad : {"", "h\r\n1\t123\r\n123\r\n"})
        EXPECT_TRUE(std::holds_alternative<BetFileError>(parseBetFile(str(bad)))) << bad;
    EXPECT_TRUE(std::holds_alternative<BetFileError>(readBetFile(QStringLiteral("/nonexistent/bets.txt"))));
}

// The GBK-encoded data file must give the same rows as the UTF-8 text above.
TEST(BetFile, ReadsFilesOfTheOldProgramInGbk)
{
    EXPECT_EQ(rowsOf(readBetFile(testenv::dataPath(QStringLiteral("bet_file_gbk.txt")))),
              (std::vector<BetRow>{{str("1"), str("123")}, {str("×2"), str("456")}}));
}

// A missing, out-of-range or non-numeric zhu or ge gives 5; zhu accepts 1..10 and ge 0..5. For zu,
// only a missing value or text that reads as 1 (even " 1.0 ") gives 1; "0", "2", "x" and "" all
// give 0.
TEST(BetSheet, LayoutFromSettingsFallsBackOutsideWhatPrintSetupOffers)
{
    using O = std::optional<QString>;
    struct Case
    {
        O zhu, ge, zu;
        BetSheetLayout expected;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {5, 5, 1}},
        {str("10"), str("0"), str("0"), {10, 0, 0}},
        {str("1"), str("5"), str(" 1.0 "), {1, 5, 1}},
        {str("0"), str("-1"), str("2"), {5, 5, 0}},
        {str("11"), str("6"), str("x"), {5, 5, 0}},
        {str("abc"), str("99999"), str(""), {5, 5, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(betSheetLayout(c.zhu, c.ge, c.zu), c.expected) << c.zhu.value_or(str("-")).toStdString();
}

TEST(BetSheet, ExactText)
{
    // Twelve bets, 003 to 036 in steps of 3, padded to three digits.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("%1").arg(i * 3, 3, 10, QLatin1Char('0'));
    const QString head = str("3D彩青禾 http://x/\r\n投注期数：2024100\r\n投注数量：12注\r\n\r\n");
    EXPECT_EQ(betSheetText(str("3D彩青禾 http://x/"), str("2024100"), twelve, {5, 1, 1}),
              head + str("\r\n第  1组:003   006   009   012   015\r\n"
                         "\r\n第  2组:018   021   024   027   030\r\n"
                         "\r\n第  3组:033   036   \r\n"));

    // Ten bets fill two lines exactly, so a further gap and an empty line follow the last full
    // line.
    const QString tenBets = betSheetText(str("t"), str(""), twelve.mid(0, 10), {5, 1, 0});
    EXPECT_TRUE(tenBets.endsWith(str("\r\n\r\n018   021   024   027   030\r\n\r\n\r\n"))) << tenBets.toStdString();

    // A full line keeps the bet as it stands; an unfinished one trims it.
    EXPECT_EQ(betSheetText(str("t"), str("1"), {str(" 123 ")}, {1, 2, 0}),
              str("t\r\n投注期数：1\r\n投注数量：1注\r\n\r\n\r\n\r\n 123 \r\n\r\n\r\n\r\n"));
    // With three places per line the single bet is unfinished, so " 123 " is trimmed to "123" and
    // padded to six columns.
    EXPECT_EQ(betSheetText(str("t"), str("1"), {str(" 123 ")}, {3, 0, 0}),
              str("t\r\n投注期数：1\r\n投注数量：1注\r\n\r\n123   \r\n"));

    // The group number is right-aligned in three columns; wider numbers simply widen the header.
    EXPECT_EQ(groupHeader(1), str("第  1组:"));
    EXPECT_EQ(groupHeader(10), str("第 10组:"));
    EXPECT_EQ(groupHeader(100), str("第100组:"));
    EXPECT_EQ(groupHeader(1000), str("第1000组:"));
}
