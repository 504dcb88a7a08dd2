// The 2DH water-quality model (model kinds 1 to 10, label "MQA"): salinity,
// temperature, dissolved oxygen and BOD, the nitrogen and phosphorus cycles
// with phytoplankton and zooplankton, and dissolved organic carbon, advanced
// by Tarvex's ADTMMQ once per active constituent per step. Run alone on a
// stored hydrodynamic run (worker thread TExecMQA) or coupled to a running
// hydrodynamic model, which builds it, calls Inicializa, ExecutaUmPassoTempo
// with its depths whenever the two clocks agree, and Finaliza.
//
// Constituent slot k (the TTipoSubstancia ordinal) is engine column k + 1;
// conc, C1, C2 hold numNos values per slot, slot-major.
#pragma once

#include "InstantaneoPasso.h"
#include "ModelMessages.h"
#include "TInfTemporal.h"
#include "TModTransporte.h"

// Status message of a failed water-quality check (lParam: the control).
inline constexpr int kErroVerificacaoMQA = ModelMessage::ErroVerificacao;

class TADOQueryZv;

class TModQual : public TModTransporte {
public:
    // iraExecutar: a run follows; Verifica: the caller verifies afterwards
    // (otherwise a run gets the reduced checks, the initial condition and
    // the pre-processing here). A coupled model (KelvraAcoplado given)
    // passes its build errors on.
    TModQual(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, bool iraExecutar, bool Verifica,
             int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic, std::optional<double> tempoFinal,
             double dtc);
    ~TModQual() override;

    QString TipoModelo() const override { return QStringLiteral("MQA"); }
    bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                       TMsgDlgBtn DefaultBtn) override;
    QString LetraSerie(int subst) const override;
    bool ehQualidade() const override { return true; }

    // ---- verification (VerificaQualidade.cpp)
    // The control code of a slot's negative initial condition: this base
    // plus the slot.
    static constexpr int kControleCondicaoInicialSlot = 101;
    // Every control code (above 0) the water-quality model's checks send:
    // the shared transport checks' and its own (interface limits, kinetic
    // parameters, initial condition), what its windows' error maps place.
    static std::vector<int> CodigosControle();
    void Verifica(bool iraExecutar) override;

    // ---- the run (ExecutaQualidade.cpp)
    bool Inicializa();
    void Executa() override;
    // One model step; HReal: the depths of a coupled hydrodynamic model that
    // runs with sediment, else null.
    void ExecutaUmPassoTempo(const std::vector<double>* HReal);
    void Finaliza() override;
    double TempoRestanteEstimado() const override;
    // Undoes the failed step whole (the snapshot taken before its first
    // constituent), moves the clock back one step and lets the hydrodynamic
    // model's error handling choose how to go on.
    void DesfazPasso(int& codigo, double fator1, double fator2, int nInc, int nMax, const QString& rotulo,
                     QString& msg);

    // ---- results and restart (ResultadosQualidade.cpp)
    void RecuperaResultado(double tempo) override;
    void GuardaResultadoEspacial(int numNos, double tempo) override;
    void GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                const std::vector<double>& x, const std::vector<double>& y) override;
    void RecuperaCondicaoInicial(bool continua, double tempo) override;
    void leCondicaoInicial() override;

    // Fields in the order of the model's description.
    int32_t fTipoModelo = 0;
    int32_t fNSubAtivas = 0;
    int32_t fTipoCalcSal = 0, fTipoCalcTemp = 0;
    std::vector<int32_t> fISubst; // active constituent codes (slot + 1)
    int32_t fItemp = 0, fNCT = 0;
    double fRIs = 0, fAlfa2 = 0, fAlfa3 = 0, fBeta1 = 0, fBeta2 = 0, fBETA3 = 0, fBETA4 = 0, fBETA5 = 0, fBETA6 = 0;
    double fGAMA1 = 0, fEta1 = 0, fEta2 = 0, fEta3 = 0, fEta4 = 0, fEta5 = 0, fEta6 = 0;
    double fTEMP1 = 0, fTEMP2 = 0, fTEMP3 = 0, fTMAXAR = 0, fTMINAR = 0, fFDN = 0;
    double fCalibraBeta1 = 0, fODdaPrecipitacao = 0;
    double fCont3 = 0, fCont5 = 0, fCont6 = 0, fCont7 = 0, fCont8 = 0, fCont10 = 0, fCont11 = 0, fCont12 = 0;
    double fCont13 = 0, fCont14 = 0, fCont16 = 0, fCont18 = 0;
    double fFON = 0, fFOP = 0, fAKsn = 0, faKsp = 0;
    double fCont15Max = 0, fCont15Min = 0, fCont17Max = 0, fCont17Min = 0, fAKUN = 0, fAKUP = 0;
    double fKMCOD = 0, fCOMD = 0;
    int32_t fNFCOD = 0;
    std::vector<double> fCIV3, fc3; // fourth levels, kept by the snapshot
    std::vector<double> fRHO3D;     // numNos × fNumPontosVertical
    int32_t fNumPontosVertical = 0;
    int32_t fBaroclinico = 0;
    std::unique_ptr<corvane::ClientDataSet> tblResult3DNivel, tblResult3DProf;
    std::unique_ptr<TInfTemporal> fRadTempArUmd;

    // Whether the upper limit of BOD (and organic carbon) was left empty.
    bool fMaximoDBOVazio = false;
    // Whether each slot's upper limit of the dissipative interface is empty.
    std::vector<bool> fMaximoVazio;
    // The internal-condition switch of each slot.
    std::vector<int32_t> fComCondInterna;
    // The state the calls of a step change, taken before its first constituent.
    InstantaneoPasso fInstantaneo;
    // Whether the last step was undone (the same time comes again).
    bool fPassoDesfeito = false;

    // The radiation, air temperature and humidity handed to the engine.
    double fRadiacao = 0, fTemperaturaAr = 0, fUmidade = 0;

private:
    // ---- set-up stages (TModQual.cpp)
    void leLinhaQualidade(const TADOQueryZv& q);
    void leDataInicial(const TADOQueryZv& q);
    void criaObjetosSlot(const TADOQueryZv& q);
    void montaListaAtiva();
    void criaLeitoresArmazenados(const TADOQueryZv& q);
    void preparaExecucao(bool Verifica);
    // ---- verification stages
    void verificaValoresPadrao();
    void verificaLimites(bool iraExecutar);
    void verificaArmazenados();
    void verificaFronteirasEFontes();
    void verificaFontes();
    void verificaParametros();
    void verificaCondicaoInicial();
    // ---- step stages
    void preparaCampo(const std::vector<double>* HReal);
    void entradasDoPasso();
    void acoplamentos1D();
    bool avancaConstituintes(int primeiroPasso);
    void entradasDoConstituinte(int s);
    void chamaMotor(int s, int primeiroPasso);
    void guardaResultados();
    void preencheVertical();
    // ---- result stages
    void guardaNiveis(double tempo);
    void guardaProfundidades(double tempo);
    void abreEstadosFonte();
    void guardaEstadosFonte();
    std::vector<QString> fColunasSlot; // result column of each slot
    std::vector<double> fVentoCalmo;   // zeros per node: no wind field
};

// Registers TModQual as the model of the water-quality thread and as the
// quality model a running hydrodynamic model couples (QualidadeAcopladaMQA).
void RegistraTModQual();
