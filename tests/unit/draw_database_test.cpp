/*
 * Exercises DrawDatabase against a fresh database file for each test. The fixture clears the
 * environment and then calls ensureCreated, which builds the file with three plays, so each test
 * starts from empty draw tables. The tests check that draws come back in issue order whatever
 * order they were inserted in, and that a clash of issues reports Duplicate without touching
 * stored rows. They also cover play-name rules, creating and dropping plays, and that a failed
 * write or a failed creation leaves nothing half-made behind.
 */
#include "app/core/digits.h"
#include "store/core/draw_database.h"
#include "store/core/play_name.h"

#include "test_draws.h"
#include "test_env.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
using testenv::draw;

class DrawDatabaseTest : public ::testing::Test
{
protected:
    // reset must run before ensureCreated, so that the database is built anew. An ASSERT here
    // stops the test body when creation fails.
    void SetUp() override
    {
        testenv::reset();
        ASSERT_TRUE(DrawDatabase::ensureCreated());
    }
};
} // namespace

TEST_F(DrawDatabaseTest, CreatedOnFirstStartAndReopenedUnchanged)
{
    EXPECT_TRUE(QFileInfo::exists(testenv::programDir() + QStringLiteral("/data/lott.db")));
    {
        DrawDatabase db;
        ASSERT_TRUE(db.isOpen());
        const auto plays = db.plays();
        ASSERT_TRUE(plays);
        // The three built-in plays come back in this order, each three digits wide, with no draws.
        EXPECT_EQ(*plays, (std::vector<Play>{{kNationalPlay, 3}, {kBeijingPlay, 3}, {kPick3Play, 3}}));
        for (const Play& p : *plays) {
            const auto draws = db.allDraws(p.name);
            ASSERT_TRUE(draws) << db.lastError().toStdString();
            EXPECT_TRUE(draws->empty());
        }
        // The draw is written with a null machine and ball set. Read back after a second
        // ensureCreated, it must be unchanged, which shows that creation leaves an existing file
        // alone.
        EXPECT_EQ(db.insertDraw(kNationalPlay, draw(2002001, "073", nullptr, nullptr, "526")),
                  DrawDatabase::WriteResult::Ok);
    }
    // A second start keeps what is there.
    ASSERT_TRUE(DrawDatabase::ensureCreated());
    DrawDatabase db;
    const auto draws = db.allDraws(kNationalPlay);
    ASSERT_TRUE(draws);
    ASSERT_EQ(draws->size(), 1u);
    EXPECT_EQ(draws->front(), draw(2002001, "073", nullptr, nullptr, "526"));
    EXPECT_TRUE(draws->front().machine.isNull());
}

TEST_F(DrawDatabaseTest, QueryShapesReturnIssueOrder)
{
    DrawDatabase db;
    // Inserted out of issue order; every query below still returns ascending issues.
    const Draws input{draw(2002003, "071"), draw(2002001, "073"), draw(2002002, "237"), draw(2002004, "204")};
    ASSERT_EQ(db.insertDraws(kNationalPlay, input), 4);
    auto issues = [](const std::optional<Draws>& d) {
        std::vector<int> out;
        for (const Draw& x : *d)
            out.push_back(x.issue);
        return out;
    };
    EXPECT_EQ(issues(db.allDraws(kNationalPlay)), (std::vector<int>{2002001, 2002002, 2002003, 2002004}));
    // drawsInRange includes both ends, drawsBefore excludes its issue and drawsUpTo includes it.
    // oneDraw on a missing issue gives an empty list, not nullopt.
    EXPECT_EQ(issues(db.drawsInRange(kNationalPlay, 2002002, 2002003)), (std::vector<int>{2002002, 2002003}));
    EXPECT_EQ(issues(db.drawsBefore(kNationalPlay, 2002003)), (std::vector<int>{2002001, 2002002}));
    EXPECT_EQ(issues(db.drawsUpTo(kNationalPlay, 2002003)), (std::vector<int>{2002001, 2002002, 2002003}));
    EXPECT_EQ(issues(db.oneDraw(kNationalPlay, 2002004)), (std::vector<int>{2002004}));
    EXPECT_TRUE(db.oneDraw(kNationalPlay, 2009999)->empty());
    // The number is kept as text with its leading zero, so position 1 of "073" is 7.
    EXPECT_EQ(digits::digitOrMinusOne(db.allDraws(kNationalPlay)->at(0).number, 1), 7);
}

TEST_F(DrawDatabaseTest, DuplicateIssueIsRefusedAndOthersStay)
{
    DrawDatabase db;
    ASSERT_EQ(db.insertDraw(kNationalPlay, draw(2002001, "073")), DrawDatabase::WriteResult::Ok);
    EXPECT_EQ(db.insertDraw(kNationalPlay, draw(2002001, "999")), DrawDatabase::WriteResult::Duplicate);
    ASSERT_EQ(db.insertDraw(kNationalPlay, draw(2002002, "237")), DrawDatabase::WriteResult::Ok);
    // updateDraw is addressed by the old issue: moving 2002002 onto the taken 2002001 is refused,
    // while moving it to the free 2002005 succeeds.
    EXPECT_EQ(db.updateDraw(kNationalPlay, 2002002, draw(2002001, "111")), DrawDatabase::WriteResult::Duplicate);
    EXPECT_EQ(db.updateDraw(kNationalPlay, 2002002, draw(2002005, "238")), DrawDatabase::WriteResult::Ok);
    const auto all = db.allDraws(kNationalPlay);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at(0).number, QStringLiteral("073"));
    EXPECT_EQ(all->at(1), draw(2002005, "238"));

    std::vector<bool> stored;
    // insertDraws returns how many rows it stored and fills one flag per input, in input order;
    // the duplicate 2002001 is skipped while 2002006 goes in.
    EXPECT_EQ(db.insertDraws(kNationalPlay, {draw(2002001, "000"), draw(2002006, "123")}, &stored), 1);
    EXPECT_EQ(stored, (std::vector<bool>{false, true}));
}

TEST_F(DrawDatabaseTest, PlayNameRules)
{
    // Names with a trailing blank, non-Latin letters or inner spaces pass. Rejected are empty or
    // blank names, TableList in any case, more than 64 characters, the characters [ ] . ! ` " and
    // tab, and names starting with sqlite_ in any case.
    for (const char* ok : {"全国3D彩", "my play", "a", "北京3D彩 "})
        EXPECT_TRUE(isValidPlayName(QString::fromUtf8(ok))) << ok;
    const QString long65(65, QLatin1Char('x'));
    for (const QString& bad :
         {QString(), QStringLiteral("   "), QStringLiteral("TableList"), QStringLiteral("tAbLeLiSt"), long65,
          QStringLiteral("a[b"), QStringLiteral("a]b"), QStringLiteral("a.b"), QStringLiteral("a!b"),
          QStringLiteral("a`b"), QStringLiteral("a\"b"), QStringLiteral("a\tb"), QStringLiteral("sqlite_master"),
          QStringLiteral("SQLITE_x")})
        EXPECT_FALSE(isValidPlayName(bad)) << bad.toStdString();
    EXPECT_TRUE(isValidPlayName(QString(64, QLatin1Char('x'))));
    // Only the first two built-in plays are reserved.
    EXPECT_TRUE(isReservedPlay(kNationalPlay));
    EXPECT_TRUE(isReservedPlay(kBeijingPlay));
    EXPECT_FALSE(isReservedPlay(kPick3Play));
}

TEST_F(DrawDatabaseTest, CreateAndDeletePlays)
{
    DrawDatabase db;
    const QString name = QStringLiteral("my play");
    // Duplicate names are found regardless of case, and an invalid name gives Invalid rather than
    // a database error. A new play is listed last.
    ASSERT_EQ(db.createPlay(name, 3), DrawDatabase::WriteResult::Ok);
    EXPECT_EQ(db.createPlay(QStringLiteral("MY PLAY"), 3), DrawDatabase::WriteResult::Duplicate);
    EXPECT_EQ(db.createPlay(QStringLiteral("a[b"), 3), DrawDatabase::WriteResult::Invalid);
    ASSERT_EQ(db.insertDraw(name, draw(2020001, "123")), DrawDatabase::WriteResult::Ok);
    EXPECT_EQ(db.allDraws(name)->size(), 1u);
    EXPECT_EQ(db.plays()->back(), (Play{name, 3}));

    // Deleting removes both the table and its listing, after which allDraws gives nullopt.
    ASSERT_TRUE(db.deletePlay(name));
    EXPECT_FALSE(db.tableExists(name));
    EXPECT_FALSE(*db.playListed(name));
    EXPECT_FALSE(db.allDraws(name).has_value());
}

TEST_F(DrawDatabaseTest, SqlInNamesStaysHarmless)
{
    DrawDatabase db;
    // A name holding quotes and SQL text is created, filled and dropped like any other. The play
    // count going from 4 back to 3 shows that the listing table still works.
    const QString evil = QStringLiteral("x'); DROP TABLE TableList; --");
    ASSERT_EQ(db.createPlay(evil, 3), DrawDatabase::WriteResult::Ok);
    ASSERT_EQ(db.insertDraw(evil, draw(1, "123")), DrawDatabase::WriteResult::Ok);
    EXPECT_EQ(db.allDraws(evil)->size(), 1u);
    EXPECT_EQ(db.plays()->size(), 4u);
    ASSERT_TRUE(db.deletePlay(evil));
    EXPECT_EQ(db.plays()->size(), 3u);
}

TEST_F(DrawDatabaseTest, FailedBulkInsertLeavesTheTableAsItWas)
{
    DrawDatabase db;
    ASSERT_EQ(db.insertDraw(kNationalPlay, draw(2002001, "073")), DrawDatabase::WriteResult::Ok);
    // A play without a table: the insert fails and nothing is written.
    std::vector<bool> stored;
    // For a play with no table the bulk insert returns nullopt, its only flag stays false and the
    // other play's row remains.
    EXPECT_FALSE(db.insertDraws(QStringLiteral("no such play"), {draw(1, "111")}, &stored).has_value());
    EXPECT_EQ(stored, std::vector<bool>{false});
    EXPECT_EQ(db.allDraws(kNationalPlay)->size(), 1u);
}

TEST_F(DrawDatabaseTest, MissingFileIsAnErrorNotANewFile)
{
    // Opening a path that does not exist fails and must not create the file; queries then give
    // nullopt.
    DrawDatabase db(testenv::programDir() + QStringLiteral("/data/none.db"));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.allDraws(kNationalPlay).has_value());
    EXPECT_FALSE(QFileInfo::exists(testenv::programDir() + QStringLiteral("/data/none.db")));
}

TEST(DrawDatabaseCreation, FailedCreationLeavesNoFileAndTheNextStartBuildsIt)
{
    testenv::reset();
    const QString path = DrawDatabase::defaultPath();
    // A folder where SQLite keeps its write-ahead log: the file is made, its
    // first write fails.
    const QString wal = path + QStringLiteral("-wal");
    // A directory occupies the write-ahead log path, so the first write fails. ensureCreated must
    // return false with error text and leave no main, -shm or -journal file. Once the directory is
    // gone, a second call builds the full database with its three plays.
    ASSERT_TRUE(QDir().mkpath(wal));
    QString error;
    EXPECT_FALSE(DrawDatabase::ensureCreated(path, &error));
    EXPECT_FALSE(error.isEmpty());
    // Nothing a next start would take for a database, or roll into a new one.
    for (const QString& left : QStringList{path, path + QStringLiteral("-shm"), path + QStringLiteral("-journal")})
        EXPECT_FALSE(QFileInfo::exists(left)) << left.toStdString();

    ASSERT_TRUE(QDir(wal).removeRecursively());
    ASSERT_TRUE(DrawDatabase::ensureCreated(path, &error)) << error.toStdString();
    DrawDatabase db(path);
    const auto plays = db.plays();
    ASSERT_TRUE(plays) << db.lastError().toStdString();
    EXPECT_EQ(*plays, (std::vector<Play>{{kNationalPlay, 3}, {kBeijingPlay, 3}, {kPick3Play, 3}}));
}
