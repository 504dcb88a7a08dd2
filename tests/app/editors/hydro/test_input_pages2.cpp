// The structures, absorption and viscosity pages in the window: defaults,
// presentation, the mesh view through stand-ins, invalidation rules.
#include "DatabaseError.h"
#include "EntradasFixture.h"
#include "MessageDlg.h"
#include "PaginaAbsorcao.h"
#include "PaginaEstruturas.h"
#include "PaginaViscosidade.h"
#include "TEstruturasFlutuantes.h"
#include "TfrmModeloHidrodinamico.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QTableView>

namespace {

// Drives the structures, absorption and viscosity pages inside a real TfrmModeloHidrodinamico and
// checks both the widgets and the database rows behind them. A test seeds rows with exec where it
// needs them, opens the window with mostra, takes its page through paginaDe and calls the click
// handlers directly. Mesh selection goes through callbacks put into VistaMalhaFalsa. Edits that
// invalidate a run turn the state read by estado to "NT", so a test that has to see this happen
// again calls verificado first.
class InputPages2 : public hydrotest::PaginasProject {};

TEST_F(InputPages2, FixedStructureHidesTheMovementAndSwitchesTheVertexColumn)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaEstruturas>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->btnRemoveEstrutura->S()->AccessLevel(), alReadOnly);
    p->btnInsereEstruturaSuperficieClick();
    TADOQueryZv& s = p->sqlEstruturaSuperficie;
    EXPECT_EQ(s.FieldValues(QStringLiteral("ESUTIPO")).toInt(), 0);
    EXPECT_EQ(s.FieldValues(QStringLiteral("ESUTIPODISTRIBUICAO")).toInt(), 0);
    // The refused Post leaves the record being inserted, which is why the name can be filled in
    // below and the same record posted again. FAIL returns from the test if no exception comes.
    try {
        s.Post();
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O nome da estrutura é de preechimento obrigatório."));
    }
    poe(s, "ESUNOME", QStringLiteral("balsa"));
    poe(s, "ESUTIPODISTRIBUICAO", 2);
    s.Post();
    // isHidden reports an explicit hide of the group itself; isVisible would also be false when
    // the page is merely not the current tab.
    EXPECT_FALSE(p->grpMovimento->isHidden());
    EXPECT_EQ(p->grdGeomEstrutSup->dataModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Calado"));
    s.Edit();
    // Just the type changes here and the distribution stays 2, so the hidden group and the new
    // column title both follow from the type.
    poe(s, "ESUTIPO", 1); // "Fixa"
    s.Post();
    EXPECT_TRUE(p->grpMovimento->isHidden());
    EXPECT_EQ(p->grdGeomEstrutSup->dataModel()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Cota de Base"));
    // The dashes of the movement and interval cells.
    QStyleOptionViewItem o;
    const QModelIndex i = p->grdEstruturaSuperficie->model()->index(0, 2);
    EXPECT_EQ(p->grdEstruturaSuperficie->itemDelegateForColumn(2)->createEditor(nullptr, o, i), nullptr);
    w.close();
}

TEST_F(InputPages2, MovementStepsTypedInTheGridInvalidateAndRemoveRenumbers)
{
    exec(
        QStringLiteral("INSERT INTO ESTRUTURASUPERFICIE (ESUID, MDHID, ESUTIPO, ESUTIPODISTRIBUICAO, ESUNOME, "
                       "ESUINTERVALOTEMPO) VALUES (5, 12, 0, 2, 'balsa', 60)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaEstruturas>();
    for (int k = 0; k < 3; ++k) {
        p->btnIncluiMovimentoEstruturaClick();
        // Directions 10, 20 and 30 mark the steps, so the rows can still be told apart once their
        // numbers change.
        poe(p->sqlMovimentoEstSup, "MESDIRECAO", 10 * (k + 1));
        p->sqlMovimentoEstSup.Post();
    }
    EXPECT_EQ(estado(), QStringLiteral("NT"));
    ASSERT_EQ(p->sqlMovimentoEstSup.RecordCount(), 3);
    p->sqlMovimentoEstSup.setRecNo(3);
    // Step n lies n − 1 intervals after the first, which stands at 100.
    EXPECT_EQ(p->sqlMovimentoEstSup.FieldValues(QStringLiteral("TEMPO")).toDouble(), 220); // 2 × 60 + 100
    // The inserts already left "NT"; without this reset the last check would pass even if the
    // removal invalidated nothing.
    verificado();
    // The removal acts on the current row. Dropping step 1 moves the old steps 2 and 3 to 1 and 2,
    // while their directions 20 and 30 stay with them.
    p->sqlMovimentoEstSup.setRecNo(1);
    p->btnRemoveMovimentoEstSupClick();
    EXPECT_EQ(linhas(QStringLiteral("SELECT MESPASSOTEMPO, MESDIRECAO FROM MOVIMENTOESTRUTSUPERFICIE ORDER BY 1")),
              (QStringList{"1|20", "2|30"}));
    EXPECT_EQ(estado(), QStringLiteral("NT"));
    w.close();
}

TEST_F(InputPages2, StructureEditorRoundTripThroughSave)
{
    exec(
        QStringLiteral("INSERT INTO ESTRUTURASUPERFICIE (ESUID, MDHID, ESUTIPO, ESUTIPODISTRIBUICAO, ESUNOME) "
                       "VALUES (5, 12, 0, 1, 'balsa')"));
    exec(
        QStringLiteral("INSERT INTO GEOMETRIAESTRUTURASUP (ESUID, GESPOSICAO, GESXINICIAL, GESYINICIAL, GESCALADO) "
                       "VALUES (5,1,0,0,1),(5,2,10,0,1),(5,3,10,10,1)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaEstruturas>();
    int malha = 0;
    // Installed before the click, because the handler calls it in the middle of its work. It plays
    // the user editing the outline and hands the result back through the list reference.
    hydrotest::VistaMalhaFalsa::instala()->estruturas = [&](int malid, TEstruturasFlutuantes& l) {
        malha = malid;
        TEstruturaFlutuante e = l.GetItems(0);
        ASSERT_TRUE(e.editou);
        e.Poligono.erase(e.Poligono.begin()); // the user drops the first vertex
        l.SetItems(0, e);
    };
    p->btnSelecionaNosFundoClick();
    EXPECT_EQ(malha, 1);
    // The vertices at x 0, 10 and 10 lose the first. The two left are saved as positions 1 and 2,
    // with no gap where the old position 1 was.
    EXPECT_EQ(linhas(QStringLiteral("SELECT GESPOSICAO, GESXINICIAL FROM GEOMETRIAESTRUTURASUP ORDER BY 1")),
              (QStringList{"1|10", "2|10"}));
    EXPECT_EQ(p->sqlGeomEstrutSup.RecordCount(), 2);
    w.close();
}

TEST_F(InputPages2, NewAbsorptionGroupAndItsPresentation)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaAbsorcao>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->btnRemoveGrupoAbsorcao->S()->AccessLevel(), alDenied);
    p->dlgInsereGrupoClick();
    TADOQueryZv& g = p->sqlGrupoAbsorcao;
    EXPECT_EQ(g.FieldValues(QStringLiteral("GABTIPOABSORCAO")).toString(), QStringLiteral("1"));
    EXPECT_EQ(g.FieldValues(QStringLiteral("GABVALORABSORVIDO")).toInt(), 3);
    EXPECT_EQ(g.FieldValues(QStringLiteral("GABTITULO")).toString(), QStringLiteral("1"));
    poe(g, "GABVALORABSORVIDO", 0);
    EXPECT_THROW(g.Post(), corvane::ComponentError);
    poe(g, "GABVALORABSORVIDO", 1); // level only: the velocity rows go
    poe(g, "GABTIPOABSORCAO", QStringLiteral("0"));
    g.Post();
    EXPECT_EQ(p->bokAbsorcao->currentWidget(), p->tabGrupoConstanteTodasSubst);
    EXPECT_TRUE(p->grdValoresPermanentes->isRowHidden(2));
    EXPECT_FALSE(p->grdValoresPermanentes->isRowHidden(1));
    EXPECT_EQ(p->txtVelXAbsorvida->S()->AccessLevel(), alReadOnly);
    EXPECT_EQ(p->btnRemoveGrupoAbsorcao->S()->AccessLevel(), alFull);
    // A node typed by hand: 0.5 by default; a node value edit invalidates.
    verificado();
    p->btnInsereNoAbsorcaoClick();
    EXPECT_EQ(p->sqlNosAbsorcao.FieldValues(QStringLiteral("NGACOEFICIENTE")).toDouble(), 0.5);
    poe(p->sqlNosAbsorcao, "NGANO", 7);
    p->sqlNosAbsorcao.Post();
    EXPECT_EQ(estado(), QStringLiteral("NT"));
    w.close();
}

TEST_F(InputPages2, DrawnSelectionAndAutomaticNodesThroughStandIns)
{
    exec(
        QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO) "
                       "VALUES (1, 12, 'Norte', '1', 3), (2, 12, 'Sul', '1', 3)"));
    exec(
        QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE, MDHID) VALUES "
                       "(1, 1, 0.5, 12), (1, 2, 0.5, 12), (2, 12, 0.5, 12), (2, 15, 0.5, 12)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaAbsorcao>();
    // The handlers work on the current group, so the cursor has to be on "Norte" first.
    ASSERT_TRUE(p->sqlGrupoAbsorcao.Locate(QStringLiteral("GABID"), {1}));
    TIntArray outrosVistos;
    // sel carries the new choice back and mudou tells the page to apply it. The choice drops node
    // 2 of this group and claims both nodes of "Sul".
    hydrotest::VistaMalhaFalsa::instala()->nos = [&](int, int, const TIntArray& outros, TIntArray& sel, bool& mudou) {
        outrosVistos = outros;
        sel = {1, 12, 15};
        mudou = true;
    };
    p->btnSelecionaNosAbsorcaoClick();
    EXPECT_EQ(outrosVistos, (TIntArray{12, 15}));
    EXPECT_TRUE(
        caixas.contains(QStringLiteral("Os nós 12, 15 não foram inseridos pois já fazem parte de outro grupo. Deseja "
                                       "que eles mudem para este grupo?")));
    // Node 2 is gone, node 1 stays, and 12 and 15 have moved here because the question was
    // answered with yes.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO WHERE GABID=1 ORDER BY 1")),
              (QStringList{"1", "12", "15"}));
    EXPECT_EQ(p->sqlNosAbsorcao.RecordCount(), 3);
    // Automatic choice on the loaded mesh: a rectangle 100 × 50 at the origin.
    // The rectangle 100 × 50 of group "Norte".
    class Retangulo : public TDialogosAbsorcao {
    public:
        bool retangulo(const QString& titulo, TRetanguloAbsorcao& r) override
        {
            EXPECT_EQ(titulo, QStringLiteral("Norte"));
            r.comprimento = 100;
            r.largura = 50;
            return true;
        }
    };
    p->dialogos = std::make_shared<Retangulo>();
    p->btnAutoNosClick(); // "Yes": the old nodes go first
    // Node 1 held 0.5 before, so the 1 shows that its old row was replaced. The next two match 1 −
    // 0.2² = 0.96 and 1 − 0.4² = 0.84, a squared fall-off away from node 1.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NGANO, NGACOEFICIENTE FROM NOSGRUPOABSORCAO WHERE GABID=1 AND NGANO<=3 "
                                    "ORDER BY 1")),
              (QStringList{"1|1", "2|0.96", "3|0.84"}));
    w.close();
}

TEST_F(InputPages2, ViscosityDialogOnTheFilteredRowsAndRegionSelection)
{
    exec(
        QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, VISVISCOSIDADE) VALUES "
                       "(12,1,3,0.1),(12,1,7,0.2),(12,1,9,0.3)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaViscosidade>();
    ASSERT_NE(p, nullptr);
    // Element 9 stays outside the filter and serves as the control for the bulk change below.
    p->filtraElementos(std::vector<int>{3, 7});
    EXPECT_EQ(p->sqlViscosidade.RecordCount(), 2);
    p->pedeValor = [](double& v) {
        v = 0.004;
        return true;
    };
    p->BitBtnZv1Click();
    EXPECT_EQ(linhas(QStringLiteral("SELECT ELENUMERO, VISVISCOSIDADE FROM VISCOSIDADEMH ORDER BY 1")),
              (QStringList{"3|0.004", "7|0.004", "9|0.3"}));
    EXPECT_EQ(estado(), QStringLiteral("VE")); // the dialog leaves the run state
    TIntArray inicio;
    hydrotest::VistaMalhaFalsa::instala()->elementos = [&](int, TIntArray& sel, bool& mudou) {
        // The incoming selection is copied before it is overwritten, to check that the page opens
        // with the filtered elements.
        inicio = sel;
        sel = {3, 7, 10, 11};
        mudou = true;
    };
    p->btnSelecionaRegiaoClick();
    EXPECT_EQ(inicio, (TIntArray{3, 7}));
    EXPECT_EQ(p->sqlViscosidade.RecordCount(), 4); // the grid shows exactly the selection
    // The added elements start at 1e-06, not at the 0.004 given to the others before.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ELENUMERO, VISVISCOSIDADE FROM VISCOSIDADEMH WHERE ELENUMERO>9")),
              (QStringList{"10|1e-06", "11|1e-06"}));
    // A duplicate typed in the grid is refused plainly.
    p->btnInsereViscosidadeClick();
    poe(p->sqlViscosidade, "ELENUMERO", 3);
    // The reason is shown in a message box, so this exception only ends the Post, unlike the
    // ComponentError that carries its text on the structures page.
    EXPECT_THROW(p->sqlViscosidade.Post(), corvane::EAbort);
    EXPECT_TRUE(caixas.contains(QStringLiteral("Já existe um valor no elemento especificado.")));
    p->sqlViscosidade.Cancel();
    w.close();
}

} // namespace
