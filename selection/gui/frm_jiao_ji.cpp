/*
 * Builds the intersection list editor: a plain-text box seeded with the caller's list, a note
 * chosen by gJiaoJiIndex, and import, clear, OK and cancel buttons. Import appends the contents of
 * a chosen bet file to the current text. It skips the header line and keeps each line's text after
 * its first TAB. OK only accepts; the caller reads list() afterwards.
 */
#include "selection/gui/frm_jiao_ji.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/file_dialog.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/core/bet_file.h"
#include "selection/core/pattern_picks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmJiaoJi::frmJiaoJi(const QString& list, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmJiaoJi"));
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    txtNo = new QPlainTextEdit(this);
    txtNo->setObjectName(QStringLiteral("txtNo"));
    txtNo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNo->setFixedSize(360, 220);
    root->addWidget(txtNo);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: #000080;"));
    root->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new XpCmdButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    cmdImport = button(QStringLiteral("cmdImport"), QStringLiteral("导入投注"));
    xpcmdbutton1 = button(QStringLiteral("xpcmdbutton1"), QStringLiteral("清  空"));
    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("确  定"));
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("取  消"));
    root->addLayout(buttons);
    connect(cmdImport, &QPushButton::clicked, this, &frmJiaoJi::cmdImport_Click);
    connect(xpcmdbutton1, &QPushButton::clicked, this, &frmJiaoJi::xpcmdbutton1_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmJiaoJi::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    txtNo->setPlainText(list);
    // gJiaoJiIndex 0 gives the keep title and note, and any other value the filter-out ones. The
    // edited text itself is handled the same way either way.
    if (gJiaoJiIndex == 0) {
        setWindowTitle(QStringLiteral("交集保留"));
        Label1->setText(QStringLiteral("注：符合以上结果的投注将被保留。"));
    } else {
        setWindowTitle(QStringLiteral("交集滤除"));
        Label1->setText(QStringLiteral("注：符合以上结果的投注将被滤除。"));
    }
}

void frmJiaoJi::cmdImport_Click()
{
    // The file dialog runs its own loop. If this dialog is destroyed there, guard.gone() returns
    // before any member is used.
    const LoopGuard guard(this);
    const QString name = FileDialog::getOpenFileName(this, QStringLiteral("选择打开的文件"), betFileFolder(),
                                                     QStringLiteral("Text(*.txt)"));
    if (name.isEmpty() || guard.gone())
        return;
    // The busy pointer covers only the read. end() restores it before any message box appears.
    hourglass::Scope pointer;
    const auto read = readTextFile(name);
    QString error;
    QStringList lines;
    // A read error is reported first. A file that splits into no lines gives its own message
    // instead of an import.
    if (const auto* e = std::get_if<BetFileError>(&read))
        error = e->text;
    else if ((lines = rt::splitLines(std::get<QString>(read))).isEmpty())
        error = QStringLiteral("投注文件是空的。");
    pointer.end();
    if (!error.isEmpty()) {
        MessageBox::show(this, QStringLiteral("错误提示"), error, MessageBox::Icon::Critical, MessageBox::Buttons::Ok);
        return;
    }
    // The import is appended to the text already there, and it ends every entry with a comma.
    txtNo->setPlainText(txtNo->toPlainText() + patterns::intersectionImport(lines));
}

void frmJiaoJi::xpcmdbutton1_Click()
{
    txtNo->clear();
}

QString frmJiaoJi::list() const
{
    return txtNo->toPlainText();
}

void frmJiaoJi::cmdOk_Click()
{
    // Accepting only closes the dialog; the list is taken from list() by the caller.
    accept();
}
