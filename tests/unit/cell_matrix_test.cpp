// The compact cells of the grids: texts read back exactly as written, and
// dropping unused texts and colours or moving rows never touches a cell.
#include "app/core/cell_matrix.h"

#include <gtest/gtest.h>

namespace {

QString label(int r, int c)
{
    return QStringLiteral("r%1c%2").arg(r).arg(c);
}

} // namespace

TEST(CellMatrix, TextsReadBackAsWritten)
{
    // Numbers without leading zeros are kept as numbers; every other spelling as text.
    const QStringList texts{"", "0", "7", "007", "-3", "+3", "123456789", "1234567890", "3.57%", "奇", " 1", "1 "};
    CellMatrix m(2, int(texts.size()));
    for (int c = 0; c < texts.size(); ++c) {
        m.setText(0, c, texts[c]);
        m.storeText(1, c, texts[c]);
    }
    for (int c = 0; c < texts.size(); ++c) {
        EXPECT_EQ(m.text(0, c), texts[c]);
        EXPECT_EQ(m.text(1, c), texts[c]);
        EXPECT_EQ(m.textLength(m.row(1)[c].text), texts[c].size()) << texts[c].toStdString();
    }
    m.setNumber(0, 0, -5);
    m.setNumber(0, 1, 2024001);
    EXPECT_EQ(m.text(0, 0), "-5");
    EXPECT_EQ(m.text(0, 1), "2024001");
    // Outside the matrix: writes are dropped, reads are empty.
    m.setText(2, 0, QStringLiteral("x"));
    m.setBack(0, 99, qRgb(1, 2, 3));
    EXPECT_EQ(m.text(2, 0), QString());
    EXPECT_EQ(m.back(0, 99), std::nullopt);
}

TEST(CellMatrix, DroppingUnusedTextsAndColoursKeepsEveryCell)
{
    CellMatrix m(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            m.setText(r, c, label(r, c));
            m.setBack(r, c, qRgb(r, c, 7));
        }
    m.setFore(2, 2, qRgb(9, 9, 9));
    m.setBold(2, 2, true);
    // One cell takes far more texts and colours than the pool and palette keep.
    for (int i = 0; i < 40000; ++i) {
        if (i % 2 == 0)
            m.storeText(0, 0, QStringLiteral("s%1").arg(i));
        else
            m.setText(0, 0, QStringLiteral("t%1").arg(i));
        m.setBack(0, 0, qRgb(i % 256, i / 256, 200));
    }
    EXPECT_EQ(m.text(0, 0), "t39999");
    EXPECT_EQ(m.back(0, 0), qRgb(39999 % 256, 39999 / 256, 200));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 0 && c == 0)
                continue;
            EXPECT_EQ(m.text(r, c), label(r, c));
            EXPECT_EQ(m.back(r, c), qRgb(r, c, 7));
        }
    EXPECT_EQ(m.fore(2, 2), qRgb(9, 9, 9));
    EXPECT_TRUE(m.bold(2, 2));
    EXPECT_FALSE(m.bold(1, 1));
    // An equal text written again shares its entry, so counts can group by code.
    m.setText(1, 0, label(1, 1));
    EXPECT_EQ(m.row(1)[0].text, m.row(1)[1].text);
}

TEST(CellMatrix, RowsMoveWithTheirCells)
{
    constexpr int kCols = 50;
    CellMatrix m(200, kCols);
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < kCols; ++c)
            m.storeText(r, c, label(r, c));
    m.setBack(10, 3, qRgb(255, 255, 0));
    // Enough removals that the removed rows' cells are given back.
    for (int i = 0; i < 120; ++i)
        m.removeRow(20);
    ASSERT_EQ(m.rows(), 80);
    EXPECT_EQ(m.text(19, 0), label(19, 0));
    EXPECT_EQ(m.text(20, kCols - 1), label(140, kCols - 1));
    EXPECT_EQ(m.back(10, 3), qRgb(255, 255, 0));

    m.insertRow(1);
    EXPECT_EQ(m.text(1, 0), QString());
    EXPECT_EQ(m.text(2, 0), label(1, 0));
    m.insertRow(-1);
    EXPECT_EQ(m.rows(), 82);
    EXPECT_EQ(m.text(80, 0), label(199, 0));

    // Rows 2..4 reversed.
    m.reorderRows(2, {2, 1, 0});
    EXPECT_EQ(m.text(2, 5), label(3, 5));
    EXPECT_EQ(m.text(4, 5), label(1, 5));

    // Fewer columns keep the cells that stay inside; more columns are empty.
    m.resize(82, 3);
    m.resize(82, 4);
    EXPECT_EQ(m.text(11, 2), label(10, 2));
    EXPECT_EQ(m.back(11, 3), std::nullopt);
    EXPECT_EQ(m.text(11, 3), QString());
    const CellMatrix copy = m;
    EXPECT_EQ(copy.text(81, 2), QString());
    EXPECT_EQ(copy.text(4, 0), label(1, 0));
}
