/*
 * Drives the frmWheel window through its widgets under QTest. Each slot resets the shared test
 * environment and builds a window over a freshly created draw table. It then checks what setup,
 * typing, generation, conversion, mark removal and mouse actions leave in the bet grid ms3, in the
 * count labels and in the global gResultNo. The helpers at the top look controls up by object name
 * and index, so a renamed control fails at the lookup rather than at the check. Generation lets
 * the event loop turn while it runs, so two slots queue zero-delay timers that fire inside it and
 * inspect the locked state. MessageBox keeps each box it shows in shown(), and setNextAnswer sets
 * the answer to the next question, so the confirmations run without a person.
 */
#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/frm_wait.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "filter/gui/filter_pages.h"
#include "grid_rows.h"
#include "selection/gui/digit_list_edit.h"
#include "selection/gui/frm_wheel.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "test_env.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <tuple>

namespace {
using testenv::control;

// Every place of a candidate box holding its own digit: ten places joined by nine dashes. This is
// what a fresh box and the 全部 preset show.
const QString kAll = QStringLiteral("0-1-2-3-4-5-6-7-8-9");

// Row 0 of the bet grid is the header, and bets start at row 1 with the serial in column 0 and the
// bet in column 1, as every check below reads it.
FlexGrid* grid(const frmWheel& w)
{
    return control<FlexGrid>(w, "ms3");
}
// lblInfo(1) "过滤注数" and lblInfo(3) "结果注数".
QLabel* info(const frmWheel& w, int i)
{
    // Indexed controls share one base name, so the index picks the member of the control array.
    return control<QLabel>(w, "lblInfo", i);
}
XpCmdButton* button(const frmWheel& w, const char* name)
{
    return control<XpCmdButton>(w, name);
}
QComboBox* combo(const frmWheel& w, const char* name)
{
    return control<QComboBox>(w, name);
}
QComboBox* combo(const frmWheel& w, const char* base, int i)
{
    return control<QComboBox>(w, base, i);
}
QLineEdit* edit(const frmWheel& w, const char* name)
{
    return control<QLineEdit>(w, name);
}
QLineEdit* edit(const frmWheel& w, const char* base, int i)
{
    return control<QLineEdit>(w, base, i);
}
DigitListEdit* meNo(const frmWheel& w, int i)
{
    return control<DigitListEdit>(w, "meNo", i);
}
QRadioButton* opType(const frmWheel& w, int i)
{
    return control<QRadioButton>(w, "opType", i);
}

// Creates an empty database first, so a slot sees only the draws it lists here. The pairs are
// written into the table gTableName names.
void storeDraws(std::initializer_list<std::pair<int, const char*>> draws)
{
    testenv::createDatabase();
    Draws list;
    for (const auto& [issue, number] : draws)
        list.push_back(Draw{issue, QString::fromLatin1(number), {}, {}, {}});
    DrawDatabase db;
    QVERIFY(db.insertDraws(gTableName, list).has_value());
}

using testgrid::column;

// Bet rows with the given serials (a "×" in front marks a bet) and bets.
void fillGrid(frmWheel& w, const QStringList& serials, const QStringList& bets)
{
    // ReadGridData must follow the direct grid edit so gResultNo matches the new rows. As
    // refreshOperations shows, it appends one empty element after the bets.
    testgrid::setBetRows(*grid(w), serials, bets);
    w.ReadGridData();
}

// Right-clicks the first bet and clicks the item named `item` in the menu that
// comes up; false when no menu came up.
bool chooseFromBetMenu(frmWheel& w, const char* item)
{
    // Set only from inside the timer, so it is still false on return when no menu ever became the
    // active popup.
    bool chosen = false;
    QTimer picker;
    // The right-click does not return while its menu is up, so the choosing is done by this timer,
    // which polls every 10 ms from inside the menu's event loop.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopping at once keeps a second tick from acting on the same menu.
        picker.stop();
        // Actions are found by object name, such as m_deltag. An unknown name leaves chosen false
        // but still closes the menu below.
        if (QAction* a = menu->findChild<QAction*>(QLatin1String(item))) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            chosen = true;
        }
        // Closing here keeps mousePress from waiting forever when the item was absent or the click
        // left the menu open.
        if (menu->isVisible())
            menu->close();
    });
    picker.start(10);
    FlexGrid* g = grid(w);
    // Pressed on the centre of the first data cell, which is where the bet list raises its menu.
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(0, 0)).center());
    return chosen;
}

// The last message box as title, text, icon and buttons.
auto lastBox()
{
    // Reads only the newest entry, so each check must follow the action that showed the box.
    const MessageBox::Shown& s = MessageBox::shown().back();
    // A tuple lets a single QCOMPARE check title, text, icon and buttons together.
    return std::tuple(s.title, s.text, s.icon, s.buttons);
}
using Icon = MessageBox::Icon;
using Buttons = MessageBox::Buttons;
} // namespace

class FrmWheelTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every slot. It also forgets the recorded boxes and clears gPopupGrid, which
        // betGridMouse reads to see which grid last raised a menu.
        testenv::reset();
        MessageBox::clearShown();
        gPopupGrid = nullptr;
    }

    void setUpFillsTheWindow()
    {
        storeDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}});
        frmWheel w;
        // The window reads the three stored draws at construction, without any user action.
        QCOMPARE(w.windowTitle(), QStringLiteral("综合选号"));
        QCOMPARE(w.heldDraws().size(), std::size_t(3));
        // 2024004 is the issue after the last stored draw, 2024003.
        QCOMPARE(edit(w, "c_txtItem")->text(), QStringLiteral("2024004"));
        for (int i = 0; i < 3; ++i) {
            // Each box has 23 presets. candidateBoxesPresetsAndClear reaches the last one at index
            // 22.
            QCOMPARE(combo(w, "cboSelect", i)->count(), 23);
            QCOMPARE(combo(w, "cboSelect", i)->currentText(), QStringLiteral("全部"));
            QVERIFY(!combo(w, "cboSelect", i)->isEditable());
            QCOMPARE(meNo(w, i)->digitList(), kAll);
        }
        QVERIFY(opType(w, 0)->isChecked());
        const QComboBox* period = combo(w, "cboLS");
        QCOMPARE(period->count(), 19);
        QCOMPARE(period->currentText(), QStringLiteral("全部"));
        // The period list steps to 100 at index 10 and to 200 at index 11.
        QCOMPARE(period->itemText(10), QStringLiteral("100"));
        QCOMPARE(period->itemText(11), QStringLiteral("200"));
        for (QComboBox* c : {combo(w, "cboLSMin"), combo(w, "cboLSMax")}) {
            QCOMPARE(c->count(), 21);
            QCOMPARE(c->currentText(), QStringLiteral("0"));
        }
        for (int i = 0; i < 3; ++i) {
            const QComboBox* c = combo(w, "cboBJ", i);
            QCOMPARE(c->count(), 5);
            // Index -1 means these three boxes start with no entry chosen at all.
            QCOMPARE(c->currentIndex(), -1);
            QVERIFY(!c->isEditable());
        }
        for (QComboBox* c : {combo(w, "txtMinError"), combo(w, "txtMaxError")}) {
            QCOMPARE(c->count(), 11);
            QCOMPARE(c->currentText(), QString());
            QVERIFY(c->isEditable());
        }
        const auto* tabs = control<QTabWidget>(w, "SSTab2");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->count(), 6);
        // The trailing spaces are part of the tab caption and must match exactly.
        QCOMPARE(tabs->tabText(5), QStringLiteral("过滤条件六  "));
        QCOMPARE(grid(w)->textMatrix(0, 0), QStringLiteral("序号  "));
        QCOMPARE(grid(w)->textMatrix(0, 1), QStringLiteral("号码  "));
        // An empty list keeps one blank bet row under the header, so rows() is 2 rather than 1.
        QCOMPARE(grid(w)->rows(), 2);
        QCOMPARE(grid(w)->textMatrix(1, 1), QString());
        for (XpCmdButton* b : {button(w, "cmdOpenFilter"), button(w, "cmdSaveFilter"), button(w, "cmdCleanFilter"),
                               button(w, "cmdFilter")})
            QVERIFY(b->isEnabled());
        QVERIFY(button(w, "cmdSelectNo")->isEnabled());
        QCOMPARE(button(w, "cmdSelectNo")->text(), QStringLiteral("投  注"));
        // The controls sit in the frames their page holds.
        QCOMPARE(edit(w, "txtJJ", 1)->parentWidget()->objectName(), QStringLiteral("Frame26"));
        QCOMPARE(combo(w, "cboLS")->parentWidget()->objectName(), QStringLiteral("Frame16"));
        QCOMPARE(edit(w, "txtHot", 4)->parentWidget()->objectName(), QStringLiteral("Frame7"));
        // txtDZ is only displayed, while txtHot accepts typing.
        QVERIFY(edit(w, "txtDZ", 0)->isReadOnly());
        QVERIFY(!edit(w, "txtHot", 0)->isReadOnly());
        // cmdSel(3) edits the 热温冷 straight patterns.
        edit(w, "txtHot", 4)->setText(QStringLiteral("热热温"));
        QCOMPARE(control<FilterPages>(w, "SSTab2")->patternText(3), QStringLiteral("热热温"));
    }

    void emptyPlayAndOtherDigitCounts()
    {
        testenv::createDatabase();
        // gNoNum decides how many candidate rows show. With 2 the third row is hidden; with 9 it
        // shows and is filled with kAll.
        gNoNum = 2;
        {
            frmWheel w;
            QVERIFY(edit(w, "c_txtItem")->text().isEmpty());
            QVERIFY(w.heldDraws().empty());
            QVERIFY(meNo(w, 2)->isHidden() && combo(w, "cboSelect", 2)->isHidden() &&
                    control<QLabel>(w, "Label2", 2)->isHidden());
            QVERIFY(!meNo(w, 1)->isHidden());
            // The hidden row picks nothing, so generation reports it.
            button(w, "cmdSelectNo")->click();
            QCOMPARE(MessageBox::lastText(), QStringLiteral("请先选择号码"));
        }
        gNoNum = 9;
        frmWheel w;
        QVERIFY(!meNo(w, 2)->isHidden());
        QCOMPARE(meNo(w, 2)->digitList(), kAll);
    }

    void forecastIssueRereadsTheHeldDraws()
    {
        storeDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}});
        frmWheel w;
        QLineEdit* box = edit(w, "c_txtItem");
        box->clear();
        // Only digits get through, so '20a24-0 03' becomes 2024003.
        QTest::keyClicks(box, QStringLiteral("20a24-0 03"));
        QCOMPARE(box->text(), QStringLiteral("2024003"));
        QCOMPARE(w.heldDraws().size(), std::size_t(3)); // typing alone reads nothing
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("2024003"));
        // Enter keeps only the draws before issue 2024003, which leaves 2024001 and 2024002.
        QCOMPARE(w.heldDraws().size(), std::size_t(2));
        QCOMPARE(w.heldDraws().back().issue, 2024002);

        // Leaving the box reads as Enter does; leaving it empty keeps the draws.
        box->setText(QStringLiteral("2024002"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
        // Issue 2024002 leaves only 2024001.
        QCOMPARE(w.heldDraws().size(), std::size_t(1));
        box->clear();
        // An empty box, whether on focus-out or on Enter, keeps the single draw from before.
        QApplication::sendEvent(box, &out);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(w.heldDraws().size(), std::size_t(1));
        QVERIFY(box->text().isEmpty());

        // Tab leaves the box like any other way out, and the draws are read again.
        w.show();
        // The window must be active for the Tab key to move focus.
        QApplication::setActiveWindow(&w);
        box->setFocus();
        box->setText(QStringLiteral("2024004"));
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        // 2024004 lies past every stored draw, so all three are held again.
        QCOMPARE(w.heldDraws().size(), std::size_t(3));

        // Pasted text is held to digits as well.
        box->setText(QStringLiteral("12"));
        box->setCursorPosition(2);
        // An insert goes through the same filter as typing. 'x9' is refused whole, so the text
        // stays '12' rather than '129'.
        box->insert(QStringLiteral("x9"));
        QCOMPARE(box->text(), QStringLiteral("12"));
        // Seven characters, the length of an issue such as 2024003.
        QCOMPARE(box->maxLength(), 7);
    }

    void historyPeriodTakesDigitsOnly()
    {
        frmWheel w;
        w.resize(1280, 800);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QComboBox* cboLS = combo(w, "cboLS");
        auto* tabs = control<QTabWidget>(w, "SSTab2");
        // cboLS sits inside a page of SSTab2. Walking up its parents finds that page and shows it,
        // because a widget on a hidden page cannot take the click.
        for (QWidget* p = cboLS->parentWidget(); p; p = p->parentWidget())
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        QVERIFY(cboLS->isVisible());

        // Keys go where the platform sends them: to the focused widget after a
        // click into the box, which for an editable combo box is the box itself.
        QTest::mouseClick(cboLS->lineEdit(), Qt::LeftButton);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QLineEdit* period = cboLS->lineEdit();
        period->clear();
        // '3a-.0' leaves '30': the letter, the dash and the dot are all dropped.
        QTest::keyClicks(focused, QStringLiteral("3a-.0"));
        QCOMPARE(period->text(), QStringLiteral("30"));
        QTest::keyClick(focused, Qt::Key_Backspace);
        QCOMPARE(period->text(), QStringLiteral("3"));
        // Enter neither clears nor changes the typed period.
        QTest::keyClick(focused, Qt::Key_Enter);
        QCOMPARE(period->text(), QStringLiteral("3"));

        // Pasted text adds digits only.
        period->setCursorPosition(1);
        // As with the issue box, 'x5' is refused whole, while a plain '5' goes in at the cursor.
        period->insert(QStringLiteral("x5"));
        QCOMPARE(period->text(), QStringLiteral("3"));
        period->insert(QStringLiteral("5"));
        QCOMPARE(period->text(), QStringLiteral("35"));

        // The list's own entry is still there to choose, and typing after it.
        cboLS->setCurrentIndex(0);
        QCOMPARE(cboLS->currentText(), QStringLiteral("全部"));
        cboLS->setCurrentIndex(10);
        QCOMPARE(cboLS->currentText(), QStringLiteral("100"));
        cboLS->setCurrentIndex(0);
        // Typing 'a' after entry 0 is chosen leaves 全部 as it was, so the filter never empties the
        // chosen text.
        QTest::keyClicks(focused, QStringLiteral("a"));
        QCOMPARE(cboLS->currentText(), QStringLiteral("全部"));
    }

    void candidateBoxesPresetsAndClear()
    {
        frmWheel w;
        // Chosen with the keys: End takes the last preset, Home the first.
        QTest::keyClick(combo(w, "cboSelect", 1), Qt::Key_End);
        QCOMPARE(combo(w, "cboSelect", 1)->currentIndex(), 22);
        QCOMPARE(meNo(w, 1)->digitList(), QStringLiteral("0-4-6-8-9-_-_-_-_-_"));
        QTest::keyClick(combo(w, "cboSelect", 1), Qt::Key_Home);
        QCOMPARE(meNo(w, 1)->digitList(), kAll);

        // cmdClear(0) empties row 0 and also puts its preset back to 全部.
        control<XpCmdButton>(w, "cmdClear", 0)->click();
        QCOMPARE(meNo(w, 0)->digitList(), QStringLiteral("_-_-_-_-_-_-_-_-_-_"));
        QCOMPARE(combo(w, "cboSelect", 0)->currentText(), QStringLiteral("全部"));

        // Typing: a place takes only a digit and the list keeps its shape.
        DigitListEdit* box = meNo(w, 0);
        box->setCursorPosition(0);
        // '9' fills place 0, 'x' is refused and '1' fills place 1. The list stays 19 characters
        // long: ten places and nine dashes.
        QTest::keyClicks(box, QStringLiteral("9x1"));
        QCOMPARE(box->digitList().size(), 19);
        QCOMPARE(box->pickedDigits(), QStringLiteral("91"));
        // A repeated digit counts once for each place it fills, so '1-1-…' yields '11'.
        box->setDigitList(QStringLiteral("1-1-_-_-_-_-_-_-_-_"));
        QCOMPARE(box->pickedDigits(), QStringLiteral("11"));
    }

    void generationFillsTheBetList()
    {
        frmWheel w;
        // The filter count is preset so the check below can see that generation clears it.
        info(w, 1)->setText(QStringLiteral("4"));
        opType(w, 1)->setChecked(true);
        button(w, "cmdSelectNo")->click();
        // 91 rows are the header plus the 90 bets that info(3) reports, with serials 1 to 90.
        QCOMPARE(grid(w)->rows(), 91);
        QCOMPARE(grid(w)->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(grid(w)->textMatrix(10, 1), QStringLiteral("011"));
        QCOMPARE(grid(w)->textMatrix(90, 0), QStringLiteral("90"));
        QCOMPARE(info(w, 3)->text(), QStringLiteral("90"));
        QCOMPARE(info(w, 1)->text(), QString());
        QCOMPARE(gResultNo.size(), 1001); // one element per candidate and one more
        // gResultNo holds the bets in grid order, and index 90 is the trailing empty element.
        QCOMPARE(gResultNo.mid(0, 90), column(grid(w), 1));
        QVERIFY(gResultNo[90].isEmpty());

        // An emptied box: the message, and the list stays as it was.
        grid(w)->setTextMatrix(3, 0, QStringLiteral("×3"));
        info(w, 1)->setText(QStringLiteral("1"));
        button(w, "cmdClear_2")->click();
        button(w, "cmdSelectNo")->click();
        QCOMPARE(lastBox(), std::tuple(QStringLiteral("提示信息"), QStringLiteral("请先选择号码"), Icon::Information,
                                       Buttons::Ok));
        QCOMPARE(grid(w)->rows(), 91);
        QCOMPARE(grid(w)->textMatrix(3, 0), QStringLiteral("×3"));
        QCOMPARE(info(w, 1)->text(), QStringLiteral("1"));

        // A bet type that keeps nothing leaves the header alone and "0".
        for (int i = 0; i < 3; ++i)
            meNo(w, i)->setDigitList(QString::number(i + 1));
        opType(w, 3)->setChecked(true);
        button(w, "cmdSelectNo")->click();
        // rows() of 1 is the header alone, with no blank bet row.
        QCOMPARE(grid(w)->rows(), 1);
        QCOMPARE(info(w, 3)->text(), QStringLiteral("0"));
        QCOMPARE(info(w, 1)->text(), QString());
    }

    void generationYieldsWithTheBetListLocked()
    {
        frmWheel w;
        bool busy = false, buttonsOff = false, ran = false;
        // A zero-delay timer fires only when the event loop turns. Generation turns it while it
        // runs, so the lambda sees the window mid-generation.
        QTimer::singleShot(0, &w, [&] {
            ran = true;
            busy = BusyGuard::isBusy();
            buttonsOff = !button(w, "cmdSelectNo")->isEnabled() && !button(w, "cmdZxToDx")->isEnabled() &&
                         !button(w, "cmdClose")->isEnabled();
            // Called, not pressed (the button is off): a second start inside the first does nothing.
            w.cmdSelectNo_Click();
            QVERIFY(!w.close()); // nor may the window close
        });
        button(w, "cmdSelectNo")->click();
        QVERIFY(ran && busy && buttonsOff);
        // The default type over all digits gives 1000 bets plus the header, so the re-entered call
        // added nothing.
        QCOMPARE(grid(w)->rows(), 1001);
        // After the run the buttons are enabled again and the busy flag is clear.
        QVERIFY(button(w, "cmdSelectNo")->isEnabled() && button(w, "cmdClose")->isEnabled());
        QVERIFY(button(w, "cmdFilter")->isEnabled() && button(w, "cmdOpenFilter")->isEnabled());
        QVERIFY(!BusyGuard::isBusy());
    }

    // The analysis table opened while the bets are generated builds its table
    // under the same progress window, which stays with the generation's bar
    // until the generation ends.
    void progressWindowOutlivesATableOpenedDuringGeneration()
    {
        storeDraws({{2024001, "123"}, {2024002, "456"}});
        // A clean registry and the window factories let runCommand open frmWheel as a child of the
        // main window.
        WindowRegistry::instance().reset();
        registerAllWindows();
        frmMain m;
        m.show();
        m.runCommand(QStringLiteral("m_SmartWheel"));
        frmWheel* w = frmWheel::instance();
        QVERIFY(w);
        QPointer<frmWait> during;
        bool tableOpened = false, waitStayed = false;
        // Queued on the wheel window so it runs during generation, while frmWait::current is the
        // generation's progress window.
        QTimer::singleShot(0, w, [&] {
            during = frmWait::current();
            m.runCommand(QStringLiteral("m_anagrid"));
            tableOpened = WindowRegistry::instance().find(QStringLiteral("frmAnaGrid")) != nullptr;
            // Only the same window, still visible, with its 1000-step bar and cancel button, shows
            // that the table build did not replace or hide it.
            waitStayed = during && frmWait::current() == during && during->isVisible() &&
                         during->bar()->maximum() == 1000 && during->cancelButton()->isVisibleTo(during);
        });
        button(*w, "cmdSelectNo")->click();
        QVERIFY(tableOpened);
        QVERIFY(waitStayed);
        QCOMPARE(grid(*w)->rows(), 1001);
        // Once generation ends the progress window is gone, even though the table window had also
        // used it.
        QVERIFY(!frmWait::current());
        QVERIFY(!BusyGuard::isBusy());
    }

    void conversionsRebuildTheList()
    {
        frmWheel w;
        // With no bets yet the conversion refuses, and the grid keeps its two empty rows.
        button(w, "cmdZxToDx")->click();
        QCOMPARE(lastBox(), std::tuple(QStringLiteral("系统提示"), QStringLiteral("请先生成投注数据!"),
                                       Icon::Information, Buttons::Ok));
        QCOMPARE(grid(w)->rows(), 2);

        opType(w, 4)->setChecked(true);
        button(w, "cmdSelectNo")->click();
        // Type 4 over all digits yields 220 bets.
        QCOMPARE(info(w, 3)->text(), QStringLiteral("220"));
        // Marks from a filter run go with the conversion.
        grid(w)->setTextMatrix(2, 0, QStringLiteral("×2"));
        info(w, 1)->setText(QStringLiteral("1"));
        button(w, "cmdZxToDx")->click();
        QCOMPARE(grid(w)->rows(), 1001);
        // Each bet expands into its distinct orderings in turn: 000 alone, 001 into 001, 010 and
        // 100, then 002 and so on, for 1000 bets.
        QCOMPARE(column(grid(w), 1).mid(0, 8), (QStringList{"000", "001", "010", "100", "002", "020", "200", "003"}));
        QCOMPARE(grid(w)->textMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(info(w, 3)->text(), QStringLiteral("1000"));
        QCOMPARE(info(w, 1)->text(), QString());
        QCOMPARE(gResultNo.size(), 1001);
        QCOMPARE(gResultNo.mid(0, 1000), column(grid(w), 1));

        // The reverse conversion folds the orderings back into 220 bets under the header.
        button(w, "cmdDxToZx")->click();
        QCOMPARE(grid(w)->rows(), 221);
        QCOMPARE(grid(w)->textMatrix(11, 1), QStringLiteral("011"));
        QCOMPARE(info(w, 3)->text(), QStringLiteral("220"));

        // The picking windows' entry writes a new list the same way.
        w.writeBetList({QStringLiteral("371"), QStringLiteral("222")});
        QCOMPARE(column(grid(w), 0), (QStringList{"1", "2"}));
        QCOMPARE(gResultNo, (QStringList{"371", "222", ""}));
        QCOMPARE(info(w, 3)->text(), QStringLiteral("2"));
    }

    void refreshOperations()
    {
        frmWheel w;
        // fillGrid reads the bets into gResultNo in order, whether they are marked or not.
        fillGrid(w, {"×3", "7", "×9"}, {"123", "456", "789"});
        QCOMPARE(gResultNo, (QStringList{"123", "456", "789", ""}));
        // ReadGridData1 renumbers column 0 from 1, and the × marks go with the old serials.
        w.ReadGridData1();
        QCOMPARE(column(grid(w), 0), (QStringList{"1", "2", "3"}));

        // With the grid cut to its header alone, ReadGridData restores one blank row under a fixed
        // header. gResultNo is left as a single empty string.
        grid(w)->setRows(1);
        w.ReadGridData();
        QCOMPARE(grid(w)->rows(), 2);
        QCOMPARE(grid(w)->fixedRows(), 1);
        QCOMPARE(gResultNo, QStringList{QString()});
    }

    // The operations as the bet list's menu calls them; the menu's own items
    // are pressed in markItemsOfTheBetMenu. An empty list shows no menu, so
    // the guard is reached by a call.
    void markOperations()
    {
        frmWheel w;
        grid(w)->setRows(1);
        // With only the header left, both operations stop at the same notice without asking.
        w.DelTag();
        QCOMPARE(lastBox(), std::tuple(QStringLiteral("系统提示"), QStringLiteral("请先组合生成投注数据!"),
                                       Icon::Information, Buttons::Ok));
        w.UnDelFilterTag();
        QCOMPARE(lastBox(), std::tuple(QStringLiteral("系统提示"), QStringLiteral("请先组合生成投注数据!"),
                                       Icon::Information, Buttons::Ok));

        // A keep-marks run over five bets: two failed.
        const QStringList serials{"1", "×2", "3", "×4", "5"}, bets{"111", "222", "333", "444", "555"};
        fillGrid(w, serials, bets);
        // setCounts sets the count pair that these operations read and that counts() returns.
        w.setCounts({QStringLiteral("2"), QStringLiteral("3")});

        // Cancel on the question leaves all five bets and the header.
        MessageBox::setNextAnswer(MessageBox::Answer::Cancel);
        w.DelTag();
        QCOMPARE(lastBox(), std::tuple(QStringLiteral("系统提示"), QStringLiteral("确认删除全部过滤标记吗?"),
                                       Icon::Question, Buttons::OkCancel));
        QCOMPARE(grid(w)->rows(), 6);

        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        w.DelTag();
        // DelTag drops the marked bets 222 and 444 and renumbers the rest 1 to 3.
        QCOMPARE(column(grid(w), 1), (QStringList{"111", "333", "555"}));
        QCOMPARE(column(grid(w), 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(gResultNo.mid(0, 3), column(grid(w), 1));
        // Removing marks leaves the count pair as it was.
        QCOMPARE(w.counts(), (betlist::Counts{QStringLiteral("2"), QStringLiteral("3")}));
        // Now the counts match the rows: a second run changes nothing.
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        w.DelTag();
        // Still the header plus three bets.
        QCOMPARE(grid(w)->rows(), 4);

        fillGrid(w, serials, bets);
        w.setCounts({QStringLiteral("2"), QStringLiteral("3")});
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        w.UnDelFilterTag();
        QCOMPARE(lastBox(), std::tuple(QStringLiteral("系统提示"), QStringLiteral("确认反向删除吗?（只保留带×的投注)"),
                                       Icon::Question, Buttons::OkCancel));
        // UnDelFilterTag keeps only the marked bets and renumbers them. They are sorted first
        // because only which bets remain is checked, not their order.
        QCOMPARE(column(grid(w), 0), (QStringList{"1", "2"}));
        QStringList kept = column(grid(w), 1);
        kept.sort();
        QCOMPARE(kept, (QStringList{"222", "444"}));
        // The inverse run changes the count pair to an empty first value and '2'.
        QCOMPARE(w.counts(), (betlist::Counts{QString(), QStringLiteral("2")}));
    }

    // The bet list's menu reaches this window's mark operations.
    void markItemsOfTheBetMenu()
    {
        frmWheel w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each case names a menu action by object name, together with the bets it should leave
        // once Ok is answered.
        const struct
        {
            const char* item;
            QStringList kept;
        } cases[] = {{"m_deltag", {"111", "333", "555"}}, {"m_undeltag", {"222", "444"}}};
        for (const auto& c : cases) {
            // Rebuilt each round, because the previous case removed bets.
            fillGrid(w, {"1", "×2", "3", "×4", "5"}, {"111", "222", "333", "444", "555"});
            w.setCounts({QStringLiteral("2"), QStringLiteral("3")});
            MessageBox::setNextAnswer(MessageBox::Answer::Ok);
            QVERIFY2(chooseFromBetMenu(w, c.item), c.item);
            QStringList kept = column(grid(w), 1);
            kept.sort();
            QCOMPARE(kept, c.kept);
        }
    }

    void betGridMouse()
    {
        frmWheel w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The centre of the first data cell.
        const QPoint cell = grid(w)->visualRect(grid(w)->model()->index(0, 0)).center();
        QTest::mousePress(grid(w)->viewport(), Qt::RightButton, {}, cell);
        QVERIFY(gPopupGrid.isNull()); // no bets, no menu

        button(w, "cmdSelectNo")->click();
        // Closes whatever menu or dialog the mouse opens.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(50);
        QTest::mousePress(grid(w)->viewport(), Qt::RightButton, {}, cell);
        // With bets present, the press records this grid in gPopupGrid.
        QCOMPARE(gPopupGrid.data(), grid(w));

        gPopupGrid = nullptr;
        // The double-click records the grid in gPopupGrid as the right-click does.
        QTest::mouseDClick(grid(w)->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(gPopupGrid.data(), grid(w));
    }

    // The first screen: maximised in the main window's start size, the whole
    // window fits without the work area scrolling.
    void fitsTheMainWindowAtItsStartSize()
    {
        storeDraws({{2024001, "123"}});
        registerAllWindows();
        frmMain m;
        m.show();
        m.runCommand(QStringLiteral("m_SmartWheel"));
        QMdiSubWindow* sub = m.mdiArea()->activeSubWindow();
        // The wheel opens maximised as the active subwindow of the MDI area.
        QVERIFY(sub && sub->isMaximized());
        auto* w = qobject_cast<frmWheel*>(sub->widget());
        QVERIFY(w);
        const QSize room = m.mdiArea()->viewport()->size();
        // The subwindow's minimumSizeHint is the least room the window needs, and it must fit
        // inside the viewport.
        const QSize needed = sub->minimumSizeHint();
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(!m.mdiArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!m.mdiArea()->verticalScrollBar()->isVisible());
        // Closed through its own button while the main window still exists.
        button(*w, "cmdClose")->click();
    }
};

QTEST_MAIN(FrmWheelTest)
#include "frm_wheel_test.moc"
