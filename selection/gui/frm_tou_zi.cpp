/*
 * Builds the investment plan window: five input boxes with defaults, a make and a close button,
 * and a seven-column grid. Make passes the boxes' texts to investplan::readInputs. If a field is
 * wrong it shows the message and focuses that field; otherwise it builds the plan with makePlan
 * and writes one grid row per issue. When the plan stops early, the rows from the stop issue on
 * are zeroed and the stop message is shown after the busy pointer ends. Close goes through the
 * window registry when this window is the one registered there.
 */
#include "selection/gui/frm_tou_zi.h"

#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/core/investment_plan.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kName = QStringLiteral("frmTouZi");
}

frmTouZi::frmTouZi(QWidget* parent) : QWidget(parent)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("投资计划"));

    auto* root = new QVBoxLayout(this);
    auto* inputs = new QHBoxLayout;
    // Each box gets a label buddy, a default text and a length limit; the starting multiple, for
    // example, takes at most two characters.
    auto box = [&](const char* name, const char* label, const char* defaultText, int maxLength) {
        auto* l = new QLabel(QString::fromUtf8(label), this);
        auto* e = new QLineEdit(QString::fromUtf8(defaultText), this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        e->setFixedWidth(46);
        l->setBuddy(e);
        inputs->addWidget(l);
        inputs->addWidget(e);
        return e;
    };
    txtItem = box("txtItem", "投入期数", "20", 3);
    txtZhu = box("txtZhu", "投入注数", "20", 3);
    txtStartBei = box("txtStartBei", "起始倍数", "1", 2);
    txtJiang = box("txtJiang", "单倍奖金", "1000", 4);
    txtShouYi = box("txtShouYi", "预期收益率", "50", 4);
    inputs->addWidget(new QLabel(QStringLiteral("%"), this));
    cmdMake = new XpCmdButton(QStringLiteral("确 定"), this);
    cmdMake->setObjectName(QStringLiteral("cmdMake"));
    cmdClose = new XpCmdButton(QStringLiteral("取  消"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    inputs->addWidget(cmdMake);
    inputs->addWidget(cmdClose);
    inputs->addStretch(1);
    root->addLayout(inputs);

    MSFG1 = new FlexGrid(this);
    MSFG1->setObjectName(QStringLiteral("MSFG1"));
    MSFG1->setFixedCols(0);
    MSFG1->setRows(1);
    MSFG1->setCols(7);
    MSFG1->setFormatString(
        QStringLiteral("<期数   |<投入倍数|<本期投入金额|<累计投入金额|<本期收入金额|<净收入       |<收益率      "));
    for (int c = 0; c < 7; ++c)
        MSFG1->setColWidth(c, 100);
    root->addWidget(MSFG1, 1);

    connect(cmdMake, &QPushButton::clicked, this, &frmTouZi::cmdMake_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmTouZi::cmdClose_Click);
    connect(MSFG1, &FlexGrid::rightPressed, this, [this](const QPoint& pos) { ShowGridPopup(MSFG1, pos, false); });
}

frmTouZi::~frmTouZi() = default;

void frmTouZi::cmdMake_Click()
{
    using namespace investplan;
    // The order must match investplan's field order, because err->field indexes this array to find
    // the box to focus.
    QLineEdit* const boxes[kFieldCount] = {txtItem, txtZhu, txtStartBei, txtJiang, txtShouYi};
    std::array<QString, kFieldCount> texts;
    for (int f = 0; f < kFieldCount; ++f)
        texts[std::size_t(f)] = boxes[f]->text();
    const auto read = readInputs(texts);
    if (const auto* err = std::get_if<InputError>(&read)) {
        // The notice runs its own loop. If the window is destroyed meanwhile, guard.gone() returns
        // before a box is focused.
        const LoopGuard guard(this);
        MessageBox::notice(this, err->message);
        if (guard.gone())
            return;
        boxes[int(err->field)]->setFocus();
        return;
    }
    const Inputs in = std::get<Inputs>(read);

    hourglass::Scope busy;
    const Plan plan = makePlan(in);
    MSFG1->setRedraw(false);
    // One header row plus one row per issue. Rows are addressed by r.issue, so issue 1 lands in
    // row 1.
    MSFG1->setRows(in.issues + 1);
    for (const Row& r : plan.rows) {
        const std::vector<QString> cells = r.cells();
        for (int c = 0; c < int(cells.size()); ++c)
            MSFG1->setTextMatrix(r.issue, c, cells[std::size_t(c)]);
    }
    if (plan.stop != Stop::None) {
        // Column 0 carries the issue only up to where the plan stopped.
        MSFG1->setTextMatrix(plan.stopIssue, 0, QString::number(plan.stopIssue));
        // From the stop issue through the last issue, columns 1 to 6 are set to "0", the stop row
        // included.
        for (int i = plan.stopIssue; i <= in.issues; ++i)
            for (int c = 1; c < 7; ++c)
                MSFG1->setTextMatrix(i, c, QStringLiteral("0"));
    }
    MSFG1->setRedraw(true);
    if (plan.stop != Stop::None) {
        // Ends the busy pointer first, so the message box does not wait under it.
        busy.end();
        MessageBox::notice(this, stopMessage(plan.stop));
    }
}

void frmTouZi::cmdClose_Click()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // The registry closes this window only when it holds this very window; any other instance
    // closes itself.
    if (reg.find(kName) == this)
        reg.closeChild(kName);
    else
        close();
}
