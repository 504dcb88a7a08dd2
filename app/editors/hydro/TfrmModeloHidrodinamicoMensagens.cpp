// The messages of a running or verifying model to the hydrodynamic window:
// progress and end pages, questions, errors with the control to correct,
// and the relays to the windows of the coupled models.
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "ErrosExecucao.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "JanelasAcopladas.h"
#include "ListThreads.h"
#include "ListaEstacaoJanela.h"
#include "MensagensExecucao.h"
#include "ModelMessages.h"
#include "PaginasExecucao.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"
#include "dlgEscolheSolver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Two significant digits with an exponent, so that very small tolerances stay readable in a narrow
// label: 0.00012 gives 1.2E-04.
QString exp1(double v)
{
    return FormatFloat(QStringLiteral("0.0E+00"), v);
}

using J = JanelaAcoplada;

// The control of each error code of a run: the page that holds it and its
// name, or the column it is bound to.
constexpr TControleErro kControlesErro[] = {
    {1, "tabParametros", "txtInstanteInicial", nullptr},
    {2, "tabParametros", "txtInstanteFinal", nullptr},
    {3, "tabParametros", "txtPassoTempo", nullptr},
    {4, "tabconfiguracao", "txtPassoTempoResultado", nullptr},
    {5, "tabconfiguracao", "txtTempoResultadoTemporal", nullptr},
    {6, "tabParametros", "txtNumPontosVertical", nullptr},
    {7, "tabFiltragem", "txtPesoPondElevacao", nullptr},
    {8, "tabFiltragem", "txtPesoPondVelocidade", nullptr},
    {9, "tabFiltragem", "txtPesoPondVazaoElevacao", nullptr},
    {10, "tabFiltragem", "grpNodalElevacao", nullptr},
    {11, "tabFiltragem", "grpVelocidade", nullptr},
    {12, "tabParametro", "txtCoefDeslizamento", "MDHCOEFDESFRONTTERRA"},
    {13, "tabParametro", "txtInclinacaoNormal", "MDHMAXDECLIVNORMAL"},
    {14, "tabParametro", "txtPassoTempoFronteiraTerra", "MDHPASSOTEMPOELEVFRONTTERRA"},
    {15, "tabParametro", "txtPassoTempoFronteiraAberta", "MDHPASSOTEMPOELEVFRONTABERTA"},
    {16, "tabParametro", "txtDataInicialMare", nullptr},
    {17, "tabVento", "txtIntensidadeVento", "VENINTENSIDADE"},
    {18, "tabVento", "txtIntTempoGeral", nullptr},
    {20, "tabVento", "txtIntTempoGeralVar", nullptr},
    {21, "tabEvaporacao", "txtTaxa", nullptr},
    {22, "tabEvaporacao", "txtIntervaloTempo", nullptr},
    {23, "tabEvaporacao", "txtIntTempo", nullptr},
    {24, "tabPrecipitacao", "txtTaxa", nullptr},
    {25, "tabPrecipitacao", "txtIntervaloTempo", nullptr},
    {26, "tabPrecipitacao", "txtIntTempo", nullptr},
    {27, "tabInfiltracaoEViscosidade", "txtTaxa", nullptr},
    {28, "tabInfiltracaoEViscosidade", "txtIntervaloTempo", nullptr},
    {29, "tabInfiltracaoEViscosidade", "txtIntTempo", nullptr},
    {30, "tabAbsorcao", "txtIntTempoAbsorcao", "MDHINTTEMPABSORCAO"},
    {31, "tabTermos", "cmbModeloQualidade", "MT2ID"},
    {32, "tabAlagaSeca", "txtPermeabilidadeMeioPoroso", nullptr},
    {33, "tabParametros", "cmbModeloSedimento", "MSDID"},
    {34, "tabAlagaSeca", "txtEspessuraMeioPorosoRugoso", nullptr},
    {35, "tabModGeracaoOndas", "cmbModeloGeracaoOnda", "MGOID"},
    {36, "tabAbsorcao", "grdCoefNosAbsorcao", nullptr},
    {37, "tabInfiltracaoEViscosidade", "grdViscosidade", nullptr},
    {38, "tabOndas", "chkInluiEfeitoOndas", "MDHINCLUIEFEITOONDAS"},
    {39, "tabEvaporacao", "txtPotencia", nullptr},
    {40, "tabEvaporacao", "txtPotenciaVariavel", nullptr},
    {41, "tabPrecipitacao", "txtPotencia", nullptr},
    {42, "tabPrecipitacao", "txtPotenciaVariavel", nullptr},
    {43, "tabInfiltracaoEViscosidade", "txtPotencia", nullptr},
    {44, "tabInfiltracaoEViscosidade", "txtPotenciaVariavel", nullptr},
    {47, "tabVento", "txtParametroCwGeral", nullptr},
    {48, "tabNivelMedioVariavel", "grdEstacaoNivelVariavel", nullptr},
    {49, "tabRoteiro", "grdModeloPropagOndas", nullptr},
    {50, "tabAlagaSeca", "txtEspessuraMeioPorosoRugoso", nullptr},
    {94, "tabAbsorcao", "chkConsideraCondInterna", "MDHCOMABSORCAO"},
};
// A constant with static storage, so the pointer that tabelaErros() hands out stays valid for the
// whole program. Codes with no row above, such as 19, 45 and 46, have no control of this window
// named for them.
constexpr TTabelaErros kErrosHidro{kControlesErro};

} // namespace

// The caller gets a pointer to the shared constant table and must not delete it.
const TTabelaErros* TfrmModeloHidrodinamico::tabelaErros() const
{
    return &kErrosHidro;
}

// The table holds object names and not widget pointers, so the window itself is passed in for the
// lookup.
QWidget* TfrmModeloHidrodinamico::ControleDoCodigo(int codigo) const
{
    return kErrosHidro.controle(*this, codigo);
}

// Either half can be left out. A code of 0 or less skips the control, and an empty text skips the
// message box, which is how perguntaModelo points at a control after its question has already been
// read. The control comes first, before the message box takes the user's attention.
void TfrmModeloHidrodinamico::MostraErroExecucao(const QString& texto, int codigo, bool aviso)
{
    if (codigo > 0)
        kErrosHidro.mostra(*this, codigo);
    if (!texto.isEmpty())
        Mensagem(texto, aviso ? mtWarning : mtError);
}

void TfrmModeloHidrodinamico::mostraPaginasDe(QWidget* controle)
{
    MostraPaginasDe(*this, controle);
}

bool TfrmModeloHidrodinamico::event(QEvent* e)
{
    // Messages found in the table end here. Everything else has to reach the base class, because
    // this same function receives the ordinary Qt events of the window.
    if (mensagens_.trata(e))
        return true;
    return TformCorvane::event(e);
}

// Fills the table that event() consults, with a handler for each message number this window takes.
// The handlers run long after this function has returned, so they hold the helper lambdas below by
// value; a capture by reference would point at dead locals. What a message carries is either a
// shared block or small numbers in wParam and lParam.
void TfrmModeloHidrodinamico::registraMensagens()
{
    using M = corvane::WindowMessage;
    namespace MM = ModelMessage;
    RegistraMensagensBase(mensagens_, *this);
    // The block can be missing, so the result has to be tested before it is read; the handlers
    // below do so themselves or leave it to the method they call.
    const auto status = [](const M& m) { return m.block<TStatusModelo>(); };
    // Relays to the coupled windows: the water-quality window counts only
    // while that model is coupled.
    const auto repassaComo = [this](int numero, M& m, std::initializer_list<J> tipos) {
        // The coupling flag is read from registro_ when the message arrives, not when the handlers
        // are registered, so a change of model or coupling counts without registering again.
        JanelasAcopladas::instancia().relay(numero, tipos, m.rawBlock(), registro_.mqaAcoplado, true);
    };
    // The same relay under the message's own number. repassaComo is called directly where the
    // number has to change on the way.
    const auto repassa = [repassaComo](M& m, std::initializer_list<J> tipos) { repassaComo(m.number(), m, tipos); };
    // The coupled windows take the run's progress as relayed progress.
    mensagens_.define(MM::Progresso, [this, repassaComo](M& m) {
        // This window updates its own page first, then the block goes on under another number. The
        // coupled windows therefore receive ProgressoRepassado and do not take the figures for
        // progress of their own run.
        progresso(m.rawBlock());
        repassaComo(MM::ProgressoRepassado, m, {J::Qualidade, J::Hidro1D, J::SedimentoNaoCoesivo, J::SedimentoCoesivo});
    });
    mensagens_.define(MM::TemposGuardadosMH, [this](M& m) { listasTempos.Prepara(static_cast<int>(m.wParam())); });
    mensagens_.define(MM::ResultadoEspacial, [this, status](M& m) {
        // Without a block both the Courant label and the list stay as they were. With one, the
        // time joins the list as its result arrives, so the list grows while the model runs.
        if (const auto s = status(m)) {
            lblCourant->setText(TextoCourant(s->CourantMaximo, s->CourantMedio));
            listasTempos.Adiciona(s->tempo);
        }
    });
    mensagens_.define(MM::ProgressoRepassado, [repassa](M& m) {
        repassa(m, {J::SedimentoNaoCoesivo, J::SedimentoCoesivo, J::GeracaoOndas});
    });
    mensagens_.define(MM::ProgressoTransporte, [repassa](M& m) {
        repassa(m, {J::Qualidade, J::SedimentoCoesivo, J::Hidro1D});
    });
    // Every coupled window keeps its own list of stored times, coupled
    // water quality or not.
    mensagens_.define(MM::TemposGuardados, [](M& m) {
        // Called directly and not through repassa, because wParam and lParam have to travel too,
        // and because the fixed true takes the place of the coupling flag.
        JanelasAcopladas::instancia().relay(
            m.number(), {J::Qualidade, J::SedimentoNaoCoesivo, J::SedimentoCoesivo, J::GeracaoOndas, J::Hidro1D},
            m.rawBlock(), true, false, m.wParam(), m.lParam());
    });
    mensagens_.define(MM::EstadoAcoplado, [this](M& m) {
        if (const auto estado = m.block<QString>())
            estadoDeAcoplado(*estado);
    });
    mensagens_.define(MM::ResultadoEstacoes, [this, status](M& m) {
        // Station results feed the profile times, a separate list from the spatial times added by
        // ResultadoEspacial.
        if (const auto s = status(m))
            listasTempos.AdicionaPerfil(s->tempo);
    });
    // Posted on, marked for the 1D window to release.
    mensagens_.define(MM::ResultadoEspacial1D, [this](M& m) {
        JanelasAcopladas::instancia().relay(m.number(), {J::Hidro1D}, m.rawBlock(), registro_.mqaAcoplado, false, 0, 1);
    });
    mensagens_.define(MM::ProgressoPropagacao, [this, status](M& m) { progressoOndas(status(m)); });
    mensagens_.define(MM::InicioPropagacao, [this](M& m) { inicioOndas(static_cast<int>(m.wParam())); });
    mensagens_.define(MM::TextoStatus, [this, status](M& m) {
        // The page is brought up even when no block came; the label then keeps its last text.
        if (const auto s = status(m))
            lblAviso->setText(s->msg);
        boknavegacao->setCurrentWidget(tabLendoDados);
    });
    mensagens_.define(MM::ListaTempos, [this](M& m) {
        // Replaces the profile times as a whole, where ResultadoEstacoes adds them one by one.
        // AtualizaTemposResultado starts the listing of the station file.
        if (const auto lista = m.block<QStringList>())
            listasTempos.SubstituiPerfis(TemposDaListaEstacao(*lista));
    });
    // Progress and results of a coupled wave-generation step: that window's own.
    mensagens_.define({MM::ProgressoGeraOndas, MM::ResultadoGeraOndas},
                      [repassa](M& m) { repassa(m, {J::GeracaoOndas}); });
    mensagens_.define(MM::AngulosGravados, [this](M&) {
        // A field can be set only while the record is being edited. When the user already has an
        // edit open it is used as it is, and the Post below stores that edit together with the
        // flag.
        if (!corvane::isEditing(tabelaHidro_))
            tabelaHidro_.Edit();
        // Has to follow Edit: srcHidroStateChange writes F to this same column, so a T set before
        // the change of state would be lost.
        campoHidro("MDHGEROUBASE").setValue(QStringLiteral("T"));
        tabelaHidro_.Post();
    });
    mensagens_.define(MM::Recua, [this](M& m) {
        lower();
        AvisaRecuo(m.wParam());
    });
    mensagens_.define(MM::ResultadoEspacialMS, [repassa](M& m) { repassa(m, {J::SedimentoNaoCoesivo}); });
    // One handler serves the three lists; the message number tells reabreListaAcoplados which of
    // them changed.
    mensagens_.define({MM::ListaQualidadeMudou, MM::ListaSedimentoMudou, MM::ListaSedCoesivoMudou},
                      [this](M& m) { reabreListaAcoplados(m.number()); });
    mensagens_.define(MM::ListaNosMalha, [this](M& m) { preencheListaNos(ListaDaMensagem(m)); });
    // The block is handed on untested, so mostraNosFronteira has to cope with an empty pointer. An
    // lParam of exactly 1 becomes true, any other value false.
    mensagens_.define(MM::ListaNos, [this](M& m) { mostraNosFronteira(m.block<std::vector<int>>(), m.lParam() == 1); });
    // Wave-propagation step reports: taken, their blocks released.
    mensagens_.ignora({MM::DimensaoGradeOndas, MM::CorrenteUniforme});
}

// Takes the window back to the edit page at the end of a check. The "data are consistent" message
// needs three things at once: no run follows, no error was found, and a verification was really
// under way.
void TfrmModeloHidrodinamico::fimVerificacao(bool semExecucao, bool comErro)
{
    mostraVerificando(false);
    boknavegacao->setCurrentWidget(tabEdita);
    if (semExecucao && !comErro && Verificando)
        Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")),
                 mtInformation);
    // Cleared last, because the test above still reads it; cleared earlier, the message would
    // never be shown.
    Verificando = false;
}

void TfrmModeloHidrodinamico::inicioVerificacao()
{
    // perguntaModelo reads this flag to hide the notice during a question and bring it back, and
    // fimVerificacao reads it to decide on its closing message.
    Verificando = true;
    mostraVerificando(true);
}

void TfrmModeloHidrodinamico::lendoInformacoes()
{
    lblAviso->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Lendo Informações...")));
    boknavegacao->setCurrentWidget(tabLendoDados);
}

void TfrmModeloHidrodinamico::gerandoBase()
{
    boknavegacao->setCurrentWidget(tabGerandoBase);
}

// Ends a run or a check that failed. A missing block gives an empty text, so no message box opens,
// but a positive code still leads to its control.
void TfrmModeloHidrodinamico::erroExecucao(const TBlocoStatus& status, int codigo)
{
    mostraVerificando(false);
    boknavegacao->setCurrentWidget(tabEdita);
    MostraErroExecucao(status ? status->msg : QString(), codigo, false);
    // Set before the cancel, because fimExecucao reads an empty estadoExec as a run without
    // errors. With this value it titles the page as an interruption.
    estadoExec = kEstadoRodouParcialmente;
    // An error can also come when no run object exists, for instance none was created yet.
    if (execucao_)
        execucao_->Cancel();
    // Undoes the read-only level that inicioExecucao gave the results folder.
    nivelSubDiretorio(alFull);
}

// Asks the user and gives the answer twice: as the return value and inside the block. After a no,
// it also points at the control the code names, provided the question comes from this model.
// Verificando itself is left unchanged, so after a no the verification still counts as open until
// fimVerificacao.
bool TfrmModeloHidrodinamico::perguntaModelo(const TBlocoStatus& status, int codigo)
{
    if (Verificando)
        mostraVerificando(false);
    // Lets the hidden notice be repainted before the question opens. Other pending events,
    // messages to this window among them, can run here too.
    QApplication::processEvents();
    const QString texto = status ? status->msg : QString();
    const bool sim = Pergunta(texto);
    // The answer travels in the tempo field, 1 for yes and 0 for no, where whoever shares the
    // block can read it. In this message the field is not a time.
    if (status)
        status->tempo = sim ? 1 : 0;
    if (sim) {
        if (Verificando)
            mostraVerificando(true);
        return true;
    }
    // Questions of the coupled models name controls of their own windows.
    static const char* const proprias[] = {"MSnC", "MGO", "MSC", "MPO", "ME", "MQA"};
    // The codes of the coupled models are numbered for their own windows. Code 31 on a text that
    // starts with MQA, for example, would otherwise lead to cmbModeloQualidade on tabTermos here,
    // which has nothing to do with the question.
    for (const char* p : proprias)
        if (texto.startsWith(traduz(p), Qt::CaseInsensitive))
            return false;
    // The text stays empty because the user has just read it in the question; the control is all
    // that is left to show.
    MostraErroExecucao(QString(), codigo, false);
    return false;
}

void TfrmModeloHidrodinamico::estadoDeAcoplado(const QString& estado)
{
    // The order matters: the field is read only once the table is known to be open and to hold a
    // row. An unchanged state ends here too, which spares an edit and a post.
    if (!tabelaHidro_.Active() || tabelaHidro_.IsEmpty() || campoHidro("MDHESTADOEXECUCAO").AsString() == estado)
        return;
    if (!corvane::isEditing(tabelaHidro_))
        tabelaHidro_.Edit();
    // Set after Edit, since srcHidroStateChange can turn a verified state back into a not-executed
    // one when the record changes state.
    campoHidro("MDHESTADOEXECUCAO").setValue(estado);
    tabelaHidro_.Post();
    nivelSubDiretorio(alFull);
}

int TfrmModeloHidrodinamico::posicaoGauge(double t) const
{
    return PosicaoGauge(t, registro_.tempoInicial, registro_.tempoFinal, gauExecuta->value());
}

// The maximum alone chooses the notation for both numbers, so they read alike. Up to and including
// 100000 they have one decimal: 12.34 and 3.21 give 12.3 and 3.2. Above that both use an exponent.
// The whole pattern is translated, so a translation has to keep the two placeholders in the same
// order.
QString TextoCourant(double maximo, double medio)
{
    const QString f = maximo > 100000 ? QStringLiteral("Num. Courant: Máximo = %6.2e; Médio = %6.2e")
                                      : QStringLiteral("Num. Courant: Máximo = %3.1f; Médio = %3.1f");
    return Format(traduz(f.toUtf8().constData()), {maximo, medio});
}

// Puts the progress page in its starting state. Each text is reset so that the figures of an
// earlier run don't stand there until the first progress message.
void TfrmModeloHidrodinamico::inicioExecucao()
{
    boknavegacao->setCurrentWidget(tabExecuta);
    gauExecuta->setValue(posicaoGauge(tempoComecoExec));
    lblExecutandoomodeloh->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Executando MH")));
    lblTempo->setText(TextoTempos(0, QString()));
    rotulosSolver();
    lblDesempenhoGanho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")));
    lblCourant->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Courant: ")));
    // The results folder keeps its name while the run writes into it.
    nivelSubDiretorio(alReadOnly);
    tblHidroAfterScroll(registro_);
}

// Sets the solver texts from the choices in the solver dialog, before the run has sent any
// figures. With GMRES, progresso later rewrites these labels with the values in use.
void TfrmModeloHidrodinamico::rotulosSolver()
{
    dlgEscolheSolver* d = solverDialog();
    if (!d->GMRES()) {
        lblSolver->setText(QStringLiteral("Solver: Y12M"));
        // These labels belong to GMRES alone. progresso leaves them untouched with the other
        // solver, so they stay blank for the whole run.
        for (QLabel* l :
             {lblTolConv, lblTermoPreCond, lblIteracoes, lblTolPermMin, lblTolConvMin, lblNumTermosMin, lblTolPerm})
            l->clear();
    } else {
        const bool otimiza = d->chkOtimizaGMRES->isChecked();
        double v = 0;
        lblSolver->setText(otimiza ? QStringLiteral("Solver: GMRES_ot") : QStringLiteral("Solver: GMRES_"));
        lblTolConv->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Convergência =")));
        lblTolPerm->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Permanência =")));
        lblTermoPreCond->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Termos de Pré Cond. = ")));
        lblIteracoes->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Iterações = ")));
        TryStrToFloat(d->txtTolPermanenciaMH->text(), v);
        lblTolPermMin->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Perm. Min. = ")) + exp1(v));
        TryStrToFloat(d->txtTolConvergenciaMH->text(), v);
        lblTolConvMin->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Conv. Min. = ")) + exp1(v));
        // With optimisation on, the number is a lower limit for the terms; with it off, it is the
        // standard number. The caption below follows the same choice.
        TryStrToFloat(otimiza ? d->txtNumTermosMinimo->text() : d->txtNumTermos->text(), v);
        // The pattern has %d, which needs an integer, so the number read as a double is rounded
        // and cast first.
        lblNumTermosMin->setText(Format(otimiza ? traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Termos Min. = %d"))
                                                : traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Termos Padrão = %d")),
                                        {static_cast<int>(Round(v))}));
    }
    // Outside the branches because it holds for both solvers. This is the step stored in the
    // model; progresso replaces it with the step the run is really using.
    lblPassoTempoExec->setText(
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Passo Tempo = %6.2f")), {registro_.passoTempo}));
}

void TfrmModeloHidrodinamico::progresso(const std::shared_ptr<void>& bloco)
{
    // The cast checks nothing at run time, so the message must carry a TStatusModelo and no other
    // type.
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    // A status or reading message may have left another page in front.
    if (boknavegacao->currentWidget() != tabExecuta)
        boknavegacao->setCurrentWidget(tabExecuta);
    if (!status)
        return;
    const TStatusModelo& s = *status;
    // With equal start and end times there is no span to place the time in, so the gauge keeps its
    // value.
    if (registro_.tempoFinal != registro_.tempoInicial)
        gauExecuta->setValue(posicaoGauge(s.tempo));
    lblExecutandoomodeloh->setText(s.msg);
    lblCourant->setText(TextoCourant(s.CourantMaximo, s.CourantMedio));
    // The elapsed time is scaled by 0.001 first: 90500 goes in as 90.5.
    lblTempo->setText(TextoTempos(s.tempoExecucao * 0.001, FormataDuracao(s.tempoRestante)));
    if (solverDialog()->GMRES()) {
        lblTolConv->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Convergência =")) + exp1(s.tolConv));
        lblTolPerm->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Permanência =")) + exp1(s.tolPerm));
        lblTermoPreCond->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Termos de Pré Cond. = ")) +
                                 QString::number(s.numTermos));
        lblIteracoes->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Iterações = ")) + QString::number(s.numIteracoes));
        lblTolPermMin->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Perm. Min. = ")) + exp1(s.tolPermDada));
        lblTolConvMin->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tol. Conv. Min. = ")) + exp1(s.tolConvDada));
        // The check box is read again at every message, so changing it during a run changes both
        // the caption and the number shown.
        lblNumTermosMin->setText(
            solverDialog()->chkOtimizaGMRES->isChecked()
                ? Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Termos Min. = %d")), {s.numTermosMin})
                : Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Termos Padrão = %d")), {s.numTermos}));
    }
    lblPassoTempoExec->setText(
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Passo Tempo = %6.2f")), {s.passoTempoExecucao}));
    // desempenho is the seconds of computing per time step, so the quotient tells how much faster
    // than real time the model runs. A step of 30 s computed in 0.5 s gives 60, shown as "0.500
    // seg/dt = 60.00 x o tempo real". A zero gives 0 and avoids the division.
    const double ganho = s.desempenho > 0 ? s.passoTempoExecucao / s.desempenho : 0;
    lblDesempenhoGanho->setText(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
        Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s seg/dt = %s x o tempo real")),
               {FormatFloat(QStringLiteral("#0.000"), s.desempenho), FormatFloat(QStringLiteral("#0.00"), ganho)}));
}

// A yes makes the time reached the model's new end time and opens the end page; a no marks the run
// as partial. Both answers set estadoExec before the cancel, so that fimExecucao finds it.
void TfrmModeloHidrodinamico::resultadosParciais(const std::shared_ptr<void>& bloco)
{
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    if (Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita os resultados parciais?")))) {
        estadoExec = kEstadoParciaisAceitos;
        if (status) {
            registro_.tempoFinal = status->tempo;
            // Without the data module or a stored model there is no row to change.
            if (dmKqz && registro_.mdhid > 0) {
                // Writes this one column straight to the database, not through an edit of
                // tabelaHidro_, so the state changes tied to an edit don't come into play.
                TADOQueryZv q(
                    &ProjectConnection(),
                    QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=:T WHERE MDHID=:ID"));
                q.SetParam(QStringLiteral("T"), status->tempo);
                q.SetParam(QStringLiteral("ID"), registro_.mdhid);
                q.ExecSQL();
            }
        }
        boknavegacao->setCurrentWidget(tabFimexecucao);
        nivelSubDiretorio(alFull);
    } else {
        estadoExec = kEstadoRodouParcialmente;
    }
    if (execucao_)
        execucao_->Cancel();
}

void TfrmModeloHidrodinamico::progressoOndas(const std::shared_ptr<TStatusModelo>& status)
{
    boknavegacao->setCurrentWidget(tabExecutaMPO);
    // Each message stands for ten steps of the gauge, whose range inicioOndas set to the number of
    // steps. The bar advances even when no block came.
    gauExecutaMPO->setValue(gauExecutaMPO->value() + 10);
    if (!status)
        return;
    // Taken after the advance, so the steps just reported no longer count. With a range of 100,
    // the bar at 30 and a desempenho of 2, the remaining time is 2 x 70 = 140.
    const double restante = status->desempenho * (gauExecutaMPO->maximum() - gauExecutaMPO->value());
    lblTempoMPO->setText(TextoTempos(status->tempoExecucao * 0.001, FormataDuracao(restante)));
    lblExecutandoomodeloMPO->setText(status->msg);
}

void TfrmModeloHidrodinamico::inicioOndas(int passos)
{
    boknavegacao->setCurrentWidget(tabExecutaMPO);
    // The range has to be set before the first progressoOndas, which reads the maximum for its
    // estimate. A count of 0 would turn the bar into Qt's busy indicator.
    gauExecutaMPO->setRange(0, passos);
    gauExecutaMPO->setValue(0);
    lblTempoMPO->setText(TextoTempos(0, FormataDuracao(0)));
    btnCancelaExecucaoMPO->hide();
}

void TfrmModeloHidrodinamico::fimExecucao(const std::shared_ptr<void>& bloco)
{
    const auto status = std::static_pointer_cast<TStatusModelo>(bloco);
    // An empty estadoExec means that neither an error nor a question about partial results touched
    // this run. Any other state, accepted partial results included, gets the interruption title.
    const QString estado = estadoExec.isEmpty() ? kEstadoRodouSemErros : estadoExec;
    MostraFim(paginaFim_,
              estado == kEstadoRodouSemErros
                  ? traduz(QT_TRANSLATE_NOOP("Corvane", "Fim da Execução do Modelo Hidrodinâmico"))
                  : traduz(QT_TRANSLATE_NOOP("Corvane", "Interrupção da Execução do Modelo Hidrodinâmico")),
              status.get());
    // The model and the models its run carried take the end's state (the
    // frame's, on this end message only).
    registro_.estado = estado;
    terminaExecucao(estado);
    boknavegacao->setCurrentWidget(tabFimexecucao);
    nivelSubDiretorio(alFull);
    // The coupled windows shown end their part of the run too.
    JanelasAcopladas::instancia().relayFim(estado, bloco, registro_.mqaAcoplado, {});
    tblHidroAfterScroll(registro_);
}

// The dialog is created in buildRunPages, which must have run before this is called.
void TfrmModeloHidrodinamico::mostraVerificando(bool on)
{
    dlgVerificando->setVisible(on);
}
