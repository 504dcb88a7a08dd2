// The near-field results of one outfall (its rows of CAMPOPROXIMO.CDS) with
// the derived values: calendar time, current speed, jet velocity at the
// ports, and the cloud cover and dew point of each time. Written either as
// the table of the result window or as the tab-separated text file the
// graph program plots (22 columns, radiation in W/m2 in both).
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// What the reader takes of the model row and of the outfall row.
struct TDadosCampoProximo {
    int mtlid = 0;
    QDateTime dataInicial;      // MTLDATAINICIAL
    double instanteInicial = 0; // the model's initial instant, s
    int tipoPontoOrvalho = 1, tipoCobNebulosa = 1;
    QVariant pontoOrvalho, cobNebulosa; // constants
    double intPontoOrvalho = 0, intCobNebulosa = 0;
    int difusores = 0, orificiosPorDifusor = 0;
    double diametroOrificio = 0;
};

// Raises "O arquivo … não foi encontrado" without the file in `dir`.
// Returns the outfall's row count.
int LeResultadoCampoProximo(const QString& dir, const QString& destino, int emiid, bool comoTexto,
                            const TDadosCampoProximo& dados);

// The radiation of the results file (cal/(cm2 h)) in W/m2.
constexpr double kRadiacaoParaWm2 = 11.622;
