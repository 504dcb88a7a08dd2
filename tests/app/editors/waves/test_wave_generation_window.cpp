// The wave-generation window on the editors' mesh: a model made, verified and
// run through the window (the onda engine linked in), its result times
// listed and shown as a table; the questions of the checks; the window as
// the hydrodynamic window opens it for its coupled model, and the end of a
// hydrodynamic run relayed to it.
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "ExecucaoModelo.h"
#include "JanelasAcopladas.h"
#include "LinkedMarquel.h"
#include "MeshEngines.h"
#include "ModelMessages.h"
#include "OndasFixture.h"
#include "PaginaParametrosMGO.h"
#include "PaginaResultadosMGO.h"
#include "PaginaVentoMGO.h"
#include "PlainButtons.h"
#include "ProgramaCorvane.h"
#include "ShellState.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmResultado.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>

namespace {

using editortest::Caixas;

// A run the test drives by hand: built as told, started, cancelled.
class ExecucaoRoteirizada : public TExecucaoModelo {
public:
    // The flag belongs to the test and is only pointed to, so it must outlive the window that owns
    // this run.
    explicit ExecucaoRoteirizada(bool* cancelada) : cancelada_(cancelada) {}
    bool Cria(const TCriaModelo&) override { return true; }
    // Starts no thread, so no end message comes by itself: the run lasts until the test sends
    // FimExecucaoOndas.
    void Inicia() override {}
    void Cancel() override { *cancelada_ = true; }
    // Separate from the window's own Executando(), which is true from the start of the run until
    // its end message even though this answers false.
    bool executando() const override { return false; }
    void Segura(bool) override {}

private:
    bool* cancelada_;
};

// Gives each test a base with one wave-generation model, key 5 on mesh 1 in state "NT", and a
// draft folder in the scratch area. Tests drive the window through its buttons and messages, then
// compare what it shows with what the base holds.
class JanelaGeracao : public ondastest::ProjetoOndas {
protected:
    // The argument %1 fills MGOPASSOTEMPO, which holds the wind duration in hours; the spacing of
    // the results is MGOINTTEMPORESULT. From 0 to 7200 s every 3600 s gives the three result times
    // 0, 3600 and 7200 that the run test expects.
    void preencheOndas() override
    {
        // Model 5: two hours, a step of one hour, a uniform 10 m/s wind from the
        // open side.
        exec(QStringLiteral(
                 "INSERT INTO MODGERACAOONDA "
                 "(MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGOFILTROELEV,MGODIRETORIO,MGOPASSOTEMPO,"
                 "MGOINTTEMPORESULT,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOTITULO,MGOVISCCINEMATICAAGUA,"
                 "MGOFRONTABERCOMOPISTARESTRITA,MGONIVELMEDIO,MGODELTAPISTA,MGOFOLGA) VALUES (5,1,1,'NT',2,'Ondas5',%1,"
                 "3600,0,7200,'Vento oeste',1.0E-6,'0',0.5,0.01,0)")
                 .arg(duracaoHoras));
        exec(
            QStringLiteral("INSERT INTO VENTO (VENID,MGOID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                           "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,VENPOTENCIA,"
                           "VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO) VALUES (7,5,11,0,"
                           "0,0,600,0,0,2,10,0,1,1)"));
    }
    // The base fixture is set up before scratch is used, and the draft folder is created here so
    // that it exists before a window can start a run.
    void SetUp() override
    {
        ProjetoOndas::SetUp();
        setDiretorioRascunho(scratch.path(QStringLiteral("rascunho")));
        QDir().mkpath(DiretorioRascunho());
    }

    // Reads the state from the base and not from the window, so a test sees what was really
    // stored: "NT" unverified, "VE" verified, "EX" running, "OK" finished, "CA" cancelled, "TA"
    // ended by the program's termination.
    QString estadoGravado(int mgoid) const
    {
        return ValorSql(ProjectConnection(),
                        QStringLiteral("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA WHERE MGOID=:ID"),
                        {{QStringLiteral("ID"), mgoid}})
            .toString();
    }

    // Used only when the row of model 5 is inserted. A test that needs another duration on the
    // stored row updates MGOPASSOTEMPO itself, as the 30-hour case does.
    double duracaoHoras = 1;
};

// The steps build on each other: the run writes the files, the middle file is damaged and put
// back, the table is shown, a new run is declined, and the results are removed last.
TEST_F(JanelaGeracao, AModelRunAloneEndsOkWithItsResultTimesListedAndShownAsATable)
{
    Caixas caixas;
    TfrmGeracaoOndas janela;
    janela.show();
    ASSERT_EQ(janela.IdModelo(), 5);
    EXPECT_TRUE(janela.windowTitle().contains(QStringLiteral("MGO - Modelos Geração de Ondas")));
    janela.btnExecuta->click();
    // The engine runs apart from the click, so the test waits until the end message has cleared
    // the window's flag. On failure the texts of the message boxes are printed, as they tell why
    // the run did not start or end.
    ASSERT_TRUE(espera([&] { return !janela.Executando(); })) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(estadoGravado(5), QStringLiteral("OK")) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(janela.txtEstadoExecucao->text().isEmpty(), false);
    EXPECT_EQ(janela.paginaProgresso.gauge->value(), janela.paginaProgresso.gauge->maximum());
    EXPECT_EQ(janela.boknavegacao->currentWidget(), janela.tabFimExecucao);

    // The times listed are those of the files written, one per step.
    const QString pasta = base + QStringLiteral("Resultados/Ondas5/");
    const std::vector<double> esperados = TemposOND(pasta);
    ASSERT_EQ(esperados, (std::vector<double>{0, 3600, 7200}));
    EXPECT_EQ(janela.temposResultado(), esperados);
    auto* pagina = janela.paginaResultados();
    EXPECT_EQ(pagina->lstTempos->count(), 3);

    // Read again from the folder when the model becomes current again.
    pagina->releTempos();
    EXPECT_EQ(janela.temposResultado(), esperados);

    // A field cut short as a killed run leaves it (the empty table) ends the
    // list before its time, named in one message however often the list is
    // read again.
    const QString meio = pasta + NomeArquivoOND(3600);
    // An intact copy is kept in memory before the file is overwritten, so that the same file can
    // be written back below.
    corvane::ClientDataSet inteiro;
    inteiro.loadFromFile(meio);
    {
        corvane::ClientDataSet vazio;
        vazio.loadFromFile(meio);
        vazio.emptyDataSet();
        vazio.saveToFile(meio);
    }
    caixas.textos.clear();
    pagina->releTempos();
    pagina->releTempos();
    // The damaged file is the one for 3600, so only 0 remains: the list stops at the first bad
    // file, and 7200 is left out although its own file is whole.
    EXPECT_EQ(janela.temposResultado(), std::vector<double>{0});
    ASSERT_EQ(caixas.textos.size(), 1) << caixas.textos.join(" | ").toStdString();
    EXPECT_TRUE(caixas.textos[0].contains(
        QStringLiteral("OND00003600m000.CDS tem 0 linhas e o modelo precisa de 15 (uma por nó da malha)")))
        << caixas.textos[0].toStdString();
    inteiro.saveToFile(meio);
    pagina->releTempos();
    EXPECT_EQ(janela.temposResultado(), esperados);
    // Still the one message from before: reading the mended file adds none.
    EXPECT_EQ(caixas.textos.size(), 1);

    // Row 2 is the last of the three times, 7200 s; the table works on the selected row.
    pagina->lstTempos->setCurrentRow(2);
    // The results stay readable while the inputs are locked.
    EXPECT_TRUE(pagina->btnMostraTabela->isEnabled());
    pagina->btnMostraTabela->click();
    TfrmResultado* r = TfrmResultado::Instancia();
    EXPECT_TRUE(r->isVisible());
    ASSERT_NE(r->modelo(), nullptr);
    EXPECT_EQ(r->modelo()->rowCount(), 15) << "one row per node";
    EXPECT_EQ(r->tipoVisao(), 10);
    r->hide();
    // "Executa..." again asks before the results go; No keeps them.
    caixas.textos.clear();
    // The answers are set before the click because the question is asked and answered within it.
    caixas.respostas = {mrNo};
    janela.btnExecuta->click();
    EXPECT_EQ(caixas.textos, QStringList{"Os resultados existentes serão perdidos. Deseja continuar?"});
    EXPECT_FALSE(janela.Executando());
    EXPECT_EQ(estadoGravado(5), QStringLiteral("OK"));
    EXPECT_EQ(TemposOND(pasta), esperados);
    // A model with results is read only until they are removed.
    EXPECT_FALSE(janela.Editavel());
    caixas.respostas = {mrYes};
    // This navigator button removes the results after the Yes: the files go, the list empties and
    // the state falls back to "NT", which makes the model editable again.
    janela.navegador->UserButton(1)->Btn()->click();
    EXPECT_EQ(estadoGravado(5), QStringLiteral("NT"));
    EXPECT_TRUE(janela.Editavel());
    EXPECT_TRUE(TemposOND(pasta).empty());
    EXPECT_TRUE(janela.temposResultado().empty());
}

TEST_F(JanelaGeracao, VisualizarMalhaShowsTheModelsMeshReadOnly)
{
    Caixas caixas;
    // The engines are a program-wide setting, so they are set before the mesh view opens and put
    // back to null at the end, leaving nothing for the tests that follow.
    setMeshEngines(&meshtest::linkedMarquel());
    TfrmGeracaoOndas janela;
    janela.show();
    ASSERT_EQ(janela.IdMalha(), 1);
    ASSERT_TRUE(janela.btnVisualizar->isVisibleTo(&janela));
    janela.btnVisualizar->click();
    meshview::TfrmVisualizaMalha& vista = meshview::TfrmVisualizaMalha::Instancia();
    EXPECT_TRUE(vista.isVisible()) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(vista.MalhaID, 1);
    vista.close();
    setMeshEngines(nullptr);
}

TEST_F(JanelaGeracao, VerificationGivesVeOrStopsAtTheQuestionOfALongWindDuration)
{
    {
        // The inner block ends this window and its message boxes before the row is changed
        // directly in the base; the second window then loads the new values when it opens.
        Caixas caixas;
        TfrmGeracaoOndas janela;
        janela.show();
        janela.btnVerificar->click();
        EXPECT_EQ(estadoGravado(5), QStringLiteral("VE")) << caixas.textos.join(" | ").toStdString();
        ASSERT_FALSE(caixas.textos.isEmpty());
        EXPECT_EQ(caixas.textos.last(), QStringLiteral("Os dados foram verificados e estão consistentes."));
        // An edit of the record asks for a new verification.
        janela.tblModelo().Edit();
        janela.tblModelo().FieldByName(QStringLiteral("MGONIVELMEDIO")).setValue(0.6);
        janela.tblModelo().Post();
        EXPECT_EQ(estadoGravado(5), QStringLiteral("NT"));
        janela.close();
    }
    // 30 hours is above the 24-hour limit that raises the question. It is 108000 s, so with the
    // final time of 200000 s set next the wind still ends within the simulated period.
    exec(QStringLiteral("UPDATE MODGERACAOONDA SET MGOPASSOTEMPO=30 WHERE MGOID=5"));
    exec(QStringLiteral("UPDATE MODGERACAOONDA SET MGOTEMPOFINAL=200000 WHERE MGOID=5"));
    Caixas caixas;
    caixas.respostas = {mrNo};
    TfrmGeracaoOndas janela;
    janela.show();
    janela.btnVerificar->click();
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_EQ(caixas.textos.first(), QStringLiteral("A duração do vento definida é maior que 24 horas. Confirma?"));
    EXPECT_EQ(caixas.textos.size(), 1) << "no message after the No";
    // The user goes on editing at the field the question named.
    EXPECT_EQ(estadoGravado(5), QStringLiteral("NT"));
    EXPECT_TRUE(janela.Editavel());
    EXPECT_EQ(janela.focusWidget(), janela.findChild<QWidget*>(QStringLiteral("txtDuracaoVento")));
}

TEST_F(JanelaGeracao, ARunInProgressRefusesTheCloseAndACancelledRunEndsCa)
{
    Caixas caixas;
    bool cancelada = false;
    TfrmGeracaoOndas janela;
    // The factory must be set before "Executa..." is clicked, since the run object is made during
    // that click.
    janela.fabricaExecucao = [&] { return std::make_unique<ExecucaoRoteirizada>(&cancelada); };
    janela.show();
    janela.btnExecuta->click();
    ASSERT_TRUE(janela.Executando());
    EXPECT_EQ(estadoGravado(5), QStringLiteral("EX"));
    EXPECT_FALSE(janela.Editavel());
    janela.close();
    EXPECT_TRUE(janela.isVisible()) << "the close is refused while the run goes on";

    janela.paginaProgresso.btnCancela->click();
    EXPECT_TRUE(cancelada);
    // The model ends its loop and reports the end.
    corvane::sendMessage(&janela, ModelMessage::FimExecucaoOndas, std::make_shared<TStatusModelo>());
    EXPECT_FALSE(janela.Executando());
    EXPECT_EQ(estadoGravado(5), QStringLiteral("CA"));
    janela.close();
    EXPECT_FALSE(janela.isVisible());
}

// A run whose thread ends as soon as it starts: "EX", the flag and the
// run's record were there when the thread started, and its end is what
// stays. Then the program's end at each moment of a run (the model's build
// in the window thread, the thread's preparation, its steps, its results):
// no "EX" left behind, no flag nor record, a started run "TA".
TEST_F(JanelaGeracao, ARunEndsOnItsThreadsMessagesAndATerminationAtAnyMomentLeavesNoRunningModel)
{
    // A run with one hook in Cria and one in Inicia, so a test can act at these exact moments,
    // both inside the click on "Executa...". An empty hook is skipped.
    class Ganchos : public TExecucaoModelo {
    public:
        std::function<void()> aoCriar, aoIniciar;
        bool Cria(const TCriaModelo&) override
        {
            if (aoCriar)
                aoCriar();
            return true;
        }
        void Inicia() override
        {
            if (aoIniciar)
                aoIniciar();
        }
        void Cancel() override {}
        bool executando() const override { return false; }
        void Segura(bool) override {}
    };
    // Counts the live-run records of the whole base: 1 while the run is on, 0 once it has ended.
    const auto registros = [] {
        return ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM EXECUCAOVIVA")).toInt();
    };
    {
        Caixas caixas;
        TfrmGeracaoOndas janela;
        QString aoIniciar;
        janela.fabricaExecucao = [&] {
            auto g = std::make_unique<Ganchos>();
            // Takes a snapshot at the thread's start. "EX:1:run" means the state, the record and
            // the window's flag were all set before Inicia was called, so an end that arrives at
            // once finds them there to clear.
            g->aoIniciar = [&] {
                aoIniciar =
                    estadoGravado(5) + ":" + QString::number(registros()) + (janela.Executando() ? ":run" : ":idle");
                // Posted, not sent: the message waits in the queue until processEvents below,
                // after Inicia and the click have returned, as a message from a real thread would.
                corvane::postMessage(&janela, ModelMessage::FimExecucaoOndas, std::make_shared<TStatusModelo>());
            };
            return g;
        };
        janela.show();
        janela.btnExecuta->click();
        EXPECT_EQ(aoIniciar, QStringLiteral("EX:1:run"));
        QCoreApplication::processEvents();
        EXPECT_EQ(estadoGravado(5), QStringLiteral("OK")) << caixas.textos.join(" | ").toStdString();
        EXPECT_FALSE(janela.Executando());
        EXPECT_EQ(registros(), 0);
    }
    enum class Momento { Construcao, Preparacao, Passos, Resultados };
    // A termination during the build comes before the run has started, so the model goes back to
    // "NT"; at the three later moments the run had started and ends as "TA".
    for (const auto& [momento, estado] : {std::pair{Momento::Construcao, "NT"},
                                          {Momento::Preparacao, "TA"},
                                          {Momento::Passos, "TA"},
                                          {Momento::Resultados, "TA"}}) {
        SCOPED_TRACE(static_cast<int>(momento));
        // The previous pass may have left "TA", so each pass starts again from "NT".
        exec(QStringLiteral("UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO='NT' WHERE MGOID=5"));
        Caixas caixas;
        TfrmGeracaoOndas janela;
        bool encerrando = false;
        // The request is read right after it is made, because it is cleared below before the
        // checks. The closure refers to this pass's encerrando, so it must not be called after the
        // pass ends.
        const auto termina = [&] {
            corvane::endOnTermination();
            encerrando = corvane::terminationRequested();
        };
        // The copy m is needed because momento is a structured binding, which a lambda could not
        // capture before C++20.
        janela.fabricaExecucao = [&, m = momento] {
            auto g = std::make_unique<Ganchos>();
            if (m == Momento::Construcao)
                g->aoCriar = termina;
            return g;
        };
        janela.show();
        janela.btnExecuta->click();
        // For the build case the termination has already happened inside the click, and there is
        // no run left to send messages to. Preparation sends no message; the other two each send
        // theirs before the end.
        if (momento != Momento::Construcao) {
            ASSERT_TRUE(janela.Executando());
            auto s = std::make_shared<TStatusModelo>();
            s->tempo = 3600;
            if (momento == Momento::Passos)
                corvane::sendMessage(&janela, ModelMessage::ProgressoGeraOndas, s);
            if (momento == Momento::Resultados)
                corvane::sendMessage(&janela, ModelMessage::ResultadoGeraOndas, s);
            termina();
        }
        // The request is program-wide: left standing, it would carry over into the next pass and
        // the tests after it.
        corvane::clearProgramEndRequest();
        EXPECT_TRUE(encerrando);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_FALSE(janela.Executando());
        EXPECT_EQ(janela.execucao(), nullptr);
        EXPECT_EQ(registros(), 0);
        EXPECT_EQ(estadoGravado(5), QLatin1String(estado));
    }
}

TEST_F(JanelaGeracao, ANewModelMadeFromTheHydrodynamicWindowGivesItsKeyOrNone)
{
    Caixas caixas;
    TfrmGeracaoOndas janela;
    // Cancelled: no model.
    QTimer::singleShot(0, &janela, [&] {
        EXPECT_EQ(janela.tblModelo().State(), dsInsert);
        EXPECT_EQ(janela.IdMalha(), 1);
        janela.tblModelo().Cancel();
        janela.close();
    });
    // With the insert cancelled there is no key to give, so 0 comes back and the base still holds
    // just model 5.
    EXPECT_EQ(janela.EditaMH(false, 0, 1, 0, 10, 20, nullptr), 0);
    const int antes = ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM MODGERACAOONDA")).toInt();
    EXPECT_EQ(antes, 1);

    // Posted: the new key, its wind row laid.
    int nova = 0;
    QTimer::singleShot(0, &janela, [&] {
        auto& t = janela.tblModelo();
        t.FieldByName(QStringLiteral("MGOTITULO")).setValue(QStringLiteral("Nova"));
        t.FieldByName(QStringLiteral("MGOTEMPOFINAL")).setValue(7200.0);
        t.FieldByName(QStringLiteral("MGOPASSOTEMPO")).setValue(1.0);
        t.FieldByName(QStringLiteral("MGOINTTEMPORESULT")).setValue(3600.0);
        t.Post();
        nova = janela.IdModelo();
        janela.close();
    });
    const int devolvida = janela.EditaMH(false, 0, 1, 0, 10, 20, nullptr);
    EXPECT_GT(nova, 5);
    EXPECT_EQ(devolvida, nova);
    EXPECT_EQ(ValorSql(ProjectConnection(), QStringLiteral("SELECT MALID FROM MODGERACAOONDA WHERE MGOID=:ID"),
                       {{QStringLiteral("ID"), nova}})
                  .toInt(),
              1);
    EXPECT_EQ(ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM VENTO WHERE MGOID=:ID"),
                       {{QStringLiteral("ID"), nova}})
                  .toInt(),
              1);
    // The folder name was not filled in above; it is derived from the new key, so key 6 would give
    // "MGO6".
    EXPECT_EQ(ValorSql(ProjectConnection(), QStringLiteral("SELECT MGODIRETORIO FROM MODGERACAOONDA WHERE MGOID=:ID"),
                       {{QStringLiteral("ID"), nova}})
                  .toString(),
              QStringLiteral("MGO%1").arg(nova));

    // An existing model opens on its row and gives its key back.
    QTimer::singleShot(0, &janela, [&] {
        EXPECT_EQ(janela.IdModelo(), 5);
        janela.close();
    });
    EXPECT_EQ(janela.EditaMH(false, 5, 1, 0, 10, 20, nullptr), 5);
}

TEST_F(JanelaGeracao, DuringAHydrodynamicRunTheWindowShowsAtOnceAndTakesTheRelayedEnd)
{
    Caixas caixas;
    auto* janela = new TfrmGeracaoOndas;
    QPointer<TfrmGeracaoOndas> viva(janela);
    // The window closes itself at the relayed end and is then shown again for a run alone, so
    // closing must not delete it; the test deletes it at the end.
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    // With true, for a hydrodynamic run in progress, the call returns at once with the window left
    // open, so no timer is needed here.
    EXPECT_EQ(janela->EditaMH(true, 5, 1, 3, 10, 20, nullptr), 5);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->Executando());
    EXPECT_FALSE(janela->Editavel()) << "read only while the hydrodynamic model runs";
    EXPECT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::GeracaoOndas), janela);

    // Relayed progress becomes the window's own; a step adds its time.
    auto passo = std::make_shared<TStatusModelo>();
    passo->tempo = 3600;
    passo->msg = QStringLiteral("Executando o Modelo de Geração de Ondas");
    corvane::sendMessage(janela, ModelMessage::ProgressoRepassado, passo);
    EXPECT_EQ(janela->paginaProgresso.lblExecutando->text(), passo->msg);
    corvane::sendMessage(janela, ModelMessage::ResultadoGeraOndas, passo);
    // The time comes from the message itself: no run has written files here, so only 3600 is
    // listed, without the 0 before it.
    EXPECT_EQ(janela->temposResultado(), (std::vector<double>{3600}));

    // 1053, 1056, then the posted 1062: the state written, the window closed.
    std::vector<JanelaAcoplada> semJanela;
    // The callback receives the kinds of coupled window that had no window to take the end; wave
    // generation must not be among them.
    JanelasAcopladas::instancia().relayFim(QStringLiteral("OK"), std::make_shared<TStatusModelo>(), false,
                                           [&](JanelaAcoplada t) { semJanela.push_back(t); });
    EXPECT_EQ(std::count(semJanela.begin(), semJanela.end(), JanelaAcoplada::GeracaoOndas), 0);
    EXPECT_EQ(estadoGravado(5), QStringLiteral("OK"));
    EXPECT_FALSE(janela->Executando());
    // The state and the flag change during the relay, but the close comes from a posted message,
    // so it has to be waited for.
    ASSERT_TRUE(espera([&] { return !janela->isVisible(); }, 5000));

    // A run alone afterwards ends with its own state, not the relayed one.
    bool cancelada = false;
    janela->fabricaExecucao = [&] { return std::make_unique<ExecucaoRoteirizada>(&cancelada); };
    janela->show();
    janela->btnExecuta->click();
    ASSERT_TRUE(janela->Executando());
    janela->paginaProgresso.btnCancela->click();
    corvane::sendMessage(janela, ModelMessage::FimExecucaoOndas, std::make_shared<TStatusModelo>());
    // The relayed "OK" must not linger: this cancelled run has to store its own "CA".
    EXPECT_EQ(estadoGravado(5), QStringLiteral("CA"));
    janela->close();
    delete janela;
}

TEST_F(JanelaGeracao, TheClassCancelClearsOnlyTheRunningFlag)
{
    // No window: nothing happens.
    ASSERT_EQ(TfrmGeracaoOndas::instancia(), nullptr);
    TfrmGeracaoOndas::CancelaExecucaoAcoplada();
    Caixas caixas;
    TfrmGeracaoOndas janela;
    janela.EditaMH(true, 5, 1, 3, 0, 0, nullptr);
    ASSERT_TRUE(janela.Executando());
    TfrmGeracaoOndas::CancelaExecucaoAcoplada();
    EXPECT_FALSE(janela.Executando());
    EXPECT_TRUE(janela.isVisible());
    // The stored state is still the "NT" of the inserted row: this cancel writes neither "CA" nor
    // anything else to the base.
    EXPECT_EQ(estadoGravado(5), QStringLiteral("NT"));
    janela.close();
}

} // namespace
