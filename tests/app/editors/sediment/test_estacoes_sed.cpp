// The stations of the sediment window: names and numbers, the removal that
// renumbers, the checks before a post (node, near node, point outside the
// mesh), the one-byte station number, the import and the copy of the
// hydrodynamic model's stations.
#include "JanelaSedFixture.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstacoesSed.h"
#include "LeitorLinhaSed.h"
#include "PaginaEstacoesSed.h"

#include <QLocale>

namespace {

using namespace sedtest;
using editortest::Caixas;

// Gives the station tests a model on a small mesh whose geometry can be worked out by hand: nodes
// 10 m apart, numbered along rows of 5, so node 2 is at (10, 0) and node 7 at (10, 10). Element 1
// covers x from 0 to 20 and element 2 from 20 to 40.
class EstacoesSedTest : public JanelaSed {
protected:
    void linhas() override
    {
        modelo(1);
        // The two 9-node quadrilaterals of the 5 x 3 grid of nodes.
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), "
                           "(1, 2, 3, 5, 15, 13, 4, 10, 14, 8, 9)"));
    }
    // Goes through the window, so abre() has to come first.
    TPaginaEstacoesSed& pagina() { return *w->paginaEstacoes(); }
    // name:number of the model's stations by number.
    QStringList estacoes()
    {
        QStringList r;
        // Reads the table with a query of its own instead of the page's dataset, so the tests see
        // what was stored. An empty field leaves its place blank: "A:1:2:" is a station on node 2,
        // "A:1::2" a point in element 2.
        TADOQueryZv q(&conn(), QStringLiteral("SELECT EMSNOME, EMSNUMERO, NONUMERO, EMSELEMENTO FROM ESTACAOMODSED "
                                              "WHERE MSDID=1 ORDER BY EMSNUMERO"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2:%3:%4")
                     .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                          q.Fields(3).AsString());
        return r;
    }
    void insereNo(int no)
    {
        pagina().InsereEstacao();
        pagina().sqlEstacao.FieldByName("NONUMERO").setValue(no);
        pagina().sqlEstacao.Post();
    }
};

TEST_F(EstacoesSedTest, NamesNumbersAndRemovalThatRenumbers)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    for (int no : {2, 7, 9})
        insereNo(no);
    EXPECT_EQ(estacoes(), (QStringList{"A:1:2:", "B:2:7:", "C:3:9:"}));
    // A node station takes the node's coordinates.
    ASSERT_TRUE(pagina().sqlEstacao.Locate(QStringLiteral("EMSNUMERO"), {2}));
    EXPECT_DOUBLE_EQ(pagina().sqlEstacao.FieldByName("EMSCOORDENADAX").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(pagina().sqlEstacao.FieldByName("EMSCOORDENADAY").AsFloat(), 10);
    // The answer is queued before the call that asks. The Locate above left station 2 current, so
    // B goes; C keeps its name and moves from number 3 to 2, closing the gap.
    caixas.respostas = {mrYes};
    pagina().RemoveEstacao();
    EXPECT_EQ(estacoes(), (QStringList{"A:1:2:", "C:2:9:"}));
}

TEST_F(EstacoesSedTest, ChecksBeforeAPost)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    auto& ds = p.sqlEstacao;
    struct Caso {
        // An empty QVariant leaves the field blank, which the checks tell apart from 0: a blank
        // node means a point station, while node 0 is an error.
        QVariant no, x, y;
        QString erro;
    };
    const Caso casos[] = {
        {{}, {}, 3.0, QStringLiteral("As coordenadas da estação ou o número do nó são de preenchimento obrigatório.")},
        {0, {}, {}, QStringLiteral("O número do nó não pode ser 0.")},
        {16, {}, {}, QStringLiteral("O Número do nó não pode ser maior que o total de nós da malha (15).")},
        {{},
         50.0,
         5.0,
         QStringLiteral(
             "As coordenadas dadas são de um ponto fora da malha! De coordenadas de ponto dentro da malha.")},
    };
    for (const Caso& c : casos) {
        p.InsereEstacao();
        ds.FieldByName("EMSCOORDENADAX").setValue(c.x);
        ds.FieldByName("EMSCOORDENADAY").setValue(c.y);
        ds.FieldByName("NONUMERO").setValue(c.no);
        try {
            ds.Post();
            // Records a failure without throwing, so the catch below does not take it for the
            // refusal and the state is still checked.
            ADD_FAILURE() << "posted " << c.erro.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.erro);
        }
        // A refused post leaves the record being inserted, so the user can correct it. The Cancel
        // drops it before the next case inserts its own.
        EXPECT_EQ(ds.State(), dsInsert);
        ds.Cancel();
    }
    EXPECT_TRUE(estacoes().isEmpty());

    // A point inside element 2 is a point station of that element.
    p.InsereEstacao();
    ds.FieldByName("EMSCOORDENADAX").setValue(25.0);
    ds.FieldByName("EMSCOORDENADAY").setValue(5.0);
    ds.Post();
    EXPECT_EQ(estacoes(), (QStringList{"A:1::2"}));
    EXPECT_TRUE(caixas.textos.isEmpty());

    // Within 0.0005 of the extent (40 m x 20 m) of node 2: the question; No
    // keeps the point, Yes puts the station on the node.
    for (int resposta : {mrNo, mrYes}) {
        caixas.textos.clear();
        caixas.respostas = {resposta};
        p.InsereEstacao();
        // The tolerance is 0.0005 * 40 = 0.02 m in x and 0.0005 * 20 = 0.01 m in y. Offsets of
        // 0.015 and 0.009 from node 2 at (10, 0) are just inside both.
        ds.FieldByName("EMSCOORDENADAX").setValue(10.015);
        ds.FieldByName("EMSCOORDENADAY").setValue(0.009);
        ds.Post();
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_TRUE(caixas.textos.back().contains(QStringLiteral("posição do nó 2.")))
            << caixas.textos.back().toStdString();
    }
    EXPECT_EQ(estacoes(), (QStringList{"A:1::2", "B:2::1", "C:3:2:"}));
    EXPECT_DOUBLE_EQ(ds.FieldByName("EMSCOORDENADAX").AsFloat(), 10);
    // Beyond the tolerance: no question.
    caixas.textos.clear();
    p.InsereEstacao();
    // 0.03 m from node 2 is past the 0.02 m allowed in x, so the point is stored without a
    // question.
    ds.FieldByName("EMSCOORDENADAX").setValue(10.03);
    ds.FieldByName("EMSCOORDENADAY").setValue(0.0);
    ds.Post();
    EXPECT_TRUE(caixas.textos.isEmpty());
}

class EstacoesGeoSed : public EstacoesSedTest {
protected:
    void linhas() override
    {
        // The metric rows have to exist first, because the updates below turn them into degrees in
        // place.
        EstacoesSedTest::linhas();
        // The same grid in degrees: 1e-4 degree per metre of the metric one.
        exec(
            QStringLiteral("UPDATE [NO] SET NOCOORDENADAX = -48.5 + NOCOORDENADAX * 0.0001, NOCOORDENADAY = -27.5 + "
                           "NOCOORDENADAY * 0.0001 WHERE MALID = 1"));
        exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT = 1 WHERE MALID = 1"));
    }
};

TEST_F(EstacoesGeoSed, PointIsTestedConvertedAndStoredInDegrees)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& ds = pagina().sqlEstacao;
    pagina().InsereEstacao();
    // 0.0025 and 0.0005 degree stand for 25 m and 5 m, the same point of element 2 as in the
    // metric test. It must come back in degrees, whatever the page converts for its own test.
    ds.FieldByName("EMSCOORDENADAX").setValue(-48.5 + 0.0025);
    ds.FieldByName("EMSCOORDENADAY").setValue(-27.5 + 0.0005);
    ds.Post();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    EXPECT_EQ(estacoes(), (QStringList{"A:1::2"}));
    EXPECT_DOUBLE_EQ(ds.FieldByName("EMSCOORDENADAX").AsFloat(), -48.5 + 0.0025);
    EXPECT_DOUBLE_EQ(ds.FieldByName("EMSCOORDENADAY").AsFloat(), -27.5 + 0.0005);
    // Outside the mesh in degrees.
    pagina().InsereEstacao();
    // The mesh ends at -48.5 + 40 * 0.0001 = -48.496, so -48.0 is well outside it.
    ds.FieldByName("EMSCOORDENADAX").setValue(-48.0);
    ds.FieldByName("EMSCOORDENADAY").setValue(-27.5 + 0.0005);
    EXPECT_ANY_THROW(ds.Post());
    ds.Cancel();
}

TEST_F(EstacoesSedTest, TheStationNumberIsOneByte)
{
    QStringList valores;
    // Fills the model up to the limit by SQL, numbers running from 1, with ids from 1001 on that
    // stay unique. Inserting so many through the page would test the same rule more slowly.
    for (int k = 1; k <= kMaxEstacoesSed; ++k)
        valores << QStringLiteral("(%1, 1, 'e', 1, 1, %2)").arg(1000 + k).arg(k);
    exec(QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO) VALUES ") +
         valores.join(QLatin1Char(',')));
    abre();
    vaiPara(1);
    Caixas caixas;
    ASSERT_EQ(pagina().sqlEstacao.RecordCount(), kMaxEstacoesSed);
    EXPECT_ANY_THROW(pagina().InsereEstacao());
    // The refusal comes before the insert starts: the dataset is still browsing and there is
    // nothing to cancel.
    EXPECT_EQ(pagina().sqlEstacao.State(), dsBrowse);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTACAOMODSED")), kMaxEstacoesSed);
    // The argument is the count already there: 254 leaves room for one more station, 255 does not.
    EXPECT_EQ(ChecaNovaEstacaoSed(254), QString());
    EXPECT_FALSE(ChecaNovaEstacaoSed(255).isEmpty());
}

class ImportaEstacoesSed : public EstacoesSedTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The locale and the number format are changed before the base SetUp, so the window is built
    // under them. Both are global to the process, which is why the old values are kept for
    // TearDown.
    void SetUp() override
    {
        anterior = QLocale();
        formato = FormatSettings();
        const QLocale l(QString::fromLatin1(GetParam()));
        QLocale::setDefault(l);
        // The user's regional number format follows the locale.
        FormatSettings().DecimalSeparator = l.decimalPoint().front();
        FormatSettings().ThousandSeparator = l.groupSeparator().front();
        EstacoesSedTest::SetUp();
    }
    void TearDown() override
    {
        // The window goes first, while the test's locale still holds; the saved settings are put
        // back after it so that later tests are not affected.
        EstacoesSedTest::TearDown();
        FormatSettings() = formato;
        QLocale::setDefault(anterior);
    }
    QLocale anterior;
    TFormatSettings formato;
};

TEST_P(ImportaEstacoesSed, ImportAfterTwoStationsNumbersOnAndRefusesABadLine)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    insereNo(2);
    insereNo(7);
    const bool virgula = QLocale().decimalPoint() == QStringLiteral(",");
    caixas.respostas = {mrNo};
    // Fields are split by tabs as name, node, x, y. The comment and the blank line are skipped
    // without a message, and the point outside the mesh is reported while the lines before it
    // stay.
    pagina().ImportaEstacoesDeLinhas({QStringLiteral("# estações"), QStringLiteral("P1\t9"), QStringLiteral(""),
                                      virgula ? QStringLiteral("P2\t\t25,5\t5") : QStringLiteral("P2\t\t25.5\t5"),
                                      QStringLiteral("fora\t\t99\t99")});
    EXPECT_EQ(estacoes(), (QStringList{"A:1:2:", "B:2:7:", "P1:3:9:", "P2:4::2"}));
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(caixas.textos[0], QStringLiteral("Deseja remover os registros existentes?"));
    EXPECT_EQ(caixas.textos[1], QStringLiteral("Não foi possível incluir a estação fora."));
    // Yes replaces them.
    caixas.respostas = {mrYes};
    // After Yes the numbering starts again at 1, so Q does not carry on from 4.
    pagina().ImportaEstacoesDeLinhas({QStringLiteral("Q\t4")});
    EXPECT_EQ(estacoes(), (QStringList{"Q:1:4:"}));
}

TEST_P(ImportaEstacoesSed, ANodeBelowOneIsRefusedAndStoresNothing)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    pagina().ImportaEstacoesDeLinhas(
        {QStringLiteral("zero\t0"), QStringLiteral("negativo\t-3"), QStringLiteral("bom\t4")});
    // The refused lines use up no number: the third line becomes station 1.
    EXPECT_EQ(estacoes(), (QStringList{"bom:1:4:"}));
    EXPECT_EQ(caixas.textos, (QStringList{"Não foi possível incluir a estação zero.",
                                          "Não foi possível incluir a estação negativo."}));
    // An empty node field makes a point station, so no stays without a value and the coordinates
    // count.
    const TLinhaEstacaoSed ponto = LeLinhaEstacaoSed(QStringLiteral("P\t\t25\t5"));
    EXPECT_FALSE(ponto.no.has_value());
    EXPECT_EQ(ponto.nome, "P");
    EXPECT_DOUBLE_EQ(ponto.x, 25);
    EXPECT_DOUBLE_EQ(ponto.y, 5);
    try {
        LeLinhaEstacaoSed(QStringLiteral("negativo\t-3"));
        ADD_FAILURE() << "node -3 read";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), "Número de nó inválido.");
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ImportaEstacoesSed, ::testing::Values("C", "pt_BR"));

TEST_F(EstacoesSedTest, CopyReplacesTheStationsByTheHydrodynamicOnes)
{
    exec(
        QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO) VALUES "
                       "(9, 1, 'velha', 1, 1, 1)"));
    exec(
        QStringLiteral("INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, "
                       "ESTELEMENTO, ESTNOME, ESTNUMERO) VALUES (1, 1, 3, 1, 20, 0, NULL, 'h1', 1), "
                       "(2, NULL, NULL, 1, 25, 5, 2, 'h2', 2)"));
    abre();
    vaiPara(1);
    Caixas caixas;
    pagina().CopiaEstacoesHidrodinamico();
    EXPECT_EQ(estacoes(), (QStringList{"h1:1:3:", "h2:2::2"}));
    // The page's own dataset has to show the copied stations as well, not just the table.
    EXPECT_EQ(pagina().sqlEstacao.RecordCount(), 2);
}

} // namespace
