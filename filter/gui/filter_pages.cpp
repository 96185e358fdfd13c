/*
 * Builds the six-page tab control of filter conditions and moves its widgets to and from a
 * filter::FilterState. The constructor makes the pages and finds the frame that lies over another.
 * It then runs buildControls, fillLists, placeRows and placeExtras in that order: controls are
 * made per array element in their home frames, lists are filled, condition rows are laid out from
 * the condition table, and the remaining rows are added. Widgets are kept in m_controls by array
 * and element, and every accessor, state(), setState() and the template handlers reach them
 * through control(). cmdMore_Click shows the overlay m_frame25 over m_frame17, and eventFilter
 * keeps it in place.
 */
#include "filter/gui/filter_pages.h"

#include "app/core/program_folder.h"
#include "app/gui/digit_key_filter.h"
#include "app/gui/file_dialog.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/xp_cmd_button.h"
#include "filter/core/condition_table.h"
#include "filter/core/filter_template.h"
#include "filter/gui/filter_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>

using filter::Arr;
using filter::ConditionSpec;
using filter::ControlKind;
using filter::Kind;

namespace {

// Blue caption style shared by the tolerance check boxes, chkError and the 至 label.
const QString kBlue = QStringLiteral("color: rgb(0, 0, 255);");

// The boxes that cmdSel(0..9) fill, in button order.
constexpr std::pair<Arr, int> kPatternBoxes[10] = {
    {Arr::txtDZ, 0},  {Arr::txtDZ, 1}, {Arr::txtHot, 3}, {Arr::txtHot, 4}, {Arr::txtLin, 3},
    {Arr::txtLin, 4}, {Arr::txtFu, 3}, {Arr::txtFu, 4},  {Arr::txt012, 0}, {Arr::txt012, 1}};

// Maps an array element back to the cmdSel button that fills it by a linear search over the ten
// entries, or -1 when none does. Example: (txtHot, 4) gives 3.
int patternButtonOf(Arr a, int index)
{
    for (int k = 0; k < 10; ++k)
        if (kPatternBoxes[k].first == a && kPatternBoxes[k].second == index)
            return k;
    return -1;
}

// Elements filled through a cmdSel button; buildControls makes their line edits read-only.
bool isLocked(Arr a, int index)
{
    return patternButtonOf(a, index) >= 0;
}

bool isComboArray(Arr a)
{
    // The Combo arrays plus txtMinError and txtMaxError, which are built as combos whatever kind
    // their spec gives.
    return filter::arraySpec(a).kind == ControlKind::Combo || a == Arr::txtMinError || a == Arr::txtMaxError;
}

// Editable combo whose typed text is not added to its items (NoInsert), so the list keeps only the
// items fillLists puts in.
QComboBox* typedCombo(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The "…" button beside a box, fixed at 28 pixels so it stays narrow inside a stretched row.
XpCmdButton* ellipsisButton(QWidget* parent, const QString& name)
{
    auto* b = new XpCmdButton(QStringLiteral("…"), parent);
    b->setObjectName(name);
    b->setFixedWidth(28);
    return b;
}

// Splits a '|' separated caption text. An empty text gives an empty list rather than the single
// empty item that split would return. Example: "a|b" gives ["a", "b"], and value(2) of that list
// is an empty string.
QStringList captionsOf(const char* text)
{
    const QString t = QString::fromUtf8(text);
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('|'));
}

} // namespace

FilterPages::FilterPages(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("SSTab2"));
    // Each page scrolls inside its tab, so the tab control can be lower than
    // its frames when the window is small.
    for (int i = 0; i < 6; ++i) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("SSTab2_scroll_%1").arg(i));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // The page is made without a parent; setWidget makes the scroll area its owner.
        m_pages[std::size_t(i)] = new FilterPage(i);
        scroll->setWidget(m_pages[std::size_t(i)]);
        // The tab's own face shows through, as it does behind a plain page.
        scroll->viewport()->setAutoFillBackground(false);
        m_pages[std::size_t(i)]->setAutoFillBackground(false);
        addTab(scroll, FilterPage::caption(i));
    }
    // 胆码数字 lies over 胆码; the switch in 胆码 shows it.
    for (FilterPage* p : m_pages)
        for (const filter::FrameSpec& f : filter::pageFrames(p->index()))
            if (f.over) {
                // m_frame25 is the frame that names another in over, and m_frame17 is the frame of
                // that name on the same page, so both share one parent.
                m_frame25 = p->frame(QString::fromLatin1(f.frame));
                m_frame17 = p->frame(QString::fromLatin1(f.over));
            }
    // It stays hidden until cmdMore_Click shows it.
    m_frame25->hide();
    // It covers the upper rows of 胆码: they must not show through.
    m_frame25->setAutoFillBackground(true);
    // Watches m_frame17's moves and resizes so that a shown m_frame25 follows it (see
    // eventFilter).
    m_frame17->installEventFilter(this);

    // The order matters. buildControls finds frames by name and parents the switch on m_frame17.
    // fillLists and placeRows need the controls and "…" buttons it made, and placeExtras adds its
    // rows after the condition rows.
    buildControls();
    fillLists();
    placeRows();
    // placeExtras adds the switch row last to 胆码, so the stretch below goes before the last item
    // of m_frame17 and at the end of every other frame.
    placeExtras();
    // Frames fill from the top; the switch of 胆码 stays at its bottom.
    for (QGroupBox* f : findChildren<QGroupBox*>())
        if (auto* lines = qobject_cast<QVBoxLayout*>(f->layout()))
            lines->insertStretch(f == m_frame17 ? lines->count() - 1 : -1, 1);
    // Page one is shown first.
    setCurrentIndex(0);
}

void FilterPages::buildControls()
{
    // Makes one widget per element of each array in the frame that homeFrame names, or on page one
    // when it names none. Each gets the object name from filter::objectName, and m_controls keeps
    // them in element order so that control(a, i) finds element i.
    for (const filter::ArraySpec& s : filter::arraySpecs()) {
        auto& list = m_controls[std::size_t(s.id)];
        if (s.kind == ControlKind::Option) {
            // The buttons of an Option array share one exclusive group, and each button's id in it
            // is its element index.
            m_groups[std::size_t(s.id)] = new QButtonGroup(this);
            m_groups[std::size_t(s.id)]->setObjectName(QString::fromLatin1(s.name) + QStringLiteral("_group"));
        }
        for (int i = 0; i < s.size; ++i) {
            const char* home = filter::homeFrame(s.id, i);
            QWidget* parent = home ? static_cast<QWidget*>(findChild<QGroupBox*>(QString::fromLatin1(home)))
                                   : static_cast<QWidget*>(m_pages[0]);
            QWidget* w = nullptr;
            switch (s.kind) {
            case ControlKind::Check:
                w = new QCheckBox(parent);
                break;
            case ControlKind::Option: {
                auto* r = new QRadioButton(parent);
                m_groups[std::size_t(s.id)]->addButton(r, i);
                w = r;
                break;
            }
            case ControlKind::Combo:
            case ControlKind::Text:
            case ControlKind::TrimmedText:
                if (isComboArray(s.id)) {
                    // cboBJ is list-only; the other combo arrays accept typed values.
                    w = s.id == Arr::cboBJ ? new QComboBox(parent) : typedCombo(parent);
                } else {
                    auto* e = new QLineEdit(parent);
                    // Pattern boxes are read-only because their text comes through the cmdSel
                    // buttons.
                    e->setReadOnly(isLocked(s.id, i));
                    // An intersection list holds thousands of bets: no length limit.
                    if (s.id == Arr::txtJJ)
                        e->setMaxLength(std::numeric_limits<int>::max());
                    w = e;
                }
                break;
            }
            w->setObjectName(filter::objectName(s.id, i));
            list.push_back(w);
        }
    }
    // Option groups start with their first button; the limits' combos have no chosen item.
    for (const filter::ArraySpec& s : filter::arraySpecs())
        if (s.kind == ControlKind::Option)
            option(s.id, 0)->setChecked(true);
    // Each cmdSel button is made in the frame of the box it fills and only emits
    // patternPickClicked(k); it never writes the box itself.
    for (int k = 0; k < 10; ++k) {
        QLineEdit* box = patternBox(k);
        m_cmdSel[std::size_t(k)] = ellipsisButton(box->parentWidget(), QStringLiteral("cmdSel_%1").arg(k));
        connect(m_cmdSel[std::size_t(k)], &QPushButton::clicked, this, [this, k] { emit patternPickClicked(k); });
    }
    // One cmdOpen button per txtJJ element; each emits intersectionEditClicked(i).
    for (int i = 0; i < 2; ++i) {
        m_cmdOpen[std::size_t(i)] =
            ellipsisButton(edit(Arr::txtJJ, i)->parentWidget(), QStringLiteral("cmdOpen_%1").arg(i));
        connect(m_cmdOpen[std::size_t(i)], &QPushButton::clicked, this, [this, i] { emit intersectionEditClicked(i); });
    }
    // cmdMore_Click tests this caption text, so the two must stay identical.
    m_cmdMore = new XpCmdButton(QStringLiteral(">>更多"), m_frame17);
    m_cmdMore->setObjectName(QStringLiteral("cmdMore"));
    connect(m_cmdMore, &QPushButton::clicked, this, &FilterPages::cmdMore_Click);

    edit(Arr::txtZDefine)->setText(QStringLiteral("12357"));
    QCheckBox* error = check(Arr::chkError);
    error->setText(QStringLiteral("总容错"));
    error->setToolTip(QStringLiteral("允许过滤错误数。如0至2"));
    error->setStyleSheet(kBlue);
    // Toggling chkError enables or disables the two tolerance combos.
    connect(error, &QCheckBox::toggled, this, &FilterPages::chkError_Click);
}

void FilterPages::fillLists()
{
    auto numbers = [](QComboBox* c, int last) {
        for (int i = 0; i <= last; ++i)
            c->addItem(QString::number(i));
    };
    // The tolerance limits start empty.
    for (QComboBox* c : {combo(Arr::txtMinError), combo(Arr::txtMaxError)}) {
        // Items "0" to "10", eleven in all; index -1 with an empty edit text leaves both boxes
        // blank.
        numbers(c, 10);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // cboLS holds 全部, then 10 to 100 in steps of 10 and 200 to 900 in steps of 100 (nineteen
    // items), with 全部 chosen.
    QComboBox* period = combo(Arr::cboLS);
    period->addItem(QStringLiteral("全部"));
    for (int i = 10; i <= 100; i += 10)
        period->addItem(QString::number(i));
    for (int i = 200; i <= 900; i += 100)
        period->addItem(QString::number(i));
    period->setCurrentIndex(0);
    // The occurrence bounds hold "0" to "20" and start at "0".
    for (QComboBox* c : {combo(Arr::cboLSMin), combo(Arr::cboLSMax)}) {
        numbers(c, 20);
        c->setCurrentIndex(0);
    }
    // The comparisons start with no operator chosen.
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = combo(Arr::cboBJ, i);
        c->addItems({QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("="), QStringLiteral("<"),
                     QStringLiteral("<=")});
        // Index -1 selects no operator; setState picks one only when a stored text matches an
        // item.
        c->setCurrentIndex(-1);
    }
}

void FilterPages::placeRows()
{
    // Rows in their frame's screen order.
    std::vector<const ConditionSpec*> rows;
    for (const ConditionSpec& c : filter::conditionTable())
        rows.push_back(&c);
    // stable_sort keeps the table order of rows that share a screenRow.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ConditionSpec* a, const ConditionSpec* b) { return a->screenRow < b->screenRow; });
    // Enable boxes per frame, gathered for the width pass at the end.
    std::map<QGroupBox*, std::vector<QCheckBox*>> enables;
    for (const ConditionSpec* c : rows) {
        // A row lies in the frame of its enable box.
        auto* frame = findChild<QGroupBox*>(QString::fromLatin1(filter::homeFrame(c->checks, c->enable)));
        auto* lines = frame ? qobject_cast<QVBoxLayout*>(frame->layout()) : nullptr;
        // A row whose frame is missing or has no vertical layout is skipped, and its controls stay
        // where buildControls put them.
        if (!lines)
            continue;
        auto* line = new QHBoxLayout;
        lines->addLayout(line);
        // Adds a widget to the current row, first moving it into the row's frame when
        // buildControls parented it elsewhere; null widgets are skipped.
        auto place = [&](QWidget* w) {
            if (!w)
                return;
            if (w->parentWidget() != frame)
                w->setParent(frame);
            line->addWidget(w);
        };
        // The enable box comes first in the row and carries the row caption.
        QCheckBox* enable = check(c->checks, c->enable);
        enable->setText(QString::fromUtf8(c->caption));
        place(enable);
        enables[frame].push_back(enable);
        bool stretched = false;

        const QStringList captions = captionsOf(c->boxCaptions);
        const bool hasBoxes = c->firstBox >= 0;
        if (c->values != Arr::Count) {
            const filter::ArraySpec& vs = filter::arraySpec(c->values);
            // An Option value array places all of its buttons in the row, each captioned from the
            // box captions by element index.
            if (vs.kind == ControlKind::Option) {
                for (int i = 0; i < vs.size; ++i) {
                    option(c->values, i)->setText(captions.value(i));
                    place(option(c->values, i));
                }
            } else if (QWidget* value = control(c->values, c->valueIndex)) {
                // Captions stand before and after the value control: the box
                // captions when there are no boxes, else the value captions.
                const QStringList labels = hasBoxes ? captionsOf(c->valueCaptions) : captions;
                // An empty or missing label is left out instead of being added as an empty QLabel.
                if (!labels.value(0).isEmpty())
                    line->addWidget(new QLabel(labels.value(0), frame));
                place(value);
                // A free text (value list, formula, bet list) takes the room the row leaves.
                if (!hasBoxes && labels.value(1).isEmpty() && qobject_cast<QLineEdit*>(value)) {
                    line->setStretchFactor(value, 1);
                    stretched = true;
                }
                // A pattern box is followed by its cmdSel button, and an intersection list by its
                // cmdOpen button.
                if (const int k = patternButtonOf(c->values, c->valueIndex); k >= 0)
                    place(m_cmdSel[std::size_t(k)]);
                if (c->values == Arr::txtJJ)
                    place(m_cmdOpen[std::size_t(c->valueIndex)]);
                if (!labels.value(1).isEmpty())
                    line->addWidget(new QLabel(labels.value(1), frame));
            }
        }
        QGridLayout* patterns = nullptr;
        // Pattern boxes go into a four-column grid indented 16 pixels below the row instead of
        // into the row itself.
        if (c->kind == Kind::PatternBoxes) {
            patterns = new QGridLayout;
            patterns->setContentsMargins(16, 0, 0, 0);
        }
        // Boxes run from firstBox to lastBox, or from lastBox down when boxesRightToLeft is set,
        // but captions still follow the element. Example: with firstBox 2, lastBox 5 and k 0, i is
        // 5 with caption 3. In the grid, k 5 lands at row 1, column 1.
        for (int k = 0; hasBoxes && k <= c->lastBox - c->firstBox; ++k) {
            const int i = c->boxesRightToLeft ? c->lastBox - k : c->firstBox + k;
            QCheckBox* box = check(c->checks, i);
            box->setText(captions.value(i - c->firstBox));
            if (patterns) {
                if (box->parentWidget() != frame)
                    box->setParent(frame);
                patterns->addWidget(box, k / 4, k % 4);
            } else {
                place(box);
            }
        }
        // Unless a free text already took the spare room, a stretch pushes the tolerance box to
        // the right edge.
        if (!stretched)
            line->addStretch(1);
        // Each row ends with its own tolerance check box, styled blue.
        QCheckBox* tolerance = check(c->toleranceArray(), c->tolerance);
        tolerance->setText(QStringLiteral("容错"));
        tolerance->setStyleSheet(kBlue);
        place(tolerance);
        // Added after the row's line, so the pattern grid sits under it.
        if (patterns)
            lines->addLayout(patterns);
    }
    // The value controls of a frame start in one column.
    for (auto& [frame, boxes] : enables) {
        // Every enable box of a frame is widened to the widest one's size hint, so the controls
        // after them start in one column.
        int widest = 0;
        for (QCheckBox* b : boxes)
            widest = std::max(widest, b->sizeHint().width());
        for (QCheckBox* b : boxes)
            b->setMinimumWidth(widest);
    }
}

void FilterPages::placeExtras()
{
    // The total-tolerance row below the frames of page one.
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(check(Arr::chkError));
    tolerance->addWidget(combo(Arr::txtMinError));
    auto* to = new QLabel(QStringLiteral("至"), m_pages[0]);
    to->setStyleSheet(kBlue);
    tolerance->addWidget(to);
    tolerance->addWidget(combo(Arr::txtMaxError));
    tolerance->addStretch(1);
    // Row 2 of page one's grid, spanning both frame columns.
    m_pages[0]->pageGrid()->addLayout(tolerance, 2, 0, 1, 2);

    // The occurrence bounds and the two options of 历史开奖.
    {
        // The frame that holds cboLSMin gets the bounds row and the opLS options below its
        // condition rows.
        auto* f = findChild<QGroupBox*>(QString::fromLatin1(filter::homeFrame(Arr::cboLSMin, 0)));
        auto* lines = qobject_cast<QVBoxLayout*>(f->layout());
        combo(Arr::cboLS)->setMinimumContentsLength(4);
        installDigitKeyFilter(combo(Arr::cboLS));
        auto* bounds = new QHBoxLayout;
        bounds->addWidget(new QLabel(QStringLiteral("出现次数"), f));
        bounds->addWidget(combo(Arr::cboLSMin));
        bounds->addWidget(new QLabel(QStringLiteral("至"), f));
        bounds->addWidget(combo(Arr::cboLSMax));
        bounds->addStretch(1);
        lines->addLayout(bounds);
        auto* options = new QHBoxLayout;
        const char* const kOptions[2] = {"单选排除", "组选排除"};
        for (int i = 0; i < 2; ++i) {
            option(Arr::opLS, i)->setText(QString::fromUtf8(kOptions[i]));
            options->addWidget(option(Arr::opLS, i));
        }
        options->addStretch(1);
        lines->addLayout(options);
    }
    for (int i = 0; i < 3; ++i)
        combo(Arr::cboBJ, i)->setMinimumContentsLength(3);
    for (int i = 0; i < 10; ++i)
        check(Arr::chkDefine, i)->setToolTip(QStringLiteral("自定义公式"));

    // The switch of 胆码数字 at the bottom right of 胆码.
    auto* more = new QHBoxLayout;
    // The leading stretch right-aligns the switch.
    more->addStretch(1);
    more->addWidget(m_cmdMore);
    // This row is added last, so the constructor can insert the stretch before it.
    qobject_cast<QVBoxLayout*>(m_frame17->layout())->addLayout(more);
}

QWidget* FilterPages::control(Arr a, int index) const
{
    const auto& list = m_controls[std::size_t(a)];
    // Negative indexes and indexes past the array's size give nullptr, so every accessor built on
    // this one returns null there too.
    return (index >= 0 && index < int(list.size())) ? list[std::size_t(index)] : nullptr;
}

QCheckBox* FilterPages::check(Arr a, int index) const
{
    // qobject_cast gives null for a null control or for one of another type, such as check on a
    // combo array.
    return qobject_cast<QCheckBox*>(control(a, index));
}

QRadioButton* FilterPages::option(Arr a, int index) const
{
    return qobject_cast<QRadioButton*>(control(a, index));
}

QLineEdit* FilterPages::edit(Arr a, int index) const
{
    return qobject_cast<QLineEdit*>(control(a, index));
}

QComboBox* FilterPages::combo(Arr a, int index) const
{
    return qobject_cast<QComboBox*>(control(a, index));
}

QLineEdit* FilterPages::patternBox(int k) const
{
    // A k outside 0..9 gives nullptr.
    if (k < 0 || k >= 10)
        return nullptr;
    return edit(kPatternBoxes[k].first, kPatternBoxes[k].second);
}

// Line edits give their text and combos their current text; buttons and elements that do not exist
// give an empty string.
QString FilterPages::text(Arr a, int index) const
{
    QWidget* w = control(a, index);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
}

// List-only combos such as cboBJ ignore the text, as do buttons and elements that do not exist.
void FilterPages::setText(Arr a, int index, const QString& text)
{
    QWidget* w = control(a, index);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        c->setEditText(text);
}

// Both pattern accessors return empty or do nothing for a k outside 0..9.
QString FilterPages::patternText(int k) const
{
    const QLineEdit* box = patternBox(k);
    return box ? box->text() : QString();
}

void FilterPages::setPatternText(int k, const QString& text)
{
    if (QLineEdit* box = patternBox(k))
        box->setText(text);
}

void FilterPages::focusControl(Arr a, int index)
{
    if (QWidget* w = control(a, index))
        w->setFocus();
}

// Walks every element of every array. Check boxes and radio buttons store their checked state, and
// line edits and combos store their text.
filter::FilterState FilterPages::state() const
{
    filter::FilterState s;
    for (const filter::ArraySpec& a : filter::arraySpecs()) {
        for (int i = 0; i < a.size; ++i) {
            QWidget* w = control(a.id, i);
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                s.setOn(a.id, i, b->isChecked());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                s.setText(a.id, i, e->text());
            else if (auto* c = qobject_cast<QComboBox*>(w))
                s.setText(a.id, i, c->currentText());
        }
    }
    return s;
}

void FilterPages::setState(const filter::FilterState& s)
{
    for (const filter::ArraySpec& a : filter::arraySpecs()) {
        if (a.kind == ControlKind::Option) {
            // A template may leave a group with no button selected.
            QButtonGroup* g = m_groups[std::size_t(a.id)];
            // An exclusive group refuses to uncheck its checked button, so exclusivity is off
            // while the buttons are set and back on afterwards; this lets a stored state turn
            // every button off.
            g->setExclusive(false);
            for (int i = 0; i < a.size; ++i)
                option(a.id, i)->setChecked(s.on(a.id, i));
            g->setExclusive(true);
            continue;
        }
        for (int i = 0; i < a.size; ++i) {
            QWidget* w = control(a.id, i);
            if (auto* b = qobject_cast<QCheckBox*>(w)) {
                b->setChecked(s.on(a.id, i));
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                // A box whose text already matches is not rewritten, so its cursor position is
                // kept.
                if (e->text() != s.text(a.id, i))
                    e->setText(s.text(a.id, i));
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                // Editable combos take any text.
                if (c->isEditable()) {
                    c->setEditText(s.text(a.id, i));
                } else {
                    // A list-only box shows a stored operator it offers, else none.
                    c->setCurrentIndex(c->findText(s.text(a.id, i)));
                }
            }
        }
    }
}

void FilterPages::cmdCleanFilter_Click()
{
    // The cleared state is derived from the current one and applied through setState, so the same
    // rules for groups and list-only combos hold.
    setState(filter::clearedState(state()));
}

namespace {
const QString kTemplateFilter = QStringLiteral("过滤模板文件(*.flt)");

void notice(QWidget* parent, const QString& text)
{
    // An information box with a single OK button, titled 系统提示.
    MessageBox::show(parent, QStringLiteral("系统提示"), text, MessageBox::Icon::Information, MessageBox::Buttons::Ok);
}

// The dialogs open in the program folder's "filter", made when missing.
QString templateFolder()
{
    const QString dir = programPath(QStringLiteral("/filter"));
    // Makes the folder and any missing parents each time a dialog opens.
    QDir().mkpath(dir);
    return dir;
}
} // namespace

void FilterPages::cmdSaveFilter_Click()
{
    const LoopGuard guard(this);
    const QString path =
        FileDialog::getSaveFileName(this, QStringLiteral("选择保存的文件"), templateFolder(), kTemplateFilter);
    // Returns without action when the dialog is cancelled (empty path) or when guard.gone() is
    // true after the dialog closes.
    if (path.isEmpty() || guard.gone())
        return;
    // Saving over a template replaces its keys; other keys of the file stay.
    IniFile file = QFileInfo::exists(path) ? IniFile::load(path).value_or(IniFile()) : IniFile();
    // An existing file that fails to load starts here as an empty IniFile, so only the template's
    // keys get saved into it.
    filter::writeTemplate(file, state());
    // Both failure and success are reported in a notice.
    if (!file.save(path)) {
        notice(this, QStringLiteral("保存失败！"));
        return;
    }
    notice(this, QStringLiteral("保存完成！"));
}

void FilterPages::cmdOpenFilter_Click()
{
    const LoopGuard guard(this);
    const QString path =
        FileDialog::getOpenFileName(this, QStringLiteral("选择打开的文件"), templateFolder(), kTemplateFilter);
    if (path.isEmpty() || guard.gone())
        return;
    // A missing file or one without its section would clear every condition.
    const std::optional<IniFile> file = IniFile::load(path);
    // An empty result from load is reported as a missing file, and no condition changes.
    if (!file) {
        notice(this, QStringLiteral("过滤模板文件不存在！"));
        return;
    }
    // A file without a Filter section is rejected before any condition changes.
    if (!file->hasSection(QStringLiteral("Filter"))) {
        notice(this, QStringLiteral("不是过滤模板文件！"));
        return;
    }
    // The template is read on top of the current state, then applied through setState.
    setState(filter::readTemplate(*file, state()));
}

void FilterPages::chkError_Click()
{
    // The tolerance combos can be used only while chkError is checked.
    const bool on = check(Arr::chkError)->isChecked();
    combo(Arr::txtMinError)->setEnabled(on);
    combo(Arr::txtMaxError)->setEnabled(on);
}

void FilterPages::cmdMore_Click()
{
    // The caption tells the mode. Under >>更多 the click places and shows m_frame25 and raises it
    // above its siblings so it covers 胆码; otherwise it hides it.
    if (m_cmdMore->caption() == QStringLiteral(">>更多")) {
        m_cmdMore->setCaption(QStringLiteral("<<标准"));
        // Placed before it is shown, because eventFilter follows m_frame17 only while m_frame25 is
        // visible.
        placeFrame25();
        m_frame25->show();
        m_frame25->raise();
    } else {
        m_cmdMore->setCaption(QStringLiteral(">>更多"));
        m_frame25->hide();
    }
}

void FilterPages::placeFrame25()
{
    // As wide as 胆码 and down to just above the switch, which stays visible.
    const QRect f = m_frame17->geometry();
    // m_cmdMore's geometry is in m_frame17's coordinates. mapTo turns its top into the coordinates
    // of m_frame17's parent, which is also m_frame25's, and 2 pixels are left free. Example: a
    // frame at top 10 with the button 200 down inside it gives bottom 208 and height 198; a
    // negative height becomes 0.
    const int bottom = m_frame17->mapTo(m_frame17->parentWidget(), m_cmdMore->geometry().topLeft()).y() - 2;
    m_frame25->setGeometry(f.left(), f.top(), f.width(), std::max(bottom - f.top(), 0));
}

bool FilterPages::eventFilter(QObject* watched, QEvent* event)
{
    // Only moves and resizes of m_frame17 while m_frame25 is shown re-place it; a hidden m_frame25
    // is placed again when cmdMore_Click shows it.
    if (watched == m_frame17 && (event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
        m_frame25->isVisible())
        placeFrame25();
    // The event is passed on to the base class, not consumed.
    return QTabWidget::eventFilter(watched, event);
}
