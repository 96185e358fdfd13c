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
// A play of `count` draws with every digit position walking its own cycle.
QStringList storeDraws(int count)
{
    testenv::createDatabase();
    Draws list;
    QStringList numbers;
    for (int i = 0; i < count; ++i) {
        const QString n = QStringLiteral("%1%2%3").arg((i * 7) % 10).arg((i * 3 + 1) % 10).arg((i * i) % 10);
        numbers << n;
        list.push_back(Draw{2020001 + i, n, {}, {}, {}});
    }
    DrawDatabase db;
    if (!db.insertDraws(gTableName, list).has_value())
        qFatal("draws not stored");
    return numbers;
}

std::vector<follow::Digits> digits(const QStringList& numbers)
{
    std::vector<follow::Digits> d;
    for (const QString& n : numbers)
        d.push_back(follow::digitsOf(n));
    return d;
}

QStringList lists(const frmFollow& w)
{
    QStringList out;
    for (DigitListEdit* box : w.meNo)
        out << box->digitList();
    return out;
}
} // namespace

class FrmFollowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    void init()
    {
        WindowRegistry::instance().closeChild(QStringLiteral("frmWheel"));
        testenv::reset();
        MessageBox::clearShown();
    }

    void loadAnalysesTheLatestHundredTransitions()
    {
        const QStringList numbers = storeDraws(150);
        frmFollow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("跟随选号"));
        QCOMPARE(w.cboLS->count(), 20);
        QCOMPARE(w.cboLS->currentText(), QStringLiteral("100"));
        QVERIFY(w.opDX->isChecked());
        QCOMPARE(w.ms1->rows(), 151);
        QCOMPARE(w.ms1->textMatrix(0, 0), QStringLiteral("期号    "));
        QCOMPARE(w.ms1->rowTexts(150), (QStringList{"2020150", numbers.last().mid(0, 1), numbers.last().mid(1, 1),
                                                    numbers.last().mid(2, 1)}));
        QCOMPARE(w.currentNo(), numbers.last());
        QCOMPARE(w.ms2->cols(), 31);
        QCOMPARE(w.ms2->rows(), 4);
        QCOMPARE(w.ms2->textMatrix(0, 0), QStringLiteral("号码"));
        QCOMPARE(w.ms2->textMatrix(0, 11), QStringLiteral("0 "));
        QCOMPARE(w.Label5->text(), QStringLiteral("注：在开奖数据表格双击可验证历史跟随选号情况。"));

        const follow::Analysis a = follow::analyse(digits(numbers), 50, numbers.last(), follow::Mode::Straight);
        QCOMPARE(lists(w), QStringList(a.lists.begin(), a.lists.end()));
        for (int p = 0; p < 3; ++p) {
            QCOMPARE(w.ms2->textMatrix(p + 1, 0), numbers.last().mid(p, 1));
            for (int q = 0; q < 3; ++q)
                for (int j = 0; j < 10; ++j)
                    QCOMPARE(w.ms2->textMatrix(p + 1, 1 + 10 * q + j), QString::number(a.counts[p][q][j]));
        }
        QCOMPARE(w.ms2->cellBackColor(2, 11), qRgb(192, 255, 255));
        QCOMPARE(w.ms2->cellBackColor(2, 21), std::nullopt);

        // Periods: blanks around a number count; an empty text changes nothing; a
        // text that is not a number or above the draws becomes "全部".
        w.cboLS->setEditText(QStringLiteral(" 149 "));
        w.cmdAna->click();
        const QStringList all = lists(w);
        w.cboLS->setEditText(QStringLiteral("全部"));
        w.cmdAna->click();
        QCOMPARE(lists(w), all);
        w.cboLS->setEditText(QStringLiteral("  "));
        w.cmdAna->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("分析期数不能为空！"));
        w.cboLS->setEditText(QStringLiteral("151"));
        w.cmdAna->click();
        QCOMPARE(w.cboLS->currentText(), QStringLiteral("全部"));
        w.cboLS->setEditText(QStringLiteral("0"));
        w.cmdAna->click();
        for (const QString& l : lists(w))
            QCOMPARE(l, QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
        QCOMPARE(w.ms2->textMatrix(1, 5), QStringLiteral("0"));
    }

    void fewDrawsAndNoDraws()
    {
        storeDraws(30);
        {
            frmFollow w;
            QCOMPARE(w.cboLS->currentText(), QStringLiteral("全部"));
        }
        gTableName = QStringLiteral("no such play");
        frmFollow empty;
        QCOMPARE(empty.ms1->rows(), 1);
        QCOMPARE(empty.currentNo(), QString());
        QCOMPARE(empty.meNo[4]->digitList(), QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
    }

    // A double click analyses the grid's draws up to the clicked row, also when
    // draws were stored since the window opened.
    void doubleClickAnalysesAPastDraw()
    {
        const QStringList numbers = storeDraws(150);
        frmFollow w;
        w.resize(w.sizeHint());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            // An import of an earlier issue while the window is open.
            DrawDatabase db;
            QCOMPARE(db.insertDraw(gTableName, Draw{2019999, QStringLiteral("999"), {}, {}, {}}),
                     DrawDatabase::WriteResult::Ok);
        }
        w.ms1->setRow(120);
        w.ms1->scrollTo(w.ms1->model()->index(119, 1));
        const QRect cell = w.ms1->visualRect(w.ms1->model()->index(119, 1));
        QTest::mouseDClick(w.ms1->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w.analysedDraws(), 120);
        QCOMPARE(w.currentNo(), numbers[119]);
        const follow::Analysis a =
            follow::analyse(digits(numbers.mid(0, 120)), 20, numbers[119], follow::Mode::Straight);
        QCOMPARE(lists(w), QStringList(a.lists.begin(), a.lists.end()));
        // "分析" keeps to those draws; the box mode follows every position.
        w.opZX->click();
        for (int i : {1, 2, 3, 5, 6, 7})
            QVERIFY(w.meNo[i]->isHidden());
        QCOMPARE(lists(w), QStringList(a.lists.begin(), a.lists.end())); // nothing recomputed yet
        w.cmdAna->click();
        QCOMPARE(w.ms2->cols(), 11);
        const follow::Analysis b = follow::analyse(digits(numbers.mid(0, 120)), 20, numbers[119], follow::Mode::Box);
        QCOMPARE(w.meNo[4]->digitList(), b.lists[4]);
        QCOMPARE(w.meNo[1]->digitList(), a.lists[1]);
        w.opDX->click();
        QVERIFY(!w.meNo[1]->isHidden());

        // A double click on the latest row brings every draw back.
        w.ms1->setRow(150);
        w.ms1_DblClick();
        QCOMPARE(w.analysedDraws(), 150);
        // The header row: nothing.
        w.ms1->setRow(0);
        w.ms1_DblClick();
        QCOMPARE(w.analysedDraws(), 150);
    }

    void handOverGeneratesFromTheDiagonalLists()
    {
        storeDraws(150);
        frmFollow w;
        QVERIFY(!frmWheel::instance());
        w.opZX->click();
        w.cmdStart->click();
        frmWheel* wheel = frmWheel::instance();
        QVERIFY(wheel);
        QCOMPARE(testenv::control<DigitListEdit>(*wheel, "meNo", 0)->digitList(), w.meNo[0]->digitList());
        QCOMPARE(testenv::control<DigitListEdit>(*wheel, "meNo", 1)->digitList(), w.meNo[4]->digitList());
        QCOMPARE(testenv::control<DigitListEdit>(*wheel, "meNo", 2)->digitList(), w.meNo[8]->digitList());
        QVERIFY(testenv::control<QRadioButton>(*wheel, "opType", 4)->isChecked());
        QVERIFY(!wheel->counts().result.isEmpty());

        // Lists without digits still go over; the selection window reports them itself.
        w.cboLS->setEditText(QStringLiteral("0"));
        w.cmdAna->click();
        w.opDX->click();
        const QString before = wheel->counts().result;
        w.cmdStart->click();
        QVERIFY(testenv::control<QRadioButton>(*wheel, "opType", 0)->isChecked());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请先选择号码"));
        QCOMPARE(wheel->counts().result, before);
    }

    // Opened from the menu in its normal size, at the size the main window
    // opens and on larger screens: it fits the area, so the area never
    // scrolls, and every control can be reached and shows whole.
    void opensInItsNormalSizeInTheMainWindow_data() { testlayout::addScreenSizes(); }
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
        QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
        QTRY_COMPARE(w->ms1->topRow(), 291); // the latest draws in view
        testenv::saveScreenshot(m.grab(), QStringLiteral("frmFollow_%1x%2").arg(size.width()).arg(size.height()));

        QList<QWidget*> controls{w->ms2,    w->ms1,    w->cboLS,    w->opDX,    w->opZX,
                                 w->Label5, w->cmdAna, w->cmdStart, w->cmdClose};
        for (DigitListEdit* box : w->meNo)
            controls << box;
        for (QLabel* head : w->Frame1->findChildren<QLabel*>())
            controls << head;
        QCOMPARE(testlayout::unreachable(controls).join(u' '), QString());
        // The counts of the last next position: in view on a large screen,
        // a scroll of the grid away at the size the program opens.
        if (size.width() >= 1280)
            QVERIFY(testlayout::columnInView(w->ms2, 30));
        w->ms2->scrollTo(w->ms2->model()->index(1, 30));
        QVERIFY(testlayout::columnInView(w->ms2, 30));

        w->cmdClose->click();
        QTRY_VERIFY(!WindowRegistry::instance().find(QStringLiteral("frmFollow")));
    }
};

QTEST_MAIN(FrmFollowTest)
#include "frm_follow_test.moc"
