// The particle-transport model window: the particle models of the active
// study, edited on their pages, verified, run, followed while they run and
// returned to editing. One instance, kept by the application control between
// openings and shown modally.
#pragma once

#include "ExecucaoDriftan.h"
#include "MensagensExecucao.h"
#include "NuvemML.h"
#include "ResultadoCampoProximo.h"
#include "ServicosDriftan.h"
#include "TExecML.h"
#include "TFormModelo.h"
#include "TMalha.h"
#include "TStatusML.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QTableView;
class QVBoxLayout;
class TResultDataSource;
class TDialogoExecucaoML;
class TDialogoMalhaML;
class TADOQueryZv;

// "Série Temporal de Concentração": the point, the radius and the time unit
// of the series; closes with kTabela or kGrafico after `valida`.
class TDialogoSerieConcML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoSerieConcML(QWidget* pai);
    enum { kTabela = 1, kGrafico = 8 };
    // 0 seconds, 1 hours, 2 days.
    int unidade() const;
    class TEditNum *txtPosicaoX = nullptr, *txtPosicaoY = nullptr, *txtRaio = nullptr;
    std::vector<class QRadioButton*> unidades;
    std::function<void()> valida;
    std::function<bool(double& x, double& y)> marcaPonto;
};

class TfrmDriftan : public TFormModelo {
    Q_OBJECT
public:
    explicit TfrmDriftan(QWidget* owner = nullptr);
    ~TfrmDriftan() override;

    // The main menu's entry: the single instance, shown modally.
    static void Edita();

    // ---- what the pages share of the window
    // The results folder of a sub-folder name of the current study.
    QString DiretorioResultados(const QString& dir) const;
    // A file of the study's scratch folder (made when missing).
    static QString ArquivoRascunho(const QString& nome);
    // The current row's mesh is in longitude and latitude (MALUSALONGLAT).
    bool MalhaGeografica() const;
    // The extent of a mesh's nodes (minx, miny, maxx, maxy); false when it has none.
    bool ExtensaoMalha(int malid, double& minx, double& miny, double& maxx, double& maxy) const;
    int MTLID() const { return IdModelo(); }
    void HabilitaResultadosNuvem(bool habilita);
    void HabilitaResultadosConcentracao(bool habilita);
    void ZeraGradesResultado();
    // The row-change handling and the inventory of stored results.
    void tblLagrangeanoAfterScroll();
    void InventariaResultados();
    // The mesh of the current model becomes `malid` (the mesh dialog's "Aceita").
    // False when the user declined.
    bool TrocaMalha(int malid);
    // Shows the control a check's code names and then its text.
    void MostraErroExecucao(const QString& msg, int codigo, bool aviso);

    // ---- run control
    void btnVerificarClick();
    void btnExecutaClick();
    // The run dialog's OK: true accepts it; false keeps it open or (after
    // equal times) closes it with no run (`desiste` then set).
    bool btnComecaExecucaoClick();
    void IniciaExecucao(bool Continua, std::optional<double> tempoInic, std::optional<double> tempoFinal, double dt);
    void btnCancelaExecucaoClick();
    void btnFimExecucaoClick();
    // Ctrl+Shift+D: the model marked "DE".
    void marcaDebug();

    // Display unit of the cloud grid (0 s, 1 h, 2 days, 3 date and time).
    int unidadeTempo() const;
    TDialogoExecucaoML& dlgConfigExec();
    TDialogoMalhaML& dlgMalha();

    // The run thread of the last verification or run.
    std::unique_ptr<TExecucaoML> ExecML;
    std::function<std::unique_ptr<TExecucaoML>()> fabricaExecucao;
    // Shows a dialog modally; true when accepted (tests replace them).
    std::function<bool(TDialogoExecucaoML&)> executaDialogo;
    std::function<bool(TDialogoMalhaML&)> executaDialogoMalha;
    // The mesh view (replaceable in tests).
    std::function<void(int malid, int mdhid)> mostraMalhaML;
    std::function<void()> fechaMalha;
    // The result window and the cloud limits dialog (tests replace them).
    std::function<void(const QString& titulo, int tipo)> aoMostrarResultado;
    std::function<void(QDialog&)> executaDialogoLimites;

    // ---- near field of the outfalls: the run alone and its results
    // The release start shown on the parameters page (the near field's start).
    double inicioLancamento = 0;
    // Runs the near field (replaceable in tests); true when it ended.
    std::function<bool(const TCriaML&)> executaCampoProximo;
    void btnCalculaCampoProxClick();
    void btnVeResultCampoProxClick();
    void btnGrapherCampoProxClick();
    class TDialogoGrapherEmissario& dlgGrapherEmissario();
    // Shows the graph dialog modally; true when accepted (tests replace it).
    std::function<bool(QDialog&)> executaDialogoGrapher;
    // The colour table of the maps and graphs (entries 1..58 at 0..57).
    std::vector<int> CoresClasses;

    // ---- cloud results: the points and origins of the last cloud read
    TNuvemML nuvemML;
    void btnveNUvemClick();
    void btnLimitesNuvemClick();
    void btmMostraGradeClick();
    void rgrNuvemClick();
    QDialog& dlgLimites();

    // ---- cloud maps: the dialog "Saída de Nuvem" and the map of the focused time
    void btnSurferNuvemClick();
    // The dialog's accept: its checks; true closes it with OK.
    bool btnChamaSurferNuvemClick();
    class TDialogoSurferNuvemML& dlgSurferNuvem();
    // What the map reads of the model, its mesh and the study.
    struct TContextoMapaNuvem contextoMapaNuvem();
    // Shows the cloud map dialog modally; true when accepted (tests replace it).
    std::function<bool(class TDialogoSurferNuvemML&)> executaDialogoSurferNuvem;
    // ---- probability of reach (the group "Modelo Probabilistico")
    void btnCalculaProbabilidadeClick();
    void btnVisualizaProbClick();
    class TGrupoProbabilidadeML* grpModProbabilistico = nullptr;
    class QGroupBox* grpResultadoConcentracao = nullptr;
    class TDialogoProbTemporalML* dlgModProbTemporal = nullptr;
    // The time-window dialog shown modally; true when accepted (tests replace it).
    std::function<bool(class TDialogoProbTemporalML&)> executaDialogoProbTemporal;
    // "Estatística de Toque no Litoral" (questions 3 and 7) and its hook for tests.
    QDialog& dlgFonteAlcancouTerra();
    std::function<void(QDialog&)> executaDialogoToqueLitoral;

    // ---- concentrations: the focused time's table and the series at a point
    void btnVeConcentracaoClick();
    void btnSerieTemporalConcClick();
    TDialogoSerieConcML& dlgSerieTempConc();
    // Shows the series dialog modally and gives its result (tests replace it).
    std::function<int(TDialogoSerieConcML&)> executaDialogoSerieConc;
    // "Mapa...": the concentration map dialog for the focused time, then the map.
    void btnSurferConcentracaoClick();
    class TDialogoSurferConcML& dlgSurferConcentracao();
    struct TContextoMapaConcentracao contextoMapaConcentracao();
    std::function<bool(class TDialogoSurferConcML&)> executaDialogoSurferConc;
    // "Animação...": the concentration maps of a run of times as an animated GIF.
    void btnAnimacaoConcClick();

    // ---- residence time (the group "Regiões - Tempo de Residência") and boom volumes
    void btntemporesidenciaClick();
    void btnTempoResidenciaSurferClick();
    // The volumes collected by boom `cttid` (its RECOLHA file) in the result window.
    void mostraContencao(int cttid);
    class QGroupBox* grpTempoResidencia = nullptr;
    class QRadioButton* chkTempoResEmHoras = nullptr;
    class QCheckBox* chkPorRegiao = nullptr;
    // The isoline dialog of the residence-time and probability maps, and its
    // modal showing (tests replace it); true when accepted.
    class TDialogoIsolinhaML& dlgIsolinha();
    std::function<bool(class TDialogoIsolinhaML&)> executaDialogoIsolinha;

    // "Animação...": the dialog with its animation page, then the animated GIF.
    void btnAnimacaoClick();
    // The wait window and animation manager of an animation (tests replace
    // them; otherwise the progress window "Criando a Animação").
    std::function<struct TJanelaAnimacao()> janelaAnimacao;
    class TDialogoTempoAnimacaoML& dlgTempoAnimacao();

    TServicosDriftan servicos;

    // ---- state
    double tempoComecoExec = 0;
    double instanteInicial = 0;
    QString estadoExec;
    QString DiretorioAntes;
    QString RemoverDiretorio;
    bool notNow = false;
    int MalhaRecuperadaID = 0;
    QPointer<QWidget> FocuDLGFonte, FocuDLGRegiao;
    bool desisteExecucao = false;
    bool executando() const { return Executando(); }

    // ---- controls of the frame
    TDBEditZv* txtsubDiretorio = nullptr;
    QWidget *tabExecuta = nullptr, *tabFimExecucao = nullptr, *tabCalculaCampoProximo = nullptr;
    QProgressBar* gauexecuta = nullptr;
    QLabel *lblTempoRestante = nullptr, *lblTempoDecorrido = nullptr, *lblDesempenho = nullptr, *lblganho = nullptr,
           *lblNumPart = nullptr;
    QLabel *lblFimdaExecuodoMo = nullptr, *lblTempoDecorridoFim = nullptr, *lblDesempenhoFIm = nullptr,
           *lblGanhoFim = nullptr, *lblNumPartFim = nullptr;
    TBitBtnZv *btnCancelaExecucao = nullptr, *btnSaiExecuta = nullptr;
    QTableView *vieNuvem = nullptr, *vieConcentracao = nullptr;
    TResultDataSource *fonteNuvem = nullptr, *fonteConcentracao = nullptr;
    class QDialog* dlgVerificando = nullptr;

    // The window's lists beside the record: the meshes of the study (with
    // their extent and base folder) and the hydrodynamic models of the mesh.
    TADOQueryZv& sqlMalha() { return *sqlMalha_; }
    TADOQueryZv& sqlKelvra() { return *sqlKelvra_; }

    void InvalidaVerificacao() override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void verificaModelo() override { btnVerificarClick(); }
    void executaModelo() override { btnExecutaClick(); }
    void mostraMalha() override;
    // "Edita": the result lists emptied and their buttons denied.
    void depoisDeLiberar() override;
    void registroAtual() override { tblLagrangeanoAfterScroll(); }
    void novoRegistro() override;
    // After a post the land-boundary rows a model lacks.
    bool depoisDeGravar(bool primeira) override;
    void mudouEstado() override;
    void aoMostrar() override;
    void aoFechar() override;
    QString textoErroFechar() const override;
    void interrompeExecucao() override;

private:
    void montaPaginasExecucao();
    void montaResultados();
    void montaBotoesNuvem(QWidget* grupo, QVBoxLayout* lay);
    void ligaCampoProximo();
    TDadosCampoProximo dadosCampoProximo(int& emiid, QString& nome);
    // The time of the focused cloud row; raises `semTempo` without one.
    double tempoNuvemFocado(const char* semTempo) const;
    QString pastaResultadosModelo();
    void mostraResultado(const QString& titulo, int tipo);
    void registraMensagens();
    void campoAlterado(const QString& campo) override;
    // The run's messages.
    void inicioExecucao();
    void progresso(const TStatusML& s);
    void fimExecucao(const TStatusML& s);
    void novoResultado(bool nuvem, const TStatusML& s);
    void pergunta(corvane::WindowMessage& m);
    void erro(const TStatusML& s, int codigo);
    void parciais(const TStatusML& s);
    void fimVerificacao(int wParam, int lParam);
    // The state of the row written and posted.
    void gravaEstado(const QString& estado);
    QString textoParticulas(const TStatusML& s) const;
    double tempoFinalDialogo() const;
    QString textoTempoUnidade(double t) const;
    bool guardaSedimentacao();
    // The cloud reader's folders, model and origins for the current model.
    void preparaNuvemML();
    // The isoline grid of the cloud dialog set from the focused time's points.
    void configuraIsolinhasNuvem();
    TADOQueryZv* sqlFonteNuvem();
    void montaProbabilidade(QWidget* pai);
    void montaBotoesConcentracao(class QGroupBox* grupo);
    QPointer<TDialogoSerieConcML> dlgSerieTempConc_;
    QPointer<class TDialogoSurferConcML> dlgSurferConcentracao_;
    QPointer<class TDialogoTempoAnimacaoML> dlgTempoAnimacao_;
    // Runs an animation over the progress window (or the tests' window).
    void executaAnimacao(const struct TOpcoesAnimacao& a, const std::function<void(const TJanelaAnimacao&)>& anima);
    // The times the concentration dialog works on, with their ranges and
    // boxes; `preparandoConc_` while the dialog is being prepared.
    std::unique_ptr<class TEscopoConcentracao> escopoConc_;
    bool preparandoConc_ = false;
    // The concentration dialog prepared for a map (`tempos`: the focused
    // time) or an animation (every time): the per-source choice, the map
    // program, the mesh files, the times' ranges and boxes at the model's
    // threshold (for a map lowered to the time's maximum), the grid of row
    // `focado`.
    void preparaDialogoConc(class TDialogoSurferConcML& d, const std::vector<double>& tempos, int focado);
    // The isoline page's grid from the boxes of the times inicio..fim.
    void defineLimitesGradeConc(int inicio, int fim);
    // The scope's times the grid covers: the animation's first..last, or the focused one.
    void limitesGradeConcDoDialogo();

public:
    // Leaving the threshold: the boxes at the new threshold; for the set of
    // clouds, a threshold above every time's maximum refused, then the
    // question whether the grid follows.
    void txtConcMinExit();
    // A new first (`inicial`) or last time of the concentration animation:
    // moved before the first time with nothing above the threshold (with
    // its box), then the question whether the grid follows.
    void tempoAnimacaoConcChange(bool inicial);

private:
    void montaResidencia(QWidget* pai, class QBoxLayout* lay);
    int numeroRegioes();
    QPointer<class TDialogoIsolinhaML> dlgIsolinha_;
    bool mostraDialogoIsolinha(const QString& titulo);
    void mostraProbabilidade();
    // The statistics grid set from the mesh box when the model's mesh changes.
    void gradeProbabilidadeDaMalha();
    struct TEventosProbabilidade eventosProbabilidade();
    int gradeProbabilidadeMalha_ = -1;
    void toqueLitoral(bool porTempo, int fontes);
    QPointer<QDialog> dlgFonteAlcancouTerra_;
    // The dialog prepared (sources, mesh files, enabling) and shown; true when accepted.
    bool executaDialogoNuvem(class TDialogoSurferNuvemML& d);
    QPointer<class TDialogoSurferNuvemML> dlgSurferNuvem_;
    // The mesh of the last cloud map with its mesh (id in MalhaRecuperadaID).
    TMalha malha_;

    std::unique_ptr<TADOQueryZv> sqlMalha_, sqlKelvra_;
    TMensagensExecucao mensagens_;
    TDialogoExecucaoML* dlgConfigExec_ = nullptr;
    TDialogoMalhaML* dlgMalha_ = nullptr;
    QDialog* dlgLimites_ = nullptr;
    class TDialogoGrapherEmissario* dlgGrapherEmissario_ = nullptr;
    bool inserindoMalha_ = false;
};

extern TfrmDriftan* frmDriftan;

// Registers the window's menu entry ("TfrmDriftan::Edita").
void RegistraJanelaDriftan();
