/*
 * Tests the investment-plan window by filling its five input boxes, clicking cmdMake and reading
 * the plan back from its grid. The tests cover the default plan with worked rows, inputs whose
 * multiple search stops partway with a message, and refusals that focus the bad box and leave the
 * earlier plan untouched. A last test opens the window from the main window. init clears the
 * shared test environment, the window registry and the record of shown message boxes, so each
 * test's message-box checks see only its own boxes.
 */
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "selection/gui/frm_tou_zi.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "window_env.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <array>

namespace {
using testenv::control;

// Issues, bets, starting multiple, prize, target rate.
std::array<QLineEdit*, 5> boxes(const frmTouZi& w)
{
    // The boxes come back in the order the data-driven rows list their inputs, so element i of a
    // data row goes into box i.
    std::array<QLineEdit*, 5> out{};
    const char* const names[] = {"txtItem", "txtZhu", "txtStartBei", "txtJiang", "txtShouYi"};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = control<QLineEdit>(w, names[i]);
    return out;
}

// Row 0 of this grid is the header and each issue takes one row after it, so n issues give n + 1
// rows.
FlexGrid* plan(const frmTouZi& w)
{
    return control<FlexGrid>(w, "MSFG1");
}

// Every plan, stop message and refusal in these tests comes from this one click on cmdMake.
void make(const frmTouZi& w)
{
    control<XpCmdButton>(w, "cmdMake")->click();
}

// Returns a whole grid row as texts, so each comparison checks all seven columns at once.
QStringList row(const frmTouZi& w, int r)
{
    return plan(w)->rowTexts(r);
}
} // namespace

class FrmTouZiTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        MessageBox::clearShown();
    }

    void defaultPlan()
    {
        frmTouZi w;
        QCOMPARE(w.windowTitle(), QStringLiteral("投资计划"));
        const auto inputs = boxes(w);
        // Defaults and maximum lengths are listed in box order and checked pair by pair.
        const QStringList defaults{"20", "20", "1", "1000", "50"};
        const int lengths[] = {3, 3, 2, 4, 4};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(inputs[i]->text(), defaults[i]);
            QCOMPARE(inputs[i]->maxLength(), lengths[i]);
        }
        QCOMPARE(row(w, 0), (QStringList{"期数   ", "投入倍数", "本期投入金额", "累计投入金额", "本期收入金额",
                                         "净收入       ", "收益率      "}));
        make(w);
        QVERIFY(MessageBox::shown().empty());
        // 20 issues plus the header row.
        QCOMPARE(plan(w)->rows(), 21);
        // Worked issue 1: 20 bets at multiple 1 cost 40, which fits 2 per bet per multiple. The
        // prize of 1000 leaves 960 net, and 960 / 40 gives 2400.00%.
        QCOMPARE(row(w, 1), (QStringList{"1", "1", "40", "40", "1000", "960", "2400.00%"}));
        // Issue 16 still runs at multiple 1: the cumulative cost is 16 × 40 = 640 and the net is
        // 1000 − 640 = 360, so the rate is 56.25%, which is above the 50 target.
        QCOMPARE(row(w, 16), (QStringList{"16", "1", "40", "640", "1000", "360", "56.25%"}));
        // At multiple 1, issue 17 would net 1000 − 680 = 320, which is 47.06% of 680 and below 50.
        // Multiple 2 costs 80, bringing the total to 720, and nets 2000 − 720 = 1280, which is
        // 177.78%.
        QCOMPARE(row(w, 17), (QStringList{"17", "2", "80", "720", "2000", "1280", "177.78%"}));
        QCOMPARE(row(w, 20), (QStringList{"20", "2", "80", "960", "2000", "1040", "108.33%"}));
        // Fixed size so the saved screenshot has the same layout on every run.
        w.resize(900, 500);
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmTouZi"));

        // No issues: the header row alone.
        boxes(w)[0]->setText(QStringLiteral("0"));
        // Zero is accepted for issues; the refusals below allow 0 only for this box.
        make(w);
        QCOMPARE(plan(w)->rows(), 1);
    }

    void stops_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("stopIssue");
        QTest::addColumn<QString>("message");
        // Both multiple stops use this text, and stops() compares it whole with the last shown
        // box.
        const QString million = QStringLiteral("投入倍数过大！超过1百万倍");
        // The first issue's rate equals the target for every multiple.
        QTest::newRow("rate reached exactly") << QStringList{"20", "1", "1", "3", "50"} << 1 << million;
        // The default inputs give exactly 2400.00% at issue 1, so a rate that only equals the
        // target is not taken and the multiple climbs to the limit.
        QTest::newRow("default at 2400") << QStringList{"20", "20", "1", "1000", "2400"} << 1 << million;
        // Worked with a rate that must pass 49%: each multiple costs 2 and wins 3. Issue 1 needs
        // multiple 1, issue 2 needs 150 (148 net on 302) and issue 3 about 22500. Issue 4 would
        // need over three million, so the stop falls there.
        QTest::newRow("out of reach later") << QStringList{"6", "1", "1", "3", "49"} << 4 << million;
        // Each multiple costs 1998 and wins 9999. Issue 1 gives 400.45% at multiple 1, and issue 2
        // needs multiple 1111, bringing the total to 2221776. The amounts the search reaches at
        // issue 3 no longer fit in 32 bits.
        QTest::newRow("amount beyond 32 bits")
            << QStringList{"20", "999", "1", "9999", "400"} << 3 << QStringLiteral("投入金额过大！超出计算范围");
    }

    void stops()
    {
        QFETCH(QStringList, inputs);
        QFETCH(int, stopIssue);
        QFETCH(QString, message);
        frmTouZi w;
        const auto entered = boxes(w);
        for (int i = 0; i < 5; ++i)
            entered[i]->setText(inputs[i]);
        make(w);
        const FlexGrid* grid = plan(w);
        // The stop shows its message as a box titled 系统提示, and the grid keeps one row per entered
        // issue.
        QCOMPARE(MessageBox::lastText(), message);
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        const int n = inputs[0].toInt();
        QCOMPARE(grid->rows(), n + 1);
        // The issue where the search stopped keeps its number in column 0.
        QCOMPARE(grid->textMatrix(stopIssue, 0), QString::number(stopIssue));
        // Rows before the stop hold a real multiple. The stop row and every later row are zero in
        // all six value columns, and the later rows also have no issue number.
        for (int r = 1; r <= n; ++r) {
            if (r < stopIssue) {
                QVERIFY(grid->textMatrix(r, 1) != QStringLiteral("0"));
                continue;
            }
            if (r > stopIssue)
                QVERIFY(grid->textMatrix(r, 0).isEmpty());
            for (int c = 1; c < 7; ++c)
                QCOMPARE(grid->textMatrix(r, c), QStringLiteral("0"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("rate emptied") << QStringList{"20", "20", "1", "1000", ""} << 4 << "请输入收益率";
        // With both issues and rate empty, the issues message is the one shown, so the issues box
        // is checked before the rate box.
        QTest::newRow("issues and rate emptied") << QStringList{"", "20", "1", "1000", ""} << 0 << "请输入期数";
        // Text that is not a number gets the same "please enter" message as an empty box.
        QTest::newRow("letters in bets") << QStringList{"20", "ab", "1", "1000", "50"} << 1 << "请输入注数";
        QTest::newRow("start emptied") << QStringList{"20", "20", "", "1000", "50"} << 2 << "请输入起始倍数";
        QTest::newRow("prize emptied") << QStringList{"20", "20", "1", "", "50"} << 3 << "请输入单倍奖金";
        // Bets, start multiple and prize must be from 1 to 32767; issues may be 0.
        QTest::newRow("no bets") << QStringList{"20", "0", "1", "1000", "50"} << 1 << "投入注数应在1到32767之间";
        QTest::newRow("start below 1") << QStringList{"20", "20", "-1", "1000", "50"} << 2
                                       << "起始倍数应在1到32767之间";
        QTest::newRow("no prize") << QStringList{"20", "20", "1", "0", "50"} << 3 << "单倍奖金应在1到32767之间";
        QTest::newRow("negative issues") << QStringList{"-1", "20", "1", "1000", "50"} << 0
                                         << "投入期数应在0到32767之间";
        // "9e9" gets the range message, not the "please enter" one, so exponent notation is read
        // as a number and then rejected for size.
        QTest::newRow("exponent beyond 16 bits")
            << QStringList{"9e9", "20", "1", "1000", "50"} << 0 << "投入期数应在0到32767之间";
    }

    void refusals()
    {
        QFETCH(QStringList, inputs);
        QFETCH(int, box);
        QFETCH(QString, message);
        frmTouZi w;
        make(w); // a plan the refusal must leave alone
        const auto entered = boxes(w);
        for (int i = 0; i < 5; ++i)
            entered[i]->setText(inputs[i]);
        make(w);
        // Exactly one box: a refusal shows only its own message, and no plan message follows it.
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(MessageBox::lastText(), message);
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        // Focus moves to the box that caused the refusal.
        QCOMPARE(w.focusWidget(), entered[box]);
        // The default plan made first is still there, down to the multiple of 2 at issue 17.
        QCOMPARE(plan(w)->rows(), 21);
        QCOMPARE(plan(w)->textMatrix(17, 1), QStringLiteral("2"));
    }

    void openedFromTheMainWindowMaximised()
    {
        registerAllWindows();
        frmMain m;
        m.show();
        // The menu command opens the plan as an MDI subwindow, maximised.
        m.runCommand(QStringLiteral("m_touzi"));
        auto* w = WindowRegistry::instance().findAs<frmTouZi>(QStringLiteral("frmTouZi"));
        QVERIFY(w);
        QVERIFY(m.mdiArea()->activeSubWindow()->isMaximized());
        // The toolbar button for the same window does not open a second subwindow.
        m.toolbarClick(QStringLiteral("touzi"));
        QCOMPARE(m.mdiArea()->subWindowList().size(), 1);
        // Closing the analysis windows leaves the plan open; its own button closes it.
        UnloadAnaForms();
        QVERIFY(WindowRegistry::instance().find(QStringLiteral("frmTouZi")));
        control<XpCmdButton>(w, "cmdClose")->click();
        // Polls, because the registry entry goes away after the click returns rather than during
        // it.
        QTRY_VERIFY(!WindowRegistry::instance().find(QStringLiteral("frmTouZi")));
    }
};

QTEST_MAIN(FrmTouZiTest)
#include "frm_tou_zi_test.moc"
