/*
 * Tests frmReadFile, which reads a draw text file into a preview grid and saves its rows to the
 * current play, and ExportDraws, which writes a play back to a text file. Files go under the
 * program's data folder. FileDialog::setNextFileName queues the name the next file dialog returns;
 * an open pressed without a queued name is treated as cancelled. The helpers press toolbar actions
 * by object name, read the status label and check row colours, where kStoredColour marks rows a
 * save stored.
 */
#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "controls.h"
#include "layout_checks.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "store/gui/draw_export.h"
#include "store/gui/frm_read_file.h"
#include "window_env.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>

namespace {
using testenv::control;

// Play the dialog saves into and tableDraws reads back.
const QString kPlay = QStringLiteral("全国3D彩");

QString writeFile(const QString& name, const QByteArray& bytes)
{
    // Files go under the program's data folder, the folder the file dialog is expected to open in.
    const QString path = programPath(QStringLiteral("/data/") + name);
    QFile f(path);
    // A failed open or a short write stops the run, since every later step would read a wrong
    // file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unopenable file yields an empty array, which compares unequal to any expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Draws tableDraws()
{
    DrawDatabase db;
    return db.allDraws(kPlay).value();
}

FlexGrid* preview(const frmReadFile& w)
{
    return control<FlexGrid>(w, "msfg1");
}

QString status(const frmReadFile& w)
{
    return control<QLabel>(w, "Label1")->text();
}

QList<QAction*> buttons(const frmReadFile& w)
{
    return control<QToolBar>(w, "Toolbar1")->actions();
}

// Clicks the toolbar button `key` ("open", "save", "close") as a user does.
void press(const frmReadFile& w, const char* key)
{
    for (QAction* a : buttons(w)) {
        if (a->objectName() == QLatin1String(key)) {
            testenv::press(a);
            return;
        }
    }
    // Reached only when no toolbar action carries that object name.
    qFatal("no toolbar button %s", key);
}

// The dialog as the main window shows it.
void showWindow(frmReadFile& w)
{
    w.show();
    // A dialog that never appears stops the run instead of failing later on missing geometry.
    if (!QTest::qWaitForWindowExposed(&w))
        qFatal("the read-file dialog did not show");
}

bool rowColoured(const FlexGrid* g, int row)
{
    // True only when every cell of the row has kStoredColour; a single other or missing colour
    // fails it.
    for (int c = 0; c < g->cols(); ++c)
        if (g->cellBackColor(row, c) != std::optional<QRgb>(frmReadFile::kStoredColour))
            return false;
    return true;
}

bool rowPlain(const FlexGrid* g, int row)
{
    // True only when no cell of the row has any background colour.
    for (int c = 0; c < g->cols(); ++c)
        if (g->cellBackColor(row, c))
            return false;
    return true;
}

// A file with every kind of row: stored, malformed, shifted.
const QByteArray kMixed = "2005001 339 1 2 526\r\n"
                          "2005002 65\r\n"
                          "  2005003 105 1 2 526\r\n"
                          "2005004 105      \r\n";

} // namespace

// Each private slot is a test; init recreates the database before every one of them.
class FrmReadFileTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        testenv::createDatabase();
        MessageBox::clearShown();
    }

    // A fresh dialog: empty status, no rows, a two-column grid with one fixed row and column, save
    // disabled, and no minimise or maximise button.
    void loadState()
    {
        frmReadFile w;
        QCOMPARE(w.windowTitle(), QStringLiteral("数据文件读入"));
        QVERIFY(status(w).isEmpty());
        QCOMPARE(w.rowCount(), 0);
        QCOMPARE(preview(w)->cols(), 2);
        QCOMPARE(preview(w)->fixedCols(), 1);
        QCOMPARE(preview(w)->fixedRows(), 1);
        QCOMPARE(preview(w)->rowTexts(0), (QStringList{"   期  号   ", "开奖号码"}));
        const QList<QAction*> actions = buttons(w);
        QStringList keys, tips;
        for (QAction* a : actions) {
            keys << a->objectName();
            tips << (a->isSeparator() ? QString() : a->text() + QLatin1Char('/') + a->toolTip());
        }
        QCOMPARE(keys, (QStringList{"open", "save", "sep", "close"}));
        QCOMPARE(tips, (QStringList{"打开/打开数据文本文件", "保存/保存数据", "", "关闭/关闭当前窗口"}));
        QVERIFY(!actions[1]->isEnabled());
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // The toolbar stands above the grid, every button whole and in reach;
    // 关闭 closes the dialog.
    void toolbarStandsAboveTheGridInReach()
    {
        frmReadFile w;
        showWindow(w);
        auto* bar = control<QToolBar>(w, "Toolbar1");
        QStringList out;
        int shown = 0;
        // Separators are skipped; the three buttons are counted, and any without a widget or out
        // of reach is collected.
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            QWidget* b = bar->widgetForAction(a);
            ++shown;
            if (!b || !testlayout::reachable(b))
                out << a->objectName();
        }
        QCOMPARE(shown, 3);
        QCOMPARE(out, QStringList());
        const QRect barRect(bar->mapTo(&w, QPoint(0, 0)), bar->size());
        const QRect gridRect(preview(w)->mapTo(&w, QPoint(0, 0)), preview(w)->size());
        // The toolbar's bottom edge must lie above the grid's top, both mapped into dialog
        // coordinates.
        QVERIFY2(
            barRect.bottom() < gridRect.top(),
            qPrintable(QStringLiteral("toolbar bottom %1, grid top %2").arg(barRect.bottom()).arg(gridRect.top())));
        QVERIFY(w.rect().contains(barRect));

        press(w, "close");
        QVERIFY(!w.isVisible());
    }

    // Issue 2005004 is stored first. Of the four file rows, saving adds only 2005001: 2005002 is
    // malformed, 2005003 is shifted and 2005004 already exists. The table then holds 2 draws and
    // only preview row 1 is coloured.
    void readShowsTheDrawLinesAndSaveColoursTheStoredRows()
    {
        DrawDatabase db;
        QCOMPARE(db.insertDraw(kPlay, Draw{2005004, "777", {}, {}, {}}), DrawDatabase::WriteResult::Ok);

        frmReadFile w;
        showWindow(w);
        // The leading header line is not a draw line, so four rows are read and the grid has 5
        // rows with its header.
        FileDialog::setNextFileName(writeFile("mixed.txt", "期号 号码\r\n" + kMixed));
        press(w, "open");
        QCOMPARE(FileDialog::lastDirectory(), programPath(QStringLiteral("/data")));
        QCOMPARE(w.rowCount(), 4);
        QCOMPARE(preview(w)->rows(), 5);
        QCOMPARE(preview(w)->rowTexts(0), (QStringList{"   期  号   ", "开奖号码", "机号", "球号", "试机号"}));
        QCOMPARE(preview(w)->rowTexts(1), (QStringList{"2005001", "339", "1", "2", "526"}));
        // The leading blanks shift the fixed-width fields, splitting the issue across the columns
        // as shown.
        QCOMPARE(preview(w)->rowTexts(3), (QStringList{"  20050", "3 1", "5", "1", "2 5"}));
        QCOMPARE(status(w), QStringLiteral("共有4期数据"));
        QVERIFY(buttons(w)[1]->isEnabled());

        press(w, "save");
        QCOMPARE(status(w), QStringLiteral("处理完毕4行，已保存1条数据"));
        QVERIFY(rowColoured(preview(w), 1));
        for (int r = 2; r <= 4; ++r)
            QVERIFY2(rowPlain(preview(w), r), qPrintable(QString::number(r)));
        QCOMPARE(tableDraws().size(), std::size_t(2));
        QVERIFY(MessageBox::shown().empty());

        // Every issue exists now: nothing more is stored, the colours stay.
        press(w, "save");
        // The status counts four processed rows and none saved; row 1 keeps its colour.
        QCOMPARE(status(w), QStringLiteral("处理完毕4行，已保存0条数据"));
        QVERIFY(rowColoured(preview(w), 1));
        QCOMPARE(tableDraws().size(), std::size_t(2));

        testenv::saveScreenshot(w.grab(), QStringLiteral("frmReadFile"));
    }

    // Lines that are not draw lines give no rows, and saving reports 0 processed and 0 saved.
    void fileWithoutDrawLines()
    {
        frmReadFile w;
        showWindow(w);
        FileDialog::setNextFileName(writeFile("empty.txt", "开奖数据\r\n\r\n12\r\n"));
        press(w, "open");
        QCOMPARE(preview(w)->rows(), 1);
        QCOMPARE(status(w), QStringLiteral("共有0期数据"));
        press(w, "save");
        QCOMPARE(status(w), QStringLiteral("处理完毕0行，已保存0条数据"));
    }

    void cancelledOrUnreadableFileLeavesThePreview()
    {
        frmReadFile w;
        showWindow(w);
        FileDialog::setNextFileName(writeFile("mixed.txt", kMixed));
        press(w, "open");
        // With no queued name the dialog counts as cancelled; only the missing file's open
        // produces the single critical message.
        press(w, "open"); // cancelled
        FileDialog::setNextFileName(programPath(QStringLiteral("/data/missing.txt")));
        press(w, "open");
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(MessageBox::shown()[0].icon, MessageBox::Icon::Critical);
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("无法打开文件：")));
        QCOMPARE(w.rowCount(), 4);
        QCOMPARE(preview(w)->rowTexts(1), (QStringList{"2005001", "339", "1", "2", "526"}));
        QCOMPARE(status(w), QStringLiteral("共有4期数据"));
    }

    // A trigger aborts any insert of 2005004. After the failed save the table must be empty,
    // 2005001 included, the status unchanged and row 1 uncoloured.
    void failedSaveLeavesTableAndPreview()
    {
        {
            DrawDatabase db;
            QSqlQuery q(db.connection());
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON [全国3D彩] WHEN NEW.itemno = 2005004 "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        }
        frmReadFile w;
        showWindow(w);
        FileDialog::setNextFileName(writeFile("mixed.txt", kMixed));
        press(w, "open");
        press(w, "save");
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("保存数据失败")));
        QCOMPARE(status(w), QStringLiteral("共有4期数据"));
        QVERIFY(rowPlain(preview(w), 1));
        QVERIFY(tableDraws().empty());
    }

    void exportWritesTheFileAndReportsOnlyAfterItSucceeded()
    {
        DrawDatabase db;
        // The draws are inserted out of order; the export must list them by issue, with blank
        // extra fields for 2005001 and CRLF line ends.
        QCOMPARE(db.insertDraws(kPlay, {Draw{2005002, "658", "2", "1", "203"}, Draw{2005001, "339", {}, {}, {}}}), 2);
        const QString path = programPath(QStringLiteral("/data/out.txt"));

        // No queued name: the save dialog is cancelled, so no file and no message.
        ExportDraws(nullptr, kPlay); // cancelled
        QVERIFY(!QFile::exists(path));
        QVERIFY(MessageBox::shown().empty());

        FileDialog::setNextFileName(path);
        ExportDraws(nullptr, kPlay);
        QCOMPARE(readFile(path), QByteArray("2005001 339      \r\n2005002 658 2 1 203\r\n"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(FileDialog::lastDirectory(), programPath(QStringLiteral("/data")));

        // The exported file reads back into an empty play of the same digit count.
        QCOMPARE(db.createPlay(QStringLiteral("副本"), 3), DrawDatabase::WriteResult::Ok);
        gTableName = QStringLiteral("副本");
        frmReadFile w;
        showWindow(w);
        FileDialog::setNextFileName(path);
        press(w, "open");
        press(w, "save");
        QCOMPARE(db.allDraws(QStringLiteral("副本")).value(), db.allDraws(kPlay).value());

        // A target that cannot be created: an error, never the success notice.
        MessageBox::clearShown();
        // A path beneath an existing regular file cannot be created, so the export must report a
        // critical error.
        FileDialog::setNextFileName(path + QStringLiteral("/inside.txt"));
        ExportDraws(nullptr, kPlay);
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(MessageBox::shown()[0].icon, MessageBox::Icon::Critical);
        QVERIFY(MessageBox::lastText() != QStringLiteral("导出完成！"));

        // An empty play exports an empty file.
        FileDialog::setNextFileName(path);
        // A play with no draws still writes the file, at size 0, and reports success.
        ExportDraws(nullptr, QStringLiteral("北京3D彩"));
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
    }

    void mainWindowCommandOpensTheDialog()
    {
        WindowRegistry::instance().reset();
        registerAllWindows();
        // After registration the registry knows frmReadFile as a dialog.
        QVERIFY(WindowRegistry::instance().hasDialog(QStringLiteral("frmReadFile")));
    }
};

QTEST_MAIN(FrmReadFileTest)
#include "frm_read_file_test.moc"
