/*
 * Gathers the bed change that the linked sediment models add to a hydrodynamic result.
 * ModelosFundo reads the links from the model's row, and the two builders turn them into
 * functions: one adds the change per node at a time, the other returns the series of a station.
 * The per-node function goes through TFundoLigado, which holds a reader for each model.
 */
#include "FundoModelosLigados.h"

#include "SchemaColumns.h"
#include "SqlDataset.h"
#include "TADOQueryZv.h"
#include "TResultMSCoesivo.h"
#include "TResultModSed.h"
#include "TdmKqz.h"

#include <algorithm>

TModelosFundo ModelosFundo(corvane::SqlDataset& t)
{
    TModelosFundo m;
    // Without a current record the defaults stand: no evolution and no ids, for which both
    // builders return empty functions.
    if (!t.Active() || t.IsEmpty())
        return m;
    m.comEvolucao = t.FieldByName(col::MODELOHIDRODINAMICO::MDHCOMTOLVIK).AsString().trimmed() == QLatin1String("1");
    m.msdid = t.FieldByName(col::MODELOHIDRODINAMICO::MSDID).AsInteger();
    m.formula = t.FieldByName(col::MODELOHIDRODINAMICO::MDHFORMULATOLVIK).AsInteger();
    m.mt2id = t.FieldByName(col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO).AsInteger();
    return m;
}

TFundoLigado::TFundoLigado(const TModelosFundo& m)
    : fNaoCoesivo(std::make_unique<TResultModSed>(m.msdid, m.formula)),
      fCoesivo(std::make_unique<TResultMSCoesivo>(m.mt2id))
{
}

TFundoLigado::~TFundoLigado() = default;

void TFundoLigado::noTempo(double t, std::vector<double>& naoCoesivo, std::vector<double>& coesivo)
{
    fNaoCoesivo->NoTempo(t, naoCoesivo);
    fCoesivo->NoTempo(t, coesivo);
}

void TFundoLigado::soma(double t, std::vector<double>& variacao)
{
    // Both buffers restart at zero on each call, so nothing of the previous time is added again.
    fA.assign(variacao.size(), 0.0);
    fB.assign(variacao.size(), 0.0);
    noTempo(t, fA, fB);
    // A buffer shorter than `variacao` counts as 0 for the nodes it lacks.
    for (std::size_t k = 0; k < variacao.size(); ++k)
        variacao[k] += (k < fA.size() ? fA[k] : 0.0) + (k < fB.size() ? fB[k] : 0.0);
}

std::function<void(double, std::vector<double>&)> VariacaoFundoLigada(const TModelosFundo& m)
{
    if (!m.comEvolucao || (m.msdid <= 0 && m.mt2id <= 0))
        return {};
    // The returned function shares ownership of the readers, so they live as long as any copy of
    // it, and the copies use the same buffers.
    auto fundo = std::make_shared<TFundoLigado>(m);
    return [fundo](double t, std::vector<double>& variacao) { fundo->soma(t, variacao); };
}

namespace {

// Start and station interval of the cohesive model's row.
SerieFundoEstacao amostragemCoesiva(int32_t mt2id)
{
    SerieFundoEstacao s;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MT2TEMPOINICIALSIMULACAOTRANSP,MT2INTTEMPORESULTTEMP "
                                                       "FROM MODELOTRANSPORTE2DH WHERE MT2ID = :MT2ID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2id, ftInteger);
    q.Open();
    if (!q.Eof()) {
        s.t0 = q.Fields(0).AsFloat();
        s.dt = q.Fields(1).AsFloat();
    }
    return s;
}

} // namespace

std::function<std::vector<SerieFundoEstacao>(int)> SeriesFundoLigadas(const TModelosFundo& m)
{
    if (!m.comEvolucao || (m.msdid <= 0 && m.mt2id <= 0))
        return {};
    SerieFundoEstacao naoCoesiva, coesiva;
    if (m.msdid > 0) {
        const TResultModSed::Linha l = TResultModSed::LeLinha(m.msdid, m.formula);
        naoCoesiva.t0 = l.inicio;
        naoCoesiva.dt = l.intervaloTemporal;
    }
    if (m.mt2id > 0)
        coesiva = amostragemCoesiva(m.mt2id);
    // Start and interval were read once above; the values are read at each call, for the station
    // asked.
    return [m, naoCoesiva, coesiva](int numero) {
        std::vector<SerieFundoEstacao> series;
        if (m.msdid > 0) {
            series.push_back(naoCoesiva);
            LeSerieEstacaoModSed(m.msdid, m.formula, numero, series.back().valores);
        }
        if (m.mt2id > 0) {
            series.push_back(coesiva);
            LeSerieHCORREstacao(m.mt2id, numero, series.back().valores);
        }
        return series;
    };
}
