// Small routines on datasets used by the stored-query windows and the usage
// log.
#pragma once

#include "FieldTypes.h"

#include <QString>
#include <QVariant>
#include <memory>

class TADOQueryZv;
namespace corvane {
class SqlDataset;
}

// A new query on the dataset's connection with the given text and its
// parameters filled from the dataset (null for a dataset without connection).
std::unique_ptr<TADOQueryZv> DataSetNewQuery(corvane::SqlDataset& dataSet, const QString& sql);
void DataSetSetSQL(corvane::SqlDataset* dataSet, const QString& sql);
void DataSetSetParam(corvane::SqlDataset& dataSet, const QString& name, const QVariant& value);
QString DataSetParamName(corvane::SqlDataset* dataSet, int index);
TFieldType DataSetParamType(corvane::SqlDataset* dataSet, const QString& name);
int DataSetParamCount(corvane::SqlDataset* dataSet);
QString DataSetTableName(corvane::SqlDataset* dataSet);
