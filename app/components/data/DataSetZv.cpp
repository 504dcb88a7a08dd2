#include "DataSetZv.h"

#include "../format/DelphiFormat.h"
#include "DatabaseError.h"
#include "JetSql.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"

#include <QRegularExpression>

std::unique_ptr<TADOQueryZv> DataSetNewQuery(corvane::SqlDataset& dataSet, const QString& sql)
{
    if (!dataSet.Connection())
        return nullptr;
    auto q = std::make_unique<TADOQueryZv>(dataSet.Connection(), sql);
    CopyQueryParams(*q, dataSet);
    return q;
}

void CopyQueryParams(TADOQueryZv& query, corvane::SqlDataset& source)
{
    TParameters& params = query.Parameters();
    if (source.Active())
        for (int i = 0; i < params.Count(); ++i)
            if (TField* f = source.FindField(params[i].Name)) {
                params[i].DataType = f->DataType();
                params[i].Value = f->Value();
            }
    if (dynamic_cast<TADOQueryZv*>(&source))
        for (int i = 0; i < params.Count(); ++i)
            if (TParameter* p = source.Parameters().FindParam(params[i].Name); p && p->DataType != ftUnknown) {
                params[i].DataType = p->DataType;
                params[i].Value = p->Value;
            }
}

void DataSetSetSQL(corvane::SqlDataset* dataSet, const QString& sql)
{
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

// ---- crosstab translation

namespace {

// The pivot value as SQL text: numbers with a decimal point, dates as stored.
QString pivotValueText(const TField& f)
{
    const QVariant v = f.Value();
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return corvane::sqlDateTimeText(v.toDateTime());
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble(), FormatoPrograma());
    return f.AsString();
}

} // namespace

QString BuildCrossTabSQL(TADOQueryZv& query, TCrossOptions options, const QStringList& sql, QStringList& crossQuery,
                         QString& crossInnerQuery, QStringList& crossColumns, QStringList& crossFields,
                         QString& crossPivot, TCrossAgregationArray& crossAgregation)
{
    const QString text = sql.join('\n');
    crossPivot = crossTabSection(text, QStringLiteral("PIVOT"));
    crossInnerQuery = crossTabSection(text, QStringLiteral("QUERY"));

    crossColumns.clear();
    const QString columnsSql = crossTabSection(text, QStringLiteral("COLUMNS"));
    if (columnsSql.isEmpty())
        throw corvane::ComponentError(QStringLiteral("Coluna(s) não especificada(s)"));
    bool quoted = false;
    {
        std::unique_ptr<TADOQueryZv> cols = DataSetNewQuery(query, columnsSql);
        if (!cols)
            throw corvane::ComponentError(QStringLiteral("Conexão não definida para o conjunto de dados"));
        cols->Open();
        const TField& first = cols->Fields(0);
        quoted = isTextFieldType(first.DataType()) || isDateFieldType(first.DataType());
        for (cols->First(); !cols->Eof(); cols->Next())
            crossColumns.append(pivotValueText(first));
    }

    const QString provider = query.Connection()->GetConnectionProperty(QStringLiteral("Provider"));
    std::unique_ptr<TCrossTabCriteria> criteria = crossTabCriteriaFor(provider);
    criteria->QuotedColumnName = quoted;

    crossAgregation = parseCrossAgregations(crossTabSection(text, QStringLiteral("VARIABLES")));
    crossFields = parseCrossFields(crossTabSection(text, QStringLiteral("FIELDS")));
    return buildCrossTabStatement(*criteria, options, crossFields, crossAgregation, crossPivot, crossColumns,
                                  crossInnerQuery, &crossQuery);
}
