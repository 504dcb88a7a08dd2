/*
 * Gives inserted rows their ids and repeats a post whose id turns out to be taken. postWithNewId
 * hands runWithIdRetry an attempt that takes an id through AssignNewId and then posts;
 * isIdConflict decides whether a failure concerns the id field. The caller's lastId ties the steps
 * together: raising it to the table's largest id makes the next AssignNewId go above that.
 */
#include "RecordIds.h"

#include "ClockId.h"
#include "DatabaseError.h"
#include "SqlDataset.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <sqlite3.h>
#include <chrono>
#include <thread>

void AssignNewId(corvane::SqlDataset& dataSet, const QString& idField, uint32_t& lastId, uint32_t& id, uint32_t& outId,
                 bool onlyCompute)
{
    if (idField.isEmpty() || !(onlyCompute || dataSet.State() == dsInsert))
        return;
    id = NewClockId();
    // With lastId 500, a clock id of 498 becomes 501 and lastId moves to 501, while a clock id of
    // 700 is taken as it is and lastId stays 500 here.
    if (id <= lastId) {
        lastId = lastId + 1;
        id = lastId;
    }
    if (!onlyCompute)
        dataSet.FieldByName(idField).setValue(QVariant(qlonglong(id)));
    outId = id;
}

namespace corvane {

bool isIdConflict(int extendedCode, const QString& message, const QString& idField, QString* table)
{
    if (idField.isEmpty() || (extendedCode != SQLITE_CONSTRAINT_PRIMARYKEY && extendedCode != SQLITE_CONSTRAINT_UNIQUE))
        return false;
    // "UNIQUE constraint failed: T.A, T.B"
    const int colon = message.indexOf(QLatin1String("constraint failed:"));
    if (colon < 0)
        return false;
    // The 18 skips the length of "constraint failed:", which leaves "T.A, T.B"; with idField "b"
    // the second entry matches and table becomes "T".
    const QStringList cols = message.mid(colon + 18).split(',');
    for (const QString& c : cols) {
        const QString s = c.trimmed();
        const int dot = s.lastIndexOf('.');
        if (dot > 0 && s.mid(dot + 1).compare(idField, Qt::CaseInsensitive) == 0) {
            if (table)
                *table = s.left(dot);
            return true;
        }
    }
    return false;
}

void runWithIdRetry(TADOConnectionZV* connection, const QString& idField, int postTries, uint32_t& lastId,
                    const std::function<void(uint32_t& usedId)>& attempt)
{
    int tries = 0;
    int rounds = 0;
    for (;;) {
        ++tries;
        uint32_t used = 0;
        try {
            attempt(used);
            return;
        } catch (const DatabaseError& e) {
            QString table;
            // used stays 0 until the attempt has taken an id, so a conflict without a fresh id is
            // passed on.
            if (!isIdConflict(e.extendedCode(), e.message(), idField, &table) || used == 0 || !connection)
                throw;
            // A clock id can repeat across processes; give up after a bounded number of rounds.
            if (++rounds > 20)
                throw;
            // With postTries 2 the first two conflicts repeat at once and the third goes on to the
            // lookup.
            if (tries <= postTries)
                continue;
            // Is the id really taken? Then go above the table's largest id.
            sqlite3* db = connection->handle();
            const QString quoted = "\"" + QString(table).replace("\"", "\"\"") + "\"";
            const QString field = "\"" + QString(idField).replace("\"", "\"\"") + "\"";
            SqliteStatement look(db, "SELECT 1 FROM " + quoted + " WHERE " + field + " = ?1");
            look.bind(1, QVariant(qlonglong(used)));
            if (!look.step())
                throw;
            SqliteStatement max(db, "SELECT Max(" + field + ") FROM " + quoted);
            if (max.step() && !max.value(0).isNull())
                lastId = static_cast<uint32_t>(max.value(0).toLongLong());
            // The raised lastId starts a new series of quick tries; rounds is not reset, so its
            // limit covers all series together.
            tries = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void postWithNewId(SqlDataset& dataSet, TADOConnectionZV* connection, const QString& idField, int postTries,
                   uint32_t& lastId, const std::function<void()>& basePost)
{
    uint32_t id = 0;
    runWithIdRetry(connection, idField, postTries, lastId, [&](uint32_t& used) {
        id = 0;
        uint32_t out = 0;
        AssignNewId(dataSet, idField, lastId, id, out, false);
        used = id;
        basePost();
    });
    lastId = id;
}

} // namespace corvane
