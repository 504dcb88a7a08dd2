// The propagation model with the real Swelkin library: the 1:50 plane beach
// stored as a model (depth points gridded by triangulation) run through the
// wave-propagation worker thread, its RESULT.CDS, an offshore-first run, and
// a model fed by another on uniform depth.
#include "PropagationFixture.h"

#include "ClientDataSet.h"
#include "ModelMessages.h"
#include "Swelkin.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

using wavetest::Colunas;
using wavetest::PropagationFixture;

namespace {

class RealLibrary : public PropagationFixture {
protected:
    corvane::EngineBindings tabelas;

    void SetUp() override
    {
        PropagationFixture::SetUp();
        tabelas = modeltest::linkedEngines();
#define LIGA(nome) tabelas.swelkin.nome = &::nome;
        SWELKIN_EXPORTS(LIGA)
#undef LIGA
        setModelEngines(&tabelas);
    }

    // A GPO of 181 rows 5 m apart from (0, 0) along x, 5 lines 20 m apart;
    // depth 20 - x / 50 (or `profundidade` everywhere, within 1 mm: the
    // gridding refuses a constant field); one wave of period
    // 8 s and amplitude 0.1 at normal incidence, no tide.
    // The GPO's columns: 181 rows 5 m apart from (x0, 0) along x, 5 lines
    // 20 m apart, its depth grid around it.
    static Colunas colunasPraia(const Colunas& mais, int x0 = 0)
    {
        Colunas c{{"RDFNUMDIVXGRADE", "181"},
                  {"RDFNUMDIVYGRADE", "5"},
                  {"RDFCOMPLTC", "900"},
                  {"RDFCOMPLIO", "80"},
                  {"RDFNUMDIVINTY", "1"},
                  {"RDFPOSICAOXORIGEM", QString::number(x0)},
                  {"RDFPOSICAOYORIGEM", "0"},
                  {"RDFLINHAFINALLTC", "181"},
                  {"RDFLINHAFINALLIO", "5"},
                  {"RDFMINXGRADEPROF", QString::number(x0 - 50)},
                  {"RDFMAXXGRADEPROF", QString::number(x0 + 950)},
                  {"RDFMINYGRADEPROF", "-50"},
                  {"RDFMAXYGRADEPROF", "130"},
                  {"RDFNUMDIVXGRADEPROF", "201"},
                  {"RDFNUMDIVYGRADEPROF", "37"},
                  {"RDFNIVELDOMAR", "0"},
                  {"RDFKAP", "0.78"},
                  {"RDFCOMLAMINADAGUA", "'1'"},
                  {"RDFCOMTENSAORADSXX", "'1'"}};
        for (const auto& [k, v] : mais)
            c[k] = v;
        return c;
    }

    // Depth points every 50 m in x (x0 - 400 to x0 + 950) and 45 m in y:
    // 20 - (x - x0) / 50, or `profundidade` everywhere within 1 mm (the
    // gridding refuses a constant field).
    void pontosPraia(int rdfid, double profundidade, int x0 = 0)
    {
        QStringList pontos;
        for (int x = -400; x <= 950; x += 50)
            for (int y = -50; y <= 130; y += 45)
                pontos << QStringLiteral("(%1,%2,%3,%4)")
                              .arg(rdfid)
                              .arg(x0 + x)
                              .arg(y)
                              .arg(profundidade > 0 ? profundidade + 0.001 * ((x / 50 + y) % 2) : 20.0 - x / 50.0, 0,
                                   'f', 4);
        exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
             pontos.join(','));
    }

    // The plane beach as model 1: one wave of period 8 s and amplitude 0.1
    // at normal incidence, no tide.
    void praia(const Colunas& mais = {}, double profundidade = -1)
    {
        QDir().mkpath(rascunho());
        QDir().mkpath(resultados());
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base()));
        escreveModelo(colunasPraia(mais));
        exec(
            QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA,RCFNIVELMARE,"
                           "RCFVARIACAODENSIDADE,RCFFATORESPALHAMENTO) VALUES (11,1,8,0,0,1)"));
        exec(QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES (11,0.1,180)"));
        pontosPraia(1, profundidade);
    }

    std::unique_ptr<corvane::ClientDataSet> resultado(const QString& pasta) const
    {
        auto t = std::make_unique<corvane::ClientDataSet>();
        t->loadFromFile(pasta + QStringLiteral("RESULT.CDS"));
        return t;
    }

    std::unique_ptr<corvane::ClientDataSet> resultado() const
    {
        return resultado(resultados());
    }
    int conta(int numero) const
    {
        int n = 0;
        for (const auto& r : window.received)
            n += r.number == numero;
        return n;
    }
};

TEST_F(RealLibrary, PlaneBeachShoalsThroughTheWorkerThread)
{
    praia();
    open();
    RegistraSwelkin();
    TExecMPO exec;
    ASSERT_TRUE(exec.CriaMPO(&window, 1, true, false, false, false));
    exec.start();
    while (!exec.wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(conta(ModelMessage::FimExecucao), 1);
    const auto arquivo = resultado();
    corvane::ClientDataSet& t = *arquivo;
    ASSERT_EQ(t.rowCount(), 181u * 5);
    const int alt = t.fieldIndex(QStringLiteral("ALTURA"));
    const double H0 = t.floatAt(2, alt);
    EXPECT_NEAR(H0, 0.2, 1e-9);
    for (const auto& [h, razao] : {std::pair{10.0, 1.0159}, {5.0, 1.1140}, {3.0, 1.2256}}) {
        const int linha = static_cast<int>(std::lround((20.0 - h) * 50.0 / 5.0)); // row index from 0
        EXPECT_NEAR(t.floatAt(static_cast<size_t>(linha) * 5 + 2, alt) / H0, razao, 0.02 * razao) << h << " m";
    }
    // The header names the values and the chosen options; one record per point.
    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    QProcess p;
    p.start(ncdump, {QStringLiteral("-h"), resultados() + QStringLiteral("RESULT.CDS")});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString h = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* nome : {"ALTURA", "ANGULO", "LAMINA", "SXX"})
        EXPECT_TRUE(h.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_FALSE(h.contains(QStringLiteral("VELFUNDO")));
    EXPECT_TRUE(h.contains(QStringLiteral("row = 905")) || h.contains(QStringLiteral("row = UNLIMITED ; // (905")))
        << h.toStdString();
}

TEST_F(RealLibrary, OffshoreFirstEndsOnceAndAFedModelRepeatsItsFeeder)
{
    // Uniform depth 10 m: the offshore run's last row feeds the own grid.
    praia({{"RDFEXECUTAMODELOLARGO", "1"},
           {"RDFCOMPLTCGRANDE", "300"},
           {"RDFNUMDIVXGRADEGRANDE", "61"},
           {"RDFCOMPLIOGRANDE", "160"},
           {"RDFNUMDIVYGRADEGRANDE", "9"},
           {"RDFNUMDIVINTYLARGO", "1"},
           {"RDFDESLOCORIGEM", "-40"},
           {"RDFMINXGRADEPROF", "-400"}},
          10);
    auto m = cria();
    ASSERT_EQ(m->fiinput, 3);
    m->Inicializa();
    m->Executa();
    EXPECT_EQ(conta(ModelMessage::FimExecucao), 1);
    const auto arquivo = resultado();
    corvane::ClientDataSet& t = *arquivo;
    ASSERT_EQ(t.rowCount(), 181u * 5);
    const int alt = t.fieldIndex(QStringLiteral("ALTURA"));
    for (size_t r : {size_t{2}, size_t{90 * 5 + 2}, size_t{180 * 5 + 2}})
        EXPECT_NEAR(t.floatAt(r, alt), 0.2, 0.01 * 0.2) << r;
}

// Model 2 starts where model 1 ends (x 900), both on 10 m: fed by model 1's
// LINHAMPL.CDS (its own waves none), it carries model 1's last-row heights on.
TEST_F(RealLibrary, AFedModelRepeatsItsFeedersHeights)
{
    praia({}, 10);
    auto alimentador = cria();
    alimentador->Inicializa();
    alimentador->Executa();
    ASSERT_EQ(conta(ModelMessage::FimExecucao), 1);
    escreveModelo(colunasPraia({{"RDFTIPOCAMPOONDA", "'0'"},
                                {"RDFMODELOACOPLADO", "1"},
                                {"RDFDIRETORIO", "'ondas2'"},
                                {"RDFTITULO", "'Alimentado'"}},
                               900),
                  2);
    pontosPraia(2, 10, 900);
    auto m = cria(false, 0, 2);
    ASSERT_EQ(m->fiinput, 2);
    m->Inicializa();
    m->Executa();
    EXPECT_EQ(conta(ModelMessage::FimExecucao), 2);
    const auto um = resultado(), dois = resultado(base() + QStringLiteral("Resultados/ondas2/"));
    ASSERT_EQ(um->rowCount(), 181u * 5);
    ASSERT_EQ(dois->rowCount(), 181u * 5);
    const int a1 = um->fieldIndex(QStringLiteral("ALTURA")), a2 = dois->fieldIndex(QStringLiteral("ALTURA"));
    for (size_t l = 1; l < 4; ++l) {
        const double H = um->floatAt(180 * 5 + l, a1);
        for (size_t r : {size_t{0}, size_t{90}, size_t{180}})
            EXPECT_NEAR(dois->floatAt(r * 5 + l, a2), H, 0.01 * H) << "row " << r << " line " << l;
    }
}

} // namespace
