/*
 * Builds the about box in its constructor: an information icon beside the version label, the
 * maker's link below them and an OK button that accepts the dialog. The size is then fixed to the
 * layout's hint.
 */
#include "shell/gui/frm_about.h"

#include "app/core/settings.h"
#include "app/gui/outside_program.h"
#include "app/gui/xp_cmd_button.h"
#include "shell/version.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    top->addWidget(picture);
    auto* version = new QLabel(
        QStringLiteral("3D彩青禾 版本 ") + programVersion() + QStringLiteral("\n发布日期：2026年12月"), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    top->addWidget(version, 1);
    layout->addLayout(top);
    // The maker's URL and name are HTML-escaped before going into the anchor. %1 is used twice, so
    // the URL is both the href and the text shown after the name.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2  %1</a>")
                                .arg(settings::makerUrl().toHtmlEscaped(), settings::makerName().toHtmlEscaped()),
                            this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setCursor(Qt::PointingHandCursor);
    // The handler ignores the activated href and opens settings::makerUrl() afresh through
    // OutsideProgram.
    connect(link, &QLabel::linkActivated, this, [](const QString&) { OutsideProgram::open(settings::makerUrl()); });
    layout->addWidget(link);
    auto* ok = new XpCmdButton(QStringLiteral("确 定"), this);
    ok->setObjectName(QStringLiteral("command1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Fixing the size at sizeHint() only after every widget is added keeps the dialog at its
    // laid-out size.
    setFixedSize(sizeHint());
}
