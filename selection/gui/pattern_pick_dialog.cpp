/*
 * A fixed-size dialog of non-exclusive check boxes for picking patterns. The constructor makes
 * boxCount boxes with one starting caption and four buttons; layOut must then place them once, and
 * load sets captions and ticks from gSelectNo through the key keyOf takes from each caption. OK
 * writes the ticked keys back into gSelectNo with patterns::patternList before accepting; Cancel
 * leaves gSelectNo as it was.
 */
#include "selection/gui/pattern_pick_dialog.h"

#include "app/core/globals.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/core/pattern_picks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>

PatternPickDialog::PatternPickDialog(const QString& objectName, int boxCount, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("选择"));
    chkOpGroup = new QButtonGroup(this);
    // Not exclusive, so any number of boxes can be ticked; each box's id is its index in chkOp.
    chkOpGroup->setExclusive(false);
    for (int i = 0; i < boxCount; ++i) {
        auto* box = new QCheckBox(QStringLiteral("300"), this);
        box->setObjectName(QStringLiteral("chkOp_%1").arg(i));
        chkOpGroup->addButton(box, i);
        chkOp.push_back(box);
    }
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new XpCmdButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    cmdAll = button(QStringLiteral("cmdAll"), QStringLiteral("全 选"));
    cmdClear = button(QStringLiteral("cmdClear"), QStringLiteral("全 清"));
    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("确 定"));
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("取 消"));
    connect(cmdAll, &QPushButton::clicked, this, &PatternPickDialog::cmdAll_Click);
    connect(cmdClear, &QPushButton::clicked, this, &PatternPickDialog::cmdClear_Click);
    connect(cmdOk, &QPushButton::clicked, this, &PatternPickDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PatternPickDialog::cmdCancel_Click);
}

void PatternPickDialog::layOut(int perLine, bool downColumns, int buttonRow, int buttonColumn)
{
    auto* grid = new QGridLayout(this);
    // The dialog is held at the layout's size, which showEvent relies on to center it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < int(chkOp.size()); ++i) {
        const int line = i / perLine, place = i % perLine;
        grid->addWidget(chkOp[std::size_t(i)], downColumns ? place : line, downColumns ? line : place);
    }
    auto* buttons = new QHBoxLayout;
    for (XpCmdButton* b : {cmdAll, cmdClear, cmdOk, cmdCancel})
        buttons->addWidget(b);
    grid->addLayout(buttons, buttonRow, buttonColumn, 1, 3);
}

void PatternPickDialog::load(const QString& title, const QStringList& captions)
{
    // An empty caption list keeps the title and captions; otherwise only as many boxes are renamed
    // as there are captions.
    if (!captions.isEmpty()) {
        setWindowTitle(title);
        for (std::size_t i = 0; i < chkOp.size() && qsizetype(i) < captions.size(); ++i)
            chkOp[i]->setText(captions[qsizetype(i)]);
    }
    // The keys are read after the captions change, so the ticks follow the new captions; ticks[i]
    // is taken for every box.
    const std::vector<bool> ticks = patterns::ticksFor(keys(), gSelectNo);
    for (std::size_t i = 0; i < chkOp.size(); ++i)
        chkOp[i]->setChecked(ticks[i]);
}

QStringList PatternPickDialog::keys() const
{
    QStringList out;
    for (const QCheckBox* box : chkOp)
        out << keyOf(box->text());
    return out;
}

void PatternPickDialog::cmdAll_Click()
{
    for (QCheckBox* box : chkOp)
        box->setChecked(true);
}

void PatternPickDialog::cmdClear_Click()
{
    for (QCheckBox* box : chkOp)
        box->setChecked(false);
}

void PatternPickDialog::cmdOk_Click()
{
    std::vector<bool> ticked;
    for (const QCheckBox* box : chkOp)
        ticked.push_back(box->isChecked());
    // The keys and ticks are taken in box order, so the two lists line up index by index.
    gSelectNo = patterns::patternList(keys(), ticked);
    accept();
}

void PatternPickDialog::cmdCancel_Click()
{
    reject();
}

void PatternPickDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centered on the available area of the dialog's screen after showing, when its fixed size is
    // known.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}
