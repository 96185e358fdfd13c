#pragma once
// "打印预览": lays out, once when it opens, either the grid in gPopupGrid as a
// table (every cell, fixed rows included) or, when gPrintChart is set, the
// chart picture (the one handed over, else the clipboard's), with the page
// settings of section "Printer"; the user pages, zooms and prints there.

#include "app/core/print_document.h"

#include <QFont>
#include <QImage>
#include <QWidget>

class FlexGrid;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

class frmPreview : public QWidget
{
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    // With a given device list (tests) and the chart picture, when one is handed over.
    frmPreview(std::vector<print::Device> devices, QWidget* parent, const QImage& chart = QImage());
    ~frmPreview() override;

    const print::Document& document() const { return m_doc; }
    const print::PageSetup& component() const { return m_vp; }

    // Sends the document to the device: a PDF file chosen by the user for the
    // PDF device, else the printer through the print dialog.
    void printDocument();
    // Writes the document as a PDF file; false when the file cannot be written.
    bool writePdf(const QString& path) const;

private:
    void load(const QImage& chart);
    void buildToolbar();
    void updatePageLabel();

    QPrintPreviewWidget* vp = nullptr;
    print::PageSetup m_vp;
    QFont m_font;
    print::Document m_doc;
    QPrinter* m_printer = nullptr;
    QLabel* m_pageLabel = nullptr;
};

// The table a grid prints as: every row and column, widths from the grid.
print::PrintTable gridTable(const FlexGrid& grid);

// Opens the print preview of the current inputs, or brings the open one
// forward unchanged. A chart window hands its picture over directly as well
// as on the clipboard. Returns the window.
frmPreview* ShowPrintPreview(const QImage& chart = QImage());
