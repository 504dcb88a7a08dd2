// The 1D hydrodynamic model window: editor, run console and result viewer of
// the 1D hydrodynamic models of the active study. One instance, kept by the
// application control; opened from the main menu (modal) or by the
// hydrodynamic window for its coupled 1D model.
#pragma once

#include "DialogoExecuta1D.h"
#include "EditoresAcoplados.h"
#include "ExecucaoPradun.h"
#include "Grapher.h"
#include "MensagensExecucao.h"
#include "MessageDlg.h"
#include "PaginasExecucao.h"
#include "TADOQueryZv.h"
#include "TFormModelo.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QTableView;
class TResultDataSource;
class TPaginaParametros1D;
class TdlgSelecionaMalha1D;
class QLabel;

class TfrmKelvra1D : public TFormModelo, public TEditorHidro1DAcoplado, private TJanelaExecucao {
    Q_OBJECT
public:
    explicit TfrmKelvra1D(QWidget* owner = nullptr);
    ~TfrmKelvra1D() override;

    // The main menu's entry: the window shown modally on the last model.
    static void Edita();
    // The hydrodynamic window's 1D button: the window on model `MH1ID`,
    // modal, or without blocking while the caller's run goes on; the model
    // the caller takes as its coupled one.
    int EditaMH(bool emExecucao, int MH1ID, QWidget* janelaHidro, int top, int left) override;

    bool Pergunta(const QString& texto) override { return pergunta(texto); }
    void Mensagem(const QString& texto, int tipo) override { mensagem(texto, static_cast<TMsgDlgType>(tipo)); }
    void InvalidaVerificacao() override;

    // A run or verification error: the boundary page of codes 38 to 40
    // comes forward, then the text shows in an error box.
    void MostraErroExecucao(const QString& texto, int codigo);
    const TTabelaErros* tabelaErros() const override;
    // Deletes the files of the model's result folder `subDiretorio` (a
    // folder other than the model's own is refused), puts the row in edit
    // with state "VE" (posted when `grava`) and empties the result list.
    void RemoveResultados(const QString& subDiretorio, bool grava);
    // The result-time list of the current model from its stored files.
    void MontaListaResultados();
    void LimpaListaResultados();
    int numeroResultados() const;
    // The result-table button and the initial condition's import from a
    // result, usable or denied.
    void HabilitaResultados(bool habilita);

    // The mesh dialog for the current model (a new model opens it at once):
    // true when it closed with OK.
    bool escolheMalha();
    // "Aceita" of the mesh dialog on mesh `m1did`: true closes the dialog.
    bool aceitaMalha(int m1did);

    // The mesh list of the active study (meshes with sections).
    TADOQueryZv sqlMalha;

    // The model shown when the window opens and the id EditaMH returns.
    int Mod1DID = 0;
    // The calling hydrodynamic window; null when opened from the menu.
    QWidget* HidroHnd = nullptr;
    // Centres the window on the program's main window.
    void centraNaJanelaPrincipal();
    // The sub-folder name as it was at the last record change.
    QString DiretorioAntes;
    // The result folder of the model being deleted.
    QString RemoverDiretorio;

    // Boxes, the mesh dialog and the mesh view (tests replace them).
    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&, TMsgDlgType)> mensagem;
    std::function<bool(TdlgSelecionaMalha1D&)> executaDialogoMalha;
    std::function<void(int m1did, int mh1id)> mostraMalha1D;
    // The stations the mesh view holds for a model: section id and name.
    std::function<std::vector<std::pair<int, QString>>(int mh1id)> estacoesVista;
    // "Importa Cond. Inicial": one of the result times (empty: cancelled).
    std::function<std::optional<double>(const QStringList& textos, const std::vector<double>& tempos)>
        escolheTempoCondInicial;
    // "Resultado...": the initial condition from a stored result; the
    // results go and the model starts again from that time only once the
    // rows are stored.
    void btnImportaCondInicialResultadoClick();

    // ---- results
    // The network of the current model's mesh, built on first need and freed
    // when the model or its mesh changes.
    const class TMalha1D& malha1D();
    void liberaMalha();
    // The profile of the focused time and the series of the current station
    // as tables of the result window, through "result.cds" of the scratch
    // folder; rows or stations outside the network in one warning.
    void btnVeResultClick();
    void btnVePerfilClick();
    // The series of the section chosen in "Série em Seção" at the listed
    // times (the selected block, or all).
    void btnVeSerieSecaoClick();
    std::function<void(const QString& titulo, int tipo)> mostraResultado;
    // The stations' series as a graph, and the map of the focused time,
    // after their dialogs (tests replace the dialogs' show).
    void btnGrapherPerfilClick();
    void btnVeGraficoSerieSecaoClick();
    void btnsurferConcentracaoClick();
    std::function<bool(class TdlgGrapherPerfil1D&)> executaDialogoGrafico;
    std::function<bool(class TdlgSurferMapa1D&)> executaDialogoMapa;
    TGrapher grapher;

    // ---- run control
    // What the run dialog asks for.
    struct TPedidoExecucao {
        bool continua = false;
        double inicio = 0, passo = 0, fim = 0;
    };
    // Fills the run dialog from the record and the result list.
    void preparaDialogoExecucao(TdlgExecuta1D& d);
    // The dialog's start button: its checks; true closes the dialog with
    // `pedido` filled.
    bool btnComecaExecucaoClick(TdlgExecuta1D& d, TPedidoExecucao& pedido);
    void IniciaExecucao(bool Continua, double tIni, double dt, double tFim, const TdlgExecuta1D& d);
    void btnCancelaExecucaoClick();
    void btnSaiExecutaClick();
    // The run thread (replaceable in tests) and the run dialog's show.
    std::function<std::unique_ptr<TExecucaoPradun>()> fabricaExecucao;
    std::function<bool(TdlgExecuta1D&)> executaDialogo;
    // The run dialog's solver settings: preset each time the window opens,
    // then kept from one run dialog to the next.
    TAjustesSolver1D ajustesSolver;
    std::function<void(const QString&)> informa;
    // The state stored when the run ends; a verification under way.
    QString estadoExec;
    bool verificando = false;
    double tempoComecoExec = 0;

    TPaginaProgresso paginaProgresso;
    TPaginaFim paginaFim;
    QLabel* lblTempoRestante = nullptr;
    QLabel* lblTempoDecorrido = nullptr;
    QLabel* lblDesempenho = nullptr;
    QLabel* lblganho = nullptr;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimexecucao = nullptr;

    TPaginaParametros1D* paginaParametros() const { return parametros_; }
    QTableView* vieResultados = nullptr;
    TBitBtnZv* btnVeResult = nullptr;
    TBitBtnZv* btnImportaResultado = nullptr;

    corvane::CascadeRules regrasRemocao() const override;
    // A stored model takes mesh `m1did`: the row, the old mesh's rows out and
    // the new mesh's in, in one transaction; the results after it.
    void TrocaMalhaGravada(int mh1id, int m1did);

protected:
    void novoRegistro() override;
    void mudouEstado() override;
    // A new model's key before its folder is named after it; after the
    // post, the rows of its network (true when laid) and the record again.
    void antesDeGravar(bool primeira) override;
    bool depoisDeGravar(bool primeira) override;
    // "Edita": a coupled 2DH model and the models built on it return to
    // "VE" with their results deleted; the 1D transport models on this one
    // start over.
    TLiberacao liberacao() override;
    void depoisDeLiberar() override;
    void registroAtual() override;
    void mostraMalha() override;
    void aoMostrar() override;
    void aoFechar() override;
    void fechou() override;
    QString textoErroFechar() const override;
    void interrompeExecucao() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void verificaModelo() override;
    void executaModelo() override;

private:
    // What the run's messages do here.
    void fimExecucao(const std::shared_ptr<void>& status) override;
    void erroExecucao(const TBlocoStatus& status, int codigo) override;
    void resultadosParciais(const std::shared_ptr<void>&) override {}
    void MostraErroExecucao(const QString& texto, int codigo, bool) override { MostraErroExecucao(texto, codigo); }
    void HabilitaBotoesResultado(bool habilita) override { HabilitaResultados(habilita); }
    void inicioExecucao() override;
    void progresso(const std::shared_ptr<void>& status) override;
    void fimVerificacao(bool semExecucao, bool comErro) override;
    bool perguntaModelo(const TBlocoStatus& status, int codigo) override;
    void inicioVerificacao() override { verificando = true; }
    void lendoInformacoes() override {}
    void gerandoBase() override {}
    void montaPaginasExecucao();
    void registraMensagens();
    void posicionaGauge(double t);
    void gravaEstado(const QString& estado, std::optional<double> passo = std::nullopt);
    // A result written by the run: one more row in the result list when
    // its time passes the last one counted (`atras` rows back).
    void resultadoEscrito(const TBlocoStatus& status, int atras);
    TMensagensExecucao mensagens_;

    TField& campo(const char* coluna) const;
    QString estado() const;
    int MH1ID() const { return IdModelo(); }
    // A column of the record changed: the state, the network.
    void campoAlterado(const QString& campo) override;
    // The run state became "NT" when a verified coupled model is edited.
    void desverificaAcoplado();
    int primeiroAcoplamento() const;
    void mostraMalhaAtual();

    TPaginaParametros1D* parametros_ = nullptr;
    TResultDataSource* fonteResultados_ = nullptr;
    bool NotNow = false;
    // Opened without blocking during the hydrodynamic run: the result list
    // is offered before its first row comes.
    bool abertaEmExecucao_ = false;
    // The hydrodynamic window's button opened the window where it was
    // designed: later menu shows keep that place instead of centring it.
    bool lugarProjetado_ = false;
    std::unique_ptr<class TMalha1D> malha_;
    void avisaForaDaRede(const QStringList& nomes);
    // The section names of the model's network; the sections the last
    // section graph listed, offered again by the next one.
    QStringList secoesDaRede();
    QStringList secoesGrafico_;
    // The times of a section series: the selected block of the list, or all.
    std::vector<double> temposDaSerie() const;
};
