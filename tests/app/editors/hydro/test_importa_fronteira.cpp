// Open and land boundary inputs: node dialogs over the rows a grid shows,
// the condition and series imports, the TV column and the land kind's texts.
#include "DelphiFormat.h"
#include "FiltroGrade.h"
#include "FronteiraFixture.h"
#include "ImportLine.h"
#include "ImportaFronteira.h"
#include "TADOQueryZv.h"

#include <QClipboard>

#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

using namespace hydrotest;

namespace {

// Runs the boundary importers and node dialogs against a test database holding model 12 and mesh
// 1, then reads the stored rows back with SQL. Imports take their input as a list of text lines,
// built by hand or by serie, and answer with a result holding an error, a warning or neither.
// Dialog edits take the node numbers a filtered grid shows, so the filter tests feed
// ChavesVisiveis into the apply calls. Many checks compare what is left after a refusal, so the
// order of steps inside a test matters.
class Fronteira : public FronteiraProject {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rows of model 12 are then laid through conn().
        FronteiraProject::SetUp();
        LancaLinhasModeloNovo(conn(), 12, 1);
    }
    QString valor(const QString& coluna, int no)
    {
        // The column name is pasted into the SQL as it stands, so callers must pass a literal
        // column name.
        return ConsultaValor(
            QStringLiteral("SELECT %1 FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND NONUMERO=%2").arg(coluna).arg(no));
    }
    static QStringList linhas(const QString& texto) { return texto.split(QLatin1Char('\n')); }
    static QStringList serie(int n, int colunas, int linhaRuim = 0)
    {
        QStringList l;
        for (int k = 1; k <= n; ++k) {
            QString s = QString::number(k);
            for (int c = 0; c < colunas; ++c)
                s += k == linhaRuim ? QStringLiteral(" x") : QStringLiteral(" %1.5").arg(k);
            l << s;
        }
        return l;
    }
};

TEST_F(Fronteira, ReaderTakesTheUsersFormatAndThePoint)
{
    TFormatSettings& fs = FormatSettings();
    // FormatSettings returns a reference to shared settings, so a copy is kept and put back below.
    // The checks in between are EXPECT, so a failed comparison does not skip the restore.
    const TFormatSettings antes = fs;
    fs.DecimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(LeRealImportacao("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(LeRealImportacao("1.5"), 1.5);
    // The comma splits the fields, so a decimal can only come with a point.
    TLinhaImportacao linha(QStringLiteral("3 1.25,-2.5"), 1);
    // Fields count from 1 and both blank and comma separate them: 3, 1.25 and -2.5, the last being
    // field 3.
    EXPECT_DOUBLE_EQ(linha.real(3), -2.5);
    EXPECT_NO_THROW(linha.confere());
    // The whole text must be a number; a valid start followed by other characters is refused.
    EXPECT_THROW(LeRealImportacao("1.5x"), std::exception);
    fs = antes;
    EXPECT_DOUBLE_EQ(LeRealImportacao("2.75"), 2.75);
}

TEST_F(Fronteira, OpenDialogChangesExactlyTheFilteredRows)
{
    // With each row of the model set to AG, the <>'TE' condition of the query below leaves none of
    // them out.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPOFRONTEIRA='AG' WHERE MDHID=12"));
    TADOQueryZv lista(&conn(), QStringLiteral("SELECT * FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND "
                                              "CFRTIPOFRONTEIRA<>'TE' ORDER BY CFRPOSICAOCONABERTO"));
    lista.Open();
    const TFiltroGrade filtro = TFiltroGrade::lista(QStringLiteral("NONUMERO"), {5, 11, 13});
    std::vector<int> nos = ChavesVisiveis(lista, filtro, QStringLiteral("NONUMERO"));
    // The keys come from a query ordered by position along the contour, not by node number, so
    // they are sorted before the comparison.
    std::sort(nos.begin(), nos.end());
    EXPECT_EQ(nos, (std::vector<int>{5, 11, 13}));
    EXPECT_EQ(filtro.expressao(), "(NONUMERO = 5) OR (NONUMERO = 11) OR (NONUMERO = 13)");
    TEdicaoNoAberto e;
    // A field left unset in the edit is not written, so this one changes the phase lag alone.
    e.difFase = 30.5;
    ASSERT_TRUE(AplicaNoAberto(12, 0, e, nos));
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM (SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE "
                            "MDHID=12 AND CFRDEFASAGEM=30.5 ORDER BY NONUMERO)"),
              "5,11,13");
    // Only the type: nothing else moves; nothing given: nothing done.
    TEdicaoNoAberto tipo;
    // The item is one above the stored code: item 3 is stored as '2'.
    tipo.tipoItem = 3;
    // Passing nullopt instead of a node list applies the edit to all 12 rows of the model.
    ASSERT_TRUE(AplicaNoAberto(12, 1, tipo, std::nullopt));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND CFRTIPONOABERTO='2'"), 12);
    // The three lags of 30.5 set above must survive an edit that gives just the type.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND CFRDEFASAGEM=30.5"), 3);
    EXPECT_FALSE(AplicaNoAberto(12, 0, TEdicaoNoAberto{}, std::nullopt));
    TFiltroGrade ruim;
    // The column name becomes part of the expression text, so expressao throws when it is not a
    // plain name.
    ruim.criterios.push_back({QStringLiteral("NONUMERO; DROP"), QStringLiteral("="), 1});
    EXPECT_THROW(ruim.expressao(), std::runtime_error);
}

TEST_F(Fronteira, ConditionImportsReduceTypesAndRefuseOutOfRange)
{
    struct Caso {
        bool aberta;
        const char* texto;
        const char* erro; // "" for success
        const char* coluna;
        const char* esperado;
    };
    const Caso casos[] = {
        {true, "# nó tipo\n5 101 10 20 0.5 0.1", "", "CFRTIPONOABERTO", "1"},
        {true, "5 1 10 20 0.5 0.1\n10 103 1 1 1 1", "Arquivo com formato incorreto. Erro encontrado na linha 2.",
         "CFRTIPONOABERTO", "0"},
        {true, "99 1 1 1 1 1", "", "CFRTIPONOABERTO", "0"},
        {true, "99 1 1 x 1 1", "O nó 99 não faz parte do contorno, na linha 1.", "CFRTIPONOABERTO", "0"},
        {false, "5 13 45 5 0.2 -1", "", "CFRTIPONO", "3"},
        {false, "5 20 45 5 0.2 -1", "Arquivo com formato incorreto. Erro encontrado na linha 1.", "CFRTIPONO", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Each case starts from '0', so an expected '0' shows that the case stored nothing for
        // node 5.
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='0', CFRTIPONOABERTO='0'"));
        const TResultadoImportacao r =
            c.aberta ? ImportaCondicoesAbertas(12, linhas(c.texto)) : ImportaCondicoesTerra(12, linhas(c.texto));
        EXPECT_EQ(r.erro, QString::fromUtf8(c.erro));
        EXPECT_EQ(valor(c.coluna, 5), c.esperado);
    }
    // The reset in the loop touches the two type columns alone, so the sixth field of the accepted
    // land line, -1, is still stored here.
    EXPECT_DOUBLE_EQ(valor("CFRCOTAALAGAMENTO", 5).toDouble(), -1);
}

TEST_F(Fronteira, LandConditionsFromTheClipboard)
{
    // An empty clipboard must raise the message; reaching ADD_FAILURE means that no exception
    // came.
    QGuiApplication::clipboard()->clear();
    try {
        LinhasAreaTransferenciaTexto();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "A área de transferência não contém texto.");
    }
    // Tabs separate the fields here and the lines end in CR LF. The final line end must not count
    // as a third, empty line.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t7\t10\t2\t0.5\t-3\r\n2\t6\t0\t0\t0\t0\r\n"));
    const QStringList l = LinhasAreaTransferenciaTexto();
    EXPECT_EQ(l.size(), 2);
    EXPECT_TRUE(ImportaCondicoesTerra(12, l).ok());
    // The two one-digit types are joined as text: '7' of node 1 and '6' of node 2 give "76".
    EXPECT_EQ(valor("CFRTIPONO", 1) + valor("CFRTIPONO", 2), "76");
}

TEST_F(Fronteira, ElevationImportReplacesTheSeriesInOneTransaction)
{
    const std::vector<int> nos = NosElevacaoAberta(12, false, 0);
    EXPECT_EQ(nos, (std::vector<int>{5, 10, 15}));
    // Counts the steps over the whole table, so rows left behind by an earlier import would show
    // up too.
    auto passos = [this] { return conta("SELECT COUNT(DISTINCT EFRPASSOTEMPO) FROM ELEVACAOFRONTEIRAABERTA"); };
    QStringList comBranco = serie(6, 3);
    comBranco[3] = QStringLiteral("  ");
    TResultadoImportacao r = ImportaElevacoesAbertas(12, 1, nos, comBranco);
    EXPECT_TRUE(r.ok() && r.aviso.isEmpty());
    EXPECT_EQ(passos(), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA"), 9);

    // A bad line 5 of 10: the three steps stored before come back.
    int chamadas = 0;
    r = ImportaElevacoesAbertas(12, 1, nos, serie(10, 3, 5), [&] { ++chamadas; });
    EXPECT_TRUE(r.erro.startsWith("Erro ocorrido durante a importação da fronteira aberta - ")) << r.erro.toStdString();
    EXPECT_EQ(passos(), 3);
    EXPECT_EQ(chamadas, 5);

    // A bad last line: dropped whole, the others kept, the user told.
    r = ImportaElevacoesAbertas(12, 1, nos, serie(10, 3, 10));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.aviso, "Arquivo com formato incorreto. Erro encontrado na linha 10.");
    EXPECT_EQ(passos(), 9);
    // Nine good steps x 3 nodes = 27 rows; the three older steps were replaced, not added to.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA"), 27);

    // Single series: two fields a line, the first node only.
    r = ImportaElevacoesAbertas(12, 1, NosElevacaoAberta(12, true, 5), serie(4, 1));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA WHERE NONUMERO=5"), 4);
    // The total drops from 27 to 4, so importing for node 5 alone also removes the rows of nodes
    // 10 and 15.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA"), 4);
}

TEST_F(Fronteira, LandSeriesImport)
{
    // An older series on node 1, which the imported file does not mention. It must be gone
    // afterwards, since the import replaces the whole land series.
    exec(
        QStringLiteral("INSERT INTO VALORFRONTEIRATERRA (MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) VALUES "
                       "(12, 1, 1, 1, 9)"));
    // The first line that is not a comment gives the number of nodes and then the nodes in column
    // order, here 14 before 13.
    QStringList l{QStringLiteral("# cabeçalho"), QStringLiteral("2 14 13")};
    l << serie(48, 2);
    TResultadoImportacao r = ImportaSeriesTerra(12, 1, l);
    EXPECT_TRUE(r.ok() && r.aviso.isEmpty()) << r.erro.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VALORFRONTEIRATERRA WHERE MDHID=12"), 96);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VALORFRONTEIRATERRA WHERE NONUMERO=1"), 0);
    // First step, last step and row count in one text: 48 rows from step 1 to 48 for each node.
    for (int no : {13, 14})
        EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT MIN(VFRPASSOTEMPO) || '-' || MAX(VFRPASSOTEMPO) || '-' || "
                                               "COUNT(*) FROM VALORFRONTEIRATERRA WHERE NONUMERO=%1")
                                    .arg(no)),
                  "1-48-48");
    struct Caso {
        QStringList linhas;
        const char* erro;
        const char* aviso;
        int linhasGuardadas;
    };
    const Caso casos[] = {
        {QStringList{"1 14"} + serie(5, 1, 3), "Arquivo com formato incorreto. Erro encontrado na linha 4.", "", 96},
        {QStringList{"1 7"} + serie(5, 1), "O nó 7 não faz parte do contorno, na linha 1.", "", 96},
        {QStringList{"1 14"} + serie(5, 1, 5), "", "Arquivo com formato incorreto. Erro encontrado na linha 6.", 4},
    };
    for (const Caso& c : casos) {
        r = ImportaSeriesTerra(12, 1, c.linhas);
        EXPECT_EQ(r.erro, QString::fromUtf8(c.erro));
        EXPECT_EQ(r.aviso, QString::fromUtf8(c.aviso));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VALORFRONTEIRATERRA WHERE MDHID=12"), c.linhasGuardadas);
    }
}

TEST_F(Fronteira, TVColumnAndItsFilter)
{
    struct Caso {
        int numval;
        const char *kind, *tipo;
        double vazao;
        const char* tv;
    };
    // V needs both stored values and kind "2"; lacking either gives P. In the P texts the sign of
    // the flow is appended, + for 0.5 and - for -1, and nothing for 0.
    for (const Caso& c : {Caso{12, "2", "3", 0, "V3"}, Caso{12, "1", "0", 0.5, "P0+"}, Caso{0, "2", "1", 0, "P1"},
                          Caso{0, "1", "2", -1, "P2-"}})
        EXPECT_EQ(TextoTV(c.numval, c.kind, c.tipo, c.vazao), c.tv);

    exec(
        QStringLiteral("INSERT INTO VALORFRONTEIRATERRA (MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) VALUES "
                       "(12, 1, 2, 1, 1), (12, 1, 11, 1, 1)"));
    // The LEFT JOIN keeps nodes without a series, and COUNT(V.NONUMERO) gives them 0 because it
    // skips nulls. The callback below reads these columns by position, so their order matters.
    TADOQueryZv lista(&conn(), QStringLiteral("SELECT C.NONUMERO, C.CFRTIPONO, C.CFRVAZAO, COUNT(V.NONUMERO) AS "
                                              "NUMVAL FROM CONDICOESFRONTEIRA C LEFT JOIN VALORFRONTEIRATERRA V ON "
                                              "V.MDHID=C.MDHID AND V.NONUMERO=C.NONUMERO WHERE C.MDHID=12 AND "
                                              "C.CFRTIPOFRONTEIRA<>'AG' GROUP BY C.NONUMERO, C.CFRTIPONO, C.CFRVAZAO "
                                              "ORDER BY C.CFRPOSICAO"));
    lista.Open();
    TFiltroGrade filtro;
    filtro.criterios.push_back({QStringLiteral("TV"), QStringLiteral("="), QStringLiteral("V0")});
    ASSERT_TRUE(filtro.usaColuna(QStringLiteral("tv")));
    // TV is not a column of the query, so the callback works it out for each row. Nodes 2 and 11
    // have one value each and give V0; the others have none and give a P text.
    const std::vector<int> nos =
        ChavesVisiveis(lista, filtro, QStringLiteral("NONUMERO"), [&](int linha, const QString&) -> QVariant {
            return TextoTV(lista.valueAt(linha, 3).toInt(), QStringLiteral("2"), lista.valueAt(linha, 1).toString(),
                           lista.valueAt(linha, 2).toDouble());
        });
    EXPECT_EQ(nos, (std::vector<int>{2, 11}));
    TEdicaoNoTerra e;
    // Each node's level comes from its own depth: node 11 has 2 + 0.5 x 11 = 7.5 and stores -7.5.
    e.cotaDoFundo = true;
    e.tipoItem = 4;
    ASSERT_TRUE(AplicaNoTerra(12, 0, e, nos));
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM (SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE "
                            "MDHID=12 AND CFRTIPONO='3' ORDER BY NONUMERO)"),
              "2,11");
    // Each node's own bed level: depth 2 + 0.5 n.
    EXPECT_DOUBLE_EQ(valor("CFRCOTAALAGAMENTO", 11).toDouble(), -(2 + 0.5 * 11));
}

TEST_F(Fronteira, LandKindTextsComeFromTheStoredWordingEveryTime)
{
    const TTextosValoresTerra vazao = AjustaTipoValoresTerra(QStringLiteral("1"));
    const TTextosValoresTerra vel = AjustaTipoValoresTerra(QStringLiteral("0"));
    EXPECT_EQ(vazao.tipos[0], "0 - Vazão normal dada; vazão tangencial calculada.");
    EXPECT_EQ(vel.tipos[0], "0 - Velocidade normal dada; velocidade tangencial calculada.");
    // This text keeps the word velocidade even for the flow kind, so the wording cannot be a blind
    // swap of one word for the other.
    EXPECT_EQ(vazao.tipos[5], "5 - Canto côncavo morto (semelhante a 3 com velocidade normal = 0).");
    EXPECT_EQ(vel.legenda, "Velocidade");
    EXPECT_EQ(vazao.formato, "0.00000E+00");
    // Asking again after the other kind was built must give the same texts; adapting texts that
    // were already adapted would show up here.
    EXPECT_EQ(AjustaTipoValoresTerra(QStringLiteral("0")).tipos, vel.tipos);
    EXPECT_EQ(AjustaTipoValoresTerra(QStringLiteral("1")).tipos, vazao.tipos);
}

TEST_F(Fronteira, SeriesStepsAppendAndClose)
{
    EXPECT_EQ(PassoNovo(7), 8);
    // Step 1 falls on the start time itself, so step 8 comes 7 intervals later: 7 x 600 + 3600 =
    // 7800.
    EXPECT_DOUBLE_EQ(TempoDoPasso(PassoNovo(7), 600, 3600), 7 * 600 + 3600);
    EXPECT_EQ(NoDaNovaElevacao(true, 5, 10), 5);
    EXPECT_EQ(NoDaNovaElevacao(false, 5, 10), 10);
    for (int no : {5, 10})
        for (int k = 1; k <= 5; ++k)
            exec(QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA VALUES (12, 1, %1, %2, %2)").arg(no).arg(k));
    // The key list limits both the removal and the renumbering to node 5. Steps 3 to 5 move down
    // by one and keep their levels, so step 2 then holds 3.0.
    RemovePassoSerie(QStringLiteral("ELEVACAOFRONTEIRAABERTA"), QStringLiteral("EFRPASSOTEMPO"),
                     {{QStringLiteral("MDHID"), 12}, {QStringLiteral("MALID"), 1}, {QStringLiteral("NONUMERO"), 5}}, 2);
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(EFRPASSOTEMPO || ':' || EFRELEVACAO) FROM (SELECT * FROM "
                            "ELEVACAOFRONTEIRAABERTA WHERE NONUMERO=5 ORDER BY EFRPASSOTEMPO)"),
              "1:1.0,2:3.0,3:4.0,4:5.0");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA WHERE NONUMERO=10"), 5);
}

} // namespace
