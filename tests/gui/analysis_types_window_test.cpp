// Analysis types 4 to 29 and the digit statistics sheets in the analysis
// window, and the find dialog opened from its toolbar.
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "modal_driver.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "store/core/draw_text_file.h"
#include "tables/gui/frm_ana_grid.h"
#include "tables/gui/frm_and_grid_find.h"
#include "test_draws.h"
#include "window_env.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
using testenv::control;

FlexGrid* grid(const frmAnaGrid& w)
{
    return control<FlexGrid>(w, "MSFG1");
}

// The index is the analysis type, as the loop and the clicks on 8, 9 and 16 below use it.
QRadioButton* option(const frmAnaGrid& w, int index)
{
    return control<QRadioButton>(w, "Option1", index);
}

QLineEdit* patternBox(const frmAndGridFind& d)
{
    return control<QLineEdit>(d, "Text1");
}

void clickFind(const frmAndGridFind& d)
{
    control<XpCmdButton>(d, "command1")->click();
}

// The last draws of the national history: enough rows to scroll.
void storeHistoryTail(int count)
{
    // Starts from a fresh database. History lines are read with three cells each, and a line that
    // gives no draw is skipped.
    testenv::createDatabase();
    QFile f(testenv::dataPath(QStringLiteral("fc3d_history.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    Draws draws;
    for (const auto& cells : drawtext::readPreview(f.readAll(), 3))
        if (const auto d = drawtext::drawFromCells(cells, 3))
            draws.push_back(*d);
    // Keeps only the last `count` draws by erasing from the front, so the file must hold at least
    // `count` draws.
    draws.erase(draws.begin(), draws.end() - count);
    DrawDatabase db;
    QVERIFY(db.insertDraws(gTableName, draws));
}

void storeNumbers(const QStringList& numbers)
{
    QVERIFY(testenv::storeDraws(testenv::drawsOf(numbers)));
}

// Runs `drive` on the find dialog once the toolbar's find button has opened it, then closes it.
void withFindDialog(frmAnaGrid& w, const std::function<void(frmAndGridFind&)>& drive)
{
    // The handler is registered before the toolbar press because the press returns only after the
    // modal dialog closes. ran() then proves the dialog really opened.
    const auto find = testenv::whenModal<frmAndGridFind>(QStringLiteral("the find dialog"), [&](frmAndGridFind& d) {
        drive(d);
        control<XpCmdButton>(d, "command2")->click();
    });
    testenv::press(w.toolButton(QStringLiteral("find")));
    QVERIFY(find.ran());
}

} // namespace

class AnalysisTypesWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    void init()
    {
        testenv::reset();
        MessageBox::clearShown();
    }

    void everyOptionBuildsItsTable()
    {
        storeHistoryTail(40);
        frmAnaGrid w;
        // Each type must be enabled, show no message box and fill at least one row below the
        // header. The grid is left holding the last type's table.
        for (int type = 0; type < frmAnaGrid::kOptions; ++type) {
            QVERIFY2(option(w, type)->isEnabled(), qPrintable(QString::number(type)));
            option(w, type)->click();
            QVERIFY2(MessageBox::shown().empty(), qPrintable(QString::number(type)));
            QVERIFY(grid(w)->rows() > 1);
        }
        // The last one, 振幅分析: 33 columns, a row per draw.
        QCOMPARE(grid(w)->cols(), 33);
        // 41 is the header row plus one row for each of the 40 stored draws.
        QCOMPARE(grid(w)->rows(), 41);
    }

    // Types 8 and 16 at the size the program is used at; the PNGs are looked at by eye.
    void boxDistributionAndStraightCountsAtFullSize()
    {
        storeHistoryTail(120);
        frmAnaGrid w;
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        option(w, 8)->click();
        QCOMPARE(grid(w)->cols(), 12);
        const int last = grid(w)->rows() - 1;
        // The column is 2 plus the first digit of column 1 in the last row. A draw starting with 5
        // gives column 7, and its background must be one of the three colours.
        const std::optional<QRgb> back =
            grid(w)->cellBackColor(last, 2 + grid(w)->textMatrix(last, 1).at(0).digitValue());
        QVERIFY(back == qRgb(255, 0, 0) || back == qRgb(0, 255, 0) || back == qRgb(128, 128, 255));
        testenv::saveScreenshot(w.grab(), QStringLiteral("analysis_type8"));
        option(w, 16)->click();
        // 101 is a header plus 100 rows, the first labelled "00  ".
        QCOMPARE(grid(w)->rows(), 101);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("00  "));
        testenv::saveScreenshot(w.grab(), QStringLiteral("analysis_type16"));
    }

    void findsStraightBoxAndWildcardMatchesInTheGrid()
    {
        // These numbers fill grid rows 1 to 4 in this order.
        storeNumbers({"128", "312", "120", "821"});
        frmAnaGrid w;
        w.show(); // a toolbar lays out its buttons only when shown
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        option(w, 9)->click();
        withFindDialog(w, [&](frmAndGridFind& d) {
            // In straight mode "?" matches any digit, so "12?" hits 128 at row 1 and 120 at row 3.
            // The third press finds nothing more, and answering Ok to the question starts again,
            // landing on row 1.
            patternBox(d)->setText(QStringLiteral("12?"));
            clickFind(d);
            QCOMPARE(grid(w)->row(), 1);
            // A hit selects its row out to the last column.
            QCOMPARE(grid(w)->colSel(), grid(w)->cols() - 1);
            clickFind(d);
            QCOMPARE(grid(w)->row(), 3);
            MessageBox::setNextAnswer(MessageBox::Answer::Ok);
            clickFind(d);
            QCOMPARE(MessageBox::lastText(), QStringLiteral("查找完成！是否重新开始查找？"));
            QCOMPARE(grid(w)->row(), 1);

            // In box mode the digits may come in any order, so "218" hits 128 at row 1 and 821 at
            // row 4. 312 and 120 are passed over.
            control<QRadioButton>(d, "Option1", 1)->click();
            patternBox(d)->setText(QStringLiteral("218"));
            clickFind(d);
            QCOMPARE(grid(w)->row(), 1);
            clickFind(d);
            QCOMPARE(grid(w)->row(), 4);
        });
        // Opening it again starts from the top.
        withFindDialog(w, [&](frmAndGridFind& d) {
            // The reopened dialog has LastFoundRow 0 and the straight option, so "?12" searches
            // from the top and first hits 312 at row 2.
            QCOMPARE(d.LastFoundRow, 0);
            QVERIFY(control<QRadioButton>(d, "Option1", 0)->isChecked());
            patternBox(d)->setText(QStringLiteral("?12"));
            clickFind(d);
            QCOMPARE(grid(w)->row(), 2);
        });
    }
};

QTEST_MAIN(AnalysisTypesWindowTest)
#include "analysis_types_window_test.moc"
