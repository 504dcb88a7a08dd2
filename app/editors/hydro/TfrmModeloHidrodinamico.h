// The hydrodynamic model window: editor, run console and result viewer of
// the 2DH/3D hydrodynamic models of the active study. One instance, kept by
// the application control between openings; and the run thread it drives.
#pragma once

#include "ExecucaoModelo.h"
#include "ListaEstacaoJanela.h"
#include "MensagensExecucao.h"
#include "PaginasExecucao.h"
#include "TExecMH.h"
#include "TFormModelo.h"

#include <QTabWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The run thread as the hydrodynamic window drives it: the model's run with
// the configuration of its solvers and their tuning while it runs.
class TExecucaoHidro : public TExecucaoModelo {
public:
    virtual void Configura(bool Continua, const TParamExecucaoMH& p) = 0;
    // One tuning request of the progress page (ModelMessage::Ajuste...).
    virtual void AjustaSolver(int msg, bool up) = 0;
};

// The arguments of the hydrodynamic model for what the window asks.
TCriaMH ArgumentosMH(const TCriaModelo& a);

// The real run thread.
std::unique_ptr<TExecucaoHidro> CriaExecucaoMH();

class TfrmModeloHidrodinamico;

// What the window starts outside itself: the run thread, the run dialog, and
// the threads that list the station times and the mesh's node numbers for
// it. The program's by default; tests override what they answer themselves.
class TTarefasHidro {
public:
    virtual ~TTarefasHidro() = default;
    virtual std::unique_ptr<TExecucaoHidro> criaExecucao();
    // Shows the run dialog modally; true when accepted.
    virtual bool executaDialogo(class dlgEscolheSolver& d);
    // The list thread of the station times for `janela`; the receiver of its
    // list (IniciaListaEstacao).
    virtual QPointer<TReceptorListaEstacao> iniciaListaEstacao(TfrmModeloHidrodinamico& janela,
                                                               const TPedidoListaEstacao& pedido);
    // The node-list thread for a mesh of `totalNos` nodes; the receiver of its
    // list (ListaNosMalha fills the node combos).
    virtual QPointer<TReceptorListaEstacao> iniciaListaNos(TfrmModeloHidrodinamico& janela, int totalNos);
};

class TfrmModeloHidrodinamico : public TFormModelo, private TJanelaExecucao {
    Q_OBJECT
public:
    explicit TfrmModeloHidrodinamico(QWidget* owner = nullptr);
    ~TfrmModeloHidrodinamico() override;

    // The window through the application control, shown modally.
    static void edita();

    // The current model as the pages follow it: key, state, whether it is
    // being inserted, whether there is none.
    struct RegistroAtual {
        int mdhid = 0;
        int mgoid = 0;
        bool mqaAcoplado = false;
        QString estado;
        bool inserindo = false;
        bool vazio = true;
        double tempoInicial = 0;
        double tempoFinal = 0;
        double passoTempo = 0;
    };
    // Pages, buttons and the edit lock follow the record: the current row of
    // `tblHidro`, or a given record (the run tests drive it so).
    void tblHidroAfterScroll();
    void tblHidroAfterScroll(const RegistroAtual& r);
    const RegistroAtual& registro() const { return registro_; }

    double TempoComecoExec() const override { return tempoComecoExec; }

    // What the pages see of the window beyond the frame's: the key also while
    // the record is closed (the run tests drive the record without a table).
    int IdModelo() const override;
    void InvalidaVerificacao() override;

    // ---- the model record
    void tblHidroNewRecord();
    void srcHidroStateChange();
    // The window's part of the post: the couplings checked before; after,
    // the rows a model lacks laid (true when laid) and the result planes
    // past the vertical points dropped.
    bool tblHidroAfterPost();
    // A column changed (empty: the whole record); the frame tells the pages
    // after it.
    void campoAlterado(const QString& campo) override;
    void tblHidroMDHNUMPONTOSVERTICALChange();
    // A delete the models built on it refuse names them.
    QString textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const override;
    const TTabelaErros* tabelaErros() const override;

    // The results folder name as last seen without a change.
    QString DiretorioAntes;
    // Key of the mesh whose arrays the window holds, 0 for none.
    int MalhaRecuperadaID = 0;

    // The frame's navigator by the window's own name.
    TDBNavigatorKqz* navHidro = nullptr;
    // Ctrl+M and "Visualizar Malha..." show the model's mesh in the mesh view
    // (VistaMalhaHidro), read only; closing the window closes the view.
    // The answer to Recua: VemParaFrente to the window whose handle came with it.
    void AvisaRecuo(std::intptr_t janela);
    // ---- run control
    // "Executa...": the run dialog, its write-back of a continuation, the start.
    void btnExecutaClick();
    // Fills the run dialog from the record and the result times.
    void abreDialogoExecucao();
    // "Executa" of the dialog: the checks; true accepts the dialog, false keeps
    // it open (or closed it without a run); a refusal raises its text.
    bool btnComecaExecucaoClick();
    void IniciaExecucao(bool Continua, bool Verifica, double inicio, double dtc, double tempoFinal);
    void btnVerificarClick();
    void btnCancelaExecucaoClick();
    bool CancelaExecucao() override;
    void btnSaiExecutaClick();
    // The run thread (made by `tarefas`), held from the start of a run to the
    // end page's close.
    TExecucaoHidro* execucao() const { return execucao_.get(); }
    // The run thread, the run dialog and the list threads (tests replace them).
    std::shared_ptr<TTarefasHidro> tarefas = std::make_shared<TTarefasHidro>();
    // Display unit of the result times (0 s, 1 h, 2 days, 3 date), the first
    // visible column of the 2DH result-time grid.
    int unidadeTempo = 0;
    // A time in the display unit: restart items with the time of day, the
    // initial time without it.
    QString TextoTempoUnidade(double t, bool comHora) const;
    double TempoFinalDialogo() const;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimexecucao = nullptr;

    // The tuning up-downs of the progress page: each click puts one request
    // (ModelMessage::Ajuste..., up or down) into the running thread's mailbox and returns
    // at once (set by the run start to the thread's AjustaSolver).
    std::function<void(int msg, bool up)> ajustaSolver;
    void gauTolConvMinClick(bool up) { ajusta(ModelMessage::AjusteTolConvergencia, up); }
    void gauTolPermMinClick(bool up) { ajusta(ModelMessage::AjusteTolPermanencia, up); }
    void gauNumTermosClick(bool up) { ajusta(ModelMessage::AjusteNumTermos, up); }
    void gauPassoTempoClick(bool up) { ajusta(ModelMessage::AjustePassoTempo, up); }

    // The run-parameters dialog of the run start.
    class dlgEscolheSolver* solverDialog();

    // Rebuilds `listasTempos` (kept in step by the run's TemposGuardadosMH,
    // ResultadoEspacial, ResultadoEstacoes and ListaTempos) from the results
    // folder when another model becomes current.
    void AtualizaTemposResultado() override;
    // Starts the list-building thread of the station times for the current
    // record (through `tarefas`).
    void iniciaListaEstacao(const TPedidoListaEstacao& pedido);
    // Drops the station-time list still being built for the last record.
    void desligaListaEstacao();
    // The result buttons of the result pages (and the initial conditions'
    // import from a result) usable or denied: the 3D ones only when the
    // model computes velocity profiles. Their pages' own conditions still
    // hold (the interface level is the window's, the access level theirs).
    void HabilitaBotoesResultado(bool habilita) override;
    // Starts the node-list thread for a mesh of `totalNos` nodes (through
    // `tarefas`): a newer mesh's list replaces the one still being built.
    void iniciaListaNos(int totalNos);
    // The receiver of the list still being built (null when none).
    QPointer<TReceptorListaEstacao> listaEstacaoPendente() const { return receptorListaEstacao_; }

    // Progress page: run gauge (0..1000), texts of the run and the solver.
    class QProgressBar* gauExecuta = nullptr;
    class QLabel *lblCourant = nullptr, *lblExecutandoomodeloh = nullptr, *lblTempo = nullptr,
                 *lblDesempenhoGanho = nullptr, *lblSolver = nullptr, *lblTolConv = nullptr, *lblTolPerm = nullptr,
                 *lblTermoPreCond = nullptr, *lblIteracoes = nullptr, *lblTolPermMin = nullptr,
                 *lblTolConvMin = nullptr, *lblNumTermosMin = nullptr, *lblPassoTempoExec = nullptr;
    TBitBtnZv* btnCancelaExecucao = nullptr;
    // End page.
    QLabel *lblFimdaExecuodoMo = nullptr, *lblDesempenhoFIm = nullptr, *lblTempoDecorridoFim = nullptr,
           *lblGanhoFIm = nullptr;
    TBitBtnZv* btnSaiExecuta = nullptr;
    // Wave-propagation step page and reading page.
    QProgressBar* gauExecutaMPO = nullptr;
    QLabel *lblTempoMPO = nullptr, *lblExecutandoomodeloMPO = nullptr, *lblAviso = nullptr;
    TBitBtnZv* btnCancelaExecucaoMPO = nullptr;
    QWidget *tabGerandoBase = nullptr, *tabLendoDados = nullptr, *tabExecutaMPO = nullptr;

    // An error or warning of a run: the pages of the control its code names
    // become current and it gets the focus, then the text is shown.
    void MostraErroExecucao(const QString& texto, int codigo, bool aviso) override;
    // The control an error code names, when its page exists.
    QWidget* ControleDoCodigo(int codigo) const;
    // Simulation time the current run starts from (a continuation's restart).
    double tempoComecoExec = 0;
    bool Verificando = false;

    // The run state the record gets when the current run ends.
    QString estadoExec;

    // The isoline dialog of node-value maps (made at first use).
    class TdlgDesenhaIsolinha* dlgDesenhaIsolinha();
    bool EscolheIsolinhas() override;
    // Isoline map of node values with the settings of dlgDesenhaIsolinha,
    // once it closed with OK (MapaIsovalores.h); the two-argument form takes
    // the coordinates of the model's mesh nodes as stored.
    void MapaIsovalores(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& valores,
                        const QString& titulo) override;
    void MapaIsovalores(const std::vector<double>& valores, const QString& titulo);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The frame's moments.
    void verificaModelo() override { btnVerificarClick(); }
    void executaModelo() override { btnExecutaClick(); }
    void mostraMalha() override;
    // "Edita": the models built on this one lose their results with it and
    // become "VE".
    TLiberacao liberacao() override;
    void depoisDeLiberar() override { listasTempos.Prepara(0); }
    void registroAtual() override { tblHidroAfterScroll(); }
    void novoRegistro() override { tblHidroNewRecord(); }
    void antesDeGravar(bool) override { checaAcoplamentos(); }
    bool depoisDeGravar(bool) override { return tblHidroAfterPost(); }
    void mudouEstado() override { srcHidroStateChange(); }
    void aoMostrar() override;
    void aoFechar() override;
    void fechou() override { desligaListaEstacao(); }
    QString textoErroFechar() const override;
    void interrompeExecucao() override;

private:
    QPointer<TReceptorListaEstacao> receptorListaEstacao_;
    QPointer<TReceptorListaEstacao> receptorListaNos_;
    void buildPages();
    void marcaDebug();
    void ajusta(int msg, bool up)
    {
        if (ajustaSolver)
            ajustaSolver(msg, up);
    }
    void buildRunPages();
    // The run messages: the framework's handlers, then the window's own.
    void registraMensagens();
    void inicioExecucao() override;
    void rotulosSolver();
    void progresso(const std::shared_ptr<void>& status) override;
    void resultadosParciais(const std::shared_ptr<void>& status) override;
    int posicaoGauge(double t) const;
    void fimExecucao(const std::shared_ptr<void>& status) override;
    void erroExecucao(const TBlocoStatus& status, int codigo) override;
    bool perguntaModelo(const TBlocoStatus& status, int codigo) override;
    void fimVerificacao(bool semExecucao, bool comErro) override;
    void inicioVerificacao() override;
    void lendoInformacoes() override;
    void gerandoBase() override;
    void estadoDeAcoplado(const QString& estado);
    void progressoOndas(const std::shared_ptr<TStatusModelo>& status);
    void inicioOndas(int passos);
    void mostraPaginasDe(QWidget* controle);
    // ListaNos: the boundary nodes of the block alone on the land or open list.
    void mostraNosFronteira(const std::shared_ptr<std::vector<int>>& nos, bool terra);
    // ListaNosMalha: the node combos of the result pages and of the graph dialog.
    void preencheListaNos(const QStringList& nos);
    // ListaQualidadeMudou, ListaSedimentoMudou, ListaSedCoesivoMudou: a coupled
    // editor changed the models of one list.
    void reabreListaAcoplados(int mensagem);
    void nivelSubDiretorio(TAccessLevel nivel);

    TField& campoHidro(const char* nome) const;
    void checaAcoplamentos();
    struct SedimentoAcoplado {
        const char* campo;
        const char* sqlInicio;
        const char* sqlIntervalo;
        double tolerancia;
        const char* pergunta;
        const char* multiploPasso;
        const char* multiploResultado;
        QLineEdit* edit;
    };
    void checaSolver();
    bool checaSedimento(const SedimentoAcoplado& s, double passoMH);
    void marcaAcopladosFinalizados(double T);
    bool gravaContinuacao(double T, double dtc);
    bool avisosFiltro();
    void mostraVerificando(bool on);

    // The frame's record by the window's own names.
    TADOTableZV& tabelaHidro_ = tabela_;
    TDataSource*& srcHidro_ = fonte_;
    RegistroAtual registro_;
    std::unique_ptr<TExecucaoHidro> execucao_;
    TMensagensExecucao mensagens_;
    TPaginaFim paginaFim_;
    class QDialog* dlgVerificando = nullptr;
    class dlgEscolheSolver* solver_ = nullptr;
    class TdlgDesenhaIsolinha* dlgDesenhaIsolinha_ = nullptr;
};

// The Courant numbers of a progress report as the progress page shows them.
QString TextoCourant(double maximo, double medio);

// The one window (null until first created).
extern TfrmModeloHidrodinamico* frmModeloHidrodinamico;
