// The 2DH transport of suspended cohesive sediment (model kind 20, label
// "MSC"): erosion and deposition on a bed of regions and strata, stepped by
// Brisol's ADTM. Run alone on a stored hydrodynamic run, or coupled to a
// running hydrodynamic model. Its results are "CON" files (CONCENTRACAO,
// HCORR, HLIM per node) and "EST" station files (CONCENTRACAO, HCORR, TEMPO).
#pragma once

#include "TBrisol.h"
#include "TLeito.h"

class TModSedCoesivo : public TBrisol {
public:
    // iraExecutar && !fazVerificacao: a run without the verification pass,
    // whose time checks, initial condition and pre-processing run here. A
    // coupled model (KelvraAcoplado given) passes its build errors on.
    TModSedCoesivo(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, bool iraExecutar, bool fazVerificacao,
                   int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic,
                   std::optional<double> tempoFinal, double dtc);
    ~TModSedCoesivo() override;

    QString TipoModelo() const override { return QStringLiteral("MSC"); }
    QString NomeModelo() const override { return QStringLiteral("Modelo Sedimento Coesivo"); }
    bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                       TMsgDlgBtn DefaultBtn) override;
    void Verifica(bool iraExecutar) override;

    void RecuperaResultado(double tempo) override;
    void GuardaResultadoEspacial(int numNos, double tempo) override;
    void GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                const std::vector<double>& x, const std::vector<double>& y) override;
    void RecuperaCondicaoInicial(bool continua, double tempo) override;
    void CriaTabelasResultado() override;
    void SincronizaEstacoes() override;
    void ExecutaPassoMotor(int primeiroPasso, int32_t& iteracoes) override;
    bool Inicializa() override;

    // Fields in the order of the model's description.
    std::vector<double> fHLim; // limit depth per node
    double fTolera = 0;        // MT2TOLERANCIA / 100
    double fBSTC = 0;
    double fPARN = 0, fPARALFA = 0;
    double fMASSAESPSED = 0, fMASSAESPH2O = 0;
    double fVEROSAO = 0, fCH = 0, fPARM = 0, fCONCGEL = 0, fNUMPRANDTL = 0, fDEPTC = 0, fVelSedMin = 0;
    int32_t fCalculaConcFundo = 0;
    int32_t fTipoLeito = 0; // 0 homogeneous, otherwise stratified
    std::unique_ptr<TLeito> leito;

private:
    void leParametros(bool iraExecutar, bool fazVerificacao);
    void VerificaLeito();
    std::vector<double> fValoresEstacao; // conc then HCORR, for the station rows
};

// Registers TModSedCoesivo as the model of the cohesive-sediment thread.
void RegistraTModSedCoesivo();
