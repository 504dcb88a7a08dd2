// The Lagrangian particle model: one row of MODELOLAGRANGEANO built into the
// objects a particle run needs (the hydrodynamic model whose mesh carries the
// particles, the stored current, wave and bed readers, the sources, initial
// regions, boundaries, barriers, booms and the near-field outfall model),
// checked before a run and run in its worker thread.
//
// Built and checked in the window thread; Executa runs in the worker thread
// of TExecML.
#pragma once

#include "ModeloParticulas.h"
#include "TExecML.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TBarreira;
class TBarreiraContencao;
class TCampoOnda;
class TCampoVelocidade;
class TEstadoRodadaML;
class TFonteLagrangeano;
class TFronteiraAbertaML;
class TFronteiraTerraML;
class THidro;
struct RodadaML;
class TModCampoProximo;
class TADOQueryZv;
class TRegiaoLagrangeano;
class TResultModelo;

class TDriftan : public ModeloParticulas {
public:
    // One check of Verifica that is a plain condition on the built model:
    // it applies when `aplica` holds and fails when `falha` holds.
    struct Verificacao {
        int numero; // place in the order of the checks
        int codCtrl;
        int codigo;
        QString texto;
        std::function<bool(const TDriftan&, bool iraExecutar)> aplica;
        std::function<bool(const TDriftan&)> falha;
    };
    // The plain checks in their order; Verifica runs the others (the
    // readers', the sources', the booms', the region lists) between them.
    static const std::vector<Verificacao>& verificacoes();
    // The region names a list check (62, 63, 64) reports, joined by ", ".
    static QString regioesDaVerificacao(const TDriftan& m, int numero);
    // The text of a check as the user reads it (its list or value filled in).
    QString textoVerificacao(const Verificacao& v) const;

    // Builds the model row `a.mtlid`. A failure never leaves the constructor:
    // the model is then not OK and its text is kept (see the .cpp).
    explicit TDriftan(const TCriaML& a);
    ~TDriftan() override;

    QString TipoModelo() const override { return QStringLiteral("ML"); }
    void Verifica(bool iraExecutar) override;
    void Executa() override;
    // The near field of the model's outfalls alone (the outfall page's
    // button): CAMPOPROXIMO.CDS; false when it stopped.
    bool ExecutaCampoProximo();

    // ---- what the parts read of the model
    int mtlid() const override { return fMTLID; }
    const TMalha& malhaHidro() const override;
    int transpCondicionado() const override { return fTranspCondicionado; }
    int calcConc() const override { return fCalcConc; }
    double nivelMedioFA() const override;
    double concMinimaDetectavel() const override { return fCD; }
    double elevacaoNo(int no) const override;
    std::unique_ptr<TCampoVelocidade> leitorCampoProximo() const override;
    bool consideraAdvMeioPoroso() const override { return fconsAdvMeioPoroso == 1; }
    double dataInicialHidro() const override;

    // ---- times and results the run and the tests read
    const std::vector<double>& IntResultEspacial() const { return fIntResultEspacial; }
    const std::vector<double>& TempoInicialResultEspacial() const { return fTempoInicialResultEspacial; }
    const std::vector<QString>& PrefixoArq() const { return fPrefixoArq; }
    const std::optional<double>& TempoInicialModeloVar() const { return fTempoInicialModelo; }
    const std::optional<double>& TempoFinalModeloVar() const { return fTempoFinalModelo; }
    const std::optional<double>& PassoTempoModeloVar() const { return fpassoTempoModelo; }
    bool Continua() const { return fContinua; }
    // The text of a build that failed (empty when it did not).
    const QString& falhaConstrucao() const { return fFalhaConstrucao; }

    // ---- fields, in the order of the model's description
    std::unique_ptr<THidro> hidro;
    std::unique_ptr<TCampoOnda> onda;
    std::unique_ptr<TCampoVelocidade> cv;
    // The bed change of the hydrodynamic model's coupled sediment run
    // (non-cohesive or cohesive); null when it has none.
    std::unique_ptr<TResultModelo> sed;
    int32_t fComMaximaAdmissivel = 0;
    int32_t fCOMRESSUSPENSAO = 0;
    int32_t fGuardaSedimentacao = 0;
    int32_t fconsAdvMeioPoroso = 0;
    double fPorosidadeSedimento = 0;
    double ferosaoMinRessusp = 0;
    double fMassaEspSedimento = 0;
    double fVelErosaoSedimento = 0;
    double fNUMPRANDTL = 0;
    double fLIMITE2ELIMPART = 0;
    double fVelSedimentacaoSedimento = 0;
    double FTensaoCriticaSedimento = 0;
    double fMaxConcAdmissivel = 0;
    std::unique_ptr<TBarreira> Barreira;
    std::unique_ptr<TBarreiraContencao> BarContencao;
    int16_t fValorCondicionante = 0;
    int16_t fTranspCondicionado = 0;
    int32_t fccpfonte = 0;
    int32_t fDMOUC = 0;
    int32_t fNumSubDivisoes = 0;
    int32_t fITN = 0;
    int32_t fITC = 0;
    int32_t fndivSedX = 0, fndivSedY = 0;
    int32_t fCalcConc = 0;
    int32_t fMTLID = 0;
    double fXMINGD = 0, fXMAXGD = 0, fYMINGD = 0, fYMAXGD = 0;
    double fALFA = 0;
    double fAMPL = 0;
    double fALFAL = 0, fALFAT = 0;
    double fCD = 0;
    double fmodoTransporte = 0;
    std::unique_ptr<TFonteLagrangeano> fonte;
    std::unique_ptr<TRegiaoLagrangeano> regiao;
    std::unique_ptr<TFronteiraAbertaML> Fa;
    std::unique_ptr<TFronteiraTerraML> ft;
    std::unique_ptr<TCampoVelocidade> cvMedia;
    std::unique_ptr<TModCampoProximo> cprx;

    // The hydrodynamic model's von Kármán constant, water density and
    // whether it couples a sediment model (read with its row).
    double fCteVonKarman = 0;
    bool fComModSed = false;

private:
    void constroi(const TCriaML& a);
    void leParametros(const TADOQueryZv& q);
    void leHidro(int mdhid);
    void constroiEntradas(const TADOQueryZv& q, const TCriaML& a);
    void terminaFalha(const QString& texto, bool verifica);
    void verificaHidro();
    void verificaTudo(bool iraExecutar);
    // The plain checks numbered de..ate that apply.
    void testaLinhas(int de, int ate, bool iraExecutar);
    void verificaCampoVelocidade();

    // ---- the run (worker thread)
    bool rodada(RodadaML& r);
    void preparaEstado(RodadaML& r);
    void avisaLeitor(RodadaML& r, int leitor, const QString& texto);
    void leCampos(RodadaML& r, double t, bool inicial);
    void leOnda(RodadaML& r, double t);
    void passo(RodadaML& r);
    void contaLancadas(RodadaML& r);
    void progresso(RodadaML& r);
    void escreveNuvem(RodadaML& r, double t);
    void escreveConcentracao(RodadaML& r, double t);
    void avisaElementosSecos(const TEstadoRodadaML& e);
    void avisaNadaLancado();
    void trataErro(RodadaML& r, const std::exception* ex);

    QString fFalhaConstrucao;
    double fDataInicialHidro = 0;
};

// Registers TDriftan as the model of TExecML.
void RegistraTDriftan();
