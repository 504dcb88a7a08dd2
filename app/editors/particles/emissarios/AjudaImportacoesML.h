// The help texts of the outfall page's import buttons: the layout of each
// file they read.
#pragma once

#include "PerfilTempSalML.h"
#include "SeriesEmissario.h"

#include <QString>

// A series file: an informative index and the value(s) of each step.
QString AjudaImportacaoSerie(TSerieEmissarioTipo tipo);
// A temperature and salinity file in one of its three layouts.
QString AjudaImportacaoPerfil(TModoPerfil modo);
// A diffuser-line file: the eleven fields of each line.
QString AjudaImportacaoLinhaDifusora();
