/*
 * Turns a laid-out print document into Qt output: it lists the installed printers as devices with
 * the paper codes each one offers, and builds the document font and its text measures. It also
 * turns a page setup into a page layout and a configured printer, and paints pages. Page content
 * is in twips: printDocument scales the painter from device pixels to twips for each page, and
 * drawPage then paints pictures, text and lines in that order on that one coordinate system.
 */
#include "app/gui/print_output.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace print {

namespace {

// Listed codes whose size a printer offers (within a point).
std::vector<int> codesFor(const QPrinterInfo& info)
{
    // A listed code is kept when any of the printer's sizes is within 1.5 points in both width and
    // height; a size given as 12240 x 15840 twips, for example, becomes 612 x 792 points.
    std::vector<int> codes;
    const auto sizes = info.supportedPageSizes();
    for (int code = 1; code <= 68; ++code) {
        const auto twips = paperSizeTwips(code);
        if (!twips)
            continue;
        const QSizeF pt(twips->width() / 20.0, twips->height() / 20.0);
        for (const QPageSize& s : sizes) {
            const QSizeF d = s.size(QPageSize::Point);
            if (std::abs(d.width() - pt.width()) <= 1.5 && std::abs(d.height() - pt.height()) <= 1.5) {
                codes.push_back(code);
                // Stops at the first matching printer size, so each code is listed at most once,
                // in ascending code order.
                break;
            }
        }
    }
    // The custom code, when the printer takes custom sizes, always comes after the listed ones.
    if (info.supportsCustomPageSizes())
        codes.push_back(CustomPaper);
    return codes;
}

} // namespace

std::vector<Device> installedDevices()
{
    std::vector<Device> devices;
    const QString def = QPrinterInfo::defaultPrinterName();
    QStringList names = QPrinterInfo::availablePrinterNames();
    // removeOne is false when the default name is not among the available printers, and the order
    // is then left as the system gave it.
    if (names.removeOne(def))
        names.prepend(def);
    for (const QString& name : names) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        Device d;
        d.name = name;
        d.driver = info.makeAndModel();
        d.port = info.location();
        d.paperCodes = codesFor(info);
        d.defaultPaper = info.defaultPageSize().windowsId();
        devices.push_back(std::move(d));
    }
    // With no printers installed, the list holds just the PDF device, so callers always get at
    // least one device.
    if (devices.empty())
        devices.push_back(pdfDevice());
    return devices;
}

QFont documentFont(double points)
{
    QFont f;
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                   QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    // One pixel is one twip and a point is 20 twips, so 10.5 points gives a pixel size of 210.
    f.setPixelSize(int(std::lround(points * 20)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

TextMetrics metricsFor(const QFont& font)
{
    const QFontMetricsF fm(font);
    TextMetrics m;
    // The metrics are captured by value, so the width function stays valid after this call
    // returns.
    m.width = [fm](const QString& s) { return fm.horizontalAdvance(s); };
    m.lineHeight = fm.height();
    return m;
}

QPageLayout pageLayoutFor(const PageSetup& setup)
{
    const QSizeF paper = setup.paperTwips();
    // Twips become millimetres through inches: a width of TwipsPerInch twips gives 25.4 mm.
    // ExactMatch keeps the size as given rather than taking a nearby standard size.
    const QPageSize size(QSizeF(paper.width() / TwipsPerInch * 25.4, paper.height() / TwipsPerInch * 25.4),
                         QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // Orientation 1 means landscape; any other value gives portrait.
    return QPageLayout(size, setup.orientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void configurePrinter(QPrinter& printer, const PageSetup& setup)
{
    if (setup.currentDevice().pdf)
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(setup.device());
    // Full page puts the origin at the paper corner, matching the empty margins of the layout.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(setup));
    printer.setDocName(QStringLiteral("quorvane_3d"));
}

void drawPage(QPainter& painter, const Document& doc, int index, const QFont& font)
{
    // An index outside the pages draws nothing.
    if (index < 0 || index >= int(doc.pages.size()))
        return;
    const Page& page = doc.pages[index];
    painter.save();
    // Pictures go first so that text and lines are drawn over them.
    for (const PictureItem& p : page.pictures) {
        if (!p.image.isNull())
            painter.drawImage(p.rect, p.image);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const TextItem& t : page.texts) {
        // Text items with no positive width are skipped; each other item is clipped to its own
        // rectangle so long text cannot spill into its neighbours.
        if (t.rect.width() <= 0)
            continue;
        painter.save();
        painter.setClipRect(t.rect);
        painter.drawText(t.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.text);
        painter.restore();
    }
    QPen pen(Qt::black);
    pen.setWidthF(10); // half a point
    painter.setPen(pen);
    for (const QLineF& l : page.lines)
        painter.drawLine(l);
    painter.restore();
}

bool printDocument(QPagedPaintDevice& device, const Document& doc, const QFont& font)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Device pixels per twip; at 600 dpi a twip covers 600 / TwipsPerInch device pixels.
    const double sx = device.logicalDpiX() / TwipsPerInch;
    const double sy = device.logicalDpiY() / TwipsPerInch;
    for (int i = 0; i < int(doc.pages.size()); ++i) {
        // The first page is already open once the painter begins, so a new page is needed only
        // from the second one on.
        if (i > 0 && !device.newPage())
            return false;
        // The transform is reset and set again for every page so each page starts from the same
        // scale.
        painter.resetTransform();
        painter.scale(sx, sy);
        drawPage(painter, doc, i, font);
    }
    return painter.end();
}

} // namespace print
