// The conditions of the six filter pages in the number-selection window, on
// the national history: each frame's conditions set through their controls
// (the locked boxes through their pick dialogs, the intersection lists
// through theirs), the run's count checked against the one-bet test of the
// same settings, and the runs that refuse to start.
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "filter/core/filter_statistics.h"
#include "filter/core/filter_test.h"
#include "filter/gui/filter_pages.h"
#include "modal_driver.h"
#include "selection/gui/frm_jiao_ji.h"
#include "selection/gui/frm_select_dx.h"
#include "selection/gui/frm_select_zx.h"
#include "selection/gui/frm_wheel.h"
#include "test_draws.h"
#include "test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using filter::Arr;
using testenv::control;

namespace {

// Issue number typed into c_txtItem to pick the forecast; held() drops every draw whose issue is
// at or past its integer value, so the window's history ends just before it.
const QString kForecast = QStringLiteral("2026100");

FlexGrid* grid(const frmWheel& w)
{
    // The bet list; its rows() counts one row above the bets, so the 1,000 straight bets give
    // 1001.
    return control<FlexGrid>(w, "ms3");
}
FilterPages* pages(const frmWheel& w)
{
    return control<FilterPages>(w, "SSTab2");
}
XpCmdButton* button(const frmWheel& w, const char* name)
{
    return control<XpCmdButton>(w, name);
}
// The controls of the filter pages by their array and index.
QCheckBox* check(const frmWheel& w, Arr a, int i)
{
    return control<QCheckBox>(w, filter::objectName(a, i));
}
QRadioButton* option(const frmWheel& w, Arr a, int i)
{
    return control<QRadioButton>(w, filter::objectName(a, i));
}
QLineEdit* edit(const frmWheel& w, Arr a, int i)
{
    return control<QLineEdit>(w, filter::objectName(a, i));
}
// The index defaults to 0 for the arrays used as a single combo, such as cboLS.
QComboBox* combo(const frmWheel& w, Arr a, int i = 0)
{
    return control<QComboBox>(w, filter::objectName(a, i));
}

// Only ticks, never unticks; earlier conditions are cleared by cmdCleanFilter in runKept, not
// here.
void tick(frmWheel& w, Arr a, std::initializer_list<int> indexes)
{
    for (int i : indexes)
        check(w, a, i)->setChecked(true);
}

void type(frmWheel& w, Arr a, int i, const char* text)
{
    // Looked up as a plain widget because some array members are line edits and others editable
    // combos; the text goes through setText or setEditText accordingly.
    QWidget* box = control<QWidget>(w, filter::objectName(a, i));
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(QString::fromUtf8(text));
    else
        qobject_cast<QComboBox*>(box)->setEditText(QString::fromUtf8(text));
}

// Fills pattern box k through its "…" button, ticking the dialog's boxes.
template <typename Dialog> void pick(frmWheel& w, int k, std::initializer_list<int> boxes)
{
    // Armed before the button is clicked, because that click opens the dialog; the handler ticks
    // the listed chkOp boxes by index and presses OK, which writes the chosen patterns into the
    // frame's pattern box.
    const auto picked =
        testenv::whenModal<Dialog>(QStringLiteral("the pick dialog of cmdSel_%1").arg(k), [boxes](Dialog& d) {
            for (int i : boxes)
                control<QCheckBox>(d, "chkOp", i)->setChecked(true);
            control<XpCmdButton>(d, "cmdOk")->click();
        });
    control<XpCmdButton>(w, "cmdSel", k)->click();
    // ran() is false when no such dialog appeared, so a button that opens nothing fails here.
    QVERIFY(picked.ran());
}

QStringList allStraight()
{
    // All bets 000 to 999, zero-padded to three digits (7 becomes "007"), in the same order as the
    // bet list that cmdSelectNo builds.
    QStringList bets;
    for (int i = 0; i < 1000; ++i)
        bets.append(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    return bets;
}

// A keep-marks run over the 1,000 straight bets: the number of bets it
// keeps, and the number the one-bet test of the same settings keeps.
struct Kept
{
    int window;
    int oneBetTest;
};
// Answers Yes, the keep-marks mode, so the list keeps all 1,000 rows and only marks the failures;
// with delete mode the next frame would run on a shorter list and 1000 minus the filtered count
// would no longer be the kept count.
Kept runKept(frmWheel& w)
{
    // Set before the click, since the question is asked inside it.
    MessageBox::setNextAnswer(MessageBox::Answer::Yes);
    button(w, "cmdFilter")->click();
    // Built from the page state after the run, so both sides read exactly the settings that run
    // used, against the same statistics.
    const filter::FilterProgram program(pages(w)->state(), w.statistics(), 3);
    int kept = 0;
    for (const QString& b : allStraight())
        kept += program.passes(b);
    // An empty filtered count reads as 0, which makes every bet count as kept.
    const int filtered = w.counts().filtered.toInt();
    // Clears the ticked conditions so each frame is checked alone; digit sets, operators and the
    // period are left as they are.
    button(w, "cmdCleanFilter")->click();
    return {1000 - filtered, kept};
}

// Draws before the forecast issue, as the window holds them.
Draws held()
{
    // The whole national history, as stored once by initTestCase.
    Draws d = testenv::nationalHistory();
    d.erase(std::remove_if(d.begin(), d.end(), [](const Draw& x) { return x.issue >= kForecast.toInt(); }), d.end());
    return d;
}

} // namespace

class WheelConditionsTest : public QObject
{
    Q_OBJECT
private slots:
    // Stores the history once for all tests; init only empties the message log between them.
    void initTestCase()
    {
        testenv::reset();
        QVERIFY(testenv::storeDraws(testenv::nationalHistory()));
    }

    void init() { MessageBox::clearShown(); }

    void everyFrameFiltersAsTheOneBetTest()
    {
        frmWheel w;
        control<QLineEdit>(w, "c_txtItem")->setText(kForecast);
        // Return in the issue box loads the draws before that issue, and the label then shows the
        // last of them.
        QTest::keyClick(control<QLineEdit>(w, "c_txtItem"), Qt::Key_Return);
        QCOMPARE(control<QLabel>(w, "lblLastNo")->text(), QStringLiteral("上期奖号：") + held().back().number);
        // The digit sets the conditions test come from the draws below the forecast issue.
        const auto hot = filterstats::CalcHotNo(held(), 3);
        QVERIFY(hot);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(edit(w, Arr::txtHot, i)->text(), (*hot)[std::size_t(i)]);
        filterstats::DigitSets fu;
        QVERIFY(filterstats::CalcFuNo(held(), fu));
        // Only the second of the sets that CalcFuNo fills is compared with its box.
        QCOMPARE(edit(w, Arr::txtFu, 1)->text(), fu[1]);
        button(w, "cmdSelectNo")->click();
        QCOMPARE(grid(w)->rows(), 1001);

        // The frame name is the failure message when a frame keeps none or all of the bets.
        struct FrameCase
        {
            const char* frame;
            std::function<void(frmWheel&)> set;
        };
        const std::vector<FrameCase> frames = {
            {"和值与合值",
             [](frmWheel& w) {
                 tick(w, Arr::chkHe, {0, 14, 9, 12});
                 type(w, Arr::txtHe, 0, "8-19");
                 type(w, Arr::txtHe, 2, "0-6");
             }},
            {"特码和",
             [](frmWheel& w) {
                 tick(w, Arr::chkQTH, {0, 6});
                 type(w, Arr::txtQTH, 0, "0-8");
                 type(w, Arr::txtQTH, 3, "2-6");
             }},
            {"012路",
             [](frmWheel& w) {
                 tick(w, Arr::chk012, {0, 2, 3, 18, 20});
                 // Ticking boxes 1 to 5 of the straight-pattern dialog through cmdSel_8 writes
                 // five patterns into txt012 0, as the compare below shows.
                 pick<frmSelect_Zx>(w, 8, {1, 2, 3, 4, 5});
                 pick<frmSelect_Dx>(w, 9, {0, 4, 8, 12, 13, 16, 20, 24, 26});
                 QCOMPARE(edit(w, Arr::txt012, 0)->text(), QStringLiteral("210,201,120,102,111"));
                 QCOMPARE(edit(w, Arr::txt012, 1)->text().left(11), QStringLiteral("000,011,022"));
             }},
            {"大中小",
             [](frmWheel& w) {
                 tick(w, Arr::chkDZ, {6, 8, 9, 18, 22, 20});
                 pick<frmSelect_Zx>(w, 0, {1, 3, 5, 8, 9});
                 pick<frmSelect_Dx>(w, 1, {1, 2, 5, 7, 10, 11, 14, 15, 17, 19, 21, 23, 25});
                 option(w, Arr::OpDZ, 1)->click();
             }},
            {"质合",
             [](frmWheel& w) {
                 tick(w, Arr::chkZH, {0, 2, 3, 5, 6, 7, 9, 11, 16});
                 option(w, Arr::OpZH, 1)->click();
             }},
            {"余数和",
             [](frmWheel& w) {
                 tick(w, Arr::chkYH, {0, 8});
                 type(w, Arr::txtYH, 0, "2-5");
                 type(w, Arr::txtYH, 4, "6-12");
             }},
            {"热温冷",
             [](frmWheel& w) {
                 tick(w, Arr::chkHot, {0, 2, 3, 12, 14, 15, 18, 20});
                 pick<frmSelect_Zx>(w, 2, {2, 4, 5, 7, 8, 9});
                 pick<frmSelect_Dx>(w, 3, {2, 5, 8, 11, 14, 17, 20, 23, 26, 6, 7, 24, 25, 22, 19, 18});
             }},
            {"邻孤传",
             [](frmWheel& w) {
                 tick(w, Arr::chkLin, {0, 1, 2, 6, 8, 9, 18, 20});
                 pick<frmSelect_Zx>(w, 4, {1, 3, 4, 5, 7, 8, 9});
                 pick<frmSelect_Dx>(w, 5, {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21});
             }},
            {"复隔中",
             [](frmWheel& w) {
                 tick(w, Arr::chkFu, {0, 1, 2, 12, 14, 15, 16, 18, 20});
                 pick<frmSelect_Zx>(w, 6, {2, 4, 5, 7, 8, 9});
                 pick<frmSelect_Dx>(w, 7, {2, 5, 8, 11, 14, 17, 20, 23, 26, 24, 25, 21, 22, 18, 19});
             }},
            {"胆码 with the hidden rows of 胆码数字",
             [](frmWheel& w) {
                 // The frame is checked hidden first, so its rows' conditions (chkDan 58 to 60 and
                 // txtDan 10) take part while they are not shown.
                 QVERIFY(!control<QGroupBox>(w, "Frame25")->isVisible());
                 tick(w, Arr::chkDan, {0, 1, 3, 5, 6, 8, 10, 11, 12, 58, 59, 60});
                 type(w, Arr::txtDan, 0, "0123456");
                 type(w, Arr::txtDan, 1, "01,12,23,34,45,56,67,78,89,90,02,13,24,35,46,57,68,79,80,91");
                 type(w, Arr::txtDan, 2, "9");
                 type(w, Arr::txtDan, 10, "08");
             }},
            {"位和与位差",
             [](frmWheel& w) {
                 tick(w, Arr::chkWei, {0, 10});
                 type(w, Arr::txtWei, 0, "5-13");
                 type(w, Arr::txtWei, 5, "0-4");
             }},
            {"位积和与反位积和",
             [](frmWheel& w) {
                 tick(w, Arr::chkWj, {0, 2});
                 type(w, Arr::txtWj, 0, "15-40");
                 type(w, Arr::txtWj, 1, "10-35");
             }},
            {"振幅",
             [](frmWheel& w) {
                 tick(w, Arr::chkZf, {0, 6});
                 type(w, Arr::txtZf, 0, "0-5");
                 type(w, Arr::txtZf, 3, "0,1");
             }},
            {"杂项",
             [](frmWheel& w) {
                 tick(w, Arr::chkZX, {2, 4, 25, 6, 8, 9, 11, 12, 13, 21, 23, 16, 17});
                 type(w, Arr::txtZX, 1, "0-3");
                 type(w, Arr::txtZX, 2, "2-7");
                 type(w, Arr::txtZX, 3, "3-8");
             }},
            {"大小比较",
             [](frmWheel& w) {
                 tick(w, Arr::chkBJ, {0, 4});
                 combo(w, Arr::cboBJ, 0)->setCurrentText(QStringLiteral(">="));
                 combo(w, Arr::cboBJ, 2)->setCurrentText(QStringLiteral("<"));
             }},
            {"交集",
             [](frmWheel& w) {
                 tick(w, Arr::chkJJ, {0, 2});
                 const auto edited =
                     testenv::whenModal<frmJiaoJi>(QStringLiteral("the intersection dialog"), [](frmJiaoJi& d) {
                         control<QPlainTextEdit>(d, "txtNo")->setPlainText(QStringLiteral("0123456789,13579,2468,"));
                         control<XpCmdButton>(d, "cmdOk")->click();
                     });
                 control<XpCmdButton>(w, "cmdOpen", 0)->click();
                 QVERIFY(edited.ran());
                 QCOMPARE(edit(w, Arr::txtJJ, 0)->text(), QStringLiteral("0123456789,13579,2468,"));
                 type(w, Arr::txtJJ, 1, "345,579");
             }},
            {"自定义公式",
             [](frmWheel& w) {
                 tick(w, Arr::chkDefine, {0, 4, 9});
                 type(w, Arr::txtFml, 0, "#1+#2+#3>=10");
                 type(w, Arr::txtFml, 4, "#1/#2>0");
                 type(w, Arr::txtFml, 9, "#2-#3%3=0,1");
             }},
        };
        // Frames run one after another on the same window; runKept's clean leaves only the current
        // frame's ticks.
        for (const FrameCase& f : frames) {
            f.set(w);
            const Kept kept = runKept(w);
            QCOMPARE(kept.window, kept.oneBetTest);
            // Each frame's settings keep some bets and reject others.
            QVERIFY2(kept.window > 0 && kept.window < 1000, f.frame);
        }
    }

    void historyExclusionWithBounds()
    {
        // Only cmdSelectNo's 1,000 bets are needed here; the forecast issue fixes which draws
        // count as history.
        frmWheel w;
        control<QLineEdit>(w, "c_txtItem")->setText(kForecast);
        QTest::keyClick(control<QLineEdit>(w, "c_txtItem"), Qt::Key_Return);
        button(w, "cmdSelectNo")->click();

        // The latest 100 draws before the forecast issue, counted directly.
        const Draws draws = held();
        QHash<QString, int> straight, box;
        // Needs at least 100 held draws; the loop covers exactly the last 100, counting each
        // number as a straight and, with its digits sorted, as a box.
        for (std::size_t i = draws.size() - 100; i < draws.size(); ++i) {
            QString sorted = draws[i].number;
            std::sort(sorted.begin(), sorted.end());
            ++straight[draws[i].number];
            ++box[sorted];
        }
        // For a box count the bet is sorted first, so "321" looks up "123"; a bet that never
        // appeared gets 0 from value() and so lies in a 0 to 0 range.
        auto keptWith = [&](const QHash<QString, int>& counts, bool sortedKey, int lo, int hi) {
            int kept = 0;
            for (QString b : allStraight()) {
                if (sortedKey)
                    std::sort(b.begin(), b.end());
                const int n = counts.value(b);
                kept += n >= lo && n <= hi;
            }
            return kept;
        };

        struct Case
        {
            int option;
            const char* lo;
            const char* hi;
            int expected;
        };
        // Option 0 matches by straight counts and option 1 by box counts; for 0.5 to 1.5 the
        // expectation is the bets with a count of exactly 1, the only whole count inside those
        // bounds.
        const Case cases[] = {
            {0, "0", "0", keptWith(straight, false, 0, 0)}, {0, "1", "20", keptWith(straight, false, 1, 20)},
            {1, "0", "0", keptWith(box, true, 0, 0)},       {1, "2", "20", keptWith(box, true, 2, 20)},
            {1, "0.5", "1.5", keptWith(box, true, 1, 1)},
        };
        for (const Case& c : cases) {
            // Ticked again each case because runKept's clean unticks it; the period stays at 100
            // draws.
            tick(w, Arr::chkLS, {0});
            option(w, Arr::opLS, c.option)->click();
            combo(w, Arr::cboLS)->setEditText(QStringLiteral("100"));
            combo(w, Arr::cboLSMin)->setEditText(QString::fromLatin1(c.lo));
            combo(w, Arr::cboLSMax)->setEditText(QString::fromLatin1(c.hi));
            const Kept kept = runKept(w);
            QCOMPARE(kept.window, c.expected);
            QCOMPARE(kept.oneBetTest, c.expected);
        }
        // At least one bet occurred in those draws, so the 0 to 0 case actually excludes
        // something.
        QVERIFY(keptWith(straight, false, 0, 0) < 1000);
    }

    void runsThatRefuseToStart()
    {
        frmWheel w;
        // The window is shown and made active so the focus check below has an active window to
        // read from.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        button(w, "cmdSelectNo")->click();
        // Activated again because the progress window of cmdSelectNo took the activation.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // A history bound that is no number.
        tick(w, Arr::chkLS, {0});
        combo(w, Arr::cboLSMin)->setEditText(QStringLiteral("x"));
        button(w, "cmdFilter")->click();
        QCOMPARE(MessageBox::shown().back().text, QStringLiteral("出现次数应为数字!"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(QApplication::focusWidget(), combo(w, Arr::cboLSMin));
        QCOMPARE(w.counts().filtered, QString());
        // With one message in all, the run stopped at the bound check before the keep-marks
        // question.
        QCOMPARE(MessageBox::shown().size(), std::size_t(1)); // no question asked
    }

    void amplitudesInAPlayWithoutDraws()
    {
        // Switched only around construction, so this window loads a table with no draws while the
        // rest of the test uses the national one.
        gTableName = QStringLiteral("北京3D彩");
        frmWheel w;
        gTableName = QStringLiteral("全国3D彩");
        QVERIFY(w.heldDraws().empty());
        button(w, "cmdSelectNo")->click();
        for (Arr a : {Arr::chkHe, Arr::chkZf}) {
            // Cleared each round so the size check counts only this run's messages.
            MessageBox::clearShown();
            // chkHe 14 with txtHe 2, and chkZf 6 with txtZf 3, each with the full range 0-27; both
            // need the previous draw, which this table lacks.
            tick(w, a, {a == Arr::chkHe ? 14 : 6});
            type(w, a == Arr::chkHe ? Arr::txtHe : Arr::txtZf, a == Arr::chkHe ? 2 : 3, "0-27");
            button(w, "cmdFilter")->click();
            QCOMPARE(MessageBox::shown().size(), std::size_t(1));
            QCOMPARE(MessageBox::shown().back().text, QStringLiteral("没有上期奖号,无法按振幅过滤!"));
            QCOMPARE(w.counts().filtered, QString());
            // The refusal leaves the 1,000 bets in place.
            QCOMPARE(grid(w)->rows(), 1001);
            // Unticks the condition so the second round tests the other one alone.
            button(w, "cmdCleanFilter")->click();
        }
    }
};

QTEST_MAIN(WheelConditionsTest)
#include "wheel_conditions_test.moc"
