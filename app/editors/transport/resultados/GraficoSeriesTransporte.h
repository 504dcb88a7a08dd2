// The series graphs of the transport editor in the graph program: the line
// series of stations or nodes read from a series file (columns 1 to 4 the
// time in seconds, hours, days and date, then each station's or node's
// values), their colours, symbols and names, the legend and the axes.
#pragma once

#include "Substancias.h"

#include <QString>
#include <QStringList>

#include <vector>

class TGrapher;
namespace corvane {
class GraphDocument;
class GraphGraph;
} // namespace corvane

// What a series graph draws.
struct TPedidoGraficoSeries {
    int tipoModelo = 0;
    QString arquivo;     // the series file
    int indiceTempo = 1; // time axis: 0 seconds, 1 hours, 2 days, 3 date and time
    // The variables of kinds 0 and 20.
    bool concentracao = true, deltaH = false, deltaZ = false, idade = false;
    // Water-quality kinds: every enabled item with its substance, and which are checked.
    QStringList itens;
    std::vector<TTipoSubstancia> substancias;
    std::vector<bool> marcados;
    // One label per station or node, in the file's order: the trimmed
    // station name, or "Nó " + the node number.
    QStringList rotulos;
    int formatoNumero = 1; // vertical axis: 0 exponential, 1 decimal, 2 compact
    double digitos = 2;
    int linhas = 0; // time rows of the file
};

// The export options of the check boxes and the time axis: 1 concentration,
// 2 Delta-H, 32 Delta Z; the water age 4 (seconds), 8 (hours) or 16 (days,
// also for date and time).
int OpcoesGraficoSeries(const TPedidoGraficoSeries& p);

// The file column of station (or node) i (1-based) for variable k of the
// kind: kinds 0 and 20 count their checked-or-not columns (concentration,
// Delta-H, Delta Z for 20; concentration and water age for 0 with age);
// water quality: enabled item `item` (0-based).
int ColunaSerieTransporte(int tipoModelo, bool comIdade, int i, int variavel, int numItens);

// The colour (BGR integer) of a water-quality substance (the k-th series of
// kinds 0 and 20 take `CoresSeries`), and the unit text of the substance.
int CorSubstancia(TTipoSubstancia s);
QString UnidadeSubstancia(TTipoSubstancia s);

// The symbol index of the i-th station or node (1-based; from row 39 the
// rows 1 to 38 come round again).
int SimboloLinha(int i);

// Columns of a legend of `entradas` entries: Round(min(3, (n - 1) / 4 + 1)),
// halves to even.
int ColunasLegendaSeries(int entradas);

// Node numbers in ascending numeric order (nodes of seven digits and more
// included), repeated ones once.
std::vector<int> OrdenaNos(std::vector<int> nos);

// One line series: the first makes the graph (`graph` set, `feito` true),
// the others are added to it.
void AdicionaSerieGrapher(const QString& arquivo, const QString& nome, int colunaX, int colunaY, int cor, int simbolo,
                          int frequencia, bool& feito, corvane::GraphDocument& doc, corvane::GraphGraph*& graph);

// The legend "L1" with its title, its columns and entries, placed below the graph.
void LegendaSeries(corvane::GraphGraph& graph, const QString& titulo);
// The axes: titles (14, centred, mode 1), date labels for the date axis
// (indiceTempo 3), the vertical number format and digits, the plots unclipped.
void EixosSeries(corvane::GraphDocument& doc, corvane::GraphGraph& graph, int indiceTempo, const QString& tituloY,
                 int formatoNumero, double digitos);

// The whole graph of a series file in a new plot document of `app`; the
// program shown at the end. Raises "O Programa Grapher não esta instalado."
// when the program cannot be reached.
void DesenhaGraficoSeries(TGrapher& app, const TPedidoGraficoSeries& p);
