// Rates per unit area at the mesh nodes, varying in time: the precipitation,
// evaporation and infiltration of the hydrodynamic model, each the sum of a
// general input (none, uniform or at stations) and an input at chosen nodes.
// Stored in mm/h, delivered in m/s. Precipitation and evaporation are taken
// as magnitudes (the engine works with P - E).
#pragma once

#include "CodigosControle.h"

#include "Substancias.h"
#include "TInfEmNos.h"

#include <memory>

class TFluxosNos {
public:
    TFluxosNos(const TNosMalha& Malha, const TParamInfEmNos& geral, const TParamInfEmNos& especifico);
    virtual ~TFluxosNos() = default;
    TFluxosNos(const TFluxosNos&) = delete;
    TFluxosNos& operator=(const TFluxosNos&) = delete;

    // Brings both inputs to tempoModelo, each on its own time origin, and sums them.
    void Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido, int passoTempoDado = -1);
    // Places both inputs at the start of a transport run, then sums them.
    void Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo);
    bool DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const;

    const std::vector<double>& Valor() const { return fValor; }
    const TInfEmNos& geral() const { return *fgeral; }
    const TInfEmNos& especifico() const { return *fespecifico; }

protected:
    // Applied to the node values after every sum.
    virtual void ConsideraModulo() {}
    void soma();

    std::vector<double> fValor;
    std::unique_ptr<TInfEmNos> fespecifico;
    std::unique_ptr<TInfEmNos> fgeral;
};

// The tables and columns of a flux's stations, series and chosen nodes.
struct TNomesFluxo {
    QString chave; // the flux's key column
    QString estacoes, estacaoId, estacaoNome, estacaoX, estacaoY, estacaoTaxa;
    QString uniforme, uniformePasso, uniformeTaxa; // the uniform series
    QString serieEstacoes, serieEstacoesPasso, serieEstacoesTaxa;
    QString nos, noId, noTaxa; // the chosen nodes
    QString serieNos, serieNosPasso, serieNosTaxa;
    QString juncaoComprimento; // "LEFT": stations without samples count 0
};
// The queries of flux `id` for its two inputs.
void DefineConsultasFluxo(const TNomesFluxo& nomes, int id, TParamInfEmNos& geral, TParamInfEmNos& especifico);

// The control codes of the hydrodynamic model's flux checks: the interval
// of a variable flux and its power, for the evaporation (22, 23, 39, 40), the
// precipitation (25, 26, 41, 42) and the infiltration (28, 29, 43, 44).
inline constexpr auto kControlesFluxosMH = TabelaControles(22, 23, 25, 26, 28, 29, 39, 40, 41, 42, 43, 44);

// The codes and names of a hydrodynamic flux's checks.
struct TVerificacaoFluxo {
    const char* nome; // in the messages
    int ctrlIntervalo21, ctrlIntervalo23;
    int codIntervalo, codCobertura;
    int ctrlPotencia13, ctrlPotencia23;
    int codNegativoGeral, codNegativoEspecifico; // 0: no negative-rate check
};

// A flux of the hydrodynamic model from its FLUXOSPORAREA row of one type.
class TFluxosNosMH : public TFluxosNos {
public:
    TFluxosNosMH(const TNosMalha& Malha, int mdhid, int fluTipo, double tempoInicial, TVerificacaoFluxo codigos);
    // The pre-run checks through the model's condition test.
    void Verifica(TModelo& modelo) const;
    int32_t FLUID() const { return fFluid; }

private:
    struct Linha {
        TParamInfEmNos geral, especifico;
        int fluid = 0;
    };
    TFluxosNosMH(const TNosMalha& Malha, const Linha& l, TVerificacaoFluxo codigos);
    static Linha leParametros(int mdhid, int fluTipo, double tempoInicial);
    bool temNegativo(const TInfEmNos& in) const;

    int32_t fFluid;
    TVerificacaoFluxo fCodigos;
};

class TPrecipitacao : public TFluxosNosMH {
public:
    TPrecipitacao(const TNosMalha& Malha, int mdhid, double tempoInicial);

protected:
    void ConsideraModulo() override;
};

class TEvaporacao : public TFluxosNosMH {
public:
    TEvaporacao(const TNosMalha& Malha, int mdhid, double tempoInicial);

protected:
    void ConsideraModulo() override;
};

class TInfiltracao : public TFluxosNosMH {
public:
    TInfiltracao(const TNosMalha& Malha, int mdhid, double tempoInicial);
};

// The control codes of a substance's infiltration checks, its slot added to
// each base: zero rates at specific nodes, the interval of a uniform and of
// a station variable series.
inline constexpr int kControleInfiltracaoNosSlot = 230;
inline constexpr int kControleInfiltracaoUniformeSlot = 170;
inline constexpr int kControleInfiltracaoEstacoesSlot = 150;

// The infiltration of one substance into a 2DH transport or water-quality
// model, from its INFILTRACAOMT row (rates as stored, times conv).
class TInfiltracaoMQA : public TFluxosNos {
public:
    TInfiltracaoMQA(const TNosMalha& Malha, int mt2Id, TTipoSubstancia subst, double tempoInicial, double conv);
    // The checks; subst the substance index of the messages and controls,
    // qualidade: the model is a water-quality model (the messages name the
    // substance).
    void Verifica(TModelo& modTransp, int subst, bool qualidade) const;
    int32_t INFID() const { return fInfid; }

private:
    struct Linha {
        TParamInfEmNos geral, especifico;
        int infid = 0;
    };
    TInfiltracaoMQA(const TNosMalha& Malha, const Linha& l, TTipoSubstancia subst);
    static Linha leParametros(int mt2Id, TTipoSubstancia subst, double tempoInicial, double conv);

    int32_t fInfid;
    TTipoSubstancia fSubst;
};
