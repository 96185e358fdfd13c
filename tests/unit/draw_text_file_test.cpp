/*
 * Checks the fixed-column text form of draws in both directions. formatFile and formatLine write
 * rows, and readPreview decodes file bytes into rows of cells. isDrawLine tells which lines
 * qualify, cutLine slices a line at fixed offsets, and drawFromCells accepts only well-formed
 * rows. The database fixture passes previews to saveRows, which returns a saved count and one
 * stored flag per row, and round trips confirm that exported bytes import back unchanged.
 */
#include "store/core/draw_database.h"
#include "store/core/draw_text_file.h"
#include "test_draws.h"
#include "test_env.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

using drawtext::Cells;

// Lets gtest print QString values in failure messages as quoted text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kPlay = QStringLiteral("测试玩法");

using testenv::draw;

// A failed open is recorded but not fatal; readAll then yields empty bytes, so the caller's own
// checks fail instead.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

std::vector<Cells> preview(const char* text)
{
    return drawtext::readPreview(QByteArray(text), 3);
}

// Each test starts from a fresh database with kPlay created for three-digit numbers; a failing
// ASSERT in SetUp keeps the test body from running.
class DrawTextFileDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testenv::reset();
        testenv::createDatabase();
        db = std::make_unique<DrawDatabase>();
        ASSERT_EQ(db->createPlay(kPlay, 3), DrawDatabase::WriteResult::Ok);
    }
    Draws stored() { return db->allDraws(kPlay).value(); }

    std::unique_ptr<DrawDatabase> db;
};

} // namespace

// Issue numbers are zero-padded to seven digits, so 12345 becomes 0012345, and every line ends in
// CRLF. Each missing field is one blank in its column. A row holding only its number is therefore
// 7+1+3 plus three separator-and-blank pairs, 17 characters, against 7+1+3+2+2+4 = 19 for a full
// row.
TEST(DrawTextFile, ExportWritesFixedColumnsWithBlanksForMissingFields)
{
    const Draws draws = {draw(2004001, "070", "1", "2", "123"), draw(2004002, "563"),
                         draw(12345, "189", "2", nullptr, "456"), draw(2004004, "001", nullptr, "1")};
    EXPECT_EQ(drawtext::formatFile(draws), QByteArray("2004001 070 1 2 123\r\n"
                                                      "2004002 563      \r\n"
                                                      "0012345 189 2   456\r\n"
                                                      "2004004 001   1  \r\n"));
    EXPECT_EQ(drawtext::formatLine(draws[1]).size(), 17);
    EXPECT_EQ(drawtext::formatFile({}), QByteArray());
}

// With three digits, a line qualifies when, past its leading blanks, it has at least ten
// characters and begins with text that reads as a number, with sign, point and exponent allowed. A
// heading that begins with digits therefore qualifies here and is turned away later by
// drawFromCells.
TEST(DrawTextFile, QualifyingLines)
{
    const struct
    {
        const char* line;
        bool qualifies;
    } cases[] = {
        {"2004001 070 1 2 123", true},
        {"2004001 07", true}, // N + 7 characters
        {"2004001 0", false}, // N + 6 characters
        {"2004001  ", false},
        {"   2004001 070", true}, // the test looks past leading blanks
        {"20 ", false},
        {"2005年全年开奖记录", true}, // starts with digits: shown, never stored
        {"期号 号码 机号 球号", false},
        {"-1.5e3 abcdefg", true}, // numeric text, not only digits
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawtext::isDrawLine(QString::fromUtf8(c.line), 3), c.qualifies) << c.line;
}

// For three digits the cells are [0,7), [8,11), 12, 14 and [16,19), and the separator positions
// between them are skipped whatever they hold. Two leading blanks shift everything, so the first
// cell becomes "  20040" and the second "1 0". Text past 19 is dropped, and a short line gives
// short or empty cells.
TEST(DrawTextFile, CellsAreCutFromTheUntrimmedLine)
{
    const struct
    {
        const char* line;
        Cells cells;
    } cases[] = {
        {"2004001 070 1 2 123", {"2004001", "070", "1", "2", "123"}},
        {"2004001 070 1 2 123 and more", {"2004001", "070", "1", "2", "123"}},
        {"2004002 563      ", {"2004002", "563", " ", " ", " "}},
        {"2004001 07", {"2004001", "07", "", "", ""}},
        {"  2004001 070 1 2 123", {"  20040", "1 0", "0", "1", "2 1"}},
        {"2004001 070 1 2 12", {"2004001", "070", "1", "2", "12"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawtext::cutLine(QString::fromUtf8(c.line), 3), c.cells) << c.line;
}

// A row becomes a Draw only when the issue cell is seven digits and the number cell exactly three;
// leading zeros are allowed, so 0000012 gives 12. Blank machine, ball set or trial cells become
// null fields, and a trial that is present must be three digits.
TEST(DrawTextFile, OnlyRowsWithWellFormedIssueNumberAndTrialMakeADraw)
{
    const struct
    {
        const char* line;
        std::optional<Draw> expected;
    } cases[] = {
        {"2004001 070 1 2 123", draw(2004001, "070", "1", "2", "123")},
        {"2004002 563      ", draw(2004002, "563")},
        {"2004003 189   2    ", draw(2004003, "189", nullptr, "2")},
        {"0000012 189 1 2 123", draw(12, "189", "1", "2", "123")},
        {"2004001 07", std::nullopt}, // two digits in a three-digit play
        {"2004001 07 1 2 123", std::nullopt},
        {"2004001 0x7 1 2 123", std::nullopt},
        {"2004001 1e3 1 2 123", std::nullopt},   // numeric text, not digits
        {"  2004001 070 1 2 123", std::nullopt}, // shifted by the leading blanks
        {"2005年全年开奖记录", std::nullopt},
        {"2004001 070 1 2 12", std::nullopt}, // trial number cut short
        {"2004001 070 1 2 1a3", std::nullopt},
        {"200400A 070 1 2 123", std::nullopt},
        {"-200400 070 1 2 123", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = drawtext::drawFromCells(drawtext::cutLine(QString::fromUtf8(c.line), 3), 3);
        EXPECT_EQ(got, c.expected) << c.line;
        // QString equality treats null and empty as equal, so null-ness needs its own check.
        if (got && c.expected) { // missing fields stay null, not empty
            EXPECT_EQ(got->trial.isNull(), c.expected->trial.isNull()) << c.line;
        }
    }
}

// Blank lines are dropped. CRLF, LF and lone CR endings, a last line without an ending and a
// leading UTF-8 byte order mark all give the same rows.
TEST(DrawTextFile, AnyLineEndAndEncodingGiveTheSameRows)
{
    // The second line is only 17 characters long, so its trial cell is one blank, not three.
    const std::vector<Cells> expected = {{"2005001", "339", "1", "2", "526"}, {"2005003", "105", " ", " ", " "}};
    const char* texts[] = {
        "2005001 339 1 2 526\r\n\r\n2005003 105      \r\n",
        "2005001 339 1 2 526\n\n2005003 105      \n",
        "2005001 339 1 2 526\r\r2005003 105      \r",
        "2005001 339 1 2 526\n2005003 105      ", // no final line end
        "\xEF\xBB\xBF"
        "2005001 339 1 2 526\r\n2005003 105      \r\n",
    };
    for (const char* t : texts)
        EXPECT_EQ(preview(t), expected) << t;
}

// The first heading does not start with a digit and is left out, so five lines give four rows. The
// second heading is cut at the fixed offsets: seven characters, one skipped, then three.
TEST(DrawTextFile, GbkFileWithChineseCommentLines)
{
    const auto rows = drawtext::readPreview(fileBytes(testenv::dataPath("draws_gbk.txt")), 3);
    ASSERT_EQ(rows.size(), 4u);
    // A comment line that starts with digits is shown, decoded from GBK.
    EXPECT_EQ(rows[0][0], QStringLiteral("2005年全年"));
    EXPECT_EQ(rows[0][1], QStringLiteral("奖记录"));
    EXPECT_EQ(rows[1], (Cells{"2005001", "339", "1", "2", "526"}));
    EXPECT_EQ(rows[3], (Cells{"2005003", "105", " ", " ", " "}));
    // The same text in UTF-8 reads the same.
    const QString text = QString::fromUtf8(
        "福彩3D开奖数据\n2005年全年开奖记录，共三期\n2005001 339 1 2 526\n2005002 658 2 1 203\n2005003 105      \n");
    EXPECT_EQ(drawtext::readPreview(text.toUtf8(), 3), rows);
}

// The draws are stored under a second play and exported from there, so the import into kPlay reads
// exactly what formatFile wrote.
TEST_F(DrawTextFileDb, ExportThenImportGivesEveryFieldBack)
{
    const Draws draws = {draw(2004001, "070", "1", "2", "123"), draw(2004002, "563"),
                         draw(2004003, "189", "2", nullptr, "456"), draw(2004004, "001", nullptr, "1")};
    ASSERT_EQ(db->insertDraws(QStringLiteral("全国3D彩"), draws), 4);
    const QByteArray bytes = drawtext::formatFile(db->allDraws(QStringLiteral("全国3D彩")).value());

    const auto result = drawtext::saveRows(*db, kPlay, drawtext::readPreview(bytes, 3), 3);
    EXPECT_EQ(result.saved, 4);
    const Draws back = stored();
    EXPECT_EQ(back, draws);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(back[i].machine.isNull(), draws[i].machine.isNull());
        EXPECT_EQ(back[i].ballSet.isNull(), draws[i].ballSet.isNull());
        EXPECT_EQ(back[i].trial.isNull(), draws[i].trial.isNull());
    }
}

// Rows 2 to 4 are refused: 2005002 keeps its stored 111, the second 2005001 loses to the first one
// in the file, and 2005003 is cut short. Saving the same rows again stores nothing, because every
// valid row is then already in the table.
TEST_F(DrawTextFileDb, SavePassesOverRefusedAndMalformedRows)
{
    ASSERT_EQ(db->insertDraw(kPlay, draw(2005002, "111")), DrawDatabase::WriteResult::Ok);
    const auto rows = preview("2005001 339 1 2 526\n"
                              "2005002 658 2 1 203\n" // already in the table
                              "2005001 999 1 1 111\n" // twice in the file
                              "2005003 10\n"          // number too short
                              "2005004 105 1 2 526\n");
    const auto first = drawtext::saveRows(*db, kPlay, rows, 3);
    EXPECT_EQ(first.saved, 2);
    EXPECT_EQ(first.stored, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(stored(), (Draws{draw(2005001, "339", "1", "2", "526"), draw(2005002, "111"),
                               draw(2005004, "105", "1", "2", "526")}));

    const auto second = drawtext::saveRows(*db, kPlay, rows, 3);
    EXPECT_EQ(second.saved, 0);
    EXPECT_EQ(second.stored, std::vector<bool>(5, false));
    EXPECT_EQ(stored().size(), 3u);
}

// The trigger aborts only the insert of 2005004, yet nothing is reported saved and the two earlier
// rows are not kept either: the save is all or nothing.
TEST_F(DrawTextFileDb, FailurePartWayLeavesTheTableAsItWas)
{
    ASSERT_EQ(db->insertDraw(kPlay, draw(2005001, "111")), DrawDatabase::WriteResult::Ok);
    const Draws before = stored();
    QSqlQuery q(db->connection());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON [测试玩法] WHEN NEW.itemno = 2005004 "
                                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    const auto rows = preview("2005002 339 1 2 526\n2005003 658 2 1 203\n2005004 105 1 2 526\n2005005 105 1 2 526\n");
    const auto result = drawtext::saveRows(*db, kPlay, rows, 3);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.stored, std::vector<bool>(4, false));
    EXPECT_EQ(stored(), before);
}

// The history file is its own export: every CRLF line is a draw row, each stored draw formats back
// to its line in file order, and formatFile reproduces the bytes.
TEST_F(DrawTextFileDb, FullHistoryImportsLineForLine)
{
    const QByteArray bytes = fileBytes(testenv::dataPath("fc3d_history.txt"));
    // Latin-1 is used only to split the bytes into lines; SkipEmptyParts drops the empty piece
    // after the last CRLF.
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto rows = drawtext::readPreview(bytes, 3);
    ASSERT_EQ(rows.size(), std::size_t(lines.size()));
    EXPECT_EQ(drawtext::saveRows(*db, kPlay, rows, 3).saved, int(rows.size()));
    const Draws draws = stored();
    ASSERT_EQ(draws.size(), rows.size());
    for (std::size_t i = 0; i < draws.size(); ++i)
        ASSERT_EQ(drawtext::formatLine(draws[i]), lines[qsizetype(i)]) << i;
    EXPECT_EQ(drawtext::formatFile(draws), bytes);
}
