// Small time and level routines the model windows' pages share: times typed
// in the grids' four units converted to seconds, the start date as a day
// number, the names and indexes of the 3D result levels, the result variables
// of the field grids and the study's scratch files.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// Seconds of a time typed in unit 0 (seconds), 1 (hours), 2 (days) or
// 3 (date and time, relative to dataInicial, rounded to whole seconds, halves
// to even). Numbers follow the user's regional settings. Any other unit gives
// an invalid (unassigned) variant; a text that does not parse raises.
QVariant ConverteTempoSegundos(int unidade, const QString& texto, const QDateTime& dataInicial);

// The model's start date (a date column of the model row) as the day
// number from 1899-12-30 the series and graphs count from; 0 without a date.
double DiaDataInicial(const QDateTime& data);

// The plane number as text of a 3D result level name: "Superfície" is "0",
// "Fundo" the last plane (numPontosVertical - 1), any other name its leading
// digits ("100 Abaixo" gives "100").
QString IndicePlano(const QString& nome, int numPontosVertical);

// The level names offered for a model of n vertical points: "Superfície",
// "1 Abaixo" ... "n-2 Abaixo", "Fundo".
QString NomePlano(int plano, int numPontosVertical);

// The result variables of the 2DH and 3D result-field grids: "U", "V",
// "Mod-Vel", "T.Fundo", "Elev." and, with waves, the four wave variables.
void PreencheVariaveisResultado(QStringList& lista, bool comOndas);

// A work file in the study's scratch folder "Rascunho" (made when missing;
// a failure shows when the caller writes the file).
QString ArquivoRascunho(const QString& nome);
