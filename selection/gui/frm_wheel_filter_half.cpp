#include "selection/gui/frm_wheel.h"

#include "app/gui/digit_key_filter.h"
#include "selection/gui/wheel_actions.h"
#include "selection/gui/wheel_filter_page.h"
#include "selection/gui/wheel_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

#include <limits>

// The filter half: the six pages with their frames, and in them the controls
// the selection half fills or reads.

using namespace wheel;

namespace {
const QString kBlue = QStringLiteral("color: rgb(0, 0, 255);");
}

void frmWheel::buildFilterHalf()
{
    SSTab2 = named(new QTabWidget(this), QStringLiteral("SSTab2"));
    // Each page scrolls inside its tab, so the tab control can be lower than
    // its frames when the window is small.
    for (int i = 0; i < 6; ++i) {
        auto* scroll = new QScrollArea(SSTab2);
        scroll->setObjectName(QStringLiteral("SSTab2_scroll_%1").arg(i));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        filterPage[i] = new WheelFilterPage(i);
        scroll->setWidget(filterPage[i]);
        // The tab's own face shows through, as it does behind a plain page.
        scroll->viewport()->setAutoFillBackground(false);
        filterPage[i]->setAutoFillBackground(false);
        SSTab2->addTab(scroll, WheelFilterPage::caption(i));
    }

    // A caption row in a frame: the caption until the condition's own check box
    // takes its place, the box, and the "…" button when it has one.
    auto addRow = [](QGridLayout* g, const char* caption, QWidget* box, QWidget* button = nullptr) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
        g->addWidget(box, r, 1);
        if (button)
            g->addWidget(button, r, 2);
    };
    auto finish = [](QGridLayout* g) {
        g->setColumnStretch(1, 1);
        g->setRowStretch(g->rowCount(), 1);
    };

    // Page one: the total-tolerance row below the frames.
    WheelFilterPage* p1 = filterPage[0];
    chkError = named(new QCheckBox(QStringLiteral("总容错"), p1), QStringLiteral("chkError"));
    chkError->setToolTip(QStringLiteral("允许过滤错误数。如0至2"));
    chkError->setStyleSheet(kBlue);
    txtMinError = typedCombo(p1, QStringLiteral("txtMinError"));
    txtMaxError = typedCombo(p1, QStringLiteral("txtMaxError"));
    auto* to = new QLabel(QStringLiteral("至"), p1);
    to->setStyleSheet(kBlue);
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(chkError);
    tolerance->addWidget(txtMinError);
    tolerance->addWidget(to);
    tolerance->addWidget(txtMaxError);
    tolerance->addStretch(1);
    p1->pageGrid()->addLayout(tolerance, 2, 0, 1, 2);

    auto lockedBox = [](QWidget* parent, const QString& name) {
        auto* e = named(new QLineEdit(parent), name);
        e->setReadOnly(true);
        return e;
    };
    auto setBox = [](QWidget* parent, const QString& name) { return named(new QLineEdit(parent), name); };

    // Page two: 大中小 with its two pattern boxes.
    {
        QGroupBox* f = filterPage[1]->frame(QStringLiteral("Frame13"));
        QGridLayout* g = filterPage[1]->frameGrid(QStringLiteral("Frame13"));
        for (int i = 0; i < 2; ++i) {
            txtDZ[i] = lockedBox(f, idx("txtDZ", i));
            cmdSel[i] = ellipsisButton(f, idx("cmdSel", i));
        }
        addRow(g, "大中小组合", txtDZ[0], cmdSel[0]);
        addRow(g, "单选大中小", txtDZ[1], cmdSel[1]);
        finish(g);
    }

    // Page three: the digit sets and pattern boxes of 热温冷, 复隔中, 邻孤传, and 012路.
    struct SetFrame
    {
        const char* frame;
        QLineEdit** boxes;
        const char* base;
        const char* captions[5];
        int firstButton;
    };
    const SetFrame sets[3] = {
        {"Frame7", txtHot, "txtHot", {"热号", "温号", "冷号", "热温冷组合", "单选热温冷"}, 2},
        {"Frame9", txtLin, "txtLin", {"邻号", "孤号", "传号", "邻孤传组合", "单选邻孤传"}, 4},
        {"Frame10", txtFu, "txtFu", {"复号", "隔号", "中号", "复隔中组合", "单选复隔中"}, 6},
    };
    for (const SetFrame& s : sets) {
        QGroupBox* f = filterPage[2]->frame(QString::fromLatin1(s.frame));
        QGridLayout* g = filterPage[2]->frameGrid(QString::fromLatin1(s.frame));
        for (int i = 0; i < 5; ++i) {
            if (i < 3) {
                s.boxes[i] = setBox(f, idx(s.base, i));
                addRow(g, s.captions[i], s.boxes[i]);
            } else {
                const int b = s.firstButton + i - 3;
                s.boxes[i] = lockedBox(f, idx(s.base, i));
                cmdSel[b] = ellipsisButton(f, idx("cmdSel", b));
                addRow(g, s.captions[i], s.boxes[i], cmdSel[b]);
            }
        }
        finish(g);
    }
    {
        QGroupBox* f = filterPage[2]->frame(QStringLiteral("Frame5"));
        QGridLayout* g = filterPage[2]->frameGrid(QStringLiteral("Frame5"));
        for (int i = 0; i < 2; ++i) {
            txt012[i] = lockedBox(f, idx("txt012", i));
            cmdSel[8 + i] = ellipsisButton(f, idx("cmdSel", 8 + i));
        }
        addRow(g, "组选012", txt012[0], cmdSel[8]);
        addRow(g, "单选012", txt012[1], cmdSel[9]);
        finish(g);
    }

    // Page four: 大小比较 and 历史开奖.
    {
        QGroupBox* f = filterPage[3]->frame(QStringLiteral("Frame19"));
        QGridLayout* g = filterPage[3]->frameGrid(QStringLiteral("Frame19"));
        const char* pairs[3] = {"百位与十位比较", "百位与个位比较", "十位与个位比较"};
        for (int i = 0; i < 3; ++i) {
            cboBJ[i] = named(new QComboBox(f), idx("cboBJ", i));
            cboBJ[i]->setMinimumContentsLength(3);
            g->addWidget(new QLabel(QString::fromUtf8(pairs[i]), f), i, 0);
            g->addWidget(cboBJ[i], i, 1, Qt::AlignLeft);
        }
        g->setColumnStretch(2, 1);
        g->setRowStretch(3, 1);
    }
    {
        QGroupBox* f = filterPage[3]->frame(QStringLiteral("Frame16"));
        QGridLayout* g = filterPage[3]->frameGrid(QStringLiteral("Frame16"));
        chkLS0 = named(new QCheckBox(QStringLiteral("历史奖号"), f), QStringLiteral("chkLS_0"));
        cboLS = typedCombo(f, QStringLiteral("cboLS"));
        installDigitKeyFilter(cboLS);
        cboLS->setMinimumContentsLength(4);
        cboLSMin = typedCombo(f, QStringLiteral("cboLSMin"));
        cboLSMax = typedCombo(f, QStringLiteral("cboLSMax"));
        g->addWidget(chkLS0, 0, 0, 1, 4);
        auto* period = new QHBoxLayout;
        period->addWidget(new QLabel(QStringLiteral("近"), f));
        period->addWidget(cboLS);
        period->addWidget(new QLabel(QStringLiteral("期"), f));
        period->addStretch(1);
        g->addLayout(period, 1, 0, 1, 4);
        auto* bounds = new QHBoxLayout;
        bounds->addWidget(new QLabel(QStringLiteral("出现次数"), f));
        bounds->addWidget(cboLSMin);
        bounds->addWidget(new QLabel(QStringLiteral("至"), f));
        bounds->addWidget(cboLSMax);
        bounds->addStretch(1);
        g->addLayout(bounds, 2, 0, 1, 4);
        g->setRowStretch(3, 1);
    }

    // Page six: 交集 with its two bet lists.
    {
        QGroupBox* f = filterPage[5]->frame(QStringLiteral("Frame26"));
        QGridLayout* g = filterPage[5]->frameGrid(QStringLiteral("Frame26"));
        for (int i = 0; i < 2; ++i) {
            txtJJ[i] = setBox(f, idx("txtJJ", i));
            // An intersection list holds thousands of bets: no length limit.
            txtJJ[i]->setMaxLength(std::numeric_limits<int>::max());
            cmdOpen[i] = ellipsisButton(f, idx("cmdOpen", i));
            connect(cmdOpen[i], &QPushButton::clicked, this, [this, i] { cmdOpen_Click(*this, i); });
        }
        addRow(g, "交集保留", txtJJ[0], cmdOpen[0]);
        addRow(g, "交集滤除", txtJJ[1], cmdOpen[1]);
        finish(g);
    }
    for (int i = 0; i < 10; ++i)
        connect(cmdSel[i], &QPushButton::clicked, this, [this, i] { cmdSel_Click(*this, i); });
}
