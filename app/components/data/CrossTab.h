// Crosstab pseudo-SQL: a query whose first line holds CROSSTAB turns the
// values of a pivot expression into result columns. The dialect classes
// write the conditional aggregate of each pivot value.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

enum TCrossOption { coTotalColumn = 1, coTotalRow = 2 };
using TCrossOptions = int; // a set of TCrossOption bits

struct TCrossAgregation {
    QString FunctionName; // text up to and including the innermost "(" ("ABS(SUM(")
    QString VariableName; // expression inside the innermost parentheses
    int Parenthesis = 0;  // number of "(" in FunctionName
};
using TCrossAgregationArray = std::vector<TCrossAgregation>;

class TCrossTabCriteria {
public:
    virtual ~TCrossTabCriteria() = default;
    bool QuotedColumnName = false;

    virtual QString FirstSelection(bool totalRow) const;
    virtual QString FieldSelection(const QString& field, bool totalRow) const;
    virtual QString LastCode() const;
    virtual QString FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                           const TCrossAgregation& variable) const = 0;

    // Value between single quotes, embedded quotes doubled.
    static QString QuoteStr(const QString& value);
    static QString FormatFunctionName(const TCrossAgregation& v, const QString& expression);

protected:
    QString columnText(const QString& column) const { return QuotedColumnName ? QuoteStr(column) : column; }
};

class TMSAccessCrossTabCriteria : public TCrossTabCriteria {
public:
    QString FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                   const TCrossAgregation& variable) const override;
};

class TMSSQL7CrossTabCriteria : public TCrossTabCriteria {
public:
    QString FirstSelection(bool totalRow) const override;
    QString LastCode() const override;
    QString FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                   const TCrossAgregation& variable) const override;
};

class TInterbaseCrossTabCriteria : public TCrossTabCriteria {
public:
    QString FieldSelection(const QString& field, bool totalRow) const override;
    QString FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                   const TCrossAgregation& variable) const override;
};

// The dialect of the project databases: standard CASE expressions.
class TSQLiteCrossTabCriteria : public TCrossTabCriteria {
public:
    QString FormatCrossTabCriteria(const QString& pivot, const QString& column,
                                   const TCrossAgregation& variable) const override;
};

// The dialect for a connection's provider name; raises
// "Database %s não definido para crosstab" for an unknown provider.
std::unique_ptr<TCrossTabCriteria> crossTabCriteriaFor(const QString& provider);

// Pieces of the pseudo-SQL.
bool IsCrossTab(const QStringList& sql);
TCrossOptions CrossTabOptions(const QStringList& sql);
// The text of a section (PIVOT, COLUMNS, VARIABLES, FIELDS, QUERY): from after
// the keyword's first occurrence to the next ";", trimmed; "" when absent.
QString crossTabSection(const QString& text, const QString& keyword);
// Reads the aggregates of a VARIABLES section.
TCrossAgregationArray parseCrossAgregations(const QString& variables);
// Splits the FIELDS section.
QStringList parseCrossFields(const QString& fields);

// Builds the statement from its parts (no database needed).
QString buildCrossTabStatement(const TCrossTabCriteria& criteria, TCrossOptions options, const QStringList& fields,
                               const TCrossAgregationArray& aggregates, const QString& pivot,
                               const QStringList& columns, const QString& innerQuery,
                               QStringList* crossQuery = nullptr);
