// Checks, the run dialog, the start and cancellation of a run, and the
// messages of a running sediment model and of the hydrodynamic window.
#include "TfrmModeloSedimentos.h"

#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "DialogoExecucaoSed.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "MultiploPasso.h"
#include "PaginaFronteiraSed.h"
#include "PaginaParametrosSed.h"
#include "PaginasSed.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "SecurityZV.h"
#include "SharedRoutines.h"
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>

#include <cmath>

namespace {

namespace C = col::MODELOSEDIMENTO;

// The controls the codes of the model's checks name.
constexpr TControleErro kErros[] = {
    {1, "tabParametros", "cmbMDHID", nullptr},
    {2, "tabParametros", "txtPassotempoKelvra", nullptr},
    {3, "tabParametros", "txtInicioCiclo", nullptr},
    {4, "tabParametros", "txtFimCiclo", nullptr},
    {5, "tabParametros", "txtInstanteFinal", nullptr},
    {6, "tabParametros", "txtInstanteInicial", nullptr},
    {7, "tabParametros", "txtInstanteFinal", nullptr},
    {8, "tabParametros", "cmbProfundidade", nullptr},
    {9, "tabParametros", "grpMetodoCalculo", nullptr},
    {10, "tabFundo", "grdClassificacaoSedimento", nullptr},
    {11, "tabResultado", "txtPassoTempoResultado", nullptr},
    {12, "tabResultado", "txtTempoResultadoTemporal", nullptr},
    {13, "tabFundo", "grdRegiao", nullptr},
    {14, "tabCondicaoInciial", "grdCondContinuacao", nullptr},
    {15, "tabFronteira", "txtIntTempoFrontTerra", nullptr},
    {16, "tabParametros", "txtPesoPondDH", nullptr},
    {17, "tabParametros", "txtPesoPondDHAcum", nullptr},
    {18, "tabParametros", "txtPesoPondVazaoSolida", nullptr},
    {19, "tabParametros", "txtFatorAcelMorfologica", nullptr},
    {20, "tabParametros", "grpTipoEscoamento", nullptr},
    {21, "tabParametros", "txtCoeficienteK", nullptr},
    // The same scale below its range.
    {22, "tabParametros", "txtCoeficienteK", nullptr},
};
// Both lookups below hand out this one table. Several codes may share a control: 5 and 7 both lead
// to txtInstanteFinal.
constexpr TTabelaErros kTabelaErros{kErros};

// Formats x with the program's own format settings, not the system's, so the decimal sign matches
// the rest of the window. The mask fixes the decimals: "#0.00" turns 3.456 into 3 and 46
// hundredths.
QString numero(const char* mascara, double x)
{
    return FormatFloat(QString::fromLatin1(mascara), x, FormatoPrograma());
}

} // namespace

// Returns the table by value, for the calls within this class that look up a control or mark it.
TTabelaErros TfrmModeloSedimentos::TabelaErros() const
{
    return kTabelaErros;
}

// Points at the constant above, which lives as long as the program, so the caller may keep the
// pointer and must not free it.
const TTabelaErros* TfrmModeloSedimentos::tabelaErros() const
{
    return &kTabelaErros;
}

// Leads the user to the control named by the code and then shows the text. The two parts are
// independent: perguntaModelo passes an empty text to mark the control and asks its own question
// afterwards, and a code of 0 or less shows just the text.
void TfrmModeloSedimentos::MostraErroExecucao(const QString& texto, int codigo, bool)
{
    // The loop climbs from the control to this window. QTabWidget keeps its pages in an inner
    // stacked widget, so the tab widget is the grandparent of a page, not its parent. Climbing the
    // whole way also opens outer tabs when tab widgets are nested.
    if (codigo > 0) {
        // The page of a hidden tab is shown for the control too.
        if (QWidget* c = TabelaErros().controle(*this, codigo))
            for (QWidget* w = c; w && w != this; w = w->parentWidget())
                if (auto* abas =
                        qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                    if (const int i = abas->indexOf(w); i >= 0)
                        abas->setTabVisible(i, true);
        // Comes after the loop, because a control on a hidden tab could not be brought to the
        // user's view.
        TabelaErros().mostra(*this, codigo);
    }
    // The message box is modal, so it comes last, when the control it speaks of is already marked.
    if (!texto.isEmpty())
        MessageDlg(texto, mtError, mbOK);
}

void TfrmModeloSedimentos::mostraVerificando(bool mostra)
{
    if (mostra)
        dlgVerificando->show();
    else
        dlgVerificando->hide();
}

// Runs the model's checks without a run to follow. The outcome comes back in two ways: the result
// of Cria, which decides the state stored here, and the check messages, which fimVerificacao and
// perguntaModelo answer.
void TfrmModeloSedimentos::btnVerificarClick()
{
    QCoreApplication::processEvents();
    // Posted before Cria, which is given the model's id, so that the stored record holds what the
    // user has just typed.
    corvane::postPendingEdit(tabela_);
    mostraVerificando(true);
    // Lets the dialog just shown paint itself before Cria occupies the thread.
    QCoreApplication::processEvents();
    // Replaces the run object of an earlier check or run, which is destroyed here.
    execucao_ = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = campo(C::MSDID).AsInteger();
    a.iraExecutar = false;
    a.Verifica = true;
    a.dtc = campo(C::MSDPASSOTEMPO).AsFloat();
    const bool ok = execucao_->Cria(a);
    // Just a model not yet run moves up to verified. One that already has results keeps its state,
    // since a passed check says nothing new about them.
    if (ok && campo(C::MSDESTADOEXECUCAO).AsString() == kEstadoNaoExecutado)
        gravaEstado(kEstadoVerificado);
}

// Prepares the dialog, lets the user choose the start, end and step, stores the changes of a
// continued run and hands over to ExecutaModelo. The choices themselves are checked in
// btnComecaExecucaoClick.
void TfrmModeloSedimentos::btnExecutaClick()
{
    QCoreApplication::processEvents();
    // Both refusals come before the dialog is filled, so a model that cannot be run from here
    // never shows it.
    if (paginaParametros()->FormulasEscolhidas().empty())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um método de cálculo.")));
    if (Acoplado())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
            "Corvane",
            "Este modelo está acoplado a um Modelo  Hidrodinâmico, e só pode ser rodado a partir de tal "
            "modelo. Feche este Modelo e clique [Executar] no Modelo Hidrodinâmico pertinente.")));
    TDialogoExecucaoSed& d = *dialogoExecucao();
    const int u = unidadeTempo;
    auto* grade = paginaResultados()->vieResult;
    TValoresContinuacao v;
    // Continuing depends on the stored state and on how many result times there are, as the user
    // picks the restart among those times.
    v.continua = PodeContinuarExecucao(campo(C::MSDESTADOEXECUCAO).AsString(), int(temposResultado.size()));
    // Copies the column of the unit in use. A missing cell adds an empty text instead of being
    // skipped, so that entry i stays in step with temposResultado[i], which btnComecaExecucaoClick
    // reads by the chosen index.
    for (int i = 0; v.continua && i < grade->rowCount(); ++i)
        v.guardados << (grade->item(i, u) ? grade->item(i, u)->text() : QString());
    v.inicial = numero("#0.0000", campo(C::MSDTEMPOINICIAL).AsFloat());
    v.unidade = u;
    v.inicio = dataInicialModelo();
    // Kept for the comparison after the dialog, which tells whether the user changed the end time.
    const double tf = campo(C::MSDTEMPOFINAL).AsFloat();
    v.tempoFinal = tf;
    v.textoFinal = [](double t) { return FloatToStr(t); };
    MostraContinuacao(d.bloco, v);
    d.txtPassoTempoRecomeco->setText(FloatToStr(campo(C::MSDPASSOTEMPO).AsFloat()));
    d.ajustaContinuacao();
    if (!executaDialogo(d))
        return;
    // Read again from the dialog, because btnComecaExecucaoClick keeps its own value local. The
    // start of the run, in contrast, is left by it in tempoComecoExec.
    const double tempoFinal = TempoFinalDialogo();
    const double passo = StrToFloat(d.txtPassoTempoRecomeco->text());
    QCoreApplication::processEvents();
    const bool continua = d.chkContinuaExec->isChecked();
    // A continued run with a new end or step writes them to the record, so that the record
    // describes the results as extended. With a stored end of 7200 and a dialog end of 10800, the
    // record then says 10800. A fresh run passes its values to ExecutaModelo without this write.
    if (continua && (campo(C::MSDPASSOTEMPO).AsFloat() != passo || tf != tempoFinal)) {
        NotNow = true;
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(C::MSDTEMPOFINAL).setValue(tempoFinal);
        campo(C::MSDPASSOTEMPO).setValue(passo);
        NotNow = false;
    }
    // Stores the values just set, and any edit left open on the pages, before ExecutaModelo
    // creates the run from the model's id.
    corvane::postPendingEdit(tabela_);
    QCoreApplication::processEvents();
    ExecutaModelo(continua, tempoComecoExec, passo, tempoFinal);
}

// The date that time zero of the model stands for, taken from its hydrodynamic model. With no date
// stored it is midnight of 30 December 1899, the zero of Delphi dates, so callers can add times to
// it without testing for null.
QDateTime TfrmModeloSedimentos::dataInicialModelo() const
{
    const QVariant d = paginaParametros()->hidro(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO);
    return d.isNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : d.toDateTime();
}

// Used twice for one run: btnComecaExecucaoClick checks the value and btnExecutaClick fetches it
// once the dialog is accepted. Text that cannot be converted raises an exception, which the first
// of them turns into a message.
double TfrmModeloSedimentos::TempoFinalDialogo()
{
    TDialogoExecucaoSed& d = *dialogoExecucao();
    // A date is the model's initial date plus the end time, in whole seconds.
    return TempoFinalContinuacao(d.bloco, unidadeTempo, dataInicialModelo(),
                                 [](const QString& t) { return StrToFloat(t); });
}

// Checks the dialog's choices and returns true when the run may start. On the way it leaves the
// start time in tempoComecoExec, which btnExecutaClick, inicioExecucao and the relayed progress
// read later.
bool TfrmModeloSedimentos::btnComecaExecucaoClick()
{
    TDialogoExecucaoSed& d = *dialogoExecucao();
    // Shows the error and returns false, so that a failed check can be reported and left in one
    // statement.
    const auto erro = [this](const char* texto) {
        MessageDlg(traduz(texto), mtError, mbOK);
        return false;
    };
    const bool continua = d.chkContinuaExec->isChecked();
    const int i = d.cmbTempoRecomeco->currentIndex();
    // The restart is the stored result time at the chosen position: with times 0, 3600 and 7200,
    // index 1 restarts at 3600. Without continuation, or with no valid choice (index -1), the run
    // starts at the model's initial time.
    if (continua && i >= 0 && i < static_cast<int>(temposResultado.size()))
        tempoComecoExec = temposResultado[static_cast<std::size_t>(i)];
    else
        tempoComecoExec = campo(C::MSDTEMPOINICIAL).AsFloat();
    double tempoFinal = 0;
    // An end time that cannot be read gets the same message as one that lies too early, and the
    // start is refused.
    try {
        tempoFinal = TempoFinalDialogo();
    } catch (const std::exception&) {
        return erro(QT_TRANSLATE_NOOP("Corvane",
                                      "O instante final da simulação deve ser superior ao instante de "
                                      "recomeço da simulação."));
    }
    if (continua) {
        // Equal times leave nothing to calculate. If the model already ran without errors there is
        // nothing to change either; otherwise the user may declare it finished at this time.
        if (tempoComecoExec == tempoFinal) {
            if (campo(C::MSDESTADOEXECUCAO).AsString() == kEstadoRodouSemErros)
                return erro(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais."));
            if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                    "Os tempos inicial e final são iguais. Deseja mudar o "
                                                    "estado do modelo para Rodou sem Erros?")),
                           mtConfirmation, mbYes | mbNo) == mrYes) {
                NotNow = true;
                if (!corvane::isEditing(tabela_))
                    tabela_.Edit();
                // State and end time are posted together, so the record cannot be left as finished
                // with another end time.
                campo(C::MSDESTADOEXECUCAO).setValue(kEstadoRodouSemErros);
                campo(C::MSDTEMPOFINAL).setValue(tempoFinal);
                tabela_.Post();
                NotNow = false;
                // After the post, so that the window reacts to the new state.
                reacaoEstado();
            }
            // Closes the dialog after a Yes as well as a No, and as rejected, so no run follows in
            // either case.
            d.reject();
            return false;
        }
        if (tempoComecoExec > tempoFinal)
            return erro(QT_TRANSLATE_NOOP("Corvane",
                                          "O instante final da simulação deve ser superior ao instante "
                                          "de recomeço da simulação."));
        // The question about a changed step comes up just for text that converts to a number other
        // than the stored step. A No returns false without closing the dialog here.
        double passo = 0;
        if (TryStrToFloat(d.txtPassoTempoRecomeco->text(), passo) && passo != campo(C::MSDPASSOTEMPO).AsFloat() &&
            MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                "Comparar resultados de modelos similares obtidos com "
                                                "passos de tempo diferentes pode ser inconsistente. "
                                                "Continua?")),
                       mtConfirmation, mbYes | mbNo) != mrYes)
            return false;
    }
    return true;
}

// Creates the run and starts it. Each refusal on the way, by the user or by the checks in Cria,
// returns before the start.
void TfrmModeloSedimentos::ExecutaModelo(bool continua, double tempoInicial, double passoTempo, double tempoFinal)
{
    // Read once, before Cria, so that the question about results and the choice to verify rest on
    // the same state.
    const QString e = campo(C::MSDESTADOEXECUCAO).AsString();
    // A fresh run replaces the results, so it asks first; a continued one adds to them and does
    // not.
    if (!continua && EstadoTemResultados(e) &&
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    QCoreApplication::processEvents();
    execucao_ = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = campo(C::MSDID).AsInteger();
    a.iraExecutar = true;
    a.Continua = continua;
    // A model that was already verified, or has run, is not checked again; one not yet run is.
    a.Verifica = e == kEstadoNaoExecutado;
    a.TIMINIC = tempoInicial;
    a.TIMLIMC = tempoFinal;
    a.dtc = passoTempo;
    if (!execucao_->Cria(a))
        return;
    // Asked after Cria, so the user is not bothered about the volume of results while the data
    // still fail their checks.
    if (ResultadosACadaPasso(campo(C::MSDINTTEMPORESULTESP).AsFloat(), passoTempo) &&
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "Serão gerados resultados espaciais a cada passo de tempo. "
                                            "Continua?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The success state is set in advance. An error, a cancellation or partial results overwrite
    // it while the run goes on, and the FimExecucao message stores whatever is left here.
    estadoExec = kEstadoRodouSemErros;
    // If the run does not begin, its object is dropped, so that btnCancelaExecucaoClick finds
    // nothing to cancel.
    if (!comecaExecucao([this] { execucao_->Inicia(); }))
        execucao_.reset();
}

// With no run in progress the button simply leads back to the editing page.
void TfrmModeloSedimentos::btnCancelaExecucaoClick()
{
    if (!execucao_ || !execucao_->executando()) {
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Set before Cancel, so that the end message finds the cancelled state however soon it
    // arrives.
    estadoExec = kEstadoCancelado;
    execucao_->Cancel();
}

void TfrmModeloSedimentos::btnSaiExecutaClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
}

// ---- messages

void TfrmModeloSedimentos::registraMensagens()
{
    using M = corvane::WindowMessage;
    namespace MM = ModelMessage;
    // The messages shared by the model windows come first; the definitions below add those this
    // window handles itself.
    RegistraMensagensBase(mensagens_, *this);
    const auto status = [](const M& m) { return m.block<TStatusModelo>(); };
    // The run counts as complete when estadoExec still holds the success state or the sender says
    // so with an lParam of 1. Otherwise the page speaks of an interruption.
    mensagens_.define(MM::FimExecucao, [this, status](M& m) {
        const auto s = status(m);
        const bool completa = estadoExec == kEstadoRodouSemErros || m.lParam() == 1;
        fim.lblFim->setText(completa ? traduz(QT_TRANSLATE_NOOP("Corvane",
                                                                "Fim da Execução do Modelo de Sedimentos "
                                                                "Não Coesivos."))
                                     : traduz(QT_TRANSLATE_NOOP("Corvane",
                                                                "Interrupção da Execução do Modelo de "
                                                                "Sedimentos Não Coesivos.")));
        // The end message may come without a status block; the labels then keep their texts.
        if (s) {
            fim.lblDesempenho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
                                       Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s segundos/passo tempo")),
                                              {numero("#0.00", s->desempenho)}));
            // tempoExecucao is scaled from thousandths to seconds: 90000 is shown as 90 seconds.
            fim.lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) +
                                           FormataDuracao(s->tempoExecucao * 0.001));
            // The gain is the simulated step divided by the real seconds it took: a step of 60 at
            // 0.5 seconds gives 120. At zero seconds the number is left blank instead of dividing
            // by zero.
            fim.lblGanho->setText(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %s x o tempo real")),
                       {s->desempenho != 0 ? numero("#0.00", s->passoTempo / s->desempenho) : QString()}));
        }
        boknavegacao->setCurrentWidget(tabFimexecucao);
        // The run's end: its own, or the end of the hydrodynamic run it
        // was opened from, relayed with its state (EstadoFinal).
        if (Executando())
            terminaExecucao(estadoExec);
        else if (modeloHidroId != 0 && !estadoExec.isEmpty() && tabela_.Active() && !tabela_.IsEmpty())
            gravaEstado(estadoExec);
    });
    // Sets the gauge to the start of the run and passes the same block on to this window as
    // Progresso. The cancel button is hidden because the run being followed is not this window's
    // own; inicioExecucao shows it again. Exceptions end here, so a failed display does not reach
    // the sender.
    mensagens_.define(MM::ProgressoRepassado, [this](M& m) {
        if (!tabela_.Active())
            return;
        try {
            const double faixa = campo(C::MSDTEMPOFINAL).AsFloat() - campo(C::MSDTEMPOINICIAL).AsFloat();
            gauexecuta->setRange(0, 1000);
            gauexecuta->setValue(
                faixa != 0 ? std::clamp(static_cast<int>(std::lround(
                                            (tempoComecoExec - campo(C::MSDTEMPOINICIAL).AsFloat()) / faixa * 1000)),
                                        0, 1000)
                           : 0);
            btnCancelaExecucao->hide();
            corvane::sendMessage(this, ModelMessage::Progresso, m.rawBlock(), m.wParam(), m.lParam());
        } catch (...) {
        }
    });
    // The message carries just the number of stored results, so the times are rebuilt at equal
    // intervals from the initial time: start 100, interval 50 and count 3 give 100, 150 and 200. A
    // negative count empties the list.
    mensagens_.define(MM::TemposGuardados, [this](M& m) {
        const int n = static_cast<int>(m.wParam());
        temposResultado.resize(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            temposResultado[static_cast<std::size_t>(i)] =
                campo(C::MSDTEMPOINICIAL).AsFloat() + i * campo(C::MSDINTTEMPORESULTESP).AsFloat();
        paginaResultados()->MostraTempos(temposResultado, dataInicialResultados());
    });
    mensagens_.define(MM::ResultadoEspacialMS, [this, status](M& m) {
        const auto s = status(m);
        if (!s || !tabela_.Active())
            return;
        // The time of the last result expected from the count. With start 100, interval 50 and
        // three times it is 200: a result at 250 is added, a repeated one at 200 is not. With an
        // empty list it is 50, one interval before the start, so the result at 100 is accepted.
        const double ultimo = campo(C::MSDTEMPOINICIAL).AsFloat() + (static_cast<double>(temposResultado.size()) - 1) *
                                                                        campo(C::MSDINTTEMPORESULTESP).AsFloat();
        if (ultimo < s->tempo) {
            temposResultado.push_back(s->tempo);
            paginaResultados()->MostraTempos(temposResultado, dataInicialResultados());
        }
    });
    // Has to arrive before FimExecucao, whose handler stores the state kept here.
    mensagens_.define(MM::EstadoFinal, [this](M& m) {
        if (const auto e = m.block<QString>())
            estadoExec = *e;
    });
    mensagens_.define(MM::Fecha, [this](M&) { close(); });
    mensagens_.define(MM::VemParaFrente, [this](M&) {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
    mensagens_.define(MM::ListaNos, [this](M& m) {
        const auto nos = m.block<std::vector<int>>();
        auto* p = paginaDe<TPaginaFronteiraSed>();
        if (!p)
            return;
        // A message without a block clears the list of nodes rather than leaving an old one on
        // show.
        p->MostraNos(nos ? *nos : std::vector<int>{});
        MostraPaginasDe(*this, p->vieFronteiraTerra);
    });
    mensagens_.ignora({MM::ListaNosMalha, MM::LocalizaNo});
}

// Nothing to do here: the handler of FimExecucao fills the end page and closes the run.
void TfrmModeloSedimentos::fimExecucao(const std::shared_ptr<void>&)
{
}

void TfrmModeloSedimentos::interrompeExecucao()
{
    // The program ends: the run stops without a question and its end
    // message stores "TA".
    estadoExec = kEstadoInterrompido;
    // Destroying the run object is what stops it, so the state above must already be set.
    execucao_.reset();
}

// Brings the user back to the editing page and to the control at fault, then cancels the run.
// Without a status there is no message box, but the control is still marked by its code.
void TfrmModeloSedimentos::erroExecucao(const TBlocoStatus& status, int codigo)
{
    mostraVerificando(false);
    boknavegacao->setCurrentWidget(tabEdita);
    // Set before the message box, which keeps handling events while open, so an end message
    // arriving meanwhile finds the right state.
    estadoExec = kEstadoRodouParcialmente;
    MostraErroExecucao(status ? status->msg : QString(), codigo);
    if (execucao_)
        execucao_->Cancel();
}

// Asks whether to keep what was calculated so far. Either answer ends the run; it decides the
// state that the end message stores.
void TfrmModeloSedimentos::resultadosParciais(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    if (MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita os resultados parciais?")), mtConfirmation,
                   mbYes | mbNo) == mrYes) {
        estadoExec = kEstadoParciaisAceitos;
        NotNow = true;
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        // The end time is cut to the time reached, so the record covers just what exists: a run to
        // 7200 that stopped at 5400 now ends at 5400.
        if (s)
            campo(C::MSDTEMPOFINAL).setValue(s->tempo);
        NotNow = false;
        boknavegacao->setCurrentWidget(tabFimexecucao);
        paginaParametros()->txtsubDiretorio->S()->setInterfaceLevel(alFull);
    } else
        estadoExec = kEstadoRodouParcialmente;
    if (execucao_)
        execucao_->Cancel();
}

// Prepares the run page for the window's own run and for one started from the hydrodynamic window.
void TfrmModeloSedimentos::inicioExecucao()
{
    boknavegacao->setCurrentWidget(tabExecuta);
    // Opened from a hydrodynamic model and with no run of its own, the window has to follow the
    // other run.
    if (modeloHidroId != 0 && !Executando())
        segueExecucao(true);
    gauexecuta->setRange(0, 1000);
    const double ti = campo(C::MSDTEMPOINICIAL).AsFloat();
    const double faixa = campo(C::MSDTEMPOFINAL).AsFloat() - ti;
    // The gauge starts where the run starts, measured from the model's start.
    gauexecuta->setValue(
        faixa != 0 ? std::clamp(static_cast<int>(std::lround((tempoComecoExec - ti) / faixa * 1000)), 0, 1000) : 0);
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")));
    lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")));
    lblDesempenho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")));
    lblganho->setText(
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %s x o tempo real")), {QStringLiteral("0.0")}));
    // Needed because the relayed progress of an earlier run may have hidden the button.
    btnCancelaExecucao->show();
    reacaoEstado();
}

// Shows one progress report. A report without a block, or one that arrives when the table is
// closed, is dropped, since the fields below could not be read.
void TfrmModeloSedimentos::progresso(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    if (!s || !tabela_.Active())
        return;
    boknavegacao->setCurrentWidget(tabExecuta);
    const double ti = campo(C::MSDTEMPOINICIAL).AsFloat();
    const double faixa = campo(C::MSDTEMPOFINAL).AsFloat() - ti;
    // The position is in thousandths of the model's whole span: from 0 to 7200, time 1800 gives
    // 250. Clamping holds times outside the span at the ends, and an empty span leaves the gauge
    // alone.
    if (faixa != 0)
        gauexecuta->setValue(std::clamp(static_cast<int>(std::lround((s->tempo - ti) / faixa * 1000)), 0, 1000));
    // tempoRestante goes in unscaled, unlike tempoExecucao below, which is in thousandths.
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")) +
                              FormataDuracao(s->tempoRestante));
    lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) +
                               FormataDuracao(s->tempoExecucao * 0.001));
    lblDesempenho->setText(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s segundos/passo tempo")), {numero("#0.000", s->desempenho)}));
    lblganho->setText(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s x o tempo real")),
                             {s->desempenho != 0 ? numero("#0.00", s->passoTempo / s->desempenho) : QString()}));
}

// When a run follows the check, just the dialog is hidden and the run's own messages choose the
// page.
void TfrmModeloSedimentos::fimVerificacao(bool semExecucao, bool comErro)
{
    mostraVerificando(false);
    if (!semExecucao)
        return;
    boknavegacao->setCurrentWidget(tabEdita);
    // A No in perguntaModelo has already lowered Verificando, so a check the user broke off is not
    // reported as consistent.
    if (!comErro && Verificando) {
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")),
                   mtInformation, mbOK);
        Verificando = false;
    }
}

// Puts a question of the model to the user. The answer goes back twice, as the return value and in
// status->tempo, 1.0 for Yes and 0.0 for No, so the block must be the one the sender holds.
bool TfrmModeloSedimentos::perguntaModelo(const TBlocoStatus& status, int codigo)
{
    // A question outside a check is not shown; its sender reads no Yes.
    if (!Verificando || !status)
        return false;
    // The sign of the code is dropped for the lookup: -6 marks txtInstanteInicial just as 6 does.
    // The empty text keeps a second message box away.
    if (codigo != 0)
        MostraErroExecucao(QString(), std::abs(codigo));
    // Hidden, and the screen brought up to date, before the question, so the two windows do not
    // compete.
    mostraVerificando(false);
    QCoreApplication::processEvents();
    const bool sim = MessageDlg(status->msg, mtConfirmation, mbYes | mbNo, 0, status->DefaultBtnConf) == mrYes;
    if (!sim) {
        // State and flag are set before the message is sent, so whoever handles it already sees
        // the check as broken off.
        estadoExec = kEstadoCancelado;
        Verificando = false;
        status->tempo = 0.0;
        corvane::sendMessage(this, ModelMessage::FimVerificacao, {}, 1, 1);
        return false;
    }
    status->tempo = 1.0;
    // The dialog was hidden for the question; this announces that the check goes on.
    corvane::sendMessage(this, ModelMessage::InicioVerificacao);
    return true;
}

void TfrmModeloSedimentos::inicioVerificacao()
{
    mostraVerificando(true);
    // Opens the period in which perguntaModelo may ask and fimVerificacao may report success.
    Verificando = true;
}

void TfrmModeloSedimentos::lendoInformacoes()
{
    boknavegacao->setCurrentWidget(tabLendoDados);
}
