// The boundary imports of a transport model (land and open node values,
// series matrices) and the boundary edits returned by the mesh view.
#include "TransporteFixture.h"

#include "ConstrutorForm.h"
#include "EsperaFalsa.h"
#include "ImportaFronteiraTransporte.h"
#include "LinhasIniciaisTransporte.h"
#include "PaginasEntradaTransporte.h"

#include <QDir>
#include <QFile>

#include <QTabBar>
#include <memory>

using namespace transptest;

namespace {

// Feeds text lines and mesh view edits to the boundary imports of model 21 and reads the stored
// rows back as one string. The first tests call the import functions directly on the connection.
// The later ones open the window, go to the model and drive the boundary page, with lambdas in
// place of its file chooser, mesh view and station list. The fixture's answers, questions and
// messages show which path the page took.
class ImportaFronteira : public Transporte {
protected:
    void SetUp() override
    {
        Transporte::SetUp();
        // Gives model 21 its starting boundary rows, after the base set-up has made the database
        // ready. The tests rely on the zeros in them to show that a refused or declined change
        // stored nothing.
        CriaLinhasIniciais(conn(), 2, 21, 1);
    }
    // Joins the first field of each row with spaces, in the query's order. A query that can return
    // several rows needs an ORDER BY or a DISTINCT single value to compare reliably; no rows give
    // an empty string.
    QString coluna(const QString& sql)
    {
        QStringList l;
        TADOQueryZv q(&conn(), sql);
        for (q.Open(); !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(QLatin1Char(' '));
    }
    const TColunasFronteira& od() { return ColunasFronteira(TTipoSubstancia::OD); }
    // Writes the open boundary series of one substance as node@step=value, by step and then by
    // node: 5@1=1.0 is node 5 at step 1. The letter selects the substance, so a test can check
    // that another one was left alone.
    QString serie(const char* letra = "O")
    {
        return coluna(QStringLiteral("SELECT NONUMERO || '@' || FVAPASSOTEMPO || '=' || FVAFLUXO FROM "
                                     "FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID = 21 AND FVATIPOSUBST = '%1' ORDER BY "
                                     "FVAPASSOTEMPO, NONUMERO")
                          .arg(QLatin1String(letra)));
    }
};

TEST_F(ImportaFronteira, LandValuesByNodeWithTheTypeReduced)
{
    // The fields are node, type, value and transition time, separated by commas or by spaces. The
    // line starting with # and the blank line are both passed over, and type 11 is stored as 1.
    const auto r = ImportaValoresTerra(conn(), 21, od(),
                                       {QStringLiteral("# no tipo valor transicao"),
                                        QStringLiteral("12, 11, 5.0, 3600"), QString(), QStringLiteral("8 1 2 3")});
    EXPECT_FALSE(r.mensagem.has_value());
    EXPECT_EQ(coluna(QStringLiteral("SELECT CFETIPONOOD || '/' || CFECONCOD || '/' || CFETEMPOTRANSICAO FROM "
                                    "CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND NONUMERO = 12")),
              QStringLiteral("1/5.0/3600.0"));
    // A field that does not parse rolls back and names its line.
    const auto ruim = ImportaValoresTerra(conn(), 21, od(), {QStringLiteral("12 0 7 1"), QStringLiteral("11 x 1 1")});
    EXPECT_EQ(ruim.mensagem, std::optional<QString>(QStringLiteral("Arquivo com formato incorreto. Erro encontrado "
                                                                   "na linha 2.")));
    EXPECT_EQ(
        coluna(QStringLiteral("SELECT CFECONCOD FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND NONUMERO = 12")),
        QStringLiteral("5"));
}

TEST_F(ImportaFronteira, OpenValuesStopAtABlankLine)
{
    const auto r =
        ImportaValoresAberta(conn(), 21, od(), {QStringLiteral("5 3.5 60"), QString(), QStringLiteral("10 4.5 60")});
    // Unlike the land import, a blank line here is an error. Node 5 was read before it, yet its
    // 3.5 is not kept: zero is the only value left in the table.
    EXPECT_EQ(r.mensagem, std::optional<QString>(QStringLiteral("Arquivo com formato incorreto. Erro encontrado na "
                                                                "linha 2.")));
    EXPECT_EQ(coluna(QStringLiteral("SELECT DISTINCT CFACONCOD FROM CONDFRONTABERTAEULERIANO WHERE MT2ID = 21")),
              QStringLiteral("0"));
    // The last node read is no open node of the model: the node message.
    const auto fora = ImportaValoresAberta(conn(), 21, od(), {QStringLiteral("1 3.5 60"), QStringLiteral("x")});
    EXPECT_EQ(fora.mensagem, std::optional<QString>(QStringLiteral("O nó 1 não faz parte do contorno, na linha 2.")));
    EXPECT_FALSE(ImportaValoresAberta(conn(), 21, od(), {QStringLiteral("#"), QStringLiteral("5 3.5 60")}).mensagem);
    EXPECT_EQ(coluna(QStringLiteral("SELECT CFACONCOD || '/' || CFAPERIODO FROM CONDFRONTABERTAEULERIANO WHERE MT2ID "
                                    "= 21 AND NONUMERO = 5")),
              QStringLiteral("3.5/60.0"));
}

TEST_F(ImportaFronteira, SeriesMatricesReplaceTheSubstancesSteps)
{
    // Three old steps for O against the two about to be imported, so a leftover step 3 would show
    // up; the D row must survive.
    ExecutaSql(conn(), QStringLiteral("INSERT INTO FLUXOVARIAVELFRONTABERTAMT (MT2ID, NONUMERO, MALID, FVAFLUXO, "
                                      "FVAPASSOTEMPO, FVATIPOSUBST) VALUES (21, 5, 1, 9, 1, 'O'), (21, 5, 1, 9, 2, "
                                      "'O'), (21, 5, 1, 9, 3, 'O'), (21, 5, 1, 8, 1, 'D')"));
    // The first line holds the number of nodes and then the nodes; each later line holds a time
    // and one value per node. Steps are numbered by line and not by time, so "3600 4 5 6" becomes
    // step 2, with 4 for node 5.
    const QStringList tres = {QStringLiteral("3 5 10 15"), QStringLiteral("0 1 2 3"), QStringLiteral("3600 4 5 6")};
    EXPECT_FALSE(ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'), tres).mensagem);
    EXPECT_EQ(serie(), QStringLiteral("5@1=1.0 10@1=2.0 15@1=3.0 5@2=4.0 10@2=5.0 15@2=6.0"));
    EXPECT_EQ(serie("D"), QStringLiteral("5@1=8.0"));
    // A bad value on the last line keeps the steps before it, and says so.
    const auto ultima =
        ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'), {tres[0], tres[1], QStringLiteral("3600 4 x 6")});
    // Only a failure on the last line counts as a partial success: `gravou` is true although there
    // is a message. Step 2 of the earlier import is gone too, because the series had already been
    // replaced.
    EXPECT_TRUE(ultima.gravou);
    EXPECT_EQ(ultima.mensagem,
              std::optional<QString>(QStringLiteral("A linha 3 do arquivo não foi importada; as anteriores foram.")));
    EXPECT_EQ(serie(), QStringLiteral("5@1=1.0 10@1=2.0 15@1=3.0"));
    // A bad line before the last, a node off the open boundary, or a
    // cancel keep the series as it was.
    const auto meio =
        ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'), {tres[0], QStringLiteral("0 x 1 1"), tres[2]});
    // The same kind of error with a line still to come rejects the whole file.
    EXPECT_EQ(meio.mensagem, std::optional<QString>(QStringLiteral("Arquivo com formato incorreto. Erro encontrado na "
                                                                   "linha 2.")));
    const auto fora = ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'),
                                            {QStringLiteral("1 1"), QStringLiteral("0 1"), QStringLiteral("0 2")});
    EXPECT_EQ(fora.mensagem, std::optional<QString>(QStringLiteral("O nó 1 não faz parte da fronteira aberta.")));
    // The callback asks whether to cancel; answering true at once means nothing is written. The
    // check that follows covers all three refused imports.
    EXPECT_FALSE(ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'), tres, [] { return true; }).gravou);
    EXPECT_EQ(serie(), QStringLiteral("5@1=1.0 10@1=2.0 15@1=3.0"));
    // A first line that does not parse imports nothing; a file of only its
    // first line empties the substance's series.
    EXPECT_EQ(ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'), {QStringLiteral("2 5 y")}).mensagem,
              std::optional<QString>(QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 1.")));
    // A header with no data lines is valid and not an error, so the old steps are removed and none
    // take their place.
    EXPECT_FALSE(ImportaSerieFronteira(conn(), true, 21, 1, QLatin1Char('O'), {tres[0]}).mensagem);
    EXPECT_EQ(serie(), QString());
    // The land series take new ids.
    EXPECT_FALSE(ImportaSerieFronteira(conn(), false, 21, 1, QLatin1Char('O'), tres).mensagem);
    // Three nodes by two steps make six rows, each needing its own id.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT CFTID) FROM CONCENTRACAOFRONTTERRA WHERE MT2ID = 21")), 6);
}

TEST_F(ImportaFronteira, MeshViewEditsFollowTheKindsGroups)
{
    // Kind 2: one group (BOD, then oxygen); kind 1: all eleven substances.
    GravaEdicoesVista(conn(), 21, 2, false, false, {1, 5}, {{1, 3}, {0, 2}}, {{7, 8}, {1, 2}}, {{9, 10}, {3, 4}},
                      {60, 120});
    // Type and value are joined with no separator: 17.0 is type 1 and value 7.0. The outer lists
    // go by node and the inner ones by substance, so node 1 gets 7 for BOD and 8 for oxygen.
    EXPECT_EQ(coluna(QStringLiteral("SELECT NONUMERO || ':' || CFETIPONODBO || CFECONCDBO || '/' || CFETIPONOOD || "
                                    "CFECONCOD FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND NONUMERO IN (1, 5) "
                                    "ORDER BY NONUMERO")),
              QStringLiteral("1:17.0/38.0 5:01.0/22.0"));
    // Node 5 is on the open boundary as well, and there it takes the second pair of limits, 3 and
    // 4, and the second period, 120.
    EXPECT_EQ(coluna(QStringLiteral("SELECT NONUMERO || ':' || CFACONCDBO || '/' || CFACONCOD || '/' || CFAPERIODO "
                                    "FROM CONDFRONTABERTAEULERIANO WHERE MT2ID = 21 AND NONUMERO = 5")),
              QStringLiteral("5:3.0/4.0/120.0"));
    // SetUp made rows for model 21 only, so model 22 needs its own before it can be edited.
    CriaLinhasIniciais(conn(), 1, 22, 1);
    TRealArray onze;
    // Each value equals its position in the list, so the number found in a column tells which
    // position filled it: 7 in chlorophyll, 11 in oxygen.
    for (int i = 1; i <= 11; ++i)
        onze.push_back(i);
    GravaEdicoesVista(conn(), 22, 10, false, false, {1}, {TIntArray(11, 1)}, {onze}, {onze}, {30});
    EXPECT_EQ(coluna(QStringLiteral("SELECT CFECONCENTRACAO || ',' || CFECONCTEMP || ',' || CFECONCAMONIA || ',' || "
                                    "CFECONCCLOROFILA || ',' || CFECONCFOSFORG || ',' || CFECONCOD FROM "
                                    "CONDFRONTTERRAEULERIANO WHERE MT2ID = 22 AND NONUMERO = 1")),
              QStringLiteral("1.0,2.0,3.0,7.0,8.0,11.0"));
}

} // namespace

namespace {

TEST_F(ImportaFronteira, PageImportsAndStoresTheMeshViewEditsOnConfirmation)
{
    janela(2);
    vaiPara(21);
    auto* p = PaginaDaLista<TPaginaFronteirasTransporte>(w->paginas());
    ASSERT_NE(p, nullptr);
    // Both tests that import through the page select this sheet first, and their values end up
    // under oxygen.
    p->abas()->setCurrentIndex(2);
    const QString f = scratch.path(QStringLiteral("terra.txt"));
    QFile arq(f);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    arq.write("12, 11, 5.0, 3600\n");
    arq.close();
    // Replaces the file dialog, which would otherwise wait for a user.
    p->escolheArquivo = [f] { return f; };
    // Both flags false import land node values; the cancelling test passes both as true for the
    // open series.
    p->ImportaFronteira(false, false);
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(coluna(QStringLiteral("SELECT CFETIPONOOD || '/' || CFECONCOD FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = "
                                    "21 AND NONUMERO = 12")),
              QStringLiteral("1/5.0"));
    // The page's land dataset has to be open again after the import, or the page would have no
    // rows to show.
    EXPECT_TRUE(w->dados().sqlCondFronteiraTerra.Active());

    // Plays the part of the mesh view by filling its output lists: node 1 comes back with 6 for
    // BOD and 7 for oxygen.
    p->mostraMalhaEdicao = [](TIntArray& nos, TIntArrays& tipos, std::vector<TRealArray>& valores,
                              std::vector<TRealArray>& limites, TRealArray& periodos) {
        nos = {1};
        tipos = {{1, 1}};
        valores = {{6, 7}};
        limites = {{0, 0}};
        periodos = {0};
    };
    respostaSim = false;
    p->btnVisualizarClick();
    // value(0) gives an empty string when no question was asked, so that case fails as a plain
    // mismatch.
    EXPECT_EQ(perguntas.value(0),
              QStringLiteral("Foram alteradas as condições de fronteira de 1 nós. Confirma as alterações?"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CFECONCDBO FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND NONUMERO = "
                                    "1")),
              QStringLiteral("0"));
    respostaSim = true;
    // The view hands back the same edits on each click; only the answer differs, so the stored
    // values must come from the confirmation.
    p->btnVisualizarClick();
    EXPECT_EQ(coluna(QStringLiteral("SELECT CFECONCDBO || '/' || CFECONCOD FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = "
                                    "21 AND NONUMERO = 1")),
              QStringLiteral("6.0/7.0"));
}

} // namespace

namespace {

TEST_F(ImportaFronteira, StationsAddedInTheMeshViewAreAppendedOnConfirmation)
{
    // The station the model already has. The page's count of new stations is measured against it.
    ExecutaSql(conn(), QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTID, MALID, NONUMERO, MT2ID, ESTNUMERO, "
                                      "ESTNOME) VALUES (1, 1, 7, 21, 1, 'A')"));
    janela(2);
    vaiPara(21);
    auto* p = PaginaDaLista<TPaginaFronteirasTransporte>(w->paginas());
    ASSERT_NE(p, nullptr);
    p->abas()->setCurrentIndex(2);
    // The view returns one edited land node and the model's station with
    // two more: one on node 12, one at a point the mesh (without elements
    // here) does not hold.
    p->mostraMalhaEdicao = [](TIntArray& nos, TIntArrays& tipos, std::vector<TRealArray>& valores,
                              std::vector<TRealArray>& limites, TRealArray& periodos) {
        nos = {1};
        tipos = {{1, 1}};
        valores = {{6, 7}};
        limites = {{0, 0}};
        periodos = {0};
    };
    p->estacoesVista = [] {
        return meshview::TEstacoes{
            {7, 20, 10, QStringLiteral("A")}, {12, 10, 20, QStringLiteral("B")}, {0, 15, 5, QStringLiteral("C")}};
    };
    // Shows number, name and node, as in 1A@7, with a dash for a station stored without a node.
    const auto estacoes = [this] {
        return coluna(
            QStringLiteral("SELECT ESTNUMERO || ESTNOME || '@' || IFNULL(NONUMERO, '-') FROM "
                           "EstacaoModTransp2DH WHERE MT2ID = 21 ORDER BY ESTNUMERO"));
    };
    const auto valorNo1 = [this] {
        return coluna(
            QStringLiteral("SELECT CFECONCOD FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21 AND NONUMERO = 1"));
    };
    // Declined: neither the stations nor the boundary edits.
    respostaSim = false;
    p->btnVisualizarClick();
    // Three listed less one stored makes two, counted before the point of C is found to be off the
    // mesh. Declining ends the click there: the boundary question is not even asked.
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Foram definidas 2 novas estações. Confirma as alterações?")});
    EXPECT_EQ(estacoes(), QStringLiteral("1A@7"));
    EXPECT_EQ(valorNo1(), QStringLiteral("0"));
    // Confirmed: the stations numbered by their place in the view's list
    // (the refused one said and left out), then the boundary question.
    respostaSim = true;
    // Questions pile up from click to click, so the list is emptied before the next one is
    // compared whole.
    perguntas.clear();
    p->btnVisualizarClick();
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("Foram definidas 2 novas estações. Confirma as alterações?"),
                                      QStringLiteral("Foram alteradas as condições de fronteira de 1 nós. Confirma as "
                                                     "alterações?")}));
    EXPECT_EQ(estacoes(), QStringLiteral("1A@7 2B@12"));
    // Comparing the whole list also proves that the declined click gave no message, since
    // `mensagens` was never cleared.
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("As coordenadas dadas são de um ponto fora da malha! De "
                                                    "coordenadas de ponto dentro da malha.")});
    EXPECT_EQ(valorNo1(), QStringLiteral("7"));
    // A view listing no more stations than the model asks nothing of them.
    p->estacoesVista = [] {
        return meshview::TEstacoes{{7, 20, 10, QStringLiteral("A")}, {12, 10, 20, QStringLiteral("B")}};
    };
    // The model now has two stations and the view lists two, so the single question left is the
    // one about the boundary.
    perguntas.clear();
    p->btnVisualizarClick();
    EXPECT_EQ(perguntas.size(), 1);
}

TEST_F(ImportaFronteira, StationsAddedToAModelWithResultsRemoveTheResultsFirst)
{
    // A model with results is locked, which the Editavel check below confirms; adding stations
    // must work in spite of that.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 21"));
    ExecutaSql(conn(), QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, NONUMERO, FOETIPOCONC, "
                                      "FOETEMPOINICIAL) VALUES (1, 21, 1, 7, 'O', 50)"));
    // An empty file is enough, as only its existence is checked. The folder is made first because
    // opening a file for writing does not create it.
    const QString resultado = base + QStringLiteral("Resultados/MQA21/CON00000000m000.CDS");
    QDir().mkpath(base + QStringLiteral("Resultados/MQA21"));
    QFile f(resultado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    janela(2);
    vaiPara(21);
    ASSERT_FALSE(w->Editavel());
    auto* p = PaginaDaLista<TPaginaFronteirasTransporte>(w->paginas());
    ASSERT_NE(p, nullptr);
    // No nodes are returned, so no boundary question mixes with the two about stations.
    p->mostraMalhaEdicao = [](TIntArray&, TIntArrays&, std::vector<TRealArray>&, std::vector<TRealArray>&,
                              TRealArray&) {};
    p->estacoesVista = [] { return meshview::TEstacoes{{12, 10, 20, QStringLiteral("A")}}; };
    p->btnVisualizarClick();
    // The removal of the results is asked separately, after the stations are confirmed. No answer
    // is set in this test, so both questions get the fixture's default.
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("Foram definidas 1 novas estações. Confirma as alterações?"),
                                      QStringLiteral("Para salvar as novas estações incluidas neste modelo realizadas "
                                                     "durante a visualização, serão removidos todos os resultados "
                                                     "deste modelo. Confirma as alterações?")}));
    EXPECT_FALSE(QFile::exists(resultado));
    EXPECT_EQ(estado(21), QStringLiteral("NT"));
    // Removing the results also resets the source's initial time from 50 to -1.
    EXPECT_EQ(coluna(QStringLiteral("SELECT FOETEMPOINICIAL FROM FONTEBRISOL WHERE FOEID = 1")), QStringLiteral("-1"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NONUMERO FROM EstacaoModTransp2DH WHERE MT2ID = 21")),
              QStringLiteral("12"));
}

TEST_F(ImportaFronteira, CancellingTheOpenSeriesImportKeepsTheOldSeries)
{
    ExecutaSql(conn(), QStringLiteral("INSERT INTO FLUXOVARIAVELFRONTABERTAMT (MT2ID, NONUMERO, MALID, FVAFLUXO, "
                                      "FVAPASSOTEMPO, FVATIPOSUBST) VALUES (21, 5, 1, 9, 1, 'O')"));
    auto espera = std::make_shared<editortest::EsperaFalsa>();
    // The fake wait is installed outside the fixture, so the end of the test sets it back to null
    // to keep it from reaching other tests.
    DefineEsperaModelo(espera);
    janela(2);
    vaiPara(21);
    auto* p = PaginaDaLista<TPaginaFronteirasTransporte>(w->paginas());
    ASSERT_NE(p, nullptr);
    p->abas()->setCurrentIndex(2);
    const QString f = scratch.path(QStringLiteral("serie.txt"));
    QFile arq(f);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    // Two nodes, 5 and 10, and two data lines.
    arq.write("2 5 10\n0 1 2\n60 3 4\n");
    arq.close();
    p->escolheArquivo = [f] { return f; };
    espera->cancela = true;
    p->ImportaFronteira(true, true);
    EXPECT_EQ(serie(), QStringLiteral("5@1=9.0"));
    EXPECT_EQ(espera->textos, QStringList{QStringLiteral("Importando linha 2/3. ")});
    // Cancelling must close the wait as well.
    EXPECT_FALSE(espera->aberta);
    espera->cancela = false;
    p->ImportaFronteira(true, true);
    // The same file without the cancel replaces the old 9.0, which shows that the cancel alone
    // kept it.
    EXPECT_EQ(serie(), QStringLiteral("5@1=1.0 10@1=2.0 5@2=3.0 10@2=4.0"));
    DefineEsperaModelo(nullptr);
}

} // namespace
