// Run control of the hydrodynamic window: the run dialog and its checks, the
// start of a fresh or continued run, the verification without a run, the
// cancel and the return from the end page.
#include "BlocoContinuacao.h"
#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "LinhaGeracaoOnda.h"
#include "LinhaKelvra1D.h"
#include "LinhaModSed.h"
#include "LinhaTransporte.h"
#include "ModelosCarregados.h"
#include "MultiploPasso.h"
#include "SharedRoutines.h"
#include "TdmKqz.h"
#include "TfrmModeloHidrodinamico.h"

#include "PaginaModelosAcoplados.h"
#include "ProgramaCorvane.h"
#include "dlgEscolheSolver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QToolButton>

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>
#include "PaginasExecucao.h"
#include "WindowParts.h"

namespace {

// The value of `sql` for the row keyed :ID.
QVariant consulta(const QString& sql, const QVariant& id)
{
    // The key is bound to the parameter named ID, so each query passed in must use :ID in its
    // WHERE clause.
    return ValorSql(ProjectConnection(), sql, {{QStringLiteral("ID"), id}});
}

double numero(const QLineEdit* e)
{
    return StrToFloat(e->text());
}

double fracao(double x)
{
    // Truncates toward zero, so the sign of x is kept: 2.75 gives 0.75 and -2.75 gives -0.75. The
    // step checks below use it to see how far a quotient is from a whole number.
    return x - std::trunc(x);
}

bool editavel(QWidget* w)
{
    // A widget without extensions has no level to restrict it and counts as editable; otherwise
    // only the full actual level will do. The run checks use this to decide whether a coupled
    // model's step needs checking at all.
    const TExtensions* s = TExtensions::GetExtensions(w);
    return !s || s->ActualLevel() == alFull;
}

[[noreturn]] void recusa(const char* texto)
{
    // Translates here, so callers pass the source text wrapped in QT_TRANSLATE_NOOP. As it never
    // returns, a caller needs no return after it, and the dialog's checks stop at the first
    // refusal.
    throw corvane::ComponentError(traduz(texto));
}

} // namespace

QString TfrmModeloHidrodinamico::TextoTempoUnidade(double t, bool comHora) const
{
    // t is in seconds. For example 5400 s gives 1.5 in unit 1 and 129600 s gives 1.5 in unit 2,
    // with three decimals for restart items and four for the initial time.
    switch (unidadeTempo) {
    case 1:
        return FormatFloat(comHora ? QStringLiteral("#0.000") : QStringLiteral("#0.0000"), t / 3600);
    case 2:
        return FormatFloat(comHora ? QStringLiteral("#0.000") : QStringLiteral("#0.0000"), t / 86400);
    case 3: {
        // The date form counts from the model's initial date. The time is rounded to whole
        // milliseconds, so 0.5 s adds 500 ms and a product that falls a hair below a whole number
        // does not lose one.
        const QDateTime d = campoHidro("MDHDATAINICIALMODELO").AsDateTime().addMSecs(qint64(std::llround(t * 1000)));
        return TextoDataPrograma(d, comHora);
    }
    default:
        // Unit 0, and any value outside 1 to 3, shows plain seconds; comHora makes no difference
        // here.
        return FormatFloat(QStringLiteral("#0.0000"), t);
    }
}

double TfrmModeloHidrodinamico::TempoFinalDialogo() const
{
    // Uses solver_ directly instead of solverDialog(), so the dialog must already have been made
    // and filled by abreDialogoExecucao.
    dlgEscolheSolver* d = solver_;
    // The end time is worked out in the unit and from the start date that filled the dialog. The
    // callback supplies the number typed in txtTempoFinal.
    return TempoFinalContinuacao(d->bloco, unidadeTempo, campoHidro("MDHDATAINICIALMODELO").AsDateTime(),
                                 [d](const QString&) { return numero(d->txtTempoFinal); });
}

void TfrmModeloHidrodinamico::abreDialogoExecucao()
{
    // This only fills the dialog; btnExecutaClick shows it afterwards. Every field is set again on
    // each opening, so nothing typed for an earlier record or run carries over.
    dlgEscolheSolver* d = solverDialog();
    const QString estado = campoHidro("MDHESTADOEXECUCAO").AsString();
    const double t0 = campoHidro("MDHTEMPOINICIALSIMULACAO").AsFloat();
    const double tf = campoHidro("MDHTEMPOFINALSIMULACAO").AsFloat();
    const auto& tempos = listasTempos.tempos2D();
    TValoresContinuacao v;
    // Depends on the run state and on how many 2D result times are stored. The same flag decides
    // whether restart times are listed and whether the continuation controls can be used.
    v.continua = PodeContinuarExecucao(estado, int(tempos.size()));
    // One text per stored time, in the order of tempos2D(). btnComecaExecucaoClick uses the index
    // of the combo to look up the time in that same vector, so skipping or sorting items here
    // would restart from the wrong time.
    for (std::size_t i = 0; v.continua && i < tempos.size(); ++i)
        v.guardados << TextoTempoUnidade(tempos[i], true);
    v.inicial = TextoTempoUnidade(t0, false);
    v.unidade = unidadeTempo;
    v.inicio = campoHidro("MDHDATAINICIALMODELO").AsDateTime();
    v.tempoFinal = tf;
    v.textoFinal = [](double t) { return FloatToStr(t); };
    MostraContinuacao(d->bloco, v);
    const bool continua = v.continua;
    d->txtPassoTempoRecomeco->setText(campoHidro("MDHPASSOTEMPOSIMULACAO").AsString());
    // The coupled models' steps, each read by its model's own routine.
    const auto passo = [this](const char* campo, double (*le)(int)) {
        // An unlinked model gives an empty text, and gravaContinuacao skips empty boxes, so no
        // step is written for a model that is not there.
        const TField& id = campoHidro(campo);
        return id.IsNull() ? QString() : FloatToStr(le(id.AsInteger()));
    };
    // Water quality and cohesive sediment are both rows of the transport model, so they share one
    // reading routine; only the non-cohesive sediment model has its own.
    d->txtPassoTempoRecomecoMQA->setText(passo("MT2ID", PassoTempoTransporte));
    d->txtPassoTempoRecomecoMS->setText(passo("MSDID", PassoTempoModSed));
    d->txtPassoTempoRecomecoMSC->setText(passo("MDHMT2ID_MSEDCOESIVO", PassoTempoTransporte));
    const TAccessLevel continuacao = continua ? alFull : alReadOnly;
    // The check box and its group change together, so a record that cannot be continued offers no
    // restart time either.
    d->chkContinuaExec->S()->setAccessLevel(continuacao);
    d->grpContinuaExec->S()->setAccessLevel(continuacao);
    const bool sedimento = campoHidro("MDHCOMTOLVIK").AsString() == QLatin1String("1");
    // The level does more than grey the box: btnComecaExecucaoClick asks editavel about this box
    // and skips the water quality step checks when it is read only.
    d->txtPassoTempoRecomecoMQA->S()->setInterfaceLevel(campoHidro("MDHMQAACOPLADO").AsInteger() == 1 ? alFull
                                                                                                      : alReadOnly);
    // Read only just when MDHCOMTOLVIK is not "1" and a sediment model is linked. With no model
    // linked the box stays at full level, and checaSedimento lets the null key through.
    d->txtPassoTempoRecomecoMS->S()->setInterfaceLevel(!sedimento && campoHidro("MSDID").AsInteger() != 0 ? alReadOnly
                                                                                                          : alFull);
    d->txtPassoTempoRecomecoMSC->S()->setInterfaceLevel(
        !sedimento && campoHidro("MDHMT2ID_MSEDCOESIVO").AsInteger() != 0 ? alReadOnly : alFull);
    // Goes back to the first page before the tabs of the coupled models are shown or hidden, so
    // the dialog does not open on a page this record lacks.
    d->bokParamSolver->setCurrentIndex(0);
    d->bokParamSolver->setTabVisible(1, campoHidro("MDHMQAACOPLADO").AsInteger() == 1);
    d->bokParamSolver->setTabVisible(2, sedimento && !campoHidro("MDHMT2ID_MSEDCOESIVO").IsNull());
    // The checks run while the dialog is still open. Their result decides whether it is accepted,
    // so btnExecutaClick goes on only with values that passed.
    d->aoComecar = [this] { return btnComecaExecucaoClick(); };
}

void TfrmModeloHidrodinamico::checaSolver()
{
    dlgEscolheSolver* d = solver_;
    // The checks concern GMRES parameters only, so with another solver the boxes may hold
    // anything.
    if (!d->GMRES())
        return;
    if (numero(d->txtNumTermos) == 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "O número de termos do GMRES não pode ser 0."));
    // The bounds apply to the convergence tolerance (the permanence default
    // of 1e-12 lies below them); the texts are the ones users know.
    const double tol = numero(d->txtTolConvergenciaMH);
    // Both bounds are themselves allowed: 1.0E-8 and 1.0E-4 pass, 5.0E-9 and 2.0E-4 are refused.
    if (tol < 1.0E-8)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Tolerância de permanência menor que o valor mínimo permitido (1.0E-8)."));
    if (tol > 1.0E-4)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Tolerância de permanência maior que o valor máximo permitido (1.0E-4)."));
    // A minimum of 0 terms is a warning, not a refusal, and is asked only when the optimisation is
    // on. The method has no result to return, so "Não" leaves through EAbort, which also skips the
    // rest of btnComecaExecucaoClick.
    if (d->chkOtimizaGMRES->isChecked() && numero(d->txtNumTermosMinimo) == 0 &&
        !Pergunta(traduz(QT_TRANSLATE_NOOP(
            "Corvane", "Valores recomendáveis do número de termos mínimo são entre 5 e 12. Continua?"))))
        throw corvane::EAbort();
}

bool TfrmModeloHidrodinamico::checaSedimento(const SedimentoAcoplado& s, double passoMH)
{
    // Relies on tempoComecoExec, which btnComecaExecucaoClick must set before calling. False means
    // the user chose to go back to the dialog; broken step rules raise instead.
    const QVariant id = campoHidro(s.campo).Value();
    // No model linked under this column means there is nothing to check, and s.edit is not read.
    if (id.isNull())
        return true;
    const double t0 = consulta(QString::fromLatin1(s.sqlInicio), id).toDouble();
    const double intervalo = consulta(QString::fromLatin1(s.sqlIntervalo), id).toDouble();
    // A restart at or before the coupled model's own start needs no earlier result of it. The
    // interval test also keeps the division below from dividing by zero.
    if (tempoComecoExec > t0 && intervalo > 0) {
        // k counts result intervals since the coupled model began. With a start of 0, an interval
        // of 3600 s and a restart at 9000 s, k is 2.5, so no result falls on the restart.
        const double k = (tempoComecoExec - t0) / intervalo;
        if (fracao(k) > s.tolerancia) {
            // Goes back to the last result before the restart: in the example trunc(2.5) * 3600
            // gives 7200 s, shown in the display unit in the question.
            const QString proximo = TextoTempoUnidade(std::trunc(k) * intervalo + t0, true);
            if (!Pergunta(Format(traduz(s.pergunta), {proximo})))
                return false;
        }
    }
    const double passo = numero(s.edit);
    // The coupled step must be a whole number of hydrodynamic steps: 60 s over 20 s gives 3 and
    // passes, 50 s over 20 s gives 2.5 and is refused. The zero tests come first, so the division
    // is never by zero.
    if (passo == 0 || passoMH == 0 || fracao(passo / passoMH) > 1.0E-5)
        throw corvane::ComponentError(traduz(s.multiploPasso));
    // The hydrodynamic result interval must hold a whole number of coupled steps: 3600 s with a
    // step of 60 s gives 60 and passes, with 700 s about 5.14 and is refused. The check above has
    // already ruled out a step of 0.
    if (fracao(campoHidro("MDHINTTEMPORESULTESP").AsFloat() / passo) > 1.0E-5)
        throw corvane::ComponentError(traduz(s.multiploResultado));
    return true;
}

bool TfrmModeloHidrodinamico::btnComecaExecucaoClick()
{
    // Apart from the equal-times case, this checks and writes nothing to the record;
    // btnExecutaClick does the writing once the dialog is accepted. It leaves the chosen start in
    // tempoComecoExec, which the sediment checks and the run start both read.
    dlgEscolheSolver* d = solver_;
    checaSolver();
    const bool continua = d->chkContinuaExec->isChecked();
    const auto& tempos = listasTempos.tempos2D();
    const int idx = d->cmbTempoRecomeco->currentIndex();
    // A fresh run, no selection (index -1) or an index past the stored times all fall back to the
    // model's initial time. The size is cast to int so that the comparison with -1 stays signed.
    tempoComecoExec = continua && idx >= 0 && idx < static_cast<int>(tempos.size())
                          ? tempos[static_cast<size_t>(idx)]
                          : campoHidro("MDHTEMPOINICIALSIMULACAO").AsFloat();
    const double T = TempoFinalDialogo();
    // A restart exactly at the end leaves nothing to simulate. A model already marked as run
    // without errors gets a refusal and the dialog stays open; any other state offers to close the
    // model at T without running.
    if (continua && tempoComecoExec == T) {
        if (campoHidro("MDHESTADOEXECUCAO").AsString() == kEstadoRodouSemErros)
            recusa(QT_TRANSLATE_NOOP("Corvane", "Nada a fazer, tempo inicial e final são iguais."));
        if (Pergunta(traduz(QT_TRANSLATE_NOOP(
                "Corvane",
                "Os tempos inicial e final são iguais. Deseja mudar o estado do modelo para Rodou sem Erros?")))) {
            // Edit is called only when the record is not already being edited; both fields then go
            // to the row in a single Post.
            if (!corvane::isEditing(tabelaHidro_))
                tabelaHidro_.Edit();
            campoHidro("MDHESTADOEXECUCAO").setValue(kEstadoRodouSemErros);
            campoHidro("MDHTEMPOFINALSIMULACAO").setValue(T);
            tabelaHidro_.Post();
            // The coupled models are marked only after the hydrodynamic record is posted, so a
            // failed post leaves them as they were.
            marcaAcopladosFinalizados(T);
        }
        // Closes the dialog as not accepted whatever the answer was, so btnExecutaClick returns
        // without starting a run.
        d->reject();
        return false;
    }
    if (continua && tempoComecoExec > T)
        recusa(QT_TRANSLATE_NOOP(
            "Corvane", "O instante final da simulação deve ser superior ao instante de recomeço da simulação."));
    const double passoMH = numero(d->txtPassoTempoRecomeco);
    // Only a continuation asks, because its new results are added to ones computed with the stored
    // step. "Não" keeps the dialog open so that the step can be changed.
    if (continua && passoMH != campoHidro("MDHPASSOTEMPOSIMULACAO").AsFloat() &&
        !Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                           "Comparar resultados de modelos similares obtidos com passos de "
                                           "tempo diferentes pode ser inconsistente. Continua?"))))
        return false;
    if (editavel(d->txtPassoTempoRecomecoMS)) {
        // Tolerance 0.0: any fractional part of the interval count, however small, brings up the
        // question about the nearest sediment result. The texts are only marked for translation
        // here; checaSedimento translates them when it shows them.
        static const SedimentoAcoplado naoCoesivo{
            "MSDID",
            "SELECT MSDTEMPOINICIAL FROM MODELOSEDIMENTO WHERE MSDID=:ID",
            "SELECT MSDINTTEMPORESULTESP FROM MODELOSEDIMENTO WHERE MSDID=:ID",
            0.0,
            QT_TRANSLATE_NOOP(
                "Corvane",
                "Não existe um resultado de modelo de sedimento (MS) para o tempo inicial especificado do "
                "modelo hidrodinâmico. O tempo mais próximo é: %s. Opções: 1) Reiniciar do último tempo "
                "do MS. Neste caso clique Não e selecione o tempo de reinício no MH = MS. 2) Reiniciar do "
                "último tempo do MH admitindo como aproximação válida o resultado mais próximo do MS. "
                "Neste caso clique Sim. "),
            QT_TRANSLATE_NOOP("Corvane",
                              "O passo de tempo do modelo de sedimento deve ser  múltiplo do passo de tempo do modelo "
                              "hidrodinâmico."),
            QT_TRANSLATE_NOOP("Corvane",
                              "O passo de tempo do modelo de sedimentos deve ser um múltiplo do intervalo "
                              "de tempo dos resultados espaciais."),
            nullptr};
        // The cohesive model is a transport row, hence the MT2 columns. Its tolerance of 1.0E-5
        // lets a tiny rounding excess pass without a question.
        static const SedimentoAcoplado coesivo{
            "MDHMT2ID_MSEDCOESIVO",
            "SELECT MT2TEMPOINICIALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH WHERE MT2ID=:ID",
            "SELECT MT2INTTEMPORESULTESP FROM MODELOTRANSPORTE2DH WHERE MT2ID=:ID",
            1.0E-5,
            QT_TRANSLATE_NOOP("Corvane",
                              "Não existe um resultado de modelo de sedimento coesivo (MSC) para o tempo inicial "
                              "especificado do modelo hidrodinâmico. O tempo mais próximo é: %s. Opções: 1) Reiniciar "
                              "do último tempo do MSC. Neste caso clique Não e selecione o tempo de reinício no MH = "
                              "MSC. 2) Reiniciar do último tempo do MH admitindo como aproximação válida o resultado "
                              "mais próximo do MSC. Neste caso clique Sim. "),
            QT_TRANSLATE_NOOP("Corvane",
                              "O passo de tempo do modelo de sedimento coesivo deve ser múltiplo do passo "
                              "de tempo do modelo hidrodinâmico."),
            QT_TRANSLATE_NOOP("Corvane",
                              "O passo de tempo do modelo de sedimentos coesivos deve ser um múltiplo "
                              "intervalo de tempo dos resultados espaciais."),
            nullptr};
        // The static descriptions hold no widget, so each call copies them and puts in the box of
        // the current dialog, which checaSedimento reads without a null test.
        SedimentoAcoplado ms = naoCoesivo, msc = coesivo;
        ms.edit = d->txtPassoTempoRecomecoMS;
        msc.edit = d->txtPassoTempoRecomecoMSC;
        // The second check runs only when the first returned true, so a "Não" for the non-cohesive
        // model does not lead to another question.
        if (!checaSedimento(ms, passoMH) || !checaSedimento(msc, passoMH))
            return false;
    }
    if (editavel(d->txtPassoTempoRecomecoMQA)) {
        // The same two step rules as in checaSedimento, but without the question about a stored
        // result at the restart time.
        const double passo = numero(d->txtPassoTempoRecomecoMQA);
        if (passo == 0 || passoMH == 0 || fracao(passo / passoMH) > 1.0E-5)
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "O passo de tempo do modelo de qualidade de água deve ser  múltiplo do "
                                     "passo de tempo do modelo hidrodinâmico."));
        if (fracao(campoHidro("MDHINTTEMPORESULTESP").AsFloat() / passo) > 1.0E-5)
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "O passo de tempo do modelo de qualidade de água deve ser um múltiplo "
                                     "intervalo de tempo dos resultados espaciais."));
    }
    // The tolerance and terms up-downs tune GMRES only.
    for (QToolButton* b : tabExecuta->findChildren<QToolButton*>())
        if (!b->objectName().startsWith(QLatin1String("gauPassoTempo")))
            b->setVisible(d->GMRES());
    return true;
}

void TfrmModeloHidrodinamico::marcaAcopladosFinalizados(double T)
{
    // The models the run carries, by the models' one rule; each row written
    // by its model's own routine.
    bool com1D = false;
    // Walks the list of models carried by this run; a table not named below is passed over.
    for (const TModeloCarregado& m :
         ModelosCarregados(ProjectConnection(), QLatin1String(registroModelo().tabela), IdModelo())) {
        const QLatin1String tabela(m.tabela);
        if (tabela == QLatin1String("MODELOTRANSPORTE2DH"))
            MarcaTransporteRodouAte(m.id, T);
        else if (tabela == QLatin1String("MODELOSEDIMENTO"))
            MarcaModSedRodouAte(m.id, T);
        else if (tabela == QLatin1String("MODGERACAOONDA"))
            MarcaGeracaoOndaRodouAte(m.id, T);
        else if (tabela == QLatin1String("KELVRA1D"))
            com1D = true;
    }
    // The 1D models are only flagged in the loop and marked here by one call, because their
    // routine takes the key of the hydrodynamic model and not that of a 1D row.
    if (com1D)
        MarcaKelvra1DAcopladosRodaramAte(IdModelo(), T);
}

void TfrmModeloHidrodinamico::btnExecutaClick()
{
    // Pending edits are stored first, so the dialog is filled from what the record really holds.
    corvane::postPendingEdit(tabelaHidro_);
    abreDialogoExecucao();
    if (!tarefas->executaDialogo(*solver_))
        return;
    dlgEscolheSolver* d = solver_;
    // Taken from the dialog before the record is changed; the same T is then stored, run and
    // compared in restauraFim.
    const double T = TempoFinalDialogo();
    // A model in the never-run state has its data verified as part of the start; for others it
    // depends on whether the continuation changes something.
    bool verifica = campoHidro("MDHESTADOEXECUCAO").AsString() == kEstadoNaoExecutado;
    const bool continua = d->chkContinuaExec->isChecked();
    const double dtc = numero(d->txtPassoTempoRecomeco);
    const int id = IdModelo();
    // Must be read before gravaContinuacao, which may overwrite the field with T; restauraFim puts
    // this value back.
    const double fimGuardado = campoHidro("MDHTEMPOFINALSIMULACAO").AsFloat();
    // Only a continuation writes dialog values back here. The call stands to the left of || on
    // purpose: with the operands swapped, a verifica already true would skip the call and nothing
    // would be saved.
    if (continua)
        verifica = gravaContinuacao(T, dtc) || verifica;
    corvane::postPendingEdit(tabelaHidro_);
    // A continuation that does not start (its build refused, a question
    // answered "Não", the program ending) leaves the model's end where its
    // results are: a model that ran claims no time it has no results for.
    const auto restauraFim = [&] {
        // Nothing to undo for a fresh run, a run that did start, or an unchanged end. The last two
        // tests cover a program that is ending, where the data module may be gone, and a record
        // without a valid key.
        if (!continua || Executando() || T == fimGuardado || !dmKqz || id <= 0)
            return;
        // Written by SQL instead of through the table, which may be closed by the time this runs.
        ExecutaSql(ProjectConnection(),
                   QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=:T WHERE MDHID=:ID"),
                   {{QStringLiteral("T"), fimGuardado}, {QStringLiteral("ID"), id}});
        // The table is refreshed only when open and not being edited, so no edit under way is
        // lost; Locate then returns to the row of this model.
        if (tabelaHidro_.Active() && !corvane::isEditing(tabelaHidro_)) {
            tabelaHidro_.Requery();
            tabelaHidro_.Locate(QStringLiteral("MDHID"), {id});
        }
    };
    // IniciaExecucao can fail in two ways: by raising, or by simply returning after a refused
    // question. The end time is therefore put back both in the handler and after a normal return,
    // where restauraFim itself tests whether the run started.
    try {
        IniciaExecucao(continua, verifica, tempoComecoExec, dtc, T);
    } catch (...) {
        restauraFim();
        throw;
    }
    restauraFim();
}

// Returns whether anything changed, which makes btnExecutaClick verify the data again before the
// continuation.
bool TfrmModeloHidrodinamico::gravaContinuacao(double T, double dtc)
{
    dlgEscolheSolver* d = solver_;
    bool mudou = false;
    // A new step goes to the row with the state when the run starts.
    if (campoHidro("MDHPASSOTEMPOSIMULACAO").AsFloat() != dtc || campoHidro("MDHTEMPOFINALSIMULACAO").AsFloat() != T) {
        if (!corvane::isEditing(tabelaHidro_))
            tabelaHidro_.Edit();
        campoHidro("MDHTEMPOFINALSIMULACAO").setValue(T);
        // A new step alone also counts as a change, although only the end time is written here and
        // the step itself waits for IniciaExecucao.
        mudou = true;
    }
    // The coupled models' steps and times, each written by its model's own
    // routine when it changed.
    const auto grava = [&](const char* campo, const QLineEdit* e, bool (*gravaPasso)(int, double)) {
        const TField& id = campoHidro(campo);
        // Matches abreDialogoExecucao, which leaves the box empty when no model is linked; a blank
        // text is never turned into a number.
        if (id.IsNull() || e->text().trimmed().isEmpty())
            return;
        if (gravaPasso(id.AsInteger(), numero(e)))
            mudou = true;
    };
    grava("MT2ID", d->txtPassoTempoRecomecoMQA, GravaPassoTempoTransporte);
    grava("MSDID", d->txtPassoTempoRecomecoMS, GravaPassoTempoModSed);
    grava("MDHMT2ID_MSEDCOESIVO", d->txtPassoTempoRecomecoMSC, GravaPassoTempoTransporte);
    const int mgoid = campoHidro("MGOID").AsInteger();
    // The linked wave generation model takes over the time span of the hydrodynamic one, from the
    // model's initial time and not from the restart, up to T. Without a linked model the key is
    // not positive and nothing is written.
    if (mgoid > 0 && GravaTemposGeracaoOnda(mgoid, campoHidro("MDHTEMPOINICIALSIMULACAO").AsFloat(), T))
        mudou = true;
    return mudou;
}

bool TfrmModeloHidrodinamico::avisosFiltro()
{
    const auto aviso = [this](const char* peso, const char* modo, const char* texto) {
        // A weight up to and including 0.5, or mode "O", passes silently; 0.6 in another mode
        // asks. True means go on.
        if (campoHidro(peso).AsFloat() <= 0.5 || campoHidro(modo).AsString() == QLatin1String("O"))
            return true;
        return Pergunta(
            Format(traduz(QT_TRANSLATE_NOOP(
                       "Corvane", "O peso de ponderação da interface de %s do filtro é maior que 0.5! Continua?")),
                   {traduz(texto)}));
    };
    if (!aviso("MDHPESOPONDELEV", "MDHMODOEFI", QT_TRANSLATE_NOOP("Corvane", "Elevação")))
        return false;
    if (!aviso("MDHPESOPONDVEL", "MDHMODOVFI", QT_TRANSLATE_NOOP("Corvane", "Velocidade")))
        return false;
    // The third weight matters only when MDHTERMOEQEQF is not 0. As with the others, the first
    // "Não" ends the sequence and gives up the start.
    if (campoHidro("MDHTERMOEQEQF").AsInteger() != 0 &&
        !aviso("MDHPESOPONDVAZAOELEV", "MDHMODOEQF", QT_TRANSLATE_NOOP("Corvane", "vazão nodal e elevação")))
        return false;
    return true;
}

void TfrmModeloHidrodinamico::IniciaExecucao(bool Continua, bool Verifica, double inicio, double dtc, double tempoFinal)
{
    // Gives no result: each early return means that no run began, and the caller finds out through
    // Executando(). These first questions come before the thread is made, so refusing one leaves
    // nothing to free.
    const QString estado = campoHidro("MDHESTADOEXECUCAO").AsString();
    // Only a fresh run replaces the stored results; a continuation builds on them and is not
    // asked.
    if (!Continua && EstadoTemResultados(estado) &&
        !Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Os resultados existentes serão perdidos. Deseja continuar?"))))
        return;
    if (ResultadosACadaPasso(campoHidro("MDHINTTEMPORESULTESP").AsFloat(), dtc) &&
        !Pergunta(traduz(
            QT_TRANSLATE_NOOP("Corvane", "Serão gerados resultados espaciais a cada passo de tempo. Continua?"))))
        return;
    if (campoHidro("MDHINCLUIEFEITOONDAS").AsInteger() == 1 && campoHidro("MGOID").AsInteger() > 0 && !Continua &&
        !Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                           "Os dados de vento do modelo hidrodinâmico serão copiados para o "
                                           "modelo de geração de ondas. Continua?"))))
        return;
    execucao_ = tarefas->criaExecucao();
    dlgEscolheSolver* d = solverDialog();
    const int modo = d->rgrModoIntegracaoMH5->isChecked() ? 0 : 1;
    // A thread that is not started is freed at once, with the model it built.
    if (!execucao_->Cria({.janela = this,
                          .id = IdModelo(),
                          .modoIntegracao = modo,
                          .iraExecutar = true,
                          .Continua = Continua,
                          .Verifica = Verifica,
                          .TIMINIC = inicio,
                          .TIMLIMC = tempoFinal,
                          .dtc = dtc})) {
        // The object is dropped at once, so execucao_ stays null when there is no run and the
        // cancel button just leads back to the edit page.
        execucao_.reset();
        return;
    }
    QCoreApplication::processEvents();
    // The build's events may have taken the program's end and the close.
    if (corvane::terminationRequested() || !tabelaHidro_.Active() || !avisosFiltro()) {
        // avisosFiltro stands last in the test because it reads the record: it is reached only
        // with the table open and the program not ending.
        execucao_.reset();
        return;
    }
    // The solver parameters go in after the model is built and before the thread starts; later
    // changes go through AjustaSolver.
    execucao_->Configura(Continua, d->Parametros());
    // The step of the run is stored with the model before the run starts.
    if (campoHidro("MDHPASSOTEMPOSIMULACAO").AsFloat() != dtc) {
        if (!corvane::isEditing(tabelaHidro_))
            tabelaHidro_.Edit();
        campoHidro("MDHPASSOTEMPOSIMULACAO").setValue(dtc);
    }
    corvane::postPendingEdit(tabelaHidro_);
    // Assumes success before the thread starts, so that a later cancel or program end overwrites
    // it. Set after the start, it could wipe out their state.
    estadoExec = kEstadoRodouSemErros;
    TExecucaoHidro* exec = execucao_.get();
    // The frame decides whether the start goes ahead and calls Inicia itself; on false the thread
    // and its model are freed.
    if (!comecaExecucao([exec] { exec->Inicia(); })) {
        execucao_.reset();
        return;
    }
    // Holds a plain pointer to the thread, so it is set only once the run has started, and must be
    // cleared before execucao_ is freed, as btnSaiExecutaClick and interrompeExecucao do.
    ajustaSolver = [exec](int msg, bool up) { exec->AjustaSolver(msg, up); };
    if (campoHidro("MDHMQAACOPLADO").AsInteger() == 1)
        if (auto* p = paginaDe<TPaginaModelosAcoplados>()) {
            // During the run the coupled water quality model can be shown but not edited, so one
            // button takes the place of the other. The page and each button may be absent.
            if (p->btnMostraMQA)
                p->btnMostraMQA->show();
            if (p->btnEditaMQA)
                p->btnEditaMQA->hide();
        }
}

void TfrmModeloHidrodinamico::btnVerificarClick()
{
    // Verification uses a run object local to this method: Cria does the checking, Inicia is never
    // called, and the object is freed on return, leaving execucao_ untouched.
    corvane::postPendingEdit(tabelaHidro_);
    InvalidaVerificacao();
    Verificando = true;
    mostraVerificando(true);
    auto exec = tarefas->criaExecucao();
    const bool ok = exec->Cria(
        {.janela = this, .id = IdModelo(), .Verifica = true, .dtc = campoHidro("MDHPASSOTEMPOSIMULACAO").AsFloat()});
    // Only a model that never ran moves to the verified state. One with another state, for example
    // run or cancelled, keeps it, since that state also tells whether it has results.
    if (ok && campoHidro("MDHESTADOEXECUCAO").AsString() == kEstadoNaoExecutado) {
        tabelaHidro_.Edit();
        campoHidro("MDHESTADOEXECUCAO").setValue(kEstadoVerificado);
        tabelaHidro_.Post();
    }
}

bool TfrmModeloHidrodinamico::CancelaExecucao()
{
    btnCancelaExecucaoClick();
    // True means no run is left. Right after a confirmed cancel the thread may still be winding
    // down, and then the answer is false, just as after a "Não".
    return !(execucao() && execucao()->executando());
}

void TfrmModeloHidrodinamico::btnCancelaExecucaoClick()
{
    if (!execucao_ || !execucao_->executando()) {
        // With nothing running, the button only leads back to the edit page.
        boknavegacao->setCurrentWidget(tabEdita);
        return;
    }
    // The run waits for the answer, so a slow answer cannot lose the cancel.
    execucao_->Segura(true);
    bool cancela = false;
    try {
        cancela =
            Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O programa esta executando. Deseja cancelar a execução?")));
    } catch (...) {
        // The hold must be released before the error goes on, or the run would stay waiting for an
        // answer that no longer comes.
        if (execucao_)
            execucao_->Segura(false);
        throw;
    }
    // The program may have ended while the question was open, and interrompeExecucao frees the
    // thread, so the pointer is tested again before use.
    if (!execucao_)
        return;
    if (!cancela) {
        // "Não" lets the held run carry on from where it stopped, with estadoExec unchanged.
        execucao_->Segura(false);
        return;
    }
    // The run flag stays set: the close is refused until the end message has
    // stored the state.
    estadoExec = kEstadoCancelado;
    // Comes after estadoExec is set, so that the end message finds the cancelled state and not the
    // success assumed at the start.
    execucao_->Cancel();
}

void TfrmModeloHidrodinamico::interrompeExecucao()
{
    // The program ends: the run stops without a question; its end message
    // stores "TA" and tells the coupled models.
    estadoExec = kEstadoInterrompido;
    // Cleared before the thread is freed, because the function holds a plain pointer to it and a
    // click on an up-down would otherwise reach a destroyed object.
    ajustaSolver = nullptr;
    // Freeing the object cancels the model and waits for the thread, so this returns only when the
    // run has stopped.
    execucao_.reset();
}

void TfrmModeloHidrodinamico::btnSaiExecutaClick()
{
    boknavegacao->setCurrentWidget(tabEdita);
    // The same order as at program end: first the function that points to the thread, then the
    // thread, which was kept until the end page closed.
    ajustaSolver = nullptr;
    execucao_.reset();
}

// The pages of the hydrodynamic window's lower page control that follow a
// run: progress with the solver texts and tuning up-downs, the end of a
// run, the wave-propagation step, reading and base generation.
namespace {

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = QString())
{
    auto* l = nomeado<QLabel>(pai, nome);
    l->setText(texto);
    return l;
}

} // namespace

void TfrmModeloHidrodinamico::buildRunPages()
{
    // The shared builder makes the grid with the title, gauge and cancel button; the labels and
    // up-downs of this model are then placed in that same grid.
    const TPaginaProgresso progresso =
        MontaPaginaProgresso(tabExecuta, {"lblExecutandoomodeloh", "gauExecuta", "btnCancelaExecucao", 3});
    QGridLayout* exec = progresso.grade;
    lblExecutandoomodeloh = progresso.lblExecutando;
    gauExecuta = progresso.gauge;
    btnCancelaExecucao = progresso.btnCancela;
    lblTempo = rotulo(tabExecuta, "lblTempo");
    lblDesempenhoGanho = rotulo(tabExecuta, "lblDesempenhoGanho");
    lblCourant = rotulo(tabExecuta, "lblCourant");
    lblSolver = rotulo(tabExecuta, "lblSolver");
    lblTolConv = rotulo(tabExecuta, "lblTolConv");
    lblTolPerm = rotulo(tabExecuta, "lblTolPerm");
    lblTermoPreCond = rotulo(tabExecuta, "lblTermoPreCond");
    lblIteracoes = rotulo(tabExecuta, "lblIteracoes");
    lblTolConvMin = rotulo(tabExecuta, "lblTolConvMin");
    lblTolPermMin = rotulo(tabExecuta, "lblTolPermMin");
    lblNumTermosMin = rotulo(tabExecuta, "lblNumTermosMin");
    lblPassoTempoExec = rotulo(tabExecuta, "lblPassoTempoExec");
    connect(btnCancelaExecucao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    exec->addWidget(lblTempo, 2, 0, 1, 2);
    exec->addWidget(lblDesempenhoGanho, 2, 2);
    exec->addWidget(lblCourant, 3, 0, 1, 2);
    exec->addWidget(lblPassoTempoExec, 3, 2);
    exec->addWidget(lblTolConv, 4, 0);
    exec->addWidget(lblTolPerm, 4, 1);
    exec->addWidget(lblTermoPreCond, 4, 2);
    exec->addWidget(lblIteracoes, 5, 0);
    exec->addWidget(lblSolver, 6, 0);
    // The builder only creates the cancel button; its place in the grid and its click handler are
    // set here.
    exec->addWidget(btnCancelaExecucao, 6, 2);
    // The tuning up-downs beside the values they change.
    const auto ajuste = [&](const char* nome, QLabel* valor, int linha, int coluna,
                            void (TfrmModeloHidrodinamico::*clique)(bool)) {
        auto* caixa = new QWidget(tabExecuta);
        caixa->setObjectName(QString::fromLatin1(nome));
        auto* lay = new QHBoxLayout(caixa);
        lay->setContentsMargins(0, 0, 0, 0);
        // Adding the label to this layout moves it from the page into the box, so it sits beside
        // its buttons and is not added to the grid separately.
        lay->addWidget(valor, 1);
        for (const bool up : {true, false}) {
            auto* b = new QToolButton(caixa);
            b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            // The object names matter: btnComecaExecucaoClick hides, when the solver is not GMRES,
            // every tool button of this page whose name does not start with gauPassoTempo. A new
            // up-down is treated as GMRES tuning unless its name has that prefix.
            b->setObjectName(QString::fromLatin1(nome) + (up ? QStringLiteral("Up") : QStringLiteral("Down")));
            // The direction is captured by value, so each of the two buttons keeps its own; clique
            // names the member that sends the request.
            connect(b, &QToolButton::clicked, this, corvane::guarded(b, [this, clique, up] { (this->*clique)(up); }));
            lay->addWidget(b);
        }
        exec->addWidget(caixa, linha, coluna);
    };
    ajuste("gauTolConvMin", lblTolConvMin, 5, 1, &TfrmModeloHidrodinamico::gauTolConvMinClick);
    ajuste("gauTolPermMin", lblTolPermMin, 5, 2, &TfrmModeloHidrodinamico::gauTolPermMinClick);
    ajuste("gauNumTermos", lblNumTermosMin, 6, 1, &TfrmModeloHidrodinamico::gauNumTermosClick);
    // Built apart from the helper because its label, lblPassoTempoExec, already has its own cell
    // in row 3; only the buttons go into the box next to it. Its name prefix keeps it visible for
    // every solver.
    auto* passo = new QWidget(tabExecuta);
    passo->setObjectName(QStringLiteral("gauPassoTempo"));
    auto* lp = new QHBoxLayout(passo);
    lp->setContentsMargins(0, 0, 0, 0);
    for (const bool up : {true, false}) {
        auto* b = new QToolButton(passo);
        b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        b->setObjectName(up ? QStringLiteral("gauPassoTempoUp") : QStringLiteral("gauPassoTempoDown"));
        connect(b, &QToolButton::clicked, this, corvane::guarded(b, [this, up] { gauPassoTempoClick(up); }));
        lp->addWidget(b);
    }
    exec->addWidget(passo, 3, 3);

    paginaFim_ = MontaPaginaFim(tabFimexecucao, {"lblFimdaExecuodoMo", "lblDesempenhoFIm", "lblTempoDecorridoFim",
                                                 "lblGanhoFIm", "btnSaiExecuta"});
    lblFimdaExecuodoMo = paginaFim_.lblFim;
    lblDesempenhoFIm = paginaFim_.lblDesempenho;
    lblTempoDecorridoFim = paginaFim_.lblTempoDecorrido;
    lblGanhoFIm = paginaFim_.lblGanho;
    btnSaiExecuta = paginaFim_.btnSai;
    // Closing the end page is also what frees the finished thread.
    connect(btnSaiExecuta, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnSaiExecutaClick(); }));

    auto* mpo = new QVBoxLayout(tabExecutaMPO);
    lblExecutandoomodeloMPO = rotulo(tabExecutaMPO, "lblExecutandoomodeloMPO");
    gauExecutaMPO = new QProgressBar(tabExecutaMPO);
    gauExecutaMPO->setObjectName(QStringLiteral("gauExecutaMPO"));
    lblTempoMPO = rotulo(tabExecutaMPO, "lblTempoMPO");
    btnCancelaExecucaoMPO =
        botao(tabExecutaMPO, "btnCancelaExecucaoMPO", QT_TRANSLATE_NOOP("Corvane", "Cancelar Execução"));
    // The wave step has its own button but shares the cancel path, so the question, the hold and
    // the stored state are the same on both pages.
    connect(btnCancelaExecucaoMPO, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCancelaExecucaoClick(); }));
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblExecutandoomodeloMPO, gauExecutaMPO, lblTempoMPO, btnCancelaExecucaoMPO})
        mpo->addWidget(w);

    lblAviso = MontaPaginaLeitura(tabLendoDados, "lblAviso");
    MontaPaginaBase(
        tabGerandoBase, "lblGerandoBase",
        traduz(QT_TRANSLATE_NOOP("Corvane", "Gerando base de dados de fronteira para os modelos de transporte...")));

    dlgVerificando = new QDialog(this);
    dlgVerificando->setObjectName(QStringLiteral("dlgVerificando"));
    dlgVerificando->setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")));
    // Not modal, so the notice does not block the rest of the program while the data are checked.
    // The window is its parent and deletes it.
    dlgVerificando->setModal(false);
    (new QVBoxLayout(dlgVerificando))
        ->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Verificando os dados")), dlgVerificando));
}

void TfrmModeloHidrodinamico::nivelSubDiretorio(TAccessLevel nivel)
{
    // Does nothing when the page with this edit has not been built or the edit has no extensions,
    // so it can be called at any moment.
    if (auto* w = findChild<QWidget*>(QStringLiteral("txtsubDiretorio")))
        if (TExtensions* s = TExtensions::GetExtensions(w))
            s->setAccessLevel(nivel);
}

// The run thread as the window drives it.
TCriaMH ArgumentosMH(const TCriaModelo& a)
{
    // Copies the general request into the arguments of this model field by field; a new field in
    // TCriaModelo reaches the run only if it is also added here.
    TCriaMH r;
    r.windowHnd = a.janela;
    r.mdhid = a.id;
    r.modoIntegeracao = a.modoIntegracao;
    r.iraExecutar = a.iraExecutar;
    r.Continua = a.Continua;
    r.TIMINIC = a.TIMINIC;
    r.TIMLIMC = a.TIMLIMC;
    r.dtc = a.dtc;
    r.dtMQA = a.dtMQA;
    r.dtMS = a.dtMS;
    r.fazVerificacao = a.Verifica;
    // Set the same for every request, runs and plain verifications alike, since TCriaModelo is not
    // consulted for it.
    r.comModelosOndasAcoplados = true;
    return r;
}

namespace {

// Adapts TExecMH to the interface the window knows: each call is passed straight on, and only Cria
// converts its arguments first. The window never names TExecMH, so a test can put another
// TExecucaoHidro in its place.
class ExecucaoMH : public TExecucaoHidro {
public:
    bool Cria(const TCriaModelo& a) override { return exec_.CriaMH(ArgumentosMH(a)); }
    void Configura(bool Continua, const TParamExecucaoMH& p) override { exec_.Configura(Continua, p); }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.executando(); }
    void AjustaSolver(int msg, bool up) override { exec_.AjustaSolver(msg, up); }
    void Segura(bool segura) override { exec_.Segura(segura); }

private:
    // Destroying a running thread cancels its model and waits for it.
    TExecMH exec_;
};

} // namespace

std::unique_ptr<TExecucaoHidro> CriaExecucaoMH()
{
    // The adapter class is private to this source, so callers hold it only through the interface,
    // and freeing that pointer also ends a run still going.
    return std::make_unique<ExecucaoMH>();
}
