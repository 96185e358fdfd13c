/*
 * Tests the number-find dialog frmAndGridFind, which works on a FlexGrid handed to it at
 * construction. fillNumbers builds a table of issue, number and filler columns under a header row;
 * a test types a three-character pattern and presses 查找 or Enter, then checks which whole row is
 * selected, how the grid scrolled and which messages the MessageBox log holds. Straight comparison
 * matches position by position with "?" as a wildcard, box comparison matches the digits in any
 * order, and each search goes on below the last hit.
 */
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "grid_rows.h"
#include "tables/gui/frm_and_grid_find.h"
#include "window_env.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
using testenv::control;

QLineEdit* patternBox(const frmAndGridFind& d)
{
    return control<QLineEdit>(d, "Text1");
}

QRadioButton* option(const frmAndGridFind& d, int index)
{
    return control<QRadioButton>(d, "Option1", index);
}

void clickFind(const frmAndGridFind& d)
{
    control<XpCmdButton>(d, "command1")->click();
}

// Row 0 is the header, so the first number lands in row 1 with issue 2024001 and "x" in its last
// column.
void fillNumbers(FlexGrid& g, const QStringList& numbers)
{
    QList<QStringList> rows;
    int issue = 2024001;
    for (const QString& n : numbers)
        rows << QStringList{QString::number(issue++), n, QStringLiteral("x")};
    testgrid::fill(g, {QStringLiteral("期 数"), QStringLiteral("奖号"), QStringLiteral("值")}, rows);
}

// The whole row r is selected, from column 0 to the last column.
bool rowSelected(const FlexGrid& g, int r)
{
    return g.row() == r && g.rowSel() == r && g.col() == 0 && g.colSel() == g.cols() - 1;
}

} // namespace

class FrmAndGridFindTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts with an empty message log and a fresh test environment.
    void init()
    {
        testenv::reset();
        MessageBox::clearShown();
    }

    void opensWithItsControls()
    {
        FlexGrid grid;
        frmAndGridFind d(&grid);
        QCOMPARE(d.windowTitle(), QStringLiteral("查找号码"));
        QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("查找号码"));
        QCOMPARE(patternBox(d)->maxLength(), 3);
        QCOMPARE(patternBox(d)->toolTip(), QStringLiteral("输入三位号码(?代表通配符)。如123,12?"));
        QVERIFY(option(d, 0)->isChecked());
        QCOMPARE(option(d, 1)->text(), QStringLiteral("组选比较"));
        QCOMPARE(control<XpCmdButton>(d, "command1")->caption(), QStringLiteral("查找"));
        QCOMPARE(control<XpCmdButton>(d, "command2")->caption(), QStringLiteral("取消"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The pattern box gets the focus once the dialog is shown.
        QTRY_COMPARE(QApplication::focusWidget(), patternBox(d));
        testenv::saveScreenshot(d.grab(), QStringLiteral("frm_and_grid_find"));
    }

    // Each 查找 goes on below the last hit; at the end it offers to start again.
    void straightWildcardFindsRowByRowAndRestarts()
    {
        FlexGrid grid;
        // "12?" matches 128 in row 1 and 120 in row 3, but not 312.
        fillNumbers(grid, {QStringLiteral("128"), QStringLiteral("312"), QStringLiteral("120")});
        frmAndGridFind d(&grid);
        patternBox(d)->setText(QStringLiteral("12?"));
        clickFind(d);
        QVERIFY(rowSelected(grid, 1));
        clickFind(d);
        QVERIFY(rowSelected(grid, 3));
        MessageBox::setNextAnswer(MessageBox::Answer::Cancel);
        // The third search finds nothing below row 3, so it asks whether to start again; Cancel
        // keeps row 3 selected.
        clickFind(d);
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("提示信息"));
        QCOMPARE(MessageBox::shown().back().text, QStringLiteral("查找完成！是否重新开始查找？"));
        QVERIFY(MessageBox::shown().back().buttons == MessageBox::Buttons::OkCancel);
        QVERIFY(rowSelected(grid, 3));
        // Cancel leaves it at the end: the next 查找 asks again, OK starts from the top.
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        clickFind(d);
        QCOMPARE(MessageBox::shown().size(), size_t(2));
        QVERIFY(rowSelected(grid, 1));

        // Other straight forms, and Enter in the box searches too.
        patternBox(d)->setText(QStringLiteral("?2?"));
        clickFind(d);
        QVERIFY(rowSelected(grid, 1));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(patternBox(d), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), patternBox(d));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(rowSelected(grid, 3));
        // "?12" matches only 312 in row 2; the log still holds two messages, so no search here
        // reached the end.
        patternBox(d)->setText(QStringLiteral("?12"));
        clickFind(d);
        QVERIFY(rowSelected(grid, 2));
        QCOMPARE(MessageBox::shown().size(), size_t(2));
    }

    void boxCompareFindsEveryOrder()
    {
        FlexGrid grid;
        // "112" in any order matches 211 in row 2 and 121 in row 4; 122 has two 2s and does not
        // match.
        fillNumbers(grid, {QStringLiteral("122"), QStringLiteral("211"), QStringLiteral("456"), QStringLiteral("121")});
        frmAndGridFind d(&grid);
        option(d, 1)->click();
        patternBox(d)->setText(QStringLiteral("112"));
        clickFind(d);
        QVERIFY(rowSelected(grid, 2));
        clickFind(d);
        QVERIFY(rowSelected(grid, 4));
        // A new pattern starts from the top again.
        option(d, 0)->click();
        patternBox(d)->setText(QStringLiteral("456"));
        clickFind(d);
        QVERIFY(rowSelected(grid, 3));
    }

    void refusesBadPatternsAndReportsNoMatch()
    {
        FlexGrid grid;
        fillNumbers(grid, {QStringLiteral("128")});
        grid.select(1, 1, 1, 1);
        frmAndGridFind d(&grid);
        // QLineEdit keeps at most 3 characters, so the box holds " 12", which is not three digits;
        // the message is shown and the earlier cell selection stays.
        patternBox(d)->setText(QStringLiteral(" 12 "));
        clickFind(d);
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请输入三位数！"));
        QVERIFY(grid.row() == 1 && grid.col() == 1 && grid.colSel() == 1);

        // A well-formed pattern with no matching row gives an information message, not the restart
        // question.
        patternBox(d)->setText(QStringLiteral("999"));
        clickFind(d);
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("提示信息"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("未找到相匹配号码！"));
        QVERIFY(MessageBox::shown().back().icon == MessageBox::Icon::Information);
        // Every form of "???" compares the last character with "?": no row of digits.
        patternBox(d)->setText(QStringLiteral("???"));
        clickFind(d);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("未找到相匹配号码！"));
    }

    void aHitFarDownScrollsItThreeRowsBelowTheTop()
    {
        FlexGrid grid;
        QStringList numbers;
        for (int i = 0; i < 40; ++i)
            numbers << QStringLiteral("000");
        // The two hits are rows 2 and 10.
        numbers[1] = QStringLiteral("555");
        numbers[9] = QStringLiteral("555");
        fillNumbers(grid, numbers);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        frmAndGridFind d(&grid);
        patternBox(d)->setText(QStringLiteral("555"));
        clickFind(d);
        // Row 2 is already visible, so the grid does not scroll.
        QCOMPARE(grid.topRow(), 1);
        clickFind(d);
        QCOMPARE(grid.row(), 10);
        // A hit out of view is scrolled to three rows below the top: 10 - 3 = 7.
        QCOMPARE(grid.topRow(), 7);
    }
};

QTEST_MAIN(FrmAndGridFindTest)
#include "frm_and_grid_find_test.moc"
