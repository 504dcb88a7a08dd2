// The occurrence probability of the sediment results: per mesh node, the
// percentage of the considered output times at which the filter rows hold
// (each row a bed change or a solid discharge modulus compared with a value,
// rows joined left to right by "E" or, otherwise, by "ou").
#pragma once

#include "LeitoresModSed.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One filter row with its variable resolved.
struct TClausulaSed {
    int formula = -1;   // position in the chosen-formula list; -1: the variable is no longer listed (never holds)
    bool vazao = false; // "V.Sólida ": the discharge modulus (ton/day/m), else Δh (m)
    int operador = 1;   // 0 "=", 1 ">", 2 "<", 3 ">=", 4 "<="
    double valor = 0;
    bool e = false; // the link to the next row is "E"
};

// The row's variable resolved against the captions of the chosen formulas
// in list order ("Delta-h " or "V.Sólida " + caption); the operator text.
TClausulaSed ClausulaSed(const QString& variavel, const QString& operador, double valor, const QString& ligacao,
                         const QStringList& legendas);

// Whether the rows hold at node n of result r (`formulas` chosen formulas of
// a per-formula result, else `classes` classes: Δh once per node and the
// modulus of the total discharge over the classes).
bool ClausulasValemSed(const std::vector<TClausulaSed>& clausulas, const TResultadoEspacialMS& r, std::size_t n,
                       std::size_t nos, bool porFormula, std::size_t classes);

// The rows considered: with more than one selected, the block from the first
// selected with as many rows as are selected (clipped to the list); else
// every row.
std::vector<int> LinhasProbabilidadeSed(const std::vector<int>& selecionadas, int numLinhas);

// The probability over `linhas`: `le` reads the result of a row (its
// failures pass through), `avanca` is called after each read with the row
// and returns false when the user cancelled. A cancel gives false and an
// empty `probabilidade`: no table and no map are made of a partial count.
bool ProbabilidadeSed(std::size_t nos, const std::vector<int>& linhas,
                      const std::function<TResultadoEspacialMS(int linha)>& le,
                      const std::function<bool(int linha)>& avanca, const std::vector<TClausulaSed>& clausulas,
                      bool porFormula, std::size_t classes, std::vector<double>& probabilidade);

// The probability table of the result window: X, Y, PROBABILIDADE, NO, one
// row per node (1-based).
void GravaProbabilidadeSed(const QString& arquivo, const std::vector<double>& x, const std::vector<double>& y,
                           const std::vector<double>& probabilidade);
