// The mesh value type and the windows' cached loader: the cache id,
// incomplete meshes, geographic meshes in metres from their own frame
// whatever was loaded before, 6-node triangles, a mesh without elements and
// database errors.
#include "MeshFormFixture.h"
#include "ShellState.h"
#include "TMalha.h"

#include <gtest/gtest.h>

using meshformtest::MeshBase;

namespace {

// Mesh 1: metric, two 6-node triangles, node 3 without roughness.
// Mesh 2: geographic, one 9-node quadrilateral, complete.
// Mesh 3: metric, nodes only.
const char* kMeshes =
    "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (1, 1, 'metrica', 0);"
    "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (2, 1, 'geo', 1);"
    "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (3, 1, 'sem elementos', 0);"
    "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6) VALUES "
    "(1, 2, 2, 3, 4, 7, 8, 9), (1, 1, 1, 2, 4, 5, 9, 6);"
    "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, ELENO7, ELENO8, ELENO9) "
    "VALUES (2, 1, 1, 3, 9, 7, 2, 6, 8, 4, 5);"
    "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE) VALUES "
    "(3, 1, 5, 5, 1, 1);";

QString nodeRows()
{
    QStringList sql;
    for (int n = 1; n <= 9; ++n) {
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                   "NORUGOSIDADE) VALUES (1, %1, %2, %3, %4, %5);")
                   .arg(n)
                   .arg(100 + n)
                   .arg(200 - n)
                   .arg(n * 0.5)
                   .arg(n == 3 ? QStringLiteral("NULL") : QStringLiteral("0.02"));
        // A 3 x 3 block of nodes 0.01 degree apart at 48.2 W, 25.4 S.
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                   "NORUGOSIDADE) VALUES (2, %1, %2, %3, 3, 0.03);")
                   .arg(n)
                   .arg(-48.2 + 0.01 * ((n - 1) % 3), 0, 'g', 17)
                   .arg(-25.4 + 0.01 * ((n - 1) / 3), 0, 'g', 17);
    }
    return sql.join(QString());
}

class MeshLoader : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        exec(QString::fromLatin1(kMeshes) + nodeRows());
        open();
    }
    int cache = 0;
};

} // namespace

TEST_F(MeshLoader, MeshWithoutElements)
{
    const TMalha malha(3);
    EXPECT_EQ(malha.NumElementos, 0);
    EXPECT_TRUE(malha.Elementos.empty());
    EXPECT_EQ(malha.numNos, 1);
    EXPECT_TRUE(malha.Completa());
    // A database error reaches the direct reader.
    module->bdKqzADO.Execute("ALTER TABLE ELEMENTO RENAME TO ELEMENTO_X");
    EXPECT_THROW(TMalha{3}, std::exception);
}

TEST_F(MeshLoader, CacheIdKeepsTheMesh)
{
    TMalha malha;
    ASSERT_TRUE(CarregaMalha(2, cache, malha));
    EXPECT_EQ(cache, 2);
    EXPECT_TRUE(MalhaGeografica()) << "the windows read the kind program-wide";
    malha.nos.XOriginal[0] = 12345;
    EXPECT_FALSE(CarregaMalha(2, cache, malha));
    EXPECT_EQ(malha.nos.XOriginal[0], 12345) << "the second call touches nothing";
    ASSERT_EQ(malha.Elementos.size(), 11u);
    EXPECT_EQ(malha.elemento(1, 9), 5);
    EXPECT_EQ(malha.elemento(1, 10), 0);
    EXPECT_EQ(malha.elemento(1, 11), 0);
}

TEST_F(MeshLoader, IncompleteMeshLoadsWholeWithoutTheCache)
{
    TMalha malha;
    ASSERT_FALSE(CarregaMalha(1, cache, malha));
    EXPECT_EQ(cache, 0);
    EXPECT_FALSE(MalhaGeografica());
    ASSERT_EQ(malha.numNos, 9);
    EXPECT_EQ(malha.nos.Rugosidade[2], 0);
    EXPECT_EQ(malha.nos.Rugosidade[3], 0.02);
    EXPECT_EQ(malha.nos.Profundidade[8], 4.5);
    EXPECT_EQ(malha.nos.X, malha.nos.XOriginal);
    EXPECT_EQ(malha.nos.Y, malha.nos.YOriginal);
    // Elements in ELENUMERO order; 6-node triangles leave columns 7..11 at 0.
    ASSERT_EQ(malha.NumElementos, 2);
    EXPECT_EQ(malha.elemento(1, 1), 1);
    EXPECT_EQ(malha.elemento(2, 1), 2);
    for (int k = 7; k <= 11; ++k)
        EXPECT_EQ(malha.elemento(1, k) + malha.elemento(2, k), 0) << "column " << k;
    malha.nos.XOriginal.clear();
    EXPECT_FALSE(CarregaMalha(1, cache, malha));
    EXPECT_EQ(malha.nos.XOriginal.size(), 9u) << "not cached: the next call reads it again";
}

TEST_F(MeshLoader, GeographicMeshInMetresFromItsOwnFrame)
{
    // A metric mesh read first by another holder changes nothing of the
    // geographic one's metres.
    int other = 0;
    TMalha metrica;
    CarregaMalha(3, other, metrica);
    TMalha malha;
    ASSERT_TRUE(CarregaMalha(2, cache, malha));
    const TGeoreferencia& g = malha.Georeferencia();
    EXPECT_TRUE(g.geografica);
    EXPECT_DOUBLE_EQ(g.origem.longitude, -48.2);
    EXPECT_DOUBLE_EQ(g.origem.latitude, -25.4);
    EXPECT_DOUBLE_EQ(malha.nos.XOriginal[0], -48.2) << "the stored coordinates keep degrees";
    EXPECT_NEAR(malha.nos.X[0], 0, 1e-9);
    EXPECT_NEAR(malha.nos.Y[0], 0, 1e-9);
    // 0.01 degree of latitude on the sphere of 6371230 m.
    EXPECT_NEAR(malha.nos.Y[8], 0.02 * 6371230 * M_PI / 180, 1e-3);
    EXPECT_GT(malha.nos.X[8], 1900);
}

TEST_F(MeshLoader, DatabaseErrorGivesAnEmptyMesh)
{
    TMalha malha;
    ASSERT_TRUE(CarregaMalha(2, cache, malha));
    module->bdKqzADO.Execute("ALTER TABLE ELEMENTO RENAME TO ELEMENTO_X");
    int outro = 0;
    EXPECT_FALSE(CarregaMalha(3, outro, malha));
    EXPECT_EQ(outro, 0);
    EXPECT_EQ(malha.numNos, 0);
    EXPECT_TRUE(malha.Elementos.empty());
}
