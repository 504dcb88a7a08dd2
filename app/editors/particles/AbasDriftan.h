// The tabs of the particle window, declared once.
#pragma once

#include "AbasModelo.h"

#include <vector>

const std::vector<AbaModelo>& AbasDriftan();
