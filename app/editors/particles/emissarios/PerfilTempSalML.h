// The ambient temperature and salinity of an outfall from a text file, in
// three layouts: a series at one depth (mode 0: index, temperature,
// salinity), series at several depths (mode 1: a first line of depths, then
// index, the temperatures and the salinities in the depths' order), or a
// permanent profile (mode 2: depth, temperature, salinity). A temperature
// above 900 is a density, from which a temperature and a salinity are
// derived (the salinity field is then not read).
#pragma once

#include "TextImport.h"

#include <QString>

// The temperature and salinity of sea water of a density (kg/m3): the
// temperature from the density alone, then the salinity searched upwards
// from 30 in steps of 0.1 up to 50. False when the density has no such
// pair (the temperature's root is not real or the search ends at 50).
bool TempSalDeDensidade(double densidade, double& salinidade, double& temperatura);

enum class TModoPerfil { SerieDeUmaProfundidade = 0, SeriesPorProfundidade = 1, PerfilPermanente = 2 };

// Imports `arquivo` for `dono` (the depth row's EPMID in mode 0, the
// outfall's EMIID otherwise), in one transaction. Returns -1 for a missing
// file, 0 when every line was stored, otherwise the failing data line (the
// lines of depths, comments and blank lines not counted), after rolling
// everything back and showing the format message.
int ImportaPerfilTempSal(int dono, const QString& arquivo, TModoPerfil modo, const TImportacaoUi& ui);
