// The result files of the water-quality and cohesive-sediment models: the
// "CON" columns of a kind, the baroclinic "CNI" and "CPL", the source state
// files, the station files, and a stored result that does not fit the mesh.
#include "ModelBuilder.h"
#include "QualityModel.h"
#include "TModSedCoesivo.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace transporttest;

namespace {

// The header of a netCDF file as ncdump prints it; empty without ncdump.
QString cabecalho(const QString& arquivo)
{
    // Without ncdump the start fails, so standard output stays empty and the result is an empty
    // string. Callers therefore test semNcdump() first; otherwise a missing tool would look like a
    // header without columns.
    QProcess p;
    p.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), arquivo});
    // Blocks until ncdump exits, so the whole header is in the buffer before it is read.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds out by trying to start the program: waitForStarted() returns false when it cannot be
// started, whatever the program would print.
bool semNcdump()
{
    QProcess p;
    p.start(QStringLiteral("ncdump"), {});
    const bool falta = !p.waitForStarted();
    // A program that did start is given time to exit here, because the destructor of QProcess
    // kills a process that is still running.
    p.waitForFinished();
    return falta;
}

class QualityFiles : public QualityModelFixture {
protected:
    // Builds the path below the result directory of "transp" without checking that the file is
    // there, so it also serves the test that a file must not exist.
    QString arquivo(const QString& nome) const
    {
        return resultados(QStringLiteral("transp")) + QLatin1Char('/') + nome;
    }
};

// Runs no time step: the files read here, with time zero in their names, must already be on disk
// when inicia() returns.
TEST_F(QualityFiles, AKindTwoConHasEveryColumnAndFillsItsOwn)
{
    escreveCanal();
    escreveQualidade(2, {}, 0, 0);
    escreveFronteirasQualidade();
    std::array<double, 11> v;
    // Gives each constituent its own value, so that a swapped column shows: v[8] = 9 must come
    // back in column 8 and v[9] = 10 in column 9. The array has 11 values while the file has 12
    // columns, so nothing is supplied for the last one.
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = 1.0 + k;
    escreveInicialQualidade(v);
    escreveEstacoes();
    open();
    auto m = inicia();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    const QString con = arquivo(QStringLiteral("CON00000000m000.CDS"));
    corvane::ClientDataSet ds;
    ds.loadFromFile(con);
    ASSERT_EQ(ds.fieldCount(), 12);
    ASSERT_EQ(ds.rowCount(), static_cast<std::size_t>(numNos()));
    for (int col = 0; col < 12; ++col) {
        SCOPED_TRACE(ds.field(col).fieldName().toStdString());
        // The columns of constituents 1, 2, 9 and 10, counted from 0. The others must be null, not
        // zero, so that a reader can tell a constituent that was not computed from one whose
        // concentration is 0.
        const bool cheia = col == 0 || col == 1 || col == 8 || col == 9;
        EXPECT_EQ(ds.isNullAt(0, col), !cheia);
        if (cheia) {
            EXPECT_EQ(ds.floatAt(0, col), 1.0 + col);
        }
    }
    // The station file of the kind: its own columns, the node's values.
    corvane::ClientDataSet est;
    est.loadFromFile(arquivo(QStringLiteral("EST00012.CDS")));
    // The station file keeps only the columns of its kind, five here against the twelve of the CON
    // file. Fields are looked up by name below, so the test does not depend on their order.
    ASSERT_EQ(est.fieldCount(), 5);
    EXPECT_EQ(est.floatAt(0, est.fieldIndex(QStringLiteral("CONC_DBO"))), 9.0);
    EXPECT_EQ(est.floatAt(0, est.fieldIndex(QStringLiteral("CONC_OD"))), 10.0);
    // GTEST_SKIP leaves the test at this point, which is why the checks that need ncdump come
    // last: those above have already run.
    if (semNcdump())
        GTEST_SKIP() << "ncdump is not installed";
    const QString h = cabecalho(con);
    // One name for each of the 12 columns, including those that hold only nulls for this kind.
    EXPECT_EQ(h.count(QStringLiteral("cds_name")), 12);
    for (const char* c : {"CONC_SALINIDADE", "CONC_DBO", "CONC_OD", "CONC_CARBORG"})
        EXPECT_TRUE(h.contains(QLatin1String(c))) << c;
}

// Two stored levels and two stored depths are chosen for five vertical points, so both files must
// hold two rows per node.
TEST_F(QualityFiles, ABaroclinicModelWritesItsLevelsAndDepths)
{
    escreveCanal();
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=5"));
    exec(QStringLiteral("INSERT INTO PLANORESULTADO3D (MDHID,PLAPLANO) VALUES (1,0),(1,2)"));
    // The depths go in as 1.0 and then -0.5, but the file is expected to start with -0.5: its rows
    // do not follow the order of insertion.
    exec(QStringLiteral("INSERT INTO PROFUNDIDADERESULTADO3D (MDHID,PROPROFUNDIDADE) VALUES (1,1.0),(1,-0.5)"));
    escreveQualidade(5, {{"MT2BAROCLINICO", "1"}});
    escreveFronteirasQualidade();
    std::array<double, 11> v;
    // The filler 3 differs from the 30 and 20 set next, so reading a wrong column for salinity or
    // temperature cannot pass by chance.
    v.fill(3);
    v[0] = 30;
    v[1] = 20;
    escreveInicialQualidade(v);
    open();
    auto m = inicia();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    ASSERT_EQ(m->fNumPontosVertical, 5);
    corvane::ClientDataSet cni, cpl;
    cni.loadFromFile(arquivo(QStringLiteral("CNI00000000m000.CDS")));
    // Rows 0 and 1 carry levels 0 and 2, so the level changes faster than the node: the two levels
    // of the first node come before the second node.
    ASSERT_EQ(cni.rowCount(), 2u * numNos());
    const int nivel = cni.fieldIndex(QStringLiteral("NIVEL"));
    EXPECT_EQ(cni.integerAt(0, nivel), 0);
    EXPECT_EQ(cni.integerAt(1, nivel), 2);
    EXPECT_EQ(cni.floatAt(1, cni.fieldIndex(QStringLiteral("CONC_SALINIDADE"))), 30);
    EXPECT_EQ(cni.floatAt(1, cni.fieldIndex(QStringLiteral("CONC_TEMPERATURA"))), 20);
    cpl.loadFromFile(arquivo(QStringLiteral("CPL00000000m000.CDS")));
    ASSERT_EQ(cpl.rowCount(), 2u * numNos());
    const int plano = cpl.fieldIndex(QStringLiteral("PLANO"));
    // PLANO holds the depth as an integer in units of 1e-5: -0.5 becomes -50000 and 1.0 becomes
    // 100000.
    EXPECT_EQ(cpl.integerAt(0, plano), -50000);
    EXPECT_EQ(cpl.integerAt(1, plano), 100000);
    EXPECT_EQ(cpl.floatAt(1, cpl.fieldIndex(QStringLiteral("CONC_SALINIDADE"))), 30);
    if (semNcdump())
        GTEST_SKIP() << "ncdump is not installed";
    EXPECT_TRUE(cabecalho(arquivo(QStringLiteral("CNI00000000m000.CDS"))).contains(QStringLiteral("NIVEL")));
    EXPECT_TRUE(cabecalho(arquivo(QStringLiteral("CPL00000000m000.CDS"))).contains(QStringLiteral("PLANO")));
}

// A kind "S" BOD source keeps its stock per node in CFITOAFOG8.CDS, on disk
// from its first output on.
TEST_F(QualityFiles, AStockSourceStoresItsStateAtEveryOutput)
{
    escreveCanal();
    // The output interval equals the 60 s time step, so each of the two steps below gives one
    // output and so one row.
    escreveQualidade(2, {{"MT2INTTEMPORESULTESP", "60"}});
    escreveFronteirasQualidade();
    std::array<double, 11> v;
    v.fill(1);
    escreveInicialQualidade(v);
    exec(QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTEDBO) VALUES (1,'S')"));
    exec(QStringLiteral("INSERT INTO FONTEBRISOL (FOEID,MT2ID,MALID,NONUMERO,FOETIPOCONC,FOECONCENTRACAO) VALUES "
                        "(1,1,1,%1,'D',3)")
             .arg(no(5, 2)));
    open();
    auto m = inicia();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    m->ExecutaUmPassoTempo(nullptr);
    m->ExecutaUmPassoTempo(nullptr);
    // The number in the name is the constituent's index counted from 0: 8 for BOD, 9 for oxygen.
    // Only the BOD source has kind "S" here, so oxygen must leave no file.
    EXPECT_FALSE(QFileInfo::exists(arquivo(QStringLiteral("CFITOAFOG9.CDS"))));
    corvane::ClientDataSet ds;
    // The model is still alive while the file is read, so the rows must be complete on disk after
    // each output and not only when the run ends.
    ds.loadFromFile(arquivo(QStringLiteral("CFITOAFOG8.CDS")));
    ASSERT_EQ(ds.fieldCount(), 2);
    // Column 0 is the time and each further column is named after the number of its source node.
    EXPECT_EQ(ds.field(1).fieldName(), QString::number(no(5, 2)));
    ASSERT_EQ(ds.rowCount(), 2u);
    // Times are stored in milliseconds: 60 s gives 60000 and 120 s gives 120000.
    EXPECT_EQ(ds.floatAt(0, 0), 60000);
    EXPECT_EQ(ds.floatAt(1, 0), 120000);
    EXPECT_EQ(ds.floatAt(1, 1), 3);
}

TEST_F(QualityFiles, AStoredResultOfAnotherMeshIsRefused)
{
    escreveTudoQualidade(2);
    open();
    auto m = constroi(false);
    // Nothing has been run in this test, so the directory is created here for the file that is
    // saved by hand below.
    QDir().mkpath(m->DiretorioResultados());
    corvane::ClientDataSet ds;
    // The fields are the right ones for a quality result, which leaves the row count as the one
    // thing that does not fit.
    for (const auto& f : CamposConcentracaoQualidade())
        ds.addFieldDef(f.name, f.type, f.size);
    ds.createDataSet();
    // One row short of the mesh, the smallest mismatch there can be.
    ds.appendRows(numNos() - 1);
    ds.saveToFile(m->ArquivoResultado(QStringLiteral("CON"), 3600));
    // Drops the messages of the build, so that primeira() finds the error sent by the read.
    window.received.clear();
    // The refusal has two parts: the exception that stops the caller and the message to the
    // window, which must name both the rows found and the rows needed.
    EXPECT_THROW(m->RecuperaCondicaoInicial(true, 3600), corvane::EAbort);
    ASSERT_NE(primeira(ModelMessage::Erro), nullptr);
    EXPECT_TRUE(primeira(ModelMessage::Erro)
                    ->status.msg.contains(QStringLiteral("tem %1 linhas e o modelo precisa de %2 (uma por nó da malha)")
                                              .arg(numNos() - 1)
                                              .arg(numNos())))
        << primeira(ModelMessage::Erro)->status.msg.toStdString();
}

class CohesiveFiles : public ModelFixture {};

TEST_F(CohesiveFiles, ConAndStationFilesCarryTheBedColumns)
{
    escreveCanal();
    escreveModelo({{"MT2TIPOMODELO", "20"}, {"MT2TIPOVELSED", "1"}});
    escreveFronteirasTransporte(0);
    escreveCondicaoInicial(2);
    escreveEstacoes();
    open();
    // The model is made directly, so the test must keep the order itself: check the code left by
    // the constructor, then ConfiguraExecucao, then Inicializa, which leaves the first output on
    // disk.
    TModSedCoesivo m(&window, nullptr, 1, true, false, 0, 0, std::nullopt, std::nullopt, 0);
    ASSERT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    m.ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
    m.Inicializa();
    const QString dir = resultados(QStringLiteral("transp")) + QLatin1Char('/');
    corvane::ClientDataSet con;
    con.loadFromFile(dir + QStringLiteral("CON00000000m000.CDS"));
    ASSERT_EQ(con.fieldCount(), 3);
    EXPECT_EQ(con.field(2).fieldName(), QStringLiteral("HLIM"));
    // The 2 is the uniform initial concentration written above; the station file must repeat it
    // for its node.
    EXPECT_EQ(con.floatAt(0, 0), 2);
    EXPECT_EQ(con.floatAt(0, 2), 5); // the limit depth starts at the mesh depth
    corvane::ClientDataSet est;
    est.loadFromFile(dir + QStringLiteral("EST00012.CDS"));
    ASSERT_EQ(est.fieldCount(), 3);
    EXPECT_EQ(est.floatAt(0, est.fieldIndex(QStringLiteral("CONCENTRACAO"))), 2);
    // Only the presence of a value is checked for HCORR, not its size.
    EXPECT_FALSE(est.isNullAt(0, est.fieldIndex(QStringLiteral("HCORR"))));
    if (semNcdump())
        GTEST_SKIP() << "ncdump is not installed";
    const QString h = cabecalho(dir + QStringLiteral("CON00000000m000.CDS"));
    for (const char* c : {"CONCENTRACAO", "HCORR", "HLIM"})
        EXPECT_TRUE(h.contains(QLatin1String(c))) << c;
    const QString e = cabecalho(dir + QStringLiteral("EST00012.CDS"));
    for (const char* c : {"CONCENTRACAO", "HCORR", "TEMPO"})
        EXPECT_TRUE(e.contains(QLatin1String(c))) << c;
}

} // namespace
