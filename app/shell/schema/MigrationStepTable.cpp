/*
 * Builds the table of upgrade steps and answers questions about it. groups() lays down the empty
 * groups in running order, standard() fills them through the addSteps functions, and group() and
 * nothingApplies() search both lists.
 */
#include "MigrationStepTable.h"

#include "MigrationSteps.h"

namespace corvane::schema {

StepTable StepTable::groups()
{
    StepTable t;
    t.onceGroups = {
        {QStringLiteral("1.1-4.8"), GroupPolicy::RepeatLogged, 4800, {}},
        {QStringLiteral("5.0-7.0"), GroupPolicy::RepeatLogged, 7000, {}},
        {QStringLiteral("7.2-8.9"), GroupPolicy::StepsSilent, 0, {}},
        {QStringLiteral("9.0-12.2"), GroupPolicy::RepeatLogged, 12200, {}},
    };
    t.loopGroups = {
        {QStringLiteral("12.3-13.9"), GroupPolicy::RepeatLogged, 13900, {}},
        {QStringLiteral("14.0-18.8"), GroupPolicy::RepeatLogged, 18800, {}},
        {QStringLiteral("18.9-24.0"), GroupPolicy::RepeatLogged, 24000, {}},
        {QStringLiteral("24.1-43.9"), GroupPolicy::MainLoopLogged, 43900, {}},
    };
    t.mainLoopEndMillis = 43900;
    return t;
}

StepTable StepTable::standard()
{
    // A base whose version the registered steps do not lead to the current
    // one stops with an error naming its version instead of being half
    // converted.
    StepTable t = groups();
    addStepsTo12_2(t);
    addSteps12_3To13_9(t);
    addSteps14_0To18_8(t);
    addSteps18_9To24_0(t);
    // From here on the calls share group 24.1-43.9, whose steps must stand in ascending version,
    // so their order counts.
    addSteps24_1To25_0(t);
    addSteps25_2To25_9(t);
    addSteps27_1To29_7(t);
    addSteps30_1To32_5(t);
    addSteps32_6To35_9(t);
    addSteps36_0To39_9(t);
    addSteps40_0To43_9(t);
    t.completeAtEnd = true;
    return t;
}

// The pointer leads into this table's own vector, so adding a group to that list can invalidate
// it.
StepGroup* StepTable::group(const QString& name)
{
    for (auto* list : {&onceGroups, &loopGroups})
        for (StepGroup& g : *list)
            if (g.name == name)
                return &g;
    return nullptr;
}

// Each step decides by its own comparison: at version 43.9 a threshold of 43.9 no longer applies
// with Less but still does with LessOrEqual.
bool StepTable::nothingApplies(double version) const
{
    for (const auto* list : {&onceGroups, &loopGroups})
        for (const StepGroup& g : *list)
            for (const MigrationStep& s : g.steps)
                if (s.applies(version))
                    return false;
    return true;
}

} // namespace corvane::schema
