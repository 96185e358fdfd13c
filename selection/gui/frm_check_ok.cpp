/*
 * Builds the prize-check dialog: an issue selector, the drawn-number box, three prize boxes, a
 * result grid, a progress bar and the check buttons. On construction it loads the play's draws
 * newest first and fills the drawn number from the selected issue. A check reads the selection
 * window's bet grid once and runs prizecheck::checkBets inside a WindowWork scope that feeds the
 * dialog's bar. It then writes the winners, plus a summary line priced from the box that payingBox
 * names. While a check runs, closing or rejecting the dialog is refused, because the check yields
 * to the event loop.
 */
#include "selection/gui/frm_check_ok.h"

#include "app/core/globals.h"
#include "app/gui/flex_grid.h"
#include "app/gui/grid_popup.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_work.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/core/prize_check.h"
#include "selection/gui/frm_wheel.h"
#include "store/core/draw_database.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kResultFormat = QStringLiteral("<序号 |<中奖描述                    |<中奖情况");

void formatResultGrid(FlexGrid* g)
{
    // Also reapplied after the grid is cleared and resized before each check, so the headers and
    // widths are set again.
    g->setFormatString(kResultFormat);
    g->setColWidth(0, 70);
    g->setColWidth(1, 200);
    g->setColWidth(2, 100);
}

// The dialog's own bar, one step per bet; yielding lets it repaint.
class BarProgress : public Progress
{
public:
    explicit BarProgress(QProgressBar* bar) : m_bar(bar) {}
    void start(std::int64_t total) override
    {
        // QProgressBar takes int values, so both the range and the value are capped at INT_MAX.
        m_bar->setRange(0, int(std::min<std::int64_t>(total, INT_MAX)));
        m_bar->setValue(0);
    }
    void setValue(std::int64_t current) override { m_bar->setValue(int(std::min<std::int64_t>(current, INT_MAX))); }
    bool yield() override
    {
        // Other events run here too, which is why the clicks, closing and rejecting are all
        // checked against WindowWork::atWork.
        QCoreApplication::processEvents();
        return true;
    }

private:
    QProgressBar* m_bar;
};

} // namespace

frmCheckOk::frmCheckOk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCheckOk"));
    setWindowTitle(QStringLiteral("兑奖"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // m_wheel is a QPointer, so it reads null once the selection window is gone, and a check then
    // reports that there are no bets.
    m_wheel = qobject_cast<frmWheel*>(parent);
    if (!m_wheel)
        m_wheel = frmWheel::instance();

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* inputs = new QGridLayout;
    // Index 4, the issue label, is placed first in the grid layout; the others follow in pairs.
    const char* labels[5] = {"开奖号码", "单选奖金", "组3奖金", "组6奖金", "兑奖期数"};
    for (int i = 0; i < 5; ++i) {
        lblInfo[i] = new QLabel(QString::fromUtf8(labels[i]), this);
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo_%1").arg(i));
    }
    cboItem = new QComboBox(this);
    cboItem->setObjectName(QStringLiteral("cboItem"));
    txtNo = new QLineEdit(this);
    txtNo->setObjectName(QStringLiteral("txtNo"));
    // One validator is shared by the three prize boxes. It accepts only digits, or nothing, so
    // summaryLine gets an empty text or a whole number.
    auto* prizeDigits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    auto prizeBox = [&](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setValidator(prizeDigits);
        return e;
    };
    txtD = prizeBox("txtD");
    txtZ3 = prizeBox("txtZ3");
    txtZ6 = prizeBox("txtZ6");
    inputs->addWidget(lblInfo[4], 0, 0);
    inputs->addWidget(cboItem, 0, 1);
    inputs->addWidget(lblInfo[0], 0, 2);
    inputs->addWidget(txtNo, 0, 3);
    inputs->addWidget(lblInfo[1], 1, 0);
    inputs->addWidget(txtD, 1, 1);
    inputs->addWidget(lblInfo[2], 1, 2);
    inputs->addWidget(txtZ3, 1, 3);
    inputs->addWidget(lblInfo[3], 2, 0);
    inputs->addWidget(txtZ6, 2, 1);
    root->addLayout(inputs);

    ms2 = new FlexGrid(this);
    ms2->setObjectName(QStringLiteral("ms2"));
    ms2->setFixedCols(0);
    formatResultGrid(ms2);
    // The header and twenty rows in view.
    ms2->setFixedSize(400, ms2->horizontalHeader()->sizeHint().height() +
                               ms2->verticalHeader()->defaultSectionSize() * 20 + 2 * ms2->frameWidth());
    root->addWidget(ms2);

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setTextVisible(false);
    // With range 0..1 and value 0 the bar shows empty until a check sets the real range.
    pb1->setRange(0, 1);
    pb1->setValue(0);
    root->addWidget(pb1);

    auto* buttons = new QHBoxLayout;
    const char* captions[2] = {"单选兑奖", "组选兑奖"};
    for (int i = 0; i < 2; ++i) {
        cmdCheck[i] = new XpCmdButton(QString::fromUtf8(captions[i]), this);
        cmdCheck[i]->setObjectName(QStringLiteral("cmdCheck_%1").arg(i));
        cmdCheck[i]->setAutoDefault(false);
        WindowWork::markCommand(cmdCheck[i]);
        // i is captured by value, so button 0 runs the straight check and button 1 the box check.
        connect(cmdCheck[i], &QPushButton::clicked, this, [this, i] { cmdCheck_Click(i); });
        buttons->addWidget(cmdCheck[i]);
    }
    cmdClose = new XpCmdButton(QStringLiteral("关  闭"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    WindowWork::markCommand(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);

    connect(cboItem, &QComboBox::currentIndexChanged, this, &frmCheckOk::cboItem_Click);
    connect(ms2, &FlexGrid::rightPressed, this, [this](const QPoint& pos) { ShowGridPopup(ms2, pos, false); });

    load();
}

frmCheckOk::~frmCheckOk() = default;

void frmCheckOk::load()
{
    {
        DrawDatabase db;
        if (std::optional<Draws> draws = db.allDraws(gTableName))
            m_draws = std::move(*draws);
    }
    // Signals stay blocked while the items go in, so the first item added does not call
    // cboItem_Click. Index -1 is then set so that the change to 0 below emits the signal once and
    // fills txtNo with the newest draw.
    cboItem->blockSignals(true);
    // Reverse order puts the newest issue at combo index 0.
    for (auto it = m_draws.rbegin(); it != m_draws.rend(); ++it)
        cboItem->addItem(QString::number(it->issue));
    cboItem->setCurrentIndex(-1);
    cboItem->blockSignals(false);
    if (cboItem->count() > 0)
        cboItem->setCurrentIndex(0);
    txtD->setText(QStringLiteral("1000"));
    txtZ3->setText(QStringLiteral("320"));
    txtZ6->setText(QStringLiteral("160"));
}

void frmCheckOk::cboItem_Click(int index)
{
    if (index < 0 || index >= int(m_draws.size()))
        return;
    // Combo index 0 is the last draw; with 5 draws, index 1 reads m_draws[3].
    txtNo->setText(m_draws[m_draws.size() - 1 - std::size_t(index)].number);
}

void frmCheckOk::cmdCheck_Click(int index)
{
    // While a check is running, further clicks are ignored.
    if (WindowWork::atWork(this))
        return;
    if (txtNo->text().isEmpty()) {
        // The message box runs its own loop. If the dialog is destroyed meanwhile, guard.gone()
        // returns before txtNo is touched.
        const LoopGuard guard(this);
        MessageBox::show(this, QStringLiteral("提示信息"), QStringLiteral("请输入开奖号码"));
        if (guard.gone())
            return;
        txtNo->setFocus();
        return;
    }
    FlexGrid* bets = m_wheel ? m_wheel->betGrid() : nullptr;
    // Row 0 of the bet grid is its header, so fewer than two rows means there are no bets.
    if (!bets || bets->rows() < 2) {
        MessageBox::show(this, QStringLiteral("提示信息"), QStringLiteral("请先生成投注结果"));
        return;
    }

    const auto kind = index == 0 ? prizecheck::CheckKind::Straight : prizecheck::CheckKind::Box;
    // The bet list cannot change while this modal dialog runs, so it is read once.
    std::vector<prizecheck::BetRow> rows;
    rows.reserve(std::size_t(bets->rows() - 1));
    for (int r = 1; r < bets->rows(); ++r)
        rows.push_back({bets->textMatrix(r, 0), bets->textMatrix(r, 1)});
    const QString drawn = txtNo->text();

    ms2->setRedraw(false);
    ms2->setRows(2);
    ms2->clear();
    // The grid gets as many rows as the bet grid, header included, which is room for every bet to
    // win.
    ms2->setRows(bets->rows());
    ms2->setCols(3);
    formatResultGrid(ms2);

    std::vector<prizecheck::Winner> winners;
    {
        // The check yields to its bar: the dialog's buttons and its grid's
        // menu wait for it, and the dialog stays.
        WindowWork work(this);
        BarProgress progress(pb1);
        // gNoNum is the digit count that boxKey reads from the draw and from each bet.
        winners = prizecheck::checkBets(rows, drawn, kind, gNoNum, progress);
    }

    const int k = int(winners.size());
    for (int i = 0; i < k; ++i) {
        ms2->setTextMatrix(i + 1, 0, winners[std::size_t(i)].serial);
        ms2->setTextMatrix(i + 1, 1, winners[std::size_t(i)].bet);
        ms2->setTextMatrix(i + 1, 2, prizecheck::prizeName(winners[std::size_t(i)].prize));
    }
    // Three rows follow the last winner: row k+1 stays blank and row k+2 holds the summary. With 3
    // winners the grid has 7 rows and the summary is in row 5.
    ms2->setRows(k + 4);
    ms2->setCol(2);
    // This default is always replaced, since the switch covers every PrizeBox value.
    QLineEdit* prizeBox = txtD;
    switch (prizecheck::payingBox(kind, winners)) {
    case prizecheck::PrizeBox::Straight:
        prizeBox = txtD;
        break;
    case prizecheck::PrizeBox::Group3:
        prizeBox = txtZ3;
        break;
    case prizecheck::PrizeBox::Group6:
        prizeBox = txtZ6;
        break;
    }
    ms2->setTextMatrix(k + 2, 1, prizecheck::summaryLine(k, prizeBox->text()));
    ms2->setRedraw(true);
    // Scrolls so that the last twenty rows, the summary among them, fill the twenty-row view.
    if (ms2->rows() > 20)
        ms2->setTopRow(ms2->rows() - 20);
}

void frmCheckOk::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres the dialog on its first show only; later shows keep its position.
    if (m_centred)
        return;
    m_centred = true;
    if (QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmCheckOk::closeEvent(QCloseEvent* e)
{
    // The check yields to the event loop; the dialog stays until it ends.
    if (WindowWork::atWork(this)) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmCheckOk::reject()
{
    // Escape reaches reject() rather than closeEvent, so a running check has to be guarded here as
    // well.
    if (WindowWork::atWork(this))
        return;
    QDialog::reject();
}
