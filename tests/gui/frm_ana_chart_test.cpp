/*
 * Checks the analysis chart window frmAnaChart against draws stored in a fresh test database, and
 * renderChart on its own. Most tests store a run of draws, open the window and read back the issue
 * boxes, the draw set charted, and description(), the description of the last chart drawn, which a
 * rejected refresh leaves untouched. The window's effects land in shared state, the recorded
 * message boxes, the clipboard, gPrintChart and the window registry, so init resets all of them
 * before each test.
 */
#include "app/core/globals.h"
#include "app/gui/frm_preview.h"
#include "app/gui/message_box.h"
#include "app/gui/window_registry.h"
#include "charts/gui/chart_renderer.h"
#include "charts/gui/frm_ana_chart.h"
#include "controls.h"
#include "shell/gui/frm_main.h"
#include "shell/gui/window_factories.h"
#include "store/core/draw_database.h"
#include "test_draws.h"
#include "window_env.h"

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QValueAxis>

#include <algorithm>

namespace {
using testenv::control;

// Issue of the first stored draw; expected box texts are this plus an offset.
constexpr int kFirst = 2002001;

// n draws from issue 2002001 on, numbers walking through the digits.
void storeDraws(int n, int first = kFirst)
{
    testenv::createDatabase();
    DrawDatabase db;
    QVERIFY(db.insertDraws(gTableName, testenv::spreadDraws(n, first)).has_value());
}

// Types as a user would: clicks into the box's line edit, clears it with select-all and Backspace,
// then sends each key to the focused widget, so the box's own key filtering applies, which
// setEditText would bypass.
void typeInto(QComboBox* box, const QString& text)
{
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Return goes to whichever widget has focus, so the caller first focuses the box whose Enter
// handling is under test.
void pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

QComboBox* box(const frmAnaChart& w, const char* name)
{
    return control<QComboBox>(w, name);
}

// The index-th radio button of the Option1 array; the tests use indices 0 to 17, one per chart.
QRadioButton* option(const frmAnaChart& w, int index)
{
    return control<QRadioButton>(w, "Option1", index);
}

QChart* chartOf(const frmAnaChart& w)
{
    return control<QChartView>(w, "MSChart1")->chart();
}

// Empty when no chart has been described yet, as with no draws.
QString lastTitle(const frmAnaChart& w)
{
    return w.description() ? w.description()->title : QString();
}

QCategoryAxis* xAxis(QChart* c)
{
    return qobject_cast<QCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
}

QValueAxis* yAxis(QChart* c)
{
    return qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
}

// The highest point the chart draws: the top of its largest bar.
double highestPoint(QChart* c)
{
    // Starts at 0 and reads only line series, so a chart without any gives 0.
    double top = 0;
    for (QAbstractSeries* s : c->series())
        if (auto* line = qobject_cast<QLineSeries*>(s))
            for (const QPointF& p : line->points())
                top = std::max(top, p.y());
    return top;
}

// Toolbar buttons are found by key: refresh, copy, print or close.
void pressButton(const frmAnaChart& w, const char* key)
{
    testenv::press(w.toolButton(QString::fromLatin1(key)));
}

} // namespace

class FrmAnaChartTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testenv::reset();
        WindowRegistry::instance().reset();
        MessageBox::clearShown();
        gPrintChart = false;
        QApplication::clipboard()->clear();
    }

    void opensOnTheLatestHundredIssues()
    {
        // With 151 draws the window opens on the latest 100, from kFirst + 51 to kFirst + 150,
        // while the start box lists all 151 issues.
        storeDraws(151);
        frmAnaChart w;
        QCOMPARE(w.windowTitle(), QStringLiteral("综合分析图表"));
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(box(w, "txtStart")->count(), 151);
        QCOMPARE(box(w, "txtStart")->currentText(), QString::number(kFirst + 51));
        QCOMPARE(box(w, "txtEnd")->currentText(), QString::number(kFirst + 150));
        QCOMPARE(w.drawSet().size(), std::size_t(100));
        QVERIFY(option(w, 0)->isChecked());
        // Option 0 is selected on opening; the chart title puts the fixed prefix 全国3D彩 before the
        // caption.
        QCOMPARE(w.ChartCaption, QStringLiteral("奇数个数走势图"));
        QCOMPARE(lastTitle(w), QStringLiteral("全国3D彩奇数个数走势图"));
        QVERIFY(!control<QChartView>(w, "MSChart1")->isHidden());
        QCOMPARE(box(w, "cboInterval")->currentText(), QStringLiteral("3"));
        QCOMPARE(box(w, "cboInterval")->count(), 4);
        QCOMPARE(box(w, "cboInterval")->toolTip(), QStringLiteral("区间段值"));

        const std::pair<const char*, const char*> buttons[] = {
            {"refresh", "刷新分析图表"}, {"copy", "复制图形到剪切板"}, {"print", "打印"}, {"close", "关闭当前窗口"}};
        // The toolbar holds exactly four actions, in this order, named by their keys.
        const QList<QAction*> actions = control<QToolBar>(w, "Toolbar1")->actions();
        QCOMPARE(actions.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(actions[i]->objectName(), QString::fromLatin1(buttons[i].first));
            QCOMPARE(actions[i]->toolTip(), QString::fromUtf8(buttons[i].second));
        }
        QCOMPARE(actions[0]->text(), QStringLiteral("刷新"));

        // A label and a tick every tenth draw, on the draws' issue tails.
        QChart* c = chartOf(w);
        QCategoryAxis* x = xAxis(c);
        QVERIFY(x);
        QCOMPARE(x->categoriesLabels().size(), 10);
        // The first label is the first charted issue, 2002052, shown by its last five digits after
        // a blank; ten labels over 100 draws is one every tenth draw.
        QCOMPARE(x->categoriesLabels().first(), QStringLiteral(" 02052"));
        QCOMPARE(x->titleText(), QStringLiteral("期数(第2002052期至第2002151期)"));
        auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
        QCOMPARE(y->max(), 4.0);
        QCOMPARE(y->tickCount(), 5);
        QCOMPARE(y->titleText(), QStringLiteral("奇数个数"));
    }

    void smallPlayChartsEveryDraw()
    {
        storeDraws(150);
        frmAnaChart w;
        // Unlike 151 draws, 150 are all charted, and the label step grows to 15 so ten labels
        // still cover them.
        QCOMPARE(w.drawSet().size(), std::size_t(150));
        // The empty start box stood for the first draw and shows it now.
        QCOMPARE(box(w, "txtStart")->currentText(), QString::number(kFirst));
        QCOMPARE(w.StartIssue, kFirst);
        QCOMPARE(w.description()->labelStep, 15);
    }

    void playWithoutDraws()
    {
        testenv::createDatabase();
        frmAnaChart w;
        w.show();
        // No draws at all: the window reports it, hides the chart view and keeps no description;
        // each refresh reports again, and copy still yields an image.
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QVERIFY(control<QChartView>(w, "MSChart1")->isHidden());
        QVERIFY(!w.description());
        pressButton(w, "refresh");
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));
        pressButton(w, "copy");
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }

    void rangeChecks()
    {
        storeDraws(40);
        frmAnaChart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString before = w.description()->xTitle;

        // One issue is a range.
        box(w, "txtStart")->setEditText(QString::number(kFirst + 5));
        box(w, "txtEnd")->setEditText(QString::number(kFirst + 5));
        pressButton(w, "refresh");
        // Start equal to end charts the single draw, with one value and a label on every draw.
        QCOMPARE(w.drawSet().size(), std::size_t(1));
        QCOMPARE(w.description()->data.values.size(), std::size_t(1));
        QCOMPARE(w.description()->labelStep, 1);

        // End before start: told, the chart stays.
        const auto shown = w.description()->xTitle;
        box(w, "txtEnd")->setEditText(QString::number(kFirst + 2));
        pressButton(w, "refresh");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("终止期应大于起始期"));
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral("系统提示"));
        QCOMPARE(MessageBox::shown().back().icon, MessageBox::Icon::Information);
        // Focus goes to the box at fault, which is why the window was shown and exposed first.
        QCOMPARE(QApplication::focusWidget(), box(w, "txtEnd"));
        QCOMPARE(w.description()->xTitle, shown);
        QCOMPARE(w.drawSet().size(), std::size_t(1));

        // A number too long for an issue: told, focus there, no crash.
        box(w, "txtStart")->setEditText(QStringLiteral("99999999999"));
        box(w, "txtEnd")->setEditText(QString::number(kFirst + 9));
        pressButton(w, "refresh");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请输入正确的期号"));
        QCOMPARE(QApplication::focusWidget(), box(w, "txtStart"));
        QCOMPARE(w.description()->xTitle, shown);

        // A chart of A..B, then a blank start box charts from A.
        box(w, "txtStart")->setEditText(QString::number(kFirst + 10));
        box(w, "txtEnd")->setEditText(QString::number(kFirst + 20));
        pressButton(w, "refresh");
        QCOMPARE(w.drawSet().size(), std::size_t(11));
        box(w, "txtStart")->setEditText(QString());
        pressButton(w, "refresh");
        // The blank start is refilled with the start of the last chart, kFirst + 10, not the first
        // draw, and the same 11 draws are charted.
        QCOMPARE(box(w, "txtStart")->currentText(), QString::number(kFirst + 10));
        QCOMPARE(w.drawSet().size(), std::size_t(11));

        // A range without draws: told, the chart stays, the draw set is empty.
        const auto lastChart = w.description()->xTitle;
        box(w, "txtStart")->setEditText(QStringLiteral("2003001"));
        box(w, "txtEnd")->setEditText(QStringLiteral("2003100"));
        // Both issues lie after the last stored draw, kFirst + 39; the draw set is emptied though
        // the earlier chart stays on screen.
        pressButton(w, "refresh");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("没有找到对应数据"));
        QCOMPARE(w.description()->xTitle, lastChart);
        QVERIFY(w.drawSet().empty());
        // Blank boxes now stand for the play's first and last issue.
        box(w, "txtStart")->setEditText(QString());
        box(w, "txtEnd")->setEditText(QString());
        pressButton(w, "refresh");
        QCOMPARE(box(w, "txtStart")->currentText(), QString::number(kFirst));
        QCOMPARE(box(w, "txtEnd")->currentText(), QString::number(kFirst + 39));
        QCOMPARE(w.drawSet().size(), std::size_t(40));
        QVERIFY(w.description()->xTitle != before || w.drawSet().size() == 40);
    }

    void everyOptionDrawsItsChart()
    {
        storeDraws(30);
        frmAnaChart w;
        // Each of the 18 options sets the caption to its own text, and both the description and
        // the drawn chart carry the prefixed title.
        for (int i = 0; i < 18; ++i) {
            option(w, i)->click();
            QCOMPARE(w.ChartCaption, option(w, i)->text());
            QCOMPARE(lastTitle(w), QStringLiteral("全国3D彩") + option(w, i)->text());
            QCOMPARE(chartOf(w)->title(), lastTitle(w));
        }
        QCOMPARE(option(w, 6)->text(), QStringLiteral("和值分布图"));
        option(w, 6)->click();
        // The distribution chart has 29 category labels and draws bars.
        QCOMPARE(w.description()->data.labels.size(), 29);
        QVERIFY(w.description()->bars);
        QVERIFY(MessageBox::shown().empty());

        // Nothing of one chart carries over to the next.
        option(w, 4)->click();
        option(w, 0)->click();
        QChart* c = chartOf(w);
        // Option 0 drawn after option 4 again has two series and a top of 4, as on opening.
        QCOMPARE(c->series().size(), 2); // mean line and the marked line
        QCOMPARE(qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0))->max(), 4.0);
        option(w, 15)->click();
        QCOMPARE(chartOf(w)->series().size(), 1);
    }

    // QtTest runs the test once per row added here: the option index of a distribution chart, the
    // height of its largest bar, and the expected top of its y-axis.
    void distributionAxisReachesAboveItsLargestBar_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("top");
        // Thirty draws: sums 9 and 14 three times each, sums mod 10 of 3, 5 and 9
        // four times each, span 7 seven times, the digit 7 ten times, 0-2, 3-5
        // and 6-8 27 times each.
        QTest::newRow("和值") << 6 << 3.0 << 4.0;
        QTest::newRow("合值") << 7 << 4.0 << 5.0;
        QTest::newRow("跨度") << 13 << 7.0 << 8.0;
        QTest::newRow("号码") << 8 << 10.0 << 12.0;
        // In every row the top lies strictly above the largest bar: by one for 3, 4 and 7, by two
        // for 10 and by three for 27.
        QTest::newRow("区间") << 9 << 27.0 << 30.0;
    }

    void distributionAxisReachesAboveItsLargestBar()
    {
        QFETCH(int, chart);
        QFETCH(double, largest);
        QFETCH(double, top);
        storeDraws(30);
        frmAnaChart w;
        option(w, chart)->click();
        QChart* c = chartOf(w);
        // The bar height is compared exactly, so these counts depend on the fixed draw sequence
        // storeDraws writes.
        QCOMPARE(highestPoint(c), largest);
        QCOMPARE(yAxis(c)->min(), 0.0);
        QCOMPARE(yAxis(c)->max(), top);
    }

    void intervalBoxOutOfRange()
    {
        storeDraws(30);
        frmAnaChart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        option(w, 9)->click();
        // With the default interval of 3, digits 0 to 9 fall into three full groups and a last
        // group of 9 alone, followed by a blank label.
        QCOMPARE(w.description()->data.labels, (QStringList{"0-2", "3-5", "6-8", "9-9", " "}));
        // Clearing the selection leaves no interval value; option 0 is picked in between so that
        // option 9 is chosen anew and its chart built with the empty box.
        box(w, "cboInterval")->setCurrentIndex(-1);
        option(w, 0)->click();
        option(w, 9)->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("区间间隔应在2与5之间"));
        QCOMPARE(QApplication::focusWidget(), box(w, "cboInterval"));
        QCOMPARE(lastTitle(w), QStringLiteral("全国3D彩奇数个数走势图"));
    }

    void keysOfTheBoxes()
    {
        storeDraws(40);
        frmAnaChart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Tracing the keys: the letter, comma, blank, minus and full stop are dropped, and the
        // seven digits 2002015 remain.
        typeInto(box(w, "txtStart"), QStringLiteral("20a02,0 1-5."));
        QCOMPARE(box(w, "txtStart")->currentText(), QStringLiteral("2002015"));
        typeInto(box(w, "txtEnd"), QStringLiteral("2002020"));
        pressEnter();
        QCOMPARE(box(w, "txtEnd")->currentText(), QStringLiteral("2002020"));
        // Enter in the end box charts 2002015 to 2002020, six draws, and records the new start.
        QCOMPARE(w.drawSet().size(), std::size_t(6));
        QCOMPARE(w.StartIssue, 2002015);
        // Pasted letters do not reach the box either.
        box(w, "txtEnd")->lineEdit()->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("20x"));
        box(w, "txtEnd")->lineEdit()->paste();
        // The pasted "20x" is refused whole rather than stripped to its digits, so the selected
        // text stays.
        QCOMPARE(box(w, "txtEnd")->currentText(), QStringLiteral("2002020"));

        // Enter in the interval box redraws only under the interval chart.
        box(w, "txtStart")->setEditText(QString::number(kFirst));
        box(w, "cboInterval")->setFocus();
        pressEnter();
        // Option 0 is selected, so this Enter charts nothing: the set still holds the six earlier
        // draws, though the start box now shows kFirst.
        QCOMPARE(w.drawSet().size(), std::size_t(6));
        option(w, 9)->click();
        // Selecting option 9 charts from the edited start: 2002001 to 2002020, twenty draws.
        QCOMPARE(w.drawSet().size(), std::size_t(20));
        box(w, "cboInterval")->setCurrentIndex(0);
        box(w, "cboInterval")->setFocus();
        pressEnter();
        // Under the interval chart Enter redraws with the first interval entry, which yields six
        // labels.
        QCOMPARE(w.description()->data.labels.size(), 6);
    }

    void copyAndCloseLeaveOthersClipboard()
    {
        storeDraws(30);
        WindowRegistry::instance().reset();
        // Registers the window factories so openChild can build frmAnaChart by name.
        registerAllWindows();
        auto* w = qobject_cast<frmAnaChart*>(WindowRegistry::instance().openChild(QStringLiteral("frmAnaChart")));
        QVERIFY(w);
        QApplication::clipboard()->setText(QStringLiteral("block"));
        pressButton(*w, "copy");
        const QMimeData* md = QApplication::clipboard()->mimeData();
        QVERIFY(md->hasImage());
        // Copy replaces the whole clipboard: the earlier text is gone and only the chart picture,
        // at the picture's own size, is there.
        QVERIFY(!md->hasText());
        QCOMPARE(QApplication::clipboard()->image().size(), w->chartPicture().size());
        pressButton(*w, "close");
        QVERIFY(!WindowRegistry::instance().find(QStringLiteral("frmAnaChart")));
        // Closing removes the window from the registry and takes its picture off the clipboard.
        QVERIFY(QApplication::clipboard()->image().isNull());

        // Text copied since the picture stays when the window closes.
        w = qobject_cast<frmAnaChart*>(WindowRegistry::instance().openChild(QStringLiteral("frmAnaChart")));
        pressButton(*w, "copy");
        QApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
        WindowRegistry::instance().closeChild(QStringLiteral("frmAnaChart"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copied elsewhere"));
    }

    void printHandsThePictureToThePreview()
    {
        storeDraws(30);
        frmAnaChart w;
        w.resize(900, 600);
        w.show();
        QVERIFY(w.toolButton(QStringLiteral("print"))->isEnabled());
        pressButton(w, "print");
        // Print sets gPrintChart and puts the chart picture on the clipboard.
        QVERIFY(gPrintChart);
        QVERIFY(!QApplication::clipboard()->image().isNull());
        // The open preview comes forward; it laid out the chart's picture.
        QPointer<frmPreview> p = ShowPrintPreview();
        QVERIFY(p);
        // The preview's document has one page holding one picture the size of the chart picture.
        QCOMPARE(p->document().pages.size(), std::size_t(1));
        QCOMPARE(p->document().pages[0].pictures.size(), std::size_t(1));
        QCOMPARE(p->document().pages[0].pictures[0].image.size(), w.chartPicture().size());
        // Without the clipboard the preview still gets the picture.
        p->close();
        // A QPointer turns null only once its object is destroyed, so the preview must be deleted
        // when it closes.
        QTRY_VERIFY(!p);
        QApplication::clipboard()->clear();
        // Built directly with a PDF device and the picture itself, the preview lays out the
        // picture without reading the clipboard.
        frmPreview direct({print::pdfDevice()}, nullptr, w.chartPicture());
        QCOMPARE(direct.document().pages[0].pictures.size(), std::size_t(1));
        QVERIFY(!direct.document().pages[0].pictures[0].image.isNull());
    }

    void layoutSpreadsTheOptions()
    {
        storeDraws(30);
        frmAnaChart w;
        w.resize(1000, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int panel = control<QFrame>(w, "Frame2")->height();
        QCOMPARE(panel, 900 - 63);
        // The option panel below the end box is cut into 19 equal steps: option i sits i + 1 steps
        // down, within a pixel of rounding, leaving the last step under option 17.
        const int step = qRound((panel - box(w, "txtEnd")->y()) / 19.0);
        QVERIFY(qAbs(option(w, 0)->y() - (box(w, "txtEnd")->y() + step)) <= 1);
        QVERIFY(qAbs(option(w, 17)->y() - (box(w, "txtEnd")->y() + 18 * step)) <= 1);
        // The interval box sits one pixel above option 9, on that option's row.
        QCOMPARE(box(w, "cboInterval")->y(), option(w, 9)->y() - 1);
        QVERIFY(option(w, 17)->geometry().bottom() < control<QFrame>(w, "Frame2")->height());
        QCOMPARE(control<QChartView>(w, "MSChart1")->size(), control<QFrame>(w, "Frame3")->size());

        // Too low to spread: the designed places.
        w.resize(1000, 300);
        // At 300 pixels the panel keeps a fixed height of 438, taller than the window, and the
        // options keep fixed places.
        QCOMPARE(control<QFrame>(w, "Frame2")->height(), 438);
        QCOMPARE(option(w, 0)->y(), 72);
        QCOMPARE(option(w, 17)->y(), 416);
    }

    void rendersTitlesAxesMeanAndBars()
    {
        // renderChart works from a ChartDescription alone, without window or database; the caller
        // owns the returned chart.
        charts::ChartDescription d;
        d.title = QStringLiteral("全国3D彩和值分布图");
        d.xTitle = QStringLiteral("和值(第1期至第2期)");
        d.yTitle = QStringLiteral("和值分布");
        d.bars = true;
        d.data.labels = {"0", "1", "2", " "};
        d.data.values = {2, 0, 1, std::nullopt};
        d.data.mean = 1.0;
        d.yScale = {0, 3, 3};
        d.valueLabels = true;
        std::unique_ptr<QChart> c(renderChart(d));
        QCOMPARE(c->title(), d.title);
        QCOMPARE(xAxis(c.get())->categoriesLabels().size(), 4);
        // Two bars (a zero count draws none), the mean line and the value points.
        QCOMPARE(c->series().size(), 4);
        // The mean line comes third, after the two bars, in the mean colour at the description's
        // mean of 1.
        auto* mean = qobject_cast<QLineSeries*>(c->series()[2]);
        QCOMPARE(mean->pen().color(), chartstyle::Mean);
        QCOMPARE(mean->at(0).y(), 1.0);
        auto* points = qobject_cast<QLineSeries*>(c->series()[3]);
        // Three value points: the zero count gets one, the missing value under the blank label
        // none.
        QCOMPARE(points->count(), 3);
        QVERIFY(points->pointLabelsVisible());

        d.bars = false;
        d.data.mean.reset();
        d.labelStep = 2;
        d.valueLabels = false;
        c.reset(renderChart(d));
        QCOMPARE(c->series().size(), 1);
        // A label step of 2 keeps the labels at positions 0 and 2 of the four.
        QCOMPARE(xAxis(c.get())->categoriesLabels(), (QStringList{"0", "2"}));
        QVERIFY(!qobject_cast<QLineSeries*>(c->series()[0])->lightMarker().isNull());
    }

    void screenshots()
    {
        storeDraws(400);
        registerAllWindows();
        frmMain main;
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(main.action(QStringLiteral("m_anachart"))->isEnabled());
        // Opens the window through the main window's command, which shows it maximized in the MDI
        // area.
        main.runCommand(QStringLiteral("m_anachart"));
        auto* w = WindowRegistry::instance().findAs<frmAnaChart>(QStringLiteral("frmAnaChart"));
        QVERIFY(w);
        QVERIFY(main.mdiArea()->subWindowList().first()->isMaximized());
        // Events are processed before each grab so the new chart and layout are painted into it.
        QCoreApplication::processEvents();
        testenv::saveScreenshot(main.grab(), QStringLiteral("frmAnaChart-trend"));
        testenv::saveScreenshot(w->chartPicture(), QStringLiteral("frmAnaChart-picture"));
        option(*w, 6)->click();
        QCoreApplication::processEvents();
        testenv::saveScreenshot(main.grab(), QStringLiteral("frmAnaChart-dist"));
        option(*w, 4)->click();
        QCoreApplication::processEvents();
        testenv::saveScreenshot(main.grab(), QStringLiteral("frmAnaChart-sum"));
        option(*w, 9)->click();
        QCoreApplication::processEvents();
        testenv::saveScreenshot(main.grab(), QStringLiteral("frmAnaChart-interval"));
    }
};

QTEST_MAIN(FrmAnaChartTest)
#include "frm_ana_chart_test.moc"
