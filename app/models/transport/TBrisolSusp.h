// The Eulerian transport of a generic substance (model kind 0, label "ME"):
// one substance with decay (T90), settling, resuspension, point sources,
// infiltration, internal conditions and absorption, run alone on a stored
// hydrodynamic run. Its results are "CON" files (CONCENTRACAO per node) and
// "EST" station files (CONCENTRACAO, TEMPO).
#pragma once

#include "TBrisol.h"
#include "TInfTemporal.h"

struct TCriaBrisol;

class TBrisolSusp : public TBrisol {
public:
    // iraExecutar && !fazVerificacao: a run without the verification pass,
    // whose time checks, initial condition and pre-processing run here.
    TBrisolSusp(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, bool iraExecutar, bool fazVerificacao,
                int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic,
                std::optional<double> tempoFinal, double dtc);
    ~TBrisolSusp() override;

    QString TipoModelo() const override { return QStringLiteral("ME"); }
    QString NomeModelo() const override { return QStringLiteral("Modelo de Transporte Euleriano"); }
    bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                       TMsgDlgBtn DefaultBtn) override;
    void Verifica(bool iraExecutar) override;

    void RecuperaResultado(double tempo) override;
    void GuardaResultadoEspacial(int numNos, double tempo) override;
    void RecuperaCondicaoInicial(bool continua, double tempo) override;
    void CriaTabelasResultado() override;
    void SincronizaEstacoes() override;
    void ExecutaPassoMotor(int primeiroPasso, int32_t& iteracoes) override;

    double fBSTC = 0;
    double fTolera = 0;
    double fFatorRessuspensao = 0;
    std::unique_ptr<TInfTemporal> t90;

private:
    void leParametros(bool iraExecutar, bool fazVerificacao);
};

// Registers TBrisolSusp as the model of the generic-transport thread.
void RegistraTBrisolSusp();
