// The frames of the filter pages as the number-selection window shows them:
// each frame's caption, the page it sits on and its cell on the page, and the
// frame that holds every control of every control array.
#include "controls.h"
#include "filter/core/control_arrays.h"
#include "filter/gui/filter_page.h"
#include "selection/gui/frm_wheel.h"
#include "window_env.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMap>
#include <QTabWidget>
#include <QTest>

using filter::Arr;
using testenv::control;

namespace {

// One expected frame: frame is the group box's object name, title its caption as UTF-8, and page
// the index of its tab in SSTab2, which also names the page widget SSTab2_page_<page>.
struct ExpectedFrame
{
    const char* frame;
    const char* title;
    int page;
    // The frame's cell in the page's grid: row, column, rows spanned; row -1
    // for a frame that lies over another and is in no cell.
    int row;
    int col;
    // Only the row span is listed because every frame is expected to span one column; the test
    // compares the column span against a fixed 1.
    int rowSpan;
};

// Every frame, page by page.
const ExpectedFrame kFrames[] = {
    {"Frame18", "和值与合值", 0, 0, 0, 1}, {"Frame3", "奇偶", 0, 0, 1, 1},
    {"Frame4", "大小", 0, 1, 0, 1},        {"Frame20", "质合", 0, 1, 1, 1},
    {"Frame21", "遗漏", 1, 0, 0, 1},       {"Frame22", "特码和", 1, 0, 1, 1},
    {"Frame17", "胆码", 1, 1, 0, 1},       {"Frame25", "胆码数字", 1, -1, 0, 0},
    {"Frame13", "大中小", 1, 1, 1, 1},     {"Frame7", "热温冷", 2, 0, 0, 1},
    {"Frame10", "复隔中", 2, 0, 1, 1},     {"Frame9", "邻孤传", 2, 1, 0, 1},
    {"Frame5", "012路", 2, 1, 1, 1},       {"Frame11", "位和与位差", 3, 0, 0, 1},
    {"Frame19", "大小比较", 3, 0, 1, 1},   {"Frame16", "历史开奖", 3, 1, 0, 1},
    {"Frame6", "余数和", 3, 1, 1, 1},      {"Frame14", "杂项", 4, 0, 0, 2},
    {"Frame23", "振幅", 4, 0, 1, 1},       {"Frame24", "位积和与反位积和", 4, 1, 1, 1},
    {"Frame12", "自定义公式", 5, 0, 0, 2}, {"Frame26", "交集", 5, 0, 1, 1},
};

// The frame of each array's controls; "" for the total-tolerance row below
// the frames of page one.
const QMap<Arr, QString> kHomes = {
    {Arr::chkError, ""},          {Arr::txtMinError, ""},      {Arr::txtMaxError, ""},        {Arr::chkOdd, "Frame3"},
    {Arr::OpOdd, "Frame3"},       {Arr::chkDX, "Frame4"},      {Arr::OpDX, "Frame4"},         {Arr::chkHe, "Frame18"},
    {Arr::txtHe, "Frame18"},      {Arr::chkQTH, "Frame22"},    {Arr::txtQTH, "Frame22"},      {Arr::chkYl, "Frame21"},
    {Arr::txtYl, "Frame21"},      {Arr::chk012, "Frame5"},     {Arr::txt012, "Frame5"},       {Arr::chkDZ, "Frame13"},
    {Arr::OpDZ, "Frame13"},       {Arr::txtDZ, "Frame13"},     {Arr::chkHot, "Frame7"},       {Arr::txtHot, "Frame7"},
    {Arr::chkLin, "Frame9"},      {Arr::txtLin, "Frame9"},     {Arr::chkFu, "Frame10"},       {Arr::txtFu, "Frame10"},
    {Arr::chkYH, "Frame6"},       {Arr::txtYH, "Frame6"},      {Arr::chkZH, "Frame20"},       {Arr::OpZH, "Frame20"},
    {Arr::chkDan, "Frame17"},     {Arr::txtDan, "Frame17"},    {Arr::chkWei, "Frame11"},      {Arr::txtWei, "Frame11"},
    {Arr::chkWj, "Frame24"},      {Arr::txtWj, "Frame24"},     {Arr::chkJJ, "Frame26"},       {Arr::txtJJ, "Frame26"},
    {Arr::chkZf, "Frame23"},      {Arr::txtZf, "Frame23"},     {Arr::chkZX, "Frame14"},       {Arr::txtZX, "Frame14"},
    {Arr::chkBJ, "Frame19"},      {Arr::cboBJ, "Frame19"},     {Arr::chkLS, "Frame16"},       {Arr::opLS, "Frame16"},
    {Arr::cboLS, "Frame16"},      {Arr::chkDefine, "Frame12"}, {Arr::chkDefineCu, "Frame12"}, {Arr::txtFml, "Frame12"},
    {Arr::txtZDefine, "Frame20"}, {Arr::cboLSMin, "Frame16"},  {Arr::cboLSMax, "Frame16"},
};

// Gives the object name of the frame that must enclose control index of array a: "" when it must
// sit in no frame, and "?" for an array missing from kHomes, which equals no frame name and no
// empty string, so any such control fails the check.
QString expectedHome(Arr a, int index)
{
    // 胆码's digit rows 4 to 8 lie in 胆码数字.
    if ((a == Arr::chkDan && index >= 34) || (a == Arr::txtDan && index >= 6))
        return QStringLiteral("Frame25");
    return kHomes.value(a, QStringLiteral("?"));
}

// Climbs from w's parent, not from w itself, and returns the nearest enclosing group box, so with
// nested boxes the innermost wins; nullptr when no ancestor is a group box.
QGroupBox* frameOf(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(p))
            return box;
    return nullptr;
}

// The tab whose page holds w, -1 for none.
int tabOf(const QTabWidget& tabs, const QWidget* w)
{
    // isAncestorOf accepts descendants at any depth, so a control inside a frame still resolves to
    // its page; the first matching tab wins.
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->isAncestorOf(w))
            return i;
    return -1;
}

} // namespace

class FilterFramesTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testenv::reset(); }

    void framesAndTheirPages()
    {
        // The window is never shown: the checks read only the object tree and the grid layouts.
        frmWheel w;
        const QTabWidget& pages = *control<QTabWidget>(w, "SSTab2");
        // Equal counts make a group box added under the tabs without a kFrames entry fail here,
        // since the loop looks up only listed names.
        QCOMPARE(pages.findChildren<QGroupBox*>().size(), qsizetype(std::size(kFrames)));
        for (const ExpectedFrame& e : kFrames) {
            const QString name = QString::fromLatin1(e.frame);
            auto* box = pages.findChild<QGroupBox*>(name);
            QVERIFY2(box, e.frame);
            QCOMPARE(box->title(), QString::fromUtf8(e.title));
            QCOMPARE(tabOf(pages, box), e.page);
            // The grid of the page the frame should be on; indexOf returns -1 when the box is no
            // item of that grid.
            QGridLayout* grid = control<FilterPage>(w, QStringLiteral("SSTab2_page_%1").arg(e.page))->pageGrid();
            const int item = grid->indexOf(box);
            // A frame is a grid item exactly when it has a row: Frame25, with row -1, must stay
            // out of the grid, and a frame placed in another page's grid fails too.
            QCOMPARE(item >= 0, e.row >= 0);
            if (item < 0)
                continue;
            int row = 0, col = 0, rowSpan = 0, colSpan = 0;
            grid->getItemPosition(item, &row, &col, &rowSpan, &colSpan);
            // All four values go in one list so a mismatch prints the whole cell.
            QCOMPARE(QList<int>({row, col, rowSpan, colSpan}), QList<int>({e.row, e.col, e.rowSpan, 1}));
        }
    }

    void everyControlLiesInItsFrame()
    {
        frmWheel w;
        const QTabWidget& pages = *control<QTabWidget>(w, "SSTab2");
        // Walks every index of every array spec, so an array added to the specs without a kHomes
        // entry fails through the "?" default.
        for (const filter::ArraySpec& s : filter::arraySpecs()) {
            for (int i = 0; i < s.size; ++i) {
                const QString name = filter::objectName(s.id, i);
                QWidget* c = control(w, name);
                QGroupBox* frame = frameOf(c);
                QVERIFY2((frame ? frame->objectName() : QString()) == expectedHome(s.id, i), qPrintable(name));
                // A control outside every frame must still lie on the first tab, where the
                // total-tolerance row sits.
                if (!frame)
                    QVERIFY2(tabOf(pages, c) == 0, qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(FilterFramesTest)
#include "filter_frames_test.moc"
