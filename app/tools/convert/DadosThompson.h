// The Thompson filter window's four datasets: the series, the periods to
// zero, the response curve and the filtered series, as tables of a private
// in-memory base that the window's grids show and edit. The time columns
// ("@TEMPO@", "@TEMPOCONV@", "@DATAHORA@") are computed for the chosen unit
// when the series are written, as calculated fields would be.
#pragma once

#include "FiltroThompson.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <memory>
#include <optional>
#include <vector>

namespace corvane::convert {

// How the time columns read: the unit, the interval and the start date
// (days from 1899-12-30) when one is set.
struct TempoThompson {
    EixoTempo unidade = EixoTempo::Segundos;
    double dt = 0;
    std::optional<double> dataInicial;
    QString formatoDataHora; // the display format of "@DATAHORA@"
};

class TDadosThompson {
public:
    TDadosThompson();
    ~TDadosThompson();
    TDadosThompson(const TDadosThompson&) = delete;
    TDadosThompson& operator=(const TDadosThompson&) = delete;

    TADOQueryZv& serie() { return *serie_; }
    TADOQueryZv& periodos() { return *periodos_; }
    TADOQueryZv& resposta() { return *resposta_; }
    TADOQueryZv& filtrada() { return *filtrada_; }

    // Rewrites the series (and the filtered series, when given) with their
    // time columns for `tempo`, and opens them again on their first rows.
    void escreveSerie(const SerieThompson& serie, const TempoThompson& tempo);
    void escreveFiltrada(const SerieThompson& serie, const ResultadoThompson& r, const TempoThompson& tempo);
    void escreveResposta(const ResultadoThompson& r);

    // The periods in row order (an empty period counts as 0); a pending edit
    // is posted first.
    std::vector<double> valoresPeriodos();
    void acrescentaPeriodos(const std::vector<double>& periodos);
    void removePeriodos();

    // The names of the value fields: "@VALOR1", "@VALOR2", ...
    static QString campoValor(std::size_t coluna);

private:
    void recria(const QString& tabela, const QStringList& colunas);
    TADOConnectionZV base_;
    std::unique_ptr<TADOQueryZv> serie_, periodos_, resposta_, filtrada_;
};

} // namespace corvane::convert
