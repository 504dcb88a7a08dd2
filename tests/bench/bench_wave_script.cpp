// The coupled wave script with the real Swelkin library: a script of R rows
// (default 24, one propagation model, the wave changing row by row) on an
// N x N GPO (default 400 x 400, 10 m spacing, one subdivision) over a plane
// beach, with K coupled nodes (default 10,000) of a fake hydrodynamic model.
// Reports seconds per row, the share inside the library, and the rest
// (depth and current grids, coupled-node transfer, files).
//
//   bench_wave_script [rows] [N] [nodes]
#include "FakeMH.h"
#include "PropagationFixture.h"
#include "TRoteiroMPO.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using relogio = std::chrono::steady_clock;
double segundosSwelkin = 0;
long chamadasFdcalc = 0;

// Each export timed around the real one.
#define CRONO(nome, LISTA)                                                            \
    void nome##Cronometrado(CORVANE_PARAMS(LISTA))                                    \
    {                                                                                 \
        const auto t = relogio::now();                                                \
        ::nome(CORVANE_ARG_NAMES(LISTA));                                             \
        segundosSwelkin += std::chrono::duration<double>(relogio::now() - t).count(); \
    }
CRONO(INREF, SWELKIN_INREF_ARGS)
CRONO(INWAVE, SWELKIN_INWAVE_ARGS)
CRONO(INIMODEL, SWELKIN_INIMODEL_ARGS)
CRONO(GRID, SWELKIN_GRID_ARGS)
CRONO(GRID2, SWELKIN_GRID2_ARGS)
CRONO(CON, SWELKIN_CON_ARGS)
CRONO(FDCALC, SWELKIN_FDCALC_ARGS)
#undef CRONO

class Banco : public wavetest::PropagationFixture {
public:
    void TestBody() override {}
    using PropagationFixture::base;
    using PropagationFixture::escreveModelo;
    using PropagationFixture::exec;
    using PropagationFixture::open;
    using PropagationFixture::rascunho;
    using PropagationFixture::resultados;
    using PropagationFixture::SetUp;
    using PropagationFixture::TearDown;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int linhas = argc > 1 ? std::atoi(argv[1]) : 24;
    const int N = argc > 2 ? std::atoi(argv[2]) : 400;
    const int K = argc > 3 ? std::atoi(argv[3]) : 10000;
    const double lado = 10.0 * (N - 1);

    corvane::EngineBindings t = modeltest::linkedEngines();
#define LIGA(nome) t.swelkin.nome = &::nome;
    SWELKIN_EXPORTS(LIGA)
#undef LIGA
    t.swelkin.INREF = &INREFCronometrado;
    t.swelkin.INWAVE = &INWAVECronometrado;
    t.swelkin.INIMODEL = &INIMODELCronometrado;
    t.swelkin.GRID = &GRIDCronometrado;
    t.swelkin.GRID2 = &GRID2Cronometrado;
    t.swelkin.CON = &CONCronometrado;
    t.swelkin.FDCALC = [](CORVANE_PARAMS(SWELKIN_FDCALC_ARGS)) {
        ++chamadasFdcalc;
        FDCALCCronometrado(CORVANE_ARG_NAMES(SWELKIN_FDCALC_ARGS));
    };

    Banco b;
    b.SetUp();
    setModelEngines(&t);
    QDir().mkpath(b.rascunho());
    QDir().mkpath(b.resultados());
    const QString L = QString::number(lado);
    b.exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(b.base()));
    b.escreveModelo({{"RDFNUMDIVXGRADE", QString::number(N)},
                     {"RDFNUMDIVYGRADE", QString::number(N)},
                     {"RDFCOMPLTC", L},
                     {"RDFCOMPLIO", L},
                     {"RDFNUMDIVINTY", "1"},
                     {"RDFPOSICAOXORIGEM", "0"},
                     {"RDFPOSICAOYORIGEM", "0"},
                     {"RDFLINHAFINALLTC", QString::number(N)},
                     {"RDFLINHAFINALLIO", QString::number(N)},
                     {"RDFMINXGRADEPROF", "-100"},
                     {"RDFMAXXGRADEPROF", QString::number(lado + 100)},
                     {"RDFMINYGRADEPROF", "-100"},
                     {"RDFMAXYGRADEPROF", QString::number(lado + 100)},
                     {"RDFNUMDIVXGRADEPROF", QString::number(N / 2)},
                     {"RDFNUMDIVYGRADEPROF", QString::number(N / 2)},
                     {"RDFNIVELDOMAR", "0"},
                     {"RDFKAP", "0.78"}});
    QStringList pontos;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            const double x = -100 + i * (lado + 200) / 10, y = -100 + j * (lado + 200) / 10;
            pontos << QStringLiteral("(1,%1,%2,%3)").arg(x).arg(y).arg(30 - 25 * x / lado, 0, 'f', 4);
        }
    b.exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
           pontos.join(','));
    b.exec(
        QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA,RCFNIVELMARE,"
                       "RCFVARIACAODENSIDADE,RCFFATORESPALHAMENTO) VALUES (11,1,8,0,0,1)"));
    b.exec(QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES (11,0.5,180)"));
    QStringList roteiro;
    for (int r = 0; r < linhas; ++r)
        roteiro
            << QStringLiteral("(7,1,%1,%2,%3,0,%4)").arg(3600 * r).arg(0.3 + 0.02 * r).arg(6 + r % 5).arg(170 + r % 20);
    b.exec(QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH (MDHID,RDFID,POHTEMPOFINAL,POHAMPLITUDE,POHPERIODO,"
                          "POHNIVELMARE,POHAZIMUTE) VALUES ") +
           roteiro.join(','));
    wavetest::FakeMH mh(K);
    const int lado2 = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(K))));
    QStringList nos;
    for (int n = 0; n < K; ++n) {
        mh.X[n] = lado * (0.5 + 0.45 * ((n % lado2) / static_cast<double>(lado2)));
        mh.Y[n] = lado * (0.05 + 0.9 * ((n / lado2) / static_cast<double>(lado2)));
        mh.H[n] = 30 - 25 * mh.X[n] / lado;
        nos << QStringLiteral("(1,%1,7,1)").arg(n + 1);
    }
    b.exec(QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID,NONUMERO,MDHID,NOATIPO) VALUES ") + nos.join(','));
    b.open();

    TRoteiroMPO r(mh, 0);
    const auto t0 = relogio::now();
    r.Inicializa(mh, 0, mh.H);
    const double inicio = std::chrono::duration<double>(relogio::now() - t0).count();
    const double swelkinInicio = segundosSwelkin;
    segundosSwelkin = 0;
    TCamposRoteiroMPO c;
    const auto t1 = relogio::now();
    for (int k = 2; k < linhas; ++k)
        r.Recupera(mh, 3600.0 * k, mh.H, c);
    const double resto = std::chrono::duration<double>(relogio::now() - t1).count();
    const int passos = std::max(linhas - 2, 1);
    std::printf("script of %d rows, %d x %d GPO, %d coupled nodes\n", linhas, N, N, K);
    std::printf("first two rows (grids made): %.3f s, %.1f %% in Swelkin\n", inicio, 100 * swelkinInicio / inicio);
    std::printf("later rows: %.3f s per row, %.1f %% in Swelkin, %.1f %% grids, transfer and files\n", resto / passos,
                100 * segundosSwelkin / resto, 100 * (1 - segundosSwelkin / resto));
    std::printf("row steps marched: %ld (of %d per row)\n", chamadasFdcalc, N - 1);
    b.TearDown();
    return 0;
}
