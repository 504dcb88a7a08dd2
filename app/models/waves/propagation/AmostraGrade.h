// Bilinear sampling of a Surfer 7 grid file at the points of a rotated
// propagation grid, block by block as the reader delivers the data (whole
// rows, at most 20 MiB at a time), so a large grid is never held whole.
//
// Between two blocks only the last row of the earlier block is kept, so a
// point between the two is interpolated exactly as if the grid were one
// block. Indices never leave the grid: a point on the last row or column
// takes that row or column alone, and a point outside the grid takes the
// value of the nearest border. A blanked node does not enter the
// interpolation: the point takes the mean of the cell corners that would
// weigh in it and are not blanked.
#pragma once

#include "SurferGridReader.h"
#include "TGrade.h"

#include <QString>

#include <vector>

enum class ResultadoAmostra {
    Ok,
    FormatoAntigo, // the file is an older (Surfer 6, "DSBB") grid: nothing was read
    SemValor,      // some point fell where all the corners it weighs are blanked
};

// Samples `arquivo` at every point of `g` into `Valor` (resized to the
// grid's points, keeping what it held). Reader failures (a missing or
// malformed file) raise; `leitura` then still holds the open stream, which
// the caller frees.
ResultadoAmostra AmostraGrade(const QString& arquivo, const GeometriaGPO& g, std::vector<double>& Valor,
                              TLeituraGradeSurfer& leitura);
