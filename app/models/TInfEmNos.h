// One time-dependent forcing quantity of a 2DH model delivered as one value
// per mesh node: none, uniform, at stations (spread to the nodes by inverse
// distance) or at chosen nodes, each constant or a time series. A series is
// read sample by sample into a window of three, interpolated by a parabola
// clamped to the window's range. A wind carries a direction per node too.
//
// Built and checked in the window thread (the project connection); the
// retrievals run in the model's worker thread on a connection of their own.
#pragma once

#include "TConsultaAmostra.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMalha;
class TModelo;
class TResultModelo;
class TGeoreferencia;

// Distribution kinds.
namespace TipoDistribuicao {
inline constexpr uint8_t Nenhum = 0;
inline constexpr uint8_t PermanenteUniforme = 11;
inline constexpr uint8_t PermanenteEstacoes = 13;
inline constexpr uint8_t PermanenteNos = 14;
inline constexpr uint8_t VariavelUniforme = 21;
inline constexpr uint8_t VariavelEstacoes = 23;
inline constexpr uint8_t VariavelNos = 24;
} // namespace TipoDistribuicao

// What an input reads of its mesh.
struct TNosMalha {
    int32_t numNos = 0;
    const std::vector<double>* X = nullptr; // metric
    const std::vector<double>* Y = nullptr;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double AnguloNorteX = 0;             // degrees from the x axis to north
    const TGeoreferencia* geo = nullptr; // converts geographic station coordinates
};
TNosMalha NosDaMalha(const TMalha& malha);

// The settings and queries of an input (columns by position):
//  permanent: 0 x, 1 y, 2 value, 3 node number (kind 14), 4 direction (wind);
//    kind 23 adds the station key as the last column;
//  uniform sample (":PASSOTEMPO"): 0 value, 1 direction;
//  varied sample (":PASSOTEMPO"): as the permanent query (kind 23 rows are
//    matched to the stations by the key in the last column);
//  series length: one row per station, column 2 the number of samples;
//  station count: column 0.
struct TParamInfEmNos {
    uint8_t tipo = 0;
    uint8_t tipoDirecao = 0; // wind: 1 azimuth, other: angle from the x axis
    double intervalo = 0;    // between samples, s
    double conv = 1;         // factor on every value read
    double distanciaMinima = 0;
    std::optional<double> potencia; // inverse-distance exponent
    std::optional<double> valorUniforme;
    std::optional<double> anguloUniforme;
    QString sqlPermanente;
    QString sqlVariavelUniforme;
    QString sqlVariavelVariado;
    QString sqlTestVariavelUniforme;
    QString sqlTestVariavelVariado;
    QString sqlTestPermanenteNegativo;
    QString sqlTestVariavelUniformeNegativo;
    QString sqlTestVariavelVariadoNegativo;
    double ajuste = 0; // model time of sample 1
    QString sqlNumeroEstacoes;
};

class TInfEmNos {
public:
    // vento: the input carries a direction per node (degrees as stored,
    // converted by DirVento).
    TInfEmNos(const TNosMalha& Malha, const TParamInfEmNos& p, bool vento = false);
    virtual ~TInfEmNos();
    TInfEmNos(const TInfEmNos&) = delete;
    TInfEmNos& operator=(const TInfEmNos&) = delete;

    // Brings the node values (and directions) to tempoModelo; tempoDecorrido
    // places an empty window, passoTempoDado >= 0 places it at that sample.
    void Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido, double ajuste, int passoTempoDado);
    // Places the window at the start of a transport run on stored currents
    // (cv the run's current reader, following its cycle).
    void Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo);
    // n samples cover n - 1 intervals.
    bool DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const;
    bool ExisteApenas1Estacao() const;
    bool ExisteEstacoesInvalidas(const TNosMalha& Malha) const;
    // The direction in radians counter-clockwise from the x axis, toward
    // which the wind blows, of a stored direction in degrees.
    double DirVento(double AnguloNorteX, double Valor) const;

    uint8_t GetTipo() const { return fTipo; }
    const std::vector<double>& Valor() const { return fValor; }
    const std::vector<double>& Angulo() const { return fAngulo; }
    double IntervaloTempo() const { return fIntervaloTempo; }
    double Ajuste() const { return fAjuste; }
    int32_t NumMaxInf() const { return fNumMaxInf; }
    int32_t PassoTempo() const { return fPassoTempo; }
    const std::optional<double>& Potencia() const { return fPotencia; }
    const TParamInfEmNos& Parametros() const { return fParam; }
    bool Variavel() const;
    // Stations (or, kind 24, chosen nodes) of the permanent query.
    int NumEstacoes() const { return static_cast<int>(xEst.size()); }
    // Empties the window: the next retrieval refills it from the elapsed time.
    void EsvaziaJanela() { fPassoTempo = 0; }

protected:
    bool fVento;
    uint8_t fTipo;
    uint8_t fTipoDirecao;
    int32_t fPassoTempo = 0;
    double fIntervaloTempo;
    int32_t fNumMaxInf = 1000000000;
    std::optional<double> fPotencia;
    double fDistanciaMinima;
    std::vector<double> fValor, fValT1, fValT2, fValT3, fCosDE, fSinDE, fAngulo;
    std::vector<double> pest, xEst, yEst;
    double fConv;
    double fTamCiclo = 0;
    double fAjuste;
    int32_t fPassoTempoInicioCiclo = 0;
    double fAnguloNorteX = 0;
    TParamInfEmNos fParam;

private:
    int componentes() const { return fVento ? 2 : 1; }
    void lePermanente(const TNosMalha& Malha);
    void CalculaNumMaxInf();
    void LeProximoPasso(const TNosMalha& Malha);
    void leAmostraEstacoes(const TNosMalha& Malha);
    void leAmostraNos(int numNos);
    void espalha(const TNosMalha& Malha, double* destino);
    void interpola(int nos, double s, double dt);

    void guardaDirecoes(int nos);

    // Sine and cosine of the window's node directions, oldest first.
    std::vector<double> fSen1, fSen2, fSen3, fCos1, fCos2, fCos3;
    std::vector<std::string> fChaves; // station keys of kind 23
    std::vector<char> fLida;          // stations given in the current sample
    std::unique_ptr<TConsultaAmostra> fQry;
};
