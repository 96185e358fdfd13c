/*
 * Exports draws to a text file the user picks. Both entry points ask for a file name and stop when
 * the dialog is cancelled or the parent went away while it was open. One reads the play's draws
 * from the database first, and the other takes the rows it is given. writeExport formats the draws
 * with drawtext::formatFile, writes them through a save file, and shows each failure in a critical
 * message box.
 */
#include "store/gui/draw_export.h"

#include "app/core/program_folder.h"
#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "store/core/draw_database.h"
#include "store/core/draw_text_file.h"

#include <QDir>
#include <QSaveFile>

namespace {

void reportError(QWidget* parent, const QString& text)
{
    MessageBox::show(parent, QStringLiteral("错误提示"), text, MessageBox::Icon::Critical);
}

} // namespace

namespace {

QString chooseExportFile(QWidget* parent)
{
    return FileDialog::getSaveFileName(parent, QStringLiteral("选择导出的文件"), programPath(QStringLiteral("/data")),
                                       QStringLiteral("Text(*.txt)"));
}

void writeExport(QWidget* parent, const QString& name, const Draws& draws)
{
    // Written aside and swapped in at the end: a failed write keeps the old file.
    QSaveFile file(name);
    const QString shown = QDir::toNativeSeparators(name);
    if (!file.open(QIODevice::WriteOnly)) {
        reportError(parent, QStringLiteral("无法创建文件：%1\n%2").arg(shown, file.errorString()));
        return;
    }
    const QByteArray bytes = drawtext::formatFile(draws);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        reportError(parent, QStringLiteral("写入文件失败：%1\n%2").arg(shown, file.errorString()));
        return;
    }
    MessageBox::notice(parent, QStringLiteral("导出完成！"));
}

} // namespace

void ExportDraws(QWidget* parent, const QString& play)
{
    // The file dialog runs its own loop, so gone() is checked after it before the parent is used
    // again.
    const LoopGuard owner(parent);
    const QString name = chooseExportFile(parent);
    if (name.isEmpty() || owner.gone())
        return;
    DrawDatabase db;
    // A database that did not open and a failed read both reach the same error, which shows
    // db.lastError().
    const auto draws = db.isOpen() ? db.allDraws(play) : std::nullopt;
    if (!draws) {
        reportError(parent, QStringLiteral("读取开奖数据失败：%1").arg(db.lastError()));
        return;
    }
    writeExport(parent, name, *draws);
}

void ExportDraws(QWidget* parent, const Draws& draws)
{
    // The draws are the parent window's.
    const LoopGuard owner(parent);
    const QString name = chooseExportFile(parent);
    if (name.isEmpty() || owner.gone())
        return;
    writeExport(parent, name, draws);
}
