/*
 * Tests the grid popup commands: block text, copy, export, sort, row deletion, the edit dialog,
 * the popup menu with its enable rules, and what happens once the stored grid is gone. Every
 * command acts on the global gPopupGrid, so each test sets it first. Bet-grid tests go through
 * FakeHost, which registers itself as the BetListHost for its lifetime, so the commands reach its
 * grid, gResultNo and its counters. Dialogs and the menu are modal, so each is driven by a
 * whenModal handler that is set up before the command that opens it.
 */
#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_grid_edit.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "grid_rows.h"
#include "modal_driver.h"
#include "shell/gui/frm_main.h"
#include "test_env.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {
using testenv::control;
using testgrid::column;
using testgrid::fill;

// Text1 holds the bet, Text2 the serial.
QLineEdit* box(const frmGridEdit& d, const char* name)
{
    return control<QLineEdit>(d, name);
}

// Presses the named command button of the edit dialog with a left click, as a user would.
void click(const frmGridEdit& d, const char* button)
{
    QTest::mouseClick(control<XpCmdButton>(d, button), Qt::LeftButton);
}

// The selection window's side of the bet-list items, over a real grid.
class FakeHost : public BetListHost
{
public:
    // Column 0 holds serials and column 1 the bets, with no fixed column; the host is registered
    // here so the popup commands can call back into this object.
    FakeHost()
    {
        grid.setFixedCols(0);
        grid.setFormatString(QStringLiteral("<序号  |<号码  "));
        setBetListHost(this);
    }
    // Unregisters so a later test cannot reach a destroyed host through the global.
    ~FakeHost() override { setBetListHost(nullptr); }

    // Fills the rows, mirrors them into gResultNo and sets the count text; four bets give "4".
    void load(const QStringList& bets)
    {
        testgrid::setBetRows(grid, bets);
        ReadGridData();
        resultCount = QString::number(bets.size());
    }

    FlexGrid* betGrid() const override { return &grid; }
    // Only counted, so a test can check that the menu's 清除过滤标记 item reached the host.
    void DelTag() override { ++delTags; }
    void UnDelFilterTag() override { ++unDelTags; }
    // gResultNo gets one slot per grid row and slot r-1 takes row r's bet, so a header plus three
    // rows gives four slots with the last one empty; when only the header is left, one empty body
    // row is added back, which the delete-all test relies on.
    void ReadGridData() override
    {
        gResultNo = QStringList(grid.rows());
        for (int r = 1; r < grid.rows(); ++r)
            gResultNo[r - 1] = grid.textMatrix(r, 1);
        if (grid.rows() == 1)
            grid.setRows(2);
    }
    void setResultCount(const QString& text) override { resultCount = text; }
    // The edit dialog is placed from the grid's top-left corner in screen coordinates.
    QPoint editDialogOrigin() const override { return grid.mapToGlobal(QPoint(0, 0)); }

    // Mutable because betGrid is const yet hands out a pointer the commands change.
    mutable FlexGrid grid;
    QString resultCount;
    int delTags = 0;
    int unDelTags = 0;
};

// An export writes the block text followed by this one extra line end.
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

class GridPopupTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test slot so the globals and the recorded message boxes start out empty.
    void init()
    {
        testenv::reset();
        MessageBox::clearShown();
    }

    // Cells are joined with tabs and rows end in CRLF, with the selected columns' header cells
    // first; spaces and a \r inside a cell are kept as they are.
    void blockTextTakesTheSelectedBlockWithItsHeaderCells()
    {
        FlexGrid g;
        fill(g, {QStringLiteral("期号"), QStringLiteral("和值 "), QStringLiteral("跨度\r度"), QStringLiteral(" x ")},
             {{"2002001", " 1", "2", "3"}, {"2002002", "4", "", "6"}, {"2002003", "7", "8", "9 "}});
        const QString expected =
            QStringLiteral("和值 \t跨度\r度\t x \r\n") + QStringLiteral("4\t\t6\r\n") + QStringLiteral("7\t8\t9 \r\n");
        // Dragged top-left to bottom-right and bottom-right to top-left.
        g.select(2, 1, 3, 3);
        QCOMPARE(BlockText(&g), expected);
        // The same block dragged the other way round gives the same text, and the grid keeps the
        // corners in the order they were given.
        g.select(3, 3, 2, 1);
        QCOMPARE(BlockText(&g), expected);
        QCOMPARE((QList<int>{g.row(), g.col(), g.rowSel(), g.colSel()}), (QList<int>{3, 3, 2, 1}));
        // One cell.
        g.select(1, 1, 1, 1);
        QCOMPARE(BlockText(&g), QStringLiteral("和值 \r\n 1\r\n"));
    }

    // With 位置 as the header of column 0, the selection is ignored: every column is taken, plus
    // only the rows whose column-0 cell is exactly yellow.
    void blockTextOfAnOmissionGridTakesTheYellowRows()
    {
        FlexGrid g;
        QList<QStringList> rows;
        for (int r = 1; r <= 9; ++r)
            rows << QStringList{QStringLiteral("百十"), QStringLiteral("%1%1").arg(r), QString::number(r * 3)};
        fill(g, {QStringLiteral("位置"), QStringLiteral("两码"), QStringLiteral("出现次数")}, rows);
        g.select(1, 1, 2, 2);
        QCOMPARE(BlockText(&g), QStringLiteral("位置\t两码\t出现次数\r\n"));

        g.setRowBackColor(3, rt::colour::Yellow);
        g.setRowBackColor(7, rt::colour::Yellow);
        g.setCellBackColor(5, 1, rt::colour::Yellow); // not column 0: not picked
        g.setCellBackColor(6, 0, qRgb(255, 255, 1));  // not exactly yellow
        g.setRowBackColor(1, qRgb(200, 255, 255));
        g.select(1, 1, 2, 2);
        // Rows 3 and 7 hold 33 with 3*3=9 and 77 with 7*3=21; the cell marked in column 1, the
        // nearly yellow cell and the row in another colour are all left out.
        QCOMPARE(BlockText(&g), QStringLiteral("位置\t两码\t出现次数\r\n百十\t33\t9\r\n百十\t77\t21\r\n"));
        // Reading the colours leaves the current cell in column 0 of the last row.
        QCOMPARE((QList<int>{g.row(), g.col(), g.rowSel(), g.colSel()}), (QList<int>{9, 0, 9, 0}));

        // The three-digit table is told by column 0.
        FlexGrid three;
        // No select call is made here; with 三码 in column 0, only the yellow row 2 is taken.
        fill(three, {QStringLiteral("三码"), QStringLiteral("次数")}, {{"012", "4"}, {"013", "2"}});
        three.setRowBackColor(2, rt::colour::Yellow);
        QCOMPARE(BlockText(&three), QStringLiteral("三码\t次数\r\n013\t2\r\n"));
    }

    // Copy and export take the same text; row 2 is taken because it is yellow under the 单码 header.
    void copyAndExportWriteTheBlockText()
    {
        FlexGrid g;
        fill(g, {QStringLiteral("单码"), "b"}, {{"1", "x"}, {"2", "y"}});
        g.setRowBackColor(2, rt::colour::Yellow);
        gPopupGrid = &g;
        const QString text = QStringLiteral("单码\tb\r\n2\ty\r\n");

        GridCopyCommand();
        QCOMPARE(QApplication::clipboard()->text(), text);

        const QString path = testenv::programDir() + QStringLiteral("/导出.txt");
        // Gives the next save dialog its answer, so the export writes to this path with no user.
        FileDialog::setNextFileName(path);
        GridExportCommand();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QString(text + kCrLf).toUtf8());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));

        // Cancelled: nothing happens, nothing is said.
        MessageBox::clearShown();
        // No name is queued this time, so the dialog returns without a file and no message
        // appears.
        GridExportCommand();
        QVERIFY(MessageBox::shown().empty());

        // A file that cannot be written: a message, never "导出完成！".
        FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/no/such/folder/x.txt"));
        // The folder does not exist, so the write fails and exactly one critical message is shown.
        GridExportCommand();
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Critical);
        QVERIFY(MessageBox::lastText() != QStringLiteral("导出完成！"));
    }

    // The sort follows the current cell's column: 100, 9 and 10 come out as 9, 10, 100, which a
    // text order would not give.
    void sortCommandIsNumericOrTextByTheCurrentCell()
    {
        FlexGrid g;
        fill(g, {QStringLiteral("类别"), QStringLiteral("次数")},
             {{QStringLiteral("和值2"), "100"}, {QStringLiteral("和值10"), "9"}, {QStringLiteral("大"), "10"}});
        g.setCellBackColor(1, 0, rt::colour::Yellow);
        gPopupGrid = &g;
        g.select(2, 1, 2, 1);
        GridSortCommand(true);
        QCOMPARE(column(g, 1), (QStringList{"9", "10", "100"}));
        // The yellow mark travels with its row: row 1 (和值2, 100) ends up as row 3.
        QCOMPARE(g.cellBackColor(3, 0), std::optional<QRgb>(rt::colour::Yellow));
        g.select(1, 0, 1, 0);
        GridSortCommand(false); // Chinese text: text sort, last to first
        QCOMPARE(column(g, 0), (QStringList{QStringLiteral("和值2"), QStringLiteral("和值10"), QStringLiteral("大")}));
        GridSortCommand(true);
        QCOMPARE(column(g, 0), (QStringList{QStringLiteral("大"), QStringLiteral("和值10"), QStringLiteral("和值2")}));
    }

    // Sorting the bet grid descending moves the serials with their rows, then gResultNo is rebuilt
    // from the grid and the count text is set again.
    void sortOfTheBetGridRebuildsTheBetList()
    {
        FakeHost host;
        host.load({"123", "905", "047", "561"});
        host.grid.setTextMatrix(2, 0, QStringLiteral("×2"));
        gPopupGrid = &host.grid;
        host.grid.select(1, 1, 1, 1);
        GridSortCommand(false);
        QCOMPARE(column(host.grid, 1), (QStringList{"905", "561", "123", "047"}));
        QCOMPARE(column(host.grid, 0), (QStringList{QStringLiteral("×2"), "4", "1", "3"}));
        QCOMPARE(gResultNo.mid(0, 4), (QStringList{"905", "561", "123", "047"}));
        QCOMPARE(host.resultCount, QStringLiteral("4"));

        // Serials numerically: the marked one below every number.
        host.grid.select(2, 0, 2, 0);
        GridSortCommand(true);
        QCOMPARE(column(host.grid, 0), (QStringList{QStringLiteral("×2"), "1", "3", "4"}));
        QCOMPARE(gResultNo.mid(0, 4), (QStringList{"905", "123", "047", "561"}));
    }

    // Ten bets, each one digit written three times, so bet 10 reads 000.
    void deletingRowsTwoToFourOfTenBets()
    {
        FakeHost host;
        QStringList list;
        for (int i = 1; i <= 10; ++i)
            list << QStringLiteral("%1%1%1").arg(i % 10);
        host.load(list);
        gPopupGrid = &host.grid;
        // The anchor and the current row are given bottom to top; rows 2 to 4 go, leaving a header
        // plus 7 rows, and the serials are not renumbered.
        host.grid.select(4, 1, 2, 0);
        GridDeleteRowsCommand();
        QCOMPARE(host.grid.rows(), 8);
        QCOMPARE(column(host.grid, 0), (QStringList{"1", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(gResultNo.mid(0, 7), (QStringList{"111", "555", "666", "777", "888", "999", "000"}));
        QCOMPARE(host.resultCount, QStringLiteral("7"));
        QCOMPARE(host.grid.row(), 2);

        // Every bet: the grid keeps one empty row and the count says 0.
        host.grid.select(1, 0, 7, 1);
        GridDeleteRowsCommand();
        QCOMPARE(host.grid.rows(), 2);
        QCOMPARE(host.grid.textMatrix(1, 1), QString());
        QCOMPARE(host.resultCount, QStringLiteral("0"));
        QCOMPARE(host.grid.textMatrix(0, 1), QStringLiteral("号码  "));
    }

    void editCancelAndSave()
    {
        FakeHost host;
        host.load({"123", "456", "789"});
        gPopupGrid = &host.grid;
        host.grid.select(2, 1, 2, 1);
        // The stale value shows that even a cancelled edit rereads gResultNo from the grid.
        gResultNo[1] = QStringLiteral("stale");

        // Text2 shows row 2's serial and Text1 its bet; command2 closes the dialog without
        // writing.
        const auto cancel = testenv::whenModal<frmGridEdit>(QStringLiteral("the edit dialog"), [](frmGridEdit& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("编辑表格数据"));
            QCOMPARE(box(d, "Text2")->text(), QStringLiteral("2"));
            QCOMPARE(box(d, "Text1")->text(), QStringLiteral("456"));
            box(d, "Text1")->setText(QStringLiteral("999"));
            click(d, "command2");
        });
        GridEditCommand();
        QVERIFY(cancel.ran());
        QCOMPARE(host.grid.textMatrix(2, 1), QStringLiteral("456"));
        QCOMPARE(gResultNo[1], QStringLiteral("456"));

        // Saving: a bet that is not exactly three digits is refused and the
        // dialog stays; then a good one is written with the serial as typed.
        const auto save = testenv::whenModal<frmGridEdit>(QStringLiteral("the edit dialog"), [](frmGridEdit& d) {
            // Two digits, four digits, a letter, full-width digits and a leading space are each
            // refused with exactly one message, and the dialog stays open.
            for (const char* bad : {"12", "1234", "12a", "１２３", " 123"}) {
                MessageBox::clearShown();
                box(d, "Text1")->setText(QString::fromUtf8(bad));
                click(d, "command1");
                QVERIFY2(d.isVisible(), bad);
                QCOMPARE(MessageBox::shown().size(), std::size_t(1));
            }
            // The serial is written as typed, even when it is not a number.
            box(d, "Text2")->setText(QStringLiteral("×2"));
            box(d, "Text1")->setText(QStringLiteral("358"));
            click(d, "command1");
        });
        GridEditCommand();
        QVERIFY(save.ran());
        QCOMPARE(host.grid.rowTexts(2), (QStringList{QStringLiteral("×2"), "358"}));
        QCOMPARE(gResultNo[1], QStringLiteral("358"));
        QCOMPARE(host.grid.row(), 2);

        // Header row or an empty current cell: no dialog.
        host.grid.select(1, 1, 1, 1);
        host.grid.setTextMatrix(1, 1, QString());
        GridEditCommand();
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The menu is one shared instance owned by the main window, with its items in this order.
    void theMainWindowsMenuAndItsEnableRules()
    {
        frmMain w;
        GridPopupMenu* menu = GridPopupMenu::instance();
        QCOMPARE(menu->parent(), &w);
        QCOMPARE(menu->objectName(), QStringLiteral("mnuPopup"));
        QCOMPARE(menu->title(), QStringLiteral("弹出式菜单"));
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
        QCOMPARE(items,
                 (QStringList{QStringLiteral("m_copy=复制选定块(&C)"), QStringLiteral("m_savetxt=导出选定块(&O)"), "-",
                              QStringLiteral("m_deltag=清除过滤标记(&G)"), QStringLiteral("m_deleterow=删除选定行(&F)"),
                              QStringLiteral("m_edit=编辑数据(&E)"), QStringLiteral("m_undeltag=反向删除(&U)"), "-",
                              QStringLiteral("m_sortasc=升序排列(&A)"), QStringLiteral("m_sortdesc=降序排列(&D)")}));

        FakeHost host;
        host.load({"321", "123"});
        FlexGrid other;
        fill(other, {"a"}, {{"3"}, {"1"}, {"2"}});
        other.select(1, 0, 1, 0);

        // Drives the open menu: checks the enabled items, then picks one by its key.
        auto choose = [menu](Qt::Key key, bool betItems) {
            return testenv::whenModal<GridPopupMenu>(QStringLiteral("the grid's menu"), [=](GridPopupMenu& m) {
                QCOMPARE(&m, menu);
                for (const char* name : {"m_copy", "m_savetxt", "m_sortasc", "m_sortdesc"})
                    QVERIFY(m.item(QString::fromLatin1(name))->isEnabled());
                for (const char* name : {"m_deltag", "m_deleterow", "m_edit", "m_undeltag"})
                    QCOMPARE(m.item(QString::fromLatin1(name))->isEnabled(), betItems);
                QTest::keyClick(&m, key);
            });
        };
        // Key A is the &A of 升序排列, so the other grid gets sorted ascending.
        const auto sortAscending = choose(Qt::Key_A, false);
        ShowGridPopup(&other, QPoint(10, 10), false);
        QVERIFY(sortAscending.ran());
        QCOMPARE(gPopupGrid.data(), &other);
        QCOMPARE(column(other, 0), (QStringList{"1", "2", "3"}));

        const auto clearTags = choose(Qt::Key_G, true);
        // Passing true enables the bet items, and G (清除过滤标记) calls the host's DelTag once.
        ShowGridPopup(&host.grid, QPoint(10, 10), true);
        QVERIFY(clearTags.ran());
        QCOMPARE(host.delTags, 1);
        QCOMPARE(gPopupGrid.data(), &host.grid);

        // An empty bet list shows no menu and keeps the grid stored before.
        gPopupGrid = &other;
        // Emptying row 1's serial makes the list count as empty, so no menu is shown and
        // gPopupGrid is left unchanged.
        host.grid.setTextMatrix(1, 0, QString());
        ShowGridPopup(&host.grid, QPoint(10, 10), true);
        QCOMPARE(gPopupGrid.data(), &other);
    }

    // gPopupGrid becomes null when its grid is deleted, and every command then returns without a
    // message.
    void aClosedWindowsGridIsNeverTouched()
    {
        auto* g = new FlexGrid;
        fill(*g, {"a"}, {{"1"}});
        gPopupGrid = g;
        delete g;
        QVERIFY(!gPopupGrid);
        GridCopyCommand();
        GridExportCommand();
        GridDeleteRowsCommand();
        GridSortCommand(true);
        GridEditCommand();
        QVERIFY(MessageBox::shown().empty());
    }
};

// QTEST_MAIN creates the application object, which the clipboard and the widgets need.
QTEST_MAIN(GridPopupTest)
#include "grid_popup_test.moc"
