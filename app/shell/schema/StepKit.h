// What the step bodies of the upgrade have in common: the additions a step
// takes from the declared schema, reference rows from the declared data, and
// statements with bound values.
#pragma once

#include "MigrationStepTable.h"
#include "UpgradeContext.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <initializer_list>

namespace corvane::schema::steps {

using Body = std::function<void(UpgradeContext&)>;

// The tables, columns (with their plain fills), keys and indexes that the
// declared schema says the step of `version` adds.
// Columns and tables named in `skipColumns` are left to the step.
void addDeclared(UpgradeContext& ctx, double version, const QStringList& skipColumns = {});
// Only the tables of those additions.
void addDeclaredTables(UpgradeContext& ctx, double version);
// Creates one declared table as it stood at `version`.
void createDeclaredTable(UpgradeContext& ctx, const QString& table, double version);
// Adds one declared column (no fill).
void addDeclaredColumn(UpgradeContext& ctx, const QString& table, const QString& column);

// Inserts the declared reference rows of `table` for which `keep` is true.
void insertDeclaredRows(UpgradeContext& ctx, const QString& table,
                        const std::function<bool(const QStringList& columns, const CsvRecord&)>& keep = {});
// Inserts the declared code rows of one vocabulary in one language ('P' or 'I').
void insertVocabulary(UpgradeContext& ctx, const QString& type, const QString& language = QStringLiteral("P"));

// Inserts code rows of one vocabulary (Portuguese: no language written, as
// the steps did) with their code, display order and text.
struct CodeRow {
    const char* code;
    int order;
    const char* text;
};
void insertVocabularyRows(UpgradeContext& ctx, const QString& type, std::initializer_list<CodeRow> rows);

// Adds the declared columns of one table that the step of `version` adds,
// each with its plain fill.
void addDeclaredColumns(UpgradeContext& ctx, const QString& table, double version);

// One statement with ":NAME" markers and their values in order.
void bound(UpgradeContext& ctx, const QString& sql, const QVariantList& values);
// The rows of a query, read before anything else runs on the connection.
std::vector<QVariantList> rowsOf(UpgradeContext& ctx, const QString& sql);

// Statements run in order on the step's connection; the guarded form ends
// at the first failure without a log line.
void run(UpgradeContext& ctx, std::initializer_list<const char*> sql);
void guardedRun(UpgradeContext& ctx, std::initializer_list<const char*> sql);

// The statement that adds the declared foreign key `name` of `table` as the
// template has it, and that statement run.
QString declaredKeyStatement(UpgradeContext& ctx, const QString& table, const QString& name);
void addDeclaredKey(UpgradeContext& ctx, const QString& table, const QString& name);
// ALTER TABLE ... DROP CONSTRAINT: fails when the table lacks the key.
void dropKey(UpgradeContext& ctx, const QString& table, const QString& name);

// Work done all or nothing: a failure undoes all of it and passes on.
void atomically(UpgradeContext& ctx, const std::function<void()>& work);

// Ids for new rows of `table`: one counter above its largest `column`.
class IdCounter {
public:
    IdCounter(UpgradeContext& ctx, const QString& table, const QString& column);
    long long next() { return ++last_; }
    long long last() const { return last_; }

private:
    long long last_ = 0;
};

// Keeps the declared rows whose `column` holds one of `values`.
std::function<bool(const QStringList&, const CsvRecord&)> rowsWith(const QString& column, const QStringList& values);

// Steps of one group, in the order they run.
struct StepSpec {
    StepSpec(double v, double t, Body b = {}, StepComparison c = StepComparison::Less,
             VersionWrite w = VersionWrite::BeforeBody)
        : version(v), threshold(t), body(std::move(b)), comparison(c), versionWrite(w)
    {
    }
    double version;
    double threshold;
    Body body; // null: the declared additions only
    StepComparison comparison;
    VersionWrite versionWrite;
};
void addSteps(StepGroup& group, std::initializer_list<StepSpec> specs);

// The declared additions of `version`, then `after`.
Body additionsThen(double version, Body after);
// `before`, then the declared additions of `version`.
Body thenAdditions(double version, Body before);
// Statements run in order.
Body statements(std::initializer_list<const char*> sql);

} // namespace corvane::schema::steps
