/*
 * Implements the analysis-table window. The constructor builds the controls, reads every draw of
 * the active play, fills the range boxes and builds the summary table. Each build goes through
 * Option1_Click and runBuilder: range check, range query, the registry's builder, then
 * fillAnalysisGrid. m_building marks the option being built. Events still run during a build
 * through the wait window and ThrottledYield, so clicks, toolbar commands, Enter in the range
 * boxes and closing are refused until it ends.
 */
#include "tables/gui/frm_ana_grid.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/digit_key_filter.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_preview.h"
#include "app/gui/frm_wait.h"
#include "app/gui/grid_export_file.h"
#include "app/gui/grid_popup.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/option_column.h"
#include "app/gui/window_registry.h"
#include "app/gui/window_work.h"
#include "store/core/draw_database.h"
#include "store/core/issue_range.h"
#include "tables/core/summary_table.h"
#include "tables/gui/analysis_grid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The find dialog's name in the window registry; both the find button's enabled state and its
// command test this name.
const QString kFindDialog = QStringLiteral("frmAndGridFind");

// Captions of Option1(0..29); 0-18 stand on the first tab, 19-29 on the second.
const char* const kCaptions[frmAnaGrid::kOptions] = {
    "和值合值分析", "平均值分析",   "奇偶分析",     "012路分析",    "大小号分析",       "大中小分析",
    "AC值分析",     "单选分布分析", "组选分布分析", "跨度分析",     "连续号分析",       "相同号分析",
    "区间分析",     "质合分析",     "余数和分析",   "间距分析",     "单选号码出现次数", "组选号码出现次数",
    "综合分析",     "热温冷分析",   "冷热列表",     "相关性分析",   "组选遗漏",         "单选遗漏",
    "遗漏列表",     "邻孤传分析",   "复隔中分析",   "位和位差分析", "位积和分析",       "振幅分析"};
// The first index shown on the second tab; lower indices stand on the first tab.
constexpr int kFirstAdvanced = 19;
constexpr int kSummary = 18;
// Option indices that get a combo box beside their button: the interval width and the hot/cold
// period.
constexpr int kInterval = 12;
constexpr int kHot = 19;

// The engine yields once per draw; letting events run that often would cost
// more than the table itself, so pending events run at most every 50 ms.
class ThrottledYield : public Progress
{
public:
    explicit ThrottledYield(Progress& inner) : m_inner(inner) { m_clock.start(); }
    bool yield() override
    {
        // Inside the 50 ms window the build goes on without running events, and true is returned.
        // After that, the inner progress decides and the clock starts again.
        if (m_clock.elapsed() < 50)
            return true;
        m_clock.restart();
        return m_inner.yield();
    }

private:
    Progress& m_inner;
    QElapsedTimer m_clock;
};

} // namespace

frmAnaGrid::frmAnaGrid(QWidget* parent) : QWidget(parent), m_db(std::make_unique<DrawDatabase>())
{
    setObjectName(QStringLiteral("frmAnaGrid"));
    setWindowTitle(QStringLiteral("综合分析表格"));
    resize(782, 569);
    buildControls();

    // The range lists are made from m_playDraws, so the draws must be read first.
    loadPlayDraws();
    hourglass::Scope hourglass;
    fillRangeLists();
    // Interval widths 2..5, with 3 preselected; hot periods 6..12, with 7 preselected.
    cboInterval->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    cboInterval->setCurrentIndex(1);
    for (int v = 6; v <= 12; ++v)
        cboHot->addItem(QString::number(v));
    cboHot->setCurrentIndex(1);

    // The summary header stands until a table replaces it, so an empty play
    // still shows what the window is about.
    fillAnalysisGrid(*MSFG1, ana::ShowSummaryTable(ana::AnalysisInput{}).table);
    // Redraw stays off through the first build so the grid paints once, after the summary table is
    // in.
    MSFG1->setRedraw(false);
    Option1[kSummary]->setChecked(true);
    Option1_Click(kSummary);
    MSFG1->setRedraw(true);
    SSTab1->setCurrentIndex(0);
}

frmAnaGrid::~frmAnaGrid() = default;

void frmAnaGrid::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(2);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Each toolbar action's objectName is its key, which both the click handler and toolButton
    // look up.
    auto addButton = [this](const char* caption, const char* key, const char* tip, QStyle::StandardPixmap icon) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(icon), QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(key));
        a->setToolTip(QString::fromUtf8(tip));
        // Refused while a table is being built, and shown so.
        WindowWork::markCommand(a);
        connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] { Toolbar1_ButtonClick(k); });
    };
    addButton("刷新", "refresh", "刷新分析结果", QStyle::SP_BrowserReload);
    addButton("查找", "find", "查找号码", QStyle::SP_FileDialogContentsView);
    addButton("导出", "export", "导出至文件", QStyle::SP_DialogSaveButton);
    addButton("打印", "print", "打印", QStyle::SP_FileIcon);
    Toolbar1->addSeparator();
    addButton("关闭", "close", "关闭当前窗口", QStyle::SP_DialogCloseButton);
    // The find dialog belongs to its own builder; its button works once it is registered.
    toolButton(QStringLiteral("find"))->setEnabled(WindowRegistry::instance().hasDialog(kFindDialog));
    root->addWidget(Toolbar1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(3, 0, 3, 3);
    auto* left = new QVBoxLayout;

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* range = new QGridLayout(Frame1);
    range->setContentsMargins(6, 6, 6, 6);
    auto rangeBox = [this, range](const char* name, const char* label, int row) {
        auto* l = new QLabel(QString::fromUtf8(label), Frame1);
        // The row offset gives the labels the names Label1_3 and Label1_4.
        l->setObjectName(QStringLiteral("Label1_%1").arg(row + 3));
        auto* box = new QComboBox(Frame1);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(20);
        // Enter passes the digit filter and rebuilds (eventFilter).
        box->installEventFilter(this);
        installDigitKeyFilter(box, digitkeys::Enter::Passes);
        l->setBuddy(box);
        range->addWidget(l, row, 0);
        range->addWidget(box, row, 1);
        return box;
    };
    txtStart = rangeBox("txtStart", "起始期号", 0);
    txtEnd = rangeBox("txtEnd", "终止期号", 1);
    left->addWidget(Frame1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    QWidget* pages[2] = {new QWidget, new QWidget};
    QVBoxLayout* pageLayouts[2] = {new QVBoxLayout(pages[0]), new QVBoxLayout(pages[1])};
    for (QVBoxLayout* l : pageLayouts) {
        l->setContentsMargins(8, 6, 4, 4);
        l->setSpacing(0);
    }
    for (int i = 0; i < kOptions; ++i) {
        // Indices 0..18 go to the first tab and 19..29 to the second.
        const int page = i < kFirstAdvanced ? 0 : 1;
        auto* b = new QRadioButton(QString::fromUtf8(kCaptions[i]), pages[page]);
        b->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Indices without a registered builder stay disabled, so a click can never reach a missing
        // builder.
        b->setEnabled(ana::AnalysisRegistry::instance().has(i));
        Option1[std::size_t(i)] = b;
        m_group->addButton(b, i);
        if (i == kInterval || i == kHot) {
            auto* combo = new QComboBox(pages[page]);
            combo->setObjectName(i == kInterval ? QStringLiteral("cboInterval") : QStringLiteral("cboHot"));
            combo->setToolTip(i == kInterval ? QStringLiteral("区间段值")
                                             : QStringLiteral("取近多少期数据进行冷热分析"));
            combo->setFixedWidth(46);
            (i == kInterval ? cboInterval : cboHot) = combo;
            auto* line = new QHBoxLayout;
            line->setSpacing(4);
            line->addWidget(b);
            line->addWidget(combo);
            line->addStretch(1);
            pageLayouts[page]->addLayout(line);
        } else {
            pageLayouts[page]->addWidget(b);
        }
        // The first tab's buttons share its height evenly, one slot each;
        // the second tab's stand one below the other from the top.
        if (page == 0)
            pageLayouts[page]->addStretch(1);
    }
    // Only cboInterval handles Enter; Enter in cboHot does not start a rebuild.
    cboInterval->installEventFilter(this);
    installDigitKeyFilter(cboInterval, digitkeys::Enter::Passes);
    pageLayouts[1]->addStretch(1);
    SSTab1->addTab(new OptionColumn(pages[0], QStringLiteral("SSTab1_scroll_0"), SSTab1), QStringLiteral("常规分析"));
    SSTab1->addTab(new OptionColumn(pages[1], QStringLiteral("SSTab1_scroll_1"), SSTab1), QStringLiteral("高级分析"));
    left->addWidget(SSTab1, 1);
    body->addLayout(left);

    MSFG1 = new FlexGrid(this);
    MSFG1->setObjectName(QStringLiteral("MSFG1"));
    MSFG1->setFixedCols(0);
    body->addWidget(MSFG1, 1);
    root->addLayout(body, 1);

    connect(m_group, &QButtonGroup::idClicked, this, &frmAnaGrid::Option1_Click);
    connect(MSFG1, &FlexGrid::rightPressed, this, [this](const QPoint& pos) { ShowGridPopup(MSFG1, pos, false); });
}

QAction* frmAnaGrid::toolButton(const QString& key) const
{
    // Actions made by addAction are direct children of the toolbar, so a search on the key's
    // objectName finds them.
    return Toolbar1->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

void frmAnaGrid::loadPlayDraws()
{
    // On a read failure the old draws are dropped, so the range lists and the blank-box defaults
    // come up empty.
    if (std::optional<Draws> all = m_db->allDraws(gTableName)) {
        m_playDraws = std::move(*all);
    } else {
        m_playDraws.clear();
        MessageBox::show(this, QStringLiteral("错误信息"), m_db->lastError(), MessageBox::Icon::Exclamation);
    }
}

void frmAnaGrid::fillRangeLists()
{
    QStringList issues;
    issues.reserve(qsizetype(m_playDraws.size()));
    for (const Draw& d : m_playDraws)
        issues << QString::number(d.issue);
    txtStart->clear();
    txtEnd->clear();
    txtStart->addItems(issues);
    txtEnd->addItems(issues);
    // With no draws, both boxes stay empty and nothing is selected.
    if (issues.isEmpty())
        return;
    txtStart->setCurrentIndex(0);
    // The start box shows openingStart's text only when it differs from the first issue; otherwise
    // the selected item already shows it.
    const QString start = issuerange::openingStart(issues.first());
    if (start != issues.first())
        txtStart->setEditText(start);
    txtEnd->setCurrentIndex(int(issues.size()) - 1);
}

int frmAnaGrid::CheckRange()
{
    using namespace issuerange;
    // A blank box stands for the play's first or last issue, whatever the
    // last range query held.
    std::optional<IssueSpan> play;
    // Without draws, play stays empty, and checkRange has no issues to fill blank boxes with.
    if (!m_playDraws.empty())
        play = IssueSpan{m_playDraws.front().issue, m_playDraws.back().issue};
    const RangeCheck check = checkRange(txtStart->currentText(), txtEnd->currentText(), std::nullopt, play);
    // Filled values are written back so the user sees which issues the blanks stood for.
    if (check.startFilled)
        txtStart->setEditText(QString::number(*check.start));
    if (check.endFilled)
        txtEnd->setEditText(QString::number(*check.end));
    if (check.fault == RangeFault::None) {
        StartIssue = *check.start;
        EndIssue = *check.end;
        return 0;
    }
    MessageBox::notice(this, rangeMessage(check.fault));
    // The fault chooses the focus: a bad start goes to the start box, no draws to neither box, and
    // every other fault to the end box.
    QComboBox* focus = check.fault == RangeFault::BadStart  ? txtStart
                       : check.fault == RangeFault::NoDraws ? nullptr
                                                            : txtEnd;
    if (focus) {
        focus->setFocus();
        // For an end before the start, the text is left unselected and only the focus moves.
        if (check.fault != RangeFault::EndBeforeStart)
            focus->lineEdit()->selectAll();
    }
    return 1;
}

std::optional<Draw> frmAnaGrid::drawByIssue(int issue)
{
    std::optional<Draws> found = m_db->oneDraw(gTableName, issue);
    // A failed query and an issue with no record both give nullopt.
    if (!found || found->empty())
        return std::nullopt;
    return found->front();
}

bool frmAnaGrid::runBuilder(int index, Progress& progress)
{
    const ana::AnalysisRegistry& reg = ana::AnalysisRegistry::instance();
    // CheckRange has already shown its own message, so a bad range just returns and leaves the
    // grid as it was.
    if (!reg.has(index) || CheckRange() != 0)
        return false;
    std::optional<Draws> range = m_db->drawsInRange(gTableName, StartIssue, EndIssue);
    if (!range) {
        MessageBox::show(this, QStringLiteral("错误信息"), m_db->lastError(), MessageBox::Icon::Exclamation);
        return false;
    }
    m_rangeDraws = std::move(*range);
    // If no draw in the range has the play's digit count, the query's result is not shown; the old
    // table stays.
    if (ana::usableDraws(m_rangeDraws, positionCount()).empty()) {
        MessageBox::notice(this, QStringLiteral("没有找到对应数据"));
        return false;
    }

    // The throttle lives only during this call, and in.progress points at it only while reg.run
    // executes.
    ThrottledYield yield(progress);
    ana::AnalysisInput in;
    in.draws = m_rangeDraws;
    in.noNum = positionCount();
    in.startIssue = StartIssue;
    in.endIssue = EndIssue;
    in.intervalText = cboInterval->currentText();
    in.hotText = cboHot->currentText();
    in.playName = gTableName;
    in.showTry = gShowTry != 0;
    // The builder can read single draws by issue through the database, beyond the queried range.
    in.drawByIssue = [this](int issue) { return drawByIssue(issue); };
    in.progress = &yield;
    const ana::AnalysisResult res = reg.run(index, in);
    // The table is shown even when the builder failed; its message and focus control come after.
    fillAnalysisGrid(*MSFG1, res.table);
    if (res.failed()) {
        MessageBox::notice(this, res.message);
        // The builder names a control by objectName; an unknown name moves no focus.
        if (QWidget* w = findChild<QWidget*>(res.focusControl))
            w->setFocus();
    }
    return true;
}

void frmAnaGrid::Option1_Click(int index)
{
    if (index < 0 || index >= kOptions)
        return;
    // A click while a table is being built (its events run meanwhile) is refused.
    if (m_building >= 0) {
        // The exclusive group has already checked the clicked button; checking the one being built
        // again keeps the selection matched to the table.
        Option1[std::size_t(m_building)]->setChecked(true);
        return;
    }
    m_building = index;
    hourglass::Scope pointer;
    MSFG1->setCol(1);
    MSFG1->setColSel(1);
    const bool redraw = MSFG1->redraw();
    MSFG1->setRedraw(false);
    {
        // The wait message without a bar, painted once before the work starts.
        WaitProgress wait(this);
        wait.start(0);
        runBuilder(index, wait);
        // Only the last 23 rows are scrolled into view; with 100 rows the top row becomes 77.
        if (MSFG1->rows() > 23)
            MSFG1->setTopRow(MSFG1->rows() - 23);
    }
    // The closed wait window leaves the activation where the build began.
    if (isVisible() && !QApplication::activeWindow())
        window()->activateWindow();
    MSFG1->setRedraw(redraw);
    pointer.end();
    // m_building is cleared last, so nothing can start a new build before the grid's redraw state
    // is restored.
    m_building = -1;
}

void frmAnaGrid::chkSpecial_Click()
{
    // Enter in a box while a table is being built is refused like a click.
    if (m_building >= 0)
        return;
    hourglass::Scope pointer;
    const bool redraw = MSFG1->redraw();
    MSFG1->setRedraw(false);
    // The checked option is rebuilt. If none is checked, nothing happens apart from the pointer
    // and redraw toggling.
    for (int i = 0; i < kOptions; ++i) {
        if (Option1[std::size_t(i)]->isChecked()) {
            Option1_Click(i);
            break;
        }
    }
    MSFG1->setRedraw(redraw);
}

void frmAnaGrid::ExportGrid()
{
    ExportGridFile(this, *MSFG1);
}

void frmAnaGrid::Toolbar1_ButtonClick(const QString& key)
{
    if (m_building >= 0)
        return;
    if (key == QLatin1String("refresh")) {
        const LoopGuard guard(this);
        loadPlayDraws();
        // loadPlayDraws can show a message box; if the window went away while it was open, it is
        // not touched again.
        if (guard.gone())
            return;
        hourglass::Scope pointer;
        chkSpecial_Click();
    } else if (key == QLatin1String("find")) {
        if (WindowRegistry::instance().hasDialog(kFindDialog))
            WindowRegistry::instance().runDialog(kFindDialog, this);
    } else if (key == QLatin1String("export")) {
        ExportGrid();
    } else if (key == QLatin1String("print")) {
        // The preview reads what to print from these globals, so both are set before it opens.
        gPrintChart = false;
        gPopupGrid = MSFG1;
        ShowPrintPreview();
    } else if (key == QLatin1String("close")) {
        WindowRegistry& reg = WindowRegistry::instance();
        // A window the registry knows as this name is closed through the registry; any other
        // instance closes itself.
        if (reg.find(objectName()) == this)
            reg.closeChild(objectName());
        else
            close();
    }
}

bool frmAnaGrid::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter in either range box rebuilds the selected analysis and is consumed, so the combo
        // box does not act on it.
        if (enter && (watched == txtStart || watched == txtEnd)) {
            chkSpecial_Click();
            return true;
        }
        // Enter in the interval box rebuilds only while the interval analysis is selected, but it
        // is always consumed.
        if (enter && watched == cboInterval) {
            if (Option1[kInterval]->isChecked())
                chkSpecial_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmAnaGrid::closeEvent(QCloseEvent* e)
{
    // Closing mid-build is ignored, because the build still uses the window's controls and grid.
    if (m_building >= 0) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
