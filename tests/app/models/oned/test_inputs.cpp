// The inputs per section: series windows (first seek, catching up, the
// quadratic clamped into its samples' range, coverage of n samples), the
// open boundary's kinds, and the initial condition and its question.
#include "OnedFixture.h"
#include "TCondInicialPradun.h"
#include "TFrontAbertaPradun.h"
#include "TFrontMontante.h"
#include "TMalha1D.h"
#include "TVazaoLateral.h"

#include "DadosMare.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace onedtest;

namespace {

// Records the checks instead of reporting them.
class Checks : public TVerificador1D {
public:
    struct Falha {
        int codCtrl, codigo;
        QString texto;
    };
    std::vector<Falha> falhas;
    int perguntas = 0;
    bool sim = false;
    void TestaCondicao1D(bool c, int codCtrl, int codigo, const QString& msg) override
    {
        if (c)
            falhas.push_back({codCtrl, codigo, msg});
    }
    bool PerguntaValoresSaoVazoes(int) override
    {
        ++perguntas;
        return sim;
    }
};

// The parabola through A, B, C at 0, T, 2T, at time c.
double parabola(double A, double B, double C, double T, double c)
{
    return A + (-3 * A + 4 * B - C) / (2 * T) * c + (A - 2 * B + C) / (2 * T * T) * c * c;
}

class Inputs : public OnedFixture {
protected:
    void SetUp() override
    {
        OnedFixture::SetUp();
        estudo(scratch.path());
        malha();
        secao(1, "S1", 1, 0.0, retangulo(-2.0));
        secao(2, "S2", 2, 100.0, retangulo(-2.0));
        secao(3, "S3", 6, 200.0, retangulo(-2.0));
        cadeia({1, 2, 3});
        modelo();
    }
    // The upstream discharge of section 3: permanent 10, the series values given.
    void montante(const std::vector<double>& serie, int secaoID = 3, double permanente = 10)
    {
        sqlf("INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, %1, 0.5, %2)", secaoID,
             permanente);
        for (std::size_t k = 0; k < serie.size(); ++k)
            sqlf("INSERT INTO VAZAOMONTANTEPRADUN (MH1ID, SE1ID, VMHVAZAO, VMHPASSOTEMPO) VALUES (20, %1, %2, %3)",
                 secaoID, serie[k], static_cast<int>(k + 1));
    }
    void abre()
    {
        openBase();
        malha1d = std::make_unique<TMalha1D>(10);
    }
    std::unique_ptr<TMalha1D> malha1d;
};

} // namespace

TEST_F(Inputs, TheFirstCallSeeksItsStepAndReadsThreeSamples)
{
    montante({1, 5, 2});
    abre();
    TFrontMontante f(malha1d->secao(), 20, 2, 3600, 0);
    ASSERT_EQ(f.numInf(), 1);
    EXPECT_EQ(f.pos(), std::vector<int>{2});
    EXPECT_EQ(f.Talude(), std::vector<double>{0.5});
    // At 1800 s: steps 1 and 2, then 3, so the value lies on the parabola
    // through all three (0, 3600, 7200 s).
    f.Recupera(1800);
    EXPECT_DOUBLE_EQ(f.Vazao()[0], 10 + parabola(1, 5, 2, 3600, 1800));
    // Past its peak (5.02 at 3857 s) the parabola is cut at the largest sample.
    EXPECT_GT(parabola(1, 5, 2, 3600, 3857), 5.0);
    f.Recupera(3857);
    EXPECT_DOUBLE_EQ(f.Vazao()[0], 15.0);
    // Three samples cover two intervals.
    EXPECT_TRUE(f.ExistemValoresSuficientes(7200));
    EXPECT_FALSE(f.ExistemValoresSuficientes(7201));
    EXPECT_TRUE(f.SecaoIncompleta().isEmpty());
}

TEST_F(Inputs, ALongStepCatchesUpWithTheSeries)
{
    montante({0, 0, 0, 10, 40, 20});
    abre();
    TFrontMontante f(malha1d->secao(), 20, 2, 3600, 0);
    f.Recupera(0);
    EXPECT_DOUBLE_EQ(f.Vazao()[0], 10.0);
    // Three intervals on: the window holds steps 4, 5, 6 (10800 s onward).
    f.Recupera(12600);
    EXPECT_DOUBLE_EQ(f.Vazao()[0], 10 + parabola(10, 40, 20, 3600, 1800));
    // Rewound, it seeks again.
    f.Inicializa();
    f.Recupera(0);
    EXPECT_DOUBLE_EQ(f.Vazao()[0], 10.0);
}

// A run reads its series in its worker thread, which may not use the
// window thread's connection: the series query opens one of its own there.
TEST_F(Inputs, SeriesAreReadInTheThreadThatRunsTheModel)
{
    montante({0, 0, 0, 10, 40, 20});
    abre();
    TFrontMontante f(malha1d->secao(), 20, 2, 3600, 0);
    f.Recupera(0);
    QString erro;
    double lido = 0;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            f.Recupera(12600);
            lido = f.Vazao()[0];
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(30000));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_DOUBLE_EQ(lido, 10 + parabola(10, 40, 20, 3600, 1800));
}

TEST_F(Inputs, NSamplesCoverNMinusOneIntervalsFromTheModelStart)
{
    std::vector<double> serie(25, 1.0);
    montante(serie);
    sqlf("INSERT INTO FRONTLATERALPRADUN (MH1ID, SE1ID, FLTVAZAO) VALUES (20, 2, 1)");
    for (int k = 1; k <= 25; ++k)
        sqlf("INSERT INTO VAZAOLATERALPRADUN (MH1ID, SE1ID, VLTVAZAO, VLTPASSOTEMPO) VALUES (20, 2, 1, %1)", k);
    abre();
    TFrontMontante f(malha1d->secao(), 20, 2, 3600, 0);
    EXPECT_TRUE(f.ExistemValoresSuficientes(86400));
    EXPECT_FALSE(f.ExistemValoresSuficientes(86401));
    // From a model start at 1000 s the same series reaches 87400 s.
    TVazaoLateral l(malha1d->secao(), 20, 2, 3600, 1000);
    EXPECT_TRUE(l.ExistemValoresSuficientes(87400));
    EXPECT_FALSE(l.ExistemValoresSuficientes(87401));
    // Permanent inputs always suffice; a variable kind without rows becomes permanent.
    EXPECT_TRUE(TFrontMontante(malha1d->secao(), 20, 1, 3600, 0).ExistemValoresSuficientes(1e9));
    sqlf("DELETE FROM VAZAOLATERALPRADUN");
    sqlf("DELETE FROM FRONTLATERALPRADUN");
    flush();
    TVazaoLateral vazia(malha1d->secao(), 20, 2, 3600, 0);
    EXPECT_EQ(vazia.tipo(), 1);
    EXPECT_EQ(vazia.numInf(), 0);
}

TEST_F(Inputs, EntriesAreMatchedBySectionAndAMissingOneIsNamed)
{
    // Section 2's series stops at step 2 while section 3's goes on.
    montante({1, 2, 3}, 3);
    montante({7, 8}, 2, 0);
    abre();
    TFrontMontante f(malha1d->secao(), 20, 2, 3600, 0);
    EXPECT_EQ(f.SecaoIncompleta(), QStringLiteral("S2"));
    EXPECT_THROW(f.Recupera(0), std::runtime_error);
    // Completed, each step's rows go to their own entries.
    sqlf("INSERT INTO VAZAOMONTANTEPRADUN (MH1ID, SE1ID, VMHVAZAO, VMHPASSOTEMPO) VALUES (20, 2, 9, 3)");
    flush();
    TFrontMontante g(malha1d->secao(), 20, 2, 3600, 0);
    EXPECT_TRUE(g.SecaoIncompleta().isEmpty());
    g.Recupera(0);
    EXPECT_EQ(g.secaoID(), (std::vector<int32_t>{2, 3}));
    EXPECT_DOUBLE_EQ(g.Vazao()[0], 7.0);
    EXPECT_DOUBLE_EQ(g.Vazao()[1], 11.0);

    // An entry whose section is not in the network is named by its key.
    sqlf("INSERT INTO FRONTLATERALPRADUN (MH1ID, SE1ID, FLTVAZAO) VALUES (20, 99, 1)");
    flush();
    TVazaoLateral l(malha1d->secao(), 20, 1, 3600, 0);
    EXPECT_EQ(l.pos(), std::vector<int>{-1});
    EXPECT_EQ(l.SecaoIncompleta(), QStringLiteral("99"));
}

TEST_F(Inputs, AnOpenBoundarySeriesWithAPhaseLagReadsAhead)
{
    sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 1.0, 600)");
    const double serie[] = {0, 0, 0, 10, 40, 20};
    for (int k = 1; k <= 6; ++k)
        sqlf(
            "INSERT INTO ELEVFRONTABERTAVARIAVELPRADUN (MH1ID, SE1ID, EFAPASSOTEMPO, EFAELEVACAO) VALUES "
            "(20, 1, %1, %2)",
            k, serie[k - 1]);
    abre();
    TFrontAbertaPradun f(nullptr, *malha1d, 20, 3, 3600, QDate(2026, 1, 28), 100, 1, {0, 0, 18000, 60});
    EXPECT_EQ(f.NumMaxInf, 6);
    EXPECT_EQ(f.is1, std::vector<int32_t>{1});
    f.Recupera(0, nullptr, nullptr);
    f.Recupera(11400, nullptr, nullptr);
    // The level at 11400 s is the series at 12000 s: steps 4, 5, 6 at 1200 s.
    EXPECT_DOUBLE_EQ(f.elev[0], 1.0 + parabola(10, 40, 20, 3600, 1200));

    Checks checks;
    f.Verifica(checks);
    EXPECT_TRUE(checks.falhas.empty());
    // Six steps cover 18000 s; a longer simulation fails 1/40.
    TFrontAbertaPradun longa(nullptr, *malha1d, 20, 3, 3600, QDate(2026, 1, 28), 100, 1, {0, 0, 18001, 60});
    longa.Verifica(checks);
    ASSERT_EQ(checks.falhas.size(), 1u);
    EXPECT_EQ(checks.falhas[0].codCtrl, 1);
    EXPECT_EQ(checks.falhas[0].codigo, 40);
    EXPECT_EQ(checks.falhas[0].texto, QStringLiteral("Não existem valores suficientes na fronteira aberta."));
}

TEST_F(Inputs, AnOpenBoundaryEntryMissingFromTheSeriesIsNamed)
{
    sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 0, 0)");
    sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 3, 0, 0)");
    for (int k = 1; k <= 4; ++k)
        sqlf(
            "INSERT INTO ELEVFRONTABERTAVARIAVELPRADUN (MH1ID, SE1ID, EFAPASSOTEMPO, EFAELEVACAO) VALUES "
            "(20, 1, %1, 1)",
            k);
    for (int k = 1; k <= 3; ++k)
        sqlf(
            "INSERT INTO ELEVFRONTABERTAVARIAVELPRADUN (MH1ID, SE1ID, EFAPASSOTEMPO, EFAELEVACAO) VALUES "
            "(20, 3, %1, 2)",
            k);
    abre();
    TFrontAbertaPradun f(nullptr, *malha1d, 20, 3, 3600, QDate(2026, 1, 28), 100, 1, {0, 0, 3600, 60});
    // Steps, not rows: 4 steps although 7 rows.
    EXPECT_EQ(f.NumMaxInf, 4);
    Checks checks;
    f.Verifica(checks);
    ASSERT_EQ(checks.falhas.size(), 1u);
    EXPECT_EQ(checks.falhas[0].codigo, 40);
    EXPECT_EQ(checks.falhas[0].texto,
              QStringLiteral("Não existem valores suficientes na fronteira aberta. Seção: S3."));
    EXPECT_EQ(f.Posicao(3), 1);
    EXPECT_EQ(f.Posicao(2), -1);
}

TEST_F(Inputs, ACoupledOpenBoundaryTakesTheCentralNodesLevel)
{
    sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 0, 0)");
    abre();
    TFrontAbertaPradun f(nullptr, *malha1d, 20, 6, 3600, QDate(2026, 1, 28), 100, 1, {0, 0, 3600, 60});
    const std::vector<double> euv{0.1, 0, 0, 0.7, 1, 1};
    TAcoplamento1D acp{{0}, {2}};
    f.Recupera(60, nullptr, nullptr);
    EXPECT_EQ(f.elev[0], 0.0);
    f.Recupera(60, &acp, &euv);
    EXPECT_EQ(f.elev[0], 0.7);
    // An entry that is not in the list, or a node beyond the solution, is refused.
    TAcoplamento1D fora{{f.Posicao(99)}, {1}};
    EXPECT_THROW(f.Recupera(60, &fora, &euv), std::runtime_error);
    TAcoplamento1D noFora{{0}, {3}};
    EXPECT_THROW(f.Recupera(60, &noFora, &euv), std::runtime_error);
}

TEST_F(Inputs, ADatedOpenBoundaryKeepsItsLevelsAtTheModelStart)
{
    sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 2.0, 0)");
    sqlf(
        "INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, M1DID, EDMCOORDENADAX, EDMCOORDENADAY) VALUES (5, 'E5', 10, 0, "
        "0)");
    sqlf(
        "INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) VALUES "
        "(5, 44714.164313, 0.5, 100, 42)");
    abre();
    DadosMare();
    TFrontAbertaPradun f(nullptr, *malha1d, 20, 4, 3600, QDate(2026, 1, 28), 100, 1, {0, 0, 3600, 60});
    ASSERT_EQ(f.fprevisao.size(), 1u);
    f.Recupera(0, nullptr, nullptr);
    EXPECT_EQ(f.elev, std::vector<double>{0.0});
    f.Recupera(60, nullptr, nullptr);
    EXPECT_NE(f.elev[0], 0.0);
    EXPECT_LE(std::fabs(f.elev[0] - 2.0), 0.5 + 1e-9);
}

TEST_F(Inputs, TheInitialConditionIsIndexedBySectionAndAsksAboutFastValues)
{
    sqlf("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, 3, 1.3, 0.3)");
    sqlf("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, 1, 1.1, 3.5)");
    abre();
    {
        // Section 2 has no row: the arrays still have N entries, and the check names it.
        TCondInicialPradun ci(malha1d->secao(), 20, 0);
        EXPECT_EQ(ci.fElevacao, (std::vector<double>{1.1, 0.0, 1.3}));
        Checks checks;
        ci.Verifica(checks);
        ASSERT_EQ(checks.falhas.size(), 1u);
        EXPECT_EQ(checks.falhas[0].codCtrl, 0);
        EXPECT_EQ(checks.falhas[0].codigo, 200);
        EXPECT_EQ(checks.falhas[0].texto, QStringLiteral("Verifique a condição inicial. A seção S2 não tem valores."));
    }
    sqlf("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, 2, 1.2, 0.2)");
    flush();
    for (bool sim : {false, true}) {
        TCondInicialPradun ci(malha1d->secao(), 20, 0);
        EXPECT_EQ(ci.fValor, (std::vector<double>{3.5, 0.2, 0.3}));
        Checks checks;
        checks.sim = sim;
        ci.Verifica(checks);
        EXPECT_TRUE(checks.falhas.empty());
        EXPECT_EQ(checks.perguntas, 1);
        EXPECT_EQ(ci.fTipoValor, sim ? 1 : 0);
    }
    // Discharges are never asked about.
    TCondInicialPradun q(malha1d->secao(), 20, 1);
    Checks checks;
    q.Verifica(checks);
    EXPECT_EQ(checks.perguntas, 0);
}
