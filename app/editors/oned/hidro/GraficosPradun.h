// The time-series graphs of the 1D hydrodynamic results in the graph
// program, and the numbers of the result map: the symbol of each station or
// section, how often it is drawn, the legend's columns, the quantities with
// their worksheet columns and colours, and the arrow and isoline settings of
// the map.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TGrapher;

// The symbol of the j-th listed station or section (from 1); the table of 38
// symbols starts again after the last one.
int SimboloSerie1D(int j);
// The legend's columns: min(3, round((entries - 1) / 4 + 1)), halves to even.
int ColunasLegenda1D(int entradas);
// The time axis' title by the time choice (0 s, 1 h, 2 days, 3 date).
QString TituloEixoTempo1D(int tipoTempo);

// One quantity of a graph: its series title, its column in a station's or
// section's block of six (from 5) and its line colour (red, green, blue).
struct TQuantidade1D {
    const char* titulo;
    int k;
    int r, g, b;
};
const std::array<TQuantidade1D, 6>& Quantidades1D();

// What a graph draws: the worksheet, the listed stations or sections, the
// checked quantities, the time axis and the worksheet's row count.
struct TPedidoGrafico1D {
    QString planilha;
    QStringList nomes;
    bool porSecao = false;
    std::array<bool, 6> quantidades{true, false, false, false, false, false};
    int tipoTempo = 1;
    int linhas = 0;
    double tempoInicial = 0;
};
// Draws the graph in a new document of the graph program (raises "O
// Programa Grapher não esta instalado." when it is missing).
void GraficoGrapher1D(TGrapher& app, const TPedidoGrafico1D& p);

// ---- the result map

// The isoline quantity of item `item` of "Tipo" (Elevação, Velocidade,
// Vazão, Tensão no fundo, Área Hidráulica, Raio Hidráulico): its column in
// the section table, the index of its range and the grid file's name.
struct TIsolinha1D {
    int coluna;
    int faixa;
    QString arquivoGrade;
};
TIsolinha1D Isolinha1D(int item);

// The arrows of the map: the symbol of the centred set (60 centred on the
// point, 57 with its root there) and the scaling arguments.
int SimboloVetor1D(bool centrada);
struct TEscalaVetor1D {
    int modo;
    double tamanhoMinimo, tamanhoMaximo, valorMinimo, valorMaximo;
    int ultimo = 4;
};
TEscalaVetor1D EscalaVetor1D(bool defineEscala, bool raizQuadrada, double tamanhoMinimo, double tamanhoMaximo,
                             double valorMinimo, double valorMaximo, double velocidadeMaxima);

// The box texts of a map that cannot draw: a constant velocity field (no
// arrows) and a uniform isoline quantity at time `tempo`.
QString TextoCampoConstante1D(double velocidade);
QString TextoIsolinhasUniformes1D(const QString& tempo);
