/*
 * Keeps the parameter list of a statement and finds its markers. ParseSQL empties the list and
 * refills it from parseParameterMarkers, which walks the text span by span with sqlSpanAt and
 * builds the names and the positional text in one pass. Lookups compare names without case:
 * ParamByName goes through FindParam and reaches one entry, while setAll visits every entry of a
 * name, so repeated markers get the same value.
 */
#include "TParameters.h"

#include "DatabaseError.h"
#include "SqlLexer.h"

// The pointer leads into items_, so a later append, move, clear or ParseSQL can leave it dangling.
TParameter* TParameters::FindParam(const QString& name)
{
    for (auto& p : items_)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

TParameter& TParameters::ParamByName(const QString& name)
{
    if (TParameter* p = FindParam(name))
        return *p;
    throw corvane::ComponentError(QStringLiteral("Parameter '%1' not found").arg(name));
}

namespace {

// The type a value gives an untyped parameter, as ADO does on assignment.
TFieldType typeOfVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    case QMetaType::QString:
        return ftWideString;
    default:
        return ftUnknown;
    }
}

} // namespace

bool TParameters::setAll(const QString& name, const QVariant& value, TFieldType type)
{
    bool found = false;
    for (auto& p : items_) {
        if (p.Name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        found = true;
        // A type given by the caller wins; otherwise a type already set stays, and the value
        // decides only for an untyped parameter. An empty QVariant maps to ftUnknown, which leaves
        // the type open for the next value.
        if (type != ftUnknown)
            p.DataType = type;
        else if (p.DataType == ftUnknown)
            p.DataType = typeOfVariant(value);
        p.Value = value;
    }
    return found;
}

void TParameters::move(int from, int to)
{
    if (from == to)
        return;
    TParameter p = std::move(items_.at(static_cast<size_t>(from)));
    // The erase comes first, so `to` is the index in the finished list: with A, B, C, move(0, 2)
    // gives B, C, A.
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(p));
}

void TParameters::ParseSQL(const QString& sql)
{
    items_.clear();
    for (const QString& n : corvane::parseParameterMarkers(sql).names)
        items_.push_back(TParameter{n, ftUnknown, QVariant()});
}

namespace corvane {

ParameterMarkers parseParameterMarkers(const QString& sql)
{
    ParameterMarkers out;
    int pos = 0;
    while (pos < sql.size()) {
        SqlSpan kind;
        const int len = sqlSpanAt(sql, pos, kind);
        if (kind != SqlSpan::Code) {
            out.positional += sql.mid(pos, len);
            pos += len;
            continue;
        }
        const int end = pos + len;
        int i = pos;
        while (i < end) {
            const QChar c = sql[i];
            if (c == ':' && i + 1 < end && sql[i + 1] == ':') {
                out.positional += QStringLiteral("::"); // not a marker
                i += 2;
                continue;
            }
            const bool afterName = i > 0 && isSqlNameChar(sql[i - 1]);
            if (c == ':' && !afterName && i + 1 < end && isSqlNameChar(sql[i + 1])) {
                int j = i + 1;
                while (j < end && isSqlNameChar(sql[j]))
                    ++j;
                // "a = :X or b = :X" gives the names X, X and the text "a = ?1 or b = ?2"; the
                // size is read after the push, so numbers start at 1.
                out.names.push_back(sql.mid(i + 1, j - i - 1));
                out.positional += QStringLiteral("?%1").arg(out.names.size());
                i = j;
                continue;
            }
            out.positional += c;
            ++i;
        }
        pos = end;
    }
    return out;
}

} // namespace corvane
