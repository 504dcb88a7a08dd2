// The land-boundary, barrier and containment pages: the coefficient written
// to the nodes the grid lists, the node search, a barrier redrawn, a new
// boom's values and the enabling of the position buttons.
#include "DriftanFixture.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "EditNum.h"
#include "PaginaBarreiraML.h"
#include "PaginaFronteiraML.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSpinBox>

namespace drifttest {
namespace {

// Models 101 and 102 share the land nodes of mesh 1, each with its own coefficient rows, and model
// 101 also has two barriers of four points. Tests open the window, replace a dialog or mesh
// service with a callback, click the button and then read the tables. The rows of model 102 show
// whether a change leaks out of the model being edited.
class FronteiraBarreiraML : public DriftanTest {
protected:
    void modelos() override
    {
        modelo(101, QStringLiteral("NT"));
        modelo(102, QStringLiteral("NT"), QStringLiteral("outro"));
        // Each model gets one row per boundary node whose type is not 'AG'. All coefficients start
        // at 0, so a later sum shows directly how many nodes were changed.
        for (int m : {101, 102})
            exec(QStringLiteral(
                     "INSERT INTO CONDFRONTTERRALAGRANGEANO (MALID, NONUMERO, MTLID, CTLPOSICAO, CTLABSORCAO) "
                     "SELECT MALID, NONUMERO, %1, FROPOSICAO, 0.0 FROM FRONTEIRA WHERE MALID=1 AND "
                     "FROTIPOFRONTEIRA<>'AG'")
                     .arg(m));
        exec(QStringLiteral("INSERT INTO BARREIRA (BARID, BARNOME, MTLID) VALUES (1, 'a', 101), (2, 'b', 101)"));
        // The marker %2 appears twice and takes k both times, so point k lies at (k, 0): the third
        // point of each barrier has order 3 and X 3.
        for (int bar : {1, 2})
            for (int k = 1; k <= 4; ++k)
                exec(QStringLiteral("INSERT INTO PONTOSDABARREIRA (BARID, PTBORDEM, PTBCOORDENADAX, PTBCOORDENADAY) "
                                    "VALUES (%1, %2, %2, 0)")
                         .arg(bar)
                         .arg(k));
    }
    TPaginaFronteiraML& fronteira() { return *janela->paginaDe<TPaginaFronteiraML>(); }
    double soma(int mtlid)
    {
        return valor(QStringLiteral("SELECT SUM(CTLABSORCAO) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=%1").arg(mtlid))
            .toDouble();
    }
    // The coefficient dialog opened and accepted with `coef` (an empty text
    // when negative); the refusals collected.
    void alteraCoeficiente(double coef, QString* mostrado = nullptr)
    {
        TPaginaFronteiraML& p = fronteira();
        // The callback runs inside btnEditaNoClick in place of the dialog. The text is read before
        // it is changed, so `mostrado` holds what the page filled in.
        p.mostraDialogo = [&](TDialogoFronteiraTerraML& d) {
            if (mostrado)
                *mostrado = d.txtCoefAbsorcao->text();
            if (coef < 0)
                d.txtCoefAbsorcao->clear();
            else
                d.txtCoefAbsorcao->setValue(coef);
            try {
                return d.aoAceitar();
            } catch (const std::exception& e) {
                // A refusal is kept for the test and reported as a cancelled dialog. Without the
                // catch the exception would leave the callback and pass into the click handler.
                erros << QString::fromUtf8(e.what());
                return false;
            }
        };
        p.btnEditaNoClick();
    }
    // Refusals add up over all calls of alteraCoeficiente within a test.
    QStringList erros;
};

TEST_F(FronteiraBarreiraML, AllSegmentsWithoutAChoiceChangeEveryNodeOfTheModel)
{
    abre();
    TPaginaFronteiraML& p = fronteira();
    // The entry with CONID 0 stands for all segments, so no node is filtered out.
    ASSERT_TRUE(p.sqlContorno.Locate(QStringLiteral("CONID"), {0}));
    EXPECT_EQ(p.nosListados().size(), 12u);
    alteraCoeficiente(0.5);
    // Twelve nodes at 0.5 give 6.0; a node left out would lower the sum by 0.5.
    EXPECT_DOUBLE_EQ(soma(101), 6.0);
    EXPECT_DOUBLE_EQ(soma(102), 0.0) << "another model's rows stay";
}

TEST_F(FronteiraBarreiraML, NodesChosenOnTheMeshViewAreTheOnlyOnesChanged)
{
    abre();
    TPaginaFronteiraML& p = fronteira();
    p.sqlContorno.Locate(QStringLiteral("CONID"), {0});
    // Replaces picking nodes on the mesh view; true means that the selection was accepted.
    janela->servicos.selecionaNosFrontTerra = [](int, std::vector<int>& nos) {
        nos = {1, 2, 3};
        return true;
    };
    p.btnSelecionaNosClick();
    EXPECT_EQ(p.nosListados(), (std::vector<int>{1, 2, 3}));
    alteraCoeficiente(1.0);
    // Three nodes at 1.0, with the other nine still at 0. The next check makes sure that node 2 is
    // one of them.
    EXPECT_DOUBLE_EQ(soma(101), 3.0);
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT CTLABSORCAO FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=101 AND NONUMERO=2"))
            .toDouble(),
        1.0);
    // A selection that changes nothing keeps the list.
    janela->servicos.selecionaNosFrontTerra = [](int, std::vector<int>& nos) {
        nos = {9};
        return false;
    };
    // The service did write {9} into its list but returned false, so the page must ignore it and
    // keep the three nodes.
    p.btnSelecionaNosClick();
    EXPECT_EQ(p.nosListados().size(), 3u);
}

TEST_F(FronteiraBarreiraML, TheDialogShowsTheCoefficientOfASingleListedNode)
{
    exec(QStringLiteral("UPDATE CONDFRONTTERRALAGRANGEANO SET CTLABSORCAO=0.25 WHERE MTLID=101 AND NONUMERO=5"));
    abre();
    TPaginaFronteiraML& p = fronteira();
    p.defineFiltro(QSet<int>{5});
    QString mostrado;
    // A negative value makes the helper clear the field, so this call checks the shown coefficient
    // and the refusal of an empty one together.
    alteraCoeficiente(-1, &mostrado);
    EXPECT_EQ(mostrado, QStringLiteral("0.2500"));
    EXPECT_EQ(erros, QStringList{QStringLiteral("Especifique um valor para o coeficiente de absorção.")});
    // Node 5 keeps its 0.25 and the other nodes their 0, so the refused dialog wrote nothing.
    EXPECT_DOUBLE_EQ(soma(101), 0.25);
}

// The grid's popup copies the listed rows with the coordinates of the node
// in the "Nó" column, not of the number in "Ordem" (node 11 is eighth along
// the boundary; node 8 is an inner node at (20, 10)).
TEST_F(FronteiraBarreiraML, TheCopyWithCoordinatesLocatesTheNodeColumn)
{
    abre();
    TPaginaFronteiraML& p = fronteira();
    p.sqlContorno.Locate(QStringLiteral("CONID"), {0});
    p.defineFiltro(QSet<int>{11});
    QMenu* menu = p.grdFronteiraTerra->popupMenu();
    ASSERT_NE(menu, nullptr);
    // value(0) gives null for an empty menu instead of reading past its end, and the assertion
    // below then stops the test.
    QAction* item = menu->actions().value(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), QStringLiteral("popExportaComCoordMalha"));
    item->trigger();
    const QStringList linhas = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The header and the row of node 11 each end with a line break, so the split gives three
    // pieces, the last one empty.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith(QString::fromUtf8("Ordem\tNó\t"))) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("8\t11\t"))) << linhas[1].toStdString();
    // Node 11 lies at (0, 20). Looking up the 8 of the first column instead would give 20 and 10.
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("\t0.00000000\t20.00000000\t7.50\t0.00"))) << linhas[1].toStdString();
}

TEST_F(FronteiraBarreiraML, TheNodeSearchLooksOnlyAtTheListedNodes)
{
    abre();
    TPaginaFronteiraML& p = fronteira();
    p.sqlContorno.Locate(QStringLiteral("CONID"), {0});
    // Node 7 is not among the listed land nodes, so the search must answer with the message.
    p.txtBuscaNo->setValue(7);
    p.btnBuscaNoClick();
    EXPECT_EQ(caixas.textos, QStringList{QStringLiteral("O nó especificado não faz parte da fronteira de terra.")});
    p.txtBuscaNo->setValue(15);
    p.btnBuscaNoClick();
    // Still one message, the one for node 7: finding node 15 only moves the current row.
    EXPECT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(p.sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).AsInteger(), 15);
}

TEST_F(FronteiraBarreiraML, ARedrawnBarrierKeepsOnlyItsNewPoints)
{
    abre();
    TPaginaBarreiraML& p = *janela->paginaDe<TPaginaBarreiraML>();
    ASSERT_TRUE(p.sqlBarreira.Locate(QStringLiteral("BARID"), {1}));
    std::vector<TBarreiraDesenho> recebidas;
    janela->servicos.criaBarreira = [&](int, std::vector<TBarreiraDesenho>& b) {
        // The list is copied before the loop changes it, so the checks below see what the page
        // sent and not the new drawing.
        recebidas = b;
        // The page marks the barrier being edited, here barrier 1, and only that one gets new
        // points. Barrier 2 goes back as it came.
        for (auto& x : b)
            if (x.editou)
                x.pontos = {{10, 1}, {20, 2}, {30, 3}};
    };
    p.btnDesenhaBarreiraClick();
    ASSERT_EQ(recebidas.size(), 2u);
    EXPECT_EQ(recebidas[0].pontos.size(), 4u);
    EXPECT_EQ(std::count_if(recebidas.begin(), recebidas.end(), [](const auto& b) { return b.editou; }), 1);
    // Three new points replace four old ones. Overwriting by order alone would leave the old
    // fourth point behind.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PONTOSDABARREIRA WHERE BARID=1")).toInt(), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(PTBORDEM) FROM (SELECT PTBORDEM FROM PONTOSDABARREIRA WHERE "
                                   "BARID=1 ORDER BY PTBORDEM)"))
                  .toString(),
              QStringLiteral("1,2,3"));
    // The old third point had X 3, so 30 shows that the row holds the new drawing.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT PTBCOORDENADAX FROM PONTOSDABARREIRA WHERE BARID=1 AND PTBORDEM=3")).toDouble(),
        30.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PONTOSDABARREIRA WHERE BARID=2")).toInt(), 4);
}

TEST_F(FronteiraBarreiraML, ANewBoomAndThePositionButtons)
{
    abre();
    TPaginaContencaoML& p = *janela->paginaDe<TPaginaContencaoML>();
    // Without a boom there is nothing to remove and nothing a position could belong to.
    for (TBitBtnZv* b : {p.btnInserePosicao, p.btnImportaPosicao, p.btnRemovePosicao, p.btnRemoveContencao})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The click leaves the new boom in edit with its default values. It is stored only by the
    // Post() below, after the equipment has been filled in.
    p.btnInsereContencaoClick();
    auto& c = p.sqlContencao;
    EXPECT_EQ(c.FieldByName(QStringLiteral("CTTVOLUMESATURACAO")).AsFloat(), 40.0);
    EXPECT_EQ(c.FieldByName(QStringLiteral("CTTTEMPOPARADA")).AsFloat(), 3.0);
    EXPECT_EQ(c.FieldByName(QStringLiteral("CTTESPMEIASATURACAO")).AsFloat(), 1.0);
    EXPECT_EQ(c.FieldByName(QStringLiteral("CTTVAZAOMAXIMA")).AsFloat(), 0.0033);
    c.FieldByName(QStringLiteral("CTTEQUIPAMENTO")).setValue(QStringLiteral("barreira"));
    c.Post();
    EXPECT_TRUE(p.btnInserePosicao->isEnabled());
    // The stored boom can now receive positions but has none yet, so there is still nothing to
    // remove.
    EXPECT_FALSE(p.btnRemovePosicao->isEnabled());
}

} // namespace
} // namespace drifttest
