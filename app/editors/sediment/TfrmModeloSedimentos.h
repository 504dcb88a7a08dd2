// The non-cohesive sediment model window: editor, run console and result
// readers of the sediment models of the active study, or of the models of one
// hydrodynamic model when that model's window opens it. One instance, kept by
// the application control between openings.
#pragma once

#include "EditoresAcoplados.h"
#include "ErrosExecucao.h"
#include "ExecucaoModSed.h"
#include "LeitoresModSed.h"
#include "MensagensExecucao.h"
#include "PaginasExecucao.h"
#include "TFormModelo.h"
#include "TMalha.h"
#include "VistaMalhaSed.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QDialog;
class QLabel;
class TDialogoExecucaoSed;
class TDialogoMalhaSed;
class TdlgGrapherPerfilSed;
class TdlgSurferMapaSed;
struct TContextoMapaSed;
class TPaginaFronteiraSed;
class TPaginaFundoSed;
class TPaginaEstacoesSed;
class TPaginaLimiteErosaoSed;
class TPaginaNosNulosSed;
class TPaginaParametrosSed;
class TPaginaResultadosSed;

class TfrmModeloSedimentos : public TFormModelo, public TEditorSedimentoAcoplado, private TJanelaExecucao {
    Q_OBJECT
public:
    explicit TfrmModeloSedimentos(QWidget* owner = nullptr);
    ~TfrmModeloSedimentos() override;

    // The main menu's entry: every model of the active study, modal.
    static void Edita();
    // The hydrodynamic window's sediment button: the models of hydrodynamic
    // model MDHID; with emExecucao shown without blocking on the progress
    // page, else modal (MSDID 0 with a mesh starts a new model on it).
    // Returns the model current at the last closing and its run state.
    int EditaMH(bool emExecucao, int MSDID, int MALID, int MDHID, QWidget* janelaHidro, int top, int left,
                double tempoComeco, QString& estado) override;

    // What the pages see beyond the frame's.
    void InvalidaVerificacao() override;
    double TempoComecoExec() const override { return tempoComecoExec; }

    // ---- window state
    bool NotNow = false;
    QPointer<QWidget> HidroHnd;
    int modeloHidroId = 0;
    int MalhaID = 0;
    int ModeloSedimentoID = 0;
    QString estado;
    int topMH = 0, leftMH = 0;
    double tempoComecoExec = 0;
    QString DiretorioAntes;
    bool MudouModeloHidro = false;
    int MalharecuperadaId = 0;
    int CondicaoInicialRecuperada = 0;
    bool Verificando = false;
    QString estadoExec;
    // The chosen formulas of the current row, in code order.
    std::vector<int> ListaFormulas;
    int NumFormulas = 0;
    // The carried eroded height per node and class (node-major).
    std::vector<double> condIni;
    std::unique_ptr<TdlgGrapherPerfilSed> dlgGrapherPerfil_;
    std::unique_ptr<TdlgSurferMapaSed> dlgSurferMapa_;

    // ---- record life cycle (TfrmModeloSedimentosRegistro.cpp)
    // The reaction to one changed column (empty: the whole row); the frame
    // tells the pages after it.
    void campoAlterado(const QString& campo) override;
    // The mesh dialog's OK with the chosen mesh.
    void btnAceitaMalhaClick(int nova);
    // A stored model takes mesh `nova` (from `velha`), its inputs moved
    // (`mantem`) or made anew, with the row, in one transaction.
    void TrocaMalhaGravada(int msdid, int velha, int nova, bool mantem);
    // The result times found in the current model's folder.
    // `problema` gets the message of a stored field that ended the count.
    int ContaTemposResultado(QString* problema = nullptr) const;
    // The after-scroll refresh.
    void tblModeloSedimentoAfterScroll();
    // Whether the row is coupled to a hydrodynamic model that runs it.
    bool Acoplado() const;
    // The coupled hydrodynamic model (MODELOHIDRODINAMICO.MSDID = this row)
    // and the mask of its result files; false when none.
    bool ModeloHidroAcoplado(int& mdhid, QString& mascara) const;
    void HabilitaResultados(bool temResultados);
    // "Edita": a coupled hydrodynamic model's results go too, and the
    // models built on it return to "VE" (its window, when it opened this
    // one, hears the state and keeps its row).
    TLiberacao liberacao() override;
    void liberaAcoplados(const TLiberacao& l) override;
    void depoisDeLiberar() override { HabilitaResultados(false); }
    // The result buttons were last turned on.
    bool resultadosHabilitados = false;
    // Ctrl+M and "Visualizar Malha...": the model's mesh with its inputs in
    // the mesh view, read only; and the view closed with this window
    // (replaceable in tests).
    std::function<void(int malid, int mdhid, int msdid)> mostraMalhaSed;
    std::function<void()> fechaMalha;
    // "Visualizar Malha..." (TfrmModeloSedimentosMalha.cpp): the editing view,
    // then its new stations and node changes stored after the questions.
    void VisualizaMalha();
    void GravaVistaMalha(const TVistaMalhaSed& v);
    // The graph buttons of the stations and "Série Nodal"
    // (TfrmModeloSedimentosGrafico.cpp): the dialog, the data file and the
    // graph in the graph program.
    void SaidaGrapher(bool nos);
    TdlgGrapherPerfilSed& dlgGrapherPerfil();
    // Runs the graph dialog; true when accepted (replaceable in tests).
    std::function<bool(TdlgGrapherPerfilSed&)> executaDialogoGrapher;
    // The editing view and the choice of a model with results (replaceable in tests).
    std::function<void(int malid, int mdhid, int msdid, TVistaMalhaSed& v)> editaMalhaSed;
    std::function<TdlgConfirmaAlteracaoMalha::Resposta(int nos)> confirmaAlteracaoMalha;
    // The mesh choice (replaceable in tests): the chosen mesh, 0 when cancelled.
    std::function<int(int atual)> escolheMalha;

    // ---- result maps (TfrmModeloSedimentosMapas.cpp)
    // The map dialog of the window (made on first use).
    TdlgSurferMapaSed& dlgSurferMapa();
    // Runs it; true when it closed with result 1 (replaceable in tests).
    std::function<bool(TdlgSurferMapaSed&)> executaDialogoMapa;
    // "Mapa...", "Animação..." and the probability map: the dialog in mode
    // 1, 2 or 3, then the maps it accepted.
    void btnsurferMapasClick() { MapaResultado(1); }
    void btnAnimacaoClick() { MapaResultado(2); }
    void btnVeMapaProbabilidadeClick() { MapaResultado(3); }
    void MapaResultado(int modo);
    // What the map builder reads of the window (the mesh loaded first).
    TContextoMapaSed ContextoMapa();
    // The mesh of the current model (CarregaMalha, kept while its id is MalharecuperadaId).
    TMalha MalhaModelo;
    void CarregaMalhaModelo();

    // ---- run control (TfrmModeloSedimentosExecucao.cpp)
    void btnVerificarClick();
    void btnExecutaClick();
    // The run dialog's checks; false keeps it open (or it closed without a run).
    bool btnComecaExecucaoClick();
    void ExecutaModelo(bool continua, double tempoInicial, double passoTempo, double tempoFinal);
    void btnCancelaExecucaoClick();
    void btnSaiExecutaClick();
    void MostraErroExecucao(const QString& texto, int codigo, bool aviso = false) override;
    TTabelaErros TabelaErros() const;
    const TTabelaErros* tabelaErros() const override;
    // The run thread of checks and runs (replaceable in tests).
    std::function<std::unique_ptr<TExecucaoModSed>()> fabricaExecucao;
    TExecucaoModSed* execucao() const { return execucao_.get(); }
    // Shows the run dialog modally; true when accepted (replaceable in tests).
    std::function<bool(TDialogoExecucaoSed&)> executaDialogo;
    TDialogoExecucaoSed* dialogoExecucao();
    // The unit of the result times (0 s, 1 h, 2 days, 3 date).
    int unidadeTempo = 0;
    // The run dialog's end time in seconds, from its unit.
    double TempoFinalDialogo();
    // The initial date of the hydrodynamic model (the date of time 0).
    QDateTime dataInicialModelo() const;
    // The start date of the current model's hydrodynamic run, which dates the
    // result times; invalid when it has none.
    QDateTime dataInicialResultados() const;
    // The stored result times of the current model (s).
    std::vector<double> temposResultado;

    // ---- readers of the current model's results (TfrmModeloSedimentosResultados.cpp)
    // The formulas checked on the parameters page, in code order.
    void MontaListaFormulas();
    // The study's results folder of `diretorio` (the name as it stands).
    QString CaminhoResultados(const QString& diretorio) const;
    // The spatial result of the time text `tempo` (a point as decimal separator).
    TResultadoEspacialMS LeResultadoEspacial(const QString& tempo);
    // Loads condIni once per row and opening.
    void RecuperaCondicaoContinuacao(int msdid);

    // The parameters, bed and results pages.
    TPaginaParametrosSed* paginaParametros() const;
    TPaginaFundoSed* paginaFundo() const;
    TPaginaFronteiraSed* paginaFronteira() const;
    TPaginaNosNulosSed* paginaNosNulos() const;
    TPaginaLimiteErosaoSed* paginaLimiteErosao() const;
    TPaginaEstacoesSed* paginaEstacoes() const;
    TPaginaResultadosSed* paginaResultados() const;

    // Run console.
    QWidget *tabExecuta = nullptr, *tabFimexecucao = nullptr, *tabLendoDados = nullptr;
    class QProgressBar* gauexecuta = nullptr;
    QLabel *lblTempoRestante = nullptr, *lblTempoDecorrido = nullptr, *lblDesempenho = nullptr, *lblganho = nullptr;
    TBitBtnZv* btnCancelaExecucao = nullptr;
    TPaginaFim fim;
    QDialog* dlgVerificando = nullptr;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void verificaModelo() override { btnVerificarClick(); }
    void mostraMalha() override;
    void executaModelo() override { btnExecutaClick(); }
    void registroAtual() override;
    void novoRegistro() override;
    // After a post the model's rows a new mesh lacks, and its lists read
    // again (they follow the coupled hydrodynamic model stored with it).
    bool depoisDeGravar(bool primeira) override;
    // The delete under the rules of the hydrodynamic models that use this
    // one: refused while one that ran does, asked while one not run does
    // (which then lets go of it); refused by two or more, which are counted.
    QString remocaoRecusada() override;
    void antesDeRemover() override;
    QString textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const override;
    void mudouEstado() override;
    void aoMostrar() override;
    void aoFechar() override;
    QString textoErroFechar() const override;
    void interrompeExecucao() override;

private:
    void montaExecucao();
    void registraMensagens();
    void reacaoEstado();
    void gravaEstado(const QString& codigo);
    void enviaEstadoHidro(const QString& codigo);
    void mostraVerificando(bool mostra);
    void marcaDebug();
    void insereLinhasDependentes(bool limites, bool fronteira);
    QString diretorioDoModelo() const;
    TField& campo(const char* coluna) const;
    // The hydrodynamic model a confirmed delete unlinks first (0: none).
    int usoAoRemover_ = 0;

    // TJanelaExecucao
    void fimExecucao(const std::shared_ptr<void>& status) override;
    void erroExecucao(const TBlocoStatus& status, int codigo) override;
    void resultadosParciais(const std::shared_ptr<void>& status) override;
    void HabilitaBotoesResultado(bool habilita) override { HabilitaResultados(habilita); }
    void inicioExecucao() override;
    void progresso(const std::shared_ptr<void>& status) override;
    void fimVerificacao(bool semExecucao, bool comErro) override;
    bool perguntaModelo(const TBlocoStatus& status, int codigo) override;
    void inicioVerificacao() override;
    void lendoInformacoes() override;
    void gerandoBase() override {}

    TMensagensExecucao mensagens_;
    std::unique_ptr<TExecucaoModSed> execucao_;
    TDialogoExecucaoSed* dialogo_ = nullptr;
    bool emExecucaoAcoplada_ = false;
};

// Registers the main menu's entry "TfrmModeloSedimentos::Edita".
void RegistraJanelaSedimentos();
