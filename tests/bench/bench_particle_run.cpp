// A particle run of 1,000 steps with the real engine on a 20,000-element
// mesh (6-node triangles) carrying 100,000 particles: 10 sources release
// 100 particles each per step for the first 100 steps. Per step: the whole
// step (from one LADT call to the next), the engine's LADT alone and the
// current read alone, so the run's own work is what is left; and the cost of
// the 10th against the 1,000th step.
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
                           "0,6030,40,40,0,0.01,1000,100,'0',0,'0',0.001,0,'1',1,2,10)")
                .arg(f)
                .arg(500 + 400.0 * f));
    ProjectConnection().CommitTrans();
    for (double t = 0; t <= 64800 + 1e-9; t += 3600)
        modeltest::writeResultFile(base + QStringLiteral("/Resultados/hidro"), QStringLiteral("M"), t,
                                   modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                   std::vector<std::vector<double>>(kNos, {0.0, 0.05, 0.01}));
}

// The step's times: LADT's own, and the starts of the calls.
struct Tempos {
    std::vector<double> ladt;
    std::vector<Relogio::time_point> inicio;
};
Tempos* tempos = nullptr;

void ladtMedido(CORVANE_PARAMS(DRIFTAN_LADT_ARGS))
{
    const auto antes = Relogio::now();
    tempos->inicio.push_back(antes);
    ::LADT(CORVANE_ARG_NAMES(DRIFTAN_LADT_ARGS));
    tempos->ladt.push_back(std::chrono::duration<double, std::milli>(Relogio::now() - antes).count());
}

double ms(Relogio::time_point a, Relogio::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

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
    modelo.Executa();
    const double total = ms(inicio, Relogio::now());

    // The current read alone at the run's times.
    const TMalha& malha = modelo.malhaHidro();
    TCampoVelocidade cv(1, &malha, false, 0, 0, FaixaMedia, QVariant(), QVariant(), false);
    QString msg;
    const auto l0 = Relogio::now();
    for (int k = 0; k <= kPassos; ++k)
        cv.RecuperaCV(modelo, k * kDt, kDt, true, false, malha.nos.Z, malha.nos.Rugosidade, msg);
    const double leitura = ms(l0, Relogio::now()) / (kPassos + 1);

    const int n = static_cast<int>(t.ladt.size());
    std::printf("%d steps, %d particles at the end, run %.0f ms\n", n, modelo.fNumPartExistentes, total);
    if (n < kPassos)
        return 1;
    // Step k: from its LADT call to the next one (the last to the run's end).
    auto passo = [&](int k) { return ms(t.inicio[k - 1], k < n ? t.inicio[k] : Relogio::now()); };
    double soma = 0, somaLadt = 0;
    for (int k = 2; k < n; ++k) {
        soma += passo(k);
        somaLadt += t.ladt[k - 1];
    }
    const double mediaPasso = soma / (n - 2), mediaLadt = somaLadt / (n - 2);
    const double propria = mediaPasso - mediaLadt - leitura;
    std::printf(
        "per step: whole %.3f ms, LADT %.3f ms, current read %.3f ms, the run's own %.3f ms (%.1f %% of "
        "LADT)\n",
        mediaPasso, mediaLadt, leitura, propria, 100 * propria / mediaLadt);
    // Steps 10 and 1,000 outside LADT (10 steps from each, the current read
    // included: it costs the same at every step).
    auto fora = [&](int k0) {
        double s = 0;
        for (int k = k0; k < k0 + 10 && k < n; ++k)
            s += passo(k) - t.ladt[k - 1];
        return s / 10;
    };
    std::printf("outside LADT: steps 10-19 %.3f ms, steps 990-999 %.3f ms (%.2f x)\n", fora(10), fora(990),
                fora(990) / fora(10));
    // From step 100 on every particle is released: the same count early and late.
    std::printf("outside LADT, 100,000 particles: steps 110-119 %.3f ms, steps 990-999 %.3f ms (%.2f x)\n", fora(110),
                fora(990), fora(990) / fora(110));
    std::printf("LADT: step 10 %.3f ms, step 1000 %.3f ms\n", t.ladt[9], t.ladt[n - 1]);
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
