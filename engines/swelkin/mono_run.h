// The exports of the one-wave run and the two it shares with the spectral
// run (INREF, INWAVE), on the argument structs of Swelkin.h.
#pragma once

#include "Swelkin.h"

namespace corvane::swelkin {

void inref(const SwelkinInrefArgs& a);
void inwave(const SwelkinInwaveArgs& a);
void inimodel(const SwelkinInimodelArgs& a);
void grid(const SwelkinGridArgs& a);
void grid2(const SwelkinGrid2Args& a);
void con(const SwelkinConArgs& a);
void fdcalc(const SwelkinFdcalcArgs& a);

} // namespace corvane::swelkin
