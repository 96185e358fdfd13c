#include "selection/gui/frm_wheel.h"

#include "app/gui/flex_grid.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/gui/digit_list_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
template <typename T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
QString idx(const char* base, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i);
}
} // namespace

frmWheel* frmWheel::instance()
{
    return WindowRegistry::instance().findAs<frmWheel>(QStringLiteral("frmWheel"));
}

frmWheel* frmWheel::openInstance()
{
    if (frmWheel* w = instance())
        return w;
    return qobject_cast<frmWheel*>(WindowRegistry::instance().openChild(QStringLiteral("frmWheel")));
}

frmWheel::frmWheel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWheel"));
    setWindowTitle(QStringLiteral("综合选号"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top, 1);

    // Left: candidate digits, bet types, forecast issue, bet list.
    auto* left = new QVBoxLayout;
    top->addLayout(left);
    Frame15 = named(new QGroupBox(QStringLiteral("选择备选号码"), this), QStringLiteral("Frame15"));
    auto* candidates = new QGridLayout(Frame15);
    const char* positions[3] = {"百位数", "十位数", "个位数"};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = named(new QLabel(QString::fromUtf8(positions[i]), Frame15), idx("Label2", i));
        meNo[i] = named(new DigitListEdit(Frame15), idx("meNo", i));
        cboSelect[i] = named(new QComboBox(Frame15), idx("cboSelect", i));
        cmdClear[i] = named(new XpCmdButton(QStringLiteral("清除"), Frame15), idx("cmdClear", i));
        candidates->addWidget(Label2[i], i, 0);
        candidates->addWidget(meNo[i], i, 1);
        candidates->addWidget(cboSelect[i], i, 2);
        candidates->addWidget(cmdClear[i], i, 3);
    }
    left->addWidget(Frame15);

    Frame1 = named(new QGroupBox(QStringLiteral("选择投注类型"), this), QStringLiteral("Frame1"));
    auto* types = new QHBoxLayout(Frame1);
    opTypeGroup = new QButtonGroup(this);
    const char* typeNames[5] = {"单选投注", "组三", "组六", "豹子", "所有组选"};
    for (int i = 0; i < 5; ++i) {
        opType[i] = named(new QRadioButton(QString::fromUtf8(typeNames[i]), Frame1), idx("opType", i));
        opTypeGroup->addButton(opType[i], i);
        types->addWidget(opType[i]);
    }
    opType[0]->setChecked(true);
    left->addWidget(Frame1);

    auto* issueRow = new QHBoxLayout;
    issueRow->addWidget(named(new QLabel(QStringLiteral("投注期数"), this), QStringLiteral("Label1_29")));
    c_txtItem = named(new QLineEdit(this), QStringLiteral("c_txtItem"));
    c_txtItem->setMaxLength(7);
    c_txtItem->setToolTip(QStringLiteral("预测期数对遗漏总值、偏度、历史号码过滤起作用"));
    issueRow->addWidget(c_txtItem);
    lblLastNo = named(new QLabel(QStringLiteral("上期奖号："), this), QStringLiteral("lblLastNo"));
    lblLastNo->setStyleSheet(QStringLiteral("background-color: cyan;"));
    issueRow->addWidget(lblLastNo);
    left->addLayout(issueRow);

    frame2 = named(new QGroupBox(QStringLiteral("投注结果"), this), QStringLiteral("frame2"));
    auto* betBox = new QVBoxLayout(frame2);
    ms3 = named(new FlexGrid(frame2), QStringLiteral("ms3"));
    ms3->setFixedCols(0);
    ms3->setFormatString(QStringLiteral("<序号  |<号码  "));
    betBox->addWidget(ms3, 1);
    auto* counts = new QHBoxLayout;
    const char* infoTexts[4] = {"过滤注数：", "", "结果注数：", ""};
    for (int i = 0; i < 4; ++i) {
        lblInfo[i] = named(new QLabel(QString::fromUtf8(infoTexts[i]), frame2), idx("lblInfo", i));
        counts->addWidget(lblInfo[i]);
    }
    betBox->addLayout(counts);
    left->addWidget(frame2, 1);

    // Right: the filter half.
    SSTab2 = named(new QTabWidget(this), QStringLiteral("SSTab2"));
    const char* pages[6] = {"过滤条件一  ", "过滤条件二  ", "过滤条件三  ",
                            "过滤条件四  ", "过滤条件五  ", "过滤条件六  "};
    QWidget* page[6];
    for (int i = 0; i < 6; ++i) {
        page[i] = new QWidget(SSTab2);
        page[i]->setObjectName(idx("SSTab2_page", i));
        new QGridLayout(page[i]);
        SSTab2->addTab(page[i], QString::fromUtf8(pages[i]));
    }
    top->addWidget(SSTab2, 1);

    auto* p1 = static_cast<QGridLayout*>(page[0]->layout());
    chkError = named(new QCheckBox(QStringLiteral("总容错"), page[0]), QStringLiteral("chkError"));
    txtMinError = named(new QComboBox(page[0]), QStringLiteral("txtMinError"));
    txtMaxError = named(new QComboBox(page[0]), QStringLiteral("txtMaxError"));
    p1->addWidget(chkError, 0, 0);
    p1->addWidget(txtMinError, 0, 1);
    p1->addWidget(new QLabel(QStringLiteral("至"), page[0]), 0, 2);
    p1->addWidget(txtMaxError, 0, 3);
    auto lineBox = [&](QWidget* page, const QString& name) {
        auto* e = named(new QLineEdit(page), name);
        return e;
    };
    for (int i = 0; i < 5; ++i) {
        txtHot[i] = lineBox(page[1], idx("txtHot", i));
        txtLin[i] = lineBox(page[1], idx("txtLin", i));
        txtFu[i] = lineBox(page[2], idx("txtFu", i));
    }
    for (int i = 0; i < 2; ++i) {
        txtDZ[i] = lineBox(page[0], idx("txtDZ", i));
        txt012[i] = lineBox(page[0], idx("txt012", i));
        txtJJ[i] = lineBox(page[4], idx("txtJJ", i));
        cmdOpen[i] = named(new XpCmdButton(QStringLiteral("…"), page[4]), idx("cmdOpen", i));
    }
    for (int i = 0; i < 10; ++i)
        cmdSel[i] = named(new XpCmdButton(QStringLiteral("…"), this), idx("cmdSel", i));
    int row = 1;
    for (QLineEdit* e : {txtDZ[0], txtDZ[1], txt012[0], txt012[1]})
        p1->addWidget(e, row++, 0, 1, 4);
    cboLS = named(new QComboBox(page[3]), QStringLiteral("cboLS"));
    cboLSMin = named(new QComboBox(page[3]), QStringLiteral("cboLSMin"));
    cboLSMax = named(new QComboBox(page[3]), QStringLiteral("cboLSMax"));
    chkLS0 = named(new QCheckBox(QStringLiteral("历史奖号"), page[3]), QStringLiteral("chkLS_0"));
    for (int i = 0; i < 3; ++i)
        cboBJ[i] = named(new QComboBox(page[3]), idx("cboBJ", i));

    // The bottom row of push buttons.
    auto* buttons = new QHBoxLayout;
    auto button = [&](XpCmdButton*& b, const char* name, const char* caption) {
        b = named(new XpCmdButton(QString::fromUtf8(caption), this), QString::fromLatin1(name));
        buttons->addWidget(b);
    };
    button(cmdOpenFilter, "cmdOpenFilter", "打开过滤");
    button(cmdSaveFilter, "cmdSaveFilter", "保存过滤");
    button(cmdCleanFilter, "cmdCleanFilter", "清空过滤");
    button(cmdSelectNo, "cmdSelectNo", "投  注");
    button(cmdFilter, "cmdFilter", "过  滤");
    button(cmdOpenResult, "cmdOpenResult", "打开投注");
    button(cmdSaveResult, "cmdSaveResult", "保存投注");
    button(cmdDxToZx, "cmdDxToZx", "单转组");
    button(cmdZxToDx, "cmdZxToDx", "组转单");
    button(cmdVerify, "cmdVerify", "兑  奖");
    button(cmdPrint, "cmdPrint", "打 印");
    button(cmdClose, "cmdClose", "关 闭");
    root->addLayout(buttons);
    for (XpCmdButton* b : {cmdOpenFilter, cmdSaveFilter, cmdCleanFilter, cmdFilter})
        b->setEnabled(false);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (auto* sub = parentWidget())
            sub->close();
        else
            close();
    });
    setBetListHost(this);
}

frmWheel::~frmWheel()
{
    if (betListHost() == this)
        setBetListHost(nullptr);
}

QLineEdit* frmWheel::patternBox(int index) const
{
    QLineEdit* const boxes[10] = {txtDZ[0], txtDZ[1], txtHot[3], txtHot[4], txtLin[3],
                                  txtLin[4], txtFu[3], txtFu[4], txt012[0], txt012[1]};
    return (index >= 0 && index < 10) ? boxes[index] : nullptr;
}

void frmWheel::cboSelect_Click(int) {}
void frmWheel::cmdSelectNo_Click() {}
void frmWheel::cmdVerify_Click() {}
void frmWheel::ReadGridData() {}
void frmWheel::ReadGridData1() {}
void frmWheel::DelTag() {}
void frmWheel::UnDelFilterTag() {}

void frmWheel::setResultCount(const QString& text)
{
    lblInfo[3]->setText(text);
}

QPoint frmWheel::editDialogOrigin() const
{
    return frame2->mapToGlobal(QPoint(0, 0));
}
