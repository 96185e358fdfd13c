/*
 * Implements a find dialog over column 1 of a given grid. The typed three-character pattern is
 * checked straight or as a box, depending on the checked radio button. Each Find searches onward
 * from LastFoundRow, and any edit of the text resets it. Reaching the end offers to start over
 * from the top.
 */
#include "tables/gui/frm_and_grid_find.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "tables/core/number_find.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

// A null grid is allowed; Find then does nothing.
frmAndGridFind::frmAndGridFind(FlexGrid* grid, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_grid(grid)
{
    setObjectName(QStringLiteral("frmAndGridFind"));
    setWindowTitle(QStringLiteral("查找号码"));
    setFixedSize(310, 82);

    Label1 = new QLabel(QStringLiteral("查找号码"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 16, 60, 20);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(3);
    Text1->setToolTip(QStringLiteral("输入三位号码(?代表通配符)。如123,12?"));
    Text1->setGeometry(70, 14, 49, 22);
    Option1Group = new QButtonGroup(this);
    const QString captions[2] = {QStringLiteral("单选比较"), QStringLiteral("组选比较")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(captions[i], this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setGeometry(132 + 88 * i, 16, 86, 20);
        Option1Group->addButton(Option1[i], i);
    }
    Option1[0]->setChecked(true);
    command1 = new XpCmdButton(QStringLiteral("查找"), this);
    command1->setObjectName(QStringLiteral("command1"));
    command1->setGeometry(149, 50, 64, 24);
    command2 = new XpCmdButton(QStringLiteral("取消"), this);
    command2->setObjectName(QStringLiteral("command2"));
    command2->setGeometry(226, 50, 64, 24);

    // Any edit of the pattern sends the next search back to the first data row.
    connect(Text1, &QLineEdit::textChanged, this, [this] { LastFoundRow = 0; });
    connect(Text1, &QLineEdit::returnPressed, this, &frmAndGridFind::command1_Click);
    connect(command1, &QPushButton::clicked, this, &frmAndGridFind::command1_Click);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAndGridFind::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    SetFormTop(this);
    // The focus is set after the show completes, so it lands in the text box instead of wherever
    // showing put it.
    QTimer::singleShot(0, Text1, [this] { Text1->setFocus(); });
}

bool frmAndGridFind::matches(const QString& pattern, const QString& cell) const
{
    // The second radio button chooses box comparison; otherwise the comparison is straight.
    return Option1[1]->isChecked() ? ana::boxMatch(pattern, cell) : ana::straightMatch(pattern, cell);
}

void frmAndGridFind::command1_Click()
{
    if (!m_grid)
        return;
    const LoopGuard guard(this);
    for (;;) {
        const QString pattern = rt::trim(Text1->text());
        // The trimmed pattern must have the play's digit count, "?" included.
        if (pattern.size() != gNoNum) {
            MessageBox::notice(this, QStringLiteral("请输入三位数！"));
            // After the message box, the dialog may be gone; it is only touched again if it still
            // exists.
            if (guard.gone())
                return;
            Text1->setFocus();
            return;
        }
        const int last = m_grid->rows() - 1;
        m_grid->setRedraw(false);
        // LastFoundRow 0 means searching starts at row 1, below the header row.
        int r = LastFoundRow + 1;
        while (r <= last && !matches(pattern, m_grid->textMatrix(r, 1)))
            ++r;
        m_grid->setRedraw(true);
        // The grid scrolls so the stopping row sits three rows below the top: stopping at row 10
        // gives top row 7.
        if (r > 3)
            m_grid->setTopRow(r - 3);
        // Only a search from the start that finds nothing reports no match; LastFoundRow stays 0.
        if (r > last && LastFoundRow == 0) {
            MessageBox::show(this, QStringLiteral("提示信息"), QStringLiteral("未找到相匹配号码！"),
                             MessageBox::Icon::Information);
            return;
        }
        // At the end, LastFoundRow becomes last + 1. After Cancel, every later Find goes straight
        // back to the restart question.
        LastFoundRow = r;
        if (r <= last) {
            m_grid->select(r, 0, r, m_grid->cols() - 1);
            return;
        }
        if (MessageBox::show(this, QStringLiteral("提示信息"), QStringLiteral("查找完成！是否重新开始查找？"),
                             MessageBox::Icon::None, MessageBox::Buttons::OkCancel) != MessageBox::Answer::Ok ||
            guard.gone())
            return;
        // After Ok the loop searches again from row 1 with the same pattern.
        LastFoundRow = 0;
    }
}
