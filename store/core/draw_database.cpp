/*
 * Wraps one named SQLite connection per DrawDatabase object, over a database that holds the
 * TableList catalogue of plays and one draw table per play keyed by issue number. ensureCreated
 * builds a new file in one transaction, with the catalogue and three built-in three-digit plays,
 * and deletes the file if any step fails. All reads go through readDraws, which builds a SELECT
 * for one of five shapes. Writes first check the play name and, for single inserts and issue
 * changes, that the issue is free. Most failures keep their text in m_lastError through fail and
 * are reported as nullopt, false or WriteResult::Error.
 */
#include "store/core/draw_database.h"

#include "app/core/program_folder.h"
#include "store/core/play_name.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

// Each connection gets its own name ("draws-1", "draws-2", ...), so several DrawDatabase objects
// and ensureCreated can coexist in Qt's connection registry; the atomic keeps the names distinct
// across threads.
QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("draws-%1").arg(++counter);
}

// A null QString binds as a string-typed SQL NULL, while an empty non-null string binds as '';
// this keeps the Draw convention that missing fields are null strings.
QVariant nullable(const QString& s)
{
    return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

void bindDraw(QSqlQuery& q, const Draw& d)
{
    q.addBindValue(d.issue);
    q.addBindValue(nullable(d.number));
    q.addBindValue(nullable(d.machine));
    q.addBindValue(nullable(d.ballSet));
    q.addBindValue(nullable(d.trial));
}

// The placeholders follow bindDraw's order: issue, number, machine, ball set, trial.
QString insertStatement(const QString& play)
{
    return QStringLiteral("INSERT INTO %1 (itemno, NoNo, JiNo, QiuNo, TryNo) VALUES (?, ?, ?, ?, ?)")
        .arg(quotedTable(play));
}

// Maps SQL NULL back to a null QString, so a Draw read back compares equal to the one written.
QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// A noNum of zero or less falls back to 3 digits. Both NoNo and TryNo are sized by it, e.g. noNum
// 4 gives CHAR(4) for both, while JiNo and QiuNo stay CHAR(1).
QString createTableStatement(const QString& name, int noNum)
{
    const int n = noNum > 0 ? noNum : 3;
    return QStringLiteral("CREATE TABLE %1 (itemno INTEGER CONSTRAINT p_itemno PRIMARY KEY, "
                          "NoNo CHAR(%2), JiNo CHAR(1), QiuNo CHAR(1), TryNo CHAR(%2))")
        .arg(quotedTable(name))
        .arg(n);
}

// The statement's error, else the connection's (a failed commit).
QString errorText(const QSqlQuery& q, const QSqlDatabase& db)
{
    return q.lastError().text().isEmpty() ? db.lastError().text() : q.lastError().text();
}

// Write-ahead logging lets readers proceed while another connection writes. The 5000 ms busy
// timeout makes a locked database wait before a statement fails.
void configure(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
}

} // namespace

QString DrawDatabase::defaultPath()
{
    return programPath(QStringLiteral("/data/lott.db"));
}

// An existing file is accepted as it is. For a new file the folder is made first; the catalogue
// and each built-in play's table and TableList row then go in one transaction. The ok chain skips
// every step after the first failure. On failure the error text comes from the failing statement
// or the commit, and the partial file is removed.
bool DrawDatabase::ensureCreated(const QString& path, QString* error)
{
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString name = nextConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            configure(db);
            QSqlQuery q(db);
            ok = db.transaction();
            ok = ok && q.exec(QStringLiteral("CREATE TABLE TableList (TableName TEXT NOT NULL COLLATE NOCASE "
                                             "CONSTRAINT p_tablename PRIMARY KEY, NoNum INTEGER)"));
            for (const QString& play : {kNationalPlay, kBeijingPlay, kPick3Play}) {
                ok = ok && q.exec(createTableStatement(play, 3));
                ok = ok && q.prepare(QStringLiteral("INSERT INTO TableList (TableName, NoNum) VALUES (?, 3)"));
                q.addBindValue(play);
                ok = ok && q.exec();
            }
            if (ok)
                ok = db.commit();
            if (!ok) {
                if (error)
                    *error = errorText(q, db);
                db.rollback();
            }
            db.close();
        } else if (error) {
            *error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok)
        QFile::remove(path);
    return ok;
}

// The connection is registered even when the file is missing or will not open, so the destructor
// always has a name to remove; isOpen then reports false and m_lastError holds the reason.
DrawDatabase::DrawDatabase(const QString& path) : m_connectionName(nextConnectionName())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(path);
    // Never create a file by opening it: a missing database is an error.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READWRITE"));
    // Checking first gives an error that names the path; with the read-write option alone, SQLite
    // would not create the file anyway.
    if (!QFileInfo::exists(path))
        m_lastError = QStringLiteral("找不到数据库文件：%1").arg(QDir::toNativeSeparators(path));
    else if (!db.open())
        m_lastError = db.lastError().text();
    else
        configure(db);
}

DrawDatabase::~DrawDatabase()
{
    {
        // The false argument fetches the handle without trying to open it.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool DrawDatabase::isOpen() const
{
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DrawDatabase::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

// Returns false so that callers can write return fail(...).
bool DrawDatabase::fail(const QString& text)
{
    m_lastError = text;
    return false;
}

bool DrawDatabase::checkPlayName(const QString& play)
{
    if (isValidPlayName(play))
        return true;
    return fail(QStringLiteral("玩法名称无效：%1").arg(play));
}

// Maps hasDraw's three outcomes: a failed lookup to Error, an existing record to Duplicate with a
// message, and a free issue to Ok.
DrawDatabase::WriteResult DrawDatabase::checkIssueFree(const QString& play, int issue)
{
    const auto exists = hasDraw(play, issue);
    if (!exists)
        return WriteResult::Error;
    if (*exists) {
        fail(QStringLiteral("期号重复：%1").arg(issue));
        return WriteResult::Duplicate;
    }
    return WriteResult::Ok;
}

// For Range, a is the first and b the last issue, both inclusive; Before, UpTo and One use only a,
// and All uses neither. E.g. Range with 1000001 and 1000010 returns the draws between them, sorted
// by issue. When the connection is not open, an earlier open error is kept rather than
// overwritten.
std::optional<Draws> DrawDatabase::readDraws(const QString& play, Shape shape, int a, int b)
{
    if (!isOpen()) {
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("数据库未打开");
        return std::nullopt;
    }
    if (!checkPlayName(play))
        return std::nullopt;
    QString sql = QStringLiteral("SELECT itemno, NoNo, JiNo, QiuNo, TryNo FROM %1").arg(quotedTable(play));
    switch (shape) {
    case Shape::All:
        break;
    case Shape::Range:
        sql += QStringLiteral(" WHERE itemno >= ? AND itemno <= ?");
        break;
    case Shape::Before:
        sql += QStringLiteral(" WHERE itemno < ?");
        break;
    case Shape::UpTo:
        sql += QStringLiteral(" WHERE itemno <= ?");
        break;
    case Shape::One:
        sql += QStringLiteral(" WHERE itemno = ?");
        break;
    }
    // One matches a single primary key, so it needs no ordering.
    if (shape != Shape::One)
        sql += QStringLiteral(" ORDER BY itemno");
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        fail(q.lastError().text());
        return std::nullopt;
    }
    if (shape != Shape::All)
        q.addBindValue(a);
    if (shape == Shape::Range)
        q.addBindValue(b);
    if (!q.exec()) {
        fail(q.lastError().text());
        return std::nullopt;
    }
    Draws draws;
    while (q.next()) {
        Draw d;
        d.issue = q.value(0).toInt();
        d.number = text(q.value(1));
        d.machine = text(q.value(2));
        d.ballSet = text(q.value(3));
        d.trial = text(q.value(4));
        draws.push_back(std::move(d));
    }
    // finish ends the statement before the query object goes away.
    q.finish();
    return draws;
}

std::optional<Draws> DrawDatabase::allDraws(const QString& play)
{
    return readDraws(play, Shape::All);
}

std::optional<Draws> DrawDatabase::drawsInRange(const QString& play, int fromIssue, int toIssue)
{
    return readDraws(play, Shape::Range, fromIssue, toIssue);
}

std::optional<Draws> DrawDatabase::drawsBefore(const QString& play, int issue)
{
    return readDraws(play, Shape::Before, issue);
}

std::optional<Draws> DrawDatabase::drawsUpTo(const QString& play, int issue)
{
    return readDraws(play, Shape::UpTo, issue);
}

std::optional<Draws> DrawDatabase::oneDraw(const QString& play, int issue)
{
    return readDraws(play, Shape::One, issue);
}

std::optional<std::vector<Play>> DrawDatabase::plays()
{
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    // Ordering by rowid returns the plays in the order they were added to the catalogue.
    if (!q.exec(QStringLiteral("SELECT TableName, NoNum FROM TableList ORDER BY rowid"))) {
        fail(q.lastError().text());
        return std::nullopt;
    }
    std::vector<Play> list;
    while (q.next())
        list.push_back({q.value(0).toString(), q.value(1).toInt()});
    return list;
}

bool DrawDatabase::tableExists(const QString& play)
{
    QSqlQuery q(connection());
    // The name is matched without case, the same way TableList's NOCASE column compares play
    // names.
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(play);
    return q.exec() && q.next();
}

std::optional<bool> DrawDatabase::playListed(const QString& name)
{
    QSqlQuery q(connection());
    q.prepare(QStringLiteral("SELECT 1 FROM TableList WHERE TableName = ? COLLATE NOCASE"));
    q.addBindValue(name);
    if (!q.exec()) {
        fail(q.lastError().text());
        return std::nullopt;
    }
    return q.next();
}

// Returns nullopt when the lookup failed, and otherwise whether a record with that issue exists.
std::optional<bool> DrawDatabase::hasDraw(const QString& play, int issue)
{
    auto one = oneDraw(play, issue);
    if (!one)
        return std::nullopt;
    return !one->empty();
}

// A name is a duplicate when the catalogue lists it or a table of that name exists, both compared
// without case. The catalogue row and the table are created in one transaction, so a failure
// leaves neither behind.
DrawDatabase::WriteResult DrawDatabase::createPlay(const QString& name, int noNum)
{
    if (!checkPlayName(name))
        return WriteResult::Invalid;
    const auto listed = playListed(name);
    if (!listed)
        return WriteResult::Error;
    if (*listed || tableExists(name)) {
        fail(QStringLiteral("玩法名称重复：%1").arg(name));
        return WriteResult::Duplicate;
    }
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        fail(db.lastError().text());
        return WriteResult::Error;
    }
    QSqlQuery q(db);
    bool ok = q.prepare(QStringLiteral("INSERT INTO TableList (TableName, NoNum) VALUES (?, ?)"));
    q.addBindValue(name);
    q.addBindValue(noNum);
    ok = ok && q.exec();
    ok = ok && q.exec(createTableStatement(name, noNum));
    if (!ok || !db.commit()) {
        fail(errorText(q, db));
        db.rollback();
        return WriteResult::Error;
    }
    return WriteResult::Ok;
}

// The table is dropped only when the name is valid and the table exists, but the catalogue row is
// deleted in every case, so an entry without a table can still be removed. Each error is appended
// to failures, kept in m_lastError, and rolls the transaction back.
bool DrawDatabase::deletePlay(const QString& name, QStringList* failures)
{
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        if (failures)
            failures->append(db.lastError().text());
        return fail(db.lastError().text());
    }
    QSqlQuery q(db);
    if (isValidPlayName(name) && tableExists(name)) {
        if (!q.exec(QStringLiteral("DROP TABLE %1").arg(quotedTable(name)))) {
            if (failures)
                failures->append(q.lastError().text());
            db.rollback();
            return fail(q.lastError().text());
        }
    }
    q.prepare(QStringLiteral("DELETE FROM TableList WHERE TableName = ?"));
    q.addBindValue(name);
    if (!q.exec() || !db.commit()) {
        const QString err = errorText(q, db);
        if (failures)
            failures->append(err);
        db.rollback();
        return fail(err);
    }
    return true;
}

// Leaves m_lastError as it is; the caller decides what to do with the error text.
bool DrawDatabase::execInsert(const QString& play, const Draw& draw, QString* error)
{
    QSqlQuery q(connection());
    q.prepare(insertStatement(play));
    bindDraw(q, draw);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

DrawDatabase::WriteResult DrawDatabase::insertDraw(const QString& play, const Draw& draw)
{
    if (!checkPlayName(play))
        return WriteResult::Invalid;
    if (const auto free = checkIssueFree(play, draw.issue); free != WriteResult::Ok)
        return free;
    QString err;
    if (!execInsert(play, draw, &err)) {
        fail(err);
        return WriteResult::Error;
    }
    return WriteResult::Ok;
}

// The issue is checked only when it changes, so rewriting a record under its own issue skips the
// duplicate check. An oldIssue with no record updates nothing and still returns Ok.
DrawDatabase::WriteResult DrawDatabase::updateDraw(const QString& play, int oldIssue, const Draw& draw)
{
    if (!checkPlayName(play))
        return WriteResult::Invalid;
    if (draw.issue != oldIssue) {
        if (const auto free = checkIssueFree(play, draw.issue); free != WriteResult::Ok)
            return free;
    }
    QSqlQuery q(connection());
    q.prepare(QStringLiteral("UPDATE %1 SET itemno = ?, NoNo = ?, JiNo = ?, QiuNo = ?, TryNo = ? WHERE itemno = ?")
                  .arg(quotedTable(play)));
    bindDraw(q, draw);
    q.addBindValue(oldIssue);
    if (!q.exec()) {
        fail(q.lastError().text());
        return WriteResult::Error;
    }
    return WriteResult::Ok;
}

bool DrawDatabase::deleteDraw(const QString& play, int issue)
{
    if (!checkPlayName(play))
        return false;
    QSqlQuery q(connection());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE itemno = ?").arg(quotedTable(play)));
    q.addBindValue(issue);
    if (!q.exec())
        return fail(q.lastError().text());
    return true;
}

bool DrawDatabase::deleteAllDraws(const QString& play)
{
    if (!checkPlayName(play))
        return false;
    QSqlQuery q(connection());
    if (!q.exec(QStringLiteral("DELETE FROM %1").arg(quotedTable(play))))
        return fail(q.lastError().text());
    return true;
}

// Draws whose issue already exists, in the table or earlier in the same batch, are skipped rather
// than refused. stored marks which draws went in, and the return value counts them. E.g. three
// draws, the second with an issue already stored, give 2 and stored {true, false, true}. Any SQL
// error rolls the whole batch back.
std::optional<int> DrawDatabase::insertDraws(const QString& play, const Draws& draws, std::vector<bool>* stored)
{
    // stored is sized to the batch even when the name check then fails, so callers can index it by
    // draw.
    if (stored)
        stored->assign(draws.size(), false);
    if (!checkPlayName(play))
        return std::nullopt;
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        fail(db.lastError().text());
        return std::nullopt;
    }
    // Nothing of the batch stays, and no draw counts as stored.
    const auto abandon = [&](const QString& text) -> std::optional<int> {
        fail(text);
        db.rollback();
        if (stored)
            stored->assign(draws.size(), false);
        return std::nullopt;
    };
    QSqlQuery exists(db);
    exists.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE itemno = ?").arg(quotedTable(play)));
    QSqlQuery ins(db);
    ins.prepare(insertStatement(play));
    int count = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        exists.addBindValue(d.issue);
        if (!exists.exec()) {
            return abandon(exists.lastError().text());
        }
        const bool dup = exists.next();
        // finish resets the SELECT so it can run again with the next draw's issue bound.
        exists.finish();
        if (dup)
            continue; // the table refuses a second record of an issue
        bindDraw(ins, d);
        if (!ins.exec()) {
            return abandon(ins.lastError().text());
        }
        if (stored)
            (*stored)[i] = true;
        ++count;
    }
    if (!db.commit())
        return abandon(db.lastError().text());
    return count;
}
