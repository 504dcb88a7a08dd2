// The bed change of a stored cohesive run read at any time: the files a
// request reads, zeros without a model or before the first result, the error
// past the last file, the interpolation between two stored times however the
// requests move, and a station's HCORR series.
#include "DatabaseError.h"
#include "EditorFixture.h"
#include "ResultFileFixture.h"
#include "TResultMSCoesivo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double H = 3600;
constexpr int kNos = 15; // nodes of the fixture's mesh

// HCORR of node i at stored result r: distinct per node and per time, not
// linear in time, so interpolating from the wrong pair of files shows.
double hcorr(int r, int i)
{
    return 0.001 * (i + 1) * (r + 1) * (r + 1) - 0.01 * r;
}

class ResultCoesivo : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(QStringLiteral(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MT2TIPOMODELO, MT2TITULO, MT2DIRETORIO, "
            "MT2ESTADOEXECUCAO, MT2TEMPOINICIALSIMULACAOTRANSP, MT2TEMPOFINALSIMULACAOTRANSP, MT2INTTEMPORESULTESP) "
            "VALUES (30, 1, 1, 20, 'coesivo', 'MSC30', 'OK', 0, 36000, 3600)"));
    }
    QString pasta() const { return base + QStringLiteral("Resultados/MSC30"); }
    // Stored results 0 .. n-1 at 0, H, 2H, ...
    void escreveResultados(int n)
    {
        for (int r = 0; r < n; ++r) {
            std::vector<std::vector<double>> linhas;
            for (int i = 0; i < kNos; ++i)
                linhas.push_back({1.0, hcorr(r, i), 0.0});
            modeltest::writeResultFile(pasta(), QStringLiteral("CON"), r * H, CamposConcentracaoCoesivo(), linhas);
        }
    }
    // The linear interpolation of the two stored results around t.
    static std::vector<double> esperado(double t)
    {
        const int r = static_cast<int>(std::floor(t / H));
        const double s = t / H - r;
        std::vector<double> v(kNos);
        for (int i = 0; i < kNos; ++i)
            v[i] = hcorr(r, i) + (hcorr(r + 1, i) - hcorr(r, i)) * s;
        return v;
    }
    static void confere(const std::vector<double>& obtido, const std::vector<double>& esperado, double t)
    {
        ASSERT_EQ(obtido.size(), esperado.size()) << "t = " << t;
        for (std::size_t i = 0; i < obtido.size(); ++i)
            EXPECT_NEAR(obtido[i], esperado[i], 1e-12) << "t = " << t << " node " << i;
    }
};

TEST_F(ResultCoesivo, FileNamesOfATimeAndOfAStation)
{
    EXPECT_EQ(NomeArquivoResultado(QStringLiteral("CON"), 3600), QStringLiteral("CON00003600m000.CDS"));
    EXPECT_EQ(NomeArquivoEstacaoMSC(12), QStringLiteral("EST00012.CDS"));
    EXPECT_EQ(NomeArquivoEstacaoMSC(123456), QStringLiteral("EST123456.CDS"));
}

TEST_F(ResultCoesivo, StoredTimesReadOneFileAndIncreasingRequestsOnePerInterval)
{
    escreveResultados(6);
    TResultMSCoesivo r(30);
    EXPECT_EQ(r.IntervaloResultados(), H);
    std::vector<double> alt;
    r.noTempo(2 * H, alt);
    EXPECT_EQ(r.ArquivosLidos(), 1);
    confere(alt, esperado(2 * H), 2 * H);

    // Every 60 s from 2H up to 5H: the first request inside an interval reads
    // its upper file, the others read nothing.
    for (double t = 2 * H + 60; t <= 5 * H; t += 60)
        r.noTempo(t, alt), confere(alt, esperado(t), t);
    EXPECT_EQ(r.ArquivosLidos(), 4);
}

TEST_F(ResultCoesivo, InterpolationHoldsHoweverTheRequestsMove)
{
    escreveResultados(6);
    TResultMSCoesivo r(30);
    std::vector<double> alt;
    // Two in one interval, a jump back, a jump of two intervals, back into the
    // first interval, a stored time, then inside the next interval again.
    for (double t : {1.25 * H, 1.75 * H, 0.5 * H, 2.5 * H, 0.1 * H, 3 * H, 3.4 * H, 3.9 * H, 1.5 * H})
        r.noTempo(t, alt), confere(alt, esperado(t), t);
}

TEST_F(ResultCoesivo, ZerosWithoutAModelOrBeforeTheFirstResult)
{
    escreveResultados(2);
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TEMPOINICIALSIMULACAOTRANSP = 3600 WHERE MT2ID = 30"));
    for (int id : {0, -3, 99, 30}) {
        TResultMSCoesivo r(id);
        std::vector<double> alt(4, 7.0);
        r.noTempo(1800, alt);
        EXPECT_EQ(alt, std::vector<double>(4, 0.0)) << "model " << id;
        EXPECT_EQ(r.ArquivosLidos(), 0) << "model " << id;
    }
}

TEST_F(ResultCoesivo, PastTheLastFileTheErrorAndInTheLastIntervalTheChangeHeld)
{
    escreveResultados(3);
    TResultMSCoesivo r(30);
    std::vector<double> alt;
    // 2H is the last file: inside its interval the change stays at 2H's.
    r.noTempo(2.5 * H, alt);
    confere(alt, esperado(2 * H), 2.5 * H);
    try {
        r.noTempo(3.5 * H, alt);
        FAIL() << "no error past the last file";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possivel ler o arquivo de sedimentos coesivos do tempo 10800."));
    }
    // The reader goes on after the error.
    r.noTempo(1.5 * H, alt);
    confere(alt, esperado(1.5 * H), 1.5 * H);
}

TEST_F(ResultCoesivo, AFileWithoutARowPerNodeIsAnError)
{
    modeltest::writeResultFile(pasta(), QStringLiteral("CON"), 0, CamposConcentracaoCoesivo(), {{1, 2, 3}});
    TResultMSCoesivo r(30);
    std::vector<double> alt;
    EXPECT_THROW(r.noTempo(0, alt), corvane::ComponentError);
}

TEST_F(ResultCoesivo, StationSeriesByColumnNameIgnoringCase)
{
    std::vector<double> serie{9};
    LeSerieHCORREstacao(30, 12, serie);
    EXPECT_EQ(serie, std::vector<double>{9}) << "a missing station file leaves the series";

    QDir().mkpath(pasta());
    corvane::ClientDataSet ds;
    ds.addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
    ds.addFieldDef(QStringLiteral("hCorr"), corvane::FieldType::Double);
    ds.createDataSet();
    ds.appendRows(3);
    for (std::size_t i = 0; i < 3; ++i) {
        ds.setFloatAt(i, 0, double(i) * H);
        ds.setFloatAt(i, 1, -0.5 * double(i));
    }
    ds.saveToFile(pasta() + QStringLiteral("/EST00012.CDS"));
    LeSerieHCORREstacao(30, 12, serie);
    EXPECT_EQ(serie, (std::vector<double>{0, -0.5, -1}));
    std::vector<double> outra;
    LeSerieHCORREstacao(30, 13, outra);
    EXPECT_TRUE(outra.empty());
}

} // namespace
