/*
 * Reads a draw-history text file into a preview grid and saves the previewed rows to the active
 * play's table. ReadDataFile fills m_rows with drawtext::readPreview, shows one grid row per entry
 * below the header row, and enables the save button. SaveDraws writes m_rows through
 * drawtext::saveRows, colours each preview row that was stored, and reports the counts. The save
 * button starts disabled, so it can only be used once a file has been read.
 */
#include "store/gui/frm_read_file.h"

#include "app/core/globals.h"
#include "app/core/program_folder.h"
#include "app/gui/file_dialog.h"
#include "app/gui/flex_grid.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "store/core/draw_database.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void reportError(QWidget* parent, const QString& text)
{
    MessageBox::show(parent, QStringLiteral("错误提示"), text, MessageBox::Icon::Critical);
}

} // namespace

// Only the title and close hints are given with CustomizeWindowHint, so the title bar has no
// minimise or maximise button.
frmReadFile::frmReadFile(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmReadFile"));
    setWindowTitle(QStringLiteral("数据文件读入"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setMovable(false);
    addButton(QStringLiteral("打开"), QStringLiteral("open"), QStringLiteral("打开数据文本文件"),
              QStyle::SP_DialogOpenButton);
    m_save = addButton(QStringLiteral("保存"), QStringLiteral("save"), QStringLiteral("保存数据"),
                       QStyle::SP_DialogSaveButton);
    m_save->setEnabled(false);
    Toolbar1->addSeparator()->setObjectName(QStringLiteral("sep"));
    addButton(QStringLiteral("关闭"), QStringLiteral("close"), QStringLiteral("关闭当前窗口"),
              QStyle::SP_DialogCloseButton);

    msfg1 = new FlexGrid(this);
    msfg1->setObjectName(QStringLiteral("msfg1"));
    msfg1->setFixedRows(1);
    msfg1->setFixedCols(1);
    // Before any read the grid has two columns; a read replaces this with the five-column format.
    msfg1->setFormatString(QStringLiteral("^   期  号   |开奖号码"));
    msfg1->setColWidth(0, 90);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Toolbar1);
    layout->addWidget(msfg1, 1);
    layout->addWidget(Label1, 0, Qt::AlignLeft);
    setFixedSize(520, 460);
}

// icon is a QStyle::StandardPixmap passed as an int. The key is captured by value and handed to
// buttonClick when the action is triggered.
QAction* frmReadFile::addButton(const QString& caption, const QString& key, const QString& tooltip, int icon)
{
    QAction* a = Toolbar1->addAction(style()->standardIcon(QStyle::StandardPixmap(icon)), caption);
    a->setObjectName(key);
    a->setToolTip(tooltip);
    connect(a, &QAction::triggered, this, [this, key] { buttonClick(key); });
    return a;
}

void frmReadFile::buttonClick(const QString& key)
{
    if (key == QLatin1String("open"))
        ReadDataFile();
    else if (key == QLatin1String("save"))
        SaveDraws();
    else if (key == QLatin1String("close"))
        close();
}

void frmReadFile::ReadDataFile()
{
    const LoopGuard guard(this);
    const QString name = FileDialog::getOpenFileName(
        this, QStringLiteral("选择读入的文件"), programPath(QStringLiteral("/data")), QStringLiteral("Text(*.txt)"));
    if (name.isEmpty() || guard.gone())
        return;

    // The whole file is read before the preview changes, so a file that
    // cannot be read leaves the preview as it was.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(this,
                    QStringLiteral("无法打开文件：%1\n%2").arg(QDir::toNativeSeparators(name), file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it could read, so the file's error state is what tells a failed
    // read from an empty file.
    if (file.error() != QFileDevice::NoError) {
        reportError(this,
                    QStringLiteral("读取文件失败：%1\n%2").arg(QDir::toNativeSeparators(name), file.errorString()));
        return;
    }
    file.close();

    // The busy cursor lasts until the function returns.
    hourglass::Scope busy;
    m_rows = drawtext::readPreview(bytes, gNoNum);
    msfg1->clear();
    msfg1->setFormatString(QStringLiteral("^   期  号   |<开奖号码|<机号|<球号|<试机号"));
    // One row more than the entries, for the header. Entry i goes to grid row i + 1.
    msfg1->setRows(int(m_rows.size()) + 1);
    // Drawing is held off while the cells are set and turned back on after.
    msfg1->setRedraw(false);
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        for (int c = 0; c < 5; ++c)
            msfg1->setTextMatrix(int(i) + 1, c, m_rows[i][std::size_t(c)]);
    msfg1->setRedraw(true);
    // Save is enabled even when the file gave no rows.
    m_save->setEnabled(true);
    Label1->setText(QStringLiteral("共有%1期数据").arg(m_rows.size()));
}

void frmReadFile::SaveDraws()
{
    hourglass::Scope busy;
    DrawDatabase db;
    drawtext::SaveResult result;
    // When the database did not open, saveRows is not called and result keeps its initial value.
    if (db.isOpen())
        result = drawtext::saveRows(db, gTableName, m_rows, gNoNum);
    // An empty saved count means the table was left unchanged, as the message tells the user.
    if (!result.saved) {
        reportError(this, QStringLiteral("保存数据失败，数据表没有改动。\n%1").arg(db.lastError()));
        return;
    }
    msfg1->setRedraw(false);
    // stored holds one flag per preview row; a flagged entry r is grid row r + 1 and gets
    // kStoredColour.
    for (std::size_t r = 0; r < result.stored.size(); ++r)
        if (result.stored[r])
            msfg1->setRowBackColor(int(r) + 1, kStoredColour);
    msfg1->setRedraw(true);
    // The first count is every preview row handled; the second is how many were actually saved,
    // which can be fewer.
    Label1->setText(QStringLiteral("处理完毕%1行，已保存%2条数据").arg(m_rows.size()).arg(*result.saved));
}
