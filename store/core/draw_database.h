#pragma once
// The draw database: table TableList (one row per play) and one draw table per
// play, in the SQLite file data/lott.db under the program folder. Each
// DrawDatabase owns its own named connection, like each window of the system
// owns its own data control; queries are read fully and finished at once.

#include "store/core/draw.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Play
{
    QString name;  // TableName
    int noNum = 0; // NoNum
    friend bool operator==(const Play&, const Play&) = default;
};

class DrawDatabase
{
public:
    enum class WriteResult
    {
        Ok,
        Duplicate,
        Invalid,
        Error
    };

    // The program folder's data/lott.db.
    static QString defaultPath();
    // Creates the file with TableList and the three plays the system knows
    // (each with its empty draw table) when the file does not exist yet.
    static bool ensureCreated(const QString& path = defaultPath(), QString* error = nullptr);

    explicit DrawDatabase(const QString& path = defaultPath());
    ~DrawDatabase();
    DrawDatabase(const DrawDatabase&) = delete;
    DrawDatabase& operator=(const DrawDatabase&) = delete;

    bool isOpen() const;
    // The database's description of the last failure.
    QString lastError() const { return m_lastError; }
    QSqlDatabase connection() const;

    // Query shapes; every list is in issue order. Nothing on failure.
    std::optional<Draws> allDraws(const QString& play);
    std::optional<Draws> drawsInRange(const QString& play, int fromIssue, int toIssue);
    std::optional<Draws> drawsBefore(const QString& play, int issue);
    std::optional<Draws> drawsUpTo(const QString& play, int issue);
    std::optional<Draws> oneDraw(const QString& play, int issue); // zero or one row
    std::optional<std::vector<Play>> plays();                     // stored order

    bool tableExists(const QString& play);
    // TableList holds the name (case-insensitive, as table names compare).
    std::optional<bool> playListed(const QString& name);
    std::optional<bool> hasDraw(const QString& play, int issue);

    // Adds the play's TableList row and creates its draw table in one transaction.
    WriteResult createPlay(const QString& name, int noNum);
    // Drops the draw table (a missing table is passed over) and removes the
    // TableList row in one transaction. `failures` gets a text per failed step.
    bool deletePlay(const QString& name, QStringList* failures = nullptr);

    WriteResult insertDraw(const QString& play, const Draw& draw);
    // Stores `draw` over the record with issue `oldIssue` (the key may change).
    WriteResult updateDraw(const QString& play, int oldIssue, const Draw& draw);
    bool deleteDraw(const QString& play, int issue);
    bool deleteAllDraws(const QString& play);
    // Inserts in one transaction, passing over draws the table refuses
    // (a duplicate issue). `stored` gets a flag per draw. Nothing on failure,
    // and then the table is as it was.
    std::optional<int> insertDraws(const QString& play, const Draws& draws, std::vector<bool>* stored = nullptr);

private:
    enum class Shape
    {
        All,
        Range,
        Before,
        UpTo,
        One
    };
    std::optional<Draws> readDraws(const QString& play, Shape shape, int a = 0, int b = 0);
    bool fail(const QString& text);
    // False, with the reason as the last error, for a name no play can have.
    bool checkPlayName(const QString& play);
    // Ok while the play holds no record of the issue; Duplicate or Error otherwise.
    WriteResult checkIssueFree(const QString& play, int issue);
    bool execInsert(const QString& play, const Draw& draw, QString* error);

    QString m_connectionName;
    QString m_lastError;
};
