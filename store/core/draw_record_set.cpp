/*
 * Holds the play's draws in memory with a current row and mirrors each write. The database call
 * runs first, and the rows change only when it reports success. So a failed insert, update or
 * delete leaves both the rows and the current row as they were. Call open before reading rows.
 */
#include "store/core/draw_record_set.h"

DrawRecordSet::DrawRecordSet(DrawDatabase& db, const QString& play) : m_db(db), m_play(play) {}

bool DrawRecordSet::open()
{
    // Cleared first, so a failed read leaves an empty set with no current row instead of stale
    // rows.
    m_rows.clear();
    m_current = -1;
    auto draws = m_db.allDraws(m_play);
    if (!draws)
        return false;
    m_rows = std::move(*draws);
    moveLast();
    return true;
}

void DrawRecordSet::setCurrent(int row)
{
    // A row outside the set is ignored and the current row stays; on an empty set it becomes -1.
    m_current = (row >= 0 && row < count()) ? row : (isEmpty() ? -1 : m_current);
}

void DrawRecordSet::moveLast()
{
    // On an empty set count() - 1 gives -1, the no-row value.
    m_current = count() - 1;
}

const Draw* DrawRecordSet::currentDraw() const
{
    return m_current >= 0 && m_current < count() ? &m_rows[std::size_t(m_current)] : nullptr;
}

std::optional<int> DrawRecordSet::find(int issue) const
{
    for (int i = 0; i < count(); ++i)
        if (m_rows[std::size_t(i)].issue == issue)
            return i;
    return std::nullopt;
}

DrawRecordSet::WriteResult DrawRecordSet::append(const Draw& draw)
{
    const WriteResult r = m_db.insertDraw(m_play, draw);
    if (r == WriteResult::Ok) {
        m_rows.push_back(draw);
        moveLast();
    }
    return r;
}

DrawRecordSet::WriteResult DrawRecordSet::updateCurrent(const Draw& draw)
{
    const Draw* cur = currentDraw();
    if (!cur)
        return WriteResult::Invalid;
    // The stored record is found by its old issue, since `draw` may carry a new one.
    const WriteResult r = m_db.updateDraw(m_play, cur->issue, draw);
    if (r == WriteResult::Ok)
        m_rows[std::size_t(m_current)] = draw;
    return r;
}

bool DrawRecordSet::removeCurrent()
{
    const Draw* cur = currentDraw();
    if (!cur)
        return false;
    if (!m_db.deleteDraw(m_play, cur->issue))
        return false;
    // After the erase, the same index points at the following row. When the last row went, the
    // index steps back one, and it reaches -1 once the set is empty.
    m_rows.erase(m_rows.begin() + m_current);
    if (m_current >= count())
        m_current = count() - 1;
    return true;
}

bool DrawRecordSet::removeAll()
{
    if (!m_db.deleteAllDraws(m_play))
        return false;
    m_rows.clear();
    m_current = -1;
    return true;
}
