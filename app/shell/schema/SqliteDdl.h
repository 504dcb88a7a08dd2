// The declared schema as SQLite data-definition statements.
#pragma once

#include "DeclaredSchema.h"

#include <QString>
#include <QStringList>

namespace corvane::schema {

// The SQLite column type of a declared type: "INTEGER" for the whole-number,
// counter and yes/no types (true stored as -1), "REAL" for the floating and
// currency types, "TEXT COLLATE NOCASE" for character types (text compares
// without case, as keys did in the original engine), "TEXT" for dates
// ("YYYY-MM-DD HH:MM:SS"), "BLOB" for binary. Throws SchemaError for an
// unknown type.
QString sqliteColumnType(const QString& declaredType);

// The affinity part of sqliteColumnType ("INTEGER", "REAL", "TEXT", "BLOB"),
// as PRAGMA table_info reports the declared type.
QString sqliteAffinityType(const QString& declaredType);

// An identifier in double quotes, quotes doubled.
QString quoteIdentifier(const QString& name);

// Column names quoted and joined with ", ".
QString quotedColumnList(const QStringList& columns);

// Index names that more than one table declares; SQLite keeps index names in
// one name space, so such (unique) indexes become UNIQUE table constraints.
QStringList sharedIndexNames(const DeclaredSchema& schema);

// CREATE TABLE for one table (columns in order, NOT NULL, defaults, primary
// key, unique constraints, foreign keys with their actions, names kept as
// constraint names).
QString createTableStatement(const Table& table, const QStringList& sharedIndexes);

// CREATE [UNIQUE] INDEX statements of one table, except those that became
// constraints.
QStringList createIndexStatements(const Table& table, const QStringList& sharedIndexes);

// Every statement of the schema, tables first (declaration order), then indexes.
QStringList schemaStatements(const DeclaredSchema& schema);

} // namespace corvane::schema
