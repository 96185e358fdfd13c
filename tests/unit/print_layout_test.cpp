/*
 * Checks the print layer, where every measure is in twips. It covers measure texts and the paper
 * table, and PageSetup's device and paper rules and its stored keys under the Printer section. It
 * also covers the Document layouts built by tableDocument, pictureDocument and DocumentWriter. The
 * layout tests use fixedMetrics and smallPage, so each expected position is plain arithmetic on
 * character count, line height and an area starting at (1000, 1000).
 */
#include "app/core/page_setup.h"
#include "app/core/print_document.h"
#include "app/core/settings.h"
#include "test_env.h"

#include <gtest/gtest.h>

using namespace print;

namespace {
// Every character 100 twips wide, lines 200 twips high.
TextMetrics fixedMetrics()
{
    // Width depends only on character count, so a 3900-twip column holds exactly 39 characters and
    // wrap points can be predicted.
    TextMetrics m;
    m.width = [](const QString& s) { return s.size() * 100.0; };
    m.lineHeight = 200;
    return m;
}

// A page 10000 x 4000 twips with 1000-twip margins: area 8000 x 2000.
PageGeometry smallPage(int columns = 1)
{
    // Two columns split the width less the spacing: (8000 - 200) / 2 = 3900 each, and the second
    // starts at 1000 + 3900 + 200 = 5100.
    PageGeometry g;
    g.page = QSizeF(10000, 4000);
    g.area = QRectF(1000, 1000, 8000, 2000);
    g.columns = columns;
    g.spacing = 200;
    g.border = int(Border::None);
    return g;
}

int texts(const Document& d)
{
    int n = 0;
    for (const Page& p : d.pages)
        n += int(p.texts.size());
    return n;
}
} // namespace

TEST(PrintMeasures, CentimetreTexts)
{
    // Twips are shown as centimetres at 1440 / 2.54 ≈ 566.93 a centimetre, rounded to two places
    // with trailing zeros dropped: 2863 gives 5.0501 and so 5.05cm, and 180 gives 0.3175 and so
    // 0.32cm.
    const std::pair<double, const char*> shown[] = {
        {1440, "2.54cm"},       {0, "0cm"},       {720, "1.27cm"}, {567, "1cm"}, {1133.8582677, "2cm"},
        {283.4645669, "0.5cm"}, {2863, "5.05cm"}, {180, "0.32cm"}};
    for (const auto& [twips, text] : shown)
        EXPECT_EQ(ToInches(twips), QString::fromLatin1(text)) << twips;

    // Only the leading number is read and the rest is ignored, so '1.5 cm xyz' is 1.5 x 566.93 ≈
    // 850.39; negative or non-numeric text gives 0.
    const std::pair<const char*, double> typed[] = {
        {"2", 1133.8582677}, {"2.54cm", 1440}, {"1.5 cm xyz", 850.3937008}, {"  1", 566.9291339}, {"-1", 0},
        {"xyz", 0},          {"", 0},          {".5", 283.4645669}};
    for (const auto& [text, twips] : typed)
        EXPECT_NEAR(cmTextToTwips(QString::fromUtf8(text)), twips, 1e-6) << text;

    // An 'in' suffix multiplies by 1440 and 'cm' converts as above. A bare number is taken as
    // twips, and any other unit gives no value.
    EXPECT_DOUBLE_EQ(*measureToTwips(QStringLiteral("1.5in")), 2160);
    EXPECT_DOUBLE_EQ(*measureToTwips(QStringLiteral("0in")), 0);
    EXPECT_DOUBLE_EQ(*measureToTwips(QStringLiteral("1133.85826771654")), 1133.85826771654);
    EXPECT_NEAR(*measureToTwips(QStringLiteral("2.54cm")), 1440, 1e-9);
    EXPECT_FALSE(measureToTwips(QStringLiteral("wide")));
    EXPECT_FALSE(measureToTwips(QStringLiteral("3 furlongs")));
}

TEST(PrintPaper, TableAndListRules)
{
    // Codes outside the table, and 48 and 49 inside its range, have no name; the texts for 50 and
    // 22 keep their backslash sequences as stored.
    for (int code : {0, 48, 49, 69, -1, 255})
        EXPECT_TRUE(paperName(code).isEmpty()) << code;
    EXPECT_EQ(paperName(9), QStringLiteral("A4 210 x 297 mm"));
    EXPECT_EQ(paperName(29), QStringLiteral("Envelope C3  324 x 458 mm"));
    EXPECT_EQ(paperName(50), QStringLiteral("Letter Extra 9 \\275 x 12 in"));
    EXPECT_EQ(paperName(22), QStringLiteral("Envelope #12 4 \\276 x 11"));
    EXPECT_EQ(paperName(256), QStringLiteral("Custom"));
    // Sizes are converted from the paper's own unit: A4's 210 mm is 210 / 25.4 x 1440 ≈ 11905
    // twips, and code 1's 11-inch height is 15840.
    EXPECT_NEAR(paperSizeTwips(9)->width(), 210 / 25.4 * 1440, 1e-6);
    EXPECT_DOUBLE_EQ(paperSizeTwips(1)->height(), 11 * 1440);

    // The PDF device takes every listed paper: 66 names in code order, then "Custom".
    const PageSetup pdf({pdfDevice()});
    const auto all = pdf.paperList();
    ASSERT_EQ(all.size(), 67u);
    EXPECT_EQ(all.front().code, 1);
    EXPECT_EQ(all.back().name, QStringLiteral("Custom"));
    EXPECT_EQ(all.back().code, 256);
    for (std::size_t i = 1; i + 1 < all.size(); ++i) {
        EXPECT_LT(all[i - 1].code, all[i].code);
        EXPECT_NE(all[i].code, 48);
        EXPECT_NE(all[i].code, 49);
    }

    // A printer lists only what it takes; a paper it does not take is refused.
    Device printer{QStringLiteral("Office"), QStringLiteral("drv"), QStringLiteral("usb"), {11, 9, 48}, 9, false};
    PageSetup s({pdfDevice(), printer});
    // Code 8 is set while the PDF device, which takes every paper, is current. Office does not
    // take 8, so the switch falls back to its default 9.
    s.setPaperSize(8);
    s.setDevice(QStringLiteral("Office"));
    EXPECT_EQ(s.paperSize(), 9); // A3 gave way to the printer's default
    // Office takes 11, 9 and 48, but 48 has no name and is left out; the rest are sorted by code.
    const auto listed = s.paperList();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].code, 9);
    EXPECT_EQ(listed[1].code, 11);
    // Custom is not among the papers this printer takes, so the request is ignored and the size
    // stays 9.
    s.setPaperSize(256);
    EXPECT_EQ(s.paperSize(), 9);
    s.setDevice(QStringLiteral("no such printer"));
    EXPECT_EQ(s.device(), QStringLiteral("Office"));
}

TEST(PrintSettings, StoredKeysApplyAndRoundTrip)
{
    // Starts from the test environment's reset settings, so the defaults below are not shaped by
    // keys written elsewhere.
    testenv::reset();
    const QString sec = QStringLiteral("Printer");
    // Nothing stored: the component's defaults.
    PageSetup def({pdfDevice()});
    def.applyStoredKeys();
    EXPECT_EQ(def.paperSize(), 9);
    EXPECT_EQ(def.columns(), 1);
    EXPECT_EQ(def.margin(0), 1440);

    settings::write(sec, QStringLiteral("Columns"), QStringLiteral("3"));
    settings::write(sec, QStringLiteral("MarginTop"), QStringLiteral("1133.85826771654"));
    settings::write(sec, QStringLiteral("MarginLeft"), QStringLiteral(""));
    settings::write(sec, QStringLiteral("MarginBottom"), QStringLiteral("garbage"));
    settings::write(sec, QStringLiteral("MarginRight"), QStringLiteral("0"));
    settings::write(sec, QStringLiteral("PageBorder"), QStringLiteral("7"));
    settings::write(sec, QStringLiteral("PaperSize"), QStringLiteral("11"));
    settings::write(sec, QStringLiteral("Orientation"), QStringLiteral("1"));
    settings::write(sec, QStringLiteral("ColumnSpacing"), QStringLiteral("360"));
    PageSetup s({pdfDevice()});
    s.applyStoredKeys();
    // Margins are indexed top, left, bottom, right, matching the keys written above. MarginTop
    // carries no unit, so it is read as twips.
    EXPECT_EQ(s.columns(), 3);
    EXPECT_DOUBLE_EQ(s.margin(0), 1133.85826771654);
    EXPECT_EQ(s.margin(1), 1440); // empty: default kept
    EXPECT_EQ(s.margin(2), 1440); // not a measure: default kept
    EXPECT_EQ(s.margin(3), 0);
    EXPECT_EQ(s.pageBorder(), 7);
    EXPECT_EQ(s.paperSize(), 11);
    EXPECT_EQ(s.orientation(), 1);
    EXPECT_EQ(s.columnSpacing(), 360);
    EXPECT_GT(s.pageTwips().width(), s.pageTwips().height());

    // Out-of-range texts are passed over.
    settings::write(sec, QStringLiteral("Columns"), QStringLiteral("9"));
    settings::write(sec, QStringLiteral("PageBorder"), QStringLiteral("8"));
    settings::write(sec, QStringLiteral("PaperSize"), QStringLiteral("48"));
    settings::write(sec, QStringLiteral("Orientation"), QStringLiteral("2"));
    PageSetup odd({pdfDevice()});
    odd.applyStoredKeys();
    EXPECT_EQ(odd.columns(), 1);
    EXPECT_EQ(odd.pageBorder(), 0);
    EXPECT_EQ(odd.paperSize(), 9);
    EXPECT_EQ(odd.orientation(), 0);

    // s still holds the values applied before the out-of-range keys were written. Writing them and
    // loading them into a new PageSetup must therefore rebuild the same printable area.
    s.writeKeys();
    PageSetup back({pdfDevice()});
    back.applyStoredKeys();
    EXPECT_EQ(back.geometry().area, s.geometry().area);
    EXPECT_EQ(*settings::read(sec, QStringLiteral("Columns")), QStringLiteral("3"));
    EXPECT_EQ(*settings::read(sec, QStringLiteral("Device")), QStringLiteral("PDF"));
}

TEST(PrintTable, RowsSplitAcrossPagesWithColumnWidths)
{
    // Header plus 24 rows; rows are 260 twips high, 7 fit a 2000-twip area.
    PrintTable t;
    t.rows = 25;
    t.cols = 3;
    // gridWidthText writes thousandths as inches: 1500 becomes 1.5in (2160 twips), and 1000
    // becomes 1in (1440 twips).
    t.colWidths = {gridWidthText(1500), gridWidthText(0), gridWidthText(1000)};
    EXPECT_EQ(t.colWidths[0], QStringLiteral("1.5in"));
    EXPECT_EQ(t.colWidths[1], QStringLiteral("0in"));
    for (int r = 0; r < t.rows; ++r)
        t.cells.push_back({r == 0 ? QStringLiteral("期号") : QString::number(2024000 + r), QStringLiteral("hidden"),
                           r == 3 ? QStringLiteral("12  ") : QString()});
    const Document d = tableDocument(smallPage(), t, fixedMetrics());
    // Only seven rows fit a page, because eight would need 8 x 260 = 2080 twips of the 2000-twip
    // area.
    ASSERT_EQ(d.pages.size(), 4u); // 7 + 7 + 7 + 4 rows

    const Page& first = d.pages[0];
    EXPECT_EQ(first.texts[0].text, QStringLiteral("期号"));
    EXPECT_DOUBLE_EQ(first.texts[0].rect.top(), 1000);
    // Column 0 is 1.5in = 2160 twips; the 0in column prints nothing, column 2 starts at 1000 + 2160.
    int cell3 = -1;
    for (int i = 0; i < int(first.texts.size()); ++i) {
        EXPECT_NE(first.texts[i].text, QStringLiteral("hidden"));
        if (first.texts[i].text.startsWith(QStringLiteral("12")))
            cell3 = i;
    }
    ASSERT_GE(cell3, 0);
    EXPECT_EQ(first.texts[cell3].text, QStringLiteral("12  ")); // trailing blanks kept
    // Column 2 starts after the 2160-twip first column and the empty 0in one, offset by the cell's
    // padding.
    EXPECT_DOUBLE_EQ(first.texts[cell3].rect.left(), 1000 + 2160 + CellPadding);
    // The header is not repeated: page 2 starts with the eighth row.
    EXPECT_EQ(d.pages[1].texts[0].text, QString::number(2024007));
    EXPECT_DOUBLE_EQ(d.pages[1].texts[0].rect.top(), 1000);
    // The 25 first-column texts plus the single non-empty cell of column 2; empty cells and the
    // 0in column place no text.
    EXPECT_EQ(texts(d), 25 + 1);

    // Style 7: every row line and every column line.
    const auto& lines = first.lines;
    // The grid's right edge is the left margin plus the three column widths: 1000 + 2160 + 0 +
    // 1440 = 4600.
    const double right = 1000 + 2160 + 0 + 1440;
    int horizontal = 0, vertical = 0;
    for (const QLineF& l : lines) {
        if (l.y1() == l.y2()) {
            ++horizontal;
            EXPECT_DOUBLE_EQ(l.x2(), right);
        } else {
            ++vertical;
        }
    }
    // Seven row lines plus the top line. The verticals are the two outer edges and one line after
    // each of the first two columns, the zero-width one included.
    EXPECT_EQ(horizontal, 7 + 1);
    EXPECT_EQ(vertical, 2 + 2);

    // Two text columns: the rows go on in the second column before a new page.
    const Document two = tableDocument(smallPage(2), t, fixedMetrics());
    // Two columns hold 14 rows a page, so 25 rows fit on two pages, and page one's last text sits
    // in the second column.
    EXPECT_EQ(two.pages.size(), 2u);
    EXPECT_DOUBLE_EQ(two.pages[0].texts.back().rect.left(), 1000 + 3900 + 200 + CellPadding);
}

TEST(PrintTable, EdgeShapes)
{
    // Only the header row: a table of one row.
    PrintTable header;
    header.rows = 1;
    header.cols = 2;
    header.colWidths = {QStringLiteral("1in"), QStringLiteral("1in")};
    header.cells = {{QStringLiteral("号码"), QString()}};
    const Document d = tableDocument(smallPage(), header, fixedMetrics());
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].texts.size(), 1u); // the blank cell prints blank

    // Wider than the page area: the columns that do not fit go on in a further band.
    PrintTable wide;
    wide.rows = 2;
    wide.cols = 8;
    for (int c = 0; c < 8; ++c)
        wide.colWidths << QStringLiteral("2in"); // 2880 twips; two fit in 8000
    wide.cells = {QStringList(8, QStringLiteral("h")), QStringList(8, QStringLiteral("v"))};
    const Document w = tableDocument(smallPage(), wide, fixedMetrics());
    // Columns of 2880 fit two to an 8000-twip band (three would need 8640), so 8 columns make 4
    // bands, each one page for the 2 rows.
    EXPECT_EQ(w.pages.size(), 4u);
    EXPECT_EQ(texts(w), 16);

    // Empty grid: one blank page, nothing placed.
    const Document none = tableDocument(smallPage(), PrintTable{}, fixedMetrics());
    ASSERT_EQ(none.pages.size(), 1u);
    EXPECT_TRUE(none.pages[0].texts.empty());
}

TEST(PrintPicture, OneColumnFillingThePageArea)
{
    PageGeometry g = smallPage(2);
    g.border = int(Border::All);
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The two-column geometry is overridden to one column, and the picture rect is stretched to
    // the whole area whatever the image's 40 x 30 shape.
    const Document d = pictureDocument(g, img, fixedMetrics());
    ASSERT_EQ(d.pages.size(), 1u);
    ASSERT_EQ(d.pages[0].pictures.size(), 1u);
    EXPECT_EQ(d.pages[0].pictures[0].rect, g.area);
    EXPECT_EQ(d.geometry.columns, 1);
    EXPECT_EQ(d.pages[0].lines.size(), 4u); // the box, no column line

    const Document blank = pictureDocument(g, QImage(), fixedMetrics());
    EXPECT_TRUE(blank.pages[0].pictures.empty());
}

TEST(PrintParagraph, FlowsThroughColumnsAndPages)
{
    // Columns 3900 wide take 39 characters; the area holds 10 lines a column.
    DocumentWriter w(smallPage(2), fixedMetrics());
    w.startDoc();
    const QString text = QStringLiteral("Page preview: device is 'PDF', driver is 'PDF', port is 'FILE:', paper is #9");
    // Adds the same paragraph until the second column of page one passes y 2500 of an area ending
    // at 3000, so both wrapping and the column change are exercised.
    while (w.currentPage() == 1 && (w.currentColumn() < 1 || w.currentY() < 2500))
        w.paragraph(text);
    const Document d = w.endDoc();
    for (const TextItem& t : d.pages[0].texts) {
        EXPECT_LE(t.text.size(), 39);
        EXPECT_FALSE(t.text.startsWith(QLatin1Char(' ')));
    }
    EXPECT_DOUBLE_EQ(d.pages[0].texts.front().rect.left(), 1000);
    EXPECT_DOUBLE_EQ(d.pages[0].texts.back().rect.left(), 1000 + 3900 + 200);

    // Margins larger than the page still make progress, one line a page.
    PageGeometry tiny = smallPage();
    // A zero-height area starting below the 4000-twip page, so no line fits; each paragraph still
    // moves on to a new page.
    tiny.area = QRectF(1000, 5000, 8000, 0);
    DocumentWriter t(tiny, fixedMetrics());
    t.startDoc();
    t.paragraph(QStringLiteral("one"));
    t.paragraph(QStringLiteral("two"));
    EXPECT_EQ(t.currentPage(), 2);
}
