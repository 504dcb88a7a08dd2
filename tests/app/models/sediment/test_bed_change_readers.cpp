// The readers other editors use for the bed change of a stored sediment run:
// a non-cohesive model's (one formula among several, or a layered bed) and
// a cohesive model's, per node at any time and per station; stored fields
// written by hand in the models' results folders.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "LeitorFundoTempo.h"
#include "SedimentFixture.h"
#include "StudyFolders.h"
#include "TResultMSCoesivo.h"
#include "TResultModSed.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace sedtest;

// A field file of `linhas` records with the given float columns, each
// column's value of record i given by its function.
void escreveArquivo(const QString& arquivo, int linhas,
                    const std::vector<std::pair<QString, std::function<double(int)>>>& colunas)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    corvane::ClientDataSet d;
    for (const auto& c : colunas)
        d.addFieldDef(c.first, corvane::FieldType::Double);
    d.createDataSet();
    d.appendRows(static_cast<std::size_t>(linhas));
    for (int i = 0; i < linhas; ++i)
        for (int c = 0; c < static_cast<int>(colunas.size()); ++c)
            d.setFloatAt(static_cast<std::size_t>(i), c, colunas[static_cast<std::size_t>(c)].second(i));
    d.saveToFile(arquivo);
}

std::function<double(int)> constante(double v)
{
    return [v](int) { return v; };
}

class BedChangeReaders : public SedimentFixture {
protected:
    // Formulas 1 and 5 flagged; the bed change of formula 5 is 0.01 t/120 at
    // node i + 1 (t the stored time), formula 1's is -1 everywhere.
    void msdDuasFormulas(const std::vector<double>& tempos)
    {
        for (double t : tempos)
            escreveArquivo(pastaSed() + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("MSD"), t), numNos(),
                           {{QStringLiteral("HCORR_AW"), constante(-1)},
                            {QStringLiteral("QSRX_AW"), constante(0)},
                            {QStringLiteral("QSRY_AW"), constante(0)},
                            {QStringLiteral("HCORR_MP"), [t](int i) { return 0.01 * t / 120 * (i + 1); }},
                            {QStringLiteral("QSRX_MP"), constante(0)},
                            {QStringLiteral("QSRY_MP"), constante(0)}});
    }
};

TEST_F(BedChangeReaders, NonCohesiveBedOfTheFormulaAtAnyTime)
{
    escreveCanalSed();
    escreveModeloSed({{"MSDMEYERPETER", "'T'"}, {"MSDTEMPOINICIAL", "120"}});
    open();
    msdDuasFormulas({120, 240, 360});
    TResultModSed r(1, 5);
    std::vector<double> dz(static_cast<std::size_t>(numNos()), 7.0);
    // Times asked out of order too: a jump back reads both fields afresh.
    struct Caso {
        double t, esperado; // at node 2
    };
    for (const Caso& c : {Caso{60, 0}, Caso{120, 0.02}, Caso{180, 0.03}, Caso{240, 0.04}, Caso{330, 0.055},
                          Caso{150, 0.025}, Caso{360, 0.06}, Caso{420, 0.06}}) {
        r.NoTempo(c.t, dz);
        ASSERT_EQ(dz.size(), static_cast<std::size_t>(numNos())) << c.t;
        EXPECT_NEAR(dz[1], c.esperado, 1e-12) << "t = " << c.t;
    }
    // Two calls within one interval give what one call gives, whatever the
    // caller left in its array in between.
    r.NoTempo(150, dz);
    const std::vector<double> uma = dz;
    std::fill(dz.begin(), dz.end(), -9.0);
    r.NoTempo(150, dz);
    EXPECT_EQ(dz, uma);
    // Past the last stored time, a time whose stored time has no file.
    try {
        r.NoTempo(500, dz);
        FAIL() << "no error";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Não foi possível ler o arquivo de sedimentos não coesivos do tempo 480."));
    }
    // A reader without a model yields zeros and keeps the length.
    TResultModSed nenhum(0, 5);
    std::vector<double> z(3, 1.0);
    nenhum.NoTempo(240, z);
    EXPECT_EQ(z, std::vector<double>(3, 0.0));
}

// A layered bed: the classes' accumulated change (every fourth field from
// the third) summed, scaled by the morphological factor, turned, and capped
// by the node's erodible limit.
TEST_F(BedChangeReaders, LayeredBedSumsTheClassesAndKeepsTheLimit)
{
    escreveCanalSed();
    escreveModeloSed({{"MSDTIPOMODELO", "0"}, {"MSDFATORACELERACAOMORFOLOGICA", "10"}});
    escreveLimite([](int n) { return n == 1 ? 0.05 : 1.0; });
    open();
    std::vector<std::pair<QString, std::function<double(int)>>> colunas;
    for (int c = 0; c < 2; ++c)
        for (const char* nome : {"QSX", "QSY", "DSE", "EM"})
            colunas.push_back({QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(c),
                               constante(QString::fromLatin1(nome) == QLatin1String("DSE") ? -0.003 : 9)});
    escreveArquivo(pastaSed() + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("MSD"), 0), numNos(), colunas);
    TResultModSed r(1, 1);
    std::vector<double> dz;
    r.NoTempo(0, dz);
    ASSERT_EQ(dz.size(), static_cast<std::size_t>(numNos()));
    EXPECT_NEAR(dz[0], 0.05, 1e-12);
    EXPECT_NEAR(dz[1], 0.06, 1e-12);
}

// A layered bed continued from an earlier run: the classes' DSEm start from
// the carried eroded height, which the morphological factor does not scale;
// the limit goes to its node by number and a node without a limit row is
// not capped.
TEST_F(BedChangeReaders, LayeredBedContinuedKeepsTheCarriedHeightUnscaled)
{
    escreveCanalSed();
    escreveModeloSed({{"MSDTIPOMODELO", "0"}, {"MSDFATORACELERACAOMORFOLOGICA", "10"}, {"MSDCOMCONDCONTINUACAO", "1"}});
    escreveClasses(2);
    // Every node but the last has a limit; node 1's is small.
    QStringList l;
    for (int n = numNos() - 1; n >= 1; --n)
        l << QStringLiteral("(1,1,%1,%2)").arg(n).arg(n == 1 ? 0.01 : 1.0);
    exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID,MALID,NONUMERO,LESLIMITE) VALUES ") + l.join(','));
    // Carried eroded height 0.002 per class at every node (s = 0.004).
    QStringList cc;
    for (int n = 1; n <= numNos(); ++n)
        for (int k = 11; k <= 12; ++k)
            cc << QStringLiteral("(1,1,%1,%2,0.002,50)").arg(n).arg(k);
    exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID,MALID,NONUMERO,CLSID,CCSALTURAERODIDA,CCSPERCENTAGEM) "
                        "VALUES ") +
         cc.join(','));
    open();
    // After the run each class has moved from 0.002 to -0.001 (ΣDSEm = -0.002).
    std::vector<std::pair<QString, std::function<double(int)>>> colunas;
    for (int c = 1; c <= 2; ++c)
        for (const char* nome : {"QSRX_AW_", "QSRY_AW_", "DSEm__", "Em__"})
            colunas.push_back({QStringLiteral("%1%2").arg(QString::fromLatin1(nome)).arg(c),
                               constante(QString::fromLatin1(nome) == QLatin1String("DSEm__") ? -0.001 : 0.5)});
    escreveArquivo(pastaSed() + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("MSD"), 0), numNos(), colunas);
    // -(0.004 + 10·(-0.002 - 0.004)) = 0.056; capped at node 1 only.
    TResultModSed r(1, 1);
    std::vector<double> dz;
    r.NoTempo(0, dz);
    ASSERT_EQ(dz.size(), static_cast<std::size_t>(numNos()));
    EXPECT_NEAR(dz[0], 0.01, 1e-12);
    EXPECT_NEAR(dz[1], 0.056, 1e-12);
    EXPECT_NEAR(dz.back(), 0.056, 1e-12);
}

TEST_F(BedChangeReaders, CohesiveBedAtAnyTime)
{
    escreveCanal();
    escreveModelo({{"MT2TIPOMODELO", "20"}, {"MT2INTTEMPORESULTESP", "600"}});
    open();
    for (double t : {0.0, 600.0})
        escreveArquivo(
            resultados(QStringLiteral("transp")) + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("CON"), t),
            numNos(),
            {{QStringLiteral("CONCENTRACAO"), constante(5)},
             {QStringLiteral("HCORR"), [t](int i) { return -0.001 * (i + 1) * (1 + t / 600); }},
             {QStringLiteral("HLIM"), constante(2)}});
    TResultMSCoesivo r(1);
    std::vector<double> dz;
    struct Caso {
        double t, esperado; // at node 1
    };
    for (const Caso& c :
         {Caso{0, -0.001}, Caso{300, -0.0015}, Caso{600, -0.002}, Caso{900, -0.002}, Caso{150, -0.00125}}) {
        r.NoTempo(c.t, dz);
        EXPECT_NEAR(dz.at(0), c.esperado, 1e-12) << "t = " << c.t;
    }
    EXPECT_THROW(r.NoTempo(1300, dz), corvane::ComponentError);
}

TEST_F(BedChangeReaders, StationSeriesOfBothKinds)
{
    escreveCanalSed();
    escreveModeloSed({{"MSDMEYERPETER", "'T'"}});
    escreveModelo({{"MT2TIPOMODELO", "20"}});
    open();
    escreveArquivo(pastaSed() + QLatin1Char('/') + NomeArquivoSerieEstacao(QStringLiteral("EMS"), 3), 3,
                   {{QStringLiteral("TEMPO"), [](int i) { return 60000.0 * i; }},
                    {QStringLiteral("HCORR_AW"), constante(-1)},
                    {QStringLiteral("QSRX_AW"), constante(0)},
                    {QStringLiteral("QSRY_AW"), constante(0)},
                    {QStringLiteral("HCORR_MP"), [](int i) { return 0.1 * i; }},
                    {QStringLiteral("QSRX_MP"), constante(0)},
                    {QStringLiteral("QSRY_MP"), constante(0)},
                    {QStringLiteral("VOLFRONT"), constante(0)}});
    std::vector<double> s;
    LeSerieEstacaoModSed(1, 5, 3, s);
    EXPECT_EQ(s, std::vector<double>({0.0, 0.1, 0.2}));
    LeSerieEstacaoModSed(1, 1, 3, s);
    EXPECT_EQ(s, std::vector<double>({-1.0, -1.0, -1.0}));
    try {
        LeSerieEstacaoModSed(1, 5, 4, s);
        FAIL() << "no error";
    } catch (const corvane::ComponentError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O arquivo "))) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("EMS00004.CDS não foi encontrado")))
            << e.message().toStdString();
    }

    escreveArquivo(
        resultados(QStringLiteral("transp")) + QLatin1Char('/') + NomeArquivoSerieEstacao(QStringLiteral("EST"), 3), 2,
        {{QStringLiteral("CONCENTRACAO"), constante(5)},
         {QStringLiteral("HCORR"), [](int i) { return -0.5 * i; }},
         {QStringLiteral("TEMPO"), constante(0)}});
    std::vector<double> c;
    LeSerieHCORREstacao(1, 3, c);
    EXPECT_EQ(c, std::vector<double>({0.0, -0.5}));
    std::vector<double> intacta{9.0};
    LeSerieHCORREstacao(1, 4, intacta);
    EXPECT_EQ(intacta, std::vector<double>({9.0}));
}

// The shared walk of the readers over in-memory fields: node i of the field
// stored at time t holds (i + 1) * t^2 (no two intervals alike), every read
// counted.
class CamposEmMemoria : public TLeitorFundoTempo {
public:
    CamposEmMemoria() : TLeitorFundoTempo(true, 600, 3600, QStringLiteral("sem o tempo %g")) {}
    std::vector<double> lidos;
    double ultimo = 600 + 3 * 3600.0;
    static double valor(double t, std::size_t i) { return static_cast<double>(i + 1) * t * t; }
    // The linear interpolation of node i between the stored times around t.
    static double esperado(double t, std::size_t i)
    {
        const double b = 600 + std::floor((t - 600) / 3600) * 3600;
        if (t - b < 1e-9)
            return valor(b, i);
        return valor(b, i) + (valor(b + 3600, i) - valor(b, i)) * (t - b) / 3600;
    }

private:
    bool leArquivo(double tempo, std::vector<double>& v) override
    {
        lidos.push_back(tempo);
        if (tempo > ultimo + 1e-9)
            return false;
        v.assign(3, 0.0);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = valor(tempo, i);
        return true;
    }
};

TEST(LeitorFundoTempo, EveryRequestIsTheInterpolationOfItsTwoStoredFieldsReadOncePerInterval)
{
    CamposEmMemoria r;
    std::vector<double> dz(3, 7.0);
    r.NoTempo(0, dz);
    EXPECT_EQ(dz, std::vector<double>(3, 0.0)) << "before the first stored time";
    EXPECT_TRUE(r.lidos.empty());

    // At a stored time: that field alone.
    r.NoTempo(4200, dz);
    EXPECT_EQ(r.lidos, std::vector<double>({4200}));
    // Increasing requests every minute: one new file per interval.
    r.lidos.clear();
    for (double t = 4260; t < 600 + 3 * 3600; t += 60) {
        r.NoTempo(t, dz);
        for (std::size_t i = 0; i < dz.size(); ++i)
            ASSERT_NEAR(dz[i], CamposEmMemoria::esperado(t, i), 1e-12 * CamposEmMemoria::valor(t, i)) << t;
    }
    EXPECT_EQ(r.lidos, std::vector<double>({7800, 11400})) << "the upper field of each interval";

    // Two requests in one interval, a jump back, a jump of two intervals:
    // each is the interpolation of its own two fields, whatever came before.
    for (double t : {2000.0, 2100.0, 900.0, 8000.0, 8000.0, 1000.0, 4300.0}) {
        r.NoTempo(t, dz);
        for (std::size_t i = 0; i < dz.size(); ++i)
            EXPECT_NEAR(dz[i], CamposEmMemoria::esperado(t, i), 1e-12 * CamposEmMemoria::valor(t, i)) << t;
    }

    // Past the last stored field: the lower one is missing.
    try {
        r.NoTempo(600 + 4 * 3600 + 10, dz);
        FAIL() << "no error";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("sem o tempo 15000"));
    }
}

} // namespace
