/*
 * Holds the page settings for printing and converts between the measures they use. Paper sizes
 * come from one table indexed by paper-size code, each entry giving a portrait size in millimetres
 * or inches. paperSizeTwips turns an entry into twips, and paperName, pdfDevice and PageSetup's
 * paper checks all read that same table. PageSetup keeps one current device out of its list, and
 * each setter accepts a value only when it is in range or, for paper, when the current device
 * lists the code. geometry() combines paper, orientation and margins into the area that
 * DocumentWriter lays out in, while applyStoredKeys and writeKeys move the same settings to and
 * from the "Printer" settings section.
 */
#include "app/core/page_setup.h"

#include "app/core/runtime.h"
#include "app/core/settings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// Settings section shared by applyStoredKeys and writeKeys.
const QString kSection = QStringLiteral("Printer");

// One row of the paper table: a display name and the portrait width and height, both in the unit
// that mm selects. An empty name marks a code with no paper.
struct Paper
{
    const char* name;
    double width;
    double height;
    bool mm; // else inches
};

// Indexed by the Windows paper-size code. "\\275" and "\\276" are printed as
// the four characters they are.
const Paper kPapers[69] = {
    {"", 0, 0, false},
    {"Letter 8 1/2 x 11 in", 8.5, 11, false},
    {"Letter Small 8 1/2 x 11 in", 8.5, 11, false},
    {"Tabloid 11 x 17 in", 11, 17, false},
    {"Ledger 17 x 11 in", 17, 11, false},
    {"Legal 8 1/2 x 14 in", 8.5, 14, false},
    {"Statement 5 1/2 x 8 1/2 in", 5.5, 8.5, false},
    {"Executive 7 1/4 x 10 1/2 in", 7.25, 10.5, false},
    {"A3 297 x 420 mm", 297, 420, true},
    {"A4 210 x 297 mm", 210, 297, true},
    {"A4 Small 210 x 297 mm", 210, 297, true},
    {"A5 148 x 210 mm", 148, 210, true},
    {"B4 (JIS) 250 x 354", 250, 354, true},
    {"B5 (JIS) 182 x 257 mm", 182, 257, true},
    {"Folio 8 1/2 x 13 in", 8.5, 13, false},
    {"Quarto 215 x 275 mm", 215, 275, true},
    {"10x14 in", 10, 14, false},
    {"11x17 in", 11, 17, false},
    {"Note 8 1/2 x 11 in", 8.5, 11, false},
    {"Envelope #9 3 7/8 x 8 7/8", 3.875, 8.875, false},
    {"Envelope #10 4 1/8 x 9 1/2", 4.125, 9.5, false},
    {"Envelope #11 4 1/2 x 10 3/8", 4.5, 10.375, false},
    {"Envelope #12 4 \\276 x 11", 4.75, 11, false},
    {"Envelope #14 5 x 11 1/2", 5, 11.5, false},
    {"C size sheet", 17, 22, false},
    {"D size sheet", 22, 34, false},
    {"E size sheet", 34, 44, false},
    {"Envelope DL 110 x 220mm", 110, 220, true},
    {"Envelope C5 162 x 229 mm", 162, 229, true},
    {"Envelope C3  324 x 458 mm", 324, 458, true},
    {"Envelope C4  229 x 324 mm", 229, 324, true},
    {"Envelope C6  114 x 162 mm", 114, 162, true},
    {"Envelope C65 114 x 229 mm", 114, 229, true},
    {"Envelope B4  250 x 353 mm", 250, 353, true},
    {"Envelope B5  176 x 250 mm", 176, 250, true},
    {"Envelope B6  176 x 125 mm", 176, 125, true},
    {"Envelope 110 x 230 mm", 110, 230, true},
    {"Envelope Monarch 3.875 x 7.5 in", 3.875, 7.5, false},
    {"6 3/4 Envelope 3 5/8 x 6 1/2 in", 3.625, 6.5, false},
    {"US Std Fanfold 14 7/8 x 11 in", 14.875, 11, false},
    {"German Std Fanfold 8 1/2 x 12 in", 8.5, 12, false},
    {"German Legal Fanfold 8 1/2 x 13 in", 8.5, 13, false},
    {"B4 (ISO) 250 x 353 mm", 250, 353, true},
    {"Japanese Postcard 100 x 148 mm", 100, 148, true},
    {"9 x 11 in", 9, 11, false},
    {"10 x 11 in", 10, 11, false},
    {"15 x 11 in", 15, 11, false},
    {"Envelope Invite 220 x 220 mm", 220, 220, true},
    {"", 0, 0, false},
    {"", 0, 0, false},
    {"Letter Extra 9 \\275 x 12 in", 9.5, 12, false},
    {"Legal Extra 9 \\275 x 15 in", 9.5, 15, false},
    {"Tabloid Extra 11.69 x 18 in", 11.69, 18, false},
    {"A4 Extra 9.27 x 12.69 in", 9.27, 12.69, false},
    {"Letter Transverse 8 \\275 x 11 in", 8.5, 11, false},
    {"A4 Transverse 210 x 297 mm", 210, 297, true},
    {"Letter Extra Transverse 9\\275 x 12 in", 9.5, 12, false},
    {"SuperA/SuperA/A4 227 x 356 mm", 227, 356, true},
    {"SuperB/SuperB/A3 305 x 487 mm", 305, 487, true},
    {"Letter Plus 8.5 x 12.69 in", 8.5, 12.69, false},
    {"A4 Plus 210 x 330 mm", 210, 330, true},
    {"A5 Transverse 148 x 210 mm", 148, 210, true},
    {"B5 (JIS) Transverse 182 x 257 mm", 182, 257, true},
    {"A3 Extra 322 x 445 mm", 322, 445, true},
    {"A5 Extra 174 x 235 mm", 174, 235, true},
    {"B5 (ISO) Extra 201 x 276 mm", 201, 276, true},
    {"A2 420 x 594 mm", 420, 594, true},
    {"A3 Transverse 297 x 420 mm", 297, 420, true},
    {"A3 Extra Transverse 322 x 445 mm", 322, 445, true},
};

// The number at the start of a text, blanks skipped; nothing when none.
std::optional<double> leadingNumber(const QString& text, qsizetype* end = nullptr)
{
    // Only spaces may come before the number, so a tab stops the match. After them come an
    // optional sign, then digits with an optional point or a point followed by digits, then an
    // optional exponent that needs at least one digit. For "  2.5cm" the capture is "2.5" and the
    // match ends at 5, for "1e" only "1" is taken, and "cm" does not match.
    static const QRegularExpression re(QStringLiteral("^ *([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // end receives the offset just past the number, so callers can read what follows it as a unit.
    if (end)
        *end = m.capturedEnd(0);
    return m.captured(1).toDouble();
}

} // namespace

QString ToInches(double twips)
{
    // Converts to centimetres: 1440 twips gives 2.54, and 2835 twips gives 5.000625, which is
    // formatted to two places as "5.00".
    QString t = rt::formatFixed(twips * 2.54 / TwipsPerInch, 2);
    // "#0.##": no trailing zeros, and no point left on its own.
    if (t.contains(QLatin1Char('.'))) {
        // Zeros are stripped only when there is a point, so "10" keeps its zero. "5.00" becomes
        // "5." and then "5", giving "5cm".
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
    }
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // A text that ends up as "-0" is shown as "0".
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t + QStringLiteral("cm");
}

double boxNumber(const QString& text)
{
    // Text that does not start with a number gives 0 rather than failing.
    return leadingNumber(text).value_or(0.0);
}

double cmTextToTwips(const QString& text)
{
    // A box holding 2.54 gives 1440 twips. A negative number, or a result that is infinite or NaN,
    // gives 0.
    const double cm = boxNumber(text);
    const double twips = cm / 2.54 * TwipsPerInch;
    return twips < 0 || !std::isfinite(twips) ? 0.0 : twips;
}

std::optional<double> measureToTwips(const QString& text)
{
    qsizetype end = 0;
    const auto v = leadingNumber(text, &end);
    if (!v)
        return std::nullopt;
    // The text after the number, through rt::trim and lower-cased, chooses the factor. "1.5in"
    // gives 2160 twips, "12pt" gives 240, and "2 cm" about 1133.9.
    const QString unit = rt::trim(text.mid(end)).toLower();
    double f = 1.0;
    if (unit.isEmpty() || unit == QLatin1String("tw") || unit == QLatin1String("twips"))
        f = 1.0;
    else if (unit == QLatin1String("in") || unit == QLatin1String("\""))
        f = TwipsPerInch;
    else if (unit == QLatin1String("cm"))
        f = TwipsPerInch / 2.54;
    else if (unit == QLatin1String("mm"))
        f = TwipsPerInch / 25.4;
    else if (unit == QLatin1String("pt"))
        f = 20.0;
    else
        return std::nullopt;
    // A negative number passes through as a negative measure, which the setters clamp to 0. A
    // product that is not finite is refused.
    const double t = *v * f;
    if (!std::isfinite(t))
        return std::nullopt;
    return t;
}

QString paperName(int code)
{
    // 256 is checked first because it lies outside the table's 0..68 range.
    if (code == CustomPaper)
        return QStringLiteral("Custom");
    if (code < 0 || code > 68)
        return {};
    // Codes 0, 48 and 49 have empty table names, so they give an empty text.
    return QString::fromLatin1(kPapers[code].name);
}

std::optional<QSizeF> paperSizeTwips(int code)
{
    // Code 0 and the empty-named entries have no size, and that is what keeps them out of
    // pdfDevice and paperList.
    if (code < 1 || code > 68 || kPapers[code].name[0] == 0)
        return std::nullopt;
    const Paper& p = kPapers[code];
    // A4 (code 9, 210 x 297 mm) gives about 11905.5 x 16837.8 twips, and Letter (code 1, 8.5 x 11
    // in) gives 12240 x 15840.
    const double f = p.mm ? TwipsPerInch / 25.4 : TwipsPerInch;
    return QSizeF(p.width * f, p.height * f);
}

Device pdfDevice()
{
    Device d;
    d.name = QStringLiteral("PDF");
    d.driver = QStringLiteral("PDF");
    d.port = QStringLiteral("FILE:");
    d.pdf = true;
    d.defaultPaper = 9;
    // Takes every code that has a size, so 48 and 49 are left out. 256 goes last, so paperList
    // ends with "Custom".
    for (int code = 1; code <= 68; ++code) {
        if (paperSizeTwips(code))
            d.paperCodes.push_back(code);
    }
    d.paperCodes.push_back(CustomPaper);
    return d;
}

QRectF PageGeometry::column(int index) const
{
    // At least one column, so a zero or negative count never divides by zero.
    const int n = std::max(1, columns);
    // The spacing between n columns is taken off once and the rest is split evenly, floored at 0.
    // An area 9000 wide with 3 columns and 180 spacing gives columns 2880 wide, and column 1
    // starts 3060 from the area's left. Callers keep index within 0..columns-1, since it is not
    // checked here.
    const double w = std::max(0.0, (area.width() - (n - 1) * spacing) / n);
    return QRectF(area.left() + index * (w + spacing), area.top(), w, area.height());
}

PageSetup::PageSetup(std::vector<Device> devices) : m_devices(std::move(devices))
{
    // An empty device list is replaced with the PDF device, so currentDevice() has an entry to
    // refer to.
    if (m_devices.empty())
        m_devices.push_back(pdfDevice());
    // Code 9 has a size in the table, so the dereference holds, and the custom size starts as that
    // paper.
    m_custom = *paperSizeTwips(9);
    // Paper falls back from the device's default to code 9, then to the first code the device
    // lists. With an empty code list, m_paper stays 9.
    m_paper = supportsPaper(currentDevice().defaultPaper) ? currentDevice().defaultPaper : 9;
    if (!supportsPaper(m_paper)) {
        for (int code : currentDevice().paperCodes) {
            m_paper = code;
            break;
        }
    }
}

void PageSetup::setDevice(const QString& name)
{
    // Linear search by exact name: with duplicate names the first match wins, and an unknown name
    // leaves both device and paper unchanged.
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].name == name) {
            m_device = i;
            // The current paper is kept when the new device takes it. Otherwise it becomes the
            // device default, but only if the device lists that default; if not, m_paper is left
            // as it was.
            if (!supportsPaper(m_paper) && supportsPaper(currentDevice().defaultPaper))
                m_paper = currentDevice().defaultPaper;
            return;
        }
    }
}

bool PageSetup::supportsPaper(int code) const
{
    const auto& codes = currentDevice().paperCodes;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::vector<PaperEntry> PageSetup::paperList() const
{
    std::vector<PaperEntry> list;
    // Codes are walked in ascending order, skipping empty names, so the list comes out in code
    // order whatever order the device lists them in.
    for (int code = 1; code <= 68; ++code) {
        const QString name = paperName(code);
        if (!name.isEmpty() && supportsPaper(code))
            list.push_back({name, code});
    }
    if (supportsPaper(CustomPaper))
        list.push_back({paperName(CustomPaper), CustomPaper});
    return list;
}

void PageSetup::setColumns(int n)
{
    // Values outside 1..MaxColumns are ignored, not clamped.
    if (n >= 1 && n <= MaxColumns)
        m_columns = n;
}

void PageSetup::setColumnSpacing(double twips)
{
    // NaN and infinities are ignored, and a negative spacing is stored as 0.
    if (std::isfinite(twips))
        m_spacing = std::max(0.0, twips);
}

void PageSetup::setMargin(int i, double twips)
{
    // An index outside 0..3 or a non-finite value is ignored, and a negative value is stored as 0.
    if (i >= 0 && i < 4 && std::isfinite(twips))
        m_margins[i] = std::max(0.0, twips);
}

void PageSetup::setPageBorder(int style)
{
    // Accepts 0..7, the positions of Border::None through Border::All.
    if (style >= 0 && style <= int(Border::All))
        m_border = style;
}

void PageSetup::setPaperSize(int code)
{
    // Only codes in the current device's list are taken, including 256 when the device lists it.
    if (supportsPaper(code))
        m_paper = code;
}

void PageSetup::setOrientation(int o)
{
    // 0 keeps the paper portrait, and 1 makes pageTwips swap width and height.
    if (o == 0 || o == 1)
        m_orientation = o;
}

void PageSetup::setPaperWidth(double twips)
{
    // The width is rounded to float precision before it is stored. Zero, negative and non-finite
    // values are ignored.
    if (std::isfinite(twips) && twips > 0)
        m_custom.setWidth(double(float(twips)));
}

void PageSetup::setPaperHeight(double twips)
{
    // Same rules as setPaperWidth.
    if (std::isfinite(twips) && twips > 0)
        m_custom.setHeight(double(float(twips)));
}

QSizeF PageSetup::paperTwips() const
{
    if (m_paper == CustomPaper)
        return m_custom;
    // A code with no table size falls back to the custom size.
    return paperSizeTwips(m_paper).value_or(m_custom);
}

QSizeF PageSetup::pageTwips() const
{
    const QSizeF p = paperTwips();
    // Orientation 1 turns 12240 x 15840 into 15840 x 12240.
    return m_orientation == 1 ? p.transposed() : p;
}

PageGeometry PageSetup::geometry() const
{
    PageGeometry g;
    g.page = pageTwips();
    // Width and height are floored at 0 when the margins exceed the page. Letter portrait with
    // 1440 margins gives an area at (1440, 1440) that is 9360 x 12960.
    const double left = m_margins[1], top = m_margins[0];
    const double w = std::max(0.0, g.page.width() - left - m_margins[3]);
    const double h = std::max(0.0, g.page.height() - top - m_margins[2]);
    g.area = QRectF(left, top, w, h);
    g.columns = m_columns;
    g.spacing = m_spacing;
    g.border = m_border;
    return g;
}

void PageSetup::applyStoredKeys()
{
    // A missing key and an empty value both count as not stored.
    auto stored = [](const char* key) -> std::optional<QString> {
        auto v = settings::read(kSection, QString::fromLatin1(key));
        if (!v || v->isEmpty())
            return std::nullopt;
        return v;
    };
    // Stored text becomes an int through rt::numericValue and rt::toInt32. If any step fails, the
    // key is not applied.
    auto whole = [&](const char* key) -> std::optional<int> {
        auto v = stored(key);
        if (!v)
            return std::nullopt;
        auto n = rt::numericValue(*v);
        if (!n)
            return std::nullopt;
        auto i = rt::toInt32(*n);
        if (!i)
            return std::nullopt;
        return int(*i);
    };
    // Stored measures go through measureToTwips, so a bare number is twips and a value with an
    // unknown unit is skipped.
    auto measure = [&](const char* key) -> std::optional<double> {
        auto v = stored(key);
        return v ? measureToTwips(*v) : std::nullopt;
    };

    // Device is applied first, so PaperSize below is checked against the stored device's paper
    // list.
    if (auto v = stored("Device"))
        setDevice(*v);
    if (auto v = stored("Columns")) {
        if (auto n = rt::numericValue(*v)) {
            // Columns goes through rt::toInt16, and setColumns still rejects values outside
            // 1..MaxColumns.
            if (auto i = rt::toInt16(*n))
                setColumns(*i);
        }
    }
    if (auto v = measure("MarginBottom"))
        setMargin(2, *v);
    if (auto v = measure("MarginTop"))
        setMargin(0, *v);
    if (auto v = measure("MarginLeft"))
        setMargin(1, *v);
    if (auto v = measure("MarginRight"))
        setMargin(3, *v);
    // Each value still passes its setter's range check, so an out-of-range stored number leaves
    // the setting as it was.
    if (auto v = whole("PageBorder"))
        setPageBorder(*v);
    if (auto v = whole("PaperSize"))
        setPaperSize(*v);
    if (auto v = whole("Orientation"))
        setOrientation(*v);
    if (auto v = measure("ColumnSpacing"))
        setColumnSpacing(*v);
}

void PageSetup::writeKeys() const
{
    // Margins and spacing are written as bare twips numbers, which applyStoredKeys reads back as
    // twips because a number without a unit is twips. The custom paper size is not written.
    settings::write(kSection, QStringLiteral("Device"), device());
    settings::write(kSection, QStringLiteral("Columns"), QString::number(m_columns));
    settings::write(kSection, QStringLiteral("MarginBottom"), rt::formatGeneral(m_margins[2]));
    settings::write(kSection, QStringLiteral("MarginTop"), rt::formatGeneral(m_margins[0]));
    settings::write(kSection, QStringLiteral("MarginLeft"), rt::formatGeneral(m_margins[1]));
    settings::write(kSection, QStringLiteral("MarginRight"), rt::formatGeneral(m_margins[3]));
    settings::write(kSection, QStringLiteral("PageBorder"), QString::number(m_border));
    settings::write(kSection, QStringLiteral("PaperSize"), QString::number(m_paper));
    settings::write(kSection, QStringLiteral("Orientation"), QString::number(m_orientation));
    settings::write(kSection, QStringLiteral("ColumnSpacing"), rt::formatGeneral(m_spacing));
}

} // namespace print
