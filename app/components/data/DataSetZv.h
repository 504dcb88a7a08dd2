// Small routines on datasets used by the stored-query windows, the usage log
// and the record-id posting of the query and table classes.
#pragma once

#include "FieldTypes.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class TADOQueryZv;
class TADOConnectionZV;
namespace corvane {
class SqlDataset;
}

// When idField is set and either onlyCompute or the dataset is inserting:
// id := a new clock id, raised above lastId when it is not above it; the
// current record's idField receives it unless onlyCompute; outId := id.
void AssignNewId(corvane::SqlDataset& dataSet, const QString& idField, uint32_t& lastId, uint32_t& id, uint32_t& outId,
                 bool onlyCompute);

// A new query on the dataset's connection with the given text and its
// parameters filled from the dataset (null for a dataset without connection).
std::unique_ptr<TADOQueryZv> DataSetNewQuery(corvane::SqlDataset& dataSet, const QString& sql);
// Fills the parameters of query from the fields, then the parameters, of source.
void CopyQueryParams(TADOQueryZv& query, corvane::SqlDataset& source);
void DataSetSetSQL(corvane::SqlDataset* dataSet, const QString& sql);
void DataSetSetParam(corvane::SqlDataset& dataSet, const QString& name, const QVariant& value);
QString DataSetParamName(corvane::SqlDataset* dataSet, int index);
TFieldType DataSetParamType(corvane::SqlDataset* dataSet, const QString& name);
int DataSetParamCount(corvane::SqlDataset* dataSet);
QString DataSetTableName(corvane::SqlDataset* dataSet);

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

#include <QStringList>
#include "CrossTab.h"

// Translates the crosstab pseudo-SQL of `sql` for the query's connection and
// fills the crosstab state; returns the statement to open.
QString BuildCrossTabSQL(TADOQueryZv& query, TCrossOptions options, const QStringList& sql, QStringList& crossQuery,
                         QString& crossInnerQuery, QStringList& crossColumns, QStringList& crossFields,
                         QString& crossPivot, TCrossAgregationArray& crossAgregation);
