// The wave-generation run on the recording engine: the step and the clock,
// the messages, cancelling, failures, restarts, the result folder, the
// marshalled engine arguments and the run lock.
#include "ClientDataSet.h"
#include "TAppControl.h"
#include "TFronteiraAbertaMGO.h"
#include "TFronteiraTerraMGO.h"
#include "TMalha.h"
#include "TVento.h"
#include "WaveFixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace ondatest;

namespace {

// Drives whole runs against an engine that only records its calls, so the tests can check what the
// model does around the engine. Each test writes a project base, builds a model and runs it, then
// compares three traces: the files in the result folder, the messages the window received and the
// counters and arguments in registro(). Most go through roda(); tests that need a hook, a restart
// or two models at once build and start the model themselves.
class WaveRun : public WaveFixture {
protected:
    // The time in the file name is padded with zeros, so sorting by name is also sorting by time,
    // and tests may index the list by step.
    QStringList arquivos() const
    {
        return QDir(resultados()).entryList({QStringLiteral("OND*.CDS")}, QDir::Files, QDir::Name);
    }
    std::unique_ptr<ModeloAberto> roda(double dtc = 0)
    {
        criaPastaResultados();
        auto m = constroi(std::nullopt, std::nullopt, dtc);
        m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
        // Building and configuring the model may post messages of their own; clearing here leaves
        // just those of Executa, so tests can compare the whole sequence and use fixed indices.
        window.received.clear();
        m->Executa();
        return m;
    }
};

TEST_F(WaveRun, WithoutAStepItStepsAtTheResultIntervalWritingOneFileEach)
{
    base();
    auto m = roda();
    EXPECT_TRUE(m->ExecutouSemErro());
    // roda() passes a step of 0, and the model falls back to the result interval of 3600 s. From 0
    // to 7200 s, both ends included, that makes three steps and three files.
    EXPECT_EQ(m->passoTempoModelo(), 3600);
    EXPECT_EQ(arquivos(), (QStringList{"OND00000000m000.CDS", "OND00003600m000.CDS", "OND00007200m000.CDS"}));
    EXPECT_EQ(registro().inic, 1);
    EXPECT_EQ(registro().gera, 3);
    EXPECT_EQ(registro().final, 1);
    EXPECT_EQ(mensagens(), (std::vector<int>{1058, 1041, 1070, 1074, 1070, 1074, 1031, 1070, 1074, 1056}));
    // Index 2 is the first 1070 and index 5 the second 1074 in the sequence above; a message added
    // or dropped before them shifts both.
    const modeltest::Received& inicio = window.received[2];
    EXPECT_EQ(inicio.status.msg, QStringLiteral("Executando o Modelo de Geração de Ondas"));
    EXPECT_EQ(inicio.lParam, 1);
    EXPECT_EQ(inicio.status.tempo, 0);
    EXPECT_EQ(window.received[5].status.tempo, 3600) << "1074 carries the step's time";
    EXPECT_FALSE(m->executando());

    // The file: one row per node, TEMPO empty, the fields in order.
    corvane::ClientDataSet f;
    f.loadFromFile(resultados() + QStringLiteral("/OND00003600m000.CDS"));
    ASSERT_EQ(f.fieldCount(), 11);
    ASSERT_EQ(static_cast<int>(f.rowCount()), numNos());
    for (std::size_t r = 0; r < f.rowCount(); ++r)
        EXPECT_TRUE(f.isNullAt(r, 0));
    EXPECT_DOUBLE_EQ(f.floatAt(4, 1), 500.0);             // FETCHV of node 5
    EXPECT_DOUBLE_EQ(f.floatAt(4, 2), 5.2);               // HSIG of node 5 at the second step
    EXPECT_DOUBLE_EQ(f.floatAt(4, 6), m->fangMedia()[4]); // DIRECAO: the wind's mean direction
    EXPECT_DOUBLE_EQ(f.floatAt(4, 7), 0.125);             // VELORBITAL
    EXPECT_DOUBLE_EQ(f.floatAt(4, 10), 30);               // SXY
}

TEST_F(WaveRun, TheEngineGetsTheModelsArraysInTheirPlaces)
{
    base();
    auto m = roda();
    // gerados keeps the arguments of the last GERAONDA call. The pointer comparisons prove that
    // the engine works directly on the model's arrays, without copies, so the model must stay
    // alive and must not resize them during a run.
    const OndaGeraondaArgs& a = registro().gerados;
    const TMalha& malha = *m->Malha;
    const TFronteiraAbertaMGO& fa = *m->FrontAberta();
    const TFronteiraTerraMGO& ft = *m->FrontTerra();
    EXPECT_EQ(a.NE, malha.NumElementos);
    // Each of the nx * ny cells counts once, and the cells in the nx - quads columns without
    // quadrilaterals count once more, being split in two.
    EXPECT_EQ(a.NE, nx * ny + (nx - quads) * ny);
    EXPECT_EQ(a.NN, numNos());
    EXPECT_EQ(a.NEFI, 2);
    EXPECT_EQ(a.NC, 1);
    EXPECT_EQ(a.NN1, fa.NN1);
    EXPECT_EQ(a.NN2, ft.NN2);
    EXPECT_EQ(a.NumNosCalculo, numNos());
    EXPECT_EQ(a.PistaRestritaFrontAberta, 0);
    EXPECT_EQ(a.Elementos, malha.Elementos.data());
    EXPECT_EQ(a.NBV1, fa.NBV1.data());
    EXPECT_EQ(a.NBV2, ft.NBV2.data());
    EXPECT_EQ(a.nn1c, ft.nn1c.data());
    EXPECT_EQ(a.nn2c, ft.nn2c.data());
    EXPECT_EQ(a.NOTerraAguaFA, fa.NOTerraAgua.data());
    EXPECT_EQ(a.NOTerraAguaFT, ft.NOTerraAgua.data());
    EXPECT_EQ(a.NosCalculo, m->fNosCalculo.data());
    EXPECT_EQ(a.MassaEspecificaAgua, 1025);
    EXPECT_EQ(a.MassaEspecificaAr, 1.2);
    EXPECT_EQ(a.Gravidade, 9.81);
    EXPECT_EQ(a.ViscAgua, 1.0E-6);
    EXPECT_EQ(a.PassoTempo, 3600);
    EXPECT_EQ(a.NivelMedio, 0.5);
    EXPECT_DOUBLE_EQ(a.DeltaP, 0.01 * ny * lado) << "a fraction of the shorter extent";
    EXPECT_EQ(a.DuracaoVento, 3600);
    EXPECT_EQ(a.Cw, 1.1);
    EXPECT_EQ(a.Folga, 250);
    EXPECT_EQ(a.VelMedia, m->vento()->velMedia().data());
    EXPECT_EQ(a.AngMedia, m->vento()->angMedia().data());
    EXPECT_EQ(a.X, malha.nos.X.data());
    EXPECT_EQ(a.Y, malha.nos.Y.data());
    EXPECT_EQ(a.H, malha.nos.Profundidade.data()) << "alone, the mesh depths";
    EXPECT_EQ(a.Rugosidade, malha.nos.Rugosidade.data());
    EXPECT_EQ(a.FETCHV, m->Campos().FETCHV.data());
    EXPECT_EQ(a.UBM, m->Campos().UBM.data());
    // No member of the model is compared with these two; the test asks only that the first exists
    // and that the second is a different buffer.
    EXPECT_NE(a.W1, nullptr);
    EXPECT_NE(a.W2, a.W1);
    EXPECT_EQ(a.SXX, m->Campos().SXX.data());
    EXPECT_EQ(a.SYY, m->Campos().SYY.data());
    EXPECT_EQ(a.SXY, m->Campos().SXY.data());
    EXPECT_DOUBLE_EQ(m->vento()->velMedia()[0], 10);

    // The set-up call must describe the same mesh as the generation call, so its arguments are
    // compared with those already checked above.
    const OndaInicgeraondaArgs& i = registro().ini;
    EXPECT_EQ(i.NE, a.NE);
    EXPECT_EQ(i.NN, a.NN);
    EXPECT_EQ(i.NC, 1);
    EXPECT_EQ(i.NN2, ft.NN2);
    EXPECT_EQ(i.Elementos, a.Elementos);
    EXPECT_EQ(i.NBV2, a.NBV2);
    EXPECT_EQ(i.nn1c, a.nn1c);
    EXPECT_EQ(i.nn2c, a.nn2c);
    EXPECT_EQ(i.X, a.X);
    EXPECT_EQ(i.Y, a.Y);
}

TEST_F(WaveRun, TimesAndTheClock)
{
    base();
    open();
    // An end before the model's start plus the wind duration becomes that sum.
    auto curto = constroi(std::nullopt, 1000.0);
    // The wind lasts 3600 s from a start at 0, so an end of 1000 is raised to 3600, while 5000
    // lies beyond the sum and stays. With no end given, the 7200 of the model row is used.
    EXPECT_EQ(curto->TempoFinalSimulacao(), 3600);
    EXPECT_EQ(constroi(std::nullopt, 5000.0)->TempoFinalSimulacao(), 5000);
    EXPECT_EQ(constroi()->TempoFinalSimulacao(), 7200);

    // Steps of 0.1 s are kept to the millisecond: eleven files up to 1 s.
    exec(QStringLiteral("UPDATE MODGERACAOONDA SET MGOINTTEMPORESULT=0.1, MGOTEMPOFINAL=1, MGOPASSOTEMPO=0.0001"));
    auto m = roda();
    const QStringList f = arquivos();
    // Both ends count, so 0.0, 0.1 and so on to 1.0 give eleven names. The size is asserted first
    // because f[3] below would be out of range on a shorter list.
    ASSERT_EQ(f.size(), 11);
    EXPECT_EQ(f.front(), QStringLiteral("OND00000000m000.CDS"));
    EXPECT_EQ(f[3], QStringLiteral("OND00000000m300.CDS"));
    // The name's seconds are those of the time plus 0.1 s: 0.9 s lands in "...1m900".
    EXPECT_TRUE(f.contains(QStringLiteral("OND00000001m900.CDS")));
    EXPECT_TRUE(f.contains(QStringLiteral("OND00000001m000.CDS")));
    // The clock stops one step past the end. The comparison is exact on purpose: adding 0.1 eleven
    // times in doubles gives 1.0999999999999999, so it holds only if the time is rounded at the
    // steps.
    EXPECT_EQ(m->Tempo(), 1.1);
}

TEST_F(WaveRun, ACancelDuringTheWindWritesNothingAndKeepsTheTime)
{
    base();
    criaPastaResultados();
    auto m = constroi();
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    int passos = 0;
    // The second 1070 belongs to the step at 3600 s and comes before that step's GERAONDA call.
    // Clearing the flag there must stop the run before the engine is called again, which is why
    // gera stays at 1 and only the file of time 0 exists.
    window.onMessage = [&](corvane::WindowMessage& msg) {
        if (msg.number() == 1070 && ++passos == 2)
            m->Setexecutando(false);
    };
    m->Executa();
    EXPECT_EQ(arquivos(), QStringList{"OND00000000m000.CDS"});
    EXPECT_EQ(registro().gera, 1);
    EXPECT_EQ(m->Tempo(), 3600);
    // A cancelled run is not a failed one: the error flag stays clear and the closing 1056 is
    // still sent.
    EXPECT_TRUE(m->ExecutouSemErro());
    EXPECT_EQ(mensagens().back(), 1056);
}

TEST_F(WaveRun, AFailingStepIsLoggedReportedAndStepsBack)
{
    base();
    registro().falhaNoPasso = 2;
    auto m = roda();
    EXPECT_FALSE(m->ExecutouSemErro());
    EXPECT_EQ(arquivos(), QStringList{"OND00000000m000.CDS"}) << "files already written stay";
    const modeltest::Received* r = ultima(1027);
    ASSERT_NE(r, nullptr);
    // The step at 3600 s failed, so the message and the clock go back to 0, the last time with a
    // written file. The log line checked below names 3600, the time of the failure itself.
    EXPECT_EQ(r->status.tempo, 0) << "one step back";
    EXPECT_EQ(r->lParam, 0);
    EXPECT_EQ(m->Tempo(), 0);
    EXPECT_EQ(registro().final, 0) << "the next set-up releases the engine's arrays";
    EXPECT_EQ(mensagens().back(), 1056);
    const QStringList log = AppControl->GetLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(
        log.last().endsWith(QStringLiteral("Tempo:    3600.0000 - Erro na execução do Modelo de Geração de "
                                           "Ondas: O motor onda devolveu o código 5 em GERAONDA. ")))
        << log.last().toStdString();
    // The lock went with the failed run: another run may start.
    registro().falhaNoPasso = 0;
    auto outro = roda();
    EXPECT_TRUE(outro->ExecutouSemErro());
}

TEST_F(WaveRun, ACoupledRestartResumesAtTheNextOutputButNeverPastTheEnd)
{
    base();
    criaPastaResultados();
    struct Case {
        double inicio, fim, esperado;
    };
    // Outputs fall every 3600 s. A start at 5000 moves on to 7200; a start at 3600, itself an
    // output time, also moves to 7200, because that output is already done; from 7300 the next
    // would be 10800, past the end, so the end of 7200 is used.
    for (const Case& c : {Case{5000, 7200, 7200}, Case{3600, 9000, 7200}, Case{7300, 7200, 7200}}) {
        auto m = constroi(c.inicio, c.fim, 0, true);
        m->Inicializa(true);
        EXPECT_EQ(m->TempoInicialSimulacao(), c.esperado) << c.inicio;
        EXPECT_EQ(m->Tempo(), c.esperado);
        m->Finaliza();
    }
    // Alone, a restart keeps its start.
    auto m = constroi(5000.0);
    m->Inicializa(true);
    EXPECT_EQ(m->Tempo(), 5000);
}

TEST_F(WaveRun, OnlyAResultFolderOneNameBelowResultadosIsEmptied)
{
    base();
    const QString sentinela = estudo() + QStringLiteral("/Resultados/guardar.txt");
    // Emptying "" or "." would wipe Resultados itself, ".." the whole study and "../Mapas" a
    // sibling folder. A nested path and a blank name are refused as well, since only a plain name
    // directly below Resultados is accepted.
    for (const char* pasta : {"", ".", "..", "../Mapas", "Ondas/sub", " "}) {
        SCOPED_TRACE(pasta);
        // Folders and files are made anew for each name, so every case starts with something to
        // lose, whatever the case before it did.
        QDir().mkpath(estudo() + QStringLiteral("/Resultados/Ondas/sub"));
        QDir().mkpath(estudo() + QStringLiteral("/Mapas"));
        for (const QString& f : {sentinela, estudo() + QStringLiteral("/Mapas/m.txt")}) {
            QFile arquivo(f);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        }
        exec(QStringLiteral("UPDATE MODGERACAOONDA SET MGODIRETORIO='%1'").arg(QLatin1String(pasta)));
        registro() = RegistroOnda{};
        auto m = constroi();
        window.received.clear();
        m->Executa();
        // A run refused before it starts reports 1026; a step that fails during the run reports
        // 1027.
        const modeltest::Received* r = ultima(1026);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->status.msg.contains(QStringLiteral("não é uma pasta dentro de Resultados")))
            << r->status.msg.toStdString();
        EXPECT_EQ(registro().inic, 0) << "the run does not start";
        EXPECT_FALSE(m->ExecutouSemErro());
        EXPECT_TRUE(QFileInfo::exists(sentinela));
        EXPECT_TRUE(QFileInfo::exists(estudo() + QStringLiteral("/Mapas/m.txt")));
    }
}

TEST_F(WaveRun, OneRunAtATimeHoldsTheEngine)
{
    base();
    criaPastaResultados();
    auto primeiro = constroi();
    primeiro->Inicializa(false);
    auto segundo = constroi();
    try {
        segundo->Inicializa(false);
        ADD_FAILURE() << "the second run started";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O motor onda está em uso por outra execução."));
    }
    // The refusal comes before the engine's set-up, so the arrays of the first run are not touched
    // by the second.
    EXPECT_EQ(registro().inic, 1);
    primeiro->Finaliza();
    segundo->Inicializa(false);
    EXPECT_EQ(registro().inic, 2);
    segundo.reset(); // a model released without Finaliza gives the engine back
    // One release came from the Finaliza of the first model and one from the destruction of the
    // second.
    EXPECT_EQ(registro().final, 2);
    // The temporary model dies at the end of this statement and takes its hold on the engine with
    // it.
    constroi()->Inicializa(false);
    EXPECT_EQ(registro().inic, 3);
}

} // namespace
