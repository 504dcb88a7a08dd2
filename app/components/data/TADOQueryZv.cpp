/*
 * Keeps a SQL text, the parameters parsed from it and its positional form in step, and opens or
 * runs that text. setSQL replaces all three at once, so the other text setters go through it.
 * Opening saves the text and the parameter values, turns a crosstab text into a plain statement
 * and then calls the base dataset; closing puts text and values back. ExecSQL runs the positional
 * form without opening a dataset, and shares the id field, the number of tries and the last id
 * with InternalPost.
 */
#include "TADOQueryZv.h"

#include "../format/DelphiFormat.h"
#include "DatabaseError.h"
#include "JetSql.h"
#include "RecordIds.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

TADOQueryZv::TADOQueryZv() = default;

TADOQueryZv::TADOQueryZv(TADOConnectionZV* connection, const QString& sql)
{
    setConnection(connection);
    if (!sql.isEmpty())
        setSQLText(sql);
}

TADOQueryZv::~TADOQueryZv()
{
    // The base setActive is called directly, so text and parameters are not put back for an object
    // that is going away. Errors stop here, because an exception leaving a destructor ends the
    // program.
    try {
        if (Active())
            corvane::SqlDataset::setActive(false);
    } catch (...) {
    }
}

void TADOQueryZv::setSQL(const QStringList& lines)
{
    sql_ = lines;
    // The names and positional_ come from one parse of the translated text and must be replaced
    // together, since ExecSQL hands both to executePositional. sql_ itself keeps the text as it
    // was given.
    const auto markers = corvane::parseParameterMarkers(corvane::translateJetSql(SQLText()));
    params_.clear();
    for (const QString& n : markers.names)
        params_.append(TParameter{n, ftUnknown, QVariant()});
    positional_ = markers.positional;
}

void TADOQueryZv::setSQLText(const QString& text)
{
    QStringList lines = text.split('\n');
    for (QString& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    // A final line break does not count as one more line: "SELECT 1\r\n" splits into "SELECT 1\r"
    // and "", and ends as the single line "SELECT 1".
    if (!lines.isEmpty() && lines.back().isEmpty() && text.endsWith('\n'))
        lines.removeLast();
    setSQL(lines);
}

void TADOQueryZv::SQLAdd(const QString& line)
{
    QStringList l = sql_;
    l.append(line);
    setSQL(l);
}

void TADOQueryZv::SQLClear()
{
    setSQL(QStringList());
}

void TADOQueryZv::SaveParams()
{
    arrayParametros_.clear();
    for (int i = 0; i < params_.Count(); ++i)
        arrayParametros_.push_back(TParametro{params_[i].Name, params_[i].DataType, params_[i].Value});
}

void TADOQueryZv::RestoreParams()
{
    // While the query is open, SetParamIfExists writes into the saved list itself, so params_
    // changes here only when the query is closed. Its result is ignored, so a saved name that the
    // present text lacks raises nothing.
    const TArrayParametros saved = arrayParametros_;
    for (const TParametro& p : saved)
        SetParamIfExists(p.Nome, p.Valor, p.Tipo);
}

bool TADOQueryZv::SetParamIfExists(const QString& paramName, const QVariant& value, TFieldType paramType)
{
    // Closing copies the saved list over the parameters, so a value given while open has to go
    // into that list or it would be lost. An ftUnknown type leaves the saved type as it was.
    if (Active()) {
        bool found = false;
        for (TParametro& p : arrayParametros_) {
            if (p.Nome.compare(paramName, Qt::CaseInsensitive) != 0)
                continue;
            p.Valor = value;
            if (paramType != ftUnknown)
                p.Tipo = paramType;
            found = true;
        }
        return found;
    }
    return params_.setAll(paramName, value, paramType);
}

void TADOQueryZv::SetParam(const QString& paramName, const QVariant& value, TFieldType paramType)
{
    if (!SetParamIfExists(paramName, value, paramType))
        throw corvane::ComponentError(QStringLiteral("Parâmetro %1 não encontrado").arg(paramName));
}

void TADOQueryZv::SetParamOrder(const QString& strParam)
{
    int position = 0;
    // Each match moves to the next place from the front: with X, A, B the text "B;A" gives B, A,
    // X. An empty name ends the list, so "A;;B" places only A.
    for (const QString& name : strParam.split(';')) {
        if (name.isEmpty())
            break;
        for (int i = 0; i < params_.Count(); ++i)
            if (params_[i].Name == name)
                params_.move(i, position++);
    }
}

void TADOQueryZv::setActive(bool on)
{
    // Also keeps a repeated open from saving again, which would put the translated crosstab text
    // in place of the original.
    if (on == Active())
        return;
    if (!on) {
        corvane::SqlDataset::setActive(false);
        // Only the text that was opened is replaced by the original; a different text assigned
        // while the query was open is kept. RestoreParams has to follow both the close and setSQL,
        // because setSQL empties the values.
        if (sql_ == innerQry_)
            setSQL(sqlOrig_);
        RestoreParams();
        return;
    }
    // Must run before the translation, whose setSQLText drops the parameter values.
    SaveParams();
    sqlOrig_ = sql_;
    try {
        crosstab_ = IsCrossTab(sql_);
        if (crosstab_) {
            translateCrossTab();
            RestoreParams();
        }
        innerQry_ = sql_;
        corvane::SqlDataset::setActive(true);
        // Labels are in place before the scroll handling sees the fields, and are set again after
        // it in case that handling changed them.
        if (crosstab_)
            labelCrossTab();
        // The after-scroll handling runs also for an empty result.
        DoAfterScroll();
        if (crosstab_)
            labelCrossTab();
    } catch (...) {
        // Only a crosstab translation makes the text differ here. The original text and its values
        // return before the error goes on, so the caller can correct a parameter and open again.
        if (sql_ != sqlOrig_) {
            setSQL(sqlOrig_);
            RestoreParams();
        }
        throw;
    }
}

namespace {

// The pivot value as SQL text: numbers with a decimal point, dates as stored.
QString pivotValueText(const TField& f)
{
    const QVariant v = f.Value();
    // A null pivot value still gets its own entry in crossColumns_, and labelCrossTab shows it
    // under the word NULL.
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return corvane::sqlDateTimeText(v.toDateTime());
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble(), FormatoPrograma());
    return f.AsString();
}

} // namespace

// Translates the crosstab pseudo-SQL of the text for the connection, fills
// the crosstab state and leaves the statement to open as the text.
void TADOQueryZv::translateCrossTab()
{
    crossOptions_ = CrossTabOptions(sql_);
    // All sections are read from this copy, since setSQLText at the end replaces sql_.
    const QString text = sql_.join('\n');
    crossPivot_ = crossTabSection(text, QStringLiteral("PIVOT"));
    crossInnerQuery_ = crossTabSection(text, QStringLiteral("QUERY"));

    crossColumns_.clear();
    const QString columnsSql = crossTabSection(text, QStringLiteral("COLUMNS"));
    if (columnsSql.isEmpty())
        throw corvane::ComponentError(QStringLiteral("Coluna(s) não especificada(s)"));
    if (!connection_)
        throw corvane::ComponentError(QStringLiteral("Conexão não definida para o conjunto de dados"));
    bool quoted = false;
    {
        // The pivot values are known only after running the COLUMNS query, so it is opened here
        // with the parameter values of this query. Each of its rows adds one crosstab column.
        TADOQueryZv cols(connection_, columnsSql);
        CopyQueryParams(cols, *this);
        cols.Open();
        const TField& first = cols.Fields(0);
        quoted = isTextFieldType(first.DataType()) || isDateFieldType(first.DataType());
        for (cols.First(); !cols.Eof(); cols.Next())
            crossColumns_.append(pivotValueText(first));
    }

    const QString provider = connection_->GetConnectionProperty(QStringLiteral("Provider"));
    std::unique_ptr<TCrossTabCriteria> criteria = crossTabCriteriaFor(provider);
    criteria->QuotedColumnName = quoted;

    crossAgregation_ = parseCrossAgregations(crossTabSection(text, QStringLiteral("VARIABLES")));
    crossFields_ = parseCrossFields(crossTabSection(text, QStringLiteral("FIELDS")));
    setSQLText(buildCrossTabStatement(*criteria, crossOptions_, crossFields_, crossAgregation_, crossPivot_,
                                      crossColumns_, crossInnerQuery_, &crossQuery_));
}

void TADOQueryZv::labelCrossTab()
{
    // The fields are laid out as one hidden column, the f row fields, one block of nv pivot
    // columns per aggregation, then the totals. With f=2, nv=3, na=2, the row fields are 1 and 2,
    // the blocks 3 to 5 and 6 to 8, and the totals 9 and 10. Indexes past FieldCount() are
    // skipped.
    const int f = static_cast<int>(crossFields_.size());
    const int nv = static_cast<int>(crossColumns_.size());
    const int na = static_cast<int>(crossAgregation_.size());
    if (FieldCount() > 0)
        Fields(0).setVisible(false);
    for (int i = 0; i < f && i + 1 < FieldCount(); ++i)
        Fields(i + 1).setDisplayLabel(crossFields_[i]);
    for (int j = 0; j < na; ++j)
        for (int k = 0; k < nv; ++k) {
            const int idx = f + j * nv + k + 1;
            if (idx >= FieldCount())
                continue;
            // With several aggregations the pivot value alone would repeat in each block, so the
            // variable name is added: "2020" and "Qty" give "2020_Qty".
            Fields(idx).setDisplayLabel(na == 1 ? crossColumns_[k]
                                                : crossColumns_[k] + "_" + crossAgregation_[j].VariableName);
        }
    if (crossOptions_ & coTotalColumn)
        for (int j = 0; j < na; ++j) {
            const int idx = f + j + na * nv + 1;
            if (idx < FieldCount())
                Fields(idx).setDisplayLabel(
                    TCrossTabCriteria::FormatFunctionName(crossAgregation_[j], crossAgregation_[j].VariableName));
        }
}

void TADOQueryZv::DoAfterOpen()
{
    corvane::SqlDataset::DoAfterOpen();
    notify(corvane::DataEvent::Scrolled, RecNo() - 1);
}

void TADOQueryZv::DoBeforePost()
{
    // An id still empty at this point must not count as a missing value, so Required is cleared
    // before the base handling runs.
    if (!idField_.isEmpty())
        if (TField* f = FindField(idField_))
            f->setRequired(false);
    corvane::SqlDataset::DoBeforePost();
}

void TADOQueryZv::InternalPost()
{
    corvane::postWithNewId(*this, connection_, idField_, postTries_, lastId_,
                           [this] { corvane::SqlDataset::InternalPost(); });
}

int TADOQueryZv::ExecSQL()
{
    if (!connection_)
        throw corvane::ComponentError(QStringLiteral("Conexão não definida para o conjunto de dados"));
    connection_->Open();
    uint32_t id = 0;
    int rows = 0;
    // A fresh id helps only when the command takes it through its parameter.
    const QString retryField = params_.FindParam(idField_) ? idField_ : QString();
    // The callback may run more than once. Each run takes a new id, puts it into the parameter
    // before executing and reports it through used.
    corvane::runWithIdRetry(connection_, retryField, postTries_, lastId_, [&](uint32_t& used) {
        id = 0;
        if (!idField_.isEmpty()) {
            uint32_t out = 0;
            AssignNewId(*this, idField_, lastId_, id, out, true);
            // The id is passed as a signed 32-bit number, so 4294967295 goes out as -1.
            if (params_.FindParam(idField_))
                params_.setAll(idField_, QVariant(static_cast<qint32>(id)));
        }
        used = id;
        rows = corvane::executePositional(connection_->handle(), positional_, &params_);
    });
    // Reached only when the command succeeded. Without an IdField id stays 0, and LastID() then
    // gives 0.
    lastId_ = id;
    return rows;
}

void CopyQueryParams(TADOQueryZv& query, corvane::SqlDataset& source)
{
    TParameters& params = query.Parameters();
    // Fields come first and parameters second, so a typed parameter of the source wins over a
    // field of the same name. A source parameter still ftUnknown overwrites nothing, and a name
    // found in neither place keeps its present value.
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
