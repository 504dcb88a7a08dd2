// The particle run on the 9-node channel with the recording engine: its
// messages, output steps, engine errors, cancellation and result files;
// the result files and the reading of a continued run on a state the tests
// fill; one run with the real engine.
#include "CanalFixture.h"

#include "ArquivosML.h"
#include "ClientDataSet.h"
#include "MensagensML.h"
#include "ParticleMesh.h"
#include "TEstadoRodadaML.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace particletest;

namespace {

// Returns a result file's field names in stored order. Readers may address fields by index, as the
// tests below do, so the order counts as much as the names.
QStringList campos(const QString& arquivo)
{
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivo);
    QStringList nomes;
    for (const auto& f : ds.fieldDefs())
        nomes << f.name;
    return nomes;
}

// Runs the whole model against the recording engine, whose calls and the window's messages are
// what the tests inspect.
class Rodada : public CanalML {
protected:
    // The result folder exists, so a new run empties it kind by kind.
    void preparaRodada(const Colunas& mudancas = {})
    {
        prepara(mudancas);
        QDir().mkpath(resultados(QStringLiteral("part")));
    }
    QString arquivo(const QString& nome) const { return resultados(QStringLiteral("part")) + QLatin1Char('/') + nome; }
    // Lists the steps at which the engine was told to prepare a cloud, or a concentration when
    // nuvem is false. Both flags work in reverse: 0 marks a step with output.
    std::vector<int> passosCom(bool nuvem) const
    {
        std::vector<int> v;
        for (const DriftanLadtArgs& a : fake.ladt)
            if ((nuvem ? a.marcaNuvem : a.isemconc) == 0)
                v.push_back(a.ipasso);
        return v;
    }
};

// A run of 3600 s in steps of 600 s calls the engine 6 times, while clouds come every 1200 s and
// once more at the start, hence 4. The end message must be the last one, since a listener may take
// it as leave to let the model go.
TEST_F(Rodada, NormalRunReportsInItsOrder)
{
    preparaRodada();
    auto m = roda();
    const std::vector<int> n = numeros();
    ASSERT_GE(n.size(), 6u);
    EXPECT_EQ(std::count(n.begin(), n.end(), ModelMessage::TemposGuardadosMH), 3);
    EXPECT_EQ(n.back(), ModelMessage::FimExecucao);
    EXPECT_EQ(std::count(n.begin(), n.end(), MensagemML::NuvemGravada), 4); // 0, 1200, 2400, 3600
    EXPECT_EQ(fake.iniladt.size(), 1u);
    EXPECT_EQ(fake.ladt.size(), 6u);
    // The engine's memory is released once for its single set-up; the error tests expect the same
    // count.
    EXPECT_EQ(fake.liberacoes, 1);
    EXPECT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty());
    EXPECT_FALSE(m->executando());
}

// Outputs start at their own instants and repeat by their own interval. Clouds start at 1200 s,
// step 2, and repeat every 2 steps. Concentrations start at 1800 s, step 3, and repeat every 2400
// / 600 = 4 steps, giving 3, 7 and 11. Step 11 is 6600 s, the instant in the last file name.
TEST_F(Rodada, CloudsAndConcentrationsAfterTheirSteps)
{
    preparaRodada({{"MTLINSTANTEFINALVELOCIDADE", "7200"},
                   {"MTLTEMPOINICIALNUVEM", "1200"},
                   {"MTLCALCULACONCENTRACAO", "'1'"},
                   {"MTLTEMPOINICIALCONCENTRACAO", "1800"},
                   {"MTLINTERVALOTEMPOCONCENTRACAO", "2400"}});
    auto m = roda();
    EXPECT_EQ(m->fITN, 2);
    EXPECT_EQ(m->fITC, 4);
    EXPECT_EQ(passosCom(true), (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(passosCom(false), (std::vector<int>{3, 7, 11}));
    // The name holds the whole seconds padded to eight digits and then the milliseconds after the
    // m.
    EXPECT_TRUE(QFileInfo::exists(arquivo(QStringLiteral("NUV00003600m000.CDS"))));
    EXPECT_TRUE(QFileInfo::exists(arquivo(QStringLiteral("CON00006600m000.CDS"))));
}

TEST_F(Rodada, ResultFilesHoldTheirFieldsInOrder)
{
    // With a step of 90 s the first concentration falls at step 1, so its file is named for 90 s.
    // The 3600 s of the run are 40 steps, a multiple of the 2 between clouds, so a cloud and its
    // settled mass are also written at the end.
    preparaRodada({{"MTLPASSOTEMPOLANCAMENTO", "90"},
                   {"MTLINTTEMPOIMPRNUVEM", "180"},
                   {"MTLINTERVALOTEMPOCONCENTRACAO", "180"},
                   {"MTLTEMPOINICIALCONCENTRACAO", "90"},
                   {"MTLCALCULACONCENTRACAO", "'1'"},
                   {"MTLGUARDASEDIMETACAO", "'1'"},
                   {"MTLGRADESEDNUMDIVX", "3"},
                   {"MTLGRADESEDNUMDIVY", "3"},
                   {"MTLGRADESEDMAXX", "5000"},
                   {"MTLGRADESEDMAXY", "500"}});
    roda();
    EXPECT_EQ(campos(arquivo(QStringLiteral("NUV00003600m000.CDS"))),
              QStringList({"FONTE", "POSICAOX", "POSICAOY", "MASSA", "MASSASED", "TEMPOVIDA"}));
    EXPECT_EQ(campos(arquivo(QStringLiteral("SED00003600m000.CDS"))), QStringList({"I", "J", "MASSA"}));
    EXPECT_EQ(campos(arquivo(QStringLiteral("CON00000090m000.CDS"))),
              QStringList({"POSICAOX", "POSICAOY", "CONCENTRACAO"}));
    EXPECT_EQ(campos(arquivo(QStringLiteral("FORA.CDS"))),
              QStringList({"TEMPO", "FONTE", "POSICAOX", "POSICAOY", "MASSA", "TEMPOVIDA"}));
    // Residence times belong to region particles, and this model has only a source.
    EXPECT_FALSE(QFileInfo::exists(arquivo(QStringLiteral("TEMPORESIDENCIA.CDS"))));
}

// Two sources and two regions make four groups, sources first. Per-source output asks the engine
// for one concentration column per group. It also puts FONTE first in the concentration file,
// while having regions puts MASSAORIGINAL last in the cloud file.
TEST_F(Rodada, RegionsAddTheirOriginalMassAndEventsTheirSource)
{
    escreveCanal();
    escreveModeloML({{"MTLCALCULACONCENTRACAO", "'1'"}, {"MTLCONCPORFONTE", "'1'"}});
    fonte(1, 7);
    fonte(2, 8, 0, 3600, 5, 2000);
    regiao(1, 1, {3, 4});
    regiao(2, 2, {10});
    fake.npmResposta = 20;
    open();
    auto m = roda();
    ASSERT_FALSE(fake.iniladt.empty());
    EXPECT_EQ(fake.iniladt[0].ngrp, 4);
    EXPECT_EQ(fake.iniladt[0].nColunasConc, 4);
    EXPECT_EQ(campos(arquivo(QStringLiteral("NUV00000000m000.CDS"))).last(), QStringLiteral("MASSAORIGINAL"));
    EXPECT_EQ(campos(arquivo(QStringLiteral("CON00000000m000.CDS"))).first(), QStringLiteral("FONTE"));
    EXPECT_EQ(campos(arquivo(QStringLiteral("TEMPORESIDENCIA.CDS"))),
              QStringList({"REGIAO", "POSICAOX", "POSICAOY", "TEMPORESIDENCIA", "PARTICULA"}));
}

// Resuspended sediment enters as one more source after the model's own. With three sources in the
// database the engine sees four, and index 3 of valcond holds the row's critical stress of 0.3.
// Its number is 0, which keeps it apart from the numbered sources.
TEST_F(Rodada, ResuspensionAddsASourceNumberedZeroWithTheCriticalStress)
{
    preparaRodada({{"MTLGUARDASEDIMETACAO", "'1'"},
                   {"MTLCOMRESSUSPENSAO", "1"},
                   {"MTLGRADESEDNUMDIVX", "11"},
                   {"MTLGRADESEDNUMDIVY", "21"},
                   {"MTLGRADESEDMAXX", "5000"},
                   {"MTLGRADESEDMAXY", "500"},
                   {"MTLTENSAOCRITICASEDIMENTO", "0.3"}});
    // Drops the source that prepara() wrote, so that exactly the three added below remain and the
    // extra one lands at index 3.
    exec(QStringLiteral("DELETE FROM FONTEDRIFTAN"));
    for (int f = 1; f <= 3; ++f)
        fonte(f, f);
    auto m = constroi(true, false);
    // These expectations run inside each engine step, so they would pass unnoticed if no step were
    // made; the last line of the test rules that out.
    fake.aoLADT = [&](const DriftanLadtArgs& a) {
        EXPECT_EQ(a.nfontes, 4);
        EXPECT_EQ(a.nPartRessusp, 1200);
        EXPECT_EQ(a.valcond[3], 0.3);
    };
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m->Executa();
    EXPECT_EQ(m->fonte->NumFonte.back(), 0);
    EXPECT_FALSE(fake.ladt.empty());
}

// An engine code and the texts the window must get for it, in order. Most codes give one text; 57
// gives the engine's text followed by that of an abort.
struct CasoErro {
    int codigo;
    QStringList textos;
};

// The engine fails at step 12, the last of the 7200 s. The time reported is that of the last step
// completed, 11 × 600 = 6600 s, and the texts arrive as partial results because the earlier steps
// are usable. The engine is still released once and the end message still comes last.
TEST_F(Rodada, EngineErrorStopsTheRunWithItsTexts)
{
    const CasoErro casos[] = {
        {9, {QStringLiteral("Atingiu o limite de partículas que podem ser lançadas (NPM).")}},
        {5, {QStringLiteral("Erro durante alocação de array dinâmico no modulo LADT  (5).")}},
        {2, {QStringLiteral("Estouro de células de concentração na área de influência de uma partícula.")}},
        {13, {QStringLiteral("A malha tem mais de 32767 nós ou elementos.")}},
        {57,
         {QStringLiteral("Erro durante alocação de array dinâmico no modulo LADT  (57)."),
          QString::fromUtf8(corvane::EAbort().what())}},
    };
    for (const CasoErro& c : casos) {
        SetUp();
        // The window and the fake's records carry over between the cases of the loop, so they are
        // emptied before each one to keep the counts exact.
        janela.received.clear();
        fake.ladt.clear();
        fake.iniladt.clear();
        fake.liberacoes = 0;
        preparaRodada({{"MTLINSTANTEFINALVELOCIDADE", "7200"}});
        fake.erroLadt = [&](int passo) { return passo == 12 ? c.codigo : 0; };
        fake.aoLADT = [&](const DriftanLadtArgs& a) {
            if (a.ipasso == 11) { // one particle leaves at the last step done
                *a.NREGFORA = 1;
                a.GRPFORA[0] = 1;
            }
        };
        auto m = roda();
        const auto erros = recebidas(ModelMessage::ResultadosParciais);
        ASSERT_EQ(erros.size(), static_cast<std::size_t>(c.textos.size())) << c.codigo;
        for (int i = 0; i < c.textos.size(); ++i)
            EXPECT_EQ(erros[i].status.msg, c.textos[i]) << c.codigo;
        EXPECT_EQ(erros[0].status.tempo, 11 * 600.0) << c.codigo;
        EXPECT_EQ(janela.received.back().number, ModelMessage::FimExecucao);
        EXPECT_EQ(fake.liberacoes, 1);
        EXPECT_TRUE(recebidas(ModelMessage::Aviso).empty());
        // The rows stored at each step stay for partial results.
        corvane::ClientDataSet fora;
        fora.loadFromFile(arquivo(QStringLiteral("FORA.CDS")));
        EXPECT_EQ(fora.rowCount(), 1u) << c.codigo;
        TearDown();
    }
}

// When set-up fails no step has been done, so the text arrives as a plain error and partial
// results are not offered. The engine is released all the same, because a failed set-up may
// already have allocated memory.
TEST_F(Rodada, FailedSetUpStopsTheRunWithTheEngineText)
{
    preparaRodada();
    fake.erroIniladt = 11;
    auto m = roda();
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].status.msg, QStringLiteral("Estouro da árvore de busca dos elementos."));
    EXPECT_EQ(m->codErro(), 11);
    EXPECT_TRUE(fake.ladt.empty()) << "no step after a failed set-up";
    EXPECT_EQ(fake.liberacoes, 1);
    EXPECT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty());
    EXPECT_EQ(janela.received.back().number, ModelMessage::FimExecucao);
}

// The error needs both conditions: nothing released and nothing in the water. A window of 4000 to
// 5000 s lies beyond the run and fails alone, but passes when three particles are already afloat.
TEST_F(Rodada, RunWithoutAnyParticleEndsWithAnError)
{
    // The source's release window against the run's 0-3600 s; particles
    // in the water (a continued run's) count as a cloud.
    struct Caso {
        double til, tfl;
        int32_t naAgua;
        bool erro;
        int32_t lancadas;
    } casos[] = {
        {4000, 5000, 0, true, 0},
        {600, 1800, 0, false, 20},
        {4000, 5000, 3, false, 0},
    };
    for (const Caso& c : casos) {
        SetUp();
        janela.received.clear();
        preparaRodada();
        exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONTEMPOINICIALLANCAMENTO=%1, FONTEMPOFINALLANCAMENTO=%2")
                 .arg(c.til)
                 .arg(c.tfl));
        // The fake engine moves nothing, so the callback supplies the number of particles in the
        // water after each step.
        fake.aoLADT = [&](const DriftanLadtArgs& a) { a.NPGRP[0] = c.naAgua; };
        auto m = roda();
        const auto erros = recebidas(ModelMessage::Erro);
        ASSERT_EQ(erros.size(), c.erro ? 1u : 0u) << c.til << " " << c.naAgua;
        if (c.erro) {
            EXPECT_EQ(erros[0].status.msg,
                      QStringLiteral("Nenhuma partícula foi lançada na simulação de 0 s a 3600 s. Verifique os "
                                     "instantes de lançamento das fontes e das regiões e o período simulado."));
        }
        EXPECT_EQ(janela.received.back().number, ModelMessage::FimExecucao);
        EXPECT_EQ(janela.received.back().status.NumPartLancadas, c.lancadas) << c.til;
        TearDown();
    }
}

TEST_F(Rodada, SedimentCoupledHydrodynamicsWithoutABedRunReadsNoBed)
{
    // A hydrodynamic model marked as coupled to a sediment model whose run
    // is not there (none, or a cohesive model without results): the depths
    // stay the mesh's, with one warning for the missing cohesive bed.
    struct Caso {
        const char* sets;
        int avisos;
    } casos[] = {
        {"MDHCOMTOLVIK='1', MSDID=NULL, MDHMT2ID_MSEDCOESIVO=NULL", 0},
        {"MDHCOMTOLVIK='1', MSDID=NULL, MDHMT2ID_MSEDCOESIVO=1", 1},
    };
    for (const Caso& c : casos) {
        SetUp();
        janela.received.clear();
        preparaRodada();
        // The second case points to model 1 as its cohesive model, so that row must exist; what is
        // absent is its results. The first case refers to no model and gets no warning.
        if (c.avisos > 0)
            escreveModelo({{"MT2TIPOMODELO", "20"}, {"MT2DIRETORIO", "'coesivo'"}});
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET %1").arg(QLatin1String(c.sets)));
        // Starts at a value no mesh depth here should have, so the comparison below also fails if
        // the engine was never called.
        double profundidade = -1;
        fake.aoLADT = [&](const DriftanLadtArgs& a) { profundidade = a.HNO[0]; };
        auto m = roda();
        ASSERT_EQ(janela.received.back().number, ModelMessage::FimExecucao) << c.sets;
        const auto avisos = recebidas(ModelMessage::Aviso);
        ASSERT_EQ(static_cast<int>(avisos.size()), c.avisos) << c.sets;
        if (c.avisos > 0) {
            EXPECT_EQ(avisos[0].status.msg, QStringLiteral("Verifique os resultados do Modelo Sedimento Coesivo."));
        }
        EXPECT_EQ(profundidade, m->malhaHidro().nos.Profundidade[0]) << c.sets;
        TearDown();
    }
}

// Clearing the running flag does not interrupt the engine. Step 5 finishes, step 6 never starts,
// and the files and warnings of a normal end are still produced, hence 5 calls and not 6.
TEST_F(Rodada, CancelDuringAStepEndsAfterItWithTheEndOfRunFiles)
{
    escreveCanal();
    escreveModeloML();
    fonte(1, 7);
    regiao(1, 1, {3});
    fake.npmResposta = 10;
    open();
    auto m = constroi(true, false);
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    fake.aoLADT = [&](const DriftanLadtArgs& a) {
        // The array is indexed from 0 and the messages number elements from 1. A -1 at index 0
        // names element 1 in the first warning, while the positive values at 2 and 3 name elements
        // 3 and 4 in the second. The values are set at each step, yet each warning comes once.
        a.SECOELEM[0] = -1;
        a.SECOELEM[2] = 1;
        a.SECOELEM[3] = 2;
        if (a.ipasso == 5)
            m->Setexecutando(false);
    };
    m->Executa();
    EXPECT_EQ(fake.ladt.size(), 5u);
    const auto avisos = recebidas(ModelMessage::Aviso);
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_TRUE(avisos[0].status.msg.contains(QStringLiteral("elementos: 1.")));
    EXPECT_TRUE(avisos[1].status.msg.contains(QStringLiteral("Os elementos: 3, 4 apresentaram")));
    EXPECT_TRUE(QFileInfo::exists(arquivo(QStringLiteral("TEMPORESIDENCIA.CDS"))));
    EXPECT_TRUE(QFileInfo::exists(arquivo(QStringLiteral("FORA.CDS"))));
    EXPECT_EQ(janela.received.back().number, ModelMessage::FimExecucao);
}

// The run has 9000 / 600 = 15 steps and reports progress at the tenth, 6000 s. Further reports
// depend on five seconds of real time passing, so the count of one relies on the last steps with
// the fake engine taking less than that.
TEST_F(Rodada, ProgressAtTheTenthStepThenEveryFiveSeconds)
{
    preparaRodada({{"MTLINSTANTEFINALVELOCIDADE", "9000"}});
    roda();
    const auto progresso = recebidas(ModelMessage::Progresso);
    ASSERT_EQ(progresso.size(), 1u);
    EXPECT_EQ(progresso[0].status.msg, QStringLiteral("Executando o Modelo Lagrangeano"));
    EXPECT_EQ(progresso[0].status.tempo, 6000);
}

// An interval of 0 makes the near field refuse to run. The outfall written by emissario() is what
// brings the near field into the run at all.
TEST_F(Rodada, NearFieldFailureEndsBeforeTheEngine)
{
    escreveCanal();
    escreveModeloML({{"MTLINTTEMPOCAMPOPROX", "0"}});
    fonte(1, 7);
    emissario(1);
    open();
    QDir().mkpath(resultados(QStringLiteral("part")));
    roda();
    const std::vector<int> n = numeros();
    // The start of the near field divides the messages: the hydrodynamic times must all be
    // announced before it, and the start of the particle run must not follow it.
    const auto inicio = std::find(n.begin(), n.end(), MensagemML::InicioCampoProximo);
    ASSERT_NE(inicio, n.end());
    EXPECT_EQ(std::count(n.begin(), inicio, ModelMessage::TemposGuardadosMH), 3);
    EXPECT_EQ(std::count(inicio, n.end(), ModelMessage::InicioExecucao), 0);
    EXPECT_EQ(n.back(), ModelMessage::FimExecucao);
    EXPECT_EQ(recebidas(ModelMessage::FimExecucao)[0].status.tempoExecucao, 0);
    EXPECT_TRUE(fake.iniladt.empty());
    EXPECT_TRUE(fake.ladt.empty());
    // Nothing was set up, so there is nothing to release, unlike after a set-up that failed.
    EXPECT_EQ(fake.liberacoes, 0);
    // The near field's check reported its own error: no partial results.
    EXPECT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty());
}

// The current is missing from 3600 s on, which touches many steps, but the user is warned once.
// The run still completes all of its 7200 / 600 = 12 steps.
TEST_F(Rodada, UnreadableCurrentWarnsOncePerRun)
{
    preparaRodada({{"MTLINSTANTEFINALVELOCIDADE", "7200"}});
    // The stored run ends before the particle run does.
    for (double t : {3600.0, 7200.0, 10800.0})
        QFile::remove(resultados(QStringLiteral("hidro")) +
                      QStringLiteral("/M%1m000.CDS").arg(static_cast<long long>(t), 8, 10, QLatin1Char('0')));
    roda();
    EXPECT_EQ(recebidas(ModelMessage::Aviso).size(), 1u);
    EXPECT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty());
    EXPECT_EQ(fake.ladt.size(), 12u);
}

// What a run leaves at its cloud time a continued run gives the engine back.
TEST_F(Rodada, ContinuedRunStartsTheEngineFromTheStoredState)
{
    escreveCanal();
    Colunas colunas = gradeSedimentacao();
    colunas[QStringLiteral("MTLINSTANTEFINALVELOCIDADE")] = QStringLiteral("7200");
    escreveModeloML(colunas);
    fonte(1, 7);
    regiao(1, 1, {3, 4});
    fake.npmResposta = 6;
    open();
    // The callback stands in for the engine at step 6, which is 6 × 600 = 3600 s. It fills two
    // source particles and three region particles, packed without gaps, just before the cloud of
    // that instant is written.
    fake.aoLADT = [](const DriftanLadtArgs& a) {
        if (a.ipasso != 6) // the cloud of 3600 s
            return;
        a.NPGRP[0] = 2;
        a.NPGRP[1] = 3;
        for (int p = 0; p < 5; ++p) {
            a.XP[p] = 1000 + 10 * p;
            a.YP[p] = 250;
            a.MASSAP[p] = 1 + p;
            a.TNASC[p] = 600 * (p + 1);
        }
        // Original mass and slot are kept for region particles only, so these arrays count from
        // the first region particle and have three entries where the position arrays have five.
        for (int i = 0; i < 3; ++i) {
            a.MASSAORIG[i] = 9;
            a.SLOTREG[i] = i + 1;
        }
        a.SEDGRID[4] = 2.5;
        a.TRESID[1] = 1200;
    };
    // Tells the run that the region started with three particles, in line with the three slots and
    // residence times used here.
    fake.aoINILADT = [](const DriftanIniladtArgs& a) { a.NPREG[0] = 3; };
    roda();
    ASSERT_EQ(fake.ladt.size(), 12u);

    struct Recebido {
        std::vector<int32_t> grupos, lancadas;
        std::vector<double> x, t, sed, residencia;
    } r;
    // The first run's callback is removed so that the continued run's steps write nothing into the
    // state.
    fake.aoLADT = nullptr;
    fake.aoINILADT = [&](const DriftanIniladtArgs& a) {
        EXPECT_EQ(a.icontinua, 1);
        // The arrays belong to the run and are copied inside the callback, since the pointers need
        // not be valid once the run has ended.
        r.grupos.assign(a.NPGRP, a.NPGRP + 2);
        r.lancadas.assign(a.NPLANC, a.NPLANC + 2);
        r.x.assign(a.XP, a.XP + 5);
        r.t.assign(a.TNASC, a.TNASC + 5);
        r.sed.assign(a.SEDGRID, a.SEDGRID + 6);
        r.residencia.assign(a.TRESID, a.TRESID + 3);
    };
    continuaDe(3600);
    ASSERT_EQ(fake.iniladt.size(), 2u);
    EXPECT_EQ(r.grupos, (std::vector<int32_t>{2, 3}));
    // The released count is not among the values filled at step 6, so the run must provide it
    // itself. It is larger than the 2 source particles still in the water.
    EXPECT_EQ(r.lancadas[0], 10);
    EXPECT_EQ(r.x, (std::vector<double>{1000, 1010, 1020, 1030, 1040}));
    EXPECT_EQ(r.t, (std::vector<double>{600, 1200, 1800, 2400, 3000}));
    EXPECT_EQ(r.sed[4], 2.5);
    EXPECT_EQ(r.residencia, (std::vector<double>{0, 1200, 0}));
    // Continuing from 3600 s to 7200 s adds 6 steps to the 12 of the first run; the first half is
    // not repeated.
    EXPECT_EQ(fake.ladt.size(), 12u + 6u);
}

// ---- result files on a state the tests fill

class Arquivos : public CanalML {
protected:
    // The order is fixed: rows before open(), the model before ConfiguraExecucao(), and the state
    // last, since estadoDe() takes its sizes from the model and the sources. The groups are source
    // 1, source 2 and region 1, and boom 5 gives RECOLHA5.CDS its name.
    void SetUp() override
    {
        CanalML::SetUp();
        escreveCanal();
        escreveModeloML(gradeSedimentacao());
        fonte(1, 7);
        fonte(2, 8, 0, 3600, 5, 2000);
        regiao(1, 1, {3, 4}); // numbered like the first source's key
        exec(QStringLiteral("INSERT INTO CONTENCAODRIFTAN VALUES (5,1,50,'eq',3600,0.2,1)"));
        fake.npmResposta = 6;
        open();
        m = constroi(true, false);
        ASSERT_TRUE(m->isOK());
        m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
        QDir().mkpath(m->DiretorioResultados());
        e = estadoDe(*m, FL);
        arquivos = std::make_unique<ArquivosML>(*m, FL, *e);
    }
    // Particles: 2 of source 1, none of source 2, 3 of region 1.
    void preencheNuvem()
    {
        // The particle arrays are packed by group, so particles 0 and 1 are source 1's and 2 to 4
        // the region's. The empty group in the middle would expose a reader that skips groups
        // without particles.
        const int32_t grupos[] = {2, 0, 3};
        for (int g = 0; g < 3; ++g)
            e->nPartGrupo[g] = grupos[g];
        for (int p = 0; p < 5; ++p) {
            e->xPart[p] = 100 + p;
            e->yPart[p] = 200 + p;
            e->massaPart[p] = 1 + p;
            e->massaSedPart[p] = 0.5 * p;
            e->instLancPart[p] = 600 * p;
        }
        for (int i = 0; i < 3; ++i) {
            e->massaOrigPart[i] = 10 + i;
            e->numOrigPart[i] = i + 1;
        }
        e->nPartRegiao[0] = 3;
        e->massaSedCelula[0] = 2.5;
        e->massaSedCelula[5] = 4;
    }
    // The writer is given the model, the sources and the state, so it is declared last: members
    // are destroyed in reverse order and it goes first.
    std::unique_ptr<TDriftan> m;
    TFonteLagrangeano FL;
    std::unique_ptr<TEstadoRodadaML> e;
    std::unique_ptr<ArquivosML> arquivos;
};

// 1800.0004 s is 1800000.4 ms and becomes 1800000, so a tiny excess in the time does not show in
// the file. 0.0005 s is exactly half a millisecond and goes to the even value, 0.
TEST_F(Arquivos, TimesAreRoundedMilliseconds)
{
    EXPECT_EQ(ArquivosML::Milissegundos(1800.0004), 1800000);
    EXPECT_EQ(ArquivosML::Milissegundos(0.0005), 0); // half to even
    // Starts the files that grow during a run, so it has to come before the first
    // AcrescentaPasso(). The argument is the instant the run starts from.
    arquivos->PreparaAcrescimos(0);
    e->nPartFora = 1;
    e->grupoFora[0] = 2;
    e->xFora[0] = 5;
    arquivos->AcrescentaPasso(1800.0004);
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivos->Caminho(QStringLiteral("FORA.CDS")));
    ASSERT_EQ(ds.rowCount(), 1u);
    EXPECT_EQ(ds.floatAt(0, 0), 1800000);
    EXPECT_EQ(ds.integerAt(0, 1), 2); // the source's key
}

// Rows are written at 3600, 7200 and 10800 s. Preparing a run from 7200 s keeps the first two, the
// one at the start instant included, and drops the third, which the new run will write again.
TEST_F(Arquivos, ContinuedRunKeepsRowsUpToItsStart)
{
    arquivos->PreparaAcrescimos(0);
    const double volumes[] = {3, 12.5, 20};
    for (int i = 0; i < 3; ++i) {
        e->nPartFora = 1;
        e->grupoFora[0] = 1;
        e->volumeRecolhido[0] = volumes[i];
        e->tempoParadaRec[0] = 100 * i;
        arquivos->AcrescentaPasso(3600.0 * (i + 1));
    }
    // Cleared so that 12.5 can only come from the file's last kept row. The stop time still holds
    // 200 from the third step, so the 100 expected below also has to be read back.
    e->volumeRecolhido[0] = 0;
    arquivos->PreparaAcrescimos(7200);
    corvane::ClientDataSet fora, recolha;
    fora.loadFromFile(arquivos->Caminho(QStringLiteral("FORA.CDS")));
    recolha.loadFromFile(arquivos->Caminho(QStringLiteral("RECOLHA5.CDS")));
    ASSERT_EQ(fora.rowCount(), 2u);
    EXPECT_EQ(fora.floatAt(1, 0), 7200000);
    EXPECT_EQ(recolha.rowCount(), 2u);
    EXPECT_EQ(e->volumeRecolhido[0], 12.5);
    EXPECT_EQ(e->tempoParadaRec[0], 100);
}

// A residence end of 0 means the particle never left its region, and it is given the whole run,
// 3600 s. An end above 0 is the residence itself, 600 s here.
TEST_F(Arquivos, ResidenceFromTheModelStartOrTheWholeRun)
{
    e->nPartRegiao[0] = 2;
    e->instFimResidencia[0] = 600; // left 600 s after the start
    e->instFimResidencia[1] = 0;   // never left
    e->nPartGrupo[2] = 1;          // one particle left in its group: region particle 2
    e->numOrigPart[0] = 2;
    arquivos->EscreveResidencia();
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivos->Caminho(QStringLiteral("TEMPORESIDENCIA.CDS")));
    ASSERT_EQ(ds.rowCount(), 2u);
    // Both rows keep the order of the region's particles. The last column is 0 for the one no
    // longer in the water and 1 for the one still in its group.
    EXPECT_EQ(ds.floatAt(0, 3), 600);
    EXPECT_EQ(ds.floatAt(1, 3), 3600);
    EXPECT_EQ(ds.integerAt(0, 4), 0);
    EXPECT_EQ(ds.integerAt(1, 4), 1);
}

TEST_F(Arquivos, CloudWithoutParticlesHasItsFieldsAndNoRows)
{
    arquivos->EscreveNuvem(1200);
    corvane::ClientDataSet ds;
    ds.loadFromFile(m->ArquivoResultado(QStringLiteral("NUV"), 1200));
    EXPECT_EQ(ds.rowCount(), 0u);
    // The six fields of any cloud plus MASSAORIGINAL, which is present because this model has a
    // region, even though no particle is written.
    EXPECT_EQ(ds.fieldDefs().size(), 7u);
    corvane::ClientDataSet sed;
    sed.loadFromFile(m->ArquivoResultado(QStringLiteral("SED"), 1200));
    // Settled mass is stored only for cells that have some, so an untouched grid gives a file with
    // fields and no rows.
    EXPECT_EQ(sed.rowCount(), 0u);
}

// Writes one state and reads it into a second one built from the same model, so every equality
// below must come from the files. The residence file is needed as well as the cloud, since the
// cloud does not hold the instants at which region particles left.
TEST_F(Arquivos, ContinuedRunReadsBackTheStateItWrote)
{
    preencheNuvem();
    e->nPartRegiao[0] = 3;
    e->xRegPart[1] = 7;
    e->instFimResidencia[1] = 1200;
    arquivos->EscreveNuvem(3600);
    arquivos->EscreveResidencia();

    TFonteLagrangeano FL2;
    auto e2 = estadoDe(*m, FL2);
    ArquivosML leitor(*m, FL2, *e2);
    leitor.LeContinuacao(3600);
    EXPECT_EQ(e2->nPartGrupo, e->nPartGrupo);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(e2->xPart[p], e->xPart[p]) << p;
        // The previous position is not stored; it starts out equal to the current one, so the
        // first continued step sees no earlier movement.
        EXPECT_EQ(e2->xPartAnt[p], e->xPart[p]) << p;
        EXPECT_EQ(e2->massaPart[p], e->massaPart[p]) << p;
        EXPECT_EQ(e2->instLancPart[p], e->instLancPart[p]) << p;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e2->massaOrigPart[i], e->massaOrigPart[i]);
        EXPECT_EQ(e2->numOrigPart[i], e->numOrigPart[i]);
    }
    EXPECT_EQ(e2->massaSedCelula, e->massaSedCelula);
    EXPECT_EQ(e2->instFimResidencia[1], 1200);
    EXPECT_EQ(e2->xRegPart[1], 7);
    // The region numbered 1 lands in its own group, not in source 1's.
    EXPECT_EQ(e2->nPartRegiao[0], 3);
    // Source 2 has no particle in the cloud, so its released count cannot be found by counting
    // rows and must come from the source data.
    EXPECT_EQ(e2->nPartLanc[1], FL.np[1]);
}

TEST_F(Arquivos, EventConcentrationsOneRowPerContributingGroup)
{
    // Set in the model and in the dimensions below alike, since the writer is given both and the
    // two must agree on the number of columns.
    m->fccpfonte = 1;
    // Copies the fixture's dimensions and cuts them down to one element with 8 subdivisions, the
    // fewest the checks accept, to keep the concentration arrays small.
    TEstadoRodadaML::Dimensoes d = e->dim;
    d.fCalcConc = 1;
    d.fccpfonte = 1;
    d.NumElementos = 1;
    d.fNumSubDivisoes = 8;
    TEstadoRodadaML c(d);
    c.Dimensiona();
    ArquivosML escritor(*m, FL, c);
    ASSERT_EQ(c.nColunasConc, 3);
    c.nPontosConcUso = 2;
    // Values are stored column by column, one column per group, each nPontosConc long. Point i of
    // group g is at i + g × n. The stride is the allocated length, not the two points in use.
    const std::size_t n = c.nPontosConc;
    c.conc[0] = 1.5;         // point 0, source 1
    c.conc[0 + 2 * n] = 2.5; // point 0, region 1
    c.conc[1 + n] = 4;       // point 1, source 2
    escritor.EscreveConcentracao(90);
    corvane::ClientDataSet ds;
    ds.loadFromFile(m->ArquivoResultado(QStringLiteral("CON"), 90));
    // Two points and three groups make six entries, but only the three above 0 become rows,
    // ordered by point and then by group.
    ASSERT_EQ(ds.rowCount(), 3u);
    EXPECT_EQ(ds.integerAt(0, 0), 1);
    EXPECT_EQ(ds.floatAt(0, 3), 1.5);
    EXPECT_EQ(ds.integerAt(1, 0), 1); // the region's number
    EXPECT_EQ(ds.floatAt(1, 3), 2.5);
    EXPECT_EQ(ds.integerAt(2, 0), 2);
}

// ---- the real engine

// The state the engine holds after a step of a run (positions, groups,
// released counts, settled mass, residence instants) and the state a
// continued run hands it back.
struct EstadoMotor {
    std::vector<int32_t> grupos, lancadas;
    std::vector<double> x, y, massa, nascimento, sed, residencia;
};
// Globals because the engine table holds plain function pointers, which cannot carry captured
// variables. A null pointer turns the recording off.
EstadoMotor* gravado = nullptr; // after LADT at step passoGravado
int passoGravado = 0;
EstadoMotor* recebido = nullptr; // at a continued run's INILADT and first LADT

// A template because the set-up and step argument structures use the same names for the state. The
// particle total is the sum of the groups, so only the used part of the particle arrays is copied,
// while the grid and the residence times are copied whole.
template <class Args>
void copiaEstado(const Args& a, EstadoMotor& s)
{
    s.grupos.assign(a.NPGRP, a.NPGRP + a.ngrp);
    const int n = std::accumulate(s.grupos.begin(), s.grupos.end(), 0);
    s.x.assign(a.XP, a.XP + n);
    s.y.assign(a.YP, a.YP + n);
    s.massa.assign(a.MASSAP, a.MASSAP + n);
    s.nascimento.assign(a.TNASC, a.TNASC + n);
    s.sed.assign(a.SEDGRID, a.SEDGRID + a.ndivSedX * a.ndivSedY);
    s.residencia.assign(a.TRESID, a.TRESID + a.nregioes * a.npm);
}

// Calls the real step first, so that the copy holds the state after it, the same state the run
// then writes to its files. The released counts of a continued run are taken once, since they are
// no longer empty after the first step.
void ladtGravando(CORVANE_PARAMS(DRIFTAN_LADT_ARGS))
{
    ::LADT(CORVANE_ARG_NAMES(DRIFTAN_LADT_ARGS));
    const DriftanLadtArgs a{CORVANE_ARG_NAMES(DRIFTAN_LADT_ARGS)};
    if (icontinua == 0 && ipasso == passoGravado && gravado) {
        copiaEstado(a, *gravado);
        gravado->lancadas.assign(NPLANC, NPLANC + nfontes);
    }
    if (icontinua == 1 && recebido && recebido->lancadas.empty())
        recebido->lancadas.assign(NPLANC, NPLANC + nfontes);
}

// Copies before calling the real set-up, the reverse of the step above, because what matters here
// is the state handed in and not what the engine makes of it.
void iniladtRecebendo(CORVANE_PARAMS(DRIFTAN_INILADT_ARGS))
{
    const DriftanIniladtArgs a{CORVANE_ARG_NAMES(DRIFTAN_INILADT_ARGS)};
    if (icontinua == 1 && recebido)
        copiaEstado(a, *recebido);
    ::INILADT(CORVANE_ARG_NAMES(DRIFTAN_INILADT_ARGS));
}

// Records the engine's state after step 4 of a first run and compares it with what a run continued
// from that instant passes in. Doubles are compared exactly, so the files must keep every digit; a
// format that rounded them would fail here.
TEST_F(Rodada, RealEngineContinuesFromTheFilesItsRunWrote)
{
    escreveCanal();
    escreveModeloML(gradeSedimentacao());
    fonte(1, 7);
    // Gives the source a settling velocity, so that mass reaches the bed and the comparison of
    // settled mass is not one of zeros.
    exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONVELSEDIMENTACAO=0.001"));
    regiao(1, 1, {3, 4});
    open();
    QDir().mkpath(resultados(QStringLiteral("part")));
    usaMotorReal();
    // The wrappers replace two entries of the real engine's table and call through to it, so they
    // are put in after usaMotorReal(), and the table is then set again.
    tabelas.driftan.LADT = &ladtGravando;
    tabelas.driftan.INILADT = &iniladtRecebendo;
    setModelEngines(&tabelas);
    EstadoMotor antes, depois;
    gravado = &antes;
    recebido = &depois;
    passoGravado = 4; // 2400 s, a cloud time
    roda();
    ASSERT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty())
        << recebidas(ModelMessage::ResultadosParciais)[0].status.msg.toStdString();
    ASSERT_FALSE(antes.x.empty());

    continuaDe(2400);
    // Both pointers refer to variables of this test and are cleared before these go out of scope,
    // or a later run with the wrappers would write through them.
    gravado = recebido = nullptr;
    EXPECT_EQ(depois.grupos, antes.grupos);
    EXPECT_EQ(depois.x, antes.x);
    EXPECT_EQ(depois.y, antes.y);
    EXPECT_EQ(depois.massa, antes.massa);
    EXPECT_EQ(depois.nascimento, antes.nascimento);
    EXPECT_EQ(depois.lancadas, antes.lancadas);
    EXPECT_EQ(depois.sed, antes.sed);
    EXPECT_EQ(depois.residencia, antes.residencia);
    // The fixture reaches every part of the state.
    EXPECT_GT(std::accumulate(antes.sed.begin(), antes.sed.end(), 0.0), 0);
    EXPECT_TRUE(std::any_of(antes.residencia.begin(), antes.residencia.end(), [](double t) { return t > 0; }));
}

TEST_F(Rodada, RealEngineCarriesTheCloudWithTheCurrent)
{
    preparaRodada(
        {{"MTLTIPODETRANSPORTE", "'0'"}, {"MTLINTTEMPOIMPRNUVEM", "600"}, {"MTLINTERVALOTEMPOCONCENTRACAO", "600"}});
    // One release, at the first step.
    exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONTEMPOFINALLANCAMENTO=1200"));
    usaMotorReal();
    auto m = constroi(true, false);
    ASSERT_TRUE(m->isOK());
    // A cloud interval equal to the step makes verification ask whether to go on; the run needs a
    // yes.
    janela.answerYes = true; // clouds at every step
    m->Verifica(true);
    ASSERT_EQ(m->codErro(), 0) << janela.received.back().status.msg.toStdString();
    EXPECT_EQ(m->fAMPL, 0);
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m->Executa();
    ASSERT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty())
        << recebidas(ModelMessage::ResultadosParciais)[0].status.msg.toStdString();
    double liberada = 0;
    corvane::ClientDataSet anterior;
    for (int k = 1; k <= 6; ++k) {
        corvane::ClientDataSet nuvem;
        nuvem.loadFromFile(m->ArquivoResultado(QStringLiteral("NUV"), 600.0 * k));
        // The first cloud holds everything the single release put in the water, so the sum of its
        // masses, field 3, is the total the end of the run must account for.
        if (k == 1) {
            for (std::size_t p = 0; p < nuvem.rowCount(); ++p)
                liberada += nuvem.floatAt(p, 3);
            ASSERT_GT(nuvem.rowCount(), 0u);
        } else {
            ASSERT_EQ(nuvem.rowCount(), anterior.rowCount()) << k;
            for (std::size_t p = 0; p < nuvem.rowCount(); ++p) {
                EXPECT_NEAR(nuvem.floatAt(p, 1), anterior.floatAt(p, 1) + 300, 1e-6) << k << " " << p;
                EXPECT_NEAR(nuvem.floatAt(p, 2), anterior.floatAt(p, 2), 1e-6) << k << " " << p;
            }
        }
        // Keeps this cloud for comparison at the next step; after the last one it holds the final
        // cloud, used for the balance below.
        anterior.loadFromFile(m->ArquivoResultado(QStringLiteral("NUV"), 600.0 * k));
    }
    double restante = 0, saiu = 0;
    for (std::size_t p = 0; p < anterior.rowCount(); ++p)
        restante += anterior.floatAt(p, 3);
    corvane::ClientDataSet fora;
    fora.loadFromFile(arquivo(QStringLiteral("FORA.CDS")));
    for (std::size_t p = 0; p < fora.rowCount(); ++p)
        saiu += fora.floatAt(p, 4);
    // Mass still in the water plus mass that left must equal what was released. The tolerance is
    // relative, so it holds whatever the size of the release. Mass is field 4 in FORA.CDS, which
    // starts with the time, and field 3 in a cloud.
    EXPECT_NEAR(restante + saiu, liberada, 1e-9 * liberada);
}

// The engine takes element numbers and the boundary node lists in 16 bits,
// the node arrays in 32: a mesh of nx × ny squares of 50 m split into 6-node
// triangles, open at x = 0 only (nodes 1 to 2ny + 1), with the stored steady
// current of 0.5 m/s along x, verifies and runs while it has at most 32767
// elements, however many nodes it has.
class MalhaGrande : public Rodada {
protected:
    // Nodes are 25 m apart and are numbered along y first. With 100 squares a side each column has
    // 201 nodes, so x = 3000 m is 120 columns in, near node 24,120, and x = 4075 m is 163 columns
    // in, near 32,763.
    void escreveMalhaGrande(int quadradosX, int quadradosY)
    {
        escreveCanalTriangulos(quadradosX, quadradosY, 50);
        escreveModeloML({{"MTLTIPODETRANSPORTE", "'0'"},
                         {"MTLINTTEMPOIMPRNUVEM", "600"},
                         {"MTLINTERVALOTEMPOCONCENTRACAO", "600"}});
        // One release at the first step, at x = 3000 m, among nodes numbered
        // about 24,000: the cloud crosses into nodes numbered above 32767
        // (x above 4075 m).
        fonte(1, 7, 0, 1200, 10, 3000, 2500);
        open();
        QDir().mkpath(resultados(QStringLiteral("part")));
        usaMotorReal();
    }
};

// 201 × 201 = 40,401 nodes exceed the 16-bit limit, while the 2 × 100 × 100 = 20,000 triangles do
// not. Such a mesh must pass verification and run to its end.
TEST_F(MalhaGrande, TwentyThousandTrianglesOnMoreThan32767NodesVerifyAndRun)
{
    escreveMalhaGrande(100, 100);
    ASSERT_GT(numNos(), 32767);
    auto m = constroi(true, false);
    ASSERT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
    ASSERT_EQ(m->malhaHidro().NumElementos, 20000);
    janela.answerYes = true;
    m->Verifica(true);
    ASSERT_EQ(m->codErro(), 0) << janela.received.back().status.msg.toStdString();
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m->Executa();
    ASSERT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty())
        << recebidas(ModelMessage::ResultadosParciais)[0].status.msg.toStdString();
    EXPECT_EQ(janela.received.back().number, ModelMessage::FimExecucao);
    corvane::ClientDataSet primeira, ultima;
    primeira.loadFromFile(m->ArquivoResultado(QStringLiteral("NUV"), 600));
    ultima.loadFromFile(m->ArquivoResultado(QStringLiteral("NUV"), 3600));
    ASSERT_GT(primeira.rowCount(), 0u);
    ASSERT_EQ(ultima.rowCount(), primeira.rowCount()) << "no particle is lost among the high node numbers";
    for (std::size_t p = 0; p < ultima.rowCount(); ++p) {
        // From 600 s to 3600 s the current carries each particle 0.5 × 3000 = 1500 m. Ending
        // beyond 4075 m shows that it did cross into the high node numbers, without which the test
        // would prove nothing.
        EXPECT_NEAR(ultima.floatAt(p, 1), primeira.floatAt(p, 1) + 1500, 1e-6) << p;
        EXPECT_GT(ultima.floatAt(p, 1), 4075) << p;
    }
}

TEST_F(MalhaGrande, MoreThan32767ElementsAreRefused)
{
    // 2 × 128 × 128 is one more than the largest accepted count, 32767. The build still succeeds,
    // as the assertion below shows, and it is the verification that refuses the mesh.
    escreveMalhaGrande(128, 128); // 32768 triangles
    auto m = constroi(true, false);
    ASSERT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
    janela.answerYes = true;
    m->Verifica(true);
    EXPECT_EQ(m->codErro(), 54);
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].status.msg, QStringLiteral("A malha tem mais de 32767 nós ou elementos."));
}

} // namespace
