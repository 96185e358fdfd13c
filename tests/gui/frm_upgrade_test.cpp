// The online-update dialog end to end against a results server on 127.0.0.1.
#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "local_http_server.h"
#include "modal_driver.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "store/gui/frm_upgrade.h"
#include "store/gui/page_fetch.h"
#include "test_env.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

namespace {
using testenv::control;

// Paths the dialog requests: option one and option two of the 3D plays, and the single page of the
// pick-3 play, as the requests() checks below show.
const QByteArray kPathOne = "/3d/3Dhistory.php?p=1";
const QByteArray kPathTwo = "/3D/fenbutu/fenbutu.htm";
const QByteArray kPathPick3 = "/information/index_PL3.php?Page=1";

// Wraps rows in a minimal UTF-8 results page with a title and a table.
QByteArray page(const QString& rows)
{
    return (QStringLiteral("<html><head><title>福彩3D开奖历史</title></head><body><table>\n") + rows +
            QStringLiteral("</table></body></html>"))
        .toUtf8();
}

// Layout for option one: issue, date and number in three centred cells. A number may contain
// spaces, as "1 2 3".
QString rowOne(const char* issue, const char* number)
{
    return QStringLiteral("<tr><td align=center>%1</td><td align=center>2024-04-15</td>"
                          "<td align=center>%2</td></tr>\n")
        .arg(QLatin1String(issue), QLatin1String(number));
}

// Layout for option two: the number sits inside a div of class ball in the third cell.
QString rowTwo(const char* issue, const char* number)
{
    return QStringLiteral("<tr><td>%1</td><td>04-15</td><td><div class=\"ball\">%2</div></td></tr>\n")
        .arg(QLatin1String(issue), QLatin1String(number));
}

// Layout for pick-3: CRLF line ends, the key appears both as the cell id and as link text, and the
// digits are comma-separated in bold.
QString rowPick3(const char* key, const char* number)
{
    return QStringLiteral("<tr>\r\n<td id=\"%1\"><a href=\"#\">%1</a></td><td>2024年4月15日</td>"
                          "<td><b>%2</b></td></tr>\r\n")
        .arg(QLatin1String(key), QLatin1String(number));
}

// Seeds one draw directly in the store, so the update starts scanning from the issue after it; a
// failed insert fails the test.
void addDraw(const QString& play, int issue, const char* number)
{
    DrawDatabase db;
    Draw d;
    d.issue = issue;
    d.number = QString::fromLatin1(number);
    QCOMPARE(db.insertDraw(play, d), DrawDatabase::WriteResult::Ok);
}

XpCmdButton* button(const frmUpgrade& d, const char* name)
{
    return control<XpCmdButton>(d, name);
}

QRadioButton* address(const frmUpgrade& d, int index)
{
    return control<QRadioButton>(d, "OpAddress", index);
}

QListWidget* list(const frmUpgrade& d)
{
    return control<QListWidget>(d, "List1");
}

QString status(const frmUpgrade& d)
{
    return control<QLabel>(d, "Label1")->text();
}

// 在线更新 as the user clicks it. The fetch gives up within the bound of the
// test's waits (init sets the time-out); a server that did not answer fails
// the test naming what it waited for.
void update(const frmUpgrade& d)
{
    button(d, "command1")->click();
    // Any box that mentions a time-out means the local server never answered, which points to the
    // test set-up rather than the dialog.
    for (const auto& box : MessageBox::shown())
        QVERIFY2(!box.text.contains(QStringLiteral("超时")),
                 qPrintable(QStringLiteral("the results server did not answer: ") + box.text));
}

Draws drawsOf(const QString& play)
{
    DrawDatabase db;
    // An empty list when the table cannot be read, so size checks fail plainly instead of
    // throwing.
    return db.allDraws(play).value_or(Draws{});
}

} // namespace

class FrmUpgradeTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<LocalHttpServer> server;

private slots:
    void init()
    {
        testenv::reset();
        testenv::createDatabase();
        WindowRegistry::instance().reset();
        MessageBox::clearShown();
        // A fresh server for each test, so pages and recorded requests do not carry over.
        server = std::make_unique<LocalHttpServer>(60000);
        QVERIFY(server->listen());
        // All three host keys point at the local server, so whichever option or play is chosen,
        // the fetch stays on 127.0.0.1.
        settings::write(QStringLiteral("Update"), QStringLiteral("Host1"), server->host());
        settings::write(QStringLiteral("Update"), QStringLiteral("Host2"), server->host());
        settings::write(QStringLiteral("Update"), QStringLiteral("HostPL3"), server->host());
        // The time-out is stored in seconds; the value comes from the shared wait bound in
        // milliseconds.
        settings::write(QStringLiteral("Update"), QStringLiteral("TimeOut"),
                        QString::number(testenv::kWaitBoundMs / 1000));
    }

    void cleanup() { server.reset(); }

    void pageOneListsTheNextDrawsAndStoresThemOnOk()
    {
        addDraw(gTableName, 2024100, "555");
        // 2024104 is missing: the scan ends there and 2024105 is not taken.
        server->setPage(kPathOne,
                        {page(rowOne("2024105", "999") + rowOne("2024103", "1 2 3") + rowOne("2024102", "456") +
                              rowOne("2024101", "078") + rowOne("2024100", "555"))});
        frmUpgrade d;
        int listed = 0;
        // Counts rowsInserted signals on the list, one per draw added to it before the question.
        connect(list(d)->model(), &QAbstractItemModel::rowsInserted, this, [&] { ++listed; });
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        // The next answer is queued before the click, because the question box comes up inside the
        // click.
        update(d);

        QCOMPARE(server->requests(), QStringList{QString::fromLatin1(kPathOne)});
        // From 2024100 on, issues 101, 102 and 103 are listed, and the scan stops at the missing
        // 104.
        QCOMPARE(listed, 3);
        QCOMPARE(MessageBox::shown().size(), size_t(2));
        const auto& ask = MessageBox::shown()[0];
        QCOMPARE(ask.title, QStringLiteral("系统提示"));
        // The question names the count and the target play, then a second box reports the import.
        QCOMPARE(ask.text, QStringLiteral("是否导入3条开奖数据至全国3D彩"));
        QCOMPARE(ask.icon, MessageBox::Icon::None);
        QCOMPARE(ask.buttons, MessageBox::Buttons::OkCancel);
        QCOMPARE(MessageBox::shown()[1].text, QStringLiteral("已导入3条开奖数据至全国3D彩"));

        const Draws draws = drawsOf(gTableName);
        // The seed draw plus three, sorted by issue. The spaces in "1 2 3" are dropped when
        // stored, and the columns not on the page stay null.
        QCOMPARE(draws.size(), size_t(4));
        QCOMPARE(draws[1].issue, 2024101);
        QCOMPARE(draws[1].number, QStringLiteral("078"));
        QCOMPARE(draws[3].issue, 2024103);
        QCOMPARE(draws[3].number, QStringLiteral("123"));
        QVERIFY(draws[3].machine.isNull() && draws[3].ballSet.isNull() && draws[3].trial.isNull());

        // Once the import ends, the list is emptied, the button is usable again and the busy state
        // is released.
        QCOMPARE(status(d), QStringLiteral("开奖数据更新完成"));
        QCOMPARE(list(d)->count(), 0);
        QVERIFY(button(d, "command1")->isEnabled());
        QVERIFY(!BusyGuard::isBusy());
    }

    void cancelAtTheQuestionStoresNothing()
    {
        addDraw(gTableName, 2024100, "555");
        server->setPage(kPathOne,
                        {page(rowOne("2024102", "222") + rowOne("2024101", "111") + rowOne("2024100", "555"))});
        frmUpgrade d;
        // Cancel at the question ends the update with no second box and no write, but the status
        // still reads complete.
        MessageBox::setNextAnswer(MessageBox::Answer::Cancel);
        update(d);
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(drawsOf(gTableName).size(), size_t(1));
        QCOMPARE(list(d)->count(), 0);
        QCOMPARE(status(d), QStringLiteral("开奖数据更新完成"));
    }

    void pageTwoEndsAtANumberThatIsNotThreeDigits()
    {
        // The play decides which options show; for this play option two is visible and can be
        // chosen.
        gTableName = QStringLiteral("北京3D彩");
        addDraw(gTableName, 2024100, "555");
        // Worked: the next issue after 2024100 is 101, whose number "1 0 1" becomes "101". The
        // number of 102, "1?3", is not three digits, so the scan stops and only one draw is
        // offered.
        server->setPage(kPathTwo,
                        {page(rowTwo("2024103", "333") + rowTwo("2024102", "1?3") + rowTwo("2024101", "1 0 1"))});
        frmUpgrade d;
        QVERIFY(address(d, 1)->isVisibleTo(&d));
        address(d, 1)->setChecked(true);
        update(d);
        QCOMPARE(server->requests(), QStringList{QString::fromLatin1(kPathTwo)});
        QCOMPARE(MessageBox::shown().front().text, QStringLiteral("是否导入1条开奖数据至北京3D彩"));
        const Draws draws = drawsOf(gTableName);
        QCOMPARE(draws.size(), size_t(2));
        QCOMPARE(draws.back().number, QStringLiteral("101"));
    }

    void pick3ReadsItsOwnGbkPage()
    {
        gTableName = QStringLiteral("七星彩排列3");
        addDraw(gTableName, 24100, "000");
        // The page is encoded as GB18030 and served as text/html with no charset, so reading it
        // right depends on the dialog decoding that encoding itself.
        QStringEncoder gbk("GB18030");
        const QString rows = rowPick3("24102", "2,0,2") + rowPick3("24101", "1,0,1");
        const QByteArray body = gbk.encode(QStringLiteral("<html><body><h1>排列3开奖公告</h1><table>") + rows +
                                           QStringLiteral("</table></body></html>"));
        server->setPage(kPathPick3, {body, "text/html"});
        frmUpgrade d;
        // One page serves the play, whatever the option.
        QVERIFY(!address(d, 1)->isVisibleTo(&d));
        // For pick-3, option two is hidden and option one is left checked; both lead to the one
        // pick-3 path.
        QVERIFY(address(d, 0)->isChecked());
        update(d);
        QCOMPARE(server->requests(), QStringList{QString::fromLatin1(kPathPick3)});
        const Draws draws = drawsOf(gTableName);
        QCOMPARE(draws.size(), size_t(3));
        QCOMPARE(draws[1].issue, 24101);
        // "2,0,2" is stored as "202", after the older 24101.
        QCOMPARE(draws[2].number, QStringLiteral("202"));
    }

    void theUpdateFindsTheNewYearsFirstDraws()
    {
        addDraw(gTableName, 2024358, "358");
        server->setPage(kPathOne,
                        {page(rowOne("2025002", "222") + rowOne("2025001", "111") + rowOne("2024358", "358"))});
        {
            frmUpgrade d;
            MessageBox::setNextAnswer(MessageBox::Answer::Ok);
            update(d);
        }
        // After 2024358 the scan takes 2025001 and 2025002, so the year's change does not end it.
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("是否导入2条开奖数据至全国3D彩"));
        Draws draws = drawsOf(gTableName);
        QCOMPARE(draws.size(), size_t(3));
        QCOMPARE(draws[1].issue, 2025001);
        QCOMPARE(draws[2].number, QStringLiteral("222"));

        // The same holds for five-digit pick-3 issues: after 24357 come 24358 and then 25001.
        gTableName = QStringLiteral("七星彩排列3");
        addDraw(gTableName, 24357, "357");
        server->setPage(kPathPick3, {page(rowPick3("25001", "1,1,1") + rowPick3("24358", "3,5,8"))});
        frmUpgrade d;
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        update(d);
        draws = drawsOf(gTableName);
        QCOMPARE(draws.size(), size_t(3));
        QCOMPARE(draws[1].issue, 24358);
        QCOMPARE(draws[2].issue, 25001);
    }

    void pageWithoutTheNextIssueHasNothingToUpdate()
    {
        addDraw(gTableName, 2024100, "555");
        // The page lacks 2024101, the issue after the stored one, so there is nothing to offer
        // even though later issues are present.
        server->setPage(kPathOne, {page(rowOne("2024103", "333") + rowOne("2024102", "222"))});
        frmUpgrade d;
        update(d);
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("没有可更新的数据!"));
        QCOMPARE(MessageBox::shown()[0].icon, MessageBox::Icon::Information);
        QCOMPARE(status(d), QStringLiteral("开奖数据更新完成"));
        QCOMPARE(drawsOf(gTableName).size(), size_t(1));
    }

    void shortPageFindsNoDraws()
    {
        // A body of 100 bytes holding no table ends with a status line only, and no box.
        server->setPage(kPathOne, {QByteArray(100, 'x')});
        frmUpgrade d;
        update(d);
        QCOMPARE(status(d), QStringLiteral("状态：没有找到开奖数据！"));
        QVERIFY(MessageBox::shown().empty());
        QVERIFY(button(d, "command1")->isEnabled());
    }

    void nothingIsFetchedForAPlayOrHostItDoesNotServe_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("message");
        // "set" keeps the host written in init; the other rows write their own Host1 first.
        QTest::newRow("other play") << QStringLiteral("我的玩法") << QStringLiteral("set")
                                    << QStringLiteral("在线更新只更新福彩与体彩3D的数据");
        QTest::newRow("no host") << QStringLiteral("全国3D彩") << QString()
                                 << QStringLiteral(
                                        "没有设置在线更新地址：请在设置的 [Update] 节中填写 Host1 (网站主机名)。");
        // A host with a path in it is refused before any request is made.
        QTest::newRow("not a host") << QStringLiteral("全国3D彩") << QStringLiteral("127.0.0.1/x")
                                    << QStringLiteral("在线更新地址设置无效：Update/Host1 = 127.0.0.1/x");
    }

    void nothingIsFetchedForAPlayOrHostItDoesNotServe()
    {
        QFETCH(QString, play);
        QFETCH(QString, host);
        QFETCH(QString, message);
        gTableName = play;
        if (host != QLatin1String("set"))
            settings::write(QStringLiteral("Update"), QStringLiteral("Host1"), host);
        server->setPage(kPathOne, {page(rowOne("0000001", "111"))});
        frmUpgrade d;
        update(d);
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("系统提示"));
        QCOMPARE(MessageBox::shown()[0].text, message);
        // Every row stops before the network: nothing reaches the server.
        QVERIFY(server->requests().isEmpty());
        QVERIFY(button(d, "command1")->isEnabled());
    }

    void slowServerHitsTheTimeOutWhileTheDialogIsBusy()
    {
        // One second, so the test ends quickly while the probe at 300 ms still falls inside the
        // wait.
        settings::write(QStringLiteral("Update"), QStringLiteral("TimeOut"), QStringLiteral("1"));
        // Served with the third field set, this page does not answer in time, so the fetch runs
        // until the time-out.
        server->setPage(kPathOne, {QByteArray(), "text/html", true});
        frmUpgrade d;
        d.show();
        bool probed = false;
        // Runs inside the event loop of the blocked click, while the fetch is under way.
        QTimer::singleShot(300, &d, [&] {
            probed = true;
            QVERIFY(BusyGuard::isBusy());
            QVERIFY(!button(d, "command1")->isEnabled());
            QVERIFY(!button(d, "command3")->isEnabled());
            // Clicking the disabled Cancel, reject() and close() all leave the dialog open while
            // it is busy.
            button(d, "command3")->click();
            d.reject();
            QVERIFY(!d.close());
        });
        button(d, "command1")->click();
        // Without this, a fetch that ended early would skip every check in the timer and still
        // pass.
        QVERIFY2(probed, "the fetch ended before the dialog could be probed while busy");
        QVERIFY(d.isVisible());
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("错误提示"));
        QCOMPARE(MessageBox::shown()[0].icon, MessageBox::Icon::Exclamation);
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("超时")));
        // After the time-out the error box and status appear, and both buttons and the busy state
        // are back to normal.
        QCOMPARE(status(d), QStringLiteral("状态：通讯时出现错误,请检查是否处于联网状态！"));
        QVERIFY(button(d, "command1")->isEnabled() && button(d, "command3")->isEnabled());
        QVERIFY(!BusyGuard::isBusy());
    }

    void unreadableDrawTableIsAnError()
    {
        {
            DrawDatabase db;
            QSqlQuery q(db.connection());
            // With the play's table dropped, the update cannot read the stored draws.
            QVERIFY(q.exec(QStringLiteral("DROP TABLE [全国3D彩]")));
        }
        server->setPage(kPathOne, {page(rowOne("0000001", "111") + rowOne("0000002", "222"))});
        frmUpgrade d;
        update(d);
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("错误信息"));
        QCOMPARE(MessageBox::shown()[0].icon, MessageBox::Icon::Exclamation);
        // A read failure ends with a box titled 错误信息 and never reports the update as complete.
        QVERIFY(status(d) != QStringLiteral("开奖数据更新完成"));
        QVERIFY(button(d, "command1")->isEnabled());
    }

    void fetchCapsTheAnswerAndCanBeCancelled()
    {
        server->setPage("/big", {QByteArray(5000, 'x')});
        server->setPage("/hold", {QByteArray(), "text/html", true});
        PageFetch fetch;
        fetch.setTimeOut(testenv::kWaitBoundMs);
        // The cap is 1000 bytes against a 5000-byte body, so the fetch fails with a too-large
        // error rather than returning a truncated page.
        fetch.setMaxBytes(1000);
        const QUrl base(QStringLiteral("http://") + server->host());
        const PageFetch::Result big = fetch.fetch(base.resolved(QUrl(QStringLiteral("/big"))));
        QVERIFY(!big.ok);
        QVERIFY2(big.error.contains(QStringLiteral("过大")), qPrintable(big.error));

        // cancel() after 100 ms ends the held request with a cancel error, and the fetch is no
        // longer running afterwards.
        QTimer::singleShot(100, &fetch, [&] { fetch.cancel(); });
        const PageFetch::Result held = fetch.fetch(base.resolved(QUrl(QStringLiteral("/hold"))));
        QVERIFY(!held.ok);
        QVERIFY2(held.error.contains(QStringLiteral("取消")), qPrintable(held.error));
        QVERIFY(!fetch.isRunning());
    }

    void mainWindowOpensTheDialogAfterClosingTheAnalysisWindows()
    {
        registerAllWindows();
        // A plain widget stands in for the analysis grid, so m_anagrid has a window to open and
        // close.
        WindowRegistry::instance().registerChild(QStringLiteral("frmAnaGrid"), [] { return new QWidget; });
        frmMain w;
        w.show();
        QVERIFY(w.action(QStringLiteral("m_upgrade"))->isEnabled());
        w.runCommand(QStringLiteral("m_anagrid"));
        QVERIFY(WindowRegistry::instance().find(QStringLiteral("frmAnaGrid")));
        // The check runs once the dialog is shown modally. By then the analysis window must
        // already be gone, and clicking Cancel ends the modal run.
        const auto dialog = testenv::whenModal<frmUpgrade>(QStringLiteral("the update dialog"), [](frmUpgrade& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("在线更新开奖数据"));
            QCOMPARE(button(d, "command1")->text(), QStringLiteral("在线更新"));
            QCOMPARE(button(d, "command3")->text(), QStringLiteral("取  消"));
            QCOMPARE(address(d, 0)->text(), QStringLiteral("在线更新地址一"));
            QCOMPARE(address(d, 1)->text(), QStringLiteral("在线更新地址二"));
            QCOMPARE(status(d), QStringLiteral("状态："));
            QVERIFY(!WindowRegistry::instance().find(QStringLiteral("frmAnaGrid")));
            button(d, "command3")->click();
        });
        w.runCommand(QStringLiteral("m_upgrade"));
        // Fails if the dialog never came up modally, since the checks inside would then never run.
        QVERIFY(dialog.ran());
    }
};

QTEST_MAIN(FrmUpgradeTest)
#include "frm_upgrade_test.moc"
