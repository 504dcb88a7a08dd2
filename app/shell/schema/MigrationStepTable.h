// The ordered chain of version steps that brings a base to the current schema.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace corvane::schema {

class UpgradeContext;

enum class StepComparison { Less, LessOrEqual };

// Where the step's version is written: before its statements (the rule), or by
// the body itself at the point it chooses (a few steps, and the drop block).
enum class VersionWrite { BeforeBody, ByBody };

struct MigrationStep {
    double threshold = 0; // the step runs when the base's version is below it (or at most it)
    double version = 0;   // the version the step writes
    StepComparison comparison = StepComparison::Less;
    std::function<void(UpgradeContext&)> body;
    VersionWrite versionWrite = VersionWrite::BeforeBody;

    bool applies(double baseVersion) const
    {
        return comparison == StepComparison::Less ? baseVersion < threshold : baseVersion <= threshold;
    }
};

enum class GroupPolicy {
    // Passes over the steps inside one guard, repeated until the version
    // reaches the group's end; a failure writes one log line and ends the pass.
    RepeatLogged,
    // One pass; each step is its own guard whose failure is swallowed silently.
    StepsSilent,
    // One pass inside one guard that logs a failure; the main loop repeats it.
    MainLoopLogged,
};

struct StepGroup {
    QString name; // "1.1-4.8"
    GroupPolicy policy = GroupPolicy::RepeatLogged;
    long long endMillis = 0;          // RepeatLogged: end of the repeat, version x 1000
    std::vector<MigrationStep> steps; // ascending version
};

struct StepTable {
    std::vector<StepGroup> onceGroups; // run once each, in order
    std::vector<StepGroup> loopGroups; // run in every pass of the main loop, in order
    long long mainLoopEndMillis = 43900;
    // After the last step, create the declared tables and columns the base
    // lacks (and the code rows no step writes).
    bool completeAtEnd = false;

    // The groups of the current upgrade, without steps.
    static StepTable groups();
    // The upgrade the program runs: the groups with every step registered.
    static StepTable standard();

    // The group of that name among both lists; nullptr when absent.
    StepGroup* group(const QString& name);
    // True when no step of any group applies to `version`.
    bool nothingApplies(double version) const;
};

} // namespace corvane::schema
