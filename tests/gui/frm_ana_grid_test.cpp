#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_preview.h"
#include "app/gui/grid_export_file.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "layout_checks.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "tables/core/analysis_table.h"
#include "tables/gui/frm_ana_grid.h"
#include "test_draws.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

void storeDraws(const QStringList& numbers, int firstIssue = 2024001)
{
    QVERIFY(testenv::storeDraws(testenv::drawsOf(numbers, firstIssue)));
}

QStringList numbers(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1%2%3").arg(i % 10).arg((i * 7) % 10).arg((i * 3 + 1) % 10);
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FrmAnaGridTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        MessageBox::clearShown();
    }

    void opensOnTheSummaryTableOfThePlay()
    {
        storeDraws({"123", "509", "112"}, 2002001 - 1); // first issue below 2002001
        frmAnaGrid w;
        QCOMPARE(w.windowTitle(), QStringLiteral("综合分析表格"));
        QVERIFY(MessageBox::shown().empty());
        // The box starts at 2002001 while its list still holds the first issue.
        QCOMPARE(w.txtStart->currentText(), QStringLiteral("2002001"));
        QCOMPARE(w.txtStart->itemText(0), QStringLiteral("2002000"));
        QCOMPARE(w.txtEnd->currentText(), QStringLiteral("2002002"));
        QVERIFY(w.Option1[18]->isChecked());
        QCOMPARE(w.SSTab1->currentIndex(), 0);
        QCOMPARE(w.MSFG1->rows(), 3);
        QCOMPARE(w.MSFG1->cols(), 16);
        QCOMPARE(w.MSFG1->fixedRows(), 1);
        QCOMPARE(w.MSFG1->fixedCols(), 0);
        QCOMPARE(w.MSFG1->textMatrix(1, 1), QStringLiteral("509"));
        QCOMPARE(w.MSFG1->textMatrix(2, 15), QStringLiteral("组3"));
        QCOMPARE(w.StartIssue, 2002001);
        QCOMPARE(w.cboInterval->currentText(), QStringLiteral("3"));
        QCOMPARE(w.cboHot->currentText(), QStringLiteral("7"));
        QCOMPARE(w.cboHot->count(), 7);
        // Only analyses that have a builder can be chosen.
        for (int i = 0; i < frmAnaGrid::kOptions; ++i)
            QCOMPARE(w.Option1[std::size_t(i)]->isEnabled(), ana::AnalysisRegistry::instance().has(i));
        QVERIFY(w.Option1[0]->isEnabled());
        QCOMPARE(w.Option1[0]->objectName(), QStringLiteral("Option1_0"));
    }

    void aLaterFirstIssueStaysInTheStartBox()
    {
        storeDraws({"123", "456"}, 2003010);
        frmAnaGrid w;
        QCOMPARE(w.txtStart->currentText(), QStringLiteral("2003010"));
    }

    void aPlayOfFiveDigitIssuesOpensWhole()
    {
        storeDraws(numbers(4), 15001);
        frmAnaGrid w;
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(w.txtStart->currentText(), QStringLiteral("15001"));
        QCOMPARE(w.txtEnd->currentText(), QStringLiteral("15004"));
        QCOMPARE(w.MSFG1->rows(), 5);
        QCOMPARE(w.MSFG1->textMatrix(1, 0), QStringLiteral("15001"));
    }

    void anEmptyPlayShowsTheHeaderOnly()
    {
        testenv::createDatabase();
        frmAnaGrid w;
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(w.MSFG1->rows(), 1);
        QCOMPARE(w.MSFG1->textMatrix(0, 1), QStringLiteral("奖号"));
        // Building another analysis reads nothing either.
        MessageBox::clearShown();
        w.Option1[0]->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(w.MSFG1->rows(), 1);
    }

    void rangeChecks()
    {
        storeDraws(numbers(30));
        frmAnaGrid w;
        w.resize(782, 569);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.MSFG1->rows(), 31);
        // Scrolled towards the last rows, as far as the grid scrolls.
        QTRY_VERIFY(w.MSFG1->topRow() > 1);
        QVERIFY(w.MSFG1->topRow() <= 8);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // End before start: the message, the focus in the end box, the grid unchanged.
        w.txtStart->setEditText(QStringLiteral("2024010"));
        w.txtEnd->setEditText(QStringLiteral("2024005"));
        MessageBox::clearShown();
        w.chkSpecial_Click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("终止期应大于起始期"));
        QTRY_COMPARE(QApplication::focusWidget(), w.txtEnd);
        QCOMPARE(w.MSFG1->rows(), 31);

        // Texts no issue can have: a message and the focus, no build.
        struct Bad
        {
            const char* start;
            const char* end;
            QComboBox* focus;
            const char* message;
        };
        const Bad bad[] = {{"20240a1", "2024005", w.txtStart, "请输入正确的期号"},
                           {"2024001", "99999999999", w.txtEnd, "请输入正确的期号"},
                           {"2024001", "2147483648", w.txtEnd, "请输入正确的期号"}};
        for (const Bad& b : bad) {
            w.txtStart->setEditText(QString::fromLatin1(b.start));
            w.txtEnd->setEditText(QString::fromLatin1(b.end));
            MessageBox::clearShown();
            w.chkSpecial_Click();
            QCOMPARE(MessageBox::shown().size(), std::size_t(1));
            QCOMPARE(MessageBox::lastText(), QString::fromUtf8(b.message));
            QTRY_COMPARE(QApplication::focusWidget(), b.focus);
            QCOMPARE(w.MSFG1->rows(), 31);
        }

        // A range between two issues without a draw.
        w.txtStart->setEditText(QStringLiteral("2025001"));
        w.txtEnd->setEditText(QStringLiteral("2025009"));
        MessageBox::clearShown();
        w.chkSpecial_Click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(w.MSFG1->rows(), 31);

        // One issue: a one-row table.
        w.txtStart->setEditText(QStringLiteral("2024004"));
        w.txtEnd->setEditText(QStringLiteral("2024004"));
        w.chkSpecial_Click();
        QCOMPARE(w.MSFG1->rows(), 2);
        QCOMPARE(w.MSFG1->textMatrix(1, 0), QStringLiteral("2024004"));
        QCOMPARE(w.MSFG1->topRow(), 1);

        // Blank boxes stand for the play's first and last issue.
        w.txtStart->setEditText(QStringLiteral(" "));
        w.txtEnd->setEditText(QString());
        w.chkSpecial_Click();
        QCOMPARE(w.txtStart->currentText(), QStringLiteral("2024001"));
        QCOMPARE(w.txtEnd->currentText(), QStringLiteral("2024030"));
        QCOMPARE(w.MSFG1->rows(), 31);
    }

    void enterInTheBoxesRebuilds()
    {
        storeDraws(numbers(12));
        frmAnaGrid w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Option1[3]->click();
        QCOMPARE(w.MSFG1->cols(), 6);
        w.txtStart->setEditText(QStringLiteral("2024010"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.txtStart->lineEdit(), Qt::LeftButton);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.MSFG1->rows(), 4);
        QCOMPARE(w.MSFG1->textMatrix(1, 0), QStringLiteral("2024010"));
        // Enter in the interval box rebuilds only the interval analysis.
        w.txtStart->setEditText(QStringLiteral("2024001"));
        w.cboInterval->setFocus();
        QTest::keyClick(w.cboInterval, Qt::Key_Return);
        QCOMPARE(w.MSFG1->rows(), 4);
    }

    void sumTableOfTheLatestDrawsIsReadable()
    {
        storeDraws(numbers(140));
        frmAnaGrid w;
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtStart->setEditText(QStringLiteral("2024041"));
        w.Option1[0]->click();
        QCOMPARE(w.MSFG1->rows(), 101);
        // Scrolled to the last rows (as far as the grid scrolls).
        QVERIFY(w.MSFG1->topRow() > 60);
        QVERIFY(w.MSFG1->topRow() <= 78);
        // Every column is wide enough for its widest text.
        for (int c = 0; c < w.MSFG1->cols(); ++c)
            for (int r = 0; r < w.MSFG1->rows(); ++r)
                QVERIFY2(w.MSFG1->fontMetrics().horizontalAdvance(w.MSFG1->textMatrix(r, c)) < w.MSFG1->colWidth(c),
                         qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        testenv::saveScreenshot(w.grab(), QStringLiteral("frmAnaGrid_type0"));
    }

    void typesShowTheirColoursAndSwitchingLeavesNoneBehind()
    {
        storeDraws({"123", "999", "000"});
        frmAnaGrid w;
        w.Option1[0]->click();
        QCOMPARE(w.MSFG1->cols(), 45);
        QCOMPARE(w.MSFG1->textMatrix(0, 2), QStringLiteral("0  "));
        QCOMPARE(w.MSFG1->cellBackColor(1, 8), std::optional<QRgb>(ana::HitRed));
        QCOMPARE(w.MSFG1->cellForeColor(1, 8), std::optional<QRgb>(ana::White));
        QVERIFY(w.MSFG1->cellBold(1, 8));
        QCOMPARE(w.MSFG1->cellForeColor(1, 2), std::optional<QRgb>(ana::CountGrey));
        QCOMPARE(w.MSFG1->textMatrix(2, 29), QStringLiteral("27"));
        w.Option1[18]->click();
        QCOMPARE(w.MSFG1->cols(), 16);
        for (int r = 1; r < w.MSFG1->rows(); ++r)
            for (int c = 0; c < 15; ++c) {
                QVERIFY(!w.MSFG1->cellBackColor(r, c));
                QVERIFY(!w.MSFG1->cellForeColor(r, c));
                QVERIFY(!w.MSFG1->cellBold(r, c));
            }
        QCOMPARE(w.MSFG1->cellForeColor(2, 15), std::optional<QRgb>(ana::RedText)); // 豹子
    }

    void exportWritesTheGridFile()
    {
        storeDraws({"123"});
        frmAnaGrid w;
        FlexGrid& g = *w.MSFG1;
        g.setRows(3);
        g.setFormatString(QStringLiteral("<a |<b"));
        g.setTextMatrix(1, 0, QStringLiteral(" 1"));
        g.setTextMatrix(1, 1, QStringLiteral("2"));
        g.setTextMatrix(2, 0, QString());
        g.setTextMatrix(2, 1, QStringLiteral("x"));
        const QString path = QDir(testenv::programDir()).filePath(QStringLiteral("grid.txt"));
        MessageBox::clearShown();
        FileDialog::setNextFileName(path);
        w.Toolbar1_ButtonClick(QStringLiteral("export"));
        QCOMPARE(fileBytes(path), QByteArray("a\tb\t\r\n1\t2\t\r\n\tx\t\r\n"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("导出完成！"));
        QCOMPARE(FileDialog::lastDirectory(), QDir(testenv::programDir()).filePath(QStringLiteral("data")));

        // Cancelled: nothing written, nothing said.
        MessageBox::clearShown();
        w.ExportGrid();
        QVERIFY(MessageBox::shown().empty());

        // A file that cannot be written is reported, never as done.
        const QString dirPath = QDir(testenv::programDir()).filePath(QStringLiteral("adir"));
        QDir().mkpath(dirPath);
        FileDialog::setNextFileName(dirPath);
        w.ExportGrid();
        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QVERIFY(MessageBox::lastText() != QStringLiteral("导出完成！"));
    }

    void printHandsTheGridToThePreview()
    {
        storeDraws({"123", "456"});
        frmAnaGrid w;
        // The print to PDF is always there, so printing is never greyed.
        QVERIFY(w.toolButton(QStringLiteral("print"))->isEnabled());
        gPrintChart = true;
        w.Toolbar1_ButtonClick(QStringLiteral("print"));
        QCOMPARE(gPopupGrid.data(), w.MSFG1);
        QVERIFY(!gPrintChart);
        auto* preview = qobject_cast<frmPreview*>(WindowRegistry::instance().find(QStringLiteral("frmPreview")));
        if (!preview) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<frmPreview*>(top))
                    preview = p;
        }
        QVERIFY(preview);
        preview->close();
        delete preview;
    }

    void rightClickSharesTheGridWithThePopup()
    {
        storeDraws({"123", "456"});
        frmAnaGrid w;
        w.show();
        gPopupGrid = nullptr;
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        emit w.MSFG1->rightPressed(w.MSFG1->mapToGlobal(QPoint(20, 40)));
        QCOMPARE(gPopupGrid.data(), w.MSFG1);
    }

    void theMainWindowOpensIt()
    {
        storeDraws({"123"});
        registerAllWindows();
        frmMain m;
        m.show();
        QVERIFY(m.action(QStringLiteral("m_anagrid"))->isEnabled());
        m.runCommand(QStringLiteral("m_anagrid"));
        auto* w = WindowRegistry::instance().findAs<frmAnaGrid>(QStringLiteral("frmAnaGrid"));
        QVERIFY(w);
        QVERIFY(m.mdiArea()->activeSubWindow()->isMaximized());
        w->Toolbar1_ButtonClick(QStringLiteral("close"));
        QTRY_VERIFY(!WindowRegistry::instance().find(QStringLiteral("frmAnaGrid")));
    }

    void fitsTheMainWindowAndEveryControlCanBeReached_data() { testlayout::addScreenSizes(); }

    void fitsTheMainWindowAndEveryControlCanBeReached()
    {
        QFETCH(QSize, size);
        storeDraws(numbers(60));
        registerAllWindows();
        frmMain m;
        m.resize(size);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.runCommand(QStringLiteral("m_anagrid"));
        auto* w = WindowRegistry::instance().findAs<frmAnaGrid>(QStringLiteral("frmAnaGrid"));
        QVERIFY(w);
        QApplication::processEvents();
        QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
        const QString name = QStringLiteral("frmAnaGrid_%1x%2").arg(size.width()).arg(size.height());
        testenv::saveScreenshot(m.grab(), name);

        // Each tab's box and option buttons, with that tab showing; the
        // picture shows the column scrolled to its last button.
        const QList<QWidget*> shared = {w->txtStart, w->txtEnd, w->MSFG1};
        for (int tab = 0; tab < 2; ++tab) {
            w->SSTab1->setCurrentIndex(tab);
            QList<QWidget*> controls = shared;
            controls << (tab == 0 ? w->cboInterval : w->cboHot);
            for (int i = 0; i < frmAnaGrid::kOptions; ++i)
                if ((i < 19) == (tab == 0))
                    controls << w->Option1[std::size_t(i)];
            const QStringList missed = testlayout::unreachable(controls);
            QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u' ')));
            QVERIFY(!testlayout::areaScrolls(m.mdiArea()));
            testenv::saveScreenshot(m.grab(), name + QStringLiteral("_tab%1").arg(tab));
        }
    }
};

QTEST_MAIN(FrmAnaGridTest)
#include "frm_ana_grid_test.moc"
