#pragma once
// The filter half of the number-selection window: the tab control SSTab2
// with its six pages, every control of the filter conditions built from the
// control arrays and placed by the condition table, the total-tolerance row,
// the 胆码数字 switch and the clearing of all conditions. The selection
// window hosts it and reaches the conditions through the state and the
// texts of the boxes it fills; the "…" buttons tell it when they are clicked.

#include "filter/core/control_arrays.h"

#include <QTabWidget>

#include <array>
#include <vector>

class FilterPage;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class XpCmdButton;

class FilterPages : public QTabWidget
{
    Q_OBJECT
public:
    explicit FilterPages(QWidget* parent = nullptr);

    // Every control's state, and setting it back (check-box handlers run).
    filter::FilterState state() const;
    void setState(const filter::FilterState& s);

    // The text of a box of the arrays, and a new one (the digit sets, the
    // intersection lists).
    QString text(filter::Arr a, int index = 0) const;
    void setText(filter::Arr a, int index, const QString& text);
    // The pattern box that cmdSel(k) fills (0..9): its text, and a new one.
    QString patternText(int k) const;
    void setPatternText(int k, const QString& text);
    // The control of an array element takes the focus (a refused run points at it).
    void focusControl(filter::Arr a, int index = 0);

    // "清空过滤".
    void cmdCleanFilter_Click();
    // "保存过滤" and "打开过滤": filter templates under the program folder's "filter".
    void cmdSaveFilter_Click();
    void cmdOpenFilter_Click();
    // ">>更多" / "<<标准".
    void cmdMore_Click();

signals:
    // A "…" button: cmdSel(k) of pattern box k, cmdOpen(i) of intersection list i.
    void patternPickClicked(int k);
    void intersectionEditClicked(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillLists();
    void placeRows();
    void placeExtras();
    void chkError_Click();
    void placeFrame25();

    // The control of an array element (nullptr outside the array).
    QWidget* control(filter::Arr a, int index = 0) const;
    QCheckBox* check(filter::Arr a, int index = 0) const;
    QRadioButton* option(filter::Arr a, int index) const;
    QLineEdit* edit(filter::Arr a, int index = 0) const;
    QComboBox* combo(filter::Arr a, int index = 0) const;
    QLineEdit* patternBox(int k) const;

    std::array<FilterPage*, 6> m_pages{};
    std::array<std::vector<QWidget*>, filter::kArrayCount> m_controls;
    std::array<QButtonGroup*, filter::kArrayCount> m_groups{};
    std::array<XpCmdButton*, 10> m_cmdSel{};
    std::array<XpCmdButton*, 2> m_cmdOpen{};
    XpCmdButton* m_cmdMore = nullptr;
    QGroupBox* m_frame17 = nullptr;
    QGroupBox* m_frame25 = nullptr;
};
