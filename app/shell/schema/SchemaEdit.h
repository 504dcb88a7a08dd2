// Schema changes of the upgrade steps on SQLite: what the original engine's
// ALTER TABLE did, done natively where SQLite can (ADD and DROP COLUMN) and
// otherwise by one rebuild of the table inside a savepoint (a new table with
// the changed definition, the rows copied by column name, the old table
// dropped, the new one renamed, its indexes created again).
//
// Constraint names stay in the CREATE TABLE text, so a key can be dropped by
// name and dropping a key that the table lacks fails. A key, unique index or
// NOT NULL column that the stored rows violate fails and leaves the table as
// it was. Foreign keys are off during the upgrade, so a new foreign key is
// checked against the rows explicitly.
#pragma once

#include "MigrationConnection.h"

#include <QString>
#include <QStringList>

namespace corvane::schema {

// A column in the data-definition form of the steps: name, declared type
// ("DOUBLE", "VARCHAR(50)", "CHAR(1)", ...), NOT NULL and default.
struct ColumnDefinition {
    QString name;
    QString type;
    bool notNull = false;
    QString defaultValue; // SQL literal text; empty for none
};

struct ForeignKeyDefinition {
    QString name;
    QStringList columns;
    QString references;
    QStringList refColumns;
    bool cascadeDelete = false;
    bool cascadeUpdate = false;
};

// The parts of one table's CREATE TABLE text.
struct TableText {
    QString name;
    QStringList columns;     // column definitions as written
    QStringList constraints; // table constraints as written

    QStringList columnNames() const;
    // Index into constraints of the one named `name` (any case); -1 when absent.
    int constraintIndex(const QString& name) const;
    // The name of a table constraint; an unnamed foreign key is known as
    // parent table name followed by this table's name.
    QString constraintName(const QString& constraint) const;
    QString createStatement(const QString& tableName) const;
};

// Splits a CREATE TABLE text into its parts; throws SchemaError when it is
// not one.
TableText parseCreateTable(const QString& sql);
// The parts of a parenthesised list at its top-level commas, trimmed
// (quoted names and nested parentheses kept whole).
QStringList splitTopLevel(const QString& body);
// The identifier at `pos` (bare, "quoted", [bracketed] or `quoted`), unquoted;
// `end` receives the position after it.
QString identifierAt(const QString& s, int pos, int* end);
// The name a column definition or constraint starts with, unquoted.
QString leadingName(const QString& definition);

class SchemaEdit {
public:
    explicit SchemaEdit(MigrationConnection& db) : db_(db) {}
    MigrationConnection& connection() { return db_; }

    bool hasTable(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    QStringList columns(const QString& table);
    TableText tableText(const QString& table); // throws when the table is missing

    // CREATE TABLE from column definitions and constraint texts (declared
    // types are mapped); fails when the table exists.
    void createTable(const QString& table, const std::vector<ColumnDefinition>& columns,
                     const QStringList& constraints = {});
    void dropTable(const QString& table);

    // Fails when the column exists, or when a NOT NULL column meets rows.
    void addColumn(const QString& table, const ColumnDefinition& column);
    // Fails when the column is missing, or part of a key or an index.
    void dropColumn(const QString& table, const QString& column);
    // Changes a column's type in place, keeping its values (converted by the
    // new type's affinity).
    void alterColumn(const QString& table, const QString& column, const QString& type);
    // Changes a column's type by way of a work column: the column then stands
    // last in the table.
    void retypeColumn(const QString& table, const QString& column, const QString& type);

    void addPrimaryKey(const QString& table, const QString& name, const QStringList& columns);
    void addUnique(const QString& table, const QString& name, const QStringList& columns);
    // Fails with the original engine's cascade-conflict message (the existing
    // key's name in apostrophes at its end) when the table already has a key
    // on the same columns.
    void addForeignKey(const QString& table, const ForeignKeyDefinition& key);
    // Drops a key or unique constraint, or an index of that name on the table.
    void dropConstraint(const QString& table, const QString& name);

    // Indexes keep the steps' names; a name another table already uses for
    // its index is kept apart as "<table>_<name>".
    void createIndex(const QString& table, const QString& name, const QStringList& columns, bool unique);
    void dropIndex(const QString& table, const QString& name);

    // Replaces the table's definition by `text` and copies the rows of the
    // columns both have, by name, in one INSERT ... SELECT; indexes whose
    // columns remain are created again. One savepoint: all or nothing.
    void rebuild(const QString& table, const TableText& text);

private:
    static int columnIndex(const TableText& t, const QString& column);
    QString indexNameOn(const QString& table, const QString& name);
    void checkNoNulls(const QString& table, const QStringList& columns);
    void checkForeignKeys(const QString& table);
    void inSavepoint(const std::function<void()>& work);
    QString columnDefinitionText(const ColumnDefinition& c) const;

    MigrationConnection& db_;
};

} // namespace corvane::schema
