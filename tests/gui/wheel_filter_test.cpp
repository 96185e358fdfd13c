// The filter half of the number-selection window: the filter run in both
// modes with the progress window and Cancel, the mark operations, and the pages.
#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_wait.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "filter/gui/filter_page.h"
#include "filter/gui/filter_pages.h"
#include "grid_rows.h"
#include "modal_driver.h"
#include "selection/gui/frm_wheel.h"
#include "window_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>

using filter::Arr;
using testenv::control;
using testgrid::column;

namespace {

// The bet list; rows() counts one row above the bets, so 1,000 bets give 1001 and 125 give 126.
FlexGrid* grid(const frmWheel& w)
{
    return control<FlexGrid>(w, "ms3");
}
XpCmdButton* button(const frmWheel& w, const char* name)
{
    return control<XpCmdButton>(w, name);
}
FilterPages* pages(const frmWheel& w)
{
    return control<FilterPages>(w, "SSTab2");
}
// The controls of the filter pages by their array and index.
QCheckBox* check(const frmWheel& w, Arr a, int i = 0)
{
    return control<QCheckBox>(w, filter::objectName(a, i));
}
QRadioButton* option(const frmWheel& w, Arr a, int i)
{
    return control<QRadioButton>(w, filter::objectName(a, i));
}
QLineEdit* edit(const frmWheel& w, Arr a, int i = 0)
{
    return control<QLineEdit>(w, filter::objectName(a, i));
}
QComboBox* combo(const frmWheel& w, Arr a, int i = 0)
{
    return control<QComboBox>(w, filter::objectName(a, i));
}

// With on false it unticks, which lets a test swap one condition for another between runs.
void tick(frmWheel& w, Arr a, std::initializer_list<int> indexes, bool on = true)
{
    for (int i : indexes)
        check(w, a, i)->setChecked(on);
}

QString lastText()
{
    // An empty string when nothing was shown, so comparing against a message fails instead of
    // reading from an empty list.
    return MessageBox::shown().empty() ? QString() : MessageBox::shown().back().text;
}

// Whether w is an item of l or of a layout inside it.
bool laidOut(const QLayout* l, const QWidget* w)
{
    // Walks the items in order, descending into nested layouts; items that hold neither a widget
    // nor a layout, such as spacers, are passed over, and an empty layout gives false.
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w || (item->layout() && laidOut(item->layout(), w)))
            return true;
    }
    return false;
}

// Counts in the order filtered, then result, as the window reports them.
betlist::Counts counts(const char* filtered, const char* result)
{
    return {QString::fromUtf8(filtered), QString::fromUtf8(result)};
}

} // namespace

class WheelFilterTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts from testenv::reset and an empty message log.
        testenv::reset();
        MessageBox::clearShown();
    }

    void bothModesAndReverseDelete()
    {
        frmWheel w;
        button(w, "cmdSelectNo")->click(); // all 1,000 straight bets
        QCOMPARE(grid(w)->rows(), 1001);
        // 奇数个数 with only "3": bets of three odd digits pass.
        tick(w, Arr::chkOdd, {0, 4});

        // Yes keeps delete marks: failing bets stay in the list with a mark, and passing bets keep
        // their plain number.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        button(w, "cmdFilter")->click();
        const MessageBox::Shown& question = MessageBox::shown().back();
        QCOMPARE(question.text, QStringLiteral("过滤过程中是否保留删除标记?"));
        QCOMPARE(question.buttons, MessageBox::Buttons::YesNoCancel);
        QCOMPARE(question.icon, MessageBox::Icon::Question);
        // Five odd digits per position give 5 x 5 x 5 = 125 passing bets, so 875 fail; row 1 is
        // "000", with no odd digit, and is marked "×1".
        QCOMPARE(w.counts(), counts("875", "125"));
        QCOMPARE(grid(w)->rows(), 1001);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("×1"));
        QCOMPARE(grid(w)->textMatrix(112, 0), QStringLiteral("112")); // 111 passes
        QCOMPARE(grid(w)->textMatrix(112, 1), QStringLiteral("111"));
        QCOMPARE(frmWait::current(), nullptr);

        // A second keep-marks run: a bet passing now loses its mark, a failing one keeps a single mark.
        tick(w, Arr::chkOdd, {1, 2, 3});
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        button(w, "cmdFilter")->click();
        QCOMPARE(w.counts(), counts("0", "1000"));
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("1"));
        tick(w, Arr::chkOdd, {1, 2, 3}, false);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        button(w, "cmdFilter")->click();
        // Two runs in a row with only the three-odd condition: the mark on "000" does not stack,
        // so row 1 reads "×1" again.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        button(w, "cmdFilter")->click();
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("×1"));

        // 反向删除 keeps only the marked bets, renumbered. Called as the bet
        // list's menu calls it; frm_wheel_test presses the menu's items.
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        w.UnDelFilterTag();
        QCOMPARE(grid(w)->rows(), 876);
        QCOMPARE(w.counts(), counts("", "875"));
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(grid(w)->textMatrix(1, 1), QStringLiteral("000"));
        // gResultNo has as many entries as the grid has rows.
        QCOMPARE(gResultNo.size(), 876);

        // Delete mode: only three even digits left.
        tick(w, Arr::chkOdd, {4}, false);
        tick(w, Arr::chkOdd, {1});
        // No selects delete mode, so failing rows are removed and the rest renumbered from 1.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        button(w, "cmdFilter")->click();
        QCOMPARE(w.counts(), counts("750", "125"));
        QCOMPARE(grid(w)->rows(), 126);
        QCOMPARE(column(grid(w), 0).first(), QStringLiteral("1"));
        QCOMPARE(column(grid(w), 0).last(), QStringLiteral("125"));
        QCOMPARE(column(grid(w), 1).last(), QStringLiteral("888"));
        QCOMPARE(gResultNo.mid(0, 125), column(grid(w), 1));

        // Every bet failing: one blank row is left.
        tick(w, Arr::chkOdd, {1}, false);
        tick(w, Arr::chkOdd, {4});
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        button(w, "cmdFilter")->click();
        QCOMPARE(w.counts(), counts("125", "0"));
        QCOMPARE(grid(w)->rows(), 2);
        QCOMPARE(grid(w)->textMatrix(1, 1), QString());
    }

    void checksBeforeTheRun()
    {
        frmWheel w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // No bets yet, so the run refuses before any question.
        button(w, "cmdFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("请先生成投注数据!"));

        button(w, "cmdSelectNo")->click();
        // The progress window took the activation with it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        tick(w, Arr::chkOdd, {0, 4});
        check(w, Arr::chkError)->setChecked(true);
        button(w, "cmdFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("请先填入允许过滤最小错误数!"));
        // Each refused check puts the focus on the box to fill, which is why the window was made
        // active.
        QCOMPARE(QApplication::focusWidget(), combo(w, Arr::txtMinError));
        combo(w, Arr::txtMinError)->setEditText(QStringLiteral("0"));
        button(w, "cmdFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("请先填入允许过滤最大错误数!"));
        // A limit that is no whole number never starts a run (it would fail every bet).
        combo(w, Arr::txtMaxError)->setEditText(QStringLiteral("1x"));
        button(w, "cmdFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("允许过滤最大错误数应为整数!"));
        QCOMPARE(QApplication::focusWidget(), combo(w, Arr::txtMaxError));
        // The refusals left the bet list as it was.
        QCOMPARE(grid(w)->rows(), 1001);

        // Cancel at the question changes nothing.
        combo(w, Arr::txtMaxError)->setEditText(QStringLiteral("1"));
        MessageBox::setNextAnswer(MessageBox::Answer::Cancel);
        button(w, "cmdFilter")->click();
        QCOMPARE(w.counts(), counts("", "1000"));
        // U+00D7 is the "×" that marks a failing bet; after Cancel no run happened, so bet 1
        // carries none.
        QVERIFY(!grid(w)->textMatrix(1, 0).startsWith(QChar(0x00D7)));

        // The history condition without a period.
        check(w, Arr::chkError)->setChecked(false);
        check(w, Arr::chkLS, 0)->setChecked(true);
        combo(w, Arr::cboLS)->setEditText(QString());
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        // Even with No, delete mode, the missing period stops the run before anything is deleted,
        // as the 1001 rows show.
        button(w, "cmdFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("请输入排除期数"));
        QCOMPARE(w.focusWidget(), combo(w, Arr::cboLS));
        QCOMPARE(grid(w)->rows(), 1001);
        QCOMPARE(frmWait::current(), nullptr);
        // The grid's redraw is on again after the refused run.
        QVERIFY(grid(w)->redraw());
    }

    void cancelLeavesADeleteRunUndone()
    {
        frmWheel w;
        button(w, "cmdSelectNo")->click();
        const QStringList before = column(grid(w), 1);
        tick(w, Arr::chkOdd, {0, 4});
        bool pressed = false;
        // A zero-delay timer fires only once the run yields to the event loop, which is when the
        // progress window is up; if no window exists then, pressed stays false and the test fails.
        QTimer::singleShot(0, &w, [&] {
            if (frmWait* wait = frmWait::current()) {
                wait->cancelButton()->click();
                pressed = true;
            }
        });
        // Delete mode, so Cancel must also restore the rows the run had removed.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        button(w, "cmdFilter")->click();
        QVERIFY(pressed);
        QCOMPARE(column(grid(w), 1), before);
        // The first 1,000 entries of gResultNo must match the grid again, not only the grid.
        QCOMPARE(gResultNo.mid(0, 1000), before);
        QCOMPARE(w.counts(), counts("", "1000"));
        // The filter button is enabled again, so a new run can start.
        QVERIFY(button(w, "cmdFilter")->isEnabled());
    }

    // In delete mode the compaction that follows the run shows a progress
    // window of its own: its message, and its count of renumbered bets.
    void compactionShowsItsOwnProgress()
    {
        frmWheel w;
        button(w, "cmdSelectNo")->click();
        tick(w, Arr::chkOdd, {0, 4}); // 125 of the 1,000 bets pass
        const QString compacting = QStringLiteral("正在删除过滤标记...");
        QStringList messages; // each message the window showed, in turn
        int total = 0;
        std::optional<int> count;
        QTimer watch;
        watch.setInterval(0);
        // Fires at each pass of the event loop that the run gives up, logging each new message of
        // the progress window once, in the order shown.
        connect(&watch, &QTimer::timeout, &watch, [&] {
            frmWait* wait = frmWait::current();
            if (!wait)
                return;
            const QString message = wait->label()->text();
            if (messages.isEmpty() || messages.last() != message)
                messages << message;
            // Stops after the first sighting of the compaction message, so the wait below runs
            // only once.
            if (message != compacting || count)
                return;
            // The compaction yields once, after 100 bets; the bar takes the
            // count at its next tick.
            total = wait->bar()->maximum();
            // qWaitFor runs the event loop inside this slot, letting the compaction go on until
            // the bar moves or the wait bound passes; a timeout records 0.
            const bool ticked = QTest::qWaitFor([wait] { return wait->bar()->value() > 0; }, testenv::kWaitBoundMs);
            count = ticked ? wait->bar()->value() : 0;
        });
        watch.start();
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        button(w, "cmdFilter")->click();
        watch.stop();
        QCOMPARE(w.counts(), counts("875", "125"));
        QCOMPARE(messages, (QStringList{QStringLiteral("正在处理,请稍候..."), compacting}));
        // The bar's maximum is the full 1,000 bets, not the 125 kept.
        QCOMPARE(total, 1000);
        QCOMPARE(count, std::optional<int>(100));
        QCOMPARE(frmWait::current(), nullptr);
    }

    // The run tests the conditions as they stood when it started: the pages
    // take no input while it yields, and take it again however it ends.
    void pagesTakeNoInputWhileTheRunYields()
    {
        frmWheel w;
        button(w, "cmdSelectNo")->click();
        tick(w, Arr::chkOdd, {0, 4});
        // Both a run that ends by itself and one cancelled must leave the pages enabled
        // afterwards.
        for (const bool cancel : {false, true}) {
            // Stays empty when the timer found no progress window, so the compare below tells that
            // case apart from enabled pages.
            std::optional<bool> enabledWhileRunning;
            QTimer::singleShot(0, &w, [&] {
                if (frmWait* wait = frmWait::current()) {
                    enabledWhileRunning = pages(w)->isEnabled();
                    if (cancel)
                        wait->cancelButton()->click();
                }
            });
            // Keep-marks mode leaves all 1,000 rows, so the second round runs on the same list.
            MessageBox::setNextAnswer(MessageBox::Answer::Yes);
            button(w, "cmdFilter")->click();
            QCOMPARE(enabledWhileRunning, std::optional<bool>(false));
            QVERIFY(pages(w)->isEnabled());
        }
    }

    // The mark operations are called as the bet list's menu calls them.
    void marksAfterAHandEdit()
    {
        frmWheel w;
        testgrid::setBetRows(*grid(w), {"×1", "2", "×3", "4"}, {"111", "222", "333", "444"});
        // ReadGridData takes the hand-written rows into the window's data, so the operations work
        // on them and not on an earlier list.
        w.ReadGridData();
        // The counts say one bet is marked, the grid shows two.
        w.setCounts(counts("1", "3"));
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        // DelTag goes by the marks in the grid, not by the counts: both marked bets go, the rest
        // are renumbered, and the counts become 2 removed and 2 left.
        w.DelTag();
        QCOMPARE(column(grid(w), 1), (QStringList{"222", "444"}));
        QCOMPARE(column(grid(w), 0), (QStringList{"1", "2"}));
        QCOMPARE(w.counts(), counts("2", "2"));

        // A mark typed by hand into a list no run counted: nothing is cut.
        testgrid::setBetRows(*grid(w), {"×1", "2"}, {"111", "222"});
        w.ReadGridData();
        w.setCounts(counts("", "2"));
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        // UnDelFilterTag goes by the counts: with no filtered count it removes nothing, even
        // though a bet carries a mark.
        w.UnDelFilterTag();
        QCOMPARE(column(grid(w), 1), (QStringList{"111", "222"}));
    }

    void templateSaveClearOpen()
    {
        frmWheel w;
        button(w, "cmdSelectNo")->click();
        FilterPages* p = pages(w);
        // Conditions on every page, tolerance boxes included.
        tick(w, Arr::chkOdd, {0, 2, 3, 14, 5, 6, 8, 15});
        tick(w, Arr::chkDX, {16, 17});
        option(w, Arr::OpDX, 1)->setChecked(true);
        tick(w, Arr::chkYl, {10, 11});
        edit(w, Arr::txtYl, 5)->setText(QStringLiteral("0-30"));
        edit(w, Arr::txtHe, 0)->setText(QStringLiteral("10-15"));
        edit(w, Arr::txtDan, 7)->setText(QStringLiteral("07"));
        edit(w, Arr::txtHot, 0)->setText(QStringLiteral("27"));
        edit(w, Arr::txtFu, 3)->setText(QStringLiteral("210"));
        combo(w, Arr::cboBJ, 1)->setCurrentIndex(2);
        combo(w, Arr::cboLS)->setEditText(QStringLiteral("30"));
        edit(w, Arr::txtZX, 3)->setText(QStringLiteral("5"));
        edit(w, Arr::txtFml, 2)->setText(QStringLiteral(" #1>2 "));
        edit(w, Arr::txtJJ, 0)->setText(QStringLiteral("123,\n456"));
        check(w, Arr::chkError)->setChecked(true);
        combo(w, Arr::txtMinError)->setEditText(QStringLiteral("0"));
        combo(w, Arr::txtMaxError)->setEditText(QStringLiteral("1"));
        // Each page's conditions take part, tolerance boxes ticked.
        tick(w, Arr::chkYl, {10, 11});
        tick(w, Arr::chkHe, {0, 1});
        tick(w, Arr::chkHot, {0, 2, 3, 5});
        tick(w, Arr::chkBJ, {2, 3});
        tick(w, Arr::chkZX, {25, 26});
        tick(w, Arr::chkDefine, {2});
        tick(w, Arr::chkDefineCu, {2});
        // Taken before the run, so it holds the conditions exactly as saved to the file.
        const filter::FilterState saved = p->state();

        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        button(w, "cmdFilter")->click();
        const QStringList marks = column(grid(w), 0);
        const betlist::Counts filtered = w.counts();
        QVERIFY(filtered.filtered.toInt() > 0 && filtered.result.toInt() > 0);

        const QString path = testenv::programDir() + QStringLiteral("/filter/all.flt");
        FileDialog::setNextFileName(path);
        button(w, "cmdSaveFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("保存完成！"));
        // The file dialog remembers the folder of the saved file.
        QCOMPARE(FileDialog::lastDirectory(), testenv::programDir() + QStringLiteral("/filter"));

        // The clean unticks every condition and empties the pattern and intersection boxes, as the
        // checks below show.
        button(w, "cmdCleanFilter")->click();
        QVERIFY(!check(w, Arr::chkError)->isChecked());
        QVERIFY(!combo(w, Arr::txtMinError)->isEnabled());
        QCOMPARE(combo(w, Arr::txtMinError)->currentText(), QString());
        QVERIFY(!check(w, Arr::chkOdd, 0)->isChecked());
        QVERIFY(option(w, Arr::OpDX, 0)->isChecked());
        QCOMPARE(edit(w, Arr::txtHot, 0)->text(), QStringLiteral("27")); // digit sets stay
        QCOMPARE(edit(w, Arr::txtFu, 3)->text(), QString());
        QCOMPARE(combo(w, Arr::cboBJ, 1)->currentText(), QStringLiteral("=")); // operators and period stay
        QCOMPARE(combo(w, Arr::cboLS)->currentText(), QStringLiteral("30"));
        QCOMPARE(edit(w, Arr::txtJJ, 0)->text(), QString());

        // Changed before opening, so the open has to put back the saved "27".
        edit(w, Arr::txtHot, 0)->setText(QStringLiteral("9"));
        FileDialog::setNextFileName(path);
        button(w, "cmdOpenFilter")->click();
        // The saved file trims spaces in formulas and turns line breaks in the intersection list
        // into commas, so "123,\n456" comes back as "123,,456".
        filter::FilterState expected = saved;
        expected.setText(Arr::txtFml, 2, QStringLiteral("#1>2"));
        expected.setText(Arr::txtJJ, 0, QStringLiteral("123,,456"));
        QVERIFY(p->state() == expected);
        // The tolerance boxes are enabled again because the reopened chkError is ticked.
        QVERIFY(combo(w, Arr::txtMinError)->isEnabled());

        // The same result on the same list.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        button(w, "cmdFilter")->click();
        // The reopened conditions mark the same bets on the same list, so the marks and counts
        // match the first run.
        QCOMPARE(column(grid(w), 0), marks);
        QCOMPARE(w.counts(), filtered);

        // Files that are no template change nothing.
        MessageBox::clearShown();
        FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/filter/missing.flt"));
        button(w, "cmdOpenFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("过滤模板文件不存在！"));
        QFile other(testenv::programDir() + QStringLiteral("/filter/other.flt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // A file with a stray section and no proper template content is refused without changing
        // the pages.
        other.write("chkOdd0=0\r\n[Else]\r\nx=1\r\n");
        other.close();
        FileDialog::setNextFileName(other.fileName());
        button(w, "cmdOpenFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("不是过滤模板文件！"));
        QVERIFY(p->state() == expected);

        // A save that cannot be written says so.
        MessageBox::clearShown();
        FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/no/such/folder/x.flt"));
        button(w, "cmdSaveFilter")->click();
        QCOMPARE(lastText(), QStringLiteral("保存失败！"));
    }

    void pagesShowTheirFrames()
    {
        frmWheel w;
        QTabWidget* p = control<QTabWidget>(w, "SSTab2");
        QCOMPARE(check(w, Arr::chkOdd, 0)->text(), QStringLiteral("奇数个数"));
        QCOMPARE(check(w, Arr::chkOdd, 0)->parentWidget()->objectName(), QStringLiteral("Frame3"));
        QCOMPARE(check(w, Arr::chkYl, 1)->text(), QStringLiteral("容错"));
        QCOMPARE(check(w, Arr::chkYl, 1)->parentWidget()->objectName(), QStringLiteral("Frame21"));
        const auto* page2 = control<FilterPage>(w, "SSTab2_page_1");
        QCOMPARE(page2->frame(QStringLiteral("Frame21"))->title(), QStringLiteral("遗漏"));
        QCOMPARE(option(w, Arr::OpDX, 1)->text(), QStringLiteral("小数"));
        QVERIFY(option(w, Arr::OpDX, 0)->isChecked());
        QCOMPARE(edit(w, Arr::txtZDefine)->text(), QStringLiteral("12357"));
        // Every control of the arrays has its place in its frame.
        QStringList loose;
        // Collects every array control whose parent has no layout, or has one that does not hold
        // it; the joined list must be empty.
        for (const filter::ArraySpec& s : filter::arraySpecs())
            for (int i = 0; i < s.size; ++i) {
                QWidget* c = control<QWidget>(w, filter::objectName(s.id, i));
                if (!c->parentWidget()->layout() || !laidOut(c->parentWidget()->layout(), c))
                    loose << c->objectName();
            }
        QCOMPARE(loose.join(u' '), QString());

        // 胆码数字 over 胆码, switched by cmdMore.
        const QGroupBox* frame25 = control<QGroupBox>(w, "Frame25");
        XpCmdButton* more = button(w, "cmdMore");
        QVERIFY(frame25->isHidden());
        more->click();
        QCOMPARE(more->caption(), QStringLiteral("<<标准"));
        QVERIFY(!frame25->isHidden());
        more->click();
        QCOMPARE(more->caption(), QStringLiteral(">>更多"));
        QVERIFY(frame25->isHidden());

        // A picture of each page at 1280 x 800.
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 6; ++i) {
            p->setCurrentIndex(i);
            // Lets the new page paint before it is grabbed.
            QApplication::processEvents();
            testenv::saveScreenshot(w.grab(), QStringLiteral("filter_page_%1").arg(i + 1));
        }
        // 胆码数字 covers 胆码 down to its switch.
        p->setCurrentIndex(1);
        more->click();
        QApplication::processEvents();
        // With the extra frame shown, its bottom must lie above the cmdMore button, so the frame
        // covers the standard rows down to their switch.
        QVERIFY(frame25->geometry().bottom() < more->mapTo(page2, QPoint(0, 0)).y());
        QVERIFY(frame25->height() > more->height());
        testenv::saveScreenshot(w.grab(), QStringLiteral("filter_page_2_more"));
    }
};

QTEST_MAIN(WheelFilterTest)
#include "wheel_filter_test.moc"
