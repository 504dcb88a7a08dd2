// A 1D hydrodynamic run of one day at 30 s on a 2,000-section network (an
// 800-section main reach from the open boundary to a bifurcation, two
// 600-section branches to upstream ends, 10-point compound profiles) stored
// in a project base: milliseconds per step of the whole model step, the
// share of PRADUNMC in it, and the cost of writing one M1D file.
#include "ModelEngines.h"
#include "ShellTestSupport.h"
#include "TKelvra1D.h"
#include "TdmKqz.h"
#include "bench_oned_network.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
// Running totals of the timed engine calls. They live at namespace scope because the engine is
// bound as a plain function pointer, which cannot carry state of its own.
double gPradunSegundos = 0;
long gPradunChamadas = 0;

// Stands in for PRADUNMC in the engine bindings. The parameter list comes from the same macro as
// the argument names passed on, so the wrapper forwards each argument unchanged and only adds the
// elapsed time and one call to the totals.
void PRADUNMCCronometrado(CORVANE_PARAMS(PRADUN_PRADUNMC_ARGS))
{
    const auto t0 = Clock::now();
    PRADUNMC(CORVANE_ARG_NAMES(PRADUN_PRADUNMC_ARGS));
    gPradunSegundos += std::chrono::duration<double>(Clock::now() - t0).count();
    ++gPradunChamadas;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(file, QStringLiteral("BEGIN;") +
                                 bench::rede().replace(QStringLiteral("%BASE%"), scratch.path()) +
                                 QStringLiteral(";COMMIT;"));
    corvane::EngineBindings e;
    // Only this entry goes through the timer; the other routines are bound directly and their time
    // counts as part of the model.
    e.pradun.PRADUNMC = &PRADUNMCCronometrado;
    e.pradun.PRADUNSTATUS = &::PRADUNSTATUS;
    e.pradun.LIBMEMPRADUN = &::LIBMEMPRADUN;
    e.pradun.AREAHID = &::AREAHID;
    e.pradun.PERIMHID = &::PERIMHID;
    // The bindings are handed over by address, so e has to outlive the model runs; it is a local
    // of main for that reason.
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    {
        // The inner block destroys the model before the project module is released below.
        const auto t0 = Clock::now();
        TKelvra1D m(nullptr, 20, false);
        m.Verifica(false);
        const double build = std::chrono::duration<double>(Clock::now() - t0).count();
        if (m.codErro() != 0) {
            std::printf("model check failed: %s\n", m.msgErro().toUtf8().constData());
            return 1;
        }
        m.ConfiguraExecucao(false, 1e-8, 1e-10, 0, 30, 0);
        m.Inicializa();
        // 86400 / 30 gives 2880 steps, the whole period of model 20.
        const int passos = static_cast<int>(86400 / 30);
        const auto t1 = Clock::now();
        for (int i = 0; i < passos; ++i)
            m.ExecutaUmPassoTempo();
        const double run = std::chrono::duration<double>(Clock::now() - t1).count();
        // One write is short, so each sample makes ten and the result is divided by ten. This runs
        // after the step time has been taken and does not add to it.
        const double file1 =
            bench::bestOf(5,
                          [&] {
                              for (int k = 0; k < 10; ++k)
                                  m.GravaResultadoEspacial(0, m.UF(), m.VAZFIL(), m.AHF(), m.RH(), m.EF());
                          }) /
            10;
        std::printf("1D hydrodynamic model, %d sections, %d steps of 30 s (24 M1D files):\n", m.Malha().NumSecoes(),
                    passos);
        std::printf("  build and checks       %8.1f ms\n", 1e3 * build);
        std::printf("  model step             %8.3f ms per step\n", 1e3 * run / passos);
        // The first figure is divided by calls and the second by the total step time. With 2880
        // calls taking 7.2 s of a 9 s run, it prints 2.5 ms per call and 80 %.
        std::printf("  PRADUNMC               %8.3f ms per call, %.1f %% of the step\n",
                    1e3 * gPradunSegundos / gPradunChamadas, 100.0 * gPradunSegundos / run);
        std::printf("  one M1D file           %8.3f ms\n", 1e3 * file1);
        // The arrays count from zero, so index 1399 is section 1400, the upstream end of the first
        // branch, and index 0 is the open boundary.
        std::printf("  final level at S1400   %8.4f m, discharge at S1 %.3f m3/s\n", m.EF()[1399], m.VAZFIL()[0]);
    }
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
