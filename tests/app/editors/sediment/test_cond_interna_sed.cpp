// The internal-conditions page of the sediment window: conditions from the
// hydrodynamic model's sills and ducts, the condition file (import with its
// comment rules and whole-file failures, export and import back under the C
// and a decimal-comma locale), the series of a condition and the kind pages.
#include "JanelaSedFixture.h"

#include "CondicaoInternaSed.h"
#include "ImportLine.h"
#include "PaginaCondInternaSed.h"

#include <QLocale>
#include <QStackedWidget>

namespace {

using namespace sedtest;
using editortest::Caixas;

class CondInternaSed : public JanelaSed, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        JanelaSed::SetUp();
    }
    void TearDown() override
    {
        JanelaSed::TearDown();
        QLocale::setDefault(anterior);
    }
    void linhas() override
    {
        modelo(1);
        // A sill of three node pairs with a gate opening to side B, a sill with
        // a gate to side A, and a duct.
        exec(
            QStringLiteral("INSERT INTO SOLEIRAMH (MDHID, SOLID, SOLCOTACRISTA, SOLNIVELNOA, SOLNIVELNOB, "
                           "SOLPORTABASCULANTE, SOLALTURACOMPORTA) VALUES (1, 1, -1.25, 1, 11, 'B', 1.5), "
                           "(1, 2, 0.5, 5, 15, 'A', 2.0)"));
        exec(
            QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOB, MALID) VALUES (1, 6, 7, 1), "
                           "(1, 8, 9, 1), (1, 2, 3, 1), (2, 4, 10, 1)"));
        exec(QStringLiteral("INSERT INTO DUTOMH (MDHID, DUTID, DUTNIVELNOA, DUTNIVELNOB) VALUES (1, 1, 12, 14)"));
        exec(QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID) VALUES (1, 13, 14, 1)"));
    }
    TPaginaCondInternaSed& pagina() { return *w->paginaDe<TPaginaCondInternaSed>(); }
    QString condicoes()
    {
        return valor(QStringLiteral(
            "SELECT GROUP_CONCAT(L, ' ') FROM (SELECT CISNOCONDICIONADO_A || '/' || IFNULL(CISNOCONDICIONADO_B, '') "
            "|| ':' || CISNO_A || ',' || CISNO_B || ',' || CISTIPO || ',' || IFNULL(CISTIPOCOMPORTA, '') || ',' || "
            "IFNULL(CISCOEF_B, '') || ',' || IFNULL(CISVALORINDEPENDENTE, '') AS L FROM CONDICAOINTERNAMODSED "
            "ORDER BY CISNOCONDICIONADO_A)"));
    }
    // A decimal point whatever the locale: a decimal comma is refused.
    QString num(double v) const { return QString::number(v, 'f', 2); }
    QLocale anterior;
};

TEST_P(CondInternaSed, SillsAndDuctsOfTheHydrodynamicModel)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    p.CondicoesDoHidro();
    EXPECT_TRUE(caixas.textos.isEmpty()) << "a model without conditions is not asked";
    EXPECT_EQ(condicoes(), QStringLiteral("2/3:1,11,2,2,1.5,-1.25 4/10:5,15,2,1,0.0,0.5 6/7:1,11,2,2,1.5,-1.25 "
                                          "8/9:1,11,2,2,1.5,-1.25 13/14:12,14,3,0,0.0,0.0"));
    EXPECT_EQ(p.sqlCondInterna.RecordCount(), 5);

    // Answered No, the conditions stay and the repeated nodes fail the whole import.
    caixas.respostas = {mrNo};
    p.CondicoesDoHidro();
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(caixas.textos[0], "Remove as condições internas existentes?");
    EXPECT_EQ(caixas.textos[1], "Não foi possível fazer a importação.");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINTERNAMODSED")), 5);
    // Yes replaces them.
    caixas.textos.clear();
    p.CondicoesDoHidro();
    EXPECT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINTERNAMODSED")), 5);
}

TEST_P(CondInternaSed, ConditionFileWithCommentsAndWholeFileFailures)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    p.ImportaCondicoes({"# no a b tipo valores", "", "3 2 4 0 " + num(0.25) + " " + num(0.75) + " " + num(1.5),
                        "7\t6\t8\t1\t600", "9,8,10,2,-1.25", "12 11 13 3"});
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT GROUP_CONCAT(CISNOCONDICIONADO_A || ':' || CISTIPO || ':' || IFNULL(CISCOEF_A, '') || ':' "
                  "|| IFNULL(CISINTVARIACAO, '') || ':' || IFNULL(CISVALORINDEPENDENTE, ''), ' ') FROM (SELECT * "
                  "FROM CONDICAOINTERNAMODSED ORDER BY CISNOCONDICIONADO_A)")),
              QStringLiteral("3:0:0.25::1.5 7:1::600.0: 9:2:::-1.25 12:3:::"));
    const QString antes = condicoes();

    // A failure on the last line, on the second, an indented "#" or a
    // database error: nothing
    // of the file remains, the removal of the old conditions included.
    struct Caso {
        QStringList linhas;
        int linha;
    };
    const Caso casos[] = {
        {{"1 2 3 3", "5 4 6 0 1"}, 2},
        {{"1 2 3 3", "5 x 6 3", "14 13 15 3"}, 2},
        {{"1 2 3 3", " # recuado"}, 2},
        {{"1 2 3 3", "1 4 5 3"}, 2}, // a node conditioned twice
    };
    for (const Caso& c : casos) {
        caixas.textos.clear();
        p.ImportaCondicoes(c.linhas);
        ASSERT_EQ(caixas.textos.size(), 2) << caixas.textos.join('|').toStdString() << " " << condicoes().toStdString();
        EXPECT_EQ(caixas.textos[0], "Remove as condições internas existentes?");
        EXPECT_EQ(caixas.textos[1],
                  QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(c.linha));
        EXPECT_EQ(condicoes(), antes);
    }
    // A decimal comma, whatever the locale: refused with its line and what is wrong.
    caixas.textos.clear();
    p.ImportaCondicoes({"1 2 3 3", "3 2 4 0 0,25 0,75 1,5"});
    ASSERT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(caixas.textos[1], TextoFormatoIncorreto(2, TextoVirgulaDecimal()));
    EXPECT_EQ(condicoes(), antes);
}

TEST_P(CondInternaSed, ExportAndImportBackKeepNodesKindsAndValues)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMODSED (MSDID, CISNOCONDICIONADO_A, CISNO_A, CISNO_B, CISTIPO, "
                       "CISCOEF_A, CISCOEF_B, CISVALORINDEPENDENTE, CISINTVARIACAO) VALUES (1, 3, 2, 4, 0, 0.123456, "
                       "-2.5, 1000.25, NULL), (1, 7, 6, 8, 1, NULL, NULL, NULL, 1800), (1, 9, 8, 10, 2, NULL, NULL, "
                       "-1.25, NULL), (1, 12, 11, 13, 3, NULL, NULL, NULL, NULL)"));
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    const QStringList linhas = p.ExportaCondicoes();
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], "3\t2\t4\t0\t      0.1235\t     -2.5000\t   1000.2500") << "a point whatever the locale";
    EXPECT_EQ(linhas[3], "12\t11\t13\t3");
    const QString antes = valor(QStringLiteral(
        "SELECT GROUP_CONCAT(L, ' ') FROM (SELECT CISNOCONDICIONADO_A || ':' || CISNO_A || ':' || CISNO_B || ':' || "
        "CISTIPO || ':' || IFNULL(ROUND(CISCOEF_A, 4), '') || ':' || IFNULL(CISINTVARIACAO, '') AS L FROM "
        "CONDICAOINTERNAMODSED ORDER BY CISNOCONDICIONADO_A)"));
    p.ImportaCondicoes(linhas);
    EXPECT_EQ(caixas.textos, QStringList({"Remove as condições internas existentes?"}));
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT GROUP_CONCAT(L, ' ') FROM (SELECT CISNOCONDICIONADO_A || ':' || CISNO_A || ':' || CISNO_B "
                  "|| ':' || CISTIPO || ':' || IFNULL(ROUND(CISCOEF_A, 4), '') || ':' || IFNULL(CISINTVARIACAO, '') "
                  "AS L FROM CONDICAOINTERNAMODSED ORDER BY CISNOCONDICIONADO_A)")),
              antes);
    EXPECT_EQ(p.ExportaCondicoes(), linhas);
}

TEST_P(CondInternaSed, SeriesStepsAndTheKindPages)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMODSED (MSDID, CISNOCONDICIONADO_A, CISNO_A, CISNO_B, CISTIPO, "
                       "CISINTVARIACAO) VALUES (1, 7, 6, 8, 1, 600)"));
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    EXPECT_EQ(p.bokCondInterna->currentWidget(), p.tabCIVariavel);
    EXPECT_TRUE(p.grdCondInterna->isColumnHidden(1));
    // Comments and blank lines take no step.
    p.ImportaSerie({"# i a b c", "1 " + num(0.5) + " 1 2", "", "# pausa", "x 3 4 5", "9;9 6 7 8"});
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    const auto passos = [&] {
        return valor(
            QStringLiteral("SELECT GROUP_CONCAT(CIVPASSOTEMPO || ':' || CIVCOEF_A, ' ') FROM (SELECT * FROM "
                           "CONDICAOINTERNAMODSEDVARIAVEL ORDER BY CIVPASSOTEMPO)"));
    };
    EXPECT_EQ(passos(), QStringLiteral("1:0.5 2:3.0 3:6.0"));
    // A failing line keeps the old series.
    p.ImportaSerie({"1 1 1 1", "2 1 1"});
    EXPECT_EQ(caixas.textos.back(), "Arquivo com formato incorreto. Erro encontrado na linha 2.");
    EXPECT_EQ(passos(), QStringLiteral("1:0.5 2:3.0 3:6.0"));
    // Steps 4 and 5 inserted, then step 2 removed.
    for (int k = 0; k < 2; ++k) {
        p.InserePasso();
        p.sqlCondInternaVariavel.Edit();
        p.sqlCondInternaVariavel.FieldByName("CIVCOEF_A").setValue(10 + k);
        p.sqlCondInternaVariavel.Post();
    }
    ASSERT_TRUE(p.sqlCondInternaVariavel.Locate("CIVPASSOTEMPO", {2}));
    p.RemovePasso();
    EXPECT_EQ(caixas.textos.back(), "Confirma a remoção do parâmetro ?");
    EXPECT_EQ(passos(), QStringLiteral("1:0.5 2:6.0 3:10.0 4:11.0"));

    // Editing the kind to a sill shows the second conditioned node and the sill page.
    p.sqlCondInterna.Edit();
    p.sqlCondInterna.FieldByName("CISTIPO").setValue(2);
    EXPECT_EQ(p.bokCondInterna->currentWidget(), p.tabCISoleira);
    EXPECT_FALSE(p.grdCondInterna->isColumnHidden(1));
    p.sqlCondInterna.FieldByName("CISTIPO").setValue(3);
    EXPECT_EQ(p.bokCondInterna->currentWidget(), p.tabCIDuto);
    p.sqlCondInterna.Post();
    // Removing the condition removes its series.
    p.RemoveCondicao();
    EXPECT_EQ(caixas.textos.back(), "Confirma a remoção do nó com condição interna?");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINTERNAMODSEDVARIAVEL")), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, CondInternaSed, ::testing::Values("C", "pt_BR"));

} // namespace
