/*
 * Tests the checks that turn dialog text into a draw, and the DrawRecordSet cursor over one play's
 * rows. checkDrawEntry returns the first problem, with the field to focus; drawFromEntry builds a
 * draw, keeping stored columns for empty boxes; nextIssue proposes the following issue. The
 * DrawRecordSet tests open a set on a freshly created database, change rows through it and compare
 * its in-memory order with what the database returns.
 */
#include "store/core/draw_entry.h"
#include "store/core/draw_record_set.h"
#include "store/core/play_name.h"

#include "test_draws.h"
#include "test_env.h"

#include <gtest/gtest.h>

namespace {
using testenv::draw;

// Reduces draws to their issues so that orders can be compared.
std::vector<int> issues(const Draws& draws)
{
    std::vector<int> out;
    for (const Draw& d : draws)
        out.push_back(d.issue);
    return out;
}

class DrawRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testenv::reset();
        ASSERT_TRUE(DrawDatabase::ensureCreated());
    }
};
} // namespace

TEST(DrawEntryCheck, FirstProblemInDialogOrder)
{
    struct Case
    {
        DrawEntry entry;
        int noNum;
        const char* message; // nullptr: accepted
        DrawField focus;
    };
    // Fields are checked in order: issue, number, machine, ball set, trial. The issue is trimmed,
    // must be ASCII digits only (no sign, point, exponent or full-width digits) and at most 7
    // long. The number is not trimmed: " 12" has the right length but fails as a non-digit.
    // Machine and ball set are one character after trimming, and a blank trial is accepted.
    const Case cases[] = {
        {{"", "12"}, 3, "期数不能为空！", DrawField::Issue},
        {{"   ", "x"}, 3, "期数不能为空！", DrawField::Issue},
        {{"20a", "123"}, 3, "期数应为数字！", DrawField::Issue},
        {{"1.5", "123"}, 3, "期数应为数字！", DrawField::Issue},
        {{"-3", "123"}, 3, "期数应为数字！", DrawField::Issue},
        {{"1e3", "123"}, 3, "期数应为数字！", DrawField::Issue},
        {{"２００２", "123"}, 3, "期数应为数字！", DrawField::Issue},
        {{"12345678", "123"}, 3, "期数不能超过7位！", DrawField::Issue},
        {{"2002001", "12"}, 3, "开奖号码长度不为3", DrawField::Number},
        {{"2002001", ""}, 3, "开奖号码长度不为3", DrawField::Number},
        {{"2002001", "123"}, 4, "开奖号码长度不为4", DrawField::Number},
        {{"2002001", " 12"}, 3, "号码应为数字！", DrawField::Number},
        {{"2002001", "1.2"}, 3, "号码应为数字！", DrawField::Number},
        {{"2002001", "123", "12"}, 3, "摇奖机号只能为一个字符！", DrawField::Machine},
        {{"2002001", "123", "", "ab"}, 3, "摇奖球号只能为一个字符！", DrawField::BallSet},
        {{"2002001", "123", "", "", "12"}, 3, "试机号长度不为3", DrawField::Trial},
        {{"2002001", "123", "", "", "1a2"}, 3, "试机号应为数字！", DrawField::Trial},
        {{" 2002001 ", "073", " 1 ", "2", "   "}, 3, nullptr, DrawField::Issue},
        {{"1", "1234", "", "", "0000"}, 4, nullptr, DrawField::Issue},
    };
    for (const Case& c : cases) {
        const auto problem = checkDrawEntry(c.entry, c.noNum);
        const std::string where = c.entry.issue.toStdString() + "|" + c.entry.number.toStdString();
        // A null message means the entry must be accepted; the focus field of that row is not
        // looked at.
        if (!c.message) {
            EXPECT_FALSE(problem.has_value()) << where;
            continue;
        }
        ASSERT_TRUE(problem.has_value()) << where;
        EXPECT_EQ(*problem, (EntryProblem{QString::fromUtf8(c.message), c.focus})) << where;
    }
}

TEST(DrawEntryCheck, EmptyBoxKeepsTheStoredColumn)
{
    Draw stored = draw(2002001, "073");
    stored.machine = QStringLiteral("1");
    stored.ballSet = QStringLiteral("2");
    stored.trial = QStringLiteral("526");
    // With a stored draw, an empty or blank box keeps the stored machine and trial, while " 3 "
    // replaces the ball set with "3" and " 2002009" parses to 2002009.
    const Draw changed = drawFromEntry(
        {QStringLiteral(" 2002009"), QStringLiteral("111"), QString(), QStringLiteral(" 3 "), QStringLiteral("   ")},
        &stored);
    EXPECT_EQ(changed.issue, 2002009);
    EXPECT_EQ(changed.number, QStringLiteral("111"));
    EXPECT_EQ(changed.machine, QStringLiteral("1"));
    EXPECT_EQ(changed.ballSet, QStringLiteral("3"));
    EXPECT_EQ(changed.trial, QStringLiteral("526"));

    // Without a stored draw, blank boxes give null strings.
    const Draw added = drawFromEntry({QStringLiteral("2002002"), QStringLiteral("237"), QStringLiteral(" "), {}, {}});
    EXPECT_TRUE(added.machine.isNull());
    EXPECT_TRUE(added.ballSet.isNull());
    EXPECT_TRUE(added.trial.isNull());
}

TEST(DrawEntryCheck, ProposedIssueFollowsTheLastRow)
{
    // The proposal is the last row's issue plus one, not the largest: {2002005, 2002001} gives
    // 2002002. An empty list gives nothing, and so does 9999999, whose successor has 8 digits.
    EXPECT_FALSE(nextIssue({}).has_value());
    EXPECT_EQ(nextIssue({draw(2002005, "111"), draw(2002001, "222")}), 2002002);
    EXPECT_FALSE(nextIssue({draw(9999999, "111")}).has_value());
}

TEST_F(DrawRecordsTest, AddedRowStaysLastUntilReopened)
{
    DrawDatabase db;
    ASSERT_EQ(db.insertDraws(kNationalPlay, {draw(2002001, "073"), draw(2002003, "071")}), 2);
    DrawRecordSet set(db, kNationalPlay);
    ASSERT_TRUE(set.open());
    // Opening places the cursor on the last row.
    EXPECT_EQ(set.current(), 1);
    // An appended row goes to the end of the set whatever its issue and becomes current, so
    // nextIssue now follows 2002002. A freshly opened set reads the database's issue order
    // instead.
    ASSERT_EQ(set.append(draw(2002002, "237")), DrawRecordSet::WriteResult::Ok);
    EXPECT_EQ(issues(set.rows()), (std::vector<int>{2002001, 2002003, 2002002}));
    EXPECT_EQ(set.current(), 2);
    EXPECT_EQ(nextIssue(set.rows()), 2002003);
    EXPECT_EQ(set.find(2002003), 1);
    EXPECT_FALSE(set.find(2002009).has_value());

    DrawRecordSet again(db, kNationalPlay);
    ASSERT_TRUE(again.open());
    EXPECT_EQ(issues(again.rows()), (std::vector<int>{2002001, 2002002, 2002003}));
}

TEST_F(DrawRecordsTest, DuplicateIssueChangesNothing)
{
    DrawDatabase db;
    ASSERT_EQ(db.insertDraws(kNationalPlay, {draw(2002001, "073"), draw(2002002, "237")}), 2);
    DrawRecordSet set(db, kNationalPlay);
    ASSERT_TRUE(set.open());
    // A refused append sets lastError. The cursor is still on the last row, so updateCurrent tries
    // to move 2002002 onto 2002001 and is refused too; the set and the database stay equal.
    EXPECT_EQ(set.append(draw(2002001, "999")), DrawRecordSet::WriteResult::Duplicate);
    EXPECT_FALSE(set.lastError().isEmpty());
    // Modify the last row to the first row's issue.
    EXPECT_EQ(set.updateCurrent(draw(2002001, "999")), DrawRecordSet::WriteResult::Duplicate);
    EXPECT_EQ(set.rows(), (Draws{draw(2002001, "073"), draw(2002002, "237")}));
    EXPECT_EQ(*db.allDraws(kNationalPlay), set.rows());
}

TEST_F(DrawRecordsTest, UpdateWithANewKeyStaysInPlace)
{
    DrawDatabase db;
    ASSERT_EQ(db.insertDraws(kNationalPlay, {draw(2002001, "073"), draw(2002002, "237")}), 2);
    DrawRecordSet set(db, kNationalPlay);
    ASSERT_TRUE(set.open());
    // The changed row keeps index 0 in the set even though the database now orders it after
    // 2002002.
    set.setCurrent(0);
    ASSERT_EQ(set.updateCurrent(draw(2002005, "111")), DrawRecordSet::WriteResult::Ok);
    EXPECT_EQ(issues(set.rows()), (std::vector<int>{2002005, 2002002}));
    EXPECT_EQ(issues(*db.allDraws(kNationalPlay)), (std::vector<int>{2002002, 2002005}));
}

TEST_F(DrawRecordsTest, DeletingMovesToTheNextOrTheLastRow)
{
    DrawDatabase db;
    ASSERT_EQ(db.insertDraws(kNationalPlay, {draw(1, "111"), draw(2, "222"), draw(3, "333"), draw(4, "444")}), 4);
    DrawRecordSet set(db, kNationalPlay);
    ASSERT_TRUE(set.open());
    // Removing row 1 moves the cursor to the next row (issue 3). Removing the last row moves it to
    // the new last row, again issue 3. After removeAll the set is empty, current is -1 and
    // removeCurrent fails.
    set.setCurrent(1);
    ASSERT_TRUE(set.removeCurrent());
    EXPECT_EQ(set.currentDraw()->issue, 3);
    set.moveLast();
    ASSERT_TRUE(set.removeCurrent());
    EXPECT_EQ(set.currentDraw()->issue, 3);
    EXPECT_EQ(issues(*db.allDraws(kNationalPlay)), (std::vector<int>{1, 3}));
    ASSERT_TRUE(set.removeAll());
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.current(), -1);
    EXPECT_FALSE(set.removeCurrent());
    EXPECT_TRUE(db.allDraws(kNationalPlay)->empty());
}
