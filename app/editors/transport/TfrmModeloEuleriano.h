// The transport editor window: the 2DH transport (kind 0), water-quality
// (kinds 1 to 10) and cohesive-sediment (kind 20) models of the active study
// or of one hydrodynamic model. One window per class, kept by the
// application control between openings; every showing rebuilds what depends
// on the kind. TfrmModelotransporte2dh (kinds 0 and 20) adds the run state
// of the row current at close.
#pragma once

#include "EditoresAcoplados.h"
#include "ExecucaoTransporte.h"
#include "JanelaTransporte.h"
#include "MensagensExecucao.h"
#include "MessageDlg.h"
#include "PaginasExecucao.h"
#include "TFormModelo.h"

#include <QStringList>

#include <functional>
#include <memory>

class QDateTime;
class QDialog;
class QLabel;
class QProgressBar;
class QTabBar;
class TdlgParamSolver;
class TdmMQA;

// What the mesh view is opened with for a transport model.
struct TMalhaEuleriano {
    int malid = 0;
    int mdhid = 0;
    int mt2id = 0;
    int tipo = 0;
    bool temperaturaConstante = false; // MT2TIPOCALCTEMPERATURA = "0"
    bool salinidadeConstante = false;  // MT2TIPOCALCSALINIDADE = "0"
    bool edicao = true;
};

class TfrmModeloEuleriano : public TFormModelo,
                            public TJanelaTransporte,
                            public TEditorQualidadeAcoplado,
                            private TJanelaExecucao {
    Q_OBJECT
public:
    explicit TfrmModeloEuleriano(QWidget* owner = nullptr);
    ~TfrmModeloEuleriano() override;

    // The main menu: the window of the kind's class, modal.
    static void Edita(int tpMod);
    // The hydrodynamic editor: the model `mt2id` (0: a new one on mesh
    // `malid`) of hydrodynamic model `mdhid`; modeless while the
    // hydrodynamic model runs. Returns the model's key.
    int EditaMH(bool emExecucao, int tpMod, int mt2id, int malid, int mdhid, QWidget* mhHandle, int topoMH, int esqMH,
                double tempOComeco) override;
    // How a modal opening is shown (tests replace it; by default ShowModal).
    static std::function<void(TfrmModeloEuleriano&)> exibeModal;

    // ---- what the pages see
    TdmMQA& dados() override { return *dmMQA; }
    // The insert buttons' one-shot permission reaches the data module's
    // guarded lists too.
    void PermiteInserir() override;
    int tipoEditado() const override { return tipoModelo; }
    QStringList tiposConcentracao() const override { return tiposConc; }
    void HabilitaResultados(bool habilita) override;
    QDateTime dataInicialResultados() const override { return DataInicialHidro(); }
    void InvalidaVerificacao() override;
    bool Pergunta(const QString& texto) override { return pergunta(texto); }
    void Mensagem(const QString& texto, int tipo) override { mensagem(texto, static_cast<TMsgDlgType>(tipo)); }
    double TempoComecoExec() const override { return tempoComecoExec; }

    // <study>/Resultados/<dir>/ and the scratch folder's `nome` (the folder
    // made when missing).
    QString CaminhoResultados(const QString& dir) const;
    QString CaminhoRascunho(const QString& nome) const;
    // The window after the current model row changed.
    void AtualizaAparencia();
    // An error or warning of a model: the page, tab and sheets of the control
    // its code names come forward and the control gets the focus when it is
    // enabled and showing; then the message.
    void MostraErroModelo(const QString& mensagemModelo, int codigo);
    // Every code's page and control, as MostraErroModelo routes them.
    const TTabelaErros* tabelaErros() const override;
    // The substance tab rows of the per-substance pages, by the kind and the
    // current row.
    void AjustaAbas();

    // ---- the window's fields
    int tipoModelo = 0;
    QWidget* hidroHnd = nullptr;
    int modTranspID = 0;
    int topMH = 0;
    int leftMH = 0;
    double tempoComecoExec = 0;
    QString estadoExec;
    bool Verificando = false;
    int malhaRecuperadaID = 0;
    std::unique_ptr<TdmMQA> dmMQA;
    QTabWidget* bokMain = nullptr;
    QLabel* lblExecutandoomodelod = nullptr;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimExecucao = nullptr;
    QWidget* tabLendoDados = nullptr;
    // The entries of the concentration-type lists of this showing.
    QStringList tiposConc;

    // ---- replaceable in tests
    // Opens the 1D transport editor on a coupling row (the program installs
    // it; see DefineAbreAcoplamentos1D).
    std::function<void(bool emExecucao, int tipo, int mh1id, int mt1id)> abreAcoplamentos1D;
    std::function<void(const QString&, TMsgDlgType)> mensagem;
    std::function<bool(const QString&)> pergunta;
    std::function<void(const TMalhaEuleriano&)> mostraMalhaEuleriano;
    // The mesh dialog of a new model row: the chosen mesh, 0 when cancelled.
    std::function<int()> escolheMalha;

    // ---- verification and run control (TfrmModeloEulerianoExecucao.cpp)
    void btnVerificarClick();
    void btnExecutaClick();
    // The run dialog's OK: false keeps it open (or it closed without a run).
    bool btnComecaExecucaoClick();
    void IniciaExecucaoTransporte(bool continua, double tempoInicial, double passo, double tempoFinal);
    void btnCancelaExecucaoClick();
    void btnSaiExecutaClick();
    // The unit of the result-time list (0 s, 1 h, 2 days, 3 date): its first
    // visible column, seconds when none is.
    int UnidadeTempo() const;
    // The run dialog's end time in seconds, from the unit.
    double TempoFinalDialogo() const;
    // The date of time 0: the hydrodynamic model's start date.
    QDateTime DataInicialHidro() const;
    // The row is run by its hydrodynamic model only.
    bool Acoplado() const;
    TdlgParamSolver* dlgParamSolver = nullptr;
    QDialog* dlgVerificando = nullptr;
    // The worker of the current verification or run (one at a time).
    std::unique_ptr<TExecucaoTransporte> ExecucaoTransporte;
    // The worker of a kind (tests give a scripted one).
    std::function<std::unique_ptr<TExecucaoTransporte>(int tipo)> fabricaExecucao;
    // Shows the run dialog modally; true when accepted (tests replace it).
    std::function<bool(TdlgParamSolver&)> executaDialogo;

    // ---- run console and messages (TfrmModeloEulerianoMensagens.cpp)
    QProgressBar* gauexecuta = nullptr;
    QLabel* lblTempoRestante = nullptr;
    QLabel* lblTempoDecorrido = nullptr;
    QLabel* lblDesempenho = nullptr;
    QLabel* lblganho = nullptr;
    QLabel* lblLendoDados = nullptr;
    TBitBtnZv* btnCancelaExecucao = nullptr;
    TPaginaFim fim;
    // The 1D transport window when it exists and is visible (the relays of
    // a run go to it), else null; replaceable in tests.
    std::function<QObject*()> janela1D;
    // Whether the model has couplings to 1D transport models.
    bool Tem1D();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QString filtroRegistro() const override;
    void mostraMalha() override;
    // "Edita": the sources lose their start times, the coupled 1D transport
    // models return to "VE", and so do a coupled hydrodynamic model (its
    // results deleted) and the models built on it.
    TLiberacao liberacao() override;
    void liberaAcoplados(const TLiberacao& l) override;
    void registroAtual() override;
    void novoRegistro() override;
    // After a post the data module's rows of a new model.
    bool depoisDeGravar(bool primeira) override;
    // A folder of the model's kind ("MTE", "MSC" or "MQA" and the key).
    QString prefixoPasta() const override;
    void mudouEstado() override;
    void aoMostrar() override;
    void aoFechar() override;
    void fechou() override;
    QString textoErroFechar() const override;
    void interrompeExecucao() override;
    // The window's state just before it closes (the 2DH class keeps the run state).
    virtual void guardaAoFechar() {}

    void abre(bool modal);

    void verificaModelo() override { btnVerificarClick(); }
    void executaModelo() override { btnExecutaClick(); }

private:
    void montaExecucao();
    void registraMensagens();
    void gravaEstado(const QString& estado);
    // The gauge position of model time t over the model's simulated span.
    int posicaoGauge(double t) const;
    void mostraVerificando(bool mostra);
    void registraAcoplada();
    // TJanelaExecucao: what the run messages do here.
    void fimExecucao(const std::shared_ptr<void>& status) override;
    void erroExecucao(const TBlocoStatus& status, int codigo) override;
    void resultadosParciais(const std::shared_ptr<void>& status) override;
    void MostraErroExecucao(const QString& texto, int codigo, bool aviso) override;
    // Message 1031: the result-viewing controls usable.
    void HabilitaBotoesResultado(bool habilita) override { HabilitaResultados(habilita); }
    void inicioExecucao() override;
    void progresso(const std::shared_ptr<void>& status) override;
    void fimVerificacao(bool semExecucao, bool comErro) override;
    bool perguntaModelo(const TBlocoStatus& status, int codigo) override;
    void inicioVerificacao() override;
    void lendoInformacoes() override;
    void gerandoBase() override {}
    TMensagensExecucao mensagens_;

    void mostraPorTipo();
    void posiciona();
    void montaTiposConc();
    void travaAcoplamento();
    void marcaDebug();
    // A changed column of the record reaches the data module first.
    void campoAlterado(const QString& campo) override;
};

class TfrmModelotransporte2dh : public TfrmModeloEuleriano, public TEditorSedCoesivoAcoplado {
    Q_OBJECT
public:
    explicit TfrmModelotransporte2dh(QWidget* owner = nullptr);
    // The cohesive-sediment model of the hydrodynamic editor (kind 20); also
    // gives the run state of the row current at close.
    int EditaModSedCoesivoMH(bool emExecucao, int mt2id, int malid, int mdhid, QWidget* mhHandle, int topoMH, int esqMH,
                             double tempoComeco, QString& estadoModelo) override;
    QString estado;

protected:
    void guardaAoFechar() override;
};

// The 1D transport editor's opening on the couplings of a 2DH model
// (emExecucao, kind, MH1ID, MT1ID), which the program installs at start-up:
// the 1D editors lie above this one.
using TAbreAcoplamentos1D = std::function<void(bool emExecucao, int tipo, int mh1id, int mt1id)>;
void DefineAbreAcoplamentos1D(TAbreAcoplamentos1D abre);

namespace corvane {
// The transport editor's menu entry "TfrmModeloEuleriano::Edita" (its two
// window classes are the program's, registered by name with the others).
void registerTransportEditor();
} // namespace corvane
