// The stored side of the hydrodynamic model record: the values of a new
// model, the rows a model gets when it is first stored, its deletion with the
// rows and folder that go with it, and the time columns its pages' series
// queries read from the model row.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

class TADOConnectionZV;

using ValoresColunas = std::vector<std::pair<QString, QVariant>>;

// Column values of a new model of study `estid` started on `hoje`.
ValoresColunas ValoresPadraoModelo(int estid, const QDate& hoje);

// Lays the rows of a model stored for the first time: one boundary condition
// per mesh boundary node (flooding level = -node depth), one zero initial
// condition per node, the wind row and the three per-area flux rows. Does
// nothing for rows the model already has (a model with boundary rows keeps
// them; an existing wind or flux row of a kind is not doubled). One
// transaction.
void LancaLinhasModeloNovo(TADOConnectionZV& conn, int mdhid, int malid);

// The text that refuses the deletion of a model other models are built on,
// or empty when none is.
QString ModelosDependentes(TADOConnectionZV& conn, int mdhid);

// The default results folder of a model with a blank folder name.
QString DiretorioPadrao(int mdhid);

// The select-list columns of a regular series' four times (TEMPO in
// seconds, TEMPOHORAS, TEMPODIAS and TEMPODATA "dd/mm/yyyy hh:mm"): step
// `passo` at (passo - 1) x the model's `intervalo` column + its start, the
// model given by the SQL expression `mdhid`.
QString ColunasTempoSerie(const QString& passo, const QString& intervalo, const QString& mdhid);
// The same four columns from `tempo`, an SQL expression of the seconds.
QString ColunasTempo(const QString& tempo, const QString& mdhid);
