// Series of 2DH stations rebuilt from their stored series files ("E2D"),
// with the water column, unit discharges, bottom stress, wave values and
// the discharge through a section through the stations.
#pragma once

#include "SeriesContexto.h"

#include <QString>

// The choices of one call.
struct ArgumentosSeriesEstacoes {
    bool comMeioPoroso = false;     // the porous-layer depth replaces the plain depth, no dry rule
    bool usaRN = false;             // the worksheet's elevation gets diferencaRN
    bool textoGrapher = false;      // worksheet (else the client-dataset table)
    bool comOndasNaTensao = false;  // accepted; the wave effect follows the station file
    double diferencaRN = 0;         // MALDIFERENCARN
    double anguloSecao = kSemSecao; // section direction, radians counter-clockwise from X
};

// Writes the series of the stations, in array order, to `arquivo`, replacing
// it, and returns the number of data rows of the last station.
// numColunasOnda gets 0 without wave fields, 3 with DPO, ATO, UBM, 4 with
// TP too. In the worksheet the stations are paired by time; a station
// without a row at a time leaves its cells empty.
// Throws: a missing station file ("O arquivo com os resultados da estação
// não foi encontrado."), a station outside its element; an unreadable one
// asks whether to rebuild it and then ends with EAbort. Nothing is written
// when it throws.
int ReconstituiEstacoesTemporais(const QString& arquivo, const TEstacaoArray& estacoes,
                                 const ArgumentosSeriesEstacoes& argumentos, int& numColunasOnda,
                                 const ContextoSeries& contexto);
