// The time-series graph of 1D transport stations or sections in the graph
// program, drawn from the exchange file the export wrote: one series per
// ticked value type and station (or section), on the column the output
// column list gives it, with the substance's colour and unit, the row's
// symbol, the legend and the time axis.
#pragma once

#include "ColunasSaidaTransp1D.h"
#include "GraficoGrapher.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

class TGrapher;

// One item of the value-type list: its caption, its substance's code
// letter, and its state in the list.
struct TItemTipoValor1D {
    QString descricao;
    QChar codigo;
    bool habilitado = true;
    bool marcado = false;
};

// The colour and the unit text of a water-quality series by its code
// letter (128 and " (mg/L)" for a code without its own).
int CorSubstanciaTransp1D(QChar codigo);
QString UnidadeSubstanciaTransp1D(QChar codigo);

// What the graph draws.
struct TPedidoGraficoTransp1D {
    QString arquivo;                     // the exchange file
    bool porSecao = false;               // sections (else stations)
    TOpcoesSaida1D opcoes;               // kind and calculation choices; `idade` the generic water age
    std::vector<TItemTipoValor1D> itens; // the water-quality kinds' value types
    bool concentracao = true;            // "Concentração" ticked: the y axis' title
    QStringList nomes;                   // stations in list order, or the sections sorted
    int tipoTempo = 1;                   // time axis: 0 seconds, 1 hours, 2 days, 3 date and time
    int linhas = 0;                      // what the export returned (symbol spacing)
    double tempoInicial = 0;             // MT1TEMPOINICIAL
};

// The series the graph draws, in order: name, columns and colour. A
// ticked type that is disabled, or that the file has no column for, draws
// nothing.
struct TSerieTransp1D {
    QString nome;
    int x = 0, y = 0;
    int cor = 0;
    int linha = 0; // the station's or section's row (from 1): its symbol
};
std::vector<TSerieTransp1D> SeriesGraficoTransp1D(const TPedidoGraficoTransp1D& p);

// Draws the graph in a new document of the graph program (raises "O
// Programa Grapher não esta instalado." when it is missing). `poe` puts the
// page's properties (tests fail one to take the set-up methods).
void GraficoGrapherTransp1D(TGrapher& app, const TPedidoGraficoTransp1D& p, const TPoePropriedade& poe = {});
