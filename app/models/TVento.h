// Wind: the station-or-node input with a direction per node. A model's wind
// is a pair (the general wind and the wind at chosen nodes) read from its
// VENTO row. The hydrodynamic model takes it as a surface stress per node
// (current and previous, with a speed-dependent drag coefficient), the
// wave-generation model as the mean speed and direction over a window, the
// water-quality models as the summed intensity.
#pragma once

#include "CodigosControle.h"

#include "TInfEmNos.h"

#include <memory>

// The check queries of one wind (":VALOR" a float); empty when its kind has none.
struct TConsultasVerificacaoVento {
    QString intensidadeMenor; // rows whose intensity is below VALOR
    QString intensidadeMaior; // rows whose intensity is above VALOR
    QString direcaoNegativa;  // rows with a negative stored direction
};

class TVento : public TInfEmNos {
public:
    TVento(const TNosMalha& Malha, const TParamInfEmNos& p, double Cw, TConsultasVerificacaoVento consultas);

    // Sinal "<" compares below, any other sign above; the sign chooses one of
    // two fixed query texts and never becomes SQL.
    bool ComparaIntensidadeCom(const QString& Sinal, double Valor) const;
    bool ExisteIntensidadeMenorQue(double Valor) const { return ComparaIntensidadeCom(QStringLiteral("<"), Valor); }
    bool ExisteIntensidadeMaiorQue(double Valor) const { return ComparaIntensidadeCom(QStringLiteral(">"), Valor); }
    bool ExisteDirNegativa(double AnguloNorteX) const;

    // Per node the means over [tempo - duracao, tempo] of u = W cos(angle),
    // v = W sin(angle) and of their squares (trapezoidal rule over the
    // series samples); instantaneous values for fixed kinds.
    void MediaNoIntervalo(const TNosMalha& Malha, double tempo, double duracao, double T0);
    const std::vector<double>& MediaU() const { return fMediaU; }
    const std::vector<double>& MediaV() const { return fMediaV; }
    const std::vector<double>& MediaU2() const { return fMediaU2; }
    const std::vector<double>& MediaV2() const { return fMediaV2; }

    double fCw;
    uint8_t TipoDirecaoVento() const { return fTipoDirecao; }

private:
    bool existeLinha(const QString& sql, std::optional<double> valor) const;

    TConsultasVerificacaoVento fConsultas;
    std::vector<double> fMediaU, fMediaV, fMediaU2, fMediaV2, fP0, fQ0;
};

// Drag coefficient of a wind speed (m/s) with calibration Cw, capped at
// 0.00275, and the stress over the water density (m2/s2).
double CoeficienteArrasto(double Cw, double W);
double TensaoVento(double Cw, double W, double rhoAr, double rhoAgua);

// The pair of winds of a model.
class TVentos {
public:
    virtual ~TVentos() = default;
    TVentos(const TVentos&) = delete;
    TVentos& operator=(const TVentos&) = delete;

    // General plus node-specific intensity at every node, and at one node.
    const std::vector<double>& intensidade();
    double valorNo(int no) const;
    bool DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const;
    void Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo);

    const std::vector<double>& TSX() const { return fTsx; }
    const std::vector<double>& TSY() const { return fTsy; }
    const std::vector<double>& TSX1() const { return fTsx1; }
    const std::vector<double>& TSY1() const { return fTsy1; }
    TVento& geral() { return *fgeral; }
    TVento& especifico() { return *fespecifico; }
    int32_t VenID() const { return fVenID; }

    // The queries of wind venid, for its general and node-specific winds.
    static void DefineConsultas(int venid, TParamInfEmNos& geral, TParamInfEmNos& especifico,
                                TConsultasVerificacaoVento& vGeral, TConsultasVerificacaoVento& vEspecifico);

protected:
    // coluna: "MDHID" or "MGOID".
    TVentos(const TNosMalha& Malha, const QString& coluna, int id, double tempoInicial);
    // Previous stress := current; current := the winds' stress.
    void CalculaTensao(double rhoAr, double rhoAgua);

    std::vector<double> fTsx1, fTsy1, fTsx, fTsy;
    int32_t fVenID = 0;
    std::unique_ptr<TVento> fespecifico;
    std::unique_ptr<TVento> fgeral;
    std::vector<double> fIntensidade;
};

// The control codes of the hydrodynamic model's wind checks: the general
// wind's interval by its kind (18 uniform, 19 stations, 20 otherwise; 19 and
// 20 for the specific wind) and the drag calibration (47).
inline constexpr auto kControlesVentoMH = TabelaControles(18, 19, 20, 47);

// The hydrodynamic model's wind.
class TVentoMH : public TVentos {
public:
    TVentoMH(const TNosMalha& Malha, int mdhid, double tempoInicial, double rhoAr, double rhoAgua);
    // The per-step retrieval; the stress is recomputed only when a wind varies.
    void Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido);
    // The retrieval of the editor at a chosen time: both winds, then the stress.
    void RecuperaEditor(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido);
    // The pre-run checks through the model's condition test.
    void Verifica(TModelo& hidro, const TNosMalha& Malha);

private:
    double fRhoAr, fRhoAgua;
};

// The wave-generation model's wind: mean speed and direction over a window.
class TVentoMO : public TVentos {
public:
    TVentoMO(const TNosMalha& Malha, int mgoid, double tempoInicial);
    void Recupera(const TNosMalha& Malha, double tempo, double duracao, double TempoInicialModelo);
    const std::vector<double>& velMedia() const { return fvelMedia; }
    const std::vector<double>& angMedia() const { return fangMedia; }

private:
    std::vector<double> fvelMedia, fangMedia;
};
