// Gridding of an x, y, value text file into a grid file by the model classes,
// on whatever thread builds or runs a model: the method code's settings
// (ParametrosGrade.h) handed straight to the map program's gridding core, no
// map program session and no window. The grid is the one the map program's
// gridding member writes for the same arguments.
#pragma once

#include <cstdint>

#include "ParametrosGrade.h"

// Grids `p.arquivoDados` into `p.arquivoGrade` (tagged binary) by the method
// code. Throws std::runtime_error "Dados inadequados após a filtragem. " for
// a constant field, corvane::GridError for inadequate data or settings and
// std::runtime_error for the files.
void GeraGradeArquivo(int32_t metodo, const TParamGrade& p);
