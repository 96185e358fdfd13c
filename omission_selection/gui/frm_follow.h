#pragma once
// The follow window "跟随选号": which digits came in the draw after each digit
// of the current number, counted over the latest transitions, ranked into
// digit lists and handed to the number-selection window. A double click on a
// past draw repeats the analysis as of that draw.

#include "omission_selection/core/follow_analysis.h"

#include <QWidget>

#include <memory>
#include <vector>

class DigitListEdit;
class FlexGrid;
class PeriodRow;
class QGroupBox;
class QLabel;
class QRadioButton;
class XpCmdButton;

class frmFollow : public QWidget
{
    Q_OBJECT
public:
    explicit frmFollow(QWidget* parent = nullptr);
    ~frmFollow() override;

    void cmdAna_Click();
    void cmdStart_Click();
    void cmdClose_Click();
    // The analysis as of the draw in the history grid's current row.
    void ms1_DblClick();
    void opDX_Click();
    void opZX_Click();

    QString currentNo() const { return m_currentNo; }
    // The draws the analysis reads: history rows 1..N.
    int analysedDraws() const { return m_drawCount; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFrame();
    void load();
    void fitFollowColumns();

    FlexGrid* ms2 = nullptr; // follow counts
    FlexGrid* ms1 = nullptr; // draw history
    QGroupBox* Frame1 = nullptr;
    QLabel* Label5 = nullptr;
    std::unique_ptr<PeriodRow> m_period;
    QRadioButton* opDX = nullptr;
    QRadioButton* opZX = nullptr;
    // Box 3 × p + q: followers at next position q of the current digit at position p.
    DigitListEdit* meNo[9] = {};
    XpCmdButton* cmdAna = nullptr;
    XpCmdButton* cmdStart = nullptr;
    XpCmdButton* cmdClose = nullptr;

    std::vector<follow::Digits> m_digits; // every draw of the history grid, oldest first
    int m_drawCount = 0;
    QString m_currentNo;
    bool m_latestInView = false;
};
