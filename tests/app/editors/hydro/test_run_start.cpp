// Run control of the hydrodynamic window against a scripted run thread: what
// the thread is given, the checks of the run dialog, the states written
// around a run, verification and cancel.
#include "DatabaseError.h"
#include "HydroFixture.h"
#include "ModelMessages.h"
#include "ProgramaCorvane.h"
#include "TADOQueryZv.h"
#include "TarefasFalsas.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"
#include "dlgEscolheSolver.h"

#include <QComboBox>

namespace {

using hydrotest::HydroProject;

// What the window asked of the thread, in order.
struct Roteiro {
    // Cria returns this. False plays a build that the window must give up on: it has to free the
    // thread and must not call Inicia.
    bool criaOk = true;
    // Set by hand in the tests. Inicia doesn't raise it, so executando() answers false even after
    // a start until a test changes it, and a test that sets it must clear it before sending the
    // end message.
    bool executando = false;
    // Both lists are overwritten by each run and stay empty until the first one, so a size of 0
    // means that no thread was asked to build.
    QVariantList cria, configura;
    // iniciada and canceladas add up over all the runs of a test. vivas goes up in the fake's
    // constructor and down in its destructor, so 0 proves that the window really destroyed the
    // thread.
    int iniciada = 0, canceladas = 0, vivas = 0;
    std::vector<std::pair<int, bool>> ajustes;
    bool segura = false;
    // What the thread does as it is built and as it starts.
    std::function<void()> aoCriar, aoIniciar;
};

// Stands in for the run thread without starting one. Each call is recorded in the shared Roteiro
// and returns at once on the caller's stack, so a test sends the run's messages itself or lets the
// hooks do it.
class ExecucaoFalsa : public TExecucaoHidro {
public:
    // The script is shared with the fixture because the window owns the fake and may destroy it at
    // any point; the record must still be readable afterwards.
    explicit ExecucaoFalsa(std::shared_ptr<Roteiro> r) : r_(std::move(r)) { ++r_->vivas; }
    ~ExecucaoFalsa() override { --r_->vivas; }
    bool Cria(const TCriaModelo& a) override
    {
        // An absent time becomes an invalid QVariant, which keeps "no time given" apart from a
        // time of 0.0. The verification test relies on this difference.
        const auto opcional = [](std::optional<double> v) { return v ? QVariant(*v) : QVariant(); };
        // Tests read this list by position: 0 is the window, 1 the model id, 5 Verifica, 8 dtc.
        // Inserting a value in the middle shifts those indices and the expected lists compared
        // with mid(1).
        r_->cria = {QVariant::fromValue(static_cast<void*>(a.janela)),
                    a.id,
                    a.modoIntegracao,
                    a.iraExecutar,
                    a.Continua,
                    a.Verifica,
                    opcional(a.TIMINIC),
                    opcional(a.TIMLIMC),
                    a.dtc,
                    a.dtMQA,
                    a.dtMS};
        // Runs after the arguments are stored and before the result is returned, so whatever the
        // hook does happens while the window is still inside its start code.
        if (r_->aoCriar)
            r_->aoCriar();
        return r_->criaOk;
    }
    void Configura(bool c, const TParamExecucaoMH& p) override
    {
        // The order must match the expected list in the fresh-run test: the bool argument first,
        // then sixteen parameters.
        r_->configura = {c,
                         p.TolConvergenciaMH,
                         p.TolPermanenciaMH,
                         p.TolConvergenciaMQA,
                         p.TolPermanenciaMQA,
                         p.TolConvergenciaMSC,
                         p.TolPermanenciaMSC,
                         p.ISOLVER,
                         p.ntermosMH,
                         p.NTMinimo,
                         p.ntermosMQA,
                         p.ModoIntegracaoMH,
                         p.modoSolucaoMH,
                         p.ModoIntegracaoMQA,
                         p.ntermosMSC,
                         p.ModoIntegracaoMSC,
                         p.otimizaGMRES};
    }
    void Inicia() override
    {
        // Counted before the hook runs, so the start is on record even if the hook ends the run or
        // the program.
        ++r_->iniciada;
        if (r_->aoIniciar)
            r_->aoIniciar();
    }
    void Cancel() override { ++r_->canceladas; }
    bool executando() const override { return r_->executando; }
    void AjustaSolver(int msg, bool up) override { r_->ajustes.emplace_back(msg, up); }
    void Segura(bool segura) override { r_->segura = segura; }

private:
    std::shared_ptr<Roteiro> r_;
};

// Opens the window on a prepared project with the thread, the solver dialog and the question boxes
// replaced, so a click on the run button goes through to the end without a user or a real
// calculation.
class RunStart : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // There is no WHERE, so models 11 and 12 share these values: a run from 0 to 7200 s in
        // steps of 30 s with results every 3600 s. The expected times and steps below come from
        // here.
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHTEMPOINICIALSIMULACAO=0, MDHTEMPOFINALSIMULACAO=7200, "
            "MDHPASSOTEMPOSIMULACAO=30, MDHINTTEMPORESULTESP=3600, MDHPESOPONDELEV=0.5, MDHPESOPONDVEL=0.3, "
            "MDHPESOPONDVAZAOELEV=0.25, MDHMODOEFI='N', MDHMODOVFI='N', MDHMODOEQF='O', MDHTERMOEQEQF=2, "
            "MDHDATAINICIALMODELO='2024-01-01 00:00:00'");
        janela = std::make_unique<TfrmModeloHidrodinamico>();
        // The replacements go in before the window is shown or any run is started.
        auto tarefas = hydrotest::TarefasFalsas::instala(*janela);
        // Every run gets a new fake, but the captured pointer makes all of them write to the same
        // script.
        tarefas->execucao = [r = roteiro] { return std::make_unique<ExecucaoFalsa>(r); };
        // Accepts the dialog without touching a field. Tests that need the dialog's own checks
        // call btnComecaExecucaoClick, directly or through continua().
        tarefas->dialogo = [](dlgEscolheSolver&) { return true; };
        // The text is kept for later checks, and resposta is read when the question comes, so a
        // test can change the answer between two clicks.
        caixas.pergunta = [this](const QString& t) {
            perguntas << t;
            return resposta;
        };
        janela->show();
    }
    void TearDown() override
    {
        // The window goes first, while the project that it works on is still there for its
        // destructor.
        janela.reset();
        HydroProject::TearDown();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with whatever row is
    // current.
    void vaiPara(int mdhid) { ASSERT_TRUE(janela->tblModelo().Locate(QStringLiteral("MDHID"), {mdhid})); }
    QString valor(const QString& sql)
    {
        // Gives the first column of the first row as text. Numbers joined with || in the SQL come
        // out in the database's own form, so a time of 7200 is compared as "7200.0".
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    // Results at 0, 3600 and 7200 s listed by the results page.
    void comResultados()
    {
        // These times also fill the restart combo of the run dialog: index 1 is 3600 s and index 2
        // is 7200 s, which equals the end time set in SetUp.
        for (double t : {0.0, 3600.0, 7200.0}) {
            auto s = std::make_shared<TStatusModelo>();
            s->tempo = t;
            corvane::sendMessage(janela.get(), ModelMessage::ResultadoEspacial, s);
        }
    }
    // Needs a dialog that already exists, so call abreDialogoExecucao() first.
    dlgEscolheSolver& dialogo() { return *janela->solverDialog(); }

    std::shared_ptr<Roteiro> roteiro = std::make_shared<Roteiro>();
    std::unique_ptr<TfrmModeloHidrodinamico> janela;
    hydrotest::CaixasJanela caixas;
    QStringList perguntas;
    bool resposta = true;
};

TEST_F(RunStart, FreshRunGivesTheThreadItsArgumentsInOrder)
{
    vaiPara(12); // "NT"
    janela->btnExecutaClick();
    // Stops here if no thread was built; indexing the empty list below would be out of range.
    ASSERT_EQ(roteiro->cria.size(), 11);
    EXPECT_EQ(roteiro->cria[0].value<void*>(), static_cast<void*>(janela.get()));
    // Model 12 has no results yet, so Continua is false and Verifica true. The times 0, 7200 and
    // 30 are the stored ones, and both coupled steps are 0.0 because it has no coupled models.
    const QVariantList cria{12, 0, true, false, true, 0.0, 7200.0, 30.0, 0.0, 0.0};
    EXPECT_EQ(roteiro->cria.mid(1), cria);
    const QVariantList configura{false, 1e-5, 1e-12, 1e-6, 1e-12, 1e-6, 1e-12, 0, 50, 8, 1, 0, 0, 0, 1, 0, true};
    EXPECT_EQ(roteiro->configura, configura);
    EXPECT_EQ(roteiro->iniciada, 1);
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "EX");
    // The base says "EX" while the run lasts; estadoExec holds the state that the end message will
    // store, "OK" here and "CA" after a cancel.
    EXPECT_EQ(janela->estadoExec, "OK");
    // The tuning up-downs reach the running thread.
    janela->gauNumTermosClick(false);
    // One click gives one AjustaSolver call with the direction unchanged, even though the fake's
    // executando() is still false.
    EXPECT_EQ(roteiro->ajustes, (std::vector<std::pair<int, bool>>{{32771, false}}));
}

TEST_F(RunStart, AThreadThatDoesNotStartIsFreed)
{
    vaiPara(12);
    roteiro->criaOk = false;
    janela->btnExecutaClick();
    // The count shows that the object was destroyed and the next check that the window kept no
    // pointer to it.
    EXPECT_EQ(roteiro->vivas, 0);
    EXPECT_EQ(janela->execucao(), nullptr);

    // A declined filter-weight warning: built, never started, freed.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHPESOPONDELEV=0.6 WHERE MDHID=12");
    // exec() changed the row behind the window's back, so the table is read again, and vaiPara
    // then makes model 12 current wherever the reload left the cursor.
    janela->tblModelo().Requery();
    vaiPara(12);
    roteiro->criaOk = true;
    resposta = false;
    janela->btnExecutaClick();
    EXPECT_TRUE(perguntas.last().contains(QString::fromUtf8("interface de Elevação do filtro")));
    EXPECT_EQ(roteiro->iniciada, 0);
    EXPECT_EQ(roteiro->vivas, 0);
    // Still the state from before both attempts: neither the refused build nor the declined
    // warning left "EX" behind.
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "NT");
}

TEST_F(RunStart, DialogChecks)
{
    vaiPara(11); // "OK" with results: a continuation
    comResultados();
    struct Caso {
        const char* nome;
        std::function<void(dlgEscolheSolver&)> prepara;
        const char* texto; // raised text; null: no error
        bool aceita;
    };
    // Each case changes only what its check needs. The tolerance must lie between 1.0E-8 and
    // 1.0E-4, so 1E-9 and 1E-3 fall just outside on either side of the default 1e-5.
    const Caso casos[] = {
        {"terms 0", [](dlgEscolheSolver& d) { d.txtNumTermos->setText("0"); },
         "O número de termos do GMRES não pode ser 0.", false},
        {"tolerance low", [](dlgEscolheSolver& d) { d.txtTolConvergenciaMH->setText("1E-9"); },
         "Tolerância de permanência menor que o valor mínimo permitido (1.0E-8).", false},
        {"tolerance high", [](dlgEscolheSolver& d) { d.txtTolConvergenciaMH->setText("1E-3"); },
         "Tolerância de permanência maior que o valor máximo permitido (1.0E-4).", false},
        {"Y12M skips the GMRES checks",
         [](dlgEscolheSolver& d) {
             // The same 0 terms that raise an error in the first case pass here because the other
             // solver is chosen. Index 1 restarts at 3600 s, before the end at 7200 s, so the time
             // checks pass too.
             d.rgrSolverY12M->setChecked(true);
             d.txtNumTermos->setText("0");
             d.cmbTempoRecomeco->setCurrentIndex(1);
         },
         nullptr, true},
        {"equal times of a finished model", [](dlgEscolheSolver& d) { d.cmbTempoRecomeco->setCurrentIndex(2); },
         "Nada a fazer, tempo inicial e final são iguais.", false},
        {"restart after the end",
         [](dlgEscolheSolver& d) {
             // Restart at 7200 s with an end of 3600 s: the restart lies after the end, which
             // gives a different text from equal times.
             d.cmbTempoRecomeco->setCurrentIndex(2);
             d.txtTempoFinal->setText("3600");
         },
         "O instante final da simulação deve ser superior ao instante de recomeço da simulação.", false},
        {"continuation", [](dlgEscolheSolver& d) { d.cmbTempoRecomeco->setCurrentIndex(1); }, nullptr, true},
    };
    for (const Caso& c : casos) {
        janela->abreDialogoExecucao();
        // Puts the fields back to their starting values, so that an edit such as "0" terms doesn't
        // leak into the next case.
        dialogo().ValoresIniciais();
        // Chosen explicitly because one case switches to Y12M, which would hide the GMRES checks
        // of the cases after it.
        dialogo().rgrSolverGMRES->setChecked(true);
        ASSERT_TRUE(dialogo().chkContinuaExec->isChecked()) << c.nome;
        c.prepara(dialogo());
        try {
            EXPECT_EQ(janela->btnComecaExecucaoClick(), c.aceita) << c.nome;
            // Reached only when nothing was raised, so a case that expects a text fails here if
            // its error doesn't come.
            EXPECT_EQ(c.texto, nullptr) << c.nome;
        } catch (const corvane::ComponentError& e) {
            // An error in a case that expects none is compared with an empty text and so fails
            // showing its message.
            EXPECT_EQ(e.message(), QString::fromUtf8(c.texto ? c.texto : "")) << c.nome;
        }
    }
    // A new time step asks first; No keeps the dialog open.
    janela->abreDialogoExecucao();
    dialogo().cmbTempoRecomeco->setCurrentIndex(1);
    // The stored step is 30 s, so 20 counts as a change and brings up the question.
    dialogo().txtPassoTempoRecomeco->setText("20");
    resposta = false;
    EXPECT_FALSE(janela->btnComecaExecucaoClick());
    EXPECT_TRUE(perguntas.last().startsWith("Comparar resultados"));
}

TEST_F(RunStart, EqualTimesMarkTheModelAndEveryCoupled1DModelFinished)
{
    // The state decides what equal times do. With "OK", as in the dialog checks, the click raises
    // an error; with "RP" it returns false quietly and marks the models finished.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='RP' WHERE MDHID=11");
    exec("INSERT INTO KELVRA1D (MH1ID, ESTID, MH1ESTADOEXECUCAO) VALUES (6,1,'RP'),(7,1,'RP'),(8,1,'RP')");
    exec("INSERT INTO ACOPLAMENTO1D (MDHID, MH1ID, SE1ID, MALID, NOCENTRAL) VALUES (11,6,1,1,1),(11,7,2,1,5)");
    janela->tblModelo().Requery();
    vaiPara(11);
    comResultados();
    janela->abreDialogoExecucao();
    dialogo().cmbTempoRecomeco->setCurrentIndex(2);
    EXPECT_FALSE(janela->btnComecaExecucaoClick());
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "OK");
    // The coupled 1D model gets the end time of model 11 along with its state.
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO || ':' || MH1TEMPOFINAL FROM KELVRA1D WHERE MH1ID=6"), "OK:7200.0");
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=7"), "OK");
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=8"), "RP"); // not coupled
    // With nothing left to calculate, no thread is even built.
    EXPECT_EQ(roteiro->cria.size(), 0);
}

// Model 11 with its coupled water-quality (21), non-cohesive (22),
// cohesive (23) and wave-generation (24) models, each with a step of 60 s,
// results every hour from 0 s and the wave model over 0 to 7200 s.
class RunStartCoupled : public RunStart {
protected:
    void SetUp() override
    {
        RunStart::SetUp();
        exec(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MDHID, MT2TIPOMODELO, MT2CICLOVELOCIDADE, MT2TITULO, "
            "MT2INTTEMPOSIMULACAOTRANSP, MT2TEMPOINICIALSIMULACAOTRANSP, MT2INTTEMPORESULTESP, MT2ESTADOEXECUCAO) "
            "VALUES (21,11,5,'F','sal',60,0,3600,'RP'),(23,11,20,'F','coes',60,0,3600,'RP')");
        exec(
            "INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MSDTITULO, MSDPASSOTEMPO, MSDTEMPOINICIAL, "
            "MSDINTTEMPORESULTESP, MSDESTADOEXECUCAO) VALUES (22,1,'areia',60,0,3600,'RP')");
        exec(
            "INSERT INTO MODGERACAOONDA (MGOID, ESTID, MALID, MGOTITULO, MGOTEMPOINICIAL, MGOTEMPOFINAL, "
            "MGOESTADOEXECUCAO) VALUES (24,1,1,'ondas',0,7200,'RP')");
        // These columns of model 11 are what ties the coupled models to its run: MT2ID, MSDID,
        // MDHMT2ID_MSEDCOESIVO and MGOID name one row each.
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='RP', MDHMQAACOPLADO=1, MT2ID=21, MDHCOMTOLVIK='1', "
            "MSDID=22, MDHMT2ID_MSEDCOESIVO=23, MDHINCLUIEFEITOONDAS=1, MGOID=24 WHERE MDHID=11");
        // The window was opened by RunStart::SetUp before these rows existed, so it has to read
        // its table again before the model is located.
        janela->tblModelo().Requery();
        vaiPara(11);
        comResultados();
    }
    // A run continued from 3600 s with the steps and end time of the dialog.
    void continua(const char* passo, const char* passoMQA, const char* passoMS, const char* passoMSC, const char* fim)
    {
        // Replaces the tasks set in SetUp, whose dialog accepts blindly, so the thread factory has
        // to be given again together with the new dialog.
        auto tarefas = hydrotest::TarefasFalsas::instala(*janela);
        tarefas->execucao = [r = roteiro] { return std::make_unique<ExecucaoFalsa>(r); };
        tarefas->dialogo = [=, this](dlgEscolheSolver& d) {
            // Index 1 is 3600 s only if comResultados() has filled the list for the current model.
            d.cmbTempoRecomeco->setCurrentIndex(1);
            d.txtPassoTempoRecomeco->setText(passo);
            d.txtPassoTempoRecomecoMQA->setText(passoMQA);
            d.txtPassoTempoRecomecoMS->setText(passoMS);
            d.txtPassoTempoRecomecoMSC->setText(passoMSC);
            d.txtTempoFinal->setText(fim);
            // The window's own checks and writes decide whether the dialog is accepted; a false
            // result means that the run doesn't go on.
            return janela->btnComecaExecucaoClick();
        };
        janela->btnExecutaClick();
    }
    QString linhas()
    {
        // Packs the stored values into one string: state, step and end of model 11, then id and
        // step of each 2DH transport model, the non-cohesive step, and the wave model's start and
        // end. A NULL in any part would make the whole string NULL.
        return valor(
            "SELECT (SELECT MDHESTADOEXECUCAO || ':' || MDHPASSOTEMPOSIMULACAO || ':' || MDHTEMPOFINALSIMULACAO FROM "
            "MODELOHIDRODINAMICO WHERE MDHID=11) || ' ' || (SELECT GROUP_CONCAT(MT2ID || ':' || "
            "MT2INTTEMPOSIMULACAOTRANSP, ',') FROM MODELOTRANSPORTE2DH) || ' ' || (SELECT MSDPASSOTEMPO FROM "
            "MODELOSEDIMENTO) || ' ' || (SELECT MGOTEMPOINICIAL || ':' || MGOTEMPOFINAL FROM MODGERACAOONDA)");
    }
};

TEST_F(RunStartCoupled, AContinuedRunStoresTheCoupledModelsChangedStepsAndTimesAndIsVerified)
{
    // Quality and non-cohesive steps changed, the cohesive one kept; a new
    // step and end time of the hydrodynamic model, copied to the wave model.
    continua("15", "90", "120", "60", "10800");
    ASSERT_EQ(roteiro->cria.size(), 11);
    // Changed values make the continued run verify again. The question about the new step is
    // answered Yes by the fixture's default.
    EXPECT_EQ(roteiro->cria[5], true) << "Verifica";
    EXPECT_EQ(roteiro->cria[8], 15.0) << "dtc";
    // Model 21 goes from 60 to 90 and the non-cohesive one from 60 to 120, while 23 keeps 60. The
    // wave model's end moves from 7200 to 10800 and its start stays at 0.
    EXPECT_EQ(linhas(), "EX:15.0:10800.0 21:90.0,23:60.0 120.0 0.0:10800.0");
}

TEST_F(RunStartCoupled, AContinuedRunWithNothingChangedWritesNoCoupledRowAndIsNotVerified)
{
    // Exactly the stored steps and end time, so a comparison with the base finds no difference.
    continua("30", "60", "60", "60", "7200");
    ASSERT_EQ(roteiro->cria.size(), 11);
    EXPECT_EQ(roteiro->cria[5], false) << "Verifica";
    EXPECT_EQ(linhas(), "EX:30.0:7200.0 21:60.0,23:60.0 60.0 0.0:7200.0");
}

TEST_F(RunStartCoupled, EqualTimesMarkTheCoupled2DHModelsFinished)
{
    janela->abreDialogoExecucao();
    dialogo().cmbTempoRecomeco->setCurrentIndex(2);
    EXPECT_FALSE(janela->btnComecaExecucaoClick());
    // The end time was never set for these rows, so 7200.0 can only have been written by this
    // click.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(MT2ID || ':' || MT2ESTADOEXECUCAO || ':' || MT2TEMPOFINALSIMULACAOTRANSP, "
                    "',') FROM MODELOTRANSPORTE2DH"),
              "21:OK:7200.0,23:OK:7200.0");
    EXPECT_EQ(valor("SELECT MSDESTADOEXECUCAO || ':' || MSDTEMPOFINAL FROM MODELOSEDIMENTO"), "OK:7200.0");
    EXPECT_EQ(valor("SELECT MGOESTADOEXECUCAO || ':' || MGOTEMPOFINAL FROM MODGERACAOONDA"), "OK:7200.0");
    // The dialog shows the coupled models' stored steps.
    EXPECT_EQ(dialogo().txtPassoTempoRecomecoMQA->text(), "60");
    EXPECT_EQ(dialogo().txtPassoTempoRecomecoMS->text(), "60");
    EXPECT_EQ(dialogo().txtPassoTempoRecomecoMSC->text(), "60");
}

TEST_F(RunStart, VerificationOfANewModelMarksItVerified)
{
    vaiPara(12);
    janela->btnVerificarClick();
    // iraExecutar is false and Verifica true, and the two invalid QVariants mean that no start or
    // end time is passed.
    const QVariantList cria{12, 0, false, false, true, QVariant(), QVariant(), 30.0, 0.0, 0.0};
    EXPECT_EQ(roteiro->cria.mid(1), cria);
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "VE");
    // Verification needs only the build: once Cria has returned true the thread is destroyed
    // without Inicia.
    EXPECT_EQ(roteiro->vivas, 0);
    EXPECT_EQ(roteiro->iniciada, 0);
}

TEST_F(RunStart, CancelStoresCAOnlyAtTheEndMessage)
{
    vaiPara(12);
    janela->btnExecutaClick();
    // sendMessage is handled before it returns, so the window already knows that the run has begun
    // when the cancel comes.
    corvane::sendMessage(janela.get(), ModelMessage::InicioExecucao);
    roteiro->executando = true;
    janela->btnCancelaExecucaoClick();
    EXPECT_EQ(roteiro->canceladas, 1);
    EXPECT_EQ(janela->estadoExec, "CA");
    EXPECT_FALSE(janela->close()); // the end message has not come yet
    // The thread has to look stopped before its end message arrives, the order in which a real run
    // ends.
    roteiro->executando = false;
    corvane::sendMessage(janela.get(), ModelMessage::FimExecucao, std::make_shared<TStatusModelo>());
    // The cancel click only set estadoExec; the end message is what moves "CA" into the base.
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "CA");
    // Leaving the run page releases the finished thread, and only then is the window expected to
    // close.
    janela->btnSaiExecutaClick();
    EXPECT_EQ(roteiro->vivas, 0);
    EXPECT_TRUE(janela->close());
}

TEST_F(RunStart, TheCancelQuestionHoldsTheRunUntilItIsAnswered)
{
    vaiPara(12);
    janela->btnExecutaClick();
    corvane::sendMessage(janela.get(), ModelMessage::InicioExecucao);
    roteiro->executando = true;
    bool seguraNaPergunta = false;
    // Takes a sample of the hold while the question is open. After the click returns it is too
    // late, since the window has let the run go on by then.
    caixas.pergunta = [&](const QString&) {
        seguraNaPergunta = roteiro->segura;
        return resposta;
    };
    // "No" comes first because the run must still be going for the second pass; canceladas is
    // therefore 0 and then 1.
    for (bool cancela : {false, true}) {
        SCOPED_TRACE(cancela);
        resposta = cancela;
        // Cleared on each pass, otherwise the second check could pass on the value left by the
        // first.
        seguraNaPergunta = false;
        janela->btnCancelaExecucaoClick();
        EXPECT_TRUE(seguraNaPergunta);
        EXPECT_EQ(roteiro->canceladas, cancela ? 1 : 0);
        // A "No" lets the run go on; a "Yes" cancels it (the cancel lets it go).
        if (!cancela) {
            EXPECT_FALSE(roteiro->segura);
            EXPECT_NE(janela->estadoExec, "CA");
        }
    }
    // Ends the cancelled run in the normal way, so that TearDown doesn't destroy a window with a
    // run in progress.
    roteiro->executando = false;
    corvane::sendMessage(janela.get(), ModelMessage::FimExecucao, std::make_shared<TStatusModelo>());
    janela->btnSaiExecutaClick();
}

} // namespace

// Adds models that must stay out of the run, to show that state changes reach the coupled ones and
// no others.
class RunLife : public RunStartCoupled {
protected:
    void SetUp() override
    {
        RunStartCoupled::SetUp();
        // Model 25 belongs to model 11 through MDHID, but no column of model 11's row names it, so
        // the run doesn't carry it.
        exec(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MDHID, MT2TIPOMODELO, MT2CICLOVELOCIDADE, MT2TITULO, "
            "MT2ESTADOEXECUCAO) VALUES (25,11,0,'F','livre','RP')");
        exec("INSERT INTO KELVRA1D (MH1ID, ESTID, MH1ESTADOEXECUCAO) VALUES (6,1,'RP'),(7,1,'RP')");
        // Only 6 is coupled; 7 has the same state and serves as the control.
        exec("INSERT INTO ACOPLAMENTO1D (MDHID, MH1ID, SE1ID, MALID, NOCENTRAL) VALUES (11,6,1,1,1)");
    }
    QString estados()
    {
        // The inner ORDER BY gives GROUP_CONCAT its rows sorted by id, because the result is
        // compared as one string.
        return valor(
            "SELECT (SELECT '11:' || MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11) || ' ' || (SELECT "
            "GROUP_CONCAT(MT2ID || ':' || MT2ESTADOEXECUCAO, ' ') FROM (SELECT * FROM MODELOTRANSPORTE2DH ORDER BY "
            "MT2ID)) || ' 22:' || (SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO) || ' 24:' || (SELECT "
            "MGOESTADOEXECUCAO FROM MODGERACAOONDA) || ' ' || (SELECT GROUP_CONCAT(MH1ID || ':' || "
            "MH1ESTADOEXECUCAO, ' ') FROM (SELECT * FROM KELVRA1D ORDER BY MH1ID))");
    }
    // One row is expected while a run is alive and none once it has ended, however it ended.
    int registros() { return valor("SELECT COUNT(*) FROM EXECUCAOVIVA").toInt(); }
};

// A continued run whose thread ends at once: "EX" and the run's record are
// in the base before the thread starts, and the end the thread sends is what
// stays, on the model and on every model its run carried; a model of the
// hydrodynamic model the run does not carry keeps its state. A fresh run
// of a model without coupled models ends the same way.
TEST_F(RunLife, ARunWhoseThreadEndsAtOnceEndsOKWithTheModelsItCarries)
{
    QString aoIniciar;
    // Called from Inicia, inside the window's click, so it sees what was already stored at the
    // moment the thread starts. The hook stays in place for the second run too.
    roteiro->aoIniciar = [&] {
        aoIniciar = valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=%1")
                              .arg(janela->IdModelo())) +
                    ":" + QString::number(registros()) + ":" + (janela->Executando() ? "run" : "idle");
        // Posted, not sent: both messages wait in the queue until processEvents, so the end is
        // handled after the start code has returned, as with a thread that finishes immediately.
        corvane::postMessage(janela.get(), ModelMessage::InicioExecucao);
        corvane::postMessage(janela.get(), ModelMessage::FimExecucao, std::make_shared<TStatusModelo>());
    };
    continua("30", "60", "60", "60", "7200");
    // Executando() is the window's own answer; it is true here although the fake still reports
    // that it isn't running.
    EXPECT_EQ(aoIniciar, "EX:1:run");
    QCoreApplication::processEvents();
    // 25 and 7 keep "RP" because the run didn't carry them.
    EXPECT_EQ(estados(), "11:OK 21:OK 23:OK 25:RP 22:OK 24:OK 6:OK 7:RP");
    EXPECT_FALSE(janela->Executando());
    EXPECT_EQ(registros(), 0);
    EXPECT_EQ(perguntas.filter("Execução interrompida").size(), 0);

    vaiPara(12);
    // Emptied so that the next check can't pass on the text of the first run.
    aoIniciar.clear();
    janela->btnExecutaClick();
    EXPECT_EQ(aoIniciar, "EX:1:run");
    QCoreApplication::processEvents();
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "OK");
    EXPECT_EQ(registros(), 0);
}

// The program's end at each moment of a run: while the model is built
// (before the thread), as the thread starts (its preparation, before its
// first message), in its steps and while it writes results. No model is
// left "EX", the flag and the record go, and a run that started leaves its
// model and the models it carried "TA".
TEST_F(RunLife, ATerminationAtAnyMomentLeavesTheRunAndItsCarriedModelsInterrupted)
{
    enum class Momento { Construcao, Preparacao, Passos, Resultados };
    // Only a stop during the build gives the old states back; from the start of the thread onwards
    // the carried models become "TA", while 25 and 7 never change.
    const struct {
        Momento momento;
        const char* estados;
    } casos[] = {
        {Momento::Construcao, "11:RP 21:RP 23:RP 25:RP 22:RP 24:RP 6:RP 7:RP"},
        {Momento::Preparacao, "11:TA 21:TA 23:TA 25:RP 22:TA 24:TA 6:TA 7:RP"},
        {Momento::Passos, "11:TA 21:TA 23:TA 25:RP 22:TA 24:TA 6:TA 7:RP"},
        {Momento::Resultados, "11:TA 21:TA 23:TA 25:RP 22:TA 24:TA 6:TA 7:RP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.momento));
        // The previous pass left "TA" in these rows, so every pass starts again from "RP".
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='RP' WHERE MDHID=11; UPDATE MODELOTRANSPORTE2DH SET "
            "MT2ESTADOEXECUCAO='RP'; UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='RP'; UPDATE MODGERACAOONDA SET "
            "MGOESTADOEXECUCAO='RP'; UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='RP'");
        // The termination closed the window; the same object is shown again for the next moment.
        if (!janela->isVisible())
            janela->show();
        janela->tblModelo().Requery();
        vaiPara(11);
        comResultados();
        bool encerrando = false;
        const auto termina = [&] {
            corvane::endOnTermination();
            // Read at once, because the request is cleared before the checks below.
            encerrando = corvane::terminationRequested();
        };
        // Setting it to null for the other moments also removes the hook left by the first pass,
        // which would end the program during their build.
        roteiro->aoCriar = c.momento == Momento::Construcao ? std::function<void()>(termina) : nullptr;
        continua("30", "60", "60", "60", "7200");
        if (c.momento == Momento::Preparacao) {
            ASSERT_TRUE(janela->Executando()) << "started, no message yet";
            // Inicia has been called but no message has arrived, so the window has to count the
            // run as started without having heard from it.
            termina();
        }
        if (c.momento == Momento::Passos || c.momento == Momento::Resultados) {
            ASSERT_TRUE(janela->Executando());
            corvane::sendMessage(janela.get(), ModelMessage::InicioExecucao);
            auto s = std::make_shared<TStatusModelo>();
            // Between the restart at 3600 s and the end at 7200 s, so the run is caught halfway.
            s->tempo = 5400;
            corvane::sendMessage(
                janela.get(), c.momento == Momento::Passos ? ModelMessage::Progresso : ModelMessage::ResultadoEspacial,
                s);
            termina();
        }
        // The request is global to the program; left set, it would reach the next pass and the
        // tests after this one.
        corvane::clearProgramEndRequest();
        EXPECT_TRUE(encerrando);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_FALSE(janela->Executando());
        EXPECT_EQ(janela->execucao(), nullptr) << "the run thread outlived the window";
        EXPECT_EQ(registros(), 0);
        EXPECT_EQ(estados(), c.estados);
    }
}

// A continuation whose build is refused, or which the program's end stops
// before its thread, leaves the model's end where its results are.
TEST_F(RunLife, AContinuationThatDoesNotStartKeepsTheModelsEnd)
{
    roteiro->criaOk = false;
    // Asks for an end of 10800 s, which a run that starts does store; here the base must keep
    // 7200, where the results stop.
    continua("30", "60", "60", "60", "10800");
    EXPECT_EQ(roteiro->iniciada, 0);
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO || ':' || MDHTEMPOFINALSIMULACAO FROM MODELOHIDRODINAMICO WHERE "
                    "MDHID=11"),
              "RP:7200.0");
    // The build succeeds this time, so that the program's end is the only thing that can stop the
    // run.
    roteiro->criaOk = true;
    roteiro->aoCriar = [] { corvane::endOnTermination(); };
    continua("30", "60", "60", "60", "10800");
    corvane::clearProgramEndRequest();
    // The same values as after the refused build: state and end time are both as they were before
    // the click.
    EXPECT_EQ(valor("SELECT MDHESTADOEXECUCAO || ':' || MDHTEMPOFINALSIMULACAO FROM MODELOHIDRODINAMICO WHERE "
                    "MDHID=11"),
              "RP:7200.0");
}
