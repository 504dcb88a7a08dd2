// The result reader base: positioning on the consumer's start, record
// changes, quadratic interpolation with its clamp, repeated cycles and the
// message of a missing file, on generated "M" files of one node.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TResultModelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace modeltest;

namespace {

// Reads ELEVACAO of an "M" file into value 0 and remembers the times read.
class LeitorTeste : public TResultModelo {
public:
    using TResultModelo::TResultModelo;
    // Filled only after a file has been opened, so a failed read leaves no entry. The tests use it
    // to count the reads and to check their order.
    std::vector<double> lidos;
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override
    {
        // On failure AbreArquivo has already put the text in msgErro; Recupera hands it on to the
        // caller.
        if (!AbreArquivo(qry, QStringLiteral("M"), tempo, QStringLiteral("Modelo Hidrodinâmico"), msgErro))
            return false;
        lidos.push_back(tempo);
        // Row r goes to entry r, which holds only while the file has no more rows than the source
        // row's numNos. Source writes exactly that many.
        for (std::size_t r = 0; r < qry.rowCount(); ++r)
            Valor[0][r] = qry.floatAt(r, 0);
        return true;
    }
};

constexpr double H = 3600;

// A source run of n records: its files on disk and the row that describes them. Readers are given
// the address of linha, so a Source is declared before its reader and outlives it.
struct Source {
    shelltest::ScratchDir scratch;
    TLinhaFonte linha;
    // `nos` nodes; the value of the record at k·Δ is f(k) + i at node i, for
    // k = 0 .. n - 1.
    Source(int n, const std::function<double(int)>& f, double delta = H, int nos = 1)
    {
        linha.diretorioBase = scratch.path(QStringLiteral("estudo"));
        // The blanks must be trimmed by the reader: folder(), where the files are written, has
        // none, so an untrimmed name would find no file.
        linha.diretorioModelo = QStringLiteral(" hidro ");
        // The records start at 0, so n of them end at (n - 1) intervals: 4 hourly records end at 3
        // h.
        linha.tempoFinal = (n - 1) * delta;
        linha.intResultEspacial = delta;
        linha.numNos = nos;
        // With 8 columns the reader holds no wave quantities;
        // WaveSetWidensTheValuesByTheStoredColumns shows that 9 are needed.
        linha.numColunas = 8;
        for (int k = 0; k < n; ++k) {
            std::vector<std::vector<double>> linhas;
            for (int i = 0; i < nos; ++i)
                linhas.push_back({f(k) + i, 0, 0});
            writeResultFile(folder(), QStringLiteral("M"), k * delta, doubleColumns({"ELEVACAO", "U", "V"}), linhas);
        }
    }
    QString folder() const { return linha.diretorioBase + QStringLiteral("/Resultados/hidro"); }
};

// A consumer running from ts to tf.
struct Consumer {
    FakeModel m;
    // ts is the consumer's own start, apart from the model's t0, so a test can begin between two
    // records of the source.
    Consumer(double ts, double tf, double t0 = 0) { m.DefineTempos(t0, tf, H, 0, ts, tf); }
};

TEST(ResultReaderBase, StepEqualToTheIntervalReturnsEachStoredRecord)
{
    Source s(4, [](int k) { return 10.0 + k * k; });
    LeitorTeste r(false, 0, 0, &s.linha, 1, 1, false);
    Consumer c(0, 3 * H);
    QString msg;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(r.Recupera(c.m, k * H, H, msg)) << msg.toStdString();
        EXPECT_DOUBLE_EQ(r.Valor(0)[0], 10.0 + k * k) << "step " << k;
        // With the step equal to the interval the records are handed over as they are, and the
        // derivative is 0 although the stored values grow from 10 to 19.
        EXPECT_DOUBLE_EQ(r.DValDT(0)[0], 0.0);
    }
}

TEST(ResultReaderBase, InterpolatesQuadraticallyAndClampsToTheRecords)
{
    struct Case {
        const char* name;
        std::vector<double> records;
        double value, derivative;
    };
    // Both are worked at half an interval, x = 0.5. Records 0, 1, 4 are x squared: value 0.25 and
    // slope 2x / H = 1 / H. Records 0, 0, 1 give x(x - 1) / 2 = -0.125, below both neighbouring
    // records, so the value is held at 0 and the derivative with it.
    const Case cases[] = {
        {"square law", {0, 1, 4}, 0.25, 1 / H},
        {"overshoot clamped", {0, 0, 1}, 0.0, 0.0},
    };
    for (const Case& cs : cases) {
        Source s(3, [&](int k) { return cs.records[k]; });
        LeitorTeste r(false, 0, 0, &s.linha, 1, 1, false);
        Consumer c(0, 3 * H);
        QString msg;
        // The call at the consumer's start comes first, since it positions the reader; the
        // interpolated value is taken from the second call.
        ASSERT_TRUE(r.Recupera(c.m, 0, H / 2, msg)) << msg.toStdString();
        ASSERT_TRUE(r.Recupera(c.m, H / 2, H / 2, msg)) << msg.toStdString();
        EXPECT_NEAR(r.Valor(0)[0], cs.value, 1e-12) << cs.name;
        EXPECT_NEAR(r.DValDT(0)[0], cs.derivative, 1e-15) << cs.name;
    }
}

TEST(ResultReaderBase, ChosenNodesAreInterpolatedAloneAsInTheWholeField)
{
    // A cubic, so each window of three records has a different parabola, and never 0, so a zero in
    // the results can only mean a node that was not interpolated.
    auto f = [](int k) { return 1.0 + k * k * k; };
    Source s(5, f, H, 4);
    LeitorTeste todos(false, 0, 0, &s.linha, 1, 1, false), alguns(false, 0, 0, &s.linha, 1, 1, false);
    alguns.DefineNosUsados({3, 1, 7}); // a number past the mesh is passed over
    Consumer c(0, 4 * H);
    QString msg;
    // Steps of 0.3 intervals mostly miss the record times, so the window moves on between them and
    // the chosen nodes must follow it.
    for (double t = 0; t <= 4 * H; t += 0.3 * H) {
        ASSERT_TRUE(todos.Recupera(c.m, t, 0.3 * H, msg)) << msg.toStdString();
        ASSERT_TRUE(alguns.Recupera(c.m, t, 0.3 * H, msg)) << msg.toStdString();
        for (int no : {1, 3}) {
            // Exact equality is meant: choosing nodes must not change the arithmetic for those
            // that are kept.
            EXPECT_EQ(alguns.Valor(0)[no], todos.Valor(0)[no]) << t << " " << no;
            EXPECT_EQ(alguns.DValDT(0)[no], todos.DValDT(0)[no]) << t << " " << no;
        }
        if (t > 0) {
            EXPECT_EQ(alguns.Valor(0)[0], 0.0) << t; // not interpolated
            EXPECT_NE(todos.Valor(0)[0], 0.0) << t;
        }
    }
}

TEST(ResultReaderBase, StartsOnTheLastOutputAtOrBeforeTheConsumerStart)
{
    Source s(5, [](int k) { return double(k); });
    LeitorTeste r(false, 0, 0, &s.linha, 1, 1, false);
    Consumer c(1.5 * H, 4 * H);
    QString msg;
    ASSERT_TRUE(r.Recupera(c.m, 1.5 * H, H / 2, msg)) << msg.toStdString();
    // The start at 1.5 h lies between outputs, so reading begins at 1 h. One call reads three
    // files, as the parabola needs three records.
    EXPECT_EQ(r.lidos, (std::vector<double>{H, 2 * H, 3 * H}));
    EXPECT_NEAR(r.Valor(0)[0], 1.5, 1e-12);
    EXPECT_TRUE(r.NovoCiclo());
}

TEST(ResultReaderBase, ReadsOneFileAnIntervalAndStopsAtTheSourceEnd)
{
    Source s(4, [](int k) { return double(k); });
    LeitorTeste r(false, 0, 0, &s.linha, 1, 1, false);
    Consumer c(0, 6 * H);
    QString msg;
    // There are 25 calls but only four reads. Past 3 h no further file is asked for, so the calls
    // go on succeeding while the consumer runs to 6 h.
    for (double t = 0; t <= 6 * H; t += H / 4)
        ASSERT_TRUE(r.Recupera(c.m, t, H / 4, msg)) << t << msg.toStdString();
    EXPECT_EQ(r.lidos, (std::vector<double>{0, H, 2 * H, 3 * H}));
    EXPECT_DOUBLE_EQ(r.Valor(0)[0], 3.0); // clamped on the last window
}

TEST(ResultReaderBase, ConsumerEndingInsideTheSecondIntervalInterpolatesLinearly)
{
    // The third record is not read: the window must not take it as zero.
    Source s(3, [](int k) { return k == 2 ? 4.0 : double(k); });
    LeitorTeste r(false, 0, 0, &s.linha, 1, 1, false);
    Consumer c(0, 1.5 * H);
    QString msg;
    ASSERT_TRUE(r.Recupera(c.m, 0, H / 2, msg));
    ASSERT_TRUE(r.Recupera(c.m, H / 2, H / 2, msg));
    EXPECT_EQ(r.lidos.size(), 2u);
    // The line from 0 to 1 gives 0.5 at half the interval. A third record taken as zero would give
    // 0.75, and the true one, 4, would give 0.25.
    EXPECT_NEAR(r.Valor(0)[0], 0.5, 1e-12);
}

TEST(ResultReaderBase, RepeatsTheCycleFromItsStart)
{
    // A 0-12 h cycle: the clock's 13 h is the stored 1 h.
    Source s(13, [](int k) { return double(k % 12); });
    LeitorTeste r(true, 0, 12 * H, &s.linha, 1, 1, false);
    Consumer c(0, 20 * H);
    QString msg;
    double t = 0;
    // Runs until the fourteenth read, the first after the wrap. Records 0 to 12 h are the first
    // thirteen; the 12 h record stands for the start of the next cycle as well, so the file after
    // it is 1 h and not 0 h.
    for (; r.lidos.size() < 14; t += H / 2)
        ASSERT_TRUE(r.Recupera(c.m, t, H / 2, msg)) << msg.toStdString();
    EXPECT_DOUBLE_EQ(r.lidos[11], 11 * H);
    EXPECT_DOUBLE_EQ(r.lidos[12], 12 * H);
    EXPECT_DOUBLE_EQ(r.lidos[13], 1 * H);
    // The cycle is counted as soon as the reading has wrapped to 1 h, but NovoCiclo() turns true
    // only with the next file read, the 2 h one. A consumer must not take the two as changing
    // together.
    EXPECT_EQ(r.NumCiclos(), 1);
    EXPECT_FALSE(r.NovoCiclo());
    const std::size_t before = r.lidos.size();
    while (r.lidos.size() == before) {
        t += H / 2;
        ASSERT_TRUE(r.Recupera(c.m, t, H / 2, msg));
    }
    EXPECT_TRUE(r.NovoCiclo());
    EXPECT_DOUBLE_EQ(r.lidos.back(), 2 * H);
}

TEST(ResultReaderBase, RefusesACycleOfNoLength)
{
    // The end of a repeated cycle must lie after its start: equal and reversed limits are both
    // refused in the constructor. Without repetition the same equal limits are accepted.
    Source s(2, [](int k) { return double(k); });
    EXPECT_THROW(LeitorTeste(true, 5 * H, 5 * H, &s.linha, 1, 1, false), corvane::ComponentError);
    EXPECT_THROW(LeitorTeste(true, 5 * H, 4 * H, &s.linha, 1, 1, false), corvane::ComponentError);
    EXPECT_NO_THROW(LeitorTeste(false, 5 * H, 5 * H, &s.linha, 1, 1, false));
}

TEST(ResultReaderBase, MissingFileNamesTheFileAndTheProducingModel)
{
    Source s(2, [](int k) { return double(k); });
    LeitorTeste r(false, 0, 0, &s.linha, 1, 1, false);
    Consumer c(0, 3 * H);
    QString msg;
    EXPECT_TRUE(r.Recupera(c.m, 0, H, msg));
    EXPECT_TRUE(r.Recupera(c.m, H, H, msg));
    // The source holds records at 0 and 1 h only. With the step equal to the interval the third
    // call asks for the record at 2 h, which is the 00007200 seconds of the file name in the
    // message.
    EXPECT_FALSE(r.Recupera(c.m, 2 * H, H, msg));
    EXPECT_EQ(msg, QStringLiteral("O arquivo %1/M00007200m000.CDS, gerado pelo Modelo Hidrodinâmico, não foi "
                                  "encontrado.")
                       .arg(s.folder()));
}

TEST(ResultReaderBase, NoSourceRowHoldsNoValuesAndSucceeds)
{
    // A null source row is a valid state: the reader has no values, and Recupera succeeds without
    // calling LeArquivoResultado.
    LeitorTeste r(false, 0, 0, nullptr, 1, 1, false);
    Consumer c(0, 3 * H);
    QString msg;
    EXPECT_EQ(r.NumValores(), 0);
    EXPECT_TRUE(r.Recupera(c.m, 0, H / 2, msg));
    EXPECT_TRUE(r.lidos.empty());
}

TEST(ResultReaderBase, WaveSetWidensTheValuesByTheStoredColumns)
{
    struct Case {
        int columns, waves, firstBanded, values;
    };
    // The wave quantities need both the ninth column and the run's flag; either one alone leaves
    // the narrow set. With them four more values stand before the banded ones, moving the first of
    // these from 2 to 6.
    const Case cases[] = {{9, 1, 6, 8}, {9, 0, 2, 4}, {8, 1, 2, 4}};
    for (const Case& cs : cases) {
        TLinhaFonte l;
        l.numColunas = cs.columns;
        l.incluiEfeitoOndas = cs.waves;
        l.numNos = 3;
        LeitorTeste r(false, 0, 0, &l, 3, 2, true);
        EXPECT_EQ(r.InicComFaixas(), cs.firstBanded);
        EXPECT_EQ(r.NumValores(), cs.values);
        EXPECT_EQ(r.Valor(0).size(), 3u);
        // A banded value holds one entry for each node and band, 3 x 2 = 6, while value 0 holds
        // one for each node.
        EXPECT_EQ(r.Valor(cs.firstBanded).size(), 6u);
    }
}

} // namespace
