// The upgrade of a project database to the current schema version: finds the
// stored version, asks before converting an old base, runs the chain of
// version steps and puts the upgraded file in place of the original.
#pragma once

#include "DeclaredSchema.h"
#include "MigrationConnection.h"
#include "MigrationStepTable.h"

#include <QChar>
#include <QString>

#include <functional>

namespace corvane::schema {

// The text of the question asked before an old base is converted.
extern const QString kConversionQuestion;

// Throws SchemaError when `file` is an Access (Jet or ACE) database or an
// empty file.
void refuseAccessDatabase(const QString& file);

class SchemaMigration {
public:
    struct Callbacks {
        // One line in the program log.
        std::function<void(const QString&)> addLog;
        // The modal Yes/No question; true for Yes. Without it the answer is No:
        // an old base is never converted without being asked.
        std::function<bool(const QString&)> confirm;
        // The user's decimal separator, for the version in log lines.
        QChar decimalSeparator = QLatin1Char('.');
    };

    explicit SchemaMigration(StepTable steps = StepTable::standard(),
                             const DeclaredSchema* schema = nullptr, // nullptr: the embedded schema
                             MigrationConnectionFactory openWorkingCopy = {});

    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    // verVersao: upgrades the base of `conec` to the current version.
    // Returns false only when the user declines the conversion (the connection
    // is then left closed and the file as it was); true otherwise, also when
    // statements failed (each failure is one log line "version - message"). A
    // base at the current version is not touched at all.
    //
    // The file is only read until the user agrees: a base without its version
    // row, or with the legacy table VERSAO, gets them on the working copy. The
    // copy is made beside the file after the answer (a copy a killed run left
    // there is removed first); the steps run on it with foreign keys off and
    // it replaces the original only when the run has ended, so the original
    // stays byte for byte as it was when the run stops with an exception.
    // Throws SchemaError for an Access file, a version text that is no
    // number, a version the registered steps do not lead to the current one
    // (asked nothing), a read-only file that needs upgrading, and a run that
    // cannot advance (a version that cannot be written); these stops are
    // logged too.
    bool verVersao(MigrationTarget& conec);

    // VVerBase: the version of the last base upgraded.
    double VVerBase() const { return version_; }

    // Foreign-key violations found after the last run, one text each (also logged).
    const QStringList& keyViolations() const { return keyViolations_; }

private:
    struct Probe;
    Probe probe(const QString& file);
    // True when the steps lead a base at `version` to the current version.
    bool converts(double version);
    // A null context walks the chain without running any step.
    void runSteps(UpgradeContext* ctx);
    void runGroup(UpgradeContext* ctx, const StepGroup& group);
    void runStep(UpgradeContext* ctx, const MigrationStep& step);
    void logFailure(const QString& message) const;
    [[noreturn]] void refuse(const QString& message) const;
    [[noreturn]] void stopNoProgress(const QString& where, long long endMillis) const;
    void checkKeys(MigrationConnection& db);

    StepTable steps_;
    const DeclaredSchema* schema_;
    MigrationConnectionFactory openWorkingCopy_;
    Callbacks callbacks_;
    double version_ = 0;
    bool simulating_ = false;
    QStringList keyViolations_;
};

} // namespace corvane::schema
