/*
 * Tests the two omission pick windows, straight (frmYiLou) and box (frmZxYiLou), against draws
 * stored by each test: how their three grids are built, the period box rules, picking rows with
 * plain, Shift and Ctrl presses, the grid pop-up menu and sort, fitting inside the main window,
 * and handing picks to frmWheel. The helpers find controls by object name and read picks back from
 * row colours, where kYellow in column 0 marks a picked row. init() resets the shared state every
 * test relies on: the open frmWheel, the stored environment, the recorded message boxes and
 * gPopupGrid.
 */
#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "grid_rows.h"
#include "layout_checks.h"
#include "omission_selection/gui/frm_yi_lou.h"
#include "omission_selection/gui/frm_zx_yi_lou.h"
#include "selection/gui/digit_list_edit.h"
#include "selection/gui/frm_wheel.h"
#include "selection_window.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "test_draws.h"
#include "window_env.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
// Back colour of a picked row; pickedRowNumbers and rowColour compare against it.
constexpr QRgb kYellow = qRgb(255, 255, 0);
// Fore colour seen on the label and ratio cells of straight ms1 row 2, whose values the test
// traces.
constexpr QRgb kRed = qRgb(255, 0, 0);
// Band colour the tests expect on straight ms1 row 1 and on row 3 after it is picked and unpicked.
constexpr QRgb kBai = qRgb(200, 255, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
// Band colour the tests expect on straight ms2 row 300 and row 250.
constexpr QRgb kGe = qRgb(210, 210, 255);

using testenv::control;
using testenv::wheelBets;
using testenv::wheelInfo;
using testenv::wheelList;
using testenv::wheelType;

// QVERIFY inside a void helper returns only from the helper: the test is marked failed but the
// caller goes on.
void storeDraws(const QStringList& numbers)
{
    QVERIFY(testenv::storeDraws(testenv::drawsOf(numbers)));
}

// Twelve draws; the box digit 3 comes in draws 2, 3 and 9 (0-based).
const QStringList kDraws{"124", "456", "389", "732", "111", "000", "456", "789", "012", "335", "456", "789"};

// Grid `index` of the window: ms1, ms2 or ms3.
FlexGrid* grid(const OmissionPickWindow& w, int index)
{
    // Maps index 0..2 to names ms1..ms3, e.g. index 2 gives "ms3".
    return control<FlexGrid>(w, QStringLiteral("ms%1").arg(index + 1));
}

// The controls of an omission window the tests work with.
struct Ui
{
    // Looks each control up once by object name, so every later use in a test goes through the
    // same pointers.
    explicit Ui(const OmissionPickWindow& w)
        : ms1(grid(w, 0)), ms2(grid(w, 1)), ms3(grid(w, 2)), cboLS(control<QComboBox>(w, "cboLS")),
          cmdOne(control<XpCmdButton>(w, "cmdOne")), cmdOne1(control<XpCmdButton>(w, "cmdOne1")),
          cmdTwo(control<XpCmdButton>(w, "cmdTwo")), cmdTwo1(control<XpCmdButton>(w, "cmdTwo1")),
          cmdThree(control<XpCmdButton>(w, "cmdThree")), cmdThree1(control<XpCmdButton>(w, "cmdThree1")),
          cmdClose(control<XpCmdButton>(w, "cmdClose"))
    {}
    FlexGrid* ms1;
    FlexGrid* ms2;
    FlexGrid* ms3;
    QComboBox* cboLS;
    XpCmdButton* cmdOne;
    XpCmdButton* cmdOne1;
    XpCmdButton* cmdTwo;
    XpCmdButton* cmdTwo1;
    XpCmdButton* cmdThree;
    XpCmdButton* cmdThree1;
    XpCmdButton* cmdClose;
};

void press(FlexGrid* g, int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
{
    // Grid row 0 is the header in textMatrix, so grid row r is model row r - 1; press(g, 3)
    // presses model row 2.
    const QModelIndex i = g->model()->index(row - 1, 0);
    // Scrolls first so that visualRect gives an on-screen point even for rows far down, such as
    // row 250 of ms2.
    g->scrollTo(i);
    QTest::mousePress(g->viewport(), button, keys, g->visualRect(i).center());
    // The release reuses the same button, modifiers and point, so a press with Shift or the right
    // button arrives as one complete click.
    QTest::mouseRelease(g->viewport(), button, keys, g->visualRect(i).center());
}

// The back colour of every cell of a row, or nothing when they differ.
std::optional<QRgb> rowColour(const FlexGrid* g, int row)
{
    const std::optional<QRgb> first = g->cellBackColor(row, 0);
    // A row whose cells differ yields qRgba(1, 2, 3, 4), which equals none of the colour
    // constants, so a comparison against any of them fails; a row with no back colour at all
    // returns nullopt.
    for (int c = 1; c < g->cols(); ++c)
        if (g->cellBackColor(row, c) != first)
            return qRgba(1, 2, 3, 4);
    return first;
}

QList<int> pickedRowNumbers(const FlexGrid* g)
{
    QList<int> rows;
    // Starts at 1 to skip the header, and only column 0 is read, so a row counts as picked when
    // its first cell is kYellow.
    for (int r = 1; r < g->rows(); ++r)
        if (g->cellBackColor(r, 0) == kYellow)
            rows << r;
    return rows;
}

// Closes the pop-up menu as soon as it shows.
struct MenuCloser
{
    QTimer timer;
    bool closed = false;
    MenuCloser()
    {
        // The 20 ms timer keeps firing inside the menu's own loop, so the popup is closed while
        // the right press is still being handled.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                closed = true;
            }
        });
        // The timer stops when the closer is destroyed, which is why the test keeps it in its own
        // block.
        timer.start(20);
    }
};

// Picks rows the way a plain press does.
void pick(FlexGrid* g, std::initializer_list<int> rows)
{
    // Only sets the back colour: no press goes to the grid, so the current cell and the anchor row
    // stay as they were.
    for (int r : rows)
        g->setRowBackColor(r, kYellow);
}

using testgrid::column;

void grab(QWidget& w, const char* name)
{
    // Saves the widget's rendering under the given name through the test environment.
    testenv::saveScreenshot(w.grab(), QLatin1String(name));
}

// Shows a window on its own at 1280 x 800.
bool showAlone(QWidget& w)
{
    // Sets a fixed size so that screenshots and the room below short grids are the same in every
    // run.
    w.resize(1280, 800);
    w.show();
    // False when the window is not exposed within QTest's default timeout.
    return QTest::qWaitForWindowExposed(&w);
}

// The window a menu item opens in the main window, at the main window's size.
OmissionPickWindow* openFromMenu(frmMain& m, const char* item, QSize size)
{
    m.resize(size);
    m.show();
    // Null results mark each failure point: main window not exposed, no active sub-window, or a
    // sub-window that is not maximized.
    if (!QTest::qWaitForWindowExposed(&m))
        return nullptr;
    m.runCommand(QLatin1String(item));
    QMdiSubWindow* sub = m.mdiArea()->activeSubWindow();
    if (!sub || !sub->isMaximized())
        return nullptr;
    // Lets the newly opened window lay out its grids before the caller measures them.
    QApplication::processEvents();
    // qobject_cast gives null if the sub-window holds some other kind of window.
    return qobject_cast<OmissionPickWindow*>(sub->widget());
}

// Every label column of the grid shows whole.
bool labelsInView(const OmissionPickWindow& w, int index)
{
    // Checks columns 0 up to labelColumns - 1 for the grid's table kind; one column out of view
    // fails the whole check.
    for (int c = 0; c < omissionpick::labelColumns(w.tableKind(index)); ++c)
        if (!testlayout::columnInView(grid(w, index), c))
            return false;
    return true;
}

bool scrollsSideways(const FlexGrid* g)
{
    // A maximum above zero means the columns are wider than the viewport.
    return g->horizontalScrollBar()->maximum() > 0;
}

// Width of the viewport the columns leave empty.
int emptyBand(const FlexGrid* g)
{
    // Negative when the columns are wider than the viewport, so the `< 20` check in
    // fitsTheMainWindow also holds for a grid that scrolls.
    return g->viewport()->width() - g->horizontalHeader()->length();
}
} // namespace

class OmissionPickWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    void init()
    {
        // frmWheel is reached through frmWheel::instance() and outlives a test, so it is closed
        // before each one; the hand-over tests expect no instance at first.
        WindowRegistry::instance().closeChild(QStringLiteral("frmWheel"));
        testenv::reset();
        MessageBox::clearShown();
        // Cleared so that the pop-up checks in pickingRows see the grid set by that test, not one
        // left over from an earlier test.
        gPopupGrid = nullptr;
    }

    void loadBuildsAllThreeTables()
    {
        storeDraws(kDraws);
        frmYiLou straight;
        const Ui s(straight);
        QCOMPARE(straight.windowTitle(), QStringLiteral("单选遗漏选号"));
        QCOMPARE(s.cboLS->count(), 20);
        QCOMPARE(s.cboLS->currentText(), QStringLiteral("全部"));
        QCOMPARE(s.cboLS->itemText(10), QStringLiteral("100"));
        QCOMPARE(s.cboLS->itemText(19), QStringLiteral("1000"));
        // 31 rows are the header plus 30 data rows; row 2 is 百位 1 and row 30 is 个位 9, so the first
        // ten rows are 百位 and the last ten 个位.
        QCOMPARE(s.ms1->rows(), 31);
        QCOMPARE(s.ms1->cols(), 9);
        // Header plus 300 two-digit rows for ms2, and header plus 1000 three-digit rows for ms3.
        QCOMPARE(s.ms2->rows(), 301);
        QCOMPARE(s.ms3->rows(), 1001);
        QCOMPARE(s.ms3->cols(), 8);
        QCOMPARE(s.ms1->textMatrix(0, 1), QStringLiteral("单码"));
        QCOMPARE(s.ms1->textMatrix(0, 8), QStringLiteral("欲出\r几率"));
        QCOMPARE(s.ms2->textMatrix(0, 1), QStringLiteral("两码"));
        QCOMPARE(s.ms3->textMatrix(0, 0), QStringLiteral("三码"));
        // 百位 0 comes in "000" and "012", 2 of the 12 draws, which gives 16.67%.
        QCOMPARE(s.ms1->rowTexts(1), (QStringList{"百位", "0", "2", "16.67%", "3.5", "5", "2", "3", "0.86"}));
        QCOMPARE(rowColour(s.ms1, 1), kBai);
        QCOMPARE(rowColour(s.ms1, 15), kWhite);
        QCOMPARE(rowColour(s.ms2, 300), kGe);
        // ms3 cells have no back colour at all, unlike the banded ms1 and ms2.
        QCOMPARE(s.ms3->cellBackColor(5, 3), std::nullopt);
        // 百位 1 in draws 0 and 4 of 12, then seven without: red label and ratio.
        QCOMPARE(s.ms1->rowTexts(2), (QStringList{"百位", "1", "2", "16.67%", "1.5", "3", "3", "7", "4.67"}));
        QCOMPARE(s.ms1->cellForeColor(2, 0), kRed);
        QCOMPARE(s.ms1->cellForeColor(2, 8), kRed);
        QCOMPARE(s.ms1->cellForeColor(2, 1), std::nullopt);
        QCOMPARE(s.ms1->cellForeColor(1, 0), qRgb(0, 0, 0));

        frmZxYiLou box;
        const Ui b(box);
        QCOMPARE(box.windowTitle(), QStringLiteral("组选遗漏选号"));
        // Box tables: 10 digits, 55 unordered pairs with repeats (10 * 11 / 2), and 220 unordered
        // triples with repeats (12 * 11 * 10 / 6), each plus the header row.
        QCOMPARE(b.ms1->rows(), 11);
        QCOMPARE(b.ms2->rows(), 56);
        QCOMPARE(b.ms3->rows(), 221);
        QCOMPARE(b.ms1->textMatrix(0, 0), QStringLiteral("单码"));
        // Row 4 is digit 3: it appears in 3 of 12 draws, so 25.00%.
        QCOMPARE(b.ms1->rowTexts(4), (QStringList{"3", "3", "25.00%", "2.3", "5", "5", "2", "0.87"}));
        QCOMPARE(b.ms1->cellForeColor(4, 0), qRgb(0, 0, 0));
        QCOMPARE(b.ms2->textMatrix(55, 0), QStringLiteral("99"));
        QCOMPARE(b.ms3->textMatrix(220, 0), QStringLiteral("999"));
        QCOMPARE(b.ms1->cellBackColor(1, 0), std::nullopt);
    }

    void periodBoxRules()
    {
        storeDraws(kDraws);
        frmZxYiLou w;
        const Ui ui(w);
        ui.cboLS->setEditText(QStringLiteral("abc"));
        // Text that is not a number falls back to 全部, so row 1 (digit 0) counts both "000" and
        // "012" across all twelve draws.
        ui.cmdOne->click();
        QCOMPARE(ui.cboLS->currentText(), QStringLiteral("全部"));
        QCOMPARE(ui.ms1->textMatrix(1, 1), QStringLiteral("2")); // 0 in draws 5 and 8 of all twelve

        ui.cboLS->setEditText(QStringLiteral(" 4 "));
        ui.cmdOne->click();
        // " 4 " is trimmed and taken as the latest four draws ("012", "335", "456", "789"), where
        // 3 appears once: 1 of 4 is 25.00%.
        QCOMPARE(ui.ms1->rowTexts(4), (QStringList{"3", "1", "25.00%", "1.0", "1", "1", "2", "2.00"}));

        const QStringList before = ui.ms1->rowTexts(4);
        ui.cboLS->setEditText(QStringLiteral("   "));
        ui.cmdOne->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("分析期数不能为空！"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        // A blank period shows the notice and leaves the table as it was.
        QCOMPARE(ui.ms1->rowTexts(4), before);

        // Typing takes digits and Backspace only.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ui.cboLS->setEditText(QString());
        QTest::mouseClick(ui.cboLS->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3a -0"));
        // Of "3a -0" only the digits 3 and 0 get through, giving "30".
        QCOMPARE(ui.cboLS->currentText(), QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(ui.cboLS->currentText(), QStringLiteral("3"));

        // A period below 1: every row zero and uncoloured.
        ui.cboLS->setEditText(QStringLiteral("0"));
        // Period 0 clears every ms3 row to zeros and removes the red fore colour.
        ui.cmdThree->click();
        for (int r = 1; r < ui.ms3->rows(); ++r) {
            QCOMPARE(ui.ms3->rowTexts(r).mid(1), (QStringList{"0", "0.00%", "0", "0", "0", "0", "0"}));
            QCOMPARE(ui.ms3->cellForeColor(r, 0), std::nullopt);
        }
    }

    void playWithoutDrawsOpens()
    {
        testenv::createDatabase();
        // A table name with no draws: the window must still build full-size tables of zeros.
        gTableName = QStringLiteral("no such play");
        frmYiLou w;
        const Ui ui(w);
        QCOMPARE(ui.ms1->rowTexts(30), (QStringList{"个位", "9", "0", "0.00%", "0", "0", "0", "0", "0"}));
        QCOMPARE(ui.ms3->rows(), 1001);
    }

    void pickingRows()
    {
        storeDraws(kDraws);
        frmYiLou w;
        const Ui ui(w);
        QVERIFY(showAlone(w));

        // Shift before any plain press in that grid: nothing.
        press(ui.ms2, 7, Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(pickedRowNumbers(ui.ms2).isEmpty());
        // anchorRow(1) is 0 while ms2 has had no plain press, so the Shift press above had no
        // anchor to extend from.
        QCOMPARE(w.anchorRow(1), 0);

        // A plain press toggles a whole row; the second gives back the band colour.
        press(ui.ms1, 3);
        QCOMPARE(rowColour(ui.ms1, 3), kYellow);
        QCOMPARE(ui.ms1->row(), 3);
        // A pick makes the last column (8 of 0..8) current.
        QCOMPARE(ui.ms1->col(), 8);
        press(ui.ms1, 3);
        QCOMPARE(rowColour(ui.ms1, 3), kBai);
        press(ui.ms1, 12);
        press(ui.ms1, 12);
        QCOMPARE(rowColour(ui.ms1, 12), kWhite);
        press(ui.ms2, 250);
        press(ui.ms2, 250);
        QCOMPARE(rowColour(ui.ms2, 250), kGe);
        press(ui.ms3, 4);
        press(ui.ms3, 4);
        QCOMPARE(rowColour(ui.ms3, 4), kWhite);

        // Plain 5, Shift 2: rows 2-5, also one picked before; Shift 9 picks 5-9.
        press(ui.ms3, 3);
        press(ui.ms3, 5);
        press(ui.ms3, 2, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(pickedRowNumbers(ui.ms3), (QList<int>{2, 3, 4, 5}));
        press(ui.ms3, 9, Qt::LeftButton, Qt::ShiftModifier);
        // The anchor stays at row 5: Shift on 2 picks 2-5, then Shift on 9 adds 5-9 and keeps 2-4.
        QCOMPARE(pickedRowNumbers(ui.ms3), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(w.anchorRow(2), 5);
        QCOMPARE(ui.ms3->row(), 9);
        QCOMPARE(ui.ms3->col(), 7);
        // Shift with Ctrl toggles the pressed row and makes it the anchor.
        press(ui.ms3, 8, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        // Row 8 is turned off, which leaves seven picks: 2-7 and 9.
        QCOMPARE(pickedRowNumbers(ui.ms3), (QList<int>{2, 3, 4, 5, 6, 7, 9}));
        QCOMPARE(w.anchorRow(2), 8);

        // The right button leaves the picks and the current cell; the pop-up acts on this grid.
        press(ui.ms1, 1);
        press(ui.ms1, 30);
        ui.ms1->setRow(20);
        ui.ms1->setCol(4);
        {
            MenuCloser closer;
            press(ui.ms1, 10, Qt::RightButton);
            QVERIFY2(closer.closed, "the grid menu never came up");
        }
        // The right press records its grid in gPopupGrid, and the copy and sort commands act on
        // that grid.
        QCOMPARE(gPopupGrid.data(), ui.ms1);
        QCOMPARE(pickedRowNumbers(ui.ms1), (QList<int>{1, 30}));
        QCOMPARE(ui.ms1->row(), 20);
        QCOMPARE(ui.ms1->col(), 4);
        GridPopupMenu* menu = GridPopupMenu::instance();
        for (const char* on : {"m_copy", "m_savetxt", "m_sortasc", "m_sortdesc"})
            QVERIFY(menu->item(QString::fromLatin1(on))->isEnabled());
        for (const char* off : {"m_deleterow", "m_edit", "m_deltag", "m_undeltag"})
            QVERIFY(!menu->item(QString::fromLatin1(off))->isEnabled());
        // Copy takes the header and the picked rows.
        GridCopyCommand();
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One header line plus picked rows 1 (百位 0) and 30 (个位 9).
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith(QStringLiteral("百位\t0\t")));
        QVERIFY(lines[2].startsWith(QStringLiteral("个位\t9\t")));

        // A middle press changes nothing.
        press(ui.ms1, 2, Qt::MiddleButton);
        QCOMPARE(pickedRowNumbers(ui.ms1), (QList<int>{1, 30}));
        QCOMPARE(w.anchorRow(0), 30);

        // A sort by 欲出几率 carries the picks and band colours with their rows.
        ui.ms1->select(1, 8, 1, 8);
        // Set again so GridSortCommand sorts ms1 by the selected column 8.
        gPopupGrid = ui.ms1;
        GridSortCommand(false);
        const QList<int> picked = pickedRowNumbers(ui.ms1);
        QCOMPARE(picked.size(), 2);
        // Every unpicked row gets back the band colour its label calls for, wherever the sort
        // moved it.
        for (int r = 1; r <= 30; ++r)
            if (!picked.contains(r))
                QCOMPARE(rowColour(ui.ms1, r), *omissionpick::deselectionColour(omissionpick::TableKind::StraightOne,
                                                                                ui.ms1->textMatrix(r, 0)));

        // A build drops the picks of its own grid only.
        press(ui.ms2, 1);
        ui.cboLS->setEditText(QStringLiteral("10"));
        ui.cmdTwo->click();
        QVERIFY(pickedRowNumbers(ui.ms2).isEmpty());
        QCOMPARE(pickedRowNumbers(ui.ms1).size(), 2);
        // Rebuilding ms2 leaves ms1 with its two picks and ms3 with the seven from above.
        QCOMPARE(pickedRowNumbers(ui.ms3).size(), 7);
        QApplication::processEvents();
        grab(w, "omission_straight");
    }

    void boxWindowPicksTurnWhite()
    {
        storeDraws(kDraws);
        frmZxYiLou w;
        const Ui ui(w);
        QVERIFY(showAlone(w));
        for (FlexGrid* g : {ui.ms1, ui.ms2, ui.ms3}) {
            // In the box window every grid's unpicked colour is white, with no bands.
            press(g, 2);
            QCOMPARE(rowColour(g, 2), kYellow);
            press(g, 2);
            QCOMPARE(rowColour(g, 2), kWhite);
        }
        press(ui.ms1, 2);
        press(ui.ms1, 5, Qt::LeftButton, Qt::ShiftModifier);
        press(ui.ms2, 11);
        press(ui.ms2, 14, Qt::LeftButton, Qt::ShiftModifier);
        press(ui.ms3, 1);
        press(ui.ms3, 3);
        grab(w, "omission_box");
    }

    // The window opened from the menu fits the main window's area; the grids
    // share its width by their content, and a pick leaves the labels in view.
    void fitsTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : testlayout::screenSizes()) {
            const QString tag = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(QStringLiteral("straight") + tag)) << QStringLiteral("m_dxyilou") << size;
            QTest::newRow(qPrintable(QStringLiteral("box") + tag)) << QStringLiteral("m_zxyilou") << size;
        }
    }

    void fitsTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QSize, size);
        // The full national history gives the grids realistic content widths at every screen size.
        QVERIFY(testenv::storeDraws(testenv::nationalHistory()));
        frmMain m;
        OmissionPickWindow* w = openFromMenu(m, item.toLatin1().constData(), size);
        QVERIFY(w);
        const Ui ui(*w);
        QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
        QList<QWidget*> controls;
        for (const char* name : {"ms1", "ms2", "ms3", "Label1_0", "Label4", "cboLS", "Label3", "cmdOne", "cmdOne1",
                                 "cmdTwo", "cmdTwo1", "cmdThree", "cmdThree1", "cmdClose"})
            controls << control(*w, QLatin1String(name));
        const QStringList outOfReach = testlayout::unreachable(controls);
        QVERIFY2(outOfReach.isEmpty(), qPrintable(outOfReach.join(QLatin1Char(' '))));
        for (int i = 0; i < 3; ++i) {
            const FlexGrid* g = grid(*w, i);
            QVERIFY2(labelsInView(*w, i), qPrintable(g->objectName()));
            for (int j = 0; j < 3; ++j)
                QVERIFY2(!scrollsSideways(grid(*w, j)) || emptyBand(g) < 20,
                         qPrintable(g->objectName() + " keeps an empty band while another scrolls"));
        }
        if (size.width() >= 1280) {
            for (FlexGrid* g : {ui.ms1, ui.ms2}) {
                QVERIFY2(!scrollsSideways(g), qPrintable(g->objectName()));
                QVERIFY(testlayout::columnInView(g, g->cols() - 1));
            }
            // A column dragged wider widens its grid.
            QHeaderView* h = ui.ms1->horizontalHeader();
            // Widening column 3 by 40 px must widen the grid too; QTRY_VERIFY waits for the
            // relayout that brings the last column back into view.
            h->resizeSection(3, h->sectionSize(3) + 40);
            QTRY_VERIFY(testlayout::columnInView(ui.ms1, ui.ms1->cols() - 1));
            QVERIFY(!scrollsSideways(ui.ms1));
        }
        // A pick makes the last column current without moving the labels out
        // of view, also when the press is on the partly shown right-hand column.
        for (int i = 0; i < 3; ++i) {
            FlexGrid* g = grid(*w, i);
            const int last = g->cols() - 1;
            press(g, 2);
            QCOMPARE(rowColour(g, 2), kYellow);
            QCOMPARE(g->col(), last);
            QVERIFY2(labelsInView(*w, i), qPrintable(g->objectName()));
            // Clamped to the viewport width, so when the last column is only partly shown the
            // click lands 2 px inside its visible part.
            const int right = std::min(g->viewport()->width(), g->columnViewportPosition(last) + g->columnWidth(last));
            const QPoint edge(right - 2, g->visualRect(g->model()->index(4, 0)).center().y());
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, edge);
            // The click was on model row 4, which is grid row 5.
            QCOMPARE(rowColour(g, 5), kYellow);
            QVERIFY2(labelsInView(*w, i), qPrintable(g->objectName()));
        }
        testenv::saveScreenshot(m.grab(),
                                QStringLiteral("%1_%2x%3").arg(w->objectName()).arg(size.width()).arg(size.height()));
        const QString name = w->objectName();
        ui.cmdClose->click();
        // Closing finishes after the click returns, so the registry lookup is retried until the
        // entry is gone.
        QTRY_VERIFY(!WindowRegistry::instance().find(name));
    }

    // A press on a column header (where a column resize starts) or below the
    // last row picks nothing and drops no pick.
    void onlyDataRowsPick()
    {
        storeDraws(kDraws);
        frmZxYiLou w;
        const Ui ui(w);
        QVERIFY(showAlone(w));
        for (int i = 0; i < 3; ++i) {
            FlexGrid* g = grid(w, i);
            QWidget* header = g->horizontalHeader()->viewport();
            const QPoint onHeader = header->rect().center();
            press(g, 3);
            QTest::mouseClick(header, Qt::LeftButton, {}, onHeader);
            QCOMPARE(rowColour(g, 3), kYellow);
            press(g, 4);
            press(g, 4);
            QTest::mouseClick(header, Qt::LeftButton, {}, onHeader);
            // Neither a plain nor a Shift click on the header may pick or extend from the anchor
            // at row 3.
            QTest::mouseClick(header, Qt::LeftButton, Qt::ShiftModifier, onHeader);
            QCOMPARE(rowColour(g, 4), kWhite);
            QCOMPARE(pickedRowNumbers(g), QList<int>{3});
        }
        // ms1 holds ten rows: the viewport has room below them.
        const QRect last = ui.ms1->visualRect(ui.ms1->model()->index(9, 0));
        QVERIFY(last.bottom() + 10 < ui.ms1->viewport()->height());
        // 8 px below the last of the ten box digits, inside the empty viewport.
        QTest::mouseClick(ui.ms1->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 8));
        QCOMPARE(pickedRowNumbers(ui.ms1), QList<int>{3});
    }

    void straightHandOvers()
    {
        storeDraws(kDraws);
        frmYiLou w;
        const Ui ui(w);
        // Stopped by a notice: the selection window stays closed.
        pick(ui.ms1, {2, 25});
        // Row 2 is 百位 1 and row 25 is 个位 4, with no 十位 row picked, so the hand-over stops at the
        // 十位 notice.
        ui.cmdOne1->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择十位数！"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QVERIFY(!frmWheel::instance());

        // 百 1, 4, 7; 十 2, 5, 8; 个 0, 3, 6, 9.
        ui.cmdOne->click();
        pick(ui.ms1, {2, 5, 8, 13, 16, 19, 21, 24, 27, 30});
        // Picks 百 1, 4, 7 (rows 2, 5, 8), 十 2, 5, 8 (rows 13, 16, 19) and 个 0, 3, 6, 9 (rows 21-30
        // step 3): 3 * 3 * 4 = 36 bets.
        ui.cmdOne1->click();
        frmWheel* wheel = frmWheel::instance();
        QVERIFY(wheel);
        FlexGrid* bets = wheelBets(*wheel);
        QCOMPARE(wheelList(*wheel, 0), QStringLiteral("1-4-7-_-_-_-_-_-_-_"));
        QCOMPARE(wheelList(*wheel, 1), QStringLiteral("2-5-8-_-_-_-_-_-_-_"));
        QCOMPARE(wheelList(*wheel, 2), QStringLiteral("0-3-6-9-_-_-_-_-_-_"));
        QVERIFY(wheelType(*wheel, 0));
        QCOMPARE(wheelInfo(*wheel, 3)->text(), QStringLiteral("36"));
        QCOMPARE(column(bets, 1).mid(0, 5), (QStringList{"120", "123", "126", "129", "150"}));
        QCOMPARE(pickedRowNumbers(ui.ms1).size(), 10);

        // Pairs: ten bets each, the new digit by the position pair, repeats kept;
        // the marks and the filtered count of the old list go.
        bets->setTextMatrix(1, 0, QStringLiteral("×1"));
        wheelInfo(*wheel, 1)->setText(QStringLiteral("5"));
        pick(ui.ms2, {13, 113, 213});
        ui.cmdTwo1->click();
        // Three picked pairs at ten bets each make 30, so the bet grid holds 31 rows with the
        // header.
        QCOMPARE(wheelInfo(*wheel, 3)->text(), QStringLiteral("30"));
        QCOMPARE(wheelInfo(*wheel, 1)->text(), QString());
        QCOMPARE(bets->rows(), 31);
        QCOMPARE(bets->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(column(bets, 1).mid(9, 3), (QStringList{"129", "102", "112"}));
        QCOMPARE(column(bets, 1).last(), QStringLiteral("912"));
        QCOMPARE(gResultNo.size(), 31);
        QCOMPARE(gResultNo.mid(0, 30), column(bets, 1));
        QCOMPARE(wheelList(*wheel, 2), QStringLiteral("0-3-6-9-_-_-_-_-_-_")); // boxes untouched

        // Numbers in the grid's current order, after a sort.
        pick(ui.ms3, {1, 6, 1000});
        // Rows 1, 6 and 1000 hold 000, 005 and 999; after a descending sort the hand-over lists
        // them as 999, 005, 000.
        ui.ms3->sortRows(1, 1000, 0, 0, FlexGrid::SortOrder::NumericDescending);
        ui.cmdThree1->click();
        QCOMPARE(column(bets, 1), (QStringList{"999", "005", "000"}));
        QCOMPARE(column(bets, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(gResultNo, (QStringList{"999", "005", "000", ""}));
        QCOMPARE(wheelInfo(*wheel, 3)->text(), QStringLiteral("3"));
        QCOMPARE(pickedRowNumbers(ui.ms3).size(), 3);
    }

    void boxHandOvers()
    {
        storeDraws(kDraws);
        frmZxYiLou w;
        const Ui ui(w);
        ui.cmdOne1->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择单码！"));
        ui.cmdTwo1->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请先选择两位数！"));
        ui.cmdThree1->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请先选择三位数！"));
        QVERIFY(!frmWheel::instance());

        // Box rows 1, 4, 7 and 10 are the digits 0, 3, 6 and 9.
        pick(ui.ms1, {1, 4, 7, 10});
        ui.cmdOne1->click();
        frmWheel* wheel = frmWheel::instance();
        QVERIFY(wheel);
        FlexGrid* bets = wheelBets(*wheel);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(wheelList(*wheel, i), QStringLiteral("0-3-6-9-_-_-_-_-_-_"));
        QVERIFY(wheelType(*wheel, 4));
        // Every unordered triple with repeats from four digits: 6 * 5 * 4 / 6 = 20 bets.
        QCOMPARE(column(bets, 1), (QStringList{"000", "003", "006", "009", "033", "036", "039", "066", "069", "099",
                                               "333", "336", "339", "366", "369", "399", "666", "669", "699", "999"}));

        // Pairs 01 and 02: 19 bets, each box number once; the array keeps its candidate size.
        pick(ui.ms2, {2, 3});
        ui.cmdTwo1->click();
        QCOMPARE(bets->rows(), 20);
        QCOMPARE(wheelInfo(*wheel, 3)->text(), QStringLiteral("19"));
        QCOMPARE(bets->textMatrix(19, 0), QStringLiteral("19"));
        QCOMPARE(gResultNo.size(), 21);
        QCOMPARE(gResultNo.mid(0, 19), column(bets, 1));
        QVERIFY(gResultNo[19].isEmpty() && gResultNo[20].isEmpty());

        pick(ui.ms3, {2});
        ui.cmdThree1->click();
        QCOMPARE(column(bets, 1), QStringList{"001"});
        QCOMPARE(wheelInfo(*wheel, 1)->text(), QString());
    }

    void handOverRefusedWhileTheBetListIsBusy()
    {
        storeDraws(kDraws);
        frmZxYiLou w;
        const Ui ui(w);
        frmWheel* wheel = frmWheel::openInstance();
        QVERIFY(wheel);
        FlexGrid* bets = wheelBets(*wheel);
        pick(ui.ms1, {2});
        pick(ui.ms3, {5});
        bool ran = false;
        int rowsDuring = 0;
        QString boxDuring;
        // The zero-delay timer can fire while the wheel's click is still running only if that work
        // spins the event loop; `ran` records that it fired during the BusyGuard.
        QTimer::singleShot(0, &w, [&] {
            ran = BusyGuard::isBusy();
            ui.cmdThree1->click();
            ui.cmdOne1->click();
            rowsDuring = bets->rows();
            boxDuring = wheelList(*wheel, 0);
        });
        control<XpCmdButton>(wheel, "cmdSelectNo")->click();
        QVERIFY(ran);
        // Each of the two hand-over clicks is refused with the busy notice, so there are two
        // boxes.
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("正在处理,请稍候..."));
        QCOMPARE(rowsDuring, 1001);
        QCOMPARE(boxDuring, QStringLiteral("0-1-2-3-4-5-6-7-8-9"));
        QCOMPARE(bets->rows(), 1001);
        // The bet list keeps the 1000 bets from the wheel's own run, untouched by the refused
        // hand-overs.
        QCOMPARE(wheelInfo(*wheel, 3)->text(), QStringLiteral("1000"));
    }
};

QTEST_MAIN(OmissionPickWindowsTest)
#include "omission_pick_windows_test.moc"
