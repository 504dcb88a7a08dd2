// The ocean-model extraction run: the chosen variables of a described
// dataset over a box of rows and columns, a depth range and a period, read in
// requests of about 1200 values (up to seven attempts each) and written as
// one tab-separated file, one line per time step and grid point with every
// variable's columns. Later variables are joined to the file by re-reading
// an auxiliary copy line by line, so only one request is held in memory.
// Its tests run it through netCDF-C's DAP client against a small OPeNDAP
// (DAP2) server on the loopback interface, not against the real data server.
#pragma once

#include "LeitorHycom.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace corvane::netcdf {

struct PedidoHycom {
    int latitude1 = 0, latitude2 = 0;   // rows, any order
    int longitude1 = 0, longitude2 = 0; // columns, any order
    int profundidade1 = 0, profundidade2 = 0;
    QDate inicial, final;
    std::vector<VariavelHycom> variaveis; // ticked, in list order
    int fuso = -3;
    QString arquivo;
    QString rascunho; // folder of the auxiliary copy (the output's when empty)
};

// What the window sees of a run.
struct AcompanhamentoHycom {
    std::function<void(int total)> inicio;   // the number of requests
    std::function<void()> avanca;            // after each request
    std::function<bool()> cancelado;         // asked after each request
    std::function<void(const QString&)> log; // each failed attempt
};

// The checks of the period that need no question: "A data inicial deve ser
// menor que a data final" and "Data Inicial ou final fora do intervalo do
// arquivo selecionado."; empty when the period is accepted. `ultimoTempo` is
// the last time of the axis read with the description.
QString verificaPeriodoHycom(int entry, const QDate& inicial, const QDate& final, const QDateTime& ultimoTempo);

// Time steps per request for a box of `cells` values per step.
int passosPorPedido(long long cells);

// The header line of the output (no line end).
QString cabecalhoHycom(const PedidoHycom& pedido, const std::vector<double>& profundidades);

// The run. Raises "Não há dados no período escolhido." (nothing written), the
// open failure of a dataset, and after seven failed attempts of one request
// the text of its log line (the output as before that variable).
void extraiHycom(const LeitorHycom& descricao, const PedidoHycom& pedido, const AcompanhamentoHycom& acompanha);

} // namespace corvane::netcdf
