// The cloud readers: NUVEM.TXT and FORA.TXT with their widths and labels,
// extents of empty and full clouds, the settled cells, the mesh extent and
// the smoothed accumulation grid in its three variants.
#include "NuvemFixture.h"

#include <cmath>

namespace drifttest {
namespace {

// Runs the cloud readers on small result files written by the fixture and compares what they leave
// behind: the vectors xp, yp and valor of the nuvem object, the count, labels and extents passed
// by reference, and the text files in the scratch folder. A test writes its results first, then
// reads them at the same time in seconds. State stays in nuvem and in the scratch folder between
// reads, and several tests rely on that, so the order of their calls matters. The accumulation
// grid is tested both as a free function on plain vectors and through the method that writes it to
// a file.
class Nuvens : public NuvemTest {};

const QString cabecalhoNuvem = QStringLiteral(
    "Posição_X          Posição_Y           Fonte/Região          Massa_na_Água           Tempo_de_Vida(h)");

// The count, the label list and xp start with stale values, so the checks show that an empty read
// resets them. The minima end at 0 but the maxima at the lowest double, which puts maximum below
// minimum: look at the count before using these extents.
TEST_F(Nuvens, EmptyCloudWritesOnlyTheHeaderAndKeepsTheStartingExtents)
{
    escreveNuvem(600, {});
    int contagem = -1;
    QStringList legenda{QStringLiteral("velha")};
    TExtensaoNuvem e;
    nuvem.xp = {1.0};
    const QString arquivo = rascunho() + QStringLiteral("/NUVEM.TXT");
    EXPECT_EQ(nuvem.LeNuvem(TValorNuvem::Massa, false, 600, arquivo, contagem, legenda, e, false), 0);
    EXPECT_EQ(contagem, 0);
    EXPECT_TRUE(legenda.isEmpty());
    EXPECT_TRUE(nuvem.xp.empty() && nuvem.yp.empty() && nuvem.valor.empty());
    EXPECT_EQ(linhas(arquivo), QStringList{cabecalhoNuvem});
    EXPECT_EQ(e.xmin, 0);
    EXPECT_EQ(e.ymin, 0);
    EXPECT_EQ(e.vmin, 0);
    EXPECT_EQ(e.xmax, -1.7976931348623157e308);
    EXPECT_EQ(e.ymax, -1.7976931348623157e308);
    EXPECT_EQ(e.vmax, -1.7976931348623157e308);
}

// The ids become labels: 11 gives 7, 21 gives 1 and 300005 gives 3, while 100000 and 100000000
// keep their own number. Life times are stored in seconds and written in hours, so 7200 appears as
// 2.0000E+00. The lines are compared whole, so a change of column width fails here.
TEST_F(Nuvens, ParticleLinesLabelsAndPositiveMinimum)
{
    escreveNuvem(1200, {{11, -5.5, 2, 0, 7200},
                        {300005, 10, 20, 2, 3600},
                        {100000, 1, 1, 2, 0},
                        {100000000, 2, 2, 2, 0},
                        {21, 3, 3, 2, 0}});
    int contagem = 0;
    QStringList legenda;
    TExtensaoNuvem e;
    const QString arquivo = rascunho() + QStringLiteral("/NUVEM.TXT");
    ASSERT_EQ(nuvem.LeNuvem(TValorNuvem::Massa, false, 1200, arquivo, contagem, legenda, e, false), 5);
    EXPECT_EQ(contagem, 5);
    EXPECT_EQ(legenda, (QStringList{"7", "3", "100000", "100000000", "1"}));
    EXPECT_EQ(e.vmin, 2) << "a mass of 0 does not lower the minimum";
    EXPECT_EQ(e.vmax, 2);
    EXPECT_EQ(e.xmin, -5.5);
    EXPECT_EQ(e.xmax, 10);
    EXPECT_EQ(e.ymax, 20);
    const QStringList l = linhas(arquivo);
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[1],
              QStringLiteral("   -5.500000000E+00    2.000000000E+00           7      0.0000E+00      2.0000E+00"));
    EXPECT_EQ(l[2],
              QStringLiteral("    1.000000000E+01    2.000000000E+01           3      2.0000E+00      1.0000E+00"));
    EXPECT_EQ(nuvem.FonteID.size(), 3u) << "sources then regions of the model";

    // Life time in hours as the value; a chosen source filters the rows.
    nuvem.fonteEscolhida = QStringLiteral("7");
    // The chosen source filters only when the second argument is true. Without a file name the
    // return value is 0, while contagem still gives the particles read.
    ASSERT_EQ(nuvem.LeNuvem(TValorNuvem::TempoVida, true, 1200, QString(), contagem, legenda, e, false), 0);
    EXPECT_EQ(contagem, 1);
    EXPECT_EQ(nuvem.valor, std::vector<double>{2.0});
    ASSERT_EQ(nuvem.LeNuvem(TValorNuvem::TempoVida, false, 1200, QString(), contagem, legenda, e, false), 0);
    EXPECT_EQ(contagem, 5) << "without the source mode every particle is read";
}

TEST_F(Nuvens, AbsorbedParticlesUpToTheTimeAndOnlyWhenFound)
{
    escreveNuvem(600, {{11, 0, 0, 1, 60}});
    // The last number is the time of absorption in milliseconds: at 600 s the limit is 600000,
    // which still counts, and 600001 is left out.
    escreveFora({{11, 1, 2, 3, 0, 599999.6}, {12, 4, 5, 6, 0, 600000}, {11, 7, 8, 9, 0, 600001}});
    const QString arquivo = rascunho() + QStringLiteral("/NUVEM.TXT"), fora = rascunho() + QStringLiteral("/FORA.TXT");
    int contagem = 0;
    QStringList legenda;
    TExtensaoNuvem e;
    nuvem.LeNuvem(TValorNuvem::Massa, false, 600, arquivo, contagem, legenda, e, true);
    QStringList l = linhas(fora);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("Posição_X          Posição_Y           Fonte/Região          Massa"));
    EXPECT_EQ(l[1], QStringLiteral("    1.000000000E+00    2.000000000E+00           7      3.0000E+00"));
    EXPECT_TRUE(l[2].contains(QStringLiteral("           8      6.0000E+00")));

    // The one moving particle has id 11, which is source 7, so choosing source 8 leaves NUVEM.TXT
    // with its header alone.
    nuvem.fonteEscolhida = QStringLiteral("8");
    nuvem.LeNuvem(TValorNuvem::Massa, true, 600, arquivo, contagem, legenda, e, true);
    EXPECT_EQ(linhas(fora).size(), 2) << "only the chosen source's absorbed particle";
    EXPECT_EQ(linhas(arquivo).size(), 1) << "and none of its moving ones";

    // 500 s comes before all three absorptions. The read without a file has to come first, while
    // the FORA.TXT of the previous read is still there; the read with a file then removes it.
    escreveNuvem(500, {{11, 0, 0, 1, 60}});
    nuvem.LeNuvem(TValorNuvem::Massa, false, 500, QString(), contagem, legenda, e, true);
    EXPECT_TRUE(QFile::exists(fora)) << "a read without a file leaves the exchange files";
    nuvem.LeNuvem(TValorNuvem::Massa, false, 500, arquivo, contagem, legenda, e, true);
    EXPECT_FALSE(QFile::exists(fora)) << "no particle absorbed by 500 s";
}

TEST_F(Nuvens, SettledCellsAtTheCellCentresAndTheMeshExtent)
{
    escreveSed(600, {{1, 1, 3}, {10, 5, 0.5}});
    int contagem = 0;
    TExtensaoNuvem e;
    const QString arquivo = rascunho() + QStringLiteral("/NUVEM.TXT");
    // X from 100 to 200 in 10 cells and Y from 0 to 50 in 5 cells both give cells of 10 m. Cell
    // numbers start at 1, so cell 10 has its centre at 100 + 9.5 * 10 = 195.
    ASSERT_EQ(nuvem.LeSedimentacao(600, nuvem.resultados, arquivo, 100, 200, 0, 50, 10, 5, contagem, e), 2);
    EXPECT_EQ(nuvem.xp, (std::vector<double>{105, 195}));
    EXPECT_EQ(nuvem.yp, (std::vector<double>{5, 45}));
    EXPECT_EQ(e.vmin, 0.5);
    EXPECT_EQ(e.vmax, 3);
    const QStringList l = linhas(arquivo);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("x\ty\tsed"));
    EXPECT_EQ(l[1], QStringLiteral("1.0500000000000E+002\t5.0000000000000E+000\t3.0000000000000E+000"));

    escreveSed(1200, {});
    ASSERT_EQ(nuvem.LeSedimentacao(1200, nuvem.resultados, arquivo, 100, 200, 0, 50, 10, 5, contagem, e), 0);
    // The extents were filled by the read before and go back to 0, the maximum too, unlike those
    // of an empty cloud.
    EXPECT_EQ(e.xmin, 0);
    EXPECT_EQ(e.xmax, 0);

    nuvem.LeLimitesMalha();
    EXPECT_EQ(nuvem.minXMalha, 0);
    EXPECT_EQ(nuvem.maxXmalha, 40);
    EXPECT_EQ(nuvem.minYmalha, 0);
    EXPECT_EQ(nuvem.maxYMalha, 20);
}

// Valid only for grids with ten cells in the inner direction, as all those built here have.
double celula(const std::vector<double>& g, int i, int j)
{
    return g[static_cast<std::size_t>(i) * 10 + j];
}

TEST(GradeAcumulacao, MassSpreadsToTheFourNeighboursAndBorderCellsStayZero)
{
    // Cells of 10 m over 0..100; the particle at the centre of cell (4, 4).
    std::vector<double> g = GradeAcumulacao({45}, {45}, {8}, 0, 100, 0, 100, 10, 10, false);
    // Half of the mass of 8 stays in its cell and an eighth goes to each of the four side
    // neighbours, so 4 + 4 * 1 keeps the total; the diagonal cells get nothing.
    EXPECT_EQ(celula(g, 4, 4), 4);
    EXPECT_EQ(celula(g, 3, 4) + celula(g, 5, 4) + celula(g, 4, 3) + celula(g, 4, 5), 4);
    EXPECT_EQ(celula(g, 3, 4), 1);
    EXPECT_EQ(celula(g, 3, 3), 0);
    double total = 0;
    for (double v : GradeAcumulacao({5}, {5}, {8}, 0, 100, 0, 100, 10, 10, false))
        total += std::fabs(v);
    EXPECT_EQ(total, 0) << "a particle in the corner cell";
    // Points off the grid, on either side, are left out (a cell index is
    // truncated toward zero, so only a whole cell below the grid is off it).
    total = 0;
    // With cells of 10 m, -15 gives -1.5 and truncates to -1, off the grid, whereas -5 would
    // truncate to cell 0. 1e300 fits no integer index, so the range has to be tested before the
    // conversion.
    for (double v :
         GradeAcumulacao({-15, 150, 45, 1e300}, {45, 45, -10.5, 45}, {8, 8, 8, 8}, 0, 100, 0, 100, 10, 10, false))
        total += std::fabs(v);
    EXPECT_EQ(total, 0);
}

TEST(GradeAcumulacao, LifeTimesAreAveragedPerCell)
{
    std::vector<double> g = GradeAcumulacao({45, 46}, {45, 46}, {6, 2}, 0, 100, 0, 100, 10, 10, true);
    EXPECT_EQ(celula(g, 4, 4), 4) << "the mean of 6 h and 2 h, no neighbour holding particles";
    EXPECT_EQ(celula(g, 4, 5), 0) << "an empty cell stays 0";
    g = GradeAcumulacao({45}, {45}, {6}, 0, 100, 0, 100, 10, 10, true);
    EXPECT_EQ(celula(g, 4, 4), 6);
    // An occupied neighbour weighs one eighth and the cell keeps the rest: 0.875 * 6 + 0.125 * 2 =
    // 5.5. Empty neighbours take no weight, which is why the lone particle above keeps its full 6
    // h.
    g = GradeAcumulacao({45, 55}, {45, 45}, {6, 2}, 0, 100, 0, 100, 10, 10, true);
    EXPECT_EQ(celula(g, 4, 4), (1 - 0.125) * 6 + 0.125 * 2) << "one occupied neighbour";
}

TEST_F(Nuvens, AccumulationFileSettledHeightAndExtents)
{
    nuvem.xp = {450};
    nuvem.yp = {450};
    nuvem.valor = {4};
    int contagem = 0;
    double vmin = -1, vmax = -1;
    const QString arquivo = rascunho() + QStringLiteral("/ACUMULA.TXT");
    // Cells are 100 m by 100 m. The centre keeps 2 of the 4, and 2 / (2000 * 10000) gives the
    // height of 1e-7; a side neighbour with 0.5 gives 0.25e-7. That is the minimum, as cells at 0
    // do not lower it.
    nuvem.EscreveGradeAcumulacao(arquivo, contagem, 1, 2000, 0, 1000, 0, 1000, vmin, vmax, 10, 10, false);
    EXPECT_EQ(contagem, 100);
    const QStringList l = linhas(arquivo);
    ASSERT_EQ(l.size(), 101);
    EXPECT_EQ(l[0], QStringLiteral("x\ty\taltura"));
    EXPECT_EQ(l[1], QStringLiteral("5.0000000000000E+001\t5.0000000000000E+001\t0.0000000000000E+000"));
    EXPECT_EQ(l[1 + 4 * 10 + 4].section(QLatin1Char('\t'), 2).toDouble(), 1e-7);
    EXPECT_EQ(l[2].section(QLatin1Char('\t'), 1, 1).toDouble(), 150) << "y inner";
    EXPECT_DOUBLE_EQ(vmax, 1e-7);
    EXPECT_DOUBLE_EQ(vmin, 0.25e-7);

    vmin = 0.5;
    vmax = 0.5;
    nuvem.EscreveGradeAcumulacao(arquivo, contagem, 0, 0, 0, 1000, 0, 1000, vmin, vmax, 10, 10, true);
    EXPECT_EQ(linhas(arquivo)[0], QStringLiteral("x\ty\tvalor"));
    EXPECT_EQ(vmin, 0.5) << "a life-time grid widens the extents it is given";
    EXPECT_EQ(vmax, 4);
}

} // namespace
} // namespace drifttest
