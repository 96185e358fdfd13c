#pragma once
// A laid-out document: pages of placed texts, lines and pictures in twips on
// the page, written by DocumentWriter the way the print component writes:
// paragraphs flow through the text columns and pages, tables split their rows
// across columns and pages, a picture goes where it is put.

#include "app/core/page_setup.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace print {

struct TextItem
{
    QRectF rect;
    QString text;
};

struct PictureItem
{
    QRectF rect;
    QImage image;
};

struct Page
{
    std::vector<TextItem> texts;
    std::vector<QLineF> lines;
    std::vector<PictureItem> pictures;
};

struct Document
{
    PageGeometry geometry;
    std::vector<Page> pages;
};

// Text measures of the document's font, in twips.
struct TextMetrics
{
    std::function<double(const QString&)> width;
    double lineHeight = 240;
};

// A table as handed to the component: column widths as text with a unit
// ("1.5in"), cell texts row by row, and a border style of the page-border scale.
struct PrintTable
{
    int rows = 0;
    int cols = 0;
    QStringList colWidths;
    std::vector<QStringList> cells;
    int border = int(Border::All);
    QString cell(int r, int c) const;
};

// Column width text of a grid column: its width in twips / 1000 in the general
// number format, followed by "in".
QString gridWidthText(double gridTwips);

// Space between a cell's text and its side lines.
inline constexpr double CellPadding = 60;

class DocumentWriter
{
public:
    DocumentWriter(const PageGeometry& geometry, TextMetrics metrics);

    void startDoc();
    Document endDoc();

    // 1-based page, 0-based column, vertical position on the page (twips).
    int currentPage() const { return int(m_doc.pages.size()); }
    int currentColumn() const { return m_column; }
    double currentY() const { return m_y; }

    // Text that wraps at blanks (or anywhere when a word is too long) and
    // moves on to the next column or page when the column is full.
    void paragraph(const QString& text);
    // Rows go on while they fit; a row that does not fit starts the next column
    // or page. Columns that do not fit the text column's width go into further
    // bands, each starting in a fresh column.
    void table(const PrintTable& table);
    void picture(const QImage& image, const QRectF& rect);

    double rowHeight() const { return m_metrics.lineHeight + CellPadding; }

private:
    void nextColumn();
    QRectF columnRect() const { return m_doc.geometry.column(m_column); }
    bool fits(double height) const;
    Page& page() { return m_doc.pages.back(); }
    void addBorders();

    Document m_doc;
    TextMetrics m_metrics;
    int m_column = 0;
    double m_y = 0;
};

// Print preview's two documents. A table document holds the table from the
// top of the first page; a picture document has one text column whatever the
// settings say and the picture stretched over the page area.
Document tableDocument(const PageGeometry& geometry, const PrintTable& table, const TextMetrics& metrics);
Document pictureDocument(PageGeometry geometry, const QImage& image, const TextMetrics& metrics);

} // namespace print
