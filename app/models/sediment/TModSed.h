// The non-cohesive sediment model: bed-load and suspended transport of
// non-cohesive sediment over the 2DH mesh of a hydrodynamic model and the
// bed-level change it causes, stepped by Tolvik (SEDIUNICO for one sediment
// with one or more transport formulas side by side, SEDICAMADA for several
// classes over a layered bed with one formula).
//
// Built in the window thread from its database rows (alone, on the stored
// results of its hydrodynamic model, or coupled, on the mesh of a running
// hydrodynamic model); Inicializa, the steps and Finaliza run in the worker
// thread that runs it. Results: "MSD" files per output time, "EMS" station
// series.
//
// Array layouts (0-based; nn nodes, nc classes, nf formulas):
//  - per node and class (SE0m, fFracaoSed, fDSEm, fCondInicial): node-major,
//    class fastest, node × nc + class;
//  - fHCORR: kind 1 formula-major (formula × nn + node), kind 0 one per node;
//  - fQSX, fQSY: kind 1 formula × nn + node, kind 0 node × nc + class.
#pragma once

#include "Estacoes.h"
#include "ModelMessages.h"
#include "TCampoVelocidade.h"
#include "TCondicaoInterna.h"
#include "TEspessuraLimite.h"
#include "TFronteiraMS.h"
#include "TModelo.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TADOQueryZv;
class TMalha;
class THidroTransporte;
class THidroVista;
namespace corvane {
class ClientDataSet;
}

// The status message of a failed check of this model.
inline constexpr int kErroModSed = ModelMessage::ErroVerificacao;
// The code of a build that failed without a check (a database or file error).
inline constexpr int kFalhaConstrucaoModSed = 999;
// A spatial result written.
inline constexpr int kResultadoEspacialMS = ModelMessage::ResultadoEspacialMS;

// The model's label in messages and logs.
inline const QString kNomeModSed = QStringLiteral("Modelo Sedimento Não Coesivo");

class TModSed : public TModelo, public TVolumeFronteiraEstacoes {
public:
    // owner: the hydrodynamic model of a coupled run (or null); window gets
    // the status messages; malhaModAcoplado: the coupled model's mesh, or
    // null to load the model's own; tempoInic, tempoFinal: the caller's
    // simulation window (unset: the model's); dtc: the step to use (0: the
    // model's); formulaUsadaPeloMH: a formula code to include, or -1. The
    // outcome is codErro().
    TModSed(const THidroTransporte* owner, QObject* window, const TMalha* malhaModAcoplado, int msdId, bool iraExecutar,
            std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc, bool fazVerificacao,
            int formulaUsadaPeloMH);
    ~TModSed() override;

    // Nothing asks the label of this model; it answers its coupled prefix.
    QString TipoModelo() const override { return QStringLiteral("MSnC"); }
    // Every check goes as message 1050; a coupled model prefixes "MSnC: ".
    bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                       TMsgDlgBtn DefaultBtn) override;
    // All checks; soVerifica: a build that only verifies.
    void Verifica(bool soVerifica);
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();

    // ---- the run
    void Inicializa();
    void Executa() override;
    // One step; the wave quantities per node (UBM, DPO, tp, arrebentou) are
    // those of the velocity field (or of the coupled hydrodynamic model).
    void ExecutaUmPassoTempo(int comOndas, double indArreb, const std::vector<double>& UBM,
                             const std::vector<double>& DPO, const std::vector<double>& tp,
                             const std::vector<int16_t>& arrebentou);
    // The current field of a hydrodynamic model stepping in the same loop.
    void AbsorveCampoVelocidade(const THidroVista& kelvra);
    // Releases the engine and the run arrays.
    void Finaliza();
    // Stores a new final time in the model row and takes it.
    void AlteraTempoFinal(double t);

    // ---- result files
    void GuardaResultadoEspacial(double t);
    void GuardaResultadoEstacao(double t);
    void RecuperaCondicaoInicial(bool continua, double t);

    // ---- what the boundary, the station files and the tests read
    int32_t MSDID() const { return fMSDID; }
    int32_t MDHID() const { return fMDHID; }
    const TMalha& malha() const { return *Malha; }
    bool acoplado() const { return fAcoplado; }
    const THidroTransporte* dono() const { return fDono; }
    double intResultEspacial() const { return fIntResultEspacial.empty() ? 0.0 : fIntResultEspacial[0]; }
    bool continua() const { return fContinua; }
    // The MSD and EMS columns of the model's kind, formulas and classes.
    TCamposArquivo CamposResultado() const;
    TCamposArquivo CamposEstacao() const;

    // ---- fields, in the order of the model's description
    int32_t fMSDID = 0;
    int32_t fMDHID = 0;
    const TMalha* Malha = nullptr;
    std::unique_ptr<TCampoVelocidade> cvMedio;
    std::unique_ptr<TCampoVelocidade> cv;
    double fDefasagemInicial = 0;
    std::vector<double> fAreaNO;
    std::vector<double> EUV1;
    std::vector<double> SE0m;
    std::unique_ptr<corvane::ClientDataSet> tblPerfil;
    std::unique_ptr<corvane::ClientDataSet> tblResult;
    double fIntResultTemporal = 0;
    int32_t fTipoModelo = 1;
    bool fAcoplado = false;
    double fFatorRegularidadeOndaVR = 0;
    double fFatorAceleracaoMorfologica = 0;
    double fpowerDFI = 0, fpowerDAFI = 0, fpowerVSFI = 0;
    double fViscCinematica = 0;
    double fCONST1MP = 0, fCONST2MP = 0;
    double fCoeficienteEH = 0, fExpoenteEH = 0;
    double fCONST1NI = 0, fCONST2NI = 0;
    double fCONST1VR = 0, fCONST2VR = 0;
    double fCONST1VRARR = 0, fCONST2VRARR = 0;
    double fCONST1VRSUSP = 0, fCONST2VRSUSP = 0;
    double fCONST1YA = 0, fCONST2YA = 0;
    double fCONST1MA = 0, fCONST2MA = 0;
    double fCA = 0;
    double fCK = 0;
    double fIndArreb = 0;
    double fPower = 0;
    int32_t fComCondInicial = 0;
    int32_t fComTranpTransv = 0;
    int32_t fComEncouracamento = 0;
    int32_t fNumClasses = 0;
    int32_t fDFI = 0, fVSFI = 0, fDAFI = 0;
    int32_t fNumFormulas = 0;
    std::vector<int32_t> fNosComFundo;
    std::vector<int32_t> fIdentClasse;
    std::vector<int32_t> fFormula;
    std::unique_ptr<TEspessuraLimite> fEspLim;
    std::vector<QString> fNomeSed;
    std::vector<int16_t> fNosNulos;
    std::vector<double> fDiametroSed;
    std::vector<double> fFracaoSed;
    std::vector<double> fTolerancia;
    std::vector<double> fMASSAESPSED;
    std::vector<double> fPorosidade;
    std::vector<double> fQSX, fQSY;
    std::vector<double> fDSEm;
    std::vector<double> fCondInicial;
    std::vector<double> fHCORR;
    std::unique_ptr<TEstacoes> estacao;
    std::unique_ptr<TFronteiraMS> Front;
    std::unique_ptr<TCondicaoInternaMSNC> fCondInt;
    std::vector<double> fFIX, fFIY;
    std::vector<double> fDSEmAntes;

    // The row's velocity cycle, velocity kind and 3D position (for the checks).
    bool fCicloVelocidade = false;
    double fTempoInicialCiclo = 0, fTempoFinalCiclo = 0;
    int32_t fTipoVelocidade = 1;
    QVariant fNivelVel, fProfVel;

private:
    // Construction stages (LeituraModSed.cpp).
    void leLinha(const TMalha* malhaModAcoplado, std::optional<double> tempoInic, std::optional<double> tempoFinal,
                 double dtc, int formulaUsadaPeloMH);
    void leParametros(const TADOQueryZv& q);
    void leClasses();
    void montaFormulas(int formulaUsadaPeloMH, const TADOQueryZv& q);
    void leComposicaoFundo();
    void leNosNulos();
    void leCondicaoContinuacao();
    // Verification stages (VerificaModSed.cpp).
    void verificaTempos();
    void verificaVelocidade();
    void verificaTemposHidro();
    void verificaParametros();
    void verificaFundo();
    void verificaClasses();
    // Run stages (ExecutaModSed.cpp, PassoTolvik.cpp).
    void preparaVelocidade();
    void chamaSediunico(int comOndas, double indArreb, const std::vector<double>& UBM, const std::vector<double>& DPO,
                        const std::vector<double>& tp, const std::vector<int16_t>& arrebentou, int primeiro);
    void chamaSedicamada(int comOndas, double indArreb, const std::vector<double>& UBM, const std::vector<double>& DPO,
                         const std::vector<double>& tp, const std::vector<int16_t>& arrebentou, int primeiro);
    template <class Args>
    void preencheCoeficientes(Args& a, double indArreb) const;
    void relataProgresso(bool primeiroPasso);
    void passoDoCampo(double tempo, bool comMedio);
    const std::vector<double>& ondas(const std::vector<double>& v) const;
    // Station values (ResultadosModSed.cpp).
    void valoresEstacao(int s, std::vector<double>& valores);
    double valorNo(const std::vector<double>& campo, std::size_t indice) const;

    const THidroTransporte* fDono = nullptr;
    int32_t fModoFronteira = 0;
    std::optional<double> fIntervaloFronteira;
    bool fComCondInterna = false;
    std::unique_ptr<TMalha> fMalhaPropria;
    std::vector<QString> fArquivosEstacao;
    std::vector<double> fZeros;          // one per node: wave fields of a reader without them
    std::vector<int16_t> fZerosCurtos;   // the same for the breaking flags
    std::vector<double> fValoresEstacao; // one station record
};

// The EMS station columns of a sediment model (its kind, formulas and
// classes); `modelo` must be a TModSed.
void DefineCamposEstacaoMS(corvane::ClientDataSet& tbl, const TModelo& modelo);

// Registers TModSed as the model of the sediment model's worker thread.
void RegistraTModSed();
