// The outfall page's data: the eight series (append, removal with
// renumbering, times, imports), the diffuser-line import, the page rules
// and cells that do not apply, the 3D level texts, and the temperature and
// salinity profile import with densities.
#include "DriftanFixture.h"

#include "ConstrutorForm.h"
#include "PerfilTempSalML.h"
#include "RegrasEmissario.h"
#include "SeriesEmissario.h"

namespace drifttest {
namespace {

using TS = TSerieEmissarioTipo;

// Fixture with one outfall, id 7 of model 101, that has one measured depth, id 70. A test sets
// `resposta` before an import and reads the texts shown to the user from `perguntas` and `erros`
// after it. Both lists grow over the calls of one test, so a test that compares a list as a whole
// after several imports has to clear it first.
class Emissarios : public DriftanTest {
protected:
    // The parent rows come before the rows that refer to them. The ids are repeated in dono(), so
    // a change here needs the same change there.
    void modelos() override
    {
        modelo(101, QStringLiteral("NT"));
        exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME) VALUES (7, 101, 'E7')"));
        exec(QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO (EPMID, EMIID, EPMPROFUNDIDADE) VALUES (70, 7, 3)"));
    }
    // Writing under a name already used replaces the old contents, because WriteOnly truncates.
    // The file is closed when `f` goes out of scope, so the text is on disk before the caller
    // hands the path to an import.
    QString arquivo(const QString& nome, const QString& texto)
    {
        const QString caminho = scratch.path(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return caminho;
    }
    // The callbacks capture the fixture, so `resposta` is read when the question comes and not
    // when ui() is called. The returned object must not outlive the test.
    TImportacaoUi ui()
    {
        TImportacaoUi u;
        u.confirm = [this](const QString& t) {
            perguntas << t;
            return resposta;
        };
        u.showError = [this](const QString& t) { erros << t; };
        return u;
    }
    // The values of a column by step, as text "step:value ...".
    QString serie(const TSerieEmissario& s, int dono, const char* coluna)
    {
        // A null is turned into an empty text first: joined with || it would make the whole item
        // null, and GROUP_CONCAT would skip the row. A row without a value therefore shows as "1:"
        // and stays distinct from "1:0". The inner ORDER BY puts the steps in order before they
        // are joined. The four names are filled in by one arg call, the owner's id by the next.
        return valor(QStringLiteral("SELECT GROUP_CONCAT(%1 || ':' || CASE WHEN %2 IS NULL THEN '' ELSE "
                                    "printf('%g', %2) END, ' ') FROM (SELECT * FROM %3 WHERE %4=%5 ORDER BY %1)")
                         .arg(QString::fromLatin1(s.passo), QString::fromLatin1(coluna), QString::fromLatin1(s.tabela),
                              QString::fromLatin1(s.dono))
                         .arg(dono))
            .toString();
    }
    // The series do not share one kind of owner. The name of the owner column decides the id:
    // EMIID gives outfall 7, EPMID gives depth 70, any other column gives model 101.
    int dono(const TSerieEmissario& s) const
    {
        return QString::fromLatin1(s.dono) == QLatin1String("EMIID")   ? 7
               : QString::fromLatin1(s.dono) == QLatin1String("EPMID") ? 70
                                                                       : 101;
    }
    QStringList perguntas, erros;
    bool resposta = false;
};

TEST_F(Emissarios, EverySeriesAppendsRemovesInTheMiddleAndImports)
{
    for (const TSerieEmissario& s : SeriesEmissario()) {
        SCOPED_TRACE(s.tabela);
        const int d = dono(s);
        const QString coluna = QString::fromLatin1(s.valores.front().nome);
        // The append returns the number of the new step, 1 to 4 here. The stored value is ten
        // times the original step, so after a renumbering the value still tells which row it was.
        for (int k = 1; k <= 4; ++k) {
            ASSERT_EQ(InsereLinhaSerie(s, d), k);
            ExecutaSql(conn(), QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4=%5 AND %6=%7")
                                   .arg(QString::fromLatin1(s.tabela), coluna)
                                   .arg(k * 10)
                                   .arg(QString::fromLatin1(s.dono))
                                   .arg(d)
                                   .arg(QString::fromLatin1(s.passo))
                                   .arg(k));
        }
        // Step 2 goes: the later rows move down over the keys they leave.
        RemoveLinhaSerie(s, d, 2);
        // Rows 10, 30 and 40 are left: 30 moves from step 3 to 2 and 40 from step 4 to 3, with no
        // gap in the numbers.
        EXPECT_EQ(serie(s, d, s.valores.front().nome), QStringLiteral("1:10 2:30 3:40"));
        // Step 3 is now the last one, so this covers a removal with no later row to move.
        RemoveLinhaSerie(s, d, 3);
        EXPECT_EQ(serie(s, d, s.valores.front().nome), QStringLiteral("1:10 2:30"));

        // A file with a comment and a blank line: kept rows are followed.
        QString linha = QStringLiteral("1 5");
        // A series with several value columns needs a further number on its data line. 5 goes to
        // the first column and 6 to the last, so swapped columns would show.
        if (s.valores.size() > 1)
            linha += QStringLiteral(" 6");
        // Both %1 take the same text, so the file has two data lines. The comment and the blank
        // line must not use up a step number.
        const QString f = arquivo(QStringLiteral("serie.txt"), QStringLiteral("# serie\n%1\n\n%1\n").arg(linha));
        // The answer No keeps the two stored rows, so the two lines of the file become steps 3 and
        // 4.
        resposta = false;
        ASSERT_TRUE(ImportaSerieEmissario(s, f, d, ui())) << erros.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(serie(s, d, s.valores.front().nome), QStringLiteral("1:10 2:30 3:5 4:5"));
        if (s.valores.size() > 1) {
            // Steps 1 and 2 were given a value in the first column only, so their last column is
            // still null. The imported steps fill both.
            EXPECT_EQ(serie(s, d, s.valores.back().nome), QStringLiteral("1: 2: 3:6 4:6"));
        }
        // The answer Yes drops the four rows there are by now, and the same file is numbered from
        // 1.
        resposta = true;
        ASSERT_TRUE(ImportaSerieEmissario(s, f, d, ui()));
        EXPECT_EQ(serie(s, d, s.valores.front().nome), QStringLiteral("1:5 2:5"));
    }
}

TEST_F(Emissarios, ImportIntoAnOwnerOfThreeRowsNumbersAfterThemOrFromOne)
{
    const TSerieEmissario& s = SerieEmissario(TS::Vazao);
    // These rows are appended without a value and still count: the import has to number after the
    // highest step, not after the last filled one.
    for (int k = 0; k < 3; ++k)
        InsereLinhaSerie(s, 7);
    // The first number of a line is not taken as the step. 0 and 1 become steps 4 and 5 here, and
    // steps 1 and 2 after the answer Yes.
    const QString f = arquivo(QStringLiteral("vazao.txt"), QStringLiteral("0 1.5\n1 2.5\n"));
    resposta = false;
    ASSERT_TRUE(ImportaSerieEmissario(s, f, 7, ui()));
    // Stored rows lead to one question for the import as a whole, not one per row.
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(serie(s, 7, "EVEVAZAO"), QStringLiteral("1: 2: 3: 4:1.5 5:2.5"));
    resposta = true;
    ASSERT_TRUE(ImportaSerieEmissario(s, f, 7, ui()));
    EXPECT_EQ(serie(s, 7, "EVEVAZAO"), QStringLiteral("1:1.5 2:2.5"));
}

TEST_F(Emissarios, TimesOfStepsFromTheInitialInstantAndT90AgesFromZero)
{
    const TSerieEmissario& vazao = SerieEmissario(TS::Vazao);
    const TSerieEmissario& t90 = SerieEmissario(TS::Contaminante);
    // Step 1 falls on the initial instant, so step n is at initial + (n - 1) * interval: 3600 + 2
    // * 600 = 4800 for step 3, and 3600 + 2 * 900 = 5400 with the longer interval.
    EXPECT_EQ(TempoDoPasso(vazao, 1, 600, 3600), 3600);
    EXPECT_EQ(TempoDoPasso(vazao, 3, 600, 3600), 4800);
    EXPECT_EQ(TempoDoPasso(vazao, 3, 900, 3600), 5400) << "a new interval moves every step";
    // The contaminant series leaves the initial instant out: step 4 is at 3 * 600 = 1800 although
    // 3600 is passed as well.
    EXPECT_EQ(TempoDoPasso(t90, 1, 600, 3600), 0);
    EXPECT_EQ(TempoDoPasso(t90, 4, 600, 3600), 1800);
}

TEST_F(Emissarios, DiffuserLineFileGivesOnlyItsElevenColumns)
{
    // The quotes keep the blank inside the name. With the ten numbers after it the line has eleven
    // fields, the two literals being joined into one line of the file.
    const QString f =
        arquivo(QStringLiteral("linhas.txt"), QStringLiteral("# nome prof ...\n'linha 1' 12.5 45 4 6 0.1 2 1000 2000 "
                                                             "1030 2040\n"));
    resposta = true;
    ASSERT_TRUE(ImportaLinhasDifusoras(f, 101, ui())) << erros.join(QLatin1Char('|')).toStdString();
    // The answer Yes removes the stored outfall E7, so the imported line is the one row left.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM EMISSARIO WHERE MTLID=101")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT EMINOME FROM EMISSARIO")).toString(), QStringLiteral("linha 1"));
    // One query checks two columns: 4 diffusers * 10 + 6 orifices = 46. Swapped columns would give
    // 64.
    EXPECT_EQ(valor(QStringLiteral("SELECT EMIQTDDIFUSORES * 10 + EMIORIFICIOPORDIF FROM EMISSARIO")).toInt(), 46);
    // Columns the file does not carry are left null by the import.
    EXPECT_TRUE(valor(QStringLiteral("SELECT EMITIPOVAZAO FROM EMISSARIO")).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT EMITIPOTEMPSAL FROM EMISSARIO")).isNull());
    EXPECT_GT(valor(QStringLiteral("SELECT EMIID FROM EMISSARIO")).toInt(), 7) << "a new id above the stored ones";
    // The differences are 30 and 40, so the length is 50. In the two checks below, the squares of
    // the differences would pass the largest double, about 1.8e308, and a plain root of their sum
    // would be infinite.
    EXPECT_DOUBLE_EQ(ComprimentoLinha(1000, 2000, 1030, 2040), 50.0);
    EXPECT_DOUBLE_EQ(ComprimentoLinha(1e300, 0, -1e300, 0), 2e300);
    EXPECT_DOUBLE_EQ(ComprimentoLinha(0, 0, 3e200, 4e200), 5e200) << "no overflow of the squares";
}

TEST(RegrasEmissario, NewOutfallIsPermanentEverywhere)
{
    const QVariantMap novo = ValoresNovoEmissario(101);
    EXPECT_EQ(novo.value("EMIANGINCLFUNDO").toDouble(), 45);
    EXPECT_EQ(novo.value("EMIQTDDIFUSORES").toInt(), 1);
    EXPECT_EQ(novo.value("EMIORIFICIOPORDIF").toInt(), 1);
    EXPECT_EQ(novo.value("EMIDENSIDADEINICEFLU").toDouble(), 998);
    EXPECT_EQ(novo.value("EMIT90LIMITANTE").toDouble(), 1e9);
    // The rules are worked out from the row in two steps: TiposEmissario reads the types out of
    // the map and RegrasEmissario decides from them what the page shows.
    const TRegrasEmissario r = RegrasEmissario(TiposEmissario(novo));
    EXPECT_FALSE(r.seriesEfluenteVisiveis);
    EXPECT_FALSE(r.seriesSecchiVisiveis);
    EXPECT_TRUE(r.perfilPermanente);
}

TEST(RegrasEmissario, EffluentTabsFollowTypesAndContaminant)
{
    struct Caso {
        const char *t90, *contaminante, *vazao, *conc;
        bool visivel, abaVazao, abaConc, abaCont;
        TAbaEfluente ativa;
    };
    // With T90 type 2 the contaminant tab shows for contaminant 3 but not for contaminant 1, where
    // nothing else varies and the whole group is hidden. In the third case two tabs are visible
    // and the flow tab is the active one. In the last case only the concentration varies.
    const Caso casos[] = {
        {"2", "3", "1", "1", true, false, false, true, TAbaEfluente::Contaminante},
        {"2", "1", "1", "1", false, false, false, false, TAbaEfluente::Nenhuma},
        {"2", "3", "2", "1", true, true, false, true, TAbaEfluente::Vazao},
        {"1", "3", "1", "2", true, false, true, false, TAbaEfluente::Concentracao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.t90, c.contaminante, c.vazao, c.conc).toStdString());
        // Starting from a new outfall leaves the types not named in a case permanent, so the
        // result depends on these four values alone.
        QVariantMap linha = ValoresNovoEmissario(1);
        linha["EMITIPOT90"] = c.t90;
        linha["EMICONTAMINANTE"] = c.contaminante;
        linha["EMITIPOVAZAO"] = c.vazao;
        linha["EMITIPOCONC"] = c.conc;
        const TRegrasEmissario r = RegrasEmissario(TiposEmissario(linha));
        EXPECT_EQ(r.seriesEfluenteVisiveis, c.visivel);
        EXPECT_EQ(r.abaVazao, c.abaVazao);
        EXPECT_EQ(r.abaConcentracao, c.abaConc);
        EXPECT_EQ(r.abaContaminante, c.abaCont);
        EXPECT_EQ(r.abaAtiva, c.ativa);
    }
}

TEST(RegrasEmissario, CellsThatDoNotApplyToTheChoice)
{
    using C = TCelulaEmissario;
    TTiposEmissario t; // contaminant 1, every type permanent
    // With contaminant 1 the limit applies and the T90 type, interval and value do not.
    // Contaminant 3 below turns the limit and the type round.
    EXPECT_FALSE(CelulaNaoSeAplica(C::T90Limite, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::TipoT90, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::IntervaloT90, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::ValorT90, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::IntervaloVazao, t));
    // For a permanent type the single value applies and the interval does not. With type 2 it is
    // the reverse, as the concentration cells below show.
    EXPECT_FALSE(CelulaNaoSeAplica(C::ValorVazao, t));
    t.contaminante = 3;
    t.tipoT90 = 2;
    t.tipoConc = 2;
    t.tipoSecchi = 2;
    t.tipoTempSal = 2;
    EXPECT_TRUE(CelulaNaoSeAplica(C::T90Limite, t));
    EXPECT_FALSE(CelulaNaoSeAplica(C::TipoT90, t));
    EXPECT_FALSE(CelulaNaoSeAplica(C::IntervaloT90, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::ValorT90, t));
    EXPECT_FALSE(CelulaNaoSeAplica(C::IntervaloConc, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::ValorConc, t));
    EXPECT_TRUE(CelulaNaoSeAplica(C::ValoresSecchi, t));
    EXPECT_FALSE(CelulaNaoSeAplica(C::IntervaloTempSal, t));
    EXPECT_EQ(TextoCelulaNaoAplicavel(), QStringLiteral("------------------"));
}

TEST(RegrasEmissario, CoordinateFormat)
{
    EXPECT_EQ(FormatoCoordenada(true), QStringLiteral("#0.00000000"));
    EXPECT_EQ(FormatoCoordenada(false), QStringLiteral("#0.0000"));
}

// ---- temperature and salinity profiles ----------------------------------

TEST(TempSalDeDensidade, TemperatureFromDensityThenSalinitySearch)
{
    double s = 0, t = 0;
    ASSERT_TRUE(TempSalDeDensidade(1025, s, t));
    // The expected temperature is the positive root of 0.0163 t² - 0.3308 t - 0.2 = 0; the other
    // root is about -0.59. The salinity below gets a wider tolerance because 0.1 has no exact
    // binary form.
    EXPECT_NEAR(t, (0.3308 + std::sqrt(0.12246864)) / 0.0326, 1e-12);
    EXPECT_NEAR(t, 20.882061, 1e-6);
    EXPECT_NEAR(s, 35.2, 1e-9) << "52 steps of 0.1 from 30";
    // Below about 1016.5 salinity 30 is already too dense; above about
    // 1026.878 the temperature's root is not real.
    EXPECT_FALSE(TempSalDeDensidade(1010, s, t));
    EXPECT_FALSE(TempSalDeDensidade(1030, s, t));
}

TEST_F(Emissarios, SeveralDepthsFromTheFirstLineThenSeries)
{
    // The first data line gives the depths. Each later line has the time, then one temperature per
    // depth, then one salinity per depth: for depth 2, the second of four, these are 22.2 and
    // 35.2.
    const QString f = arquivo(QStringLiteral("perfis.txt"),
                              QStringLiteral("# prof\n0 2 5 9\n\n0.0 22.0 22.2 22.5 22.9 35.0 35.2 35.5 35.9\n"
                                             "1 23 23 23 23 36 36 36 36\n"));
    resposta = true;
    ASSERT_EQ(ImportaPerfilTempSal(7, f, TModoPerfil::SeriesPorProfundidade, ui()), 0)
        << erros.join(QLatin1Char('|')).toStdString();
    // Depth 3 from the fixture is gone after the answer Yes, so the list holds just the depths of
    // the file.
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT GROUP_CONCAT(printf('%g', EPMPROFUNDIDADE), ' ') FROM (SELECT EPMPROFUNDIDADE FROM "
                        "EMISSARIOPROFMEDICAO WHERE EMIID=7 ORDER BY EPMPROFUNDIDADE)"))
                  .toString(),
              QStringLiteral("0 2 5 9"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT GROUP_CONCAT(printf('%g/%g', ETSTEMPERATURA, ETSSALINIDADE), ' ') FROM (SELECT "
                             "T.* FROM EMISSARIOTEMPSAL T, EMISSARIOPROFMEDICAO P WHERE T.EPMID=P.EPMID AND "
                             "P.EMIID=7 AND ETSPASSOTEMPO=1 ORDER BY EPMPROFUNDIDADE)"))
            .toString(),
        QStringLiteral("22/35 22.2/35.2 22.5/35.5 22.9/35.9"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM EMISSARIOTEMPSAL WHERE ETSPASSOTEMPO=2")).toInt(), 4);
    // MAX passes over nulls, so a null result means no depth got a permanent temperature. In this
    // mode the values go to the series table alone.
    EXPECT_TRUE(valor(QStringLiteral("SELECT MAX(EPMTEMPERATURA) FROM EMISSARIOPROFMEDICAO")).isNull());
}

TEST_F(Emissarios, PermanentProfileAndDensityColumns)
{
    // The number of columns decides how a line is read. Three are depth, temperature and salinity;
    // two are depth and density, converted to the pair that TempSalDeDensidade gives for 1025.
    // Both kinds may stand in one file.
    const QString f = arquivo(QStringLiteral("perm.txt"), QStringLiteral("0 900 35\n# densidade\n10 1025\n"));
    resposta = true;
    ASSERT_EQ(ImportaPerfilTempSal(7, f, TModoPerfil::PerfilPermanente, ui()), 0)
        << erros.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(perguntas.size(), 1) << "the stored depth row is offered for removal";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM EMISSARIOPROFMEDICAO WHERE EMIID=7")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM EMISSARIOTEMPSAL")).toInt(), 0);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT EPMTEMPERATURA FROM EMISSARIOPROFMEDICAO WHERE EPMPROFUNDIDADE=0")).toDouble(),
        900.0)
        << "900 is a temperature";
    EXPECT_NEAR(
        valor(QStringLiteral("SELECT EPMTEMPERATURA FROM EMISSARIOPROFMEDICAO WHERE EPMPROFUNDIDADE=10")).toDouble(),
        20.882061, 1e-6);
    EXPECT_NEAR(
        valor(QStringLiteral("SELECT EPMSALINIDADE FROM EMISSARIOPROFMEDICAO WHERE EPMPROFUNDIDADE=10")).toDouble(),
        35.2, 1e-9);
}

TEST_F(Emissarios, BadDensityOrNumberFailsTheWholeImportByDataLine)
{
    struct Caso {
        const char* texto;
        int linha;
    };
    const Caso casos[] = {
        {"# a\n0 20 35\n\n1 1010\n", 2},
        {"0 20 35\n# a\n1 21 35\n2 1030\n", 3},
        {"0 20 35\n1 x 35\n", 2}, // the last line fails like any other
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The list is compared as a whole below, so the message of the case before has to go.
        erros.clear();
        const QString f = arquivo(QStringLiteral("ruim.txt"), QString::fromLatin1(c.texto));
        EXPECT_EQ(ImportaPerfilTempSal(70, f, TModoPerfil::SerieDeUmaProfundidade, ui()), c.linha);
        EXPECT_EQ(
            erros,
            QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(c.linha)});
        // In the second case two good lines come before the bad one, and neither may stay in the
        // table.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM EMISSARIOTEMPSAL")).toInt(), 0);
    }
    // A file that does not exist gives -1, apart from 0 for success and from the positive number
    // of a bad data line.
    EXPECT_EQ(ImportaPerfilTempSal(70, scratch.path(QStringLiteral("nada.txt")), TModoPerfil::PerfilPermanente, ui()),
              -1);
}

TEST_F(Emissarios, SeriesOfOneDepthAnsweredNoFollowsTheStoredSteps)
{
    const TSerieEmissario& s = SerieEmissario(TS::TempSal);
    // The owner is the depth, 70, not the outfall. Two empty steps are stored, so the answer No
    // puts the two lines of the file at steps 3 and 4.
    InsereLinhaSerie(s, 70);
    InsereLinhaSerie(s, 70);
    const QString f = arquivo(QStringLiteral("serie.txt"), QStringLiteral("0 20 35\n1 21 36\n"));
    resposta = false;
    ASSERT_EQ(ImportaPerfilTempSal(70, f, TModoPerfil::SerieDeUmaProfundidade, ui()), 0)
        << erros.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(serie(s, 70, "ETSTEMPERATURA"), QStringLiteral("1: 2: 3:20 4:21"));
    resposta = true;
    ASSERT_EQ(ImportaPerfilTempSal(70, f, TModoPerfil::SerieDeUmaProfundidade, ui()), 0);
    // After Yes the numbering restarts at 1. This check reads the other value column, so both
    // columns of the file are covered.
    EXPECT_EQ(serie(s, 70, "ETSSALINIDADE"), QStringLiteral("1:35 2:36"));
}

} // namespace
} // namespace drifttest
