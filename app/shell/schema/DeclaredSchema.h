// The project database's schema at its current version, declared as data:
// tables with their columns in order, keys and indexes, the step of the
// upgrade that made each, and the reference rows a new base starts with.
#pragma once

#include "CsvReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace corvane::schema {

struct Column {
    QString name;
    QString type; // as the data-definition statement writes it ("VARCHAR(250)", "DOUBLE")
    bool notNull = false;
    std::optional<QString> defaultValue; // SQL literal text
    QString since;                       // step version that adds the column; empty when the table had it
    QString filled;                      // what that step writes into rows that already exist
    QString meaning;
    bool fromInventory = false; // taken from template_columns.tsv
};

struct KeyConstraint { // a primary key or a unique constraint
    QString name;      // empty when unnamed
    QStringList columns;
    QString since;
};

struct ForeignKey {
    QString name; // empty when unnamed
    QStringList columns;
    QString references;
    QStringList refColumns;
    QString onDelete = QStringLiteral("NO ACTION"); // "NO ACTION", "CASCADE", "SET NULL", "SET DEFAULT", "RESTRICT"
    QString onUpdate = QStringLiteral("NO ACTION");
    QString since;
};

// Columns that hold the key of another table with no foreign key the base
// declares (the column bears the name of that key): a removal of the other
// table's row takes these rows with it, or is refused by them when the
// removal keeps this table.
struct UnkeyedReference {
    QStringList columns;
    QString references;
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
    QString since;
};

struct DroppedColumn {
    QString name;
    QString step;
};

enum class TableOrigin { Template, Step };

struct Table {
    QString name;
    TableOrigin origin = TableOrigin::Step;
    QString createdBy; // version of the step that creates it; empty for template tables
    QString createdNote;
    std::vector<Column> columns; // final order
    std::optional<KeyConstraint> primaryKey;
    std::vector<KeyConstraint> unique;
    std::vector<ForeignKey> foreignKeys;
    std::vector<UnkeyedReference> unkeyedReferences;
    std::vector<Index> indexes;
    std::vector<DroppedColumn> dropped;
    QStringList programUses; // columns the program names in its statements
    QString sourceFile;      // tables/<file>.json, or template_columns.tsv

    const Column* column(const QString& name) const; // case-insensitive; nullptr when absent
};

// Rows of one table from one rows/*.csv file.
struct RowSet {
    QString table;
    QString sourceFile;
    QStringList columns;
    std::vector<CsvRecord> records;
};

// Raw input of the schema: file name -> contents.
struct SchemaSources {
    std::map<QString, QByteArray> tables; // "study_mesh.json" -> JSON
    std::map<QString, QByteArray> rows;   // "CODIGOSINTERNOS.vocab.csv" -> CSV
    QByteArray templateColumns;           // template_columns.tsv (may be empty)
};

class DeclaredSchema {
public:
    // Parses and merges the sources: tables in file-name order, then in file
    // order; the inventory's columns merged into template tables; rows in
    // file-name order. Throws SchemaError for malformed input (bad JSON, a
    // table declared twice, a row file of an unknown table or column).
    static DeclaredSchema fromSources(const SchemaSources& sources);
    // The data built into the program (tables/, rows/, template_columns.tsv).
    static const DeclaredSchema& embedded();
    static SchemaSources embeddedSources();
    // The same layout read from a folder.
    static SchemaSources sourcesFromDirectory(const QString& folder);

    const std::vector<Table>& tables() const { return tables_; }
    const Table* table(const QString& name) const; // case-insensitive
    const std::vector<RowSet>& rows() const { return rows_; }

    // Consistency problems. errors: the schema cannot be built (unknown key
    // column, foreign-key parent key neither primary nor unique, index name
    // used twice, ...). gaps: the schema builds but is incomplete (a foreign
    // key to a table nobody has declared yet, a column the program uses that
    // no entry or inventory gives).
    struct Problems {
        QStringList errors;
        QStringList gaps;
    };
    Problems check() const;

private:
    std::vector<Table> tables_;
    std::vector<RowSet> rows_;
};

} // namespace corvane::schema
