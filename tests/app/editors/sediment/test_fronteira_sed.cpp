// The solid-discharge boundaries apart from the window: the hydrodynamic
// column, the change of a set of rows under their own segments, the removal
// of one step of a series, and the two imports that keep a failing file out.
#include "JanelaSedFixture.h"

#include "DialogoFronteiraSed.h"
#include "EditNum.h"
#include "FronteiraSed.h"
#include "ImportLine.h"
#include "PaginaFronteiraSed.h"
#include "PaginasSed.h"

#include <QButtonGroup>
#include <QFile>
#include <QTableWidget>

#include <QLocale>

namespace {

using namespace sedtest;
using editortest::Caixas;

// The five calls pin the composed code: a letter, the type digit and a minus. The minus appears in
// the two cases whose second argument is negative, -0.5 and -1. The last flag does not settle the
// letter alone: for type "1" true gives V and false gives P, but the two type "0" calls both pass
// true and give P0- and V0, differing in the second and third arguments.
TEST(FronteiraSedHidro, LettersOfTheHydrodynamicColumn)
{
    EXPECT_EQ(TipoFronteiraHidroSed(QStringLiteral("1"), 0, false, true), QStringLiteral("V1"));
    EXPECT_EQ(TipoFronteiraHidroSed(QStringLiteral("1"), 0, false, false), QStringLiteral("P1"));
    EXPECT_EQ(TipoFronteiraHidroSed(QStringLiteral("0"), -0.5, false, true), QStringLiteral("P0-"));
    EXPECT_EQ(TipoFronteiraHidroSed(QStringLiteral("0"), 0, true, true), QStringLiteral("V0"));
    EXPECT_EQ(TipoFronteiraHidroSed(QStringLiteral("6"), -1, false, false), QStringLiteral("P6-"));
}

// Model 1 with two classes; its boundary nodes 1-5 on segment 1, the others
// on segment 3.
class FronteiraSed : public JanelaSed {
protected:
    // Order matters here: the discharge rows are selected from CONDFRONTMODSED, so the node rows
    // must be inserted first, and CLASSESEDIMENTO must already hold the two classes, which the
    // tests address as 11 and 12.
    void linhas() override
    {
        modelo(1);
        classes(1, 2);
        // Type and title matter to the tests: the window lists the segments as Mar, Terra,
        // "_Todos", so list index 1 is CONID 1 and index 0 is "_Todos". Segment 4 gets no node and
        // exists so that a test can see it left out of the list.
        exec(QStringLiteral("UPDATE CONTORNO SET CONTIPOCONTORNO='TE', CONTITULO='Terra' WHERE CONID=1"));
        exec(
            QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTIPOCONTORNO, CONTITULO) VALUES (3, 1, 'AB', "
                           "'Mar'), (4, 1, 'IU', 'Ilha')"));
        // The type is stored once per node, with no class in the row, so a type change made
        // through one class is seen by the other. All nodes start at '0'.
        exec(
            QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                           "SELECT MALID, NONUMERO, 1, FROPOSICAO, '0', CASE WHEN NONUMERO <= 5 THEN 1 ELSE 3 END "
                           "FROM FRONTEIRA WHERE MALID = 1"));
        // F and S have no joining condition on purpose: the product gives one row per node and
        // class, 12 x 2 = 24, all at step 0 with discharge 0. Step 0 holds the permanent value;
        // time series use steps from 1 up.
        exec(QStringLiteral(
            "INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
            "VTSVAZAOSOLIDA) SELECT 1, F.MALID, F.NONUMERO, F.CONID, S.CLSID, 0, 0 FROM CONDFRONTMODSED F, "
            "CLASSESEDIMENTO S WHERE F.MSDID = 1 AND S.MSDID = 1"));
    }
    // Gives one character per boundary node in ascending node order; the ordered subquery is what
    // feeds GROUP_CONCAT in that order. The position equals the node number for nodes 1 to 6, but
    // not throughout, since inner nodes such as 8 have no row. "010003000000" therefore reads as
    // node 2 with type 1 and node 6 with type 3.
    QString tipos()
    {
        return valor(
            QStringLiteral("SELECT GROUP_CONCAT(FTSTIPONO, '') FROM (SELECT FTSTIPONO FROM "
                           "CONDFRONTMODSED ORDER BY NONUMERO)"));
    }
    // Counts the time steps of one node and class. The condition on the step keeps the permanent
    // row at step 0 out, so a node without a series gives 0.
    int serie(int no, int clsid)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSPASSOTEMPO > 0 AND NONUMERO=%1 AND "
                                    "CLSID=%2")
                         .arg(no)
                         .arg(clsid));
    }
};

TEST_F(FronteiraSed, ChangeOfEveryRowUnderAllSegmentsAndOfTheFilteredRows)
{
    // "_Todos": the rows of both segments, each under its own.
    std::vector<TLinhaFronteiraSed> todas;
    // Filtering on step 0 yields one entry per node and class; without it a stored series would
    // repeat the same key for each of its steps.
    TADOQueryZv q(&conn(), QStringLiteral("SELECT CONID, NONUMERO, CLSID FROM VAZAOMODSED WHERE VTSPASSOTEMPO=0"));
    q.Open();
    for (; !q.Eof(); q.Next())
        todas.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger()});
    ASSERT_EQ(todas.size(), 24u);
    // The segment travels inside each entry of the list, so a single call can reach rows of
    // segments 1 and 3 together.
    AlteraFronteiraSed(conn(), 1, 1, todas, 1, 2.5);
    EXPECT_EQ(tipos(), QStringLiteral("111111111111"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = 2.5")), 24);
    // The rows a filter leaves: exactly those; nothing chosen changes nothing.
    AlteraFronteiraSed(conn(), 1, 1, {{1, 2, 11}, {3, 6, 12}}, 3, std::nullopt);
    // Nodes 2 and 6 were named through different classes, 11 and 12, yet both types change because
    // the type belongs to the node.
    EXPECT_EQ(tipos(), QStringLiteral("131113111111"));
    // An empty type with a discharge touches the discharge alone, and by class: the count of 1
    // shows that class 12 of node 2 keeps 2.5. Negative values are accepted.
    AlteraFronteiraSed(conn(), 1, 1, {{1, 2, 11}}, std::nullopt, -1.0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = -1")), 1);
    // All 24 rows are passed with both values empty, so an empty optional has to mean "leave as it
    // is" and not "reset to zero".
    AlteraFronteiraSed(conn(), 1, 1, todas, std::nullopt, std::nullopt);
    EXPECT_EQ(tipos(), QStringLiteral("131113111111"));
}

TEST_F(FronteiraSed, RemovingStepTwoOfFiveRenumbersThatSeriesOnly)
{
    // Each step k stores k * 10, so after the removal a value still tells which step it came from.
    // Class 12 receives the same five steps as a control.
    for (int k = 1; k <= 5; ++k)
        for (int cls : {11, 12})
            exec(QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                                "VTSVAZAOSOLIDA) VALUES (1, 1, 2, 1, %1, %2, %3)")
                     .arg(cls)
                     .arg(k)
                     .arg(k * 10));
    RemovePassoVazaoSed(conn(), 1, 1, {1, 2, 11}, 2);
    // Step 2 now holds 30, which was step 3: later steps move down by one and no gap remains. The
    // CAST drops the decimal part that a real value would show in the text.
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(VTSPASSOTEMPO || ':' || CAST(VTSVAZAOSOLIDA AS INTEGER), ' ') "
                                   "FROM (SELECT * FROM VAZAOMODSED WHERE CLSID=11 AND VTSPASSOTEMPO>0 ORDER BY "
                                   "VTSPASSOTEMPO)")),
              QStringLiteral("1:10 2:30 3:40 4:50"));
    EXPECT_EQ(serie(2, 12), 5);
}

TEST_F(FronteiraSed, ChangeDialogActsOnTheRowsShown)
{
    // Node 3 gets values unlike its neighbours before the window opens, so the dialog's starting
    // values can be told from defaults.
    exec(QStringLiteral("UPDATE VAZAOMODSED SET VTSVAZAOSOLIDA = 0.75 WHERE NONUMERO = 3 AND CLSID = 11"));
    exec(QStringLiteral("UPDATE CONDFRONTMODSED SET FTSTIPONO = '2' WHERE NONUMERO = 3"));
    abre();
    vaiPara(1);
    Caixas caixas;
    TPaginaFronteiraSed* p = w->paginaFronteira();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SelecionaSegmento(0));
    ASSERT_EQ(p->sqlCondFronteira.RecordCount(), 24) << "every node and class under \"_Todos\"";
    std::optional<int> abertoTipo;
    std::optional<double> abertaVazao;
    // The callback stands in for the modal dialog. Its arguments work both ways: they arrive with
    // the starting values and leave with the choice, so they must be copied before being
    // overwritten. Returning true accepts the change.
    p->pedeAlteracao = [&](std::optional<int>& tipo, std::optional<double>& vazao) {
        abertoTipo = tipo;
        abertaVazao = vazao;
        tipo = 1;
        vazao = 0.5;
        return true;
    };
    // One row shown: the dialog opens with its values.
    p->filtro = {
        {{QStringLiteral("NONUMERO"), QStringLiteral("="), 3}, {QStringLiteral("CLSID"), QStringLiteral("="), 11}}};
    // Assigning the filter is followed by applying it; the record count then confirms that one row
    // is left before the edit acts on it.
    p->aplicaFiltro();
    ASSERT_EQ(p->sqlCondFronteira.RecordCount(), 1);
    p->EditaNoTerra();
    EXPECT_EQ(abertoTipo, std::optional<int>(2));
    EXPECT_EQ(abertaVazao, std::optional<double>(0.75));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = 0.5")), 1)
        << "the other class of the node keeps its discharge";
    // Rows of nodes 2 and 6 (both classes): it opens empty; each changes under its own segment.
    p->MostraNos({2, 6});
    // Two nodes by two classes make 4 rows, which also shows that the earlier filter on node 3 no
    // longer applies.
    ASSERT_EQ(p->sqlCondFronteira.RecordCount(), 4);
    p->EditaNoTerra();
    // The first opening left 2 and 0.75 in these variables, so finding them empty proves that the
    // second opening passed no values.
    EXPECT_FALSE(abertoTipo.has_value());
    EXPECT_FALSE(abertaVazao.has_value());
    EXPECT_EQ(tipos(), QStringLiteral("011001000000"));
    // One row from the first edit plus the four of nodes 2 and 6 give 5.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = 0.5")), 5);
    // Node 10 was not among the rows shown, so both of its classes must still hold the initial
    // zero.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE NONUMERO = 10 AND VTSVAZAOSOLIDA = 0")), 2);
    // A filter on "Tipo" (a column of the joined table): exactly the filtered rows.
    p->filtro = {{{QStringLiteral("FTSTIPONO"), QStringLiteral("="), QStringLiteral("1")}}};
    p->aplicaFiltro();
    // Nodes 2, 3 and 6 now have type 1, and each appears once per class: 3 x 2 = 6.
    EXPECT_EQ(p->sqlCondFronteira.RecordCount(), 6);
    p->pedeAlteracao = [&](std::optional<int>& tipo, std::optional<double>& vazao) {
        tipo = 3;
        vazao.reset();
        return true;
    };
    // The edit changes the very column the filter tests. All three nodes must still reach type 3,
    // although their rows stop matching the filter as they change.
    p->EditaNoTerra();
    EXPECT_EQ(tipos(), QStringLiteral("033003000000"));
    // Cancelled, or nothing chosen: nothing changes.
    p->pedeAlteracao = [&](std::optional<int>& tipo, std::optional<double>& vazao) {
        tipo.reset();
        vazao.reset();
        return true;
    };
    // Clearing the filter puts all rows within reach of the edit, so an accepted dialog with both
    // values empty has the widest chance to show a stray write.
    p->filtro = {};
    p->aplicaFiltro();
    p->EditaNoTerra();
    EXPECT_EQ(tipos(), QStringLiteral("033003000000"));

    // The dialog is also checked by itself, without being run: what mostra receives must come back
    // from tipo and vazao, with empty staying empty and a negative discharge keeping its sign.
    TdlgAlteraFronteiraTerra d(nullptr);
    d.mostra(std::nullopt, std::nullopt);
    EXPECT_FALSE(d.tipo().has_value());
    EXPECT_FALSE(d.vazao().has_value());
    d.mostra(3, -2.0);
    EXPECT_EQ(d.tipo(), std::optional<int>(3));
    EXPECT_EQ(d.vazao(), std::optional<double>(-2.0));
}

TEST_F(FronteiraSed, SegmentsHydrodynamicColumnsAndNodeSearch)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRATERRA = '2' WHERE MDHID = 1"));
    // Only nodes 2 and 3 get hydrodynamic rows. Node 4 is on the same segment and stays without
    // one, which gives the empty case further down.
    exec(
        QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO, CONID, CFRTIPONO, CFRVAZAO, "
                       "CFRTIPOFRONTEIRA) VALUES (1, 1, 2, 1, '1', 0, 'TE'), (1, 1, 3, 1, '0', -0.5, 'AB')"));
    abre();
    vaiPara(1);
    Caixas caixas;
    TPaginaFronteiraSed* p = w->paginaFronteira();
    // The segments by type and title, then "_Todos"; the inner one is left out.
    QStringList titulos;
    for (p->sqlContorno.First(); !p->sqlContorno.Eof(); p->sqlContorno.Next())
        titulos << p->sqlContorno.FieldByName("CONTITULO").AsString();
    EXPECT_EQ(titulos, QStringList({"Mar", "Terra", "_Todos"}));
    // Index 1 is "Terra", CONID 1, by the order just checked; the argument is a position in the
    // list and not a segment id.
    ASSERT_TRUE(p->SelecionaSegmento(1));
    EXPECT_EQ(p->sqlCondFronteira.RecordCount(), 10) << "nodes 1-5 of segment 1, two classes";
    EXPECT_EQ(p->TipoHidro(2), "V1");
    EXPECT_EQ(p->TipoHidro(3), "P0-");
    EXPECT_EQ(p->TipoFronteira(2), "TE");
    // The stored code 'AB' is shown as "AG", while 'TE' of node 2 is shown unchanged.
    EXPECT_EQ(p->TipoFronteira(3), "AG");
    EXPECT_EQ(p->TipoHidro(4), "") << "a node the hydrodynamic model has no row for";
    EXPECT_EQ(p->NomeClasse(12), "c2");

    // The search moves to the node's segment; an inner node is refused.
    p->txtBuscaNoFronteiraTerra->setValue(6);
    p->BuscaNo();
    // Segment 1 was selected, so reaching node 6 requires switching to segment 3 before the row
    // can be located.
    EXPECT_EQ(p->segmentoAtual(), 3);
    EXPECT_EQ(p->sqlCondFronteira.FieldByName("NONUMERO").AsInteger(), 6);
    p->txtBuscaNoFronteiraTerra->setValue(8);
    p->BuscaNo();
    // A single message after two searches shows that the successful one raised none. The refused
    // search must also leave the selected segment alone.
    ASSERT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(caixas.textos[0], "O nó 8 não faz parte da fronteira de terra.");
    EXPECT_EQ(p->segmentoAtual(), 3);

    // Without a hydrodynamic model both columns are empty.
    edita("MDHID", QVariant());
    w->tblModelo().Post();
    p->sqlCondFronteira.Requery();
    EXPECT_EQ(p->TipoHidro(2), "");
    EXPECT_EQ(p->TipoFronteira(2), "");
}

TEST_F(FronteiraSed, SeriesOfARowInsertedAndRemoved)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    TPaginaFronteiraSed* p = w->paginaFronteira();
    EXPECT_TRUE(p->pnlVazaoSolida->isHidden()) << "permanent values everywhere";
    // The series panel follows the field as it is edited: it appears before the record is posted.
    edita("MDSMODODEVAZAOFRONT", QStringLiteral("2"));
    EXPECT_FALSE(p->pnlVazaoSolida->isHidden());
    edita("MSDINTTEMPOFRONT", 600);
    w->tblModelo().Post();
    ASSERT_TRUE(p->SelecionaSegmento(1));
    ASSERT_TRUE(p->sqlCondFronteira.Locate("NONUMERO", {2}));
    // With no step stored there is nothing to remove, so the button starts disabled; it is enabled
    // once the series has rows.
    EXPECT_FALSE(p->btnDeletaValor->isEnabled());
    // InsereValor leaves the new step as the current record, which is why the value can be edited
    // straight after it. Five calls produce steps 1 to 5 holding 10 to 50.
    for (int k = 1; k <= 5; ++k) {
        p->InsereValor();
        p->sqlVazaoFronteiraVariavel.Edit();
        p->sqlVazaoFronteiraVariavel.FieldByName("VTSVAZAOSOLIDA").setValue(k * 10);
        p->sqlVazaoFronteiraVariavel.Post();
    }
    // Locate matched on the node alone, so the class is read from the current row instead of being
    // assumed.
    EXPECT_EQ(serie(2, p->sqlCondFronteira.FieldByName("CLSID").AsInteger()), 5);
    EXPECT_TRUE(p->btnDeletaValor->isEnabled());
    ASSERT_TRUE(p->sqlVazaoFronteiraVariavel.Locate("VTSPASSOTEMPO", {2}));
    // The queued "no" answers the first confirmation, and all five steps must survive it. The
    // second call is accepted, so the row is located again to make sure that step 2 is the one
    // removed.
    caixas.respostas = {mrNo};
    p->DeletaValor();
    EXPECT_EQ(p->sqlVazaoFronteiraVariavel.RecordCount(), 5);
    ASSERT_TRUE(p->sqlVazaoFronteiraVariavel.Locate("VTSPASSOTEMPO", {2}));
    p->DeletaValor();
    EXPECT_EQ(caixas.textos.back(), "Confirma a remoção da vazão sólida ?");
    QStringList passos;
    for (p->sqlVazaoFronteiraVariavel.First(); !p->sqlVazaoFronteiraVariavel.Eof(); p->sqlVazaoFronteiraVariavel.Next())
        passos << p->sqlVazaoFronteiraVariavel.FieldByName("VTSPASSOTEMPO").AsString() + ":" +
                      p->sqlVazaoFronteiraVariavel.FieldByName("VTSVAZAOSOLIDA").AsString();
    EXPECT_EQ(passos, QStringList({"1:10", "2:30", "3:40", "4:50"}));
}

TEST_F(FronteiraSed, ImportsThroughTheClassFileDialog)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    TPaginaFronteiraSed* p = w->paginaFronteira();
    ASSERT_TRUE(p->SelecionaSegmento(1));
    const QString permanente = scratch.path(QStringLiteral("permanente.txt"));
    {
        // The inner block ends the life of the QFile, which closes it and flushes its contents
        // before the import reads the path.
        QFile f(permanente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# no tipo vazao\n2 1 0.25\n");
    }
    // Cancelled once, the dialog still lists each class once the next time.
    int aberturas = 0;
    // The callback builds the real dialog from the list it is given but never runs it modally.
    // Errors go to the same list as the message boxes, so both can be counted together.
    p->pedeArquivos = [&](std::vector<TArquivoClasseSed>& a) {
        ++aberturas;
        TdlgImportaVazaoSolida d(nullptr, a);
        d.mostraErro = [&](const QString& t) { caixas.textos << t; };
        // One row per class at each opening; a list that kept growing after the cancelled attempt
        // would show 4 the second time.
        EXPECT_EQ(d.grade->rowCount(), 2);
        EXPECT_FALSE(d.defineArquivo(0, scratch.path(QStringLiteral("nenhum.txt"))));
        if (aberturas == 1)
            return false;
        // Row 1 is the second class, so the discharge must end up under class 12 and not 11.
        EXPECT_TRUE(d.defineArquivo(1, permanente));
        a = d.arquivos();
        return true;
    };
    p->ImportaPermanente();
    // Cancelling must leave the types untouched, even though a file choice had already been tried
    // in the dialog.
    EXPECT_EQ(tipos(), QStringLiteral("000000000000"));
    p->ImportaPermanente();
    EXPECT_EQ(aberturas, 2);
    // Two messages for two openings: the missing file is reported each time and the import itself
    // adds none.
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(caixas.textos[0], "O arquivo " + scratch.path(QStringLiteral("nenhum.txt")) + " não foi encontrado");
    EXPECT_EQ(tipos(), QStringLiteral("010000000000"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VTSVAZAOSOLIDA FROM VAZAOMODSED WHERE NONUMERO=2 AND CLSID=12 AND "
                                   "VTSPASSOTEMPO=0")),
              QStringLiteral("0.25"))
        << "the file of the second class";

    // A permanent file given as a time-varying one: its first line is named, nothing stored.
    caixas.textos.clear();
    p->ImportaVariavel({{"c1", 11, permanente}});
    EXPECT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSPASSOTEMPO>0")), 0);
}

// Runs the file imports under a chosen default locale, because a number parser that follows the
// locale would read "0,5" differently in each.
class ImportaFronteiraSed : public FronteiraSed, public ::testing::WithParamInterface<const char*> {
protected:
    // The locale is set before the base SetUp so that the fixture, too, is built under it. The
    // default is shared by the whole process, so the previous one is saved first and put back
    // last, after the base TearDown.
    void SetUp() override
    {
        anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        FronteiraSed::SetUp();
    }
    void TearDown() override
    {
        FronteiraSed::TearDown();
        QLocale::setDefault(anterior);
    }
    QLocale anterior;
};

// The header line gives the number of nodes and then the nodes; each later line gives the step and
// one value per node. With "2 2 3" and "1 0.5 1.5", node 2 receives 0.5 at step 1 and node 3
// receives 1.5.
TEST_P(ImportaFronteiraSed, TimeVaryingFileReplacesItsSegmentsSeriesAndFailsWhole)
{
    // Old series of class 11 on both segments, and of class 12.
    exec(
        QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, VTSVAZAOSOLIDA) "
                       "VALUES (1, 1, 2, 1, 11, 1, 9), (1, 1, 6, 3, 11, 1, 9), (1, 1, 2, 1, 12, 1, 9)"));
    // Segment 1: a "#" line leaves its step empty; segment 3's series stays.
    TErroImportacaoSed e = ImportaVazaoVariavelSed(
        conn(), 1, 1, 1, 11,
        {QStringLiteral("2 2 3"), QStringLiteral("1 0.5 1.5"), QStringLiteral("# pausa"), QStringLiteral("3 2 3")});
    EXPECT_FALSE(e.falhou()) << e.texto.toStdString();
    // The old value 9 at step 1 is gone, and step 2 is absent instead of zero because of the "#"
    // line.
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(VTSPASSOTEMPO || ':' || VTSVAZAOSOLIDA, ' ') FROM (SELECT * "
                                   "FROM VAZAOMODSED WHERE CLSID=11 AND NONUMERO=2 AND VTSPASSOTEMPO>0 ORDER BY "
                                   "VTSPASSOTEMPO)")),
              QStringLiteral("1:0.5 3:2.0"));
    EXPECT_EQ(serie(6, 11), 1) << "another segment's series is kept";
    EXPECT_EQ(serie(2, 12), 1) << "another class's series is kept";

    // Nodes of another segment: refused naming the first, nothing changes.
    e = ImportaVazaoVariavelSed(conn(), 1, 1, 1, 11, {QStringLiteral("2 6 7"), QStringLiteral("1 1 1")});
    EXPECT_EQ(e.texto, QStringLiteral("O nó 6 não faz parte da fronteira de terra."));
    EXPECT_EQ(serie(2, 11), 2);
    // A last line that fails rolls the file back and names its line.
    e = ImportaVazaoVariavelSed(conn(), 1, 1, 1, 11,
                                {QStringLiteral("1 2"), QStringLiteral("1 4"), QStringLiteral("2 x")});
    EXPECT_EQ(e.texto, QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 3."));
    EXPECT_EQ(serie(2, 11), 2);
    // So does a decimal comma, whatever the locale, with what is wrong.
    e = ImportaVazaoVariavelSed(conn(), 1, 1, 1, 11, {QStringLiteral("1 2"), QStringLiteral("1 0,5")});
    EXPECT_EQ(e.linha, 2);
    // Under pt_BR the comma is the usual decimal sign, which makes this the case where
    // locale-aware parsing would wrongly succeed.
    EXPECT_EQ(e.texto, TextoFormatoIncorreto(2, TextoVirgulaDecimal()));
    EXPECT_EQ(serie(2, 11), 2);

    // "_Todos": nodes of both segments, each under its own; every series of
    // the class is replaced.
    e = ImportaVazaoVariavelSed(conn(), 1, 1, 0, 11, {QStringLiteral("2 2 6"), QStringLiteral("1 7 8")});
    EXPECT_FALSE(e.falhou()) << e.texto.toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE CLSID=11 AND VTSPASSOTEMPO=1 AND "
                                   "((NONUMERO=2 AND CONID=1 AND VTSVAZAOSOLIDA=7) OR (NONUMERO=6 AND CONID=3 AND "
                                   "VTSVAZAOSOLIDA=8))")),
              2);
    // Exactly two rows remain for the class: node 2's former steps 1 and 3 and node 6's old value
    // were deleted, not merged with the new ones.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE CLSID=11 AND VTSPASSOTEMPO>0")), 2);
}

// Each line holds node, type and discharge, separated by spaces or commas: "6,3,4" is read as
// three fields, whereas the comma in "2 1 0,25" is refused as a decimal one.
TEST_P(ImportaFronteiraSed, PermanentFileSetsTypesAndDischargesOrNothing)
{
    TErroImportacaoSed e = ImportaVazaoPermanenteSed(
        conn(), 1, 1, 1, 11, {QStringLiteral("# no tipo vazao"), QStringLiteral("2 1 0.25"), QStringLiteral("6,3,4")});
    EXPECT_FALSE(e.falhou()) << e.texto.toStdString();
    // Node 6 lies on segment 3 while segment 1 is selected, yet its type is set. The selection
    // limits the discharges and not the types, unlike the time-varying import, which refuses such
    // a node.
    EXPECT_EQ(tipos(), QStringLiteral("010003000000"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VTSVAZAOSOLIDA FROM VAZAOMODSED WHERE NONUMERO=2 AND CLSID=11 AND "
                                   "VTSPASSOTEMPO=0")),
              QStringLiteral("0.25"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE NONUMERO=6 AND VTSVAZAOSOLIDA<>0")), 0)
        << "a node outside the selected segment keeps its discharge";
    struct Caso {
        QStringList linhas;
        QString erro;
    };
    // Every case opens with a valid line that would set node 3 to type 2, so an import that wrote
    // line by line would show a 2 in the third position. Node 8 fails because it is on no boundary
    // at all, not because of the selection.
    const Caso casos[] = {
        {{QStringLiteral("3 2 1"), QStringLiteral("8 2 1")},
         QStringLiteral("O nó 8 não faz parte do contorno, na linha 2.")},
        {{QStringLiteral("3 2 1"), QStringLiteral("4 2")},
         QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2.")},
        {{QStringLiteral("3 2 1"), QStringLiteral("2 1 0,25")}, TextoFormatoIncorreto(2, TextoVirgulaDecimal())},
    };
    // The cases share one database, so each failure is checked against the state left by the
    // successful import above.
    for (const Caso& c : casos) {
        e = ImportaVazaoPermanenteSed(conn(), 1, 1, 1, 11, c.linhas);
        EXPECT_EQ(e.texto, c.erro);
        EXPECT_EQ(tipos(), QStringLiteral("010003000000")) << "the failing file left nothing";
    }
}

// "C" writes decimals with a point and "pt_BR" with a comma; both tests must give identical
// results under the two.
INSTANTIATE_TEST_SUITE_P(Locales, ImportaFronteiraSed, ::testing::Values("C", "pt_BR"));

} // namespace
