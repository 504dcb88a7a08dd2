// Run control of the 1D transport window: "Verificar", the run dialog and
// its checks, the start of a run, the progress and end pages, cancellation,
// the model's status messages and those a coupled 2DH transport run relays.
#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ErrosExecucao.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "LinhasModelo1D.h"
#include "MultiploPasso.h"
#include "PaginaParametrosTransp1D.h"
#include "PaginaResultadosTransp1D.h"
#include "PaginasExecucao1D.h"
#include "PlainButtons.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TemposResultado.h"
#include "TfrmModTransporte1D.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The controls the model's check codes name: the times, the hydrodynamic
// model and the result intervals on the "Hidrodinâmicos" sub-page, each
// substance's bounds on its sub-page of "Interface Dissipativa", and the
// type choice of each boundary.
constexpr std::array kErros = {
    TControleErro{1, "tabHidrodinamicos", "cmbMDHID", nullptr},
    TControleErro{2, "tabHidrodinamicos", "txtTempoInicial", col::MODTRANSP1D::MT1TEMPOINICIAL},
    TControleErro{3, "tabHidrodinamicos", "txtTempoFinal", col::MODTRANSP1D::MT1TEMPOFINAL},
    // The hydrodynamic model's result interval, shown beside the model chosen.
    TControleErro{4, "tabHidrodinamicos", "txtPassotempoKelvra", nullptr},
    TControleErro{5, "tabHidrodinamicos", nullptr, col::MODTRANSP1D::MT1TEMPOINICIALCICLOVEL},
    TControleErro{6, "tabHidrodinamicos", nullptr, col::MODTRANSP1D::MT1TEMPOFINALCICLOVEL},
    TControleErro{9, "tabLimSalinidade", "txtMinimoSalinidade", nullptr},
    TControleErro{10, "tabLimSalinidade", "txtMaximoSalinidade", nullptr},
    TControleErro{11, "tabLimTemperatura", "txtMinimoTemperatura", nullptr},
    TControleErro{12, "tabLimTemperatura", "txtMaximoTemperatura", nullptr},
    TControleErro{13, "tabLimAmonia", "txtMinimoAmonia", nullptr},
    TControleErro{14, "tabLimAmonia", "txtMaximoAmonia", nullptr},
    TControleErro{15, "tabLimNitrato", "txtMinimoNitrato", nullptr},
    TControleErro{16, "tabLimNitrato", "txtMaximoNitrato", nullptr},
    TControleErro{17, "tabLimZoo", "txtMinimoZoo", nullptr},
    TControleErro{18, "tabLimZoo", "txtMaximoZoo", nullptr},
    TControleErro{19, "tabLimNitOrg", "txtMinimoNitOrg", nullptr},
    TControleErro{20, "tabLimNitOrg", "txtMaximoNitOrg", nullptr},
    TControleErro{21, "tabLimFosfInorg", "txtMinimoFosfInorg", nullptr},
    TControleErro{22, "tabLimFosfInorg", "txtMaximoFosfInorg", nullptr},
    TControleErro{23, "tabLimFosfOrg", "txtMinimoFosfOrg", nullptr},
    TControleErro{24, "tabLimFosfOrg", "txtMaximoFosfOrg", nullptr},
    TControleErro{25, "tabLimOD", "txtMinimoOD", nullptr},
    TControleErro{26, "tabLimOD", "txtMaximoOD", nullptr},
    TControleErro{27, "tabLimDBO", "txtMinimoDBO", nullptr},
    TControleErro{28, "tabLimDBO", "txtMaximoDBO", nullptr},
    TControleErro{29, "tabLimClorofila", "txtMinimoClorofila", nullptr},
    TControleErro{30, "tabLimClorofila", "txtMaximoClorofila", nullptr},
    TControleErro{31, "tabLimEuleriano", "txtMinimoEuleriano", nullptr},
    TControleErro{32, "tabLimEuleriano", "txtMaximoEuleriano", nullptr},
    TControleErro{40, "tabAberta", "rgrTipoDistAberta", nullptr},
    TControleErro{41, "tabMontante", "rgrTipoDistMontante", nullptr},
    TControleErro{42, "tabLateral", "rgrTipoDistLateral", nullptr},
    TControleErro{59, "tabHidrodinamicos", "txtIntEspacial", col::MODTRANSP1D::MT1INTTEMPORESULTTESP},
    TControleErro{61, "tabHidrodinamicos", "txtIntEspacial", col::MODTRANSP1D::MT1INTTEMPORESULTTESP},
    TControleErro{60, "tabHidrodinamicos", "txtIntTemporal", col::MODTRANSP1D::MT1INTTEMPORESULTTEMP},
    TControleErro{62, "tabHidrodinamicos", "txtIntTemporal", col::MODTRANSP1D::MT1INTTEMPORESULTTEMP},
};
// A control may stand under several codes: 59 and 61 both lead to txtIntEspacial, 60 and 62 both
// to txtIntTemporal. The code is therefore the key of an entry, and a control name is not.
constexpr TTabelaErros kTabelaErros{kErros};

} // namespace

// Type 0 gives the Eulerian name and any other value the water quality name. fimExecucao puts this
// text into the title of the end page.
QString TfrmModTransporte1D::nomeModelo() const
{
    return tipoModelo == 0 ? traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Transporte Euleriano 1D"))
                           : traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Qualidade de Água 1D"));
}

void TfrmModTransporte1D::montaPaginasExecucao()
{
    // The buttons' callbacks go through corvane::guarded with this window. The labels come back in
    // one structure and are kept as members, because inicioExecucao clears them and progresso
    // fills them in later.
    const TRotulosExecucao1D r =
        MontaPaginasExecucao1D(tabExecuta, tabFimexecucao, "lblExecutandoomodeloh", paginaProgresso, paginaFim,
                               corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }),
                               corvane::guarded(this, [this] { btnSaiExecutaClick(); }));
    lblTempoRestante = r.tempoRestante;
    lblTempoDecorrido = r.tempoDecorrido;
    lblDesempenho = r.desempenho;
    lblganho = r.ganho;
    paginaFim.btnSai->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Fecha o diálogo")));
}

// Fills mensagens_, the table event() consults. Most handlers here return early when the table is
// closed or has no record, since a message can come at a time when there are no fields to read.
void TfrmModTransporte1D::registraMensagens()
{
    using M = corvane::WindowMessage;
    namespace MM = ModelMessage;
    RegistraMensagensBase(mensagens_, *this);
    // A coupled run's progress: the gauge moves, there is nothing to cancel.
    mensagens_.define(MM::ProgressoRepassado, [this](M& m) {
        if (!tabela_.Active())
            return;
        // The gauge first takes the start of the run, then progresso moves it to the time in the
        // block. If the block is missing, progresso returns at once and the gauge stays at the
        // start.
        posicionaGauge(tempoComecoExec);
        paginaProgresso.btnCancela->setVisible(false);
        progresso(m.rawBlock());
    });
    // Keeps the relayed state for fimExecucao, which stores it in the record, so this message has
    // to arrive before the end message. A block that holds no text leaves the state as it was.
    mensagens_.define(MM::EstadoFinal, [this](M& m) {
        if (const auto e = m.block<QString>())
            estadoExec = *e;
    });
    // A spatial result written: the list gains its time (the relay of a
    // coupled run sends the times already listed too).
    mensagens_.define(MM::ProgressoTransporte, [this](M& m) {
        const auto s = m.block<TStatusModelo>();
        if (!s || !tabela_.Active() || tabela_.IsEmpty())
            return;
        TResultDataSource& lista = listaResultados();
        const double t0 = campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat();
        const double intervalo = campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat();
        // The right side is the last time already listed. With a start of 0, an interval of 600
        // and 4 rows it is 1800, so a message for 1800 adds nothing and one for 2400 adds a row.
        // With an empty list it falls one interval before the start, so the initial time itself is
        // accepted.
        if (s->tempo > t0 + (lista.RecordCount() - 1) * intervalo) {
            const int linha = lista.AppendRecord();
            // Column 0 holds seconds, the unit in which the model reports its time.
            lista.SetValue(linha, 0, s->tempo);
        }
    });
    mensagens_.define(MM::TemposGuardados, [this](M& m) {
        if (!tabela_.Active() || tabela_.IsEmpty())
            return;
        // wParam carries the number of stored times; a negative one counts as zero. The whole
        // series is rebuilt from the start time, so rows appended one by one before are replaced
        // and not doubled.
        const int n = std::max(0, static_cast<int>(m.wParam()));
        const double t0 = campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat();
        listaResultados().TimeSeries(t0, campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat(), n);
    });
    mensagens_.define(MM::Fecha, [this](M&) { close(); });
    mensagens_.define(MM::VemParaFrente, [this](M&) {
        raise();
        activateWindow();
    });
}

bool TfrmModTransporte1D::event(QEvent* e)
{
    // A message found in the table ends here; everything else, ordinary Qt events included, must
    // still reach the base class or the window would stop reacting.
    if (mensagens_.trata(e))
        return true;
    return TFormModelo::event(e);
}

const TTabelaErros* TfrmModTransporte1D::tabelaErros() const
{
    // The table is a constant of this source file, so the pointer stays valid however long the
    // caller keeps it.
    return &kTabelaErros;
}

void TfrmModTransporte1D::MostraErroExecucao(const QString& texto, int codigo)
{
    // Codes of zero or less name no control and show the text alone. The control is brought up
    // before the message box opens, so the user reads the text with the field already in view.
    if (codigo > 0)
        kTabelaErros.mostra(*this, codigo);
    mensagem(texto, mtError);
}

// Writes the state and posts at once. Post saves the whole record, so other changes still pending
// in it go along. The table must be open on a record.
void TfrmModTransporte1D::gravaEstado(const QString& estado)
{
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).setValue(estado);
    tabela_.Post();
}

// Gives the stored output times in seconds, or an empty list when there is no record, the record
// is still being inserted or its folder name is not valid.
std::vector<double> TfrmModTransporte1D::temposResultado() const
{
    std::vector<double> tempos;
    if (!tabela_.Active() || tabela_.IsEmpty() || tabela_.State() == dsInsert)
        return tempos;
    // The folder name is checked without its outer blanks, but the path is built from the text as
    // stored.
    const QString sub = campo(col::MODTRANSP1D::MT1DIRETORIO).AsString();
    if (!SubDiretorioValido(sub.trimmed()))
        return tempos;
    const double t0 = campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat();
    const double passo = campo(col::MODTRANSP1D::MT1INTERVALOTEMPO).AsFloat();
    const double intervalo = campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat();
    // Only whole fields (the result list names the first that is not).
    const int n = ContaResultados1D(PrefixoResultado::Qualidade1D, DiretorioResultados(sub), t0,
                                    campo(col::MODTRANSP1D::MT1TEMPOFINAL).AsFloat(), passo, intervalo,
                                    SecoesMalhaResultado(campo(col::MODTRANSP1D::M1DID).AsInteger()));
    const double k = std::max(1.0, double(std::llround(intervalo / passo)));
    // Output falls on whole time steps, so the spacing is k steps and not the interval asked for.
    // With a step of 250 and an interval of 600, k is 2 and the times run 0, 500, 1000 from a
    // start of 0. An interval under half a step would round to 0, which the lower bound lifts to
    // 1.
    for (int i = 0; i < n; ++i)
        tempos.push_back(t0 + i * k * passo);
    return tempos;
}

// Builds the model for its checks alone and drops it again. The answers come back during Cria
// through the window's handlers, such as fimVerificacao and perguntaModelo.
void TfrmModTransporte1D::verificaModelo()
{
    QCoreApplication::processEvents();
    // The request carries the record's id and not its values, so what the user has typed must be
    // stored before the model is created.
    corvane::postPendingEdit(tabela_);
    // Set before Cria, because fimVerificacao reports consistent data only while this flag is up,
    // and perguntaModelo uses it to tell a check from a run.
    Verificando = true;
    // A reference to the shared holder, not a copy: the cancel button, the error handlers and the
    // result list look at the same one. Assigning to it replaces whatever execution it held.
    auto& exec = ExecucaoSorvelAtual();
    exec = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = MT1ID();
    a.Verifica = true;
    bool ok = false;
    try {
        TCursorEspera espera;
        ok = exec->Cria(a);
    } catch (...) {
        // Without this the holder would keep a half-created model and the flag would stay up, so a
        // later run could be taken for a verification.
        exec.reset();
        Verificando = false;
        throw;
    }
    // A verification keeps no model.
    exec.reset();
    // Only a model not yet run moves on to verified. One that already has results keeps its state,
    // since checking the data does not change them.
    if (ok && campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString() == kEstadoNaoExecutado)
        gravaEstado(kEstadoVerificado);
    Verificando = false;
}

namespace {

// Seconds in the result list's units: seconds, hours, days (and days for
// the date, counted from the hydrodynamic model's start).

} // namespace

int TfrmModTransporte1D::unidadeDialogoExecucao() const
{
    // The dialog speaks the unit chosen in the result list, limited to the four known ones, 0 to
    // 3. Without a result page it falls back to seconds.
    return paginaResultados() ? std::clamp(paginaResultados()->unidadeTempo(), 0, 3) : 0;
}

double TfrmModTransporte1D::leTempoFinal(const TdlgParamSolver1D& d) const
{
    // The unit is the one stored when the dialog was filled, not the list's present choice, so the
    // text is read in the unit it was written in.
    const int u = d.property("unidade").toInt();
    // For example, 10000 s written as 2.7778 h reads back as 10000.08 s and is rounded to 10000
    // below. Seconds and dates are returned as converted.
    const double t =
        TempoFinalContinuacao(d.bloco, u, dataInicialKelvra(), [](const QString& texto) { return LeReal1D(texto); });
    // A time shown in hours or days comes back to the nearest second: the
    // text of an unchanged end gives the stored end again.
    return u == 0 || u == kUnidadeData ? t : std::nearbyint(t);
}

// Fills the dialog from the current record and result list. It must run before the dialog opens
// and before leTempoFinal, which relies on the unit property set here.
void TfrmModTransporte1D::preparaDialogoExecucao(TdlgParamSolver1D& d)
{
    const int u = unidadeDialogoExecucao();
    const double t0 = campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat();
    const double tf = campo(col::MODTRANSP1D::MT1TEMPOFINAL).AsFloat();
    const QDateTime data = dataInicialKelvra();
    const QString e = campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString();
    const TResultDataSource& lista = listaResultados();
    // The list, the state and the times together decide whether there is something to continue
    // from; the same answer then enables or disables the continuation controls below.
    const TValoresContinuacao v = ValoresDaLista(lista, e, u, t0, tf, data);
    MostraContinuacao(d.bloco, v);
    const bool continua = v.continua;
    d.setProperty("unidade", u);
    d.txtPassoTempoRecomeco->setText(
        FormatFloat(QStringLiteral("0.####"), campo(col::MODTRANSP1D::MT1INTERVALOTEMPO).AsFloat()));
    d.chkContinuaExec->setEnabled(continua);
    d.grpContinuaExec->setEnabled(continua);
}

// Asks for the run's settings, stores what a continuation changes and hands over to
// IniciaExecucao. Leaving the dialog without accepting ends it with no run.
void TfrmModTransporte1D::executaModelo()
{
    // The dialog opens straight from the click, before other events run.
    corvane::postPendingEdit(tabela_);
    // A value above zero means the model is coupled to a 2D one, which has to drive it. The test
    // stands before the dialog so that no settings are asked for in vain.
    if (modeloAcoplamento() > 0) {
        mensagem(traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Este modelo está acoplado a um Modelo  de transporte 2D, e só pode ser "
                                          "rodado a partir de tal modelo. Feche este Modelo e clique [Executar] no "
                                          "Modelo de Transporte 2D pertinente.")),
                 mtError);
        return;
    }
    TdlgParamSolver1D d(this);
    preparaDialogoExecucao(d);
    d.mostraAjustes(ajustesSolver);
    // Filled by BitBtnZv1Click through the reference the callback captures. It and the dialog live
    // in this function until the run has been started, so the captured references stay valid.
    TPedidoExecucao pedido;
    // A refused choice shows its text and keeps the dialog open.
    d.comeca = [&] {
        try {
            return BitBtnZv1Click(d, pedido);
        } catch (const std::exception& e) {
            mensagem(QString::fromUtf8(e.what()), mtError);
            return 0;
        }
    };
    const bool aceito = executaDialogo(d);
    // Kept even when the dialog was cancelled, so the next opening shows the solver settings as
    // the user left them.
    ajustesSolver = d.ajustes();
    if (!aceito)
        return;
    QCoreApplication::processEvents();
    // Only a continuation writes its end and step back to the record. This comes before the start
    // because posicionaGauge takes the end of its scale from the record: with the old end there,
    // an extended run would be measured against the wrong span.
    if (pedido.continua && (pedido.passo != campo(col::MODTRANSP1D::MT1INTERVALOTEMPO).AsFloat() ||
                            pedido.fim != campo(col::MODTRANSP1D::MT1TEMPOFINAL).AsFloat())) {
        if (!corvane::isEditing(tabela_))
            tabela_.Edit();
        campo(col::MODTRANSP1D::MT1TEMPOFINAL).setValue(pedido.fim);
        campo(col::MODTRANSP1D::MT1INTERVALOTEMPO).setValue(pedido.passo);
    }
    // Posts those two fields, or anything else still pending, before the model is created from the
    // record's id.
    corvane::postPendingEdit(tabela_);
    QCoreApplication::processEvents();
    // The dialog is closed by now but its object still exists; IniciaExecucao reads the solver
    // tolerances from its fields.
    IniciaExecucao(pedido.continua, pedido.inicio, pedido.passo, pedido.fim, d);
}

// Reads the dialog into the request and checks it. It returns 1 to go on, 0 to stay in the dialog,
// and -1 when equal times leave nothing to run. Refusals are thrown; the callback in executaModelo
// shows their text and turns them into 0.
int TfrmModTransporte1D::BitBtnZv1Click(TdlgParamSolver1D& d, TPedidoExecucao& pedido)
{
    pedido.continua = d.chkContinuaExec->isChecked();
    // The restart time comes from the data behind the chosen entry, not from its text, so it keeps
    // full precision whatever unit is displayed.
    pedido.inicio = pedido.continua ? d.cmbTempoRecomeco->currentData().toDouble()
                                    : campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat();
    tempoComecoExec = pedido.inicio;
    pedido.fim = leTempoFinal(d);
    pedido.passo = LeReal1D(d.txtPassoTempoRecomeco->text());
    // The checks below compare the request with earlier results, so they concern a continuation
    // alone.
    if (!pedido.continua)
        return 1;
    // An exact comparison works here for hours and days because leTempoFinal rounds to whole
    // seconds: a restart at 7200 s with an end read back as 7200.08 s still compares equal.
    if (pedido.fim == pedido.inicio) {
        // A model that already ended without errors has nothing to gain. In any other state the
        // results reach the wanted end, so the user may declare the run finished instead.
        if (campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString() == kEstadoRodouSemErros)
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais.")));
        if (pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "Os tempos inicial e final são iguais. Deseja mudar o "
                                              "estado do modelo para Rodou sem Erros?")))) {
            TCursorEspera espera;
            if (!corvane::isEditing(tabela_))
                tabela_.Edit();
            // State and end time are stored by one Post, so the record never shows a finished run
            // with the old end.
            campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).setValue(kEstadoRodouSemErros);
            campo(col::MODTRANSP1D::MT1TEMPOFINAL).setValue(pedido.fim);
            tabela_.Post();
        }
        // Returned for either answer: equal times leave no interval to compute.
        return -1;
    }
    if (pedido.inicio > pedido.fim)
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
            "Corvane", "O instante final da simulação deve ser superior ao instante de recomeço da simulação.")));
    // The question comes up only for a changed step: with 10 stored, typing 10 passes silently and
    // typing 5 asks. Answering no returns 0, so the step can be corrected in the same dialog.
    if (pedido.passo != campo(col::MODTRANSP1D::MT1INTERVALOTEMPO).AsFloat() &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                           "Comparar resultados de modelos similares obtidos com passos "
                                           "de tempo diferentes pode ser inconsistente. Continua?"))))
        return 0;
    return 1;
}

// Creates the model, asks the last question, sets up the solver and starts the thread. Until the
// start succeeds, each way out has to empty the shared holder again.
void TfrmModTransporte1D::IniciaExecucao(bool continua, double tempoInicial, double passo, double tempoFinal,
                                         const TdlgParamSolver1D& d)
{
    // Read before the start, which overwrites the state in the record with "EX".
    const QString e = campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString();
    // A continuation adds to the stored results, so only a run from the beginning has to warn
    // about losing them.
    if (!continua && EstadoTemResultados(e) &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?"))))
        return;
    QCoreApplication::processEvents();
    tempoComecoExec = tempoInicial;
    auto& exec = ExecucaoSorvelAtual();
    exec = fabricaExecucao();
    TCriaModelo a;
    a.janela = this;
    a.id = MT1ID();
    // The data are checked as part of the creation only if the model is still marked as not
    // executed; a verified model or one already run skips that step.
    a.Verifica = e == kEstadoNaoExecutado;
    a.Continua = continua;
    a.iraExecutar = true;
    a.TIMINIC = tempoInicial;
    a.TIMLIMC = tempoFinal;
    a.dtc = passo;
    // The thread and its model go on every path that does not start them.
    try {
        bool ok = false;
        {
            // The inner block ends the wait cursor before the question below is shown.
            TCursorEspera espera;
            ok = exec->Cria(a);
        }
        if (!ok) {
            exec.reset();
            return;
        }
        // Asked after the model was accepted, so the user is not questioned about data that would
        // be refused anyway. Saying no releases the model just created.
        if (ResultadosACadaPasso(campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat(), passo) &&
            !pergunta(traduz(
                QT_TRANSLATE_NOOP("Corvane", "Serão gerados resultados espaciais a cada passo de tempo. Continua?")))) {
            exec.reset();
            return;
        }
        // The number of terms is read as a real and cut to a whole number, so 30.9 becomes 30.
        exec->Configura(continua, LeReal1D(d.txtTolConferencia->text()), LeReal1D(d.txtTolPermanencia->text()),
                        int(LeReal1D(d.txtNumTermos->text())));
    } catch (...) {
        exec.reset();
        throw;
    }
    // Success is assumed from the start. Cancelling, an error or partial results overwrite this
    // value, and fimExecucao stores the last one. Setting it after the start could wipe out a
    // state such a message had already left.
    estadoExec = kEstadoRodouSemErros;
    // The frame stores "EX" and records the run, then the thread starts.
    if (!comecaExecucao([&exec] { exec->Inicia(); }))
        exec.reset();
}

void TfrmModTransporte1D::btnCancelaExecucaoClick()
{
    auto& exec = ExecucaoSorvelAtual();
    // With nothing running the button merely leads back to the edit page.
    if (!exec || !exec->executando()) {
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?"))))
        return;
    // The state goes first: Cancel leads to the end of the run, and fimExecucao would otherwise
    // store it as finished without errors.
    estadoExec = kEstadoCancelado;
    exec->Cancel();
}

void TfrmModTransporte1D::btnSaiExecutaClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
    // The model is released when the user leaves the end page, and registroAtual then refreshes
    // the window for a record with no execution behind it.
    ExecucaoSorvelAtual().reset();
    registroAtual();
}

void TfrmModTransporte1D::posicionaGauge(double t)
{
    // The range must be set before the value, because QProgressBar ignores a value outside its
    // present range and the default one ends at 100. One position is a thousandth of the scale.
    paginaProgresso.gauge->setRange(0, 1000);
    paginaProgresso.gauge->setValue(PosicaoGauge(t, campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat(),
                                                 campo(col::MODTRANSP1D::MT1TEMPOFINAL).AsFloat(),
                                                 paginaProgresso.gauge->value()));
}

void TfrmModTransporte1D::inicioExecucao()
{
    // From here on a run is going, so fimVerificacao must no longer announce that the data are
    // consistent.
    Verificando = false;
    boknavegacao->setCurrentWidget(tabExecuta);
    // A continuation starts partway along: the scale covers the record's whole period while this
    // time is the restart instant.
    posicionaGauge(tempoComecoExec);
    LimpaRotulosExecucao1D({lblTempoRestante, lblTempoDecorrido, lblDesempenho, lblganho});
    // The relay of a coupled run hides this button, so a run of the window's own has to bring it
    // back.
    paginaProgresso.btnCancela->setVisible(true);
    registroAtual();
}

void TfrmModTransporte1D::progresso(const std::shared_ptr<void>& bloco)
{
    // The cast is not checked at run time, so only messages that carry a TStatusModelo may be
    // routed here.
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    if (!s || !tabela_.Active())
        return;
    // Relayed progress arrives without inicioExecucao having been called, so the page is brought
    // up here too.
    boknavegacao->setCurrentWidget(tabExecuta);
    posicionaGauge(s->tempo);
    paginaProgresso.lblExecutando->setText(
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Executando o %s")),
               {traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Transporte Euleriano 1D"))}));
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")) +
                              FormataDuracao(s->tempoRestante));
    // The elapsed time comes in milliseconds: 90500 is shown as 90.5 seconds' worth. The remaining
    // time above is passed on unscaled.
    lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) +
                               FormataDuracao(s->tempoExecucao * 0.001));
    lblDesempenho->setText(TextoDesempenho1D(*s));
    // Guards the division. While the figure is zero the label keeps its earlier text; a step of 10
    // with a figure of 0.5 gives a gain of 20.
    if (s->desempenho != 0)
        lblganho->setText(TextoGanho1D(s->passoTempo / s->desempenho));
}

// Shows the end page and stores the final state, for the window's own run and for a relayed one.
// The block may be missing; then the performance text is not renewed.
void TfrmModTransporte1D::fimExecucao(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    const QString fim =
        estadoExec == kEstadoRodouSemErros
            ? Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Fim da Execução do %s")), {nomeModelo()})
            : Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Interrupção da Execução do %s")), {nomeModelo()});
    MostraFim(paginaFim, fim, s.get());
    if (s)
        paginaFim.lblDesempenho->setText(TextoDesempenho1D(*s));
    // The run's end: its own, or the end of the run it was opened from,
    // relayed with its state.
    const QString estado = estadoExec.isEmpty() ? QString(kEstadoRodouSemErros) : estadoExec;
    // A run of this window's own closes through terminaExecucao. Otherwise the state is stored
    // only if the window is tied to a model by modeloHidroId, a state was received and a record is
    // there to take it; without a received state the record is left untouched.
    if (Executando())
        terminaExecucao(estado);
    else if (modeloHidroId != 0 && !estadoExec.isEmpty() && tabela_.Active() && !tabela_.IsEmpty())
        gravaEstado(estado);
    boknavegacao->setCurrentWidget(tabFimexecucao);
    registroAtual();
}

void TfrmModTransporte1D::interrompeExecucao()
{
    // The program ends: the run stops without a question and its end
    // message stores "TA".
    estadoExec = kEstadoInterrompido;
    // Emptying the holder destroys the execution. The state is set before it because the end
    // message sent on the way out reads it.
    ExecucaoSorvelAtual().reset();
}

// Returns to the data, points at the field behind the code and stops the run. The state is set
// before the message box and the cancellation, so whichever brings the end message finds it.
void TfrmModTransporte1D::erroExecucao(const TBlocoStatus& s, int codigo)
{
    boknavegacao->setCurrentWidget(tabEdita);
    estadoExec = kEstadoRodouParcialmente;
    MostraErroExecucao(s ? s->msg : QString(), codigo);
    // The holder may be empty, for instance when the error belongs to a model that was never
    // started here.
    if (auto& exec = ExecucaoSorvelAtual())
        exec->Cancel();
}

void TfrmModTransporte1D::resultadosParciais(const std::shared_ptr<void>& bloco)
{
    const auto s = std::static_pointer_cast<TStatusModelo>(bloco);
    // Edit mode is entered before the question so that the accepted end time can be written below.
    // Nothing is posted here; the state waits in estadoExec for the end of the run.
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    const QString texto =
        (s ? s->msg : QString()) + traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita os resultados parciais?"));
    if (pergunta(texto)) {
        estadoExec = kEstadoParciaisAceitos;
        // The record's end moves back to the time reached: a run planned to 7200 and stopped at
        // 5400 then has 5400 as its end, matching the results on disk.
        if (s)
            campo(col::MODTRANSP1D::MT1TEMPOFINAL).setValue(s->tempo);
        boknavegacao->setCurrentWidget(tabFimexecucao);
    } else {
        estadoExec = kEstadoRodouParcialmente;
    }
    // Both answers stop the run; they differ in the state left behind and, on acceptance, the end
    // time and page.
    if (auto& exec = ExecucaoSorvelAtual())
        exec->Cancel();
}

void TfrmModTransporte1D::fimVerificacao(bool semExecucao, bool comErro)
{
    // When a run follows the verification the window stays on its page, and inicioExecucao takes
    // over.
    if (!semExecucao)
        return;
    boknavegacao->setCurrentWidget(tabEdita);
    // The flag is lowered with the message so it appears once. With an error nothing is announced,
    // since the error has been shown by its own handler.
    if (!comErro && Verificando) {
        informa(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")));
        Verificando = false;
    }
}

// Puts a question of the model to the user and returns the answer to it. Without a status block
// there is no text to show, and the answer is no.
bool TfrmModTransporte1D::perguntaModelo(const TBlocoStatus& s, int)
{
    if (!s)
        return false;
    QCoreApplication::processEvents();
    if (!pergunta(s->msg)) {
        estadoExec = kEstadoCancelado;
        Verificando = false;
        // Passing both flags as true goes back to the edit page without the message that the data
        // are consistent.
        fimVerificacao(true, true);
        return false;
    }
    // The question interrupted the verification display, so it is set up again before the model
    // goes on.
    if (Verificando)
        inicioVerificacao();
    return true;
}
