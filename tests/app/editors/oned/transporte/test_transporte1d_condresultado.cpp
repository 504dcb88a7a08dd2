// The initial conditions copied from a stored result: the columns each kind
// takes, a file or field that is missing changing nothing, the window's
// "Resultado..." (question, copy, results removed, state and start time),
// and the copy the 2DH transport window reaches through its hook.
#include "ResultadoMQU.h"
#include "Transporte1DFixture.h"

#include "CondInicialResultadoTransp1D.h"
#include "CondicaoInicialTransporte.h"
#include "PaginaCondInicialTransp1D.h"
#include "RegistroTransporte1D.h"
#include "TdmKqz.h"

#include <QFileInfo>

#include <map>

namespace {

using transp1dtest::gravaMQU;
using transp1dtest::Transporte1DWindow;

// Every initial-condition column a copy may fill.
const char* const kColunas[] = {"CI1CONC",          "CI1CONCTEMPERATURA", "CI1CONCAMONIA",
                                "CI1CONCNITRATO",   "CI1CONCZOOPLANCTON", "CI1CONCNITROGORG",
                                "CI1CONCCLOROFILA", "CI1CONCFOSFORG",     "CI1CONCFOSFINORG",
                                "CI1CONCOD",        "CI1CONCDBO",         "CI1CONCCARBORG"};

// Mesh 50 holds the five sections S51 to S55, with ids 51 to 55, so a row name in a result file
// leads to one known row of the initial condition. The tests write result files into the model's
// own folder, run a copy and look at which columns moved away from a mark.
class Transporte1DCondResultado : public Transporte1DWindow {
protected:
    void abreModelo(int tipo)
    {
        abre(tipo);
        mt1id = novoModelo(50, QStringLiteral("copia"));
        // The folder is taken from the record the window created, so files written here are the
        // ones the window itself finds when it lists or removes results.
        pasta = DiretorioResultados(campo("MT1DIRETORIO").AsString());
    }
    // Every copied column of every section set to -1.
    void marca()
    {
        // No value written by these tests is negative, so a column that no longer reads -1 was
        // filled by the copy.
        for (const char* c : kColunas)
            exec(QStringLiteral("UPDATE CONDICAOINICIALSORVEL SET %1 = -1 WHERE MT1ID = %2")
                     .arg(QLatin1String(c))
                     .arg(mt1id));
    }
    // The value comes back as text, so expected values are written as the database prints them:
    // 2.10 is "2.1".
    QString coluna(const char* c, int se1id)
    {
        return valor(QStringLiteral("SELECT %1 FROM CONDICAOINICIALSORVEL WHERE MT1ID = %2 AND SE1ID = %3")
                         .arg(QLatin1String(c))
                         .arg(mt1id)
                         .arg(se1id));
    }
    // The columns of section 52 that no longer hold -1, with their values.
    std::map<std::string, QString> mudadas()
    {
        // Returning only the changed columns lets one comparison check both sides: the expected
        // columns got their values, and the kind touched no other column.
        std::map<std::string, QString> r;
        for (const char* c : kColunas)
            if (const QString v = coluna(c, 52); v != "-1")
                r[c] = v;
        return r;
    }
    // A water-quality file with every constituent: section S5k holds k + the
    // column's position / 100 (salinity 0.01, temperature 0.02, ...).
    void gravaCompleto(double tempo)
    {
        std::vector<transp1dtest::TLinhaMQU> linhas;
        for (int k : {1, 2, 3, 4, 5}) {
            std::vector<double> v;
            // The value shows where it came from: row S53, position 7 holds 3.07, so a swapped
            // column or a swapped section gives a different number.
            for (int c = 1; c <= 12; ++c)
                v.push_back(k + c / 100.0);
            linhas.emplace_back(QStringLiteral("S5%1").arg(k), v);
        }
        // The list names the constituents present by position, and each row carries one value per
        // entry. The tests of the generic kind pass an empty list and a single concentration per
        // row.
        gravaMQU(pasta, tempo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, linhas);
    }
    int mt1id = 0;
    QString pasta;
};

TEST_F(Transporte1DCondResultado, EachKindTakesItsOwnConstituentsFromTheResult)
{
    // One model and one file serve all the cases, because this copy goes by the kind handed to it
    // and not by the kind the model was created with.
    abreModelo(1);
    gravaCompleto(180);
    // Section S52's values in the file's layout: salinity 2.01, temperature
    // 2.02, then ammonium, nitrate, zooplankton, organic nitrogen, inorganic
    // and organic phosphorus, DBO, OD, chlorophyll, organic carbon.
    const struct {
        int tipo;
        std::map<std::string, QString> esperado;
    } casos[] = {
        {4, {{"CI1CONC", "2.01"}}},
        {6, {{"CI1CONCTEMPERATURA", "2.02"}}},
        {7, {{"CI1CONCFOSFINORG", "2.07"}, {"CI1CONCFOSFORG", "2.08"}}},
        {2, {{"CI1CONCDBO", "2.09"}, {"CI1CONCOD", "2.1"}}},
        {9, {{"CI1CONCOD", "2.1"}, {"CI1CONCCARBORG", "2.12"}}},
        {3,
         {{"CI1CONCAMONIA", "2.03"},
          {"CI1CONCNITRATO", "2.04"},
          {"CI1CONCZOOPLANCTON", "2.05"},
          {"CI1CONCNITROGORG", "2.06"},
          {"CI1CONCCLOROFILA", "2.11"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The mark is renewed for each kind; otherwise the columns filled by the case before would
        // still count as changed.
        marca();
        CopiaCondInicialResultadoTransp1D(conn(), c.tipo, mt1id, 50, pasta, 180);
        EXPECT_EQ(mudadas(), c.esperado);
    }
    marca();
    CopiaCondInicialResultadoTransp1D(conn(), 1, mt1id, 50, pasta, 180);
    // Twelve columns can be filled and organic carbon is the one left at -1, which gives 11.
    EXPECT_EQ(mudadas().size(), 11u) << "kind 1 takes every constituent but organic carbon";
    // S55 has k = 5 and dissolved oxygen is at position 10, so 5 + 10/100 = 5.10, printed as
    // "5.1".
    EXPECT_EQ(coluna("CI1CONCOD", 55), "5.1") << "each section its own row";
}

TEST_F(Transporte1DCondResultado, AMissingFileOrFieldChangesNothingAndSaysSo)
{
    // Kind 7 takes only the two phosphorus columns, so a file without them gives the copy nothing
    // it can use.
    abreModelo(7);
    // Salinity and temperature only: the phosphorus fields are missing.
    gravaMQU(pasta, 0, {1, 2}, {{"S51", {1, 2}}, {"S52", {1, 2}}});
    marca();
    QStringList erros;
    const auto erro = [&](const QString& t) { erros << t; };
    EXPECT_FALSE(ImportaCondInicial1DDoResultado(7, mt1id, 50, pasta, 0, erro));
    // The only file is that of time 0, so this call fails for lack of a file, while the one before
    // failed for lack of fields.
    EXPECT_FALSE(ImportaCondInicial1DDoResultado(7, mt1id, 50, pasta, 3600, erro)) << "no file of that time";
    // Two failed calls give the message twice: each failure reports once, and the text does not
    // tell the two causes apart.
    EXPECT_EQ(erros, QStringList(2, "Não foi possível fazer a importação."));
    EXPECT_TRUE(mudadas().empty());
}

TEST_F(Transporte1DCondResultado, TheButtonCopiesATimeAndStartsTheModelThere)
{
    abreModelo(0);
    // Results every 180 s up to 180 s: the copy needs more than one time.
    gravaMQU(pasta, 0, {}, {{"S51", {0.5}}, {"S52", {0.6}}, {"S53", {0.7}}, {"S54", {0.8}}, {"S55", {0.9}}});
    edita("MT1TEMPOFINAL", 180);
    edita("MT1INTERVALOTEMPO", 60);
    edita("MT1INTTEMPORESULTTESP", 180);
    // The state starts as "OK" so that the "NT" expected after the copy shows a real change.
    edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
    w->tblModelo().Post();
    TBitBtnZv* botao = w->paginaCondInicial()->btnImportaCondInicialResultado;
    EXPECT_FALSE(botao->isEnabled()) << "one stored time";
    // A name the mesh does not hold is passed over (a row per section all
    // the same: the list takes only whole fields).
    gravaMQU(pasta, 180, {}, {{"S52", {0.25}}, {"XX", {9}}, {"S54", {0.75}}, {"S53", {0.5}}, {"S55", {0.5}}});
    // The second file was written behind the window's back; rebuilding the list is what makes the
    // window count two times and enable the button.
    w->MontaListaResultados();
    ASSERT_TRUE(botao->isEnabled());
    std::vector<double> oferecidos;
    // Stands in for the time dialog: it records the times offered and picks 180.
    w->escolheTempoCondInicial = [&](const std::vector<double>& t) {
        oferecidos = t;
        return std::optional<double>(180);
    };
    QStringList erros;
    w->erroCopia = [&](const QString& t) { erros << t; };
    botao->click();
    EXPECT_EQ(oferecidos, (std::vector<double>{0, 180}));

    EXPECT_EQ(perguntas.value(0), "Para editar este modelo, serão removidos todos os resultados associados. Confirma?");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
    // Section S52 holds 0.6 at time 0 and 0.25 at 180, so this value proves that the chosen time
    // was read.
    EXPECT_EQ(coluna("CI1CONC", 52), "0.25");
    EXPECT_EQ(coluna("CI1CONC", 54), "0.75");
    // The file of time 0 does have 0.5 for S51, so the 0 also shows that a section missing at the
    // chosen time is not filled from another time.
    EXPECT_EQ(coluna("CI1CONC", 51), "0") << "a section the file does not name keeps its value";
    EXPECT_FALSE(QFileInfo::exists(pasta + "MQU00000180m000.CDS")) << "the results go";
    EXPECT_EQ(campo("MT1ESTADOEXECUCAO").AsString(), "NT");
    EXPECT_DOUBLE_EQ(campo("MT1TEMPOINICIAL").AsFloat(), 180);
    // Read straight from the table, this shows the new start time was stored and not just set on
    // the record the window holds.
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1TEMPOINICIAL FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)), "180");
}

TEST_F(Transporte1DCondResultado, AFailedCopyOrANoKeepsTheResultsAndTheState)
{
    abreModelo(0);
    const QString arquivo = gravaMQU(pasta, 0, {}, {{"S51", {0.5}}});
    edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
    w->tblModelo().Post();
    QStringList erros;
    w->erroCopia = [&](const QString& t) { erros << t; };
    // No file exists for 360, so the copy fails even though the question is answered with yes.
    w->escolheTempoCondInicial = [](const std::vector<double>&) { return std::optional<double>(360); };
    // The handler is called directly because a single stored time leaves the button disabled.
    w->btnImportaCondInicialResultadoClick();
    EXPECT_EQ(erros, QStringList{"Não foi possível fazer a importação."});

    // Time 0 does have a file, so here only the refused question can stop the copy. S51 would
    // otherwise change from 0 to 0.5.
    w->escolheTempoCondInicial = [](const std::vector<double>&) { return std::optional<double>(0); };
    w->pergunta = [](const QString&) { return false; };
    w->btnImportaCondInicialResultadoClick();
    EXPECT_EQ(coluna("CI1CONC", 51), "0");

    // Checked after both attempts: neither the failure nor the refusal may remove the results or
    // reset the state.
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(campo("MT1ESTADOEXECUCAO").AsString(), "OK");
}

TEST_F(Transporte1DCondResultado, ACoupledModelsCopyEmptiesThe2DHRunToo)
{
    abreModelo(0);
    gravaMQU(pasta, 0, {}, {{"S51", {0.5}}});
    gravaMQU(pasta, 180, {}, {{"S51", {0.9}}});
    edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
    w->tblModelo().Post();
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES "
                       "(7, 1, 'DH', 'OK')"));
    grava(resultados("DH") + "C.DAT");
    // This row ties 2DH model 7 to the 1D model. Through it the copy finds a second run whose
    // results no longer match the changed initial condition.
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (7, 1, 20, %1)").arg(mt1id));
    w->escolheTempoCondInicial = [](const std::vector<double>&) { return std::optional<double>(180); };
    w->btnImportaCondInicialResultadoClick();
    // One question covers both models. The assertion stops the test here if there is none, since
    // the next line reads the first entry.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains("acoplado a um modelo 2D")) << perguntas[0].toStdString();
    EXPECT_EQ(coluna("CI1CONC", 51), "0.9");
    EXPECT_FALSE(QFileInfo::exists(resultados("DH") + "C.DAT"));
    // The time copied was 180, yet the file of time 0 goes as well: the whole set of results is
    // removed, not just the time used.
    EXPECT_FALSE(QFileInfo::exists(pasta + "MQU00000000m000.CDS"));
    EXPECT_EQ(valor("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID = 7"), "NT");
    EXPECT_EQ(campo("MT1ESTADOEXECUCAO").AsString(), "NT");
}

TEST_F(Transporte1DCondResultado, TheCoupledCopyUsesTheKindStoredWithThe1DModel)
{
    abreModelo(7);
    gravaCompleto(600);
    RegistraEntradasTransporte1D();
    // The hook is a function object that is empty until the registration above fills it; calling
    // it while empty would throw.
    ASSERT_TRUE(ImportaCondInicial1DDoResultado());
    marca();
    // The 2DH window hands its own kind; the 1D model is of kind 7.
    EXPECT_TRUE(ImportaCondInicial1DDoResultado()(20, mt1id, 50, pasta, 600));
    EXPECT_EQ(mudadas(), (std::map<std::string, QString>{{"CI1CONCFOSFINORG", "2.07"}, {"CI1CONCFOSFORG", "2.08"}}));
    // The hook is not owned by the window and would stay set after this test, so it is emptied for
    // the tests that follow.
    DefineImportaCondInicial1DDoResultado({});
}

} // namespace
