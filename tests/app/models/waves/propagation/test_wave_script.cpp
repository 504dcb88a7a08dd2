// The coupled wave script on the recording Swelkin library and a fake
// hydrodynamic model: the starting row, the cosine ramp, single-row
// scripts, the models shared by rows and their DR files, several rows in one
// hydrodynamic step, and the refusal of a spectral model.
#include "DatabaseError.h"
#include "FakeMH.h"
#include "PropagationFixture.h"
#include "RoteiroMPOHidro.h"
#include "Swelkin.h"
#include "SwelkinFake.h"
#include "TRoteiroMPO.h"

#include <QFileInfo>

#include <cmath>

using wavetest::FakeMH;
using wavetest::PropagationFixture;

namespace {

class Script : public PropagationFixture {
protected:
    corvane::EngineBindings tabelas;
    FakeMH mh;

    void SetUp() override
    {
        PropagationFixture::SetUp();
        tabelas = modeltest::linkedEngines();
        swelkinfake::instala(tabelas);
        swelkinfake::registro().escalaPorAmplitude = true;
        escreve({{"RDFKAP", "0.78"}});
        escreveModelo({{"RDFTITULO", "'Segundo'"}, {"RDFKAP", "0.78"}}, 2);
        exec(
            QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES "
                           "(2,0,0,10),(2,1200,0,12),(2,1200,700,15),(2,0,700,13),(2,600,350,14)"));
        exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID) VALUES (7)"));
        exec(
            QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID,NONUMERO,MDHID,NOATIPO) VALUES "
                           "(1,2,7,1),(1,4,7,1),(1,5,7,2)"));
        mh.janela = &window;
    }
    // Rows (model, time, amplitude), azimuth 180 (direction 0) unless given.
    void linhas(const std::vector<std::tuple<int, double, double>>& l, double azimute = 180)
    {
        for (const auto& [rdfid, tempo, amp] : l)
            exec(QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH (MDHID,RDFID,POHTEMPOFINAL,POHAMPLITUDE,"
                                "POHPERIODO,POHNIVELMARE,POHAZIMUTE) VALUES (7,%1,%2,%3,8,0,%4)")
                     .arg(rdfid)
                     .arg(tempo)
                     .arg(amp)
                     .arg(azimute));
    }
    std::unique_ptr<TRoteiroMPO> roteiro()
    {
        if (!module)
            open();
        return std::make_unique<TRoteiroMPO>(mh, 0);
    }
    // Node 2 (x 300) lies on row 3: the fake's height there is 3.1 x amplitude.
    static double altura(double amp) { return 3.1 * amp; }
};

// The script's models meet the running model's nodes: their grid origin
// becomes metres in that model's mesh frame, not in the program's.
TEST_F(Script, ModelsTakeTheRunningModelsFrame)
{
    exec(QStringLiteral("UPDATE REFDIF SET RDFPOSICAOXORIGEM=-48.1, RDFPOSICAOYORIGEM=-27.2 WHERE RDFID=1"));
    linhas({{1, 0, 0.5}});
    mh.geo = TGeoreferencia{true, {-48.3, -27.4}};
    auto r = roteiro();
    ASSERT_EQ(r->fMPO.size(), 1u);
    const TSwelkin& m = *r->fMPO[0];
    EXPECT_TRUE(m.Georeferencia().geografica);
    double x = -48.1, y = -27.2;
    mh.geo.ParaMetrico(x, y);
    EXPECT_NEAR(m.fOrigemX, x, 1e-6);
    EXPECT_NEAR(m.fOrigemY, y, 1e-6);
}

TEST_F(Script, StartsOnTheSecondRowAndRampsBetweenRows)
{
    linhas({{1, 0, 0.5}, {1, 3600, 1.0}, {2, 7200, 0.25}}, 139);
    auto r = roteiro();
    EXPECT_EQ(r->fMPO.size(), 2u);
    EXPECT_EQ(r->fnosAcoplados.no, (std::vector<int32_t>{2, 4}));
    ASSERT_EQ(r->fRoteiro.size(), 3u);
    EXPECT_DOUBLE_EQ(r->fRoteiro[0].direcao, 41);
    r->Inicializa(mh, 0, mh.H);
    EXPECT_EQ(r->PassoTempo, 1);
    EXPECT_DOUBLE_EQ(r->fRoteiro[0].direcao, 40);
    EXPECT_NEAR(r->estado0.altura[1], altura(0.5), 1e-12);
    EXPECT_NEAR(r->estado1.altura[1], altura(1.0), 1e-12);
    EXPECT_EQ(r->estado1.altura[0], 0);
    // Rows 0 and 1 share model 1: no DR file yet.
    EXPECT_FALSE(QFileInfo::exists(TRoteiroMPO::ArquivoDR(*r->fMPO[0])));

    mh.fim = 7200;
    TCamposRoteiroMPO c;
    for (double& h : mh.H)
        h += 90; // deep: no height cap
    r->Recupera(mh, 1800, mh.H, c);
    EXPECT_EQ(r->PassoTempo, 1);
    EXPECT_NEAR(c.altura[1], (altura(0.5) + altura(1.0)) / 2, 1e-12);
    EXPECT_NEAR(c.periodo[1], 8, 1e-12);
    EXPECT_EQ(c.altura[0], 0);

    // The third row uses model 2: model 1's grids go to its DR file.
    r->Recupera(mh, 7200, mh.H, c);
    EXPECT_EQ(r->PassoTempo, 2);
    EXPECT_TRUE(QFileInfo::exists(TRoteiroMPO::ArquivoDR(*r->fMPO[0])));
    EXPECT_TRUE(r->fMPO[0]->fDR.empty());
    EXPECT_TRUE(r->fMPO[0]->fSalvouArqBatimetria);
    EXPECT_NEAR(c.altura[1], altura(0.25), 1e-12);
    // Past the last row the fields stay those of the last row.
    r->Recupera(mh, 20000, mh.H, c);
    EXPECT_NEAR(c.altura[1], altura(0.25), 1e-12);
}

TEST_F(Script, OneRowAppliesItsFields)
{
    linhas({{1, 0, 0.5}});
    auto r = roteiro();
    r->Inicializa(mh, 0, mh.H);
    EXPECT_EQ(r->PassoTempo, 0);
    TCamposRoteiroMPO c;
    r->Recupera(mh, 600, mh.H, c);
    EXPECT_NEAR(c.altura[1], altura(0.5), 1e-12);
    EXPECT_NEAR(c.periodo[1], 8, 1e-12);
}

TEST_F(Script, AStepSpanningTwoRowsRunsBoth)
{
    linhas({{1, 0, 0.5}, {1, 100, 1.0}, {1, 200, 1.5}, {1, 300, 2.0}});
    auto r = roteiro();
    r->Inicializa(mh, 0, mh.H);
    ASSERT_EQ(r->PassoTempo, 1);
    swelkinfake::registro().chamadas.clear();
    r->Recupera(mh, 350, mh.H);
    EXPECT_EQ(r->PassoTempo, 3);
    EXPECT_EQ(swelkinfake::registro().conta("INREF"), 2);
    EXPECT_NEAR(r->estado0.altura[1], altura(1.5), 1e-12);
    EXPECT_NEAR(r->estado1.altura[1], altura(2.0), 1e-12);
}

TEST_F(Script, DepthGridIsRemadeOnlyWhenANodeMovesBeyondTheLimit)
{
    linhas({{1, 0, 0.5}, {1, 100, 1.0}, {1, 200, 1.5}});
    auto r = roteiro();
    r->Inicializa(mh, 0, mh.H);
    const QString bat = resultados() + QStringLiteral("BAT-1.grd");
    ASSERT_TRUE(QFileInfo::exists(bat));
    QFile::remove(bat);
    std::vector<double> H = mh.H;
    H[3] += 0.05; // within the limit of 0.1
    r->Recupera(mh, 150, H);
    EXPECT_FALSE(QFileInfo::exists(bat));
    H[3] += 0.2;
    r->Recupera(mh, 250, H);
    EXPECT_TRUE(QFileInfo::exists(bat));
}

TEST_F(Script, DRFileRoundTripIsExactAndAShortFileIsNotRead)
{
    linhas({{1, 0, 0.5}});
    auto r = roteiro();
    r->Inicializa(mh, 0, mh.H);
    TSwelkin& m = *r->fMPO[0];
    m.fDR[3] = 1.0 / 3.0;
    const std::vector<double> dr = m.fDR;
    const std::vector<double> z(m.fBatimetria->Z.begin() + m.fBatimetria->fnumValoresFixos, m.fBatimetria->Z.end());
    TRoteiroMPO::SalvaDR(m);
    m.fDR.clear();
    ASSERT_TRUE(TRoteiroMPO::LeDR(m, mh.X, mh.Y));
    EXPECT_EQ(m.fDR, dr);
    EXPECT_EQ(std::vector<double>(m.fBatimetria->Z.begin() + m.fBatimetria->fnumValoresFixos, m.fBatimetria->Z.end()),
              z);
    // A file left short (a run killed while writing) is not read; a file
    // already there does not block the next write.
    QFile f(TRoteiroMPO::ArquivoDR(m));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("abc");
    f.close();
    EXPECT_FALSE(TRoteiroMPO::LeDR(m, mh.X, mh.Y));
    TRoteiroMPO::SalvaDR(m);
    EXPECT_TRUE(TRoteiroMPO::LeDR(m, mh.X, mh.Y));
}

TEST_F(Script, SpectralModelIsRefused)
{
    exec(QStringLiteral("UPDATE REFDIF SET RDFTIPOCAMPOONDA='3' WHERE RDFID=2"));
    linhas({{1, 0, 0.5}, {2, 100, 1.0}});
    auto r = roteiro();
    r->VerificaMPOs(mh);
    ASSERT_FALSE(mh.codigos.empty());
    EXPECT_EQ(mh.codigos.back(), 237);
    EXPECT_EQ(mh.textos.back(), QStringLiteral("O modelo Segundo é espectral e não pode ser acoplado ao modelo "
                                               "hidrodinâmico."));
}

// A model that fails its coupled check stops the checks with its code and
// title in the hydrodynamic model, never as a pass.
TEST_F(Script, AModelsFailedCheckCarriesItsCode)
{
    exec(QStringLiteral("UPDATE REFDIF SET RDFCOEFAMORTFUNDO=0.5 WHERE RDFID=1"));
    linhas({{1, 0, 0.5}, {2, 100, 1.0}});
    auto r = roteiro();
    EXPECT_THROW(r->VerificaMPOs(mh), corvane::EAbort);
    EXPECT_EQ(mh.codigo, 11);
    EXPECT_EQ(mh.erro, QStringLiteral("\nBaía"));
}

// A row's run that stops (here INREF finds the rows too close) raises to
// the hydrodynamic run instead of leaving it without waves.
TEST_F(Script, AFailedRunRaisesToTheHydrodynamicRun)
{
    linhas({{1, 0, 0.5}, {1, 100, 1.0}});
    auto r = roteiro();
    swelkinfake::registro().statusInref = SWELKIN_ROWS_TOO_CLOSE;
    try {
        r->Inicializa(mh, 0, mh.H);
        FAIL() << "no raise";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Erro na execução do modelo de propagação de onda: Baía "));
    }
}

// The script as the running hydrodynamic model holds it: the blending
// writes the run's own arrays in place (nothing reallocated), with the
// fields the script itself gives; a failed check stops.
TEST_F(Script, AsTheRunHoldsItTheBlendingWritesTheRunsArrays)
{
    linhas({{1, 0, 0.5}, {1, 3600, 1.0}});
    if (!module)
        open();
    RoteiroMPOHidro s(mh, 0);
    EXPECT_EQ(s.NumLinhas(), 2);
    s.Inicializa(0, mh.H);
    EXPECT_DOUBLE_EQ(s.indArrebentacaoAtual(), 0.78);

    const size_t n = mh.X.size();
    std::vector<double> SXX(n), SYY(n), SXY(n), dir(n), T(n), UBM(n), wmsl(n), alt(n);
    std::vector<int16_t> arr(n);
    const double* antes = alt.data();
    for (double& h : mh.H)
        h += 90;
    s.Recupera(1800, mh.H, {SXX, SYY, SXY, dir, T, UBM, wmsl, alt, arr});
    EXPECT_EQ(alt.data(), antes);
    ASSERT_EQ(alt.size(), n);
    EXPECT_NEAR(alt[1], (altura(0.5) + altura(1.0)) / 2, 1e-12);
    EXPECT_NEAR(T[1], 8, 1e-12);

    TCamposRoteiroMPO c;
    s.roteiro().Recupera(mh, 1800, mh.H, c);
    EXPECT_EQ(c.SXX, SXX);
    EXPECT_EQ(c.direcao, dir);
    EXPECT_EQ(c.UBM, UBM);

    // A check that records a code stops the checks.
    mh.codigo = 236;
    EXPECT_THROW(s.Verifica(), corvane::EAbort);
}

// The same script on the real library (the mesh's depths, 10 m at the
// nodes): the first row at the start, the ramp's mid-point, the clamped
// direction, the switch to the second model with its DR file, and the last
// row's fields kept after the end.
class ScriptReal : public Script {
protected:
    void SetUp() override
    {
        Script::SetUp();
#define LIGA(nome) tabelas.swelkin.nome = &::nome;
        SWELKIN_EXPORTS(LIGA)
#undef LIGA
        setModelEngines(&tabelas);
    }
};

TEST_F(ScriptReal, RowsRampBetweenRealRuns)
{
    linhas({{1, 0, 0.05}, {1, 3600, 0.1}, {2, 7200, 0.025}}, 139);
    auto r = roteiro();
    r->Inicializa(mh, 0, mh.H);
    EXPECT_EQ(r->PassoTempo, 1);
    EXPECT_DOUBLE_EQ(r->fRoteiro[0].direcao, 40);
    const double h0 = r->estado0.altura[1], h1 = r->estado1.altura[1];
    // Small waves: the height is linear in the amplitude, near 2 A.
    EXPECT_GT(h0, 0.05);
    EXPECT_LT(h0, 0.2);
    EXPECT_NEAR(h1, 2 * h0, 0.01 * h1);
    EXPECT_EQ(r->estado1.altura[0], 0);
    mh.fim = 7200;
    TCamposRoteiroMPO c;
    r->Recupera(mh, 1800, mh.H, c);
    EXPECT_NEAR(c.altura[1], (h0 + h1) / 2, 1e-12);
    r->Recupera(mh, 7200, mh.H, c);
    EXPECT_EQ(r->PassoTempo, 2);
    EXPECT_TRUE(QFileInfo::exists(TRoteiroMPO::ArquivoDR(*r->fMPO[0])));
    const double h2 = c.altura[1];
    EXPECT_GT(h2, 0);
    r->Recupera(mh, 20000, mh.H, c);
    EXPECT_EQ(c.altura[1], h2);
}

TEST_F(ScriptReal, OneRowAppliesItsFields)
{
    linhas({{1, 0, 0.05}});
    auto r = roteiro();
    r->Inicializa(mh, 0, mh.H);
    TCamposRoteiroMPO c;
    r->Recupera(mh, 600, mh.H, c);
    EXPECT_GT(c.altura[1], 0.05);
    EXPECT_NEAR(c.periodo[1], 8, 1e-12);
    EXPECT_EQ(c.altura[0], 0);
}

} // namespace
