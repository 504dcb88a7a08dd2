// The wave-generation model coupled to a running hydrodynamic model through
// its registered builder: the hydrodynamic loop (on the fake Kelvra) builds
// TModGeracaoOnda beside itself, copies its wind, and steps it from its wave
// step thread on the recording onda engine.
#include "FakeChannelRun.h"
#include "GeracaoOndasAcoplada.h"
#include "WaveFixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// The thread of every GERAONDA call, beside what the recording engine keeps.
std::mutex travaThreads;
std::vector<std::thread::id> threadsGeraonda;

int32_t geraNaThread(CORVANE_PARAMS(ONDA_GERAONDA_ARGS))
{
    {
        const std::lock_guard<std::mutex> lock(travaThreads);
        threadsGeraonda.push_back(std::this_thread::get_id());
    }
    return ondatest::geraRegistrado(CORVANE_ARG_NAMES(ONDA_GERAONDA_ARGS));
}

// The channel (4 x 1 elements, steps of 60 s up to 1200 s) coupled to wave
// model 3 (step 60 s, wind duration 0.1 h) at nodes 1 and 2; both models
// have a uniform wind.
class WaveCoupledRun : public hidrotest::FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        ondatest::registro() = ondatest::RegistroOnda{};
        threadsGeraonda.clear();
        RegistraModGeracaoOnda();
        canal();
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHINCLUIEFEITOONDAS=1, MGOID=3"));
        exec(
            QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) VALUES (1,1,1,2), "
                           "(1,2,1,2)"));
        exec(QStringLiteral(
            "INSERT INTO MODGERACAOONDA (MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGOFILTROELEV,MGODIRETORIO,MGOPASSOTEMPO,"
            "MGOINTTEMPORESULT,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOTITULO,MGOVISCCINEMATICAAGUA,"
            "MGOFRONTABERCOMOPISTARESTRITA,MGONIVELMEDIO,MGODELTAPISTA,MGOFOLGA) VALUES (3,1,1,'NT',2,'Ondas',0.1,60,"
            "0,1200,'Ondas',1.0E-6,'0',0.5,0.01,250)"));
        for (const char* dono :
             {"MGOID) VALUES (11,0,0,0,600,0,0,2,10,0,1.1,1,7,3", "MDHID) VALUES (11,0,0,0,600,0,0,2,10,0,1.1,1,8,1"})
            exec(QStringLiteral("INSERT INTO VENTO (VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                                "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,"
                                "VENPOTENCIA,VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO,"
                                "VENID,%1)")
                     .arg(QLatin1String(dono)));
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados/Ondas")));
        fake.tables.onda = engines.onda;
        fake.tables.onda.INICGERAONDA = &ondatest::inicRegistrado;
        fake.tables.onda.GERAONDA = &geraNaThread;
        fake.tables.onda.FINALGERAONDA = &ondatest::finalRegistrado;
        engines.onda = fake.tables.onda;
    }
    void TearDown() override
    {
        DefineFabricaCoupledWaveGenerationModel({});
        FakeChannelRun::TearDown();
    }
    // The run in a worker thread, as the run thread does it, while this
    // (window) thread serves the status messages of both models' threads.
    std::unique_ptr<hidrotest::HidroAberto> executaEmThread()
    {
        auto h = constroi(true, false);
        EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        h->ConfiguraExecucao(false, hidrotest::ParametrosSolverDireto());
        window.received.clear();
        setModelEngines(&fake.tables);
        std::atomic<bool> fim{false};
        std::thread worker([&] {
            h->Executa();
            fim = true;
        });
        const bool terminou = modeltest::waitFor([&] { return fim.load(); }, 60000);
        worker.join();
        setModelEngines(&engines);
        EXPECT_TRUE(terminou);
        return h;
    }
};

// Wave step = dt: the set-up computes start, +dt, +2dt, then one wave step
// per hydrodynamic step after the second, each in a step thread.
TEST_F(WaveCoupledRun, WaveModelStepsInItsThread)
{
    const auto h = executaEmThread();
    ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    std::vector<int32_t> esperado{3, 0, 0};
    esperado.resize(21, 1);
    EXPECT_EQ(h->PassosThreadsOndas(), esperado);
    const ondatest::RegistroOnda& r = ondatest::registro();
    EXPECT_EQ(r.inic, 1);
    EXPECT_EQ(r.gera, 21);
    EXPECT_EQ(r.final, 1);
    EXPECT_EQ(r.ini.NN, numNos());
    ASSERT_EQ(threadsGeraonda.size(), 21u);
    for (const std::thread::id& t : threadsGeraonda)
        EXPECT_NE(t, std::this_thread::get_id());
    // Every wave step stored its result file.
    const QDir ondas(scratch.path(QStringLiteral("estudo/Resultados/Ondas")));
    EXPECT_GE(ondas.entryList(QDir::Files).size(), 21);
    // The run's end (the wave thread's own messages may come after it).
    EXPECT_EQ(window.count(1025), 1);
}

} // namespace
