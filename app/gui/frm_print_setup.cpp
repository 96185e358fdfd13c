/*
 * Runs the page-setup dialog on its own PageSetup m_vp, built from the given device list and
 * filled from the stored keys by load(). Each control handler changes m_vp, then calls
 * UpdatePreview(), which brings every control back in line with m_vp and redraws a one-page sample
 * in the PageView. Text boxes commit on Enter or focus loss through eventFilter, and the small
 * scroll bars step them by 0.1 and commit. The bet-sheet combos and check box only touch section
 * "Printer" and the globals gLineZhu and gLineGe. OK writes m_vp's keys and the bet-sheet keys and
 * syncs; Cancel writes nothing.
 */
#include "app/gui/frm_print_setup.h"

#include "app/core/globals.h"
#include "app/core/print_document.h"
#include "app/core/runtime.h"
#include "app/core/settings.h"
#include "app/gui/hourglass.h"
#include "app/gui/page_view.h"
#include "app/gui/print_output.h"
#include "app/gui/xp_cmd_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("Printer");
// Name of a dynamic property on each step bar that holds the bar's last position, so stepBox can
// tell which arrow was pressed.
const char* kRemembered = "remembered";

// Draws a 40x30 (landscape) or 30x40 (portrait) white page with a bold "A", centred in a
// transparent 42x42 pixmap; for landscape the page rectangle starts at (1, 6).
QPixmap orientIcon(bool landscape)
{
    const QSize size = landscape ? QSize(40, 30) : QSize(30, 40);
    QPixmap pm(42, 42);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect page(QPoint((42 - size.width()) / 2, (42 - size.height()) / 2), size);
    p.fillRect(page, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(page.adjusted(0, 0, -1, -1));
    QFont f;
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(page, Qt::AlignCenter, QStringLiteral("A"));
    return pm;
}

// The bar only gives a direction: its wide range lets the arrows be pressed many times before an
// end stops them, and the value itself is never shown.
QScrollBar* stepBar(const QString& name, QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(-32767, 32767);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
    bar->setFixedSize(16, 24);
    return bar;
}

} // namespace

// Uses the devices installed on the system.
frmPrintSetup::frmPrintSetup(QWidget* parent) : frmPrintSetup(print::installedDevices(), parent) {}

// m_vp owns the device list, and the sample page is written in the document font.
frmPrintSetup::frmPrintSetup(std::vector<print::Device> devices, QWidget* parent)
    : QDialog(parent), m_vp(std::move(devices)), m_font(print::documentFont())
{
    setObjectName(QStringLiteral("frmPrintSetup"));
    setWindowTitle(QStringLiteral("打印/页面设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    // load() fills the combos built here and ends with the first UpdatePreview, so the controls
    // must exist first.
    buildControls();
    load();
}

void frmPrintSetup::buildControls()
{
    auto label = [this](int i, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        return l;
    };
    auto combo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(false);
        return c;
    };
    // The dialog filters each box's events, which is how Enter, focus loss and focus gain reach
    // eventFilter.
    auto box = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setFixedWidth(70);
        e->installEventFilter(this);
        return e;
    };
    // A centimetre box with its step arrows, in one row.
    auto boxRow = [](QLineEdit* e, QScrollBar* s) {
        auto* h = new QHBoxLayout;
        h->setSpacing(1);
        h->addWidget(e);
        h->addWidget(s);
        h->addStretch();
        return h;
    };

    cmbDevice = combo(QStringLiteral("cmbDevice"));
    cmbDevice->setMinimumWidth(260);
    cmbBorders = combo(QStringLiteral("cmbBorders"));
    // The item index is the border code: handlers and UpdatePreview compare currentIndex directly
    // with m_vp.pageBorder().
    for (const char* b : {"无", "底边", "顶边", "底边和顶边", "四周", "栏边", "栏边, 顶边和底边", "全部"})
        cmbBorders->addItem(QString::fromUtf8(b));
    cmbColumns = combo(QStringLiteral("cmbColumns"));
    txtColSpace = box(QStringLiteral("txtColSpace"));
    scrlColSpace = stepBar(QStringLiteral("scrlColSpace"), this);
    // Index i is the same margin for box, bar and m_vp.margin(i): 0 top, 1 left, 2 bottom, 3
    // right, as the captions below show.
    for (int i = 0; i < 4; ++i) {
        txtMargin[i] = box(QStringLiteral("txtMargin_%1").arg(i));
        scrlMargin[i] = stepBar(QStringLiteral("scrlMargin_%1").arg(i), this);
    }
    cmbPaperSizes = combo(QStringLiteral("cmbPaperSizes"));
    cmbPaperSizes->setMinimumWidth(240);
    // Index 0 is the paper width, 1 the height.
    for (int i = 0; i < 2; ++i) {
        txtPaperSize[i] = box(QStringLiteral("txtPaperSize_%1").arg(i));
        scrlPaperSize[i] = stepBar(QStringLiteral("scrlPaperSize_%1").arg(i), this);
    }
    for (int i = 0; i < 2; ++i) {
        opOrient[i] = new QRadioButton(i == 0 ? QStringLiteral("纵向") : QStringLiteral("横向"), this);
        opOrient[i]->setObjectName(QStringLiteral("opOrient_%1").arg(i));
        imgOrient[i] = new QLabel(this);
        imgOrient[i]->setObjectName(QStringLiteral("imgOrient_%1").arg(i));
        imgOrient[i]->setPixmap(orientIcon(i == 1));
        imgOrient[i]->setFixedSize(42, 42);
    }
    // Only a start state; UpdatePreview checks the button of m_vp's orientation.
    opOrient[0]->setChecked(true);
    cboZhu = combo(QStringLiteral("cboZhu"));
    cboGe = combo(QStringLiteral("cboGe"));
    chkZuNo = new QCheckBox(QStringLiteral("打印组号"), this);
    chkZuNo->setObjectName(QStringLiteral("chkZuNo"));
    chkZuNo->setChecked(true);
    vp = new PageView(this);
    vp->setObjectName(QStringLiteral("vp"));
    vp->setFixedSize(230, 300);
    cmdOK = new XpCmdButton(QStringLiteral("确定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new XpCmdButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (XpCmdButton* b : {cmdOK, cmdCancel}) {
        b->setFont(font());
        b->setAutoDefault(false);
        b->setFixedWidth(80);
    }

    // Device row.
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(label(2, QStringLiteral("打印机类型")));
    deviceRow->addWidget(cmbDevice, 1);

    // Page frame.
    auto* page = new QGroupBox(QStringLiteral("页面设置"), this);
    auto* pg = new QGridLayout(page);
    pg->addWidget(label(5, QStringLiteral("页面边框")), 0, 0);
    pg->addWidget(cmbBorders, 0, 1, 1, 3);
    pg->addWidget(label(11, QStringLiteral("分栏")), 1, 0);
    pg->addWidget(cmbColumns, 1, 1);
    pg->addWidget(label(3, QStringLiteral("栏间距")), 1, 2);
    pg->addLayout(boxRow(txtColSpace, scrlColSpace), 1, 3);
    pg->addWidget(label(10, QStringLiteral("页边距")), 2, 0);
    const int marginLabel[4] = {6, 8, 9, 7};
    const char* marginCaption[4] = {"上", "左", "下", "右"};
    for (int i = 0; i < 4; ++i) {
        // Two margins per row: i = 0..3 gives (row 3, col 0), (3, 2), (4, 0), (4, 2), each label
        // with its box one column to its right.
        const int r = 3 + i / 2, c = (i % 2) * 2;
        pg->addWidget(label(marginLabel[i], QString::fromUtf8(marginCaption[i])), r, c, Qt::AlignRight);
        pg->addLayout(boxRow(txtMargin[i], scrlMargin[i]), r, c + 1);
    }

    // Paper frame.
    auto* paper = new QGroupBox(QStringLiteral("纸张类型"), this);
    auto* pp = new QGridLayout(paper);
    pp->addWidget(cmbPaperSizes, 0, 0, 1, 4);
    pp->addWidget(label(0, QStringLiteral("宽度")), 1, 0);
    pp->addLayout(boxRow(txtPaperSize[0], scrlPaperSize[0]), 1, 1);
    pp->addWidget(label(1, QStringLiteral("长度")), 2, 0);
    pp->addLayout(boxRow(txtPaperSize[1], scrlPaperSize[1]), 2, 1);
    auto* orient = new QVBoxLayout;
    orient->addWidget(opOrient[0]);
    orient->addWidget(opOrient[1]);
    pp->addLayout(orient, 1, 2, 2, 1);
    // Both pictures share one place; only one is visible.
    auto* pics = new QGridLayout;
    pics->addWidget(imgOrient[0], 0, 0);
    pics->addWidget(imgOrient[1], 0, 0);
    pp->addLayout(pics, 1, 3, 2, 1);

    // Bet-sheet frame.
    auto* sheet = new QGroupBox(QStringLiteral("记事本打印投注结果设置"), this);
    auto* sh = new QHBoxLayout(sheet);
    sh->addWidget(label(13, QStringLiteral("每行注数")));
    sh->addWidget(cboZhu);
    sh->addSpacing(10);
    sh->addWidget(label(14, QStringLiteral("空行数")));
    sh->addWidget(cboGe);
    sh->addSpacing(10);
    sh->addWidget(chkZuNo);
    sh->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(deviceRow);
    left->addWidget(page);
    left->addWidget(paper);
    left->addWidget(sheet);
    left->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* right = new QVBoxLayout;
    right->addWidget(label(4, QStringLiteral("预览")));
    right->addWidget(vp);
    right->addStretch();
    right->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);
    // The dialog takes the size of its layout and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    label(12, QString())->hide();

    // activated is emitted only for a user choice, so the setCurrentIndex calls in UpdatePreview
    // do not re-enter these handlers.
    connect(cmbDevice, &QComboBox::activated, this, [this] { cmbDevice_Click(); });
    connect(cmbPaperSizes, &QComboBox::activated, this, [this] { cmbPaperSizes_Click(); });
    connect(cmbBorders, &QComboBox::activated, this, [this] { cmbBorders_Click(); });
    connect(cmbColumns, &QComboBox::activated, this, [this] { cmbColumns_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(opOrient[i], &QRadioButton::clicked, this, [this, i] { opOrient_Click(i); });
    connect(scrlColSpace, &QScrollBar::valueChanged, this, [this](int v) { stepBox(scrlColSpace, txtColSpace, v); });
    for (int i = 0; i < 4; ++i)
        connect(scrlMargin[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { stepBox(scrlMargin[i], txtMargin[i], v); });
    for (int i = 0; i < 2; ++i)
        connect(scrlPaperSize[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { stepBox(scrlPaperSize[i], txtPaperSize[i], v); });
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintSetup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Column items run from "1" to MaxColumns, so index = columns - 1. Zhu offers 1..10 and Ge offers
// 0..5.
void frmPrintSetup::load()
{
    for (int i = 1; i <= print::MaxColumns; ++i)
        cmbColumns->addItem(QString::number(i));
    for (int i = 1; i <= 10; ++i)
        cboZhu->addItem(QString::number(i));
    for (int i = 0; i <= 5; ++i)
        cboGe->addItem(QString::number(i));

    m_vp.applyStoredKeys();

    // A stored text that is not one of the list's items counts as the default.
    auto pick = [](QComboBox* c, const QString& key, const QString& fallback, std::int16_t& global) {
        QString t = settings::read(kSection, key, fallback);
        if (c->findText(t) < 0)
            t = fallback;
        c->setCurrentIndex(c->findText(t));
        global = rt::toInt16(t.toDouble()).value_or(0);
    };
    pick(cboZhu, QStringLiteral("LineZhu"), QStringLiteral("5"), gLineZhu);
    pick(cboGe, QStringLiteral("LineGe"), QStringLiteral("1"), gLineGe);
    // Checked only when the value is exactly 1; a missing key reads as "1", while any non-numeric
    // text unchecks it.
    const auto zu = rt::numericValue(settings::read(kSection, QStringLiteral("ZuNo"), QStringLiteral("1")));
    chkZuNo->setChecked(zu && *zu == 1.0);

    // The bars start at value 0, so the remembered position must match it, or the first arrow
    // press could read the wrong direction.
    for (QScrollBar* s : scrlMargin)
        s->setProperty(kRemembered, 0);
    for (QScrollBar* s : scrlPaperSize)
        s->setProperty(kRemembered, 0);
    UpdatePreview();
}

void frmPrintSetup::setTextIfDiffers(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void frmPrintSetup::enablePaperSizeBoxes(bool on)
{
    for (int i = 0; i < 2; ++i) {
        txtPaperSize[i]->setEnabled(on);
        scrlPaperSize[i]->setEnabled(on);
    }
}

// Fills the device list once with signals blocked, then selects m_vp's device; a device name not
// in the list leaves the selection as it is.
void frmPrintSetup::UpdatePreview()
{
    hourglass::Scope busy;

    if (cmbDevice->count() == 0) {
        const QSignalBlocker b(cmbDevice);
        for (const print::Device& d : m_vp.devices())
            cmbDevice->addItem(d.name);
        cmbDevice->setCurrentIndex(-1);
    }
    if (cmbDevice->currentText() != m_vp.device()) {
        const int i = cmbDevice->findText(m_vp.device(), Qt::MatchExactly);
        if (i >= 0)
            cmbDevice->setCurrentIndex(i);
    }
    // The paper list follows the device it was built for.
    if (!m_paperListBuilt || m_paperListDevice != m_vp.device()) {
        const QSignalBlocker b(cmbPaperSizes);
        cmbPaperSizes->clear();
        for (const print::PaperEntry& e : m_vp.paperList())
            cmbPaperSizes->addItem(e.name, e.code);
        cmbPaperSizes->setCurrentIndex(cmbPaperSizes->findData(m_vp.paperSize()));
        m_paperListDevice = m_vp.device();
        m_paperListBuilt = true;
    }

    // Orientation is used as an array index, 0 for portrait and 1 for landscape, and the other
    // picture is hidden.
    const int o = m_vp.orientation();
    opOrient[o]->setChecked(true);
    imgOrient[o]->show();
    imgOrient[1 - o]->hide();

    if (cmbBorders->currentIndex() != m_vp.pageBorder())
        cmbBorders->setCurrentIndex(m_vp.pageBorder());
    if (cmbColumns->currentIndex() != m_vp.columns() - 1)
        cmbColumns->setCurrentIndex(m_vp.columns() - 1);

    for (int i = 0; i < 4; ++i)
        setTextIfDiffers(txtMargin[i], ToInches(m_vp.margin(i)));
    setTextIfDiffers(txtColSpace, ToInches(m_vp.columnSpacing()));

    // With no paper item selected the size boxes keep their enabled state. Otherwise the selected
    // code wins over m_vp, and only the custom size enables width and height.
    if (cmbPaperSizes->currentIndex() >= 0) {
        const int code = cmbPaperSizes->currentData().toInt();
        if (code != m_vp.paperSize())
            m_vp.setPaperSize(code);
        enablePaperSizeBoxes(m_vp.paperSize() == print::CustomPaper);
    }
    // Read after any paper change above, so the boxes show the size that paper really has.
    const QSizeF page = m_vp.pageTwips();
    setTextIfDiffers(txtPaperSize[0], ToInches(page.width()));
    setTextIfDiffers(txtPaperSize[1], ToInches(page.height()));

    const print::Device& dev = m_vp.currentDevice();
    const QString sample = QStringLiteral("Page preview: device is '") + dev.name + QStringLiteral("'") +
                           QStringLiteral(", driver is '") + dev.driver + QStringLiteral("'") +
                           QStringLiteral(", port is '") + dev.port + QStringLiteral("'") +
                           QStringLiteral(", paper is #") + QString::number(m_vp.paperSize());

    const print::PageGeometry g = m_vp.geometry();
    print::DocumentWriter w(g, print::metricsFor(m_font));
    w.startDoc();
    // Example: a page height of 15840 twips with a bottom margin of 1440 stops at 11520.
    const double stop = g.page.height() - 3 * m_vp.margin(2);
    // The sample is one page: writing stops once it would reach the next.
    while (w.currentPage() == 1 && ((w.currentColumn() < m_vp.columns() - 1) || w.currentY() < stop)) {
        w.paragraph(sample);
    }
    print::Document doc = w.endDoc();
    // The final paragraph may have begun page 2, so only the first page is kept.
    doc.pages.resize(1);
    vp->setDocument(std::move(doc), m_font);
}

void frmPrintSetup::ClearPreview()
{
    vp->clear();
}

// activated also fires when the same device is chosen again; in that case nothing is redrawn.
void frmPrintSetup::cmbDevice_Click()
{
    if (cmbDevice->currentText() == m_vp.device())
        return;
    ClearPreview();
    m_vp.setDevice(cmbDevice->currentText());
    UpdatePreview();
}

void frmPrintSetup::cmbPaperSizes_Click()
{
    if (cmbPaperSizes->currentIndex() < 0)
        return;
    const int code = cmbPaperSizes->currentData().toInt();
    if (code == m_vp.paperSize())
        return;
    ClearPreview();
    m_vp.setPaperSize(code);
    enablePaperSizeBoxes(code == print::CustomPaper);
    UpdatePreview();
}

void frmPrintSetup::opOrient_Click(int index)
{
    if (m_vp.orientation() == index)
        return;
    ClearPreview();
    m_vp.setOrientation(index);
    UpdatePreview();
}

void frmPrintSetup::cmbBorders_Click()
{
    if (m_vp.pageBorder() == cmbBorders->currentIndex())
        return;
    m_vp.setPageBorder(cmbBorders->currentIndex());
    UpdatePreview();
}

void frmPrintSetup::cmbColumns_Click()
{
    // Items are "1".."MaxColumns", so the text is the column count.
    const int n = cmbColumns->currentText().toInt();
    if (n == m_vp.columns())
        return;
    m_vp.setColumns(n);
    UpdatePreview();
}

void frmPrintSetup::txtMargin_Commit(int index)
{
    const double twips = print::cmTextToTwips(txtMargin[index]->text());
    // An unchanged value only rewrites the box through ToInches, so the box always shows the
    // formatted number.
    if (twips == m_vp.margin(index)) {
        // Same value: the box still shows it in the "cm" form.
        setTextIfDiffers(txtMargin[index], ToInches(twips));
        return;
    }
    m_vp.setMargin(index, twips);
    UpdatePreview();
}

void frmPrintSetup::txtColSpace_Commit()
{
    const double twips = print::cmTextToTwips(txtColSpace->text());
    if (twips == m_vp.columnSpacing()) {
        setTextIfDiffers(txtColSpace, ToInches(twips));
        return;
    }
    m_vp.setColumnSpacing(twips);
    UpdatePreview();
}

void frmPrintSetup::txtPaperSize_Commit(int index)
{
    // Unlike the margins there is no equality check: every commit, focus loss included, clears the
    // preview and sets the size again.
    const double twips = print::cmTextToTwips(txtPaperSize[index]->text());
    ClearPreview();
    if (index == 0)
        m_vp.setPaperWidth(twips);
    else
        m_vp.setPaperHeight(twips);
    UpdatePreview();
}

void frmPrintSetup::commitBox(QLineEdit* box)
{
    // Picks the handler by the box's identity; a line edit that is none of these commits nothing.
    for (int i = 0; i < 4; ++i) {
        if (box == txtMargin[i])
            return txtMargin_Commit(i);
    }
    for (int i = 0; i < 2; ++i) {
        if (box == txtPaperSize[i])
            return txtPaperSize_Commit(i);
    }
    if (box == txtColSpace)
        txtColSpace_Commit();
}

void frmPrintSetup::stepBox(QScrollBar* bar, QLineEdit* box, int position)
{
    const int remembered = bar->property(kRemembered).toInt(); // none counts as 0
    // A QScrollBar's up arrow lowers its value: from a remembered 0, pressing up gives -1, so up
    // is true and 0.1 is added.
    const bool up = remembered > position;
    const double n = print::boxNumber(box->text());
    const bool spacing = box == txtColSpace;
    // The position is remembered even when no step follows, so the next press is compared with the
    // current value.
    bar->setProperty(kRemembered, position);
    // Only the column spacing has bounds: it steps up while below 5 and down while above 0.1, and
    // otherwise nothing is committed. Margins and paper size have no bounds here.
    if (up && (!spacing || n < 5))
        box->setText(rt::formatGeneral(n + 0.1));
    else if (!up && (!spacing || n > 0.1))
        box->setText(rt::formatGeneral(n - 0.1));
    else
        return;
    commitBox(box);
}

void frmPrintSetup::cmdOK_Click()
{
    // The page keys and the bet-sheet keys are written before sync, and only then is the dialog
    // accepted.
    m_vp.writeKeys();
    settings::write(kSection, QStringLiteral("LineZhu"), cboZhu->currentText());
    settings::write(kSection, QStringLiteral("LineGe"), cboGe->currentText());
    settings::write(kSection, QStringLiteral("ZuNo"), chkZuNo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings::sync();
    accept();
}

bool frmPrintSetup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps the key from the dialog, which would otherwise close it as a
        // default action.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter commits the box and goes no further: the dialog stays open.
            commitBox(box);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // Not consumed, so the box still loses focus as usual; Enter followed by leaving the box
        // commits twice.
        commitBox(box);
        break;
    case QEvent::FocusIn:
        // Deferred to the event loop so the focus handling, which places the cursor, does not undo
        // the selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrintSetup::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show centres the dialog on its screen's available area; later shows keep
    // where the user moved it.
    if (!m_centred) {
        m_centred = true;
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
}
