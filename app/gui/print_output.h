#pragma once
// What the document layer needs of Qt's print support: the installed
// printers as devices, the document font and its measures, a page layout for
// a printer, and drawing a laid-out page.

#include "app/core/print_document.h"

#include <QFont>
#include <QPageLayout>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace print {

// The installed printers, the default one first; the PDF device when there is none.
std::vector<Device> installedDevices();

// 宋体 at the given size, in a font sized in twips (one pixel = one twip).
QFont documentFont(double points = 10);
TextMetrics metricsFor(const QFont& font);

QPageLayout pageLayoutFor(const PageSetup& setup);
// A printer for the setup's device (a PDF printer for the PDF device), paper
// and orientation set, drawing over the whole page.
void configurePrinter(QPrinter& printer, const PageSetup& setup);

// Draws one page; the painter's coordinates are twips on the page.
void drawPage(QPainter& painter, const Document& doc, int index, const QFont& font);
// Prints every page onto a printer or PDF writer set up for the page.
bool printDocument(QPagedPaintDevice& device, const Document& doc, const QFont& font);

} // namespace print
