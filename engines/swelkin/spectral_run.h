// The exports of the spectral run: every frequency and direction of the
// spectrum marches in one pass, each row step split internally into the
// sub-steps of the one-wave rule for the shortest wavelength.
#pragma once

#include "Swelkin.h"

namespace corvane::swelkin {

void inimodels(const SwelkinInimodelsArgs& a);
void grids(const SwelkinGridsArgs& a);
void grids2(const SwelkinGrids2Args& a);
void cons(const SwelkinConsArgs& a);
void radstress(const SwelkinRadstressArgs& a);
void fdcalcs(const SwelkinFdcalcsArgs& a);
void rbcon(const SwelkinRbconArgs& a);

} // namespace corvane::swelkin
