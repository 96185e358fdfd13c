#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "grid_rows.h"
#include "tables/gui/frm_and_grid_find.h"
#include "window_env.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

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
        QCOMPARE(d.Label1->text(), QStringLiteral("查找号码"));
        QCOMPARE(d.Text1->maxLength(), 3);
        QCOMPARE(d.Text1->toolTip(), QStringLiteral("输入三位号码(?代表通配符)。如123,12?"));
        QVERIFY(d.Option1[0]->isChecked());
        QCOMPARE(d.Option1[1]->text(), QStringLiteral("组选比较"));
        QCOMPARE(d.command1->caption(), QStringLiteral("查找"));
        QCOMPARE(d.command2->caption(), QStringLiteral("取消"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("Text1")), d.Text1);
        QCOMPARE(d.findChild<QRadioButton*>(QStringLiteral("Option1_1")), d.Option1[1]);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_COMPARE(QApplication::focusWidget(), d.Text1);
        testenv::saveScreenshot(d.grab(), QStringLiteral("frm_and_grid_find"));
    }

    // Each 查找 goes on below the last hit; at the end it offers to start again.
    void straightWildcardFindsRowByRowAndRestarts()
    {
        FlexGrid grid;
        fillNumbers(grid, {QStringLiteral("128"), QStringLiteral("312"), QStringLiteral("120")});
        frmAndGridFind d(&grid);
        d.Text1->setText(QStringLiteral("12?"));
        d.command1->click();
        QVERIFY(rowSelected(grid, 1));
        d.command1->click();
        QVERIFY(rowSelected(grid, 3));
        MessageBox::setNextAnswer(MessageBox::Answer::Cancel);
        d.command1->click();
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("提示信息"));
        QCOMPARE(MessageBox::shown().back().text, QStringLiteral("查找完成！是否重新开始查找？"));
        QVERIFY(MessageBox::shown().back().buttons == MessageBox::Buttons::OkCancel);
        QVERIFY(rowSelected(grid, 3));
        // Cancel leaves it at the end: the next 查找 asks again, OK starts from the top.
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        d.command1->click();
        QCOMPARE(MessageBox::shown().size(), size_t(2));
        QVERIFY(rowSelected(grid, 1));

        // Other straight forms, and Enter in the box searches too.
        d.Text1->setText(QStringLiteral("?2?"));
        d.command1->click();
        QVERIFY(rowSelected(grid, 1));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.Text1, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), d.Text1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(rowSelected(grid, 3));
        d.Text1->setText(QStringLiteral("?12"));
        d.command1->click();
        QVERIFY(rowSelected(grid, 2));
        QCOMPARE(MessageBox::shown().size(), size_t(2));
    }

    void boxCompareFindsEveryOrder()
    {
        FlexGrid grid;
        fillNumbers(grid, {QStringLiteral("122"), QStringLiteral("211"), QStringLiteral("456"), QStringLiteral("121")});
        frmAndGridFind d(&grid);
        d.Option1[1]->click();
        d.Text1->setText(QStringLiteral("112"));
        d.command1->click();
        QVERIFY(rowSelected(grid, 2));
        d.command1->click();
        QVERIFY(rowSelected(grid, 4));
        // A new pattern starts from the top again.
        d.Option1[0]->click();
        d.Text1->setText(QStringLiteral("456"));
        d.command1->click();
        QVERIFY(rowSelected(grid, 3));
    }

    void refusesBadPatternsAndReportsNoMatch()
    {
        FlexGrid grid;
        fillNumbers(grid, {QStringLiteral("128")});
        grid.select(1, 1, 1, 1);
        frmAndGridFind d(&grid);
        d.Text1->setText(QStringLiteral(" 12 "));
        d.command1->click();
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请输入三位数！"));
        QVERIFY(grid.row() == 1 && grid.col() == 1 && grid.colSel() == 1);

        d.Text1->setText(QStringLiteral("999"));
        d.command1->click();
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("提示信息"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("未找到相匹配号码！"));
        QVERIFY(MessageBox::shown().back().icon == MessageBox::Icon::Information);
        // Every form of "???" compares the last character with "?": no row of digits.
        d.Text1->setText(QStringLiteral("???"));
        d.command1->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("未找到相匹配号码！"));
    }

    void aHitFarDownScrollsItThreeRowsBelowTheTop()
    {
        FlexGrid grid;
        QStringList numbers;
        for (int i = 0; i < 40; ++i)
            numbers << QStringLiteral("000");
        numbers[1] = QStringLiteral("555");
        numbers[9] = QStringLiteral("555");
        fillNumbers(grid, numbers);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        frmAndGridFind d(&grid);
        d.Text1->setText(QStringLiteral("555"));
        d.command1->click();
        QCOMPARE(grid.topRow(), 1);
        d.command1->click();
        QCOMPARE(grid.row(), 10);
        QCOMPARE(grid.topRow(), 7);
    }
};

QTEST_MAIN(FrmAndGridFindTest)
#include "frm_and_grid_find_test.moc"
