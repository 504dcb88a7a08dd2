// A 2DH run with a wave-generation model stepping beside it, on the
// ~20,000-node tidal channel of the hydrodynamic benchmark (800 × 6 nine-node
// quadrilaterals of 500 m, 20,813 nodes): 100 hydrodynamic steps of 60 s
// with the real Kelvra engine and its iterative solver, and the wave model (real onda engine) stepping
// every 600 s in a thread of its own started beside each hydrodynamic step
// and joined at the next, as the coupled loop does. Reported: the wall time
// of a hydrodynamic step, the wave model's time per wave step split into the
// engine call (GERAONDA), the "OND" file and the rest (wind means and the
// marshalling), its share of the hydrodynamic step, and how long the
// hydrodynamic thread waited for it at the joins.
//
// The wave model reports to no window here (the hydrodynamic thread is the
// window thread of this program, and it waits in the joins).
//
// Run by hand: bench_wave_coupled [elements along] [elements across].
#include "ChannelFixture.h"
#include "RunSupport.h"
#include "TModGeracaoOnda.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Relogio = std::chrono::steady_clock;
double segundos(Relogio::time_point t0)
{
    return std::chrono::duration<double>(Relogio::now() - t0).count();
}

constexpr double kPassoHidro = 60;
constexpr double kPassoOnda = 600;

TModGeracaoOnda* onda = nullptr;
const std::vector<double>* profundidades = nullptr;
std::thread passoOnda;
int passosHidro = 0, passosOnda = 0;
double passomhSeg = 0, esperaSeg = 0, geraondaSeg = 0, ondaSeg = 0;
Relogio::time_point primeiro, ultimo;

int32_t geraondaCronometrado(CORVANE_PARAMS(ONDA_GERAONDA_ARGS))
{
    const auto t0 = Relogio::now();
    const int32_t r = ::GERAONDA(CORVANE_ARG_NAMES(ONDA_GERAONDA_ARGS));
    geraondaSeg += segundos(t0);
    return r;
}

// The coupled loop around each hydrodynamic step: join the last wave step
// thread, start the next with this step's time as its target.
void passomhAcoplado(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS))
{
    const auto e0 = Relogio::now();
    if (passosHidro == 0)
        primeiro = e0;
    if (passoOnda.joinable())
        passoOnda.join();
    esperaSeg += segundos(e0);
    const double alvo = passosHidro == 0 ? onda->TempoInicialSimulacao() + 2 * kPassoOnda : passosHidro * kPassoHidro;
    ++passosHidro;
    passoOnda = std::thread([alvo] {
        while (alvo > onda->Tempo() - kPassoOnda) {
            const auto t0 = Relogio::now();
            onda->ExecutaUmPassoTempo(*profundidades);
            ondaSeg += segundos(t0);
            ++passosOnda;
        }
    });
    const auto t0 = Relogio::now();
    ::PASSOMH(CORVANE_ARG_NAMES(KELVRA_PASSOMH_ARGS));
    ultimo = Relogio::now();
    passomhSeg += std::chrono::duration<double>(ultimo - t0).count();
}

class Bancada : public hidrotest::ChannelFixture {
public:
    void TestBody() override {}
    void roda(int along, int across)
    {
        nx = along;
        ny = across;
        SetUp();
        canal(0.1);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=6000, MDHINTTEMPORESULTESP=3000"));
        exec(
            QStringLiteral("INSERT INTO MODGERACAOONDA (MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGOFILTROELEV,MGODIRETORIO,"
                           "MGOPASSOTEMPO,MGOINTTEMPORESULT,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOTITULO,"
                           "MGOVISCCINEMATICAAGUA,MGOFRONTABERCOMOPISTARESTRITA,MGONIVELMEDIO,MGODELTAPISTA,MGOFOLGA) "
                           "VALUES (1,1,1,'NT',2,'Ondas',1,600,0,6000,'Ondas',1.0E-6,'0',0,0.01,0)"));
        exec(
            QStringLiteral("INSERT INTO VENTO (VENID,MGOID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                           "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,VENPOTENCIA,"
                           "VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO) VALUES "
                           "(7,1,11,0,0,0,0,0,0,2,15,20,1,1)"));
        for (const char* pasta : {"estudo/Resultados/Canal", "estudo/Resultados/Ondas", "estudo/Rascunho"})
            QDir().mkpath(scratch.path(QString::fromLatin1(pasta)));
        auto h = constroi(true, false);
        if (h->codErro() != 0) {
            std::printf("hydrodynamic model not built: %d %s\n", h->codErro(), h->msgErro().toUtf8().constData());
            return;
        }
        TParamExecucaoMH p = hidrotest::ParametrosSolverDireto();
        p.ISOLVER = 2;
        h->ConfiguraExecucao(false, p);

        corvane::EngineBindings acoplado = engines;
        acoplado.kelvra.PASSOMH = &passomhAcoplado;
        acoplado.onda.INICGERAONDA = &::INICGERAONDA;
        acoplado.onda.GERAONDA = &geraondaCronometrado;
        acoplado.onda.FINALGERAONDA = &::FINALGERAONDA;
        setModelEngines(&acoplado);
        TModGeracaoOnda mgo(h.get(), nullptr, 1, false, 0.0, 6000.0, 0, true);
        mgo.Verifica(false, true);
        const auto i0 = Relogio::now();
        mgo.PreparaDiretorioResultados(false, mgo.TempoInicialSimulacao(), ModelMessage::TemposGuardadosMH);
        mgo.Inicializa(false);
        const double inicializaSeg = segundos(i0);
        const std::vector<double> H(numNos(), profundidade);
        onda = &mgo;
        profundidades = &H;

        h->Executa();
        if (passoOnda.joinable())
            passoOnda.join();
        mgo.Finaliza();
        setModelEngines(&engines);
        relata(inicializaSeg, mgo, H);
        TearDown();
    }

private:
    void relata(double inicializaSeg, TModGeracaoOnda& mgo, const std::vector<double>& H)
    {
        const double passosSeg = std::chrono::duration<double>(ultimo - primeiro).count();
        std::printf("channel %d x %d elements, %d nodes; %d hydrodynamic steps of %g s, %d wave steps of %g s\n", nx,
                    ny, numNos(), passosHidro, kPassoHidro, passosOnda, kPassoOnda);
        std::printf("hydrodynamic step: %.1f ms wall, of which PASSOMH %.1f ms\n", 1000 * passosSeg / passosHidro,
                    1000 * passomhSeg / passosHidro);
        // One OND file of the whole mesh, timed apart (new files, as in the run).
        const int vezes = 10;
        const auto t0 = Relogio::now();
        for (int k = 0; k < vezes; ++k)
            mgo.GuardaResultado(100000 + k, mgo.Campos().FETCHV, mgo.Campos().HSIG, mgo.Campos().TP, mgo.Campos().TWM,
                                mgo.Campos().TWMHRM, mgo.fangMedia(), mgo.Campos().UBM);
        const double arquivo = segundos(t0) / vezes;
        const double porPasso = ondaSeg / passosOnda, gera = geraondaSeg / passosOnda;
        std::printf("wave set-up (result folder, INICGERAONDA): %.1f ms\n", 1000 * inicializaSeg);
        std::printf("wave step: %.1f ms = GERAONDA %.1f ms + OND file %.1f ms + wind and marshalling %.1f ms\n",
                    1000 * porPasso, 1000 * gera, 1000 * arquivo, 1000 * (porPasso - gera - arquivo));
        const double ondaPorHidro = ondaSeg / passosHidro;
        std::printf(
            "wave work per hydrodynamic step: %.2f ms = %.1f %% of the hydrodynamic step "
            "(GERAONDA %.1f %%, OND file %.1f %%, the rest %.1f %%)\n",
            1000 * ondaPorHidro, 100 * ondaPorHidro / (passosSeg / passosHidro),
            100 * geraondaSeg / passosHidro / (passosSeg / passosHidro),
            100 * arquivo * passosOnda / passosHidro / (passosSeg / passosHidro),
            100 * (ondaSeg - geraondaSeg - arquivo * passosOnda) / passosHidro / (passosSeg / passosHidro));
        std::printf(
            "a wave step against a hydrodynamic step: %.0f %%; waited at the joins: %.2f ms per "
            "hydrodynamic step (%.1f %%)\n",
            100 * porPasso / (passosSeg / passosHidro), 1000 * esperaSeg / passosHidro, 100 * esperaSeg / passosSeg);
        double hmax = 0;
        for (double v : mgo.Campos().HSIG)
            hmax = std::max(hmax, v);
        std::printf("largest Hs %.3f m at the end (depth %.1f m)\n", hmax, H.empty() ? 0 : H[0]);
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    const int along = argc > 1 ? std::atoi(argv[1]) : 800;
    const int across = argc > 2 ? std::atoi(argv[2]) : 6;
    Bancada b;
    b.roda(along, across);
    return 0;
}
