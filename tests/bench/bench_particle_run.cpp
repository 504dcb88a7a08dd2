// A particle run of 1,000 steps with the real engine on a 20,000-element
// mesh (6-node triangles) carrying 100,000 particles: 10 sources release
// 10,000 particles each at the first step, and none leave, so every step
// carries the same cloud. Per step: the whole step (from one LADT call to
// the next), the engine's LADT alone and the current read alone, so the
// run's own work is what is left; and the cost of the 10th against the
// 1,000th step. Wall-clock and this thread's CPU time (the latter leaves out
// the waits of a loaded machine).
#include "JanelaML.h"
#include "ModelEngines.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TCampoVelocidade.h"
#include "TDriftan.h"
#include "TMalha.h"
#include "TdmKqz.h"
#include "bench_particle_mesh.h"

#include "Driftan.h"
#include "Marquel.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace benchml;

constexpr int kPassos = 1000;
constexpr double kDt = 60;

using Relogio = std::chrono::steady_clock;

void escreveProjeto(const QString& base)
{
    ProjectConnection().BeginTrans();
    sql(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
    sql(
        QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE) VALUES "
                       "(1,1,9.81,0,-20)"));
    sql(
        QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID,MALID,ESTID,MDHESTADOEXECUCAO,MDHTEMPOINICIALSIMULACAO,"
                       "MDHTEMPOFINALSIMULACAO,MDHINTTEMPORESULTESP,MDHPASSOTEMPOSIMULACAO,MDHDIRETORIO,"
                       "MDHPERMEABILIDMEIOPOROSO,MDHNUMPONTOSVERTICAL,MDHTIPOFRONTEIRATERRA) VALUES "
                       "(1,1,1,'OK',0,64800,3600,60,'hidro',1,0,'1')"));
    sql(QStringLiteral(
        "INSERT INTO MODELOLAGRANGEANO (MTLID,ESTID,MALID,MDHID,MTLDIRETORIO,MTLTIPODETRANSPORTE,"
        "MTLCALCULACONCENTRACAO,MTLNUMSUBDIVISOES,MTLESCALADESVIOALEATORIO,MTLAMPLITUDEDESVIOALEATORIO,"
        "MTLPARAMDIFUSAOLONGITUDINAL,MTLPARAMDIFUSAOTRANSVERSAL,MTLCONCMINIMADETECTAVEL,MTLTIPOVELOCIDADE,"
        "MTLPASSOTEMPOLANCAMENTO,MTLINSTINICIALREGIAO,MTLINSTANTEFINALVELOCIDADE,MTLINTTEMPOIMPRNUVEM,"
        "MTLINTERVALOTEMPOCONCENTRACAO,MTLTEMPOINICIALNUVEM,MTLTEMPOINICIALCONCENTRACAO,MTLCICLOVELOCIDADE,"
        "MTLCONCPORFONTE,MTLTIPOCONDICIONAMENTO,MTLTRANSPCONDICIONADO,MTLGUARDASEDIMETACAO,MTLCONSIDADVMEIOPOROSO,"
        "MTLTIPODISTPARTICULA,MTLINCLUIAREASSECAS,MTLCALCULARADIACAOSOLAR,MTLINTTEMPOCAMPOPROX,MTLCICLOONDA,"
        "MTLLIMITE2ELIMPART,MTLDISTMAXX,MTLDISTMAXY) VALUES (1,1,1,1,'ML1','1','0',10,1,1,0.1,0.1,0.001,1,60,0,"
        "60000,6000,6000,0,0,'F','0','1','0','0',1,0,0,1,3600,'F',0.001,50,50)"));
    escreveMalha(10);
    for (int f = 1; f <= 10; ++f)
        sql(QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID,MALID,MTLID,FONNUMERO,FONCOORDENADAX,FONCOORDENADAY,"
                           "FONTEMPOINICIALLANCAMENTO,FONTEMPOFINALLANCAMENTO,FONDIMENSAOX,FONDIMENSAOY,FONANGULO,"
                           "FONVAZAO,FONCONCENTRACAOINICIAL,FONNUMEROPARTICULAS,FONTIPODEDECAIMENTO,"
                           "FONCONSTANTEDECAIMENTO,FONFORMAREGIAOFONTE,FONVALORCONDICIONANTE,FONVELSEDIMENTACAO,"
                           "FONUSAPROFLOCAL,FONPROFFONTE,FONESPESSURAFONTE,FONTOLERANCIA) VALUES (%1,1,1,%1,1000,%2,"
                           "0,90,40,40,0,0.01,1000,10000,'0',0,'0',0.001,0,'1',1,2,10)")
                .arg(f)
                .arg(500 + 350.0 * f));
    ProjectConnection().CommitTrans();
    for (double t = 0; t <= 64800 + 1e-9; t += 3600)
        modeltest::writeResultFile(base + QStringLiteral("/Resultados/hidro"), QStringLiteral("M"), t,
                                   modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                   std::vector<std::vector<double>>(kNos, {0.0, 0.05, 0.01}));
}

// CPU time of this thread, ms.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// The step's times, wall-clock and CPU: LADT's own, and the starts of the
// calls.
struct Tempos {
    std::vector<double> ladt, ladtCpu, inicioCpu;
    std::vector<Relogio::time_point> inicio;
};
Tempos* tempos = nullptr;

void ladtMedido(CORVANE_PARAMS(DRIFTAN_LADT_ARGS))
{
    const auto antes = Relogio::now();
    const double antesCpu = cpuMs();
    tempos->inicio.push_back(antes);
    tempos->inicioCpu.push_back(antesCpu);
    ::LADT(CORVANE_ARG_NAMES(DRIFTAN_LADT_ARGS));
    tempos->ladtCpu.push_back(cpuMs() - antesCpu);
    tempos->ladt.push_back(std::chrono::duration<double, std::milli>(Relogio::now() - antes).count());
}

double ms(Relogio::time_point a, Relogio::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The figures of one clock: step k's time from its LADT call to the next
// (the last to the run's end), LADT's time in it, the current read's time.
struct Relatorio {
    std::vector<double> passo, ladt;
    double leitura;
    void imprime(const char* relogio) const
    {
        const int n = static_cast<int>(passo.size());
        double soma = 0, somaLadt = 0;
        for (int k = 2; k < n; ++k) { // the first step reads the whole window
            soma += passo[k - 1];
            somaLadt += ladt[k - 1];
        }
        const double mediaPasso = soma / (n - 2), mediaLadt = somaLadt / (n - 2);
        const double propria = mediaPasso - mediaLadt - leitura;
        std::printf(
            "%s, per step: whole %.3f ms, LADT %.3f ms, current read %.3f ms, the run's own %.3f ms (%.1f %% of "
            "LADT)\n",
            relogio, mediaPasso, mediaLadt, leitura, propria, 100 * propria / mediaLadt);
        // Ten steps from k0 on: the whole steps and their part outside LADT
        // (the current read included: it costs the same at every step).
        // Steps 990-999 hold no output time (a cloud every 100 steps, the
        // last at step 1000 with the end of the run).
        auto media = [&](int k0, bool fora) {
            double s = 0;
            for (int k = k0; k < k0 + 10 && k <= n; ++k)
                s += passo[k - 1] - (fora ? ladt[k - 1] : 0.0);
            return s / 10;
        };
        std::printf(
            "%s, steps 10-19 against 990-999: whole %.3f ms, %.3f ms (%.2f x); outside LADT %.3f ms, %.3f ms "
            "(%.2f x)\n",
            relogio, media(10, false), media(990, false), media(990, false) / media(10, false), media(10, true),
            media(990, true), media(990, true) / media(10, true));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    const QString base = scratch.path(QStringLiteral("estudo"));
    shelltest::copyTemplate(file);
    Tempos t;
    tempos = &t;
    corvane::EngineBindings e;
    e.marquel.CALCEST = &::CALCEST;
    e.driftan.INILADT = &::INILADT;
    e.driftan.LADT = &ladtMedido;
    e.driftan.LIBMEMLAG = &::LIBMEMLAG;
    e.driftan.CALCULANPMMAXGRUPO = &::CALCULANPMMAXGRUPO;
    e.driftan.CAMPOPROX = &::CAMPOPROX;
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    escreveProjeto(base);

    particletest::JanelaML janela;
    TCriaML a;
    a.windowHnd = &janela;
    a.mtlid = 1;
    a.iraExecutar = true;
    TDriftan modelo(a);
    if (!modelo.isOK()) {
        std::printf("build failed: %s\n", qPrintable(modelo.falhaConstrucao()));
        return 1;
    }
    modelo.ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    const auto inicio = Relogio::now();
    const double inicioCpu = cpuMs();
    modelo.Executa();
    const auto fim = Relogio::now();
    const double fimCpu = cpuMs();
    const double total = ms(inicio, fim), totalCpu = fimCpu - inicioCpu;

    // The current read alone at the run's times.
    const TMalha& malha = modelo.malhaHidro();
    TCampoVelocidade cv(1, &malha, false, 0, 0, FaixaMedia, QVariant(), QVariant(), false);
    QString msg;
    const auto l0 = Relogio::now();
    const double l0Cpu = cpuMs();
    for (int k = 0; k <= kPassos; ++k)
        cv.RecuperaCV(modelo, k * kDt, kDt, true, false, malha.nos.Profundidade, malha.nos.Rugosidade, msg);
    const double leituraCpu = (cpuMs() - l0Cpu) / (kPassos + 1);
    const double leitura = ms(l0, Relogio::now()) / (kPassos + 1);

    const int n = static_cast<int>(t.ladt.size());
    std::printf("%d steps, %d particles at the end, run %.0f ms (CPU %.0f ms)\n", n, modelo.fNumPartExistentes, total,
                totalCpu);
    if (n < kPassos)
        return 1;
    Relatorio parede{{}, t.ladt, leitura}, cpu{{}, t.ladtCpu, leituraCpu};
    for (int k = 1; k <= n; ++k) {
        parede.passo.push_back(ms(t.inicio[k - 1], k < n ? t.inicio[k] : fim));
        cpu.passo.push_back((k < n ? t.inicioCpu[k] : fimCpu) - t.inicioCpu[k - 1]);
    }
    parede.imprime("wall-clock");
    cpu.imprime("CPU");
    std::printf("LADT: step 10 %.3f ms, step 1000 %.3f ms\n", t.ladt[9], t.ladt[n - 1]);
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
