/*
 * Online update of the active play's draws: command1_Click finds the results page and its host in
 * the settings, fetches the page through PageFetch inside a WindowWork scope and hands a long
 * enough page to UpdateDraws. UpdateDraws reads the stored draws, scans the page for later issues,
 * lists them, and inserts them once the user confirms. While any WindowWork is alive, reject and
 * closeEvent refuse to close the dialog. The globals gTableName and gNoNum give the play and its
 * digit count, and the first option chooses between the two pages of a play that has two.
 */
#include "store/gui/frm_upgrade.h"

#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/window_work.h"
#include "app/gui/xp_cmd_button.h"
#include "store/core/draw_database.h"
#include "store/core/online_update.h"
#include "store/core/play_name.h"
#include "store/gui/page_fetch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Settings section that holds the host keys and the time-out.
const QString kSection = QString::fromLatin1(upgrade::kSection);

// The time-out is read as whole seconds and accepted only from 1 to 600: "45" gives 45000 ms,
// while "0", "700", empty or non-numeric text fall back to the default seconds, times 1000.
int timeOutMilliseconds()
{
    const QString text = settings::read(kSection, QString::fromLatin1(upgrade::kTimeOutKey), QString());
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    return (ok && seconds > 0 && seconds <= 600 ? seconds : upgrade::kDefaultTimeOutSeconds) * 1000;
}

} // namespace

frmUpgrade::frmUpgrade(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmUpgrade"));
    setWindowTitle(QStringLiteral("在线更新开奖数据"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    Picture1->setFrameShape(QFrame::NoFrame);

    const char* const captions[] = {"在线更新地址一", "在线更新地址二"};
    for (int i = 0; i < 2; ++i) {
        m_opAddress[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        m_opAddress[i]->setObjectName(QStringLiteral("OpAddress_%1").arg(i));
    }
    m_opAddress[0]->setChecked(true);

    command1 = new XpCmdButton(QStringLiteral("在线更新"), this);
    command1->setObjectName(QStringLiteral("command1"));
    command3 = new XpCmdButton(QStringLiteral("取  消"), this);
    command3->setObjectName(QStringLiteral("command3"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSortingEnabled(false);

    Label1 = new QLabel(QStringLiteral("状态："), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Inet1 = new PageFetch(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));

    auto* top = new QGridLayout;
    top->addWidget(Picture1, 0, 0, 2, 1, Qt::AlignCenter);
    top->addWidget(m_opAddress[0], 0, 1);
    top->addWidget(m_opAddress[1], 1, 1);
    top->addWidget(command1, 0, 2);
    top->addWidget(command3, 1, 2);
    top->setColumnStretch(1, 1);
    top->setHorizontalSpacing(16);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(List1, 1);
    layout->addWidget(Label1);

    // What the user could change of an update under way waits for it.
    for (QObject* c : std::initializer_list<QObject*>{command1, command3, m_opAddress[0], m_opAddress[1]})
        WindowWork::markCommand(c);
    connect(command1, &QPushButton::clicked, this, &frmUpgrade::command1_Click);
    connect(command3, &QPushButton::clicked, this, &frmUpgrade::reject);
    connect(Inet1, &PageFetch::stateChanged, this, &frmUpgrade::Inet1_StateChanged);

    setFixedSize(420, 300);

    // The analysis windows read the draws again when they are reopened.
    UnloadAnaForms();
    // For the pick-3 play the second option is hidden, leaving the first, already checked, as the
    // only choice; for other plays the first is checked.
    if (gTableName == kPick3Play)
        m_opAddress[1]->hide();
    else
        m_opAddress[0]->setChecked(true);
}

frmUpgrade::~frmUpgrade()
{
    // Ends a request still open when the dialog goes; cancel does nothing when none is.
    Inet1->cancel();
}

void frmUpgrade::closeEvent(QCloseEvent* e)
{
    // A close by the title bar is refused while an update is under way, the same as reject.
    if (WindowWork::atWork(this)) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmUpgrade::reject()
{
    if (WindowWork::atWork(this))
        return;
    QDialog::reject();
}

void frmUpgrade::Inet1_StateChanged(int state)
{
    // States without a text leave the status label as it is.
    const QString text = upgrade::stateText(state);
    if (!text.isEmpty())
        Label1->setText(text);
}

QString frmUpgrade::Get3DData(const QString& issue, const QString& page) const
{
    // The selected option is passed as a flag choosing which of the two 3D pages to read.
    return upgrade::Get3DData(issue, page, m_opAddress[0]->isChecked(), gNoNum);
}

QString frmUpgrade::GetData(const QString& issue, QString& page) const
{
    return upgrade::GetData(issue, page, gNoNum);
}

void frmUpgrade::command1_Click()
{
    // A second click while an update runs returns at once, since events keep being processed
    // during the fetch.
    if (WindowWork::atWork(this))
        return;
    // The play is copied once, so the page choice and UpdateDraws both use the same name.
    const QString play = gTableName;
    const auto page = upgrade::pageFor(play, m_opAddress[0]->isChecked());
    // pageFor yields nothing for plays that have no online page, which ends the update with a
    // notice.
    if (!page) {
        MessageBox::notice(this, QStringLiteral("在线更新只更新福彩与体彩3D的数据"));
        return;
    }
    const QString key = upgrade::hostKey(*page);
    const QString host = settings::read(kSection, key, QString());
    // A host of blanks counts as unset; the notice names the section and key to fill in.
    if (host.trimmed().isEmpty()) {
        MessageBox::notice(
            this,
            QStringLiteral("没有设置在线更新地址：请在设置的 [%1] 节中填写 %2 (网站主机名)。").arg(kSection, key));
        return;
    }
    // pageAddress can still reject a host that is set, so the invalid value is shown back.
    const auto url = upgrade::pageAddress(host, *page);
    if (!url) {
        MessageBox::notice(this, QStringLiteral("在线更新地址设置无效：%1/%2 = %3").arg(kSection, key, host));
        return;
    }

    {
        // The scope covers the fetch and the whole of UpdateDraws, so closing stays refused until
        // the draws are stored or declined.
        WindowWork work(this);
        // The time-out is read anew on each click, so a changed setting applies at the next
        // update.
        Inet1->setTimeOut(timeOutMilliseconds());
        const PageFetch::Result result = Inet1->fetch(*url);
        if (!result.ok) {
            MessageBox::show(this, QStringLiteral("错误提示"), result.error, MessageBox::Icon::Exclamation);
        } else if (result.text.size() <= upgrade::kShortPage) {
            Label1->setText(QStringLiteral("状态：没有找到开奖数据！"));
        } else {
            UpdateDraws(result.text, play);
        }
    }
    // After fetch has returned, the reply is normally finished already, and cancel then does
    // nothing.
    Inet1->cancel();
}

void frmUpgrade::UpdateDraws(const QString& page, const QString& play)
{
    // The rule is worked out again from the current option and play, and a play without a page
    // ends silently.
    const auto rule = upgrade::pageFor(play, m_opAddress[0]->isChecked());
    if (!rule)
        return;
    WindowWork work(this);
    hourglass::Scope pointer;

    DrawDatabase db;
    const auto stored = db.allDraws(play);
    if (!stored) {
        // Scanning from the first issue would list the whole page as new draws.
        pointer.end();
        MessageBox::show(this, QStringLiteral("错误信息"), db.lastError(), MessageBox::Icon::Exclamation);
        return;
    }
    // An empty table gives 0, so every draw on the page is after it; with stored draws ending at
    // issue 150, the scan looks after 150.
    const int lastIssue = stored->empty() ? 0 : stored->back().issue;

    // Each draw found is listed as it is found, before the user is asked whether to store any.
    const auto found = upgrade::scanDraws(page, *rule, lastIssue, gNoNum, [this](const upgrade::FoundDraw& d) {
        List1->addItem(d.entry());
        // The list grows visibly.
        QCoreApplication::processEvents();
    });

    // The busy pointer ends before the confirmation, so the question is not shown under an
    // hourglass.
    pointer.end();
    bool failed = false;
    if (!found.empty()) {
        const auto answer = MessageBox::show(this, QStringLiteral("系统提示"),
                                             QStringLiteral("是否导入%1条开奖数据至%2").arg(found.size()).arg(play),
                                             MessageBox::Icon::None, MessageBox::Buttons::OkCancel);
        if (answer == MessageBox::Answer::Ok) {
            Draws draws;
            // Only the issue and the number of each found draw are carried into the rows to
            // insert.
            draws.reserve(found.size());
            for (const auto& f : found) {
                Draw d;
                d.issue = f.issue;
                d.number = f.number;
                draws.push_back(d);
            }
            // The insert gets its own busy pointer; an empty count means the store failed and
            // lastError says why.
            const auto count = [&] {
                const hourglass::Scope storing;
                return db.insertDraws(play, draws);
            }();
            if (!count) {
                failed = true;
                MessageBox::show(this, QStringLiteral("错误信息"), db.lastError(), MessageBox::Icon::Exclamation);
            } else {
                MessageBox::notice(this, QStringLiteral("已导入%1条开奖数据至%2").arg(*count).arg(play));
            }
        }
    } else {
        MessageBox::notice(this, QStringLiteral("没有可更新的数据!"));
    }

    // The list is emptied in every case; after a failed insert the status label keeps its earlier
    // text instead of reporting completion.
    List1->clear();
    if (!failed)
        Label1->setText(QStringLiteral("开奖数据更新完成"));
}
