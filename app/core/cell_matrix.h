#pragma once
// The cells of a text grid, kept compact: a cell is 8 bytes. Its text is a
// whole number (made into text when asked for) or an entry of the matrix's
// pool of distinct texts; its back and text colours are entries of the
// matrix's palette. Grids of tens of thousands of rows hold a few hundred
// distinct texts, so no cell owns a string.
//
// Rows are blocks of cells found through a row index: removing, inserting
// and reordering rows moves index entries, not cells.

#include <QHash>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CellMatrix
{
public:
    struct Packed
    {
        // kNumber set: the number in the low bits; otherwise a pool entry (0: empty).
        std::uint32_t text = 0;
        // Palette entries; 0: the grid's own colour.
        std::uint16_t back = 0;
        std::uint16_t fore : 15 = 0;
        std::uint16_t bold : 1 = 0;
    };
    static constexpr std::uint32_t kNumber = 0x80000000u;
    static constexpr std::uint32_t kEmpty = 0;

    CellMatrix() = default;
    CellMatrix(int rows, int cols) { resize(rows, cols); }

    int rows() const { return int(m_rowStart.size()); }
    int cols() const { return m_cols; }
    bool contains(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < m_cols; }
    // Keeps the cells inside the new size; new cells are empty.
    void resize(int rows, int cols);
    // Every cell empty, the size kept.
    void clear();
    void removeRow(int row);
    // A row of empty cells at `at` (appended when outside 0..rows()).
    void insertRow(int at);
    // Rows first.. first + order.size() - 1 take the rows first + order[i].
    void reorderRows(int first, const std::vector<int>& order);

    // The cells of a row, side by side; the row must exist.
    Packed* row(int r) { return m_cells.data() + m_rowStart[std::size_t(r)]; }
    const Packed* row(int r) const { return m_cells.data() + m_rowStart[std::size_t(r)]; }
    // Nothing outside the matrix.
    Packed* cell(int r, int c) { return contains(r, c) ? row(r) + c : nullptr; }
    const Packed* cell(int r, int c) const { return contains(r, c) ? row(r) + c : nullptr; }

    // Texts: writes outside the matrix are dropped, reads give empty.
    // setText shares one pool entry among equal texts (a hash lookup);
    // storeText keeps the text as given, for a grid edited cell by cell,
    // where a lookup per cell costs more than the texts it would share.
    QString text(int r, int c) const;
    void setText(int r, int c, const QString& text);
    void storeText(int r, int c, const QString& text);
    void setNumber(int r, int c, int value);
    std::optional<QRgb> back(int r, int c) const;
    std::optional<QRgb> fore(int r, int c) const;
    bool bold(int r, int c) const;
    void setBack(int r, int c, std::optional<QRgb> colour);
    void setFore(int r, int c, std::optional<QRgb> colour);
    void setBold(int r, int c, bool bold);

    // The text code of a text (a decimal without leading zeros is a number)
    // and of a number; a pool entry is added when needed. Codes and palette
    // entries stay valid until the next setText, setBack or setFore, which
    // may drop the texts and colours no cell has any more.
    std::uint32_t textCode(const QString& text);
    std::uint32_t numberCode(int value);
    QString textOf(std::uint32_t code) const;
    // Characters of the text, without making it.
    int textLength(std::uint32_t code) const;
    // The value of a text of one to nine decimal digits, leading zeros allowed.
    static std::optional<int> digitsValue(const QString& text);
    static bool isNumber(std::uint32_t code) { return (code & kNumber) != 0; }
    static int numberOf(std::uint32_t code) { return int(code & ~kNumber); }

    // Palette entry of a colour (added when needed), 0 for none; 0 also when
    // the palette is full (setBack and setFore make room first).
    std::uint16_t colourCode(std::optional<QRgb> colour);
    // The entry when the colour is in the palette, else nothing (no cell has it).
    std::optional<std::uint16_t> findColour(QRgb colour) const;
    std::optional<QRgb> colourOf(std::uint16_t code) const
    {
        return code == 0 ? std::nullopt : std::optional<QRgb>(m_palette[code - 1]);
    }

    // Decimal text of a number; numbers below 20,000 come from one shared
    // table, so a grid of thousands of counts makes no strings.
    static QString numberText(int value);

    // Changes whenever codes and palette entries are renumbered, so that
    // codes kept outside the matrix can be known to be stale.
    std::uint32_t generation() const { return m_generation; }

private:
    void compact();
    bool poolFull() const;
    // colourCode after dropping unused colours from a full palette.
    std::uint16_t colourCodeMakingRoom(std::optional<QRgb> colour);
    void compactPool();
    void compactPalette();

    int m_cols = 0;
    std::vector<Packed> m_cells;
    std::vector<std::uint32_t> m_rowStart; // offset of each row's block in m_cells
    std::size_t m_deadCells = 0;           // cells of removed rows still in m_cells
    std::vector<QString> m_pool{QString()};
    std::vector<bool> m_shared{false}; // the entry is in m_poolIndex
    QHash<QString, std::uint32_t> m_poolIndex;
    // Pool entries last looked up, by the address of their characters: a
    // text that shares its characters with a pool entry is that entry, so
    // the texts a builder writes on every row skip the hash.
    std::array<std::uint32_t, 16> m_recent{};
    std::size_t m_poolLimit = 4096; // the pool is compacted when it grows past this
    std::vector<QRgb> m_palette;
    std::uint32_t m_generation = 0;
};
