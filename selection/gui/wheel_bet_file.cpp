/*
 * The bet-file and bet-sheet actions of the number-selection window. Each file action asks for a
 * .txt name under betFileFolder(), hands the reading or writing to the core functions and shows
 * any error text in a critical box. Open and save check the LoopGuard right after the file dialog,
 * so nothing is read or written once the parent has gone. Printing first copies three numbers of
 * the sheet layout into the globals gLineZhu, gLineGe and gZuNo, and only then builds and writes
 * the sheet text.
 */
#include "selection/gui/wheel_actions.h"

#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/file_dialog.h"
#include "app/gui/frm_wait.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/outside_program.h"
#include "app/gui/window_work.h"
#include "selection/core/bet_sheet.h"

namespace wheel {

namespace {

// The one filter that both file dialogs are given.
const QString kFilter = QStringLiteral("Text(*.txt)");

void showError(QWidget* parent, const QString& text)
{
    MessageBox::show(parent, QStringLiteral("错误提示"), text, MessageBox::Icon::Critical, MessageBox::Buttons::Ok);
}

} // namespace

std::optional<std::vector<BetRow>> openBetFile(QWidget* parent)
{
    const LoopGuard guard(parent);
    const QString name =
        FileDialog::getOpenFileName(parent, QStringLiteral("选择打开的文件"), betFileFolder(), kFilter);
    // An empty name means the dialog was cancelled. The guard is checked before the file is
    // touched, because the parent may be gone once the dialog's loop returns.
    if (name.isEmpty() || guard.gone())
        return std::nullopt;
    auto read = [&] {
        const hourglass::Scope pointer;
        return readBetFile(name);
    }();
    // readBetFile answers either the rows or a BetFileError. On an error the box shows its text
    // and nothing is returned, so the caller's grid keeps its rows.
    if (auto* e = std::get_if<BetFileError>(&read)) {
        showError(parent, e->text);
        return std::nullopt;
    }
    return std::get<std::vector<BetRow>>(std::move(read));
}

void saveBetFile(QWidget* parent, const std::vector<QStringList>& rows)
{
    const LoopGuard guard(parent);
    const QString name =
        FileDialog::getSaveFileName(parent, QStringLiteral("选择保存的文件"), betFileFolder(), kFilter);
    if (name.isEmpty() || guard.gone())
        return;
    WindowWork work(parent);
    hourglass::Scope pointer;
    WaitProgress progress(parent);
    const auto error = writeBetFile(name, rows, progress);
    // The pointer scope is ended here, before the error box, rather than when the function
    // returns.
    pointer.end();
    if (error)
        showError(parent, error->text);
}

void printBetSheet(QWidget* parent, const QString& issue, const QStringList& bets)
{
    const BetSheetLayout layout = readBetSheetLayout();
    // The layout's values are narrowed to 16 bits into the globals before the sheet is built. They
    // stay there even if writing the sheet then fails.
    gLineZhu = std::int16_t(layout.lineZhu);
    gLineGe = std::int16_t(layout.lineGe);
    gZuNo = std::int16_t(layout.zuNo);
    const QString text = betSheetText(QStringLiteral("3D彩青禾 ") + settings::makerUrl(), issue, bets, layout);
    const QString path = betSheetPath();
    if (const auto error = writeBetSheet(path, text)) {
        showError(parent, *error);
        return;
    }
    // Without an editor the sheet would be written with no sign of it.
    if (!OutsideProgram::openInTextEditor(path))
        MessageBox::notice(parent, QStringLiteral("没有找到文本编辑器！投注结果已保存在：\n") + path);
}

} // namespace wheel
