// The messages a particle model sends its window while it is built,
// verified or run: each status block is read once, the progress and end
// pages follow the run, questions are answered in their block, and errors
// and warnings show the control their code names.
#include "TfrmDriftan.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "ErrosDriftan.h"
#include "EstadosExecucao.h"
#include "MensagensML.h"
#include "MessageDlg.h"
#include "ResultDataSource.h"
#include "SharedRoutines.h"
#include "TAppControl.h"
#include "WindowMessages.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>

#include <cmath>

namespace {
// The status record of a message, copied once (an empty one without a block).
TStatusML leStatus(const corvane::WindowMessage& m)
{
    // Handlers get a copy, so they keep their record while a dialog is open. pergunta takes the
    // block itself, because it has to write the answer into it.
    if (const auto b = m.block<TStatusML>())
        return *b;
    return {};
}

// Simulated time per second of computing: a 60 s step that takes 0.5 s gives 120.00. A zero time
// per step gives an empty text instead of a division by zero.
QString ganho(const TStatusML& s)
{
    if (s.desempenho == 0)
        return {};
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %1 x o tempo real"))
        .arg(FormatFloat(QStringLiteral("#0.00"), s.passoTempo / s.desempenho));
}

QString desempenho(const TStatusML& s)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
           traduz(QT_TRANSLATE_NOOP("Corvane", "%1 segundos/passo tempo"))
               .arg(FormatFloat(QStringLiteral("#0.000"), s.desempenho));
}

// tempoExecucao is in milliseconds and FormataDuracao takes seconds, hence the factor: 90000 is
// shown as 90 s.
QString decorrido(const TStatusML& s)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")) + FormataDuracao(s.tempoExecucao * 0.001);
}
} // namespace

// mensagens_ sees each event first. One it handles stops here, and the rest go on to TFormModelo.
bool TfrmDriftan::event(QEvent* e)
{
    if (mensagens_.trata(e))
        return true;
    return TFormModelo::event(e);
}

void TfrmDriftan::registraMensagens()
{
    using corvane::WindowMessage;
    namespace M = ModelMessage;
    mensagens_.define(M::TemposGuardadosMH, [this](WindowMessage& m) {
        // lParam picks the grid and wParam is its number of stored instants. The concentration
        // grid is sized only when its calculation is switched on; a blank field converts to 0 and
        // so counts as off. novoResultado later adds rows one at a time to these counts.
        if (m.lParam() == 0)
            fonteNuvem->setRecordCount(int(m.wParam()));
        else if (m.lParam() == 1 &&
                 tabela_.FieldByName(QStringLiteral("MTLCALCULACONCENTRACAO")).AsString().trimmed().toInt() == 1)
            fonteConcentracao->setRecordCount(int(m.wParam()));
    });
    mensagens_.define(MensagemML::InicioCampoProximo,
                      [this](WindowMessage&) { boknavegacao->setCurrentWidget(tabCalculaCampoProximo); });
    mensagens_.define(M::InicioExecucao, [this](WindowMessage&) { inicioExecucao(); });
    mensagens_.define(M::Progresso, [this](WindowMessage& m) { progresso(leStatus(m)); });
    mensagens_.define(MensagemML::NuvemGravada, [this](WindowMessage& m) { novoResultado(true, leStatus(m)); });
    mensagens_.define(M::ResultadoEspacial, [this](WindowMessage& m) { novoResultado(false, leStatus(m)); });
    // lParam carries the error code and the final true shows the text as a warning. Unlike erro,
    // this leaves estadoExec as it is.
    mensagens_.define(M::Aviso,
                      [this](WindowMessage& m) { MostraErroExecucao(leStatus(m).msg, int(m.lParam()), true); });
    // The mean current could not be read: a warning (its block goes with the message).
    mensagens_.define(MensagemML::VelocidadeMediaIlegivel,
                      [this](WindowMessage& m) { MostraErroExecucao(leStatus(m).msg, int(m.lParam()), true); });
    mensagens_.define(M::Pergunta, [this](WindowMessage& m) { pergunta(m); });
    mensagens_.define(M::Erro, [this](WindowMessage& m) { erro(leStatus(m), int(m.lParam())); });
    mensagens_.define(M::ResultadosParciais, [this](WindowMessage& m) { parciais(leStatus(m)); });
    mensagens_.define(M::FimVerificacao,
                      [this](WindowMessage& m) { fimVerificacao(int(m.wParam()), int(m.lParam())); });
    mensagens_.define(M::FimExecucao, [this](WindowMessage& m) { fimExecucao(leStatus(m)); });
}

// Resuspended particles are named only when there are some. The progress page and the end page
// share this text.
QString TfrmDriftan::textoParticulas(const TStatusML& s) const
{
    if (s.NumPartRessuspensas == 0)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Número de Partículas: Na Água = %1; Lançadas = %2"))
            .arg(s.NumPartExistentes)
            .arg(s.NumPartLancadas);
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Número de Partículas: Na Água = %1; Lançadas = %2; Ressuspensas = %3"))
        .arg(s.NumPartExistentes)
        .arg(s.NumPartLancadas)
        .arg(s.NumPartRessuspensas);
}

void TfrmDriftan::inicioExecucao()
{
    // The bar counts thousandths of the simulated period. progresso computes its values on the
    // same scale, so the two must change together.
    gauexecuta->setRange(0, 1000);
    gauexecuta->setValue(0);
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")));
    lblTempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")));
    lblDesempenho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")));
    lblganho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %1 x o tempo real")).arg(QStringLiteral("0.00")));
    lblNumPart->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Número de Partículas:       ")));
    // The control may be absent, hence the test. It stays locked during the run, and fimExecucao,
    // erro and parciais each unlock it.
    if (txtsubDiretorio)
        txtsubDiretorio->S()->setInterfaceLevel(alReadOnly);
    boknavegacao->setCurrentWidget(tabExecuta);
    // The pages are read only while the model runs.
    tblLagrangeanoAfterScroll();
}

void TfrmDriftan::progresso(const TStatusML& s)
{
    boknavegacao->setCurrentWidget(tabExecuta);
    const double tf = tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).AsFloat();
    const double t0 = instanteInicial;
    // Part of the period already simulated, in thousandths: with t0 = 0, tf = 3600 and tempo = 900
    // the bar stands at 250. A period of zero length leaves the bar where it was, since it would
    // divide by zero.
    if (tf != t0)
        gauexecuta->setValue(int(std::nearbyint((s.tempo - t0) / (tf - t0) * 1000)));
    // Steps still to run times the seconds each one takes: 2700 s left in steps of 60 s are 45
    // steps, which at 0.5 s each leave 22.5 s. A zero step gives 0.
    const double restante = s.passoTempo != 0 ? s.desempenho * (tf - s.tempo) / s.passoTempo : 0;
    lblTempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")) + FormataDuracao(restante));
    lblTempoDecorrido->setText(decorrido(s));
    lblDesempenho->setText(desempenho(s));
    lblganho->setText(ganho(s));
    lblNumPart->setText(textoParticulas(s));
}

void TfrmDriftan::fimExecucao(const TStatusML& s)
{
    // estadoExec must already hold the outcome when the end message arrives. Only
    // kEstadoRodouSemErros gets the normal title, so accepted partial results are also announced
    // as an interruption.
    lblFimdaExecuodoMo->setText(
        estadoExec == kEstadoRodouSemErros
            ? traduz(QT_TRANSLATE_NOOP("Corvane", "Fim da Execução do Modelo Lagrangeano"))
            : traduz(QT_TRANSLATE_NOOP("Corvane", "Interrupção da Execução do Modelo Lagrangeano")));
    lblDesempenhoFIm->setText(desempenho(s));
    lblTempoDecorridoFim->setText(decorrido(s));
    lblGanhoFim->setText(ganho(s));
    lblNumPartFim->setText(textoParticulas(s));
    boknavegacao->setCurrentWidget(tabFimExecucao);
    // The state stored by the frame; a partial result accepted left its
    // final instant in the pending edit, stored with it.
    terminaExecucao(estadoExec);
    if (txtsubDiretorio)
        txtsubDiretorio->S()->setInterfaceLevel(alFull);
    btnExecuta->S()->setInterfaceLevel(alFull);
    // The same call made the pages read only in inicioExecucao. It comes after terminaExecucao so
    // that it works on the ended run.
    tblLagrangeanoAfterScroll();
}

void TfrmDriftan::novoResultado(bool nuvem, const TStatusML& s)
{
    TResultDataSource* g = nuvem ? fonteNuvem : fonteConcentracao;
    const double intervalo = tabela_
                                 .FieldByName(nuvem ? QStringLiteral("MTLINTTEMPOIMPRNUVEM")
                                                    : QStringLiteral("MTLINTERVALOTEMPOCONCENTRACAO"))
                                 .AsFloat();
    const int n = g->RecordCount();
    // Instant of the last row, with rows taken as evenly spaced: start 0, interval 600 and 3 rows
    // give 1200. With no rows it falls one interval before the start, so a result at the start
    // itself is accepted.
    const double ultimo = tabela_.FieldByName(QStringLiteral("MTLINSTINICIALREGIAO")).AsFloat() + (n - 1) * intervalo;
    // An instant already in the grid is ignored, so a repeated message adds no second row. With
    // the numbers above, 1200 is dropped and 1800 becomes row 3, counted from 0. The negated test
    // also drops a NaN.
    if (!(s.tempo > ultimo))
        return;
    g->setRecordCount(n + 1);
    g->SetValue(n, 0, s.tempo);
    if (nuvem)
        HabilitaResultadosNuvem(true);
    else
        HabilitaResultadosConcentracao(true);
}

void TfrmDriftan::pergunta(corvane::WindowMessage& m)
{
    const auto bloco = m.block<TStatusML>();
    const QString texto = bloco ? bloco->msg : QString();
    // The answer travels back in the block's tempo: 1.0 to go on, 0.0 to stop. Without a block the
    // question has no text and the answer takes effect only in this form.
    if (MessageDlg(texto, mtConfirmation, mbYes | mbNo) == mrYes) {
        if (bloco)
            bloco->tempo = 1.0;
        return;
    }
    // The empty text makes MostraErroExecucao show the control at fault without opening a second
    // dialog.
    MostraErroExecucao(QString(), int(m.lParam()), false);
    if (ExecML)
        ExecML->setEstaCorreto(false);
    estadoExec = kEstadoCancelado;
    if (bloco)
        bloco->tempo = 0.0;
    // The first 1 brings back the button and the edit page; the second keeps the message about
    // consistent data from following a refusal.
    fimVerificacao(1, 1);
}

void TfrmDriftan::interrompeExecucao()
{
    // The program ends: the run stops without a question and its end
    // message stores "TA".
    estadoExec = kEstadoInterrompido;
    // The reset comes after the state is set, because fimExecucao stores whatever estadoExec holds
    // when it runs.
    ExecML.reset();
}

void TfrmDriftan::erro(const TStatusML& s, int codigo)
{
    // The verification dialog goes away and the edit page comes up before MostraErroExecucao opens
    // its message, which waits for the user.
    dlgVerificando->hide();
    btnExecuta->S()->setInterfaceLevel(alFull);
    boknavegacao->setCurrentWidget(tabEdita);
    MostraErroExecucao(s.msg, codigo, false);
    estadoExec = kEstadoRodouParcialmente;
    if (txtsubDiretorio)
        txtsubDiretorio->S()->setInterfaceLevel(alFull);
}

void TfrmDriftan::parciais(const TStatusML& s)
{
    // Accepting writes to a field, so the table must be in edit mode first; an edit already open
    // is kept. Nothing is posted here.
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    if (AppControl)
        AppControl->AddLog(s.msg);
    if (MessageDlg(s.msg + QLatin1Char(' ') + traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita os resultados parciais?")),
                   mtConfirmation, mbYes | mbNo) == mrYes) {
        // The instant reached replaces the planned end: a run meant to reach 3600 that stopped at
        // 1800 now ends at 1800.
        tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).setValue(s.tempo);
        estadoExec = kEstadoParciaisAceitos;
        boknavegacao->setCurrentWidget(tabFimExecucao);
    } else {
        estadoExec = kEstadoRodouParcialmente;
    }
    if (txtsubDiretorio)
        txtsubDiretorio->S()->setInterfaceLevel(alFull);
}

void TfrmDriftan::fimVerificacao(int wParam, int lParam)
{
    dlgVerificando->hide();
    // Any value but 1 only closes the dialog. With 1 the form returns to editing, and lParam 0
    // adds that the data are consistent.
    if (wParam != 1)
        return;
    btnExecuta->S()->setInterfaceLevel(alFull);
    boknavegacao->setCurrentWidget(tabEdita);
    if (lParam == 0)
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane", "Os dados foram verificados e estão consistentes.")),
                   mtInformation, mbOK);
}

void TfrmDriftan::MostraErroExecucao(const QString& msg, int codigo, bool aviso)
{
    const TMostraErro r = MostraControleErro(*this, codigo);
    // A code without an entry gives null and stores no control. For errors that belong to the
    // source or region dialog, the control found is kept in that dialog's own pointer, before the
    // message below blocks.
    if (const TErroDriftan* e = ErroDriftan(codigo)) {
        if (e->destino == DestinoErro::DialogoFonte)
            FocuDLGFonte = r.controle;
        else if (e->destino == DestinoErro::DialogoRegiao)
            FocuDLGRegiao = r.controle;
    }
    if (!msg.isEmpty())
        MessageDlg(msg, aviso ? mtWarning : mtError, mbOK);
}
