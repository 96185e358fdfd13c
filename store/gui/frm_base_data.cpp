/*
 * Shows every draw record of the active play in a grid over a DrawRecordSet, with toolbar buttons
 * that add, modify, delete, clear and export. The grid model reads its row count and cells
 * straight from m_records through two lambdas. After any change, recordsChanged must run to
 * refresh the model, select the current row again and update the count label. Selecting a grid row
 * moves the set's current record. The record dialog writes through records() and calls
 * recordsChanged itself. After each message box the code checks that the window still exists
 * before touching it.
 */
#include "store/gui/frm_base_data.h"

#include "app/core/globals.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "store/gui/draw_export.h"
#include "store/gui/frm_base_data_add.h"
#include "store/gui/record_grid.h"
#include "store/gui/record_grid_model.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Column widths are given in twips: 15 twips to the pixel.
constexpr int twips(int t)
{
    // Integer division truncates: twips(1000) is 66 pixels and twips(500) is 33.
    return t / 15;
}
} // namespace

// m_records is built over m_db, which is declared before it and so is constructed first.
frmBaseData::frmBaseData(QWidget* parent) : QDialog(parent), m_records(m_db, gTableName)
{
    // The reading windows are closed first, so they read the changed draws
    // when they open again.
    UnloadAnaForms();

    Toolbar1 = setUpRecordDialog(this, QStringLiteral("frmBaseData"), QStringLiteral("基本数据"));
    addToolButton(Toolbar1, QStringLiteral("增加"), QStringLiteral("add"), QStringLiteral("增加记录"));
    addToolButton(Toolbar1, QStringLiteral("修改"), QStringLiteral("modify"), QStringLiteral("修改记录"));
    addToolButton(Toolbar1, QStringLiteral("删除"), QStringLiteral("del"), QStringLiteral("删除记录"));
    addToolButton(Toolbar1, QStringLiteral("清空"), QStringLiteral("delall"), QStringLiteral("清空所有数据"));
    Toolbar1->addSeparator();
    addToolButton(Toolbar1, QStringLiteral("导出"), QStringLiteral("export"), QStringLiteral("导出至文件"));
    addToolButton(Toolbar1, QStringLiteral("关闭"), QStringLiteral("close"), QStringLiteral("关闭当前窗口"));
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
        // An action without an object name carries no key and is ignored.
        if (!a->objectName().isEmpty())
            toolbarClick(a->objectName());
    });

    DataGrid1 = makeRecordGrid(this, QStringLiteral("DataGrid1"));
    m_model = new RecordGridModel(
        {QStringLiteral("  期  数  "), QStringLiteral("开奖号码"), QStringLiteral("机号"), QStringLiteral("球号"),
         QStringLiteral("试机号")},
        [this] { return m_records.count(); },
        [this](int row, int col) {
            // The cell lambda gives text for every column: column 0 turns the integer issue into
            // text, and any column past 3 shows the trial number.
            const Draw& d = m_records.at(row);
            switch (col) {
            case 0:
                return QString::number(d.issue);
            case 1:
                return d.number;
            case 2:
                return d.machine;
            case 3:
                return d.ballSet;
            default:
                return d.trial;
            }
        },
        this);
    DataGrid1->setModel(m_model);
    // These come to 66, 66, 33, 33 and 66 pixels.
    const int widths[] = {twips(1000), twips(1000), twips(500), twips(500), twips(1000)};
    for (int c = 0; c < 5; ++c)
        DataGrid1->setColumnWidth(c, widths[c]);
    DataGrid1->horizontalHeader()->setMinimumSectionSize(twips(500));
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = DataGrid1->selectionModel()->selectedRows();
        // Only the first selected row becomes current. An empty selection leaves the current
        // record where it was, but the count is still shown again.
        if (!rows.isEmpty())
            m_records.setCurrent(rows.first().row());
        ShowRecordCount();
    });

    lblNum = new QLabel(this);
    lblNum->setObjectName(QStringLiteral("lblNum"));
    QPalette pal = lblNum->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblNum->setPalette(pal);

    layOutRecordDialog(this, Toolbar1, DataGrid1)->addWidget(lblNum);
    setFixedSize(340, 420);

    // A table that cannot be read shows as empty; nothing is reported.
    m_records.open();
    // Fills the grid from whatever open read and selects the current record.
    recordsChanged();
}

frmBaseData::~frmBaseData() = default;

void frmBaseData::ShowRecordCount()
{
    lblNum->setText(QStringLiteral("共有") + QString::number(m_records.count()) + QStringLiteral("期记录"));
}

void frmBaseData::recordsChanged()
{
    m_model->refresh();
    showCurrent();
    ShowRecordCount();
}

void frmBaseData::showCurrent()
{
    showGridRow(DataGrid1, m_records.current());
}

void frmBaseData::toolbarClick(const QString& key)
{
    if (key == QLatin1String("add")) {
        // gAddNew is the global the record dialog reads in its constructor and on save (-1 add, 0
        // modify), so it must be set before the dialog is built.
        gAddNew = -1;
        ModalDialog<frmBaseDataAdd> dlg(*this);
        dlg.exec();
    } else if (key == QLatin1String("modify")) {
        // With no records there is nothing to modify, so the dialog is not opened.
        if (m_records.isEmpty())
            return;
        gAddNew = 0;
        ModalDialog<frmBaseDataAdd> dlg(*this);
        dlg.exec();
    } else if (key == QLatin1String("del")) {
        DeleteRecord();
    } else if (key == QLatin1String("delall")) {
        DeleteAllRecords();
    } else if (key == QLatin1String("export")) {
        // Exports the window's own rows in their order rather than reading the table again.
        ExportDraws(this, m_records.rows());
    } else if (key == QLatin1String("close")) {
        close();
    }
}

void frmBaseData::DeleteRecord()
{
    // Without a current record there is nothing to delete, and no question is asked.
    const Draw* cur = m_records.currentDraw();
    if (!cur)
        return;
    const LoopGuard guard(this);
    if (MessageBox::show(this, QStringLiteral("系统提示"),
                         QStringLiteral("确认要删除第") + QString::number(cur->issue) + QStringLiteral("期的数据吗？"),
                         MessageBox::Icon::Exclamation, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes ||
        guard.gone())
        return;
    // A failed removal is reported, and the grid is refreshed either way so it shows what the set
    // now holds.
    if (!m_records.removeCurrent())
        MessageBox::show(this, QStringLiteral("错误信息"), m_records.lastError(), MessageBox::Icon::Exclamation);
    // The error box runs its own loop, so the window may be gone after it.
    if (guard.gone())
        return;
    recordsChanged();
}

void frmBaseData::DeleteAllRecords()
{
    // An empty set needs no clearing, so no confirmation is asked.
    if (m_records.isEmpty())
        return;
    const LoopGuard guard(this);
    if (MessageBox::show(this, QStringLiteral("系统提示"), QStringLiteral("确认要清空所有数据吗？"),
                         MessageBox::Icon::Exclamation, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes ||
        guard.gone())
        return;
    if (!m_records.removeAll())
        MessageBox::show(this, QStringLiteral("错误信息"), m_records.lastError(), MessageBox::Icon::Exclamation);
    if (guard.gone())
        return;
    recordsChanged();
}
