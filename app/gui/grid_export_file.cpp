/*
 * Builds the same trimmed, tab-terminated, CR LF export text of a FlexGrid and writes it to a
 * ".txt" file picked under data/. ExportGridFile guards the parent and the grid across the save
 * dialog and gives up when either is gone. It writes through QSaveFile and reports failure with a
 * message naming the file, and success with a notice.
 */
#include "app/gui/grid_export_file.h"

#include "app/core/program_folder.h"
#include "app/core/runtime.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"

#include <QDir>
#include <QSaveFile>

QByteArray GridExportText(const FlexGrid& grid)
{
    QString text;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            text += rt::trim(grid.textMatrix(r, c));
            text += QLatin1Char('\t');
        }
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

bool ExportGridFile(QWidget* parent, const FlexGrid& grid)
{
    // The save dialog runs a nested loop in which the window or the grid can be deleted; a null
    // parent is never reported gone.
    const LoopGuard owner(parent), gridGuard(&grid);
    const QString name = FileDialog::getSaveFileName(
        parent, QStringLiteral("选择导出的文件"), programPath(QStringLiteral("/data")), QStringLiteral("Text(*.txt)"));
    // A cancelled dialog and a deleted owner or grid all end here alike, without a message.
    if (name.isEmpty() || owner.gone() || gridGuard.gone())
        return false;
    const QByteArray bytes = GridExportText(grid);
    // Written aside and swapped in at the end: a failed write keeps the old file.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        MessageBox::show(parent, QStringLiteral("系统提示"),
                         QStringLiteral("文件 %1 无法写入，导出未完成！").arg(QDir::toNativeSeparators(name)),
                         MessageBox::Icon::Critical);
        return false;
    }
    MessageBox::notice(parent, QStringLiteral("导出完成！"));
    return true;
}
