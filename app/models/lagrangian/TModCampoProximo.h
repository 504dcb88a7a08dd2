// The near-field model of a particle model's submarine outfalls: at every
// near-field time and for every outfall, the current at the middle of the
// line, the effluent, the water column and the weather go to the engine's
// plume model (CAMPOPROX); each result is a row of CAMPOPROXIMO.CDS and, with
// a positive discharge, a far-field particle source with its decay.
#pragma once

#include "TInfTemporal.h"
#include "TRadiacaoSolar.h"
#include "TTubulacaoDifusora.h"

#include <QDateTime>
#include <QVariant>

#include <memory>
#include <vector>

class ModeloParticulas;
class TCampoVelocidade;
class TFonteLagrangeano;
class TLocal;
class TMalha;

// What the particle model row gives the near-field model.
struct TParamCampoProximo {
    int mtlid = 0;
    QDateTime dtInic;          // calendar date of the model's initial instant
    double intTempo = 0;       // interval between near-field times, s
    QVariant tpo;              // constant dew point, °C
    double intTempoTpo = 0;    // dew-point series interval, s
    QVariant CobNeb;           // constant cloud cover, %
    double intTempoCobNeb = 0; // cloud-cover series interval, s
    double intTempoRadSolar = 0;
    int tipoDistTPO = 1; // 1 constant, 2 series
    int tipoDistCobNEb = 1;
    int CalcRadiacaoSolar = 1; // 1: the engine computes the radiation
};

class TModCampoProximo {
public:
    // The outfalls of the model on the hydrodynamic mesh `malha` (its place
    // and its own georeference).
    TModCampoProximo(const TParamCampoProximo& p, const TMalha& malha);
    ~TModCampoProximo();

    TTubulacaoDifusora& get_emissario(int item) const { return *emissarios[item]; }
    void Verifica(ModeloParticulas& ml) const;
    // Runs the near field over the model's times into CAMPOPROXIMO.CDS and
    // `fontes`; false when it stopped (the file is then not written).
    bool Executa(ModeloParticulas& ml, TFonteLagrangeano& fontes);

    // Number of near-field times between TI and TF at interval Δ.
    static int numTempos(double TI, double TF, double intervalo);
    // Lifetime of a source: steps of `intervalo` until 99.9 % has decayed
    // with T90 in hours (from `serie`, by age in seconds, when given), at most
    // nT steps; the whole run when it never decays.
    static double TempoDeVida(double t90Horas, const TInfTemporal* serie, double intervalo, int nT, double duracao);
    // Day of the year of a date, 1.0 at 1 January 00:00.
    static double diaDoAno(const QDateTime& d);

    QDateTime dataInicial;
    const TLocal* local = nullptr;
    double intervaloTempo = 0;
    std::unique_ptr<TRadiacaoSolar> radiacaoSolar;
    std::unique_ptr<TInfTemporal> tempPtoOrvalho, cobNebulosa;
    int32_t numEmissarios = 0;
    QVariant ctecobNebulosa, ctetempPtoOrvalho;
    std::vector<std::unique_ptr<TTubulacaoDifusora>> emissarios;

    // The element holding the middle of each outfall's line (0 outside).
    std::vector<int> elementosMeio(const TMalha& m) const;
    // The near field's current reader, interpolating at the nodes of
    // `elementos` only.
    static std::unique_ptr<TCampoVelocidade> leitorCorrente(const ModeloParticulas& ml,
                                                            const std::vector<int>& elementos);

private:
    bool executa(ModeloParticulas& ml, TFonteLagrangeano& fontes);
    void fechaFontes(TFonteLagrangeano& fontes, int c, const std::vector<int>& outfallOf,
                     const std::vector<double>& t90DaFonte, int nT, double TI, double TF, double dt) const;
};
