/*
 * Tests the base-data window and its add/modify dialog against a fresh database: the grid of
 * stored draws, the count label, the toolbar's add, modify, delete, clear and export commands, and
 * the order in which input is checked on saving. Each test starts from testenv::reset, an emptied
 * window registry and a new database. Draws go in through DrawDatabase under kNationalPlay and are
 * read back the same way, to see what a command left behind. gAddNew is set before each dialog is
 * built: -1 gives the 增加记录 dialog and 0 gives 修改记录 on the current record. Message box answers are
 * queued with setNextAnswer before the press that asks, and the boxes shown are recorded for the
 * checks.
 */
#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "modal_driver.h"
#include "store/core/draw_database.h"
#include "store/core/play_name.h"
#include "store/gui/frm_base_data.h"
#include "store/gui/frm_base_data_add.h"
#include "test_draws.h"
#include "test_env.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace {
using testenv::control;
using testenv::draw;

QTableView* grid(const frmBaseData& w)
{
    return control<QTableView>(w, "DataGrid1");
}

QString countText(const frmBaseData& w)
{
    return control<QLabel>(w, "lblNum")->text();
}

QLineEdit* edit(const QDialog& d, const char* name)
{
    return control<QLineEdit>(d, name);
}

// The toolbar button of `key` ("add", "del", "export", ...), pressed. The
// toolbar lays out its buttons only when the window is shown.
void press(const frmBaseData& w, const QString& key)
{
    // Finds the toolbar action by its object name, such as "add" or "delall", and presses it
    // through testenv::press.
    testenv::press(control<QAction>(w, key));
}

// 保存 in the add or modify dialog.
void save(const frmBaseDataAdd& d)
{
    control<XpCmdButton>(d, "command1")->click();
}

void store(const Draws& draws)
{
    DrawDatabase db;
    // insertDraws returns how many draws it inserted, so a partial insert fails the test here.
    QCOMPARE(db.insertDraws(kNationalPlay, draws), int(draws.size()));
}

Draws stored()
{
    DrawDatabase db;
    // Dereferences the result without a check, so the read must succeed.
    return *db.allDraws(kNationalPlay);
}

// The issues the grid shows, top to bottom.
QStringList gridIssues(const frmBaseData& w)
{
    QStringList out;
    const QAbstractItemModel* m = grid(w)->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

int selectedRow(const frmBaseData& w)
{
    const auto rows = grid(w)->selectionModel()->selectedRows();
    // Gives -1 when no row is selected, and otherwise the first selected row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Fills all five edits. The empty defaults leave machine, ball set and trial blank.
void fill(frmBaseDataAdd& d, const char* issue, const char* number, const char* machine = "", const char* ballSet = "",
          const char* trial = "")
{
    edit(d, "txtItem")->setText(QString::fromUtf8(issue));
    edit(d, "meNo")->setText(QString::fromUtf8(number));
    edit(d, "txtJiNo")->setText(QString::fromUtf8(machine));
    edit(d, "txtQiuNo")->setText(QString::fromUtf8(ballSet));
    edit(d, "meTryNo")->setText(QString::fromUtf8(trial));
}
} // namespace

class BaseDataTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        testenv::createDatabase();
    }

    void opensOnTheLastRecord()
    {
        // The draws are stored out of issue order, yet the grid lists them in ascending order and
        // selects the last row, index 2.
        store({draw(2002002, "237"), draw(2002001, "073"), draw(2002003, "071")});
        frmBaseData w;
        QCOMPARE(w.windowTitle(), QStringLiteral("基本数据"));
        QCOMPARE(gridIssues(w), (QStringList{"2002001", "2002002", "2002003"}));
        QCOMPARE(selectedRow(w), 2);
        QCOMPARE(countText(w), QStringLiteral("共有3期记录"));
        const QStringList captions{"  期  数  ", "开奖号码", "机号", "球号", "试机号"};
        for (int c = 0; c < captions.size(); ++c)
            QCOMPARE(grid(w)->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
        QCOMPARE(grid(w)->editTriggers(), QAbstractItemView::NoEditTriggers);
        QStringList keys;
        for (QAction* a : control<QToolBar>(w, "Toolbar1")->actions())
            keys << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        // "|" stands for a separator, so one separator sits between delall and export.
        QCOMPARE(keys, (QStringList{"add", "modify", "del", "delall", "|", "export", "close"}));
        // Selecting another row moves the current record.
        grid(w)->selectRow(0);
        QCOMPARE(w.records().currentDraw()->issue, 2002001);
    }

    void emptyTableAsksNothing()
    {
        frmBaseData w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(countText(w), QStringLiteral("共有0期记录"));
        // On an empty table, modify, del and delall each return without showing a box.
        for (const char* key : {"modify", "del", "delall"})
            press(w, QString::fromLatin1(key));
        QVERIFY(MessageBox::shown().empty());
        // With nothing stored, the add dialog proposes no issue and its issue box stays empty.
        gAddNew = -1;
        frmBaseDataAdd add(w);
        QCOMPARE(add.windowTitle(), QStringLiteral("增加记录"));
        QVERIFY(edit(add, "txtItem")->text().isEmpty());
    }

    void checksComeInOrder_data()
    {
        QTest::addColumn<QString>("issue");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("trial");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row breaks one rule while every earlier rule passes, which pins the order of the
        // checks: issue empty (a lone space counts), issue digits, number length, number digits,
        // trial length. Here the number "1" is also wrong, but the issue message comes first.
        QTest::newRow("empty issue first") << " "
                                           << "1"
                                           << ""
                                           << "期数不能为空！"
                                           << "txtItem";
        QTest::newRow("issue not digits") << "2002a"
                                          << "123"
                                          << ""
                                          << "期数应为数字！"
                                          << "txtItem";
        QTest::newRow("two digits") << "2002009"
                                    << "12"
                                    << ""
                                    << "开奖号码长度不为3"
                                    << "meNo";
        QTest::newRow("number not digits") << "2002009"
                                           << "1 2"
                                           << ""
                                           << "号码应为数字！"
                                           << "meNo";
        QTest::newRow("short trial") << "2002009"
                                     << "123"
                                     << "45"
                                     << "试机号长度不为3"
                                     << "meTryNo";
    }

    void checksComeInOrder()
    {
        QFETCH(QString, issue);
        QFETCH(QString, number);
        QFETCH(QString, trial);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        store({draw(2002001, "073")});
        frmBaseData w;
        gAddNew = -1;
        frmBaseDataAdd add(w);
        add.show();
        edit(add, "txtItem")->setText(issue);
        edit(add, "meNo")->setText(number);
        edit(add, "meTryNo")->setText(trial);
        save(add);
        // A failed check shows exactly one box, puts focus on the offending edit and keeps the
        // dialog open. The table still holds only its one draw.
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        const auto& box = MessageBox::shown().back();
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, QStringLiteral("系统提示"));
        QCOMPARE(box.icon, MessageBox::Icon::Information);
        QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(add.focusWidget()->objectName(), focus);
        QVERIFY(add.isVisible());
        QCOMPARE(stored().size(), size_t(1));
    }

    void duplicateIssueLeavesTheDatabaseUnchanged()
    {
        store({draw(2002001, "073", "1"), draw(2002002, "237")});
        frmBaseData w;
        gAddNew = -1;
        frmBaseDataAdd add(w);
        add.show();
        // The proposed issue is the highest stored one plus one: 2002002 + 1 = 2002003.
        QCOMPARE(edit(add, "txtItem")->text(), QStringLiteral("2002003"));
        fill(add, "2002001", "999", "2");
        save(add);
        const auto& box = MessageBox::shown().back();
        // "期数已存在！" is six characters long, so the size check requires more text after that prefix.
        QVERIFY2(box.text.startsWith(QStringLiteral("期数已存在！")) && box.text.size() > 6, qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("错误信息"));
        QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
        QCOMPARE(add.focusWidget()->objectName(), QStringLiteral("txtItem"));
        QVERIFY(add.isVisible());
        QCOMPARE(edit(add, "meNo")->text(), QStringLiteral("999"));
        QCOMPARE(stored(), (Draws{draw(2002001, "073", "1"), draw(2002002, "237")}));
        QCOMPARE(gridIssues(w), (QStringList{"2002001", "2002002"}));
        QCOMPARE(countText(w), QStringLiteral("共有2期记录"));

        // The same in modify mode.
        MessageBox::clearShown();
        // Modify mode works on the current record, the last row 2002002. Renaming it to 2002001
        // collides with the stored row.
        gAddNew = 0;
        frmBaseDataAdd modify(w);
        modify.show();
        QCOMPARE(modify.windowTitle(), QStringLiteral("修改记录"));
        edit(modify, "txtItem")->setText(QStringLiteral("2002001"));
        save(modify);
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("期数已存在！")));
        QCOMPARE(stored(), (Draws{draw(2002001, "073", "1"), draw(2002002, "237")}));
    }

    void lowerIssueStaysLastUntilReopened()
    {
        store({draw(2002001, "073"), draw(2002005, "237")});
        {
            frmBaseData w;
            w.show();
            const auto add =
                testenv::whenModal<frmBaseDataAdd>(QStringLiteral("the add dialog"), [](frmBaseDataAdd& d) {
                    // The proposal is 2002005 + 1 = 2002006. The dialog then saves the lower issue
                    // 2002003 with the trial 789.
                    QCOMPARE(edit(d, "txtItem")->text(), QStringLiteral("2002006"));
                    fill(d, "2002003", "456", "", "", "789");
                    save(d);
                });
            press(w, QStringLiteral("add"));
            QVERIFY(add.ran());
            // A successful save resets gAddNew to -1.
            QCOMPARE(gAddNew, std::int16_t(-1));
            QVERIFY(MessageBox::shown().empty());
            // The new row is appended at the bottom of the window's grid rather than sorted in,
            // and it becomes the selected row.
            QCOMPARE(gridIssues(w), (QStringList{"2002001", "2002005", "2002003"}));
            QCOMPARE(selectedRow(w), 2);
            QCOMPARE(countText(w), QStringLiteral("共有3期记录"));
            // The next proposal follows the added row.
            grid(w)->selectRow(0);
            gAddNew = -1;
            frmBaseDataAdd next(w);
            // The proposal is 2002003 + 1 = 2002004 even though row 0 was selected, and building
            // the dialog moves the selection back to row 2.
            QCOMPARE(edit(next, "txtItem")->text(), QStringLiteral("2002004"));
            QCOMPARE(selectedRow(w), 2);
            // The export writes the window's rows as they stand, the added one last.
            const QString path = programPath(QStringLiteral("/data/out.txt"));
            FileDialog::setNextFileName(path);
            press(w, QStringLiteral("export"));
            QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::ReadOnly));
            // Each line ends in CRLF. Rows whose machine, ball set and trial are empty still keep
            // their padding.
            QCOMPARE(out.readAll(), QByteArray("2002001 073      \r\n2002005 237      \r\n2002003 456     789\r\n"));
        }
        frmBaseData again;
        // A new window reads from the database, so its rows come back in ascending issue order.
        QCOMPARE(gridIssues(again), (QStringList{"2002001", "2002003", "2002005"}));
    }

    void modifyKeepsColumnsLeftEmpty()
    {
        Draw full = draw(2002001, "073", "1");
        full.ballSet = QStringLiteral("2");
        full.trial = QStringLiteral("526");
        store({full, draw(2002002, "237")});
        frmBaseData w;
        grid(w)->selectRow(0);
        gAddNew = 0;
        frmBaseDataAdd d(w);
        // Modify mode fills the edits from the selected row 0.
        QCOMPARE(edit(d, "txtItem")->text(), QStringLiteral("2002001"));
        QCOMPARE(edit(d, "meNo")->text(), QStringLiteral("073"));
        QCOMPARE(edit(d, "txtJiNo")->text(), QStringLiteral("1"));
        QCOMPARE(edit(d, "meTryNo")->text(), QStringLiteral("526"));
        edit(d, "txtJiNo")->clear();
        edit(d, "txtItem")->setText(QStringLiteral("2002009"));
        save(d);
        QVERIFY(MessageBox::shown().empty());
        Draw changed = full;
        changed.issue = 2002009;
        // The stored draw keeps machine "1" even though its edit was cleared. The database orders
        // 2002009 after 2002002, while the window's grid keeps the row in place at the top.
        QCOMPARE(stored(), (Draws{draw(2002002, "237"), changed}));
        QCOMPARE(gridIssues(w), (QStringList{"2002009", "2002002"}));
    }

    void deleteOneAndAll()
    {
        store({draw(2002001, "073"), draw(2002002, "237"), draw(2002003, "071")});
        frmBaseData w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Answering No leaves all three draws. The question names the current record, the last
        // issue.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        press(w, QStringLiteral("del"));
        const auto& q = MessageBox::shown().back();
        QCOMPARE(q.text, QStringLiteral("确认要删除第2002003期的数据吗？"));
        QCOMPARE(q.title, QStringLiteral("系统提示"));
        QCOMPARE(q.icon, MessageBox::Icon::Exclamation);
        QCOMPARE(q.buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(stored().size(), size_t(3));

        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        press(w, QStringLiteral("del"));
        QCOMPARE(gridIssues(w), (QStringList{"2002001", "2002002"}));
        // After the last row is deleted, the selection moves to the new last row.
        QCOMPARE(selectedRow(w), 1);
        QCOMPARE(countText(w), QStringLiteral("共有2期记录"));
        QCOMPARE(stored().size(), size_t(2));

        MessageBox::setNextAnswer(MessageBox::Answer::No);
        press(w, QStringLiteral("delall"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("确认要清空所有数据吗？"));
        QCOMPARE(stored().size(), size_t(2));
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        press(w, QStringLiteral("delall"));
        QCOMPARE(countText(w), QStringLiteral("共有0期记录"));
        QVERIFY(stored().empty());
        // None of the boxes shown during the whole sequence was an error box.
        for (const auto& box : MessageBox::shown())
            QVERIFY(box.title != QStringLiteral("错误信息"));
    }
};

QTEST_MAIN(BaseDataTest)
#include "base_data_test.moc"
