// The sediment result maps: the vector points of every element kind (the
// centre of 4- and 8-node quadrilaterals from the shape functions), the
// vector file, and the builder's maps in the in-process map program: the
// column and range of each isoline layer, the class layers, the multiple
// times question, a uniform field, the vector layers, the predominant-class
// map and the probability map.
#include "MapasSedFixture.h"

#include "ClassedPostLayer.h"
#include "ElementGeometry.h"
#include "PostLayer.h"
#include "VetoresSed.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

using namespace sedtest;

QStringList LeLinhasTexto(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

// One element of kind `nos` nodes over a 20 x 10 rectangle (corners, then
// mid-side nodes, then the centre); triangles take three corners.
TMalhaVetoresSed elementoUnico(int nos, std::vector<int32_t>& nod, std::vector<double>& x, std::vector<double>& y)
{
    const double cx[] = {0, 20, 20, 0, 10, 20, 10, 0, 10}, cy[] = {0, 0, 10, 10, 0, 5, 10, 5, 5};
    const double tx[] = {0, 20, 0, 10, 10, 0}, ty[] = {0, 0, 10, 0, 5, 5};
    const bool triangulo = nos == 3 || nos == 6;
    x.assign(triangulo ? tx : cx, (triangulo ? tx : cx) + nos);
    y.assign(triangulo ? ty : cy, (triangulo ? ty : cy) + nos);
    nod.assign(kColunasConectividade, 0);
    for (int k = 0; k < nos; ++k)
        nod[std::size_t(k)] = k + 1;
    return {nod, 1, x, y};
}

struct Ponto {
    double x = 0, y = 0, soma = 0;
};

std::vector<Ponto> pontos(int conjunto, const TMalhaVetoresSed& m)
{
    std::vector<Ponto> p;
    PontosVetoresSed(conjunto, m, [&](const int* nos, const double* w, int n) {
        Ponto q;
        for (int k = 0; k < n; ++k) {
            q.x += w[k] * m.x[std::size_t(nos[k])];
            q.y += w[k] * m.y[std::size_t(nos[k])];
            q.soma += w[k];
        }
        p.push_back(q);
    });
    return p;
}

TEST(VetoresSed, PointsOfEachElementKind)
{
    struct Caso {
        int nos, conjunto;
        std::size_t pontos;
    } casos[] = {
        {6, cpEntreDois, 36},   {6, cpDoisIntermedios, 28}, // "C + c" on a 6-node triangle
        {3, cpUmIntermedio, 6}, {3, cpEntreNos, 1},         {3, cpCentro, 1},
        {9, cpEntreNos, 4},     {9, cpUmIntermedio, 25},    {4, cpEntreNos, 1},
        {4, cpUmIntermedio, 9}, {8, cpEntreUm, 16},         {9, cpNos, 9},
    };
    for (const Caso& k : casos) {
        std::vector<int32_t> nod;
        std::vector<double> x, y;
        const auto p = pontos(k.conjunto, elementoUnico(k.nos, nod, x, y));
        EXPECT_EQ(p.size(), k.pontos) << k.nos << " nodes, set " << k.conjunto;
        for (const Ponto& q : p)
            EXPECT_NEAR(q.soma, 1.0, 1e-9) << k.nos << " nodes, set " << k.conjunto;
    }
}

// The centre of a 4- or 8-node quadrilateral has no node of its own: the
// shape functions at (0, 0) give it; a 9-node one takes its 9th node, a
// triangle its centroid.
TEST(VetoresSed, ElementCentres)
{
    struct Caso {
        int nos;
        double x, y;
    } casos[] = {{4, 10, 5}, {8, 10, 5}, {9, 10, 5}, {3, 20.0 / 3, 10.0 / 3}};
    for (const Caso& k : casos) {
        std::vector<int32_t> nod;
        std::vector<double> x, y;
        const auto p = pontos(cpCentro, elementoUnico(k.nos, nod, x, y));
        ASSERT_EQ(p.size(), 1u) << k.nos;
        EXPECT_NEAR(p[0].x, k.x, 1e-9) << k.nos;
        EXPECT_NEAR(p[0].y, k.y, 1e-9) << k.nos;
    }
}

TEST(VetoresSed, FilePerFormulaAndPerClass)
{
    QTemporaryDir pasta;
    std::vector<int32_t> nod;
    std::vector<double> x, y;
    TEntradaVetoresSed e;
    e.malha = elementoUnico(4, nod, x, y);
    e.classes = {QStringLiteral("Areia")};
    // Two formulas, the second chosen: (0, 2) at every node.
    const std::vector<double> qx{9, 9, 9, 9, 0, 0, 0, 0}, qy{9, 9, 9, 9, 2, 2, 2, 2};
    e.formula = 1;
    e.qx = qx;
    e.qy = qy;
    const QString arquivo = pasta.filePath(QStringLiteral("v.dat"));
    TExtremosVetoresSed v = EscreveArquivoVetoresSed(arquivo, TPosicaoVetores::A, e);
    QStringList l = LeLinhasTexto(arquivo);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("X,Y,Mod-Areia,Dir-Areia "));
    EXPECT_EQ(l[2], QStringLiteral("20,0,2,90 "));
    EXPECT_EQ(v.minimo, 2);
    EXPECT_EQ(v.maximo, 2);

    // Two classes in opposite directions: the total is 0 and moves only the largest.
    const std::vector<double> cx{2, -2, 2, -2, 2, -2, 2, -2}, cy(8, 0.0);
    e.porFormula = false;
    e.classes = {QStringLiteral("fina"), QStringLiteral("grossa")};
    e.qx = cx;
    e.qy = cy;
    v = EscreveArquivoVetoresSed(arquivo, TPosicaoVetores::Aa, e);
    l = LeLinhasTexto(arquivo);
    ASSERT_EQ(l.size(), 1 + 1 + 4) << "the centre of (a), then the nodes";
    EXPECT_EQ(l[0], QStringLiteral("X,Y,Mod-fina,Dir-fina,Mod-grossa,Dir-grossa,Mod-Total,Dir-Total"));
    EXPECT_EQ(l[1], QStringLiteral("10,5,2,0,2,180,0,0"));
    EXPECT_EQ(v.minimo, 2);
    EXPECT_EQ(v.maximo, 2);
}

double dhFormulas(int f, int n)
{
    return f == 0 ? 0.01 * n : f == 1 ? 1 + 0.05 * n : 5 + 0.1 * n;
}

// Three formulas, the second chosen: Δh from its column, with the datum;
// the discharge from its module.
TEST_F(MapasSedTeste, PerFormulaIsolinesTakeTheChosenFormula)
{
    c.formulas = {1, 7, 8};
    TResultadoEspacialMS r = porFormula(3, dhFormulas);
    for (std::size_t i = 0; i < r.qx.size(); ++i)
        r.qx[i] = 10.0 * (1 + double(i / 15)) + double(i % 15);
    resultados[-1] = r;
    c.diferencaRN = 1.5;
    struct Caso {
        int tipo;
        bool rn;
        const char* camada;
        double minimo, maximo;
    } casos[] = {{0, false, "Isolinhas de Delta h", 1.0, 1.7},
                 {0, true, "Isolinhas de Delta h", 2.5, 3.2},
                 {1, false, "Isolinhas de Delta Z", -1.7, -1.0},
                 {4, false, "Isolinhas de Vazão Total", 20, 34}};
    for (const Caso& k : casos) {
        o.tipoIsolinha = k.tipo;
        o.usaRNProjeto = k.rn;
        c.selecionadas = {1};
        gera();
        const auto p = plots();
        ASSERT_FALSE(p.empty());
        const auto l = camada<corvane::ContourLayer>(*p.back(), k.camada);
        ASSERT_TRUE(l) << k.camada;
        double lo = 0, hi = 0;
        l->grid.zRange(lo, hi);
        EXPECT_NEAR(lo, k.minimo, 0.05) << k.camada << k.rn;
        EXPECT_NEAR(hi, k.maximo, 0.05) << k.camada << k.rn;
    }
    EXPECT_EQ(LeLinhasTexto(rascunho(QStringLiteral("IsoVelo.TXT"))).value(0),
              QStringLiteral("X,Y,DELTAH_AW,QSR_AW,DELTAH_VR,QSR_VR,DELTAH_YA,QSR_YA,NO"));
    EXPECT_TRUE(QFileInfo::exists(rascunho(QStringLiteral("%_sed1_Isolinhas de Delta h.GRD"))));
    EXPECT_TRUE(perguntas.isEmpty()) << "one selected row: one map";
}

// Three classes, the first and third chosen.
class MapasClassesSed : public MapasSedTeste {
protected:
    void SetUp() override
    {
        MapasSedTeste::SetUp();
        c.porFormula = false;
        c.classes.nomes = {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")};
        c.classes.ids = {1, 2, 3};
        c.classes.diametros = {0.12344, 0.25, 0.5};
        TResultadoEspacialMS r;
        for (int n = 0; n < 15; ++n) {
            r.dh.push_back(0.01 * n);
            for (int k = 0; k < 3; ++k) {
                r.qx.push_back((k + 1) * (1.0 + n));
                r.qy.push_back(0);
                r.Em.push_back(k == 1 ? 0.2 : 0.4 + (k == 0 ? 0.01 * n : -0.01 * n));
                // DSEm: node 0 none (the largest Em wins), then class n mod 3.
                r.DSEm.push_back(n > 0 && k == n % 3 ? 1.0 : 0.0);
            }
        }
        resultados[-1] = r;
        o.classesMarcadas = {0, 2};
        c.selecionadas = {0};
    }
};

TEST_F(MapasClassesSed, DischargeLayersPerClassThenTheTotalOnOneRange)
{
    o.tipoIsolinha = 4;
    gera();
    const auto p = plots();
    ASSERT_EQ(p.size(), 1u);
    // Each new layer goes behind the earlier ones.
    EXPECT_EQ(nomes(*p[0]), (std::vector<std::string>{"Isolinhas de Vazão Total", "Isolinha - c3", "Isolinha - c1"}));
    const auto c1 = camada<corvane::ContourLayer>(*p[0], "Isolinha - c1");
    const auto c3 = camada<corvane::ContourLayer>(*p[0], "Isolinha - c3");
    const auto total = camada<corvane::ContourLayer>(*p[0], "Isolinhas de Vazão Total");
    ASSERT_TRUE(c1 && c3 && total);
    for (const auto& k : {c1, c3, total}) {
        ASSERT_FALSE(k->Levels.empty());
        EXPECT_EQ(k->Levels.front().Value, c1->Levels.front().Value) << k->name;
        EXPECT_EQ(k->Levels.back().Value, c1->Levels.back().Value) << k->name;
    }
    // Columns 4 and 8, then the total: grids of their values.
    double lo = 0, hi = 0;
    c1->grid.zRange(lo, hi);
    EXPECT_NEAR(hi, 15.0, 0.5) << "class 1 of column 4";
    c3->grid.zRange(lo, hi);
    EXPECT_NEAR(hi, 3 * 15.0, 0.5) << "class 3 of column 8";
    total->grid.zRange(lo, hi);
    EXPECT_NEAR(hi, 6 * 15.0, 0.5) << "the total of column 10";
}

TEST_F(MapasClassesSed, ShareLayersOnlyTheFirstWithTheScale)
{
    o.tipoIsolinha = 5;
    gera();
    const auto p = plots();
    ASSERT_EQ(p.size(), 1u);
    const auto a = camada<corvane::ContourLayer>(*p[0], "Isolinha - c1");
    const auto b = camada<corvane::ContourLayer>(*p[0], "Isolinha - c3");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->ShowColorScale());
    EXPECT_FALSE(b->ShowColorScale());
    EXPECT_FALSE(camada<corvane::ContourLayer>(*p[0], "Isolinhas de Vazão Total"));
    // The share in percent, on the range 0 to 100.
    double lo = 0, hi = 0;
    a->grid.zRange(lo, hi);
    EXPECT_NEAR(hi, 54, 0.5);
    EXPECT_NEAR(a->Levels.front().Value, 0, 0.05);
    EXPECT_NEAR(a->Levels.back().Value, 100, 0.05);
}

// The predominant class of each node on the classed post layer with the
// class colours and the limits of the diameters (0.12344 written 0.1234
// still falls in its own class).
TEST_F(MapasClassesSed, PredominantClassesMap)
{
    o.isolinhas = false;
    o.classes = true;
    o.tamanhoSimbolo = 0.05;
    o.cores[1] = 0x123456;
    gera();
    const auto p = plots();
    ASSERT_EQ(p.size(), 1u);
    const auto l = camada<corvane::ClassedPostLayer>(*p[0], "Sedimentos predominantes");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->NumClasses(), 3);
    EXPECT_EQ(l->BinSymbol(2).Color, 0x123456);
    EXPECT_EQ(l->BinSymbol(3).Color, CoresClassesSedPadrao()[2]);
    EXPECT_DOUBLE_EQ(l->BinSymbol(1).Size, 0.05);
    EXPECT_EQ(l->binLimits(), (std::vector<double>{0.1234, 0.25, 0.25, 0.5, 0.5, 1.5}));
    const std::vector<int> k = l->classes();
    ASSERT_EQ(k.size(), 15u);
    EXPECT_EQ(k[0], 1) << "no DSEm: the largest Em";
    for (int n = 1; n < 15; ++n)
        EXPECT_EQ(k[std::size_t(n)], n % 3 + 1) << n;
    const QStringList linhas = LeLinhasTexto(rascunho(QStringLiteral("CLASSESEDIMENTO.TXT")));
    EXPECT_EQ(linhas.value(2), QStringLiteral("10.0000\t0.0000\t0.2500\t'c2'"));
}

TEST_F(MapasSedTeste, SeveralTimesAskOnceAndAUniformTimeStops)
{
    resultados[-1] = porFormula(1, [](int, int n) { return 0.01 * n; });
    c.selecionadas.clear();
    sim = false;
    gera();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Atenção, foram marcados múltiplos tempos (3), confirma que quer "
                                                    "múltiplos mapas no Surfer?")});
    EXPECT_EQ(lidos, std::vector<int>{0}) << "No: the first time only";
    EXPECT_EQ(plots().size(), 1u);

    // Five rows, rows 1, 3 and 5 selected, skip 1: the block of rows 1 to 3,
    // every second of it.
    for (int k = 3; k < 5; ++k) {
        c.tempos.push_back(3600.0 * k);
        c.textos << QStringLiteral("%1.0000").arg(3600 * k);
    }
    c.selecionadas = {0, 2, 4};
    o.animacao.pulados = 1;
    sim = true;
    lidos.clear();
    gera();
    EXPECT_EQ(lidos, (std::vector<int>{0, 2}));

    // A uniform field at the second time stops the maps there.
    o.animacao.pulados = 0;
    resultados[1] = porFormula(1, [](int, int) { return 0.0; });
    lidos.clear();
    const std::size_t antes = plots().size();
    try {
        gera();
        ADD_FAILURE() << "a uniform field draws no isolines";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("No tempo 3600.0000, todos os resultados da variável selecionada são iguais")))
            << e.what();
    }
    EXPECT_EQ(lidos, (std::vector<int>{0, 1}));
    EXPECT_EQ(plots().size(), antes + 2) << "the maps already drawn remain";
    EXPECT_TRUE(servidor->Visible());
}

TEST_F(MapasSedTeste, VectorLayers)
{
    o.isolinhas = false;
    o.vetores = true;
    o.posicao = TPosicaoVetores::A;
    o.simbolo = 1;
    c.selecionadas = {0};
    resultados[-1] = porFormula(1, [](int, int n) { return 0.01 * n; });
    gera();
    auto l = camada<corvane::PostLayer>(*plots().back(), "Qs (ton/d/m) por van Rijn (1984)");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->angleCol, 4);
    EXPECT_EQ(l->Symbol.Set, "GS CENTERED");
    EXPECT_EQ(l->Symbol.Index, 57);
    EXPECT_EQ(l->scaling.method, 2);
    EXPECT_EQ(l->scaling.column, 3);
    EXPECT_DOUBLE_EQ(l->scaling.maxValue, 15);
    EXPECT_EQ(LeLinhasTexto(o.arquivoVetores).size(), 16);

    // A constant field: the message, and no layer.
    resultados[-1].qx.assign(15, 5.0);
    gera();
    EXPECT_EQ(informacoes,
              QStringList{QStringLiteral("Não será gerado os vetores pois o campo é constante e igual a 5.")});
    EXPECT_TRUE(nomes(*plots().back()).empty());

    // Several classes: the chosen class's layer, then the total's.
    c.porFormula = false;
    c.classes.nomes = {QStringLiteral("c1"), QStringLiteral("c2")};
    TResultadoEspacialMS r;
    for (int n = 0; n < 30; ++n) {
        r.qx.push_back(1.0 + n);
        r.qy.push_back(0);
    }
    r.dh.assign(15, 0.0);
    resultados[-1] = r;
    o.classesMarcadas = {1};
    o.defineEscala = true;
    o.proporcao = 1;
    gera();
    const auto p = plots().back();
    EXPECT_EQ(nomes(*p), (std::vector<std::string>{"Qs Total (ton/d/m)", "Qs (ton/d/m) de c2"}));
    l = camada<corvane::PostLayer>(*p, "Qs Total (ton/d/m)");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->angleCol, 8);
    EXPECT_EQ(l->scaling.column, 7);
    EXPECT_EQ(l->scaling.method, 3);
    EXPECT_EQ(camada<corvane::PostLayer>(*p, "Qs (ton/d/m) de c2")->angleCol, 6);
}

TEST_F(MapasSedTeste, ProbabilityMap)
{
    c.selecionadas = {0, 1, 2};
    int calculos = 0;
    c.probabilidade = [&](std::vector<double>& p) {
        ++calculos;
        p.clear();
        for (int n = 0; n < 15; ++n)
            p.push_back(5.0 * n);
        return true;
    };
    gera(false, true);
    EXPECT_EQ(calculos, 1) << "one map";
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(lidos.empty()) << "no result read";
    ASSERT_EQ(plots().size(), 1u);
    const auto l = camada<corvane::ContourLayer>(*plots()[0], "Isolinhas de Probabilidade");
    ASSERT_TRUE(l);
    EXPECT_NEAR(l->Levels.front().Value, 0, 0.05) << "range 0 to 100";
    EXPECT_NEAR(l->Levels.back().Value, 100, 0.05);
    EXPECT_TRUE(QFileInfo::exists(rascunho(QStringLiteral("Probabilidade.grd"))));
    EXPECT_EQ(LeLinhasTexto(rascunho(QStringLiteral("IsoVelo.TXT"))).value(0), QStringLiteral("X,Y,Probabilidade,NO"));

    // A cancelled probability draws nothing.
    c.probabilidade = [](std::vector<double>& p) {
        p.clear();
        return false;
    };
    gera(false, true);
    EXPECT_EQ(plots().size(), 1u);
}

} // namespace
