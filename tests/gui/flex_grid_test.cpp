/*
 * Exercises FlexGrid, a grid addressed by row and column in which the fixed rows and columns
 * count, through both its own cell calls and the Qt model and headers it hands to the view. Grid
 * row 0 is the header row and shows as horizontal header data, a fixed column's texts show as
 * vertical header data, and model indices start at the first non-fixed row and column. The tests
 * cover format strings, header line breaks, sorting, mouse presses, row edits, deferred redraw and
 * scrolling; each starts from a reset test environment and builds its own grid.
 */
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "grid_rows.h"
#include "test_env.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {
using testgrid::column;
using testgrid::fill;

// Converts grid coordinates to the model index by subtracting the fixed rows and columns, then
// returns the centre of that cell in viewport coordinates, where the mouse events are sent; with
// one fixed row, grid row 2 is model row 1.
QPoint cellCentre(FlexGrid& g, int row, int col)
{
    return g.visualRect(g.model()->index(row - g.fixedRows(), col - g.fixedCols())).center();
}
} // namespace

class FlexGridTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testenv::reset(); }

    void formatStringSetsHeaderAndAlignment()
    {
        FlexGrid g;
        // With no fixed column all three format columns are data columns, so model column c
        // reaches each of them.
        g.setFixedCols(0);
        // Each column gives one alignment marker, '<' left, '^' centred, '>' right, then its
        // header text with trailing blanks kept; '|' separates the columns.
        g.setFormatString(QStringLiteral("<序号  |^号码  |>x"));
        QCOMPARE(g.cols(), 3);
        QCOMPARE(g.rowTexts(0), (QStringList{QStringLiteral("序号  "), QStringLiteral("号码  "), QStringLiteral("x")}));
        g.setRows(2);
        const auto align = [&](int c) {
            return Qt::Alignment(g.model()->index(0, c).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        };
        QCOMPARE(align(0), Qt::AlignLeft);
        QCOMPARE(align(1), Qt::AlignHCenter);
        QCOMPARE(align(2), Qt::AlignRight);
    }

    void fixedColumnShowsItsTextsAndColours()
    {
        FlexGrid g; // one fixed row and one fixed column, as the import preview has
        g.setFormatString(QStringLiteral("^   期  号   |<开奖号码"));
        g.setRows(3);
        // Grid column 0 is the fixed column: its text in row 1 becomes the vertical header of
        // model row 0, and grid column 1 becomes model column 0, hence one model column.
        g.setTextMatrix(1, 0, QStringLiteral("2002001"));
        g.setTextMatrix(1, 1, QStringLiteral("358"));
        // One call colours both the fixed cell's header and the data cell of that row.
        g.setRowBackColor(1, qRgb(250, 171, 134));
        QCOMPARE(g.model()->columnCount(), 1);
        QCOMPARE(g.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("2002001"));
        QCOMPARE(g.model()->headerData(0, Qt::Vertical, Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(250, 171, 134));
        QCOMPARE(g.model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(250, 171, 134));
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("开奖号码"));
        // The format string sizes the columns to their header texts, blanks included.
        QVERIFY(g.colWidth(0) > g.fontMetrics().horizontalAdvance(QStringLiteral("期  号")));
    }

    void carriageReturnInHeaderIsShownAsLineBreakAndKept()
    {
        FlexGrid g;
        const QString two = QStringLiteral("当前连续两期遗漏和/\r最大连续两期遗漏和");
        fill(g, {QStringLiteral("类  别"), two}, {{QStringLiteral("和值0"), QStringLiteral("1")}});
        // textMatrix returns the carriage return as written; only the header data the view shows
        // replaces it with a line feed.
        QCOMPARE(g.textMatrix(0, 1), two);
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("当前连续两期遗漏和/\n最大连续两期遗漏和"));
        // The header band grows to the two lines.
        g.show();
        QVERIFY(g.horizontalHeader()->height() >= 2 * g.fontMetrics().height());
    }

    void numericSortReadsTheLeadingNumber()
    {
        FlexGrid g;
        fill(g, {QStringLiteral("v")}, {{"100"}, {"1040"}, {"9"}, {"360"}, {"10"}});
        // Rows 1 to 5, key columns 0 to 0. Text order would put "10" before "9"; numeric order
        // compares the values.
        g.sortRows(1, 5, 0, 0, FlexGrid::SortOrder::NumericAscending);
        QCOMPARE(column(g, 0), (QStringList{"9", "10", "100", "360", "1040"}));
        g.sortRows(1, 5, 0, 0, FlexGrid::SortOrder::NumericDescending);
        QCOMPARE(column(g, 0), (QStringList{"1040", "360", "100", "10", "9"}));

        // Percentages, ratios and marked serials: a text without a number
        // sorts below every number, whatever the direction.
        fill(g, {QStringLiteral("v")},
             {{"3.57%"}, {QStringLiteral("×2")}, {"16/7"}, {"-1"}, {"12.5%"}, {QStringLiteral("×1")}, {"0"}});
        // "16/7" ranks by its leading 16, above 12.5 and 3.57; the two texts without a number keep
        // their input order, first when ascending and last when descending.
        g.sortRows(1, 7, 0, 0, FlexGrid::SortOrder::NumericAscending);
        QCOMPARE(column(g, 0),
                 (QStringList{QStringLiteral("×2"), QStringLiteral("×1"), "-1", "0", "3.57%", "12.5%", "16/7"}));
        g.sortRows(1, 7, 0, 0, FlexGrid::SortOrder::NumericDescending);
        QCOMPARE(column(g, 0),
                 (QStringList{"16/7", "12.5%", "3.57%", "0", "-1", QStringLiteral("×2"), QStringLiteral("×1")}));
    }

    void textSortIgnoresCaseAndCollatesChinese()
    {
        FlexGrid g;
        fill(g, {QStringLiteral("v")},
             {{QStringLiteral("十位")}, {"b"}, {QStringLiteral("百位")}, {"A"}, {QStringLiteral("个位")}, {"a"}});
        g.sortRows(1, 6, 0, 0, FlexGrid::SortOrder::TextAscending);
        // Pinyin order (百 bai < 个 ge < 十 shi, Han before Latin in Chinese
        // collation); "A" and "a" are equal and keep their order.
        QCOMPARE(column(g, 0),
                 (QStringList{QStringLiteral("百位"), QStringLiteral("个位"), QStringLiteral("十位"), "A", "a", "b"}));
        // Descending reverses the keys, but the equal "A" and "a" still keep their input order.
        g.sortRows(1, 6, 0, 0, FlexGrid::SortOrder::TextDescending);
        QCOMPARE(column(g, 0),
                 (QStringList{"b", "A", "a", QStringLiteral("十位"), QStringLiteral("个位"), QStringLiteral("百位")}));
    }

    void sortMovesWholeRowsWithColoursOverTheSelectedRangeAndKeys()
    {
        FlexGrid g;
        fill(g, {"k1", "k2", "x"},
             {{"2", "b", "r1"}, {"1", "z", "r2"}, {"2", "a", "r3"}, {"1", "y", "r4"}, {"0", "0", "r5"}});
        g.setRowBackColor(1, rt::colour::Yellow);
        g.setCellForeColor(1, 2, rt::colour::Red);
        g.setCellBold(4, 0, true);
        // Rows 1..4 on the key columns 0..1 (row 5 stays where it is); the
        // selection given from the bottom-right corner.
        g.select(4, 1, 1, 0);
        // Keys (k1, k2): r1 (2,b), r2 (1,z), r3 (2,a), r4 (1,y), so ascending gives r4, r2, r3,
        // r1, with k2 breaking the ties; r5 lies outside the selected rows and stays last.
        g.sort(FlexGrid::SortOrder::TextAscending);
        QCOMPARE(column(g, 2), (QStringList{"r4", "r2", "r3", "r1", "r5"}));
        // r1 moved from row 1 to row 4 and took its yellow row and red cell along; r4's bold cell
        // moved to row 1, which has no background.
        QCOMPARE(g.cellBackColor(4, 0), std::optional<QRgb>(rt::colour::Yellow));
        QCOMPARE(g.cellBackColor(4, 2), std::optional<QRgb>(rt::colour::Yellow));
        QCOMPARE(g.cellForeColor(4, 2), std::optional<QRgb>(rt::colour::Red));
        QVERIFY(g.cellBold(1, 0));
        QVERIFY(!g.cellBackColor(1, 0));

        // Row == RowSel: every data row, the header row never.
        g.select(2, 2, 2, 2);
        g.sort(FlexGrid::SortOrder::TextDescending);
        // With a single selected cell the sort takes every data row, keyed by column 2, the
        // selected column; the header "x" stays in row 0.
        QCOMPARE(column(g, 2), (QStringList{"r5", "r4", "r3", "r2", "r1"}));
        QCOMPARE(g.textMatrix(0, 2), QStringLiteral("x"));
    }

    void leftPressMovesTheCurrentCellRightPressMovesNothing()
    {
        FlexGrid g;
        QList<QStringList> rows;
        for (int r = 1; r <= 6; ++r)
            rows << QStringList{QString::number(r), QStringLiteral("x%1").arg(r)};
        fill(g, {"a", "b"}, rows);
        g.resize(300, 300);
        g.show();
        // Waits until the grid is on screen so the cell rectangles are laid out and the presses
        // land on the intended cells.
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy pressed(&g, &FlexGrid::mousePressed);
        QSignalSpy right(&g, &FlexGrid::rightPressed);

        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cellCentre(g, 2, 0));
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), 0);
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, cellCentre(g, 2, 0));
        QTest::mousePress(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(g, 5, 1));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(g, 5, 1));
        // A shift press keeps the current cell as the anchor and moves only the selection's far
        // corner.
        QCOMPARE((QList<int>{g.row(), g.col(), g.rowSel(), g.colSel()}), (QList<int>{2, 0, 5, 1}));
        // mousePressed fires once per press and carries the button as its first argument.
        QCOMPARE(pressed.size(), 2);
        QCOMPARE(pressed.last().at(0).value<Qt::MouseButton>(), Qt::LeftButton);

        QTest::mousePress(g.viewport(), Qt::RightButton, {}, cellCentre(g, 6, 1));
        QTest::mouseRelease(g.viewport(), Qt::RightButton, {}, cellCentre(g, 6, 1));
        // A right press moves neither the current cell nor the selection, fires mousePressed with
        // the right button, and rightPressed once with the press point in global coordinates.
        QCOMPARE((QList<int>{g.row(), g.col(), g.rowSel(), g.colSel()}), (QList<int>{2, 0, 5, 1}));
        QCOMPARE(right.size(), 1);
        QCOMPARE(pressed.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(right.first().at(0).toPoint(), g.viewport()->mapToGlobal(cellCentre(g, 6, 1)));

        // On the header too.
        QTest::mousePress(g.horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // A right press on the header also fires rightPressed and leaves the current row alone.
        QCOMPARE(right.size(), 2);
        QCOMPARE(g.row(), 2);
    }

    void structureEditsKeepTheHeaderAndTheCurrentCellInside()
    {
        FlexGrid g;
        fill(g, {"a"}, {{"1"}, {"2"}, {"3"}});
        // Row 0 is the header and cannot be removed; removing data row 1 shifts the others up.
        QVERIFY(!g.removeItem(0));
        QVERIFY(g.removeItem(1));
        QCOMPARE(column(g, 0), (QStringList{"2", "3"}));
        g.setRow(2);
        // Removing the current row when it is the last one moves the current row to the new last
        // row.
        QVERIFY(g.removeItem(2));
        QCOMPARE(g.row(), 1);
        QVERIFY(g.removeItem(1));
        QCOMPARE(g.rows(), 1);
        // With only the header left the current row is 0 and there is no row 1 to remove.
        QCOMPARE(g.row(), 0);
        QVERIFY(!g.removeItem(1));
        g.setRows(4);
        // Adding rows again puts the current row back on the first data row.
        QCOMPARE(g.row(), 1);

        // Clear empties texts and colours, the size stays.
        g.setTextMatrix(2, 0, QStringLiteral("t"));
        g.setCellBackColor(2, 0, rt::colour::Red);
        g.clear();
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.textMatrix(0, 0), QString());
        QVERIFY(!g.cellBackColor(2, 0));
    }

    void redrawOffDefersThePaintedModel()
    {
        FlexGrid g;
        fill(g, {"a", "b"}, {{"1", "2"}});
        g.setRedraw(false);
        g.setRows(51);
        g.setTextMatrix(50, 1, QStringLiteral("last"));
        // With redraw off the grid's own cells change at once, while the model the view paints
        // keeps its old single data row.
        QCOMPARE(g.textMatrix(50, 1), QStringLiteral("last"));
        QCOMPARE(g.model()->rowCount(), 1);
        g.setRedraw(true);
        // Turning redraw on publishes the 51 grid rows as 50 model rows, grid row 50 being model
        // row 49.
        QCOMPARE(g.model()->rowCount(), 50);
        QCOMPARE(g.model()->index(49, 1).data().toString(), QStringLiteral("last"));
    }

    void topRowScrollsTheDataRows()
    {
        FlexGrid g;
        QList<QStringList> rows;
        for (int r = 1; r <= 100; ++r)
            rows << QStringList{QString::number(r)};
        fill(g, {"a"}, rows);
        g.resize(200, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // topRow counts grid rows, so the first data row below the header is 1; a hundred rows in
        // a 200-pixel window leave room to scroll to row 60.
        QCOMPARE(g.topRow(), 1);
        g.setTopRow(60);
        QCOMPARE(g.topRow(), 60);
    }
};

QTEST_MAIN(FlexGridTest)
#include "flex_grid_test.moc"
