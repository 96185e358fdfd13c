// The number-selection window and its prize check while their work yields to
// the event loop: at the first yield of each work, each command a user can
// reach in turn. A refused command changes nothing; an allowed one leaves the
// work its whole result, the same as undisturbed; nothing crashes (the suite
// also runs under the sanitizers).
#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/outside_program.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"
#include "controls.h"
#include "filter/gui/filter_pages.h"
#include "grid_rows.h"
#include "modal_driver.h"
#include "selection/gui/digit_list_edit.h"
#include "selection/gui/frm_check_ok.h"
#include "selection/gui/frm_wheel.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "test_draws.h"
#include "window_env.h"
#include "work_yield.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <memory>

using testenv::control;
using testgrid::column;

namespace {

// The bet window's works: each yields to the event loop before it is done.
enum class Work
{
    Fill,        // 打开投注 of a file of 1,000 bets
    Generation,  // 投注 of all 1,000 straight bets
    FilterRun,   // 过滤 in delete mode, then the compaction
    DeleteMarks, // 清除过滤标记 of the grid's menu after a keep-marks run
    Saving,      // 保存投注
    PrizeCheck,  // 兑奖: the check in its dialog
};

// What a user can reach while the work yields.
enum class Command
{
    Generate,      // 投注, after other candidates are picked
    Filter,        // 过滤
    OpenBets,      // 打开投注, a one-line file chosen
    SaveBets,      // 保存投注
    StraightToBox, // 单转组
    BoxToStraight, // 组转单
    Verify,        // 兑奖
    PrintSheet,    // 打印
    OpenFilter,    // 打开过滤
    SaveFilter,    // 保存过滤
    ClearFilter,   // 清空过滤
    CloseButton,   // 关闭
    CloseWindow,   // the window's close button
    GridMenu,      // a right press on the bet grid
    GridEdit,      // a double click on the bet grid
    PlaySetup,     // 玩法设置 of the main window's menu
    // Allowed: they do not touch the bet list, or the work read them before it yields.
    ForecastEnter, // Enter in 投注期数
    ClearDigits,   // 清除 of the hundreds
    PatternPick,   // a filter page's "…"
};

struct CommandRow
{
    const char* name;
    Command command;
    bool refused;
};

const CommandRow kCommands[] = {
    {"投注", Command::Generate, true},
    {"过滤", Command::Filter, true},
    {"打开投注", Command::OpenBets, true},
    {"保存投注", Command::SaveBets, true},
    {"单转组", Command::StraightToBox, true},
    {"组转单", Command::BoxToStraight, true},
    {"兑奖", Command::Verify, true},
    {"打印", Command::PrintSheet, true},
    {"打开过滤", Command::OpenFilter, true},
    {"保存过滤", Command::SaveFilter, true},
    {"清空过滤", Command::ClearFilter, true},
    {"关闭", Command::CloseButton, true},
    {"window close", Command::CloseWindow, true},
    {"grid menu", Command::GridMenu, true},
    {"grid double click", Command::GridEdit, true},
    {"玩法设置", Command::PlaySetup, true},
    {"Enter in 投注期数", Command::ForecastEnter, false},
    {"清除", Command::ClearDigits, false},
    {"pattern pick", Command::PatternPick, false},
};

const QString kBetHeader = QStringLiteral("序号  \t号码  \r\n");

// What the work leaves: the bet list as the user sees it and the bet array,
// the saved file, the prize check's grid.
struct Outcome
{
    QStringList serials;
    QStringList bets;
    QStringList resultNo;
    QString filtered;
    QString result;
    QByteArray savedFile;
    QStringList checkGrid;
};

QString path(const char* name)
{
    return testenv::programDir() + QLatin1Char('/') + QLatin1String(name);
}

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The main window with the number-selection window open in it, the draws
// stored and the filter condition 奇数个数 = 3 set.
class Fixture
{
public:
    Fixture()
    {
        testenv::reset();
        ok = testenv::storeDraws(testenv::spreadDraws(120));
        WindowRegistry::instance().reset();
        registerAllWindows();
        main = std::make_unique<frmMain>();
        main->resize(1024, 768);
        main->show();
        main->runCommand(QStringLiteral("m_SmartWheel"));
        w = frmWheel::instance();
        ok = ok && w;
        if (!ok)
            return;
        for (int i : {0, 4})
            control<QCheckBox>(*w, "chkOdd", i)->setChecked(true);
        MessageBox::clearShown();
    }
    ~Fixture()
    {
        main.reset();
        testenv::reset();
    }

    // A button of the window's own (the prize check's dialog has its own 关闭).
    XpCmdButton* button(const char* name) const
    {
        auto* b = w->findChild<XpCmdButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!b)
            b = control<XpCmdButton>(*w, name);
        return b;
    }
    FlexGrid* grid() const { return control<FlexGrid>(*w, "ms3"); }

    Outcome outcome() const
    {
        Outcome o;
        o.serials = column(grid(), 0);
        o.bets = column(grid(), 1);
        o.resultNo = gResultNo;
        o.filtered = control<QLabel>(*w, "lblInfo", 1)->text();
        o.result = control<QLabel>(*w, "lblInfo", 3)->text();
        o.savedFile = fileBytes(path("saved.txt"));
        o.checkGrid = checkGrid;
        return o;
    }

    bool ok = false;
    std::unique_ptr<frmMain> main;
    QPointer<frmWheel> w;
    QStringList checkGrid;
};

// Sets up what the work starts from.
void prepare(Fixture& f, Work work)
{
    switch (work) {
    case Work::Fill: {
        QByteArray bytes = kBetHeader.toUtf8();
        for (int i = 1; i <= 1000; ++i)
            bytes += QStringLiteral("%1\t%2\r\n").arg(i).arg((i * 389 + 17) % 1000, 3, 10, QLatin1Char('0')).toUtf8();
        writeFile(path("many.txt"), bytes);
        return;
    }
    case Work::Generation:
        return;
    case Work::DeleteMarks:
        f.button("cmdSelectNo")->click();
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        f.button("cmdFilter")->click();
        QCOMPARE(control<QLabel>(*f.w, "lblInfo", 1)->text(), QStringLiteral("875"));
        return;
    case Work::FilterRun:
    case Work::Saving:
    case Work::PrizeCheck:
        f.button("cmdSelectNo")->click();
        QCOMPARE(f.grid()->rows(), 1001);
        return;
    }
}

// Starts the work as the user does; returns when it has ended.
void start(Fixture& f, Work work)
{
    switch (work) {
    case Work::Fill:
        FileDialog::setNextFileName(path("many.txt"));
        f.button("cmdOpenResult")->click();
        return;
    case Work::Generation:
        f.button("cmdSelectNo")->click();
        return;
    case Work::FilterRun:
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        f.button("cmdFilter")->click();
        return;
    case Work::DeleteMarks: {
        MessageBox::setNextAnswer(MessageBox::Answer::Ok);
        const auto menu = testenv::whenModal<GridPopupMenu>(QStringLiteral("the grid's menu"), [](GridPopupMenu& m) {
            QTest::keyClick(&m, Qt::Key_G); // 清除过滤标记(&G)
        });
        FlexGrid* g = f.grid();
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(1, 1)).center());
        QVERIFY(menu.ran());
        return;
    }
    case Work::Saving:
        FileDialog::setNextFileName(path("saved.txt"));
        f.button("cmdSaveResult")->click();
        return;
    case Work::PrizeCheck: {
        const auto check = testenv::whenModal<frmCheckOk>(QStringLiteral("the prize check"), [&f](frmCheckOk& d) {
            control<QLineEdit>(d, "txtNo")->setText(QStringLiteral("123"));
            control<XpCmdButton>(d, "cmdCheck", 0)->click();
            f.checkGrid = testgrid::lines(*control<FlexGrid>(d, "ms2"));
            control<XpCmdButton>(d, "cmdClose")->click();
        });
        f.button("cmdVerify")->click();
        QVERIFY(check.ran());
        return;
    }
    }
}

Outcome undisturbed(Work work)
{
    Fixture f;
    if (!f.ok)
        return {};
    prepare(f, work);
    start(f, work);
    return f.outcome();
}

// Presses the command as the user does.
void press(Fixture& f, Command command)
{
    frmWheel& w = *f.w;
    switch (command) {
    case Command::Generate:
        control<DigitListEdit>(w, "meNo", 0)->setDigitList(QStringLiteral("1"));
        f.button("cmdSelectNo")->click();
        break;
    case Command::Filter:
        f.button("cmdFilter")->click();
        break;
    case Command::OpenBets:
        FileDialog::setNextFileName(path("one.txt"));
        f.button("cmdOpenResult")->click();
        break;
    case Command::SaveBets:
        FileDialog::setNextFileName(path("during.txt"));
        f.button("cmdSaveResult")->click();
        break;
    case Command::StraightToBox:
        f.button("cmdDxToZx")->click();
        break;
    case Command::BoxToStraight:
        f.button("cmdZxToDx")->click();
        break;
    case Command::Verify:
        f.button("cmdVerify")->click();
        break;
    case Command::PrintSheet:
        f.button("cmdPrint")->click();
        break;
    case Command::OpenFilter:
        FileDialog::setNextFileName(path("filter.flt"));
        f.button("cmdOpenFilter")->click();
        break;
    case Command::SaveFilter:
        FileDialog::setNextFileName(path("during.flt"));
        f.button("cmdSaveFilter")->click();
        break;
    case Command::ClearFilter:
        f.button("cmdCleanFilter")->click();
        break;
    case Command::CloseButton:
        f.button("cmdClose")->click();
        break;
    case Command::CloseWindow:
        w.parentWidget()->close();
        break;
    case Command::GridMenu: {
        FlexGrid* g = f.grid();
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(1, 1)).center());
        QTest::mouseRelease(g->viewport(), Qt::RightButton);
        break;
    }
    case Command::GridEdit: {
        FlexGrid* g = f.grid();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
        break;
    }
    case Command::PlaySetup:
        control<QAction>(*f.main, "m_setup")->trigger();
        break;
    case Command::ForecastEnter:
        QTest::keyClick(control<QLineEdit>(w, "c_txtItem"), Qt::Key_Return);
        break;
    case Command::ClearDigits:
        f.button("cmdClear_0")->click();
        break;
    case Command::PatternPick:
        control<XpCmdButton>(w, "cmdSel", 0)->click();
        break;
    }
}

// A file name still queued was never asked for.
void verifyNotAskedFor(const QString& name)
{
    QCOMPARE(FileDialog::getOpenFileName(nullptr, QString(), QString(), QString()), name);
}

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Work)

class BetListWorkTest : public QObject
{
    Q_OBJECT
    QMap<Work, Outcome> m_undisturbed;

private slots:
    void initTestCase() { testenv::reset(); }

    // One work of the bet window for each test function, every command a row.
    void fillAtTheFirstYield_data() { addCommandRows(); }
    void fillAtTheFirstYield() { atTheFirstYield(Work::Fill); }
    void generationAtTheFirstYield_data() { addCommandRows(); }
    void generationAtTheFirstYield() { atTheFirstYield(Work::Generation); }
    void filterRunAtTheFirstYield_data() { addCommandRows(); }
    void filterRunAtTheFirstYield() { atTheFirstYield(Work::FilterRun); }
    void deleteMarksAtTheFirstYield_data() { addCommandRows(); }
    void deleteMarksAtTheFirstYield() { atTheFirstYield(Work::DeleteMarks); }
    void savingAtTheFirstYield_data() { addCommandRows(); }
    void savingAtTheFirstYield() { atTheFirstYield(Work::Saving); }
    void prizeCheckAtTheFirstYield_data() { addCommandRows(); }
    void prizeCheckAtTheFirstYield() { atTheFirstYield(Work::PrizeCheck); }

    // The prize check's own dialog while its check yields: its buttons wait,
    // it stays open, and its result grid offers no menu until it is filled.
    void prizeCheckDialogAtTheFirstYield_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("refused");
        QTest::newRow("单选兑奖 of another number") << QStringLiteral("straight") << true;
        QTest::newRow("组选兑奖") << QStringLiteral("box") << true;
        QTest::newRow("关闭") << QStringLiteral("closeButton") << true;
        QTest::newRow("Esc") << QStringLiteral("escape") << true;
        QTest::newRow("dialog close") << QStringLiteral("close") << true;
        QTest::newRow("grid menu") << QStringLiteral("menu") << true;
        QTest::newRow("another issue chosen") << QStringLiteral("issue") << false;
    }
    void prizeCheckDialogAtTheFirstYield()
    {
        QFETCH(QString, command);
        QFETCH(bool, refused);
        if (!m_undisturbed.contains(Work::PrizeCheck))
            m_undisturbed[Work::PrizeCheck] = undisturbed(Work::PrizeCheck);
        const QStringList expected = m_undisturbed[Work::PrizeCheck].checkGrid;
        QVERIFY(expected.size() > 2);

        Fixture f;
        QVERIFY(f.ok);
        prepare(f, Work::PrizeCheck);
        QStringList got, cameUp;
        bool openAfter = false, ran = false;
        const auto check = testenv::whenModal<frmCheckOk>(QStringLiteral("the prize check"), [&](frmCheckOk& d) {
            QLineEdit* number = control<QLineEdit>(d, "txtNo");
            number->setText(QStringLiteral("123"));
            testenv::AtFirstYield during([&] {
                testenv::WindowWatch watch;
                if (command == u"straight") {
                    number->setText(QStringLiteral("456"));
                    control<XpCmdButton>(d, "cmdCheck", 0)->click();
                } else if (command == u"box") {
                    control<XpCmdButton>(d, "cmdCheck", 1)->click();
                } else if (command == u"closeButton") {
                    control<XpCmdButton>(d, "cmdClose")->click();
                } else if (command == u"escape") {
                    QTest::keyClick(&d, Qt::Key_Escape);
                } else if (command == u"close") {
                    d.close();
                } else if (command == u"menu") {
                    FlexGrid* g = control<FlexGrid>(d, "ms2");
                    QTest::mousePress(g->viewport(), Qt::RightButton, {}, QPoint(5, 5));
                    QTest::mouseRelease(g->viewport(), Qt::RightButton);
                } else {
                    auto* issues = control<QComboBox>(d, "cboItem");
                    issues->setCurrentIndex(issues->count() - 1);
                }
                cameUp = watch.seen();
            });
            control<XpCmdButton>(d, "cmdCheck", 0)->click();
            ran = during.ran();
            got = testgrid::lines(*control<FlexGrid>(d, "ms2"));
            openAfter = d.isVisible();
            control<XpCmdButton>(d, "cmdClose")->click();
        });
        f.button("cmdVerify")->click();
        QVERIFY(check.ran());
        QVERIFY2(ran, "the check never yielded");
        QCOMPARE(got, expected);
        if (!refused)
            return;
        QVERIFY(openAfter);
        QCOMPARE(cameUp, QStringList());
    }

    // A picking window shows its own hourglass for a moment, when it opens and
    // when it analyses. Meanwhile the bet window's work keeps its hourglass;
    // once the work ends the pointer is the normal one.
    void hourglassStaysUntilTheWorkEnds_data()
    {
        QTest::addColumn<Work>("work");
        QTest::addColumn<bool>("analyse");
        const std::pair<const char*, Work> works[] = {{"打开投注", Work::Fill},
                                                      {"投注", Work::Generation},
                                                      {"过滤", Work::FilterRun},
                                                      {"保存投注", Work::Saving}};
        for (const auto& [name, work] : works) {
            QTest::addRow("%s, 单选遗漏选号 opened", name) << work << false;
            QTest::addRow("%s, 单码分析 in it", name) << work << true;
        }
    }
    void hourglassStaysUntilTheWorkEnds()
    {
        QFETCH(Work, work);
        QFETCH(bool, analyse);
        const auto waiting = [] {
            const QCursor* c = QApplication::overrideCursor();
            return c && c->shape() == Qt::WaitCursor;
        };
        Fixture f;
        QVERIFY(f.ok);
        prepare(f, work);
        const QString picking = QStringLiteral("frmYiLou");
        QAction* open = control<QAction>(*f.main, "dxyilou");
        if (analyse) {
            testenv::press(open);
            QVERIFY(WindowRegistry::instance().find(picking));
        }
        QVERIFY(!waiting());
        bool stayed = false, shown = false;
        testenv::AtFirstYield during([&] {
            if (analyse)
                control<XpCmdButton>(WindowRegistry::instance().find(picking), "cmdOne")->click();
            else
                testenv::press(open);
            shown = WindowRegistry::instance().find(picking) != nullptr;
            stayed = waiting();
        });
        start(f, work);
        QVERIFY2(during.ran(), "the work never yielded");
        QVERIFY(shown);
        QVERIFY2(stayed, "the hourglass went while the work ran");
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(hourglass::depth(), 0);
    }

private:
    static void addCommandRows()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("refused");
        for (const CommandRow& c : kCommands)
            QTest::newRow(c.name) << c.command << c.refused;
    }

    // Starts `work`, presses the row's command at its first yield, and checks
    // the work's result and that a refused command did nothing.
    void atTheFirstYield(Work work)
    {
        QFETCH(Command, command);
        QFETCH(bool, refused);
        if (!m_undisturbed.contains(work)) {
            const Outcome o = undisturbed(work);
            QVERIFY2(o.bets.size() > 100, "the work left no bet list of its own");
            m_undisturbed[work] = o;
        }
        const Outcome& expected = m_undisturbed[work];

        Fixture f;
        QVERIFY(f.ok);
        prepare(f, work);
        writeFile(path("one.txt"), (kBetHeader + QStringLiteral("1\t777\r\n")).toUtf8());
        settings::write(QStringLiteral("Printer"), QStringLiteral("LineZhu"), QStringLiteral("5"));
        std::size_t boxesBefore = 0;
        QStringList cameUp;
        testenv::AtFirstYield during([&] {
            boxesBefore = MessageBox::shown().size();
            testenv::WindowWatch watch;
            press(f, command);
            cameUp = watch.seen();
        });
        start(f, work);
        QVERIFY2(during.ran(), "the work never yielded");

        // The work ends whole, as it does undisturbed.
        QVERIFY(f.w);
        const Outcome got = f.outcome();
        QCOMPARE(got.bets.size(), expected.bets.size());
        QCOMPARE(got.bets, expected.bets);
        QCOMPARE(got.serials, expected.serials);
        QCOMPARE(got.resultNo, expected.resultNo);
        QCOMPARE(got.filtered, expected.filtered);
        QCOMPARE(got.result, expected.result);
        QCOMPARE(got.savedFile, expected.savedFile);
        QCOMPARE(got.checkGrid, expected.checkGrid);
        if (!refused)
            return;

        // The refused command did nothing at all.
        QCOMPARE(cameUp, QStringList());
        QCOMPARE(MessageBox::shown().size(), boxesBefore);
        QVERIFY(WindowRegistry::instance().find(QStringLiteral("frmWheel")) == f.w);
        QVERIFY(f.w->isVisible());
        QVERIFY(control<QCheckBox>(*f.w, "chkOdd", 0)->isChecked());
        QVERIFY(OutsideProgram::requests().isEmpty());
        QVERIFY(!QFileInfo::exists(path("during.txt")));
        QVERIFY(!QFileInfo::exists(path("during.flt")));
        switch (command) {
        case Command::OpenBets:
            verifyNotAskedFor(path("one.txt"));
            break;
        case Command::SaveBets:
            verifyNotAskedFor(path("during.txt"));
            break;
        case Command::OpenFilter:
            verifyNotAskedFor(path("filter.flt"));
            break;
        case Command::SaveFilter:
            verifyNotAskedFor(path("during.flt"));
            break;
        default:
            break;
        }
    }
};

QTEST_MAIN(BetListWorkTest)
#include "bet_list_work_test.moc"
