// The 1D hydrodynamic model of a channel network: built from its KELVRA1D
// row, checked, initialised and stepped through the Pradun engine, writing
// "M1D" spatial results and "E1D" station series. It runs alone (its own
// thread and window) or coupled to a 2DH model, which then creates, checks,
// configures, initialises and steps it with the 2DH solution.
#pragma once

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "ModelMessages.h"
#include "ModelViews.h"
#include "Pradun.h"
#include "TAcoplamento1D.h"
#include "TCondInicialPradun.h"
#include "TFrontAbertaPradun.h"
#include "TFrontMontante.h"
#include "TMalha1D.h"
#include "TModelo.h"
#include "TVazaoLateral.h"
#include "TravaMotor.h"
#include "Verificador1D.h"

#include <memory>
#include <optional>
#include <vector>

// Messages of a 1D hydrodynamic run beyond the framework's.
namespace Mensagem1D {
// An M1D file was written (status block).
inline constexpr int ResultadoEspacial = ModelMessage::ResultadoEspacial1D;
// Velocities or discharges? (int32 block, 1 = discharges)
inline constexpr int PerguntaCondInicial = ModelMessage::PerguntaValorInicial1D;
} // namespace Mensagem1D

class TKelvra1D : public TModelo, public TKelvra1DVista, public TVerificador1D {
public:
    // Builds model mh1id; tempoInic and tempoFinal (empty: the model's own)
    // bound the simulation. Database errors propagate.
    TKelvra1D(QObject* windowHnd, int mh1id, bool estaAcoplado, std::optional<double> tempoInic = std::nullopt,
              std::optional<double> tempoFinal = std::nullopt);
    ~TKelvra1D() override;

    // The prefix of its check texts when coupled.
    QString TipoModelo() const override { return QStringLiteral("MH 1D"); }

    // ---- construction and checks (window thread, or the 2DH model's)
    // Checks the data; afterwards codErro() is 0 when every check passed.
    // Alone, failures and exceptions end in message 1034; coupled, they
    // propagate.
    void Verifica(bool iraExecutar);
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();
    void TestaCondicao1D(bool Condicao, int codCtrl, int CodErro, const QString& msg) override;
    bool PerguntaValoresSaoVazoes(int tipoValor) override;
    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int modoInt);
    using TModelo::ConfiguraExecucao;
    // The 2DH coupling's times: stored in the model row and in memory.
    void AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo, double intTempoEspacial,
                      double intTempoTemporal);

    // ---- the run
    // Levels and velocities at the start: the initial condition, or the
    // stored results of a continued run.
    void RecuperaCondicaoInicial(bool Continua, double tempoInicio);
    // Prepares a run: result folder, state, wetted geometry, start results.
    void Inicializa();
    void Executa() override;
    // One time step to fTempo; a failure is logged, reported (1026) and
    // recorded in codErro(), and the step is dropped.
    void ExecutaUmPassoTempo(const TAcoplamento1D* acp = nullptr, const std::vector<double>* euv = nullptr);
    void GravaResultadoEspacial(double tempo, const std::vector<double>& U, const std::vector<double>& Q,
                                const std::vector<double>& A, const std::vector<double>& R,
                                const std::vector<double>& E);
    void GravaResultadoEstacao(double tempo, const std::vector<double>& E, const std::vector<double>& U);

    // ---- what other models read
    const TMalha1D& Malha() const { return *fMalha; }
    const TMalha1D& GetMalha() const { return *fMalha; }
    int id() const { return fid; }
    bool acoplado2D() const { return facoplado2D; }
    const TFrontAbertaPradun& FrontAberta() const { return *fFrontAberta; }
    const std::vector<double>& EF() const override { return fEF; }
    const std::vector<double>& UF() const override { return fUF; }
    const std::vector<double>& VAZFIL() const override { return fVAZFIL; }
    const std::vector<double>& AHF() const override { return fAHF; }
    const std::vector<double>& RH() const override { return fRH; }
    const TVazaoLateral& VazaoLateral() const { return *fVazaoLat; }
    TVazaoLateral& VazaoLateral() { return *fVazaoLat; }
    double IntResultTemporal() const { return fIntResultTemporal; }

protected:
    void leModelo(int mh1id, std::optional<double> tempoInic, std::optional<double> tempoFinal);
    void verificaDados();
    void preparaEstado();
    void ajustaVelocidades();
    void gravaInicio();
    void montaArgumentos();
    void passo(const TAcoplamento1D* acp, const std::vector<double>* euv);
    void confereEstado();
    void progresso(bool primeiro);
    void falhaPasso(const QString& erro);
    void falhaInicio(const QString& erro);
    void registraLog(const QString& texto) const;
    void liberaMotor();
    void leResultado(double tempo, std::vector<double>& E, std::vector<double>& U, std::vector<double>* Q) const;
    double divideArea(double valor, double area);

    bool facoplado2D = false;
    int fid = 0;
    double fForcaFiltroElev = 0, fForcaFiltroVazao = 0;
    double fIntResultTemporal = 0;
    int32_t fFiltroElev = 0, fFiltroVazao = 0;
    std::unique_ptr<TMalha1D> fMalha;
    std::unique_ptr<TCondInicialPradun> fCondIni;
    std::unique_ptr<TVazaoLateral> fVazaoLat;
    std::unique_ptr<TFrontMontante> fFrontMontante;
    std::unique_ptr<TFrontAbertaPradun> fFrontAberta;
    std::unique_ptr<TEstacoes1D> fEstacoes;
    std::vector<int> fPosEstacao; // section of each station, -1 when none

    // State per section, in network order.
    std::vector<double> tmf, fEA, fE1, fEF, fUA, fu, fUF, fAHF, fRH, fVAZFIL, qf, QL, QLF, fPerimetro;
    corvane::ClientDataSet tblResult, tblPerfil;
    PradunPradunmcArgs fArgs{};
    std::unique_ptr<TravaMotor> fTrava;
};
