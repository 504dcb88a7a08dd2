// The 2DH/3D hydrodynamic model as a program object: one instance holds
// everything one hydrodynamic model of a study needs to be verified,
// pre-processed and run. The constructor reads the model row and builds the
// mesh, the boundaries, the forcings, the structures, the coupled models, the
// stations and the time-step table; then it verifies the model or prepares
// the initial state and the engine pre-processing for a run.
//
// Built in the window thread; a run uses it from the worker thread of
// TExecMH. Node-solution arrays hold 3 × numNos doubles: for node n (1-based)
// the level at 3(n-1), u at 3(n-1)+1 and v at 3(n-1)+2.
#pragma once

#include "ModelViews.h"
#include "TExecMH.h"
#include "TInfEmNos.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {
class ClientDataSet;
}
class TAbsorcao;
class TAcopla1D;
class TCondicaoInternaMH;
class TDutosMH;
class TEstacoes;
class TEstrutura;
class TEstruturasFlutuantes;
class TEvaporacao;
class TFronteiraAbertaMH;
class TFronteiraTerraMH;
class TInfiltracao;
class LinhaModeloHidro;
class TMalha;
class TNivelMar;
class TParamAlagaSeca;
class TPlano3D;
class TPrecipitacao;
class TProf3D;
class TSoleirasMH;
class TVentoMH;
// Coupled models of other subsystems, held by the model when built.
class CoupledQualityModel;
class CoupledSedimentModel;
class CoupledCohesiveSedimentModel;
class CoupledWaveGenerationModel;
class CoupledWaveScript;
struct TCamposOndasMH;

// Who asks for the model: nobody (a run, a verification, the angle
// computation, the tide curves), a water-quality model, or anything else (a
// transport, particle or wave model, the editor's map routines).
enum class DonoHidro { Nenhum, ModeloQualidade, Outro };

class THidro : public HydroModel {
public:
    // Builds the model `a.mdhid` (see the .cpp for the order). Failures after
    // the model row is found stay inside: they are recorded in codErro()
    // and reported to the window, never raised.
    explicit THidro(const TCriaMH& a, DonoHidro owner = DonoHidro::Nenhum);
    ~THidro() override;

    QString TipoModelo() const override { return QStringLiteral("MH"); }

    // ---- properties
    int32_t mdhid() const { return fMDHID; }
    TMalha& mal() const { return *Malha; }
    // Mean of the open boundary's base levels, 0 without open nodes.
    double NivelMedioFA() const;
    // The engine-facing view the framework's readers use.
    const THidroVista& Vista() const { return fVista; }
    // What a model that only reads this one sees of it (a transport model
    // run alone): run state, wetting-drying, waves, vertical points and the
    // land boundary in the model's walk order.
    const QString& EstadoExecucao() const { return festadoExecucao; }
    const TParamAlagaSeca& ParamAlagaSeca() const { return *pas; }
    int32_t IncluiEfeitoOndas() const { return fIncluiEfeitoOndas; }
    int32_t NumPontosVertical() const { return fNumPontosVertical; }
    const TFronteiraTerraMH& FronteiraTerra() const { return *fFT; }
    // Its 2DH-1D couplings (null before the structures are built).
    TAcopla1D* Acoplamentos1D() const { return acopla1d.get(); }

    // The bed change per node of the running coupled non-cohesive model (the
    // block of this model's formula) and of the cohesive model, into `dz`
    // (sized to the mesh's nodes); false, `dz` untouched, without that model.
    bool LeitoNaoCoesivo(std::vector<double>& dz) const;
    bool LeitoCoesivo(std::vector<double>& dz) const;

    // MDHFORMULATOLVIK when model `mdhid` couples a sediment model, else -1.
    static int32_t QualFormulaSedimentosUsadaPeloMH(int32_t mdhid);

    // Forcings at a transport model's time.
    void RecuperaEvaporacao(double tempo);
    void RecuperaInfiltracao(double tempo);
    void RecuperaPrecipitacao(double tempo);
    void RecuperaVento(double tempo);

    // ---- verification: every check, ending with message 1034
    void Verifica(bool iraExecutar);
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();

    // ---- pre-processing, initial state and run settings
    // PREPROCMH on the mesh and both boundaries; with messages, its findings
    // become checks (they stop through EAbort).
    void PreProcessa(bool comMensagens);
    // The pre-processing's normal angles and slopes of both boundaries into
    // the boundary rows, in one transaction (project connection's thread).
    void GravaAngulosFronteiras() const;
    // fGRHS, fEUV1, fEUV2 at the simulation start (stored initial condition,
    // or the stored results of a continued run).
    void RecuperaCondicaoInicial(bool Continua, double tempoInicio);
    void ConfiguraExecucao(bool Continua, const TParamExecucaoMH& p) override;
    void AlteraParamExecucao(const TParamExecucaoMH& p) override;
    // Asks whether tidal amplitudes were typed in centimetres (worker thread).
    void VerificaAmplitudesMare();
    // Verifies model `mdhid`, writes its boundary normal angles and slopes
    // for the transport models and marks them as written.
    static void CalculaAngulosParaModTransporte(QObject* window, int32_t mdhid);
    // The open-boundary level series of node `no` into `nomeArq`: a client
    // dataset (tipoSaida 1) or a text file (time in s, h, or as a date).
    void GravaValoresFrontTerra(const QString& nomeArq, int32_t tipoSaida, int32_t no, int32_t tipoTempo,
                                double dataInic, double tempoInicial, double tempoFinal, double intTempo);

    // ---- the run (worker thread)
    void Executa() override;
    // The level at the middle open-boundary node, for a coupled wave model
    // of step `passoTempoModelo` (the open boundary must be prepared).
    std::unique_ptr<TNivelMar> CriaNivelMar(double passoTempoModelo) const;

    // ---- result files
    // The M file of `tempo` and, as the model asks, its N and P files.
    void GravaResultadoEspacial(double tempo, const std::vector<double>& EUV, const std::vector<double>& U3D,
                                const std::vector<double>& V3D, const std::vector<double>& UBM,
                                const std::vector<double>& DPO, const std::vector<double>& TP,
                                const std::vector<double>& HS, const std::vector<int16_t>& IAR);
    // The rows of `tempo` of every station's E2D (and E3D) file.
    void GravaResultadoEstacoes(double tempo, const std::vector<double>& EUV, const std::vector<double>& U3D,
                                const std::vector<double>& V3D, const std::vector<double>& HS,
                                const std::vector<double>& DPO, const std::vector<double>& UBM,
                                const std::vector<double>& TP);
    // "#Courant.txt" in the study's scratch folder from the element Courant numbers.
    void GravaArquivoCourant(const std::vector<double>& courantElem);

    // Wave steps computed by each wave-generation step thread of the last
    // run, in order (the set-up's first).
    const std::vector<int32_t>& PassosThreadsOndas() const { return fPassosThreadsMGO; }

    // A coupled model's code becomes this model's (set while none is
    // recorded); a non-zero code adds `texto` to the error text.
    void DefineErroAcoplado(int codigo, const QString& texto);

    // ---- public inputs
    std::unique_ptr<TVentoMH> Vento;
    std::unique_ptr<TEvaporacao> Evap;
    std::unique_ptr<TInfiltracao> Infilt;
    std::unique_ptr<TPrecipitacao> Precip;

protected:
    // The model's fields, in the order of its description (fmsgExec and
    // fotimizaGMRES are HydroModel's; mqaAcoplado and fModGeraOnda there are
    // the thread's views of the owned coupled models below).
    std::unique_ptr<TEstrutura> estrutura;
    int32_t fMDHID = 0;
    std::shared_ptr<CoupledQualityModel> fMQA; // owned; mqaAcoplado points to its model
    TParamGMRES fparamGMRES_MQA;
    TParamGMRES fparamGMRES_MSC;
    std::unique_ptr<corvane::ClientDataSet> tblResult;
    std::unique_ptr<corvane::ClientDataSet> tblVel3D;
    std::unique_ptr<corvane::ClientDataSet> tblProfile;
    std::unique_ptr<corvane::ClientDataSet> tblPerfil;
    bool fGerouBase = false;
    bool fComModSed = false;
    std::shared_ptr<CoupledSedimentModel> fModSed;
    std::shared_ptr<CoupledCohesiveSedimentModel> fModSedCoesivo;
    int32_t fIndiceFormModSed = -1;
    int32_t fFormulaModSed = -1;
    double fInicioTempoContagem = 0;
    double fIntResultTemporal = 0;
    QString fModoCalculoPerfil;
    int32_t fTipo3D = 0;
    int32_t fNumPontosVertical = 2;
    std::unique_ptr<TPlano3D> fPlanos;
    std::unique_ptr<TProf3D> fProfundidades;
    double fZBST = 0;
    double fZCor = 0;
    double fSedv = 0;
    double fSfwx = 0;
    double fSfwy = 0;
    double fSfwt = 0;
    std::vector<int32_t> fNN2T;   // NN2, from PREPROCMH
    std::vector<int32_t> fNODCON; // 9 × numNos, from PREPROCMH
    std::vector<double> fHN;      // numNos, from PREPROCMH
    std::vector<double> fSNX;     // numNos, from PREPROCMH
    std::vector<double> fCNX;     // numNos, from PREPROCMH
    std::vector<double> fCORIF;   // NumElementos, from PREPROCMH
    double fpowerEQF = 0;
    double fpowerEFI = 0;
    double fpowerVFI = 0;
    int32_t fEQF = 0;
    int32_t fEFI = 0;
    int32_t fVFI = 0;
    QString fModoEQF;
    QString fModoEFI;
    QString fModoVFI;
    double fCteVonKarman = 0;
    int32_t fComAbsorcao = 0;
    std::unique_ptr<TAbsorcao> absorcao;
    int32_t fModoViscosidade = 0;
    std::vector<double> fEdVis; // NumElementos
    int32_t fComAdveccao = 0;
    bool fComEfeitoBaroclinico = false;
    std::unique_ptr<TParamAlagaSeca> pas;
    std::vector<int32_t> fNim; // 3D: nodes on neither boundary, ascending
    std::unique_ptr<TFronteiraAbertaMH> fFA;
    std::unique_ptr<TFronteiraTerraMH> fFT;
    QVariant fdataInicMare;   // MDHDATAINICIALMODELO as stored
    std::vector<double> fUBM; // numNos, sized by the run
    std::vector<double> fDPO; // numNos, sized by the run
    std::vector<double> fH;   // numNos, sized by the run
    std::vector<double> fU0;  // numNos × fNumPontosVertical: point k of node i at k·numNos + i
    std::vector<double> fV0;
    std::vector<double> fU2;
    std::vector<double> fV2;
    std::vector<double> fW0;
    std::vector<double> fGRHS; // 3 × numNos, newest solution
    std::vector<double> feuv5; // 3 × numNos, five steps back
    std::vector<double> feuv4;
    std::vector<double> fEUV3;
    std::vector<double> fEUV2;
    std::vector<double> fEUV1;     // 3 × numNos; before a run, the initial condition
    std::vector<int32_t> fDryNode; // numNos
    std::unique_ptr<TMalha> Malha;
    std::unique_ptr<TEstacoes> estacao;
    double fvalorLimiteBatimetria = 0;
    std::shared_ptr<CoupledWaveGenerationModel> fMGO; // owned; fModGeraOnda points to its model
    std::shared_ptr<CoupledWaveScript> froteiroMPO;
    int32_t fTipoEfeitoOndas = 0; // bit 0 wave generation, bit 1 wave propagation
    int32_t fIncluiEfeitoOndas = 0;
    std::vector<int32_t> fNosAcopladosMGO;
    std::vector<int32_t> fPassosThreadsMGO; // capacity fixed at set-up: a step allocates nothing
    int32_t fNumVezesFiltroMPO = 0;
    double fPesoPonderecaoFiltroMPO = 0;
    bool fComFiltroMPO = false;
    double fCalibradorCeleridade = 0;
    double fDataInicialModelo = 0; // days from 1899-12-30
    std::unique_ptr<TEstruturasFlutuantes> fEF;
    std::unique_ptr<TDutosMH> fDuto;
    std::unique_ptr<TSoleirasMH> fSoleira;
    std::unique_ptr<TAcopla1D> acopla1d;
    std::unique_ptr<TCondicaoInternaMH> fCondIntVel;
    std::unique_ptr<TCondicaoInternaMH> fCondIntElev;

    // What the forcings read of the mesh (pointers into Malha).
    TNosMalha fNosMalha;

private:
    class VistaMH : public THidroVista {
    public:
        explicit VistaMH(const THidro& h) : h_(h) {}
        const std::vector<double>& fGRHS() const override { return h_.fGRHS; }
        const std::vector<double>& fU0() const override { return h_.fU0; }
        const std::vector<double>& fV0() const override { return h_.fV0; }
        const std::vector<double>& fH() const override { return h_.fH; }
        int32_t fNumPontosVertical() const override { return h_.fNumPontosVertical; }

    private:
        const THidro& h_;
    };
    VistaMH fVista{*this};

    // ---- construction stages (THidro.cpp)
    void Constroi(const LinhaModeloHidro& l, const TCriaMH& a, DonoHidro owner);
    void LeParametros(const LinhaModeloHidro& l, const TCriaMH& a);
    void ConstroiFronteiras(const LinhaModeloHidro& l, DonoHidro owner);
    void ConstroiForcantes(const LinhaModeloHidro& l);
    void ConstroiAcoplados(const LinhaModeloHidro& l, const TCriaMH& a, DonoHidro owner);
    void ConstroiEstruturas();
    void ConstroiTabelaPassos();
    void PreparaExecucao();
    // The checks of the pre-processing's findings (PreProcessaHidro.cpp).
    void RelataPreProcessamento(int32_t codigo, int32_t elemento, int32_t no, const std::vector<int32_t>& seco);
    // Level, U, V of every node from a stored M file.
    void LeCampoResultado(const QString& arquivo, std::vector<double>& euv) const;
    void ConfiguraAcoplados(const TParamExecucaoMH& p);

    // ---- verification stages (VerificaHidro.cpp, ComparaCondicaoInicial.cpp)
    // One check through TestaCondicao (message 1026, default button 0).
    void Testa(bool condicao, int ctl, int codigo, const QString& texto);
    void VerificaTempos();
    void VerificaMalhaEstacoes();
    void VerificaConectividade();
    void VerificaParametros();
    void VerificaNosFronteiras();
    void VerificaProprioFronteiras();
    void VerificaFronteiras();
    void VerificaSerieElevacoes();
    void VerificaSerieGerador();
    void VerificaEntradas(bool iraExecutar);
    void VerificaCotasAlagamento();
    void VerificaCondicaoInicial();
    void VerificaPreProcessamento(bool iraExecutar);
    void VerificaQualidadeAcoplada();
    // The shared checks of a coupled model (its own, its step, its start).
    void VerificaAcoplado(const TModelo& acoplado, const std::function<void()>& verifica);
    void TestaPassoAcoplado(const QString& nome, double passo);
    void TestaInicioAcoplado(const QString& nome, double intervalo);
    void ComparaFronteiraAberta();
    void ComparaFronteiraTerra();
    bool fEntradaAbsorcao = false; // an absorbing entry lies on the open boundary
    double fDuracaoVerificada = 0; // the stored model duration when the checks began
    // Records `codigo` (unless one is recorded), shows `texto` and closes
    // the building as failed.
    void FalhaConstrucao(int codigo, const QString& texto);
    // The start date of dated tides, unset when MDHDATAINICIALMODELO is null.
    std::optional<QDate> DataInicialMare() const;

    // time-loop state
    // The run's own arrays and step state (ExecutaHidro.h), while Executa runs.
    std::shared_ptr<struct EstadoLacoHidro> fLaco;
    // ---- the time loop's stages (ExecutaHidro.cpp, PassoHidro.cpp)
    void LacoInicio();
    void LacoPreparaArrays();
    void LacoResultadosIniciais();
    void LacoPreparaPassos();
    // One step; false when the run is to stop.
    bool LacoPasso();
    void LacoForcantes();
    bool LacoPassoBom();
    void LacoResultados();
    void LacoProgresso(bool passoMudou);
    void LacoFim();
    void LacoFalha(const QString& texto, bool enviaErro);
    [[noreturn]] void LacoErroMotor();
    // ---- step control (ControlePassoHidro.cpp)
    // An engine error: TrataErroSolver, then, unless cleared, back two steps.
    void TrataErroPasso(int32_t& codigo, int32_t incTermos, int32_t maxTermos, const QString& rotulo, QString& msgExec);
    // Puts fPassosTempo[findPassoTempo] into force for the stored levels and
    // the clock; the loop's advance takes it for the next step.
    void AplicaPassoTempo();
    void VerificaSaltoCourant();
    // The error path of a step; false when the run is to stop.
    bool LacoCaminhoErro();
    void LacoAjustaSolver();
    // The increase at a spatial result time; true when the result is written.
    bool LacoAumentoNoResultado();
    void LacoPedidoJanela();
    void LacoPerguntasCourant();
    // ---- the coupled water-quality model in the loop (QualidadeHidro.cpp)
    void LacoIniciaQualidade();
    // The coupled models take this model's start and final times.
    void AjustaTemposAcoplados();
    // The density at the middle of the step from the three stored levels.
    void LacoDensidade();
    void LacoPassoQualidade();
    // ---- the coupled sediment models (SedimentoHidro.cpp)
    void ConstroiSedimentos(const LinhaModeloHidro& l, const TCriaMH& a);
    // Checks 42 to 47.
    void VerificaSedimentosAcoplados(bool iraExecutar);
    void AjustaTemposSedimentos();
    // Set-up: the cohesive model configured; each model started, its initial
    // bed change added to the run's depths (fH, the mesh depth until then).
    void LacoIniciaSedimentos();
    // This model's step over the non-cohesive model's, 0 without one.
    double RazaoPassoSedimento() const;
    // After a good step: each model steps when due; the depths follow the bed.
    void LacoPassoSedimentos();
    // fH := the mesh depths plus each model's bed change.
    void SomaLeito();
    void LacoProgressoSedimentos();
    // ---- the coupled wave-generation model in the loop (OndasHidro.cpp)
    void ConstroiGeracaoOndas(int32_t mgoid, const TCriaMH& a);
    void LacoIniciaOndas();
    void LacoProximaThreadOndas();
    void EsperaThreadOndas();
    void LacoInterpolaOndas();
    void LacoFimOndas();
    // The wave fields of ResultMGO folded into the loop's wave arrays at the
    // coupled nodes.
    void AbsorveResultadoOndas();
    // ---- the coupled wave propagation script (PropagacaoHidro.cpp)
    bool TemRoteiroMPO() const; // the model has script rows
    void ConstroiRoteiroMPO(const LinhaModeloHidro& l);
    bool ComRoteiroMPO() const; // wave effects on and the script has rows
    void VerificaRoteiroMPO();
    // The breaking index of the script's current model (0 without a script).
    double IndArrebentacaoMPO() const;
    TCamposOndasMH CamposOndas();
    void LacoIniciaPropagacao();
    void LacoPropagacao();
    void ChamaPASSOMH();
    void ChamaDUTOSOL();
    uint32_t DecorridoMs() const;
    // What the result writers read of the mesh and settings (GravaResultadosHidro.cpp).
    struct ContextoResultados ContextoResultadosMH() const;
};

// Registers THidro as the model that TExecMH builds.
void RegistraModeloHidro();
