// What the 1D hydrodynamic window does to a model's rows and result folder
// without widgets: the zero rows a mesh gives a model, the rows a mesh change
// removes, the count of stored spatial results, and the folder name rules.
#pragma once

#include <QString>

#include <cstddef>

class TADOConnectionZV;

// One initial-condition row (0, 0) for every section of mesh `m1did`, one
// upstream row (slope 0, discharge 0) for each of its type-6 sections and one
// open-boundary row (mean level 0, no phase difference) for each type-1
// section, where the model has none yet.
void LancaLinhasMalha1D(TADOConnectionZV& conn, int mh1id, int m1did);

// Deletes the model's stations, initial conditions, upstream and open
// boundary rows with their series; the lateral inflows stay.
void RemoveLinhasMalha1D(TADOConnectionZV& conn, int mh1id);

// The number of spatial results stored in `pasta`: from `tempoInicial` by
// `passo` up to `tempoFinal`, every k-th step (k = intervalo / passo to the
// nearest integer, at least 1) has its "M1D" file, counted up to the first
// missing one. 0 when either the step or the interval is not positive.
// With `secoes` > 0 a file without one row per section (or unreadable)
// ends the count too, and `problema` (when given) gets the message that
// names it; empty when none did.
int ContaResultados1D(const QString& pasta, double tempoInicial, double tempoFinal, double passo, double intervalo,
                      std::size_t secoes = 0, QString* problema = nullptr);
// The same for the files of `prefixo` (the 1D transport models' "MQU").
int ContaResultados1D(const QString& prefixo, const QString& pasta, double tempoInicial, double tempoFinal,
                      double passo, double intervalo, std::size_t secoes = 0, QString* problema = nullptr);
