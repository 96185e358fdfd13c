/*
 * Exercises the pick dialogs that frmWheel opens from its filter pages: the straight and box pick
 * dialogs, which tick captions, and the intersection dialog, which edits a bet list. Each test
 * sets a filter box, registers a testenv::whenModal handler for the dialog type, then clicks the
 * frmWheel button that shows it. The handler checks the open dialog and ends it with OK or Cancel.
 * Back in the test, ran() confirms the handler ran and the box text shows what the dialog wrote
 * back.
 */
#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "modal_driver.h"
#include "selection/gui/frm_jiao_ji.h"
#include "selection/gui/frm_select_dx.h"
#include "selection/gui/frm_select_zx.h"
#include "selection/gui/frm_wheel.h"
#include "test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {
using testenv::control;

// A box of the filter pages, by its object name.
QLineEdit* box(const frmWheel& w, const char* base, int i)
{
    // Looks up the indexed copy of a control by its base name and index, such as txtDZ with index
    // 1.
    return control<QLineEdit>(w, base, i);
}

XpCmdButton* button(const QWidget& w, const char* name)
{
    return control<XpCmdButton>(w, name);
}

QCheckBox* chkOp(const PatternPickDialog& d, int i)
{
    return control<QCheckBox>(d, "chkOp", i);
}

// The captions of the ticked boxes, in box order.
QStringList ticked(const PatternPickDialog& d)
{
    QStringList out;
    // Walks only as many boxes as the dialog has keys, so the result follows box index and not the
    // typed order. For " 中中中,大大小,中中中 " the result is 大大小 then 中中中: the duplicate collapses and the
    // order comes from the boxes.
    for (int i = 0; i < d.keys().size(); ++i)
        if (chkOp(d, i)->isChecked())
            out << chkOp(d, i)->text();
    return out;
}

QPlainTextEdit* txtNo(const frmJiaoJi& d)
{
    return control<QPlainTextEdit>(d, "txtNo");
}

QString writeFile(const QByteArray& bytes)
{
    // Each call overwrites import.txt in the program folder. The open result is not checked, so a
    // failed write only shows up in the test's later comparisons.
    const QString path = testenv::programDir() + QStringLiteral("/import.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

class WheelPickDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so testenv::reset runs ahead of each case.
    void init() { testenv::reset(); }

    void straightPickRewritesTheListInCheckBoxOrder()
    {
        frmWheel w;
        box(w, "txtDZ", 1)->setText(QStringLiteral(" 中中中,大大小,中中中 "));
        // The handler is registered before the click that shows the dialog. It runs while the
        // dialog is open and must close it with a button; otherwise the click would not return.
        const auto pick =
            testenv::whenModal<frmSelect_Dx>(QStringLiteral("the straight pick dialog"), [](frmSelect_Dx& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("选择单选大中小"));
                // 27 boxes in all, so index 26 is the last caption.
                QCOMPARE(d.findChildren<QCheckBox*>().size(), 27);
                QCOMPARE(chkOp(d, 26)->text(), QStringLiteral("小小小"));
                QCOMPARE(ticked(d), (QStringList{QStringLiteral("大大小"), QStringLiteral("中中中")}));
                button(d, "cmdOk")->click();
            });
        // cmdSel_1 serves box index 1, and the click records that index in gSelectIndex.
        button(w, "cmdSel_1")->click();
        QVERIFY(pick.ran());
        QCOMPARE(gSelectIndex, std::int16_t(1));
        // OK rewrites the box from the ticks alone: the surrounding spaces and the duplicate entry
        // are gone, and entries are joined by commas.
        QCOMPARE(box(w, "txtDZ", 1)->text(), QStringLiteral("大大小,中中中"));
    }

    void textNoDialogWroteTicksWhatItContains()
    {
        frmWheel w;
        box(w, "txtFu", 4)->setText(QStringLiteral("复复隔中"));
        const auto pick =
            testenv::whenModal<frmSelect_Dx>(QStringLiteral("the straight pick dialog"), [](frmSelect_Dx& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("选择单选复隔中"));
                // Both captions occur inside the typed text 复复隔中, so both start ticked.
                QCOMPARE(ticked(d), (QStringList{QStringLiteral("复复隔"), QStringLiteral("复隔中")}));
                button(d, "cmdOk")->click();
            });
        button(w, "cmdSel_7")->click();
        QVERIFY(pick.ran());
        QCOMPARE(box(w, "txtFu", 4)->text(), QStringLiteral("复复隔,复隔中"));
    }

    void boxPickSelectAllAndClear()
    {
        frmWheel w;
        {
            const auto pick =
                testenv::whenModal<frmSelect_Zx>(QStringLiteral("the box pick dialog"), [](frmSelect_Zx& d) {
                    QCOMPARE(d.windowTitle(), QStringLiteral("选择组选012路"));
                    QCOMPARE(chkOp(d, 9)->text(), QStringLiteral("0○2一1二"));
                    QVERIFY(ticked(d).isEmpty());
                    // cmdAll ticks all ten boxes, and OK joins every caption in box order, as the
                    // comparison after this block shows.
                    button(d, "cmdAll")->click();
                    button(d, "cmdOk")->click();
                });
            button(w, "cmdSel_8")->click();
            QVERIFY(pick.ran());
        }
        QCOMPARE(box(w, "txt012", 0)->text(), QStringLiteral("300,210,201,120,102,111,030,003,012,021"));

        const auto pick = testenv::whenModal<frmSelect_Zx>(QStringLiteral("the box pick dialog"), [](frmSelect_Zx& d) {
            QCOMPARE(ticked(d).size(), 10);
            button(d, "cmdClear")->click();
            button(d, "cmdOk")->click();
        });
        // The reopened dialog reads the box again, so all ten start ticked; cmdClear then makes OK
        // write an empty string.
        button(w, "cmdSel_8")->click();
        QVERIFY(pick.ran());
        QCOMPARE(box(w, "txt012", 0)->text(), QString());
    }

    void cancelKeepsTheFormerTextTrimmed()
    {
        frmWheel w;
        box(w, "txtHot", 3)->setText(QStringLiteral("  030,xyz "));
        const auto pick = testenv::whenModal<frmSelect_Zx>(QStringLiteral("the box pick dialog"), [](frmSelect_Zx& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("选择组选热温冷"));
            QCOMPARE(ticked(d), QStringList{QStringLiteral("0热3温0冷")});
            button(d, "cmdAll")->click();
            button(d, "cmdCancel")->click();
        });
        button(w, "cmdSel_2")->click();
        QVERIFY(pick.ran());
        // Cancel discards the cmdAll ticks but still stores the former text trimmed, keeping xyz
        // even though it matches no box.
        QCOMPARE(box(w, "txtHot", 3)->text(), QStringLiteral("030,xyz"));
    }

    void intersectionDialogImportsBetsAndWritesBackOnOk()
    {
        frmWheel w;
        box(w, "txtJJ", 1)->setText(QStringLiteral("111"));
        // A header line, then serial-tab-number lines with CRLF ends, including a blank line and a
        // marked serial ×2. Import appends each number plus a comma to the existing 111, and the
        // blank line adds a bare comma: 111 + 123, + , + 456, gives 111123,,456,.
        const QString file = writeFile(QStringLiteral("序号  \t号码  \r\n1\t123\r\n\r\n×2\t456\r\n").toUtf8());
        const auto edit = testenv::whenModal<frmJiaoJi>(QStringLiteral("the intersection dialog"), [&](frmJiaoJi& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("交集滤除"));
            QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("注：符合以上结果的投注将被滤除。"));
            QCOMPARE(txtNo(d)->toPlainText(), QStringLiteral("111"));
            // Supplies the path the next file dialog returns, so no real dialog appears.
            FileDialog::setNextFileName(file);
            button(d, "cmdImport")->click();
            QCOMPARE(txtNo(d)->toPlainText(), QStringLiteral("111123,,456,"));
            // A failed import keeps the editor as it was.
            FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/missing.txt"));
            button(d, "cmdImport")->click();
            QCOMPARE(MessageBox::shown().back().title, QStringLiteral("错误提示"));
            QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Critical);
            QCOMPARE(txtNo(d)->toPlainText(), QStringLiteral("111123,,456,"));
            button(d, "cmdOk")->click();
        });
        button(w, "cmdOpen_1")->click();
        QVERIFY(edit.ran());
        // cmdOpen_1 serves box index 1 and records that index in gJiaoJiIndex.
        QCOMPARE(gJiaoJiIndex, std::int16_t(1));
        QCOMPARE(box(w, "txtJJ", 1)->text(), QStringLiteral("111123,,456,"));
    }

    void intersectionDialogCancelAndClear()
    {
        frmWheel w;
        box(w, "txtJJ", 0)->setText(QStringLiteral("123,"));
        {
            const auto edit =
                testenv::whenModal<frmJiaoJi>(QStringLiteral("the intersection dialog"), [](frmJiaoJi& d) {
                    // For box index 0 the title and note differ from those shown for index 1.
                    QCOMPARE(d.windowTitle(), QStringLiteral("交集保留"));
                    QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("注：符合以上结果的投注将被保留。"));
                    // xpcmdbutton1 empties the editor. Cancel discards that, while the second run
                    // below shows OK keeps it.
                    button(d, "xpcmdbutton1")->click();
                    button(d, "cmdCancel")->click();
                });
            button(w, "cmdOpen_0")->click();
            QVERIFY(edit.ran());
        }
        QCOMPARE(box(w, "txtJJ", 0)->text(), QStringLiteral("123,"));

        const auto edit = testenv::whenModal<frmJiaoJi>(QStringLiteral("the intersection dialog"), [](frmJiaoJi& d) {
            button(d, "xpcmdbutton1")->click();
            button(d, "cmdOk")->click();
        });
        button(w, "cmdOpen_0")->click();
        QVERIFY(edit.ran());
        QCOMPARE(box(w, "txtJJ", 0)->text(), QString());
    }

    void intersectionListGoesBackWhole()
    {
        // Ten thousand bets and a typed line break: the box gets the text unchanged.
        QString list;
        // Entries 000, to 999, repeated ten times are four characters each, which gives 40000
        // characters. Adding \n999, brings the list to 40005.
        for (int i = 0; i < 10000; ++i)
            list += QStringLiteral("%1,").arg(i % 1000, 3, 10, QLatin1Char('0'));
        list += QStringLiteral("\n999,");
        frmWheel w;
        const auto edit = testenv::whenModal<frmJiaoJi>(QStringLiteral("the intersection dialog"), [&](frmJiaoJi& d) {
            txtNo(d)->setPlainText(list);
            button(d, "cmdOk")->click();
        });
        button(w, "cmdOpen_0")->click();
        QVERIFY(edit.ran());
        // Sizes are compared first because a QLineEdit defaults to a 32767-character limit. A box
        // keeping that default would cut the list, and this check fails on that first.
        QCOMPARE(box(w, "txtJJ", 0)->text().size(), list.size());
        QCOMPARE(box(w, "txtJJ", 0)->text(), list);
    }
};

// QTEST_MAIN supplies main and the QApplication and runs every private slot. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(WheelPickDialogsTest)
#include "wheel_pick_dialogs_test.moc"
