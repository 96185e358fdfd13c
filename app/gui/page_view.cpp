/*
 * Previews page 0 of a print::Document, scaled to fit and centred on a grey background with a
 * black drop shadow. setDocument stores the document and font and repaints. clear drops the pages
 * but keeps the geometry, so only a blank sheet is drawn.
 */
#include "app/gui/page_view.h"

#include "app/gui/print_output.h"

#include <QPainter>

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
}

void PageView::setDocument(print::Document doc, QFont font)
{
    m_doc = std::move(doc);
    m_font = std::move(font);
    m_blank = false;
    update();
}

void PageView::clear()
{
    m_doc.pages.clear();
    m_blank = true;
    update();
}

void PageView::paintEvent(QPaintEvent*)
{
    const QSizeF page = m_doc.geometry.page;
    // Before any document has a page size, only the grey background shows.
    if (page.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = 8;
    // Page 800×600 in a 416×316 widget: min(400 / 800, 300 / 600) = 0.5.
    const double scale = std::min((width() - 2 * margin) / page.width(), (height() - 2 * margin) / page.height());
    // A widget no larger than its margins gives no room for the sheet.
    if (scale <= 0)
        return;
    const QSizeF shown = page * scale;
    const QPointF origin((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.fillRect(QRectF(origin + QPointF(3, 3), shown), Qt::black);
    painter.fillRect(QRectF(origin, shown), Qt::white);
    if (m_blank)
        return;
    // Translated first and then scaled, so drawPage works in page units from the sheet's corner.
    painter.translate(origin);
    painter.scale(scale, scale);
    print::drawPage(painter, m_doc, 0, m_font);
}
