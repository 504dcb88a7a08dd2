// The 1D transport and water-quality model window: one class for every kind
// of model, the kind chosen by the entry point. The model record, its
// checks and the rows a new model starts with.
#pragma once

#include "DialogoExecutaTransp1D.h"
#include "ExecucaoSorvel.h"
#include "ExportaResultadosTransp1D.h"
#include "Grapher.h"
#include "MensagensExecucao.h"
#include "MessageDlg.h"
#include "PaginasExecucao.h"
#include "TADOQueryZv.h"
#include "TFormModelo.h"
#include "ValoresSecoesTransp1D.h"

#include <memory>
#include <optional>

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TdlgGrapherTransp1D;
class TdlgSelecionaMalha1D;
class TdlgSurferMapaTransp1D;
class TPaginaParametrosTransp1D;
class TPaginaResultadosTransp1D;
class TResultDataSource;
class TMalha1D;

class QLabel;

class TfrmModTransporte1D : public TFormModelo, private TJanelaExecucao {
    Q_OBJECT
public:
    explicit TfrmModTransporte1D(QWidget* owner = nullptr);
    ~TfrmModTransporte1D() override;

    // The main menu's entry: the models of kind `tpMod`, modal.
    static void Edita(int tpMod);
    // The 2DH transport editor's: model `mt1id` of its coupling row alone,
    // of kind `tpMod` on the 1D hydrodynamic model `mh1id`; without blocking
    // while the caller's run goes on (`emExecucao`), modal otherwise.
    static void EditaAcoplamentos(bool emExecucao, int tpMod, int mh1id, int mt1id);
    // The same on this window.
    void editaAcoplado(bool emExecucao, int tpMod, int mh1id, int mt1id);

    void InvalidaVerificacao() override {}
    // The framework's questions and messages go through the window's own
    // (a test's hooks).
    bool Pergunta(const QString& texto) override { return pergunta(texto); }
    void Mensagem(const QString& texto, int tipo) override { mensagem(texto, static_cast<TMsgDlgType>(tipo)); }

    // The mesh dialog for the current model: true when it closed with OK.
    bool escolheMalha();
    // "Aceita" of the mesh dialog on mesh `m1did`: a verified mesh other
    // than the model's own replaces every per-section row of a stored model
    // (after a confirmation; results removed); true closes the dialog.
    bool aceitaMalha(int m1did);

    // Empties the model's result folder `pasta` (one name inside the
    // study's "Resultados", or nothing is deleted), puts the record in edit
    // with state "NT", posted when `grava`.
    void ApagaResultados(const QString& pasta, bool grava);
    // "Edita": the results of a coupled 2DH run go with the model's.
    TLiberacao liberacao() override;
    void liberaAcoplados(const TLiberacao& l) override;
    // "Visualizar Malha..." and Ctrl+M: the mesh view, then the stations
    // added there appended to the model's.
    void mostraMalha() override;
    // Offers to replace the model's stations by those of its 1D
    // hydrodynamic model, numbers and names kept.
    void CopiaEstacoesModeloHidro();
    // The 2DH transport model the current model runs coupled to; 0 when none.
    int modeloAcoplamento() const;
    // What the question of a removal of results adds for a model coupled to
    // 2DH transport model `mt2id` (none: nothing).
    QString textoAcoplados(int mt2id) const;

    // The mesh view of the model and the stations it holds for it: section
    // id and name (tests replace them).
    std::function<void(int m1did, int mh1id, int mt1id)> mostraMalhaSorvel;
    std::function<std::vector<std::pair<int, QString>>(int mt1id)> estacoesVista;

    TADOQueryZv sqlMalha;
    int tipoModelo = 0;
    int modtransp1dID = 0;
    int modeloHidroId = 0;
    QString DiretorioAntes;

    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&, TMsgDlgType)> mensagem;
    std::function<bool(TdlgSelecionaMalha1D&)> executaDialogoMalha;

    TPaginaParametrosTransp1D* paginaParametros() const { return parametros_; }
    class TPaginaCondInicialTransp1D* paginaCondInicial() const;
    class TPaginaFronteiraTransp1D* paginaFronteira() const;

    // ---- run control
    // A model's message after the pages of its code's control are shown and
    // the control focused; codes without a control only show the text.
    void MostraErroExecucao(const QString& texto, int codigo);
    const TTabelaErros* tabelaErros() const override;
    // The spatial result times stored for the current model, from its start
    // by the spatial interval up to the first missing file.
    std::vector<double> temposResultado() const;
    // What the run dialog asks for.
    struct TPedidoExecucao {
        bool continua = false;
        double inicio = 0, passo = 0, fim = 0;
    };
    // Fills the run dialog from the record and the listed results, the
    // times in the unit the result list shows.
    void preparaDialogoExecucao(TdlgParamSolver1D& d);
    // The dialog's final time in seconds.
    double leTempoFinal(const TdlgParamSolver1D& d) const;
    int unidadeDialogoExecucao() const;
    // The dialog's "Executa": 1 runs with `pedido`, -1 closes it without a
    // run, 0 keeps it open.
    int BitBtnZv1Click(TdlgParamSolver1D& d, TPedidoExecucao& pedido);
    // Confirms, builds, configures and starts the run; the run thread is
    // released on every path that does not start it.
    void IniciaExecucao(bool continua, double tempoInicial, double passo, double tempoFinal,
                        const TdlgParamSolver1D& d);
    void btnCancelaExecucaoClick();
    void btnSaiExecutaClick();
    // The run thread (tests script it), the run dialog's show and the
    // information box.
    std::function<std::unique_ptr<TExecucaoSorvel>()> fabricaExecucao;
    std::function<bool(TdlgParamSolver1D&)> executaDialogo;
    std::function<void(const QString&)> informa;
    // Preset when the window shows, then kept between runs.
    TAjustesSolverTransp1D ajustesSolver;
    QString estadoExec;
    bool Verificando = false;
    double tempoComecoExec = 0;
    // The result buttons usable (a coupled run grants them while it goes on).
    bool resultadosHabilitados = false;

    // ---- initial conditions from a stored result
    // "Resultado..." of the initial-condition page: after the run is
    // cancelled (if one goes on), a result time chosen and the removal of
    // the results confirmed, that time's values become the initial
    // conditions and the model's start time; the results go (with those of
    // a coupled 2DH run) and the model becomes "NT".
    void btnImportaCondInicialResultadoClick();
    // The time dialog (tests answer it); none: cancelled.
    std::function<std::optional<double>(const std::vector<double>& tempos)> escolheTempoCondInicial;
    // The copy's failure box.
    std::function<void(const QString&)> erroCopia;

    // ---- the result map
    // The map of the chosen result time, or of the mean between two listed
    // times, with the dialog's choices (see MapaTransp1D.h); the value types
    // whose isolines failed are named in a warning at the end.
    void MapaSurfer(const TdlgSurferMapaTransp1D& d);
    // The map dialog's showing (tests answer it): true on OK.
    std::function<bool(TdlgSurferMapaTransp1D&)> executaDialogoMapa;

    // ---- the result page
    class TPaginaEstacoesTransp1D* paginaEstacoes() const;
    TPaginaResultadosTransp1D* paginaResultados() const { return resultados_; }
    // Rebuilds the list of stored output times: from the model's start by
    // the spatial result interval while the files exist, nothing for a
    // model without results; the result buttons follow.
    void MontaListaResultados();
    void LimpaListaResultados();
    // The one-time table and the copy from a result usable or denied.
    void HabilitaResultados(bool habilita);
    // `nome` in the study's scratch folder (made when missing).
    QString ArquivoRascunho(const QString& nome) const;
    // Shows the time column of unit `unidade` (0 s, 1 h, 2 days, 3 date).
    void rgrResultClick(int unidade);
    // The table of every section at the focused time.
    void btnVeResultClick();
    // The table of the series of the section chosen in `cmbSecao`.
    void btnVeSerieSecaoClick();
    // The list of output times, the time of one of its rows in seconds
    // and the rows selected in it, in order.
    TResultDataSource& listaResultados() const { return *fonteResultados_; }
    double tempoDaLinha(int linha) const;
    std::vector<int> linhasSelecionadas() const;
    // The text of row `linha` in the unit chosen in "Listagem".
    QString textoTempo(int linha) const;
    // The date the list's date column and the exports count from: the
    // initial date of the model's 1D hydrodynamic model.
    QDateTime dataInicialKelvra() const;

    // Per-section values of the spatial results of the current model's
    // mesh (ValoresSecoesTransp1D.h); the largest and smallest values
    // written come back in `maximo` and `minimo`.
    void ExtraiValoresSecoes(const TExtracaoSecoes1D& e, double& maximo, double& minimo);
    // The model's 1D mesh, loaded on first use.
    const TMalha1D& malha();
    void liberaMalha();

    // The outputs of the result page's other buttons.
    void btnVePerfilClick();
    void btnGrapherPerfilClick();
    void btnVeGraficoSerieSecaoClick();
    void btnsurferConcentracaoClick();
    // The series of `secoes` (names) over the listed times, as the graph
    // program's text file (`texto`) or as the series table; the number of
    // times written.
    int ExportaSerieSecoes(const QString& arquivo, const QStringList& secoes, bool texto, int opcoes);
    // The station series of `estacoes` as the graph program's text file or
    // as the station table; 1 + the records of the last station.
    int ExportaResultadoEstacoes(const QString& arquivo, const TEstacao1DArray& estacoes, bool texto, int opcoes);
    // What the exports read of the current model: kind, calculation
    // choices, result folder, T90, the mesh's altitude and the day number
    // of the hydrodynamic model's start.
    TModeloExporta1D modeloExporta() const;
    // The graph of the stations or (porSecao) of the sections: the dialog,
    // the exchange file, the graph program.
    void GraficoGrapher(bool porSecao);
    // The graph dialog (made on first use) and its showing (tests answer it).
    TdlgGrapherTransp1D& dlgGrapherPerfil();
    std::function<bool(TdlgGrapherTransp1D&)> executaDialogoGrafico;
    TGrapher grapher;
    // The result window (tests replace it).
    std::function<void(const QString& titulo, int tipo)> mostraResultado;

    TPaginaProgresso paginaProgresso;
    TPaginaFim paginaFim;
    QLabel* lblTempoRestante = nullptr;
    QLabel* lblTempoDecorrido = nullptr;
    QLabel* lblDesempenho = nullptr;
    QLabel* lblganho = nullptr;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimexecucao = nullptr;

protected:
    void novoRegistro() override;
    void mudouEstado() override;
    // A new model's key before its folder is named after it; after the
    // post, the rows of its network (true when laid) and the record again.
    void antesDeGravar(bool primeira) override;
    bool depoisDeGravar(bool primeira) override;
    // A folder of the model's kind: "ME1D" or "SORVEL" and the key.
    QString prefixoPasta() const override;
    void registroAtual() override;
    void aoMostrar() override;
    void aoFechar() override;
    void keyPressEvent(QKeyEvent* e) override;
    QString textoErroFechar() const override;
    void interrompeExecucao() override;
    // The models of the window's kind in the active study; only the coupled
    // model when one is named.
    QString filtroRegistro() const override;
    bool event(QEvent* e) override;
    void verificaModelo() override;
    void executaModelo() override;

private:
    // What the run's messages do here.
    void fimExecucao(const std::shared_ptr<void>& status) override;
    void erroExecucao(const TBlocoStatus& status, int codigo) override;
    void resultadosParciais(const std::shared_ptr<void>& status) override;
    void MostraErroExecucao(const QString& texto, int codigo, bool) override { MostraErroExecucao(texto, codigo); }
    void HabilitaBotoesResultado(bool habilita) override;
    void inicioExecucao() override;
    void progresso(const std::shared_ptr<void>& status) override;
    void fimVerificacao(bool semExecucao, bool comErro) override;
    bool perguntaModelo(const TBlocoStatus& status, int codigo) override;
    void inicioVerificacao() override { Verificando = true; }
    void lendoInformacoes() override {}
    void gerandoBase() override {}
    void montaPaginasExecucao();
    void registraMensagens();
    void posicionaGauge(double t);
    void gravaEstado(const QString& estado);
    // "Modelo de Transporte Euleriano 1D" for kind 0, "Modelo de Qualidade
    // de Água 1D" for the others.
    QString nomeModelo() const;
    TMensagensExecucao mensagens_;
    // The record's changed columns, handed to the pages.

    TField& campo(const char* coluna) const;
    int MT1ID() const { return IdModelo(); }
    void ligaPaginaResultados();

    TPaginaParametrosTransp1D* parametros_ = nullptr;
    TPaginaResultadosTransp1D* resultados_ = nullptr;
    TResultDataSource* fonteResultados_ = nullptr;
    // The map dialog keeps its choices between openings.
    std::unique_ptr<TdlgSurferMapaTransp1D> dlgSurferMapa_;
    std::unique_ptr<TMalha1D> malha_;
    TdlgGrapherTransp1D* dlgGrapher_ = nullptr;
};
