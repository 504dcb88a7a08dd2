// Occurrence percentages of the 2DH and 3D result pages: for every mesh node,
// the share of the chosen output times at which a condition on the computed
// fields held.
#pragma once

#include "AvaliaClausulas.h"
#include "ResultadoTempo.h"
#include "VelocidadeVertical3D.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The rows of a time list of `numLinhas` rows that a pass uses: every row when
// fewer than two are selected, else exactly the selected ones, in list order.
std::vector<int> LinhasEscolhidas(int numLinhas, std::vector<int> selecionadas);

// What the pass needs of the model and the window.
struct ContextoOcorrencia {
    QString pastaResultados;                     // the model's results folder
    double rhoG = 9810;                          // water density × gravity of the mesh
    bool comOndas = false;                       // the model includes wave effects
    std::vector<double> tempos;                  // output times of the chosen rows, seconds
    const EscolhaVertical3D* vertical = nullptr; // 3D results: the level or depth; null in 2DH
    // Adds to `variacao` (one value per node) the bed change of the linked
    // sediment models at t; empty when the bed is fixed.
    std::function<void(double t, std::vector<double>& variacao)> variacaoFundo;
    // Wave-generation results at t, for result files without wave columns;
    // empty when no wave-generation model is linked.
    std::function<void(double t, CamposOnda& ondas)> ondasGeracao;
    std::function<void(double t)> avancaTempo; // the wait window's step
    std::function<bool()> cancelado;           // asked after every node
};

// The fields of the last time read and the percentages per node.
struct ResultadoOcorrencia {
    std::vector<double> U, V, E, P;
};

// Counts, for every node, the chosen times at which the clauses hold, joined
// left to right without precedence (A OR B AND C is (A OR B) AND C), and
// turns the counts into percentages of the number of chosen times. `h` and
// `rugosidade` are the mesh depth and roughness per node. A dry node (column
// h + E + bed change ≤ 0) has U = V = 0, modulus and stress 0, and keeps the
// wave values of the previous time. No clause gives 0 everywhere. A missing
// result file, an unknown quantity or operator throws.
void CalculaProbabilidadeOcorrencia(const std::vector<ClausulaOcorrencia>& filtros, const std::vector<double>& h,
                                    const std::vector<double>& rugosidade, const ContextoOcorrencia& contexto,
                                    ResultadoOcorrencia& resultado);
