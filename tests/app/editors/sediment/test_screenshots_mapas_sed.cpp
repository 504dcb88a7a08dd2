// Pictures of the sediment result maps as the map program renders them: the
// predominant-class map over the mesh ("sed_mapa_classes.png") and the
// isolines of Δh with the solid-discharge vectors ("sed_mapa_deltah.png"),
// on a 45-node mesh of eight 9-node elements, in the test's folder. Runs
// offscreen and under Xvfb.
#include "MapasSedFixture.h"

#include "ClassedPostLayer.h"
#include "MapRenderer.h"

#include <QImage>

#include <cmath>

namespace {

using namespace sedtest;

// Builds a small regular channel mesh, fills results at its nodes by simple formulas and saves the
// maps drawn from them as pictures. SetUp replaces the mesh of the base fixture; a test then sets
// the result and the options, calls gera() and checks that the expected layers exist before foto()
// renders the last plot. The order matters, because gera() works from the data and options set
// before it.
class SedMapasScreenshots : public MapasSedTeste {
protected:
    void SetUp() override
    {
        MapasSedTeste::SetUp();
        // 9 x 5 nodes 25 m apart, 4 x 2 elements.
        c.x.clear(), c.y.clear(), c.h.clear(), c.rh.clear();
        const int nx = 9, ny = 5;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                c.x.push_back(25.0 * i);
                c.y.push_back(25.0 * j);
                c.h.push_back(3 + 0.05 * i);
                c.rh.push_back(0.02);
            }
        // Node numbers start at 1 and run along x first: no(0, 0) is 1 and no(8, 4) is 4 * 9 + 8 +
        // 1 = 45.
        const auto no = [&](int i, int j) { return j * nx + i + 1; };
        c.numElementos = 8;
        // Eleven places per element, stored place by place: place k of element e is at k * 8 + e.
        // Nine are filled and the last two stay 0.
        c.nod.assign(11 * 8, 0);
        int e = 0;
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 4; ++a, ++e) {
                const int i = 2 * a, j = 2 * b;
                // Corners first, counterclockwise, then the middles of the sides in the same
                // sense, then the centre.
                const int nos[9] = {no(i, j),         no(i + 2, j),     no(i + 2, j + 2), no(i, j + 2),    no(i + 1, j),
                                    no(i + 2, j + 1), no(i + 1, j + 2), no(i, j + 1),     no(i + 1, j + 1)};
                for (int k = 0; k < 9; ++k)
                    c.nod[std::size_t(k * 8 + e)] = nos[k];
            }
        // The grid spans the mesh exactly: 8 x 25 = 200 m by 4 x 25 = 100 m.
        o.iso.gradeXMax = 200;
        o.iso.gradeYMax = 100;
        o.iso.subDivisoesX = 81;
        o.iso.subDivisoesY = 41;
        o.malha = true;
        c.selecionadas = {0};
    }
    void foto(const char* nome)
    {
        // Holding the list keeps the plot alive while it is rendered, and the check for an empty
        // list must precede back().
        const auto p = plots();
        ASSERT_FALSE(p.empty());
        const QImage img = corvane::renderPlot(*p.back(), 40);
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    }
};

TEST_F(SedMapasScreenshots, PredominantClassesOverTheMesh)
{
    c.porFormula = false;
    c.classes.nomes = {QStringLiteral("Silte"), QStringLiteral("Areia fina"), QStringLiteral("Areia grossa")};
    c.classes.ids = {1, 2, 3};
    c.classes.diametros = {0.05, 0.2, 0.8};
    TResultadoEspacialMS r;
    for (std::size_t n = 0; n < c.x.size(); ++n) {
        r.dh.push_back(0);
        // Fine sediment downstream, coarse upstream.
        const int predominante = c.x[n] < 70 ? 2 : c.x[n] < 140 ? 1 : 0;
        for (int k = 0; k < 3; ++k) {
            r.qx.push_back(0);
            r.qy.push_back(0);
            r.Em.push_back(k == predominante ? 0.6 : 0.2);
            r.DSEm.push_back(k == predominante ? 0.6 : 0.2);
        }
    }
    resultados[-1] = r;
    o.isolinhas = false;
    o.classes = true;
    o.tamanhoSimbolo = 0.3;
    gera();
    const auto l = camada<corvane::ClassedPostLayer>(*plots().back(), "Sedimentos predominantes");
    ASSERT_TRUE(l);
    // The first node lies at x = 0, where index 2 predominates; the layer counts from 1 and shows
    // it as 3.
    EXPECT_EQ(l->classes().front(), 3);
    foto("sed_mapa_classes.png");
}

TEST_F(SedMapasScreenshots, DeltaHIsolinesWithVectors)
{
    TResultadoEspacialMS r;
    for (std::size_t n = 0; n < c.x.size(); ++n) {
        // Erosion in the middle of the channel, deposition at its ends.
        const double s = std::cos(3.14159265358979 * c.x[n] / 200) * std::sin(3.14159265358979 * c.y[n] / 100);
        r.dh.push_back(0.05 * s);
        // The discharge along x peaks at 2 + 1 = 3 on the centre line y = 50, the figure given as
        // valorMaximo below.
        r.qx.push_back(2 + std::sin(3.14159265358979 * c.y[n] / 100));
        r.qy.push_back(0.5 * s);
    }
    resultados[-1] = r;
    o.vetores = true;
    o.posicao = TPosicaoVetores::Aa;
    o.defineEscala = true;
    o.alturaMaxima = 0.6;
    o.valorMaximo = 3;
    gera();
    const auto p = plots().back();
    ASSERT_TRUE(camada<corvane::ContourLayer>(*p, "Isolinhas de Delta h"));
    ASSERT_TRUE(camada<corvane::PostLayer>(*p, "Qs (ton/d/m) por van Rijn (1984)"));
    foto("sed_mapa_deltah.png");
}

} // namespace
