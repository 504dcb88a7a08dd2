// CalculaCamposResultado over a synthetic results folder of a 15-node mesh:
// the field of one time as the viewer's file, the bed change of the linked
// sediment models, the discharge choice, the percentages, and a result file
// that does not match the mesh.
#include "CalculaCampos.h"

#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int numNos = 15;

class CalculaCampos : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    TContextoCampos c;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        c.pastaResultados = pasta.path();
        for (int k = 0; k < numNos; ++k) {
            c.x.push_back(10.0 * k);
            c.y.push_back(5.0);
            c.h.push_back(10.0);
            c.rugosidade.push_back(0.05);
        }
        c.comOndas = true;
    }
    // Node k: U 0.5, V 0, elevation 0; node 0 dry (elevation -10); waves.
    void gravaM(double t, int linhas = numNos)
    {
        corvane::ClientDataSet ds(QDir(pasta.path()).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(true));
        ds.appendRows(linhas);
        for (int k = 0; k < linhas; ++k) {
            // Depth 10 plus elevation -10 leaves node 0 no water; the others keep the full 10.
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), k == 0 ? -10.0 : 0.0);
            ds.setFloatAt(k, ds.fieldIndex("U"), 0.5);
            ds.setFloatAt(k, ds.fieldIndex("V"), 0.0);
            ds.setFloatAt(k, ds.fieldIndex("HS"), 1.5);
            ds.setFloatAt(k, ds.fieldIndex("DPO"), 0.0);
        }
        // Closed here because the calculation opens the file again by its name.
        ds.close();
    }
    // Opens a result for reading. The caller owns the data set and keeps it open for as long as it
    // holds the pointer.
    std::unique_ptr<corvane::ClientDataSet> le(const QString& arquivo)
    {
        auto ds = std::make_unique<corvane::ClientDataSet>(arquivo);
        ds->open();
        return ds;
    }
};

TEST_F(CalculaCampos, FieldOfOneTimeWithBedChangeAndDischarge)
{
    gravaM(3600);
    const QString arquivo = pasta.filePath(QStringLiteral("result.cds"));
    const ExtremosCampo e = CalculaCamposResultado(arquivo, 3600, false, false, false, c);
    {
        auto lido = le(arquivo);
        corvane::ClientDataSet& ds = *lido;
        QStringList nomes;
        for (int i = 0; i < ds.fieldCount(); ++i)
            nomes << ds.field(i).fieldName();
        // The order counts as well as the names, since the lists are compared item by item.
        EXPECT_EQ(nomes, (QStringList{"NO", "U", "V", "MODVEL", "ELEVACAO", "TENSAOFUNDO", "UBM", "DPO", "TP", "ATO"}));
        ASSERT_EQ(ds.rowCount(), std::size_t(numNos));
        EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("U")), 0.0) << "the dry node has no current";
        EXPECT_NEAR(ds.floatAt(1, ds.fieldIndex("U")), 0.5, 1e-12);
        // With waves on, ATO carries the HS of 1.5 written for the node.
        EXPECT_NEAR(ds.floatAt(1, ds.fieldIndex("ATO")), 1.5, 1e-12);
    }
    // Depth 10 plus elevation 0 at the wet nodes.
    EXPECT_NEAR(e.maximos[3], 10.0, 1e-12) << "largest water column";
    EXPECT_NEAR(e.minimos[3], 0.05, 1e-12) << "the dry column is min(0.5, roughness)";

    // Bed change +2 m everywhere and the discharge choice: U·Hc = 0.5 × 12.
    double tempoPedido = -1;
    // Adds to the values it is given instead of replacing them. The start value of -1 would show
    // that it was never called.
    c.variacaoFundo = [&](double t, std::vector<double>& v) {
        tempoPedido = t;
        for (double& x : v)
            x += 2.0;
    };
    c.vazao = true;
    CalculaCamposResultado(arquivo, 3600, false, false, false, c);
    EXPECT_EQ(tempoPedido, 3600);
    auto lido = le(arquivo);
    corvane::ClientDataSet& ds = *lido;
    // The column is 10 + 0 + 2 = 12, so U becomes 0.5 x 12 = 6. V is 0, which makes the modulus
    // the same.
    EXPECT_NEAR(ds.floatAt(1, ds.fieldIndex("U")), 6.0, 1e-12);
    EXPECT_NEAR(ds.floatAt(1, ds.fieldIndex("MODVEL")), 6.0, 1e-12);
}

TEST_F(CalculaCampos, PercentagesAndFilesThatDoNotMatchTheMesh)
{
    gravaM(0);
    gravaM(600);
    c.tempos = {0, 600};
    // Counts the times at which U is over 0.1. Node 1 has 0.5 at both times, 2 of 2 or 100 %; the
    // dry node's current is taken as 0, so it gets 0 % although its file says 0.5.
    c.filtros = {{"U", ">", 0.1, ""}};
    const QString arquivo = pasta.filePath(QStringLiteral("result.cds"));
    const ExtremosCampo e = CalculaCamposResultado(arquivo, 0, false, true, false, c);
    auto lido = le(arquivo);
    corvane::ClientDataSet& ds = *lido;
    EXPECT_EQ(ds.fieldCount(), 4) << "NO, X, Y, PROBABILIDADE";
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("PROBABILIDADE")), 0.0) << "dry: no current";
    EXPECT_EQ(ds.floatAt(1, ds.fieldIndex("PROBABILIDADE")), 100.0);
    EXPECT_EQ(ds.floatAt(2, ds.fieldIndex("X")), 20.0);
    // In this mode the extremes start with the percentage, at index 0.
    EXPECT_EQ(e.maximos[0], 100.0);

    // A file of another mesh (fewer rows): refused, the earlier file kept.
    gravaM(1200, 9);
    EXPECT_THROW(CalculaCamposResultado(arquivo, 1200, false, false, false, c), std::runtime_error);
    // Four columns are those of the percentages; a field of one time would have left ten.
    EXPECT_EQ(le(arquivo)->fieldCount(), 4);
    EXPECT_THROW(CalculaCamposResultado(arquivo, 99, false, false, false, c), std::exception) << "no file";
}

} // namespace
