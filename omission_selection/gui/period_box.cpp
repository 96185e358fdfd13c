/*
 * Builds the period selector into a caller's row and turns its text into an omission::Period for
 * the windows that read it. The editable combo box lists "全部", 10 to 100 by tens and 200 to 1000
 * by hundreds, so index 0 means all draws and index 10 means 100.
 */
#include "omission_selection/gui/period_box.h"

#include "app/gui/digit_key_filter.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

PeriodRow::PeriodRow(QWidget* parent, QBoxLayout* row)
{
    auto label = [parent, row](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(QString::fromLatin1(name));
        row->addWidget(l);
    };
    label("Label1_0", "分析期数");
    row->addSpacing(12);
    label("Label4", "近");
    m_box = new QComboBox(parent);
    m_box->setObjectName(QStringLiteral("cboLS"));
    m_box->setEditable(true);
    // Typed values are not added to the list.
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->setMinimumContentsLength(5);
    installDigitKeyFilter(m_box);
    row->addWidget(m_box);
    label("Label3", "期");
    m_box->addItem(QStringLiteral("全部"));
    for (int i = 1; i <= 10; ++i)
        m_box->addItem(QString::number(10 * i));
    for (int i = 2; i <= 10; ++i)
        m_box->addItem(QString::number(100 * i));
}

void PeriodRow::choose(int index)
{
    m_box->setCurrentIndex(index);
}

std::optional<omission::Period> PeriodRow::read(QWidget* window, int drawCount)
{
    // read checks the text on every call, so a typed value counts at the next analysis.
    const omission::Period period = omission::periodBelowOneMeansNone(m_box->currentText(), drawCount);
    if (period.empty) {
        // The window, and this row with it, may be gone once the notice returns.
        QComboBox* box = m_box;
        const LoopGuard guard(box);
        MessageBox::notice(window, QStringLiteral("分析期数不能为空！"));
        if (!guard.gone())
            box->setFocus();
        return std::nullopt;
    }
    if (period.showAll)
        m_box->setEditText(QStringLiteral("全部"));
    return period;
}
