#pragma once
// "综合分析表格": the analysis tables of the active play over an issue range.
// One of thirty option buttons chooses the analysis; its builder (the
// analysis engine) makes the table and the grid only shows it.

#include "store/core/draw.h"
#include "tables/core/analysis_engine.h"

#include <QWidget>

#include <array>
#include <memory>

class DrawDatabase;
class FlexGrid;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QToolBar;

class frmAnaGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kOptions = ana::AnalysisRegistry::kTypes;

    explicit frmAnaGrid(QWidget* parent = nullptr);
    ~frmAnaGrid() override;

    // The analysed range; 0 until the first check.
    int StartIssue = 0;
    int EndIssue = 0;

    // Nonzero when a bad range was reported (the caller stops); 0 when
    // StartIssue and EndIssue are set. A blank box takes the play's first or
    // last issue and shows it.
    int CheckRange();
    // Builds the analysis of an option button (the option buttons' click).
    void Option1_Click(int index);
    // Rebuilds the analysis whose option button is selected.
    void chkSpecial_Click();
    // Asks for a file and writes the grid export file.
    void ExportGrid();
    // The toolbar's commands by key: refresh, find, export, print, close.
    void Toolbar1_ButtonClick(const QString& key);
    QAction* toolButton(const QString& key) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QToolBar* Toolbar1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* txtStart = nullptr;
    QComboBox* txtEnd = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::array<QRadioButton*, kOptions> Option1{};
    QComboBox* cboInterval = nullptr;
    QComboBox* cboHot = nullptr;
    FlexGrid* MSFG1 = nullptr;

    void buildControls();
    // Reads every draw of the active play (window load and refresh).
    void loadPlayDraws();
    void fillRangeLists();
    // Range check, range query and the builder of the index; false when the grid kept its table.
    bool runBuilder(int index, Progress& progress);
    std::optional<Draw> drawByIssue(int issue);

    std::unique_ptr<DrawDatabase> m_db;
    Draws m_playDraws;  // the whole draw table at load or refresh
    Draws m_rangeDraws; // the records of the last range query
    QButtonGroup* m_group = nullptr;
    int m_building = -1; // the option whose table is being built
};
