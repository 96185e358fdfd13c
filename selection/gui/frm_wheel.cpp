/*
 * Builds and runs the number-selection window: three position rows of candidate digits with
 * presets, the bet-type choice, the forecast issue box, the filter pages, the bet-list grid ms3
 * with its two counts, and a row of twelve command buttons. Set-up opens a draw database, holds
 * its draws and writes the derived digit sets into the filter pages; entering a forecast issue
 * re-reads the draws below it and recomputes them. Generating, loading, converting and editing
 * bets all end in the grid and in the global bet array gResultNo, which showBets and
 * rebuildBetArray keep in step with the grid's column 1. Many bet-list commands return at once
 * while BusyGuard reports work, and closing is refused then too.
 */
#include "selection/gui/frm_wheel.h"

#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/gui/digit_key_filter.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_wait.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "app/gui/window_work.h"
#include "app/gui/xp_cmd_button.h"
#include "filter/gui/filter_pages.h"
#include "selection/core/bet_generation.h"
#include "selection/core/bet_list.h"
#include "selection/core/candidate_digits.h"
#include "selection/gui/digit_list_edit.h"
#include "selection/gui/frm_check_ok.h"
#include "selection/gui/wheel_actions.h"
#include "selection/gui/wheel_widgets.h"
#include "store/core/draw_database.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

using namespace wheel;

namespace {
// A closed preset list still shows the longest preset name whole
// ("大中数(大中小)") when the window is at its smallest.
void fitToPresetNames(QComboBox* box)
{
    // Measures every preset name with the box's own font, so a changed preset list or font still
    // gives a fitting width.
    int widest = 0;
    for (int i = 0; i < int(candidates::presets().size()); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(candidates::presetName(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    // The widest name plus 4 pixels is the text area; sizeFromContents adds the frame and arrow
    // the current style draws, so the minimum width is a whole control width, not a text width.
    const QSize text(widest + 4, box->fontMetrics().height());
    box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width());
}
} // namespace

frmWheel* frmWheel::instance()
{
    // The object name set in the constructor is the registry key, so instance() and openInstance()
    // find the window only while that name stays "frmWheel".
    return WindowRegistry::instance().findAs<frmWheel>(QStringLiteral("frmWheel"));
}

frmWheel* frmWheel::openInstance()
{
    if (frmWheel* w = instance())
        return w;
    // A new window is asked for only when none is open; the cast yields nullptr if the registry
    // hands back something that is not a frmWheel.
    return qobject_cast<frmWheel*>(WindowRegistry::instance().openChild(QStringLiteral("frmWheel")));
}

frmWheel::frmWheel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWheel"));
    setWindowTitle(QStringLiteral("综合选号"));
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // Left: candidate digits and bet type above the filter pages.
    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);
    // Must run before the rows below, which place Frame15, Frame1, c_txtItem and lblLastNo that it
    // creates.
    buildCandidateHalf();
    auto* top = new QHBoxLayout;
    top->addWidget(Frame15, 3);
    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(Frame1);
    auto* issueRow = new QHBoxLayout;
    issueRow->addWidget(named(new QLabel(QStringLiteral("投注期数"), this), QStringLiteral("Label1_29")));
    issueRow->addWidget(c_txtItem);
    issueRow->addWidget(lblLastNo, 1);
    typeColumn->addLayout(issueRow);
    typeColumn->addStretch(1);
    top->addLayout(typeColumn, 2);
    left->addLayout(top);
    buildFilterHalf();
    left->addWidget(filterPages, 1);

    // Right: the bet list, full height.
    buildBetList();
    body->addWidget(frame2, 1);

    // The twelve buttons share the row evenly; each is only as narrow as its
    // caption needs, so the row fits the main window's start size.
    buildButtonRow();
    auto* buttons = new QHBoxLayout;
    // m_betListButtons holds the buttons in creation order, so the row shows them in the order
    // buildButtonRow makes them.
    for (XpCmdButton* b : m_betListButtons) {
        fitToCaption(b);
        buttons->addWidget(b, 1);
    }
    root->addLayout(buttons);

    // The window registers as bet-list host before load(), so the host is in place when load fills
    // the grid and the digit sets.
    setBetListHost(this);
    load();
}

frmWheel::~frmWheel()
{
    // The filter is removed first so no key or focus event of the box reaches a window being
    // destroyed; the host is cleared only if it is still this window, leaving a host set by
    // another window untouched.
    c_txtItem->removeEventFilter(this);
    if (betListHost() == this)
        setBetListHost(nullptr);
}

void frmWheel::buildCandidateHalf()
{
    Frame15 = named(new QGroupBox(QStringLiteral("选择备选号码"), this), QStringLiteral("Frame15"));
    auto* candidates = new QGridLayout(Frame15);
    const char* positions[3] = {"百位数", "十位数", "个位数"};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = named(new QLabel(QString::fromUtf8(positions[i]), Frame15), idx("Label2", i));
        meNo[i] = named(new DigitListEdit(Frame15), idx("meNo", i));
        cboSelect[i] = named(new QComboBox(Frame15), idx("cboSelect", i));
        // The seven-character floor and the preset-name width below both bound the box; the larger
        // one wins.
        cboSelect[i]->setMinimumContentsLength(7);
        fitToPresetNames(cboSelect[i]);
        cmdClear[i] = named(new XpCmdButton(QStringLiteral("清除"), Frame15), idx("cmdClear", i));
        fitToCaption(cmdClear[i]);
        candidates->addWidget(Label2[i], i, 0);
        candidates->addWidget(meNo[i], i, 1);
        candidates->addWidget(cboSelect[i], i, 2);
        candidates->addWidget(cmdClear[i], i, 3);
        // activated: only the user's choice runs the preset, not filling the list.
        connect(cboSelect[i], &QComboBox::activated, this, [this, i] { cboSelect_Click(i); });
        connect(cmdClear[i], &QPushButton::clicked, this, [this, i] { cmdClear_Click(i); });
    }
    candidates->setColumnStretch(1, 1);

    Frame1 = named(new QGroupBox(QStringLiteral("选择投注类型"), this), QStringLiteral("Frame1"));
    auto* types = new QGridLayout(Frame1);
    opTypeGroup = new QButtonGroup(this);
    const char* typeNames[5] = {"单选投注", "组三", "组六", "豹子", "所有组选"};
    for (int i = 0; i < 5; ++i) {
        opType[i] = named(new QRadioButton(QString::fromUtf8(typeNames[i]), Frame1), idx("opType", i));
        opTypeGroup->addButton(opType[i], i);
        types->addWidget(opType[i], i / 3, i % 3);
    }
    // A type is checked from the start, so checkedId() is not -1 before the user chooses.
    opType[0]->setChecked(true);

    c_txtItem = named(new QLineEdit(this), QStringLiteral("c_txtItem"));
    // Seven characters, as the validator's pattern below allows; seven digits always fit the int
    // that forecastIssueChanged parses.
    c_txtItem->setMaxLength(7);
    c_txtItem->setToolTip(QStringLiteral("预测期数对遗漏总值、偏度、历史号码过滤起作用"));
    // Typing is filtered key by key; the validator keeps pasted text to digits too.
    c_txtItem->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}")), c_txtItem));
    // Eight zero widths leave room for seven digits plus the cursor, and 16 pixels for the frame.
    c_txtItem->setFixedWidth(c_txtItem->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    // eventFilter handles this box's keys and its loss of focus, which re-read the held draws.
    c_txtItem->installEventFilter(this);
    lblLastNo = named(new QLabel(QStringLiteral("上期奖号："), this), QStringLiteral("lblLastNo"));
    lblLastNo->setStyleSheet(QStringLiteral("background-color: cyan; padding: 2px 4px;"));
}

void frmWheel::buildBetList()
{
    frame2 = named(new QGroupBox(QStringLiteral("投注结果"), this), QStringLiteral("frame2"));
    // Wide enough for the counts; the grid's two short columns need less.
    frame2->setMinimumWidth(frame2->fontMetrics().horizontalAdvance(QStringLiteral("结果注数：0000000")) + 24);
    auto* betBox = new QVBoxLayout(frame2);
    ms3 = named(new FlexGrid(frame2), QStringLiteral("ms3"));
    betBox->addWidget(ms3, 1);
    auto* counts = new QGridLayout;
    // Indices 0 and 2 are captions, 1 and 3 hold the two counts that counts() and setCounts() use;
    // with i / 2 and i % 2 each caption sits in column 0 and its count beside it in the stretched
    // column 1.
    const char* infoTexts[4] = {"过滤注数：", "", "结果注数：", ""};
    for (int i = 0; i < 4; ++i) {
        lblInfo[i] = named(new QLabel(QString::fromUtf8(infoTexts[i]), frame2), idx("lblInfo", i));
        counts->addWidget(lblInfo[i], i / 2, i % 2);
    }
    counts->setColumnStretch(1, 1);
    betBox->addLayout(counts);
    // A right press opens the grid pop-up and a double click the cell editor, both through the
    // shared BetListHost commands.
    connect(ms3, &FlexGrid::rightPressed, this, &frmWheel::gridRightPressed);
    connect(ms3, &FlexGrid::cellDoubleClicked, this, [this] { gridDoubleClicked(); });
}

void frmWheel::buildFilterHalf()
{
    filterPages = new FilterPages(this);
    // The filter pages' pattern and intersection buttons report their index to the handlers at the
    // end of this file.
    connect(filterPages, &FilterPages::patternPickClicked, this, &frmWheel::cmdSel_Click);
    connect(filterPages, &FilterPages::intersectionEditClicked, this, &frmWheel::cmdOpen_Click);
}

void frmWheel::buildButtonRow()
{
    // Every button of the row is a command of the bet list: refused, and
    // shown disabled, while any long work yields (a command would meet a bet
    // list, a grid or counts half made).
    auto button = [&](XpCmdButton*& b, const char* name, const char* caption, auto command) {
        b = named(new XpCmdButton(QString::fromUtf8(caption), this), QString::fromLatin1(name));
        WindowWork::markCommand(b, WindowWork::Refused::WhileAnyWorkRuns);
        m_betListButtons.push_back(b);
        // The command is copied into the connected lambda, so it outlives this call; the busy
        // state is checked again when the click is handled.
        connect(b, &QPushButton::clicked, this, [command] {
            if (!BusyGuard::isBusy())
                command();
        });
    };
    button(cmdOpenFilter, "cmdOpenFilter", "打开过滤", [this] { filterPages->cmdOpenFilter_Click(); });
    button(cmdSaveFilter, "cmdSaveFilter", "保存过滤", [this] { filterPages->cmdSaveFilter_Click(); });
    button(cmdCleanFilter, "cmdCleanFilter", "清空过滤", [this] { filterPages->cmdCleanFilter_Click(); });
    button(cmdSelectNo, "cmdSelectNo", "投  注", [this] { cmdSelectNo_Click(); });
    button(cmdFilter, "cmdFilter", "过  滤", [this] { cmdFilter_Click(); });
    button(cmdOpenResult, "cmdOpenResult", "打开投注", [this] { cmdOpenResult_Click(); });
    button(cmdSaveResult, "cmdSaveResult", "保存投注", [this] { cmdSaveResult_Click(); });
    button(cmdDxToZx, "cmdDxToZx", "单转组", [this] { cmdDxToZx_Click(); });
    button(cmdZxToDx, "cmdZxToDx", "组转单", [this] { cmdZxToDx_Click(); });
    button(cmdVerify, "cmdVerify", "兑  奖", [this] { cmdVerify_Click(); });
    button(cmdPrint, "cmdPrint", "打 印", [this] { cmdPrint_Click(); });
    button(cmdClose, "cmdClose", "关 闭", [this] {
        // When the window sits inside a parent widget, that parent is closed so the container goes
        // with it.
        if (auto* sub = parentWidget())
            sub->close();
        else
            close();
    });
}

void frmWheel::load()
{
    hourglass::Scope pointer;
    // Each load opens its own database; a failed read leaves m_held empty rather than unchanged.
    m_db = std::make_unique<DrawDatabase>();
    m_held = m_db->allDraws(gTableName).value_or(Draws{});

    for (QComboBox* c : cboSelect) {
        // Cleared first so a repeated load does not double the presets; setting the index here
        // fires no activated signal, so no preset overwrites a digit list.
        c->clear();
        for (int i = 0; i < int(candidates::presets().size()); ++i)
            c->addItem(candidates::presetName(i));
        c->setCurrentIndex(0);
    }

    // positionCount() sets how many position rows show; with 2, say, rows 0 and 1 get the full
    // digit list and row 2 is hidden and keeps its old list.
    const int shown = positionCount();
    for (int i = 0; i < 3; ++i) {
        const bool visible = i < shown;
        if (visible)
            meNo[i]->setDigitList(candidates::allDigitsList());
        for (QWidget* w : {static_cast<QWidget*>(Label2[i]), static_cast<QWidget*>(meNo[i]),
                           static_cast<QWidget*>(cboSelect[i]), static_cast<QWidget*>(cmdClear[i])})
            w->setVisible(visible);
    }

    // The grid starts as a header row and one empty row, with the serial and bet columns named in
    // the format string.
    ms3->setFixedCols(0);
    ms3->setFormatString(QStringLiteral("<序号  |<号码  "));
    ms3->setRows(2);
    ms3->setFixedRows(1);

    if (!m_held.empty())
        c_txtItem->setText(QString::number(qint64(m_held.back().issue) + 1));
    // The busy pointer ends here, before the digit sets are recomputed.
    pointer.end();
    recomputeDigitSets();
}

void frmWheel::recomputeDigitSets()
{
    using filter::Arr;
    // updateDigitSets fills m_stats and returns each set as an optional; only the sets present are
    // written, each into the first three boxes of its array, and absent ones leave their boxes as
    // they were.
    const filterstats::DigitSetBoxes shown = filterstats::updateDigitSets(m_held, positionCount(), m_stats);
    const std::pair<Arr, const std::optional<filterstats::DigitSets>*> rows[3] = {
        {Arr::txtHot, &shown.hot}, {Arr::txtLin, &shown.lin}, {Arr::txtFu, &shown.fu}};
    for (const auto& [boxes, sets] : rows)
        if (*sets)
            for (int i = 0; i < 3; ++i)
                filterPages->setText(boxes, i, (**sets)[std::size_t(i)]);
    // The first entry of the 复隔中 set is shown as the latest draw.
    if (shown.fu)
        lblLastNo->setText(QStringLiteral("上期奖号：") + (*shown.fu)[0]);
}

void frmWheel::forecastIssueChanged()
{
    const QString text = c_txtItem->text();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int issue = text.toInt(&ok);
    if (!ok)
        return;
    // load() normally creates the database; this covers a call before it.
    if (!m_db)
        m_db = std::make_unique<DrawDatabase>();
    // A failed read holds no draws rather than the draws of another issue.
    m_held = m_db->drawsBefore(gTableName, issue).value_or(Draws{});
    recomputeDigitSets();
}

bool frmWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == c_txtItem) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Return or Enter is always consumed, and re-reads only when the box holds text;
                // other keys are dropped when digitkeys refuses them.
                if (!c_txtItem->text().isEmpty())
                    forecastIssueChanged();
                return true;
            }
            return digitkeys::isRefused(key);
        }
        if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control counts; its own context menu
            // and a switch to another application only borrow the focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                forecastIssueChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmWheel::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open while long work yields, so that work never finds
    // its grid or labels gone.
    if (BusyGuard::isBusy()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void frmWheel::cboSelect_Click(int index)
{
    // Only the three position rows exist; presetDigitList gives a null string for an unknown name,
    // which leaves the list as it was.
    if (index < 0 || index > 2)
        return;
    const QString list = candidates::presetDigitList(cboSelect[index]->currentText());
    if (!list.isNull())
        meNo[index]->setDigitList(list);
}

void frmWheel::cmdClear_Click(int index)
{
    if (index >= 0 && index <= 2)
        meNo[index]->clearDigits();
}

void frmWheel::cmdSelectNo_Click()
{
    if (BusyGuard::isBusy())
        return;
    std::array<QString, 3> picked;
    for (int p = 0; p < 3; ++p)
        picked[std::size_t(p)] = meNo[p]->pickedDigits();
    const int n = candidateCount(picked);
    // An empty pick is refused before the grid is touched, so the old bet list stays.
    if (n == 0) {
        MessageBox::show(this, QStringLiteral("提示信息"), QStringLiteral("请先选择号码"),
                         MessageBox::Icon::Information, MessageBox::Buttons::Ok);
        return;
    }
    const std::optional<BetType> type = betTypeOfIndex(opTypeGroup->checkedId());
    // WindowWork lives until the method returns, covering the grid reset and the whole generation.
    WindowWork work(this);
    ms3->setRedraw(false);
    // Shrinking to the header first drops the old rows' text; the grid then gets n + 1 rows and
    // gResultNo n + 1 blank elements while generateBets runs.
    ms3->setRows(1);
    ms3->setRows(n + 1);
    ms3->setCols(2);
    ms3->setFixedRows(1);
    ms3->setFixedCols(0);
    gResultNo = betlist::betArray({}, n + 1);
    WaitProgress progress(this);
    const QStringList bets = generateBets(picked, type, progress);
    // The grid is then sized to the bets produced, while the array keeps n + 1 elements; e.g. n =
    // 1000 and 600 bets give 601 rows and 1001 elements.
    showBets(bets, n + 1);
    setCounts(betlist::countsAfter(betlist::Writer::Generation, counts(), int(bets.size())));
}

void frmWheel::generateFromCandidates(const std::array<QString, 3>& digitLists, int betType)
{
    // Each candidate box is overwritten, then generation runs through cmdSelectNo_Click, with its
    // busy check and empty-pick message.
    for (int i = 0; i < 3; ++i)
        meNo[i]->setDigitList(digitLists[std::size_t(i)]);
    if (betType >= 0 && betType < 5)
        opType[betType]->setChecked(true);
    cmdSelectNo_Click();
}

void frmWheel::writeBetList(const QStringList& bets, int arraySize)
{
    if (BusyGuard::isBusy())
        return;
    // The array gets at least one element beyond the bets: with the default 0 and 5 bets it gets
    // 6; with 10 it gets 10.
    showBets(bets, std::max(arraySize, int(bets.size()) + 1));
    setCounts(betlist::countsAfter(betlist::Writer::PickingWindow, counts(), int(bets.size())));
}

void frmWheel::showBets(const QStringList& bets, int arraySize)
{
    ms3->setRedraw(false);
    // Resetting to the header row first clears the old rows, so no stale bet stays below a shorter
    // list.
    ms3->setRows(1);
    ms3->setRows(int(bets.size()) + 1);
    ms3->setCols(2);
    ms3->setFixedRows(1);
    ms3->setFixedCols(0);
    for (int i = 0; i < bets.size(); ++i) {
        // Serials are renumbered from 1 in column 0, whatever the bets held before.
        ms3->setTextMatrix(i + 1, 0, QString::number(i + 1));
        ms3->setTextMatrix(i + 1, 1, bets[i]);
    }
    gResultNo = betlist::betArray(bets, arraySize);
    ms3->setRedraw(true);
}

betlist::Counts frmWheel::counts() const
{
    return {lblInfo[1]->text(), lblInfo[3]->text()};
}

void frmWheel::setCounts(const betlist::Counts& c)
{
    lblInfo[1]->setText(c.filtered);
    lblInfo[3]->setText(c.result);
}

QStringList frmWheel::currentBets() const
{
    // The header row is not counted and a grid of no rows gives 0; the bets come from gResultNo,
    // not the grid, which holds only because showBets and rebuildBetArray keep both in step.
    const int n = std::max(ms3->rows() - 1, 0);
    return betlist::betArray(gResultNo, n);
}

void frmWheel::convert(QStringList (*conversion)(const QStringList&))
{
    if (BusyGuard::isBusy())
        return;
    // A list is needed whose first bet cell holds text; otherwise the user is told to generate
    // bets first.
    if (ms3->rows() < 2 || ms3->textMatrix(1, 1).isEmpty()) {
        MessageBox::show(this, QStringLiteral("系统提示"), QStringLiteral("请先生成投注数据!"),
                         MessageBox::Icon::Information, MessageBox::Buttons::Ok);
        return;
    }
    hourglass::Scope pointer;
    const QStringList next = conversion(currentBets());
    // The converted list replaces the old one, with exactly one array element beyond its bets.
    showBets(next, int(next.size()) + 1);
    setCounts(betlist::countsAfter(betlist::Writer::Conversion, counts(), int(next.size())));
}

void frmWheel::cmdDxToZx_Click()
{
    convert(&betlist::straightToBox);
}

void frmWheel::cmdZxToDx_Click()
{
    convert(&betlist::boxToStraight);
}

void frmWheel::cmdVerify_Click()
{
    if (BusyGuard::isBusy())
        return;
    // Modal: the window takes no input until the prize-check dialog closes.
    ModalDialog<frmCheckOk> dialog(this);
    dialog.exec();
}

namespace {
// Rebuilds gResultNo from column 1 of rows 1..rows-1 after the grid was edited, sized max(rows,
// 1), so it keeps one element beyond the bets. With renumber, column 0 is rewritten 1..n. A grid
// left with only its header (rows = 1) yields an empty list, an array of one element, and gets
// back one empty data row.
void rebuildBetArray(FlexGrid* grid, bool renumber)
{
    grid->setRedraw(false);
    const int rows = grid->rows();
    QStringList bets;
    for (int r = 1; r < rows; ++r) {
        bets.append(grid->textMatrix(r, 1));
        if (renumber)
            grid->setTextMatrix(r, 0, QString::number(r));
    }
    gResultNo = betlist::betArray(bets, std::max(rows, 1));
    grid->setRedraw(true);
    if (rows <= 1) {
        grid->setRows(2);
        grid->setFixedRows(1);
    }
}
} // namespace

void frmWheel::ReadGridData()
{
    rebuildBetArray(ms3, false);
}

void frmWheel::ReadGridData1()
{
    rebuildBetArray(ms3, true);
}

void frmWheel::DelTag()
{
    markOperation(MarkOperation::DeleteMarked);
}

void frmWheel::UnDelFilterTag()
{
    markOperation(MarkOperation::KeepMarked);
}

void frmWheel::gridRightPressed(const QPoint& globalPos)
{
    // The pop-up's bet-list commands are bet-list work of their own.
    if (BusyGuard::isBusy())
        return;
    // The pop-up opens only when the first data row holds a serial, so an empty list shows no
    // bet-list commands.
    if (ms3->rows() <= 1 || ms3->textMatrix(1, 0).isEmpty())
        return;
    ShowGridPopup(ms3, globalPos, true);
}

void frmWheel::gridDoubleClicked()
{
    if (BusyGuard::isBusy())
        return;
    // The shared edit command acts on gPopupGrid, so it must be set to this grid before the call.
    gPopupGrid = ms3;
    GridEditCommand();
}

void frmWheel::setResultCount(const QString& text)
{
    lblInfo[3]->setText(text);
}

QPoint frmWheel::editDialogOrigin() const
{
    // The bet-list frame's top-left corner in screen coordinates.
    return frame2->mapToGlobal(QPoint(0, 0));
}

QStringList frmWheel::gridColumn(int col) const
{
    // Rows from 1 on: the header row is left out.
    QStringList out;
    for (int r = 1; r < ms3->rows(); ++r)
        out.append(ms3->textMatrix(r, col));
    return out;
}

void frmWheel::cmdOpenResult_Click()
{
    // openBetFile returns nothing when no file is read, and the list then stays.
    if (const auto rows = wheel::openBetFile(this))
        showBetRows(*rows);
}

void frmWheel::showBetRows(const std::vector<BetRow>& rows)
{
    const int count = int(rows.size());
    WindowWork work(this);
    hourglass::Scope pointer;
    ms3->setRedraw(false);
    ms3->setRows(1);
    ms3->setRows(1 + count);
    // count + 1 empty strings; each bet is stored at r - 1 below, leaving the last one blank.
    gResultNo = QStringList(count + 1);
    WaitProgress progress(this);
    progress.start(count);
    for (int r = 1; r <= count; ++r) {
        ms3->setTextMatrix(r, 0, rows[std::size_t(r - 1)].serial);
        ms3->setTextMatrix(r, 1, rows[std::size_t(r - 1)].bet);
        // Progress moves every 100 rows: 250 rows give updates at 100 and 200, then finish().
        if (r % 100 == 0) {
            progress.setValue(r);
            progress.yield(); // loading runs to its end; Cancel only closes the window
        }
        gResultNo[r - 1] = rows[std::size_t(r - 1)].bet;
    }
    progress.finish();
    ms3->setRedraw(true);
    pointer.end();
    // A loaded list counts as unfiltered: "0" filtered, the row count as result.
    setCounts({QStringLiteral("0"), QString::number(count)});
}

void frmWheel::cmdSaveResult_Click()
{
    std::vector<QStringList> rows;
    // Rows start at 0, so the header row is saved with the bets.
    rows.reserve(std::size_t(ms3->rows()));
    for (int r = 0; r < ms3->rows(); ++r)
        rows.push_back(ms3->rowTexts(r));
    wheel::saveBetFile(this, rows);
}

void frmWheel::cmdPrint_Click()
{
    // Printing needs at least one data row; the sheet gets the forecast issue text and the bets as
    // the grid shows them.
    if (ms3->rows() < 2)
        return;
    wheel::printBetSheet(this, c_txtItem->text(), gridColumn(1));
}

void frmWheel::cmdSel_Click(int index)
{
    // Ten pattern boxes, 0..9; pickPatterns returns nothing when the pick is dropped, and the box
    // keeps its text.
    if (index < 0 || index > 9)
        return;
    if (const auto text = wheel::pickPatterns(this, index, filterPages->patternText(index)))
        filterPages->setPatternText(index, *text);
}

void frmWheel::cmdOpen_Click(int index)
{
    // Only the two intersection boxes exist; their text is replaced only when the edit returns a
    // list.
    if (index < 0 || index > 1)
        return;
    if (const auto list = wheel::editIntersection(this, index, filterPages->text(filter::Arr::txtJJ, index)))
        filterPages->setText(filter::Arr::txtJJ, index, *list);
}
