/*
 * Runs the chart window: a toolbar, a panel with start and end issue boxes, eighteen chart options
 * and an interval box, and a chart view. load reads every draw of the active play, fills the issue
 * boxes and draws the first chart. Each option click checks the range, reloads that range's draws
 * from the database and rebuilds the chart through describeChart and renderChart. Copy and print
 * render the view into a picture. Closing takes that picture off the clipboard only while it is
 * still there.
 */
#include "charts/gui/frm_ana_chart.h"

#include "app/core/globals.h"
#include "app/core/runtime.h"
#include "app/gui/digit_key_filter.h"
#include "app/gui/frm_preview.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "charts/gui/chart_renderer.h"
#include "store/core/draw_database.h"

#include <QAction>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolBar>
#include <QUuid>

#include <cmath>

namespace {

// The window registry looks this window up under this name when the close button is used.
const QString kName = QStringLiteral("frmAnaChart");
// Marks the clipboard's picture as this window's, so closing clears only that.
const QString kPictureFormat = QStringLiteral("application/x-quorvane-chart");

// Places in pixels (15 twips each), the panel wide enough for seven-digit issues.
constexpr int kToolbarHeight = 36;
constexpr int kPanelLeft = 4;
constexpr int kPanelTop = 36;
constexpr int kPanelWidth = 150;
constexpr int kPanelMargin = 63;     // window height - panel height
constexpr int kPanelMinHeight = 438; // the designed panel, every option inside it
constexpr int kBoxLeft = 60;
constexpr int kBoxWidth = 84;
constexpr int kStartTop = 15;
constexpr int kEndTop = 41;
constexpr int kOptionLeft = 7;
constexpr int kOptionWidth = 140;
constexpr int kIntervalLeft = 96;
constexpr int kIntervalWidth = 48;
constexpr int kChartGap = 7; // between the panel and the chart frame
constexpr int kChartTop = 41;
constexpr int kChartRightMargin = 33;  // window width - panel width - chart frame width
constexpr int kChartBottomMargin = 70; // window height - chart frame height

// The designed top of an option: every 303 twips from 1080, the last at 6240.
int designedOptionTop(int i)
{
    // Example: option 0 sits at 1080 twips, 72 pixels, and option 3 at 1989 twips, 133 pixels. The
    // last option is placed at 6240 twips, 416 pixels, off the 303-twip step.
    const int twips = i == charts::kChartTypeCount - 1 ? 6240 : 1080 + 303 * i;
    return int(std::lround(twips / 15.0));
}

std::optional<issuerange::IssueSpan> spanOf(const Draws& draws)
{
    if (draws.empty())
        return std::nullopt;
    // The span is taken from the first and last draw, so the draws must be in issue order.
    return issuerange::IssueSpan{draws.front().issue, draws.back().issue};
}

} // namespace

frmAnaChart::frmAnaChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("综合分析图表"));
    resize(695, 505); // 10425 x 7575 twips
    // The controls must exist before load fills them and draws the first chart.
    buildControls();
    load();
}

frmAnaChart::~frmAnaChart() = default;

void frmAnaChart::buildControls()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct Button
    {
        const char* caption;
        const char* key;
        const char* tip;
        QStyle::StandardPixmap icon;
    };
    static const Button buttons[] = {
        {"刷新", "refresh", "刷新分析图表", QStyle::SP_BrowserReload},
        {"复制", "copy", "复制图形到剪切板", QStyle::SP_FileDialogContentsView},
        {"打印", "print", "打印", QStyle::SP_DialogSaveButton},
        {"关闭", "close", "关闭当前窗口", QStyle::SP_DialogCloseButton},
    };
    for (const Button& b : buttons) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
        const QString key = QString::fromUtf8(b.key);
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(b.tip));
        // Each action passes its key, so Toolbar1_ButtonClick dispatches on the key, not on the
        // caption.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);

    // Builds one editable issue box that takes only digits, refreshes the chart on Enter through
    // eventFilter, and has a label whose buddy it is.
    auto rangeBox = [this](const char* name, const char* caption, int top, QLabel*& label) {
        label = new QLabel(QString::fromUtf8(caption), Frame2);
        label->setGeometry(7, top + 3, kBoxLeft - 8, 18);
        auto* box = new QComboBox(Frame2);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        // Typed issues are not added to the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setGeometry(kBoxLeft, top, kBoxWidth, 22);
        box->lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box->lineEdit()));
        installDigitKeyFilter(box);
        // Installed after the digit filter so it sees Enter first.
        box->installEventFilter(this);
        label->setBuddy(box);
        return box;
    };
    txtStart = rangeBox("txtStart", "起始期号", kStartTop, Label1_0);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    txtEnd = rangeBox("txtEnd", "终止期号", kEndTop, Label1_4);
    Label1_4->setObjectName(QStringLiteral("Label1_4"));

    m_options = new QButtonGroup(this);
    for (int i = 0; i < charts::kChartTypeCount; ++i) {
        auto* o = new QRadioButton(charts::chartCaption(i), Frame2);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->resize(kOptionWidth, 20);
        m_options->addButton(o, i);
        // The group id equals the chart type index, so idClicked hands it straight to
        // Option1_Click.
        Option1[std::size_t(i)] = o;
    }
    connect(m_options, &QButtonGroup::idClicked, this, &frmAnaChart::Option1_Click);

    cboInterval = new QComboBox(Frame2);
    cboInterval->setObjectName(QStringLiteral("cboInterval"));
    cboInterval->setToolTip(QStringLiteral("区间段值"));
    cboInterval->resize(kIntervalWidth, 22);
    installDigitKeyFilter(cboInterval);
    cboInterval->installEventFilter(this);
    // Kept on top of its sibling widgets in the panel.
    cboInterval->raise();

    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::NoFrame);
    MSChart1 = new QChartView(Frame3);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setFrameShape(QFrame::NoFrame);
    // Hidden until Option1_Click finds draws to chart.
    MSChart1->hide();
    layOut();
}

void frmAnaChart::load()
{
    // m_db is kept for the range queries of every later option click.
    m_db = std::make_unique<DrawDatabase>();
    // A failed read leaves an empty set, so both issue boxes stay empty and m_playSpan has no
    // value.
    m_drawSet = m_db->allDraws(gTableName).value_or(Draws{});
    // m_playSpan keeps the whole play's span after m_drawSet is narrowed to a range.
    m_playSpan = spanOf(m_drawSet);

    QStringList issues;
    issues.reserve(qsizetype(m_drawSet.size()));
    for (const Draw& d : m_drawSet)
        issues << QString::number(d.issue);
    txtStart->addItems(issues);
    txtEnd->addItems(issues);
    const int count = int(issues.size());
    // With more than 150 draws, the first chart covers the last 100. Example: with 200 issues, the
    // start box selects index 100.
    if (count > 150) {
        txtStart->setCurrentIndex(count - 100);
    } else {
        // An empty start box stands for the first draw.
        txtStart->setCurrentIndex(-1);
        txtStart->setEditText(QString());
    }
    // With no draws this sets index -1, which leaves the end box empty.
    txtEnd->setCurrentIndex(count - 1);

    cboInterval->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    // Index 1 selects width 3.
    cboInterval->setCurrentIndex(1);

    Option1[0]->setChecked(true);
    // setChecked does not emit idClicked, so the first chart is drawn by calling the handler
    // directly.
    Option1_Click(0);
}

QAction* frmAnaChart::toolButton(const QString& key) const
{
    // Finds the action by the key that buildControls set as its object name.
    return Toolbar1->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

void frmAnaChart::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("refresh")) {
        RefreshChart();
    } else if (key == QLatin1String("copy")) {
        copyChart();
    } else if (key == QLatin1String("print")) {
        gPrintChart = true;
        copyChart();
        // Also handed over directly: the clipboard may not hold a picture for long.
        ShowPrintPreview(chartPicture());
    } else if (key == QLatin1String("close")) {
        WindowRegistry& reg = WindowRegistry::instance();
        // When the registry holds this window under kName, the registry closes it; otherwise the
        // window closes itself.
        if (reg.find(kName) == this)
            reg.closeChild(kName);
        else
            close();
    }
}

void frmAnaChart::RefreshChart()
{
    hourglass::Scope busy;
    // Redraws whichever option is checked, reading the boxes anew; with no option checked nothing
    // is drawn.
    for (int i = 0; i < charts::kChartTypeCount; ++i) {
        if (Option1[std::size_t(i)]->isChecked()) {
            ChartCaption = Option1[std::size_t(i)]->text();
            Option1_Click(i);
            break;
        }
    }
}

bool frmAnaChart::CheckRange()
{
    // Both boxes are checked against the span of the draws loaded now and against the whole play's
    // span. Parts that parse are stored even when the range as a whole is faulty.
    const issuerange::RangeCheck r =
        issuerange::checkRange(txtStart->currentText(), txtEnd->currentText(), spanOf(m_drawSet), m_playSpan);
    if (r.start)
        StartIssue = *r.start;
    if (r.end)
        EndIssue = *r.end;
    // A box that checkRange filled in is updated to show the issue it chose.
    if (r.startFilled)
        txtStart->setEditText(QString::number(*r.start));
    if (r.endFilled)
        txtEnd->setEditText(QString::number(*r.end));
    // The result is true only for a faulty range, which tells the caller to draw nothing.
    if (r.fault == issuerange::RangeFault::None)
        return false;
    const LoopGuard guard(this);
    MessageBox::notice(this, issuerange::rangeMessage(r.fault));
    // When the guard reports the window gone after the notice, no box is touched.
    if (guard.gone())
        return true;
    // A bad start focuses the start box, a lack of draws focuses nothing, and every other fault
    // focuses the end box.
    if (r.fault == issuerange::RangeFault::BadStart)
        txtStart->setFocus();
    else if (r.fault != issuerange::RangeFault::NoDraws)
        txtEnd->setFocus();
    return true;
}

void frmAnaChart::Option1_Click(int index)
{
    // Indices outside the table and faulty ranges draw nothing.
    if (index < 0 || index >= charts::kChartTypeCount || CheckRange())
        return;
    // m_drawSet now holds only this range, and a failed query counts as no draws. CheckRange reads
    // spanOf(m_drawSet), so later checks compare against this range as well as the play's span.
    m_drawSet = m_db->drawsInRange(gTableName, StartIssue, EndIssue).value_or(Draws{});
    if (m_drawSet.empty()) {
        MessageBox::notice(this, QStringLiteral("没有找到对应数据"));
        return;
    }
    MSChart1->show();
    hourglass::Scope busy;
    ChartCaption = charts::chartCaption(index);
    drawChart(index);
}

void frmAnaChart::drawChart(int index)
{
    charts::ChartRequest request;
    request.play = gTableName;
    request.typeIndex = index;
    request.startIssue = StartIssue;
    request.endIssue = EndIssue;
    request.noNum = gNoNum;
    // Only the interval chart reads the interval box. A width outside 2-5 draws nothing, leaves
    // the old chart in place and focuses the box.
    if (index == charts::kIntervalChart) {
        const auto width = charts::intervalWidth(cboInterval->currentText());
        if (!width) {
            const LoopGuard guard(this);
            MessageBox::notice(this, QStringLiteral("区间间隔应在2与5之间"));
            if (guard.gone())
                return;
            cboInterval->setFocus();
            return;
        }
        request.intervalWidth = *width;
    }
    m_description = charts::describeChart(request, m_drawSet);
    // setChart gives up ownership of the previous chart without deleting it, so it is deleted here
    // after the swap; deleting null on the first draw does nothing.
    QChart* old = MSChart1->chart();
    MSChart1->setChart(renderChart(*m_description));
    delete old;
    SetChartWidth();
}

void frmAnaChart::SetChartWidth()
{
    // The view fills Frame3, whose size layOut sets from the window.
    MSChart1->setGeometry(0, 0, Frame3->width(), Frame3->height());
}

void frmAnaChart::layOut()
{
    const int w = width();
    const int h = height();
    Toolbar1->setGeometry(0, 0, w, kToolbarHeight);
    // Frame3 starts past the panel and the gap, shrinks with the window and never goes below zero.
    Frame3->setGeometry(kPanelLeft + kPanelWidth + kChartGap, kChartTop,
                        std::max(0, w - kPanelWidth - kChartRightMargin), std::max(0, h - kChartBottomMargin));
    SetChartWidth();

    // Example: the default height of 505 gives a panel height of 442, above the 438 minimum, so
    // the options spread out.
    const int panelHeight = h - kPanelMargin;
    if (panelHeight < kPanelMinHeight) {
        // Too low to spread: the designed panel and places, so a window made
        // lower after a spread does not leave options outside its panel.
        Frame2->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelMinHeight);
        for (int i = 0; i < charts::kChartTypeCount; ++i)
            Option1[std::size_t(i)]->move(kOptionLeft, designedOptionTop(i));
    } else {
        Frame2->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, panelHeight);
        // Example: with noNum 3 and a panel height of 442 there are 19 parts, and (442 - 41) / 19
        // rounds to 21, so option i sits at 41 + 21 × (i + 1).
        const int parts = std::max(1, charts::kChartTypeCount + gNoNum - 2);
        const int step = int(rt::toWhole(double(panelHeight - kEndTop) / parts, 0, 1 << 20).value_or(0));
        for (int i = 0; i < charts::kChartTypeCount; ++i)
            Option1[std::size_t(i)]->move(kOptionLeft, kEndTop + (i + 1) * step);
    }
    // The interval box follows its option wherever that option was placed, one pixel higher.
    cboInterval->move(kIntervalLeft, Option1[charts::kIntervalChart]->y() - 1);
}

void frmAnaChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every resize places all controls again from the new size.
    layOut();
}

QImage frmAnaChart::chartPicture() const
{
    // Twice the screen size, so the printed chart stays sharp.
    const QSize size = MSChart1->size().expandedTo(QSize(1, 1));
    QImage picture(size * 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The whole viewport is scaled into the picture, so the chart fills twice its screen size.
    MSChart1->render(&p, QRectF(QPointF(0, 0), QSizeF(picture.size())), MSChart1->viewport()->rect());
    return picture;
}

void frmAnaChart::copyChart()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto* data = new QMimeData;
    data->setImageData(chartPicture());
    // A fresh mark on each copy lets closeEvent tell this window's latest picture apart from
    // anything copied later.
    m_pictureMark = QUuid::createUuid().toByteArray();
    data->setData(kPictureFormat, m_pictureMark);
    clipboard->setMimeData(data);
    // The clipboard owns data; the pointer is kept only to compare with the clipboard's current
    // data on close.
    m_clipboardPicture = data;
}

void frmAnaChart::closeEvent(QCloseEvent* event)
{
    // Only this window's picture is taken off the clipboard; whatever was copied since stays.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* now = clipboard->mimeData();
    // Either the same object or the same mark counts as this window's picture. An empty mark means
    // nothing was copied, so the clipboard is left alone.
    if (now && !m_pictureMark.isEmpty() &&
        ((m_clipboardPicture && now == m_clipboardPicture) || now->data(kPictureFormat) == m_pictureMark))
        clipboard->clear();
    QWidget::closeEvent(event);
}

bool frmAnaChart::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in a range box always refreshes, and in the interval box only while the interval
        // chart is chosen. The key is consumed either way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched != cboInterval || Option1[charts::kIntervalChart]->isChecked())
                RefreshChart();
            return true;
        }
    }
    // Every other event goes on to the default handling.
    return QWidget::eventFilter(watched, event);
}
