// The result tables of the transport editor: the columns of a spatial or
// time-series table by model kind, the rule that fills one row of it from the
// current row of a result file, and the texts and keys of the 3D levels and
// depths a 3D table is cut at.
#pragma once

#include "ClientDataSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

// The columns, in order: X, Y (spatial), TEMPO (series), CS, then those of
// the kind's substances, NO (spatial). Every column a double except NO.
QStringList ColunasTabelaResultado(int tipoModelo, bool espacial);

// An empty result table under `arquivo` (an existing file of that name is
// deleted first), open for appending.
void CriaTabelaResultado(int tipoModelo, const QString& arquivo, bool espacial, corvane::ClientDataSet& tabela);

// Appends a row to `tabela` filled from the current row of `fonte`; the
// caller then sets TEMPO or X, Y and NO and posts. A column whose source
// fields the file lacks or leaves empty stays empty (a 3D file holds salinity
// and temperature only). altitude: the mesh's, for the oxygen saturation.
void AdicionaLinhaResultado(int tipoModelo, corvane::ClientDataSet& fonte, double altitude,
                            corvane::ClientDataSet& tabela);

// The text of a stored 3D level: empty for null, "Superfície" for 0, "Fundo"
// for the bottom level (numPontosVertical - 1), else the number and "Abaixo".
QString TextoNivel3D(const QVariant& plano, int numPontosVertical);

// The PLANO key of the rows of a depth in a 3D file: the depth in units of
// 1e-5 m, truncated.
int32_t PlanoDaProfundidade(double profundidade);
