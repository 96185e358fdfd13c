/*
 * Edits the first two columns of the current row of the grid held in gPopupGrid. The constructor
 * copies column 0 into Text2 and column 1 into Text1. save() checks that Text1 holds exactly
 * gNoNum digits, then writes both texts back and accepts. Reading and writing both go through
 * setCol(), so each leaves the grid's current column at 1, with the selection collapsed onto that
 * cell.
 */
#include "app/gui/frm_grid_edit.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/xp_cmd_button.h"

#include <QHBoxLayout>
#include <QLineEdit>

frmGridEdit::frmGridEdit(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Text1(new QLineEdit(this)), Text2(new QLineEdit(this)), command1(new XpCmdButton(QStringLiteral("保存"), this)),
      command2(new XpCmdButton(QStringLiteral("取消"), this))
{
    setObjectName(QStringLiteral("frmGridEdit"));
    setWindowTitle(QStringLiteral("编辑表格数据"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    command1->setObjectName(QStringLiteral("command1"));
    command2->setObjectName(QStringLiteral("command2"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Text2);
    layout->addWidget(Text1);
    layout->addWidget(command1);
    layout->addWidget(command2);
    connect(command1, &QPushButton::clicked, this, &frmGridEdit::save);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
    if (FlexGrid* g = gPopupGrid) {
        // text() reads the current cell, so the column is moved first. With no grid in gPopupGrid,
        // both fields stay empty.
        g->setCol(0);
        Text2->setText(g->text());
        g->setCol(1);
        Text1->setText(g->text());
    }
    setFixedSize(sizeHint());
}

void frmGridEdit::save()
{
    // A bet that is not exactly the play's digits would break every reader
    // of the bet list, so it is refused and the dialog stays open.
    if (!rt::isDigits(Text1->text(), gNoNum)) {
        const LoopGuard guard(this);
        MessageBox::notice(this, QStringLiteral("投注号码必须是%1位数字！").arg(gNoNum));
        // When guard.gone() reports true after the notice, the method returns without touching
        // Text1.
        if (guard.gone())
            return;
        Text1->setFocus();
        return;
    }
    if (FlexGrid* g = gPopupGrid) {
        g->setCol(0);
        g->setText(Text2->text());
        g->setCol(1);
        g->setText(Text1->text());
    }
    accept();
}
