// The solid-discharge boundaries apart from the window: the hydrodynamic
// column, the change of a set of rows under their own segments, the removal
// of one step of a series, and the two imports that keep a failing file out.
#include "JanelaSedFixture.h"

#include "DialogoFronteiraSed.h"
#include "EditNum.h"
#include "FronteiraSed.h"
#include "PaginasSed.h"

#include <QButtonGroup>

#include <QLocale>

namespace {

using namespace sedtest;
using editortest::Caixas;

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
    void linhas() override
    {
        modelo(1);
        classes(1, 2);
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (3, 1)"));
        exec(
            QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                           "SELECT MALID, NONUMERO, 1, FROPOSICAO, '0', CASE WHEN NONUMERO <= 5 THEN 1 ELSE 3 END "
                           "FROM FRONTEIRA WHERE MALID = 1"));
        exec(QStringLiteral(
            "INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
            "VTSVAZAOSOLIDA) SELECT 1, F.MALID, F.NONUMERO, F.CONID, S.CLSID, 0, 0 FROM CONDFRONTMODSED F, "
            "CLASSESEDIMENTO S WHERE F.MSDID = 1 AND S.MSDID = 1"));
    }
    QString tipos()
    {
        return valor(
            QStringLiteral("SELECT GROUP_CONCAT(FTSTIPONO, '') FROM (SELECT FTSTIPONO FROM "
                           "CONDFRONTMODSED ORDER BY NONUMERO)"));
    }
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
    TADOQueryZv q(&conn(), QStringLiteral("SELECT CONID, NONUMERO, CLSID FROM VAZAOMODSED WHERE VTSPASSOTEMPO=0"));
    q.Open();
    for (; !q.Eof(); q.Next())
        todas.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger()});
    ASSERT_EQ(todas.size(), 24u);
    AlteraFronteiraSed(conn(), 1, 1, todas, 1, 2.5);
    EXPECT_EQ(tipos(), QStringLiteral("111111111111"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = 2.5")), 24);
    // The rows a filter leaves: exactly those; nothing chosen changes nothing.
    AlteraFronteiraSed(conn(), 1, 1, {{1, 2, 11}, {3, 6, 12}}, 3, std::nullopt);
    EXPECT_EQ(tipos(), QStringLiteral("131113111111"));
    AlteraFronteiraSed(conn(), 1, 1, {{1, 2, 11}}, std::nullopt, -1.0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = -1")), 1);
    AlteraFronteiraSed(conn(), 1, 1, todas, std::nullopt, std::nullopt);
    EXPECT_EQ(tipos(), QStringLiteral("131113111111"));
}

TEST_F(FronteiraSed, RemovingStepTwoOfFiveRenumbersThatSeriesOnly)
{
    for (int k = 1; k <= 5; ++k)
        for (int cls : {11, 12})
            exec(QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                                "VTSVAZAOSOLIDA) VALUES (1, 1, 2, 1, %1, %2, %3)")
                     .arg(cls)
                     .arg(k)
                     .arg(k * 10));
    RemovePassoVazaoSed(conn(), 1, 1, {1, 2, 11}, 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(VTSPASSOTEMPO || ':' || CAST(VTSVAZAOSOLIDA AS INTEGER), ' ') "
                                   "FROM (SELECT * FROM VAZAOMODSED WHERE CLSID=11 AND VTSPASSOTEMPO>0 ORDER BY "
                                   "VTSPASSOTEMPO)")),
              QStringLiteral("1:10 2:30 3:40 4:50"));
    EXPECT_EQ(serie(2, 12), 5);
}

TEST_F(FronteiraSed, ChangeDialogActsOnTheNodesShownForEveryClass)
{
    exec(QStringLiteral("UPDATE VAZAOMODSED SET VTSVAZAOSOLIDA = 0.75 WHERE NONUMERO = 3"));
    exec(QStringLiteral("UPDATE CONDFRONTMODSED SET FTSTIPONO = '2' WHERE NONUMERO = 3"));
    abre();
    vaiPara(1);
    Caixas caixas;
    TPaginaFronteiraSed* p = w->paginaFronteira();
    ASSERT_NE(p, nullptr);
    std::optional<int> abertoTipo;
    std::optional<double> abertaVazao;
    p->pedeAlteracao = [&](std::optional<int>& tipo, std::optional<double>& vazao) {
        abertoTipo = tipo;
        abertaVazao = vazao;
        tipo = 1;
        vazao = 0.5;
        return true;
    };
    // One row shown: the dialog opens with its values.
    p->MostraNos({3});
    p->EditaNoTerra();
    EXPECT_EQ(abertoTipo, std::optional<int>(2));
    EXPECT_EQ(abertaVazao, std::optional<double>(0.75));
    // Two rows shown: it opens empty; both nodes change for both classes.
    p->MostraNos({2, 6});
    p->EditaNoTerra();
    EXPECT_FALSE(abertoTipo.has_value());
    EXPECT_FALSE(abertaVazao.has_value());
    EXPECT_EQ(tipos(), QStringLiteral("011001000000"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE VTSVAZAOSOLIDA = 0.5")), 6);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE NONUMERO = 10 AND VTSVAZAOSOLIDA = 0")), 2);

    TdlgAlteraFronteiraTerra d(nullptr);
    d.mostra(std::nullopt, std::nullopt);
    EXPECT_FALSE(d.tipo().has_value());
    EXPECT_FALSE(d.vazao().has_value());
    d.mostra(3, -2.0);
    EXPECT_EQ(d.tipo(), std::optional<int>(3));
    EXPECT_EQ(d.vazao(), std::optional<double>(-2.0));
}

class ImportaFronteiraSed : public FronteiraSed, public ::testing::WithParamInterface<const char*> {
protected:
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

TEST_P(ImportaFronteiraSed, TimeVaryingFileReplacesItsSegmentsSeriesAndFailsWhole)
{
    const bool virgula = QLocale().decimalPoint() == QStringLiteral(",");
    // Old series of class 11 on both segments, and of class 12.
    exec(
        QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, VTSVAZAOSOLIDA) "
                       "VALUES (1, 1, 2, 1, 11, 1, 9), (1, 1, 6, 3, 11, 1, 9), (1, 1, 2, 1, 12, 1, 9)"));
    // Segment 1: a "#" line leaves its step empty; segment 3's series stays.
    TErroImportacaoSed e = ImportaVazaoVariavelSed(
        conn(), 1, 1, 1, 11,
        {QStringLiteral("2 2 3"), virgula ? QStringLiteral("1 0,5 1,5") : QStringLiteral("1 0.5 1.5"),
         QStringLiteral("# pausa"), QStringLiteral("3 2 3")});
    EXPECT_FALSE(e.falhou()) << e.texto.toStdString();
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

    // "_Todos": nodes of both segments, each under its own; every series of
    // the class is replaced.
    e = ImportaVazaoVariavelSed(conn(), 1, 1, 0, 11, {QStringLiteral("2 2 6"), QStringLiteral("1 7 8")});
    EXPECT_FALSE(e.falhou()) << e.texto.toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE CLSID=11 AND VTSPASSOTEMPO=1 AND "
                                   "((NONUMERO=2 AND CONID=1 AND VTSVAZAOSOLIDA=7) OR (NONUMERO=6 AND CONID=3 AND "
                                   "VTSVAZAOSOLIDA=8))")),
              2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE CLSID=11 AND VTSPASSOTEMPO>0")), 2);
}

TEST_P(ImportaFronteiraSed, PermanentFileSetsTypesAndDischargesOrNothing)
{
    const bool virgula = QLocale().decimalPoint() == QStringLiteral(",");
    TErroImportacaoSed e = ImportaVazaoPermanenteSed(
        conn(), 1, 1, 1, 11,
        {QStringLiteral("# no tipo vazao"), virgula ? QStringLiteral("2 1 0,25") : QStringLiteral("2 1 0.25"),
         QStringLiteral("6,3,4")});
    EXPECT_FALSE(e.falhou()) << e.texto.toStdString();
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
    const Caso casos[] = {
        {{QStringLiteral("3 2 1"), QStringLiteral("8 2 1")},
         QStringLiteral("O nó 8 não faz parte do contorno, na linha 2.")},
        {{QStringLiteral("3 2 1"), QStringLiteral("4 2")},
         QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2.")},
    };
    for (const Caso& c : casos) {
        e = ImportaVazaoPermanenteSed(conn(), 1, 1, 1, 11, c.linhas);
        EXPECT_EQ(e.texto, c.erro);
        EXPECT_EQ(tipos(), QStringLiteral("010003000000")) << "the failing file left nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ImportaFronteiraSed, ::testing::Values("C", "pt_BR"));

} // namespace
