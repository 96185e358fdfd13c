/*
 * Checks three parts of frmWheel. First, the digit-set boxes and the last-number label it derives
 * from the held draws. Second, saving and opening the bet list in the ms3 grid through FileDialog,
 * with the counts and gResultNo that follow. Third, the printed bet sheet, which is written to a
 * file and handed to OutsideProgram for editing. File names come from FileDialog::setNextFileName,
 * and Printer and Setup keys are written through settings before printing. Errors are checked
 * through the MessageBox record.
 */
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/outside_program.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "grid_rows.h"
#include "selection/gui/frm_wheel.h"
#include "test_draws.h"
#include "test_env.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
using testenv::control;

FlexGrid* grid(const frmWheel& w)
{
    // Row 0 of ms3 is the header; column 0 holds serials and column 1 holds bets.
    return control<FlexGrid>(w, "ms3");
}
// lblInfo(1) "过滤注数" and lblInfo(3) "结果注数".
QLabel* info(const frmWheel& w, int i)
{
    return control<QLabel>(w, "lblInfo", i);
}
// A digit-set box of the filter pages: txtHot, txtLin or txtFu.
QLineEdit* box(const frmWheel& w, const char* base, int i)
{
    return control<QLineEdit>(w, base, i);
}

void fillGrid(frmWheel& w, const QStringList& serials, const QStringList& bets)
{
    // Writes the serials and bets as grid rows after the header.
    testgrid::setBetRows(*grid(w), serials, bets);
}

using testgrid::column;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file can't be opened, so the comparison fails instead of the
    // test stopping.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class WheelStatisticsFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testenv::reset(); }

    void digitSetBoxesAndLastNumber()
    {
        frmWheel w;
        // The last draw is 358. The three txtFu boxes split the ten digits: 358 from the last
        // draw, 12 only in the draw before, and 04679 in neither.
        w.setHeldDraws(testenv::drawsOf({QStringLiteral("123"), QStringLiteral("358")}));
        w.recomputeDigitSets();
        QCOMPARE(box(w, "txtLin", 0)->text(), QStringLiteral("24679"));
        QCOMPARE(box(w, "txtLin", 1)->text(), QStringLiteral("01"));
        QCOMPARE(box(w, "txtLin", 2)->text(), QStringLiteral("358"));
        QCOMPARE(box(w, "txtFu", 0)->text(), QStringLiteral("358"));
        QCOMPARE(box(w, "txtFu", 1)->text(), QStringLiteral("12"));
        QCOMPARE(box(w, "txtFu", 2)->text(), QStringLiteral("04679"));
        QCOMPARE(control<QLabel>(w, "lblLastNo")->text(), QStringLiteral("上期奖号：358"));
        QCOMPARE(box(w, "txtHot", 1)->text(), QStringLiteral("3"));

        // One draw: 复隔中 and the label stay, but FuNo(0) follows the draw.
        w.setHeldDraws(testenv::drawsOf({QStringLiteral("246")}));
        w.recomputeDigitSets();
        QCOMPARE(box(w, "txtLin", 2)->text(), QStringLiteral("246"));
        QCOMPARE(box(w, "txtFu", 0)->text(), QStringLiteral("358"));
        QCOMPARE(control<QLabel>(w, "lblLastNo")->text(), QStringLiteral("上期奖号：358"));
        QCOMPARE(w.statistics().FuNo[0], QStringLiteral("246"));

        // No draw: everything keeps its text.
        box(w, "txtHot", 0)->setText(QStringLiteral("edited"));
        w.setHeldDraws({});
        w.recomputeDigitSets();
        QCOMPARE(box(w, "txtHot", 0)->text(), QStringLiteral("edited"));
        QCOMPARE(box(w, "txtLin", 2)->text(), QStringLiteral("246"));
    }

    void betFileRoundTripKeepsMarksAndSetsCounts()
    {
        frmWheel w;
        QStringList serials, bets;
        // 250 rows, with a ×2 mark on the second serial and three-digit zero-padded bets.
        for (int i = 1; i <= 250; ++i) {
            serials << (i == 2 ? QStringLiteral("×2") : QString::number(i));
            bets << QStringLiteral("%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
        }
        fillGrid(w, serials, bets);
        const QString path = testenv::programDir() + QStringLiteral("/bets.txt");
        FileDialog::setNextFileName(path);
        control<XpCmdButton>(w, "cmdSaveResult")->click();
        // The saved file is UTF-8 with a tab-separated header and CRLF line ends, and each marked
        // serial is kept as written.
        QVERIFY(fileBytes(path).startsWith(QStringLiteral("序号  \t号码  \r\n1\t001\r\n×2\t002\r\n").toUtf8()));
        QCOMPARE(FileDialog::lastDirectory(), testenv::programDir() + QStringLiteral("/Result"));
        // A fresh program folder has no such folder yet; the dialog must not start elsewhere.
        QVERIFY(QFileInfo(FileDialog::lastDirectory()).isDir());

        // Replaces the grid and blanks lblInfo(1) so that the reload is what restores them.
        fillGrid(w, {QStringLiteral("1")}, {QStringLiteral("999")});
        info(w, 1)->setText(QString());
        FileDialog::setNextFileName(path);
        control<XpCmdButton>(w, "cmdOpenResult")->click();
        QCOMPARE(column(grid(w), 0), serials);
        QCOMPARE(column(grid(w), 1), bets);
        // Opening fills gResultNo with every bet plus one trailing empty entry.
        QCOMPARE(gResultNo, bets + QStringList{QString()});
        // Opening resets the filtered count to 0 and sets the result count to the number of rows
        // read, here 250.
        QCOMPARE(info(w, 1)->text(), QStringLiteral("0"));
        QCOMPARE(info(w, 3)->text(), QStringLiteral("250"));
        QVERIFY(MessageBox::shown().empty());

        // A header-only file empties the list.
        grid(w)->setRows(1);
        FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/empty.txt"));
        control<XpCmdButton>(w, "cmdSaveResult")->click();
        QCOMPARE(fileBytes(testenv::programDir() + QStringLiteral("/empty.txt")),
                 QStringLiteral("序号  \t号码  \r\n").toUtf8());
        fillGrid(w, {QStringLiteral("1")}, {QStringLiteral("999")});
        FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/empty.txt"));
        control<XpCmdButton>(w, "cmdOpenResult")->click();
        QCOMPARE(grid(w)->rows(), 1);
        QCOMPARE(info(w, 3)->text(), QStringLiteral("0"));
    }

    void unreadableBetFileLeavesTheListAlone()
    {
        frmWheel w;
        fillGrid(w, {QStringLiteral("×1"), QStringLiteral("2")}, {QStringLiteral("123"), QStringLiteral("456")});
        // Known values are preset so that each failed open can be shown to leave all of them
        // unchanged.
        gResultNo = {QStringLiteral("123"), QStringLiteral("456"), QString()};
        info(w, 1)->setText(QStringLiteral("7"));
        info(w, 3)->setText(QStringLiteral("2"));
        const QString bad = testenv::programDir() + QStringLiteral("/bad.txt");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // This file fails to open even though it contains one tab-separated line, and nothing from
        // it is loaded.
        f.write("h\r\n1\t111\r\n222\r\n");
        f.close();
        for (const QString& name : QStringList{bad, testenv::programDir() + QStringLiteral("/missing.txt")}) {
            MessageBox::clearShown();
            FileDialog::setNextFileName(name);
            control<XpCmdButton>(w, "cmdOpenResult")->click();
            // Both the unreadable file and the missing one give exactly one Critical error box.
            QCOMPARE(MessageBox::shown().size(), std::size_t(1));
            QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("错误提示"));
            QCOMPARE(MessageBox::shown()[0].icon, MessageBox::Icon::Critical);
            QCOMPARE(column(grid(w), 0), (QStringList{QStringLiteral("×1"), QStringLiteral("2")}));
            QCOMPARE(gResultNo.size(), 3);
            QCOMPARE(info(w, 1)->text(), QStringLiteral("7"));
            QCOMPARE(info(w, 3)->text(), QStringLiteral("2"));
        }
        // Cancelled dialogs change nothing and show nothing.
        MessageBox::clearShown();
        // No file name is queued, so both dialogs act as cancelled.
        control<XpCmdButton>(w, "cmdOpenResult")->click();
        control<XpCmdButton>(w, "cmdSaveResult")->click();
        QVERIFY(MessageBox::shown().empty());
    }

    void betSheetIsWrittenAndOpenedInTheEditor()
    {
        frmWheel w;
        settings::write(QStringLiteral("Printer"), QStringLiteral("LineZhu"), QStringLiteral("5"));
        settings::write(QStringLiteral("Printer"), QStringLiteral("LineGe"), QStringLiteral("1"));
        settings::write(QStringLiteral("Printer"), QStringLiteral("ZuNo"), QStringLiteral("1"));
        settings::write(QStringLiteral("Setup"), QStringLiteral("MakerUrl"), QStringLiteral("http://maker/"));
        // c_txtItem appears in the sheet header as the bet period.
        control<QLineEdit>(w, "c_txtItem")->setText(QStringLiteral("2024100"));

        // Only the header row: nothing is written or opened.
        grid(w)->setRows(1);
        // With only the header row, no file is written and no editor request is made.
        control<XpCmdButton>(w, "cmdPrint")->click();
        QVERIFY(OutsideProgram::requests().isEmpty());

        QStringList bets;
        for (int i = 1; i <= 7; ++i)
            bets << QStringLiteral("%1%1%1").arg(i);
        // Seven bets at five a line (LineZhu 5) make two lines: 111 to 555, then 666 and 777. Each
        // bet is followed by three spaces, and ZuNo 1 adds the group label before each line.
        fillGrid(w, bets, bets);
        control<XpCmdButton>(w, "cmdPrint")->click();
        const QString path = testenv::programDir() + QStringLiteral("/投注结果.txt");
        // OutsideProgram records an edit: request with the sheet path instead of starting an
        // editor.
        QCOMPARE(OutsideProgram::requests(), QStringList{QStringLiteral("edit:") + path});
        QCOMPARE(fileBytes(path), QStringLiteral("3D彩青禾 http://maker/\r\n投注期数：2024100\r\n投注数量：7注\r\n\r\n"
                                                 "\r\n第  1组:111   222   333   444   555\r\n"
                                                 "\r\n第  2组:666   777   \r\n")
                                      .toUtf8());
        QCOMPARE(gLineZhu, std::int16_t(5));

        // The keys are read at every print; a hand-edited 0 falls back to 5 bets a line.
        settings::write(QStringLiteral("Printer"), QStringLiteral("LineZhu"), QStringLiteral("0"));
        settings::write(QStringLiteral("Printer"), QStringLiteral("ZuNo"), QStringLiteral("0"));
        control<XpCmdButton>(w, "cmdPrint")->click();
        // With ZuNo 0 the group label is dropped, and the line still holds the last two bets.
        QVERIFY(fileBytes(path).endsWith("\r\n\r\n666   777   \r\n"));
        QCOMPARE(gLineZhu, std::int16_t(5));
        QCOMPARE(gZuNo, std::int16_t(0));
        QVERIFY(MessageBox::shown().empty());

        // No text editor on the system: the sheet is still written and the user told where.
        OutsideProgram::setTestMode(true, false);
        // The file is removed first, so the exists check proves it was written again.
        QFile::remove(path);
        control<XpCmdButton>(w, "cmdPrint")->click();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("系统提示"));
        // The message ends with the sheet path.
        QVERIFY(MessageBox::lastText().endsWith(path));
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(WheelStatisticsFilesTest)
#include "wheel_statistics_files_test.moc"
