#pragma once
// The number-selection window "综合选号": candidate digits, bet types, the
// forecast issue, the bet list, and the six filter pages of the filter half.
// Other windows use its public operations only; its parts beside it (bet
// file, bet sheet, pick dialogs) are handed what they need and answer with
// what the window then shows.

#include "app/gui/grid_popup.h"
#include "filter/core/filter_statistics.h"
#include "selection/core/bet_file.h"
#include "selection/core/bet_list.h"
#include "store/core/draw.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class DigitListEdit;
class DrawDatabase;
class FilterPages;
class FlexGrid;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class XpCmdButton;

class frmWheel : public QWidget, public BetListHost
{
    Q_OBJECT
public:
    explicit frmWheel(QWidget* parent = nullptr);
    ~frmWheel() override;

    // The open window, or nullptr.
    static frmWheel* instance();
    // The open window; opens it with its set-up when it is closed.
    static frmWheel* openInstance();

    // The held draws: all draws after set-up, the draws below the forecast
    // issue once one is entered.
    const Draws& heldDraws() const { return m_held; }
    void setHeldDraws(Draws draws) { m_held = std::move(draws); }

    // The filter statistics: omissions, HotNo/LinNo/FuNo and the history
    // strings. FuNo[0] is the latest number the amplitude conditions compare with.
    filterstats::FilterStatistics& statistics() { return m_stats; }
    const filterstats::FilterStatistics& statistics() const { return m_stats; }
    // The digit sets of 热温冷, 邻孤传 and 复隔中, their boxes and the latest
    // number from the held draws.
    void recomputeDigitSets();

    // Public operations.
    void cboSelect_Click(int index);
    void cmdClear_Click(int index);
    // Generates the bet list from the candidate boxes and the bet type; returns
    // when the list is complete.
    void cmdSelectNo_Click();
    // Picks handed over by a picking window: the candidate boxes get the digit
    // lists of the three positions, the bet type `betType` (an index of
    // opType; another value leaves the choice) is selected and the bets are
    // generated.
    void generateFromCandidates(const std::array<QString, 3>& digitLists, int betType);
    void cmdDxToZx_Click(); // "单转组"
    void cmdZxToDx_Click(); // "组转单"
    void cmdVerify_Click();
    void ReadGridData() override;
    void ReadGridData1();
    void DelTag() override;
    void UnDelFilterTag() override;
    // "过  滤": the filter run over the bet list.
    void cmdFilter_Click();
    // "打开投注", "保存投注", "打 印". Only their buttons run them, and the
    // command row refuses every button while long work yields.
    void cmdOpenResult_Click();
    void cmdSaveResult_Click();
    void cmdPrint_Click();
    // The "…" pattern buttons cmdSel(index) and intersection buttons cmdOpen(index).
    void cmdSel_Click(int index);
    void cmdOpen_Click(int index);

    // Replaces the bet list with finished bets numbered 1..n and sets the
    // counts as a new list (the picking windows hand their bets over here).
    // The bet array gets `arraySize` elements (at least one beyond the bets).
    void writeBetList(const QStringList& bets, int arraySize = 0);

    // The held draws are read again for the forecast issue in c_txtItem (the
    // draws below it) and the digit sets recomputed; an empty box changes nothing.
    void forecastIssueChanged();

    // "过滤注数：" and "结果注数：" as they stand (lblInfo(1), lblInfo(3)).
    betlist::Counts counts() const;
    void setCounts(const betlist::Counts& counts);

    // BetListHost
    FlexGrid* betGrid() const override { return ms3; }
    void setResultCount(const QString& text) override;
    QPoint editDialogOrigin() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCandidateHalf();
    void buildBetList();
    void buildFilterHalf();
    void buildButtonRow();
    void load();
    // The held draws become those below the forecast issue; the digit sets stay.
    void selectDrawsBeforeForecast();
    void showBets(const QStringList& bets, int arraySize);
    void convert(QStringList (*conversion)(const QStringList&));
    // The bets of rows 1..n as the bet array holds them.
    QStringList currentBets() const;
    // Column `col` of rows 1..n as the grid shows it.
    QStringList gridColumn(int col) const;
    void gridRightPressed(const QPoint& globalPos);
    void gridDoubleClicked();
    enum class MarkOperation
    {
        DeleteMarked,
        KeepMarked
    };
    void markOperation(MarkOperation op);
    // The rows of a bet file as the list, serials as they were written.
    void showBetRows(const std::vector<BetRow>& rows);

    QGroupBox* Frame15 = nullptr;
    QLabel* Label2[3] = {};
    DigitListEdit* meNo[3] = {};
    QComboBox* cboSelect[3] = {};
    XpCmdButton* cmdClear[3] = {};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* opType[5] = {};
    QButtonGroup* opTypeGroup = nullptr;
    QLineEdit* c_txtItem = nullptr;
    QLabel* lblLastNo = nullptr;
    QGroupBox* frame2 = nullptr;
    FlexGrid* ms3 = nullptr;
    QLabel* lblInfo[4] = {};

    XpCmdButton* cmdOpenFilter = nullptr;
    XpCmdButton* cmdSaveFilter = nullptr;
    XpCmdButton* cmdCleanFilter = nullptr;
    XpCmdButton* cmdSelectNo = nullptr;
    XpCmdButton* cmdFilter = nullptr;
    XpCmdButton* cmdOpenResult = nullptr;
    XpCmdButton* cmdSaveResult = nullptr;
    XpCmdButton* cmdDxToZx = nullptr;
    XpCmdButton* cmdZxToDx = nullptr;
    XpCmdButton* cmdVerify = nullptr;
    XpCmdButton* cmdPrint = nullptr;
    XpCmdButton* cmdClose = nullptr;

    // The filter half (the tab control SSTab2).
    FilterPages* filterPages = nullptr;

    Draws m_held;
    filterstats::FilterStatistics m_stats;
    std::unique_ptr<DrawDatabase> m_db;
    std::vector<XpCmdButton*> m_betListButtons;
};
