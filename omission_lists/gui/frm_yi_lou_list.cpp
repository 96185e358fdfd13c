/*
 * The omission-list window: a period box and a type choice, one radio button per catalogued list
 * spread over three tabs, and a grid that shows the chosen list. A list click or the refresh
 * command resolves the period against the draws loaded once in the constructor, fills a
 * ListRequest and has ListCatalogue build the rows, which FillOmissionGrid writes into the grid.
 * m_building records the list being built; while it is set, list clicks and toolbar commands are
 * refused, because the wait message lets events run.
 */
#include "omission_lists/gui/frm_yi_lou_list.h"

#include "app/core/globals.h"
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
#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/gui/omission_grid.h"
#include "store/core/draw_database.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Used both as the object name and as the key under which the window registry holds this window.
const QString kName = QStringLiteral("frmYiLouList");

QString numberText(int i)
{
    return QString::number(i);
}

} // namespace

// The toolbar, frame and tabs are built before the grid and the layout that places them. The draws
// must be loaded before Option1_Click(0) builds the first list.
frmYiLouList::frmYiLouList(QWidget* parent) : QWidget(parent)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("遗漏列表"));

    buildToolbar();
    buildFrame();
    buildTabs();

    MSFG1 = new FlexGrid(this);
    MSFG1->setObjectName(QStringLiteral("MSFG1"));
    MSFG1->setFixedRows(1);
    MSFG1->setFixedCols(0);
    SetUpOmissionGrid(*MSFG1);

    // The toolbar across the top; below it the choices in a column on the
    // left and the grid taking the rest.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(Toolbar1);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(3, 3, 3, 3);
    auto* choices = new QVBoxLayout;
    choices->addWidget(Frame1);
    choices->addWidget(SSTab1, 1);
    body->addLayout(choices);
    body->addWidget(MSFG1, 1);
    root->addLayout(body, 1);
    connect(MSFG1, &FlexGrid::rightPressed, this, [this](const QPoint& pos) { ShowGridPopup(MSFG1, pos, false); });

    // Form Load: the active play's draws are read once, for the window's life.
    DrawDatabase db;
    // If the database is not open or the read yields nothing, the window works on an empty draw
    // list and every list is built over no draws.
    m_draws = db.isOpen() ? db.allDraws(gTableName).value_or(Draws{}) : Draws{};

    // setChecked does not emit idClicked, so the first list is built by a direct call; the check
    // also makes checkedId 0 for a later refresh.
    Option1[0]->setChecked(true);
    Option1_Click(0);
    SSTab1->setCurrentIndex(0);
}

frmYiLouList::~frmYiLouList() = default;

void frmYiLouList::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar1->setIconSize(QSize(16, 16));
    struct Button
    {
        const char* key;
        const char* caption;
        const char* tip;
        QStyle::StandardPixmap icon;
    };
    // An entry with a null key stands for a separator; its icon is never used.
    const Button buttons[] = {
        {"refresh", "刷新", "刷新分析结果", QStyle::SP_BrowserReload},
        {"export", "导出", "导出至文件", QStyle::SP_DialogSaveButton},
        {"print", "打印", "打印", QStyle::SP_FileDialogDetailedView},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"close", "关闭", "关闭当前窗口", QStyle::SP_DialogCloseButton},
    };
    for (const Button& b : buttons) {
        if (!b.key) {
            Toolbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(b.tip));
        // Refused while a list is being built, and shown so.
        WindowWork::markCommand(a);
        // key is captured by value, so each action passes its own key.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void frmYiLouList::buildFrame()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(2);

    Label1_0 = new QLabel(QStringLiteral("期数"), Frame1);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    grid->addWidget(Label1_0, 0, 0);

    cboLS = new QComboBox(Frame1);
    cboLS->setObjectName(QStringLiteral("cboLS"));
    // Editable with NoInsert: a period typed into the box is not added to its list of choices.
    cboLS->setEditable(true);
    cboLS->setInsertPolicy(QComboBox::NoInsert);
    cboLS->addItem(QStringLiteral("全部"));
    for (int p = 10; p <= 100; p += 10)
        cboLS->addItem(numberText(p));
    for (int p = 200; p <= 1000; p += 100)
        cboLS->addItem(numberText(p));
    // The box starts at 全部, so the first list covers all draws.
    cboLS->setEditText(QStringLiteral("全部"));
    installDigitKeyFilter(cboLS);
    grid->addWidget(cboLS, 0, 1);

    // Two by two below the period.
    m_typeGroup = new QButtonGroup(this);
    const char* const types[] = {"全部", "组六", "组三", "豹子"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(types[i]), Frame1);
        b->setObjectName(QStringLiteral("opType_") + numberText(i));
        grid->addWidget(b, 1 + i / 2, i % 2);
        // The button ids 0 to 3 are the indices typeIndex returns and the build passes on as
        // req.typeIndex.
        m_typeGroup->addButton(b, i);
        opType[std::size_t(i)] = b;
    }
    opType[0]->setChecked(true);
}

void frmYiLouList::buildTabs()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);
    // Three tabs side by side in the width of the buttons.
    SSTab1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    QWidget* pages[3];
    QVBoxLayout* columns[3];
    for (int t = 0; t < 3; ++t) {
        pages[t] = new QWidget;
        pages[t]->setObjectName(QStringLiteral("SSTab1_page_") + numberText(t));
        columns[t] = new QVBoxLayout(pages[t]);
        columns[t]->setContentsMargins(8, 6, 4, 6);
        columns[t]->setSpacing(2);
    }

    // One group over the three pages: exactly one list is selected. A click
    // on the selected button builds its list again.
    m_listGroup = new QButtonGroup(this);
    m_listGroup->setExclusive(true);
    const omission::ListCatalogue& lists = omission::ListCatalogue::instance();
    for (int i = 0; i < omission::kListCount; ++i) {
        // Lists 0 to 19 go on the first tab, 20 to 39 on the second and the rest on the third.
        const int t = i < 20 ? 0 : (i < 40 ? 1 : 2);
        auto* b = new QRadioButton(omission::listCaption(i), pages[t]);
        b->setObjectName(QStringLiteral("Option1_") + numberText(i));
        // A button whose index has no builder in the catalogue is shown but cannot be clicked.
        b->setEnabled(lists.has(i));
        m_listGroup->addButton(b, i);
        Option1[std::size_t(i)] = b;
        // The first two pages spread their twenty buttons evenly over the
        // page's height; the third keeps its buttons at the top.
        if (t < 2 && i % 20 != 0)
            columns[t]->addStretch(1);
        columns[t]->addWidget(b);
    }
    connect(m_listGroup, &QButtonGroup::idClicked, this, &frmYiLouList::Option1_Click);

    const char* const positions[] = {"百位", "十位", "个位"};
    // Only the initial choices; the current text of each chooser is copied into req.choosers at
    // every build.
    const char* const defaults[] = {"大小", "奇偶", "奇偶"};
    auto* choosers = new QGridLayout;
    choosers->setContentsMargins(0, 10, 0, 0);
    for (int p = 0; p < 3; ++p) {
        Label3[std::size_t(p)] = new QLabel(QString::fromUtf8(positions[p]), pages[2]);
        Label3[std::size_t(p)]->setObjectName(QStringLiteral("Label3_") + numberText(p));
        auto* c = new QComboBox(pages[2]);
        c->setObjectName(QStringLiteral("cboYL_") + numberText(p));
        c->addItems({QStringLiteral("大小"), QStringLiteral("奇偶"), QStringLiteral("质合")});
        c->setCurrentText(QString::fromUtf8(defaults[p]));
        cboYL[std::size_t(p)] = c;
        choosers->addWidget(Label3[std::size_t(p)], p, 0);
        choosers->addWidget(c, p, 1);
    }
    columns[2]->addLayout(choosers);
    columns[2]->addStretch(1);

    const char* const titles[] = {"遗一", "遗二", "遗三"};
    for (int t = 0; t < 3; ++t) {
        SSTab1->addTab(new OptionColumn(pages[t], QStringLiteral("SSTab1_scroll_") + numberText(t), SSTab1),
                       QString::fromUtf8(titles[t]));
    }
}

int frmYiLouList::typeIndex() const
{
    for (int i = 0; i < 4; ++i)
        if (opType[std::size_t(i)]->isChecked())
            return i;
    // Returns -1 only when no type button is checked.
    return -1;
}

int frmYiLouList::selectedList() const
{
    // checkedId is -1 when no button is checked; Option1_Click then ignores the index and refresh
    // does nothing.
    return m_listGroup->checkedId();
}

void frmYiLouList::Option1_Click(int index)
{
    if (index < 0 || index >= omission::kListCount)
        return;
    // A click while a list is being built (its wait message lets events run)
    // is refused, and the list being built stays selected.
    if (m_building >= 0) {
        // By now the group has moved the check to the clicked button, so the check is put back on
        // the list being built.
        Option1[std::size_t(m_building)]->setChecked(true);
        return;
    }
    const int type = typeIndex();
    hourglass::Scope pointer;
    const omission::PeriodChoice period = omission::periodBelowOneMeansAll(cboLS->currentText(), int(m_draws.size()));
    if (period.empty) {
        // cboLS is focused only if the guard reports the window still there once the notice has
        // closed.
        const LoopGuard guard(this);
        MessageBox::notice(this, QStringLiteral("分析期数不能为空！"));
        if (!guard.gone())
            cboLS->setFocus();
        return;
    }
    // For example, with 500 draws, "800", "abc" and "0" are all rewritten as 全部, while "50" stays
    // as typed and takes the latest 50 draws.
    if (period.showAll)
        cboLS->setEditText(QStringLiteral("全部"));

    // Set only after the early returns above, so those leave it at -1; it is cleared only once the
    // grid is filled.
    m_building = index;
    WindowWork work(this);
    // Redraw stays off while the grid is set up again and filled, and is switched back on only
    // after the fill.
    MSFG1->setColSel(1);
    MSFG1->setCol(1);
    MSFG1->setRedraw(false);
    SetUpOmissionGrid(*MSFG1);

    // The wait message paints once; the list is then built without yielding.
    WaitProgress wait(nullptr);
    wait.start(0);

    omission::ListRequest req;
    req.draws = &m_draws;
    req.period = period.bounds;
    // The type and the choosers are read from the controls at build time, so a change to them
    // takes effect only at the next build.
    req.typeIndex = type;
    req.noNum = gNoNum;
    for (int p = 0; p < 3; ++p)
        req.choosers[std::size_t(p)] = cboYL[std::size_t(p)]->currentText();
    // The catalogue builds the whole row set first; only then is it written into the grid.
    FillOmissionGrid(*MSFG1, omission::ListCatalogue::instance().build(index, req));

    MSFG1->setRedraw(true);
    wait.finish();
    pointer.end();
    // Cleared last, so list clicks and toolbar commands are accepted again only after the grid is
    // complete.
    m_building = -1;
}

void frmYiLouList::Toolbar1_ButtonClick(const QString& key)
{
    // The grid is half made while a list is being built.
    if (m_building >= 0)
        return;
    if (key == u"refresh") {
        // Rebuilds the checked list with the current period, type and choosers.
        Option1_Click(selectedList());
    } else if (key == u"export") {
        ExportGrid();
    } else if (key == u"print") {
        gPrintChart = false;
        // The preview is given the grid to print through these globals, which are set just before
        // it is opened.
        gPopupGrid = MSFG1;
        ShowPrintPreview();
    } else if (key == u"close") {
        WindowRegistry& reg = WindowRegistry::instance();
        // If the registry holds this window under kName, it is closed through the registry;
        // otherwise it is closed directly.
        if (reg.find(kName) == this)
            reg.closeChild(kName);
        else
            close();
    }
}

void frmYiLouList::ExportGrid()
{
    // The file is a snapshot of the grid, written in one piece; the export
    // leaves the last cell current.
    const LoopGuard guard(this);
    // The last cell becomes current only when the export reports success and the guard reports the
    // window still there.
    if (ExportGridFile(this, *MSFG1) && !guard.gone()) {
        MSFG1->setRow(MSFG1->rows() - 1);
        MSFG1->setCol(MSFG1->cols() - 1);
    }
}
