/*
 * The main window: an MDI area with menus, a toolbar and four status panels, all routed by command
 * name. Every menu item is an action stored under its object name in m_actions, and each triggers
 * runCommand. Toolbar actions map their own keys to those command names through m_toolbarKeys.
 * runCommand opens registered child windows, runs registered dialogs, and handles exit, the
 * calculator, window arrangement and help itself. While work is busy, the dialog commands, exit
 * and closing the window are all refused.
 */
#include "shell/gui/frm_main.h"

#include "app/core/busy_guard.h"
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/outside_program.h"
#include "app/gui/window_registry.h"
#include "app/gui/window_work.h"
#include "shell/core/startup_settings.h"
#include "shell/gui/frm_about.h"
#include "shell/version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {
// The window that instance() returns. The constructor sets it, and the destructor clears it only
// if it still points at that window.
frmMain* g_main = nullptr;

// Commands that open a child window, and the child's registry name.
const std::map<QString, QString>& childCommands()
{
    // Built once, on first use. The keys are action object names and the values are WindowRegistry
    // names.
    static const std::map<QString, QString> m = {
        {QStringLiteral("m_anachart"), QStringLiteral("frmAnaChart")},
        {QStringLiteral("m_anagrid"), QStringLiteral("frmAnaGrid")},
        {QStringLiteral("m_yiloulist"), QStringLiteral("frmYiLouList")},
        {QStringLiteral("m_follow"), QStringLiteral("frmFollow")},
        {QStringLiteral("m_dxyilou"), QStringLiteral("frmYiLou")},
        {QStringLiteral("m_zxyilou"), QStringLiteral("frmZxYiLou")},
        {QStringLiteral("m_SmartWheel"), QStringLiteral("frmWheel")},
        {QStringLiteral("m_touzi"), QStringLiteral("frmTouZi")},
    };
    return m;
}

// Commands that show a modal dialog, and the dialog's registry name.
const std::map<QString, QString>& dialogCommands()
{
    static const std::map<QString, QString> m = {
        {QStringLiteral("m_basedata"), QStringLiteral("frmBaseData")},
        {QStringLiteral("m_read"), QStringLiteral("frmReadFile")},
        {QStringLiteral("printsetup"), QStringLiteral("frmPrintSetup")},
        {QStringLiteral("m_setup"), QStringLiteral("frmSetup")},
        {QStringLiteral("m_upgrade"), QStringLiteral("frmUpgrade")},
    };
    return m;
}

// Commands refused while long work runs: the dialogs close windows or change
// the draws, and 退出 would end the work half done.
bool refusedWhileBusy(const QString& command)
{
    // m_exit and every dialog command are refused; child-window commands are not.
    return command == QLatin1String("m_exit") || dialogCommands().count(command) > 0;
}
} // namespace

frmMain* frmMain::instance()
{
    return g_main;
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    g_main = this;
    setObjectName(QStringLiteral("frmMain"));
    // The window is deleted when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(QColor(0x80, 0x80, 0x80));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // The registry is given the MDI area before any command can open a child into it.
    WindowRegistry::instance().setMdiArea(m_area);

    // buildMenus must run first, because buildToolbar looks up m_actions by command name and
    // copies each action's enabled state. buildStatusBar must also run before the panel texts
    // below are set, since it creates m_panels.
    buildMenus();
    buildToolbar();
    buildStatusBar();
    // The hidden pop-up menu "弹出式菜单" that the result grids show.
    new GridPopupMenu(this);

    // Load: 800 x 600, centred, caption and panels.
    resize(800, 600);
    if (QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        // Centred by taking half of 800 by 600 from the centre of the available area. For example,
        // a centre at (960, 520) puts the top left at (560, 220).
        move(avail.center() - QPoint(400, 300));
    }
    refreshActivePlay();
    m_panels[1]->setText(panel2For(QDate::currentDate()));
    m_panels[3]->setText(settings::makerUrl() + QStringLiteral("  ") + settings::makerName());
}

frmMain::~frmMain()
{
    // Only a g_main that still points at this window is cleared, so a later frmMain that replaced
    // it keeps its entry.
    if (g_main == this)
        g_main = nullptr;
}

QString frmMain::captionFor(const QString& tableName)
{
    return QStringLiteral("3D彩青禾") + programVersion() + QStringLiteral(" [当前玩法：") + tableName +
           QStringLiteral("]");
}

QString frmMain::panel1For(const QString& tableName)
{
    return QStringLiteral("当前玩法：") + tableName + QStringLiteral("    ");
}

QString frmMain::panel2For(const QDate& date, const QLocale& locale)
{
    // The weekday name comes from the given locale in short form. dayOfWeek() runs from 1 for
    // Monday to 7 for Sunday, which is the numbering dayName takes.
    const QString weekday = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    // Year, month and day are written without leading zeros, and the text ends in four blanks.
    return QStringLiteral("日期：%1年%2月%3日  %4    ").arg(date.year()).arg(date.month()).arg(date.day()).arg(weekday);
}

void frmMain::refreshActivePlay()
{
    setWindowTitle(captionFor(gTableName));
    m_panels[0]->setText(panel1For(gTableName));
}

void frmMain::playActivated()
{
    // After refreshActivePlay, panel 1 is rewritten without the four trailing blanks that
    // panel1For adds.
    refreshActivePlay();
    m_panels[0]->setText(QStringLiteral("当前玩法：") + gTableName);
}

QAction* frmMain::action(const QString& name) const
{
    auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

QLabel* frmMain::panel(int index) const
{
    // Callers number the panels 1 to 4, while m_panels holds them at 0 to 3. Any other number
    // gives nullptr.
    return (index >= 1 && index <= 4) ? m_panels[index - 1] : nullptr;
}

QAction* frmMain::addItem(QMenu* menu, const QString& name, const QString& caption)
{
    auto* a = menu->addAction(caption);
    a->setObjectName(name);
    // A second item with the same name replaces the first in m_actions, but both still trigger the
    // command.
    m_actions[name] = a;
    // The name is captured by value, so each item calls runCommand with its own command name.
    connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
    return a;
}

void frmMain::buildMenus()
{
    auto* bar = menuBar();
    // Each menu puts its name on both the menu and its menu action, so either one can be found by
    // object name.
    auto menu = [&](const QString& name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    QMenu* input = menu(QStringLiteral("m_input"), QStringLiteral("数据录入(&I)"));
    addItem(input, QStringLiteral("m_basedata"), QStringLiteral("基本数据"));
    addItem(input, QStringLiteral("m_read"), QStringLiteral("数据导入"));
    input->addSeparator();
    addItem(input, QStringLiteral("printsetup"), QStringLiteral("打印设置"));
    input->addSeparator();
    addItem(input, QStringLiteral("m_exit"), QStringLiteral("退出(&X)"));

    QMenu* ana = menu(QStringLiteral("m_ana"), QStringLiteral("数据分析(&A)"));
    addItem(ana, QStringLiteral("m_anachart"), QStringLiteral("图形分析"));
    addItem(ana, QStringLiteral("m_anagrid"), QStringLiteral("表格分析"));
    addItem(ana, QStringLiteral("m_yiloulist"), QStringLiteral("遗漏列表"));

    QMenu* select = menu(QStringLiteral("m_select"), QStringLiteral("选号方法(&S)"));
    addItem(select, QStringLiteral("m_follow"), QStringLiteral("跟随选号"));
    addItem(select, QStringLiteral("m_dxyilou"), QStringLiteral("单选遗漏"));
    addItem(select, QStringLiteral("m_zxyilou"), QStringLiteral("组选遗漏"));
    addItem(select, QStringLiteral("m_SmartWheel"), QStringLiteral("过滤缩水"));

    QMenu* tools = menu(QStringLiteral("m_tools"), QStringLiteral("辅助功能(&T)"));
    addItem(tools, QStringLiteral("m_setup"), QStringLiteral("玩法设置"));
    addItem(tools, QStringLiteral("m_calc"), QStringLiteral("计算器"));
    addItem(tools, QStringLiteral("m_touzi"), QStringLiteral("投资计划"));
    addItem(tools, QStringLiteral("m_upgrade"), QStringLiteral("在线更新"));

    m_windowMenu = menu(QStringLiteral("m_window"), QStringLiteral("窗口(&W)"));
    addItem(m_windowMenu, QStringLiteral("m_hor"), QStringLiteral("水平平铺(&T)"));
    addItem(m_windowMenu, QStringLiteral("m_ver"), QStringLiteral("垂直平铺(&V)"));
    addItem(m_windowMenu, QStringLiteral("m_cas"), QStringLiteral("层叠(&C)"));
    addItem(m_windowMenu, QStringLiteral("m_arr"), QStringLiteral("排列图标(&A)"));
    // The window list is rebuilt each time this menu is about to open.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMain::updateWindowMenu);

    QMenu* help = menu(QStringLiteral("m_help"), QStringLiteral("帮助(&H)"));
    addItem(help, QStringLiteral("m_help_content"), QStringLiteral("内容"));
    addItem(help, QStringLiteral("m_help_about"), QStringLiteral("关于..."));

    // Commands whose windows are not part of this build stay disabled.
    const WindowRegistry& reg = WindowRegistry::instance();
    // Every command of both maps is added above, so each of these lookups finds an action.
    for (const auto& [cmd, window] : childCommands())
        m_actions[cmd]->setEnabled(reg.hasChild(window));
    for (const auto& [cmd, dialog] : dialogCommands())
        m_actions[cmd]->setEnabled(reg.hasDialog(dialog));
    // Exit and the dialog items are marked so that WindowWork refuses them while any work runs.
    // Their toolbar buttons get the same mark in buildToolbar.
    for (const auto& [cmd, action] : m_actions)
        if (refusedWhileBusy(cmd))
            WindowWork::markCommand(action, WindowWork::Refused::WhileAnyWorkRuns);
}

void frmMain::buildToolbar()
{
    auto* tb = addToolBar(QStringLiteral("Toolbar1"));
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // One toolbar entry. A null caption marks a separator, and the other fields of such an entry
    // are not read.
    struct Button
    {
        const char* caption;
        const char* key;
        const char* tooltip;
        const char* command;
        QStyle::StandardPixmap icon;
    };
    static const Button buttons[] = {
        {"基本数据", "basedata", "各期开奖号码数据", "m_basedata", QStyle::SP_FileDialogDetailedView},
        {"玩法设置", "playsetup", "选择适合的玩法", "m_setup", QStyle::SP_FileDialogListView},
        {nullptr, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"表格分析", "AnaGrid", "表格分析", "m_anagrid", QStyle::SP_FileDialogContentsView},
        {"图形分析", "AnaChart", "图形分析", "m_anachart", QStyle::SP_DesktopIcon},
        {"遗漏列表", "YiLouList", "遗漏列表", "m_yiloulist", QStyle::SP_FileDialogInfoView},
        {nullptr, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"单选遗漏", "dxyilou", "单选遗漏选号", "m_dxyilou", QStyle::SP_ArrowRight},
        {"组选遗漏", "zxyilou", "组选遗漏选号", "m_zxyilou", QStyle::SP_ArrowDown},
        {"跟随选号", "follow", "跟随选号", "m_follow", QStyle::SP_ArrowForward},
        {"过滤缩水", "SmartWheel", "过滤缩水", "m_SmartWheel", QStyle::SP_DialogApplyButton},
        {nullptr, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"在线更新", "upgrade", "在线更新开奖数据", "m_upgrade", QStyle::SP_BrowserReload},
        {"投资计划", "touzi", "投资计划", "m_touzi", QStyle::SP_FileDialogNewFolder},
        {nullptr, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"退出系统", "exit", "退出系统", "m_exit", QStyle::SP_DialogCloseButton},
    };
    for (const Button& b : buttons) {
        if (!b.caption) {
            tb->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        const QString command = QString::fromLatin1(b.command);
        auto* a = tb->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(b.tooltip));
        // The button copies the menu action's enabled state when it is built. Every command in the
        // list has a menu action, so the lookup finds one.
        a->setEnabled(m_actions[command]->isEnabled());
        if (refusedWhileBusy(command))
            WindowWork::markCommand(a, WindowWork::Refused::WhileAnyWorkRuns);
        // The toolbar key is captured, not the command. toolbarClick maps the key back, so for
        // example key "exit" runs m_exit.
        m_toolbarKeys[key] = command;
        connect(a, &QAction::triggered, this, [this, key] { toolbarClick(key); });
    }
}

void frmMain::buildStatusBar()
{
    auto* sb = statusBar();
    sb->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(sb);
        l->setObjectName(QStringLiteral("Panel_%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i] = l;
        // Panel 3 (index 2) alone gets the stretch, so it takes up the spare width.
        if (i == 2)
            sb->addWidget(l, 1);
        else
            sb->addWidget(l);
    }
    // Only panel 4 reacts to a click: it opens the maker's web page.
    m_panels[3]->setCursor(Qt::PointingHandCursor);
    // The main window filters panel 4's events, and eventFilter handles its mouse release.
    m_panels[3]->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_panels[3] && e->type() == QEvent::MouseButtonRelease) {
        OutsideProgram::open(settings::makerUrl());
        // The release is consumed once the page is opened. Every other event goes on to the base
        // class.
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmMain::toolbarClick(const QString& key)
{
    auto it = m_toolbarKeys.find(key);
    if (it != m_toolbarKeys.end())
        runCommand(it->second);
}

void frmMain::runCommand(const QString& name)
{
    WindowRegistry& reg = WindowRegistry::instance();
    // Child windows open even while work is busy, because only the dialog commands check BusyGuard
    // here. All other names fall through to the chain below.
    if (auto it = childCommands().find(name); it != childCommands().end()) {
        reg.openChild(it->second);
        return;
    }
    if (auto it = dialogCommands().find(name); it != dialogCommands().end()) {
        if (BusyGuard::isBusy())
            return;
        reg.runDialog(it->second, this);
        return;
    }
    if (name == QLatin1String("m_exit")) {
        exitNow();
    } else if (name == QLatin1String("m_calc")) {
        // If no calculator starts, a notice says so.
        if (!OutsideProgram::startCalculator())
            MessageBox::notice(this, QStringLiteral("没有找到计算器程序！"));
    } else if (name == QLatin1String("m_hor")) {
        // Tile horizontally: the windows stacked one above the other, full width.
        tileShownWindows(Qt::Vertical);
    } else if (name == QLatin1String("m_ver")) {
        // Tile vertically: the windows side by side, full height.
        tileShownWindows(Qt::Horizontal);
    } else if (name == QLatin1String("m_cas")) {
        m_area->cascadeSubWindows();
    } else if (name == QLatin1String("m_arr")) {
        // Minimised windows lined up along the bottom edge.
        int x = 0;
        // Minimised windows are placed left to right from x = 0 along the viewport's bottom, each
        // raised by its own height, with the next one starting after the previous one's width. For
        // example, two minimised windows 160 wide land at x 0 and x 160.
        const int bottom = m_area->viewport()->height();
        for (auto* s : m_area->subWindowList()) {
            if (!s->isMinimized())
                continue;
            const QSize sz = s->size();
            s->move(x, bottom - sz.height());
            x += sz.width();
        }
    } else if (name == QLatin1String("m_help_content")) {
        OutsideProgram::open(helpFilePath());
    } else if (name == QLatin1String("m_help_about")) {
        ModalDialog<frmAbout> about(this);
        about.exec();
    }
}

void frmMain::tileShownWindows(Qt::Orientation stacking)
{
    QList<QMdiSubWindow*> shown;
    // Only visible windows that are not minimised are tiled. Minimised ones keep their place.
    for (auto* s : m_area->subWindowList())
        if (!s->isMinimized() && s->isVisible())
            shown << s;
    if (shown.isEmpty())
        return;
    const QSize area = m_area->viewport()->size();
    // Each share is the viewport size divided by the count, truncated. For example, a height of
    // 500 over 3 windows gives 166 each, at y 0, 166 and 332, with 2 pixels left over at the
    // bottom.
    const int n = int(shown.size());
    for (int i = 0; i < n; ++i) {
        // showNormal comes first, so a maximised window is restored before its geometry is set.
        shown[i]->showNormal();
        if (stacking == Qt::Vertical)
            shown[i]->setGeometry(0, i * (area.height() / n), area.width(), area.height() / n);
        else
            shown[i]->setGeometry(i * (area.width() / n), 0, area.width() / n, area.height());
    }
}

void frmMain::updateWindowMenu()
{
    // The list of open child windows follows the four arrangement items.
    const auto actions = m_windowMenu->actions();
    // The first four actions are the arrangement items and stay. Everything after them, the
    // separator and the window entries from last time, is removed, and only actions the menu owns
    // are also deleted.
    for (int i = 4; i < actions.size(); ++i) {
        m_windowMenu->removeAction(actions[i]);
        if (actions[i]->parent() == m_windowMenu)
            actions[i]->deleteLater();
    }
    const auto subs = m_area->subWindowList();
    if (subs.isEmpty())
        return;
    m_windowMenu->addSeparator();
    int n = 1;
    for (QMdiSubWindow* s : subs) {
        // Entries are numbered from 1 with an &, so the digit works as a mnemonic. For example,
        // the second window shows as "&2 " followed by its title.
        auto* a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(s->windowTitle()));
        a->setCheckable(true);
        // The active subwindow is the one shown checked.
        a->setChecked(s == m_area->activeSubWindow());
        // Each entry captures its own subwindow and activates it when chosen.
        connect(a, &QAction::triggered, this, [this, s] { m_area->setActiveSubWindow(s); });
    }
}

void frmMain::exitNow()
{
    // Ends at once: the open windows' own close handling does not run.
    if (BusyGuard::isBusy())
        return;
    // m_exitChosen is set before QApplication::exit(0) asks the event loop to end.
    m_exitChosen = true;
    QApplication::exit(0);
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // While work runs, closing is refused and the window stays open.
    if (BusyGuard::isBusy()) {
        e->ignore();
        return;
    }
    // Child windows close first, each with its own close handling.
    m_area->closeAllSubWindows();
    // A subwindow that is still listed but hidden does not block closing.
    if (!m_area->subWindowList().isEmpty()) {
        bool anyLeft = false;
        for (auto* s : m_area->subWindowList())
            if (s->isVisible())
                anyLeft = true;
        if (anyLeft) {
            e->ignore();
            return;
        }
    }
    e->accept();
}
