#pragma once
// The draw records a maintenance window works through: the play's draws as
// they were read when the window opened, with a current row. Every change is
// stored in the database before it shows here; rows are never re-read or
// re-sorted, so an added record stays the last row until the set is opened
// again, whatever its issue.

#include "store/core/draw_database.h"

#include <QString>

#include <optional>

class DrawRecordSet
{
public:
    using WriteResult = DrawDatabase::WriteResult;

    DrawRecordSet(DrawDatabase& db, const QString& play);

    // Reads every draw of the play in issue order; the last row is current.
    bool open();

    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const Draws& rows() const { return m_rows; }
    const Draw& at(int row) const { return m_rows.at(std::size_t(row)); }

    // -1 when there is no row.
    int current() const { return m_current; }
    void setCurrent(int row);
    void moveLast();
    const Draw* currentDraw() const;

    // Row of the record with this issue, searching from the first row.
    std::optional<int> find(int issue) const;

    // Stores a new record and appends it as the last, current row.
    WriteResult append(const Draw& draw);
    // Stores the current row's new values (the issue may change) in place.
    WriteResult updateCurrent(const Draw& draw);
    // Deletes the current row; the row after it becomes current, or the last
    // row when it was the last.
    bool removeCurrent();
    // Deletes every record of the play.
    bool removeAll();

    QString play() const { return m_play; }
    // The database's description of the last failure.
    QString lastError() const { return m_db.lastError(); }

private:
    DrawDatabase& m_db;
    QString m_play;
    Draws m_rows;
    int m_current = -1;
};
