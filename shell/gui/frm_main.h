#pragma once

#include <QLocale>
#include <QMainWindow>

#include <map>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

// The main window: the MDI parent with its menus, toolbar and status bar. It
// opens the other windows by name through the window registry.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QMdiArea* mdiArea() const { return m_area; }
    QAction* action(const QString& name) const;
    QLabel* panel(int index) const; // 1..4

    // Rewrites the caption and status panel 1 after the active play changed.
    void refreshActivePlay();
    // The same after a play was activated in 玩法设置, which writes the panel
    // with nothing after the name.
    void playActivated();
    // Runs a command by its menu item's name ("m_anagrid", ...).
    void runCommand(const QString& name);
    // A toolbar button click by its key ("AnaGrid", ...); unknown keys do nothing.
    void toolbarClick(const QString& key);

    static QString captionFor(const QString& tableName);
    static QString panel1For(const QString& tableName);
    static QString panel2For(const QDate& date, const QLocale& locale = QLocale());

    // The single main window, when there is one.
    static frmMain* instance();
    // 退出 was chosen: the event loop is ending.
    bool exitChosen() const { return m_exitChosen; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    void updateWindowMenu();
    // The shown child windows, one above the other (Qt::Vertical) or side by
    // side, in equal shares of the area.
    void tileShownWindows(Qt::Orientation stacking);
    void exitNow();

    QMdiArea* m_area;
    QMenu* m_windowMenu = nullptr;
    std::map<QString, QAction*> m_actions;
    std::map<QString, QString> m_toolbarKeys; // key -> menu item name
    QLabel* m_panels[4] = {};
    bool m_exitChosen = false;
};
