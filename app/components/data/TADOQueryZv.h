// The query of every window and model: a SqlDataset over a SQL text with
// named parameters, clock-based record ids for inserted rows, and crosstab
// pseudo-SQL translated when it opens.
#pragma once

#include "CrossTab.h"
#include "SqlDataset.h"

#include <QStringList>
#include <cstdint>

struct TParametro {
    QString Nome;
    TFieldType Tipo = ftUnknown;
    QVariant Valor;
};
using TArrayParametros = std::vector<TParametro>;

class TADOQueryZv : public corvane::SqlDataset {
public:
    TADOQueryZv();
    explicit TADOQueryZv(TADOConnectionZV* connection, const QString& sql = QString());
    ~TADOQueryZv() override;

    // ---- SQL text; every change parses the parameters again (values are lost)
    const QStringList& SQL() const { return sql_; }
    void setSQL(const QStringList& lines);
    QString SQLText() const { return sql_.join('\n'); }
    void setSQLText(const QString& text);
    void SQLAdd(const QString& line);
    void SQLClear();

    // ---- opening and closing (saves and restores the parameter values)
    void setActive(bool on) override;

    // Runs the text as a command; returns the number of rows changed. A
    // failing command is sent once and its error reaches the caller, except
    // a key violation on IdField, which is retried with a fresh id.
    int ExecSQL();

    // ---- parameters by name (case-insensitive); while the query is open the
    // value takes effect at the next open.
    bool SetParamIfExists(const QString& paramName, const QVariant& value, TFieldType paramType = ftUnknown);
    // Raises "Parâmetro %s não encontrado" when the name does not exist.
    void SetParam(const QString& paramName, const QVariant& value, TFieldType paramType = ftUnknown);
    // Reorders the parameters to follow the names separated by ";".
    void SetParamOrder(const QString& strParam);

    // The table a post, a delete or an insert writes to, when the statement
    // reads several ("" = the table of the first column that names one).
    const QString& UniqueTable() const { return uniqueTable_; }
    void setUniqueTable(const QString& tabela) { uniqueTable_ = tabela; }

    // ---- record ids
    const QString& IdField() const { return idField_; }
    void setIdField(const QString& f) { idField_ = f; }
    uint32_t LastID() const { return lastId_; }
    // New ids are raised above this one (a table's current maximum id).
    void setLastID(uint32_t id) { lastId_ = id; }
    int PostTries() const { return postTries_; }
    void setPostTries(int n) { postTries_ = n; }
    TCursorLocation CursorLocation() const { return cursorLocation_; }
    void setCursorLocation(TCursorLocation c) { cursorLocation_ = c; }

    // ---- crosstab state of the last open
    bool Crosstab() const { return crosstab_; }
    const QString& CrossPivot() const { return crossPivot_; }
    const QStringList& CrossColumns() const { return crossColumns_; }
    const QStringList& CrossFields() const { return crossFields_; }
    const QStringList& CrossQuery() const { return crossQuery_; }
    const QString& CrossInnerQuery() const { return crossInnerQuery_; }
    const TCrossAgregationArray& CrossAgregation() const { return crossAgregation_; }
    TCrossOptions CrossOptions() const { return crossOptions_; }

    // The text opened last (the translated statement of a crosstab query).
    const QStringList& InnerQuery() const { return innerQry_; }

    // Copies the saved parameter values into the parameters, and back.
    void SaveParams();
    void RestoreParams();

protected:
    QString selectText() const override { return SQLText(); }
    QString preferredBaseTable() const override { return uniqueTable_; }
    void DoAfterOpen() override;
    void DoBeforePost() override;
    void InternalPost() override;

private:
    void translateCrossTab();
    void labelCrossTab();

    QStringList sql_;
    QString idField_;
    QString uniqueTable_;
    uint32_t lastId_ = 0;
    int postTries_ = 1;
    TCursorLocation cursorLocation_ = clUseServer;
    QStringList sqlOrig_;
    QStringList innerQry_;
    bool crosstab_ = false;
    QString crossPivot_;
    TCrossAgregationArray crossAgregation_;
    QString crossInnerQuery_;
    QStringList crossQuery_;
    QStringList crossColumns_;
    QStringList crossFields_;
    TCrossOptions crossOptions_ = 0;
    TArrayParametros arrayParametros_;
    QString positional_; // the text as SQLite runs it, for repeated commands
};

// Fills the parameters of query from the fields, then the parameters, of source.
void CopyQueryParams(TADOQueryZv& query, corvane::SqlDataset& source);
