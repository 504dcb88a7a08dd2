// The transport window's messages: what a model being verified or run
// reports (reading, verification, questions, errors and warnings, start,
// progress, results, end), what the hydrodynamic editor relays of a coupled
// run, and what this window passes on to the 1D transport editor of the
// model's 1D couplings. Every block is shared: it is released once, by its
// last holder, whichever window handles it last.
#include "TfrmModeloEuleriano.h"

#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "Extensions.h"
#include "JanelasAcopladas.h"
#include "ListThreads.h"
#include "ModelMessages.h"
#include "PaginaParametrosTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PlainButtons.h"
#include "ProgramHooks.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "SecurityZV.h"
#include "SharedRoutines.h"
#include "TAppControl.h"
#include "TdlgParamSolver.h"
#include "TdmMQA.h"
#include "WindowMessages.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

using M = corvane::WindowMessage;
namespace MM = ModelMessage;

QString numero(const char* mascara, double x)
{
    return FormatFloat(QString::fromLatin1(mascara), x, FormatoPrograma());
}

QString textoRestante(const TStatusModelo& s)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")) + FormataDuracao(s.tempoRestante);
}

QString textoDecorrido(const TStatusModelo& s)
{
    // tempoExecucao is divided by 1000 before formatting, while tempoRestante goes in as it is:
    // 90000 elapsed is shown as a duration of 90.
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) + FormataDuracao(s.tempoExecucao / 1000);
}

QString textoDesempenho(const TStatusModelo& s)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
           Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s segundos/passo tempo")), {numero("#0.000", s.desempenho)});
}

// Takes the number already formatted, so inicioExecucao can show 0.00 before there is any step to
// measure.
QString textoGanho(const QString& valor)
{
    return Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %s x o tempo real")), {valor});
}

// The 1D transport window of the program, when it exists and shows.
QObject* janelaTransporte1DDoPrograma()
{
    if (!AppControl)
        return nullptr;
    // A form of that name that exists but is hidden is passed over, so callers treat it as no 1D
    // window at all.
    for (int i = 0; i < AppControl->GetFormCount(); ++i)
        if (AppControl->GetFormName(i) == QLatin1String("TfrmModTransporte1D"))
            if (QWidget* w = AppControl->GetForm(i); w && w->isVisible())
                return w;
    return nullptr;
}

TAbreAcoplamentos1D& abreInstalado()
{
    // A static inside the function is built at its first use, so it can be installed or queried
    // early in the program's start without depending on the order of initialization between source
    // files.
    static TAbreAcoplamentos1D abre;
    return abre;
}

} // namespace

// The hook answers whether a function has been installed, not whether a window is open.
PROGRAM_HOOK("DefineAbreAcoplamentos1D", [] { return static_cast<bool>(abreInstalado()); });

void DefineAbreAcoplamentos1D(TAbreAcoplamentos1D abre)
{
    // A later call replaces the function installed before, and an empty one takes it away again.
    abreInstalado() = std::move(abre);
}

// Builds the progress, end and reading pages, the waiting window and the run dialog, and fills the
// function members used by the other methods. It has to run before any button or message of a run,
// since those use these pointers without checking them.
void TfrmModeloEuleriano::montaExecucao()
{
    const TPaginaProgresso p =
        MontaPaginaProgresso(tabExecuta, {"lblExecutandoomodelod", "gauexecuta", "btnCancelaExecucao", 2});
    lblExecutandoomodelod = p.lblExecutando;
    gauexecuta = p.gauge;
    btnCancelaExecucao = p.btnCancela;
    lblTempoRestante = nomeado<QLabel>(tabExecuta, "lblTempoRestante");
    lblTempoDecorrido = nomeado<QLabel>(tabExecuta, "lblTempoDecorrido");
    lblDesempenho = nomeado<QLabel>(tabExecuta, "lblDesempenho");
    lblganho = nomeado<QLabel>(tabExecuta, "lblganho");
    // The four labels take rows 2 and 3 of the page's grid, and the cancel button goes to row 4
    // below them.
    p.grade->addWidget(lblTempoRestante, 2, 0);
    p.grade->addWidget(lblTempoDecorrido, 2, 1);
    p.grade->addWidget(lblDesempenho, 3, 0);
    p.grade->addWidget(lblganho, 3, 1);
    p.grade->addWidget(btnCancelaExecucao, 4, 1);
    connect(btnCancelaExecucao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    fim = MontaPaginaFim(tabFimExecucao, {"lblFimdaExecuodoMo", "lblDesempenhoFIm", "lblTempoDecorridoFim",
                                          "lblganhoFim", "btnSaiExecuta"});
    connect(fim.btnSai, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnSaiExecutaClick(); }));
    lblLendoDados = MontaPaginaLeitura(tabLendoDados, "lblLendoDados");
    // Both dialogs are children of the window, and Qt deletes them with it.
    dlgVerificando = new QDialog(this);
    dlgVerificando->setObjectName(QStringLiteral("dlgVerificando"));
    dlgVerificando->setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")));
    (new QVBoxLayout(dlgVerificando))
        ->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Aguarde....")), dlgVerificando));
    dlgParamSolver = new TdlgParamSolver(this);
    // This is the link by which the dialog's start button reaches the checks in
    // btnComecaExecucaoClick.
    dlgParamSolver->aoComecar = [this] { return btnComecaExecucaoClick(); };
    // The worker's creation, the modal loop, the search for the 1D window and the opening of 1D
    // couplings go through function members, so any of them can be exchanged without touching the
    // methods that call them.
    fabricaExecucao = [](int tipo) { return CriaExecucaoTransporte(tipo); };
    executaDialogo = [](TdlgParamSolver& d) { return d.exec() == QDialog::Accepted; };
    janela1D = [] { return janelaTransporte1DDoPrograma(); };
    abreAcoplamentos1D = [](bool emExecucao, int tipo, int mh1id, int mt1id) {
        if (const TAbreAcoplamentos1D& abre = abreInstalado())
            abre(emExecucao, tipo, mh1id, mt1id);
    };
}

void TfrmModeloEuleriano::registraAcoplada()
{
    // The hydrodynamic editor's relays of a coupled run reach the window of
    // the kind, and no longer those of the kind it showed before.
    const bool coesivo = tipoModelo == 20;
    auto& acopladas = JanelasAcopladas::instancia();
    const JanelaAcoplada outra = coesivo ? JanelaAcoplada::Qualidade : JanelaAcoplada::SedimentoCoesivo;
    // The other kind's entry is cleared if it holds this very window; a different window
    // registered there is left alone. A window going from kind 20 to kind 5 leaves
    // SedimentoCoesivo and enters Qualidade.
    if (acopladas.mostrada(outra) == this)
        acopladas.define(outra, nullptr);
    acopladas.define(coesivo ? JanelaAcoplada::SedimentoCoesivo : JanelaAcoplada::Qualidade, this);
}

// The query may be closed when nothing is loaded, so it is tested for being open before its rows
// are asked for.
bool TfrmModeloEuleriano::Tem1D()
{
    auto& q = dmMQA->sqlAcoplamento1D;
    return q.Active() && !q.IsEmpty();
}

// Places a time between the model's stored start and end. A restart passes tempoComecoExec, so the
// gauge takes its position from the restart time and not from the model's start.
int TfrmModeloEuleriano::posicaoGauge(double t) const
{
    const double t0 = tabela_.FieldByName(c::MT2TEMPOINICIALSIMULACAOTRANSP).AsFloat();
    const double tf = tabela_.FieldByName(c::MT2TEMPOFINALSIMULACAOTRANSP).AsFloat();
    return PosicaoGauge(t, t0, tf, gauexecuta->value());
}

// Adds this window's handlers after the shared ones. The handlers look up their page when the
// message arrives, not when they are registered, because a page may not exist; the part of the
// work that needs it is then skipped.
void TfrmModeloEuleriano::registraMensagens()
{
    RegistraMensagensBase(mensagens_, *this);
    // Progress of a coupled run: the gauge from the run's start, no cancel
    // here; the block stays the hydrodynamic editor's.
    mensagens_.define(MM::ProgressoRepassado, [this](M& m) {
        // With no open table, or a row still being inserted, there is no stored model the relayed
        // progress could belong to.
        if (!tabela_.Active() || tabela_.State() == dsInsert)
            return;
        gauexecuta->setRange(0, 1000);
        gauexecuta->setValue(posicaoGauge(tempoComecoExec));
        btnCancelaExecucao->hide();
        // The same block goes on through sendMessage, which is handled before it returns, so no
        // copy is needed. The gauge set above is the starting position; the Progresso handling
        // moves it to the current time.
        corvane::sendMessage(this, MM::Progresso, m.rawBlock(), m.wParam(), m.lParam());
    });
    // A spatial result: on to the 1D editor, and one row more for a new time.
    mensagens_.define(MM::ProgressoTransporte, [this](M& m) {
        // The 1D window is searched for just when the model has 1D couplings. This relay does not
        // depend on the results page, which may be absent.
        if (QObject* j = Tem1D() ? janela1D() : nullptr)
            corvane::sendMessage(j, MM::ProgressoTransporte, m.rawBlock(), 0, 0);
        const auto s = m.block<TStatusModelo>();
        if (auto* p = paginaDe<TPaginaResultadosTransporte>(); p && s)
            p->AdicionaTempo(s->tempo);
    });
    // The result times already present at a (re)start.
    mensagens_.define(MM::TemposGuardados, [this](M& m) {
        if (auto* p = paginaDe<TPaginaResultadosTransporte>())
            p->PreparaTempos(static_cast<int>(m.wParam()));
        // This message carries plain numbers and no block, so it can be posted and handled later
        // without anything to keep alive.
        if (QObject* j = Tem1D() ? janela1D() : nullptr)
            corvane::postMessage(j, MM::TemposGuardados, {}, m.wParam(), m.lParam());
    });
    // The coupled model's state, set by the hydrodynamic editor.
    mensagens_.define(MM::EstadoAcoplado, [this](M& m) {
        // A message without its state block is ignored, so the stored state is never overwritten
        // with an empty one from here.
        const auto estado = m.block<QString>();
        if (!estado)
            return;
        gravaEstado(*estado);
        if (auto* p = paginaDe<TPaginaParametrosTransporte>(); p && p->txtsubDiretorio)
            if (auto* e = TExtensions::GetExtensions(p->txtsubDiretorio))
                e->setInterfaceLevel(alFull);
    });
    mensagens_.define(MM::EstadoFinal, [this](M& m) {
        // The state is merely remembered. fimExecucao uses it for the title and stores it, so this
        // message has to arrive before the one that ends the run.
        if (const auto estado = m.block<QString>())
            estadoExec = *estado;
    });
    mensagens_.define(MM::Fecha, [this](M&) { close(); });
    mensagens_.define(MM::VemParaFrente, [this](M&) {
        raise();
        activateWindow();
    });
    // The boundary node search: the contour list on the node's contour.
    mensagens_.define(MM::LocalizaNo, [this](M& m) {
        if (auto* p = paginaDe<TPaginaFronteirasTransporte>())
            p->LocalizaContorno(static_cast<int>(m.wParam()));
    });
    // The list threads' lists, the window's once handed over.
    mensagens_.define(MM::ListaTempos, [this](M& m) {
        if (auto* p = paginaDe<TPaginaResultadosTransporte>())
            p->PreencheTemposEstacao(ListaDaMensagem(m));
    });
    mensagens_.define(MM::ListaNosMalha, [this](M& m) {
        if (auto* p = paginaDe<TPaginaResultadosTransporte>())
            p->PreencheNos(ListaDaMensagem(m));
    });
    // The 1D coupling sheet's buttons: the 1D transport editor on the
    // current coupling row.
    mensagens_.define(MM::AbreAcoplamento1D, [this](M&) {
        auto& a = dmMQA->sqlAcoplamento1D;
        // Opening needs a current coupling row, as both ids are read from it, and a function to
        // call; an empty function member would throw when called.
        if (!a.Active() || a.IsEmpty() || !abreAcoplamentos1D)
            return;
        abreAcoplamentos1D(Executando(), tipoModelo, a.FieldByName(QStringLiteral("MH1ID")).AsInteger(),
                           a.FieldByName(QStringLiteral("MT1ID")).AsInteger());
    });
}

// Applies one decision in two places: the actions of the results page, and the button that imports
// an initial condition from a result.
void TfrmModeloEuleriano::HabilitaResultados(bool habilita)
{
    if (auto* p = paginaDe<TPaginaResultadosTransporte>())
        p->acoes->HabilitaResultados(habilita);
    if (auto* p = paginaDe<TPaginaCondicaoInicialTransporte>(); p && p->btnImportaCondInicialResultado)
        if (auto* e = TExtensions::GetExtensions(p->btnImportaCondInicialResultado))
            e->setInterfaceLevel(habilita ? alFull : alDenied);
}

// ---- what the model's messages do here

void TfrmModeloEuleriano::lendoInformacoes()
{
    lblLendoDados->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Lendo Informações...")));
    boknavegacao->setCurrentWidget(tabLendoDados);
    // Lets the reading page be painted before control returns to the reading. The hourglass set
    // next stays until the check ends, the run starts or an error is shown.
    QCoreApplication::processEvents();
    HourGlass(true);
}

void TfrmModeloEuleriano::inicioVerificacao()
{
    mostraVerificando(true);
    // Verificando remembers that a check is under way: fimVerificacao needs it to announce
    // consistent data, and perguntaModelo to bring the waiting window back after a question.
    Verificando = true;
}

// With a run to follow, the page is left for inicioExecucao to change; without one, the window
// returns to the edit page here.
void TfrmModeloEuleriano::fimVerificacao(bool semExecucao, bool comErro)
{
    mostraVerificando(false);
    if (semExecucao) {
        boknavegacao->setCurrentWidget(tabEdita);
        // The success message requires both a check without error and the flag. Clearing the flag
        // afterwards keeps a second end message from announcing it again.
        if (!comErro && Verificando) {
            mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")),
                     mtInformation);
            Verificando = false;
        }
    }
    HourGlass(false);
}

// Puts a question of the model to the user. The waiting window is hidden first, and events are
// processed so that it is gone from the screen before the question shows.
bool TfrmModeloEuleriano::perguntaModelo(const TBlocoStatus& status, int)
{
    mostraVerificando(false);
    QCoreApplication::processEvents();
    const bool sim = pergunta(status ? status->msg : QString());
    // The answer also travels back in the shared block, as 1.0 for yes and 0.0 for no, for whoever
    // holds the status besides the caller of this method.
    if (status)
        status->tempo = sim ? 1.0 : 0.0;
    if (!sim) {
        // A refusal counts as cancellation. The flag is cleared before the end message is sent, so
        // fimVerificacao cannot report the data as consistent.
        estadoExec = kEstadoCancelado;
        Verificando = false;
        corvane::sendMessage(this, MM::FimVerificacao, {}, 1, 1);
        return false;
    }
    // The waiting window comes back through the same message that first showed it; outside a check
    // there is nothing to show again.
    if (Verificando)
        corvane::sendMessage(this, MM::InicioVerificacao);
    return true;
}

void TfrmModeloEuleriano::MostraErroExecucao(const QString& texto, int codigo, bool)
{
    MostraErroModelo(texto, codigo);
}

void TfrmModeloEuleriano::interrompeExecucao()
{
    // The program ends: the run stops without a question and its end
    // message stores "TA".
    estadoExec = kEstadoInterrompido;
    ExecucaoTransporte.reset();
}

// Ends a run that failed. The waiting window and the hourglass are removed before the error is
// shown, so neither stands over the message.
void TfrmModeloEuleriano::erroExecucao(const TBlocoStatus& status, int codigo)
{
    mostraVerificando(false);
    boknavegacao->setCurrentWidget(tabEdita);
    // Set before the error is shown and before Cancel, because the run's end takes its state from
    // estadoExec.
    estadoExec = kEstadoRodouParcialmente;
    HourGlass(false);
    MostraErroModelo(status ? status->msg : QString(), codigo);
    // There may be no worker here, for instance when the error belongs to a coupled run driven by
    // the hydrodynamic editor.
    if (ExecucaoTransporte)
        ExecucaoTransporte->Cancel();
}

// Asks whether what was computed before the stop should be kept. The row is put in edit
// beforehand, so that an accepted end time can be written to it, and may still be in edit when
// fimExecucao runs.
void TfrmModeloEuleriano::resultadosParciais(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    auto& t = tabela_;
    if (t.Active() && !t.IsEmpty() && !corvane::isEditing(t)) {
        dmMQA->notNow = true;
        t.Edit();
        dmMQA->notNow = false;
    }
    // Adds a separating space when the model's text does not end in one; an empty text gets none,
    // so the question does not begin with a blank.
    QString texto = s ? s->msg : QString();
    if (!texto.isEmpty() && !texto.back().isSpace())
        texto += QLatin1Char(' ');
    if (pergunta(texto + traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita os resultados parciais?")))) {
        estadoExec = kEstadoParciaisAceitos;
        // The model's end time becomes the time reached: a run planned to 86400 and stopped at
        // 43200 is stored with 43200. The value stays in the pending edit, which is why
        // fimExecucao does not reload a row in edit.
        if (s && corvane::isEditing(t))
            t.FieldByName(c::MT2TEMPOFINALSIMULACAOTRANSP).setValue(s->tempo);
        boknavegacao->setCurrentWidget(tabFimExecucao);
        if (auto* p = paginaDe<TPaginaParametrosTransporte>(); p && p->txtsubDiretorio)
            if (auto* e = TExtensions::GetExtensions(p->txtsubDiretorio))
                e->setInterfaceLevel(alFull);
    } else {
        estadoExec = kEstadoRodouParcialmente;
    }
    // Either answer ends the run; the difference lies in the state set above.
    if (ExecucaoTransporte)
        ExecucaoTransporte->Cancel();
}

// Resets the progress page, whose labels may still show the last run's figures.
void TfrmModeloEuleriano::inicioExecucao()
{
    HourGlass(false);
    // The check is over once the run starts, so a later question or end message must not act as if
    // it were still going on.
    Verificando = false;
    boknavegacao->setCurrentWidget(tabExecuta);
    gauexecuta->setRange(0, 1000);
    gauexecuta->setValue(posicaoGauge(tempoComecoExec));
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")));
    lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")));
    lblDesempenho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")));
    lblganho->setText(textoGanho(QStringLiteral("0.00")));
    // A relayed coupled run hides this button, so a run of this window's own has to show it again.
    btnCancelaExecucao->show();
}

void TfrmModeloEuleriano::progresso(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    if (!s)
        return;
    // The page is selected at every progress message, so a window that did not get a start message
    // still ends up on the progress page.
    boknavegacao->setCurrentWidget(tabExecuta);
    if (tabela_.Active() && !tabela_.IsEmpty())
        gauexecuta->setValue(posicaoGauge(s->tempo));
    lblTempoRestante->setText(textoRestante(*s));
    lblTempoDecorrido->setText(textoDecorrido(*s));
    lblDesempenho->setText(textoDesempenho(*s));
    // The gain is simulated time over computing time per step: a step of 60 computed in 0.5 shows
    // 120.00. With a zero time there is no quotient, and the label keeps its last text.
    if (s->desempenho != 0)
        lblganho->setText(textoGanho(numero("#0.00", s->passoTempo / s->desempenho)));
    // A copy of the status to the 1D editor, which releases it.
    if (QObject* j = Tem1D() ? janela1D() : nullptr) {
        TBlocoStatus copia;
        // A posted message is handled after this method has returned, when the run may already
        // have moved on; the copy keeps the figures of this moment.
        GravaStatusModelo(*s, copia);
        corvane::postMessage(j, MM::ProgressoRepassado, copia, 0, 1);
    }
}

// Closes a run in this order: the end page's texts, the reload of the row, the storing of the
// state, the change of page and then the 1D window. The state must be final on entry, as it
// decides both the title and what is stored.
void TfrmModeloEuleriano::fimExecucao(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    // One state alone gets the title of a completed run. Accepted partial results, cancellation
    // and errors all show the interruption title.
    fim.lblFim->setText(
        estadoExec == kEstadoRodouSemErros
            ? traduz(QT_TRANSLATE_NOOP("Corvane", "Fim da Execução do Modelo de Qualidade de Água"))
            : traduz(QT_TRANSLATE_NOOP("Corvane", "Interrupção da Execução do Modelo de Qualidade de Água")));
    if (s) {
        fim.lblDesempenho->setText(textoDesempenho(*s));
        fim.lblTempoDecorrido->setText(textoDecorrido(*s));
        if (s->desempenho != 0)
            fim.lblGanho->setText(textoGanho(numero("#0.00", s->passoTempo / s->desempenho)));
    }
    auto& t = tabela_;
    if (t.Active() && !t.IsEmpty()) {
        // The row as stored, unless an accepted partial result left its end
        // time in the pending edit.
        if (!corvane::isEditing(t)) {
            // The id is read before Requery, because reloading may leave the cursor on another
            // row; Locate then returns to this model.
            const int id = IdModelo();
            t.Requery();
            t.Locate(QString::fromLatin1(c::MT2ID), {id});
        }
    }
    // The run's end: its own, with the models it carried, or the end of
    // the hydrodynamic run it was opened from, relayed with its state.
    if (Executando())
        terminaExecucao(estadoExec);
    else if (dmMQA->modeloHidroId != 0 && !estadoExec.isEmpty() && t.Active() && !t.IsEmpty())
        gravaEstado(estadoExec);
    boknavegacao->setCurrentWidget(tabFimExecucao);
    if (auto* p = paginaDe<TPaginaParametrosTransporte>(); p && p->txtsubDiretorio)
        if (auto* e = TExtensions::GetExtensions(p->txtsubDiretorio))
            e->setInterfaceLevel(alFull);
    // The coupled 1D transport models' windows end with this run (their
    // states are the frame's, from the models' rule).
    if (!Tem1D())
        return;
    if (QObject* j = janela1D()) {
        // The messages go out synchronously and in the order this window's own handlers need:
        // first the state, then the end that uses it, then the closing. The end message shares the
        // run's block instead of copying it.
        corvane::sendMessage(j, MM::EstadoFinal, std::make_shared<QString>(estadoExec));
        corvane::sendMessage(j, MM::FimExecucao, bloco, 0, 0);
        corvane::sendMessage(j, MM::Fecha);
    }
}
