// The mesh check, isoline levels, element area, marker radius and substance
// list of the mesh view.
#include "MeshViewRoutines.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

using namespace meshview;

namespace {

// One triangle with corners (0, 0), (1, 0) and the point at angle `graus` from (0, 0).
void trianguloComAngulo(double graus, TNos& nos, TElementos& els)
{
    const double r = graus * M_PI / 180;
    // The sides meeting at the origin are 1 and 0.6 long, so the triangle is not isosceles and
    // graus is exact only at that corner; the other two angles follow from it.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.6 * std::cos(r), 0.6 * std::sin(r)}}) {
        TNo n;
        n.x = x;
        n.y = y;
        nos.push_back(n);
    }
    TElemento e;
    const int b = static_cast<int>(nos.size()) - 3;
    // Vertices are zero-based indices into nos, and -1 fills the slots a triangle does not use.
    e.vertice = {b, b + 1, b + 2, -1, -1, -1, -1, -1, -1};
    e.fechado = true;
    els.push_back(e);
}

TEST(MeshCheck, EquilateralPassesAndBadAnglesAreListed)
{
    TNos nos;
    TElementos els;
    trianguloComAngulo(60, nos, els);
    // Moves the third corner to the apex of a unit equilateral triangle, replacing the point
    // placed at 0.6.
    nos[2].x = 0.5;
    nos[2].y = std::sqrt(3.0) / 2;
    EXPECT_EQ(ElementosComAngulosRuins(nos, els), "");
    trianguloComAngulo(19, nos, els);
    // With 161 degrees at one corner the other two share 19, so all three angles break the limits,
    // yet the element is listed once.
    trianguloComAngulo(161, nos, els);
    trianguloComAngulo(21, nos, els);
    const QString lista = ElementosComAngulosRuins(nos, els);
    // Elements are numbered from 1, and the separator also follows the last one. The message keeps
    // it, hence the double space after "3," below.
    EXPECT_EQ(lista, "2, 3, ");
    EXPECT_EQ(MensagemVerificacao(lista), "O(s) elemento(s) 2, 3,  possui(em) ângulo(s) interno(s) > 160° ou <20°");
}

TEST(MeshCheck, ZeroLengthSideFailsAndDeletedElementsAreSkipped)
{
    TNos nos(4);
    nos[1].x = 1;
    nos[2].x = 1;
    nos[2].y = 1;
    nos[3] = nos[2]; // a square whose last corner sits on the third
    TElementos els(2);
    els[0].numvertices = 4;
    els[0].vertice = {0, 1, 2, 3, -1, -1, -1, -1, -1};
    // The repeated index 0 makes a side of zero length without needing two nodes at the same
    // place.
    els[1].vertice = {0, 0, 2, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(ElementosComAngulosRuins(nos, els), "1, 2, ");
    els[1].indRegiao = -1;
    EXPECT_EQ(ElementosComAngulosRuins(nos, els), "1, ");
}

TEST(IsolineLevels, RanksSpanTheValuesInView)
{
    EXPECT_TRUE(NiveisIsolinhas({}).empty());
    // Given in descending order, while the levels come back ascending. The lowest is lowered and
    // the highest raised by 0.0001, so the extreme values fall inside the range.
    std::vector<double> dois{3.5, 2.0};
    const auto n2 = NiveisIsolinhas(dois);
    ASSERT_EQ(n2.size(), 2u);
    EXPECT_NEAR(n2[0], 1.9999, 1e-12);
    EXPECT_NEAR(n2[1], 3.5001, 1e-12);
    std::vector<double> v19;
    for (int i = 0; i < 19; ++i)
        v19.push_back(i);
    EXPECT_EQ(NiveisIsolinhas(v19).size(), 19u);
    // 40 values (nodes and 1D points mixed): the levels reach the top of the range.
    std::vector<double> v40;
    for (int i = 39; i >= 0; --i)
        v40.push_back(i * 0.5);
    const auto n40 = NiveisIsolinhas(v40);
    // Nineteen values gave a level each; forty are thinned to 21, with level k taken from the
    // sorted value at rank Round(k * 39 / 20).
    ASSERT_EQ(n40.size(), 21u);
    EXPECT_NEAR(n40[0], -0.0001, 1e-12);
    EXPECT_NEAR(n40[20], 19.5001, 1e-12);
    EXPECT_NEAR(n40[10], 10.0001, 1e-12) << "rank Round(10 * 39 / 20) = 20 (half to even)";
    EXPECT_NEAR(n40[1], 1.0001, 1e-12) << "rank Round(1.95) = 2";
}

TEST(ElementArea, TriangleAndQuadrilateral)
{
    const double tx[] = {0, 4, 1}, ty[] = {0, 2, 3};
    // Half the cross product of the two sides from the origin: (4 * 3 - 2 * 1) / 2 = 5.
    EXPECT_DOUBLE_EQ(AreaElemento(tx, ty, 3), 5.0);
    const double qx[] = {0, 2, 2, 0}, qy[] = {0, 0, 3, 3};
    EXPECT_DOUBLE_EQ(AreaElemento(qx, qy, 4), 6.0);
}

TEST(MarkerRadius, FractionOfTheMapInView)
{
    EXPECT_EQ(RaioMarca(0.0799, 1), 4);
    EXPECT_EQ(RaioMarca(1, 0.0799), 4);
    // The limit itself counts as large: the radius is 4 only when either fraction is below 0.08.
    EXPECT_EQ(RaioMarca(0.08, 0.08), 2);
    EXPECT_EQ(RaioMarca(0.08, 0.5, true, 1.25), 3) << "Round(2.625)";
}

TEST(SubstanceList, KindsAndConstants)
{
    auto nomes = [](int tp, bool sal, bool temp) {
        QStringList l;
        for (const auto& [nome, slot] : SubstanciasDoModelo(tp, sal, temp))
            l << nome + ":" + QString::number(slot);
        return l.join(' ');
    };
    // Kind 5 lists salinity and temperature even with both flags set, whereas kind 2 drops them
    // below.
    EXPECT_EQ(nomes(5, true, true), "Salinidade:0 Temperatura:1");
    EXPECT_EQ(nomes(2, false, false), "Salinidade:0 Temperatura:1 DBO:8 OD:9");
    EXPECT_EQ(nomes(2, true, true), "DBO:8 OD:9");
    EXPECT_EQ(nomes(0, false, false), "Fluxo ou Conc.:0");
    EXPECT_EQ(nomes(20, false, false), "Sed. ou SST:0");
    // The slot is not the position in the list: 7 comes before 6 here.
    EXPECT_EQ(nomes(7, true, true), "Fósforo Orgânico:7 Fósforo Inorgânico:6");
    EXPECT_EQ(nomes(9, true, false), "Temperatura:1");
}

} // namespace
