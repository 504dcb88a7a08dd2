// The rules of the mesh tables in a new base: boundary rows go with their
// node and their contour, the rows of a mesh go with it, a model keeps its
// mesh, and contour positions take values beyond 16 bits.
#include "MeshFormFixture.h"

#include <gtest/gtest.h>

using meshformtest::MeshBase;

namespace {

// The two meshes get the same node and element numbers, so a delete that missed the mesh key would
// also show in the counts of the other mesh.
class MeshTables : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        exec(
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'a');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (2, 1, 'b');");
        open();
        auto& db = *this;
        // Contour ids are ten times the mesh id, 10 for mesh 1 and 20 for mesh 2, so that CONID
        // alone tells the mesh.
        for (int m : {1, 2}) {
            db.Execute(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES "
                                      "(%1, 1, 0, 0), (%1, 2, 1, 0), (%1, 3, 0, 1)")
                           .arg(m));
            db.Execute(QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3) VALUES "
                                      "(%1, 1, 1, 2, 3)")
                           .arg(m));
            db.Execute(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES "
                                      "(%1, %2, 'Margens', 'EX')")
                           .arg(10 * m)
                           .arg(m));
            // These rows go in last because each names a node and a contour inserted above. 70000
            // and 70001 lie beyond 65535, the largest unsigned 16-bit value, and would come back
            // changed from a narrower column.
            db.Execute(QStringLiteral("INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO, "
                                      "FROPOSICAOCONABERTO) VALUES (%1, 1, %2, 'TE', 1, 1), (%1, 2, %2, 'TE', 2, "
                                      "2), (%1, 3, %2, 'TE', 70000, 70001)")
                           .arg(m)
                           .arg(10 * m));
        }
    }
    // FAIL() returns from this helper alone, not from SetUp, so after a failed insert the later
    // ones still run. The message carries the SQL to tell which statement broke.
    void Execute(const QString& sql)
    {
        try {
            module->bdKqzADO.Execute(sql);
        } catch (const std::exception& e) {
            FAIL() << e.what() << " in " << sql.toStdString();
        }
    }
    static int count(const char* sql) { return ConsultaValor(QString::fromLatin1(sql)).toInt(); }
};

} // namespace

TEST_F(MeshTables, BoundaryRowsGoWithTheirNodeAndContour)
{
    EXPECT_EQ(rows("SELECT FROPOSICAO, FROPOSICAOCONABERTO FROM FRONTEIRA WHERE MALID=1 AND NONUMERO=3"),
              QStringList{"70000 70001"});
    module->bdKqzADO.Execute("DELETE FROM [NO] WHERE MALID=1 AND NONUMERO=2");
    // Mesh 1 had three boundary rows; the one of node 2 went with its node.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FRONTEIRA WHERE MALID=1"), 2);
    // Nodes 1 and 3 still exist here, so their two rows can go only through the contour.
    module->bdKqzADO.Execute("DELETE FROM CONTORNO WHERE CONID=10");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FRONTEIRA WHERE MALID=1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FRONTEIRA WHERE MALID=2"), 3);
}

TEST_F(MeshTables, RowsOfAMeshGoWithIt)
{
    module->bdKqzADO.Execute("INSERT INTO ESTACOESDEMARE (EDMID, MALID, EDMNOME) VALUES (5, 1, 'porto')");
    module->bdKqzADO.Execute("DELETE FROM MALHA WHERE MALID=1");
    for (const char* t : {"[NO]", "ELEMENTO", "CONTORNO", "FRONTEIRA", "ESTACOESDEMARE"})
        EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MALID=1").arg(t)).toInt(), 0) << t;
    EXPECT_EQ(count("SELECT COUNT(*) FROM [NO] WHERE MALID=2"), 3);
}

TEST_F(MeshTables, AModelKeepsItsMesh)
{
    module->bdKqzADO.Execute("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (7, 2, 1)");
    // The model row inserted above names mesh 2, which blocks the delete. The counts below check
    // that the refused statement took neither the mesh nor its nodes.
    EXPECT_THROW(module->bdKqzADO.Execute("DELETE FROM MALHA WHERE MALID=2"), std::exception);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MALHA WHERE MALID=2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [NO] WHERE MALID=2"), 3);
}
