// The 1D transport and water-quality model of a channel network: one generic
// substance or a set of water-quality constituents, advected, dispersed and
// transformed along the sections by the Sorvel engine on the hydrodynamics
// of a 1D hydrodynamic model. It runs alone on stored 1D hydrodynamic
// results, writing "MQU" spatial results and "E1Q" station series, or is
// stepped by a 2DH transport model with its concentrations.
#pragma once

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "LeitoresTransporte.h"
#include "ModelMessages.h"
#include "Sorvel.h"
#include "TAcoplamento1D.h"
#include "TDifusao1D.h"
#include "TFronteiraMT1D.h"
#include "TInfTemporal.h"
#include "TKelvra1D.h"
#include "TModelo.h"
#include "TravaMotor.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// Messages of a 1D transport model beyond the framework's.
namespace MensagemMT1D {
// An MQU file was written (status block, lParam 1).
inline constexpr int ResultadoEspacial = ModelMessage::ProgressoTransporte;
// A failed check (status block, lParam control).
inline constexpr int Erro = ModelMessage::ErroVerificacao;
} // namespace MensagemMT1D

class TADOQueryZv;

class TModTransporte1D : public TModelo {
public:
    // Builds model mt1id. KelvraAcoplado: the 1D hydrodynamic model of a 2DH
    // transport coupling (not owned), or null to build its own from MH1ID;
    // estaAcopladomh: that hydrodynamic model runs stepped by a 2DH model.
    // Alone, failures end the construction and the first check reports
    // them; coupled they propagate.
    TModTransporte1D(QObject* window, TKelvra1D* KelvraAcoplado, int mt1id, bool estaAcopladomh,
                     std::optional<double> tempoInic = std::nullopt, std::optional<double> tempoFinal = std::nullopt);
    ~TModTransporte1D() override;

    // "MQA 1D", or "Modelo de Transporte Euleriano 1D" for kind 0.
    QString TipoModelo() const override;
    int id() const { return fid; }

    // ---- construction and checks
    void Verifica(bool iraExecutar);
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();
    void TestaCondicao1D(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1,
                         TMsgDlgBtn DefaultBtn = mbYes);
    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ntermos, int modoInt);
    using TModelo::ConfiguraExecucao;
    void AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo, double inttempoEspacial,
                      double intTempoTemporal);

    // ---- the run
    void Inicializa(const TAcoplamento1D* acp = nullptr, const double* conc = nullptr, int numNos = 0);
    // False when the start could not be prepared (message 1026 sent).
    bool RecuperaCondicaoInicial(bool Continua, double tempoInicio);
    void Executa() override;
    void ExecutaUmPassoTempo(const TAcoplamento1D* acp = nullptr, const double* conc = nullptr, int numNos = 0);
    void GuardaResultadoEspacial(double tempo);
    void GuardaResultadoEstacao(double tempo);

    // ---- what the boundaries, the checks and the tests read
    const TSecoes* Secoes() const;
    int NumSecoes() const;
    bool acoplado() const { return fAcoplado; }
    bool acoplado2D() const { return facoplado2D; }
    const TKelvra1D* Kelvra() const { return fKelvra; }
    int TipoModeloMT() const { return fTipoModelo; }
    const std::vector<int32_t>& ISubst() const { return fISubst; }
    // The list index of a substance ordinal (the generic substance: 0).
    int IndiceSubstancia(int ordinal) const;
    const TFronteiraMT1D* FrontAberta() const { return fFrontAberta.get(); }
    const TFronteiraMT1D* FrontMontante() const { return fFrontMontante.get(); }
    const TFronteiraMT1D* FrontLateral() const { return fFrontLateral.get(); }
    const TDifusao1D* Difusao() const { return fDifusao.get(); }
    int32_t nFiltro() const { return fnFiltro; }
    int ano() const { return fano; }
    int mes() const { return fmes; }
    int dia() const { return fdia; }
    double hora() const { return fhora; }
    const std::vector<double>& CC0() const { return fCC0; }
    double IntResultTemporal() const { return fIntResultTemporal; }
    double IntResultEspacial() const { return fIntResultEspacial.empty() ? 0.0 : fIntResultEspacial[0]; }
    const std::vector<double>& VazaoLatOld() const { return fVazaoLatOld; }
    const std::vector<double>& VazaoLat() const { return fVazaoLat; }
    // The construction's failure, kept for the first check.
    const QString& ErroConstrucao() const { return fErroConstrucao; }

    // The constants of the model row (public: the checks' table reads them).
    double fBeta1 = 0, fBeta2 = 0, fBETA3 = 0, fBETA4 = 0, fBETA5 = 0, fBETA6 = 0, fCalibraBeta1 = 0, fAlfa2 = 0,
           fAlfa3 = 0, fGAMA1 = 0, fEta1 = 0, fEta2 = 0, fEta3 = 0, fEta4 = 0, fEta5 = 0, fEta6 = 0, fCont3 = 0,
           fCont5 = 0, fCont6 = 0, fCont7 = 0, fCont8 = 0, fCont10 = 0, fCont11 = 0, fCont12 = 0, fCont13 = 0,
           fCont14 = 0, fCont16 = 0, fCont18 = 0, fFON = 0, fFOP = 0, fAKsn = 0, faKsp = 0, fAKUN = 0, fAKUP = 0,
           fT90 = 0, fCont15Max = 0, fCont15Min = 0, fCont17Max = 0, fCont17Min = 0, fTMAXAR = 0, fTMINAR = 0, fFDN = 0,
           fRIs = 0, fTEMP1 = 0, fTEMP2 = 0, fTEMP3 = 0;

private:
    void leModelo(const TADOQueryZv& q, std::optional<double> tempoInic, std::optional<double> tempoFinal);
    void leConstantes(const TADOQueryZv& q);
    void leDataInicial(const TADOQueryZv& q);
    void leFronteiras();
    void leCondicaoInicial();
    // Checks (TModTransporte1DVerifica.cpp).
    void verificaDados();
    void verificaTempos(bool naoAcoplado);
    void verificaCiclo();
    void verificaResultados();
    void verificaLimites();
    void verificaFronteiras(int ordinal, const QString& preenche);
    void verificaConstantes();
    void verificaCondicaoInicial();
    // Run (TModTransporte1DInicio.cpp, TModTransporte1DPasso.cpp).
    void alocaVetores();
    void defineCamposResultado();
    void copiaHidrodinamica();
    void montaArgumentos();
    void passo(const TAcoplamento1D* acp, const double* conc, int numNos);
    void atualizaVazoesLaterais();
    void chamaMotor(int i, int32_t primeiro, double R, double Ta, double Ur);
    void examinaMotor(double t);
    void progresso(bool primeiro, double t);
    void registraLog(const QString& texto) const;
    void erroExecucao(const QString& texto, int codigo);
    void liberaMotor();

    double fDefasagemInicial = 0;
    corvane::ClientDataSet tblResult, tblPerfil;
    std::vector<int32_t> fISubst;
    int32_t fNSubAtivas = 0;
    int32_t fNCT = 0;
    int fid = 0;
    bool fAcoplado = false;
    bool facoplado2D = false;
    TKelvra1D* fKelvra = nullptr;
    std::unique_ptr<TKelvra1D> fKelvraProprio;
    double fIntResultTemporal = 0;
    int32_t fnFiltro = 0;
    std::optional<double> fNumPeclet;
    double fPassoTempo = 0;
    int32_t fTipoRadiacaoSolar = 0;
    int32_t fTipoModelo = 0;
    double fForcaFiltro = 0;
    std::array<double, 12> fCmin{};
    std::array<std::optional<double>, 12> fCmax{};
    std::unique_ptr<TFronteiraMT1D> fFrontAberta, fFrontMontante, fFrontLateral;
    std::unique_ptr<TDifusao1D> fDifusao;
    std::unique_ptr<TResultKelvra1D> cv;
    std::vector<int32_t> fPosicaoSubst;
    std::unique_ptr<TEstacoes> fEstacao;
    std::vector<int> fPosEstacao; // section of each station, -1 when none
    int fano = 0, fmes = 0, fdia = 0;
    double fhora = 0;
    int32_t fTipoCalcSal = 0, fTipoCalcTemp = 0;
    int32_t fTipoLeituraMet = 1; // MT1LETEMPRADUMD
    std::unique_ptr<TInfTemporal> fRadTempArUmd;
    QString fErroConstrucao;
    int fCodErroConstrucao = 1;
    std::vector<double> fCondInicial; // 12 blocks of N, read with the model
    std::vector<uint8_t> fTemCondInicial;

    // Run arrays, sized once in Inicializa.
    std::vector<std::vector<double>> fValorLatOld;
    std::vector<double> fCC0, fcc1, fcc2, fEOld, fUOld, fQOld, fAOld, fRaioHidOld, fVazaoLatOld, fVazaoLat,
        fTempoTransicao, _D, _D1, _T0Rio, _T0Mar, _C0Rio, _C0Mar, _dfidx, _d2fidx2;
    SorvelSorvelmcArgs fArgs{};
    int32_t fCodMotor = 0, fStatusMotor = 0; // error code and solver status of the last call
    std::unique_ptr<TravaMotor> fTrava;
};
