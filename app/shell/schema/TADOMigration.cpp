#include "TADOMigration.h"

#include "JetDdl.h"
#include "JetSql.h"
#include "TADOConnectionZV.h"
#include "TParameters.h"

namespace corvane::schema {

QString TADOConnectionTarget::databaseFile() const
{
    return connection_.Connected() ? connection_.fileName()
                                   : connection_.GetConnectionProperty(QStringLiteral("Data Source"));
}

void TADOConnectionTarget::close()
{
    connection_.Close();
}

void TADOConnectionTarget::open()
{
    connection_.Open();
}

TADOMigrationConnection::TADOMigrationConnection(const QString& file)
    : connection_(std::make_unique<TADOConnectionZV>(QStringLiteral("Data Source=") + file))
{
    connection_->Open();
    // A private working copy: see SqliteMigrationConnection.
    connection_->ExecuteNative(
        QStringLiteral("PRAGMA foreign_keys=OFF; PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF"));
}

TADOMigrationConnection::~TADOMigrationConnection() = default;

void TADOMigrationConnection::execute(const QString& sql)
{
    // Schema changes go through the schema-edit helper; the rest through the
    // dialect translation.
    SchemaEdit edit(*this);
    if (runJetDdl(edit, sql))
        return;
    connection_->Execute(sql);
}

void TADOMigrationConnection::execute(const QString& sql, const QVariantList& values)
{
    TParameters params;
    params.ParseSQL(sql);
    for (int i = 0; i < params.Count() && i < values.size(); ++i)
        params[i].Value = values[i];
    connection_->Execute(sql, &params);
}

void TADOMigrationConnection::executeNative(const QString& sql)
{
    connection_->ExecuteNative(sql);
}

std::optional<QVariant> TADOMigrationConnection::value(const QString& sql)
{
    return sqliteValue(connection_->handle(), corvane::translateJetSql(sql));
}

void TADOMigrationConnection::forEachRow(const QString& sql, const std::function<void(const QVariantList&)>& row)
{
    sqliteForEachRow(connection_->handle(), corvane::translateJetSql(sql), row);
}

bool TADOMigrationConnection::compact()
{
    try {
        connection_->ExecuteNative(QStringLiteral("VACUUM"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

MigrationConnectionFactory tadoWorkingCopy()
{
    return [](const QString& file) { return std::make_unique<TADOMigrationConnection>(file); };
}

bool verVersao(TADOConnectionZV& conec, const SchemaMigration::Callbacks& callbacks, StepTable steps,
               double* baseVersion)
{
    SchemaMigration migration(std::move(steps), nullptr, tadoWorkingCopy());
    migration.setCallbacks(callbacks);
    TADOConnectionTarget target(conec);
    try {
        const bool result = migration.verVersao(target);
        if (baseVersion)
            *baseVersion = migration.VVerBase();
        return result;
    } catch (...) {
        if (baseVersion)
            *baseVersion = migration.VVerBase();
        throw;
    }
}

} // namespace corvane::schema
