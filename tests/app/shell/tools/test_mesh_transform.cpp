// Mesh translation and scaling on a scratch base: the coordinates on the
// mesh move, those of other meshes stay, the centre is kept, a failing
// update leaves everything as it was, and results are invalidated.
#include "DatabaseError.h"
#include "MeshTransform.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "ToolsTestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// Mesh 1 spans x 100 to 300 and y 10 to 30, so its centre is (200, 20), where the wind station
// stands; the drift region's corners lie on the mesh's extremes. Mesh 2 repeats the node (100,
// 10), so an update that forgot to filter by MALID would show.
const char* kMeshes =
    "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'm1');"
    "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (2, 1, 'm2');"
    "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 1, 100, 10);"
    "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 2, 300, 30);"
    "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (2, 1, 100, 10);"
    "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (5, 1, 1, 'MH5', "
    "'EX');"
    "INSERT INTO MODELOSEDIMENTO (MSDID, MALID, ESTID, MSDDIRETORIO, MSDESTADOEXECUCAO) VALUES (6, 1, 1, 'SD6', 'EX');"
    "INSERT INTO VENTO (VENID, MDHID, VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO) VALUES (7, 5, 0, 0);"
    "INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHCOORDX, EVHCOORDY) VALUES (8, 7, 200, 20);"
    "INSERT INTO REGIAODRIFTAN (REGID, MALID, MTLID, REGCOORDXPONTO1, REGCOORDXPONTO4, REGCOORDYPONTO1, "
    "REGCOORDYPONTO4) VALUES (9, 1, 11, 100, 300, 10, 30);"
    "INSERT INTO MODELOLAGRANGEANO (MTLID, MALID, ESTID, MTLDIRETORIO, MTLESTADOEXECUCAO) VALUES (11, 1, 1, 'LG11', "
    "'EX');";

class MeshTransform : public shelltest::BrazilianLocale {
protected:
    void SetUp() override
    {
        shelltest::BrazilianLocale::SetUp();
        file_ = dir_.path("estudo.mdb");
        dm_ = toolstest::openScratchBase(file_, kMeshes, rec_);
        // The base directory is global state: it is read before being replaced so that TearDown
        // can put it back for the tests that follow.
        savedBase_ = DiretorioBase();
        setDiretorioBase(dir_.path("estudo") + "/");
        QDir().mkpath(dir_.path("estudo/Resultados/MH5"));
        // A file in the results directory of model 5 lets the tests tell whether results were
        // deleted or kept.
        shelltest::writeFile(dir_.path("estudo/Resultados/MH5/r.cds"), "x");
    }
    void TearDown() override
    {
        setDiretorioBase(savedBase_);
        shelltest::BrazilianLocale::TearDown();
    }
    // Every column is read as a number, so only numeric columns belong in the query. Fields are
    // joined by a blank and rows by a comma and a blank.
    static QString all(const QString& sql)
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i)
                r << RealParaTexto(q.Fields(i).AsFloat());
            out << r.join(' ');
        }
        return out.join(", ");
    }
    static QString nodes()
    {
        return all("SELECT MALID, NOCOORDENADAX, NOCOORDENADAY FROM [NO] ORDER BY MALID, NONUMERO");
    }

    // Members are destroyed in reverse order: dm_ goes first, while the recorder and the scratch
    // directory still exist.
    shelltest::ScratchDir dir_;
    QString file_, savedBase_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> dm_;
};

TEST_F(MeshTransform, ScalingKeepsTheCentre)
{
    // The extent is taken before the scaling, since the centre comes from the old coordinates.
    const ExtensaoMalha ext = extensaoMalha(1);
    EXPECT_DOUBLE_EQ(ext.minX, 100);
    EXPECT_DOUBLE_EQ(ext.maxY, 30);
    EscalaMalha(1, 2, 2, true, ext, false);
    // About the centre, x = 100 becomes 200 + (100 - 200) * 2 = 0 and y = 30 becomes 20 + (30 -
    // 20) * 2 = 40.
    EXPECT_EQ(nodes(), "1 0 0, 1 400 40, 2 100 10");
    EXPECT_EQ(all("SELECT EVHCOORDX, EVHCOORDY FROM ESTACAOVENTO"), "200 20"); // the centre stays
    EXPECT_EQ(all("SELECT REGCOORDXPONTO1, REGCOORDXPONTO4, REGCOORDYPONTO4 FROM REGIAODRIFTAN"), "0 400 40");
}

TEST_F(MeshTransform, DecimalCommaSettingsStillWriteAPoint)
{
    // A factor of 0,5 typed under pt_BR reaches the statements as 0.5.
    EscalaMalha(1, 0.5, 0.5, false, extensaoMalha(1), false);
    // Without the centre kept, coordinates are simply multiplied: 300 * 0.5 = 150.
    EXPECT_EQ(nodes(), "1 50 5, 1 150 15, 2 100 10");
    TransladaMalha(1, -0.25, 1.5, false);
    EXPECT_EQ(nodes(), "1 49.75 6.5, 1 149.75 16.5, 2 100 10");
}

TEST_F(MeshTransform, ResultsInvalidatedAfterTheCommit)
{
    EXPECT_EQ(modelosComResultados(1), 2); // the hydrodynamic and the sediment model
    EXPECT_EQ(modelosComResultados(2), 0);
    // A zero displacement moves nothing, yet with the last argument true the results are still
    // invalidated.
    TransladaMalha(1, 0, 0, true);
    EXPECT_EQ(modelosComResultados(1), 0);
    // The count of 2 leaves out the Lagrangian model, so its state is checked on its own.
    EXPECT_EQ(ConsultaValor("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO"), "NT");
    EXPECT_FALSE(QDir(dir_.path("estudo/Resultados/MH5")).exists());
}

TEST_F(MeshTransform, AFailingUpdateLeavesTheMeshAsItWas)
{
    // The wind stations are the sixth table of the change.
    ExecutaSQL("CREATE TRIGGER falha BEFORE UPDATE ON ESTACAOVENTO BEGIN SELECT RAISE(ABORT, 'falha'); END");
    EXPECT_ANY_THROW(TransladaMalha(1, 10, 10, true));
    EXPECT_EQ(nodes(), "1 100 10, 1 300 30, 2 100 10");
    EXPECT_EQ(modelosComResultados(1), 2);
    // The results file must survive, because files cannot be rolled back with the transaction.
    EXPECT_TRUE(QFile::exists(dir_.path("estudo/Resultados/MH5/r.cds")));
    EXPECT_FALSE(ProjectConnection().InTransaction());
}

TEST_F(MeshTransform, ZeroFactorRefused)
{
    // Each axis is zero once with the other at 1, so a check of only one factor would fail here.
    for (auto f : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        try {
            EscalaMalha(1, f.first, f.second, true, extensaoMalha(1), true);
            ADD_FAILURE();
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), "O fator de escala deve ser diferente de zero.");
        }
    }
    EXPECT_EQ(nodes(), "1 100 10, 1 300 30, 2 100 10");
    EXPECT_EQ(modelosComResultados(1), 2);
}

} // namespace
