// The wind-wave generation model: on the 2DH mesh of a study it computes,
// once per step and for every node, the effective fetch, the significant
// height, the peak period, the bottom stresses from Hs and from Hrms, the
// bottom orbital velocity and the radiation stresses, from the wind averaged
// over the wind duration, through the onda engine; every step writes one
// "OND" result file.
//
// Alone, TExecMGO builds and verifies it in the window thread and runs
// Executa in its worker. Coupled, a hydrodynamic model builds it beside
// itself (acoplado), replaces the computation nodes, calls
// AlteraTempoInicialeFinal, CopiaVento and Inicializa from its worker, steps
// it from a thread of its own beside each hydrodynamic step (NivelMedio,
// ExecutaUmPassoTempo) and ends with Finaliza. The onda engine keeps its
// arrays in the library: one model runs at a time in the process, under a
// run lock taken by Inicializa and given back by Finaliza.
#pragma once

#include "ClientDataSet.h"
#include "ModelViews.h"
#include "TExecOndas.h"
#include "TInfEmNos.h"
#include "onda.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TFronteiraAbertaMGO;
class TFronteiraTerraMGO;
class TMalha;
class TVentoMH;
class TVentoMO;
class TravaOnda;

// The per-node results of the last step (one entry per mesh node).
struct TCamposOnda {
    std::vector<double> FETCHV, HSIG, TP, TWM, TWMHRM, UBM, SXX, SXY, SYY;
};

class TModGeracaoOnda : public WaveGenerationModel, public TModGeracaoOndaVista {
public:
    // Builds model mgoid from the database (nothing with mgoid <= 0). owner
    // and iraExecutar are not used here. A boundary check that fails ends
    // the construction with its code (kept through a later verification).
    TModGeracaoOnda(TModelo* owner, QObject* windowHnd, int mgoid, bool iraExecutar, std::optional<double> tempoInic,
                    std::optional<double> tempoFinal, double dtc, bool acoplado);
    ~TModGeracaoOnda() override;

    QString TipoModelo() const override { return QStringLiteral("MGO"); }

    // The checks; the first error code is recorded. Alone the end is
    // reported (1034) and a stop absorbed; coupled a stop reaches the caller.
    void Verifica(bool iraExecutar, bool acoplado) override;
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();
    // Coupled, the text is prefixed "MGO: "; errors always go out as 1050 and
    // a question offers its first button as default.
    bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                       TMsgDlgBtn DefaultBtn) override;

    // ---- the run
    // Result file, arrays, result folder, clock, fetch step, wind at the
    // start and the engine's set-up (INICGERAONDA). Raises when the run
    // cannot start (the result folder is refused or missing with 1026, the
    // engine is busy with another run or refuses the mesh).
    void Inicializa(bool Continua);
    // One step at fTempo on the depths H (one per mesh node): wind, GERAONDA,
    // result file, progress, clock advance. A cancel during the wind leaves
    // no file and keeps the time. Raises what fails.
    void ExecutaUmPassoTempo(const std::vector<double>& H);
    // Writes the "OND" file of `tempo`: direction and orbital velocity from
    // the arrays given, the other fields from the model's own results.
    void GuardaResultado(double tempo, const std::vector<double>& FETCHV, const std::vector<double>& HSIG,
                         const std::vector<double>& TP, const std::vector<double>& TWM,
                         const std::vector<double>& TWMHRM, const std::vector<double>& direcao,
                         const std::vector<double>& UBM);
    // The run alone, from start to end; ExecutouSemErro() tells whether it
    // ended without an error.
    void Executa() override;
    bool ExecutouSemErro() const { return fExecutouSemErro; }
    // Releases the engine's arrays (FINALGERAONDA) and the run lock.
    void Finaliza();

    double NivelMedio() const { return fNivelMedio; }
    void SetNivelMedio(double Value) { fNivelMedio = Value; }

    // Replaces the model's wind rows by those of the hydrodynamic wind, in
    // one transaction (all or nothing, raised to the caller), and reloads
    // the model's wind. Callable from the hydrodynamic worker thread.
    void CopiaVento(TVentoMH& ventoMH);
    // Stores new initial and final times in the model row and takes them as
    // the model's own. Callable from the hydrodynamic worker thread.
    void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal);

    // ---- what the readers take of the last step
    const std::vector<double>& fTP() const override { return fCampos.TP; }
    const std::vector<double>& fUBM() const override { return fCampos.UBM; }
    const std::vector<double>& fHSIG() const override { return fCampos.HSIG; }
    const std::vector<double>& fSXX() const override { return fCampos.SXX; }
    const std::vector<double>& fSYY() const override { return fCampos.SYY; }
    const std::vector<double>& fSXY() const override { return fCampos.SXY; }
    const std::vector<double>& fangMedia() const override;
    const TCamposOnda& Campos() const { return fCampos; }

    const QString& EstadoExecucao() const { return festadoExecucao; }
    const TMalha* mal() const { return Malha.get(); }
    const TVentoMO* vento() const { return Vento.get(); }
    const TFronteiraAbertaMGO* FrontAberta() const { return fFrontAberta.get(); }
    const TFronteiraTerraMGO* FrontTerra() const { return fFrontTerra.get(); }
    double DuracaoVento() const { return fDuracaoVento; }
    double deltaPista() const { return fdeltaPista; }
    double IntervaloSaidaResultado() const { return fIntervaloSaidaResultado; }

    // The computation nodes (1-based); a coupled hydrodynamic model replaces
    // them with its coupled nodes before Inicializa.
    int32_t fNumNosCalculo = 0;
    std::vector<int32_t> fNosCalculo;

protected:
    int32_t fMGOID = 0;
    int32_t fNEFI = 0;
    double fdeltaPista = 0;
    double fNivelMedio = 0;
    double fDuracaoVento = 0;
    QString fTitulo;
    double fFolga = 0;
    double fIntervaloSaidaResultado = 0;
    double fViscAgua = 0;
    int32_t fPistaRestritaFrontAberta = 0;
    bool fAcoplado = false;
    double DeltaP = 0;
    std::unique_ptr<TFronteiraAbertaMGO> fFrontAberta;
    std::unique_ptr<TFronteiraTerraMGO> fFrontTerra;
    TCamposOnda fCampos;
    corvane::ClientDataSet tblResult;
    std::unique_ptr<TMalha> Malha;
    std::unique_ptr<TVentoMO> Vento;

private:
    // A check of this model (message 1050, first button default).
    void testa(bool condicao, int controle, int codigo, const QString& texto);
    void leModelo(int mgoid, std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc);
    void constroiFronteiras();
    void verificaTempos();
    void verificaVento();
    void verificaNosSecos();
    void preparaMotor();
    void chamaMotor(int32_t codigo, const char* exportacao) const;
    void progresso();
    void falhaExecucao(const QString& erro);
    void copiaLinhasVento(TVentoMH& ventoMH, int32_t venidMO);

    TNosMalha fNosMalha;
    bool fErroConstrucao = false;
    bool fExecutouSemErro = true;
    std::unique_ptr<TravaOnda> fTrava;
    OndaGeraondaArgs fArgs{}; // marshalled by Inicializa, per step only H and the mean level
    std::vector<double> fTrabalho1, fTrabalho2;
};

// Registers the model with the TExecMGO thread and as the wave-generation
// model a running hydrodynamic model couples (GeracaoOndasAcopladaMGO).
void RegistraModGeracaoOnda();
