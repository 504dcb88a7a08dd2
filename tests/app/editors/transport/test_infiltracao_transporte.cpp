// The infiltration of a substance: the copy of the hydrodynamic model's
// infiltration nodes, the value written into the node stations the grid
// shows, the node stations' coordinates, the T90 series steps, the layer-thickness box, and the text imports
// of the infiltration stations (at points and at nodes, permanent and with
// their series), each whole or not at all; and the rate maps of the
// substance's infiltration.
#include "TransporteFixture.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "EditoresGrade.h"
#include "Extensions.h"
#include "GridZv.h"
#include "InfiltracaoTransporte.h"
#include "MapProgram.h"
#include "PaginaEntradas.h"
#include "PaginaInfiltracaoTransporte.h"
#include "PaginaT90Transporte.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTabWidget>

using namespace transptest;

namespace {

// Seeds infiltration 91 of transport model 21 for substance 'O' and replaces the import dialogs
// with recorders. A test reads the messages from erros and the questions from perguntasFeitas, and
// sets the answer through sim.
class InfiltracaoTransporte : public Transporte {
protected:
    // The base runs first because the rows below refer to mesh 1, transport model 21 and
    // hydrodynamic model 5, none of which is inserted here. Node n is placed at x = 10n and y =
    // 50, so node 17 lies at 170/50; the coordinate test relies on this.
    void preenche() override
    {
        Transporte::preenche();
        // Nodes 16 to 20 beyond the fixture's mesh of 15.
        for (int n = 16; n <= 20; ++n)
            exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) "
                                "VALUES (1, %1, %2, 50, 0)")
                     .arg(n)
                     .arg(10 * n));
        // Code 23 puts the general values on the sheet of stations in time and 14 puts the node
        // values on the permanent sheet. The interval of 60 seconds sets the time of a step of the
        // uniform series: step 2 falls at 60 s.
        exec(
            QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST, INFINTTEMPOGERAL, "
                           "INFTIPODISTGERAL, INFTIPODISTESPECIFICO) VALUES (91, 21, 'O', 60, 23, 14)"));
        // Two flux rows of the same model with different FLUTIPO. The copy must take the nodes of
        // the first, 4 and 7, and leave out node 9, which hangs on the second.
        exec(QStringLiteral("INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO) VALUES (1, 5, 1), (2, 5, 2)"));
        // The rate of 3 differs from 0 on purpose: a copy that carried the hydrodynamic rate along
        // would list 4/3 instead of 4/0.
        exec(
            QStringLiteral("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, EFETAXA, FLUID, MALID, NONUMERO) VALUES (1, 3, 1, "
                           "1, 4), (2, 3, 1, 1, 7), (3, 3, 2, 1, 9)"));
    }
    void SetUp() override
    {
        Transporte::SetUp();
        ui.showError = [this](const QString& m) { erros << m; };
        // The question is recorded before it is answered, and sim is read at the moment of the
        // call, so a test can change the answer between two imports without setting the callback
        // again.
        ui.confirm = [this](const QString& m) {
            perguntasFeitas << m;
            return sim;
        };
    }
    // A column list of a query's rows, "a/b/..." each, space separated.
    QString linhas(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            // A NULL is written as "-" to tell it from an empty text. Rows (4, 0) and (7, 0) give
            // "4/0 7/0", and a query without rows gives an empty string.
            for (int i = 0; i < q.FieldCount(); ++i)
                v << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            l << v.join(QLatin1Char('/'));
        }
        return l.join(QLatin1Char(' '));
    }
    // Lists node and rate of infiltration 91. The second sort key keeps the order fixed when a
    // node appears twice, as it does after a copy answered with No.
    QString nosEsp()
    {
        return linhas(
            QStringLiteral("SELECT NONUMERO, EIETAXA FROM ESTACAOINFILTRACAOMTNOESP WHERE INFID = 91 ORDER "
                           "BY NONUMERO, EIEID"));
    }
    TImportacaoUi ui;
    QStringList erros, perguntasFeitas;
    bool sim = true;
};

} // namespace

// The question depends on rows being there already: the first copy finds an empty table and asks
// nothing, the second finds nodes 4 and 7 and asks. No keeps them and appends, Yes deletes them
// before the insert.
TEST_F(InfiltracaoTransporte, HydrodynamicNodesCopiedTwiceOnNoAndOnceOnYes)
{
    sim = false;
    EXPECT_TRUE(CopiaInfiltracaoMH(conn(), 91, 5, 1, ui));
    EXPECT_TRUE(perguntasFeitas.isEmpty());
    EXPECT_TRUE(CopiaInfiltracaoMH(conn(), 91, 5, 1, ui));
    // The whole list is compared, so this also proves that two copies raised a single question.
    EXPECT_EQ(perguntasFeitas, QStringList{QStringLiteral("Remove as infiltrações de nós específicos existentes")});
    // Infiltration only, with the rate of 0 (the hydrodynamic rate is not copied).
    EXPECT_EQ(nosEsp(), QStringLiteral("4/0 4/0 7/0 7/0"));
    sim = true;
    // Four rows are in the table at this point. Yes must clear all of them, duplicates included,
    // before nodes 4 and 7 go in once.
    EXPECT_TRUE(CopiaInfiltracaoMH(conn(), 91, 5, 1, ui));
    EXPECT_EQ(nosEsp(), QStringLiteral("4/0 7/0"));
    // A hydrodynamic model without infiltration nodes: none, and no error.
    EXPECT_TRUE(CopiaInfiltracaoMH(conn(), 91, 99, 1, ui));
    // The answer is still Yes, so the two rows of the previous copy are removed although model 99
    // has nothing to put in their place.
    EXPECT_EQ(nosEsp(), QString());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(InfiltracaoTransporte, PageWritesTheValueIntoTheNodesItsFilterShows)
{
    // Ten stations on nodes 1 to 10, each with rate 1, inserted before the window opens so that
    // its datasets find them when it loads model 21.
    for (int n = 1; n <= 10; ++n)
        exec(QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, EIETAXA, INFID, MALID, NONUMERO) VALUES "
                            "(%1, 1, 91, 1, %2)")
                 .arg(100 + n)
                 .arg(n));
    janela(2);
    vaiPara(21);
    // paginas() holds the pages by a base type, so the right one is found by a cast; it stays null
    // if the window has no such page.
    TPaginaInfiltracaoTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaInfiltracaoTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->letra(), QStringLiteral("O"));
    ASSERT_EQ(w->dmMQA->sqlInfiltracao.FieldByName(QStringLiteral("INFID")).AsInteger(), 91);
    // The general values by stations in time, the node values permanent.
    EXPECT_EQ(p->bokFluxoGeral->currentWidget()->objectName(), QStringLiteral("tabEstacaoVariavel"));
    EXPECT_EQ(p->bokFluxoEsp->currentIndex(), 0);

    corvane::SqlDataset& nos = w->dmMQA->sqlEstacaoInfiltEsp;
    // The filter leaves nodes 4, 5 and 6 of the ten. The button works on the rows the dataset
    // shows, so the filter decides which stations are written.
    nos.setFilter(QStringLiteral("NONUMERO >= 4 AND NONUMERO <= 6"));
    nos.setFiltered(true);
    ASSERT_EQ(nos.RecordCount(), 3);
    // Starts as "x" so that the later comparison with an empty text fails if the prompt was not
    // reached.
    QString prefixo = QStringLiteral("x");
    // Stands in for the input prompt: it keeps the text the page proposes and answers 2.5.
    p->pedeValor = [&](const QString& inicial) {
        prefixo = inicial;
        return std::optional<QString>(QStringLiteral("2.5"));
    };
    p->btnAlteralInfiltracaoEstacoesNosEspecificosClick();
    EXPECT_EQ(prefixo, QString()) << "three rows pass the filter: nothing prefilled";
    // This counts the whole table and the next check counts nodes 4 to 6. Both being 3 proves that
    // no row outside the filter was touched.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTACAOINFILTRACAOMTNOESP WHERE EIETAXA = 2.5")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTACAOINFILTRACAOMTNOESP WHERE EIETAXA = 2.5 AND NONUMERO "
                                   "BETWEEN 4 AND 6")),
              3);
    // An empty value changes nothing.
    p->pedeValor = [](const QString&) { return std::optional<QString>(QString()); };
    // With the filter off all ten rows are within reach, so a value written by mistake would show
    // in the count below: 10 - 3 = 7 rows must still hold rate 1.
    nos.setFiltered(false);
    p->btnAlteralInfiltracaoEstacoesNosEspecificosClick();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTACAOINFILTRACAOMTNOESP WHERE EIETAXA = 1")), 7);
}

TEST_F(InfiltracaoTransporte, T90StepsRenumberAndTheLayerBoxFollowsItsSwitch)
{
    // The single step of model 21 is a control: removing a step of model 23 must not renumber it.
    exec(
        QStringLiteral("INSERT INTO T90MODTRANSP (MT2ID, T90PASSOTEMPO, T90VALOR) VALUES (23, 1, 10), (23, 2, 20), "
                       "(23, 3, 30), (21, 1, 5)"));
    // With step 1 gone, steps 2 and 3 become 1 and 2 and keep their values, so 20 and 30 move up
    // and the numbering stays without gaps.
    RemovePassoT90(conn(), 23, 1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT T90PASSOTEMPO, T90VALOR FROM T90MODTRANSP WHERE MT2ID = 23 ORDER BY "
                                    "T90PASSOTEMPO")),
              QStringLiteral("1/20 2/30"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT T90PASSOTEMPO FROM T90MODTRANSP WHERE MT2ID = 21")), QStringLiteral("1"));

    // Both columns are set before the window opens, so the first checks cover the state on
    // loading: mode '2' gives the variable sheet and thickness switch '0' a read-only box.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2MODOT90 = '2', MT2USAESPESSURA = '0' WHERE MT2ID = 23"));
    janela(0, true);
    vaiPara(23);
    TPaginaT90Transporte* t90 = nullptr;
    TPaginaEspessuraTransporte* espessura = nullptr;
    // The loop does not stop at a match because it looks for two pages in one pass.
    for (const auto& q : w->paginas()) {
        if (auto* a = dynamic_cast<TPaginaT90Transporte*>(q.get()))
            t90 = a;
        if (auto* a = dynamic_cast<TPaginaEspessuraTransporte*>(q.get()))
            espessura = a;
    }
    ASSERT_NE(t90, nullptr);
    ASSERT_NE(espessura, nullptr);
    EXPECT_EQ(t90->bokT90->currentWidget(), t90->tabT90Variavel);
    auto* caixa = espessura->grpEspessura->findChild<QLineEdit*>(QStringLiteral("txtEspessuraCamada"));
    ASSERT_NE(caixa, nullptr);
    EXPECT_TRUE(caixa->isReadOnly());
    auto& m = w->tblModelo();
    // The changes below are made in the edit buffer and are not posted. Box and sheet must follow
    // the column change itself, not the saved row.
    m.Edit();
    m.FieldByName(QStringLiteral("MT2USAESPESSURA")).setValue(QStringLiteral("1"));
    EXPECT_FALSE(caixa->isReadOnly());
    m.FieldByName(QStringLiteral("MT2MODOT90")).setValue(QStringLiteral("1"));
    EXPECT_EQ(t90->bokT90->currentWidget(), t90->tabT90Constante);
    // Drops both changes, so the row in the table keeps '2' and '0' and no edit is left open when
    // the window goes.
    m.Cancel();
}

TEST_F(InfiltracaoTransporte, StationWithItsSeriesAndNodeStationsWithTheirRates)
{
    // The comment line and the blank line are skipped. The first remaining line gives name and
    // coordinates, the others a time and a rate. The times 0 and 3600 are not used as step
    // numbers: the steps are counted 1 and 2. The result is the key of the new station, or 0 on
    // failure.
    const int eilid =
        ImportaEstacaoSerieInfiltracao({QStringLiteral("# estação"), QStringLiteral("P1-comprido 1000.0 2000.0"),
                                        QStringLiteral("0 0.5"), QStringLiteral(""), QStringLiteral("3600 0.7")},
                                       91, ui);
    ASSERT_NE(eilid, 0);
    // The name of eleven characters is kept whole here, unlike in the permanent import, which cuts
    // at ten.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EILESTACAO, EILCOORDX, EILCOORDY FROM ESTACAODEINFILTRACAOMT")),
              QStringLiteral("P1-comprido/1000/2000"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT EITPASSOTEMPO, EITTAXA FROM ESTACAOINFILTRACAOVARTEMPOMT WHERE EILID = %1 "
                                    "ORDER BY EITPASSOTEMPO")
                         .arg(eilid)),
              QStringLiteral("1/0.5 2/0.7"));
    // A bad number on the station line rolls back like a series line; a file
    // of comments alone fails on its first line.
    EXPECT_EQ(ImportaEstacaoSerieInfiltracao({QStringLiteral("P2 x 1"), QStringLiteral("0 1")}, 91, ui), 0);
    EXPECT_EQ(ImportaEstacaoSerieInfiltracao({QStringLiteral("# só isso")}, 91, ui), 0);
    EXPECT_EQ(erros, (QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 1."),
                                  QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 1.")}));
    // sim is true, so both failed imports had leave to remove the old stations. The one row left
    // is P1-comprido, which came back with the rollback.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTACAODEINFILTRACAOMT")), 1) << "Yes to the removal undone";

    // Emptied because the check further down compares the complete list of messages.
    erros.clear();
    // The first line lists the nodes. In the lines after it the first number is the time and the
    // rest are rates in the order of the nodes, so 0.1 goes to node 12, 0.2 to 15 and 0.3 to 18.
    EXPECT_TRUE(ImportaNosSerieInfiltracao({QStringLiteral("12 15 18"), QStringLiteral("0 0.1 0.2 0.3")}, 91, 1, ui));
    EXPECT_EQ(linhas(QStringLiteral("SELECT E.NONUMERO, V.IVEPASSOTEMPO, V.IVETAXA FROM ESTACAOINFILTRACAOMTNOESP E, "
                                    "INFILTRACAOMTVARTEMPONOESP V WHERE V.EIEID = E.EIEID ORDER BY E.NONUMERO")),
              QStringLiteral("12/1/0.1 15/1/0.2 18/1/0.3"));
    // No to the removal appends after the existing steps.
    const int eieid = valor(QStringLiteral("SELECT EIEID FROM ESTACAOINFILTRACAOMTNOESP WHERE NONUMERO = 15")).toInt();
    sim = false;
    // Node 15 already has step 1 with 0.2. The new lines continue the count as steps 2 and 3,
    // whatever times stand in their first column.
    EXPECT_TRUE(ImportaSerieNoInfiltracao({QStringLiteral("1 0.25"), QStringLiteral("2 0.35")}, eieid, ui));
    EXPECT_EQ(perguntasFeitas.last(), QStringLiteral("Deseja remover as informações existentes?"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT IVEPASSOTEMPO, IVETAXA FROM INFILTRACAOMTVARTEMPONOESP WHERE EIEID = %1 "
                                    "ORDER BY IVEPASSOTEMPO")
                         .arg(eieid)),
              QStringLiteral("1/0.2 2/0.25 3/0.35"));
    // A separator before the first node: the message, and no node.
    sim = true;
    // The call returns true although it reports a message, so the result alone does not tell
    // whether nodes were stored. The Yes has also removed nodes 12, 15 and 18, which is why the
    // list below is empty.
    EXPECT_TRUE(ImportaNosSerieInfiltracao({QStringLiteral(",12 15"), QStringLiteral("0 1 2")}, 91, 1, ui));
    EXPECT_EQ(erros, QStringList{QStringLiteral(
                         "Formato errado na primeira linha, a lista de nós não deve começar com um separador")});
    EXPECT_EQ(nosEsp(), QString());
    EXPECT_TRUE(erros.size() == 1);
}

TEST_F(InfiltracaoTransporte, PermanentImportsCutNamesAndRefuseUnknownNodes)
{
    // The flag after the lines chooses the target: false reads name, x, y and rate of a station at
    // a point, true reads a node number and its rate. EstacaoNorte1 has thirteen characters and is
    // stored as its first ten, EstacaoNor.
    EXPECT_TRUE(ImportaEstacoesPermanentesInfiltracao(
        {QStringLiteral("EstacaoNorte1 10 20 0.5"), QStringLiteral("S 30 40 0.25")}, false, 91, 1, ui));
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT EILESTACAO, EILCOORDX, EILCOORDY, EILTAXA FROM ESTACAODEINFILTRACAOMT ORDER "
                              "BY EILESTACAO")),
        QStringLiteral("EstacaoNor/10/20/0.5 S/30/40/0.25"));
    EXPECT_TRUE(ImportaEstacoesPermanentesInfiltracao({QStringLiteral("4 1.5")}, true, 91, 1, ui));
    // Node 5 exists, but it comes in the same file as node 99, which the mesh of 20 nodes lacks,
    // so it must not be stored either.
    EXPECT_FALSE(
        ImportaEstacoesPermanentesInfiltracao({QStringLiteral("5 1"), QStringLiteral("99 2")}, true, 91, 1, ui));
    EXPECT_EQ(erros, QStringList{QStringLiteral("O nó 99 não existe")});
    // The row of node 4 from the earlier import survives, so the removal answered with Yes was
    // undone together with the insert of node 5.
    EXPECT_EQ(nosEsp(), QStringLiteral("4/1.5"));
}

TEST_F(InfiltracaoTransporte, CancellingANodeSeriesImportRollsItBack)
{
    int passos = 0;
    // Each progress step is counted, and cancelled turns true once two have passed, so the import
    // stops after it has begun its work rather than before.
    ui.waitStep = [&] { ++passos; };
    ui.cancelled = [&] { return passos == 2; };
    EXPECT_FALSE(ImportaNosSerieInfiltracao({QStringLiteral("12 15"), QStringLiteral("0 1 2"), QStringLiteral("1 3 4")},
                                            91, 1, ui));
    // Stations and their series live in two tables, so both are checked: a rollback of one alone
    // would leave nodes without steps or steps without nodes.
    EXPECT_EQ(nosEsp(), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INFILTRACAOMTVARTEMPONOESP")), 0);
    // Cancelling returns false like a failure but shows no error message.
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(InfiltracaoTransporte, NodeStationsShowTheCoordinatesOfTheirNodes)
{
    // Nodes 17 and 18 lie at x = 170 and 180, both with y = 50, so a mix-up of the rows or of the
    // two coordinates shows in the text.
    exec(
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, EIETAXA, INFID, MALID, NONUMERO) VALUES (101, 1, "
                       "91, 1, 17), (102, 1, 91, 1, 18)"));
    janela(2);
    vaiPara(21);
    TPaginaInfiltracaoTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaInfiltracaoTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    corvane::SqlDataset& nos = w->dmMQA->sqlEstacaoInfiltEsp;
    ASSERT_EQ(nos.RecordCount(), 2);
    // Reads a cell as it would be painted. The delegate forms the text in initStyleOption, so the
    // raw value of the model would not show the number of decimals. A delegate of neither class
    // gives an empty text and fails the comparison.
    const auto texto = [](TGridZv* g, int linha, int coluna) {
        QStyleOptionViewItem o;
        const QModelIndex i = g->model()->index(linha, coluna);
        QAbstractItemDelegate* d = g->itemDelegateForColumn(coluna);
        if (auto* lista = dynamic_cast<TDelegadoGrade*>(d))
            lista->initStyleOption(&o, i);
        else if (auto* t = dynamic_cast<TDelegadoTexto*>(d))
            t->initStyleOption(&o, i);
        return o.text;
    };
    // The permanent grid and the grid of stations in time are checked alike, as both show the node
    // stations.
    for (TGridZv* g : {p->grdEstacaoPermEsp, p->grdEstacaoVarNosEsp}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(texto(g, 0, 0), QStringLiteral("17"));
        EXPECT_EQ(texto(g, 0, 1), QStringLiteral("170.0000"));
        EXPECT_EQ(texto(g, 1, 2), QStringLiteral("50.0000"));
        // The coordinates come from the node: no editor.
        QStyleOptionViewItem o;
        EXPECT_EQ(g->itemDelegateForColumn(1)->createEditor(g->viewport(), o, g->model()->index(0, 1)), nullptr);
        // The node column offers the mesh's nodes.
        std::unique_ptr<QWidget> e(
            g->itemDelegateForColumn(0)->createEditor(g->viewport(), o, g->model()->index(0, 0)));
        // The unique_ptr deletes the editor at the end of the round; otherwise it would stay
        // behind as a child of the viewport.
        auto* lista = qobject_cast<QComboBox*>(e.get());
        ASSERT_NE(lista, nullptr);
        // Fifteen nodes of the fixture and the five added in preenche.
        EXPECT_EQ(lista->count(), 20);
    }

    // Another node, once stored, shows its own coordinates; a new row without
    // a node shows none.
    ASSERT_TRUE(nos.Locate(QStringLiteral("EIEID"), {101}));
    nos.Edit();
    nos.FieldByName(QStringLiteral("NONUMERO")).setValue(19);
    nos.Post();
    // The row is looked up again by its key, so the check does not depend on where the cursor
    // stands after the post.
    ASSERT_TRUE(nos.Locate(QStringLiteral("EIEID"), {101}));
    // Node 19 lies at 10 * 19 = 190: the coordinate follows the stored node number and not the 170
    // read at first.
    EXPECT_DOUBLE_EQ(nos.FieldByName(QStringLiteral("COORDX")).AsFloat(), 190);
    EXPECT_EQ(conta(QStringLiteral("SELECT NONUMERO FROM ESTACAOINFILTRACAOMTNOESP WHERE EIEID = 101")), 19);
    p->btnInsereEstacaoPermEspClick();
    EXPECT_TRUE(nos.FieldByName(QStringLiteral("COORDX")).IsNull());
    // The new row has no node yet, so it is discarded before the remaining check.
    nos.Cancel();

    // A geographic mesh shows degrees with eight places.
    exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT = 1 WHERE MALID = 1"));
    // Neither the page nor the dataset is reopened after the update, so the format has to be
    // looked up when the cell is drawn. Row 1 is still node 18.
    EXPECT_EQ(texto(p->grdEstacaoPermEsp, 1, 1), QStringLiteral("180.00000000"));
}

// The general distribution picks its sheet, and the rate maps are usable only
// where there is a field to draw: a general distribution other than none
// (a single station in time is no field), node stations for the node map.
// The buttons follow a code typed into the row and the station lists.
TEST_F(InfiltracaoTransporte, RateMapButtonsAndTheGeneralSheetFollowTheDistribution)
{
    janela(2);
    vaiPara(21);
    auto* p = w->paginaDe<TPaginaInfiltracaoTransporte>();
    ASSERT_NE(p, nullptr);
    TdmMQA& d = w->dados();
    ASSERT_EQ(d.sqlInfiltracao.FieldByName(QStringLiteral("INFID")).AsInteger(), 91);
    // The access level sits in the extension object attached to the widget, so it is read from
    // there and not from Qt's enabled flag.
    const auto nivel = [](QWidget* b) { return TExtensions::GetExtensions(b)->InterfaceLevel(); };
    // Two stations do not help code 0, and code 23 needs two of them while 13 is content with one.
    // The last case repeats 13 to cover the way back from 23.
    const struct {
        int codigo, estacoes;
        TAccessLevel mapa;
        const char* folha; // none: the sheets hidden
    } casos[] = {
        {0, 2, alReadOnly, nullptr},
        {11, 0, alFull, "tabEstavelHomogeneo"},
        {21, 1, alFull, "tabInstavelHomogeneo"},
        {13, 1, alFull, "tabEstacaoPermanente"},
        {23, 1, alReadOnly, "tabEstacaoVariavel"},
        {23, 2, alFull, "tabEstacaoVariavel"},
        {13, 1, alFull, "tabEstacaoPermanente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << " with " << c.estacoes << " stations");
        // Each round starts without stations, which also frees the keys 301 and 302 for the
        // inserts below.
        exec(QStringLiteral("DELETE FROM ESTACAODEINFILTRACAOMT WHERE INFID = 91"));
        for (int e = 1; e <= c.estacoes; ++e)
            exec(QStringLiteral("INSERT INTO ESTACAODEINFILTRACAOMT (EILID, INFID, EILESTACAO, EILCOORDX, EILCOORDY) "
                                "VALUES (%1, 91, 'e', 0, 0)")
                     .arg(300 + e));
        // The station list is reread before the code changes, so the button is judged by this
        // round's count and not by the one before.
        d.sqlEstacaoInfiltracao.Requery();
        d.sqlInfiltracao.Edit();
        d.sqlInfiltracao.FieldByName(QStringLiteral("INFTIPODISTGERAL")).setValue(c.codigo);
        // Checked before the Post, so the button must react to the code while it is still being
        // typed.
        EXPECT_EQ(nivel(p->btnDesenhaTaxa), c.mapa);
        // isHidden tells whether the control itself was hidden; isVisible would also be false
        // whenever an enclosing sheet is not in front.
        EXPECT_EQ(!p->bokFluxoGeral->isHidden(), c.folha != nullptr);
        if (c.folha) {
            EXPECT_EQ(p->bokFluxoGeral->currentWidget()->objectName(), QString::fromLatin1(c.folha));
        }
        d.sqlInfiltracao.Post();
    }
    // Stations of a single station in time coming and going.
    d.sqlInfiltracao.Edit();
    // The last round left one station, so with code 23 there is no field and the button has to
    // lock again.
    d.sqlInfiltracao.FieldByName(QStringLiteral("INFTIPODISTGERAL")).setValue(23);
    d.sqlInfiltracao.Post();
    EXPECT_EQ(nivel(p->btnDesenhaTaxa), alReadOnly);
    exec(
        QStringLiteral("INSERT INTO ESTACAODEINFILTRACAOMT (EILID, INFID, EILESTACAO, EILCOORDX, EILCOORDY) VALUES "
                       "(310, 91, 'f', 0, 0)"));
    // The code stays at 23 and no edit is open: rereading the list with its second station must
    // unlock the button by itself.
    d.sqlEstacaoInfiltracao.Requery();
    EXPECT_EQ(nivel(p->btnDesenhaTaxa), alFull);

    EXPECT_EQ(nivel(p->btnMostraFluxoEspVar), alReadOnly) << "no node station yet";
    exec(
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, EIETAXA, INFID, MALID, NONUMERO) VALUES (101, 1, "
                       "91, 1, 4)"));
    d.sqlEstacaoInfiltEsp.Requery();
    EXPECT_EQ(nivel(p->btnMostraFluxoEspVar), alFull);
    d.sqlEstacaoInfiltEsp.First();
    // Deletes the one node station through the dataset, with no reread afterwards, so the button
    // must follow the delete as well.
    d.sqlEstacaoInfiltEsp.Delete();
    EXPECT_EQ(nivel(p->btnMostraFluxoEspVar), alReadOnly);
}

namespace {

// The map program, its griddings recorded.
class GravadorMapa : public corvane::MapApplication {
public:
    // Notes the data file and then hands the call on, so the drawing takes its normal course.
    bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
    {
        grades.push_back(a.DataFile);
        return MapApplication::GridData(m, a);
    }
    std::vector<std::string> grades;
};

// Puts a recording map program in place of the module's own for the length of a test.
class MapaInfiltracao : public InfiltracaoTransporte {
protected:
    void SetUp() override
    {
        InfiltracaoTransporte::SetUp();
        servidor = std::make_shared<GravadorMapa>();
        // The factory returns the same object at each request, so the program that the page draws
        // with is the one whose grades the test reads.
        DefineSurferDoModulo(
            std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }}));
    }
    void TearDown() override
    {
        // The factory captures this fixture, so it is withdrawn from the module before the fixture
        // is taken down.
        DefineSurferDoModulo(nullptr);
        InfiltracaoTransporte::TearDown();
    }
    // The third column of the map's data file, one value a node.
    QStringList valoresDoArquivo()
    {
        QFile f(QDir(base).filePath(QStringLiteral("Rascunho/Fluxo.txt")));
        // A missing file gives an empty list, which the size checks of the test then reject.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList v;
        // Columns are separated by tabs and counted from 0, so section 2 is the third. The header
        // stays in as entry 0, which makes entry n the value of node n.
        for (const QString& l : linhas)
            v << l.section(QLatin1Char('\t'), 2, 2);
        return v;
    }
    std::shared_ptr<GravadorMapa> servidor;
    // The map program's own questions (a map already shown takes the next).
    editortest::Caixas caixas;
};

TEST_F(MapaInfiltracao, TheButtonsDrawTheSubstancesRatesAtTheFocusedStepsTime)
{
    // Oxygen: 3.6 at node 4, the uniform series 1 then 5 every minute.
    exec(QStringLiteral("UPDATE INFILTRACAOMT SET INFTIPODISTGERAL = 21 WHERE INFID = 91"));
    exec(
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, EIETAXA, INFID, MALID, NONUMERO) VALUES (101, "
                       "3.6, 91, 1, 4)"));
    // Two steps at the interval of 60 s: rate 1 at time 0 and rate 5 at 60 s.
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOVARIAVELNOTEMPO (INFID, IVTPASSOTEMPO, IVTTAXA) VALUES (91, 1, 1), "
                       "(91, 2, 5)"));
    janela(2);
    vaiPara(21);
    auto* p = w->paginaDe<TPaginaInfiltracaoTransporte>();
    ASSERT_EQ(p->letra(), QStringLiteral("O"));
    QString tempos;
    bool cancela = true;
    // Replaces the options dialog. Each call adds the time offered and whether a time applies, as
    // in "60 1;", and no value returned means cancelled.
    p->pedeMapa = [&](double t, bool temTempo) -> std::optional<TOpcoesMapaFluxo> {
        tempos += QStringLiteral("%1 %2;").arg(t).arg(temTempo);
        if (cancela)
            return std::nullopt;
        TOpcoesMapaFluxo o;
        o.gradeXMax = 100;
        o.gradeYMax = 50;
        o.subDivisoesX = 21;
        o.subDivisoesY = 11;
        return o;
    };
    // Cancelled: nothing drawn.
    p->btnMostraFluxoEspVar->click();
    // The refusal must come before any work: neither a gridding nor the data file may be there.
    EXPECT_TRUE(servidor->grades.empty());
    EXPECT_FALSE(QFile::exists(QDir(base).filePath(QStringLiteral("Rascunho/Fluxo.txt"))));
    cancela = false;
    // The node values, at the start (no series on show there): 3.6 at node 4.
    w->abas.controle(QStringLiteral("tabFluxo"))->setCurrentWidget(w->abas.aba(QStringLiteral("tabFluxoEsp")));
    p->btnMostraFluxoEspVar->click();
    ASSERT_EQ(servidor->grades.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(servidor->grades[0]).endsWith(QStringLiteral("Rascunho/Fluxo.txt")));
    QStringList v = valoresDoArquivo();
    ASSERT_EQ(v.size(), 21) << "the header and a line a node";
    EXPECT_EQ(v.value(0), QStringLiteral("Fluxo"));
    EXPECT_EQ(v.value(4), QStringLiteral("3.6"));
    // The other 19 of the 20 nodes have no station and get 0.
    EXPECT_EQ(v.count(QStringLiteral("0")), 19);
    // The general values at the focused step of the uniform series, 60 s:
    // 5 at every node, a constant field drawn without isolines.
    w->abas.controle(QStringLiteral("tabFluxo"))->setCurrentWidget(w->abas.aba(QStringLiteral("tabFluxoGeral")));
    // Moves to step 2, whose time of (2 - 1) * 60 = 60 s is what the dialog must be offered.
    w->dados().sqlInfiltVarTempo.Last();
    p->btnDesenhaTaxa->click();
    // Still the one gridding of the node map. The constant field rewrites the data file but is not
    // gridded.
    EXPECT_EQ(servidor->grades.size(), 1u);
    v = valoresDoArquivo();
    ASSERT_EQ(v.size(), 21);
    EXPECT_EQ(v.count(QStringLiteral("5")), 20);
    EXPECT_EQ(tempos, QStringLiteral("0 1;0 0;60 1;")) << "the uniform series on show, step 1 focused, then none";
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
}

} // namespace
