// The base upgrade on the component library's connection class: the caller's
// TADOConnectionZV as the target, and a TADOConnectionZV on the working copy,
// so step statements run in the Jet dialect the steps are written in.
#pragma once

#include "MigrationConnection.h"
#include "SchemaMigration.h"

#include <memory>

class TADOConnectionZV;

namespace corvane::schema {

class TADOConnectionTarget : public MigrationTarget {
public:
    explicit TADOConnectionTarget(TADOConnectionZV& connection) : connection_(connection) {}
    QString databaseFile() const override;
    void close() override;
    void open() override;

private:
    TADOConnectionZV& connection_;
};

// The connection the steps run on: foreign keys off, statements through the
// connection's Jet-dialect Execute, queries through the same translation.
class TADOMigrationConnection : public MigrationConnection {
public:
    explicit TADOMigrationConnection(const QString& file);
    ~TADOMigrationConnection() override;
    void execute(const QString& sql) override;
    void execute(const QString& sql, const QVariantList& values) override;
    void executeNative(const QString& sql) override;
    std::optional<QVariant> value(const QString& sql) override;
    void forEachRow(const QString& sql, const std::function<void(const QVariantList&)>& row) override;
    bool compact() override;
    TADOConnectionZV& connection() { return *connection_; }

private:
    std::unique_ptr<TADOConnectionZV> connection_;
};

// Opens TADOMigrationConnection on the working copy.
MigrationConnectionFactory tadoWorkingCopy();

// TdmKqz::verVersao on a connection of the component library: upgrades the
// base of `conec` with `steps` (see SchemaMigration::verVersao).
bool verVersao(TADOConnectionZV& conec, const SchemaMigration::Callbacks& callbacks,
               StepTable steps = StepTable::standard(), double* baseVersion = nullptr);

} // namespace corvane::schema
