// Series of chosen mesh nodes rebuilt from the stored spatial results ("M"
// files, one per output time), with the quantities of the station series.
#pragma once

#include "SeriesContexto.h"
#include "VelocidadeVertical3D.h"

#include <QString>
#include <QStringList>

#include <vector>

// The choices of one call.
struct ArgumentosSeriesNodais {
    bool is2DH = true;          // 2DH results; else the velocities of the chosen 3D level or depth
    bool comMeioPoroso = false; // porous-layer depth, no dry rule
    bool usaRN = false;         // elevation + diferencaRN
    bool comOndas = false;      // wave values and the wave effect in the stress
    ModoSaidaSerie modoSaida = ModoSaidaSerie::Tabela;
    int numPontosVertical = 2; // MDHNUMPONTOSVERTICAL (3D)
    double diferencaRN = 0;
    double anguloSecao = kSemSecao;
};

// The nodes and times of the result page.
struct SelecaoSeriesNodais {
    QStringList nos;                             // node numbers as listed (grid order)
    std::vector<double> tempos;                  // output times of the time list (s), row by row
    QStringList textosTempos;                    // the same times as the list shows them
    std::vector<int> selecionadas;               // selected rows of the time list
    const EscolhaVertical3D* vertical = nullptr; // the 3D level or depth (3D only)
};

// Writes the series of the listed nodes over the chosen times (exactly the
// selected rows, every row when fewer than two are selected) to `arquivo`,
// replacing it, and returns the number of times used less one. Each spatial
// file is opened once and read forward (nodes by increasing number). A
// missing or unreadable file, or Cancel in the wait window, ends the pass;
// what was collected is written, then the failure is thrown.
int ReconstituiSeriesNodais(const QString& arquivo, const SelecaoSeriesNodais& selecao,
                            const ArgumentosSeriesNodais& argumentos, const ContextoSeries& contexto);
