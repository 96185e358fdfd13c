/*
 * Stores grid cells as Packed records in one flat vector, with m_rowStart giving each row's
 * offset. Removing, inserting and reordering rows therefore edit only offsets, and leave dead
 * cells that compact() reclaims. A text becomes a code: a decimal without leading zeros is held in
 * the code itself with kNumber set, and any other text indexes m_pool. setText shares entries
 * through m_poolIndex and the m_recent address cache, while storeText appends unshared ones.
 * Colours are 1-based palette codes. When the pool or the palette fills, the next setter renumbers
 * every cell, drops unused entries and bumps m_generation.
 */
#include "app/core/cell_matrix.h"

#include <algorithm>
#include <numeric>

namespace {

// Marks, during compactPool, an old pool entry that no cell has been seen to use yet.
constexpr std::uint32_t kNone = 0xffffffffu;
// The palette holds what 15 bits can name.
constexpr std::size_t kPaletteSize = 0x7fff;

// The number a text spells when it is a decimal of at most nine digits
// without leading zeros: such a text and the number give the same text back.
std::optional<int> plainNumber(const QString& text)
{
    // A leading zero makes "07" a pool text rather than the number 7, since the number would read
    // back as "7"; a lone "0" still counts as a number.
    if (text.size() > 1 && text.at(0) == QLatin1Char('0'))
        return std::nullopt;
    return CellMatrix::digitsValue(text);
}

} // namespace

std::optional<int> CellMatrix::digitsValue(const QString& text)
{
    // Nine digits at most keep the value within int (999,999,999 fits); empty text gives nothing.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int v = 0;
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        // Example: "305" builds 3, then 30, then 305.
        v = v * 10 + (ch.unicode() - '0');
    }
    return v;
}

// A new column count rebuilds the cells contiguously, copying the overlapping corner row by row
// through the row index, so row order is kept and dead cells are dropped; with the columns
// unchanged, rows are only cut off or appended.
void CellMatrix::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (cols != m_cols) {
        std::vector<Packed> cells(std::size_t(rows) * std::size_t(cols));
        const int keepCols = std::min(cols, m_cols);
        // this->rows() still reads the old index here, since m_rowStart is resized only below.
        for (int r = 0; r < std::min(rows, this->rows()); ++r)
            std::copy_n(row(r), keepCols, cells.data() + std::size_t(r) * cols);
        m_cells = std::move(cells);
        m_cols = cols;
        m_rowStart.resize(std::size_t(rows));
        for (std::size_t r = 0; r < m_rowStart.size(); ++r)
            m_rowStart[r] = std::uint32_t(r * std::size_t(cols));
        m_deadCells = 0;
        return;
    }
    const int old = this->rows();
    if (rows < old) {
        // The cut rows' cells stay in m_cells as dead cells until they exceed half of it. Example:
        // 1,000 rows of 10 columns cut to 400 add 6,000 dead cells of 10,000, so compact runs.
        m_deadCells += std::size_t(old - rows) * std::size_t(cols);
        m_rowStart.resize(std::size_t(rows));
        if (m_deadCells > m_cells.size() / 2)
            compact();
    } else if (rows > old) {
        // New rows always go at the end of m_cells, whatever dead cells lie before it, and their
        // offsets are appended to the index.
        std::size_t start = m_cells.size();
        m_cells.resize(start + std::size_t(rows - old) * std::size_t(cols));
        m_rowStart.reserve(std::size_t(rows));
        for (int r = old; r < rows; ++r, start += std::size_t(cols))
            m_rowStart.push_back(std::uint32_t(start));
    }
}

// Copies each live row, in index order, into a fresh block so that row r starts at r × columns
// again; cells of removed rows are left behind.
void CellMatrix::compact()
{
    std::vector<Packed> cells(m_rowStart.size() * std::size_t(m_cols));
    for (std::size_t r = 0; r < m_rowStart.size(); ++r) {
        std::copy_n(m_cells.data() + m_rowStart[r], m_cols, cells.data() + r * std::size_t(m_cols));
        m_rowStart[r] = std::uint32_t(r * std::size_t(m_cols));
    }
    m_cells = std::move(cells);
    m_deadCells = 0;
}

void CellMatrix::clear()
{
    m_cells.assign(m_rowStart.size() * std::size_t(m_cols), Packed());
    for (std::size_t r = 0; r < m_rowStart.size(); ++r)
        m_rowStart[r] = std::uint32_t(r * std::size_t(m_cols));
    m_deadCells = 0;
    // Entry 0 stays the empty text so that kEmpty keeps meaning empty, and m_shared keeps the
    // length of m_pool.
    m_pool.assign(1, QString());
    m_shared.assign(1, false);
    m_poolIndex.clear();
    // Cached codes name entries of the dropped pool; the new generation tells holders outside the
    // matrix that their codes are stale.
    m_recent.fill(kEmpty);
    ++m_generation;
    m_palette.clear();
}

void CellMatrix::removeRow(int r)
{
    if (r < 0 || r >= rows())
        return;
    // Only the index entry goes and the row's cells become dead. Compacting waits until more than
    // 4,096 and more than half of all cells are dead, so rows removed one by one do not copy the
    // matrix each time.
    m_rowStart.erase(m_rowStart.begin() + r);
    m_deadCells += std::size_t(m_cols);
    if (m_deadCells > 4096 && m_deadCells > m_cells.size() / 2)
        compact();
}

void CellMatrix::insertRow(int at)
{
    // The new row's empty cells are appended to m_cells and only its offset is inserted, so the
    // rows after it move in the index alone.
    const std::size_t start = m_cells.size();
    m_cells.resize(start + std::size_t(m_cols));
    if (at < 0 || at > rows())
        at = rows();
    m_rowStart.insert(m_rowStart.begin() + at, std::uint32_t(start));
}

void CellMatrix::reorderRows(int first, const std::vector<int>& order)
{
    // Offsets are gathered before any is written, because writing in place would overwrite offsets
    // still to be read. Example: first 2 and order {1, 0} swap rows 2 and 3.
    std::vector<std::uint32_t> starts;
    starts.reserve(order.size());
    for (int i : order)
        starts.push_back(m_rowStart[std::size_t(first + i)]);
    std::copy(starts.begin(), starts.end(), m_rowStart.begin() + first);
}

QString CellMatrix::text(int r, int c) const
{
    const Packed* p = cell(r, c);
    return p ? textOf(p->text) : QString();
}

void CellMatrix::setText(int r, int c, const QString& text)
{
    if (!contains(r, c))
        return;
    // Texts no cell shows any more are dropped before the pool grows further.
    if (poolFull())
        compactPool();
    // The code is taken after compacting, because compactPool renumbers the entries and a code
    // taken before it could name another text.
    const std::uint32_t code = textCode(text);
    row(r)[c].text = code;
}

// Example: 1,000 rows of 5 columns give a threshold of 10,000 entries, above the default limit of
// 4,096.
bool CellMatrix::poolFull() const
{
    // Dropping texts is worth a pass over the cells only once the pool holds
    // more entries than there are cells: then at least half are unused.
    return m_pool.size() >= std::max(m_poolLimit, 2 * m_rowStart.size() * std::size_t(m_cols));
}

// Unlike setText there is no hash: a text matches only the recent entry with the same characters,
// plain numbers go into the code, and anything else appends an unshared entry, so equal texts
// written separately take separate entries.
void CellMatrix::storeText(int r, int c, const QString& text)
{
    if (!contains(r, c))
        return;
    if (poolFull())
        compactPool();
    std::uint32_t code = kEmpty;
    // The slot comes from the address of the text's characters, with its low four bits dropped,
    // modulo the 16 slots.
    std::uint32_t& recent = m_recent[(quintptr(text.constData()) >> 4) % m_recent.size()];
    if (text.isEmpty()) {
        code = kEmpty;
    } else if (recent != kEmpty && m_pool[recent].constData() == text.constData() &&
               m_pool[recent].size() == text.size()) {
        code = recent;
    } else if (const std::optional<int> n = plainNumber(text)) {
        code = kNumber | std::uint32_t(*n);
    } else {
        // The new entry becomes its slot's recent one, so the next row writing the same QString
        // reuses it.
        code = recent = std::uint32_t(m_pool.size());
        m_pool.push_back(text);
        m_shared.push_back(false);
    }
    row(r)[c].text = code;
}

void CellMatrix::setNumber(int r, int c, int value)
{
    if (!contains(r, c))
        return;
    const std::uint32_t code = numberCode(value);
    row(r)[c].text = code;
}

std::optional<QRgb> CellMatrix::back(int r, int c) const
{
    const Packed* p = cell(r, c);
    return p ? colourOf(p->back) : std::nullopt;
}

std::optional<QRgb> CellMatrix::fore(int r, int c) const
{
    const Packed* p = cell(r, c);
    return p ? colourOf(p->fore) : std::nullopt;
}

bool CellMatrix::bold(int r, int c) const
{
    const Packed* p = cell(r, c);
    return p && p->bold;
}

std::uint16_t CellMatrix::colourCodeMakingRoom(std::optional<QRgb> colour)
{
    if (m_palette.size() >= kPaletteSize)
        compactPalette();
    return colourCode(colour);
}

void CellMatrix::setBack(int r, int c, std::optional<QRgb> colour)
{
    if (contains(r, c))
        row(r)[c].back = colourCodeMakingRoom(colour);
}

void CellMatrix::setFore(int r, int c, std::optional<QRgb> colour)
{
    if (contains(r, c))
        row(r)[c].fore = colourCodeMakingRoom(colour);
}

void CellMatrix::setBold(int r, int c, bool bold)
{
    if (Packed* p = cell(r, c))
        p->bold = bold ? 1 : 0;
}

// Example: 42 gives kNumber | 42; -3 becomes the text "-3", since a code's low bits hold only
// non-negative values.
std::uint32_t CellMatrix::numberCode(int value)
{
    return value >= 0 ? kNumber | std::uint32_t(value) : textCode(QString::number(value));
}

// Lookups run in order of cost: empty text, the address cache (matching only shared entries, so
// storeText's private entries are never handed out), plain number, the hash, and last a new shared
// entry recorded in the hash and the cache.
std::uint32_t CellMatrix::textCode(const QString& text)
{
    if (text.isEmpty())
        return kEmpty;
    std::uint32_t& recent = m_recent[(quintptr(text.constData()) >> 4) % m_recent.size()];
    if (recent != kEmpty && m_shared[recent] && m_pool[recent].constData() == text.constData() &&
        m_pool[recent].size() == text.size())
        return recent;
    if (const std::optional<int> n = plainNumber(text))
        return kNumber | std::uint32_t(*n);
    if (const auto it = m_poolIndex.constFind(text); it != m_poolIndex.cend())
        return recent = it.value();
    const auto code = std::uint32_t(m_pool.size());
    m_pool.push_back(text);
    m_shared.push_back(true);
    m_poolIndex.insert(text, code);
    return recent = code;
}

void CellMatrix::compactPool()
{
    // Each live cell is walked in row order, and every text entry still in use gets a new index in
    // order of first use along with its text and shared flag. Unused entries are dropped, number
    // codes are left alone, and renumber[0] maps kEmpty to itself.
    std::vector<std::uint32_t> renumber(m_pool.size(), kNone);
    renumber[0] = kEmpty;
    std::vector<QString> pool{QString()};
    std::vector<bool> shared{false};
    for (std::size_t r = 0; r < m_rowStart.size(); ++r) {
        Packed* p = row(int(r));
        for (int c = 0; c < m_cols; ++c) {
            if (isNumber(p[c].text))
                continue;
            std::uint32_t& to = renumber[p[c].text];
            if (to == kNone) {
                to = std::uint32_t(pool.size());
                pool.push_back(m_pool[p[c].text]);
                shared.push_back(m_shared[p[c].text]);
            }
            p[c].text = to;
        }
    }
    m_pool = std::move(pool);
    m_shared = std::move(shared);
    // Cache slots and outside codes now name other entries, so the cache is reset and the
    // generation bumped; the hash is rebuilt from the shared entries only.
    m_recent.fill(kEmpty);
    ++m_generation;
    m_poolIndex.clear();
    for (std::size_t i = 1; i < m_pool.size(); ++i)
        if (m_shared[i])
            m_poolIndex.insert(m_pool[i], std::uint32_t(i));
    // The next compaction waits until the pool doubles, with a minimum of 4,096 entries. Example:
    // 3,000 kept entries give a limit of 6,000.
    m_poolLimit = std::max<std::size_t>(4096, 2 * m_pool.size());
}

QString CellMatrix::textOf(std::uint32_t code) const
{
    if (isNumber(code))
        return numberText(numberOf(code));
    return m_pool[code];
}

int CellMatrix::textLength(std::uint32_t code) const
{
    if (!isNumber(code))
        return int(m_pool[code].size());
    // Counts decimal digits by dividing: 305, then 30, then 3 gives 3. Number codes hold no sign,
    // so none is counted.
    int n = 1;
    for (int v = numberOf(code); v >= 10; v /= 10)
        ++n;
    return n;
}

std::optional<std::uint16_t> CellMatrix::findColour(QRgb colour) const
{
    const auto it = std::find(m_palette.begin(), m_palette.end(), colour);
    if (it == m_palette.end())
        return std::nullopt;
    // Palette index i has code i + 1, leaving 0 for no colour.
    return std::uint16_t(it - m_palette.begin() + 1);
}

std::uint16_t CellMatrix::colourCode(std::optional<QRgb> colour)
{
    if (!colour)
        return 0;
    // Grids use a handful of colours: a scan finds them.
    if (const std::optional<std::uint16_t> code = findColour(*colour))
        return *code;
    // More distinct colours at once than the palette holds: the cell keeps the grid's colour.
    if (m_palette.size() >= kPaletteSize)
        return 0;
    m_palette.push_back(*colour);
    return std::uint16_t(m_palette.size());
}

void CellMatrix::compactPalette()
{
    // Every colour still used, back or fore, gets a new code in order of first use. A renumber
    // slot of 0 means not yet assigned, which no real code can be, since codes start at 1.
    std::vector<std::uint16_t> renumber(m_palette.size() + 1, 0);
    std::vector<QRgb> palette;
    auto keep = [&](std::uint16_t code) -> std::uint16_t {
        if (code == 0)
            return 0;
        if (renumber[code] == 0) {
            palette.push_back(m_palette[code - 1]);
            renumber[code] = std::uint16_t(palette.size());
        }
        return renumber[code];
    };
    for (std::size_t r = 0; r < m_rowStart.size(); ++r) {
        Packed* p = row(int(r));
        for (int c = 0; c < m_cols; ++c) {
            p[c].back = keep(p[c].back);
            p[c].fore = keep(p[c].fore);
        }
    }
    m_palette = std::move(palette);
    // Palette codes held outside the matrix are now stale.
    ++m_generation;
}

QString CellMatrix::numberText(int value)
{
    constexpr int kShared = 20000;
    // Filled once, on the first call; values outside 0..19,999, negatives included, are made fresh
    // each time.
    static const std::vector<QString> shared = [] {
        std::vector<QString> v;
        v.reserve(kShared);
        for (int i = 0; i < kShared; ++i)
            v.push_back(QString::number(i));
        return v;
    }();
    if (value >= 0 && value < kShared)
        return shared[std::size_t(value)];
    return QString::number(value);
}
