// The hydrodynamic result files as written from the run's arrays: the M file
// of a time (name, rows, columns, dry nodes, wave fields), the N and P files
// of a layered run, station rows on a node and inside an element (times in
// milliseconds, directions averaged as vectors, a station that cannot be
// placed) and the element Courant file.
#include "../ModelTestSupport.h"
#include "ClientDataSet.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "ResultadosHidro.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <numbers>

using corvane::ClientDataSet;
using corvane::FieldType;

namespace {

// Turns degrees into radians, the unit in which the wave directions are stored.
constexpr double rad = std::numbers::pi / 180.0;

// A 9-node quadrilateral on [0,2]² (nodes 1-9) and a 6-node triangle on its
// right (corners 2, 10, 3; mid-side nodes 11, 12, 6).
struct MalhaPequena {
    // Coordinates are indexed by node number less one. The triangle's mid-side nodes follow its
    // corners in edge order: 11 at (3, 0) lies between 2 and 10, 12 at (3, 1) between 10 and 3,
    // and 6 at (2, 1) on the edge shared with the quadrilateral.
    std::vector<double> X{0, 2, 2, 0, 1, 2, 1, 0, 1, 4, 3, 3};
    std::vector<double> Y{0, 0, 2, 2, 0, 1, 2, 1, 1, 0, 0, 1};
    std::vector<int32_t> Elementos;
    std::vector<double> H = std::vector<double>(12, 3.0);
    MalhaPequena()
    {
        const int32_t quad[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0};
        const int32_t tri[11] = {2, 10, 3, 11, 12, 6, 0, 0, 0, 0, 0};
        Elementos.resize(22);
        // The table is stored column by column: entry c of element e, both from 0, sits at c · 2 +
        // e. The triangle's fourth node, 11, is therefore at 3 · 2 + 1 = 7. Zeros fill the places
        // an element has no node for.
        for (int c = 0; c < 11; ++c) {
            Elementos[c * 2] = quad[c];
            Elementos[c * 2 + 1] = tri[c];
        }
    }
    // The context holds pointers to this mesh's vectors, not copies. The mesh must outlive it, and
    // a coordinate changed later is seen through it.
    ContextoResultados contexto() const
    {
        ContextoResultados c;
        c.numNos = 12;
        c.NumElementos = 2;
        c.X = &X;
        c.Y = &Y;
        c.Elementos = &Elementos;
        c.profundidade = &H;
        return c;
    }
};

// The run's arrays of one time: level 0.1·n, u = n, v = −n at node n.
struct Campos {
    // EUV interleaves three values per node, so node n starts at 3 · (n − 1). U3D and V3D hold one
    // whole plane of nodes after another and start at zero, for the layered tests to fill.
    explicit Campos(int numNos, int NP = 2)
        : EUV(3 * numNos),
          U3D(numNos * NP),
          V3D(numNos * NP),
          UBM(numNos, 0.5),
          DPO(numNos, 0.0),
          TP(numNos, 8.0),
          HS(numNos, 1.5),
          IAR(numNos, 0)
    {
        for (int n = 1; n <= numNos; ++n) {
            EUV[3 * (n - 1)] = 0.1 * n;
            EUV[3 * (n - 1) + 1] = n;
            EUV[3 * (n - 1) + 2] = -n;
        }
    }
    // The order must follow the members of CamposResultado. The seven vectors before IAR share one
    // type, so two of them swapped would still compile and only show up as wrong columns.
    CamposResultado r() const { return {EUV, U3D, V3D, UBM, DPO, TP, HS, IAR}; }
    std::vector<double> EUV, U3D, V3D, UBM, DPO, TP, HS;
    std::vector<int16_t> IAR;
};

// Keeps the order of the file, since the tests then read values by column position.
QStringList nomesCampos(const ClientDataSet& ds)
{
    QStringList n;
    for (const auto& f : ds.fieldDefs())
        n << f.name;
    return n;
}

class HydroResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        modelo.DefineDiretorios(scratch.path(), QStringLiteral("mh"));
        QDir().mkpath(modelo.DiretorioResultados());
        // CALCEST is the only engine routine this fixture binds.
        engines.marquel.CALCEST = &::CALCEST;
        setModelEngines(&engines);
    }
    // The engine table is a member of the fixture and dies with it, so the global pointer to it
    // must be cleared first.
    void TearDown() override { setModelEngines(nullptr); }
    QString estacao(int numero) const
    {
        return modelo.DiretorioResultados() + QLatin1Char('/') + NomeArquivoEstacao(2, numero);
    }
    // Leaves an empty station file with its fields defined, because GravaLinhaEstacao adds rows to
    // an existing file and throws when there is none. The choice of fields must match comOndas in
    // the context used for writing.
    void criaEstacao(int numero, bool comOndas)
    {
        ClientDataSet t;
        t.setFileName(estacao(numero));
        if (comOndas)
            DefineCamposEstacaoMHOndas(t, modelo);
        else
            DefineCamposEstacaoMH(t, modelo);
        t.createDataSet();
        t.close();
    }

    shelltest::ScratchDir scratch;
    modeltest::FakeModel modelo;
    corvane::EngineBindings engines;
    MalhaPequena malha;
    ClientDataSet tbl;
};

TEST_F(HydroResults, SpatialFileOfAnHourHoldsLevelsAndCurrentsOfEveryNode)
{
    ContextoResultados ctx = malha.contexto();
    ctx.velNulasMeioPorosoRugoso = 1;
    Campos c(12);
    // Index 12 is the level of node 5; −3 plus the depth of 3 leaves no water. Its velocities stay
    // 5 and −5 in the array, so the zeros read back come from the writer, while the level itself
    // is still written as −3.
    c.EUV[3 * 4] = -3.0; // node 5: column empty
    const QString arquivo = modelo.ArquivoResultado(QStringLiteral("M"), 3600.0);
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/mh/M00003600m000.CDS")));
    GravaArquivoHidro(tbl, arquivo, CamposHidro(false), ctx, c.r());

    // A second data set reads the file back, so the checks see what reached the disk and not what
    // tbl still holds.
    ClientDataSet ds(arquivo);
    ds.open();
    EXPECT_EQ(nomesCampos(ds), QStringList({"ELEVACAO", "U", "V"}));
    ASSERT_EQ(ds.rowCount(), 12u);
    EXPECT_DOUBLE_EQ(ds.floatAt(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(ds.floatAt(11, 1), 12.0);
    EXPECT_DOUBLE_EQ(ds.floatAt(11, 2), -12.0);
    EXPECT_DOUBLE_EQ(ds.floatAt(4, 0), -3.0);
    EXPECT_EQ(ds.floatAt(4, 1), 0.0) << "a node whose column is empty has no velocity";
    EXPECT_EQ(ds.floatAt(4, 2), 0.0);
}

TEST_F(HydroResults, SpatialFileWithWavesAddsTheWaveFields)
{
    ContextoResultados ctx = malha.contexto();
    ctx.comOndas = true;
    Campos c(12);
    c.IAR[2] = 1;
    const QString arquivo = modelo.ArquivoResultado(QStringLiteral("M"), 0.5);
    GravaArquivoHidro(tbl, arquivo, CamposHidro(true), ctx, c.r());
    ClientDataSet ds(arquivo);
    ds.open();
    // The file puts IAR before HS, the reverse of their order in CamposResultado, so significant
    // height is read from column 7.
    EXPECT_EQ(nomesCampos(ds), QStringList({"ELEVACAO", "U", "V", "UBM", "DPO", "TP", "IAR", "HS"}));
    EXPECT_EQ(ds.fieldDefs()[6].type, FieldType::SmallInt);
    EXPECT_EQ(ds.integerAt(2, 6), 1);
    EXPECT_DOUBLE_EQ(ds.floatAt(0, 7), 1.5);
    EXPECT_DOUBLE_EQ(ds.floatAt(0, 5), 8.0);
}

// Two points on the vertical (bed 0, surface 1) of value 10·k + node.
TEST_F(HydroResults, LayeredFilesByPlaneAndByDepth)
{
    // Velocity point 0 is at the bed and point 2 at the surface, whereas the planes asked for
    // count down from the surface: plane 0 is point 2 and plane 2 is point 0.
    ContextoResultados ctx = malha.contexto();
    ctx.comPerfil = true;
    ctx.NP = 3;
    ctx.planos = {0, 2};
    ctx.profundidades = {0.0f, 0.75f, 0.7f, 5.0f};
    Campos c(12, 3);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 12; ++i) {
            // The index i is the node number less one, so node 2 holds 1 at the bed, 11 in the
            // middle and 21 at the surface.
            c.U3D[k * 12 + i] = 10.0 * k + i;
            c.V3D[k * 12 + i] = -(10.0 * k + i);
        }
    GravaArquivoNiveis3D(tbl, modelo.ArquivoResultado(QStringLiteral("N"), 60), ctx, c.r());
    // The zeros give the column its still depth of 3 m although the level at node 1 is 0.1 in EUV;
    // a column of 3.1 m would put the value at 0.75 m near 15.16 instead of 15.
    std::vector<double> GRHS(36, 0.0); // column 3 m: points 1.5 m apart
    GravaArquivoProfundidades3D(tbl, modelo.ArquivoResultado(QStringLiteral("P"), 60), ctx, c.r(), GRHS);

    ClientDataSet n(modelo.ArquivoResultado(QStringLiteral("N"), 60));
    n.open();
    // Twelve nodes by two planes, with the planes of a node next to each other: rows 2 and 3 are
    // both node 2.
    ASSERT_EQ(n.rowCount(), 24u);
    EXPECT_EQ(n.integerAt(2, 0), 0); // node 2, surface plane
    EXPECT_DOUBLE_EQ(n.floatAt(2, 1), 21.0);
    EXPECT_EQ(n.integerAt(3, 0), 2);
    EXPECT_DOUBLE_EQ(n.floatAt(3, 1), 1.0); // plane 2 = the bed point
    EXPECT_DOUBLE_EQ(n.floatAt(3, 2), -1.0);

    ClientDataSet p(modelo.ArquivoResultado(QStringLiteral("P"), 60));
    p.open();
    ASSERT_EQ(p.rowCount(), 48u);
    EXPECT_EQ(p.integerAt(0, 0), 0);
    EXPECT_EQ(p.integerAt(1, 0), 75000);
    // Labels are the depth times 100000, cut to an integer. In single precision 0.7 is slightly
    // less than 0.7, so the product is about 69999.999 and loses its fraction; rounding would give
    // 70000.
    EXPECT_EQ(p.integerAt(2, 0), 69999) << "the label comes from the single-precision depth";
    EXPECT_DOUBLE_EQ(p.floatAt(0, 1), 20.0);             // node 1 at the surface
    EXPECT_NEAR(p.floatAt(1, 1), 20.0 - 0.5 * 10, 1e-9); // 0.75 m down: half way to point 1
    // A depth of 5 m in a 3 m column still gets its row, with zero velocity, so each node keeps
    // four rows and the total is 48.
    EXPECT_EQ(p.floatAt(3, 1), 0.0) << "below the bed";
}

TEST_F(HydroResults, StationRowsOnANodeAndInsideAnElement)
{
    ContextoResultados ctx = malha.contexto();
    Campos c(12);
    criaEstacao(1, false);
    criaEstacao(2, false);
    PosicaoEstacao noNo, noElem;
    // A station is given either by node, with element 0, or by element, with node 0 and its
    // coordinates. Both numbers count from 1.
    ASSERT_TRUE(LocalizaEstacao(ctx, 0, 9, 1.0, 1.0, noNo));
    ASSERT_TRUE(LocalizaEstacao(ctx, 1, 0, 1.0, 1.0 / 3.0, noElem));
    // One data set serves two station files in turn, so each call must leave it ready for another
    // file, and the second round must add a row rather than replace the first.
    for (double t : {0.0, 3600.0}) {
        GravaLinhaEstacao(tbl, estacao(1), ctx, noNo, c.r(), t);
        GravaLinhaEstacao(tbl, estacao(2), ctx, noElem, c.r(), t);
    }
    ClientDataSet a(estacao(1));
    a.open();
    EXPECT_EQ(nomesCampos(a), QStringList({"TEMPO", "ELEVACAO", "U", "V"}));
    ASSERT_EQ(a.rowCount(), 2u);
    EXPECT_EQ(a.floatAt(1, 0), 3600000.0) << "times in whole milliseconds";
    EXPECT_DOUBLE_EQ(a.floatAt(1, 1), 0.9);
    EXPECT_DOUBLE_EQ(a.floatAt(1, 2), 9.0);

    // At x = 1, y = 1/3 the quadratic weights are 5/9 at nodes 5 and 9 and −1/9 at node 7.
    ClientDataSet b(estacao(2));
    b.open();
    ASSERT_EQ(b.rowCount(), 2u);
    // Level is (2.5 + 4.5 − 0.7) / 9 = 0.7 and u is (25 + 45 − 7) / 9 = 7. Weights of the right
    // size on the wrong nodes would miss both.
    EXPECT_NEAR(b.floatAt(0, 1), (5.0 * 0.5 + 5.0 * 0.9 - 0.7) / 9.0, 1e-9);
    EXPECT_NEAR(b.floatAt(0, 2), (5.0 * 5 + 5.0 * 9 - 7) / 9.0, 1e-9);
}

TEST_F(HydroResults, StationWaveDirectionIsAVectorMean)
{
    ContextoResultados ctx = malha.contexto();
    ctx.comOndas = true;
    Campos c(12);
    // Node 7 also has a weight, −1/9, with direction 0. The sines of 350° and 10° cancel and the
    // cosines leave a positive sum, so the mean points to 0°; weighting the angles themselves
    // would give 3600 / 9 = 400 less than the correct turn only by chance of the branch chosen.
    c.DPO[4] = 350 * rad; // node 5
    c.DPO[8] = 10 * rad;  // node 9
    criaEstacao(3, true);
    PosicaoEstacao pos;
    ASSERT_TRUE(LocalizaEstacao(ctx, 1, 0, 1.0, 1.0 / 3.0, pos));
    GravaLinhaEstacao(tbl, estacao(3), ctx, pos, c.r(), 60.0);
    ClientDataSet ds(estacao(3));
    ds.open();
    EXPECT_EQ(nomesCampos(ds), QStringList({"TEMPO", "ELEVACAO", "U", "V", "DPO", "ATO", "UBM", "TP"}));
    // The remainder by a full turn accepts 0 and 2π alike, as both are the same direction.
    EXPECT_NEAR(std::remainder(ds.floatAt(0, 4), 2 * std::numbers::pi), 0.0, 1e-9) << "350° and 10° give 0°, not 180°";
    // ATO receives the HS values. They are equal at all the nodes, and the weights add up to (5 +
    // 5 − 1) / 9 = 1, so the constant must come back unchanged.
    EXPECT_NEAR(ds.floatAt(0, 5), 1.5, 1e-9);
    EXPECT_NEAR(ds.floatAt(0, 7), 8.0, 1e-9);
}

TEST_F(HydroResults, StationsThatCannotBePlacedAndDryStations)
{
    ContextoResultados ctx = malha.contexto();
    PosicaoEstacao pos;
    MalhaPequena degenerada;
    degenerada.X[9] = 2; // node 10 on node 2: the triangle has no area
    EXPECT_FALSE(LocalizaEstacao(degenerada.contexto(), 2, 0, 2.5, 0.5, pos)) << "a degenerate element";
    EXPECT_FALSE(LocalizaEstacao(ctx, 3, 0, 1.0, 1.0, pos)) << "no such element";
    EXPECT_FALSE(LocalizaEstacao(ctx, 0, 13, 0.0, 0.0, pos)) << "no such node";
    EXPECT_EQ(TextoErroPosicaoEstacao(QStringLiteral(" Foz ")),
              QStringLiteral("- Erro no posicionamento da estação 'Foz' - Tente removê-la e inserí-la novamente."));

    // An exactly empty column, −3 + 3 = 0, already counts as dry. The station is placed by its
    // node number alone: the coordinates 0, 0 passed for node 3 are not its own (2, 2).
    ctx.velNulasMeioPorosoRugoso = 1;
    Campos c(12);
    c.EUV[3 * 2] = -3.0; // node 3: level + depth = 0 exactly
    criaEstacao(4, false);
    ASSERT_TRUE(LocalizaEstacao(ctx, 0, 3, 0, 0, pos));
    GravaLinhaEstacao(tbl, estacao(4), ctx, pos, c.r(), 1.0);
    ClientDataSet ds(estacao(4));
    ds.open();
    EXPECT_EQ(ds.floatAt(0, 2), 0.0);
    EXPECT_EQ(ds.floatAt(0, 3), 0.0);
    EXPECT_THROW(GravaLinhaEstacao(tbl, estacao(5), ctx, pos, c.r(), 1.0), std::exception)
        << "the station file must exist";
}

TEST_F(HydroResults, StationProfileRowsSurfaceFirst)
{
    ContextoResultados ctx = malha.contexto();
    ctx.comPerfil = true;
    ctx.NP = 3;
    Campos c(12, 3);
    for (int k = 0; k < 3; ++k)
        c.U3D[k * 12 + 8] = k + 1.0; // node 9
    PosicaoEstacao pos;
    ASSERT_TRUE(LocalizaEstacao(ctx, 0, 9, 1, 1, pos));
    // No station file is created beforehand: unlike GravaLinhaEstacao, the profile writer makes
    // the file on its first call. The second call adds to it, which gives three points by two
    // times, six rows.
    const QString arquivo = modelo.DiretorioResultados() + QStringLiteral("/E3D00001.CDS");
    GravaLinhasPerfilEstacao(tbl, arquivo, ctx, pos, c.r(), 600.0);
    GravaLinhasPerfilEstacao(tbl, arquivo, ctx, pos, c.r(), 1200.0);
    ClientDataSet ds(arquivo);
    ds.open();
    EXPECT_EQ(nomesCampos(ds), QStringList({"NIVEL", "TEMPO", "U", "V"}));
    ASSERT_EQ(ds.rowCount(), 6u);
    // NIVEL 0 is the surface, which is the last point in the array, so the rows run from k = 2
    // down to k = 0.
    EXPECT_EQ(ds.integerAt(0, 0), 0);
    EXPECT_DOUBLE_EQ(ds.floatAt(0, 2), 3.0) << "the surface point first";
    EXPECT_DOUBLE_EQ(ds.floatAt(2, 2), 1.0);
    EXPECT_EQ(ds.floatAt(5, 1), 1200000.0);
}

TEST_F(HydroResults, CourantFileHeadingAndElementCentres)
{
    ContextoResultados ctx = malha.contexto();
    const QString arquivo = scratch.path(QStringLiteral("#Courant.txt"));
    GravaArquivoCourant(arquivo, ctx, {0.25, 1.5});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("Elemento X Y #Courant"));
    EXPECT_EQ(linhas[1], QStringLiteral("1 1 1 0.25")) << "a quadrilateral's centre is its ninth node";
    // The corners (2, 0), (4, 0) and (2, 2) average to 8/3 and 2/3, written with 15 significant
    // digits.
    EXPECT_EQ(linhas[2], QStringLiteral("2 2.66666666666667 0.666666666666667 1.5"))
        << "a triangle's centre is the mean of its corners";
}

} // namespace
