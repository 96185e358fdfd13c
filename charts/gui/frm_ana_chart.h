#pragma once
// "综合分析图表": one of eighteen trend, distribution and frequency charts of
// the active play over an issue range, copied to the clipboard as a picture
// or printed through the print preview.

#include "charts/core/chart_description.h"
#include "store/core/draw.h"
#include "store/core/issue_range.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class DrawDatabase;
class QAction;
class QButtonGroup;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QMimeData;
class QRadioButton;
class QToolBar;

class frmAnaChart : public QWidget
{
    Q_OBJECT
public:
    explicit frmAnaChart(QWidget* parent = nullptr);
    ~frmAnaChart() override;

    // Range of the chart shown, and its chart type's caption.
    int StartIssue = 0;
    int EndIssue = 0;
    QString ChartCaption;

    // The toolbar button of a key: "refresh", "copy", "print", "close".
    QAction* toolButton(const QString& key) const;
    void Toolbar1_ButtonClick(const QString& key);

    void RefreshChart();
    // True when the range is bad (the user was told).
    bool CheckRange();
    // The dispatcher: checks the range, queries it and draws the chart of the type.
    void Option1_Click(int index);
    // Fits the chart to its frame.
    void SetChartWidth();

    // The draws of the latest range query (all draws until the first chart).
    const Draws& drawSet() const { return m_drawSet; }
    // What the chart shows now; none before the first chart.
    const std::optional<charts::ChartDescription>& description() const { return m_description; }
    // The chart as a picture, as it goes to the clipboard and the printer.
    QImage chartPicture() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar* Toolbar1 = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* Label1_0 = nullptr;
    QComboBox* txtStart = nullptr;
    QLabel* Label1_4 = nullptr;
    QComboBox* txtEnd = nullptr;
    std::array<QRadioButton*, charts::kChartTypeCount> Option1{};
    QComboBox* cboInterval = nullptr;
    QFrame* Frame3 = nullptr;
    QChartView* MSChart1 = nullptr;

    void buildControls();
    void load();
    void layOut();
    void drawChart(int index);
    void copyChart();

    std::unique_ptr<DrawDatabase> m_db;
    Draws m_drawSet;
    std::optional<issuerange::IssueSpan> m_playSpan;
    std::optional<charts::ChartDescription> m_description;
    QButtonGroup* m_options = nullptr;
    QPointer<QMimeData> m_clipboardPicture;
    QByteArray m_pictureMark;
};
