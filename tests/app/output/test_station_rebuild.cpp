// Station series rebuilt from spatial result files whose fields are linear
// in time: exact rows inside the interval, the series' own rows kept outside
// it, one row per time in ascending order; node and element stations,
// refusals, a missing file, cancelling, and station intervals longer than
// the spatial one.
#include <cmath>
#include <filesystem>

#include <QDir>

#include <gtest/gtest.h>

#include "ClientDataSet.h"
#include "ReconstroiEstacoes.h"
#include "StudyFolders.h"

using corvane::ClientDataSet;
using corvane::FieldType;
namespace fs = std::filesystem;

namespace {

// Each spatial file holds one row per node, so this is also its row count, and node n sits in row
// n - 1.
constexpr int kNos = 9;

// Linear in time, so a rebuilt row between two files can be compared exactly. Node 3 at 1800 s
// gives 0.3 + 1.8 = 2.1.
double elevacao(int no, double t)
{
    return 0.1 * no + 0.001 * t;
}
// The same at every node, so any weights that add up to 1 must leave it unchanged. It falls from 2
// at the start to 0.56 at 7200 s.
double velocidadeU(int, double t)
{
    return 2 - 0.0002 * t;
}

// Gives each test its own folder of spatial files and replaces the services with lambdas that read
// the fixture's fields. A test changes a run by setting those fields before calling
// ReconstroiEstacoes. Counters and messages add up over several runs within one test.
class StationRebuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        // TearDown deletes it, so the next test starts without old series.
        dir = QDir(QString::fromStdString(
                       (fs::temp_directory_path() / ("corvane-rebuild-" + std::to_string(::getpid()))).string()))
                  .absolutePath();
        fs::create_directories(dir.toStdString());
        modelo.tipo = trHidrodinamico;
        modelo.pastaResultados = dir;
        modelo.intervaloEspacial = 600;
        modelo.intervaloEstacao = 300;
        modelo.tempoInicial = 0;
        modelo.tempoFinal = 7200;
        modelo.passoTempo = 60;
        // Thirteen files, from 0 to 7200 s. Every time is a whole number, so the sum stays exact
        // and the last file is not lost to rounding.
        for (double t = 0; t <= 7200; t += 600)
            spatialFile(t);
        // The series layout leaves out EXTRA, which the spatial files do have. Its 1e9 would stand
        // out at once if it reached a series column.
        servicos.layoutEstacao = [](ClientDataSet& w, const TSedimentoReconstrucao*) {
            for (const char* n : {"TEMPO", "ELEVACAO", "U", "V"})
                w.addFieldDef(n, FieldType::Double);
        };
        servicos.configura = [this](int n) { total = n; };
        servicos.passo = [this](const QString& m) {
            ++passos;
            ultimo = m;
        };
        // Cancelling is driven by the number of progress steps, so it falls at a repeatable point.
        // The default limit of 1 << 30 is far beyond the steps these runs make.
        servicos.cancelado = [this] { return passos >= cancelaEm; };
        servicos.erro = [this](const QString& m) { erros << m; };
        // One 9-node quadrilateral over nodes 1..9; weights as given.
        servicos.carregaMalha = [](int) {
            // The element's eleven integers hold node numbers 1 to 9 in the first nine places, and
            // the last two stay 0.
            TMalhaReconstrucao m;
            m.elementos.assign(11, 0);
            for (int c = 0; c < 9; ++c)
                m.elementos[size_t(c)] = c + 1;
            // The coordinates can all be zero because the calcEst given below ignores geometry and
            // hands back the weights in pesos.
            m.x.assign(kNos, 0);
            m.y.assign(kNos, 0);
            return m;
        };
        // Answers with the test's own status and weights. Status 0 lets the rebuild go on, while 2
        // makes it refuse the station as lying outside its element.
        servicos.calcEst = [this](int32_t, int32_t, int32_t, int32_t* nn, int32_t* status, double, double,
                                  const double*, const double*, double* N, const int32_t*) {
            *nn = 9;
            *status = statusCalc;
            for (int c = 0; c < 9; ++c)
                N[c] = pesos[size_t(c)];
        };
    }
    void TearDown() override { fs::remove_all(dir.toStdString()); }
    // Writes the file for time t under the name the rebuild looks for. A test can call it again to
    // put back a file it removed.
    void spatialFile(double t)
    {
        ClientDataSet d;
        for (const char* n : {"ELEVACAO", "U", "V", "EXTRA"})
            d.addFieldDef(n, FieldType::Double);
        d.createDataSet();
        d.appendRows(kNos);
        for (int n = 1; n <= kNos; ++n) {
            d.setFloatAt(size_t(n - 1), 0, elevacao(n, t));
            d.setFloatAt(size_t(n - 1), 1, velocidadeU(n, t));
            d.setFloatAt(size_t(n - 1), 2, 0.5 * n);
            d.setFloatAt(size_t(n - 1), 3, 1e9);
        }
        d.saveToFile(QDir(dir).filePath(NomeArquivoResultado("M", t)));
    }
    // The prefix depends on the model type, so a test that changes modelo.tipo reads another
    // series. The number is padded to five digits, 7 giving 00007.
    QString serie(int numero) const
    {
        return QDir(dir).filePath(
            QString::asprintf("%s%05d.CDS", qPrintable(PrefixoSerieEstacao(modelo.tipo)), numero));
    }
    // An existing series: every 300 s from 0 to 7200, values -99.
    void existingSeries(int numero)
    {
        ClientDataSet s;
        servicos.layoutEstacao(s, nullptr);
        s.createDataSet();
        for (int k = 0; k <= 24; ++k) {
            s.appendRows(1);
            // The time column is in milliseconds, while the model and the calls use seconds: row 6
            // holds 1800000, which is 1800 s.
            s.setFloatAt(size_t(k), 0, 300000.0 * k);
            for (int c = 1; c < 4; ++c)
                s.setFloatAt(size_t(k), c, -99);
        }
        s.saveToFile(serie(numero));
    }
    std::vector<std::vector<double>> rows(int numero) const
    {
        ClientDataSet s;
        s.loadFromFile(serie(numero));
        std::vector<std::vector<double>> out;
        for (size_t r = 0; r < s.rowCount(); ++r) {
            std::vector<double> v;
            for (int c = 0; c < s.fieldCount(); ++c)
                v.push_back(s.floatAt(r, c));
            out.push_back(v);
        }
        return out;
    }
    // The name ends in a space on purpose: the progress text checked in the first test has just
    // one space between the name and the dash.
    TEstacaoReconstrucao noStation(int numero, int no) const
    {
        TEstacaoReconstrucao e;
        e.nome = "Boia ";
        e.numero = numero;
        e.noNumero = no;
        return e;
    }
    QString dir;
    TModeloReconstrucao modelo;
    TServicosReconstrucao servicos;
    int total = 0, passos = 0, cancelaEm = 1 << 30, statusCalc = 0;
    std::vector<double> pesos = std::vector<double>(9, 1.0 / 9);
    QString ultimo;
    QStringList erros;
};

void expectSeries(const std::vector<std::vector<double>>& r, double from, double to, const std::vector<int>& nos,
                  const std::vector<double>& w)
{
    for (size_t k = 0; k < r.size(); ++k) {
        const double t = r[k][0] / 1000;
        if (k > 0) {
            EXPECT_LT(r[k - 1][0], r[k][0]) << "row " << k;
        }
        // The margin keeps rows exactly on either limit inside the interval, since both ends are
        // rebuilt.
        if (t < from - 1e-9 || t > to + 1e-9) {
            EXPECT_EQ(r[k][1], -99) << t;
            continue;
        }
        double h = 0, u = 0, v = 0;
        for (size_t i = 0; i < nos.size(); ++i) {
            h += w[i] * elevacao(nos[i], t);
            u += w[i] * velocidadeU(nos[i], t);
            v += w[i] * 0.5 * nos[i];
        }
        EXPECT_NEAR(r[k][1], h, 1e-12) << t;
        EXPECT_NEAR(r[k][2], u, 1e-12) << t;
        EXPECT_NEAR(r[k][3], v, 1e-12) << t;
    }
}

} // namespace

// Stations are written every 300 s but files exist every 600 s, so every second rebuilt row has to
// be interpolated. Rows 6 to 12 are replaced and the other eighteen keep their -99.
TEST_F(StationRebuild, LinearFieldsGiveExactRowsAndKeepTheRest)
{
    existingSeries(7);
    ASSERT_EQ(ReconstroiEstacoes(modelo, {noStation(7, 3)}, 1800, 3600, servicos), TResultadoReconstrucao::Concluida);
    const auto r = rows(7);
    ASSERT_EQ(r.size(), 25u);
    expectSeries(r, 1800, 3600, {3}, {1.0});
    EXPECT_EQ(r[6][0], 1800000);
    EXPECT_NEAR(r[6][1], elevacao(3, 1800), 1e-12);
    EXPECT_EQ(r[12][0], 3600000);
    // No series file with the underscore suffix may be left beside the finished one.
    EXPECT_FALSE(fs::exists(QDir(dir).filePath("E2D00007_.CDS").toStdString()));
    EXPECT_EQ(total, 7); // the station rows from 1800 s to 3600 s
    EXPECT_EQ(ultimo, "Reconstituindo estação Boia - tempo: 3600.0000");
}

// 6300 s lies between the files of 6000 and 6600 s, and no file exists after 7200 s, so the last
// row must be found without a later sample.
TEST_F(StationRebuild, StartOffTheSpatialTimesAndTheRunsEnd)
{
    existingSeries(7);
    // A start between spatial times, an end at the model's last output.
    ASSERT_EQ(ReconstroiEstacoes(modelo, {noStation(7, 5)}, 6300, 7200, servicos), TResultadoReconstrucao::Concluida);
    const auto r = rows(7);
    ASSERT_EQ(r.size(), 25u);
    expectSeries(r, 6300, 7200, {5}, {1.0});
    EXPECT_EQ(r.back()[0], 7200000);
}

// One station row spans three spatial files, giving rows at 0, 1800, 3600, 5400 and 7200 s. No
// series exists beforehand, which is accepted because the interval begins at the model's start.
TEST_F(StationRebuild, StationIntervalLongerThanTheSpatialOne)
{
    modelo.intervaloEstacao = 1800;
    ASSERT_EQ(ReconstroiEstacoes(modelo, {noStation(2, 4)}, 0, 7200, servicos), TResultadoReconstrucao::Concluida);
    const auto r = rows(2);
    ASSERT_EQ(r.size(), 5u);
    expectSeries(r, 0, 7200, {4}, {1.0});
}

TEST_F(StationRebuild, ElementStationWeightsItsNodes)
{
    // The weights add up to 1, so U, equal at all nodes, must come back unchanged.
    pesos = {0.05, 0.1, 0.15, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1};
    TEstacaoReconstrucao e = noStation(3, 0);
    e.elemento = 1;
    ASSERT_EQ(ReconstroiEstacoes(modelo, {e}, 0, 1200, servicos), TResultadoReconstrucao::Concluida);
    const auto r = rows(3);
    ASSERT_EQ(r.size(), 5u); // a new file: only the interval, in the model's layout
    expectSeries(r, 0, 1200, {1, 2, 3, 4, 5, 6, 7, 8, 9}, pesos);
    // Outside its element: refused by name, its series untouched.
    statusCalc = 2;
    e.nome = "Ponte";
    try {
        ReconstroiEstacoes(modelo, {e}, 0, 1200, servicos);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_EQ(std::string(ex.what()), "A estação Ponte não está dentro do elemento 1.");
    }
    EXPECT_EQ(rows(3).size(), 5u);
}

TEST_F(StationRebuild, RefusalsMissingFilesAndCancel)
{
    // No series file and an interval after the model's start.
    try {
        // A new series starting at 600 s would lack the rows from 0 on, so the call is refused and
        // creates no file.
        ReconstroiEstacoes(modelo, {noStation(9, 1)}, 600, 1200, servicos);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_EQ(std::string(ex.what()), textos_reconstrucao::kSemArquivoInicio);
    }
    EXPECT_FALSE(fs::exists(serie(9).toStdString()));

    existingSeries(7);
    const auto before = rows(7);
    // The gap is inside the interval, so some rows come before it. The run must still leave
    // station 7's series exactly as it was.
    fs::remove(QDir(dir).filePath(NomeArquivoResultado("M", 3000)).toStdString());
    // Station 8 has no series and a late start, the case refused above, yet nothing is thrown: the
    // run ends at station 7's missing file first.
    EXPECT_EQ(ReconstroiEstacoes(modelo, {noStation(7, 3), noStation(8, 3)}, 1800, 4200, servicos),
              TResultadoReconstrucao::Interrompida);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("O arquivo ")) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains("M00003000m000.CDS"));
    EXPECT_EQ(rows(7), before);
    EXPECT_FALSE(fs::exists(serie(8).toStdString()));

    // More steps than an int counts wrapped the count: the interval's rows
    // of the series were dropped and none rebuilt.
    TModeloReconstrucao fino = modelo;
    // The interval of 2400 s would take 2.4e9 steps, more than the limit named in the message and
    // more than a 32-bit int holds.
    fino.passoTempo = 1e-6;
    try {
        ReconstroiEstacoes(fino, {noStation(7, 3)}, 1800, 4200, servicos);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_EQ(QString::fromUtf8(ex.what()),
                  QString::fromUtf8("O passo de tempo do modelo é pequeno demais para o intervalo a ser "
                                    "reconstituido: seriam mais de 1073741823 passos."));
    }
    EXPECT_EQ(rows(7), before);

    spatialFile(3000);
    // The earlier runs have already advanced the counter, so it must restart for the cancellation
    // to come at the third step of this run.
    passos = 0;
    cancelaEm = 3;
    EXPECT_EQ(ReconstroiEstacoes(modelo, {noStation(7, 3)}, 1800, 4200, servicos), TResultadoReconstrucao::Cancelada);
    EXPECT_EQ(rows(7), before);
}

// The three samples lie at 0, h and 2h, and the last argument is the position. The values 1, 4, 9
// follow (1 + x) squared, giving 6.25 at 1.5; at 3 the curve reaches 16 and is cut to 9.
TEST(StationRebuildParabola, ThroughTheThreeSamplesAndLimitedToTheirRange)
{
    EXPECT_DOUBLE_EQ(InterpolaParabolaLimitada(1, 4, 9, 1, 0), 1);
    EXPECT_DOUBLE_EQ(InterpolaParabolaLimitada(1, 4, 9, 1, 1), 4);
    EXPECT_DOUBLE_EQ(InterpolaParabolaLimitada(1, 4, 9, 1, 1.5), 6.25);
    EXPECT_DOUBLE_EQ(InterpolaParabolaLimitada(1, 4, 9, 1, 3), 9); // held at the largest
    EXPECT_DOUBLE_EQ(InterpolaParabolaLimitada(0, 1, 0, 1, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(InterpolaParabolaLimitada(0, 1, 0, 1, 1.2), 0.96);
}

// Uses two sediment classes whose layers grow linearly in time. The expected thickness adds the
// classes up, scales the change from the initial sum by the morphological factor and turns the
// sign.
TEST_F(StationRebuild, NonCohesiveLayersGiveTheBedChangeUpToTheLimit)
{
    modelo.tipo = trSedimentoNaoCoesivo;
    for (double t = 0; t <= 7200; t += 600) {
        ClientDataSet d;
        for (const char* n : {"DSEm_1", "DSEm_2", "VOLFRONT"})
            d.addFieldDef(n, FieldType::Double);
        d.createDataSet();
        d.appendRows(kNos);
        for (int n = 1; n <= kNos; ++n) {
            d.setFloatAt(size_t(n - 1), 0, 0.5 + 1e-4 * t);
            d.setFloatAt(size_t(n - 1), 1, 0.2 + 2e-5 * t * n);
            d.setFloatAt(size_t(n - 1), 2, 3.0 * n);
        }
        // The MSD prefix keeps these files apart from the M files that SetUp has already written
        // to the same folder.
        d.saveToFile(QDir(dir).filePath(NomeArquivoResultado("MSD", t)));
    }
    int criado = 0;
    servicos.sedimento = [&](double t0, double tFim) {
        ++criado;
        EXPECT_EQ(t0, 0);
        EXPECT_EQ(tFim, 3600);
        TSedimentoReconstrucao s;
        s.numClasses = 2;
        s.condInicial.assign(2 * kNos, 0.4); // node-major
        // Makes the order of the array matter: node 4 starts with 0.4 + 0.1 = 0.5, but reading
        // class by class would give 0.8.
        s.condInicial[2 * 3 + 1] = 0.1;      // node 4, class 2
        s.espLim.assign(kNos, 1e9);
        s.espLim[3] = -0.45;
        s.fatorMorfologico = 10;
        s.tipoModelo = 0;
        return s;
    };
    servicos.layoutEstacao = [](ClientDataSet& w, const TSedimentoReconstrucao* s) {
        // A fatal assertion in a lambda leaves only the lambda, not the test. The layout receives
        // the sediment data here, whereas existingSeries passes null.
        ASSERT_NE(s, nullptr);
        for (const char* n : {"TEMPO", "ESPESSURA", "VOLFRONT"})
            w.addFieldDef(n, FieldType::Double);
    };
    ASSERT_EQ(ReconstroiEstacoes(modelo, {noStation(4, 4)}, 0, 3600, servicos), TResultadoReconstrucao::Concluida);
    EXPECT_EQ(criado, 1);
    const auto r = rows(4);
    ASSERT_EQ(r.size(), 13u);
    for (const auto& row : r) {
        const double t = row[0] / 1000;
        const double s0 = 0.4 + 0.1, s1 = (0.5 + 1e-4 * t) + (0.2 + 2e-5 * t * 4);
        // At time 0 the sum is 0.7 against 0.5 at first, so the row holds -(0.5 + 10 * 0.2) =
        // -2.5, which is below -0.45 and is kept.
        EXPECT_NEAR(row[1], std::min(-(s0 + 10 * (s1 - s0)), -0.45), 1e-9) << t;
        EXPECT_NEAR(row[2], 12.0, 1e-12);
    }
    EXPECT_TRUE(fs::exists(QDir(dir).filePath("EMS00004.CDS").toStdString()));
}
