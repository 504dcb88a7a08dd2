// Stages of one water-quality step, in the order the step runs them.
#pragma once

#include "state.h"
#include "step_args.h"

#include <cstdint>

namespace corvane::tarvex {

// Node kinds of the constituent from its land-boundary codes (codes of 10 or
// more lose 10); the leader first marks every node 8 and clears ELFRONT.
void nodeKinds(TarvexState& s, const StepArgs& a);

// Shared work of the leader: depths, base diffusivities, boundary normal
// velocities, element coefficients.
void depthsAndDiffusivities(TarvexState& s, const StepArgs& a);
void normalVelocities(TarvexState& s, const StepArgs& a);
void elementCoefficients(TarvexState& s, const StepArgs& a);

// History levels of every active constituent: C1 := c, CONC := the
// predicted value, C2 := the second history level.
void historyLevels(const StepArgs& a);

// Daily clock (day of year, hour of day, daily shape) and the meteorology of
// the step: air temperature, humidity and solar radiation.
void advanceClock(DailyClock& k, const StepArgs& a);
void meteorology(DailyClock& k, const StepArgs& a);
// Julian day of a date (1 January is 1).
int dayOfYear(int DIA, int MES, int ANO);
// Dissolved-oxygen saturation (mg/L) at temperature T (degrees C) and salinity S.
double oxygenSaturation(double T, double S);
// Reflectivity coefficients (A, B) of the water surface for a cloud cover in %.
void reflectivity(int NCT, double* A, double* B);

// Surface heat budget of the temperature constituent into SCIN.
void heatBudget(TarvexState& s, const StepArgs& a);

// Algal factors of the step (leader) and the reaction terms SCIN, KCIN of the
// constituent.
void algalFactors(TarvexState& s, const StepArgs& a);
void kinetics(TarvexState& s, const StepArgs& a);

// Point sources of the constituent into SFON, KFON (CPRED := the predicted
// column, which is then cleared to receive the solution), their values on the
// land boundary, and the internal conditions before and after the solve.
void pointSources(TarvexState& s, const StepArgs& a);
void internalConditionsBefore(TarvexState& s, const StepArgs& a);
void internalConditionsAfter(const StepArgs& a);

// Pass counter of the smoothing filter (leader, once per step), and the
// passes of the step on the constituent's column.
void filterCounter(TarvexState& s, const StepArgs& a);
void smoothingFilter(TarvexState& s, const StepArgs& a);

// Seconds spent by the last call in its kinetics, assembly and solve.
struct StepTimings {
    double kinetics = 0, assembly = 0, solve = 0;
};
const StepTimings& lastStepTimings();

// The whole step; codes in *CODERRO.
void runStep(TarvexState& s, const StepArgs& a);

} // namespace corvane::tarvex
