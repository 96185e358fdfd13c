// Windows closed while their own menu, message box or dialog is open: the
// nested loop ends, nothing touches the deleted window, and the sanitizer
// build stays quiet.
#include "app/core/globals.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "charts/gui/frm_ana_chart.h"
#include "controls.h"
#include "omission_selection/gui/frm_zx_yi_lou.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "test_draws.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using Act = std::function<void(QWidget*)>;
Q_DECLARE_METATYPE(Act)

namespace {

// The nested loop a case runs into.
enum class Loop
{
    Box,
    File,
    Dialog
};

void storeDraws(int n)
{
    QVERIFY(testenv::storeDraws(testenv::spreadDraws(n)));
}

// Runs `step` on the event loop every 10 ms (so also inside nested loops)
// until it returns true. After five seconds the test fails naming what the
// step waited for, and whatever popup or modal widget is still open is
// closed, so a fault cannot leave the test waiting.
class Driver
{
public:
    Driver(const char* waitedFor, std::function<bool()> step)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, waitedFor, step] {
            if (step()) {
                m_timer.stop();
            } else if (++m_ticks > 500) {
                m_timer.stop();
                QTest::qFail(qPrintable(QStringLiteral("%1 did not come within 5 s").arg(QLatin1String(waitedFor))),
                             __FILE__, __LINE__);
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    int m_ticks = 0;
};

// Closes a child window the way its own close button does.
void closeWindow(const char* name)
{
    WindowRegistry::instance().closeChild(QString::fromLatin1(name));
}

} // namespace

class NestedLoopTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    void init()
    {
        testenv::reset();
        storeDraws(120);
        m_main = std::make_unique<frmMain>();
        m_main->resize(1024, 768);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup()
    {
        m_main.reset();
        testenv::reset();
    }

    // The box, the file dialogs and our own dialogs really shown, their parent
    // deleted while they are open: each answers "cancelled" and none is freed
    // twice (a dialog on the stack would be).
    void seamsGoWithTheirParent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("message box") << 0;
        QTest::newRow("open file dialog") << 1;
        QTest::newRow("save file dialog") << 2;
        QTest::newRow("modal dialog") << 3;
    }
    void seamsGoWithTheirParent()
    {
        QFETCH(int, kind);
        MessageBox::setTestMode(false);
        FileDialog::setTestMode(false);
        auto* parent = new QWidget;
        parent->setAttribute(Qt::WA_DeleteOnClose);
        parent->show();
        QPointer<QWidget> watched(parent);
        bool sawModal = false;
        Driver driver("the box or dialog", [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !watched)
                return false;
            sawModal = true;
            watched->close();
            return true;
        });
        const QString folder = testenv::programDir();
        const QString filter = QStringLiteral("Text(*.txt)");
        switch (kind) {
        case 0:
            QCOMPARE(MessageBox::show(parent, QStringLiteral("系统提示"), QStringLiteral("问"),
                                      MessageBox::Icon::Question, MessageBox::Buttons::YesNo),
                     MessageBox::Answer::Cancel);
            break;
        case 1:
            QVERIFY(FileDialog::getOpenFileName(parent, QStringLiteral("打开"), folder, filter).isEmpty());
            break;
        case 2:
            QVERIFY(FileDialog::getSaveFileName(parent, QStringLiteral("保存"), folder, filter).isEmpty());
            break;
        default: {
            ModalDialog<QDialog> dialog(parent);
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QVERIFY(!dialog.get());
        }
        }
        QVERIFY(sawModal);
        QVERIFY(!watched);
    }

    // A right press on ms3 of 组选遗漏 opens the grid menu; the window closes
    // while the menu is up, then the menu is dismissed.
    void gridMenuOfAClosedWindow()
    {
        m_main->runCommand(QStringLiteral("m_zxyilou"));
        QPointer<frmZxYiLou> w = WindowRegistry::instance().findAs<frmZxYiLou>(QStringLiteral("frmZxYiLou"));
        QVERIFY(w);
        QApplication::processEvents();
        FlexGrid* grid = testenv::control<FlexGrid>(*w, "ms3");
        QVERIFY(grid->rows() > 2);
        const QPoint cell = grid->visualRect(grid->model()->index(1, 0)).center();

        GridPopupMenu* menu = GridPopupMenu::instance();
        bool menuWasUp = false;
        Driver driver("the grid menu", [&] {
            if (QApplication::activePopupWidget() != menu)
                return false;
            if (w) {
                menuWasUp = true;
                closeWindow("frmZxYiLou");
                return false;
            }
            menu->close();
            return true;
        });
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell);
        // The release goes to the main window: the grid is gone.
        QTest::mouseRelease(m_main.get(), Qt::RightButton);
        QVERIFY(menuWasUp);
        QVERIFY(!w);
        QVERIFY(!gPopupGrid);
        QVERIFY(!menu->isVisible());
    }

    // 图形分析 with a start issue of -1 shows its range message; while the box
    // is up the window closes, or 玩法设置 opens and closes it. Then the box
    // is answered.
    void messageBoxOfAClosedWindow_data()
    {
        QTest::addColumn<bool>("throughPlaySetup");
        QTest::newRow("window closed") << false;
        QTest::newRow("play setup opened") << true;
    }
    void messageBoxOfAClosedWindow()
    {
        QFETCH(bool, throughPlaySetup);
        m_main->runCommand(QStringLiteral("m_anachart"));
        QPointer<frmAnaChart> w = WindowRegistry::instance().findAs<frmAnaChart>(QStringLiteral("frmAnaChart"));
        QVERIFY(w);
        MessageBox::clearShown();
        testenv::control<QComboBox>(*w, "txtStart")->setEditText(QStringLiteral("-1"));

        QString dialogSeen;
        MessageBox::setWhileNextShown([&] {
            if (!throughPlaySetup) {
                closeWindow("frmAnaChart");
                return;
            }
            Driver driver("the play setup", [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal)
                    return false;
                dialogSeen = modal->objectName();
                modal->close();
                return true;
            });
            m_main->runCommand(QStringLiteral("m_setup"));
        });
        testenv::press(w->toolButton(QStringLiteral("refresh")));

        QCOMPARE(MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(MessageBox::shown().front().title, QStringLiteral("系统提示"));
        QVERIFY(!w);
        QVERIFY(!WindowRegistry::instance().find(QStringLiteral("frmAnaChart")));
        if (throughPlaySetup)
            QCOMPARE(dialogSeen, QStringLiteral("frmSetup"));
    }

    // Other windows going on with themselves after a box, a file dialog or a
    // dialog of their own: each is closed while that is open.
    void windowClosedWhileItsDialogIsUp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("loop");
        const auto row = [](const char* name, const char* command, const char* window, Loop loop, Act act) {
            QTest::newRow(name) << QString::fromLatin1(command) << QString::fromLatin1(window) << act << int(loop);
        };
        // Told that a box is wrong, then that box takes the focus.
        row("frmTouZi input", "m_touzi", "frmTouZi", Loop::Box, [](QWidget* w) {
            testenv::control<QLineEdit>(w, "txtItem")->clear();
            testenv::control<XpCmdButton>(w, "cmdMake")->click();
        });
        row("frmZxYiLou period", "m_zxyilou", "frmZxYiLou", Loop::Box, [](QWidget* w) {
            testenv::control<QComboBox>(w, "cboLS")->setEditText(QString());
            testenv::control<XpCmdButton>(w, "cmdOne")->click();
        });
        row("frmYiLouList period", "m_yiloulist", "frmYiLouList", Loop::Box, [](QWidget* w) {
            testenv::control<QComboBox>(w, "cboLS")->setEditText(QString());
            testenv::press(testenv::control<QAction>(w, "refresh"));
        });
        // The chosen file is written from the window's grid.
        row("frmYiLouList export", "m_yiloulist", "frmYiLouList", Loop::File,
            [](QWidget* w) { testenv::press(testenv::control<QAction>(w, "export")); });
        row("frmWheel save bets", "m_SmartWheel", "frmWheel", Loop::File,
            [](QWidget* w) { testenv::control<XpCmdButton>(w, "cmdSaveResult")->click(); });
        // Dialogs parented to the window go with it.
        row("frmAnaGrid find", "m_anagrid", "frmAnaGrid", Loop::Dialog,
            [](QWidget* w) { testenv::press(testenv::control<QAction>(w, "find")); });
        row("frmWheel pattern pick", "m_SmartWheel", "frmWheel", Loop::Dialog,
            [](QWidget* w) { testenv::control<XpCmdButton>(w, "cmdSel", 0)->click(); });
    }
    void windowClosedWhileItsDialogIsUp()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(Act, act);
        QFETCH(int, loop);
        m_main->runCommand(command);
        QPointer<QWidget> w = WindowRegistry::instance().find(window);
        QVERIFY(w);
        QApplication::processEvents();

        bool closedInside = false;
        const auto closeIt = [&] {
            closedInside = true;
            WindowRegistry::instance().closeChild(window);
        };
        std::unique_ptr<Driver> driver;
        switch (Loop(loop)) {
        case Loop::Box:
            MessageBox::setWhileNextShown(closeIt);
            break;
        case Loop::File:
            // A file is chosen just as the window goes.
            FileDialog::setNextFileName(testenv::programDir() + QStringLiteral("/bets.txt"));
            FileDialog::setWhileNextShown(closeIt);
            break;
        case Loop::Dialog:
            driver = std::make_unique<Driver>("the window's dialog", [&] {
                if (!QApplication::activeModalWidget())
                    return false;
                closeIt();
                return true;
            });
            break;
        }
        act(w);
        QVERIFY(closedInside);
        QTRY_VERIFY(!w);
        QVERIFY(!WindowRegistry::instance().find(window));
    }

private:
    std::unique_ptr<frmMain> m_main;
};

QTEST_MAIN(NestedLoopTest)
#include "nested_loop_test.moc"
