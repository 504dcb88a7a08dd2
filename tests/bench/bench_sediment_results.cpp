// The bed-change reader of a stored non-cohesive sediment run as other
// editors step through it: 200 stored fields of about 20,000 nodes asked at
// every stored time and halfway to the next, against a plain read of the
// same files' bed-change column with the client dataset alone.
//
//   bench_sediment_results [fields]   (default 200)
#include "SedimentFixture.h"
#include "TResultModSed.h"
#include "bench_channel.h"
#include "bench_timing.h"

#include "ClientDataSet.h"
#include "StudyFolders.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The using declarations sit in the public section so that main, which is not a test body, can
// call these fixture helpers on a plain object.
class Canal : public bench::CanalBench<sedtest::SedimentFixture> {
public:
    using SedimentFixture::escreveCanalSed;
    using SedimentFixture::escreveModeloSed;
    using SedimentFixture::pastaSed;
};

// Seconds between stored fields. The file names, the run's configured output interval and the
// times asked of both readers are all derived from it, so they have to agree.
constexpr double kIntervalo = 120;

// Writes one three-column file per stored time, each with nos rows. The first column varies with
// both field and node: field 3, node 5 holds -1e-5 * 3 * 5 = -1.5e-4. It is zero throughout field
// 0 and at each node whose index is a multiple of 7.
void escreveCampos(const QString& pasta, int campos, int nos)
{
    QDir().mkpath(pasta);
    for (int k = 0; k < campos; ++k) {
        corvane::ClientDataSet ds;
        for (const char* n : {"HCORR_AW", "QSRX_AW", "QSRY_AW"})
            ds.addFieldDef(n, corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(static_cast<std::size_t>(nos));
        for (int i = 0; i < nos; ++i) {
            ds.setFloatAt(static_cast<std::size_t>(i), 0, -1e-5 * k * (i % 7));
            ds.setFloatAt(static_cast<std::size_t>(i), 1, 0.01);
            ds.setFloatAt(static_cast<std::size_t>(i), 2, -0.02);
        }
        ds.saveToFile(pasta + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("MSD"), k * kIntervalo));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // At least two fields are kept, so there is a halfway point between stored times. Text that
    // atoi cannot read gives 0 and so also becomes 2.
    const int campos = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
    Canal c;
    c.SetUp();
    c.dimensiona(1111, 4); // 2,223 x 9 = 20,007 nodes
    c.escreveCanalSed(0);
    // The final time is that of the last file written: 200 fields end at 199 * 120 = 23,880 s.
    c.escreveModeloSed({{"MSDINTTEMPORESULTESP", QString::number(kIntervalo)},
                        {"MSDTEMPOFINAL", QString::number((campos - 1) * kIntervalo)}});
    c.open();
    const int nos = c.nos();
    escreveCampos(c.pastaSed(), campos, nos);

    // Volatile, so the compiler has to perform each addition and cannot drop the reads that feed
    // it.
    volatile double soma = 0;
    // The baseline loads whole files, all three columns, but copies out only column 0. The vector
    // holds nos values, which matches the row count escreveCampos gave each file.
    const double simples = bench::bestOf(3, [&] {
        std::vector<double> v(static_cast<std::size_t>(nos));
        for (int k = 0; k < campos; ++k) {
            corvane::ClientDataSet ds;
            ds.loadFromFile(c.pastaSed() + QLatin1Char('/') +
                            NomeArquivoResultado(QStringLiteral("MSD"), k * kIntervalo));
            for (std::size_t i = 0; i < ds.rowCount(); ++i)
                v[i] = ds.floatAt(i, 0);
            soma = soma + v[0];
        }
    });
    int chamadas = 0;
    // The reader is built inside the timed body, so each repetition starts with a new object and
    // pays for its construction. The call count is reset there too, leaving the count of one
    // repetition: 400 for 200 fields.
    const double leitor = bench::bestOf(3, [&] {
        TResultModSed r(1, 1);
        std::vector<double> dz(static_cast<std::size_t>(nos));
        chamadas = 0;
        for (int k = 0; k < campos; ++k)
            for (double f : {0.0, 0.5}) {
                // With 200 fields the last request is (199 + 0.5) * 120 = 23,940 s, 60 s after the
                // last stored field.
                r.NoTempo((k + f) * kIntervalo, dz);
                soma = soma + dz[1];
                ++chamadas;
            }
    });
    // Each field receives two calls, so the time per field is twice the time per call. The closing
    // ratio compares whole repetitions of the two loops over the same files.
    std::printf(
        "NoTempo over %d fields x %d nodes: %d calls, %.3f ms per call; %.3f ms per field read "
        "(client dataset alone %.3f ms per field, %.2fx)\n",
        campos, nos, chamadas, 1000 * leitor / chamadas, 1000 * leitor / campos, 1000 * simples / campos,
        leitor / simples);
    c.TearDown();
    return 0;
}
