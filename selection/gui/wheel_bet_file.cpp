#include "selection/gui/wheel_actions.h"

#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_wait.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/outside_program.h"
#include "selection/core/bet_file.h"
#include "selection/core/bet_sheet.h"
#include "selection/gui/frm_wheel.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kFilter = QStringLiteral("Text(*.txt)");

void showError(QWidget* parent, const QString& text)
{
    MessageBox::show(parent, QStringLiteral("错误提示"), text, MessageBox::Icon::Critical, MessageBox::Buttons::Ok);
}

} // namespace

void cmdOpenResult_Click(frmWheel& w)
{
    const LoopGuard guard(&w);
    const QString name = FileDialog::getOpenFileName(&w, QStringLiteral("选择打开的文件"), betFileFolder(), kFilter);
    if (name.isEmpty() || guard.gone())
        return;
    // The whole file is read and checked before the list is touched, so a bad
    // file leaves the current bets and counts as they were.
    hourglass::set();
    auto read = readBetFile(name);
    if (auto* e = std::get_if<BetFileError>(&read)) {
        hourglass::restore();
        showError(&w, e->text);
        return;
    }
    const std::vector<BetRow>& rows = std::get<std::vector<BetRow>>(read);
    const int count = int(rows.size());

    BusyGuard busy;
    FlexGrid* grid = w.ms3;
    grid->setRedraw(false);
    grid->setRows(1);
    grid->setRows(1 + count);
    gResultNo = QStringList(count + 1);
    WaitProgress progress(&w);
    progress.start(count);
    for (int r = 1; r <= count; ++r) {
        grid->setTextMatrix(r, 0, rows[r - 1].serial);
        grid->setTextMatrix(r, 1, rows[r - 1].bet);
        if (r % 100 == 0) {
            progress.setValue(r);
            progress.yield(); // loading runs to its end; Cancel only closes the window
        }
        gResultNo[r - 1] = rows[r - 1].bet;
    }
    progress.finish();
    grid->setRedraw(true);
    hourglass::restore();
    w.lblInfo[1]->setText(QStringLiteral("0"));
    w.lblInfo[3]->setText(QString::number(count));
}

void cmdSaveResult_Click(frmWheel& w)
{
    const LoopGuard guard(&w);
    const QString name = FileDialog::getSaveFileName(&w, QStringLiteral("选择保存的文件"), betFileFolder(), kFilter);
    if (name.isEmpty() || guard.gone())
        return;
    BusyGuard busy;
    hourglass::set();
    FlexGrid* grid = w.ms3;
    grid->setRedraw(false);
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(grid->rows()));
    for (int r = 0; r < grid->rows(); ++r)
        rows.push_back(grid->rowTexts(r));
    WaitProgress progress(&w);
    const auto error = writeBetFile(name, rows, progress);
    grid->setRedraw(true);
    hourglass::restore();
    if (error)
        showError(&w, error->text);
}

void cmdPrint_Click(frmWheel& w)
{
    FlexGrid* grid = w.ms3;
    if (grid->rows() < 2)
        return;
    const BetSheetLayout layout = readBetSheetLayout();
    gLineZhu = std::int16_t(layout.lineZhu);
    gLineGe = std::int16_t(layout.lineGe);
    gZuNo = std::int16_t(layout.zuNo);

    grid->setRedraw(false);
    QStringList bets;
    for (int r = 1; r < grid->rows(); ++r)
        bets << grid->textMatrix(r, 1);
    const QString text =
        betSheetText(QStringLiteral("3D彩青禾 ") + settings::makerUrl(), w.c_txtItem->text(), bets, layout);
    const QString path = betSheetPath();
    const auto error = writeBetSheet(path, text);
    grid->setRedraw(true);
    if (error) {
        showError(&w, *error);
        return;
    }
    // Without an editor the sheet would be written with no sign of it.
    if (!OutsideProgram::openInTextEditor(path))
        MessageBox::notice(&w, QStringLiteral("没有找到文本编辑器！投注结果已保存在：\n") + path);
}
