// The uniform-flow channel run through the real engine from a stored mesh
// and model: 21 rectangular sections 100 m apart on a slope of 1e-4, 20 m³/s
// entering at the upstream end and the normal depth held at the open
// boundary. After six hours every section carries the normal depth and the
// discharge, and the result files are plain netCDF.
#include "Model1DFixture.h"
#include "TModTransporte1D.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace onedtest;

namespace {

// Both tests run the linked step routines on the channel that SetUp stores, then read the answers
// back from the files under Resultados. The first checks the hydrodynamics itself; the second
// repeats that run, marks it as good and lets the transport model read its stored flow. These two
// constants set the bed, the open boundary and the initial levels as well as the expected depth,
// so a new slope or section needs a new normal depth for 20 m³/s.
const double kProfundidade = 3.3103, kDeclividade = 1e-4;

const corvane::EngineBindings& pradunReal()
{
    // Built on the first call and kept until the program ends, because setModelEngines receives
    // its address and the models run long after SetUp has returned. Entries not replaced here keep
    // what linkedEngines put in them.
    static const corvane::EngineBindings b = [] {
        corvane::EngineBindings e = modeltest::linkedEngines();
        e.pradun.PRADUNMC = &::PRADUNMC;
        e.pradun.PRADUNSTATUS = &::PRADUNSTATUS;
        e.pradun.LIBMEMPRADUN = &::LIBMEMPRADUN;
        e.pradun.AREAHID = &::AREAHID;
        e.pradun.PERIMHID = &::PERIMHID;
        return e;
    }();
    return b;
}

class RealChannel : public OnedFixture {
protected:
    void SetUp() override
    {
        OnedFixture::SetUp();
        setModelEngines(&pradunReal());
        estudo(scratch.path());
        malha();
        // x grows upstream from the open boundary; the bed rises with it.
        std::vector<int> ids;
        // Section 1 lies at x = 0 with bed 0 and kind 1, the open boundary; section 21 lies at x =
        // 2000 m with bed 1e-4 * 100 * 20 = 0.2 m and kind 6, the upstream end. The 19 between
        // them are kind 2.
        for (int i = 0; i <= 20; ++i) {
            const double fundo = kDeclividade * 100.0 * i;
            secao(i + 1, QStringLiteral("S%1").arg(i + 1), i == 0 ? 1 : i == 20 ? 6 : 2, 100.0 * i, retangulo(fundo));
            ids.push_back(i + 1);
        }
        cadeia(ids);
        // 21600 s with results each 3600 s gives seven output times, 0 included. The upstream
        // series has a sample each 1800 s.
        modelo(20, QStringLiteral("MH1TEMPOFINAL=21600, MH1INTTEMPORESULT=3600, MH1INTTEMPORESULTTEMP=3600, "
                                  "MH1TIPOFRONTMONT=1, MH1INTTEMPOFRONTMONT=1800"));
        // The bed of section 1 is at 0, so this level equals the depth.
        sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, %1, 0)",
             kProfundidade);
        // Negative enters: 0 at the start, -20 m³/s from 30 minutes on.
        sql(QStringLiteral(
            "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 21, 0, 0)"));
        // Step k stands for the time (k - 1) * 1800 s, so 13 samples reach 12 * 1800 = 21600 s,
        // the end of the run. Step 2, at 1800 s, is the first with the full discharge.
        for (int k = 1; k <= 13; ++k)
            sqlf("INSERT INTO VAZAOMONTANTEPRADUN (MH1ID, SE1ID, VMHVAZAO, VMHPASSOTEMPO) VALUES (20, 21, %1, %2)",
                 k == 1 ? 0.0 : -20.0, k);
        // The water starts at rest at the normal depth over each bed; section 21 starts at 0.2 +
        // 3.3103 = 3.5103 m.
        for (int i = 0; i <= 20; ++i)
            sqlf("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, %1, %2, 0)", i + 1,
                 kDeclividade * 100.0 * i + kProfundidade);
        sql(
            QStringLiteral("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES (1, 11, 'MEIO', "
                           "20, 1)"));
        openBase();
    }
    QString resultado(const QString& nome) const { return scratch.path() + QStringLiteral("/Resultados/rio/") + nome; }
};

// The header lines of a netCDF file as ncdump prints them.
QString cabecalho(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), arquivo});
    // A program that does not start, runs past 30 s or ends with an error gives an empty text. The
    // searches in the tests then fail instead of reading half a header.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(RealChannel, UniformFlowReachesTheNormalDepthAndTheDischarge)
{
    Janela1D janela;
    TKelvra1D m(&janela, 20, false);
    m.Verifica(true);
    // A fatal check: there is no point in running a model whose stored data were refused.
    ASSERT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    m.ConfiguraExecucao(false, 1e-8, 1e-10, 0, 30, 0);
    m.Executa();
    EXPECT_EQ(janela.conta(ModelMessage::Erro), 0);

    corvane::ClientDataSet ds(resultado(QStringLiteral("M1D00021600m000.CDS")));
    ds.open();
    ASSERT_EQ(ds.rowCount(), 21u);
    const int cE = ds.fieldIndex(QStringLiteral("ELEVACAO")), cQ = ds.fieldIndex(QStringLiteral("VAZAO"));
    // Row j holds section j + 1, so the bed can be recomputed from the row number. The discharge
    // stays negative because water enters at the high-x end and flows towards x = 0; the tolerance
    // of 0.02 is 0.1 % of 20 m³/s.
    for (std::size_t j = 0; j < 21; ++j) {
        const double fundo = kDeclividade * 100.0 * static_cast<double>(j);
        EXPECT_NEAR(ds.floatAt(j, cE) - fundo, kProfundidade, 0.005) << "section " << j + 1;
        EXPECT_NEAR(ds.floatAt(j, cQ), -20.0, 0.02) << "section " << j + 1;
    }

    // The numeric checks come first, so a machine without ncdump still tests the hydraulics and
    // skips just the header part.
    if (QStandardPaths::findExecutable(QStringLiteral("ncdump")).isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    const QString m1d = cabecalho(resultado(QStringLiteral("M1D00021600m000.CDS")));
    EXPECT_TRUE(m1d.contains(QStringLiteral("row = UNLIMITED ; // (21 currently)"))) << m1d.toStdString();
    // Each name must be found further on than the one before it, which checks presence and order
    // together. A name that is not there gives -1 and fails, the first one included, since the
    // start value is -1 too.
    int anterior = -1;
    for (const char* v : {"char SECAO(row", "double ELEVACAO(row)", "double VELOCIDADE(row)", "double VAZAO(row)",
                          "double AREA(row)", "double RAIOHIDRAULICO(row)"}) {
        const int at = static_cast<int>(m1d.indexOf(QString::fromLatin1(v)));
        EXPECT_GT(at, anterior) << v;
        anterior = at;
    }
    const QString e1d = cabecalho(resultado(QStringLiteral("E1D00001.CDS")));
    // One row for each output time: 21600 / 3600 + 1 = 7.
    EXPECT_TRUE(e1d.contains(QStringLiteral("row = UNLIMITED ; // (7 currently)"))) << e1d.toStdString();
    // The station file has its own column order, with the hydraulic radius before the area, the
    // reverse of the section file.
    anterior = -1;
    for (const char* v : {"double TEMPO(row)", "double ELEVACAO(row)", "double VELOCIDADE(row)", "double VAZAO(row)",
                          "double RAIOHIDRAULICO(row)", "double AREA(row)"}) {
        const int at = static_cast<int>(e1d.indexOf(QString::fromLatin1(v)));
        EXPECT_GT(at, anterior) << v;
        anterior = at;
    }
}

namespace {

// Kept outside the test because the engine table holds a plain function pointer, which cannot
// carry a counter of its own.
int chamadasSorvel = 0;

// The real step, counted.
void sorvelContado(CORVANE_PARAMS(SORVEL_SORVELMC_ARGS))
{
    ++chamadasSorvel;
    ::SORVELMC(CORVANE_ARG_NAMES(SORVEL_SORVELMC_ARGS));
}

const corvane::EngineBindings& motoresReais()
{
    static const corvane::EngineBindings b = [] {
        // Starts from a copy, so the hydrodynamic entries stay the real ones and the table used by
        // the other test is not changed.
        corvane::EngineBindings e = pradunReal();
        e.sorvel.SORVELMC = &sorvelContado;
        e.sorvel.LIBMEMSORVEL = &::LIBMEMSORVEL;
        return e;
    }();
    return b;
}

} // namespace

// A tracer at 5 everywhere with 5 at both boundaries and no decay stays at 5
// on the stored uniform flow: transport that neither creates nor loses mass.
TEST_F(RealChannel, UniformTracerStaysUniformOnTheStoredFlow)
{
    // Replaces the table chosen in SetUp before either model is built, since this test needs both
    // engines.
    setModelEngines(&motoresReais());
    {
        // The block destroys the hydrodynamic model and its window before the transport starts,
        // which leaves the transport with the stored flow alone.
        Janela1D janela;
        TKelvra1D h(&janela, 20, false);
        h.ConfiguraExecucao(false, 1e-8, 1e-10, 0, 30, 0);
        h.Executa();
    }
    // The transport check refuses a hydrodynamic model whose state is not OK (code 42), so the
    // state is written by hand after the run.
    sql(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='OK' WHERE MH1ID=20"));
    // The end, 21600 s, equals that of the hydrodynamics, because a later one is refused. The step
    // of 60 s divides the result interval of 3600 s, as the checks require.
    sql(QStringLiteral(
        "INSERT INTO MODTRANSP1D (MT1ID, ESTID, M1DID, MH1ID, MT1TIPOMODELO, MT1TEMPOINICIAL, MT1TEMPOFINAL, "
        "MT1INTERVALOTEMPO, MT1DIRETORIO, MT1INTTEMPORESULTTESP, MT1INTTEMPORESULTTEMP, MT1NUMPECLETMAX, "
        "MT1MODOFILTRO, "
        "MT1TERMOFILTRO, MT1CTEDIFUSIVIDADEALFA, MT1MODODIFUSAOLONGITUDINAL, MT1TIPEQUACAODIFUSIDADE, MT1LETEMPRADUMD, "
        "MT1VALORMINCONC, MT1VALORMAXCONC, MT1VALORT90, MT1CONSTMEIASATN, MT1CONSTMEIASATP, MT1RAZAONITCLOROFILAMAX, "
        "MT1RAZAONITCLOROFILAMIN, MT1RAZAOFOSFOROCLOROFILAMAX, MT1RAZAOFOSFOROCLOROFILAMIN) VALUES (30, 1, 10, 20, 0, "
        "0, "
        "21600, 60, 'qual', 3600, 3600, 2, 'O', 0, 1, 1, 1, 1, 0, 100, 0, 25, 5, 10, 2, 5, 0.5)"));
    for (int i = 1; i <= 21; ++i)
        sqlf("INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC) VALUES (30, %1, 5)", i);
    // Section 1 gets the open boundary (kind 1) and section 21 the upstream one (kind 0), matching
    // the ends of the channel.
    for (auto [se1id, tipo] : {std::pair{1, 1}, std::pair{21, 0}})
        sqlf(
            "INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1TIPODISTRIBACOPLAMENTO) VALUES (%1, "
            "30, %2, 5, 0)",
            se1id, tipo);
    sql(
        QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (1, 11, 30, 1, "
                       "'MEIO')"));
    flush();

    Janela1D janela;
    TModTransporte1D m(&janela, nullptr, 30, false);
    m.Verifica(true);
    ASSERT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    m.ConfiguraExecucao(false, 1e-8, 1e-10, 30, 0);
    // Zeroed right before the run, so the count covers this run's steps: 21600 / 60 = 360.
    chamadasSorvel = 0;
    m.Executa();
    EXPECT_EQ(chamadasSorvel, 360);
    // Adds the text of each error message to the test output, which a bare count would not show.
    for (const auto& r : janela.recebidas)
        if (r.numero == ModelMessage::Erro)
            ADD_FAILURE() << r.status.msg.toStdString();

    const QString mqu = scratch.path() + QStringLiteral("/Resultados/qual/MQU00021600m000.CDS");
    corvane::ClientDataSet ds(mqu);
    ds.open();
    ASSERT_EQ(ds.rowCount(), 21u);
    const int c = ds.fieldIndex(QStringLiteral("CONC"));
    // The limit is far tighter than for the depth: with equal values everywhere, even a small mass
    // error in the scheme would show.
    for (std::size_t j = 0; j < 21; ++j)
        EXPECT_NEAR(ds.floatAt(j, c), 5.0, 1e-9) << "section " << j + 1;

    if (QStandardPaths::findExecutable(QStringLiteral("ncdump")).isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    const QString h = cabecalho(mqu);
    EXPECT_TRUE(h.contains(QStringLiteral("row = UNLIMITED ; // (21 currently)"))) << h.toStdString();
    const int secao = static_cast<int>(h.indexOf(QStringLiteral("char SECAO(row"))),
              conc = static_cast<int>(h.indexOf(QStringLiteral("double CONC(row)")));
    EXPECT_GE(secao, 0);
    EXPECT_GT(conc, secao);
    // Two matches mean that SECAO and CONC are the sole variables over the rows, so an extra
    // column fails here.
    EXPECT_EQ(h.count(QStringLiteral("(row")), 2) << h.toStdString();
}
