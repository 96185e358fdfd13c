#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/gui/frm_jiao_ji.h"
#include "selection/gui/frm_select_dx.h"
#include "selection/gui/frm_select_zx.h"
#include "selection/gui/frm_wheel.h"
#include "selection/gui/wheel_actions.h"
#include "test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `drive` on the modal dialog once it is up.
template <typename Dialog> void whenOpen(const std::function<void(Dialog*)>& drive, bool* ran)
{
    QTimer::singleShot(0, [drive, ran] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        drive(d);
        *ran = true;
    });
}

QStringList ticked(const PatternPickDialog* d)
{
    QStringList out;
    for (const QCheckBox* c : d->chkOp)
        if (c->isChecked())
            out << c->text();
    return out;
}

QString writeFile(const QByteArray& bytes)
{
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
    void init() { testenv::reset(); }

    void straightPickRewritesTheListInCheckBoxOrder()
    {
        frmWheel w;
        w.txtDZ[1]->setText(QStringLiteral(" 中中中,大大小,中中中 "));
        bool ran = false;
        whenOpen<frmSelect_Dx>(
            [](frmSelect_Dx* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("选择单选大中小"));
                QCOMPARE(d->chkOp.size(), std::size_t(27));
                QCOMPARE(d->chkOp[26]->text(), QStringLiteral("小小小"));
                QCOMPARE(ticked(d), (QStringList{QStringLiteral("大大小"), QStringLiteral("中中中")}));
                d->cmdOk->click();
            },
            &ran);
        cmdSel_Click(w, 1);
        QVERIFY(ran);
        QCOMPARE(gSelectIndex, std::int16_t(1));
        QCOMPARE(w.txtDZ[1]->text(), QStringLiteral("大大小,中中中"));
    }

    void textNoDialogWroteTicksWhatItContains()
    {
        frmWheel w;
        w.txtFu[4]->setText(QStringLiteral("复复隔中"));
        bool ran = false;
        whenOpen<frmSelect_Dx>(
            [](frmSelect_Dx* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("选择单选复隔中"));
                QCOMPARE(ticked(d), (QStringList{QStringLiteral("复复隔"), QStringLiteral("复隔中")}));
                d->cmdOk->click();
            },
            &ran);
        cmdSel_Click(w, 7);
        QVERIFY(ran);
        QCOMPARE(w.txtFu[4]->text(), QStringLiteral("复复隔,复隔中"));
    }

    void boxPickSelectAllAndClear()
    {
        frmWheel w;
        bool ran = false;
        whenOpen<frmSelect_Zx>(
            [](frmSelect_Zx* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("选择组选012路"));
                QCOMPARE(d->chkOp[9]->text(), QStringLiteral("0○2一1二"));
                QVERIFY(ticked(d).isEmpty());
                d->cmdAll->click();
                d->cmdOk->click();
            },
            &ran);
        cmdSel_Click(w, 8);
        QVERIFY(ran);
        QCOMPARE(w.txt012[0]->text(), QStringLiteral("300,210,201,120,102,111,030,003,012,021"));

        ran = false;
        whenOpen<frmSelect_Zx>(
            [](frmSelect_Zx* d) {
                QCOMPARE(ticked(d).size(), 10);
                d->cmdClear->click();
                d->cmdOk->click();
            },
            &ran);
        cmdSel_Click(w, 8);
        QVERIFY(ran);
        QCOMPARE(w.txt012[0]->text(), QString());
    }

    void cancelKeepsTheFormerTextTrimmed()
    {
        frmWheel w;
        w.txtHot[3]->setText(QStringLiteral("  030,xyz "));
        bool ran = false;
        whenOpen<frmSelect_Zx>(
            [](frmSelect_Zx* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("选择组选热温冷"));
                QCOMPARE(ticked(d), QStringList{QStringLiteral("0热3温0冷")});
                d->cmdAll->click();
                d->cmdCancel->click();
            },
            &ran);
        cmdSel_Click(w, 2);
        QVERIFY(ran);
        QCOMPARE(w.txtHot[3]->text(), QStringLiteral("030,xyz"));
    }

    void intersectionDialogImportsBetsAndWritesBackOnOk()
    {
        frmWheel w;
        w.txtJJ[1]->setText(QStringLiteral("111"));
        const QString file = writeFile(QStringLiteral("序号  \t号码  \r\n1\t123\r\n\r\n×2\t456\r\n").toUtf8());
        bool ran = false;
        whenOpen<frmJiaoJi>(
            [&](frmJiaoJi* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("交集滤除"));
                QCOMPARE(d->Label1->text(), QStringLiteral("注：符合以上结果的投注将被滤除。"));
                QCOMPARE(d->txtNo->toPlainText(), QStringLiteral("111"));
                FileDialog::setNextFileName(file);
                d->cmdImport->click();
                QCOMPARE(d->txtNo->toPlainText(), QStringLiteral("111123,,456,"));
                // A failed import keeps the editor as it was.
                FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/missing.txt"));
                d->cmdImport->click();
                QCOMPARE(MessageBox::shown().back().title, QStringLiteral("错误提示"));
                QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Critical);
                QCOMPARE(d->txtNo->toPlainText(), QStringLiteral("111123,,456,"));
                d->cmdOk->click();
            },
            &ran);
        cmdOpen_Click(w, 1);
        QVERIFY(ran);
        QCOMPARE(gJiaoJiIndex, std::int16_t(1));
        QCOMPARE(w.txtJJ[1]->text(), QStringLiteral("111123,,456,"));
    }

    void intersectionDialogCancelAndClear()
    {
        frmWheel w;
        w.txtJJ[0]->setText(QStringLiteral("123,"));
        bool ran = false;
        whenOpen<frmJiaoJi>(
            [](frmJiaoJi* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("交集保留"));
                QCOMPARE(d->Label1->text(), QStringLiteral("注：符合以上结果的投注将被保留。"));
                d->xpcmdbutton1->click();
                d->cmdCancel->click();
            },
            &ran);
        cmdOpen_Click(w, 0);
        QVERIFY(ran);
        QCOMPARE(w.txtJJ[0]->text(), QStringLiteral("123,"));

        ran = false;
        whenOpen<frmJiaoJi>(
            [](frmJiaoJi* d) {
                d->xpcmdbutton1->click();
                d->cmdOk->click();
            },
            &ran);
        cmdOpen_Click(w, 0);
        QVERIFY(ran);
        QCOMPARE(w.txtJJ[0]->text(), QString());
    }

    void intersectionListGoesBackWhole()
    {
        // Ten thousand bets and a typed line break: the box gets the text unchanged.
        QString list;
        for (int i = 0; i < 10000; ++i)
            list += QStringLiteral("%1,").arg(i % 1000, 3, 10, QLatin1Char('0'));
        list += QStringLiteral("\n999,");
        frmWheel w;
        bool ran = false;
        whenOpen<frmJiaoJi>(
            [&](frmJiaoJi* d) {
                d->txtNo->setPlainText(list);
                d->cmdOk->click();
            },
            &ran);
        cmdOpen_Click(w, 0);
        QVERIFY(ran);
        QCOMPARE(w.txtJJ[0]->text().size(), list.size());
        QCOMPARE(w.txtJJ[0]->text(), list);
    }
};

QTEST_MAIN(WheelPickDialogsTest)
#include "wheel_pick_dialogs_test.moc"
