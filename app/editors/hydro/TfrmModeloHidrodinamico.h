// The hydrodynamic model window: editor, run console and result viewer of
// the 2DH/3D hydrodynamic models of the active study. One instance, kept by
// the application control between openings.
#pragma once

#include "DBControls.h"
#include "ListasTempos.h"
#include "PaginaHidro.h"
#include "PlainContainers.h"
#include "TADOTableZV.h"
#include "formCorvane.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <vector>

class TfrmModeloHidrodinamico : public TformCorvane, public TJanelaHidro {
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
    };
    // Pages, buttons and the edit lock follow the record: the current row of
    // `tblHidro`, or a given record (the run tests drive it so).
    void tblHidroAfterScroll();
    void tblHidroAfterScroll(const RegistroAtual& r);
    const RegistroAtual& registro() const { return registro_; }

    bool Executando() const { return EXECUTANDO; }

    // What the pages see of the window.
    corvane::SqlDataset& tblHidro() override { return tabelaHidro_; }
    TDataSource* srcHidro() const override { return srcHidro_; }
    int MDHID() const override;
    int MALID() const override;
    TADOConnectionZV& conexao() const override;
    QWidget* pagina(const QString& nome) const override;
    bool Editavel() const override { return editavel_; }
    void InvalidaVerificacao() override;
    void PermiteInserir() override { permiteInserir = true; }
    void BeforeInsert(corvane::SqlDataset& ds) override;
    [[noreturn]] void Recusa(QWidget* controle, const QString& texto) override;

    // The page objects, in page order.
    const std::vector<std::unique_ptr<TPaginaHidro>>& paginas() const { return paginas_; }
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
    QWidget* tabParametros = nullptr;
    QWidget* tabObservacao = nullptr;
    QWidget* tabEdita = nullptr;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimexecucao = nullptr;

    // The tuning up-downs of the progress page: each click puts one request
    // (32769-32772, up or down) into the running thread's mailbox and returns
    // at once (set by the run start to the thread's AjustaSolver).
    std::function<void(int msg, bool up)> ajustaSolver;
    void gauTolConvMinClick(bool up) { ajusta(32769, up); }
    void gauTolPermMinClick(bool up) { ajusta(32770, up); }
    void gauNumTermosClick(bool up) { ajusta(32771, up); }
    void gauPassoTempoClick(bool up) { ajusta(32772, up); }

    // The run-parameters dialog of the run start.
    class dlgEscolheSolver* solverDialog();

    // The result-time lists the run keeps in step (1029, 1030, 1046, 1069).
    ListasTempos listasTempos;

    // Progress page: run gauge (0..1000) and Courant numbers.
    class QProgressBar* gauExecuta = nullptr;
    class QLabel* lblCourant = nullptr;
    // Simulation time the current run starts from (a continuation's restart).
    double tempoComecoExec = 0;
    bool Verificando = false;
    // Message boxes of the run messages (replaceable in tests): information,
    // and a Yes/No question answering true for Yes.
    std::function<void(const QString&)> informa;
    std::function<bool(const QString&)> pergunta;

    // The run state the record gets when the current run ends.
    QString estadoExec;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void buildPages();
    void ajusta(int msg, bool up)
    {
        if (ajustaSolver)
            ajustaSolver(msg, up);
    }
    void inicioExecucao();
    void progresso(const std::shared_ptr<void>& status);
    void resultadosParciais(const std::shared_ptr<void>& status);
    int posicaoGauge(double t) const;
    void fimExecucao(const std::shared_ptr<void>& status);

    void abreDados();
    void fechaDados();

    TADOTableZV tabelaHidro_;
    TDataSource* srcHidro_ = nullptr;
    std::vector<std::unique_ptr<TPaginaHidro>> paginas_;
    RegistroAtual registro_;
    bool EXECUTANDO = false;
    bool permiteInserir = false;
    bool editavel_ = true;
    class dlgEscolheSolver* solver_ = nullptr;
};

// The Courant numbers of a progress report as the progress page shows them.
QString TextoCourant(double maximo, double medio);

// The one window (null until first created).
extern TfrmModeloHidrodinamico* frmModeloHidrodinamico;
