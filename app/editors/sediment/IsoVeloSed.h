// The isoline data file of the sediment result maps ("IsoVelo.TXT"): x, y,
// per formula the bed quantity and the discharge module, or per class the
// discharge module and the class share, the total discharge, or the
// probability; then the node number. And the column a layer draws from it.
#pragma once

#include "LeitoresModSed.h"

#include <QString>
#include <QStringList>

#include <span>

struct TEntradaIsoVeloSed {
    bool porFormula = true;     // per-formula results of a single sediment
    bool probabilidade = false; // the probability map
    int tipoIsolinha = 0;       // 0 Delta h, 1 Delta Z, 2 h + Delta h, 3 Z + Delta Z, 4 discharge, 5 class share
    double RN = 0;              // datum offset added to the bed quantity
    QStringList siglas;         // formula abbreviations of the chosen list, in order
    QStringList classes;        // class names by CLSID
    std::span<const double> x, y, h;
    const TResultadoEspacialMS* resultado = nullptr;
    std::span<const double> probabilidades; // per node, percent
};

// The bed quantity of a node: (Δh + g)·e + RN, g the depth for kinds 2 and
// 3, e = -1 for kinds 1 and 3.
double ValorIsolinhaSed(int tipo, double dh, double h, double RN);
// The file's lines (header first), point decimals.
QStringList LinhasIsoVeloSed(const TEntradaIsoVeloSed& e);
// Writes them to `arquivo` (UTF-8, LF).
void GravaIsoVeloSed(const QString& arquivo, const TEntradaIsoVeloSed& e);
// The 1-based column of the general layer: probability 3; kinds 0-3 3 + 2i
// (per formula, i the formula's index in the list) or 3; kind 4 4 + 2i or
// 4 + 2C (the total over C classes); a class layer k of kind 4 4 + 2k, of
// kind 5 5 + 2k.
int ColunaIsolinhaSed(bool porFormula, bool probabilidade, int tipo, int formula, int classes);
int ColunaClasseIsolinhaSed(int tipo, int classe);
