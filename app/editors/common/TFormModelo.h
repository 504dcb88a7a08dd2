// The frame of a model window: the record of the active study's models with
// its title and state, the model pages built from the window's tab table, the
// notes page, the edit page with the navigator and the "Verificar",
// "Executa..." and "Visualizar Malha..." buttons, the edit lock, the page life
// cycle, and the close refused while a run goes on. A model window derives
// from it and fills in the moments a model has of its own.
#pragma once

#include "CamposAlterados.h"
#include "DBControls.h"
#include "ModelosCarregados.h"
#include "Navzv.h"
#include "PaginaModelo.h"
#include "PastaResultados.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "RemocaoModelo.h"
#include "RunState.h"
#include "TADOTableZV.h"
#include "TRegistroModelo.h"
#include "formCorvane.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class TReservaExecucao;
class TTrancaEntradas;

class TFormModelo : public TformCorvane, public TJanelaModelo {
    Q_OBJECT
public:
    TFormModelo(const QString& titulo, const TRegistroModelo& registro, QWidget* owner = nullptr);
    ~TFormModelo() override;

    const TRegistroModelo& registroModelo() const { return registroModelo_; }

    // What the pages see of the window.
    corvane::SqlDataset& tblModelo() override { return tabela_; }
    TDataSource* srcModelo() const override { return fonte_; }
    int IdModelo() const override;
    int IdMalha() const override;
    TADOConnectionZV& conexao() const override;
    QWidget* pagina(const QString& nome) const override;
    bool Editavel() const override { return editavel_; }
    void PermiteInserir() override { permiteInserir = true; }
    void BeforeInsert(corvane::SqlDataset& ds) override;
    // A run goes on: of the model (the window cannot close, nor its model
    // be deleted) or, in a coupled window, of the model it follows; the
    // inputs are locked meanwhile.
    bool Executando() const override { return executando_; }
    QWidget* janelaWidget() override { return this; }
    // The record of this instance's run in the base goes once the run is
    // over (not running, the model's state no longer "EX"); a timer asks
    // every 2 s while a record is held.
    void LiberaExecucaoTerminada();
    bool ExecucaoReservada() const { return reservaExecucao_ != nullptr; }

    // The rules by which the navigator's delete removes the model: the other
    // models are kept, the tables the schema gives as holding the model's key
    // without a key go with it; a window names what else must stay.
    virtual corvane::CascadeRules regrasRemocao() const { return RegrasRemocao(QLatin1String(registroModelo_.tabela)); }
    // The text of a removal the base or another model's row refused (by
    // default the removal's own); a window that words its refusal otherwise
    // says it here.
    virtual QString textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const { return e.message(); }
    // The navigator's delete, once confirmed: the current model with every
    // row that refers to it and its results folder, by regrasRemocao, when
    // the window's remocaoRecusada lets it go (antesDeRemover first in the
    // same transaction); the record read again. A pending edit of the model
    // is given up once the rows are gone (a model being inserted only gives
    // its insert up); nothing happens while a run goes on. A refusal (the
    // window's, or the base's in textoRemocaoRecusada's words) raises and
    // changes nothing, a pending edit included (the navigator shows it).
    void removeModelo();
    // "Edita", the navigator's button on a model with results (enabled while
    // its inputs are locked; nothing happens while a run goes on): the
    // question "Para editar este modelo, serão removidos todos os resultados
    // associados.%s Confirma?" with what the window's `liberacao` adds; on
    // "Sim" the model's results folder and those `liberacao` names are
    // emptied, the model stored in `estadoLiberado` ("VE"), the window's
    // `liberaAcoplados` run, the state "VE" propagated from the
    // hydrodynamic model `liberacao` names, the record read again, then the
    // window's `depoisDeLiberar` and the record applied. A window that edits
    // no model of its own says otherwise.
    virtual void editaModelo();
    // The question of every step that removes the model's results (its "%s":
    // `acoplados`, the coupled models' results going too); true for "Sim".
    bool confirmaRemocaoResultados(const QString& acoplados = QString());
    // The controls the error codes of the model's checks bring forward (null:
    // the window places none).
    virtual const class TTabelaErros* tabelaErros() const { return nullptr; }

    // A page made once the window is built, after the pages of its table:
    // from then on the frame gives it the record's moments as it gives them.
    void adicionaPagina(std::unique_ptr<TPaginaModelo> pagina) { paginas_.push_back(std::move(pagina)); }
    // The page objects, in the table's order.
    const std::vector<std::unique_ptr<TPaginaModelo>>& paginas() const { return paginas_; }
    template <class P>
    P* paginaDe() const
    {
        for (const auto& p : paginas_)
            if (auto* q = dynamic_cast<P*>(p.get()))
                return q;
        return nullptr;
    }

    TPageControlZV* bokModelo = nullptr;
    QStackedWidget* boknavegacao = nullptr;
    TDBEditZv* txtTitulo = nullptr;
    QLineEdit* txtEstadoExecucao = nullptr;
    TDBMemoZv* memObservacao = nullptr;
    TDBNavigatorKqz* navegador = nullptr;
    TBitBtnZv* btnVerificar = nullptr;
    TBitBtnZv* btnExecuta = nullptr;
    TBitBtnZv* btnVisualizar = nullptr;
    QWidget* tabParametros = nullptr;
    QWidget* tabObservacao = nullptr;
    QWidget* tabEdita = nullptr;

protected:
    // Builds the frame: title and state, the model pages of `abas` (the first
    // tab is the parameters page, `observacao` the notes page) scrolling when
    // the screen is small, the mode pages `modos` (the first is the edit page)
    // and, on the edit page, the navigator `nomeNavegador` and the buttons.
    // The pages are made afterwards by `criaPaginas`.
    void montaJanela(const std::vector<AbaModelo>& abas, const char* observacao, const char* nomeNavegador,
                     std::initializer_list<const char*> modos);
    // Takes the page objects (made once every tab exists) and connects the
    // record's moments.
    void criaPaginas(std::vector<std::unique_ptr<TPaginaModelo>> paginas);
    // The window's outer layout once every part of it is built.
    void completaLayout();
    // The window's first size, once its pages are built: room for the
    // tallest page where the screen has it (the screen fit on showing trims
    // it where it has not), never below `desenhado` (a designed size).
    void dimensionaPelasPaginas(QSize desenhado = {});
    // The window's datasets and pages gone: the record and the pages' lists
    // closed, the controls let go of every dataset, the pages freed. The
    // frame's destructor does it; a window whose pages or lists reach
    // members of its own does it first in its destructor, before those go.
    void desmonta();

    // The record of the active study opened (title and folder edits at their
    // widths) and every page's datasets after it; closed in reverse order.
    void abreDados();
    void fechaDados();
    // The filter of the record when it opens: by default the models of the
    // active study ("ESTID = n"); a window with a narrower list narrows it.
    virtual QString filtroRegistro() const;

    // Pages, buttons and the edit lock follow a record in state `estado`:
    // only the parameters and notes pages for a model being inserted or none,
    // the buttons denied then, the inputs read only unless PodeEditar.
    void aplicaRegistro(const QString& estado, bool inserindo, bool vazio);

    // The moments a model has of its own. Buttons and the navigator call them
    // guarded (an exception shows in the application's error box).
    virtual void verificaModelo() {} // "Verificar"
    virtual void executaModelo() {}  // "Executa..."
    virtual void mostraMalha();      // "Visualizar Malha..." and Ctrl+M
    virtual void registroAtual();    // another record became current (by default aplicaRegistro)
    virtual void novoRegistro() {}   // a new row: its values and key
    // A column of the record changed (`campo`; empty: the whole record is
    // another, opened, moved to, stored, given up or removed): the window's
    // own reaction. The frame tells every page after it.
    virtual void campoAlterado(const QString& campo) { (void)campo; }
    // Tells the window and every page that `campo` changed, as the frame
    // does for each change of the record (for a change the record did not
    // see as one: a column reread, a mesh replaced in the base).
    void relataCampo(const QString& campo);
    // The post is the frame's: the bound controls' text taken, a model's
    // title required, then the window's `antesDeGravar`, a blank folder
    // given its default (prefixoPasta and the key), the pages' checks and a
    // change of the folder's name decided; once stored, the folder made at
    // the first post or the results moved to a new name, the window's
    // `depoisDeGravar`, and the pages' `depoisDeGravar`. `primeira`: the
    // model's first post.
    // The window's own checks and values before the record is stored
    // (refuse with Recusa, or Desiste after a "Não"; a key the row still
    // lacks is given here).
    virtual void antesDeGravar(bool primeira) { (void)primeira; }
    // After the record was stored: the rows the model needs laid. True when
    // it laid rows the model lacked: the pages' lists are read again, the
    // pages told as at a first post, and the record applied again.
    virtual bool depoisDeGravar(bool primeira)
    {
        (void)primeira;
        return false;
    }
    // The prefix of the default folder name (by default the record's; a
    // window whose models come in kinds names the prefix of the kind).
    virtual QString prefixoPasta() const { return QString::fromLatin1(registroModelo_.prefixoPasta); }
    // What "Edita" releases with the model, found before its question.
    struct TLiberacao {
        QString acoplados;       // added to the question: the coupled models' results go too
        QStringList pastas;      // the results folders of those models, emptied
        int hidro = 0;           // the hydrodynamic model whose dependants return to "VE" (0: none)
        std::optional<int> onda; // its wave-generation model, reached too
        TExcecoes excecoes;      // the models that propagation leaves alone
    };
    virtual TLiberacao liberacao() { return {}; }
    // After the model is stored released, before the propagation: the rows
    // and windows of the coupled models `l` named.
    virtual void liberaAcoplados(const TLiberacao& l) { (void)l; }
    // What follows the release (the result lists emptied, the result
    // buttons denied, the models built on this one started over).
    virtual void depoisDeLiberar() {}
    // The state a released model takes.
    virtual QString estadoLiberado() const;
    // May the current model go? The text of the window's refusal (empty: it
    // may); a question answered "Não" gives the delete up (corvane::EAbort).
    virtual QString remocaoRecusada() { return {}; }
    // Before it goes, first in the removal's transaction (a reference of
    // another model to it cleared).
    virtual void antesDeRemover() {}
    virtual void mudouEstado() {} // the record entered an insert or an edit
    virtual void aoMostrar() {}   // the window shows, its record open
    virtual void aoFechar() {}    // the window closes, before the datasets
    virtual void fechou() {}      // the window closed its datasets (also after a failure)
    // The text before an error raised while the window closes its datasets.
    virtual QString textoErroFechar() const = 0;
    // The run of the window's own model starts, once the window built its
    // thread and asked its questions: the model stored "EX" (committed at
    // once), the run flag set and the run recorded in the base
    // (ExecucoesNaBase), then `inicia` starts the thread. From then on the
    // run's state changes only on the thread's own messages, through
    // terminaExecucao. False, with nothing written or started, when the
    // program is ending, the window closed meanwhile or a run goes on; a
    // model another live instance runs is refused (throws). A thread that
    // fails to start leaves the model in the state it had.
    bool comecaExecucao(const std::function<void()>& inicia);
    // The run's thread said it ended (its end message, however it ended:
    // completed, cancelled, failed): `estado` ("OK" when empty) stored on the model and on the
    // models its run carries (ModelosCarregados), the flag cleared, the
    // record of the run dropped. In a window following another model's run
    // only its own model's state is stored. Nothing happens when no run goes
    // on (an end that comes after the program stopped the run).
    void terminaExecucao(const QString& estado);
    // A coupled window follows the run of another model (`segue`), which it
    // may close during, or no longer follows it.
    void segueExecucao(bool segue);
    // The row of the model the run is of (0 while none goes on).
    int chaveExecucao() const { return chaveExecucao_; }
    // Stores a run state on the model of the run: its row in the base at
    // once, and the record shown (a pending edit of it posted with the
    // state, as the window left it).
    void gravaEstadoExecucao(const QString& estado);

    // The program ends (a termination request) while a run of this window
    // goes on: the window stops its run at once, asking nothing, and waits
    // for its end, which stores "TA". A window that runs no model of its own
    // has nothing to stop.
    virtual void interrompeExecucao() {}

    // A folder of the new name exists: the window asks whether the stored
    // name stays (No gives the post up) instead of refusing the name.
    bool perguntaPastaAnterior_ = false;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    // The values of the record's fields, in field order.
    std::vector<QVariant> valoresDoRegistro() const;
    // A model being inserted in which nothing was typed yet.
    bool insercaoIntocada();
    void keyPressEvent(QKeyEvent* e) override;

    TADOTableZV tabela_;
    TDataSource* fonte_ = nullptr;
    std::vector<std::unique_ptr<TPaginaModelo>> paginas_;
    bool permiteInserir = false;
    bool editavel_ = true;

private:
    // The contract tests of every window reach the run's moments through it.
    friend struct TAcessoExecucao;
    // "Executa...": the run recorded in the base (ExecucoesNaBase), then the
    // window's own executaModelo.
    void executaReservando();
    // The close of a termination request: the run stopped, what can be
    // stored stored without a question, the rest given up; never refused.
    void fechaNoTermino();
    // The run's record in the base, made at "Executa..." (and at the start
    // when the run did not come from it).
    void reservaExecucao(int id);
    std::unique_ptr<TReservaExecucao> reservaExecucao_;
    // The run flag, written only here: set by comecaExecucao and
    // segueExecucao, cleared by terminaExecucao, segueExecucao and the
    // termination of the program.
    void iniciaExecucao(bool seguida);
    void encerraExecucao();
    bool executando_ = false;
    bool execucaoSeguida_ = false;
    int chaveExecucao_ = 0;
    // The models the run carries, found at its start.
    std::vector<TModeloCarregado> carregados_;
    // A run of the window's own holds the window open.
    bool fechamentoRecusado() const { return executando_ && !execucaoSeguida_; }
    QTimer* liberaReserva_ = nullptr;
    bool emExecutaModelo_ = false;
    // The mode shown alone gives the edit row its height.
    void segueModoAtual();
    // The frame's moments of every post, around the window's own.
    void antesDoPost();
    void depoisDoPost();
    // The results folder's name, one step of every window's post (after the
    // window's own checks, which give a blank name its default): before it,
    // the name trimmed and checked, and a change from the stored name
    // decided; after it, the files moved, or the stored name back when they
    // stayed behind.
    void decideTrocaPasta();
    void moveTrocaPasta();
    QWidget* controlePasta() const;
    // The results folder's name the base holds for the current model.
    QString pastaGuardada() const;
    TRenomeiaPasta trocaPasta_;
    QString pastaAoEditar_;
    // The record's values as a new row got them (defaults, key, mesh), to
    // tell an untouched insert from one the user typed in.
    std::vector<QVariant> valoresAoInserir_;
    bool restaurandoPasta_ = false;
    bool primeiraGravacao_ = false;
    void montaEdicao(const char* nomeNavegador);
    void ligaTabela();
    // Every changed column of the record to the window and its pages.
    TCamposAlterados camposAlterados_;
    // Every button of the window, as it is pressed, has the grids' pending
    // rows posted or given up first (settleRowsForAction), so that the action
    // finds them stored whatever the order of the events; a refusal shows
    // its message and the click does not happen. Tied at each show.
    void ligaAcoes();

    // The edit lock held over the pages' controls, after their own logic.
    TTrancaEntradas* trancaEntradas_ = nullptr;

    TRegistroModelo registroModelo_;
    QWidget* central_ = nullptr;
    class QVBoxLayout* layCentral_ = nullptr;
};
