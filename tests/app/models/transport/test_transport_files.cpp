// The result files of a transport model: names, station rows, the source
// state file of a restart, and the initial condition and restart reads.
#include "ModelBuilder.h"
#include "TFonteEuleriano.h"
#include "TMalha.h"

#include <QFile>
#include <QFileInfo>

using namespace transporttest;

namespace {

// Checks what a model writes to and reads back from its result folder. Each test writes the
// project rows, calls open() and builds a model with constroi; most then call one read or store
// method directly instead of running the simulation. Stored files are read back through a separate
// data set, and refusals are read from the messages in the window.
class Files : public ModelFixture {
protected:
    QString pasta() const { return resultados(QStringLiteral("transp")); }
    // Loads the file into a new data set owned by the caller, so the checks see what is on disk
    // and not what the model holds in memory.
    std::unique_ptr<corvane::ClientDataSet> abre(const QString& nome)
    {
        auto ds = std::make_unique<corvane::ClientDataSet>();
        ds->loadFromFile(pasta() + QLatin1Char('/') + nome);
        return ds;
    }
};

TEST_F(Files, NamesAndStationRows)
{
    escreveTudo(0);
    open();
    auto m = constroi(false);
    EXPECT_TRUE(m->ArquivoResultado(QStringLiteral("CON"), 7200).endsWith(QStringLiteral("/CON00007200m000.CDS")));
    m->CriaTabelasResultado();
    m->SincronizaEstacoes();
    ASSERT_TRUE(QFile::exists(pasta() + QStringLiteral("/EST00012.CDS")));
    // A field linear in x: the element station takes the value at its point.
    const TMalha& malha = m->Malha();
    // With the concentration equal to x, a station's stored value is its own x coordinate: 2500
    // for the node station, 100 for the element station.
    std::vector<double> c(malha.nos.X.begin(), malha.nos.X.end());
    m->GuardaResultadoEstacao(4.35, malha.NumElementos, malha.numNos, *m->estacao, malha.Elementos, c, malha.nos.X,
                              malha.nos.Y);
    auto naNo = abre(QStringLiteral("EST00012.CDS"));
    ASSERT_EQ(naNo->rowCount(), 1u);
    // The time is passed in seconds and stored in milliseconds: 4.35 becomes 4350.
    EXPECT_EQ(naNo->floatAt(0, naNo->fieldIndex(QStringLiteral("TEMPO"))), 4350.0);
    EXPECT_DOUBLE_EQ(naNo->floatAt(0, 0), 2500.0);
    auto elemento = abre(QStringLiteral("EST00003.CDS"));
    ASSERT_EQ(elemento->rowCount(), 1u);
    EXPECT_NEAR(elemento->floatAt(0, 0), 100.0, 1e-9);
}

TEST_F(Files, RestartKeepsTheSourceStateUpToItsTime)
{
    escreveTudo(0);
    exec(QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTE) VALUES (1,'S')"));
    exec(
        QStringLiteral("INSERT INTO FONTEBRISOL (FOEID,MT2ID,MALID,NONUMERO,FOETIPOCONC,FOECONCENTRACAO) VALUES "
                       "(1,1,1,30,'E',5)"));
    open();
    {
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
        // The column is named after the source's node, the NONUMERO 30 inserted above.
        ds.addFieldDef(QStringLiteral("30"), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(3);
        for (int r = 0; r < 3; ++r) {
            // Rows at 3600000, 7200000 and 10800000 ms hold 100, 101 and 102.
            ds.setFloatAt(r, 0, 3600000.0 * (r + 1));
            ds.setFloatAt(r, 1, 100.0 + r);
        }
        ds.saveToFile(pasta() + QStringLiteral("/CFITOAFOG.CDS"));
    }
    auto m = constroi(false);
    m->fContinua = true;
    m->fTempoInicialSimulacao = 7200;
    m->AbreEstadoFonte(0, QStringLiteral("CFITOAFOG.CDS"));
    // Restarting at 7200 s takes up the state of the 7200000 ms row, 101, not the last row's 102.
    EXPECT_DOUBLE_EQ(m->fonte[0]->valor(2, 0), 101.0);
    m->fTempo = 10800;
    m->GuardaEstadoFonte(0);
    m->cfa.clear(); // stores the file
    auto ds = abre(QStringLiteral("CFITOAFOG.CDS"));
    ASSERT_EQ(ds->rowCount(), 3u);
    EXPECT_EQ(ds->floatAt(1, 0), 7200000.0);
    EXPECT_EQ(ds->floatAt(2, 0), 10800000.0);
    // The old third row also had time 10800000, so neither the row count nor the time shows that
    // it was replaced. Only the value does: 101 carried on from the restart, where the old row had
    // 102.
    EXPECT_EQ(ds->floatAt(2, 1), 101.0);
}

TEST_F(Files, RestartWithoutSourceStateStartsANewFile)
{
    escreveTudo(0);
    exec(QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTE) VALUES (1,'S')"));
    exec(
        QStringLiteral("INSERT INTO FONTEBRISOL (FOEID,MT2ID,MALID,NONUMERO,FOETIPOCONC,FOECONCENTRACAO) VALUES "
                       "(1,1,1,30,'E',5)"));
    open();
    auto m = constroi(false);
    m->fContinua = true;
    m->AbreEstadoFonte(0, QStringLiteral("CFITOAFOG.CDS"));
    // No state file was written beforehand, so the single row counted below comes from this call.
    m->GuardaEstadoFonte(0);
    m->cfa.clear();
    auto ds = abre(QStringLiteral("CFITOAFOG.CDS"));
    EXPECT_EQ(ds->fieldIndex(QStringLiteral("30")), 1);
    EXPECT_EQ(ds->rowCount(), 1u);
}

// Each initial-condition row goes to its own node; a node outside the mesh
// or a node without a row refuses the run, naming the node.
TEST_F(Files, InitialConditionRowsGoToTheirNodes)
{
    // The tables are written one by one, without escreveTudo, because this test inserts its own
    // initial-condition rows.
    escreveCanal();
    escreveModelo();
    escreveFronteirasTransporte();
    // Rows go in from the highest node to the lowest, with half the node number as value. Filling
    // by row order would put 102.5 in conc[0]; filling by node puts 0.5 there and 102.5 in
    // conc[204], node 205.
    exec(
        QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID,MALID,NONUMERO,CINCONCENTRACAOINICIAL,CINDELTAH) "
                       "SELECT 1,1,NONUMERO,NONUMERO*0.5,0.1 FROM [NO] WHERE MALID=1 ORDER BY NONUMERO DESC"));
    open();
    auto m = constroi(false);
    m->leCondicaoInicial();
    EXPECT_DOUBLE_EQ(m->conc[0], 0.5);
    EXPECT_DOUBLE_EQ(m->conc[204], 102.5);
    EXPECT_DOUBLE_EQ(m->fHCORR[100], 0.1);
}

TEST_F(Files, InitialConditionOutsideOrMissingRefusesTheRun)
{
    struct Caso {
        const char* sql;
        const char* texto;
    };
    // Moving row 205 to node 999 also leaves node 205 without a row; the message has to name 999,
    // the node outside the mesh.
    for (const Caso& c : {Caso{"UPDATE CONDICAOINICIAL2DH SET NONUMERO=999 WHERE NONUMERO=205", "999"},
                          Caso{"DELETE FROM CONDICAOINICIAL2DH WHERE NONUMERO=17", "17"}}) {
        SCOPED_TRACE(c.sql);
        escreveTudo(0);
        exec(QString::fromLatin1(c.sql));
        open();
        auto m = constroi(true, false);
        // The refusal already comes out of constroi; leCondicaoInicial is not called here.
        EXPECT_EQ(m->codErro(), 90);
        const auto* erro = primeira(ModelMessage::Erro);
        ASSERT_NE(erro, nullptr);
        EXPECT_TRUE(erro->status.msg.contains(QString::fromLatin1(c.texto))) << erro->status.msg.toStdString();
        // The model holds the window and works on the open project, so it goes before the fixture
        // is torn down. The new SetUp gives the next case a fresh base, and after the last case
        // leaves the fixture set up for the framework's own TearDown.
        m.reset();
        TearDown();
        window.received.clear();
        SetUp();
    }
}

// A field a killed run left without rows, one of another mesh, or one whose
// bytes stop short is refused with the file and the counts.
TEST_F(Files, RestartFromAFileOfOtherRowsIsRefused)
{
    escreveTudo(0);
    open();
    struct Caso {
        int linhas; // -1: the file cut short
        const char* texto;
    };
    for (const Caso& c : {Caso{0, "tem 0 linhas e o modelo precisa de"},
                          Caso{10, "tem 10 linhas e o modelo precisa de"}, Caso{-1, "não pode ser lido"}}) {
        SCOPED_TRACE(c.linhas);
        // Without this, primeira would find the error of the case before.
        window.received.clear();
        // The cut file starts as a complete one of 10 rows; the case of 0 rows has its column but
        // no data.
        modeltest::writeResultFile(pasta(), QStringLiteral("CON"), 7200, modeltest::doubleColumns({"CONCENTRACAO"}),
                                   std::vector<std::vector<double>>(c.linhas < 0 ? 10 : c.linhas, {1.0}));
        const QString arquivo = pasta() + QStringLiteral("/CON00007200m000.CDS");
        if (c.linhas < 0) {
            // Dropping the last 8 bytes, the size of one double, makes the read itself fail, so
            // the message differs from the one about row counts.
            ASSERT_TRUE(QFile::resize(arquivo, QFileInfo(arquivo).size() - 8));
        }
        auto m = constroi(false);
        // The refusal shows twice: the call aborts by exception, and the reason reaches the window
        // as an error message.
        EXPECT_THROW(m->RecuperaResultado(7200), corvane::EAbort);
        const auto* erro = primeira(ModelMessage::Erro);
        ASSERT_NE(erro, nullptr);
        EXPECT_TRUE(erro->status.msg.contains(QStringLiteral("CON00007200m000.CDS")));
        // The expected text has an accented letter, so it is decoded as UTF-8; fromLatin1, enough
        // for the digits of the test above, would garble it.
        EXPECT_TRUE(erro->status.msg.contains(QString::fromUtf8(c.texto))) << erro->status.msg.toStdString();
    }
}

} // namespace
