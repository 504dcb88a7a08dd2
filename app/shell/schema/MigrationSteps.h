// The step bodies of the upgrade, registered into the step table by group.
#pragma once

#include "MigrationStepTable.h"
#include "UpgradeContext.h"

namespace corvane::schema {

// The steps 1.1 to 12.2 (groups 1.1-4.8, 5.0-7.0, 7.2-8.9, 9.0-12.2).
void addStepsTo12_2(StepTable& table);

// The steps of group 12.3-13.9.
void addSteps12_3To13_9(StepTable& table);
// The steps of group 14.0-18.8.
void addSteps14_0To18_8(StepTable& table);
// The steps of group 18.9-24.0.
void addSteps18_9To24_0(StepTable& table);
// The steps 24.1 to 25.0 of group 24.1-43.9.
void addSteps24_1To25_0(StepTable& table);
// The steps 25.2 to 25.9 of group 24.1-43.9.
void addSteps25_2To25_9(StepTable& table);
// The steps 27.1 to 29.7 of group 24.1-43.9.
void addSteps27_1To29_7(StepTable& table);
// The steps 30.1 to 32.5 of group 24.1-43.9, with the drop block after 31.7.
void addSteps30_1To32_5(StepTable& table);
// The steps 32.6 to 35.9 of group 24.1-43.9.
void addSteps32_6To35_9(StepTable& table);
// The steps 36.0 to 39.9 of group 24.1-43.9.
void addSteps36_0To39_9(StepTable& table);
// The steps 40.0 to 43.9 of group 24.1-43.9.
void addSteps40_0To43_9(StepTable& table);

// Step 32.6: the wind and flux inputs of the hydrodynamic and wave models
// into the shared wind and flux tables.
void windAndFluxStep(UpgradeContext& ctx);
// Steps 40.5 and 40.7: the infiltration concentrations of the 2DH transport
// models (those `filter` selects, a WHERE clause or empty) into one
// infiltration record per model and substance with its node values.
void ConverteInfiltracaoTransporte(UpgradeContext& ctx, const QString& filter);

// Step 6.4: the constituent table completed, the analysis tables created,
// the satellite and shallow-water rows inserted; writes its version itself.
void tideConstituentsStep(UpgradeContext& ctx);
// Step 6.45: the frequencies of 76 constituents.
void tideFrequenciesStep(UpgradeContext& ctx);
// Step 7.65: constituent 1 corrected, 65 renumberings, then the key from the
// harmonic constants to the constituents.
void renumberConstituentsStep(UpgradeContext& ctx);
// Moves the harmonic constants of constituent `oldNumber` (when above 0) to
// `newNumber`, deletes the old constituent and marks the new one as added;
// then names the new one (when `name` is not empty).
void RenumeraConstituinte(UpgradeContext& ctx, int oldNumber, int newNumber, const QString& name);

} // namespace corvane::schema
