// Small routines on datasets used by the stored-query windows and the usage
// log, and the crosstab translation of the query class.
#pragma once

#include "FieldTypes.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class TADOQueryZv;
namespace corvane {
class SqlDataset;
}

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

#include <QStringList>
#include "CrossTab.h"

// Translates the crosstab pseudo-SQL of `sql` for the query's connection and
// fills the crosstab state; returns the statement to open.
QString BuildCrossTabSQL(TADOQueryZv& query, TCrossOptions options, const QStringList& sql, QStringList& crossQuery,
                         QString& crossInnerQuery, QStringList& crossColumns, QStringList& crossFields,
                         QString& crossPivot, TCrossAgregationArray& crossAgregation);
