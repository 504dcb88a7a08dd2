// The per-area fluxes of the hydrodynamic model without the window: row
// checks, the general map button's rule, node areas, the nodal values of a
// flux from the model object and the rate map's data file.
#include "CondicaoInicialFixture.h"
#include "FluxosHidro.h"
#include "LinkedMarquel.h"
#include "MeshEngines.h"
#include "TMalha.h"

#include <QFile>

#include <numeric>

namespace {

// Three fluxes of model 12 with no general distribution (0); the infiltration, 301, alone has a
// node value, at node 8.
class FluxInputs : public hydrotest::CondicaoInicialProject {
protected:
    void SetUp() override
    {
        CondicaoInicialProject::SetUp();
        exec(
            QStringLiteral("INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO, FLUTIPODISTGERAL, FLUTIPODISTESPECIFICO) "
                           "VALUES (301,12,1,0,14),(302,12,2,0,14),(303,12,3,0,14)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES "
                           "(2, 301, 1, 8, 3.6)"));
    }
};

TEST_F(FluxInputs, StationAndNodeRowChecks)
{
    // One station row: which of its fields are filled, the distribution mode, and the refusal
    // expected, empty when the row is accepted.
    struct Caso {
        bool x, y, taxa;
        int modo;
        const char* recusa;
    };
    // A missing rate passes in mode 21 but is refused in 13. One missing coordinate is enough for
    // a refusal, even with the rate filled.
    for (const Caso& c :
         std::vector<Caso>{{true, true, false, 21, ""},
                           {true, true, false, 13, "A taxa é de preenchimento obrigatório."},
                           {false, true, true, 13, "As coordenadas da estação é de preenchimento obrigatório."},
                           {true, false, true, 23, "As coordenadas da estação é de preenchimento obrigatório."}})
        EXPECT_EQ(ConfereEstacaoFluxo(c.x, c.y, c.taxa, c.modo), QString::fromUtf8(c.recusa)) << c.modo;

    // The second argument is the id of the row being checked and the last one the mesh's node
    // count. Id 2 is the stored row at node 8, so it does not count as its own duplicate, while id
    // 0 matches no stored row.
    EXPECT_EQ(ConfereNoFluxo(301, 0, 0, 15), "O número do nó não pode ser 0.");
    EXPECT_EQ(ConfereNoFluxo(301, 0, 16, 15), "O Número do nó não pode ser maior que o total de nós da malha (15).");
    EXPECT_EQ(ConfereNoFluxo(301, 0, 8, 15), "Este nó já foi inserido.");
    EXPECT_EQ(ConfereNoFluxo(301, 2, 8, 15), "") << "the row itself";
    EXPECT_EQ(ConfereNoFluxo(302, 0, 8, 15), "") << "another flux";
}

TEST_F(FluxInputs, GeneralMapButtonOnlyInMode23WithoutASingleStation)
{
    for (int modo : {0, 11, 21, 13})
        EXPECT_FALSE(MapaGeralUsavel(modo, true, 2)) << modo;
    // Exactly one station blocks the button; none or two do not. The flag must be true as well,
    // whatever the count.
    EXPECT_FALSE(MapaGeralUsavel(23, true, 1));
    EXPECT_FALSE(MapaGeralUsavel(23, false, 0));
    EXPECT_TRUE(MapaGeralUsavel(23, true, 0));
    EXPECT_TRUE(MapaGeralUsavel(23, true, 2));
}

TEST_F(FluxInputs, NodeAreasSumToTheMeshArea)
{
    setMeshEngines(&meshtest::linkedMarquel());
    TMalha malha;
    int cache = 0;
    CarregaMalha(1, cache, malha);
    const TRealArray a = AreasNos(malha.Elementos, malha.nos.X, malha.nos.Y);
    // Cleared before the first ASSERT, which would leave the test early and keep the engines set
    // for later tests.
    setMeshEngines(nullptr);
    ASSERT_EQ(a.size(), 15u);
    // The sum catches an element that is skipped or shared out twice among its nodes.
    EXPECT_NEAR(std::accumulate(a.begin(), a.end(), 0.0), 800.0, 1e-9);
    EXPECT_NEAR(a[6], 100.0, 1e-9) << "a quadrilateral's centre: half of its four inner triangles";
}

TEST_F(FluxInputs, LocalValueOf36MmPerHourMapsToOneMillionthAtItsNode)
{
    const TValoresFluxo v = FluxoDoModelo()(12, MapaInfiltracao, 100);
    const std::vector<double> local = ValoresMapaFluxo(v, PartesEspecifico);
    ASSERT_EQ(local.size(), 15u);
    // 3.6 mm/h is 0.0036 m in 3600 s, or 1e-6 m/s. Index 7 is node 8.
    for (std::size_t i = 0; i < local.size(); ++i)
        EXPECT_NEAR(local[i], i == 7 ? 1e-6 : 0.0, 1e-18) << i + 1;
    // With distribution 0 the general part is still a full vector, one zero per node, not an empty
    // one.
    EXPECT_EQ(ValoresMapaFluxo(v, PartesGeral), std::vector<double>(15, 0.0));

    const TMalha malha(1);
    const QString arquivo = scratch.path("Fluxo.txt");
    // The pair returned holds the smallest and largest value written: 0 from the other nodes and
    // 1e-6 from node 8.
    const auto [menor, maior] = GravaArquivoFluxo(arquivo, "Fluxo", malha.nos.XOriginal, malha.nos.YOriginal, local);
    EXPECT_EQ(menor, 0.0);
    EXPECT_NEAR(maior, 1e-6, 1e-18);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split('\n');
    EXPECT_EQ(l.value(0), "X\tY\tFluxo");
    EXPECT_EQ(l.value(8), "20\t10\t1E-6");
    EXPECT_EQ(l.value(1), "0\t0\t0");
}

} // namespace
