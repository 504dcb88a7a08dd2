// A 1D water-quality run of kind 1 with salinity and temperature (eleven
// substances) on the 2,000-section network, over two hours of stored 1D
// hydrodynamics: milliseconds per model step, split into the SORVELMC calls
// and the rest of the model (boundaries, hydrodynamic result reader, result
// files), and the cost of one MQU file.
#include "ModelEngines.h"
#include "SharedRoutines.h"
#include "ShellTestSupport.h"
#include "TModTransporte1D.h"
#include "TdmKqz.h"
#include "bench_oned_network.h"
#include "bench_timing.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
// Totals of the timed engine calls, shared between the wrapper and main, which clears them before
// the step loop.
double gSorvelSegundos = 0;
long gSorvelChamadas = 0;

// Bound in place of SORVELMC. It passes the arguments on unchanged, using the same macro for
// parameters and names, and adds the elapsed time and one call to the totals.
void SORVELMCCronometrado(CORVANE_PARAMS(SORVEL_SORVELMC_ARGS))
{
    const auto t0 = Clock::now();
    SORVELMC(CORVANE_ARG_NAMES(SORVEL_SORVELMC_ARGS));
    gSorvelSegundos += std::chrono::duration<double>(Clock::now() - t0).count();
    ++gSorvelChamadas;
}

// The transport model 30 on hydrodynamic model 20: 0 to 7200 s by 60 s, MQU
// every 600 s, a series at the open boundary, constants within their ranges.
QString transporte()
{
    QStringList s;
    // This changes the row that bench::rede() inserts, so the network's SQL has to run before this
    // text. It cuts the hydrodynamic run from 86400 s to 7200 s and its result interval from 3600
    // s to 600 s, which covers the transport period exactly.
    s << "UPDATE KELVRA1D SET MH1TEMPOFINAL=7200, MH1INTTEMPORESULT=600 WHERE MH1ID=20"
      << "INSERT INTO MODTRANSP1D (MT1ID, ESTID, M1DID, MH1ID, MT1TIPOMODELO, MT1TEMPOINICIAL, MT1TEMPOFINAL, "
         "MT1INTERVALOTEMPO, MT1DIRETORIO, MT1INTTEMPORESULTTESP, MT1INTTEMPORESULTTEMP, MT1NUMPECLETMAX, "
         "MT1MODOFILTRO, MT1TERMOFILTRO, MT1CTEDIFUSIVIDADEALFA, MT1MODODIFUSAOLONGITUDINAL, "
         "MT1TIPEQUACAODIFUSIDADE, MT1TIPOCALCSALINIDADE, MT1TIPOCALCTEMPERATURA, MT1LETEMPRADUMD, MT1VALORT90, "
         "MT1TAXAREAERACAO, MT1CALIBRATAXAREAERACAO, MT1COEFDESOXIGENACAO, MT1KDBO, MT1TAXANITRIFICACAO, MT1KNP, "
         "MT1TAXACRESFITO, MT1CONSTMEIASATN, MT1CONSTMEIASATP, MT1RAZAONITCLOROFILAMAX, MT1RAZAONITCLOROFILAMIN, "
         "MT1RAZAOFOSFOROCLOROFILAMAX, MT1RAZAOFOSFOROCLOROFILAMIN, MT1RADIACAOSOLAR, MT1UMIDADEAR, MT1ENERGIAESP, "
         "MT1TEMPARMAX, MT1TEMPARMIN, MT1FRACAODIANOITE, MT1OTIMOLUZ, MT1PERCNEBULOSIDADE) VALUES (30, 1, 10, 20, 1, "
         "0, 7200, 60, 'qual', 600, 600, 2, 'O', 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0.2, 0.2, 0.1, 0.1, 2, 25, 5, 10, 2, "
         "5, 0.5, 400, 70, 1, 28, 20, 0.5, 150, 30)";
    // Lower-limit columns, one per substance. The name of the upper-limit column is derived from
    // each, so an entry added here must contain MIN exactly once, and its MAX twin must exist in
    // the table.
    const char* minimos[] = {"MT1VALORMINCONC",
                             "MT1VALORMINCONCTEMP",
                             "MT1VALORMINCONCAMONIA",
                             "MT1VALORMINCONCNITRATO",
                             "MT1VALORMINCONCZOOPLANCTON",
                             "MT1VALORMINCONCNITROGENIOORG",
                             "MT1VALORMINCONCFOSFOROINORG",
                             "MT1VALORMINCONCFOSFOROORG",
                             "MT1VALORMINCONCDBO",
                             "MT1VALORMINCONCOD",
                             "MT1VALORMINCONCCLOROFILA"};
    for (const char* m : minimos) {
        QString maximo = QString::fromLatin1(m);
        // replace() changes every occurrence. MT1VALORMINCONCOD becomes MT1VALORMAXCONCOD, and the
        // pair is then set to the range 0 to 1000.
        maximo.replace(QStringLiteral("MIN"), QStringLiteral("MAX"));
        s << QStringLiteral("UPDATE MODTRANSP1D SET %1=0, %2=1000 WHERE MT1ID=30").arg(QString::fromLatin1(m), maximo);
    }
    // An UPDATE on model 30, so it has to follow the INSERT that creates the row.
    s << "UPDATE MODTRANSP1D SET MT1COEFMINERALIFOSFORO=0.04, MT1FRACAOPORGDISSOLVIDO=0.5, "
         "MT1FRACMORTERESPFITOPRFOSORG=0.5, MT1COEFMINERALINITROGENIO=0.04, MT1FRACAONORGDISSOLV=0.5, "
         "MT1FRACAOMORTERESPFITONITORG=0.5, MT1FRACAODBODISSOLVIDO=0.5, MT1DEMANDAO2SEDIMENTO=1, "
         "MT1TXMORTENPREDZOO=0.1, MT1TAXAPREDFITO=1, MT1OTIMOLUZ=150, MT1TAXAPREDACAOZOOSOBREFITO=10, "
         "MT1EFICPREDZOOSOBREFITO=0.6, MT1PERDAZOOPORPREDACAO=0.05, MT1TAXAPERDAFITOPORRESPEXCRE=0.1, "
         "MT1TAXAPERDAZOOPORRESPEXCRE=0.05, MT1RELCARBONOCLORFILA=50 WHERE MT1ID=30";
    // One row for each section id of bench::rede(), with the same values everywhere. The two
    // section counts must be kept equal.
    for (int id = 1; id <= 2000; ++id)
        s << QStringLiteral(
                 "INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC, CI1CONCOD, CI1CONCDBO, CI1CONCAMONIA, "
                 "CI1CONCNITRATO, CI1CONCFOSFORG, CI1CONCFOSFINORG, CI1CONCNITROGORG, CI1CONCZOOPLANCTON, "
                 "CI1CONCCLOROFILA, CI1CONCTEMPERATURA, CI1CONCCARBORG) VALUES (30, %1, 5, 8, 3, 0.1, 0.2, 0.3, 0.4, "
                 "0.5, 0.6, 0.7, 20, 1)")
                 .arg(id);
    // The series interval of 600 s set here goes with the number of steps inserted below.
    s << "INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB, FR1INTERVALOTEMPO) VALUES (30, 1, 1, 600)"
      << "INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1CONCOD, CT1CONCTEMPERATURA, "
         "CT1TIPODISTRIBACOPLAMENTO) VALUES (1, 30, 1, 0, 8, 20, 0)";
    // Thirteen values 600 s apart span 12 * 600 = 7200 s, the full run. They repeat as 31, 32, 30,
    // well above the initial CI1CONC of 5, so the open boundary keeps bringing in a different
    // concentration.
    for (int k = 1; k <= 13; ++k)
        s << QStringLiteral(
                 "INSERT INTO CONDFRONTSORVELVARTEMPO (SE1ID, MT1ID, FR1TIPO, CFVPASSOTEMPO, CFVVALOR) "
                 "VALUES (1, 30, 1, %1, %2)")
                 .arg(k)
                 .arg(30 + k % 3);
    return s.join(QStringLiteral(";\n"));
}

} // namespace

// Runs the hydrodynamic model to leave stored results, then checks and steps the transport model
// over them. The step time is split by subtracting the time spent inside SORVELMC, and a failed
// model check ends the program with 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    // The semicolon between the two texts is needed because bench::rede() ends without one.
    // Network and transport rows go in under one transaction, network first.
    shelltest::execRaw(file, QStringLiteral("BEGIN;") +
                                 bench::rede().replace(QStringLiteral("%BASE%"), scratch.path()) + QStringLiteral(";") +
                                 transporte() + QStringLiteral(";COMMIT;"));
    corvane::EngineBindings e;
    // The hydrodynamic routines are bound directly, since that run only prepares input and is not
    // timed.
    e.pradun.PRADUNMC = &::PRADUNMC;
    e.pradun.PRADUNSTATUS = &::PRADUNSTATUS;
    e.pradun.LIBMEMPRADUN = &::LIBMEMPRADUN;
    e.pradun.AREAHID = &::AREAHID;
    e.pradun.PERIMHID = &::PERIMHID;
    e.sorvel.SORVELMC = &SORVELMCCronometrado;
    e.sorvel.LIBMEMSORVEL = &::LIBMEMSORVEL;
    // The bindings are passed by address, so e must stay alive for both model runs.
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    {
        // The hydrodynamic model lives only in this block and is destroyed before the transport
        // model is built.
        TKelvra1D h(nullptr, 20, false);
        h.ConfiguraExecucao(false, 1e-8, 1e-10, 0, 30, 0);
        h.Executa();
    }
    // bench::rede() inserts model 20 with state 'NT'. The state is set to 'OK' here, after the run
    // and before the transport model is checked against it.
    ExecutaSQL(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='OK' WHERE MH1ID=20"));
    {
        // The build figure covers the constructor and the full check, but not Inicializa.
        const auto t0 = Clock::now();
        TModTransporte1D m(nullptr, nullptr, 30, false);
        m.Verifica(true);
        const double build = std::chrono::duration<double>(Clock::now() - t0).count();
        if (m.codErro() != 0) {
            std::printf("model check failed (%d): %s\n", m.codErro(), m.msgErro().toUtf8().constData());
            return 1;
        }
        m.ConfiguraExecucao(false, 1e-8, 1e-10, 30, 0);
        m.Inicializa();
        // 7200 / 60 gives 120 steps, matching the period and interval stored for model 30.
        const int passos = 7200 / 60;
        // Cleared after Inicializa, so the totals cover the same span as the run time below.
        // Otherwise engine calls made earlier could enter the share and the subtraction.
        gSorvelSegundos = 0;
        gSorvelChamadas = 0;
        const auto t1 = Clock::now();
        // The model is asked before each step whether it is still running, so no step is requested
        // after it has ended.
        for (int i = 0; i < passos && m.executando(); ++i)
            m.ExecutaUmPassoTempo();
        const double run = std::chrono::duration<double>(Clock::now() - t1).count();
        // Timed after the run has been measured, so these extra files do not count as model time.
        const double mqu = bench::bestOf(5, [&] { m.GuardaResultadoEspacial(0); });
        std::printf("1D water-quality model, kind 1, %zu substances, %d sections, %d steps of 60 s (12 MQU files):\n",
                    m.ISubst().size(), m.NumSecoes(), passos);
        std::printf("  build and checks       %8.1f ms\n", 1e3 * build);
        std::printf("  model step             %8.3f ms per step\n", 1e3 * run / passos);
        std::printf("  SORVELMC               %8.3f ms per step (%ld calls), %.1f %% of the step\n",
                    1e3 * gSorvelSegundos / passos, gSorvelChamadas, 100.0 * gSorvelSegundos / run);
        // What is left after the engine calls. If 120 steps take 12 s and SORVELMC 9 s of that,
        // the lines read 100 ms per step, 75 ms and 75 % in the engine, and 25 ms here.
        std::printf("  model without engine   %8.3f ms per step (boundaries, result reader, files)\n",
                    1e3 * (run - gSorvelSegundos) / passos);
        std::printf("  one MQU file           %8.3f ms\n", 1e3 * mqu);
    }
    // The module is released while the engines are still bound, and only then is the binding
    // withdrawn, before e goes out of scope.
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
