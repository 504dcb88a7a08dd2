// The control codes of the particle model's checks (CodigosControle.h), with
// the control of the particle window that each one names:
//   1-4     the random walk and dispersion parameters
//   5-9     the hydrodynamic model, its velocity cycle, the final instant and
//           the flow kind
//   11-16   the sedimentation grid and the wave cycle
//   17-20   tolerance, release step, hydrodynamic start, subdivisions
//   21-24   the cloud and concentration outputs
//   25, 26  the regions' distances; 34-36 the region dialog and grid
//   27-33, 46  the source dialog and grid
//   38, 39  the near field's tide date and interval
//   41-44   the diffuser, its temperature and salinity, Secchi depths, effluent
//   47-55   the weather series of the near field
//   52      the regions' start; 56 the admissible concentration
//   60      the booms' stop time (no control: its text only)
//   102     the wave-stress kind (no control: its text only)
#pragma once

#include "CodigosControle.h"

inline constexpr auto kControlesDriftan = TabelaControles(
    1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
    33, 34, 35, 36, 38, 39, 41, 42, 43, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 60, 102);
