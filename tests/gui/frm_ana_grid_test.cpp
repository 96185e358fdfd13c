/*
 * Drives the analysis-table window frmAnaGrid through Qt Test against draws written into a fresh
 * test database before each window is built. Small helpers find the window's controls by object
 * name, generate digit strings and read exported files back. Each test sets up draws, builds a
 * window, then uses the range boxes, option buttons, toolbar keys or mouse and checks the
 * FlexGrid, the MessageBox log, focus, the preview and popup globals, or the WindowRegistry. The
 * last tests open the window from frmMain and check that it fits at several screen sizes.
 */
#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_preview.h"
#include "app/gui/grid_export_file.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "controls.h"
#include "layout_checks.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "tables/core/analysis_table.h"
#include "tables/gui/frm_ana_grid.h"
#include "test_draws.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
using testenv::control;

// The analysis table of a window, looked up by its object name; every check of rows, columns, text
// and colours goes through this.
FlexGrid* grid(const frmAnaGrid& w)
{
    return control<FlexGrid>(w, "MSFG1");
}

QComboBox* box(const frmAnaGrid& w, const char* name)
{
    return control<QComboBox>(w, name);
}

// The analysis option buttons share the name "Option1" and are told apart by index; index 0 is
// checked to be named Option1_0.
QRadioButton* option(const frmAnaGrid& w, int index)
{
    return control<QRadioButton>(w, "Option1", index);
}

// The toolbar button of `key` ("refresh", "export", ...), pressed. The toolbar
// lays out its buttons only when the window is shown.
void press(const frmAnaGrid& w, const char* key)
{
    testenv::press(w.toolButton(QLatin1String(key)));
}

// Enter in a range box, with the focus put there first as a click would.
void enter(QComboBox* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
}

// Issues are numbered from firstIssue upward, one per number, so numbers(30) with the default
// gives issues 2024001 to 2024030.
void storeDraws(const QStringList& numbers, int firstIssue = 2024001)
{
    QVERIFY(testenv::storeDraws(testenv::drawsOf(numbers, firstIssue)));
}

// Each digit comes from i by its own rule, so the strings vary without repeating at once: i = 3
// gives 3, 21 % 10 = 1 and 10 % 10 = 0, that is "310".
QStringList numbers(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1%2%3").arg(i % 10).arg((i * 7) % 10).arg((i * 3 + 1) % 10);
    return out;
}

// An unopenable file gives an empty array, which then fails the comparison with the expected bytes
// rather than crashing.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FrmAnaGridTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test, so draws, registered windows and the message log never
    // carry over from the test before.
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        MessageBox::clearShown();
    }

    void opensOnTheSummaryTableOfThePlay()
    {
        // Three draws at 2002000, 2002001 and 2002002: the start box skips the first, so the table
        // holds two draws, header plus two rows.
        storeDraws({"123", "509", "112"}, 2002001 - 1); // first issue below 2002001
        frmAnaGrid w;
        QCOMPARE(w.windowTitle(), QStringLiteral("综合分析表格"));
        QVERIFY(MessageBox::shown().empty());
        // The box starts at 2002001 while its list still holds the first issue.
        QCOMPARE(box(w, "txtStart")->currentText(), QStringLiteral("2002001"));
        QCOMPARE(box(w, "txtStart")->itemText(0), QStringLiteral("2002000"));
        QCOMPARE(box(w, "txtEnd")->currentText(), QStringLiteral("2002002"));
        QVERIFY(option(w, 18)->isChecked());
        QCOMPARE(control<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
        QCOMPARE(grid(w)->rows(), 3);
        QCOMPARE(grid(w)->cols(), 16);
        QCOMPARE(grid(w)->fixedRows(), 1);
        QCOMPARE(grid(w)->fixedCols(), 0);
        // Row 1 is issue 2002001, the second stored draw, because the first lies before the start.
        QCOMPARE(grid(w)->textMatrix(1, 1), QStringLiteral("509"));
        QCOMPARE(grid(w)->textMatrix(2, 15), QStringLiteral("组3"));
        QCOMPARE(w.StartIssue, 2002001);
        QCOMPARE(box(w, "cboInterval")->currentText(), QStringLiteral("3"));
        QCOMPARE(box(w, "cboHot")->currentText(), QStringLiteral("7"));
        QCOMPARE(box(w, "cboHot")->count(), 7);
        // Only analyses that have a builder can be chosen.
        for (int i = 0; i < frmAnaGrid::kOptions; ++i)
            QCOMPARE(option(w, i)->isEnabled(), ana::AnalysisRegistry::instance().has(i));
        QVERIFY(option(w, 0)->isEnabled());
        QCOMPARE(option(w, 0)->objectName(), QStringLiteral("Option1_0"));
    }

    void aLaterFirstIssueStaysInTheStartBox()
    {
        // Together with the test above: the start box shows the later of the first issue and
        // 2002001.
        storeDraws({"123", "456"}, 2003010);
        frmAnaGrid w;
        QCOMPARE(box(w, "txtStart")->currentText(), QStringLiteral("2003010"));
    }

    void aPlayOfFiveDigitIssuesOpensWhole()
    {
        // Five-digit issues are numerically below 2002001, yet the start box keeps 15001 and all
        // four draws are shown, so that lower bound does not apply to them.
        storeDraws(numbers(4), 15001);
        frmAnaGrid w;
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(box(w, "txtStart")->currentText(), QStringLiteral("15001"));
        QCOMPARE(box(w, "txtEnd")->currentText(), QStringLiteral("15004"));
        QCOMPARE(grid(w)->rows(), 5);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("15001"));
    }

    void anEmptyPlayShowsTheHeaderOnly()
    {
        // A database with no draws, so the first build finds nothing and says so.
        testenv::createDatabase();
        frmAnaGrid w;
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(grid(w)->rows(), 1);
        QCOMPARE(grid(w)->textMatrix(0, 1), QStringLiteral("奖号"));
        // Building another analysis reads nothing either.
        MessageBox::clearShown();
        option(w, 0)->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(grid(w)->rows(), 1);
    }

    void rangeChecks()
    {
        storeDraws(numbers(30));
        frmAnaGrid w;
        // A fixed size, so the number of visible rows, and with it the topRow limits below, stays
        // the same between runs.
        w.resize(782, 569);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Thirty draws give 30 rows plus the header.
        QCOMPARE(grid(w)->rows(), 31);
        // Scrolled towards the last rows, as far as the grid scrolls.
        QTRY_VERIFY(grid(w)->topRow() > 1);
        QVERIFY(grid(w)->topRow() <= 8);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // End before start: the message, the focus in the end box, the grid unchanged.
        box(w, "txtStart")->setEditText(QStringLiteral("2024010"));
        box(w, "txtEnd")->setEditText(QStringLiteral("2024005"));
        MessageBox::clearShown();
        enter(box(w, "txtStart"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("终止期应大于起始期"));
        QTRY_COMPARE(QApplication::focusWidget(), box(w, "txtEnd"));
        QCOMPARE(grid(w)->rows(), 31);

        // Texts no issue can have: a message and the focus, no build.
        struct Bad
        {
            const char* start;
            const char* end;
            QComboBox* focus;
            const char* message;
        };
        // A letter inside an issue, an end too long for an int, and 2147483648, one above the
        // largest 32-bit int; each names the box that should get the focus.
        const Bad bad[] = {{"20240a1", "2024005", box(w, "txtStart"), "请输入正确的期号"},
                           {"2024001", "99999999999", box(w, "txtEnd"), "请输入正确的期号"},
                           {"2024001", "2147483648", box(w, "txtEnd"), "请输入正确的期号"}};
        for (const Bad& b : bad) {
            box(w, "txtStart")->setEditText(QString::fromLatin1(b.start));
            box(w, "txtEnd")->setEditText(QString::fromLatin1(b.end));
            MessageBox::clearShown();
            // Enter in the other box, so the focus has to move to the wrong one.
            enter(b.focus == box(w, "txtStart") ? box(w, "txtEnd") : box(w, "txtStart"));
            QCOMPARE(MessageBox::shown().size(), std::size_t(1));
            QCOMPARE(MessageBox::lastText(), QString::fromUtf8(b.message));
            QTRY_COMPARE(QApplication::focusWidget(), b.focus);
            QCOMPARE(grid(w)->rows(), 31);
        }

        // A range between two issues without a draw.
        box(w, "txtStart")->setEditText(QStringLiteral("2025001"));
        box(w, "txtEnd")->setEditText(QStringLiteral("2025009"));
        MessageBox::clearShown();
        press(w, "refresh"); // rereads the draws, then checks the range as Enter does
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(grid(w)->rows(), 31);

        // One issue: a one-row table.
        box(w, "txtStart")->setEditText(QStringLiteral("2024004"));
        box(w, "txtEnd")->setEditText(QStringLiteral("2024004"));
        enter(box(w, "txtEnd"));
        QCOMPARE(grid(w)->rows(), 2);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("2024004"));
        QCOMPARE(grid(w)->topRow(), 1);

        // Blank boxes stand for the play's first and last issue.
        box(w, "txtStart")->setEditText(QStringLiteral(" "));
        box(w, "txtEnd")->setEditText(QString());
        enter(box(w, "txtStart"));
        QCOMPARE(box(w, "txtStart")->currentText(), QStringLiteral("2024001"));
        QCOMPARE(box(w, "txtEnd")->currentText(), QStringLiteral("2024030"));
        QCOMPARE(grid(w)->rows(), 31);
    }

    void enterInTheBoxesRebuilds()
    {
        // Twelve draws, 2024001 to 2024012.
        storeDraws(numbers(12));
        frmAnaGrid w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Option 3 builds a table of 6 columns, which is kept while the range changes below.
        option(w, 3)->click();
        QCOMPARE(grid(w)->cols(), 6);
        box(w, "txtStart")->setEditText(QStringLiteral("2024010"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A real click into the line edit, so Enter reaches whichever widget the click focused,
        // not a focus set by hand.
        QTest::mouseClick(box(w, "txtStart")->lineEdit(), Qt::LeftButton);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Start 2024010 to end 2024012: three draws plus the header.
        QCOMPARE(grid(w)->rows(), 4);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("2024010"));
        // Enter in the interval box rebuilds only the interval analysis.
        box(w, "txtStart")->setEditText(QStringLiteral("2024001"));
        box(w, "cboInterval")->setFocus();
        QTest::keyClick(box(w, "cboInterval"), Qt::Key_Return);
        // Still four rows: Enter in the interval box did not apply the new start to the option 3
        // table.
        QCOMPARE(grid(w)->rows(), 4);
    }

    void sumTableOfTheLatestDrawsIsReadable()
    {
        // 140 draws, 2024001 to 2024140; a start of 2024041 leaves the last 100 of them.
        storeDraws(numbers(140));
        frmAnaGrid w;
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        box(w, "txtStart")->setEditText(QStringLiteral("2024041"));
        option(w, 0)->click();
        const FlexGrid& g = *grid(w);
        // 100 draws plus the header.
        QCOMPARE(g.rows(), 101);
        // Scrolled to the last rows (as far as the grid scrolls).
        QVERIFY(g.topRow() > 60);
        QVERIFY(g.topRow() <= 78);
        // Every column is wide enough for its widest text.
        for (int c = 0; c < g.cols(); ++c)
            for (int r = 0; r < g.rows(); ++r)
                QVERIFY2(g.fontMetrics().horizontalAdvance(g.textMatrix(r, c)) < g.colWidth(c),
                         qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        // The picture is saved for inspection by eye; nothing compares it.
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmAnaGrid_type0"));
    }

    void typesShowTheirColoursAndSwitchingLeavesNoneBehind()
    {
        // The draw "999" is in row 2, and the same-digit case gets its own colour in the last
        // column of option 18.
        storeDraws({"123", "999", "000"});
        frmAnaGrid w;
        const FlexGrid& g = *grid(w);
        option(w, 0)->click();
        QCOMPARE(g.cols(), 45);
        // The header text of option 0 carries trailing spaces, and the test compares it with them.
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("0  "));
        QCOMPARE(g.cellBackColor(1, 8), std::optional<QRgb>(ana::HitRed));
        QCOMPARE(g.cellForeColor(1, 8), std::optional<QRgb>(ana::White));
        QVERIFY(g.cellBold(1, 8));
        QCOMPARE(g.cellForeColor(1, 2), std::optional<QRgb>(ana::CountGrey));
        QCOMPARE(g.textMatrix(2, 29), QStringLiteral("27"));
        // Switching back must clear every colour and bold mark that option 0 left in the first 15
        // columns.
        option(w, 18)->click();
        QCOMPARE(g.cols(), 16);
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 0; c < 15; ++c) {
                QVERIFY(!g.cellBackColor(r, c));
                QVERIFY(!g.cellForeColor(r, c));
                QVERIFY(!g.cellBold(r, c));
            }
        // The one colour option 18 sets itself survives in column 15 of the "999" row.
        QCOMPARE(g.cellForeColor(2, 15), std::optional<QRgb>(ana::RedText)); // 豹子
    }

    void exportWritesTheGridFile()
    {
        storeDraws({"123"});
        frmAnaGrid w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FlexGrid& g = *grid(w);
        // The table is overwritten by hand with known text, so the export is checked apart from
        // any analysis.
        g.setRows(3);
        g.setFormatString(QStringLiteral("<a |<b"));
        g.setTextMatrix(1, 0, QStringLiteral(" 1"));
        g.setTextMatrix(1, 1, QStringLiteral("2"));
        g.setTextMatrix(2, 0, QString());
        g.setTextMatrix(2, 1, QStringLiteral("x"));
        const QString path = QDir(testenv::programDir()).filePath(QStringLiteral("grid.txt"));
        MessageBox::clearShown();
        FileDialog::setNextFileName(path);
        press(w, "export");
        // Each cell is followed by a tab and each row ends in CR LF; the leading space of " 1" and
        // the space in the header "a " are dropped.
        QCOMPARE(fileBytes(path), QByteArray("a\tb\t\r\n1\t2\t\r\n\tx\t\r\n"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
        // The dialog opens in the program's data folder.
        QCOMPARE(FileDialog::lastDirectory(), QDir(testenv::programDir()).filePath(QStringLiteral("data")));

        // Cancelled: nothing written, nothing said.
        MessageBox::clearShown();
        // The test takes this second press with no new file name as a cancelled dialog; the empty
        // log shows nothing was reported.
        press(w, "export");
        QVERIFY(MessageBox::shown().empty());

        // A file that cannot be written is reported, never as done.
        const QString dirPath = QDir(testenv::programDir()).filePath(QStringLiteral("adir"));
        QDir().mkpath(dirPath);
        FileDialog::setNextFileName(dirPath);
        press(w, "export");
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QVERIFY(MessageBox::lastText() != QStringLiteral("导出完成！"));
    }

    void printHandsTheGridToThePreview()
    {
        storeDraws({"123", "456"});
        frmAnaGrid w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The print to PDF is always there, so printing is never greyed.
        QVERIFY(w.toolButton(QStringLiteral("print"))->isEnabled());
        // Set beforehand so the test can see that printing the grid clears it.
        gPrintChart = true;
        press(w, "print");
        QCOMPARE(gPopupGrid.data(), grid(w));
        QVERIFY(!gPrintChart);
        // The preview is looked for in the registry first, then among the top-level widgets; it is
        // deleted at the end so it does not outlive this test.
        auto* preview = qobject_cast<frmPreview*>(WindowRegistry::instance().find(QStringLiteral("frmPreview")));
        if (!preview) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<frmPreview*>(top))
                    preview = p;
        }
        QVERIFY(preview);
        preview->close();
        delete preview;
    }

    void rightClickSharesTheGridWithThePopup()
    {
        storeDraws({"123", "456"});
        frmAnaGrid w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        gPopupGrid = nullptr;
        // The menu is closed as soon as it is up, so the click returns.
        bool menuWasUp = false;
        // Runs every 5 ms while the menu's event loop blocks the press, closing the first popup it
        // sees, so mousePress returns.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menuWasUp = true;
                menu->close();
            }
        });
        closer.start(5);
        FlexGrid* g = grid(w);
        // A right press on the header cell of column 1, inside the viewport where the grid takes
        // mouse events.
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(0, 1)).center());
        QVERIFY(menuWasUp);
        QCOMPARE(gPopupGrid.data(), g);
    }

    void theMainWindowOpensIt()
    {
        storeDraws({"123"});
        // The windows are registered before frmMain is built, so the menu command can create the
        // analysis window.
        registerAllWindows();
        frmMain m;
        m.show();
        QVERIFY(m.action(QStringLiteral("m_anagrid"))->isEnabled());
        m.runCommand(QStringLiteral("m_anagrid"));
        auto* w = WindowRegistry::instance().findAs<frmAnaGrid>(QStringLiteral("frmAnaGrid"));
        QVERIFY(w);
        QVERIFY(m.mdiArea()->activeSubWindow()->isMaximized());
        press(*w, "close");
        // QTRY, because the close may take effect only after queued events have been processed.
        QTRY_VERIFY(!WindowRegistry::instance().find(QStringLiteral("frmAnaGrid")));
    }

    void fitsTheMainWindowAndEveryControlCanBeReached_data() { testlayout::addScreenSizes(); }

    void fitsTheMainWindowAndEveryControlCanBeReached()
    {
        // One run for each size that addScreenSizes adds.
        QFETCH(QSize, size);
        storeDraws(numbers(60));
        registerAllWindows();
        frmMain m;
        m.resize(size);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.runCommand(QStringLiteral("m_anagrid"));
        auto* w = WindowRegistry::instance().findAs<frmAnaGrid>(QStringLiteral("frmAnaGrid"));
        QVERIFY(w);
        QApplication::processEvents();
        // The window must fit the MDI area at this size without making it scroll.
        QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
        const QString name = QStringLiteral("frmAnaGrid_%1x%2").arg(size.width()).arg(size.height());
        testenv::saveScreenshot(m.grab(), name);

        // Each tab's box and option buttons, with that tab showing; the
        // picture shows the column scrolled to its last button.
        const QList<QWidget*> shared = {box(*w, "txtStart"), box(*w, "txtEnd"), grid(*w)};
        for (int tab = 0; tab < 2; ++tab) {
            control<QTabWidget>(*w, "SSTab1")->setCurrentIndex(tab);
            QList<QWidget*> controls = shared;
            // The interval box belongs to tab 0 and the hot box to tab 1.
            controls << (tab == 0 ? box(*w, "cboInterval") : box(*w, "cboHot"));
            // Options 0 to 18 sit on tab 0 and the rest on tab 1; only the showing tab's buttons
            // are checked.
            for (int i = 0; i < frmAnaGrid::kOptions; ++i)
                if ((i < 19) == (tab == 0))
                    controls << option(*w, i);
            const QStringList missed = testlayout::unreachable(controls);
            QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u' ')));
            QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
            testenv::saveScreenshot(m.grab(), name + QStringLiteral("_tab%1").arg(tab));
        }
    }
};

QTEST_MAIN(FrmAnaGridTest)
#include "frm_ana_grid_test.moc"
