/*
 * Edits one draw record for the base-data window. The constructor builds five labelled boxes.
 * Then, as gAddNew chooses, it either proposes the issue after the last record (add) or fills the
 * boxes from the owner's current record (modify). Saving checks the boxes with checkDrawEntry and
 * writes through the owner's DrawRecordSet with append or updateCurrent. It then refreshes the
 * owner's grid and closes the dialog only when the write succeeded.
 */
#include "store/gui/frm_base_data_add.h"

#include "app/core/globals.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/xp_cmd_button.h"
#include "store/core/draw_entry.h"
#include "store/gui/frm_base_data.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

frmBaseDataAdd::frmBaseDataAdd(frmBaseData& owner) : QDialog(&owner), m_owner(owner)
{
    setObjectName(QStringLiteral("frmBaseDataAdd"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    // edit is a reference to the member pointer, so assigning b.edit in the loop sets txtItem,
    // meNo and the other boxes.
    struct Box
    {
        QLineEdit*& edit;
        const char* name;
        const char* label;
        bool required;
        int maxLength;
    };
    // Keeps the number boxes at least one character long when the play's digit count is zero or
    // less.
    const int digits = gNoNum > 0 ? gNoNum : 1;
    // This order is the row order and must match the boxes array in command1_Click, which
    // problem->focus indexes.
    const Box boxes[] = {
        {txtItem, "txtItem", "期数", true, 7},         {meNo, "meNo", "开奖号码", true, digits},
        {txtJiNo, "txtJiNo", "摇奖机号", false, 1},    {txtQiuNo, "txtQiuNo", "摇奖球号", false, 1},
        {meTryNo, "meTryNo", "试机号", false, digits},
    };
    int row = 0;
    for (const Box& b : boxes) {
        auto* label = new QLabel(QString::fromUtf8(b.label), this);
        // Rows give Label1 to Label5, which leaves Label6 for the note below.
        label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        b.edit = new QLineEdit(this);
        b.edit->setObjectName(QString::fromLatin1(b.name));
        b.edit->setMaxLength(b.maxLength);
        grid->addWidget(label, row, 0);
        grid->addWidget(b.edit, row, 1);
        if (b.required) {
            auto* star = new QLabel(QStringLiteral("*"), this);
            star->setStyleSheet(QStringLiteral("color: red"));
            grid->addWidget(star, row, 2);
        }
        ++row;
    }
    Label6 = new QLabel(QStringLiteral("注：后面带*的字段必须输入"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    grid->addWidget(Label6, row++, 0, 1, 3);
    command1 = new XpCmdButton(QStringLiteral("保存"), this);
    command1->setObjectName(QStringLiteral("command1"));
    command2 = new XpCmdButton(QStringLiteral("退出"), this);
    command2->setObjectName(QStringLiteral("command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    grid->addLayout(buttons, row, 0, 1, 3);
    connect(command1, &QPushButton::clicked, this, &frmBaseDataAdd::command1_Click);
    connect(command2, &QPushButton::clicked, this, &frmBaseDataAdd::command2_Click);
    setFixedSize(280, 230);

    DrawRecordSet& records = m_owner.records();
    // Any value other than 0 counts as adding, not only -1.
    if (gAddNew != 0) {
        setWindowTitle(QStringLiteral("增加记录"));
        if (!records.isEmpty()) {
            // The last record is made current and the owner's grid follows it, so the row the new
            // issue follows is shown.
            records.moveLast();
            m_owner.recordsChanged();
            // When nextIssue gives nothing, and when the set is empty, the issue box stays empty.
            if (const auto next = nextIssue(records.rows()))
                txtItem->setText(QString::number(*next));
        }
    } else {
        setWindowTitle(QStringLiteral("修改记录"));
        // With no current record the boxes stay empty.
        if (const Draw* d = records.currentDraw()) {
            txtItem->setText(QString::number(d->issue));
            meNo->setText(d->number);
            txtJiNo->setText(d->machine);
            txtQiuNo->setText(d->ballSet);
            meTryNo->setText(d->trial);
        }
    }
}

void frmBaseDataAdd::command1_Click()
{
    const DrawEntry entry{txtItem->text(), meNo->text(), txtJiNo->text(), txtQiuNo->text(), meTryNo->text()};
    const LoopGuard guard(this);
    if (const auto problem = checkDrawEntry(entry, gNoNum)) {
        MessageBox::notice(this, problem->message);
        if (guard.gone())
            return;
        // Same order as the constructor's rows, so problem->focus picks the box that failed.
        QLineEdit* const boxes[] = {txtItem, meNo, txtJiNo, txtQiuNo, meTryNo};
        boxes[int(problem->focus)]->setFocus();
        return;
    }
    DrawRecordSet& records = m_owner.records();
    DrawRecordSet::WriteResult result;
    if (gAddNew != 0) {
        result = records.append(drawFromEntry(entry));
    } else {
        const Draw* cur = records.currentDraw();
        // Without a current record nothing is written and the dialog stays open.
        if (!cur)
            return;
        result = records.updateCurrent(drawFromEntry(entry, cur));
    }
    // The owner's grid is refreshed before the result is looked at, so it shows the set after any
    // outcome.
    m_owner.recordsChanged();
    switch (result) {
    case DrawRecordSet::WriteResult::Ok:
        accept();
        return;
    // For a duplicate issue the dialog stays open and focus returns to the issue box for
    // correction.
    case DrawRecordSet::WriteResult::Duplicate:
        MessageBox::show(this, QStringLiteral("错误信息"), QStringLiteral("期数已存在！") + records.lastError(),
                         MessageBox::Icon::Exclamation);
        if (guard.gone())
            return;
        txtItem->setFocus();
        return;
    // Any other failure only shows the error; the dialog stays open with the entries kept.
    default:
        MessageBox::show(this, QStringLiteral("错误信息"), records.lastError(), MessageBox::Icon::Exclamation);
        return;
    }
}

void frmBaseDataAdd::command2_Click()
{
    reject();
}
