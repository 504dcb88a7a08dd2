// The text imports of the wind frame: the uniform series of a wind row, its
// steady stations, one station with its series, the steady node points and
// the series of one node point. Each runs in one transaction of the project
// connection and changes nothing when a line is bad (the message names the
// 1-based line); lines empty after trimming or beginning with "#" are
// skipped; reals are read in the user's format (then with a decimal point).
#pragma once

#include "TextImport.h"

#include <QStringList>

// VENTOVARIAVELNOTEMPO of `venid`: VVTINTENSIDADE from field 2, VVTANGULO
// from field 3 (field 1 is an informative index). With rows already there the
// user is asked whether to remove them; No numbers on after the last step.
bool ImportaVentoUniforme(const QStringList& linhas, int venid, const TImportacaoUi& ui);

// ESTACAOVENTO of `venid`, one steady station per line: the name (the first
// 10 characters of field 1), x, y, direction, speed.
bool ImportaEstacoesVentoPermanentes(const QStringList& linhas, int venid, const TImportacaoUi& ui);

// One station with its series: the first data line gives the name (the first
// 15 characters of field 1), x and y; every later line one step of
// ESTACAOVENTOVARTEMPO (speed field 2, direction field 3). Returns the new
// station's EVHID, 0 when nothing was stored.
int ImportaEstacaoVento(const QStringList& linhas, int venid, const TImportacaoUi& ui);

// ESTACAOVENTONOESP of `venid` on mesh `malid`: node (integer), direction,
// speed. A node the wind row already lists is reported and its line skipped.
bool ImportaNosVentoPermanentes(const QStringList& linhas, int venid, int malid, const TImportacaoUi& ui);

// VENTOVARTEMPONOESP of node point `eveid`: speed field 2, direction field 3.
// Yes to the removal question numbers from 1, No after the existing steps.
bool ImportaSerieNoVento(const QStringList& linhas, int eveid, const TImportacaoUi& ui);

namespace textos_vento {
inline constexpr const char* kRemoveEstacoes = "Deseja remover as estações de vento existentes?";
inline constexpr const char* kRemoveInformacoes = "Deseja remover as informações de vento existentes?";
inline constexpr const char* kRemoveRegistros = "Deseja remover os registros existentes?";
inline constexpr const char* kNoRepetido = "Já existe um nó com número %d cadastrado. Linha ignorada.";
} // namespace textos_vento
