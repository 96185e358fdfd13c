/*
 * Lists the plays with their digit counts and lets the user add a play, delete one, or make one
 * the active play. m_plays mirrors the database list, and the grid model reads it through two
 * lambdas. m_current is the selected row or -1, and the delete and activate actions start from it.
 * Activating writes the play to the settings and to gTableName and gNoNum, emits playActivated and
 * closes. Every way of ending the dialog stores the try-number check box through done.
 */
#include "store/gui/frm_setup.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/core/settings.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "store/core/play_name.h"
#include "store/gui/frm_setup_add.h"
#include "store/gui/record_grid.h"
#include "store/gui/record_grid_model.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

frmSetup::frmSetup(QWidget* parent) : QDialog(parent)
{
    // The reading windows are closed first, so they read the new play's
    // draws when they open again.
    UnloadAnaForms();

    Toolbar1 = setUpRecordDialog(this, QStringLiteral("frmSetup"), QStringLiteral("玩法设置"));
    addToolButton(Toolbar1, QStringLiteral("增加"), QStringLiteral("add"), QStringLiteral("增加记录"));
    addToolButton(Toolbar1, QStringLiteral("删除"), QStringLiteral("del"), QStringLiteral("删除当前记录"));
    addToolButton(Toolbar1, QStringLiteral("激活"), QStringLiteral("active"), QStringLiteral("激活对应的玩法"));
    addToolButton(Toolbar1, QStringLiteral("关闭"), QStringLiteral("close"), QStringLiteral("关闭当前窗口"));
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) { toolbarClick(a->objectName()); });

    DataGrid1 = makeRecordGrid(this, QStringLiteral("DataGrid1"));
    m_model = new RecordGridModel(
        {QStringLiteral("名称"), QStringLiteral("号码数")}, [this] { return int(m_plays.size()); },
        [this](int row, int col) {
            const Play& p = m_plays[std::size_t(row)];
            // Column 0 shows the name; every other column shows the digit count.
            return col == 0 ? p.name : QString::number(p.noNum);
        },
        this);
    DataGrid1->setModel(m_model);
    DataGrid1->setColumnWidth(0, 200);
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = DataGrid1->selectionModel()->selectedRows();
        // An empty selection leaves no current play, and then delete and activate do nothing.
        m_current = rows.isEmpty() ? -1 : rows.first().row();
    });

    Label1 = new QLabel(QStringLiteral("当前玩法："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblActive = new QLabel(this);
    lblActive->setObjectName(QStringLiteral("lblActive"));
    QFont bold = lblActive->font();
    bold.setBold(true);
    lblActive->setFont(bold);
    chkShowTry = new QCheckBox(QStringLiteral("显示试机号"), this);
    chkShowTry->setObjectName(QStringLiteral("chkShowTry"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(lblActive, 1);
    bottom->addWidget(chkShowTry);
    layOutRecordDialog(this, Toolbar1, DataGrid1)->addLayout(bottom);
    setFixedSize(380, 300);

    // When the play list cannot be read, the grid stays empty.
    if (auto list = m_db.plays())
        m_plays = std::move(*list);
    m_model->refresh();
    lblActive->setText(gTableName);
    // The active play's row is current; without one, no row is.
    int active = -1;
    // The first row whose name equals the active play's name becomes current.
    for (int i = 0; i < int(m_plays.size()); ++i) {
        if (m_plays[std::size_t(i)].name == gTableName) {
            active = i;
            break;
        }
    }
    setCurrentRow(active);
    // Only a stored value of 1 checks the box.
    chkShowTry->setChecked(gShowTry == 1);
}

frmSetup::~frmSetup() = default;

void frmSetup::setCurrentRow(int row)
{
    // Any row outside the list, including -1, leaves no play current.
    m_current = (row >= 0 && row < int(m_plays.size())) ? row : -1;
    showCurrent();
}

void frmSetup::showCurrent()
{
    showGridRow(DataGrid1, m_current);
}

void frmSetup::toolbarClick(const QString& key)
{
    if (key == QLatin1String("add")) {
        ModalDialog<frmSetupAdd> dlg(*this);
        dlg.exec();
    } else if (key == QLatin1String("del")) {
        DeletePlay();
    } else if (key == QLatin1String("active")) {
        ActivatePlay();
    } else if (key == QLatin1String("close")) {
        close();
    }
}

// The play joins the end of the list and becomes current only when the database created it. Any
// other result leaves the list as it was and is returned for the caller to report.
DrawDatabase::WriteResult frmSetup::addPlay(const QString& name, int noNum)
{
    const auto result = m_db.createPlay(name, noNum);
    if (result == DrawDatabase::WriteResult::Ok) {
        m_plays.push_back({name, noNum});
        m_model->refresh();
        setCurrentRow(int(m_plays.size()) - 1);
    }
    return result;
}

void frmSetup::ActivatePlay()
{
    if (m_current < 0)
        return;
    const Play play = m_plays[std::size_t(m_current)];
    const LoopGuard guard(this);
    if (MessageBox::show(this, QStringLiteral("系统提示"),
                         QStringLiteral("确认要激活") + play.name + QStringLiteral(" 吗？"),
                         MessageBox::Icon::Exclamation, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes ||
        guard.gone())
        return;
    settings::write(QStringLiteral("Setup"), QStringLiteral("TableName"), play.name);
    settings::write(QStringLiteral("Setup"), QStringLiteral("NoNum"), QString::number(play.noNum));
    lblActive->setText(play.name);
    gTableName = play.name;
    // The digit count goes through rt::toInt16; a value it cannot convert gives 0.
    gNoNum = rt::toInt16(double(play.noNum)).value_or(0);
    // Sent after the globals change, so receivers read the new play.
    emit playActivated();
    close();
}

void frmSetup::DeletePlay()
{
    if (m_current < 0)
        return;
    const int row = m_current;
    const QString name = m_plays[std::size_t(row)].name;
    if (isReservedPlay(name)) {
        MessageBox::notice(this, QStringLiteral("福彩3D为系统保留玩法，不能删除！"));
        return;
    }
    // The active play's table is what every window reads: it stays.
    if (name.compare(gTableName, Qt::CaseInsensitive) == 0) {
        MessageBox::notice(this, QStringLiteral("当前玩法正在使用，不能删除！"));
        return;
    }
    const LoopGuard guard(this);
    if (MessageBox::show(this, QStringLiteral("系统提示"),
                         QStringLiteral("确认要删除") + name + QStringLiteral("对应的所有数据吗？"),
                         MessageBox::Icon::Exclamation, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes ||
        guard.gone())
        return;
    QStringList failures;
    // failures collects the messages of a failed delete. Each is shown in turn, stopping if the
    // window goes away.
    if (!m_db.deletePlay(name, &failures)) {
        // Nothing was removed: the table and the row stay together.
        for (const QString& f : failures) {
            MessageBox::show(this, QStringLiteral("错误信息"), f, MessageBox::Icon::Exclamation);
            if (guard.gone())
                return;
        }
        return;
    }
    m_plays.erase(m_plays.begin() + row);
    m_model->refresh();
    // The following row becomes current, or the last one when it was the last.
    setCurrentRow(std::min(row, int(m_plays.size()) - 1));
}

void frmSetup::done(int result)
{
    // accept, reject and closing the window all pass through done, so the check box is saved
    // however the dialog ends.
    gShowTry = chkShowTry->isChecked() ? 1 : 0;
    settings::write(QStringLiteral("Setup"), QStringLiteral("ShowTry"),
                    gShowTry ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::done(result);
}
