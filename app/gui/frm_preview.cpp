/*
 * Builds a print document either from a chart picture or from the texts of the grid in gPopupGrid.
 * It shows the document in a maximised preview window with page and zoom buttons, and prints it to
 * a printer or writes it as a PDF. load() turns the device settings and the document font into
 * m_doc and creates the preview widget. The widget's paintRequested renders m_doc on every
 * refresh, and printDocument() renders the same m_doc to the chosen output. ShowPrintPreview()
 * keeps one window at a time, remembered in g_preview.
 */
#include "app/gui/frm_preview.h"

#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/print_output.h"
#include "app/gui/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// As a QPointer it becomes null once the window is deleted on close, so the next
// ShowPrintPreview() builds a new one.
QPointer<frmPreview> g_preview;
// 50 twips around the preview, as pixels.
constexpr int kGap = 3;
} // namespace

// Copies every row, fixed rows included, as plain text; colours and bold are left out. Pixel
// widths become twips, so an 80-pixel column is passed as gridWidthText(1200.0).
print::PrintTable gridTable(const FlexGrid& grid)
{
    print::PrintTable t;
    t.rows = grid.rows();
    t.cols = grid.cols();
    for (int c = 0; c < t.cols; ++c)
        t.colWidths << print::gridWidthText(grid.colWidth(c) * 15.0); // 15 twips a pixel
    t.cells.reserve(t.rows);
    for (int r = 0; r < t.rows; ++r) {
        QStringList row;
        row.reserve(t.cols);
        for (int c = 0; c < t.cols; ++c)
            row << grid.textMatrix(r, c);
        t.cells.push_back(std::move(row));
    }
    t.border = int(print::Border::All);
    return t;
}

frmPreview::frmPreview(QWidget* parent) : frmPreview(print::installedDevices(), parent) {}

frmPreview::frmPreview(std::vector<print::Device> devices, QWidget* parent, const QImage& chart)
    : QWidget(parent, Qt::Window), m_vp(std::move(devices)), m_font(print::documentFont(10))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("打印预览"));
    load(chart);
}

frmPreview::~frmPreview()
{
    delete m_printer;
}

void frmPreview::load(const QImage& chart)
{
    m_vp.applyStoredKeys();
    const print::TextMetrics metrics = print::metricsFor(m_font);
    if (gPrintChart) {
        // With no chart given, the picture is taken from the clipboard.
        const QImage picture = chart.isNull() ? QApplication::clipboard()->image() : chart;
        m_doc = print::pictureDocument(m_vp.geometry(), picture, metrics);
    } else {
        print::PrintTable t;
        // With no grid, the default-constructed empty table is laid out.
        if (gPopupGrid)
            t = gridTable(*gPopupGrid);
        m_doc = print::tableDocument(m_vp.geometry(), t, metrics);
    }

    m_printer = new QPrinter(QPrinter::HighResolution);
    print::configurePrinter(*m_printer, m_vp);

    vp = new QPrintPreviewWidget(m_printer, this);
    vp->setObjectName(QStringLiteral("vp"));
    connect(vp, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { print::printDocument(*p, m_doc, m_font); });
    connect(vp, &QPrintPreviewWidget::previewChanged, this, &frmPreview::updatePageLabel);

    // The layout must exist before buildToolbar(), which adds the bar through layout(). The bar is
    // added first, so it sits above the preview, and the zero top margin keeps it flush with the
    // window's top.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kGap, 0, kGap, kGap);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(vp, 1);
}

void frmPreview::buildToolbar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("previewBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each button gets a standard style icon, an object name and a handler connected with this as
    // context, so the connection ends with the window.
    auto add = [&](const QString& name, const QString& text, QStyle::StandardPixmap icon, auto fn) {
        QAction* a = bar->addAction(style()->standardIcon(icon), text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    add(QStringLiteral("actPrint"), QStringLiteral("打印"), QStyle::SP_DialogSaveButton, [this] { printDocument(); });
    bar->addSeparator();
    add(QStringLiteral("actFirst"), QStringLiteral("首页"), QStyle::SP_MediaSkipBackward,
        [this] { vp->setCurrentPage(1); });
    add(QStringLiteral("actPrev"), QStringLiteral("上一页"), QStyle::SP_MediaSeekBackward,
        [this] { vp->setCurrentPage(vp->currentPage() - 1); });
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setMinimumWidth(80);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    add(QStringLiteral("actNext"), QStringLiteral("下一页"), QStyle::SP_MediaSeekForward,
        [this] { vp->setCurrentPage(vp->currentPage() + 1); });
    add(QStringLiteral("actLast"), QStringLiteral("末页"), QStyle::SP_MediaSkipForward,
        [this] { vp->setCurrentPage(vp->pageCount()); });
    bar->addSeparator();
    add(QStringLiteral("actZoomIn"), QStringLiteral("放大"), QStyle::SP_ArrowUp, [this] { vp->zoomIn(); });
    add(QStringLiteral("actZoomOut"), QStringLiteral("缩小"), QStyle::SP_ArrowDown, [this] { vp->zoomOut(); });
    add(QStringLiteral("actFitWidth"), QStringLiteral("适合宽度"), QStyle::SP_ToolBarHorizontalExtensionButton,
        [this] { vp->fitToWidth(); });
    add(QStringLiteral("actFitPage"), QStringLiteral("整页"), QStyle::SP_FileDialogDetailedView,
        [this] { vp->fitInView(); });
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
}

void frmPreview::updatePageLabel()
{
    // Pages count from 1, so the third of five pages reads "3 / 5".
    m_pageLabel->setText(QStringLiteral("%1 / %2").arg(vp->currentPage()).arg(vp->pageCount()));
}

bool frmPreview::writePdf(const QString& path) const
{
    // QSaveFile writes to a temporary file. cancelWriting() on a failed render, or a failing
    // commit(), leaves any file already at path unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("quorvane_3d"));
        pdf.setPageLayout(print::pageLayoutFor(m_vp));
        if (!print::printDocument(pdf, m_doc, m_font)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

void frmPreview::printDocument()
{
    const LoopGuard guard(this);
    // A PDF device goes to a file chosen by the user, starting in the program's Result folder; any
    // other device goes through the print dialog.
    if (m_vp.currentDevice().pdf) {
        const QString path = FileDialog::getSaveFileName(
            this, QStringLiteral("打印"), programPath(QStringLiteral("/Result")), QStringLiteral("PDF(*.pdf)"));
        // An empty path or a true guard.gone() ends here without writing.
        if (path.isEmpty() || guard.gone())
            return;
        if (!writePdf(path))
            MessageBox::show(this, QStringLiteral("系统提示"), QStringLiteral("无法写入文件：") + path,
                             MessageBox::Icon::Exclamation);
        return;
    }
    // A fresh printer, set up like the preview's, is handed to the dialog, so changes made there
    // do not reach m_printer or the preview.
    QPrinter printer(QPrinter::HighResolution);
    print::configurePrinter(printer, m_vp);
    ModalDialog<QPrintDialog> dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted && !guard.gone())
        print::printDocument(printer, m_doc, m_font);
}

frmPreview* ShowPrintPreview(const QImage& chart)
{
    // An open preview is restored from minimised and brought to the front. It keeps its document,
    // and the chart argument is not used.
    if (g_preview) {
        g_preview->setWindowState((g_preview->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        g_preview->raise();
        g_preview->activateWindow();
        return g_preview;
    }
    // A window of its own, closed with the main window.
    QMdiArea* area = WindowRegistry::instance().mdiArea();
    // Parented to the MDI area's top-level window, or to nothing when there is no area.
    auto* w = new frmPreview(print::installedDevices(), area ? area->window() : nullptr, chart);
    w->setAttribute(Qt::WA_DeleteOnClose);
    g_preview = w;
    // The full screen also where no window manager maximises.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w->setGeometry(screen->availableGeometry());
    w->showMaximized();
    w->raise();
    w->activateWindow();
    return w;
}
