// The series graphs of a sediment run in the graph program: the curves of
// the time series (per point, formula or class, variable) with their data
// columns, names, colours and symbols, the section discharge graphs, and the
// drawing with its page, legend and axes.
#pragma once

#include "SeriesSed.h"

#include <QString>
#include <QStringList>

#include <vector>

class TGrapher;

// What the graph dialog chose.
struct TOpcoesGraficoSed {
    bool secao = false; // "Vazão em uma seção", else "Séries Temporais"
    bool nos = false;   // node list, else stations
    int tempo = 0;      // time axis: 0 s, 1 h, 2 days, 3 date
    bool deltaH = true, deltaZ = false, modulo = false, qx = false, qy = false;
    std::vector<int> formulas; // ticked formula codes, in the dialog's order
    std::vector<int> classes;  // ticked classes (0-based in the class list)
    int formatoY = 1;          // 0 exponential, 1 decimal, 2 compact
    int digitos = 2;
};

// The formula codes in the order of the dialog's boxes, and their labels.
const std::vector<int>& OrdemFormulasGraficoSed();
QString RotuloFormulaGraficoSed(int codigo);

// One curve: name, data columns, colour (a BGR integer) and symbol index.
struct TCurvaSed {
    QString nome;
    int xCol = 1, yCol = 2;
    int cor = 0, simbolo = 0;
};
// The colour of colour counter w (30 colours, wrapping) and the symbol of
// curve c (from 1; 38 symbols, wrapping), as the graph program takes them.
int CorGraficoSed(int w);
int SimboloGraficoSed(int c);

// The curves of a time-series graph of the points `rotulos` (" :A", " :Nó 17").
std::vector<TCurvaSed> CurvasSerieSed(const TModeloSerieSed& m, const QStringList& rotulos, const TOpcoesGraficoSed& o);
// The discharge columns of a section graph of n points: per ticked formula
// (one sediment) or per ticked class and then the total.
std::vector<TCurvaSed> CurvasSecaoSed(const TModeloSerieSed& m, int pontos, const TOpcoesGraficoSed& o);

// The graph of the data file `arquivo` (rows `linhas`), the time range of
// the axis (s) and the day number of time 0; `titulo` is the section
// graph's title. Raises "O Programa Grapher não esta instalado.".
void DesenhaGraficoSerieSed(TGrapher& app, const QString& arquivo, const TModeloSerieSed& m, const QStringList& rotulos,
                            const TOpcoesGraficoSed& o, int linhas, double tempoInicial, double inicio, double fim,
                            const QString& titulo);
