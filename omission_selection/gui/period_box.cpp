#include "omission_selection/gui/period_box.h"

#include "app/gui/digit_key_filter.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

PeriodRow addPeriodRow(QWidget* parent, QBoxLayout* row)
{
    auto label = [parent, row](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(QString::fromLatin1(name));
        row->addWidget(l);
        return l;
    };
    PeriodRow p;
    p.Label1_0 = label("Label1_0", "分析期数");
    row->addSpacing(12);
    p.Label4 = label("Label4", "近");
    p.cboLS = new QComboBox(parent);
    p.cboLS->setObjectName(QStringLiteral("cboLS"));
    p.cboLS->setEditable(true);
    p.cboLS->setInsertPolicy(QComboBox::NoInsert);
    p.cboLS->setMinimumContentsLength(5);
    installDigitKeyFilter(p.cboLS);
    row->addWidget(p.cboLS);
    p.Label3 = label("Label3", "期");
    p.cboLS->addItem(QStringLiteral("全部"));
    for (int i = 1; i <= 10; ++i)
        p.cboLS->addItem(QString::number(10 * i));
    for (int i = 2; i <= 10; ++i)
        p.cboLS->addItem(QString::number(100 * i));
    return p;
}

std::optional<omission::Period> readPeriod(QWidget* parent, QComboBox* box, int drawCount)
{
    const omission::Period period = omission::periodBelowOneMeansNone(box->currentText(), drawCount);
    if (period.empty) {
        const LoopGuard guard(box);
        MessageBox::notice(parent, QStringLiteral("分析期数不能为空！"));
        if (!guard.gone())
            box->setFocus();
        return std::nullopt;
    }
    if (period.showAll)
        box->setEditText(QStringLiteral("全部"));
    return period;
}
