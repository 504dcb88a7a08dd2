// The tide curve through the real model object: the editor builds THidro for
// the dialog's span and the model writes the text file for the graph and
// "result.cds" for the result window, which any netCDF tool reads.
#include "CurvaMare.h"
#include "hydro/ChannelFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

class CurvaMareHidro : public hidrotest::ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        canal();
        // Node 3 gets a known base elevation before the project is opened, so the curve has a
        // value that can be checked.
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=0.25 WHERE NONUMERO=3"));
        open();
    }
};

TEST_F(CurvaMareHidro, GraphFileAndResultTableFromTheModel)
{
    const TModeloCurva m{1, 0, 7200, 43831};
    TDialogoCurva d;
    d.arquivo = scratch.path(QStringLiteral("CURVAMARE.TXT"));
    d.no = 3;
    d.eixo = 1; // hours
    d.inicio = 0;
    d.fim = 3600;
    // From 0 to 3600 s in steps of 600 s makes seven instants, both ends included.
    d.intervalo = 600;
    QStringList plotados;
    // Stands in for the plotting step and keeps the bare file name and the axis, so the scratch
    // folder does not enter the comparison.
    CurvaMareGrafico(m, d, FabricaHidro(), [&](const QString& a, int eixo) {
        plotados << QStringLiteral("%1 %2").arg(QFileInfo(a).fileName()).arg(eixo);
    });
    EXPECT_EQ(plotados, QStringList{"CURVAMARE.TXT 1"});
    QFile f(d.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line plus the seven instants.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[0], QStringLiteral("TEMPO\tELEVACAO"));
    // The last instant, 3600 s, is written as 1 because the axis is in hours; 0.25 is the
    // elevation set in SetUp.
    EXPECT_EQ(linhas[7], QStringLiteral("1\t0.25"));

    d.comArquivo = false;
    const QString cds = CurvaMareTabela(m, d, scratch.path(QString()), FabricaHidro());
    EXPECT_EQ(QFileInfo(cds).fileName(), QStringLiteral("result.cds"));
    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    // The text file and the table's name are already checked by now, so a machine without the tool
    // skips only the header checks.
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    QProcess p;
    p.start(ncdump, {QStringLiteral("-h"), cds});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString cabecalho = QString::fromUtf8(p.readAllStandardOutput());
    // Columns are looked up by their cds_name attribute, not by the name of the netCDF variable.
    for (const char* campo : {"TEMPO", "TEMPO_H", "TEMPO_DT", "ELEVACAO"})
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("cds_name = \"%1\"").arg(QLatin1String(campo))))
            << campo << "\n"
            << cabecalho.toStdString();
    // The rows lie on the unlimited dimension, and the tool's count must match the seven instants
    // of the text file.
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("row = UNLIMITED ; // (7 currently)"))) << cabecalho.toStdString();
}

} // namespace
