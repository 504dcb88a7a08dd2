// One step of a layered bed of several sediment classes (the body of
// SEDICAMADA).
#pragma once

#include "Tolvik.h"

namespace corvane::tolvik {

void stepLayeredBed(const TolvikSedicamadaArgs& a);

} // namespace corvane::tolvik
