/*
 * Checks the omission-list window frmYiLouList against draws written under kPlay. It covers which
 * of the 44 list buttons and four number-type buttons build which rows in the grid MSFG1, how the
 * period box limits the draws analysed, and what the toolbar's refresh, export, print and close
 * do. A click on a list button builds its list at once. Typing a period or checking a number type
 * takes effect only at the next refresh or list click. Most slots use fixture(), whose few
 * repeated numbers keep the counts, rates and omission spans easy to trace by hand.
 */
#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "controls.h"
#include "layout_checks.h"
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/gui/frm_yi_lou_list.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

using testenv::control;

// init sets gTableName to this name, so the window reads the same table storeDraws writes.
const QString kPlay = QStringLiteral("全国3D彩");

FlexGrid* grid(const frmYiLouList& w)
{
    return control<FlexGrid>(w, "MSFG1");
}

QComboBox* periodCombo(const frmYiLouList& w)
{
    return control<QComboBox>(w, "cboLS");
}

QTabWidget* tabs(const frmYiLouList& w)
{
    return control<QTabWidget>(w, "SSTab1");
}

// The list buttons Option1(0-43) and the number type buttons opType(0-3).
QRadioButton* option(const frmYiLouList& w, int index)
{
    return control<QRadioButton>(w, "Option1", index);
}

QRadioButton* numberType(const frmYiLouList& w, int index)
{
    return control<QRadioButton>(w, "opType", index);
}

// 30 draws: the sums of 958 (22) in draws 1, 11 and 21; 112 (组三) in draws 5 and 25.
Draws fixture()
{
    Draws d;
    for (int i = 0; i < 30; ++i) {
        QString n = QStringLiteral("123");
        if (i % 10 == 0)
            n = QStringLiteral("958");
        if (i % 20 == 4)
            n = QStringLiteral("112");
        d.push_back(Draw{2024001 + i, n, {}, {}, {}});
    }
    return d;
}

void storeDraws(const Draws& draws)
{
    testenv::createDatabase();
    DrawDatabase db;
    // insertDraws must report every draw as written.
    QCOMPARE(db.insertDraws(kPlay, draws), int(draws.size()));
}

int hitsInAllRows(FlexGrid* g)
{
    int total = 0;
    // Row 0 is the header and column 1 holds each row's hit count. The total equals the draws
    // analysed whenever each draw falls in exactly one row.
    for (int r = 1; r < g->rows(); ++r)
        total += g->textMatrix(r, 1).toInt();
    return total;
}

QStringList cells(FlexGrid* g, int r)
{
    return g->rowTexts(r);
}

void clickList(frmYiLouList& w, int index)
{
    QRadioButton* b = option(w, index);
    // Shows the page that holds the button first, since a button on a hidden page takes no click.
    for (int t = 0; t < tabs(w)->count(); ++t)
        if (tabs(w)->widget(t)->isAncestorOf(b))
            tabs(w)->setCurrentIndex(t);
    // x 8 at mid height lands on the button's left edge, by its indicator.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

void typePeriod(frmYiLouList& w, const QString& text)
{
    // setEditText goes around the typing filter, so texts such as '12.5' or 'abc' reach refresh as
    // they are.
    periodCombo(w)->setEditText(text);
}

// The toolbar button of `key` ("refresh", "export", "print", "close"), pressed.
// The toolbar lays out its buttons only when the window is shown.
void press(const frmYiLouList& w, const char* key)
{
    testenv::press(control<QAction>(w, key));
}

} // namespace

class FrmYiLouListTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The registry is reset because some slots open windows through the main menu. The table
        // name and digit count are set again after slots that change them.
        testenv::reset();
        WindowRegistry::instance().reset();
        MessageBox::clearShown();
        gTableName = kPlay;
        gNoNum = 3;
    }

    void opensOnTheSumListOverAllDraws()
    {
        storeDraws(fixture());
        frmYiLouList w;
        QCOMPARE(w.windowTitle(), QStringLiteral("遗漏列表"));
        QCOMPARE(periodCombo(w)->currentText(), QStringLiteral("全部"));
        // 全部 plus 19 periods, running up to 100 at index 10 and 1000 at index 19.
        QCOMPARE(periodCombo(w)->count(), 20);
        QCOMPARE(periodCombo(w)->itemText(10), QStringLiteral("100"));
        QCOMPARE(periodCombo(w)->itemText(19), QStringLiteral("1000"));
        QVERIFY(numberType(w, 0)->isChecked());
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(tabs(w)->currentIndex(), 0);
        QCOMPARE(tabs(w)->tabText(2), QStringLiteral("遗三"));
        QCOMPARE(control<QComboBox>(w, "cboYL", 0)->currentText(), QStringLiteral("大小"));
        QCOMPARE(control<QComboBox>(w, "cboYL", 2)->currentText(), QStringLiteral("奇偶"));

        // The 44 buttons: captions, pages, and enabled exactly when their list is built.
        QCOMPARE(option(w, 3)->text(), QStringLiteral("偶数和 "));
        QCOMPARE(option(w, 43)->text(), QStringLiteral("自选遗漏"));
        QVERIFY(tabs(w)->widget(0)->isAncestorOf(option(w, 19)));
        QVERIFY(tabs(w)->widget(1)->isAncestorOf(option(w, 20)));
        QVERIFY(tabs(w)->widget(1)->isAncestorOf(option(w, 39)));
        QVERIFY(tabs(w)->widget(2)->isAncestorOf(option(w, 40)));
        // Each button is enabled exactly when the catalogue has its list, and lists 0 to 17 are
        // always there.
        for (int i = 0; i < omission::kListCount; ++i)
            QCOMPARE(option(w, i)->isEnabled(), omission::ListCatalogue::instance().has(i));
        for (int i = 0; i <= 17; ++i)
            QVERIFY(option(w, i)->isEnabled());

        FlexGrid* g = grid(w);
        // 29 rows are the header plus the sums 0 to 27, with sum n on row n+1. So row 23 is 和值22,
        // and 958 sums to 22.
        QCOMPARE(g->rows(), 29);
        QCOMPARE(g->cols(), 10);
        QCOMPARE(cells(g, 0),
                 (QStringList{"类  别    ", "出现次数", "出现概率", "平均遗漏", "最大遗漏", "上期遗漏", "本期遗漏",
                              "欲出几率", "最大遗漏时间    ", "当前连续两期遗漏和/\r最大连续两期遗漏和"}));
        QVERIFY(g->colWidth(9) >= 120);
        // 958 in draws 1, 11 and 21 of 30.
        QCOMPARE(cells(g, 23),
                 (QStringList{"和值22", "3", "10.00%", "6.0", "9", "9", "9", "1.50", "2024002-2024010", "18/18"}));
        // Row 23's label and column 7 are drawn red, while the never-hit row 1 stays black.
        QCOMPARE(g->cellForeColor(23, 0), std::optional<QRgb>(qRgb(255, 0, 0)));
        QCOMPARE(g->cellForeColor(23, 7), std::optional<QRgb>(qRgb(255, 0, 0)));
        QCOMPARE(g->cellForeColor(1, 0), std::optional<QRgb>(qRgb(0, 0, 0)));
        // Sum 0 never hits, so its current omission is the whole 30 draws and its span is empty.
        QCOMPARE(cells(g, 1), (QStringList{"和值0", "0", "0.00%", "0", "0", "0", "30", "0", "", "30/0"}));
        // Each draw has one sum, so the hits total 30.
        QCOMPARE(hitsInAllRows(g), 30);
    }

    void oneSelectedListAcrossThePages()
    {
        storeDraws(fixture());
        frmYiLouList w;
        w.resize(1280, 800);
        w.show();
        clickList(w, 1);
        QVERIFY(option(w, 1)->isChecked());
        QCOMPARE(grid(w)->rows(), 3);
        QCOMPARE(grid(w)->textMatrix(2, 0), QStringLiteral("和值奇"));
        clickList(w, 17);
        QCOMPARE(w.selectedList(), 17);
        // The 44 buttons act as one group across the pages, so selecting 17 unchecks 1.
        QVERIFY(!option(w, 1)->isChecked());
        QCOMPARE(grid(w)->rows(), 28);
        // A click on the selected button builds its list again with the current period.
        typePeriod(w, QStringLiteral("10"));
        // Clicking 17 again rebuilds over the latest ten draws, one hit each.
        clickList(w, 17);
        QCOMPARE(hitsInAllRows(grid(w)), 10);
    }

    void periodBox()
    {
        storeDraws(fixture());
        frmYiLouList w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Typing alone rebuilds nothing; refresh does.
        typePeriod(w, QStringLiteral("10"));
        QCOMPARE(hitsInAllRows(grid(w)), 30);
        press(w, "refresh");
        QCOMPARE(hitsInAllRows(grid(w)), 10);
        // The latest ten draws are issues 2024021 to 2024030, and 958 appears among them only at
        // 2024021.
        QCOMPARE(grid(w)->textMatrix(23, 1), QStringLiteral("1")); // only draw 21 of the latest ten

        // Halves round to even: 12.5 analyses 12 draws.
        typePeriod(w, QStringLiteral("12.5"));
        press(w, "refresh");
        QCOMPARE(hitsInAllRows(grid(w)), 12);
        QCOMPARE(periodCombo(w)->currentText(), QStringLiteral("12.5"));

        // Too large, not a number, or below one draw: "全部".
        for (const QString& text :
             {QStringLiteral("5000"), QStringLiteral("abc"), QStringLiteral("0.4"), QStringLiteral("-2")}) {
            typePeriod(w, text);
            press(w, "refresh");
            QCOMPARE(periodCombo(w)->currentText(), QStringLiteral("全部"));
            QCOMPARE(hitsInAllRows(grid(w)), 30);
        }

        // Blank: a notice, the focus in the box, the grid as it was.
        clickList(w, 6);
        const QStringList before = cells(grid(w), 3);
        // The progress window of the builds took the activation with it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typePeriod(w, QStringLiteral("   "));
        MessageBox::clearShown();
        press(w, "refresh");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("分析期数不能为空！"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Information);
        QCOMPARE(cells(grid(w), 3), before);
        QCOMPARE(grid(w)->rows(), 11);
        // Focus goes back to the box, and no busy cursor is left on.
        QVERIFY(periodCombo(w)->hasFocus());
        QVERIFY(!QApplication::overrideCursor());
    }

    void periodBoxTakesDigitsOnly()
    {
        storeDraws(fixture());
        frmYiLouList w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(periodCombo(w)->lineEdit(), Qt::LeftButton);
        periodCombo(w)->lineEdit()->selectAll();
        // '1a.5x' leaves '15': the letters and the dot are refused when typed.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1a.5x"));
        QCOMPARE(periodCombo(w)->currentText(), QStringLiteral("15"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(periodCombo(w)->currentText(), QStringLiteral("1"));
        // Typing adds no item to the list.
        press(w, "refresh");
        QCOMPARE(periodCombo(w)->count(), 20);
        // A period of 1 analyses one draw.
        QCOMPARE(hitsInAllRows(grid(w)), 1);
    }

    void digitPatternListsOverAllAndTheLatest30()
    {
        // Each of lists 0-17 puts every three-digit draw in exactly one row.
        Draws draws;
        // (i*37+11)%1000 spreads the numbers, and rightJustified pads values below 100 to three
        // digits, so i=0 gives '011'.
        for (int i = 0; i < 45; ++i)
            draws.push_back(
                Draw{2024001 + i, QString::number((i * 37 + 11) % 1000).rightJustified(3, u'0'), {}, {}, {}});
        storeDraws(draws);
        frmYiLouList w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int list = 0; list <= 17; ++list) {
            // Reset to 全部 before each click, because the previous round left 30 in the box.
            typePeriod(w, QStringLiteral("全部"));
            clickList(w, list);
            QCOMPARE(w.selectedList(), list);
            QCOMPARE(hitsInAllRows(grid(w)), 45);
            typePeriod(w, QStringLiteral("30"));
            press(w, "refresh");
            QCOMPARE(hitsInAllRows(grid(w)), 30);
        }
    }

    void numberTypeStaysForEveryList()
    {
        storeDraws(fixture());
        frmYiLouList w;
        // Checking the type alone rebuilds nothing, as the unchanged 30 hits show.
        numberType(w, 2)->setChecked(true);   // 组三
        QCOMPARE(hitsInAllRows(grid(w)), 30); // nothing rebuilt yet
        // The type stays in force: lists 7 and 0 both build under 组三, which only the two 112 draws
        // pass.
        clickList(w, 7);
        QCOMPARE(hitsInAllRows(grid(w)), 2); // 112 twice
        clickList(w, 0);
        QCOMPARE(hitsInAllRows(grid(w)), 2);
        QCOMPARE(grid(w)->textMatrix(5, 2), QStringLiteral("6.67%")); // 和值4: 2 of all 30 draws
    }

    void playWithoutDraws()
    {
        // An empty database, so the table holds no draws.
        testenv::createDatabase();
        frmYiLouList w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Every sum row still appears, with zero counts and an empty span.
        QCOMPARE(grid(w)->rows(), 29);
        for (int r = 1; r < 29; ++r)
            QCOMPARE(cells(grid(w), r).mid(1), (QStringList{"0", "0.00%", "0", "0", "0", "0", "0", "", "0/0"}));
        // With no draws, any period falls back to 全部.
        typePeriod(w, QStringLiteral("10"));
        press(w, "refresh");
        QCOMPARE(periodCombo(w)->currentText(), QStringLiteral("全部"));
    }

    void exportWritesTheWholeGrid()
    {
        storeDraws(fixture());
        frmYiLouList w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Over the fixture, list 7 has two data rows.
        clickList(w, 7);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("yl.txt"));
        FileDialog::setNextFileName(path);
        press(w, "export");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
        // The file dialog opens on the data folder under the program directory.
        QCOMPARE(FileDialog::lastDirectory(), QDir(testenv::programDir()).filePath(QStringLiteral("data")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4); // three rows and the end of the last line
        QCOMPARE(lines[0],
                 QStringLiteral("类  别\t出现次数\t出现概率\t平均遗漏\t最大遗漏\t上期遗漏\t本期遗漏\t欲出几率\t"
                                "最大遗漏时间\t当前连续两期遗漏和/\r最大连续两期遗漏和\t"));
        // Each data line is the row's cells joined by tabs, with one trailing tab.
        QCOMPARE(lines[1], grid(w)->rowTexts(1).join(u'\t') + u'\t');
        QCOMPARE(lines[3], QString());
        // Export leaves the grid's current cell on the last one, row 2 column 9.
        QCOMPARE(grid(w)->row(), 2);
        QCOMPARE(grid(w)->col(), 9);

        // A file that cannot be written: a message naming it, never "导出完成！".
        MessageBox::clearShown();
        // The folder 'missing' does not exist in the temporary directory, so the file cannot be
        // opened.
        FileDialog::setNextFileName(dir.filePath(QStringLiteral("missing/yl.txt")));
        press(w, "export");
        // Exactly one box, the failure, with no completion notice after it.
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("无法写入")));
        // Cancelled: nothing.
        MessageBox::clearShown();
        press(w, "export");
        QVERIFY(MessageBox::shown().empty());
    }

    void printAndPopUpActOnTheGrid()
    {
        storeDraws(fixture());
        frmYiLouList w;
        w.resize(1280, 800);
        w.show();
        // Print hands the grid to gPopupGrid and clears gPrintChart. Preview windows it leaves are
        // then closed by object name.
        gPrintChart = true;
        press(w, "print");
        QCOMPARE(gPopupGrid.data(), grid(w));
        QVERIFY(!gPrintChart);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u"frmPreview")
                top->close();

        gPopupGrid = nullptr;
        // The menu is closed as soon as it is up, so the click returns.
        bool menuWasUp = false;
        QTimer closer;
        // The timer closes the menu that blocks mousePress and notes that it appeared, so a press
        // that raised no menu fails the check.
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuWasUp = true;
                popup->close();
            }
        });
        closer.start(50);
        const QPoint cell = grid(w)->visualRect(grid(w)->model()->index(2, 1)).center();
        QTest::mousePress(grid(w)->viewport(), Qt::RightButton, {}, cell);
        QVERIFY(menuWasUp);
        QCOMPARE(gPopupGrid.data(), grid(w));
        GridPopupMenu* menu = GridPopupMenu::instance();
        // In this grid's menu sorting is enabled, while row deletion and mark removal are not.
        QVERIFY(menu->item(QStringLiteral("m_sortasc"))->isEnabled());
        QVERIFY(!menu->item(QStringLiteral("m_deleterow"))->isEnabled());
        QVERIFY(!menu->item(QStringLiteral("m_undeltag"))->isEnabled());
    }

    void toolbarAndScreenshot()
    {
        storeDraws(fixture());
        frmYiLouList w;
        QStringList keys, captions, tips;
        for (QAction* a : control<QToolBar>(w, "Toolbar1")->actions()) {
            // Separators are recorded as '|' so the order check also covers where they fall.
            if (a->isSeparator()) {
                keys << QStringLiteral("|");
                continue;
            }
            keys << a->objectName();
            captions << a->text();
            tips << a->toolTip();
        }
        QCOMPARE(keys, (QStringList{"refresh", "export", "print", "|", "close"}));
        QCOMPARE(captions, (QStringList{"刷新", "导出", "打印", "关闭"}));
        QCOMPARE(tips, (QStringList{"刷新分析结果", "导出至文件", "打印", "关闭当前窗口"}));

        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmYiLouList"));
        // Page 2 is shot separately because its buttons are hidden while page 0 shows.
        tabs(w)->setCurrentIndex(2);
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmYiLouList_3"));
    }

    // Every list builds over "全部" and over the latest 30 draws under each
    // number type; the lists that look back read the draws before the period.
    void everyListUnderEveryFilterAndPeriod()
    {
        // (i*373+58)%1000 spreads 60 numbers. The last two are then set to 112 and 777, so the
        // latest draw and the one before it are known.
        Draws d;
        for (int i = 0; i < 60; ++i)
            d.push_back(Draw{2023001 + i, QString::number((i * 373 + 58) % 1000).rightJustified(3, u'0'), {}, {}, {}});
        d[58].number = QStringLiteral("112");
        d[59].number = QStringLiteral("777");
        storeDraws(d);
        frmYiLouList w;
        // Over this data every list is enabled, unlike with the catalogue check that depends on
        // the draws.
        for (int i = 0; i < omission::kListCount; ++i)
            QVERIFY(option(w, i)->isEnabled());
        // Grid rows of the structure and group lists 18-43 (0: a digit-pattern list, sized by its own test).
        const int rows[omission::kListCount] = {0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                                                0,   0,   0,   6,   11, 8,  11, 14, 17, 20, 88, 31, 11, 46, 121,
                                                211, 253, 211, 121, 46, 11, 11, 28, 11, 28, 4,  29, 4,  9};
        for (int type = 0; type < 4; ++type) {
            numberType(w, type)->setChecked(true);
            for (const QString& period : {QStringLiteral("全部"), QStringLiteral("30")}) {
                typePeriod(w, period);
                for (int i = 0; i < omission::kListCount; ++i) {
                    clickList(w, i);
                    QVERIFY(option(w, i)->isChecked());
                    if (rows[i] > 0)
                        QCOMPARE(grid(w)->rows(), rows[i]);
                    // Every list has at least two data rows, and its last row has a label.
                    QVERIFY(grid(w)->rows() > 2);
                    QVERIFY(!grid(w)->textMatrix(grid(w)->rows() - 1, 0).isEmpty());
                }
            }
        }

        // A period of one draw: its amplitudes are taken against the draw before it (112 -> 777).
        numberType(w, 0)->setChecked(true);
        // A period of 1 is the draw 777. Against 112 its hundreds, tens and units move 6, 6 and 5,
        // one hit in each position's block of rows, which makes three hits.
        typePeriod(w, QStringLiteral("1"));
        clickList(w, 26);
        QCOMPARE(hitsInAllRows(grid(w)), 3);
        QCOMPARE(grid(w)->textMatrix(7, 0), QStringLiteral("百位振幅6"));
        QCOMPARE(grid(w)->textMatrix(7, 1), QStringLiteral("1"));
        QCOMPARE(grid(w)->textMatrix(17, 1), QStringLiteral("1")); // 十位振幅6
        QCOMPARE(grid(w)->textMatrix(26, 1), QStringLiteral("1")); // 个位振幅5

        // The chosen divisions make the labels and the patterns.
        typePeriod(w, QStringLiteral("全部"));
        // With cboYL 2 left at 奇偶, list 43 lays out the 2×2×2=8 patterns on rows 1 to 8, from 质大奇
        // to 合小偶, and each of the 60 draws falls in one of them.
        control<QComboBox>(w, "cboYL", 0)->setCurrentText(QStringLiteral("质合"));
        control<QComboBox>(w, "cboYL", 1)->setCurrentText(QStringLiteral("大小"));
        clickList(w, 43);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("质大奇"));
        QCOMPARE(grid(w)->textMatrix(8, 0), QStringLiteral("合小偶"));
        QCOMPARE(hitsInAllRows(grid(w)), 60);

        clickList(w, 29);
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Rows 1 to 120 of list 29 run from 012 to 789.
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("012"));
        QCOMPARE(grid(w)->textMatrix(120, 0), QStringLiteral("789"));
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmYiLouList_sanma"));
        // The widest labels are shown whole.
        clickList(w, 36);
        const QFontMetrics fm(grid(w)->font());
        // Column 0 must be wider than the longest label of list 36.
        QVERIFY(grid(w)->colWidth(0) > fm.horizontalAdvance(QStringLiteral("3复0隔0中")));
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmYiLouList_fugezhong"));
    }

    void menuOpensTheWindowMaximised()
    {
        storeDraws(fixture());
        registerAllWindows();
        frmMain m;
        m.show();
        QAction* item = m.action(QStringLiteral("m_yiloulist"));
        QVERIFY(item->isEnabled());
        item->trigger();
        auto* w = WindowRegistry::instance().findAs<frmYiLouList>(QStringLiteral("frmYiLouList"));
        QVERIFY(w);
        QVERIFY(m.mdiArea()->activeSubWindow()->isMaximized());
        // A second trigger brings the open window forward instead of adding another.
        item->trigger();
        QCOMPARE(m.mdiArea()->subWindowList().size(), 1);
        press(*w, "close");
        QTRY_VERIFY(!WindowRegistry::instance().find(QStringLiteral("frmYiLouList")));
    }

    // Opened from the menu in the main window at the size it opens and on
    // larger screens: the area never scrolls, every control of every page can
    // be reached and shows whole.
    void everyControlInReachAtEverySize_data() { testlayout::addScreenSizes(); }
    void everyControlInReachAtEverySize()
    {
        // One screen size per data row from testlayout::addScreenSizes.
        QFETCH(QSize, size);
        storeDraws(fixture());
        registerAllWindows();
        frmMain m;
        m.resize(size);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.action(QStringLiteral("m_yiloulist"))->trigger();
        auto* w = WindowRegistry::instance().findAs<frmYiLouList>(QStringLiteral("frmYiLouList"));
        QVERIFY(w);
        // The MDI area must show no scroll bars at this size.
        QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
        const QString tag = QStringLiteral("frmYiLouList_%1x%2").arg(size.width()).arg(size.height());
        // unreachable names each control that cannot be reached or is shown cut off, so an empty
        // join means every control passes.
        QCOMPARE(testlayout::unreachable({periodCombo(*w), numberType(*w, 0), numberType(*w, 1), numberType(*w, 2),
                                          numberType(*w, 3), grid(*w)})
                     .join(u' '),
                 QString());
        for (int t = 0; t < 3; ++t) {
            tabs(*w)->setCurrentIndex(t);
            QList<QWidget*> controls;
            for (int i = 0; i < omission::kListCount; ++i)
                if (QRadioButton* b = option(*w, i); tabs(*w)->widget(t)->isAncestorOf(b))
                    controls << b;
            // Page 2 also holds the three division labels and their combo boxes.
            if (t == 2)
                for (int p = 0; p < 3; ++p)
                    controls << control<QLabel>(*w, "Label3", p) << control<QComboBox>(*w, "cboYL", p);
            QCOMPARE(testlayout::unreachable(controls).join(u' '), QString());
            testenv::saveScreenshot(m.grab(), tag + QStringLiteral("_%1").arg(t));
        }
        // The grid takes the room the option buttons leave.
        QVERIFY(grid(*w)->width() > w->width() / 2);
    }
};

QTEST_MAIN(FrmYiLouListTest)
#include "frm_yi_lou_list_test.moc"
