// What the base upgrade needs of a database connection, so the engine and its
// steps run on any connection class through a thin adapter.
#pragma once

#include "SqliteDatabase.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace corvane::schema {

// The connection to the base being upgraded, as the steps use it.
class MigrationConnection {
public:
    virtual ~MigrationConnection() = default;
    // Runs a statement text; a failure throws an exception derived from
    // std::exception with the engine's message (the failing statement is
    // undone alone, earlier statements keep their effect).
    virtual void execute(const QString& sql) = 0;
    // One statement whose ":NAME" markers take `values` in the order they
    // appear (each marker its own value).
    virtual void execute(const QString& sql, const QVariantList& values) = 0;
    // SQLite's own SQL, without the dialect translation (schema edits).
    virtual void executeNative(const QString& sql) { execute(sql); }
    // First column of the first row; std::nullopt when there is no row.
    virtual std::optional<QVariant> value(const QString& sql) = 0;
    // Calls `row` for each row of a query, first to last.
    virtual void forEachRow(const QString& sql, const std::function<void(const QVariantList&)>& row) = 0;
    // Compacts the base; true on success.
    virtual bool compact() = 0;
};

// The caller's connection to the base (the project connection or the second
// connection of the copy tool): the upgrade reads its file and closes and
// reopens it around putting the upgraded file in place.
class MigrationTarget {
public:
    virtual ~MigrationTarget() = default;
    virtual QString databaseFile() const = 0;
    virtual void close() = 0;
    virtual void open() = 0;
};

// MigrationConnection over our own SQLite connection, with foreign keys off
// (steps rebuild tables; the keys are checked once the run ends).
class SqliteMigrationConnection : public MigrationConnection {
public:
    explicit SqliteMigrationConnection(const QString& file);
    void execute(const QString& sql) override { db_.execute(sql); }
    void execute(const QString& sql, const QVariantList& values) override { db_.execute(sql, values); }
    std::optional<QVariant> value(const QString& sql) override { return db_.value(sql); }
    void forEachRow(const QString& sql, const std::function<void(const QVariantList&)>& row) override
    {
        db_.forEachRow(sql, row);
    }
    bool compact() override;
    SqliteDatabase& database() { return db_; }

private:
    SqliteDatabase db_;
};

// Opens the connection the steps run on for a working file.
using MigrationConnectionFactory = std::function<std::unique_ptr<MigrationConnection>(const QString& file)>;

} // namespace corvane::schema
