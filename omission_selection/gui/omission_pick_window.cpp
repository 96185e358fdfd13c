/*
 * Implements the shared omission window. The constructor picks three table kinds from the straight
 * flag, builds three side-by-side grids and the button strip, then load reads every drawn number
 * into m_numbers and builds all three tables. buildTable slices the numbers to the chosen period's
 * range, writes the rows omissionpick returns with their bands and overdue colours, then fits the
 * columns. The resulting section resizes drive shareWidth, which splits the window's width. Picks
 * are yellow cell backgrounds: gridPressed toggles or extends them using the per-grid anchor and
 * the scroll position eventFilter saved, and pickedRows reads them back for the three hand-over
 * buttons.
 */
#include "omission_selection/gui/omission_pick_window.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "omission_selection/gui/period_box.h"
#include "omission_selection/gui/selection_handover.h"
#include "store/core/draw_database.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

using omissionpick::TableKind;

namespace {
// Widths the tables set, as pixels of the system's twips.
constexpr int kStatWidth = 460 / 15;
constexpr int kProbabilityWidth = 650 / 15;
constexpr int kHeaderHeight = 450 / 15;

// A row counts as picked when its column 0 background matches yellow in the colour bits alone. A
// cell with no background set is not picked.
bool isPicked(const FlexGrid* g, int row)
{
    const std::optional<QRgb> c = g->cellBackColor(row, 0);
    return c && (*c & RGB_MASK) == (rt::colour::Yellow & RGB_MASK);
}
} // namespace

OmissionPickWindow::OmissionPickWindow(bool straight, const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), m_straight(straight), m_name(name)
{
    setObjectName(name);
    setWindowTitle(caption);
    // m_kinds[i] is the table kind of grid i throughout the class.
    m_kinds = straight ? std::array{TableKind::StraightOne, TableKind::StraightTwo, TableKind::StraightThree}
                       : std::array{TableKind::BoxOne, TableKind::BoxTwo, TableKind::BoxThree};

    auto* root = new QVBoxLayout(this);
    m_grids = new QHBoxLayout;
    // The pointers let the loop assign ms1, ms2 and ms3 in turn.
    FlexGrid** holders[3] = {&ms1, &ms2, &ms3};
    for (int i = 0; i < 3; ++i) {
        FlexGrid* g = new FlexGrid(this);
        g->setObjectName(QStringLiteral("ms%1").arg(i + 1));
        g->setFixedCols(0);
        // The grids share the width by the stretch their columns set (shareWidth).
        g->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        *holders[i] = g;
        m_grids->addWidget(g);
        // The filter sees a viewport press before the grid handles it, so the saved scroll value
        // predates any scrolling the press causes.
        g->viewport()->installEventFilter(this);
        // This also fires when fitColumns sets widths, so each rebuilt table resizes its share.
        connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this, i] { shareWidth(i); });
        connect(g, &FlexGrid::mousePressed, this,
                [this, i](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) { gridPressed(i, b, m, p); });
    }
    // The one-digit grids draw their selection on the pick colour.
    ms1->setSelectionBackColor(rt::colour::Yellow);
    root->addLayout(m_grids, 1);
    // The strip, and m_period with it, must exist before load, because buildTable reads the
    // period.
    buildStrip();
    root->addWidget(Frame1);
    load();
}

OmissionPickWindow::~OmissionPickWindow() = default;

void OmissionPickWindow::buildStrip()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout(Frame1);
    m_period = std::make_unique<PeriodRow>(Frame1, strip);
    strip->addSpacing(12);
    auto button = [this, strip](XpCmdButton*& b, const char* name, const char* caption) {
        b = new XpCmdButton(QString::fromUtf8(caption), Frame1);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
        strip->addWidget(b);
    };
    button(cmdOne, "cmdOne", "单码分析");
    button(cmdOne1, "cmdOne1", "单码投注");
    button(cmdTwo, "cmdTwo", "两码分析");
    button(cmdTwo1, "cmdTwo1", "两码投注");
    button(cmdThree, "cmdThree", "三码分析");
    button(cmdThree1, "cmdThree1", "三码投注");
    button(cmdClose, "cmdClose", "关  闭");
    strip->addStretch(1);

    connect(cmdOne, &QPushButton::clicked, this, &OmissionPickWindow::cmdOne_Click);
    connect(cmdTwo, &QPushButton::clicked, this, &OmissionPickWindow::cmdTwo_Click);
    connect(cmdThree, &QPushButton::clicked, this, &OmissionPickWindow::cmdThree_Click);
    connect(cmdOne1, &QPushButton::clicked, this, &OmissionPickWindow::cmdOne1_Click);
    connect(cmdTwo1, &QPushButton::clicked, this, &OmissionPickWindow::cmdTwo1_Click);
    connect(cmdThree1, &QPushButton::clicked, this, &OmissionPickWindow::cmdThree1_Click);
    connect(cmdClose, &QPushButton::clicked, this, &OmissionPickWindow::cmdClose_Click);
}

void OmissionPickWindow::load()
{
    {
        // A play whose table cannot be read shows its tables over no draws.
        DrawDatabase db;
        const Draws draws = db.allDraws(gTableName).value_or(Draws{});
        // The database object goes out of scope when this block ends, leaving only the numbers.
        m_numbers.reserve(qsizetype(draws.size()));
        for (const Draw& d : draws)
            m_numbers << d.number;
    }
    // Index 0 is "全部", so the first tables cover every draw.
    m_period->choose(0);
    for (int i = 0; i < 3; ++i) {
        grid(i)->setCols(omissionpick::gridCols(m_kinds[std::size_t(i)]));
        grid(i)->setRows(omissionpick::gridRowsAtLoad(m_kinds[std::size_t(i)]));
    }
    // Column and row counts are set for all three grids before any table is built.
    for (int i = 0; i < 3; ++i)
        buildTable(i);
}

FlexGrid* OmissionPickWindow::grid(int index) const
{
    switch (index) {
    case 0:
        return ms1;
    case 1:
        return ms2;
    case 2:
        return ms3;
    }
    // Callers pass only 0, 1 or 2.
    return nullptr;
}

void OmissionPickWindow::buildTable(int index)
{
    FlexGrid* g = grid(index);
    const TableKind kind = m_kinds[std::size_t(index)];
    const int drawCount = int(m_numbers.size());
    // An empty period shows a notice inside read and returns nothing, and then the grid keeps its
    // previous table.
    const std::optional<omission::Period> period = m_period->read(this, drawCount);
    if (!period)
        return;
    const omission::DrawRange range = omission::omissionRange(*period, drawCount);

    hourglass::Scope pointer;
    g->setRedraw(false);
    g->clear();
    g->setFormatString(omissionpick::formatString(kind));
    // Two header lines need more than the system's 450 twips in a larger font.
    g->setRowHeight(0, std::max(kHeaderHeight, 2 * g->fontMetrics().lineSpacing() + 8));
    // Only the numbers inside the period's range feed the table.
    const omissionpick::Table table = omissionpick::buildTable(kind, m_numbers.mid(range.first, range.count));
    // One row per table row plus the header row.
    g->setRows(int(table.rows.size()) + 1);
    const int lastCol = g->cols() - 1;
    for (int r = 0; r < int(table.rows.size()); ++r) {
        const omissionpick::TableRow& row = table.rows[std::size_t(r)];
        if (row.band)
            g->setRowBackColor(r + 1, row.band);
        // Cells beyond the grid's last column are dropped.
        for (int c = 0; c < row.cells.size() && c <= lastCol; ++c)
            g->setTextMatrix(r + 1, c, row.cells[c]);
        // Overdue rows colour the first and last columns red and other flagged rows black; rows
        // without the flag keep their colours.
        if (row.overdue) {
            const QRgb fore = *row.overdue ? rt::colour::Red : rt::colour::Black;
            g->setCellForeColor(r + 1, 0, fore);
            g->setCellForeColor(r + 1, lastCol, fore);
        }
    }
    // Widths are fitted after the text is written, since they depend on it.
    fitColumns(g, index);
    g->setRedraw(true);
}

// The statistics columns are as wide as the system sets them, or as their
// header or widest text where that needs more; the label columns fit their texts.
void OmissionPickWindow::fitColumns(FlexGrid* g, int index)
{
    const TableKind kind = m_kinds[std::size_t(index)];
    const int labels = omissionpick::labelColumns(kind);
    const QFontMetrics fm = g->fontMetrics();
    for (int c = 0; c < g->cols(); ++c) {
        // Label columns start from 0. The column right after them starts from kProbabilityWidth
        // (43) and the rest from kStatWidth (30).
        int w = c < labels ? 0 : (c == labels + 1 ? kProbabilityWidth : kStatWidth);
        // Carriage returns become line breaks so a two-line header is measured line by line.
        w = std::max(w, fm.size(0, QString(g->textMatrix(0, c)).replace(QLatin1Char('\r'), QLatin1Char('\n'))).width() +
                            10);
        int widest = 0;
        for (int r = 1; r < g->rows(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(g->textMatrix(r, c)));
        // For example, a statistics column with a 50-pixel header and 20-pixel widest text gets
        // max(30, 60, 30) = 60.
        w = std::max(w, widest + 10);
        g->setColWidth(c, w);
    }
}

// A grid asks for the width its header reaches, also after the user drags a
// column: the three share the window's width in proportion to it, the first
// two never wider than that, the third taking what is left; none narrower
// than its label columns.
void OmissionPickWindow::shareWidth(int index)
{
    FlexGrid* g = grid(index);
    const QHeaderView* h = g->horizontalHeader();
    // The grid's chrome is its vertical scroll bar plus both frame edges.
    const int frame = g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth();
    int labels = 0;
    for (int c = 0; c < omissionpick::labelColumns(m_kinds[std::size_t(index)]); ++c)
        labels += h->sectionSize(c);
    const int content = h->length() + frame;
    g->setMinimumWidth(labels + frame);
    if (index < 2)
        g->setMaximumWidth(content);
    // The stretch equals the content width. For example, contents of 300, 500 and 700 pixels share
    // the width in the ratio 3:5:7.
    m_grids->setStretch(index, content);
}

bool OmissionPickWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i)
            if (watched == grid(i)->viewport())
                m_scrollAtPress[std::size_t(i)] = grid(i)->horizontalScrollBar()->value();
    }
    // The press is recorded, never consumed.
    return QWidget::eventFilter(watched, e);
}

void OmissionPickWindow::gridPressed(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                     const QPoint& globalPos)
{
    FlexGrid* g = grid(index);
    if (button == Qt::RightButton) {
        // The picks, the anchor and the current cell stay as they are.
        ShowGridPopup(g, globalPos, false);
        return;
    }
    // Picks come from presses on data rows: a press on the header (where a
    // column resize starts) or below the last row changes nothing.
    const QPoint at = g->viewport()->mapFromGlobal(globalPos);
    if (button != Qt::LeftButton || !g->viewport()->rect().contains(at) || !g->indexAt(at).isValid())
        return;
    const TableKind kind = m_kinds[std::size_t(index)];
    // Only Shift, Ctrl and Alt count, so other modifiers such as the keypad flag do not change the
    // outcome.
    const Qt::KeyboardModifiers keys = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int& anchor = m_anchor[std::size_t(index)];
    g->setRedraw(false);
    // s is the grid's selected row after the press, the row the press landed on.
    const int s = g->rowSel();
    if (keys == Qt::ShiftModifier) {
        // Shift picks every row from the anchor to the pressed row.
        if (anchor > 0) {
            // For example, anchor 5 and pressed row 2 pick rows 5, 4, 3 and 2.
            const int step = anchor <= s ? 1 : -1;
            for (int r = anchor;; r += step) {
                g->setRow(r);
                for (int c = 0; c < g->cols(); ++c) {
                    g->setCol(c);
                    g->setCellBackColor(r, c, rt::colour::Yellow);
                }
                if (r == s)
                    break;
            }
        }
    } else {
        // The pressed row, also when Shift came with Ctrl or Alt and only moved the selection's corner.
        const int r = s;
        anchor = r;
        // This is the background a picked cell returns to when unpicked; with none, the cell stays
        // yellow.
        const std::optional<QRgb> back = omissionpick::deselectionColour(kind, g->textMatrix(r, 0));
        for (int c = 0; c < g->cols(); ++c) {
            g->setCol(c);
            const std::optional<QRgb> now = g->cellBackColor(r, c);
            // Each cell toggles on its own: yellow cells go back, all others turn yellow.
            if (now && (*now & RGB_MASK) == (rt::colour::Yellow & RGB_MASK)) {
                if (back)
                    g->setCellBackColor(r, c, back);
            } else {
                g->setCellBackColor(r, c, rt::colour::Yellow);
            }
        }
    }
    g->setRedraw(true);
    // The last column becomes current without scrolling the labels out of view.
    g->horizontalScrollBar()->setValue(m_scrollAtPress[std::size_t(index)]);
}

std::vector<handover::PickedRow> OmissionPickWindow::pickedRows(int index) const
{
    FlexGrid* g = grid(index);
    std::vector<handover::PickedRow> rows;
    // Redraw is switched off and on around the scan even though the method is const.
    g->setRedraw(false);
    for (int r = 1; r < g->rows(); ++r)
        if (isPicked(g, r))
            rows.push_back({g->textMatrix(r, 0), g->textMatrix(r, 1)});
    g->setRedraw(true);
    return rows;
}

void OmissionPickWindow::cmdOne1_Click()
{
    if (selectionhandover::refusedWhileBusy(this))
        return;
    const std::vector<handover::PickedRow> rows = pickedRows(0);
    const handover::DigitLists lists = m_straight ? handover::straightDigitLists(rows) : handover::boxDigitLists(rows);
    // A non-empty refusal is shown and nothing is handed over.
    if (!lists.refusal.isEmpty()) {
        MessageBox::notice(this, lists.refusal);
        return;
    }
    // Straight digits generate "单选投注", box digits "所有组选".
    selectionhandover::toCandidates(lists.lists, m_straight ? 0 : 4);
}

void OmissionPickWindow::cmdTwo1_Click()
{
    if (selectionhandover::refusedWhileBusy(this))
        return;
    const std::vector<handover::PickedRow> rows = pickedRows(1);
    // Straight and box windows build their pair bets differently, but both go to the bet list with
    // the array size the bets carry.
    const handover::DirectBets bets = m_straight ? handover::straightPairBets(rows) : handover::boxPairBets(rows);
    if (!bets.refusal.isEmpty()) {
        MessageBox::notice(this, bets.refusal);
        return;
    }
    selectionhandover::toBetList(bets.bets, bets.arraySize);
}

void OmissionPickWindow::cmdThree1_Click()
{
    if (selectionhandover::refusedWhileBusy(this))
        return;
    // Three-digit bets use the same builder in both modes.
    const handover::DirectBets bets = handover::threeDigitBets(pickedRows(2));
    if (!bets.refusal.isEmpty()) {
        MessageBox::notice(this, bets.refusal);
        return;
    }
    selectionhandover::toBetList(bets.bets, bets.arraySize);
}

void OmissionPickWindow::cmdClose_Click()
{
    WindowRegistry& reg = WindowRegistry::instance();
    // When the registry holds this window under m_name, the registry closes it; otherwise the
    // window closes itself.
    if (reg.find(m_name) == this)
        reg.closeChild(m_name);
    else
        close();
}
