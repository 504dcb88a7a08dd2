// The record ids that the query and table classes give the rows they insert:
// a fresh clock id into the id field, and the retry rule when the id is taken.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class TADOConnectionZV;
namespace corvane {
class SqlDataset;
}

// When idField is set and either onlyCompute or the dataset is inserting:
// id := a new clock id, raised above lastId when it is not above it; the
// current record's idField receives it unless onlyCompute; outId := id.
void AssignNewId(corvane::SqlDataset& dataSet, const QString& idField, uint32_t& lastId, uint32_t& id, uint32_t& outId,
                 bool onlyCompute);

namespace corvane {

// True for a key violation (primary key or unique) whose message names
// `idField`; `table` receives the table named by the message.
bool isIdConflict(int extendedCode, const QString& message, const QString& idField, QString* table);

// Runs `attempt` (a post or a command that takes a fresh id first) with the
// retry rule of the record ids: a key violation on the id field is retried at
// once up to postTries times, then, when the id is really taken in the table,
// once more above the table's largest id. Any other error propagates at once.
void runWithIdRetry(TADOConnectionZV* connection, const QString& idField, int postTries, uint32_t& lastId,
                    const std::function<void(uint32_t& usedId)>& attempt);

// The post of the query and table classes: a new clock id into idField (when
// set and inserting), then `basePost`, under the retry rule above; lastId
// becomes the id used.
void postWithNewId(SqlDataset& dataSet, TADOConnectionZV* connection, const QString& idField, int postTries,
                   uint32_t& lastId, const std::function<void()>& basePost);

} // namespace corvane
