// The vector file of the sediment result maps: the solid-discharge vector of
// every class (per-formula results: the chosen formula's for each entry of
// the class list) and, for several classes, their vector sum, at the points
// the vectors page chooses: the nodes, lattices of points inside every
// element or the element centres, values weighted by the element's shape
// functions.
#pragma once

#include "VetoresResultado.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>

// The mesh of the points: connectivity by columns (11 per element, 1-based
// node numbers), node coordinates indexed by node - 1.
struct TMalhaVetoresSed {
    std::span<const int32_t> nod;
    int numElementos = 0;
    std::span<const double> x, y;
};

// Calls `ponto` for every point of set `conjunto` (cpNos ... cpCentro of
// VetoresResultado.h) with the nodes (0-based) and weights that give its
// values: a node alone with weight 1, or the element's nodes with their
// shape functions at the point.
using TPontoVetorSed = std::function<void(const int* nos, const double* pesos, int n)>;
void PontosVetoresSed(int conjunto, const TMalhaVetoresSed& m, const TPontoVetorSed& ponto);

// What the file is written from: per node n the discharge components
// (ton/day/m) of formula `formula` at formula·N + n (per-formula results)
// or of class c at n·C + c.
struct TEntradaVetoresSed {
    TMalhaVetoresSed malha;
    bool porFormula = true;
    int formula = 0;
    QStringList classes; // the class list, in order
    std::span<const double> qx, qy;
};

// Smallest and largest module written: the class modules move both, the
// total only the largest.
struct TExtremosVetoresSed {
    double minimo = 9e20, maximo = -9e20;
};

// The header: "X,Y", ",Mod-K,Dir-K" per class, then a blank (per formula) or
// ",Mod-Total,Dir-Total".
QString CabecalhoVetoresSed(const TEntradaVetoresSed& e);
// Writes the file (LF line ends, "%g" numbers with a point) at the points of
// `posicao`, the intermediate set first, and returns the module range.
TExtremosVetoresSed EscreveArquivoVetoresSed(const QString& arquivo, TPosicaoVetores posicao,
                                             const TEntradaVetoresSed& e);
