/*
 * Drives the prize-check dialog frmCheckOk through Qt Test. Each case builds a frmWheel and may
 * fill its bet grid ms3. It then constructs the dialog on that wheel and reads back the issue
 * combo, the number and prize boxes and the winners grid ms2. init resets the environment, the
 * window registry and the database, and sets the global play and digit count, so every case starts
 * from an empty store. The data-driven checks case sets a drawn number, bets and a prize text,
 * clicks the straight or box button, and compares the grid's description and prize columns row by
 * row.
 */
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "grid_rows.h"
#include "modal_driver.h"
#include "selection/gui/frm_check_ok.h"
#include "selection/gui/frm_wheel.h"
#include "store/core/draw_database.h"
#include "window_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {
using testenv::control;

// Play name written to gTableName in init; draws inserted under it are the issues the dialog
// lists.
const QString kPlay = QStringLiteral("全国3D彩");

void fillBets(frmWheel& w, const QStringList& bets)
{
    // One bet per grid row; every case calls this before constructing the dialog, so the bets are
    // in place before any check.
    testgrid::setBetRows(*testenv::control<FlexGrid>(w, "ms3"), bets);
}

QLineEdit* box(const frmCheckOk& d, const char* name)
{
    return control<QLineEdit>(d, name);
}

QComboBox* issues(const frmCheckOk& d)
{
    return control<QComboBox>(d, "cboItem");
}

FlexGrid* winners(const frmCheckOk& d)
{
    return control<FlexGrid>(d, "ms2");
}

// 0 = straight check, 1 = box check.
XpCmdButton* check(const frmCheckOk& d, int kind)
{
    return control<XpCmdButton>(d, "cmdCheck", kind);
}

QStringList column(FlexGrid* g, int col)
{
    // Header row included, so every expected column list starts with the header text.
    QStringList out;
    for (int r = 0; r < g->rows(); ++r)
        out << g->textMatrix(r, col);
    return out;
}
} // namespace

// Each private slot is a test; init runs before every one of them.
class FrmCheckOkTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        testenv::createDatabase();
        // The dialog and the database helpers read the play from this global; gNoNum is set to 3
        // to match the three-digit numbers used throughout.
        gTableName = kPlay;
        gNoNum = 3;
        // Cleared so a case can assert that no message box appeared.
        MessageBox::clearShown();
    }

    // Three draws stored in issue order are expected back newest first, with the newest number
    // preselected and the number following the combo's selection.
    void loadListsIssuesNewestFirst()
    {
        DrawDatabase db;
        // insertDraws reports how many draws it stored, three here.
        QCOMPARE(db.insertDraws(
                     kPlay, {{2024001, "123", {}, {}, {}}, {2024002, "456", {}, {}, {}}, {2024003, "789", {}, {}, {}}}),
                 std::optional<int>(3));
        frmWheel wheel;
        frmCheckOk d(&wheel);
        QCOMPARE(d.windowTitle(), QStringLiteral("兑奖"));
        QCOMPARE(issues(d)->count(), 3);
        QCOMPARE(issues(d)->itemText(0), QStringLiteral("2024003"));
        QCOMPARE(issues(d)->itemText(2), QStringLiteral("2024001"));
        QCOMPARE(box(d, "txtNo")->text(), QStringLiteral("789"));
        issues(d)->setCurrentIndex(2);
        QCOMPARE(box(d, "txtNo")->text(), QStringLiteral("123"));
        // Default prizes: 1000 for straight, 320 and 160 for the two box prizes.
        QCOMPARE(box(d, "txtD")->text(), QStringLiteral("1000"));
        QCOMPARE(box(d, "txtZ3")->text(), QStringLiteral("320"));
        QCOMPARE(box(d, "txtZ6")->text(), QStringLiteral("160"));
        QCOMPARE(column(winners(d), 0).first(), QStringLiteral("序号 "));

        // The prize boxes take digits only; the drawn number takes anything.
        QLineEdit* straightPrize = box(d, "txtD");
        straightPrize->clear();
        // Of "1a2 -3" only the digits 1, 2 and 3 are kept, giving "123".
        QTest::keyClicks(straightPrize, QStringLiteral("1a2 -3"));
        QCOMPARE(straightPrize->text(), QStringLiteral("123"));
        QLineEdit* number = box(d, "txtNo");
        number->clear();
        QTest::keyClicks(number, QStringLiteral("1a "));
        QCOMPARE(number->text(), QStringLiteral("1a "));
    }

    // With no stored draws the combo is empty; a bet grid cut to one row counts as holding no
    // bets.
    void emptyPlayLeavesTheNumberEmpty()
    {
        frmWheel wheel;
        testenv::control<FlexGrid>(wheel, "ms3")->setRows(1);
        frmCheckOk d(&wheel);
        QCOMPARE(issues(d)->count(), 0);
        QVERIFY(box(d, "txtNo")->text().isEmpty());
        // A check now asks for the number, then for bets; the grid stays as it was.
        check(d, 0)->click();
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("提示信息"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请输入开奖号码"));
        // Neither refused check changes the winners grid's two rows.
        QCOMPARE(winners(d)->rows(), 2);
        box(d, "txtNo")->setText(QStringLiteral("123"));
        check(d, 1)->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请先生成投注结果"));
        QCOMPARE(winners(d)->rows(), 2);
    }

    // Each row gives the kind (0 straight, 1 box), the drawn number, the bets, the prize text for
    // the box in use and the expected grid columns 1 and 2. The layout is header, one row per
    // winner, a blank row, a summary "count × prize = total" row and a final blank; with no winner
    // the summary holds only the count.
    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QStringList>("bets");
        QTest::addColumn<QString>("prizeText"); // txtD for straight, the box prize otherwise
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QStringList>("column2");

        const QString h1 = QStringLiteral("中奖描述                    "), h2 = QStringLiteral("中奖情况");
        QTest::newRow("straight") << 0 << "123" << QStringList{"123", "321", "132"} << "1000"
                                  << QStringList{h1, "123", "", "1注 × 1000元 = 1000元", ""}
                                  << QStringList{h2, "单选奖", "", "", ""};
        // Drawn 121 repeats a digit; 112, 211 and 121 are its permutations and each wins, 123 does
        // not: 3 × 320 = 960.
        QTest::newRow("group3") << 1 << "121" << QStringList{"112", "211", "121", "123"} << "320"
                                << QStringList{h1, "112", "211", "121", "", "3注 × 320元 = 960元", ""}
                                << QStringList{h2, "组选3奖", "组选3奖", "组选3奖", "", "", ""};
        QTest::newRow("group6") << 1 << "123" << QStringList{"321", "213"} << "160"
                                << QStringList{h1, "321", "213", "", "2注 × 160元 = 320元", ""}
                                << QStringList{h2, "组选6奖", "组选6奖", "", "", ""};
        // A triple drawn number still pays the group3 prize to a matching box bet.
        QTest::newRow("triple paid as group3")
            << 1 << "555" << QStringList{"555"} << "320" << QStringList{h1, "555", "", "1注 × 320元 = 320元", ""}
            << QStringList{h2, "组选3奖", "", "", ""};
        QTest::newRow("no winner") << 0 << "123" << QStringList{"456"} << "1000" << QStringList{h1, "", "0注 ", ""}
                                   << QStringList{h2, "", "", ""};
        // A trailing blank makes the straight check find no winner, while the box case below still
        // matches 231.
        QTest::newRow("trailing blank, straight") << 0 << "123 " << QStringList{"123"} << "1000"
                                                  << QStringList{h1, "", "0注 ", ""} << QStringList{h2, "", "", ""};
        QTest::newRow("trailing blank, box")
            << 1 << "123 " << QStringList{"231"} << "160" << QStringList{h1, "231", "", "1注 × 160元 = 160元", ""}
            << QStringList{h2, "组选6奖", "", "", ""};
        // An emptied prize box leaves both the amount and the total blank in the summary.
        QTest::newRow("prize emptied") << 0 << "123" << QStringList{"123"} << ""
                                       << QStringList{h1, "123", "", "1注 × 元 = ", ""}
                                       << QStringList{h2, "单选奖", "", "", ""};
        // 32768 lies beyond the signed 16-bit range: the prize is still printed but the total is
        // left blank.
        QTest::newRow("prize beyond 16 bits")
            << 1 << "123" << QStringList{"123"} << "32768" << QStringList{h1, "123", "", "1注 × 32768元 = ", ""}
            << QStringList{h2, "组选6奖", "", "", ""};
        // Drawn 120: only 012 wins; 01a holds a letter and 12 has only two digits.
        QTest::newRow("letters never win a box prize")
            << 1 << "120" << QStringList{"012", "01a", "12"} << "160"
            << QStringList{h1, "012", "", "1注 × 160元 = 160元", ""} << QStringList{h2, "组选6奖", "", "", ""};
    }

    void checks()
    {
        QFETCH(int, kind);
        QFETCH(QString, drawn);
        QFETCH(QStringList, bets);
        QFETCH(QString, prizeText);
        QFETCH(QStringList, column1);
        QFETCH(QStringList, column2);
        frmWheel wheel;
        fillBets(wheel, bets);
        frmCheckOk d(&wheel);
        box(d, "txtNo")->setText(drawn);
        // Box cases choose the group6 or group3 prize box by whether the expected prize column
        // names the group6 prize.
        const char* prize = kind == 0 ? "txtD" : (column2.contains(QStringLiteral("组选6奖")) ? "txtZ6" : "txtZ3");
        box(d, prize)->setText(prizeText);
        check(d, kind)->click();
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(column(winners(d), 1), column1);
        QCOMPARE(column(winners(d), 2), column2);
        // After a check the grid's current column is the prize column, 2.
        QCOMPARE(winners(d)->col(), 2);
        const QProgressBar* progress = control<QProgressBar>(d, "pb1");
        // The progress bar spans all bets and ends full, e.g. 4 of 4 for group3.
        QCOMPARE(progress->maximum(), int(bets.size()));
        QCOMPARE(progress->value(), int(bets.size()));
        // The check and close buttons are enabled again when the click returns.
        QVERIFY(check(d, 0)->isEnabled() && control<XpCmdButton>(d, "cmdClose")->isEnabled());
    }

    // 31 bets: 30 alternating 321 and 123 plus 999. Drawn 231 in box mode matches the 30, giving 1
    // header + 30 winners + blank + summary + blank = 34 rows, with the summary at row 32 and 30 ×
    // 160 = 4800.
    void markedBetsTakePartAndManyWinnersScroll()
    {
        frmWheel wheel;
        QStringList bets;
        for (int i = 0; i < 30; ++i)
            bets << (i % 2 ? QStringLiteral("123") : QStringLiteral("321"));
        bets << QStringLiteral("999");
        fillBets(wheel, bets);
        // The mark on bet row 2 is expected to carry into the winners grid, while other rows keep
        // their serial, as row 30 shows.
        testenv::control<FlexGrid>(wheel, "ms3")->setTextMatrix(2, 0, QStringLiteral("×2"));
        frmCheckOk d(&wheel);
        // Shown at its size hint so the grid has a real viewport; with 34 rows it is expected to
        // scroll to top row 14.
        d.resize(d.sizeHint());
        d.show();
        box(d, "txtNo")->setText(QStringLiteral("231"));
        check(d, 1)->click();
        QCOMPARE(winners(d)->rows(), 34);
        QCOMPARE(winners(d)->textMatrix(2, 0), QStringLiteral("×2"));
        QCOMPARE(winners(d)->textMatrix(30, 0), QStringLiteral("30"));
        QCOMPARE(winners(d)->textMatrix(32, 1), QStringLiteral("30注 × 160元 = 4800元"));
        QCOMPARE(winners(d)->topRow(), 14);
        testenv::saveScreenshot(d.grab(), QStringLiteral("frmCheckOk"));
    }

    // A right click on the winners grid should open the grid popup modally and hand it this grid;
    // the whenModal callback closes the menu so the press returns.
    void rightClickHandsTheGridToThePopup()
    {
        frmWheel wheel;
        frmCheckOk d(&wheel);
        d.show();
        // Cleared first, so the final comparison proves the right click set it.
        gPopupGrid = nullptr;
        const auto menu =
            testenv::whenModal<GridPopupMenu>(QStringLiteral("the grid's menu"), [](GridPopupMenu& m) { m.close(); });
        QTest::mousePress(winners(d)->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(menu.ran());
        QCOMPARE(gPopupGrid.data(), winners(d));
    }
};

QTEST_MAIN(FrmCheckOkTest)
#include "frm_check_ok_test.moc"
