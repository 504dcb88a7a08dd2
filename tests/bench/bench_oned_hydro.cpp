// A 1D hydrodynamic run of one day at 30 s on a 2,000-section network (an
// 800-section main reach from the open boundary to a bifurcation, two
// 600-section branches to upstream ends, 10-point compound profiles) stored
// in a project base: milliseconds per step of the whole model step, the
// share of PRADUNMC in it, and the cost of writing one M1D file.
#include "ModelEngines.h"
#include "ShellTestSupport.h"
#include "TKelvra1D.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
double gPradunSegundos = 0;
long gPradunChamadas = 0;

void PRADUNMCCronometrado(CORVANE_PARAMS(PRADUN_PRADUNMC_ARGS))
{
    const auto t0 = Clock::now();
    PRADUNMC(CORVANE_ARG_NAMES(PRADUN_PRADUNMC_ARGS));
    gPradunSegundos += std::chrono::duration<double>(Clock::now() - t0).count();
    ++gPradunChamadas;
}

QString num(double v)
{
    return QString::number(v, 'g', 15);
}

// The sections, profiles and links of the network, and the model row.
QString rede()
{
    QStringList s;
    s << "INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%BASE%')"
      << "INSERT INTO MALHA1D (M1DID, ESTID, M1DCONSTANTEDAGRAVIDADE) VALUES (10, 1, 9.81)"
      << "INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (10, 'TRECHO 1', 10)";
    auto secao = [&](int id, int tipo, double x) {
        s << QStringLiteral(
                 "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, "
                 "SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, 10, 'S%1', %2, %3, %2, 0, %2, 45)")
                 .arg(id)
                 .arg(num(x))
                 .arg(tipo);
        const double zb = 1e-4 * x;
        for (int k = 0; k < 10; ++k) {
            const double y = 5.0 * k, c = std::abs(y - 22.5);
            const double z = c < 12.5 ? zb - 3.0 * std::cos(c / 12.5 * 1.5707963) : zb + 0.05 * (c - 12.5);
            s << QStringLiteral(
                     "INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                     "VALUES (%1, %2, %3, 0.03)")
                     .arg(id)
                     .arg(num(y))
                     .arg(num(-z));
        }
    };
    auto liga = [&](int de, int para) {
        s << QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, 10, 10)")
                 .arg(de)
                 .arg(para);
    };
    for (int i = 1; i <= 800; ++i) {
        secao(i, i == 1 ? 1 : i == 800 ? 3 : 2, 100.0 * (i - 1));
        if (i > 1)
            liga(i - 1, i);
    }
    for (int b = 0; b < 2; ++b)
        for (int k = 1; k <= 600; ++k) {
            const int id = 800 + 600 * b + k;
            secao(id, k == 1 ? 7 : k == 600 ? 6 : 2, 79900.0 + 100.0 * k);
            liga(k == 1 ? 800 : id - 1, id);
        }
    s << "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, M1DID, "
         "PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1INTTEMPORESULT, MH1TIPOVAZAOLAT, MH1TIPOFRONTMONT, MH1TERMOFILTRO, "
         "MH1MODOFILTRO, MH1TIPOFRONTABERTA, MH1INTTEMPORESULTTEMP, MH1TIPOVALORCI, MH1FORCAFILTRO, "
         "MH1MODOFILTROVAZAO, MH1FORCAFILTROVAZAO, MH1TERMOFILTROVAZAO) VALUES (20, 'REDE', 1, 0, 86400, 30, 10, "
         "'rede', 'NT', 3600, 0, 0, 3, 'U', '1', 0, 0, 0.5, 'U', 0.5, 3)"
      << "INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 1.0, 0)"
      << "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 1400, 0, -10)"
      << "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 2000, 0, -10)";
    for (int id = 1; id <= 2000; ++id)
        s << QStringLiteral(
                 "INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, %1, "
                 "%2, 0)")
                 .arg(id)
                 .arg(num(1.0 + 1e-4 * (id <= 800 ? 100.0 * (id - 1) : 79900.0 + 100.0 * ((id - 801) % 600 + 1))));
    return s.join(QStringLiteral(";\n"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(file, QStringLiteral("BEGIN;") + rede().replace(QStringLiteral("%BASE%"), scratch.path()) +
                                 QStringLiteral(";COMMIT;"));
    corvane::EngineBindings e;
    e.pradun.PRADUNMC = &PRADUNMCCronometrado;
    e.pradun.PRADUNSTATUS = &::PRADUNSTATUS;
    e.pradun.LIBMEMPRADUN = &::LIBMEMPRADUN;
    e.pradun.AREAHID = &::AREAHID;
    e.pradun.PERIMHID = &::PERIMHID;
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    {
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
        const int passos = static_cast<int>(86400 / 30);
        const auto t1 = Clock::now();
        for (int i = 0; i < passos; ++i)
            m.ExecutaUmPassoTempo();
        const double run = std::chrono::duration<double>(Clock::now() - t1).count();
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
        std::printf("  PRADUNMC               %8.3f ms per call, %.1f %% of the step\n",
                    1e3 * gPradunSegundos / gPradunChamadas, 100.0 * gPradunSegundos / run);
        std::printf("  one M1D file           %8.3f ms\n", 1e3 * file1);
        std::printf("  final level at S1400   %8.4f m, discharge at S1 %.3f m3/s\n", m.EF()[1399], m.VAZFIL()[0]);
    }
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
