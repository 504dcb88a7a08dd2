// Building a particle model's inputs on a 20,000-element mesh (6-node
// triangles): the mesh, 100 sources with their checks, 10 regions of 1,000
// elements with the engine's particle count, and the near field of 10
// outfalls over 1,000 times with the real plume model, split into the
// current read, the engine calls and the rest. Then the whole model's build
// and verification on that mesh (40,401 nodes: the engine numbers only the
// elements and the boundary nodes in 16 bits).
#include "JanelaML.h"
#include "ModelEngines.h"
#include "ModeloTeste.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TDriftan.h"
#include "TFonteLagrangeano.h"
#include "TModCampoProximo.h"
#include "TRegiaoLagrangeano.h"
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

namespace {

using namespace benchml;

double ms(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// CPU time of this thread, ms: on a loaded machine the time spent waiting
// for the core is left out.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// The study, the hydrodynamic and particle model rows and the mesh of
// nx × ny squares with 100 sources, 10 regions of 1,000 elements and 10
// outfalls spread over it.
void escreveProjeto(const QString& base, int nx = kNx, int ny = kNy)
{
    ProjectConnection().BeginTrans();
    sql(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
    sql(
        QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE) VALUES "
                       "(1,1,9.81,0,-20)"));
    sql(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID,MALID,ESTID) VALUES (1,1,1)"));
    sql(QStringLiteral("INSERT INTO MODELOLAGRANGEANO (MTLID,ESTID,MDHID) VALUES (1,1,1)"));
    escreveMalha(30, nx, ny);
    const double escala = nx / 100.0;
    for (int f = 1; f <= 100; ++f)
        sql(QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID,MTLID,FONNUMERO,FONCOORDENADAX,FONCOORDENADAY,"
                           "FONTEMPOINICIALLANCAMENTO,FONTEMPOFINALLANCAMENTO,FONDIMENSAOX,FONDIMENSAOY,FONANGULO,"
                           "FONVAZAO,FONCONCENTRACAOINICIAL,FONNUMEROPARTICULAS,FONTIPODEDECAIMENTO,"
                           "FONCONSTANTEDECAIMENTO,FONVALORCONDICIONANTE,FONUSAPROFLOCAL,FONPROFFONTE,"
                           "FONESPESSURAFONTE) VALUES (%1,1,%1,%2,%3,0,36000,20,10,30,0.01,1000,10,'1',3600,0.001,'1',"
                           "1,2)")
                .arg(f)
                .arg(100 + 45.0 * f * escala)
                .arg(100 + 40.0 * (f % 100)));
    for (int r = 1; r <= 10; ++r) {
        sql(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID,MTLID,REGNUMERO,REGTIPODEDECAIMENTO,"
                           "REGVALORCONDICIONANTE) VALUES (%1,1,%1,'0',0.001)")
                .arg(r));
        for (int k = 1; k <= 1000; ++k)
            sql(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML VALUES (%1,1,%2)").arg(r).arg((r - 1) * 1000 + k));
    }
    for (int k = 1; k <= 10; ++k) {
        sql(QStringLiteral(
                "INSERT INTO EMISSARIO (EMIID,MTLID,EMINOME,EMIPROFUNDIDADE,EMINUMPARTICULAS,EMICONTAMINANTE,"
                "EMIDIAMETROORIF,EMIESPACAMENTOORIF,EMICOORDXINICIAL,EMICOORDYINICIAL,EMICOORDXFINAL,EMICOORDYFINAL,"
                "EMITIPOVAZAO,EMIVAZAO,EMITIPOCONC,EMICONCENTRACAO,EMITIPOPROFSECCHI,EMIPROFSECCHIPLUMA,"
                "EMIPROFSECCHIMAR,EMIDENSIDADEINICEFLU,EMIORIFICIOPORDIF,EMIQTDDIFUSORES,EMIVALORT90,EMITIPOT90,"
                "EMIT90LIMITANTE,EMITIPOTEMPSAL,EMIANGINCLFUNDO) VALUES (%1,1,'E%1',20,5,'1',0.1,2,%2,2000,%3,2000,"
                "'1',1.5,'1',1e6,'1',2,3,1000,4,10,7200,'1',10,'1',45)")
                .arg(k)
                .arg(400.0 * k)
                .arg(400.0 * k + 200));
        for (int d = 0; d < 3; ++d)
            sql(QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO VALUES (%1,%2,%3,35,%4)")
                    .arg(k)
                    .arg(k * 10 + d)
                    .arg(d * 15)
                    .arg(20 - d));
    }
    ProjectConnection().CommitTrans();
}

// The plume model's own time inside the near field, ms.
double tempoMotor = 0;

void campoproxMedido(CORVANE_PARAMS(DRIFTAN_CAMPOPROX_ARGS))
{
    const auto antes = std::chrono::steady_clock::now();
    ::CAMPOPROX(CORVANE_ARG_NAMES(DRIFTAN_CAMPOPROX_ARGS));
    tempoMotor += ms(antes);
}

// The current reader of the near field with its file reads timed (the
// thread's CPU time, ms).
double tempoArquivos = 0;

class LeitorMedido : public TCampoVelocidade {
public:
    using TCampoVelocidade::TCampoVelocidade;
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override
    {
        const double antes = cpuMs();
        const bool ok = TCampoVelocidade::LeArquivoResultado(qry, tempo, Valor, msgErro);
        tempoArquivos += cpuMs() - antes;
        return ok;
    }
};

class ModeloMedido : public particletest::ModeloTeste {
public:
    using ModeloTeste::ModeloTeste;
    std::unique_ptr<TCampoVelocidade> leitorCampoProximo() const override
    {
        return std::make_unique<LeitorMedido>(fonteCorrente, false, 0, 0, FaixaMedia, false);
    }
};

TFonteCampoVelocidade correnteArmazenada(const QString& base, double fim, int nos = kNos)
{
    TLinhaFonte l;
    l.estadoExecucao = QStringLiteral("OK");
    l.diretorioBase = base;
    l.diretorioModelo = QStringLiteral("hidro");
    l.tempoFinal = fim;
    l.intResultEspacial = 3600;
    l.numNos = nos;
    l.numColunas = 9;
    for (double t = 0; t <= fim + 1e-9; t += 3600)
        modeltest::writeResultFile(base + QStringLiteral("/Resultados/hidro"), QStringLiteral("M"), t,
                                   modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                   std::vector<std::vector<double>>(nos, {0.2, 0.3, 0.1}));
    TFonteCampoVelocidade f;
    f.linha = l;
    return f;
}

// The whole model on the open project: its row, the hydrodynamic model and
// mesh, every input, then the checks of a run (questions answered yes);
// best of three.
void modeloInteiro(particletest::JanelaML& janela, const QString& malha)
{
    sql(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='OK',MDHTEMPOINICIALSIMULACAO=0,"
                       "MDHTEMPOFINALSIMULACAO=36000,MDHINTTEMPORESULTESP=3600,MDHPASSOTEMPOSIMULACAO=60,"
                       "MDHDIRETORIO='hidro',MDHPERMEABILIDMEIOPOROSO=1,MDHNUMPONTOSVERTICAL=0,"
                       "MDHTIPOFRONTEIRATERRA='1',MDHDATAINICIALMODELO='2020-01-01 00:00:00'"));
    sql(QStringLiteral(
        "UPDATE MODELOLAGRANGEANO SET MALID=1,MTLDIRETORIO='ML1',MTLTIPODETRANSPORTE='1',"
        "MTLCALCULACONCENTRACAO='0',MTLNUMSUBDIVISOES=10,MTLESCALADESVIOALEATORIO=1,MTLAMPLITUDEDESVIOALEATORIO=1,"
        "MTLPARAMDIFUSAOLONGITUDINAL=1,MTLPARAMDIFUSAOTRANSVERSAL=1,MTLCONCMINIMADETECTAVEL=0.001,"
        "MTLTIPOVELOCIDADE=1,MTLPASSOTEMPOLANCAMENTO=60,MTLINSTINICIALREGIAO=0,MTLINSTANTEFINALVELOCIDADE=35964,"
        "MTLINTTEMPOIMPRNUVEM=600,MTLINTERVALOTEMPOCONCENTRACAO=600,MTLTEMPOINICIALNUVEM=0,"
        "MTLTEMPOINICIALCONCENTRACAO=0,MTLDISTMAXX=5,MTLDISTMAXY=5,MTLCICLOVELOCIDADE='F',MTLCONCPORFONTE='0',"
        "MTLTIPOCONDICIONAMENTO='1',MTLTRANSPCONDICIONADO='0',MTLGUARDASEDIMETACAO='0',MTLCONSIDADVMEIOPOROSO=1,"
        "MTLTIPODISTPARTICULA=0,MTLINCLUIAREASSECAS=0,MTLCALCULARADIACAOSOLAR=1,"
        "MTLDATAINICIAL='2020-01-01 00:00:00',MTLINTTEMPOCAMPOPROX=36,MTLTEMPPTOORVALHO=18,"
        "MTLTIPOTEMPPTOORVALHO='1',MTLCOBNEBULOSA=40,MTLTIPOCOBNEBULOSA='1',MTLCICLOONDA='F',MGOID=NULL,"
        "MTLLIMITE2ELIMPART=0.001"));
    double construcao = 1e300, verificacao = 1e300;
    int codigo = -1;
    QString texto;
    for (int vez = 0; vez < 3; ++vez) {
        auto t0 = std::chrono::steady_clock::now();
        TCriaML a;
        a.windowHnd = &janela;
        a.mtlid = 1;
        a.iraExecutar = true;
        a.Verifica = true;
        TDriftan modelo(a);
        construcao = std::min(construcao, ms(t0));
        t0 = std::chrono::steady_clock::now();
        modelo.Verifica(true);
        verificacao = std::min(verificacao, ms(t0));
        codigo = modelo.codErro();
        for (const auto& r : janela.received)
            if (codigo != 0 && r.number == ModelMessage::Erro)
                texto = r.status.msg;
        janela.received.clear();
    }
    std::printf("particle model on %s: build %.1f ms, verification %.1f ms (code %d%s%s)\n", qPrintable(malha),
                construcao, verificacao, codigo, codigo ? ": " : "", qPrintable(texto));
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
    corvane::EngineBindings e;
    e.marquel.CALCEST = &::CALCEST;
    e.driftan.CALCULANPMMAXGRUPO = &::CALCULANPMMAXGRUPO;
    e.driftan.CAMPOPROX = &::CAMPOPROX;
    setModelEngines(&e);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    escreveProjeto(base);

    auto t0 = std::chrono::steady_clock::now();
    TMalha malha(1);
    std::printf("mesh of %d elements, %d nodes: %.1f ms\n", malha.NumElementos, malha.numNos, ms(t0));

    particletest::JanelaML janela;
    janela.answerYes = true;
    ModeloMedido ml(&janela, malha, 60);
    const double fim = 36000;
    ml.fTempoInicialModelo = 0;
    ml.fTempoFinalModelo = fim - 36; // 1,000 near-field times at 36 s
    ml.fDiretorioResultados = base + QStringLiteral("/Resultados/ML1");

    t0 = std::chrono::steady_clock::now();
    TFonteLagrangeano fontes;
    fontes.CarregaFontes(ml);
    const double carga = ms(t0);
    t0 = std::chrono::steady_clock::now();
    runChecks([&] { fontes.Verifica(ml); });
    std::printf("100 sources: load %.1f ms, checks %.1f ms (code %d)\n", carga, ms(t0), ml.codErro());

    t0 = std::chrono::steady_clock::now();
    TRegiaoLagrangeano regioes(1, malha, 0, 0, 5, 5);
    std::printf("10 regions of 1,000 elements: %.1f ms (npm %d)\n", ms(t0), regioes.npm);

    ml.fonteCorrente = correnteArmazenada(base, fim);
    TParamCampoProximo p;
    p.mtlid = 1;
    p.dtInic = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    p.intTempo = 36;
    p.tpo = 18.0;
    p.CobNeb = 40.0;
    TModCampoProximo cp(p, malha);

    // The near field, and the current read alone at the same times and
    // nodes, in turns; the engine's time and the reader's file reads are
    // taken inside the near field. Best of seven.
    const std::vector<int> elementos = cp.elementosMeio(malha);
    TFonteLagrangeano campo;
    double leitura = 1e300, leituraArquivos = 0, total = 1e300, motor = 0, arquivos = 0;
    bool ok = false;
    e.driftan.CAMPOPROX = &campoproxMedido;
    for (int vez = 0; vez < 7; ++vez) {
        tempoArquivos = 0;
        double c0 = cpuMs();
        {
            auto cv = TModCampoProximo::leitorCorrente(ml, elementos);
            QString msg;
            for (int k = 0; k < 1000; ++k)
                cv->RecuperaCV(ml, k * 36.0, ml.passoTempoModelo(), ml.consideraAdvMeioPoroso(), false,
                               malha.nos.Profundidade, malha.nos.Rugosidade, msg);
        }
        if (cpuMs() - c0 < leitura) {
            leitura = cpuMs() - c0;
            leituraArquivos = tempoArquivos;
        }
        tempoMotor = tempoArquivos = 0;
        c0 = cpuMs();
        ok = cp.Executa(ml, campo);
        const double t = cpuMs() - c0;
        if (t < total) {
            total = t;
            motor = tempoMotor;
            arquivos = tempoArquivos;
        }
    }
    e.driftan.CAMPOPROX = &::CAMPOPROX;
    std::printf("near field, 10 outfalls x %d times: %.1f ms (%s, %d sources)\n",
                TModCampoProximo::numTempos(0, ml.TempoFinalModelo(), 36), total, ok ? "ok" : "stopped",
                campo.numFontes());
    // The read inside the near field: its file reads timed there, and the
    // rest of its work (the window's records, the interpolation at the
    // middles' nodes) as the read alone takes it.
    const double leituraDentro = arquivos + (leitura - leituraArquivos);
    const double resto = total - leituraDentro - motor;
    std::printf(
        "  current read %.1f ms (files %.1f ms), engine calls %.1f ms, the rest %.1f ms (%.2f x the engine "
        "calls)\n",
        leituraDentro, arquivos, motor, resto, resto / motor);
    std::printf("  the current read alone: %.1f ms (files %.1f ms)\n", leitura, leituraArquivos);

    modeloInteiro(janela, QStringLiteral("20,000 elements"));
    module.reset();
    setModelEngines(nullptr);
    return 0;
}
