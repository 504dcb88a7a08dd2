// The frame of a stored mesh read without its nodes must be the frame a
// loaded mesh takes: the windows convert stations with the one and nodes
// with the other.
#include "GeoreferenciaMalha.h"
#include "ProjectFixture.h"
#include "TMalha.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

class MeshFrame : public ProjectFixture {};

TEST_F(MeshFrame, MatchesTheFrameOfTheLoadedMesh)
{
    struct Caso {
        int malid;
        int usaLongLat;
        const char* nos; // (x, y) rows; the smallest x and y are on different nodes
    };
    const Caso casos[] = {
        {1, 1, "(1,1,-48.2,-25.3),(1,2,-48.1,-25.4),(1,3,-48.15,-25.35)"},
        {2, 0, "(2,1,5000,700),(2,2,4000,900)"},
    };
    for (const Caso& c : casos) {
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALUSALONGLAT) VALUES (%1, %2)").arg(c.malid).arg(c.usaLongLat));
        exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES ") +
             QString::fromLatin1(c.nos));
    }
    exec(QStringLiteral("INSERT INTO MALHA (MALID, MALUSALONGLAT) VALUES (3, 1)"));
    open();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.malid);
        const TGeoreferencia lida = GeoreferenciaMalha(c.malid);
        const TGeoreferencia carregada = TMalha(c.malid).Georeferencia();
        EXPECT_EQ(lida.geografica, c.usaLongLat == 1);
        EXPECT_EQ(lida.geografica, carregada.geografica);
        EXPECT_DOUBLE_EQ(lida.origem.longitude, carregada.origem.longitude);
        EXPECT_DOUBLE_EQ(lida.origem.latitude, carregada.origem.latitude);
    }
    EXPECT_DOUBLE_EQ(GeoreferenciaMalha(1).origem.longitude, -48.2);
    EXPECT_DOUBLE_EQ(GeoreferenciaMalha(1).origem.latitude, -25.4);
    // A mesh without nodes keeps the origin (0, 0); an unknown mesh is metric.
    const TGeoreferencia vazia = GeoreferenciaMalha(3);
    EXPECT_TRUE(vazia.geografica);
    EXPECT_EQ(vazia.origem.longitude, 0);
    EXPECT_EQ(vazia.origem.latitude, 0);
    EXPECT_FALSE(GeoreferenciaMalha(99).geografica);
}

} // namespace
