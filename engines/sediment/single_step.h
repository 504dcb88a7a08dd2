// One single-sediment step (the body of SEDIUNICO).
#pragma once

#include "Tolvik.h"

namespace corvane::tolvik {

void stepSingleSediment(const TolvikSediunicoArgs& a);

} // namespace corvane::tolvik
