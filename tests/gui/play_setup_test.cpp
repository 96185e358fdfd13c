/*
 * Drives the play setup dialog (frmSetup) and its add dialog (frmSetupAdd) against a real
 * database, checking the play list, the selected row, the toolbar actions, the message boxes and
 * the stored settings. Before every slot, init resets the test environment, the window registry
 * and the database, so each test starts with the same three plays. Helpers find controls by object
 * name and read plays through frmSetup::plays(). Modal dialogs are driven through a
 * testenv::whenModal callback, set up before the action that opens the dialog; ran() confirms it
 * was reached. Message box answers are queued with setNextAnswer.
 */
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "modal_driver.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "store/core/play_name.h"
#include "store/gui/frm_setup.h"
#include "store/gui/frm_setup_add.h"
#include "test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace {
using testenv::chooseEntry;
using testenv::control;

// Keeps list order, so an index here is the grid row that currentRow, shownRow and clickRow use.
QStringList names(const frmSetup& d)
{
    QStringList out;
    for (const Play& p : d.plays())
        out << p.name;
    return out;
}

int rowOf(const frmSetup& d, const QString& name)
{
    // Exact, case-sensitive match; a name that isn't listed gives -1.
    return int(names(d).indexOf(name));
}

QCheckBox* showTry(const frmSetup& d)
{
    return control<QCheckBox>(d, "chkShowTry");
}

QLineEdit* nameBox(const frmSetupAdd& d)
{
    return control<QLineEdit>(d, "txtTableName");
}

QComboBox* digitsBox(const frmSetupAdd& d)
{
    return control<QComboBox>(d, "cboNoNum");
}

QString setting(const char* key)
{
    return settings::read(QStringLiteral("Setup"), QString::fromLatin1(key), QStringLiteral("<none>"));
}

QTableView* list(const frmSetup& d)
{
    return control<QTableView>(d, "DataGrid1");
}

// The row the list shows selected, -1 when none.
int shownRow(const frmSetup& d)
{
    const QModelIndexList rows = list(d)->selectionModel()->selectedRows();
    // Both no selection and several selected rows give -1.
    return rows.size() == 1 ? rows.first().row() : -1;
}

void clickRow(const frmSetup& d, int row)
{
    QTableView* grid = list(d);
    // Clicks the centre of the row's first cell, so the row must lie inside the viewport for the
    // click to hit it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
}

void pressButton(const frmSetup& d, const char* key)
{
    testenv::press(control<QAction>(d, QString::fromLatin1(key)));
}

void saveButtonClick(const frmSetupAdd& add)
{
    control<XpCmdButton>(add, "command1")->click();
}
} // namespace

class PlaySetupTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test slot, so state left by one test can't reach the next.
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        testenv::createDatabase();
    }

    void opensOnTheActivePlay()
    {
        // The globals are set before the dialog is built, because it picks the current row and the
        // check box from them without being shown.
        gTableName = kPick3Play;
        gShowTry = 1;
        frmSetup d;
        QCOMPARE(d.windowTitle(), QStringLiteral("玩法设置"));
        QCOMPARE(names(d), (QStringList{kNationalPlay, kBeijingPlay, kPick3Play}));
        QCOMPARE(d.currentRow(), 2);
        QCOMPARE(shownRow(d), 2);
        const QLabel* active = control<QLabel>(d, "lblActive");
        QCOMPARE(active->text(), kPick3Play);
        QVERIFY(active->font().bold());
        QVERIFY(showTry(d)->isChecked());
        const QAbstractItemModel* list = control<QTableView>(d, "DataGrid1")->model();
        QCOMPARE(list->headerData(0, Qt::Horizontal).toString(), QStringLiteral("名称"));
        QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QStringLiteral("号码数"));
        // Expected object name and caption for each toolbar action, in toolbar order.
        const std::pair<const char*, const char*> keys[] = {
            {"add", "增加"}, {"del", "删除"}, {"active", "激活"}, {"close", "关闭"}};
        const auto actions = control<QToolBar>(d, "Toolbar1")->actions();
        QCOMPARE(actions.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(actions[i]->objectName(), QString::fromLatin1(keys[i].first));
            QCOMPARE(actions[i]->text(), QString::fromUtf8(keys[i].second));
        }
        // Index 2 is the "active" action.
        QCOMPARE(actions[2]->toolTip(), QStringLiteral("激活对应的玩法"));
    }

    void savedPlayWithoutARowLeavesNoRowCurrent()
    {
        // No listed play has this name, so no row becomes current, and both "active" and "del"
        // then return without showing a box or changing the list.
        gTableName = QStringLiteral("gone");
        frmSetup d;
        d.show();
        QCOMPARE(d.currentRow(), -1);
        QCOMPARE(shownRow(d), -1);
        pressButton(d, "active");
        pressButton(d, "del");
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(d.plays().size(), size_t(3));
    }

    void addPlayRefusesBadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("digits"); // -1: nothing chosen
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        // One message covers every name refused as unusable: longer than 64 characters, containing
        // a full stop, or naming the list table in any letter case and with surrounding spaces.
        const QString taken = QStringLiteral("名称不能使用！");
        QTest::newRow("blank") << QStringLiteral("   ") << -1 << QStringLiteral("名称不能为空！")
                               << QStringLiteral("系统提示") << QStringLiteral("txtTableName");
        QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << 0 << taken << QStringLiteral("系统提示")
                                       << QStringLiteral("txtTableName");
        QTest::newRow("full stop") << QStringLiteral("a.b") << 0 << taken << QStringLiteral("系统提示")
                                   << QStringLiteral("txtTableName");
        QTest::newRow("list table") << QStringLiteral(" tAbLeLiSt ") << 0 << taken << QStringLiteral("系统提示")
                                    << QStringLiteral("txtTableName");
        QTest::newRow("no digit count") << QStringLiteral("new") << -1 << QStringLiteral("号码总数不能为空！")
                                        << QStringLiteral("系统提示") << QStringLiteral("cboNoNum");
        // "MY play" collides with "my PLAY", created below, only when case is ignored; this case
        // uses its own title and the Exclamation icon.
        QTest::newRow("duplicate in another case") << QStringLiteral("MY play") << 0 << QStringLiteral("名称已存在")
                                                   << QStringLiteral("错误信息") << QStringLiteral("txtTableName");
    }

    void addPlayRefusesBadNames()
    {
        QFETCH(QString, name);
        QFETCH(int, digits);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        {
            DrawDatabase db;
            // The scope closes this DrawDatabase before the dialog opens the database itself.
            QCOMPARE(db.createPlay(QStringLiteral("my PLAY"), 3), DrawDatabase::WriteResult::Ok);
        }
        frmSetup d;
        const QStringList before = names(d);
        frmSetupAdd add(d);
        // The digit box starts with nothing chosen, so the -1 rows just leave it alone.
        QCOMPARE(digitsBox(add)->currentIndex(), -1);
        add.show();
        QTest::keyClicks(nameBox(add), name);
        if (digits >= 0)
            chooseEntry(digitsBox(add), digits);
        saveButtonClick(add);
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        const auto& box = MessageBox::shown().back();
        // Only the start is compared, as the shown text may go on past the expected message.
        QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
        QCOMPARE(box.title, title);
        // The error title goes with the Exclamation icon and the prompt title with Information.
        QCOMPARE(box.icon,
                 title == QStringLiteral("错误信息") ? MessageBox::Icon::Exclamation : MessageBox::Icon::Information);
        // Focus goes to the box holding the bad input: the name box, or the digit box when no
        // count was chosen.
        QCOMPARE(add.focusWidget()->objectName(), focus);
        QVERIFY(add.isVisible());
        QCOMPARE(nameBox(add)->text(), name);
        // A refused save changes neither the dialog's list nor the plays stored in the database.
        QCOMPARE(names(d), before);
        DrawDatabase db;
        QCOMPARE(db.plays()->size(), size_t(before.size()));
    }

    void addedPlayIsLastAndCurrentNotActive()
    {
        // The active play is neither the first nor the last row.
        gTableName = kBeijingPlay;
        frmSetup d;
        d.show();
        QCOMPARE(d.currentRow(), 1);
        QCOMPARE(shownRow(d), 1);
        // The callback is registered before "add" is pressed, since pressing it opens the modal
        // dialog.
        const auto add = testenv::whenModal<frmSetupAdd>(QStringLiteral("the add dialog"), [](frmSetupAdd& a) {
            QCOMPARE(a.windowTitle(), QStringLiteral("增加玩法"));
            // Surrounding spaces are trimmed on saving: "  my play " is stored as "my play".
            QTest::keyClicks(nameBox(a), QStringLiteral("  my play "));
            // Entry 0 gives a digit count of 3, as the Play compared at the end shows.
            chooseEntry(digitsBox(a), 0);
            saveButtonClick(a);
            QCOMPARE(a.result(), int(QDialog::Accepted));
        });
        pressButton(d, "add");
        QVERIFY(add.ran());
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(names(d).last(), QStringLiteral("my play"));
        // The new play is appended as row 3 of four and becomes current, but gTableName still
        // names the play that was active before.
        QCOMPARE(d.currentRow(), 3);
        QCOMPARE(shownRow(d), 3);
        QCOMPARE(gTableName, kBeijingPlay);
        DrawDatabase db;
        QVERIFY(db.tableExists(QStringLiteral("my play")));
        QCOMPARE(db.plays()->back(), (Play{QStringLiteral("my play"), 3}));
    }

    void activationWritesSettingsCaptionAndPanel()
    {
        // Registration lets runCommand("m_setup") find and open frmSetup.
        registerAllWindows();
        frmMain w;
        // ShowTry starts at 0, so the click below turns it on and the stored value must become 1.
        gShowTry = 0;
        const auto setup = testenv::whenModal<frmSetup>(QStringLiteral("the play setup"), [](frmSetup& d) {
            clickRow(d, rowOf(d, kPick3Play));
            showTry(d)->click();
            // The answer is queued before pressing, so the activation prompt takes Yes.
            MessageBox::setNextAnswer(MessageBox::Answer::Yes);
            pressButton(d, "active");
        });
        w.runCommand(QStringLiteral("m_setup"));
        QVERIFY(setup.ran());
        QCOMPARE(MessageBox::shown().back().text, QStringLiteral("确认要激活七星彩排列3 吗？"));
        QCOMPARE(MessageBox::shown().back().buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Exclamation);
        // Activating writes TableName, NoNum and ShowTry to the "Setup" section, sets the matching
        // globals, and updates the main window's caption and panel 1.
        QCOMPARE(setting("TableName"), kPick3Play);
        QCOMPARE(setting("NoNum"), QStringLiteral("3"));
        QCOMPARE(setting("ShowTry"), QStringLiteral("1"));
        QCOMPARE(gTableName, kPick3Play);
        QCOMPARE(gNoNum, std::int16_t(3));
        QCOMPARE(gShowTry, std::int16_t(1));
        QCOMPARE(w.windowTitle(), QStringLiteral("3D彩青禾2.90 [当前玩法：七星彩排列3]"));
        QCOMPARE(w.panel(1)->text(), QStringLiteral("当前玩法：七星彩排列3"));
    }

    void activationAnsweredNoChangesNothing()
    {
        // After reset the active play is kNationalPlay; row 2 is a different play.
        frmSetup d;
        d.show();
        clickRow(d, 2);
        // Answering No keeps the dialog open and writes no setting.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        pressButton(d, "active");
        QVERIFY(d.isVisible());
        QCOMPARE(gTableName, kNationalPlay);
        QCOMPARE(setting("TableName"), QStringLiteral("<none>"));
    }

    void closeBoxStoresShowTry()
    {
        // The check box starts checked from gShowTry, so the click clears it.
        gShowTry = 1;
        frmSetup d;
        d.show();
        showTry(d)->click();
        // Closing the window stores the box state in both gShowTry and the settings.
        d.close();
        QCOMPARE(gShowTry, std::int16_t(0));
        QCOMPARE(setting("ShowTry"), QStringLiteral("0"));
    }

    void reservedAndActivePlaysAreNotDeleted_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("notice");
        // Both reserved plays get the same notice.
        QTest::newRow("national") << kNationalPlay << QStringLiteral("福彩3D为系统保留玩法，不能删除！");
        QTest::newRow("beijing") << kBeijingPlay << QStringLiteral("福彩3D为系统保留玩法，不能删除！");
        QTest::newRow("active") << kPick3Play << QStringLiteral("当前玩法正在使用，不能删除！");
    }

    void reservedAndActivePlaysAreNotDeleted()
    {
        QFETCH(QString, play);
        QFETCH(QString, notice);
        // The pick 3 play is made active, so the "active" row hits the in-use check.
        gTableName = kPick3Play;
        frmSetup d;
        d.show();
        clickRow(d, rowOf(d, play));
        pressButton(d, "del");
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown().back().text, notice);
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Information);
        QCOMPARE(MessageBox::shown().back().buttons, MessageBox::Buttons::Ok);
        // A refused delete leaves both the list row and the play's table.
        QCOMPARE(d.plays().size(), size_t(3));
        DrawDatabase db;
        QVERIFY(db.tableExists(play));
    }

    void deletingMovesToTheNextOrLastRow()
    {
        {
            // Two more plays after the three built-in ones give five rows: national, Beijing, pick
            // 3, a, b.
            DrawDatabase db;
            db.createPlay(QStringLiteral("a"), 3);
            db.createPlay(QStringLiteral("b"), 3);
            // A play whose table went missing is still removed from the list.
            QSqlQuery(db.connection()).exec(QStringLiteral("DROP TABLE [b]"));
        }
        frmSetup d;
        d.show();
        clickRow(d, rowOf(d, kPick3Play));
        // The first delete is answered No, so all five rows stay.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        pressButton(d, "del");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("确认要删除七星彩排列3对应的所有数据吗？"));
        QCOMPARE(d.plays().size(), size_t(5));

        pressButton(d, "del"); // no answer queued: Yes
        QCOMPARE(names(d), (QStringList{kNationalPlay, kBeijingPlay, QStringLiteral("a"), QStringLiteral("b")}));
        // Deleting row 2 makes the row that moved up into it, "a", current.
        QCOMPARE(d.currentRow(), 2);
        // Deleting the last row (b, index 3) moves the current row back to the new last row, 2.
        clickRow(d, 3);
        pressButton(d, "del");
        QCOMPARE(d.currentRow(), 2);
        QCOMPARE(names(d).last(), QStringLiteral("a"));
        // The missing table of b raises no error box.
        QVERIFY(MessageBox::shown().back().title != QStringLiteral("错误信息"));
        DrawDatabase db;
        // Three plays remain stored and b is no longer listed.
        QCOMPARE(db.plays()->size(), size_t(3));
        QVERIFY(!db.tableExists(kPick3Play));
        QVERIFY(!*db.playListed(QStringLiteral("b")));
    }
};

// QTEST_MAIN builds the application object and runs each private slot, calling init before each
// one.
QTEST_MAIN(PlaySetupTest)
#include "play_setup_test.moc"
