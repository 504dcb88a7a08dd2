// Mesh figures from node sums and the summary's domain lines: wet area,
// volume and mean depth at a mean level, a level that wets nothing, element
// counts by kind, and the figures written with the user's decimal separator.
#include "MeshFormFixture.h"
#include "MeshStatistics.h"

#include <gtest/gtest.h>

using meshformtest::UserLocale;

TEST(MeshStatistics, NodeSumsAtTheMeanLevel)
{
    // Ten nodes of 100 m² each, all 2 m deep.
    const TRealArray area(10, 100.0), h(10, 2.0);
    struct Case {
        double level, wet, volume, depth;
    };
    for (const Case c : {Case{0, 1000, 2000, 2}, Case{-3, 0, 0, 0}, Case{1, 1000, 3000, 3}}) {
        const TSomasNos s = SomaNos(area, h, c.level);
        EXPECT_EQ(s.areaPlana, 1000);
        EXPECT_EQ(s.areaMolhada, c.wet) << c.level;
        EXPECT_EQ(s.volume, c.volume) << c.level;
        EXPECT_EQ(ProfundidadeMedia(s.volume, s.areaMolhada), c.depth) << c.level;
    }
    TRealArray high = h;
    high[3] = -25;
    EXPECT_EQ(SomaNos(area, high, 0).hMinimo, -25) << "the bathymetry warning's test value";
}

TEST(MeshStatistics, ElementCountsByKind)
{
    // Three elements: a 6-node triangle, a 9-node quadrilateral, a triangle.
    const int n = 3;
    TIntArray nod(11 * n, 0);
    nod[1 + n * 7] = 8; // ELENO8 of the second
    int tri = 0, quad = 0;
    ContaElementos(n, nod, tri, quad);
    EXPECT_EQ(tri, 2);
    EXPECT_EQ(quad, 1);
    // 40,000 quadrilaterals count in 32 bits.
    const int big = 40000;
    TIntArray many(size_t(11) * big, 0);
    std::fill(many.begin() + size_t(big) * 7, many.begin() + size_t(big) * 8, 1);
    ContaElementos(big, many, tri, quad);
    EXPECT_EQ(quad, 40000);
    EXPECT_EQ(tri, 0);
}

TEST(MeshStatistics, DomainLinesInTheUsersFormat)
{
    TResumoMalha r;
    r.area = 1234.5;
    r.areaSeca = 1000.0;
    r.volume = 2000.25;
    {
        UserLocale brazilian(true);
        EXPECT_EQ(LinhasResumoDominio(r),
                  (QStringList{"     Área da Malha\t= \t1234,500 m²", "Área no NA Médio\t= \t1000,000 m²",
                               "  Volume de Água\t= \t2000,250 m³", "        Prof. Média\t= \t2,000 m"}));
    }
    TResumoMalha empty;
    UserLocale c(false);
    const QStringList lines = LinhasResumoDominio(empty);
    EXPECT_EQ(lines[0], "     Área da Malha\t= \t0.000 m²");
    EXPECT_EQ(lines[3], "        Prof. Média\t= \t0.000 m");
    const QStringList counts = LinhasResumoContagens(empty);
    EXPECT_EQ(counts[1], "\tQuadrangulares\t") << "a null count shows empty";
}

TEST(MeshStatistics, LinearElementsGiveNoFigures)
{
    // A 4-node quadrilateral: the area routines take only quadratic elements.
    TIntArray nod(11, 0);
    for (int k = 0; k < 4; ++k)
        nod[k] = k + 1;
    const TRealArray xc{0, 1, 1, 0}, yc{0, 0, 1, 1}, h(4, 1.0);
    EXPECT_FALSE(ConectividadeQuadratica(1, nod, 4));
    EXPECT_FALSE(VolumeAreaElementos(1, nod, xc, yc, h, 0).valido);
    TRealArray area;
    AreasInfluencia(1, nod, xc, yc, area);
    EXPECT_EQ(area, TRealArray(4, 0.0));
}
