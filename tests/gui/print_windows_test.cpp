/*
 * Tests the print setup dialog and the print preview window: the "Printer" section is written only
 * when OK is clicked, the centimetre boxes and their step bars, a FlexGrid laid out into pages,
 * printing to PDF, and reuse of an open preview. gPopupGrid points at the grid the preview lays
 * out, and gPrintChart switches the preview to the clipboard picture; init clears both, so each
 * test sets them before building a preview. Most tests pass print::pdfDevice() as the only device,
 * so output goes to a PDF file, and pdfPages counts its pages. Screenshots are saved to look at;
 * none are compared.
 */
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_preview.h"
#include "app/gui/frm_print_setup.h"
#include "app/gui/page_view.h"
#include "app/gui/print_output.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "modal_driver.h"
#include "shell/gui/window_factories.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

namespace {
using testenv::chooseEntry;
using testenv::control;

const QString kSec = QStringLiteral("Printer");

// The thirteen keys that OK writes; the first test checks that each is absent after Cancel and
// present after OK.
const char* const kKeys[] = {"Device",      "Columns",    "MarginBottom", "MarginTop",   "MarginLeft",
                             "MarginRight", "PageBorder", "PaperSize",    "Orientation", "ColumnSpacing",
                             "LineZhu",     "LineGe",     "ZuNo"};

void typeAndEnter(QLineEdit* box, const QString& text)
{
    // Focus comes first so Return reaches this box; setText replaces the contents without key
    // events, and Return commits them.
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so the pattern matches the raw PDF bytes.
    const QString data = QString::fromLatin1(f.readAll());
    // Counts page objects; the lookahead skips the "/Type /Pages" tree node. For example, one
    // "/Pages" and three "/Page" objects give 3.
    return int(data.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

QComboBox* combo(const frmPrintSetup& d, const char* name)
{
    return control<QComboBox>(d, name);
}

void choose(QComboBox* box, const char* text)
{
    chooseEntry(box, box->findText(QString::fromLatin1(text)));
}

QLineEdit* margin(const frmPrintSetup& d, int i)
{
    return control<QLineEdit>(d, "txtMargin", i);
}

QLineEdit* paperSize(const frmPrintSetup& d, int i)
{
    return control<QLineEdit>(d, "txtPaperSize", i);
}

QCheckBox* groupNumbers(const frmPrintSetup& d)
{
    return control<QCheckBox>(d, "chkZuNo");
}

// A grid of the analysis windows' shape: header row, a fixed first column.
void fillGrid(FlexGrid& g, int dataRows)
{
    // Column 0 is fixed, as stated above, so the rows below carry values only in columns 0 to 2.
    g.setFormatString(QStringLiteral("^期号  |^号码|^和值"));
    // One header row plus dataRows rows of data.
    g.setRows(dataRows + 1);
    for (int r = 1; r <= dataRows; ++r) {
        // Column 0 gets a distinct increasing value for each row.
        g.setTextMatrix(r, 0, QString::number(2024000 + r));
        g.setTextMatrix(r, 1, QStringLiteral("1 2 3"));
        g.setTextMatrix(r, 2, QStringLiteral("大  "));
    }
    // gridTable turns these widths into 1.5in and 1.2in, that is 0.015in per unit (100 × 0.015 =
    // 1.5).
    g.setColWidth(0, 100);
    g.setColWidth(1, 80);
    g.setColWidth(2, 60);
}
} // namespace

class PrintWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        // frmPreview reads both globals when it is built, so each test sets them before making
        // one.
        gPrintChart = false;
        gPopupGrid = nullptr;
    }

    void setupWritesTheSectionOnlyOnOk()
    {
        // Zeroed so the test can see the dialog load defaults into them on opening: gLineZhu
        // becomes 5 with nothing stored.
        gLineZhu = 0;
        gLineGe = 0;
        {
            frmPrintSetup d({print::pdfDevice()}, nullptr);
            d.show();
            QCOMPARE(combo(d, "cboZhu")->currentText(), QStringLiteral("5"));
            QCOMPARE(combo(d, "cboGe")->currentText(), QStringLiteral("1"));
            QVERIFY(groupNumbers(d)->isChecked());
            QCOMPARE(gLineZhu, std::int16_t(5));
            QCOMPARE(combo(d, "cmbColumns")->count(), 6);
            QCOMPARE(combo(d, "cboZhu")->count(), 10);
            QCOMPARE(combo(d, "cboGe")->count(), 6);
            QCOMPARE(combo(d, "cmbBorders")->itemText(6), QStringLiteral("栏边, 顶边和底边"));
            QCOMPARE(margin(d, 0)->text(), QStringLiteral("2.54cm"));
            choose(combo(d, "cboZhu"), "8");
            typeAndEnter(margin(d, 1), QStringLiteral("3"));
            // Cancel after changes must leave every key unwritten, which the loop below checks.
            control<XpCmdButton>(d, "cmdCancel")->click();
        }
        for (const char* k : kKeys)
            QVERIFY2(!settings::read(kSec, QString::fromLatin1(k)), k);

        {
            frmPrintSetup d({print::pdfDevice()}, nullptr);
            d.show();
            choose(combo(d, "cboZhu"), "8");
            choose(combo(d, "cboGe"), "0");
            groupNumbers(d)->click();
            choose(combo(d, "cmbColumns"), "2");
            typeAndEnter(margin(d, 0), QStringLiteral("2"));
            control<XpCmdButton>(d, "cmdOK")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        for (const char* k : kKeys)
            QVERIFY2(settings::read(kSec, QString::fromLatin1(k)), k);
        // Registering again checks that registerAllWindows includes frmPrintSetup.
        WindowRegistry::instance().reset();
        registerAllWindows();
        QVERIFY(WindowRegistry::instance().hasDialog(QStringLiteral("frmPrintSetup")));
        QCOMPARE(*settings::read(kSec, QStringLiteral("LineZhu")), QStringLiteral("8"));
        QCOMPARE(*settings::read(kSec, QStringLiteral("LineGe")), QStringLiteral("0"));
        QCOMPARE(*settings::read(kSec, QStringLiteral("ZuNo")), QStringLiteral("0"));
        QCOMPARE(*settings::read(kSec, QStringLiteral("Columns")), QStringLiteral("2"));
        QCOMPARE(*settings::read(kSec, QStringLiteral("PaperSize")), QStringLiteral("9"));
        // Margins are stored in twips: 2 cm is 2 / 2.54 × 1440 ≈ 1133.858, and only 7 characters
        // are compared so the remaining float digits don't matter.
        QCOMPARE(settings::read(kSec, QStringLiteral("MarginTop"))->left(7), QStringLiteral("1133.85"));
        QCOMPARE(gLineZhu, std::int16_t(5)); // OK leaves the globals

        // The next opening starts from what was stored.
        frmPrintSetup again({print::pdfDevice()}, nullptr);
        // A new dialog reads the section back: 1133.85… twips shows as "2cm", and the globals take
        // the stored 8 and 0 when it is built.
        QCOMPARE(margin(again, 0)->text(), QStringLiteral("2cm"));
        QCOMPARE(combo(again, "cmbColumns")->currentText(), QStringLiteral("2"));
        QVERIFY(!groupNumbers(again)->isChecked());
        QCOMPARE(gLineZhu, std::int16_t(8));
        QCOMPARE(gLineGe, std::int16_t(0));
    }

    void centimetreBoxesCommitAndStep()
    {
        frmPrintSetup d({print::pdfDevice()}, nullptr);
        d.show();
        // Waits until the window is exposed so focus changes and key clicks reach the boxes.
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        // Enter commits and the dialog stays open.
        typeAndEnter(margin(d, 2), QStringLiteral("1.5 cm xyz"));
        QVERIFY(d.isVisible());
        // Trailing text is dropped and the value is shown again in the "<number>cm" form.
        QCOMPARE(margin(d, 2)->text(), QStringLiteral("1.5cm"));
        // 1.5 cm is 1.5 / 2.54 × 1440 ≈ 850.3937 twips.
        QVERIFY(qAbs(d.component().margin(2) - 850.3937) < 0.001);
        typeAndEnter(margin(d, 0), QStringLiteral("-1"));
        // A negative entry is committed as 0.
        QCOMPARE(d.component().margin(0), 0.0);
        QCOMPARE(margin(d, 0)->text(), QStringLiteral("0cm"));
        // Leaving the box commits too.
        margin(d, 3)->setFocus();
        margin(d, 3)->setText(QStringLiteral("1"));
        margin(d, 1)->setFocus();
        // Moving focus to margin 1 commits margin 3's "1" as "1cm".
        QCOMPARE(margin(d, 3)->text(), QStringLiteral("1cm"));

        // Step arrows: up adds 0.1, down takes 0.1; the spacing stops at 5 and 0.1.
        QLineEdit* colSpace = control<QLineEdit>(d, "txtColSpace");
        QScrollBar* colStep = control<QScrollBar>(d, "scrlColSpace");
        typeAndEnter(colSpace, QStringLiteral("4.95"));
        colStep->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // SliderSingleStepSub raises the value here: 4.95 becomes 5.05, so the 5 stop blocks a
        // step that starts at 5 rather than clamping the result.
        QCOMPARE(colSpace->text(), QStringLiteral("5.05cm"));
        typeAndEnter(colSpace, QStringLiteral("5"));
        colStep->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(colSpace->text(), QStringLiteral("5cm"));
        typeAndEnter(colSpace, QStringLiteral("0.1"));
        colStep->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // From 0.1, the lowering step is blocked; the raising step then gives 0.2.
        QCOMPARE(colSpace->text(), QStringLiteral("0.1cm"));
        colStep->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(colSpace->text(), QStringLiteral("0.2cm"));
        // Margins have no bounds; below zero commits as 0.
        control<QScrollBar>(d, "scrlMargin", 0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Margin 0 was 0, so lowering gives −0.1, which is committed as 0.
        QCOMPARE(margin(d, 0)->text(), QStringLiteral("0cm"));
        control<QScrollBar>(d, "scrlMargin", 0)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(margin(d, 0)->text(), QStringLiteral("0.1cm"));

        // Only "Custom" opens the width and height boxes.
        QVERIFY(!paperSize(d, 0)->isEnabled());
        QVERIFY(!control<QScrollBar>(d, "scrlPaperSize", 1)->isEnabled());
        QCOMPARE(paperSize(d, 0)->text(), QStringLiteral("21cm"));
        QComboBox* papers = combo(d, "cmbPaperSizes");
        // The paper list has no entry with empty text.
        QCOMPARE(papers->findText(QString()), -1);
        // The entry with data 256 is the custom size that enables the width and height boxes.
        chooseEntry(papers, papers->findData(256));
        QVERIFY(paperSize(d, 0)->isEnabled());
        QVERIFY(control<QScrollBar>(d, "scrlPaperSize", 1)->isEnabled());
        typeAndEnter(paperSize(d, 0), QStringLiteral("10"));
        QCOMPARE(paperSize(d, 0)->text(), QStringLiteral("10cm"));
        // Choosing orientation 1 swaps the orientation pictures and the two dimensions, so the
        // width of 10 now shows in box 1.
        control<QRadioButton>(d, "opOrient", 1)->click();
        QVERIFY(control<QLabel>(d, "imgOrient", 1)->isVisibleTo(&d));
        QVERIFY(!control<QLabel>(d, "imgOrient", 0)->isVisibleTo(&d));
        QCOMPARE(paperSize(d, 1)->text(), QStringLiteral("10cm"));
        // The entry with data 11 is a fixed size, so the boxes are disabled again.
        chooseEntry(papers, papers->findData(11));
        QVERIFY(!paperSize(d, 1)->isEnabled());

        // The sample page is laid out again and fills one page.
        const print::Document& sample = control<PageView>(d, "vp")->document();
        QVERIFY(!sample.pages.empty());
        QVERIFY(sample.pages[0].texts.size() > 5);
        testenv::saveScreenshot(d.grab(), QStringLiteral("i4-print-setup"));
    }

    void previewLaysOutTheGridAndPrintsPdf()
    {
        // Written before the preview is built so its layout uses the border setting.
        settings::write(kSec, QStringLiteral("PageBorder"), QStringLiteral("4"));
        FlexGrid grid;
        fillGrid(grid, 120);
        gPopupGrid = &grid;
        gPrintChart = false;

        const print::PrintTable t = gridTable(grid);
        // 120 data rows plus the header row.
        QCOMPARE(t.rows, 121);
        QCOMPARE(t.cols, 3);
        QCOMPARE(t.colWidths[0], QStringLiteral("1.5in"));
        QCOMPARE(t.colWidths[1], QStringLiteral("1.2in"));
        // The leading "^" in the format string isn't part of the header text; the trailing spaces
        // are kept.
        QCOMPARE(t.cell(0, 0), QStringLiteral("期号  "));
        QCOMPARE(t.cell(5, 2), QStringLiteral("大  "));

        frmPreview w({print::pdfDevice()}, nullptr);
        w.show();
        const int pages = int(w.document().pages.size());
        // 120 rows need at least three pages.
        QVERIFY(pages >= 3);
        const QString path = testenv::programDir() + QStringLiteral("/grid.pdf");
        // The queued name answers the file dialog that printing to the PDF device opens.
        FileDialog::setNextFileName(path);
        testenv::press(control<QAction>(w, "actPrint"));
        // The file must hold exactly as many pages as the preview laid out.
        QCOMPARE(pdfPages(path), pages);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("CJK"));

        // One page drawn as an image, to look at.
        QImage img(850, 1100, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Scales page units to pixels so the whole page fills the 850×1100 image.
            p.scale(img.width() / w.document().geometry.page.width(),
                    img.height() / w.document().geometry.page.height());
            print::drawPage(p, w.document(), 0, print::documentFont());
        }
        testenv::saveScreenshot(img, QStringLiteral("i4-preview-page"));
    }

    void printerPrintsOnlyWhenItsDialogIsAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK prints") << true;
        QTest::newRow("Cancel prints nothing") << false;
    }

    void printerPrintsOnlyWhenItsDialogIsAccepted()
    {
        QFETCH(bool, accept);
        FlexGrid grid;
        fillGrid(grid, 120);
        gPopupGrid = &grid;
        print::Device printer;
        printer.name = QStringLiteral("Office");
        // A device that isn't print::pdfDevice(), with one paper code, so printing goes through
        // QPrintDialog.
        printer.paperCodes = {9};
        frmPreview w({printer}, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int pages = int(w.document().pages.size());
        QVERIFY(pages >= 3);

        // The user prints to a file, so what reached the printer can be read.
        const QString path = testenv::programDir() + QStringLiteral("/printed.pdf");
        const auto dialog = testenv::whenModal<QPrintDialog>(QStringLiteral("the print dialog"), [&](QPrintDialog& d) {
            QComboBox* printers = control<QComboBox>(d, "printers");
            chooseEntry(printers, printers->count() - 1); // Qt's own "Print to File (PDF)"
            QLineEdit* file = control<QLineEdit>(d, "filename");
            file->selectAll();
            QTest::keyClicks(file, path);
            // A cancelled dialog hands no file over; a print that went ahead
            // anyway would land there all the same.
            d.printer()->setOutputFileName(path);
            QDialogButtonBox* buttons = d.findChild<QDialogButtonBox*>();
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        testenv::press(control<QAction>(w, "actPrint"));
        QVERIFY(dialog.ran());
        // −1 from pdfPages means the file was never written.
        QCOMPARE(pdfPages(path), accept ? pages : -1);
    }

    void chartUsesOneColumnAndThePicture()
    {
        // Two columns are stored, but chart mode lays out one column anyway.
        settings::write(kSec, QStringLiteral("Columns"), QStringLiteral("2"));
        QImage chart(400, 300, QImage::Format_RGB32);
        chart.fill(Qt::blue);
        // The picture comes from the clipboard and fills the component's printable area on a
        // single page.
        QApplication::clipboard()->setImage(chart);
        gPrintChart = true;
        frmPreview w({print::pdfDevice()}, nullptr);
        QCOMPARE(w.document().geometry.columns, 1);
        QCOMPARE(w.document().pages.size(), std::size_t(1));
        QCOMPARE(w.document().pages[0].pictures.size(), std::size_t(1));
        QCOMPARE(w.document().pages[0].pictures[0].rect, w.component().geometry().area);
    }

    void secondRequestBringsTheOpenPreviewForward()
    {
        FlexGrid first, second;
        fillGrid(first, 3);
        fillGrid(second, 200);
        gPopupGrid = &first;
        // ShowPrintPreview opens a top-level, maximized window that isn't modal.
        frmPreview* a = ShowPrintPreview();
        QVERIFY(a->isVisible());
        QVERIFY(a->isWindow());
        QVERIFY(a->windowState() & Qt::WindowMaximized);
        QCOMPARE(a->windowTitle(), QStringLiteral("打印预览"));
        const std::size_t pages = a->document().pages.size();
        QCOMPARE(pages, std::size_t(1));
        testenv::saveScreenshot(a->grab(), QStringLiteral("i4-preview"));

        gPopupGrid = &second;
        // The QPointer turns null once the window is deleted, which shows whether close destroyed
        // it.
        QPointer<frmPreview> guard(a);
        // While the preview is open, a second call returns the same window and keeps its layout,
        // even though gPopupGrid now has 200 rows.
        QCOMPARE(ShowPrintPreview(), a);
        QCOMPARE(a->document().pages.size(), pages);

        a->close();
        // QTRY_VERIFY waits because the deletion may happen later in the event loop.
        QTRY_VERIFY(!guard);
        // With the old window gone, a new preview lays out the 200-row grid and gets more pages.
        frmPreview* b = ShowPrintPreview();
        QVERIFY(b->document().pages.size() > pages);
        b->close();
    }
};

QTEST_MAIN(PrintWindowsTest)
#include "print_windows_test.moc"
