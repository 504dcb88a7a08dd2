// The mesh export: DATANOD lines of nodes, elements, the open boundary and
// the contour blocks, in either locale; ArgusOne corner numbering; the file
// replaced only whole.
#include "MeshExport.h"
#include "MeshFormFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// Mesh 1: one 9-node quadrilateral and one 6-node triangle; node 7 at
// (1.5, -2) with depth 10 and roughness 0.03, node 9 without depth.
// Contours: "Margens" (10) with an open stretch, "Ilha-002" (12), "Ilha-001" (11).
const char* kMesh =
    "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
    "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'a');"
    "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, ELENO7, ELENO8, ELENO9) "
    "VALUES (1, 2, 3, 10, 11, 12, 13, 14, NULL, NULL, NULL), (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);"
    "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (10, 1, 'Margens', 'EX'), "
    "(12, 1, 'Ilha-002', 'IM'), (11, 1, 'Ilha-001', 'IM');"
    "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO, FROPOSICAOCONABERTO) VALUES "
    "(1, 1, 10, 'TE', 1, NULL), (1, 2, 10, 'TA', 2, 1), (1, 3, 10, 'AG', 3, 2), (1, 10, 10, 'AG', 4, 3), "
    "(1, 11, 10, 'TA', 5, 4), (1, 12, 10, 'TE', 6, NULL), (1, 4, 11, 'TE', 1, NULL), (1, 5, 11, 'TE', 2, NULL), "
    "(1, 6, 12, 'TE', 1, NULL);";

QString nodes()
{
    QStringList sql;
    for (int n = 1; n <= 14; ++n)
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                   "NORUGOSIDADE) VALUES (1, %1, %2, %3, %4, 0.02);")
                   .arg(n)
                   .arg(n == 7 ? QStringLiteral("1.5") : QString::number(n * 1000))
                   .arg(n == 7 ? QStringLiteral("-2") : QString::number(-n))
                   .arg(n == 7   ? QStringLiteral("10")
                        : n == 9 ? QStringLiteral("NULL")
                                 : QString::number(n));
    sql << "UPDATE [NO] SET NORUGOSIDADE = 0.03 WHERE NONUMERO = 7;";
    return sql.join(QString());
}

class Export : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        exec(QString::fromLatin1(kMesh) + nodes());
        open();
    }
};

} // namespace

TEST_F(Export, DatanodLinesInEitherLocale)
{
    for (bool brazilian : {false, true}) {
        UserLocale locale(brazilian);
        const QStringList l = LinhasDatanod(1, 10);
        ASSERT_GE(l.size(), 17) << l.join('\n').toStdString();
        EXPECT_EQ(l[0], "2 14");
        EXPECT_EQ(l[1], "1      1      2      3      4      5      6      7      8      9");
        EXPECT_EQ(l[2], "2      3     10     11     12     13     14      0      0      0");
        EXPECT_EQ(l[3 + 6], "7         1.500000000        -2.000000000        10.000000000         0.030000000");
        EXPECT_EQ(l[3 + 8], "9      9000.000000000        -9.000000000         0.000000000         0.020000000");
        const QStringList tail = l.mid(17);
        // Open boundary of contour 10: the stretch from its first row up to
        // the junction that ends it comes last, as AG ... TA; on the land
        // list of "Margens" the first row alone is the stretch (the next is
        // a junction), moved to the end as TA.
        const QStringList expected = {" DADOS DA FRONTEIRA ABERTA",
                                      "2   AG",
                                      "3   AG",
                                      "10   AG",
                                      "11   TA",
                                      "Margens - NUMERO DE PONTOS =4",
                                      "2   TA",
                                      "11   TA",
                                      "12   TE",
                                      "1   TA",
                                      "FIM DE CONTORNO",
                                      "Ilha-001 - NUMERO DE PONTOS =2",
                                      "4   TE",
                                      "5   TE",
                                      "FIM DE CONTORNO",
                                      "Ilha-002 - NUMERO DE PONTOS =1",
                                      "6   TE",
                                      "FIM DE CONTORNO"};
        EXPECT_EQ(tail, expected) << tail.join('\n').toStdString();
    }
}

TEST_F(Export, DatanodWithoutOpenBoundaryAndLongNumbers)
{
    module->bdKqzADO.Execute("UPDATE [NO] SET NOCOORDENADAX = 123456789012.5 WHERE NONUMERO = 1");
    const QStringList l = LinhasDatanod(1, 11);
    EXPECT_FALSE(l.contains(" DADOS DA FRONTEIRA ABERTA"));
    // A value longer than its 20 characters is written whole, after a blank.
    EXPECT_EQ(l[3], "1 123456789012.500000000        -1.000000000         1.000000000         0.020000000");
}

TEST_F(Export, ArgusOneNumbersCornersByFirstAppearance)
{
    for (bool brazilian : {false, true}) {
        UserLocale locale(brazilian);
        const QStringList l = LinhasArgusOne(1);
        const QStringList expected = {"2 6",           "",
                                      "N 1 1000 -1",   "N 2 2000 -2",
                                      "N 3 3000 -3",   "N 4 4000 -4",
                                      "N 5 10000 -10", "N 6 11000 -11",
                                      "E 1 1 2 3 4",   "E 2 3 5 6"};
        EXPECT_EQ(l, expected) << l.join('\n').toStdString();
    }
}

// A mesh whose stored numbers have gaps is written under its own numbers, each
// element on the coordinates of the nodes it names.
TEST_F(Export, NumbersWithGapsStayTheStoredOnes)
{
    module->bdKqzADO.Execute("INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (2, 1, 'b')");
    module->bdKqzADO.Execute(
        "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE) VALUES "
        "(2, 1, 0, 0, 1, 0.02), (2, 2, 10, 0, 2, 0.02), (2, 5, 0, 10, 3, 0.02)");
    module->bdKqzADO.Execute("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3) VALUES (2, 7, 1, 2, 5)");
    EXPECT_EQ(LinhasArgusOne(2), (QStringList{"1 3", "", "N 1 0 0", "N 2 10 0", "N 3 0 10", "E 7 1 2 3"}));
    const QStringList d = LinhasDatanod(2, 0);
    ASSERT_GE(d.size(), 5);
    EXPECT_EQ(d[0], "1 3");
    EXPECT_EQ(d[1], "7      1      2      5      0      0      0      0      0      0");
    EXPECT_EQ(d[4], "5         0.000000000        10.000000000         3.000000000         0.020000000");
}

TEST_F(Export, FileReplacedOnlyWhole)
{
    const QString f = scratch.path("m.inp");
    shelltest::writeFile(f, "antigo\n");
    GravaLinhas({"a", "b"}, f);
    EXPECT_EQ(shelltest::readFile(f), "a\nb\n");
    EXPECT_THROW(GravaLinhas({"x"}, scratch.path("sem/pasta/m.inp")), std::exception);
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files).filter("m.inp").size(), 1);
}
