// Moving a hydrodynamic run onto a new time step: where the newest solution
// level stands on the grid of the new step, and the three newest levels
// re-sampled there from parabolas through the old ones.
#pragma once

#include <vector>

// How far (s) before the newest level's time the newest re-gridded level
// stands, in (0, novo]: the steps of `novo` counted back from the next
// multiple of `mdc` after `decorrido` (model time since the model's start).
// Times within 1 µs of a grid point count as on it (the clock runs on the
// millisecond grid). Without a common divisor (mdc <= 0) the answer is novo.
double RecuoNovaGrade(double decorrido, double mdc, double novo);

// The levels GRHS (newest), EUV1, EUV2 and EUV3 stand dt apart. The new
// GRHS, EUV1 and EUV2 stand novo apart, the newest `f` before the old GRHS:
// each value comes from the parabola through (EUV2, EUV1, GRHS), or through
// (EUV3, EUV2, EUV1) for a time before the old EUV2. EUV3 is read only.
void RegradeNiveis(double dt, double novo, double f, const std::vector<double>& EUV3, std::vector<double>& EUV2,
                   std::vector<double>& EUV1, std::vector<double>& GRHS);
