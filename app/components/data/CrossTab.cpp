/*
 * Reads the parts of a crosstab pseudo-query and writes the real SQL for the database in use. The
 * parsing functions cut the text into sections, aggregates and fields; the statement builder then
 * writes one SELECT, with one conditional aggregate for each pairing of an aggregate and a pivot
 * value. What differs between databases is asked of a criteria object chosen by provider name. A
 * total row is a second SELECT of the same shape joined by UNION, so both must produce the same
 * number of columns in the same order.
 */
#include "CrossTab.h"

#include "DatabaseError.h"

QString TCrossTabCriteria::FirstSelection(bool totalRow) const
{
    // The leading constant marks the kind of row: 0 for data, 1 for the total. It also keeps UNION
    // from merging a total with an equal data row.
    return totalRow ? QStringLiteral("SELECT 1") : QStringLiteral("SELECT 0");
}

QString TCrossTabCriteria::FieldSelection(const QString& field, bool totalRow) const
{
    // A total belongs to no single group, so its field columns hold NULL but still keep their
    // place for the UNION.
    return totalRow ? QStringLiteral("NULL") : field;
}

QString TCrossTabCriteria::LastCode() const
{
    return QString();
}

QString TCrossTabCriteria::QuoteStr(const QString& value)
{
    return "'" + QString(value).replace("'", "''") + "'";
}

QString TCrossTabCriteria::FormatFunctionName(const TCrossAgregation& v, const QString& expression)
{
    // Closes as many parentheses as the function text opened: "ABS(SUM(" with Parenthesis 2 and
    // the expression X gives "ABS(SUM(X))".
    return v.FunctionName + expression + QString(v.Parenthesis, ')');
}

QString TMSAccessCrossTabCriteria::FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                                          const TCrossAgregation& variable) const
{
    // The three texts are filled in with one arg call, so a "%1" inside a column value is not
    // taken for a placeholder. Rows of other pivot values yield NULL, which the SQL aggregates
    // skip.
    return QStringLiteral("IIF(%1=%2, %3, NULL)").arg(pivot, columnText(column), variable.VariableName);
}

QString TMSSQL7CrossTabCriteria::FirstSelection(bool totalRow) const
{
    // The constant gets a name here because LastCode sorts by it; the two must stay the same.
    // Sorting puts the 0 rows before the total's 1.
    return totalRow ? QStringLiteral("SELECT 1 AS XLSYKZ") : QStringLiteral("SELECT 0 AS XLSYKZ");
}

QString TMSSQL7CrossTabCriteria::LastCode() const
{
    return QStringLiteral("ORDER BY XLSYKZ");
}

QString TMSSQL7CrossTabCriteria::FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                                        const TCrossAgregation& variable) const
{
    // With pivot Mes, column 3 and variable Vazao this gives "CASE WHEN Mes=3 THEN Vazao ELSE NULL
    // END", which the builder then wraps in the aggregate.
    return QStringLiteral("CASE WHEN %1=%2 THEN %3 ELSE NULL END")
        .arg(pivot, columnText(column), variable.VariableName);
}

QString TInterbaseCrossTabCriteria::FieldSelection(const QString& field, bool totalRow) const
{
    // Data and total rows are cast to the same text type, so the columns of the two UNION halves
    // agree.
    return QStringLiteral("CAST(%1 AS VARCHAR(127))").arg(totalRow ? QStringLiteral("\"\"") : field);
}

QString TInterbaseCrossTabCriteria::FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                                           const TCrossAgregation& variable) const
{
    return QStringLiteral("IFEQFLOAT(%1, %2, %3)").arg(pivot, columnText(column), variable.VariableName);
}

QString TSQLiteCrossTabCriteria::FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                                        const TCrossAgregation& variable) const
{
    return QStringLiteral("CASE WHEN %1=%2 THEN %3 ELSE NULL END")
        .arg(pivot, columnText(column), variable.VariableName);
}

std::unique_ptr<TCrossTabCriteria> crossTabCriteriaFor(const QString& provider)
{
    // The tests run in order and the first match wins. Those before the SQLite one are
    // case-sensitive, and an empty provider counts as SQLite.
    if (provider.contains(QLatin1String("Microsoft.Jet.OLEDB")) || provider.contains(QLatin1String("MSACCESS")))
        return std::make_unique<TMSAccessCrossTabCriteria>();
    if (provider.contains(QLatin1String("SQLOLEDB")) || provider.contains(QLatin1String("MSSQL")))
        return std::make_unique<TMSSQL7CrossTabCriteria>();
    if (provider.contains(QLatin1String("INTRBASE")))
        return std::make_unique<TInterbaseCrossTabCriteria>();
    // Every project database is a SQLite file, whatever provider its
    // connection string still names.
    if (provider.isEmpty() || provider.contains(QLatin1String("SQLite"), Qt::CaseInsensitive) ||
        provider.contains(QLatin1String("Microsoft.ACE.OLEDB")))
        return std::make_unique<TSQLiteCrossTabCriteria>();
    throw corvane::ComponentError(QStringLiteral("Database %1 não definido para crosstab").arg(provider));
}

bool IsCrossTab(const QStringList& sql)
{
    return !sql.isEmpty() && sql.front().toUpper().contains(QLatin1String("CROSSTAB"));
}

TCrossOptions CrossTabOptions(const QStringList& sql)
{
    // The options are bits that add up: a first line with both TOTALROW and TOTALCOLUMN gives 3.
    // Only that line is looked at.
    TCrossOptions o = 0;
    if (sql.isEmpty())
        return o;
    const QString first = sql.front().toUpper();
    if (first.contains(QLatin1String("TOTALROW")))
        o |= coTotalRow;
    if (first.contains(QLatin1String("TOTALCOLUMN")))
        o |= coTotalColumn;
    return o;
}

QString crossTabSection(const QString& text, const QString& keyword)
{
    const int at = text.indexOf(keyword, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const int from = at + static_cast<int>(keyword.size());
    const int end = text.indexOf(';', from);
    // A section without its closing ";" counts as absent, so the rest of the text is not taken in
    // by mistake.
    if (end < 0)
        return QString();
    return text.mid(from, end - from).trimmed();
}

TCrossAgregationArray parseCrossAgregations(const QString& variables)
{
    TCrossAgregationArray out;
    QString rest = variables.trimmed();
    while (!rest.isEmpty()) {
        // The first ")" and the last "(" before it enclose the innermost expression. In
        // "ABS(SUM(X)), MAX(Y)" the first round finds X with the function text "ABS(SUM(", and the
        // search for a comma then starts at that ")" and leaves "MAX(Y)" for the next round. Text
        // without a complete pair of parentheses ends the loop, keeping what was read so far.
        const int close = rest.indexOf(')');
        if (close < 0)
            break;
        const int open = rest.lastIndexOf('(', close);
        if (open < 0)
            break;
        TCrossAgregation a;
        a.VariableName = rest.mid(open + 1, close - open - 1);
        a.FunctionName = rest.left(open + 1);
        a.Parenthesis = static_cast<int>(a.FunctionName.count('('));
        out.push_back(a);
        const int comma = rest.indexOf(',', close);
        rest = comma < 0 ? QString() : rest.mid(comma + 1).trimmed();
    }
    return out;
}

QStringList parseCrossFields(const QString& fields)
{
    QStringList out;
    const QStringList pieces = fields.split(',');
    for (int i = 0; i < pieces.size(); ++i) {
        const QString p = pieces[i].trimmed();
        // Only an empty last piece is dropped: "A,,B," gives A, an empty name and B, and an empty
        // text gives an empty list.
        if (i + 1 < pieces.size() || !p.isEmpty())
            out.append(p);
    }
    return out;
}

namespace {

// Removes "<words> ..." up to the end of its line.
QString removeClause(QString text, const QString& words)
{
    const int at = text.indexOf(words, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    // The line break itself stays, so the text on the following lines remains separate. Anything
    // after the clause on the same line goes with it.
    int end = text.indexOf('\n', at);
    if (end < 0)
        end = static_cast<int>(text.size());
    return text.remove(at, end - at);
}

QString selectLines(const TCrossTabCriteria& c, TCrossOptions options, const QStringList& fields,
                    const TCrossAgregationArray& aggregates, const QString& pivot, const QStringList& columns,
                    const QString& innerQuery, bool totalRow)
{
    QString line = c.FirstSelection(totalRow);
    for (const QString& f : fields)
        line += ", " + c.FieldSelection(f, totalRow);
    // Columns are grouped by aggregate, then by pivot value: SUM and MAX over the values 1 and 2
    // give SUM 1, SUM 2, MAX 1, MAX 2.
    for (const TCrossAgregation& a : aggregates)
        for (const QString& v : columns)
            line += ", " + TCrossTabCriteria::FormatFunctionName(a, c.FormatCrossTabCriteria(pivot, v, a));
    // The total column aggregates the bare variable with no pivot condition, so it takes in rows
    // whose pivot value is not among the columns too.
    if (options & coTotalColumn)
        for (const TCrossAgregation& a : aggregates)
            line += ", " + TCrossTabCriteria::FormatFunctionName(a, a.VariableName);
    return line + "\n" + innerQuery + "\n";
}

} // namespace

QString buildCrossTabStatement(const TCrossTabCriteria& criteria, TCrossOptions options, const QStringList& fields,
                               const TCrossAgregationArray& aggregates, const QString& pivot,
                               const QStringList& columns, const QString& innerQuery, QStringList* crossQuery)
{
    QString text = selectLines(criteria, options, fields, aggregates, pivot, columns, innerQuery, false);
    if (options & coTotalRow) {
        QString total = selectLines(criteria, options, fields, aggregates, pivot, columns, innerQuery, true);
        // Without GROUP BY the aggregates run over all the rows and give a single total line.
        // ORDER BY goes as well, since the order of the union is left to LastCode.
        total = removeClause(removeClause(total, QStringLiteral("GROUP BY")), QStringLiteral("ORDER BY"));
        text = text + " UNION " + total;
    }
    text += criteria.LastCode() + "\n";
    if (crossQuery) {
        *crossQuery = text.split('\n');
        crossQuery->removeLast(); // the text ends with a line break
    }
    return text;
}
