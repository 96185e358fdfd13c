/*
 * Builds the add-play dialog and, on save, checks the trimmed name, its validity and the chosen
 * digit count before handing them to the owning setup dialog's addPlay, which stores the play. Ok
 * closes the dialog as accepted; a duplicate or any other store failure shows the error and keeps
 * the dialog open. A LoopGuard made before the first message box is checked after each one, and
 * the dialog's widgets are touched again only while it is not gone.
 */
#include "store/gui/frm_setup_add.h"

#include "app/core/runtime.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/xp_cmd_button.h"
#include "store/core/play_name.h"
#include "store/gui/frm_setup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

frmSetupAdd::frmSetupAdd(frmSetup& owner) : QDialog(&owner), m_owner(owner)
{
    setObjectName(QStringLiteral("frmSetupAdd"));
    setWindowTitle(QStringLiteral("增加玩法"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label2 = new QLabel(QStringLiteral("玩法名称"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtTableName = new QLineEdit(this);
    txtTableName->setObjectName(QStringLiteral("txtTableName"));
    Label1 = new QLabel(QStringLiteral("号码数"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboNoNum = new QComboBox(this);
    cboNoNum->setObjectName(QStringLiteral("cboNoNum"));
    cboNoNum->addItem(QStringLiteral("3"));
    // No count is chosen at start, so an untouched box gives an empty text and the "号码总数不能为空"
    // notice below.
    cboNoNum->setCurrentIndex(-1);
    command1 = new XpCmdButton(QStringLiteral("保存"), this);
    command1->setObjectName(QStringLiteral("command1"));
    command2 = new XpCmdButton(QStringLiteral("退出"), this);
    command2->setObjectName(QStringLiteral("command2"));
    connect(command1, &QPushButton::clicked, this, &frmSetupAdd::command1_Click);
    connect(command2, &QPushButton::clicked, this, &frmSetupAdd::command2_Click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(txtTableName, 0, 1, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(cboNoNum, 1, 1, 1, 2);
    grid->addWidget(command1, 2, 1);
    grid->addWidget(command2, 2, 2);
    setFixedSize(300, 130);
}

void frmSetupAdd::command1_Click()
{
    // Trimming makes a name of spaces only count as empty.
    const QString name = rt::trim(txtTableName->text());
    const LoopGuard guard(this);
    if (name.isEmpty()) {
        MessageBox::notice(this, QStringLiteral("名称不能为空！"));
        // If the dialog went away while the message box was up, its widgets must not be touched,
        // so it returns before setFocus.
        if (guard.gone())
            return;
        txtTableName->setFocus();
        return;
    }
    if (!isValidPlayName(name)) {
        MessageBox::notice(this, QStringLiteral("名称不能使用！名称最多64个字符，不能含有 . ! ` [ ] \" 等字符，"
                                                "也不能为TableList。"));
        if (guard.gone())
            return;
        txtTableName->setFocus();
        return;
    }
    // The box is not made editable here and holds only "3", so its text is either empty or "3",
    // which toInt turns into 3.
    const QString noNum = rt::trim(cboNoNum->currentText());
    if (noNum.isEmpty()) {
        MessageBox::notice(this, QStringLiteral("号码总数不能为空！"));
        if (guard.gone())
            return;
        cboNoNum->setFocus();
        return;
    }
    // addPlay both stores the play and updates the owner's list; only Ok closes this dialog.
    switch (m_owner.addPlay(name, noNum.toInt())) {
    case DrawDatabase::WriteResult::Ok:
        accept();
        return;
    case DrawDatabase::WriteResult::Duplicate:
        // For a duplicate the store's own error text is appended to the fixed message, and focus
        // goes back to the name to be changed.
        MessageBox::show(this, QStringLiteral("错误信息"), QStringLiteral("名称已存在") + m_owner.lastError(),
                         MessageBox::Icon::Exclamation);
        if (guard.gone())
            return;
        txtTableName->setFocus();
        return;
    // Every other result shows the store's error alone; nothing follows, so no guard check is
    // needed.
    default:
        MessageBox::show(this, QStringLiteral("错误信息"), m_owner.lastError(), MessageBox::Icon::Exclamation);
        return;
    }
}

void frmSetupAdd::command2_Click()
{
    reject();
}
