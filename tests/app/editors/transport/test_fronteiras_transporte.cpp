// The boundary conditions by substance: the columns and letter each tab
// selects, the bulk edits of land and open nodes, the node search and the
// step-numbered series rows.
#include "TransporteFixture.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "FronteirasTransporte.h"
#include "GridZv.h"
#include "LinhasIniciaisTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "TdlgFronteiraTransporte.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <stdexcept>

using namespace transptest;

namespace {

// Starts each test with the boundary rows of model 21 in place. Concentrations equal to the node
// numbers make every land row recognisable, so a test can see from the values alone which rows an
// edit touched.
class FronteirasTransporte : public Transporte {
protected:
    void SetUp() override
    {
        Transporte::SetUp();
        // The arguments are kind 2, model 21 and mesh 1. The rows must exist before the UPDATE
        // below, which would otherwise match nothing and leave the tests without their starting
        // values.
        CriaLinhasIniciais(conn(), 2, 21, 1);
        ExecutaSql(conn(), QStringLiteral("UPDATE CONDFRONTTERRAEULERIANO SET CFECONCOD = NONUMERO, "
                                          "CFETIPONOOD = 1 WHERE MT2ID = 21"));
    }
    // Joins the first field of each row with spaces. Queries that need several columns glue them
    // together with "||" in the SQL, and those that can return several rows need an ORDER BY for a
    // stable text.
    QString coluna(const char* sql)
    {
        QStringList l;
        TADOQueryZv q(&conn(), QString::fromLatin1(sql));
        for (q.Open(); !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(QLatin1Char(' '));
    }
};

TEST_F(FronteirasTransporte, EachTabBindsTheColumnsOfItsSubstance)
{
    // One case is a kind and a tab with the land value, land type, open value and flux mode
    // columns they should select, plus the substance letter. The last two cases, kind 0 on tab 3
    // and kind 20 on tab 0, both give the generic columns and letter E.
    struct Caso {
        int tipo, aba;
        const char *terra, *tipoTerra, *aberta, *modo;
        char letra;
    };
    for (const Caso& c : {
             Caso{2, 2, "CFECONCOD", "CFETIPONOOD", "CFACONCOD", "MT2MODODEFLUXOOD", 'O'},
             Caso{2, 11, "CFECONCDBO", "CFETIPONODBO", "CFACONCDBO", "MT2MODODEFLUXODBO", 'D'},
             Caso{1, 6, "CFECONCNITORG", "CFETIPONONITORG", "CFACONCNITORG", "MT2MODODEFLUXONITROGENIO", 'G'},
             Caso{1, 10, "CFECONCZOOPLANCTON", "CFETIPONOZOOPLANCTON", "CFACONCZOOPLANCTON",
                  "MT2MODODEFLUXOZOOPLANCTON", 'Z'},
             Caso{0, 3, "CFECONCENTRACAO", "CFETIPONO", "CFACONCENTRACAO", "MT2MODODEFLUXO", 'E'},
             Caso{20, 0, "CFECONCENTRACAO", "CFETIPONO", "CFACONCENTRACAO", "MT2MODODEFLUXO", 'E'},
         }) {
        // Adds kind and tab to a failure message, since all the cases share the same assertion
        // lines.
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.aba);
        const TTipoSubstancia s = SubstanciaFronteira(c.tipo, c.aba);
        const TColunasFronteira& k = ColunasFronteira(s);
        // The column names are C strings, so the comparison must be by content; EXPECT_EQ would
        // compare the pointers.
        EXPECT_STREQ(k.valorTerra, c.terra);
        EXPECT_STREQ(k.tipoTerra, c.tipoTerra);
        EXPECT_STREQ(k.valorAberta, c.aberta);
        EXPECT_STREQ(k.modoTerra, c.modo);
        EXPECT_EQ(LetraSubstancia(s), QLatin1Char(c.letra));
    }
}

TEST_F(FronteirasTransporte, LandEditWritesOnlyWhatIsGiven)
{
    const TColunasFronteira& od = ColunasFronteira(TTipoSubstancia::OD);
    TAlteracaoTerra so;
    // The fields of the edit are optional, and an empty one means "leave as it is". Here only the
    // transition time is given.
    so.transicao = 3600;
    // Contour 0 stands for all contours, and the result counts the 12 land rows of the model. The
    // checks after it show type 1 unchanged and the concentrations still adding up to 96, the sum
    // of the land node numbers set at the start.
    EXPECT_EQ(AlteraNosTerra(conn(), 21, 1, 0, so, od), 12);
    EXPECT_EQ(coluna("SELECT DISTINCT CFETEMPOTRANSICAO || '/' || CFETIPONOOD FROM CONDFRONTTERRAEULERIANO WHERE "
                     "MT2ID = 21"),
              QStringLiteral("3600.0/1"));
    EXPECT_EQ(coluna("SELECT SUM(CFECONCOD) FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21"), QStringLiteral("96"));
    // Nothing given changes nothing.
    EXPECT_EQ(AlteraNosTerra(conn(), 21, 1, 0, {}, od), 0);
    // The nodes a filter leaves, one statement each; other contours untouched.
    TAlteracaoTerra tudo{2.5, 10.0, 3};
    const std::vector<int> nos = {1, 6};
    // The node list narrows the edit within contour 1, so two rows change. Node 2 is read back as
    // a control: it keeps concentration 2, type 1 and the 3600 from the first edit, while 1 and 6
    // take value 2.5, type 3 and transition 10.
    EXPECT_EQ(AlteraNosTerra(conn(), 21, 1, 1, tudo, od, &nos), 2);
    EXPECT_EQ(coluna("SELECT NONUMERO || ':' || CFECONCOD || ':' || CFETIPONOOD || ':' || CFETEMPOTRANSICAO FROM "
                     "CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND NONUMERO IN (1, 2, 6) ORDER BY NONUMERO"),
              QStringLiteral("1:2.5:3:10.0 2:2.0:1:3600.0 6:2.5:3:10.0"));
    // No row belongs to contour 7, so the result is 0 and not an error.
    EXPECT_EQ(AlteraNosTerra(conn(), 21, 1, 7, tudo, od), 0);
    // The open boundary: value and period.
    TAlteracaoAberta ab;
    ab.valor = 8.0;
    // Three open rows get the value 8. The period was not given, so it stays at 0.
    EXPECT_EQ(AlteraNosAberta(conn(), 21, 1, 0, ab, od), 3);
    EXPECT_EQ(coluna("SELECT DISTINCT CFACONCOD || '/' || CFAPERIODO FROM CONDFRONTABERTAEULERIANO WHERE MT2ID = 21"),
              QStringLiteral("8.0/0.0"));
}

TEST_F(FronteirasTransporte, NodeSearchFindsTheContourOfBoundaryNodesOnly)
{
    // The flag picks the side: false searches the land nodes, true the open ones. An empty result
    // means that the node is not on that side, so node 1 is found as land but not as open, and
    // node 8 is not found on land.
    EXPECT_EQ(ContornoDoNo(conn(), false, 21, 1), std::optional<int>(1));
    EXPECT_EQ(ContornoDoNo(conn(), true, 21, 5), std::optional<int>(1));
    EXPECT_FALSE(ContornoDoNo(conn(), false, 21, 8).has_value());
    EXPECT_FALSE(ContornoDoNo(conn(), true, 21, 1).has_value());
}

TEST_F(FronteirasTransporte, SeriesStepsAreNumberedAndRenumberedPerNodeAndSubstance)
{
    for (int passo = 1; passo <= 4; ++passo) {
        // The next step is asked for before each insert and must be one above the highest of this
        // node and letter, starting at 1 on an empty series. Rows of node 10 and of letter D grow
        // alongside and must not influence it.
        EXPECT_EQ(ProximoPassoSerie(conn(), true, 21, 5, QLatin1Char('O')), passo);
        // One bound value fills both the step and the flux, so a row's flux records the step it
        // was created with, which the renumbering leaves alone.
        ExecutaSql(conn(),
                   QStringLiteral("INSERT INTO FLUXOVARIAVELFRONTABERTAMT (MT2ID, NONUMERO, MALID, FVAFLUXO, "
                                  "FVAPASSOTEMPO, FVATIPOSUBST) VALUES (21, 5, 1, :P, :P, 'O'), (21, 10, 1, :P, :P, "
                                  "'O'), (21, 5, 1, :P, :P, 'D')"),
                   {{QStringLiteral("P"), passo}});
    }
    // Removing step 2 closes the gap: old steps 3 and 4 become 2 and 3 and keep fluxes 3 and 4.
    RemovePassoSerieFronteira(true, 21, 5, QLatin1Char('O'), 2);
    EXPECT_EQ(coluna("SELECT FVAPASSOTEMPO || '=' || FVAFLUXO FROM FLUXOVARIAVELFRONTABERTAMT WHERE NONUMERO = 5 "
                     "AND FVATIPOSUBST = 'O' ORDER BY FVAPASSOTEMPO"),
              QStringLiteral("1=1.0 2=3.0 3=4.0"));
    // The two rows still at step 4 are node 10 with letter O and node 5 with letter D, which shows
    // that the renumbering stays within one node and one letter.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM FLUXOVARIAVELFRONTABERTAMT WHERE FVAPASSOTEMPO = 4"), QStringLiteral("2"));
    // The series is back to three steps, so the next one is 4 again. The land series of node 1 has
    // no rows and starts at 1.
    EXPECT_EQ(ProximoPassoSerie(conn(), true, 21, 5, QLatin1Char('O')), 4);
    EXPECT_EQ(ProximoPassoSerie(conn(), false, 21, 1, QLatin1Char('O')), 1);
}

} // namespace

namespace {

// Adds access to the page inside an open window. Its helpers read the window pointer, so a test
// has to call janela() first, and vaiPara() to stand on the model it wants to work with.
class PaginaFronteiras : public FronteirasTransporte {
protected:
    TPaginaFronteirasTransporte& pagina()
    {
        // The page is looked up on each call, so nothing stale is kept when a test closes one
        // window and opens another. A missing page throws because GoogleTest's fatal assertions
        // cannot be used in a function that returns a value.
        auto* p = PaginaDaLista<TPaginaFronteirasTransporte>(w->paginas());
        if (!p)
            throw std::logic_error("no boundary page");
        return *p;
    }
    QStringList campos(const char* grade)
    {
        QStringList l;
        // The grid is found by object name and used at once, so the name has to exist in the open
        // window. The columns are read at call time and therefore reflect the tab selected at that
        // moment.
        for (const TGridColumn& c : w->findChild<TGridZv*>(QString::fromLatin1(grade))->Columns())
            l << c.FieldName;
        return l;
    }
};

TEST_F(PaginaFronteiras, TabSwitchBindsTheSubstanceColumnsAndSeriesLetter)
{
    // The two substances get opposite modes on each side: DBO has 1 on land and 0 on the open
    // boundary, oxygen has 0 and 1. Both series panels must then flip when the tab changes, and a
    // panel left over from the other tab is noticed.
    ExecutaSql(conn(), QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2MODODEFLUXODBO = '1', MT2MODODEFLUXOOD = '0', "
                                      "MT2MODOFLUXODBOFTABERTA = '0', MT2MODOFLUXOODFTABERTA = '1' WHERE MT2ID = 21"));
    janela(2);
    vaiPara(21);
    pagina().abas()->setCurrentIndex(3);
    EXPECT_TRUE(campos("grdFronteiraTerra").contains(QStringLiteral("CFECONCDBO")));
    EXPECT_TRUE(campos("grdFronteiraTerra").contains(QStringLiteral("CFETIPONODBO")));
    EXPECT_TRUE(campos("grdFronteiraAberta").contains(QStringLiteral("CFACONCDBO")));
    // A step of the current land node carries the tab's letter and the next number.
    auto& serie = w->dados().sqlConcVariavelTempo;
    // Two steps are posted one after the other, since the second number depends on the first being
    // stored. The argument false selects the land series; the page fills in letter and number,
    // which gives D1 and D2.
    for (int i = 0; i < 2; ++i) {
        pagina().InserePasso(false);
        serie.Post();
    }
    EXPECT_EQ(coluna("SELECT CFTTIPOCONC || CFTPASSOTEMPO FROM CONCENTRACAOFRONTTERRA WHERE MT2ID = 21 ORDER BY "
                     "CFTPASSOTEMPO"),
              QStringLiteral("D1 D2"));
    EXPECT_EQ(serie.RecordCount(), 2);
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false when a
    // parent is not shown, for example on a sheet that is not current.
    EXPECT_FALSE(pagina().pnlConcentracao->isHidden());
    EXPECT_TRUE(pagina().pnlConcentracaoFA->isHidden());
    pagina().abas()->setCurrentIndex(2);
    EXPECT_TRUE(campos("grdFronteiraTerra").contains(QStringLiteral("CFECONCOD")));
    // The two steps belong to letter D, so the same node has an empty series under oxygen.
    EXPECT_EQ(serie.RecordCount(), 0);
    // Each substance shows its own flux modes and the series panels they open.
    EXPECT_EQ(pagina().rgrMododeFluxoFT->ItemIndex(), 0);
    EXPECT_TRUE(pagina().pnlConcentracao->isHidden());
    EXPECT_FALSE(pagina().pnlConcentracaoFA->isHidden());
}

TEST_F(PaginaFronteiras, KindZeroUsesTheGenericLetter)
{
    // The fixture prepares rows for model 21 alone; model 23, of kind 0, needs its own before the
    // window opens.
    CriaLinhasIniciais(conn(), 0, 23, 1);
    janela(0);
    vaiPara(23);
    // The change handler is called directly because this test selects no tab. It must bind the
    // generic columns and the letter E, which the step inserted below then carries.
    pagina().tbcFronteiraChange();
    EXPECT_TRUE(campos("grdFronteiraTerra").contains(QStringLiteral("CFECONCENTRACAO")));
    pagina().InserePasso(true);
    w->dados().sqlFAbertaVariavelTempo.Post();
    EXPECT_EQ(coluna("SELECT FVATIPOSUBST || FVAPASSOTEMPO FROM FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID = 23"),
              QStringLiteral("E1"));
}

TEST_F(PaginaFronteiras, NodeSearchAndTheLandEditDialog)
{
    janela(2);
    vaiPara(21);
    pagina().abas()->setCurrentIndex(2);
    pagina().BuscaNo(false, 8);
    // The count is asserted before the first message is read. The second message is read with
    // value(1), which gives an empty string when it is missing, so that failure shows up as a
    // plain mismatch.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], QStringLiteral("O nó 8 não faz parte da fronteira de terra."));
    pagina().BuscaNo(true, 1);
    EXPECT_EQ(mensagens.value(1), QStringLiteral("O nó 1 não faz parte da fronteira aberta."));
    // Node 11 is a land node, so the search moves the current row there without a further message.
    // The last check of this test relies on that position.
    pagina().BuscaNo(false, 11);
    EXPECT_EQ(w->dados().sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).AsInteger(), 11);
    QStringList recusas;
    // Plays the user inside the dialog. Accepting with every field empty is refused and leaves the
    // result at Rejected; once a transition time is entered, the same call goes through and the
    // page applies the edit.
    pagina().executaDialogo = [&recusas](TdlgAlteraFronteira& d) {
        d.recusa = [&recusas](const QString& t) { recusas << t; };
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        d.txtTransicao->setText(QStringLiteral("3600"));
        d.accept();
        return d.result() == QDialog::Accepted;
    };
    pagina().EditaNos(false);
    EXPECT_EQ(recusas, QStringList{QStringLiteral("Especifique um fluxo ou valor, ou tempo de transição ou um tipo "
                                                  "de nó.")});
    // DISTINCT returns a single row, so all land nodes of the model have the new transition time
    // and none lost its type 1.
    EXPECT_EQ(coluna("SELECT DISTINCT CFETEMPOTRANSICAO || '/' || CFETIPONOOD FROM CONDFRONTTERRAEULERIANO WHERE "
                     "MT2ID = 21"),
              QStringLiteral("3600.0/1"));
    // The edit touched all the land rows, yet the grid is still on node 11, the node found before
    // it.
    EXPECT_EQ(w->dados().sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).AsInteger(), 11);
}

} // namespace

namespace {

TEST_F(PaginaFronteiras, EachSideShowsTheIntervalOfTheTabsSubstanceAndTheWeightBesideItsItem)
{
    // Each case names the kind, the model, the tab and the one interval field expected on the land
    // and on the open sheet.
    const struct {
        int tipo, id, aba;
        const char *terra, *aberta;
    } casos[] = {
        {0, 23, 0, "MT2INTTEMPOCONCFRONTTERRA", "MT2INTTEMPOFLUXOFTABERTA"},
        {2, 21, 1, "MT2INTTEMPOCONCTEMP", "MT2INTTEMPOFLUXOTEMPFTABERTA"},
        {2, 21, 2, "MT2INTTEMPOCONCOD", "MT2INTTEMPOFLUXOODFTABERTA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " tab " << c.aba);
        janela(c.tipo, c.tipo == 0);
        vaiPara(c.id);
        if (c.tipo != 0)
            pagina().abas()->setCurrentIndex(c.aba);
        for (const auto& [folha, campo] :
             {std::pair{"tabFronteiraTerra", c.terra}, std::pair{"tabFronteiraAberta", c.aberta}}) {
            // The sheet is searched at any depth and filtered by the common prefix of the interval
            // fields. Comparing the whole list, and not just looking for the field, also catches
            // an interval of another substance left behind on the sheet.
            const QList<TDBEditZv*> intervalos = w->abas.aba(QString::fromLatin1(folha))->findChildren<TDBEditZv*>();
            QStringList campos;
            for (TDBEditZv* e : intervalos)
                if (e->DataField().startsWith(QLatin1String("MT2INTTEMPO")))
                    campos << e->DataField();
            EXPECT_EQ(campos, QStringList{QString::fromLatin1(campo)}) << folha;
        }
        // The window is closed before the next case opens one for another kind.
        w->close();
    }
    // The vertex weight stands in the group, beside the item that names it.
    janela(2);
    auto* peso = w->findChild<TDBEditZv*>(QStringLiteral("txtPesoPonderacao"));
    ASSERT_NE(peso, nullptr);
    // The parent's name is checked because the position matters here: the box has to sit inside
    // the group, not elsewhere on the sheet with the right field.
    EXPECT_EQ(peso->parentWidget()->objectName(), QStringLiteral("rgrModoDosVertices"));
    EXPECT_EQ(peso->DataField(), QStringLiteral("MT2PESOPONDERACAO"));
}

TEST_F(PaginaFronteiras, TheEditDialogsRefuseTextsThatAreNoNumberAndANegativeLateralFlux)
{
    // Item 0 of the type group is "Não Altera", so an item's index is one above the node type:
    // item 3 is type 2, the lateral flux. That is why -2 is refused with item 3 but accepted with
    // items 1 and 4. A decimal comma, as in "-2,5", counts as a number.
    const struct {
        bool aberta;
        const char *valor, *transicao;
        int tipo;           // the item of "Tipo do Nó" (0 "Não Altera")
        const char* recusa; // none: accepted
    } casos[] = {
        {false, "abc", "", 0, "O valor \"abc\" não é um número."},
        {false, "1", "1h", 0, "O valor \"1h\" não é um número."},
        {true, "x", "", 0, "O valor \"x\" não é um número."},
        {false, "-2", "", 3,
         "O fluxo de um nó do tipo 2 - Prescrição do Fluxo Normal Tipo Fonte Lateral não pode "
         "ser negativo."},
        {false, "-2", "", 1, nullptr},
        {false, "-2,5", "", 4, nullptr},
        {false, "2", "", 3, nullptr},
        {true, "-1", "60", 0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " " << c.transicao << " " << c.tipo);
        TdlgAlteraFronteira d(c.aberta);
        QStringList recusas;
        d.recusa = [&recusas](const QString& t) { recusas << t; };
        d.txtValor->setText(QString::fromUtf8(c.valor));
        d.txtTransicao->setText(QString::fromUtf8(c.transicao));
        // A node type is chosen for land only; the open cases leave the group alone.
        if (!c.aberta)
            d.rgrTipoNo[size_t(c.tipo)]->setChecked(true);
        d.accept();
        // A null text in the case means acceptance, so one pair of checks covers both outcomes,
        // and an accepted dialog must also have given no refusal.
        EXPECT_EQ(d.result(), c.recusa ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(recusas, c.recusa ? QStringList{QString::fromUtf8(c.recusa)} : QStringList());
    }
}

TEST_F(PaginaFronteiras, TheContourListNarrowsTheGridsTheSearchAndTheEdits)
{
    // Two contours: the top row of nodes (11 to 15) on its own.
    exec(QStringLiteral("UPDATE CONTORNO SET CONTITULO = 'Norte', CONTIPOCONTORNO = 'TE' WHERE CONID = 1"));
    exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (2, 1, 'Sul', 'TE')"));
    // Only the boundary rows of model 21 change contour, so both contours hold land nodes and a
    // filter by contour has something to separate.
    ExecutaSql(conn(), QStringLiteral("UPDATE CONDFRONTTERRAEULERIANO SET CONID = 2 WHERE MT2ID = 21 AND NONUMERO "
                                      ">= 11"));
    // The expected counts are taken from the table after the move. The assertion that contour 2
    // has rows keeps the later comparisons from passing as 0 equal to 0.
    const int noSul =
        conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND CONID = 2"));
    const int todos = conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21"));
    ASSERT_GT(noSul, 0);
    janela(2);
    vaiPara(21);
    TdmMQA& dm = w->dados();
    QStringList titulos;
    // The table holds two contours, but the list shows three entries: "_Todos" is added to it,
    // comes last and is located by id 0.
    for (dm.sqlContorno.First(); !dm.sqlContorno.Eof(); dm.sqlContorno.Next())
        titulos << dm.sqlContorno.FieldByName(QStringLiteral("CONTITULO")).AsString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Norte"), QStringLiteral("Sul"), QStringLiteral("_Todos")}));
    // "_Todos" at the opening: every contour's rows.
    ASSERT_TRUE(dm.LocalizaContorno(0));
    EXPECT_EQ(dm.sqlCondFronteiraTerra.RecordCount(), todos);
    QTabWidget* bokFront = w->findChild<QTabWidget*>(QStringLiteral("bokFront"));
    // The tab's index is looked up through its sheet, so the check does not depend on the order of
    // the tabs.
    const int abertaIdx = bokFront->indexOf(w->abas.aba(QStringLiteral("tabFronteiraAberta")));
    EXPECT_TRUE(bokFront->isTabEnabled(abertaIdx));

    // One contour: its rows, and no open sheet for a contour without open nodes.
    ASSERT_TRUE(dm.LocalizaContorno(2));
    EXPECT_EQ(dm.sqlCondFronteiraTerra.RecordCount(), noSul);
    EXPECT_TRUE(dm.sqlCondFronteiraAberta.IsEmpty());
    EXPECT_FALSE(bokFront->isTabEnabled(abertaIdx));
    EXPECT_FALSE(pagina().btnEditaNoAgua->isEnabled());
    // The edit reaches the shown contour only.
    pagina().abas()->setCurrentIndex(2);
    // Returning true counts as acceptance, and the page then reads the fields directly, so the
    // dialog's own accept() is not needed here.
    pagina().executaDialogo = [](TdlgAlteraFronteira& d) {
        d.txtTransicao->setText(QStringLiteral("77"));
        return true;
    };
    pagina().EditaNos(false);
    // Exactly as many rows have the value 77 as contour 2 has land nodes, so the edit did not
    // spill over into contour 1.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND "
                                   "CFETEMPOTRANSICAO = 77")),
              noSul);

    // The search for a node of another contour brings the list there.
    ASSERT_TRUE(dm.LocalizaContorno(1));
    EXPECT_TRUE(bokFront->isTabEnabled(abertaIdx));
    // Node 12 was moved to contour 2 while the list stands on contour 1. The search must change
    // the contour first, since the row is not among those shown, and then stand on the node.
    pagina().BuscaNo(false, 12);
    EXPECT_EQ(dm.ContornoAtual(), 2);
    EXPECT_EQ(dm.sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).AsInteger(), 12);
    // The contour chosen stays when the model row is read again.
    w->tblModelo().Requery();
    vaiPara(21);
    EXPECT_EQ(dm.ContornoAtual(), 2);
}

TEST_F(PaginaFronteiras, FilteredEditsChangeTheShownRowsOnly)
{
    // Gives the land nodes a hydrodynamic type under MDHID 5, with '1' for nodes 1 and 2. This
    // column lies outside the table being edited, which is what the two kinds of filter below
    // differ in.
    ExecutaSql(conn(), QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (CONID, MALID, NONUMERO, MDHID, CFRTIPONO) "
                                      "SELECT CONID, MALID, NONUMERO, 5, CASE WHEN NONUMERO IN (1, 2) THEN '1' ELSE "
                                      "'0' END FROM FRONTEIRA WHERE MALID = 1"));
    janela(2);
    vaiPara(21);
    pagina().abas()->setCurrentIndex(2);
    // True means that the filter uses columns of the edited table alone and can go into the UPDATE
    // itself. CFRTIPONO comes from elsewhere, so that filter gives false and the edit has to name
    // the shown nodes one at a time.
    EXPECT_TRUE(
        FiltroNaTabela(conn(), "CONDFRONTTERRAEULERIANO", TFiltroGrade::lista(QStringLiteral("NONUMERO"), {1})));
    TFiltroGrade mh;
    mh.criterios = {{QStringLiteral("CFRTIPONO"), QStringLiteral("="), QStringLiteral("1")}};
    EXPECT_FALSE(FiltroNaTabela(conn(), "CONDFRONTTERRAEULERIANO", mh));
    // The callback captures this by reference, so one callback serves both edits: 10 in the first
    // and 20 in the second, which keeps their rows apart.
    double transicao = 10;
    pagina().executaDialogo = [&transicao](TdlgAlteraFronteira& d) {
        d.txtTransicao->setText(QString::number(transicao));
        return true;
    };
    // On the hydrodynamic node type: the two shown nodes, one by one.
    pagina().filtraGrade(false, mh);
    EXPECT_EQ(w->dados().sqlCondFronteiraTerra.RecordCount(), 2);
    pagina().EditaNos(false);
    EXPECT_EQ(coluna("SELECT NONUMERO FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND CFETEMPOTRANSICAO = 10 ORDER "
                     "BY NONUMERO"),
              QStringLiteral("1 2"));
    // On the table's own columns: in one statement, its values bound.
    TFiltroGrade proprios;
    // Both criteria must hold, and nodes 14 and 15 meet them. The edit overwrites a column that
    // its own filter tests: after the change to 20 the rows no longer match, so the check looks
    // them up by the new value and not through the filter.
    proprios.criterios = {{QStringLiteral("NONUMERO"), QStringLiteral(">="), 14},
                          {QStringLiteral("CFETEMPOTRANSICAO"), QStringLiteral("="), 1}};
    pagina().filtraGrade(false, proprios);
    transicao = 20;
    pagina().EditaNos(false);
    EXPECT_EQ(coluna("SELECT NONUMERO FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND CFETEMPOTRANSICAO = 20 ORDER "
                     "BY NONUMERO"),
              QStringLiteral("14 15"));
    TFiltroGrade ruim;
    ruim.criterios = {{QStringLiteral("NONUMERO); DROP TABLE NO; --"), QStringLiteral("="), 1}};
    // Values can be bound but field names become part of the SQL text, so a criterion whose field
    // is not a real column name has to be refused with an exception before any statement runs. The
    // null pointer means that no node list is given.
    EXPECT_ANY_THROW(AlteraNosTerra(conn(), 21, 1, 0, TAlteracaoTerra{1.0, {}, {}},
                                    ColunasFronteira(TTipoSubstancia::OD), nullptr, &ruim));
}

} // namespace
