/*
 * Builds a window that shows the draw history in one grid (ms1), the follow counts of the current
 * number in another (ms2), and nine digit-list boxes filled from the analysis. The constructor
 * builds the widgets and calls load. load reads every draw once into m_digits and the history
 * grid, sets m_drawCount and m_currentNo to the latest draw, and runs cmdAna_Click. cmdAna_Click
 * reads the period row, passes the first m_drawCount digit rows to follow::analyse and writes the
 * counts and lists. A double click narrows m_drawCount and m_currentNo to a past row and reruns
 * it, the mode buttons show or hide the off-diagonal boxes, and cmdStart_Click hands the three
 * diagonal lists on.
 */
#include "omission_selection/gui/frm_follow.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "app/gui/hourglass.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "omission_selection/gui/period_box.h"
#include "omission_selection/gui/selection_handover.h"
#include "selection/gui/digit_list_edit.h"
#include "store/core/draw_database.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Serves both as this widget's object name and as the key cmdClose_Click looks up in the
// WindowRegistry, so the two must stay equal.
const QString kName = QStringLiteral("frmFollow");
// Painted on boxes 0, 4 and 8, where the row position and the column position are the same.
constexpr QRgb kDiagonalBox = qRgb(192, 192, 255);
// Painted on every cell of the second block of ten count columns (q == 1) in straight mode; box
// mode writes only one block, so it paints nothing.
constexpr QRgb kSamePositionCounts = qRgb(192, 255, 255);
// The boxes of the cross-position followers, which box follow does not write.
constexpr int kOffDiagonal[] = {1, 2, 3, 5, 6, 7};

// The count grid's straight-mode format: one label column, then three runs of ten columns headed 0
// to 9, which makes 31 columns in all.
QString straightHeader()
{
    QString f = QStringLiteral("号码");
    for (int q = 0; q < 3; ++q)
        for (int d = 0; d <= 9; ++d)
            f += QStringLiteral("|<%1 ").arg(d);
    return f;
}
} // namespace

frmFollow::frmFollow(QWidget* parent) : QWidget(parent)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("跟随选号"));

    ms2 = new FlexGrid(this);
    ms2->setObjectName(QStringLiteral("ms2"));
    ms2->setFixedCols(0);
    // ms2 asks for its full content size, so the widths fitFollowColumns sets decide how wide the
    // window opens.
    ms2->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ms1 = new FlexGrid(this);
    ms1->setObjectName(QStringLiteral("ms1"));
    ms1->setFixedCols(0);
    // buildFrame must run before the layout below, which places Frame1, and before load, which
    // uses m_period and the boxes.
    buildFrame();
    Label5 = new QLabel(QStringLiteral("注：在开奖数据表格双击可验证历史跟随选号情况。"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(ms2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(ms1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(Label5);
    // A tall window gives its height to the history, not to gaps in the frame.
    right->addStretch(1);
    lower->addLayout(right, 1);
    root->addLayout(lower, 1);

    // The slot reads ms1->row() itself rather than the clicked cell, so it analyses whichever row
    // is current after the click.
    connect(ms1, &FlexGrid::cellDoubleClicked, this, [this] { ms1_DblClick(); });
    // Runs last because it fills both grids and the boxes built above, then runs a first analysis.
    load();
}

frmFollow::~frmFollow() = default;

void frmFollow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_latestInView)
        return;
    // Set before the deferred scroll, so later shows keep whatever row the user scrolled to.
    m_latestInView = true;
    // The latest draws in view, once the grid has its size.
    QTimer::singleShot(0, this, [this] {
        // With 500 draws the grid has 501 rows and the top row becomes 491, showing data rows 491
        // to 500. With ten or fewer draws no scroll is needed.
        if (ms1->rows() > 10)
            ms1->setTopRow(ms1->rows() - 10);
    });
}

void frmFollow::buildFrame()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* box = new QVBoxLayout(Frame1);

    auto* periodRow = new QHBoxLayout;
    // PeriodRow puts its labels and combo box into periodRow first, so the spacing and mode
    // buttons follow them.
    m_period = std::make_unique<PeriodRow>(Frame1, periodRow);
    periodRow->addSpacing(24);
    opDX = new QRadioButton(QStringLiteral("单选跟随"), Frame1);
    opDX->setObjectName(QStringLiteral("opDX"));
    opZX = new QRadioButton(QStringLiteral("组选跟随"), Frame1);
    opZX->setObjectName(QStringLiteral("opZX"));
    // The group makes the two radio buttons exclusive.
    auto* modes = new QButtonGroup(this);
    modes->addButton(opDX, 0);
    modes->addButton(opZX, 1);
    // Straight mode is the default, so all nine boxes start visible.
    opDX->setChecked(true);
    periodRow->addWidget(opDX);
    periodRow->addWidget(opZX);
    periodRow->addStretch(1);
    box->addLayout(periodRow);

    // Rows: the current position; columns: the next position.
    auto* lists = new QGridLayout;
    const char* heads[3] = {"百位跟随", "十位跟随", "个位跟随"};
    const QString columnNames[3] = {QStringLiteral("Label2_1"), QStringLiteral("Label2_2"), QStringLiteral("Label2_3")};
    const QString rowNames[3] = {QStringLiteral("Label2_0"), QStringLiteral("Label1_1"), QStringLiteral("Label1_2")};
    for (int i = 0; i < 3; ++i) {
        auto* column = new QLabel(QString::fromUtf8(heads[i]), Frame1);
        column->setObjectName(columnNames[i]);
        lists->addWidget(column, 0, i + 1);
        auto* row = new QLabel(QString::fromUtf8(heads[i]), Frame1);
        row->setObjectName(rowNames[i]);
        lists->addWidget(row, i + 1, 0);
    }
    // Box i sits at grid row i / 3 + 1 and column i % 3 + 1. For example, i = 5 is row 2 (the
    // second head) and column 3, which is current position 1 and next position 2.
    for (int i = 0; i < 9; ++i) {
        meNo[i] = new DigitListEdit(Frame1);
        meNo[i]->setObjectName(QStringLiteral("meNo_%1").arg(i));
        // The minimum width fits the longest possible list, all ten digits joined by dashes, plus
        // 16 pixels.
        meNo[i]->setMinimumWidth(meNo[i]->fontMetrics().horizontalAdvance(QStringLiteral("0-1-2-3-4-5-6-7-8-9")) + 16);
        // i % 4 == 0 selects boxes 0, 4 and 8, where p equals q.
        if (i % 4 == 0) {
            QPalette pal = meNo[i]->palette();
            pal.setColor(QPalette::Base, QColor::fromRgb(kDiagonalBox));
            meNo[i]->setPalette(pal);
        }
        lists->addWidget(meNo[i], i / 3 + 1, i % 3 + 1);
    }
    box->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Each button is sized to its caption plus 30 pixels and added between the two stretches, so
    // the three stay centred.
    auto button = [this, buttons](XpCmdButton*& b, const char* name, const char* caption) {
        b = new XpCmdButton(QString::fromUtf8(caption), Frame1);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 30);
        buttons->addWidget(b);
    };
    button(cmdAna, "cmdAna", "分  析");
    button(cmdStart, "cmdStart", "投  注");
    button(cmdClose, "cmdClose", "关  闭");
    buttons->addStretch(1);
    box->addLayout(buttons);

    connect(cmdAna, &QPushButton::clicked, this, &frmFollow::cmdAna_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmFollow::cmdStart_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmFollow::cmdClose_Click);
    connect(opDX, &QRadioButton::clicked, this, &frmFollow::opDX_Click);
    connect(opZX, &QRadioButton::clicked, this, &frmFollow::opZX_Click);
}

void frmFollow::load()
{
    Draws draws;
    {
        // A play whose table cannot be read opens with an empty history.
        DrawDatabase db;
        // The database object goes out of scope at the end of this block, before the grid is
        // filled.
        draws = db.allDraws(gTableName).value_or(Draws{});
    }
    // Index 10 of the period combo is "100" (index 0 is "全部", indexes 1 to 10 are 10 to 100), so
    // the first analysis covers the latest 100 draws.
    m_period->choose(10);

    hourglass::Scope pointer;
    // Redraw stays off during the bulk fill and is turned back on once every row is written.
    ms1->setRedraw(false);
    ms1->setFormatString(QStringLiteral("<期号    |<百|<十|<个"));
    // Row 0 is the header, so draw k goes to row k + 1 and m_digits[k] matches grid row k + 1.
    // ms1_DblClick relies on this pairing.
    ms1->setRows(int(draws.size()) + 1);
    m_digits.reserve(draws.size());
    for (int k = 0; k < int(draws.size()); ++k) {
        const Draw& d = draws[std::size_t(k)];
        ms1->setTextMatrix(k + 1, 0, QString::number(d.issue));
        for (int p = 0; p < 3; ++p)
            ms1->setTextMatrix(k + 1, p + 1, d.number.mid(p, 1));
        m_digits.push_back(follow::digitsOf(d.number));
    }
    m_drawCount = int(draws.size());
    // An empty history leaves the current number empty.
    m_currentNo = draws.empty() ? QString() : draws.back().number;
    ms1->setRedraw(true);
    const QFontMetrics fm = fontMetrics();
    ms1->setColWidth(0, fm.horizontalAdvance(QStringLiteral("0000000")) + 14);
    // The fixed width adds the issue column, three digit columns taken as wide as column 1, the
    // vertical scroll bar and both frame edges.
    ms1->setFixedWidth(ms1->colWidth(0) + 3 * ms1->colWidth(1) + ms1->verticalScrollBar()->sizeHint().width() +
                       2 * ms1->frameWidth());
    // Room for the ten latest draws that load brings into view.
    ms1->setMinimumHeight(ms1->horizontalHeader()->sizeHint().height() +
                          10 * ms1->verticalHeader()->defaultSectionSize() + 2 * ms1->frameWidth());

    ms2->setFormatString(straightHeader());
    // One header row plus one row per position of the current number.
    ms2->setRows(4);
    fitFollowColumns();
    // The height includes the horizontal scroll bar, because the count columns may not all fit and
    // the grid then scrolls sideways.
    ms2->setFixedHeight(ms2->horizontalHeader()->sizeHint().height() + 3 * ms2->verticalHeader()->defaultSectionSize() +
                        2 * ms2->frameWidth() + ms2->horizontalScrollBar()->sizeHint().height());
    // Fills ms2 and the boxes for the period chosen above and the latest draw.
    cmdAna_Click();
}

// Every count column shows four digits. The window opens wide enough for all
// of them where there is room; where there is not, the grid scrolls sideways.
void frmFollow::fitFollowColumns()
{
    // Column 0, the digit label, keeps its width; each count column gets the advance of four zeros
    // plus 8 pixels.
    const int count = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8;
    for (int c = 1; c < ms2->cols(); ++c)
        ms2->setColWidth(c, count);
}

void frmFollow::cmdAna_Click()
{
    // An empty period shows a notice inside read and returns nothing, and then the grids and boxes
    // keep their contents.
    const std::optional<omission::Period> period = m_period->read(this, m_drawCount);
    if (!period)
        return;
    // follow::firstTransition turns the period and the analysed draw count into the starting point
    // passed to analyse.
    const int first = follow::firstTransition(period->all, period->latest, m_drawCount);
    const follow::Mode mode = opDX->isChecked() ? follow::Mode::Straight : follow::Mode::Box;
    // Only the first m_drawCount rows are copied, so draws after a double-clicked row take no
    // part.
    const std::vector<follow::Digits> rows(m_digits.begin(), m_digits.begin() + m_drawCount);

    hourglass::Scope pointer;
    ms1->setRedraw(false);
    ms2->setRedraw(false);
    const follow::Analysis a = follow::analyse(rows, first, m_currentNo, mode);
    // Straight mode restores the 31-column header, because an earlier box analysis cut the grid to
    // 11 columns. Box mode keeps the label column and one block.
    if (mode == follow::Mode::Straight) {
        ms2->setFormatString(straightHeader());
        ms2->setRows(4);
        fitFollowColumns();
    } else {
        ms2->setCols(11);
    }
    const int blocks = mode == follow::Mode::Straight ? 3 : 1;
    for (int p = 0; p < 3; ++p) {
        ms2->setTextMatrix(p + 1, 0, m_currentNo.mid(p, 1));
        for (int q = 0; q < blocks; ++q)
            for (int j = 0; j < 10; ++j) {
                // For example, block q = 2 and digit j = 7 go to column 1 + 20 + 7 = 28.
                const int col = 1 + 10 * q + j;
                ms2->setTextMatrix(p + 1, col,
                                   QString::number(a.counts[std::size_t(p)][std::size_t(q)][std::size_t(j)]));
                if (q == 1)
                    ms2->setCellBackColor(p + 1, col, kSamePositionCounts);
            }
    }
    // Boxes the analysis does not mark as written keep whatever list they held before.
    for (int i = 0; i < 9; ++i)
        if (a.written[std::size_t(i)])
            meNo[i]->setDigitList(a.lists[std::size_t(i)]);
    ms2->setRedraw(true);
    ms1->setRedraw(true);
}

void frmFollow::ms1_DblClick()
{
    const int r = ms1->row();
    // This rejects the header row and any row without a matching entry in m_digits.
    if (r <= 0 || r > int(m_digits.size()))
        return;
    // The current number is rebuilt from the clicked row's three digit cells.
    m_currentNo = ms1->textMatrix(r, 1) + ms1->textMatrix(r, 2) + ms1->textMatrix(r, 3);
    // The history as the grid holds it, up to the clicked draw: draws stored
    // since the window opened take no part.
    m_drawCount = r;
    // cmdAna_Click then copies m_digits[0] to m_digits[r - 1]. For example, clicking row 50
    // analyses 50 draws with the 50th as the current number.
    cmdAna_Click();
}

void frmFollow::opDX_Click()
{
    // This acts only when the button ends up checked and shows boxes 1, 2, 3, 5, 6 and 7 again
    // with the lists they still hold.
    if (opDX->isChecked())
        for (int i : kOffDiagonal)
            meNo[i]->show();
}

void frmFollow::opZX_Click()
{
    // The six off-diagonal boxes are only hidden, so their lists remain for a later switch back.
    if (opZX->isChecked())
        for (int i : kOffDiagonal)
            meNo[i]->hide();
}

void frmFollow::cmdStart_Click()
{
    // When the hand-over refuses because the target is busy, nothing is passed on.
    if (selectionhandover::refusedWhileBusy(this))
        return;
    // Only the diagonal boxes 0, 4 and 8 are handed over, with mode value 0 for straight and 4 for
    // box, as OmissionPickWindow::cmdOne1_Click passes them.
    selectionhandover::toCandidates({meNo[0]->digitList(), meNo[4]->digitList(), meNo[8]->digitList()},
                                    opDX->isChecked() ? 0 : 4);
}

void frmFollow::cmdClose_Click()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // When the registry holds this window under kName, the registry closes it; otherwise the
    // window closes itself.
    if (reg.find(kName) == this)
        reg.closeChild(kName);
    else
        close();
}
