/*
 * Tests the follow-selection window frmFollow against follow::analyse. Draws are generated and
 * stored, the window is opened, and its nine follow-list boxes and the ms2 count grid are compared
 * with the analysis run on the same digits. Ui looks up the named controls once per test. The
 * cases cover parsing of the period combo, a double click on a past draw, switching between
 * straight and box mode, handing the lists to frmWheel, and the window's layout in the main window
 * at several screen sizes.
 */
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "layout_checks.h"
#include "omission_selection/core/follow_analysis.h"
#include "omission_selection/gui/frm_follow.h"
#include "selection/gui/digit_list_edit.h"
#include "selection/gui/frm_wheel.h"
#include "selection_window.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "window_env.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

namespace {
using testenv::control;
using testenv::wheelInfo;
using testenv::wheelList;
using testenv::wheelType;

// A play of `count` draws with every digit position walking its own cycle.
QStringList storeDraws(int count)
{
    // Recreates the database, so each call starts from an empty store.
    testenv::createDatabase();
    Draws list;
    QStringList numbers;
    for (int i = 0; i < count; ++i) {
        // For i = 2: 14 % 10 = 4, 7 % 10 = 7 and 4 % 10 = 4, giving "474".
        const QString n = QStringLiteral("%1%2%3").arg((i * 7) % 10).arg((i * 3 + 1) % 10).arg((i * i) % 10);
        numbers << n;
        list.push_back(Draw{2020001 + i, n, {}, {}, {}});
    }
    DrawDatabase db;
    // An empty result means the insert failed; the run stops rather than work on a partial table.
    if (!db.insertDraws(gTableName, list).has_value())
        qFatal("draws not stored");
    return numbers;
}

// Gives follow::analyse the same digits the window reads, so the results can be compared directly.
std::vector<follow::Digits> digits(const QStringList& numbers)
{
    std::vector<follow::Digits> d;
    for (const QString& n : numbers)
        d.push_back(follow::digitsOf(n));
    return d;
}

// Box 3 × p + q of the follow lists.
DigitListEdit* box(const frmFollow& w, int index)
{
    return control<DigitListEdit>(w, "meNo", index);
}

// The nine lists in box index order, the same order as Analysis::lists.
QStringList lists(const frmFollow& w)
{
    QStringList out;
    for (int i = 0; i < 9; ++i)
        out << box(w, i)->digitList();
    return out;
}

// The controls of the follow window the tests work with.
struct Ui
{
    // Each pointer is found by object name in the given window.
    explicit Ui(const frmFollow& w)
        : ms1(control<FlexGrid>(w, "ms1")), ms2(control<FlexGrid>(w, "ms2")), cboLS(control<QComboBox>(w, "cboLS")),
          opDX(control<QRadioButton>(w, "opDX")), opZX(control<QRadioButton>(w, "opZX")),
          cmdAna(control<XpCmdButton>(w, "cmdAna")), cmdStart(control<XpCmdButton>(w, "cmdStart")),
          cmdClose(control<XpCmdButton>(w, "cmdClose")), Label5(control<QLabel>(w, "Label5"))
    {}
    FlexGrid* ms1;
    FlexGrid* ms2;
    QComboBox* cboLS;
    QRadioButton* opDX;
    QRadioButton* opZX;
    XpCmdButton* cmdAna;
    XpCmdButton* cmdStart;
    XpCmdButton* cmdClose;
    QLabel* Label5;
};

} // namespace

// Each private slot is a test; init runs before every one of them.
class FrmFollowTest : public QObject
{
    Q_OBJECT
private slots:
    // Registers every window factory once for the whole run.
    void initTestCase() { registerAllWindows(); }

    void init()
    {
        // Closes a frmWheel left by an earlier case, so the hand-over case can assert that none
        // exists.
        WindowRegistry::instance().closeChild(QStringLiteral("frmWheel"));
        testenv::reset();
        MessageBox::clearShown();
    }

    // 150 draws: ms1 shows them under a header row (151 rows), the period combo defaults to 100,
    // and the lists must equal follow::analyse with the arguments below.
    void loadAnalysesTheLatestHundredTransitions()
    {
        const QStringList numbers = storeDraws(150);
        frmFollow w;
        const Ui ui(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("跟随选号"));
        QCOMPARE(ui.cboLS->count(), 20);
        QCOMPARE(ui.cboLS->currentText(), QStringLiteral("100"));
        QVERIFY(ui.opDX->isChecked());
        QCOMPARE(ui.ms1->rows(), 151);
        QCOMPARE(ui.ms1->textMatrix(0, 0), QStringLiteral("期号    "));
        QCOMPARE(ui.ms1->rowTexts(150), (QStringList{"2020150", numbers.last().mid(0, 1), numbers.last().mid(1, 1),
                                                     numbers.last().mid(2, 1)}));
        QCOMPARE(w.currentNo(), numbers.last());
        // ms2 has a number column plus 10 counts for each of 3 positions (1 + 30 = 31 columns),
        // and one row per digit position under the header (4 rows).
        QCOMPARE(ui.ms2->cols(), 31);
        QCOMPARE(ui.ms2->rows(), 4);
        QCOMPARE(ui.ms2->textMatrix(0, 0), QStringLiteral("号码"));
        QCOMPARE(ui.ms2->textMatrix(0, 11), QStringLiteral("0 "));
        QCOMPARE(ui.Label5->text(), QStringLiteral("注：在开奖数据表格双击可验证历史跟随选号情况。"));

        const follow::Analysis a = follow::analyse(digits(numbers), 50, numbers.last(), follow::Mode::Straight);
        QCOMPARE(lists(w), QStringList(a.lists.begin(), a.lists.end()));
        // Row p + 1 starts with digit p of the latest number, and column 1 + 10q + j holds
        // counts[p][q][j]; for example q = 1, j = 0 is column 11.
        for (int p = 0; p < 3; ++p) {
            QCOMPARE(ui.ms2->textMatrix(p + 1, 0), numbers.last().mid(p, 1));
            for (int q = 0; q < 3; ++q)
                for (int j = 0; j < 10; ++j)
                    QCOMPARE(ui.ms2->textMatrix(p + 1, 1 + 10 * q + j), QString::number(a.counts[p][q][j]));
        }
        QCOMPARE(ui.ms2->cellBackColor(2, 11), qRgb(192, 255, 255));
        QCOMPARE(ui.ms2->cellBackColor(2, 21), std::nullopt);

        // Periods: blanks around a number count; an empty text changes nothing; a
        // text that is not a number or above the draws becomes "全部".
        ui.cboLS->setEditText(QStringLiteral(" 149 "));
        ui.cmdAna->click();
        const QStringList all = lists(w);
        ui.cboLS->setEditText(QStringLiteral("全部"));
        ui.cmdAna->click();
        QCOMPARE(lists(w), all);
        // An empty text raises a message, and the lists keep their last contents.
        ui.cboLS->setEditText(QStringLiteral("  "));
        ui.cmdAna->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("分析期数不能为空！"));
        // 151 is more than the 150 stored draws, so the combo falls back to 全部.
        ui.cboLS->setEditText(QStringLiteral("151"));
        ui.cmdAna->click();
        QCOMPARE(ui.cboLS->currentText(), QStringLiteral("全部"));
        // Zero periods leave every list without digits and the counts at 0.
        ui.cboLS->setEditText(QStringLiteral("0"));
        ui.cmdAna->click();
        for (const QString& l : lists(w))
            QCOMPARE(l, QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
        QCOMPARE(ui.ms2->textMatrix(1, 5), QStringLiteral("0"));
    }

    // Thirty draws are fewer than the default periods, so the combo shows 全部. A play with no table
    // leaves only the header row in ms1, an empty current number and lists without digits.
    void fewDrawsAndNoDraws()
    {
        storeDraws(30);
        {
            frmFollow w;
            const Ui ui(w);
            QCOMPARE(control<QComboBox>(w, "cboLS")->currentText(), QStringLiteral("全部"));
        }
        gTableName = QStringLiteral("no such play");
        frmFollow empty;
        QCOMPARE(control<FlexGrid>(empty, "ms1")->rows(), 1);
        QCOMPARE(empty.currentNo(), QString());
        QCOMPARE(box(empty, 4)->digitList(), QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
    }

    // A double click analyses the grid's draws up to the clicked row, also when
    // draws were stored since the window opened.
    void doubleClickAnalysesAPastDraw()
    {
        const QStringList numbers = storeDraws(150);
        frmFollow w;
        const Ui ui(w);
        w.resize(w.sizeHint());
        w.show();
        // Waits until the window is exposed so the double click reaches a painted viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            // An import of an earlier issue while the window is open.
            DrawDatabase db;
            // Issue 2019999 is stored after the window loaded. The expectations still use the
            // first 120 generated draws, so the analysis must come from the grid's rows.
            QCOMPARE(db.insertDraw(gTableName, Draw{2019999, QStringLiteral("999"), {}, {}, {}}),
                     DrawDatabase::WriteResult::Ok);
        }
        // The current row becomes 120 and the click lands on that draw's cell; afterwards 120
        // draws are analysed and the current number is numbers[119].
        ui.ms1->setRow(120);
        ui.ms1->scrollTo(ui.ms1->model()->index(119, 1));
        const QRect cell = ui.ms1->visualRect(ui.ms1->model()->index(119, 1));
        QTest::mouseDClick(ui.ms1->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w.analysedDraws(), 120);
        QCOMPARE(w.currentNo(), numbers[119]);
        const follow::Analysis a =
            follow::analyse(digits(numbers.mid(0, 120)), 20, numbers[119], follow::Mode::Straight);
        QCOMPARE(lists(w), QStringList(a.lists.begin(), a.lists.end()));
        // "分析" keeps to those draws; the box mode follows every position.
        ui.opZX->click();
        for (int i : {1, 2, 3, 5, 6, 7})
            QVERIFY(box(w, i)->isHidden());
        QCOMPARE(lists(w), QStringList(a.lists.begin(), a.lists.end())); // nothing recomputed yet
        ui.cmdAna->click();
        // In box mode ms2 keeps the number column and one block of 10 counts: 11 columns.
        QCOMPARE(ui.ms2->cols(), 11);
        const follow::Analysis b = follow::analyse(digits(numbers.mid(0, 120)), 20, numbers[119], follow::Mode::Box);
        QCOMPARE(box(w, 4)->digitList(), b.lists[4]);
        // A hidden box keeps its straight-mode list after the box analysis.
        QCOMPARE(box(w, 1)->digitList(), a.lists[1]);
        ui.opDX->click();
        QVERIFY(!box(w, 1)->isHidden());

        // A double click on the latest row brings every draw back.
        ui.ms1->setRow(150);
        // The handler is called directly: with the latest row current it restores all 150 draws,
        // and on the header row it changes nothing.
        w.ms1_DblClick();
        QCOMPARE(w.analysedDraws(), 150);
        // The header row: nothing.
        ui.ms1->setRow(0);
        w.ms1_DblClick();
        QCOMPARE(w.analysedDraws(), 150);
    }

    void handOverGeneratesFromTheDiagonalLists()
    {
        storeDraws(150);
        frmFollow w;
        const Ui ui(w);
        QVERIFY(!frmWheel::instance());
        // In box mode the hand-over fills the wheel's three lists from diagonal boxes 0, 4 and 8
        // and sets wheel type 4.
        ui.opZX->click();
        ui.cmdStart->click();
        frmWheel* wheel = frmWheel::instance();
        QVERIFY(wheel);
        QCOMPARE(wheelList(*wheel, 0), box(w, 0)->digitList());
        QCOMPARE(wheelList(*wheel, 1), box(w, 4)->digitList());
        QCOMPARE(wheelList(*wheel, 2), box(w, 8)->digitList());
        QVERIFY(wheelType(*wheel, 4));
        QVERIFY(!wheelInfo(*wheel, 3)->text().isEmpty());

        // Lists without digits still go over; the selection window reports them itself.
        ui.cboLS->setEditText(QStringLiteral("0"));
        ui.cmdAna->click();
        ui.opDX->click();
        const QString before = wheelInfo(*wheel, 3)->text();
        ui.cmdStart->click();
        QVERIFY(wheelType(*wheel, 0));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请先选择号码"));
        QCOMPARE(wheelInfo(*wheel, 3)->text(), before);
    }

    // Opened from the menu in its normal size, at the size the main window
    // opens and on larger screens: it fits the area, so the area never
    // scrolls, and every control can be reached and shows whole.
    void opensInItsNormalSizeInTheMainWindow_data() { testlayout::addScreenSizes(); }
    // Opened through the m_follow action at each size that addScreenSizes supplies.
    void opensInItsNormalSizeInTheMainWindow()
    {
        QFETCH(QSize, size);
        storeDraws(300);
        frmMain m;
        m.resize(size);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.action(QStringLiteral("m_follow"))->trigger();
        QMdiSubWindow* sub = m.mdiArea()->activeSubWindow();
        QVERIFY(sub && !sub->isMaximized());
        auto* w = qobject_cast<frmFollow*>(sub->widget());
        QVERIFY(w);
        const Ui ui(*w);
        QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
        // With 300 draws the grid scrolls to the latest rows; QTRY_COMPARE polls until the top row
        // reaches 291.
        QTRY_COMPARE(ui.ms1->topRow(), 291); // the latest draws in view
        testenv::saveScreenshot(m.grab(), QStringLiteral("frmFollow_%1x%2").arg(size.width()).arg(size.height()));

        // The named controls, the nine boxes and every heading in Frame1 must all be reachable;
        // the join is empty only when none is unreachable.
        QList<QWidget*> controls{ui.ms2,    ui.ms1,    ui.cboLS,    ui.opDX,    ui.opZX,
                                 ui.Label5, ui.cmdAna, ui.cmdStart, ui.cmdClose};
        for (int i = 0; i < 9; ++i)
            controls << box(*w, i);
        for (QLabel* head : control<QGroupBox>(*w, "Frame1")->findChildren<QLabel*>())
            controls << head;
        QCOMPARE(testlayout::unreachable(controls).join(u' '), QString());
        // The counts of the last next position: in view on a large screen,
        // a scroll of the grid away at the size the program opens.
        if (size.width() >= 1280)
            QVERIFY(testlayout::columnInView(ui.ms2, 30));
        // After scrolling to column 30 it must be in view at every size.
        ui.ms2->scrollTo(ui.ms2->model()->index(1, 30));
        QVERIFY(testlayout::columnInView(ui.ms2, 30));

        ui.cmdClose->click();
        // QTRY_VERIFY polls until the registry no longer finds the closed window.
        QTRY_VERIFY(!WindowRegistry::instance().find(QStringLiteral("frmFollow")));
    }
};

QTEST_MAIN(FrmFollowTest)
#include "frm_follow_test.moc"
