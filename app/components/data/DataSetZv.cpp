#include "DataSetZv.h"

#include "../format/DelphiFormat.h"
#include "ClockId.h"
#include "DatabaseError.h"
#include "JetSql.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"

#include <sqlite3.h>
#include <QRegularExpression>
#include <chrono>
#include <thread>

void AssignNewId(corvane::SqlDataset& dataSet, const QString& idField, uint32_t& lastId, uint32_t& id, uint32_t& outId,
                 bool onlyCompute)
{
    if (idField.isEmpty() || !(onlyCompute || dataSet.State() == dsInsert))
        return;
    id = NewClockId();
    if (id <= lastId) {
        lastId = lastId + 1;
        id = lastId;
    }
    if (!onlyCompute)
        dataSet.FieldByName(idField).setValue(QVariant(qlonglong(id)));
    outId = id;
}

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

namespace corvane {

bool isIdConflict(int extendedCode, const QString& message, const QString& idField, QString* table)
{
    if (idField.isEmpty() || (extendedCode != SQLITE_CONSTRAINT_PRIMARYKEY && extendedCode != SQLITE_CONSTRAINT_UNIQUE))
        return false;
    // "UNIQUE constraint failed: T.A, T.B"
    const int colon = message.indexOf(QLatin1String("constraint failed:"));
    if (colon < 0)
        return false;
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
            if (!isIdConflict(e.extendedCode(), e.message(), idField, &table) || used == 0 || !connection)
                throw;
            // A clock id can repeat across processes; give up after a bounded number of rounds.
            if (++rounds > 20)
                throw;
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
