// The wave-generation run with the onda engine: the wind over the open west
// side raises waves, and the result file is a netCDF file that any netCDF
// tool reads as the readers expect.
#include "ClientDataSet.h"
#include "WaveFixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace ondatest;

namespace {

// Runs wave generation once with the real engine on an 8 by 4 mesh and judges it by how the values
// compare and by the file's layout, not by exact figures. The file for 3600 s is read twice:
// through ClientDataSet for the values, then through ncdump, when it is installed, for names,
// order and fill values.
class WaveRealEngine : public WaveFixture {};

TEST_F(WaveRealEngine, AWindFromTheOpenSideRaisesWavesAndTheFileReadsBack)
{
    nx = 8;
    ny = 4;
    quads = 4;
    base();
    usaMotorReal();
    criaPastaResultados();
    auto m = constroi();
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m->Executa();
    ASSERT_TRUE(m->ExecutouSemErro());

    const QString arquivo = resultados() + QStringLiteral("/OND00003600m000.CDS");
    corvane::ClientDataSet f;
    f.loadFromFile(arquivo);
    ASSERT_EQ(static_cast<int>(f.rowCount()), numNos());
    // Downwind of the open side (the wind blows toward +x) the waves are higher.
    const int oeste = no(1, 2 * ny / 2), leste = no(2 * nx, 2 * ny / 2);
    // Node numbers start at 1 and rows at 0, hence the - 1. Columns 1, 2 and 3 are FETCHV, HSIG
    // and TP.
    EXPECT_GT(f.floatAt(leste - 1, 2), f.floatAt(oeste - 1, 2));
    EXPECT_GT(f.floatAt(leste - 1, 1), f.floatAt(oeste - 1, 1)) << "a longer fetch";
    EXPECT_GT(f.floatAt(leste - 1, 3), 0) << "a period";
    for (std::size_t r = 0; r < f.rowCount(); ++r) {
        ASSERT_TRUE(f.isNullAt(r, 0));
        // The cap is taken on the depth plus the 0.5 of mean level, and 1e-12 absorbs rounding for
        // a wave exactly at the cap.
        EXPECT_LE(f.floatAt(r, 2), 0.78 * (profundidade + 0.5) + 1e-12);
    }

    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    QProcess p;
    p.start(ncdump, {QStringLiteral("-h"), arquivo});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString cabecalho = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("row = UNLIMITED ; // (%1 currently)").arg(numNos())))
        << cabecalho.toStdString();
    // indexOf gives -1 for a missing name, so starting at -1 lets one comparison fail both for an
    // absent variable and for one out of order.
    int anterior = -1;
    for (const char* v :
         {"TEMPO", "FETCHV", "HSIG", "TP", "TENSAO_HS", "TENSAO_HRMS", "DIRECAO", "VELORBITAL", "SXX", "SYY", "SXY"}) {
        const int pos = static_cast<int>(cabecalho.indexOf(QStringLiteral("double %1(row)").arg(QLatin1String(v))));
        EXPECT_GT(pos, anterior) << v;
        anterior = pos;
    }
    EXPECT_EQ(cabecalho.count(QStringLiteral("(row)")), 11);

    p.start(ncdump, {QStringLiteral("-v"), QStringLiteral("TEMPO"), arquivo});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString dados = QString::fromUtf8(p.readAllStandardOutput());
    // Header names such as TENSAO_HS hold underscores too, so the count starts at the data, where
    // ncdump prints _ for a fill value.
    const QString tempo = dados.mid(dados.indexOf(QStringLiteral("TEMPO =")));
    EXPECT_EQ(tempo.count(QLatin1Char('_')), numNos()) << "every TEMPO is the fill value";
}

} // namespace
