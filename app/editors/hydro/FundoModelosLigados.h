// The bed change of the sediment models linked to a hydrodynamic model, as
// its result pages add it to the depths: the non-cohesive model's (for the
// model's formula) and the cohesive model's, per node at any time and per
// station. Nothing is added unless the model computes the bed evolution
// (its coupled-sediment box "Computa Evolução Morfológica do Fundo").
#pragma once

#include "SeriesContexto.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TResultMSCoesivo;
class TResultModSed;
namespace corvane {
class SqlDataset;
}

// The linked models named by a hydrodynamic model's row.
struct TModelosFundo {
    bool comEvolucao = false; // MDHCOMTOLVIK = 1
    int32_t msdid = 0;        // MSDID, the non-cohesive model (0: none)
    int32_t formula = 0;      // MDHFORMULATOLVIK, its formula
    int32_t mt2id = 0;        // MDHMT2ID_MSEDCOESIVO, the cohesive model (0: none)
};
// From the current record of the model dataset.
TModelosFundo ModelosFundo(corvane::SqlDataset& tblHidro);

// The two readers of one result task: made once, asked in time order.
class TFundoLigado {
public:
    explicit TFundoLigado(const TModelosFundo& m);
    ~TFundoLigado();
    TFundoLigado(const TFundoLigado&) = delete;
    TFundoLigado& operator=(const TFundoLigado&) = delete;

    // Each model's bed change at t (zeros for a model not linked).
    void noTempo(double t, std::vector<double>& naoCoesivo, std::vector<double>& coesivo);
    // Adds both to `variacao` (one value per node).
    void soma(double t, std::vector<double>& variacao);

private:
    std::unique_ptr<TResultModSed> fNaoCoesivo;
    std::unique_ptr<TResultMSCoesivo> fCoesivo;
    std::vector<double> fA, fB;
};

// What the writers' contexts take: empty functions when the model does not
// compute the bed evolution.
std::function<void(double t, std::vector<double>& variacao)> VariacaoFundoLigada(const TModelosFundo& m);
// A station's series: the non-cohesive model's sampled every
// MSDINTTEMPORESULTTEMP from MSDTEMPOINICIAL, the cohesive model's every
// MT2INTTEMPORESULTTEMP from MT2TEMPOINICIALSIMULACAOTRANSP.
std::function<std::vector<SerieFundoEstacao>(int numero)> SeriesFundoLigadas(const TModelosFundo& m);
