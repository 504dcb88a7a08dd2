// The stored side of the model record: the defaults of a new model, the rows
// a model gets when first stored, and deletion with its dependents check.
#include "HydroFixture.h"
#include "ModeloHidroRegistro.h"
#include "RemocaoModelo.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"

#include <QFile>

#include <map>

namespace {

using hydrotest::HydroProject;

// Fixture for the tests that go through the stored rows. They change the project through conn()
// and then judge the result by counting rows, so a helper's effect is seen in the database and not
// in what it returns.
class ModelRecord : public HydroProject {
protected:
    // Reads the first column of the first row without looking at Eof. That suits SELECT COUNT(*),
    // which gives one row even when nothing matches; a query that can come back empty needs
    // another helper.
    int count(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // The model removed as its window removes it.
    void remove(int mdhid, const QString& pasta)
    {
        // The table name serves twice: as the table to delete from and as the key that picks its
        // removal rules. The folder is passed as its bare name, such as "MH11", while the tests
        // build the full path with DiretorioResultados.
        const QString tabela = QStringLiteral("MODELOHIDRODINAMICO");
        RemoveModeloComFilhas(conn(), tabela, QStringLiteral("MDHID"), mdhid, pasta, RegrasRemocao(tabela));
    }
};

TEST(ModelDefaults, NewModelValues)
{
    // The start date is passed in, so the test can compare it with a fixed day instead of today's.
    const ValoresColunas v = ValoresPadraoModelo(7, QDate(2026, 3, 4));
    // Building the map drops a second entry for the same column. The size check at the end
    // therefore counts the vector itself, where a duplicate would still show.
    std::map<QString, QVariant> m(v.begin(), v.end());
    const std::pair<const char*, QVariant> expected[] = {
        {"ESTID", 7},
        {"MDHESTADOEXECUCAO", "NT"},
        {"MDHCALCINTVISCOSIDADE", 0},
        {"MDHCALCULOPERFILVELOCIDADE", "NC"},
        {"MDHNUMPONTOSVERTICAL", 2},
        {"MDHTERMOEQEQF", "2"},
        {"MDHMODOEQF", "O"},
        {"MDHMODOEFI", "N"},
        {"MDHTERMOEQCOR", "N"},
        {"MDHTERMOEQADV", "Y"},
        {"MDHCONSTANTEVONKARMAN", 0.404},
        {"MDHGEROUBASE", "F"},
        {"MDHCOMABSORCAO", "0"},
        {"MDHCOMTOLVIK", "0"},
        {"MDHPESOPONDVEL", 0.3333},
        {"MDHPERMEABILIDMEIOPOROSO", 0.04},
        {"MDHTIPOALAGASECA", "3"},
        {"MDHVALORLIMITEBATIMETRIA", 0.2},
        {"MDHPOTENCIAFA", 2.0},
    };
    for (const auto& [col, val] : expected) {
        // The assertion must come before the look-up, since operator[] on a map adds an empty
        // value for a missing column. Values are compared as text, so 7 and "7" are equal here and
        // the stored type is not checked.
        ASSERT_TRUE(m.count(QString::fromLatin1(col))) << col;
        EXPECT_EQ(m[QString::fromLatin1(col)].toString(), val.toString()) << col;
    }
    EXPECT_EQ(m["MDHDATAINICIALMODELO"].toDateTime().date(), QDate(2026, 3, 4));
    // The table above lists just part of the columns. This count makes a default that is added or
    // dropped elsewhere fail too.
    EXPECT_EQ(v.size(), 59u);
}

TEST_F(ModelRecord, FirstPostLaysBoundaryInitialWindAndFluxRowsOnce)
{
    LancaLinhasModeloNovo(conn(), 12, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=12"), 12);
    // The flood level of a boundary node is its Z with the sign turned, so the two add up to zero:
    // Z = -3 goes with a level of 3. The join needs mesh and node number together, and a boundary
    // row without its node would bring the count below 12.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONDICOESFRONTEIRA C INNER JOIN [NO] N ON C.MALID=N.MALID AND "
                    "C.NONUMERO=N.NONUMERO WHERE C.MDHID=12 AND ABS(C.CFRCOTAALAGAMENTO + N.NOCOORDENADAZ) < 1e-12"),
              12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIELEVACAO=0 AND CDIU=0 AND CDIV=0"), 15);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VENTO WHERE MDHID=12 AND VENTIPODISTESPECIFICO=14"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FLUXOSPORAREA WHERE MDHID=12"), 3);
    // A second post (or a model whose land list is empty) lays nothing twice.
    EXPECT_NO_THROW(LancaLinhasModeloNovo(conn(), 12, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=12"), 12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VENTO WHERE MDHID=12"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FLUXOSPORAREA WHERE MDHID=12"), 3);
}

TEST_F(ModelRecord, ModelUsedByTwoWaterQualityModelsIsKept)
{
    exec(
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO) VALUES (1,1,1,11,1),(2,1,1,11,3)");
    // The rows are laid first so that the refused removal has something to lose; the counts at the
    // end show it lost nothing.
    LancaLinhasModeloNovo(conn(), 11, 1);
    const QString folder = DiretorioResultados("MH11");
    QDir().mkpath(folder);
    shelltest::writeFile(folder + "M00000000m000.CDS", "x");
    // The transport models hold the key with no foreign key: the schema
    // says so, and the removal refuses.
    try {
        // The removal has to throw. FAIL is reached if it returns, and an exception of another
        // type is not caught here and fails the test as well.
        remove(11, "MH11");
        FAIL() << "deleted";
    } catch (const corvane::CascadeDeleteError& e) {
        EXPECT_TRUE(e.message().contains("MODELOTRANSPORTE2DH")) << e.what();
    }
    // The text is asked for directly, apart from the removal. Transport models of types 1 and 3
    // both fall under the water quality line, hence "2 Modelo(s)".
    EXPECT_EQ(ModelosDependentes(conn(), 11),
              QString::fromUtf8("O modelo não pode ser removido pois existe(m) modelo(s) usando os seus "
                                "resultados: \r2 Modelo(s) de Qualidade de Água\r"));
    // A refusal leaves the model whole: its own row, its 12 boundary rows and the file in its
    // results folder.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=11"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=11"), 12);
    EXPECT_TRUE(QFile::exists(folder + "M00000000m000.CDS"));
}

TEST_F(ModelRecord, UnusedModelGoesWithItsRowsSeriesAndFolder)
{
    LancaLinhasModeloNovo(conn(), 12, 1);
    exec(
        "INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID, MALID, NONUMERO, EFRPASSOTEMPO, EFRELEVACAO) "
        "VALUES (12, 1, 5, 1, 0.5), (12, 1, 5, 2, 0.7)");
    exec("INSERT INTO VALORFRONTEIRATERRA (MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) VALUES (12, 1, 1, 1, 2)");
    const QString folder = DiretorioResultados("MH12");
    QDir().mkpath(folder);
    shelltest::writeFile(folder + "M00003600m000.CDS", "x");
    remove(12, "MH12");
    // One loop covers the model's own table and those keyed by MDHID, the time series included.
    // The table name is printed on failure, since the counts alone would not tell which one kept
    // rows.
    for (const char* t : {"MODELOHIDRODINAMICO", "CONDICOESFRONTEIRA", "CONDICAOINICIAL", "ELEVACAOFRONTEIRAABERTA",
                          "VALORFRONTEIRATERRA", "VENTO", "FLUXOSPORAREA"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MDHID=12").arg(t)), 0) << t;
    EXPECT_FALSE(QDir(folder).exists());
    // The other model and the mesh are untouched; the mesh can now go.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=11"), 1);
}

TEST(ModelFolder, DefaultFolderName)
{
    EXPECT_EQ(DiretorioPadrao(4711), "MH4711");
}

} // namespace

namespace {

TEST_F(ModelRecord, ResultPlanesAreKeyedAndGoWithTheModel)
{
    // Plane 3 is stored for models 12 and 11 alike, which the key allows because it joins model
    // and plane. The second (12, 3) below repeats a whole key and has to throw.
    exec("INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (12, 0), (12, 3), (11, 3)");
    TADOQueryZv dup(&conn(), "INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (12, 3)");
    EXPECT_ANY_THROW(dup.ExecSQL());
    remove(12, "MH12");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PLANORESULTADO3D WHERE MDHID=12"), 0);
    // Model 11 keeps its plane 3, so the removal goes by model and not by plane number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PLANORESULTADO3D WHERE MDHID=11"), 1);
}

} // namespace
