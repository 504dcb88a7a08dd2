// The base of every 2DH transport model (generic substance, cohesive
// sediment, water quality): the model row, the hydrodynamic model that
// supplies the flow, diffusion and filter settings, stations and 1D
// couplings, the node arrays the engines read and write, the checks shared
// by all 2DH transport models, the transport pre-processing of the mesh and
// the start of a run.
//
// Built, checked and pre-processed in the window thread; Inicializa, the
// steps and Finaliza run in the model's worker thread (or the hydrodynamic
// model's, when coupled).
#pragma once

#include "CheckedModel.h"
#include "Estacoes.h"
#include "HidroTransporte.h"
#include "LeitoresTransporte.h"
#include "ModelMessages.h"
#include "Substancias.h"
#include "TCampoVelocidade.h"
#include "TCondicaoInterna.h"
#include "TFluxosNos.h"

#include <memory>
#include <optional>
#include <vector>

// Status message of a written spatial result of the transport models.
inline constexpr int kResultadoEspacialMT = ModelMessage::ProgressoTransporte;

class TFronteiraAbertaMT;
class TFronteiraTerraMT;
class TFonteEuleriano;

// How the transport model's hydrodynamic model is obtained when it runs
// alone (a test installs a fake): the model read from the database by default.
struct THidroLeituraTag;
using FabricaHidroLeitura = ModelFactory<THidroLeituraTag, THidroTransporte, int32_t>;
std::unique_ptr<THidroTransporte> CriaHidroLeitura(int32_t mdhid);
// The error code of a model run alone whose hydrodynamic model cannot be
// read (its row is missing or its building fails).
inline constexpr int kSemHidroTransporte = 999;

class TModTransporte : public CheckedModel {
public:
    // window: receives the status messages; KelvraAcoplado: the running
    // hydrodynamic model of a coupled run, else null; tempoInic, tempoFinal
    // (unset: the row's) and dtc (0: the row's) override the row.
    TModTransporte(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, int numSubstancias);
    ~TModTransporte() override;

    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo,
                           int modoInt, int modoSolucao) override;
    // The worker threads' form: minimum terms 6, method 0.
    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int modoInt);

    // The checks shared by the 2DH transport models, then the initial
    // condition and the time alignment of the coupled 1D transport models.
    void VerificaTransporte(bool iraExecutar);
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();
    // The time and velocity-cycle checks against the hydrodynamic model.
    void VerificaTempos();
    // Transport pre-processing of the mesh (PREPROC of Brisol).
    void Preprocessamento(int NN1, int NN2, const std::vector<int32_t>& NBV1, const std::vector<int32_t>& NBV2,
                          const std::vector<double>& anx1, const std::vector<double>& anx2);
    // A coupled model is built before the hydrodynamic model's run stores
    // its boundary normals (a first run finds none): the stored normals of
    // both boundaries are read again and pre-processed into the engine's.
    void AdotaAngulosHidro();
    // Prepares a run (clock, depths, first results); true without an error code.
    bool Inicializa();
    // Frees the work arrays and per-substance objects at the end of a run.
    virtual void Finaliza();
    // Stores new start and final times in the row and in the model.
    void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal);

    // ---- slots of the subclasses
    virtual void RecuperaResultado(double tempo) = 0;
    // The stored "CON" file of `tempo` of a continued run, with one row per
    // node and at least `colunas` columns; a missing file or one of another
    // mesh is reported (1026) and stops the start.
    void LeResultadoArmazenado(double tempo, const QString& nomeModelo, int colunas, corvane::ClientDataSet& ds);
    virtual void GuardaResultadoEspacial(int numNos, double tempo) = 0;
    // One row per station file: weighted values of an element station, or
    // the node's values.
    virtual void GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                        const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                        const std::vector<double>& x, const std::vector<double>& y);
    virtual void RecuperaCondicaoInicial(bool continua, double tempo) = 0;
    virtual void leCondicaoInicial() = 0;

    // The series code of a substance in the input tables ("E" but for water quality).
    virtual QString LetraSerie(int subst) const;
    // Whether the boundary and source messages name the substance (water quality).
    virtual bool ehQualidade() const { return false; }

    // ---- what the boundaries, sources and tests read
    double desempenho() const { return fDesempenho; }
    THidroTransporte* kelvra() const { return fKelvra; }
    bool acoplado() const { return fAcoplado; }
    const TMalha& Malha() const;
    bool temMalha() const { return fKelvra != nullptr; }
    int32_t MT2ID() const { return fMT2ID; }
    int numSubstancias() const { return fnumSubstancias; }
    // The current field of the velocity reader, or zeros per node while it
    // holds none (a coupled model before its first step).
    const std::vector<double>& elevacoes() const { return campo(cv->elev()); }
    const std::vector<double>& velocidadesU() const { return campo(cv->u()); }
    const std::vector<double>& velocidadesV() const { return campo(cv->v()); }
    double intResultEspacial() const { return fIntResultEspacial.empty() ? 0.0 : fIntResultEspacial[0]; }

    // Fields in the order of the model's description.
    int32_t fMetodoSolucao = 0;
    double fDefasagemInicial = 0;
    std::unique_ptr<corvane::ClientDataSet> tblPerfil, tblResult;
    std::vector<QString> fArquivosEstacao; // the station files of the run
    int32_t fComAbsorcao = 0;
    std::unique_ptr<TAbsorcaoTransporte> absorcao;
    double fIntResultTemporal = 0;
    int32_t fMT2ID = 0;
    double fCONTD = 0;
    int32_t fConfil = 0, fDHFI = 0, fDHAFI = 0;
    double fpowerDHFI = 0, fpowerDHAFI = 0;
    int32_t fITFI = 0, fISFI = 0;
    std::optional<double> fBL, fBT;
    double fCSFWX = 0, fCSFWY = 0, fCSFWT = 0;
    std::optional<double> fPEC, fDXX, fDXY, fDYY;
    uint8_t fMDIFF = 0;
    uint16_t fano = 0, fmes = 0, fdia = 0;
    double fhora = 0;
    double fPesoPondIntDissipativa = 0;
    std::vector<int32_t> fNODCON, fNN2T, fNODREP;
    int32_t fUsaEsp = 0;
    double fESP = 0;
    double fIntTempResultTemp = 0, fIntTempResultEsp = 0;
    std::vector<double> fEleOld, fUOld, fVOld;
    std::vector<double> fH, fhp;
    std::unique_ptr<TCampoVelocidade> cv;
    std::unique_ptr<TSedimentacao> sed;
    std::unique_ptr<TSedimentacaoCoesiva> sedCoesivo;
    int32_t fconsAdvMeioPoroso = 0;
    bool fAcoplado = false;
    std::vector<double> fTIND, fCNX, fSNX, fAREA;
    std::vector<std::vector<double>> fCIN;
    std::vector<std::unique_ptr<corvane::ClientDataSet>> cfa;
    std::unique_ptr<TEstacoes> estacao;
    std::unique_ptr<TSalinidade> salinidade;
    std::unique_ptr<TTemperatura> temperatura;
    int32_t fTipoOnda = 0;
    std::vector<double> fDPO, fUBM;
    std::vector<double> fCIV0, fCIV1, fCIV2;
    std::vector<double> C1, C2, conc;
    std::unique_ptr<TFronteiraAbertaMT> _fa;
    std::unique_ptr<TFronteiraTerraMT> _ft;
    std::vector<double> fAMINC, fAMAXC;
    std::vector<std::unique_ptr<TFonteEuleriano>> fonte;
    std::vector<std::unique_ptr<TCondicaoInternaMT>> condInt;
    std::vector<std::unique_ptr<TInfiltracaoMQA>> fInfilt;

    // The velocity cycle and vertical choice of the row (for the checks).
    bool fCicloVelocidade = false;
    double fTempoInicialCiclo = 0, fTempoFinalCiclo = 0;
    int32_t fTipoVelocidade = 1;
    QVariant fNivelVel, fProfVel;

    // Per land-boundary position of the model: 1 where the hydrodynamic
    // model prescribes a discharge at that node.
    std::vector<int32_t> fNosComVazao;
    void MontaNosComVazao();

protected:
    // Reads the model row and builds what every 2DH transport model has;
    // the subclass's constructor calls it.
    void Cria(int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic, std::optional<double> tempoFinal,
              double dtc);
    int fnumSubstancias = 1;
    THidroTransporte* fKelvra = nullptr; // the coupled model, or fKelvraProprio
    // The checks' stop, shared with the subclasses' own checks.
    void testa(bool condicao, int codCtrl, int codErro, const QString& msg);
    // The depths, the velocity field of the step (com3d: with the vertical
    // velocities), the forcing fluxes and the water column.
    void PreparaCampo(const std::vector<double>* HReal, bool com3d);
    // Steps the coupled 1D transport models; false when one stopped.
    bool PassoAcoplamentos1D();
    // Their section values of one substance onto the land boundary.
    void ValoresAcoplamentos1D(int subst);
    // The state file of the kind "S" source of slot `subst`: a continued
    // run keeps the rows up to its start and takes the stock of that row; a
    // new run starts the file (TEMPO and one column per source node).
    void AbreEstadoFonte(int subst, const QString& arquivo);
    // A row of the stocks at the current time, stored at once so that a run
    // that stops keeps the state a continued run starts from.
    void GuardaEstadoFonte(int subst);
    // Every 5 s of run (and after the first step) the performance and, for a
    // model run alone, the progress message "Executando o <nome>".
    void RelataProgresso(int primeiroPasso, const QString& nome);
    // Seconds the run still needs, from the performance per step.
    virtual double TempoRestanteEstimado() const
    {
        return fpassoTempoExec > 0 ? (fTempoFinalSimulacao - fTempo) * fDesempenho / fpassoTempoExec : 0;
    }
    // tblResult (its columns defined) made once with `numNos` rows.
    void PreparaTabelaResultado(int numNos);
    // One row per station file: block k of `valores` (numNos values) goes
    // to the column named colunas[k] (skipped when the file lacks it), or
    // without names to column k; TEMPO gets the time in whole milliseconds.
    void GravaLinhasEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                            const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                            const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<QString>* colunas);

private:
    const std::vector<double>& campo(const std::vector<double>& v) const
    {
        return v.size() == fZeros.size() ? v : fZeros;
    }
    std::vector<double> fZeros; // one per node
    void leLinha(std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc);
    void leAcoplamentos1D();
    void mensagemPreprocessamento(int codigo, int banda, int elemento, int no);
    void VerificaFiltros();
    void VerificaResultados();
    void VerificaEstruturas();
    void VerificaCiclo();
    void AlinhaTempos1D();

    std::unique_ptr<THidroTransporte> fKelvraProprio;
};
