/*
 * Builds the tab-separated export bytes of a FlexGrid and writes them to a ".txt" file the user
 * picks. ExportGrid holds the grid in a QPointer across the save dialog, whose nested loop can
 * delete it. It then takes the bytes, makes the last cell current and writes through QSaveFile, so
 * the target is replaced only when the whole write commits.
 */
#include "app/gui/grid_export.h"

#include "app/core/program_folder.h"
#include "app/core/runtime.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"

#include <QDir>
#include <QPointer>
#include <QSaveFile>

QByteArray GridExportBytes(const FlexGrid& grid)
{
    QString text;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c)
            text += rt::trim(grid.textMatrix(r, c)) + QLatin1Char('\t');
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

void ExportGrid(QWidget* parent, FlexGrid* grid)
{
    if (!grid)
        return;
    // The dialog's event loop can delete the grid, and this pointer then turns null.
    QPointer<FlexGrid> g = grid;
    const QString name = FileDialog::getSaveFileName(
        parent, QStringLiteral("选择导出的文件"), programPath(QStringLiteral("/data")), QStringLiteral("Text(*.txt)"));
    if (name.isEmpty() || !g)
        return;
    // A snapshot taken at once: nothing can change the grid while it is written.
    const QByteArray bytes = GridExportBytes(*g);
    // Skipped on an empty grid, where rows() - 1 or cols() - 1 would be -1.
    if (g->rows() > 0 && g->cols() > 0) {
        g->setRow(g->rows() - 1);
        g->setCol(g->cols() - 1);
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        MessageBox::show(parent, QStringLiteral("系统提示"),
                         QStringLiteral("文件 %1 无法写入，导出未完成！").arg(QDir::toNativeSeparators(name)),
                         MessageBox::Icon::Critical);
        return;
    }
    MessageBox::show(parent, QStringLiteral("系统提示"), QStringLiteral("导出完成！"), MessageBox::Icon::Information);
}
