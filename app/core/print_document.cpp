/*
 * Lays out text, tables and pictures into pages for a given page geometry. DocumentWriter keeps a
 * cursor made of the current column and a vertical position on the last page. paragraph and table
 * advance that cursor, moving to the next column or a new page through nextColumn when a line or
 * row does not fit. Calls must run startDoc, then any number of paragraph, table and picture
 * calls, then endDoc, which adds the page-border lines to every page and hands the document over.
 * tableDocument and pictureDocument each run that sequence once.
 */
#include "app/core/print_document.h"

#include "app/core/runtime.h"

#include <algorithm>

namespace print {

QString PrintTable::cell(int r, int c) const
{
    // A row may hold fewer texts than cols, and any position outside the stored cells gives an
    // empty text, which table() skips.
    if (r < 0 || r >= int(cells.size()) || c < 0 || c >= cells[r].size())
        return {};
    return cells[r][c];
}

QString gridWidthText(double gridTwips)
{
    // 1440 grid twips become 1.44 followed by "in", which measureToTwips reads back as 2073.6
    // twips.
    return rt::formatGeneral(gridTwips / 1000.0) + QStringLiteral("in");
}

DocumentWriter::DocumentWriter(const PageGeometry& geometry, TextMetrics metrics) : m_metrics(std::move(metrics))
{
    m_doc.geometry = geometry;
    // Clamped here so that geometry.column sees the same column count the writer walks through.
    m_doc.geometry.columns = std::clamp(geometry.columns, 1, MaxColumns);
    // Without a width function every character counts 120 twips, so "abc" measures 360.
    if (!m_metrics.width)
        m_metrics.width = [](const QString& s) { return s.size() * 120.0; };
}

void DocumentWriter::startDoc()
{
    // Resets to one empty page. page() uses the last page, so startDoc must run before any content
    // call, and again after endDoc, which leaves no pages.
    m_doc.pages.clear();
    m_doc.pages.emplace_back();
    m_column = 0;
    m_y = m_doc.geometry.area.top();
}

Document DocumentWriter::endDoc()
{
    // Borders are added at the end so that pages opened late in the layout get them too.
    addBorders();
    Document d = std::move(m_doc);
    // The writer keeps the geometry, with no pages, for a later startDoc.
    m_doc = Document{d.geometry, {}};
    return d;
}

void DocumentWriter::nextColumn()
{
    // After the last column a new page starts at column 0, and either way y returns to the area's
    // top.
    if (m_column + 1 < m_doc.geometry.columns) {
        ++m_column;
    } else {
        m_doc.pages.emplace_back();
        m_column = 0;
    }
    m_y = m_doc.geometry.area.top();
}

// A column that is still empty takes whatever comes, so a page too small for
// one line still makes progress.
bool DocumentWriter::fits(double height) const
{
    const QRectF col = columnRect();
    // The 0.01 allows for rounding in summed heights. With a column bottom of 14400, y at 14200
    // and a 240 line, 14440 is past the bottom and y is below the top, so the line does not fit.
    return m_y + height <= col.bottom() + 0.01 || m_y <= col.top();
}

void DocumentWriter::paragraph(const QString& text)
{
    // Greedy wrapping by the width function: characters are added until a line of two or more
    // characters is wider than the column.
    const double width = columnRect().width();
    QStringList lines;
    QString line;
    int lastBlank = -1;
    for (QChar ch : text) {
        line += ch;
        if (ch == QLatin1Char(' '))
            lastBlank = int(line.size()) - 1;
        if (line.size() > 1 && m_metrics.width(line) > width) {
            // Breaks at the last blank, which is dropped, and a blank at position 0 is never used.
            // With 120 per character and a 600-wide column, "ab cdef" overflows at "ab cde" and
            // becomes "ab" and "cdef".
            if (lastBlank > 0) {
                lines << line.left(lastBlank);
                line = line.mid(lastBlank + 1);
            } else {
                // With no usable blank, the character just added starts the next line.
                lines << line.left(line.size() - 1);
                line = QString(ch);
            }
            // The carried-over text may hold blanks, so the last one is found again.
            lastBlank = -1;
            for (int i = 0; i < line.size(); ++i) {
                if (line[i] == QLatin1Char(' '))
                    lastBlank = i;
            }
        }
    }
    // The remainder is always added, so empty text still takes one line height.
    lines << line;
    for (const QString& l : lines) {
        // Each line is checked on its own, so a paragraph can run over several columns and pages.
        if (!fits(m_metrics.lineHeight))
            nextColumn();
        const QRectF col = columnRect();
        page().texts.push_back({QRectF(col.left(), m_y, col.width(), m_metrics.lineHeight), l});
        m_y += m_metrics.lineHeight;
    }
}

void DocumentWriter::table(const PrintTable& t)
{
    if (t.rows <= 0 || t.cols <= 0)
        return;
    std::vector<double> widths(t.cols, 0.0);
    // Missing, unreadable and negative widths all count as 0 twips.
    for (int c = 0; c < t.cols; ++c)
        widths[c] = std::max(0.0, measureToTwips(t.colWidths.value(c)).value_or(0.0));

    // Bands of whole columns that fit the text column's width.
    const double avail = columnRect().width();
    std::vector<std::pair<int, int>> bands;
    for (int c = 0; c < t.cols;) {
        int end = c;
        double w = 0;
        // A band's first column is always taken, even when it is wider than the text column.
        // Further columns join while the sum stays within it, so widths 4000, 4000, 4000 in a 9360
        // column give bands 0-1 and 2.
        while (end < t.cols && (end == c || w + widths[end] <= avail + 0.01))
            w += widths[end++];
        bands.push_back({c, end});
        c = end;
    }

    const double rh = rowHeight();
    // Out-of-range border values are clamped to None or All.
    const Border style = Border(std::clamp(t.border, 0, int(Border::All)));
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // Every band after the first starts in a fresh column and repeats all the rows.
        if (b > 0)
            nextColumn();
        const auto [first, last] = bands[b];
        // One segment = the rows of this band in one text column.
        auto drawSegment = [&](double top, const std::vector<double>& rowEdges, double left) {
            // Nothing is drawn when no row landed in this column, as when the first row did not
            // fit below earlier content.
            if (rowEdges.empty())
                return;
            const double bottom = rowEdges.back();
            double right = left;
            // The segment is as wide as the band's columns, not the text column.
            for (int c = first; c < last; ++c)
                right += widths[c];
            auto& lines = page().lines;
            const bool all = style == Border::All;
            const bool box = style == Border::Box || all;
            if (box || style == Border::Top || style == Border::TopBottom || style == Border::ColTopBottom)
                lines.emplace_back(left, top, right, top);
            if (box || style == Border::Bottom || style == Border::TopBottom || style == Border::ColTopBottom)
                lines.emplace_back(left, bottom, right, bottom);
            if (box) {
                lines.emplace_back(left, top, left, bottom);
                lines.emplace_back(right, top, right, bottom);
            }
            if (all || style == Border::Columns || style == Border::ColTopBottom) {
                double x = left;
                for (int c = first; c < last - 1; ++c) {
                    x += widths[c];
                    lines.emplace_back(x, top, x, bottom);
                }
            }
            // All also draws a line under every row but the last, whose bottom line is already
            // drawn.
            if (all) {
                for (std::size_t i = 0; i + 1 < rowEdges.size(); ++i)
                    lines.emplace_back(left, rowEdges[i], right, rowEdges[i]);
            }
        };

        // edges collects the bottom of each row placed in the current column, and segTop marks
        // where that segment began.
        double segTop = m_y;
        std::vector<double> edges;
        for (int r = 0; r < t.rows; ++r) {
            // On overflow, the rows so far are drawn in the column they occupy before moving on.
            if (!fits(rh)) {
                drawSegment(segTop, edges, columnRect().left());
                edges.clear();
                nextColumn();
                segTop = m_y;
            }
            double x = columnRect().left();
            for (int c = first; c < last; ++c) {
                const QString text = t.cell(r, c);
                // Zero-width columns and empty cells place no text, but their width still advances
                // x.
                if (widths[c] > 0 && !text.isEmpty()) {
                    // Padding is at most half the width, so the text rectangle never gets a
                    // negative width: a 100-twip column gets 50 on each side.
                    const double pad = std::min(CellPadding, widths[c] / 2);
                    page().texts.push_back({QRectF(x + pad, m_y, widths[c] - 2 * pad, rh), text});
                }
                x += widths[c];
            }
            m_y += rh;
            edges.push_back(m_y);
        }
        drawSegment(segTop, edges, columnRect().left());
    }
}

void DocumentWriter::picture(const QImage& image, const QRectF& rect)
{
    // Placed at the given rectangle on the current page without moving the flow position.
    page().pictures.push_back({rect, image});
}

void DocumentWriter::addBorders()
{
    const PageGeometry& g = m_doc.geometry;
    const Border style = Border(std::clamp(g.border, 0, int(Border::All)));
    if (style == Border::None)
        return;
    const QRectF a = g.area;
    std::vector<QLineF> lines;
    const bool box = style == Border::Box || style == Border::All;
    if (box || style == Border::Top || style == Border::TopBottom || style == Border::ColTopBottom)
        lines.emplace_back(a.topLeft(), a.topRight());
    if (box || style == Border::Bottom || style == Border::TopBottom || style == Border::ColTopBottom)
        lines.emplace_back(a.bottomLeft(), a.bottomRight());
    if (box) {
        lines.emplace_back(a.topLeft(), a.bottomLeft());
        lines.emplace_back(a.topRight(), a.bottomRight());
    }
    // Column lines sit halfway into the gap after each column but the last. With columns 2880 wide
    // and spacing 180, the first line is 2970 from the area's left.
    if (style == Border::Columns || style == Border::ColTopBottom || style == Border::All) {
        for (int c = 0; c + 1 < g.columns; ++c) {
            const double x = g.column(c).right() + g.spacing / 2;
            lines.emplace_back(x, a.top(), x, a.bottom());
        }
    }
    // The same lines are copied to every page.
    for (Page& p : m_doc.pages)
        p.lines.insert(p.lines.end(), lines.begin(), lines.end());
}

Document tableDocument(const PageGeometry& geometry, const PrintTable& table, const TextMetrics& metrics)
{
    DocumentWriter w(geometry, metrics);
    w.startDoc();
    w.table(table);
    return w.endDoc();
}

Document pictureDocument(PageGeometry geometry, const QImage& image, const TextMetrics& metrics)
{
    // Forced to one column so the picture spans the whole area.
    geometry.columns = 1;
    DocumentWriter w(geometry, metrics);
    w.startDoc();
    // A null image still yields one page, holding only its borders.
    if (!image.isNull())
        w.picture(image, geometry.area);
    return w.endDoc();
}

} // namespace print
