// The texts of the cohesive bed's region grid, which follow the bed type
// (homogeneous or stratified): the caption of the erosion-stress column and
// the grid's help.
#pragma once

#include <QString>

// "T. de erosão (N/m²)" for a stratified bed, "T.crítica de erosão (N/m²)"
// for a homogeneous one.
QString RotuloTensaoErosao(bool estratificado);
// The help of the region grid, one paragraph per line.
QString AjudaRegioesLeito(bool estratificado);
