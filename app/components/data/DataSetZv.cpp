/*
 * Small helpers that read or change a dataset's SQL text, parameters and table name through the
 * common SqlDataset type. Where an operation belongs to one kind of dataset, a dynamic cast picks
 * that kind out. The functions that take a pointer accept null and answer with an empty or neutral
 * value.
 */
#include "DataSetZv.h"

#include "TADOQueryZv.h"
#include "TADOTableZV.h"

std::unique_ptr<TADOQueryZv> DataSetNewQuery(corvane::SqlDataset& dataSet, const QString& sql)
{
    if (!dataSet.Connection())
        return nullptr;
    auto q = std::make_unique<TADOQueryZv>(dataSet.Connection(), sql);
    CopyQueryParams(*q, dataSet);
    return q;
}

void DataSetSetSQL(corvane::SqlDataset* dataSet, const QString& sql)
{
    // A dataset that is not a TADOQueryZv, or a null one, is left as it is without an error.
    if (auto* q = dynamic_cast<TADOQueryZv*>(dataSet))
        q->setSQLText(sql);
}

void DataSetSetParam(corvane::SqlDataset& dataSet, const QString& name, const QVariant& value)
{
    dataSet.Parameters().ParamByName(name).Value = value;
}

QString DataSetParamName(corvane::SqlDataset* dataSet, int index)
{
    if (!dataSet || index < 0 || index >= dataSet->Parameters().Count())
        return QString();
    return dataSet->Parameters()[index].Name;
}

TFieldType DataSetParamType(corvane::SqlDataset* dataSet, const QString& name)
{
    if (!dataSet)
        return ftUnknown;
    TParameter* p = dataSet->Parameters().FindParam(name);
    return p ? p->DataType : ftUnknown;
}

int DataSetParamCount(corvane::SqlDataset* dataSet)
{
    return dataSet ? dataSet->Parameters().Count() : 0;
}

QString DataSetTableName(corvane::SqlDataset* dataSet)
{
    if (auto* t = dynamic_cast<TADOTableZV*>(dataSet))
        return t->TableName();
    return QString();
}
