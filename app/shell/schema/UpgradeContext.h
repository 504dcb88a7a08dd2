// What the steps of one upgrade run share: the connection being upgraded, the
// version, the compacted flag and the declared schema.
#pragma once

#include "DeclaredSchema.h"
#include "MigrationConnection.h"

#include <QString>

#include <functional>

namespace corvane::schema {

class UpgradeContext {
public:
    UpgradeContext(MigrationConnection& connection, const DeclaredSchema& schema, double& version,
                   std::function<void(const QString&)> addLog);

    MigrationConnection& connection() { return connection_; }
    const DeclaredSchema& schema() const { return schema_; }

    // One statement on the base; a failure throws.
    void execute(const QString& sql) { connection_.execute(sql); }
    // A block whose failure is swallowed without a log line: the rest of the
    // block is skipped. Returns false when it failed.
    bool guarded(const std::function<void()>& block);

    // VVerBase: the version of the base being upgraded.
    double version() const { return version_; }
    // GravaVersaoBase: writes `version` into every version row, then makes it
    // the current version. A failure throws and leaves the version unchanged.
    void writeVersion(double version);

    // The compaction of the base being upgraded; the flag holds its result.
    bool compacted() const { return compacted_; }
    void compact();
    // Compacts only when no compaction of this run has succeeded yet.
    void compactOnce();

    // One line in the program log.
    void addLog(const QString& line) const;

    // AdicionaChaveEstrangeira: runs a statement that adds a foreign key to
    // `table`. When it fails because the key's cascade options conflict with
    // an existing key, drops that key (its name is in the message) and runs
    // the statement again, letting a failure of either pass to the caller; any
    // other failure of the first run is swallowed.
    void AdicionaChaveEstrangeira(const QString& table, const QString& statement);

private:
    MigrationConnection& connection_;
    const DeclaredSchema& schema_;
    double& version_;
    bool compacted_ = false;
    std::function<void(const QString&)> addLog_;
};

} // namespace corvane::schema
