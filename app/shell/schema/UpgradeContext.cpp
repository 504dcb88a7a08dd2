/*
 * Gives the steps of an upgrade run their access to the base, and keeps the run's version and
 * compaction result. The connection, schema and version are references to the caller's objects,
 * which must outlive the context, and a version written here is seen by the caller at once.
 */
#include "UpgradeContext.h"

#include "VersionText.h"

namespace corvane::schema {

UpgradeContext::UpgradeContext(MigrationConnection& connection, const DeclaredSchema& schema, double& version,
                               std::function<void(const QString&)> addLog)
    : connection_(connection), schema_(schema), version_(version), addLog_(std::move(addLog))
{
}

bool UpgradeContext::guarded(const std::function<void()>& block)
{
    try {
        block();
        return true;
    } catch (const std::exception&) {
        // What the block did before the failure is not undone here.
        return false;
    }
}

void UpgradeContext::writeVersion(double version)
{
    connection_.execute(QStringLiteral("UPDATE CODIGOSINTERNOS SET CIDESCRICAO='") + versionText(version) +
                        QStringLiteral("' WHERE CITIPO='VERSAO BASE'"));
    version_ = version;
}

void UpgradeContext::compact()
{
    // A later compaction that fails clears the flag again.
    compacted_ = connection_.compact();
}

void UpgradeContext::compactOnce()
{
    if (!compacted_)
        compact();
}

void UpgradeContext::addLog(const QString& line) const
{
    if (addLog_)
        addLog_(line);
}

void UpgradeContext::AdicionaChaveEstrangeira(const QString& table, const QString& statement)
{
    static const QString conflict =
        QStringLiteral("The cascading options for the new reference conflict with existing reference");
    QString message;
    try {
        connection_.execute(statement);
        return;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    if (!message.contains(conflict, Qt::CaseInsensitive))
        return;
    // The key's name runs from after the first apostrophe to the character
    // before the last one of the message.
    const qsizetype quote = message.indexOf(QLatin1Char('\''));
    // With the first apostrophe at 77 and a message ending in 'FK_A', the size is 83, so 4
    // characters are taken from 78: FK_A.
    const QString name = message.mid(quote + 1, message.size() - quote - 2);
    connection_.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT [%2]").arg(table, name));
    connection_.execute(statement);
}

} // namespace corvane::schema
