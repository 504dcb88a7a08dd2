// The steps from 30.1 to 43.9 and whole runs to the current version, through
// the connection the program upgrades with.
#include "BaseAtVersion.h"
#include "MigrationStepTable.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "UpgradeRunSupport.h"
#include "VersionText.h"

#include <gtest/gtest.h>

#include <array>

using namespace corvane::schema;
using namespace corvane::schema::test;

namespace {

// The rows of the template that the run must leave in a converted base:
// tide constituents, satellites and shallow-water combinations, and stored
// queries.
const char* const kReferenceRows[] = {
    "SELECT NCMNUMERO, NCMNOME, NCMTIPO, NCMFREQUENCIA, NCMPERIODO, NCMRAYLEIGHPAR, NCMDODSON1, NCMDODSON2, "
    "NCMDODSON3, NCMDODSON4, NCMDODSON5, NCMDODSON6, NCMCORRECAOFASE FROM NOMECONSTANTEMARE ORDER BY NCMNUMERO",
    "SELECT * FROM CONSTITUINTES_AGUAS_RASAS ORDER BY 1, 2, 3",
    "SELECT * FROM INF_SATELITE ORDER BY ISAID",
    "SELECT CONSULTAID, NOMECONSULTA, SQL FROM CT_CONSULTAS ORDER BY CONSULTAID",
    "SELECT * FROM CT_CAMPOS ORDER BY CONSULTAID, SEQCAMPO",
    "SELECT * FROM CT_PARAMS ORDER BY CONSULTAID, SEQPARAM",
};

// The code rows of the template that steps write: all but those of the
// template's own that the steps never touch (older bases have them from
// their template) and the engine's records. From `after` on, only the
// vocabularies the steps after it write and the English rows.
QString stepCodeRows(const QString& file, double after)
{
    // The three vocabularies in the last condition are left out in Portuguese only. Their 'I' rows
    // still count, so a run that does not write the English rows of ESTADOEXECUCAO shows as a
    // difference.
    QString sql = QStringLiteral(
        "SELECT CITIPO, CICODIGO, CILINGUAGEM, CISEQ, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO NOT IN "
        "('VERSAO BASE', 'FASEMAREEMGRAU') AND NOT (CILINGUAGEM='P' AND CITIPO IN ('ESTADOEXECUCAO', "
        "'MODOFRONTEIRATERRA', 'PERFILVELOCIDADE'))");
    // A base stored at 12.2 or later starts after the steps that write the other Portuguese
    // vocabularies, so those rows come from how the base was made and not from the run. For 1.0
    // the condition is not added and the longer list is compared.
    if (after >= 12.2)
        sql += QStringLiteral(
            " AND (CILINGUAGEM='I' OR CITIPO IN ('TIPOSECAO1D','TPESTSUPERF','TPCONDINT','TPDISTFA1D','TPTODOS',"
            "'TPSAL','TPSAL_TEMP','TPNIT_BIO','TPOD_DBO','TPTEMP','TPOD_COD','TPFLUXO','TPFOSFORO','TPFOS_NIT',"
            "'CONDICAOLIMITE','TIPOFRONTEIRA','TIPOFRONTEIRAABERTA','TIPOFRONTEIRATERRA','TIPONOTERRA'))");
    // Ordering by vocabulary, code and language makes the text independent of the order in which
    // rows were written, so the converted base and the template can be compared as plain strings.
    return rowsText(file, sql + QStringLiteral(" ORDER BY CITIPO, CICODIGO, CILINGUAGEM"));
}

// A base stored at each of these versions reaches 43.9 with the template's
// layout and reference rows and clean checks; the log names the steps that
// fail by design, and the completion after the last step creates only what
// they leave out.
TEST(StepsTo43, WholeRunsReachTheTemplate)
{
    // Versions as the log writes them, with a decimal comma. Only the case that starts at 1.0
    // passes these steps.
    const QStringList to12{"2,52", "4,2", "4,42", "4,7", "6,5"};
    // A base stored as 1.0 never runs step 1.1, which adds these.
    const QStringList of1_1{"Campo FONTEDRIFTAN.FONFORMAREGIAOFONTE", "Tabela CONDFRONTTERRALAGRANGEANO"};
    // Step 28.0 drops the column in one block after a table these bases
    // never had.
    const QStringList kept28{"extra REGIAODRIFTAN.REGTIPOFORMACAOREGIAO"};
    // Harmonic constants of a tide station; a base from before 7.65 stores
    // them under the numbers step 7.65 moves (14, 121, 27), a base from
    // before 25.0 by mesh, not by station.
    const QString mesh = QStringLiteral("INSERT INTO MALHA (MALID, ESTID) VALUES (4, 1)");
    // Builds one INSERT of four constants. The two-argument arg fills %1 and %2 together, also
    // where %2 repeats. Each later arg takes the lowest marker left, so moved[0], moved[1] and
    // moved[2] land in %3, %4 and %5. The first row has the fixed number 42. The periods differ
    // because the period is part of the table's key.
    const auto constants = [](const char* key, const char* value, std::array<int, 3> moved) {
        return QStringLiteral(
                   "INSERT INTO CONSTANTEDEMARE (%1, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) VALUES "
                   "(%2, 12.42, 0.7, 20, 42), (%2, 14.1, 0.12, 30, %3), (%2, 3.5, 0.5, 10, %4), "
                   "(%2, 13.6, 0.3, 40, %5)")
            .arg(QLatin1String(key), QLatin1String(value))
            .arg(moved[0])
            .arg(moved[1])
            .arg(moved[2]);
    };
    // With these numbers the row of amplitude 0.12 is stored under 14, that of 0.5 under 121 and
    // that of 0.3 under 27.
    const QString byMesh = constants("MALID", "4", {14, 121, 27});
    // For the bases from 12.2 and 24.0, which are past the renumbering but still keyed by mesh.
    const QString byMeshMoved = constants("MALID", "4", {155, 179, 201});
    const QString byStation = constants("EDMID", "1", {155, 179, 201});
    // Station 1 stands on mesh 4, so it goes in after the mesh and before the constants that name
    // it, as the 32.48 case lists them.
    const QString station = QStringLiteral("INSERT INTO ESTACOESDEMARE (EDMID, MALID) VALUES (1, 4)");
    const struct {
        // Steps up to this version are not run, which is why the later cases log fewer failures.
        double from;
        // Versions of the failing steps in log order. An unexpected failure breaks the test, and
        // so does a listed step that no longer fails.
        QStringList logged;
        // What the completion has to create, as kind and name, such as "Tabela
        // CONDFRONTTERRALAGRANGEANO".
        QStringList completed;
        // Layout differences that remain after the run, in the words layoutDifferences uses.
        QStringList kept;
        // Rows put in after the study, in the order their references need.
        QStringList rows;
    } cases[] = {
        {1.0, to12 + QStringList{"19,88", "24", "34,6"}, of1_1, kept28, {mesh, byMesh}},
        {12.2, {"24", "34,6"}, {}, kept28, {mesh, byMeshMoved}},
        {24.0, {"34,6"}, {}, kept28, {mesh, byMeshMoved}},
        {32.48, {"34,6"}, {}, {}, {mesh, station, byStation}},
    };
    ScratchDir dir;
    const QString templ = dir.path(QStringLiteral("template.MD_"));
    // Built once before the loop, because the cases only read the template.
    buildEmbeddedTemplate(templ);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The cases share this path, so writeBaseAtVersion has to replace what the case before
        // left there.
        const QString file = dir.path(QStringLiteral("from.MD_"));
        // The study goes in first because the mesh of each case refers to it by ESTID 1.
        writeBaseAtVersion(file, c.from, versionText(c.from),
                           QStringList{QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)")} + c.rows);
        const UpgradeRun run = upgrade(file, StepTable::standard());
        // A failed run ends the whole test here, since the checks that follow read the converted
        // file.
        ASSERT_TRUE(run.result);
        // Takes the step lines alone, with the result set to true, so that loggedVersions does not
        // see the completion's lines.
        UpgradeRun steps{{}, true};
        QStringList completed;
        // Splits the log in two by the ending of each line. From "43,9 - Tabela
        // CONDFRONTTERRALAGRANGEANO criada vazia ao fim da atualização." the first section call
        // drops "43,9" and the second cuts at " cria", which leaves "Tabela
        // CONDFRONTTERRALAGRANGEANO". That cut fits both "criada" for tables and "criado" for
        // columns.
        for (const QString& line : run.log)
            if (line.endsWith(QStringLiteral("ao fim da atualização.")))
                completed << line.section(QStringLiteral(" - "), 1).section(QStringLiteral(" cria"), 0, 0);
            else
                steps.log << line;
        EXPECT_EQ(loggedVersions(steps), c.logged) << run.log.join(u'\n').toStdString();
        EXPECT_EQ(completed, c.completed);
        // The converted file comes first and the template second, so a column found only in the
        // file reads "extra TABLE.COLUMN".
        EXPECT_EQ(layoutDifferences(layout(file), layout(templ)), c.kept);
        SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
        EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
        // foreign_key_check returns a row for each broken reference, so having no value at all is
        // the good result.
        EXPECT_FALSE(db.value(QStringLiteral("PRAGMA foreign_key_check")).has_value());
        EXPECT_EQ(
            db.value(QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"))->toString(),
            QStringLiteral("43.9"));
        // The queries with SELECT * also depend on the column order, so a table rebuilt with its
        // columns in another order fails here even if its data is right.
        for (const char* sql : kReferenceRows)
            EXPECT_EQ(rowsText(file, QString::fromUtf8(sql)), rowsText(templ, QString::fromUtf8(sql))) << sql;
        // Both calls get the same start version, so both sides leave out the same vocabularies.
        EXPECT_EQ(stepCodeRows(file, c.from), stepCodeRows(templ, c.from));
        // The amplitudes identify the constants: 0.12, entered as 14 or 155, must end as 155, 0.5
        // as 179 and 0.3 as 201, whatever the start version. The inner join loses a constant whose
        // number has no name row, and the expected text would then lack an entry.
        EXPECT_EQ(rowsText(file, QStringLiteral("SELECT C.CTMNUMERO, C.CTMAMPLITUDE, N.NCMNOME FROM CONSTANTEDEMARE C "
                                                "JOIN NOMECONSTANTEMARE N ON N.NCMNUMERO=C.CTMNUMERO ORDER BY 1")),
                  QStringLiteral("42,0.7,M2|155,0.12,chi1|179,0.5,2MSO7|201,0.3,2MN2S2"));
    }
}

// The wind and flux conversion of step 32.6, one model per case.
TEST(StepsTo43, WindAndFluxConversion)
{
    const char* mesh = "INSERT INTO MALHA (MALID, ESTID) VALUES (1, 1)";
    // The station of the mode 24 case stands at node 3, so the node has to exist before it.
    const char* nodes = "INSERT INTO [NO] (MALID, NONUMERO) VALUES (1, 3), (1, 4)";
    // Used by the wave model case. MDHID and MGOID show which model owns a wind record: the
    // hydrodynamic one has MGOID null, the wave one MDHID null.
    const char* windQuery =
        "SELECT VENID, MDHID, MGOID, VENTIPODISTESPECIFICO, VENTIPODISTGERAL, VENTIPODIRECAOGERAL, "
        "VENPARAMETROCWGERAL, VENPOTENCIA FROM VENTO ORDER BY VENID";
    // An entry holds a title, the version of the base, the rows put in, a query and the text it
    // must return, with commas between columns, bars between rows and null for NULL. In the flux
    // case one model yields three records: kind 1 has no input of its own and gets 14, null and
    // power 2, kind 2 comes from evaporation, and kind 3 from precipitation, whose mode 24 becomes
    // the specific kind with 0 as the general one.
    const Conversion cases[] = {
        {"32.6 mode 24: node-specific wind, its stations at their nodes",
         32.5,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", mesh, nodes,
          "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, MDHMODOTIPOVENTO, MDHTIPODIRVENTO, MDHPOTENCIA, "
          "MDHPARAMETROCW) VALUES (1, 1, '24', NULL, 2.5, 1.5)",
          "INSERT INTO ESTACAOVENTOKELVRA (EVHID, MDHID, MALID, NONUMERO, EVHDIRECAO, EVHINTENSIDADE) VALUES "
          "(7, 1, 1, 3, 45, 4)",
          "INSERT INTO ESTACAOVENTOVARTEMPOKELVRA (EVHID, EVTPASSOTEMPO, EVTDIRECAO, EVTINTENSIDADE) VALUES (7, 1, 50, "
          "6)"},
         "SELECT V.VENTIPODISTESPECIFICO, V.VENTIPODISTGERAL, V.VENTIPODIRECAOGERAL, V.VENPARAMETROCWGERAL, "
         "E.EVEID, E.NONUMERO, E.EVEANGULO, T.VVEANGULO, (SELECT COUNT(*) FROM ESTACAOVENTO) FROM VENTO V, "
         "ESTACAOVENTONOESP E, VENTOVARTEMPONOESP T WHERE E.VENID=V.VENID AND T.EVEID=E.EVEID",
         "24,0,1,1.5,7,3,45,50,0"},
        {"32.6 mode 12: general wind, the specific kind 14, stations by coordinates",
         32.5,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", mesh,
          "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, MDHMODOTIPOVENTO, MDHTIPODIRVENTO) VALUES (1, 1, '12', '0')",
          "INSERT INTO ESTACAOVENTOKELVRA (EVHID, MDHID, EVHESTACAO, EVHCOORDX, EVHCOORDY, EVHDIRECAO, "
          "EVHINTENSIDADE) VALUES (8, 1, 'Farol', 10, 20, 90, 3)"},
         "SELECT V.VENTIPODISTESPECIFICO, V.VENTIPODISTGERAL, V.VENTIPODIRECAOGERAL, E.EVHID, E.EVHESTACAO, "
         "E.EVHANGULO, (SELECT COUNT(*) FROM ESTACAOVENTONOESP) FROM VENTO V, ESTACAOVENTO E WHERE E.VENID=V.VENID",
         "14,12,0,8,Farol,90,0"},
        {"32.6 evaporation mode 13 with no power: specific kind 14, general 13, power 2",
         32.5,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", mesh,
          "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, MDHMODOTIPOEVAPORACAO, MDHVAZAOEVAPORACAO, "
          "MDHMODOTIPOPRECIPITACAO, MDHPOTENCIAPRECIP) VALUES (1, 1, '13', 0.25, '24', 3)",
          "INSERT INTO ESTACAOEVAPORACAOMH (EEVID, MDHID, EEVESTACAO, EEVCOORDX, EEVCOORDY, EEVVAZAO) VALUES "
          "(5, 1, 'E1', 1, 2, 0.5)",
          "INSERT INTO EVAPORACAOVARTEMPOMH (MDHID, EVTPASSOTEMPO, EVTVAZAO) VALUES (1, 1, 0.1), (1, 2, 0.2)"},
         "SELECT F.FLUTIPO, F.FLUTIPODISTESPECIFICO, F.FLUTIPODISTGERAL, F.FLUPOTENCIA, F.FLUTAXA, "
         "(SELECT group_concat(EFLID || ':' || EFLTAXA) FROM ESTACAODEFLUXOS S WHERE S.FLUID=F.FLUID), "
         "(SELECT COUNT(*) FROM FLUXOVARIAVELNOTEMPO S WHERE S.FLUID=F.FLUID) FROM FLUXOSPORAREA F ORDER BY "
         "F.FLUTIPO",
         "1,14,null,2,null,null,0|2,14,13,2,0.25,5:0.5,2|3,24,0,3,null,null,0"},
        {"32.6 wind series with two rows at one time step: steps 1, 2, 3 per wind",
         32.5,
         {"INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHMODOTIPOVENTO) VALUES (1, '21'), (2, '21')",
          "INSERT INTO VENTOVARIAVELNOTEMPO (VVTID, MDHID, VVTPASSOTEMPO, VVTINTENSIDADE) VALUES (1, 1, 5, 2), "
          "(2, 1, 5, 3), (3, 1, 9, 4), (4, 2, 7, 8)"},
         "SELECT V.MDHID, T.VVTPASSOTEMPO, T.VVTINTENSIDADE FROM VENTOVARIAVELNOTEMPO T, VENTO V WHERE "
         "T.VENID=V.VENID ORDER BY V.MDHID, T.VVTPASSOTEMPO",
         "1,1,2|1,2,3|1,3,4|2,1,8"},
        {"32.6 wind series with distinct time steps keep them",
         32.5,
         {"INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHMODOTIPOVENTO) VALUES (1, '21')",
          "INSERT INTO VENTOVARIAVELNOTEMPO (VVTID, MDHID, VVTPASSOTEMPO, VVTINTENSIDADE) VALUES (1, 1, 5, 2), "
          "(2, 1, 9, 4)"},
         "SELECT VVTPASSOTEMPO, VVTINTENSIDADE FROM VENTOVARIAVELNOTEMPO ORDER BY VVTPASSOTEMPO",
         "5,2|9,4"},
        {"32.6 wave models: their wind with CW 1, stations and series",
         32.5,
         {"INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHMODOTIPOVENTO) VALUES (1, '11')",
          "INSERT INTO ESTUDO (ESTID) VALUES (1)", mesh,
          "INSERT INTO MODGERACAOONDA (MGOID, ESTID, MALID, MGOTIPOVENTO, MGOPOTENCIA, MGOTIPODIRVENTO) VALUES (4, 1, "
          "1, "
          "23, 1.5, NULL)",
          "INSERT INTO ESTACAOVENTOMODGERONDA (EVOID, MGOID, EVOESTACAO, EVOCOORDX, EVOCOORDY) VALUES (9, 4, 'B', 1, "
          "1)",
          "INSERT INTO VENTOMODGERONDA (MGOID, VGOTEMPO, VGODIRECAO, VGOVELOCIDADE) VALUES (4, 1, 30, 7)"},
         windQuery,
         "1,1,null,14,11,1,null,null|2,null,4,14,23,1,1,1.5"},
    };
    // The bound 32.6 is the step under test, so no later step touches the results. In the series
    // cases, two rows at step 5 in model 1 cause the series of both models to be renumbered: 5, 5,
    // 9 become 1, 2, 3 and the single 7 of model 2 becomes 1. Without a repeat, 5 and 9 stay.
    checkConversions(cases, 32.6);
}

// The bases start just below the step in the title and run to 43.9, so the expected rows must also
// survive the steps in between.
TEST(StepsTo43, Conversions)
{
    // The tolerances 0.05 and 1 count as fractions and become 5 and 100, while 2 is above 1 and
    // stays. Radiation is judged per model, not per row: model 1 has nothing above 149, so 149
    // times 11.626 gives 1732.274. Model 2 has a 150, so even its 10 stays.
    const Conversion cases[] = {
        {"34.9 tolerances to percent",
         34.8,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MT2TOLERANCIA) VALUES (1, 0.05), (2, 2), (3, 1)"},
         "SELECT MT2ID, MT2TOLERANCIA FROM MODELOTRANSPORTE2DH ORDER BY MT2ID",
         "1,5|2,2|3,100"},
        {"38.5 every code row becomes Portuguese under its key; 38.6 trims the codes",
         38.4,
         {"DELETE FROM CODIGOSINTERNOS WHERE CITIPO<>'VERSAO BASE'",
          "INSERT INTO CODIGOSINTERNOS (CITIPO, CICODIGO, CISEQ, CIDESCRICAO) VALUES ('XTESTE', '0', 1, 'zero'), "
          "('XTESTE', ' 1', 2, 'um')"},
         "SELECT CICODIGO, CILINGUAGEM, (SELECT group_concat(name) FROM (SELECT name FROM "
         "pragma_table_info('CODIGOSINTERNOS') WHERE pk>0 ORDER BY pk)) FROM CODIGOSINTERNOS WHERE CITIPO='XTESTE' "
         "ORDER BY CISEQ",
         "0,P,CITIPO,CICODIGO,CILINGUAGEM|1,P,CITIPO,CICODIGO,CILINGUAGEM"},
        {"38.5 a code given twice: the table stays whole, the run goes on",
         38.4,
         {"INSERT INTO CODIGOSINTERNOS (CITIPO, CICODIGO, CILINGUAGEM, CISEQ, CIDESCRICAO) VALUES "
          "('XTESTE', '0', 'P', 1, 'zero'), ('XTESTE', '0', NULL, 1, 'zero')"},
         "SELECT (SELECT COUNT(*) FROM CODIGOSINTERNOS WHERE CITIPO='XTESTE'), (SELECT CIDESCRICAO FROM "
         "CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'), (SELECT COUNT(*) FROM CODIGOSINTERNOS WHERE CILINGUAGEM='I' "
         "AND CITIPO='TIPOSECAO1D')",
         "2,43.9,8"},
        {"42.8 solar radiation below 150 in the old unit",
         42.7,
         {"INSERT INTO EMISSARIORADSOLAR (MTLID, ERSPASSOTEMPO, ERSRADIACAOSOLAR) VALUES (1, 1, 149), (1, 2, 100), "
          "(2, 1, 150), (2, 2, 10)"},
         "SELECT MTLID, ERSPASSOTEMPO, ROUND(ERSRADIACAOSOLAR, 3) FROM EMISSARIORADSOLAR ORDER BY MTLID, ERSPASSOTEMPO",
         "1,1,1732.274|1,2,1162.6|2,1,150|2,2,10"},
        {"43.9 the sediment coefficient's unit, then the power column",
         43.8,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", "INSERT INTO MALHA (MALID, ESTID) VALUES (1, 1)",
          "INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MSDCOEFICIENTEK) VALUES (1, 1, 1, 0.0000022), (2, 1, 1, "
          "0.5)"},
         "SELECT MSDID, ROUND(MSDCOEFICIENTEK, 9), MSDPONTENCIA FROM MODELOSEDIMENTO ORDER BY MSDID",
         "1,1,0|2,0.5,0"},
    };
    // The DELETE in the first code case spares 'VERSAO BASE', since that row holds the version the
    // run starts from. In the duplicate case the null language would become 'P' and collide with
    // the row already there, so both rows remain and the version still reaches 43.9.
    checkConversions(cases, 43.9);
}

// Conversions of the steps between 31.4 and 41.6 that move or rebuild rows.
TEST(StepsTo43, RowsKeptThroughRebuilds)
{
    // Names mesh 1 and study 1, so a case lists those two rows before this one.
    const char* model = "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (1, 1, 1)";
    const char* study = "INSERT INTO ESTUDO (ESTID) VALUES (1)";
    const char* mesh = "INSERT INTO MALHA (MALID, ESTID) VALUES (1, 1)";
    // Several cases carry a row that must not be converted. 31.5: element 6 with viscosity 0 gets
    // no row in VISCOSIDADEMH. 33.5: the condition of model 9, which does not exist, is dropped.
    // 41.2: wave model 4 keeps its wind 50, and model 3 gets a new record with the next id, 51.
    // 41.6: model 2 has an empty source type and model 3 is of kind 1, so only models 1 and 4 get
    // a row.
    const Conversion cases[] = {
        {"31.4 and 31.6 keep the internal conditions with value kind 0",
         31.3,
         {study, mesh, model,
          "INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHNOA, CIHNOB, CIHCOEFA) VALUES (1, 1, 10, 11, 0.5)",
          "INSERT INTO CONDINTERNAMHVARTEMPO (MDHID, CIHNONUMERO, CIHPASSOTEMPO, CVHCOEFA) VALUES (1, 1, 1, 0.25), "
          "(1, 1, 2, 0.75)"},
         "SELECT C.CIHTIPOVALOR, C.CIHCOEFA, group_concat(V.CIHTIPOVALOR || ':' || V.CVHCOEFA), (SELECT "
         "MDHCOMCONDINTERNA FROM MODELOHIDRODINAMICO) FROM CONDICAOINTERNAMH C, CONDINTERNAMHVARTEMPO V WHERE "
         "V.MDHID=C.MDHID",
         "0,0.5,0:0.25,0:0.75,0"},
        {"31.5 moves the viscosities to their table; the segments start empty, without the old factor",
         31.4,
         {study, mesh,
          "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHFATORCALIBRACAOGNMD) VALUES (1, 1, 1, 0.8)",
          "INSERT INTO VENTOEVISCOSIDADE (MDHID, MALID, ELENUMERO, VEVVISCOSIDADE) VALUES (1, 1, 5, 2.5), (1, 1, 6, "
          "0)"},
         "SELECT (SELECT COUNT(*) FROM SEGMENTOFRONTABERTA), (SELECT COUNT(*) FROM "
         "pragma_table_info('MODELOHIDRODINAMICO') WHERE name='MDHFATORCALIBRACAOGNMD'), (SELECT "
         "group_concat(ELENUMERO || ':' || VISVISCOSIDADE) FROM VISCOSIDADEMH)",
         "0,0,5:2.5"},
        {"31.7 keeps the element counts as integers",
         31.6,
         {study, "INSERT INTO MALHA (MALID, ESTID, MALNUMELEMENTOS, MALNUMELEMTRIAN) VALUES (1, 1, '120', 80)"},
         "SELECT typeof(MALNUMELEMENTOS), MALNUMELEMENTOS, MALNUMELEMTRIAN, MALNUMELEMENTOS1 FROM MALHA",
         "integer,120,80,120"},
        {"33.0 gives the concentration values their source's dilution",
         32.99,
         {"INSERT INTO FONTEBRISOL (FOEID, FOEFATORDILUICAO) VALUES (1, 0.5), (2, 2)",
          "INSERT INTO VALORCONCFONTE (FOEID, VCFPASSOTEMPO) VALUES (1, 1), (1, 2), (2, 1)"},
         "SELECT FOEID, VCFDILUICAO FROM VALORCONCFONTE ORDER BY FOEID, VCFPASSOTEMPO",
         "1,0.5|1,0.5|2,2"},
        {"33.5 keeps the initial conditions of existing models at level 0",
         33.4,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID) VALUES (1)",
          "INSERT INTO CONDICAOINICIAL2DH (MT2ID, MALID, NONUMERO, CINCONCTEMP, CINCONCBIOMASSA) VALUES (1, 1, 1, 20, "
          "3), (1, 1, 2, 21, 3), (9, 1, 1, 22, 3)"},
         "SELECT MT2ID, NONUMERO, CINNIVEL, CINCONCTEMP, (SELECT MT2NUMEROSCHIMDT FROM MODELOTRANSPORTE2DH), (SELECT "
         "COUNT(*) FROM pragma_table_info('CONDICAOINICIAL2DH') WHERE name='CINCONCBIOMASSA') FROM CONDICAOINICIAL2DH "
         "ORDER BY MT2ID, NONUMERO",
         "1,1,0,20,0.7,0|1,2,0,21,0.7,0"},
        {"34.8 the model's start date from the tide's, else 1 July 2000, without time of day",
         34.7,
         {"INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHDATAINCIALMARE) VALUES (1, '2001-03-04 12:30:00'), (2, NULL)"},
         "SELECT MDHID, MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO ORDER BY MDHID",
         "1,2001-03-04 00:00:00|2,2000-07-01 00:00:00"},
        {"41.2 gives a wave model without wind its record",
         41.1,
         {study, mesh, "INSERT INTO MODGERACAOONDA (MGOID, ESTID, MALID) VALUES (3, 1, 1), (4, 1, 1)",
          "INSERT INTO VENTO (VENID, VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO, MGOID) VALUES (50, 1, 1, 4)"},
         "SELECT VENID, MGOID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, VENDISTMINIMA, VENPOTENCIA FROM VENTO ORDER BY "
         "VENID",
         "50,4,null,null,null,null|51,3,11,14,0.001,2"},
        {"41.6 moves the source parameters of the Eulerian and cohesive models",
         41.5,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MT2TIPOMODELO, MT2TIPODAFONTE, MT2INTTEMPOFONTE) VALUES "
          "(1, 0, 'V', 600), (2, 20, '', 60), (3, 1, 'V', 60), (4, 20, 'P', 0.5)"},
         "SELECT MT2ID, PFTTIPODAFONTE, PFTINTTEMPOFONTE, PFTTIPODAFONTETEMP FROM PARAMFONTEMODTRANSP ORDER BY MT2ID",
         "1,V,600,I|4,P,0.5,I"},
    };
    // The run goes on to 41.9, so what 31.4 rebuilds passes the later steps up to there before the
    // query reads it. A step added in that range that changes one of these columns changes the
    // expected text.
    checkConversions(cases, 41.9);
}

// Steps 40.5 and 40.7: one record per model and letter, with the values of
// the nodes that have both a concentration and an infiltration rate.
TEST(StepsTo43, InfiltrationOfTheTransportModels)
{
    // Models 1, 2 and 3 have the kinds 20, 0 and 1. For model 1, node 3 has concentration 2.5 and
    // a rate, node 4 a rate but concentration 0, and node 5 concentration 7 but its rate under
    // flux kind 2. Node 3 alone comes out, as "3:2.5", so EIETAXA holds the concentration and not
    // the rate 0.1.
    const std::vector<const char*> base{
        "INSERT INTO ESTUDO (ESTID) VALUES (1)",
        "INSERT INTO MALHA (MALID, ESTID) VALUES (1, 1)",
        "INSERT INTO [NO] (MALID, NONUMERO) VALUES (1, 3), (1, 4), (1, 5)",
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID) VALUES (1, 1)",
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, MDHID, MT2TIPOMODELO) VALUES (1, 1, 1, 20), (2, 1, 1, 0), "
        "(3, 1, 1, 1)",
        "INSERT INTO CONCINFILTRACAO2DH (MT2ID, MALID, NONUMERO, CITCONCINFILTSAL, CITCONCINFILTTEMP) VALUES "
        "(1, 1, 3, 2.5, 0), (1, 1, 4, 0, 0), (1, 1, 5, 7, 0), (3, 1, 3, 1, 20)",
        "INSERT INTO FLUXOSPORAREA (FLUID, FLUTIPO, MDHID) VALUES (10, 1, 1), (11, 2, 1)",
        "INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES (1, 10, 1, 3, 0.1), "
        "(2, 10, 1, 4, 0.2), (3, 11, 1, 5, 0.3)"};
    // Works on a copy of base, so statements added for one case do not reach the others.
    auto with = [&](std::initializer_list<const char*> more) {
        std::vector<const char*> rows = base;
        rows.insert(rows.end(), more);
        return rows;
    };
    // The left join keeps a record without node values, as for model 2, where COUNT gives 0 and
    // group_concat null; an inner join would hide it. Model 3 is left out because it gets a record
    // for each of eleven letters, which another case reads.
    const char* perRecord =
        "SELECT I.MT2ID, I.INFTIPOSUBST, I.INFTIPODISTESPECIFICO, I.INFTIPODISTGERAL, COUNT(E.EIEID), "
        "group_concat(E.NONUMERO || ':' || E.EIETAXA) FROM INFILTRACAOMT I LEFT JOIN ESTACAOINFILTRACAOMTNOESP E ON "
        "E.INFID=I.INFID WHERE I.MT2ID<3 GROUP BY I.INFID ORDER BY I.MT2ID";
    // In the trigger case the database refuses the record of model 1. The expected "0,2" means no
    // record for that model and two node values in all, those of model 3 at node 3, which has a
    // rate and the two concentrations 1 and 20.
    const Conversion cases[] = {
        {"40.5 and 40.7: the cohesive model once, its nodes with a rate only", 40.4, base, perRecord,
         "1,E,14,11,1,3:2.5|2,E,14,11,0,null"},
        {"40.5 and 40.7: no node value without its record", 40.4, base,
         "SELECT COUNT(*) FROM ESTACAOINFILTRACAOMTNOESP WHERE INFID NOT IN (SELECT INFID FROM INFILTRACAOMT)", "0"},
        {"40.5: every substance of the full water-quality model", 40.4, base,
         "SELECT group_concat(INFTIPOSUBST, '') FROM (SELECT INFTIPOSUBST FROM INFILTRACAOMT WHERE MT2ID=3 ORDER BY "
         "INFID)",
         "STANZCGFIOD"},
        {"40.5: a record that cannot be written takes no node values", 40.4,
         with({"CREATE TRIGGER RECUSA BEFORE INSERT ON INFILTRACAOMT WHEN NEW.MT2ID=1 BEGIN SELECT RAISE(ABORT, "
               "'recusado'); END"}),
         "SELECT (SELECT COUNT(*) FROM INFILTRACAOMT WHERE MT2ID=1), (SELECT COUNT(*) FROM ESTACAOINFILTRACAOMTNOESP)",
         "0,2"},
    };
    // Running through both 40.5 and 40.7 lets the first case show that the two steps together give
    // model 1 one record and not two.
    checkConversions(cases, 40.7);
}

// The drop block after 31.7 on a base with the older 1D layout: its tables
// go, the version falls to 12.4, the later steps of the same pass raise it to
// 43.9, and the 1D tables come back empty with the completion (their rows
// are lost, as the block intends).
TEST(StepsTo43, TheOlder1DLayoutIsDroppedAndTheRunGoesOn)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("v31_7.MD_"));
    // The three extra tables give the base the older layout. The row in MALHA1D is there to be
    // lost: the count of 0 further down shows that the table was dropped and made again.
    writeBaseAtVersion(file, 31.7, versionText(31.7),
                       {QStringLiteral("CREATE TABLE CONECSECAOPRADUN (CSPID INTEGER)"),
                        QStringLiteral("CREATE TABLE PERFILSECAOPRADUN (PSPID INTEGER)"),
                        QStringLiteral("CREATE TABLE SECAOPRADUN (SPDID INTEGER)"),
                        QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)"),
                        QStringLiteral("INSERT INTO MALHA1D (M1DID, ESTID) VALUES (1, 1)")});
    // The full step table is needed, because the completion at its end is what brings the dropped
    // tables back.
    const UpgradeRun run = upgrade(file, StepTable::standard());
    ASSERT_TRUE(run.result);
    const QString templ = dir.path(QStringLiteral("template.MD_"));
    buildEmbeddedTemplate(templ);
    // The steps after the block that need the dropped tables end there; step
    // 33.8 so keeps two columns it would drop.
    UpgradeRun steps{{}, true};
    // Completion lines start with 43,9 and would otherwise appear among the failed steps.
    for (const QString& line : run.log)
        if (!line.endsWith(QStringLiteral("ao fim da atualização.")))
            steps.log << line;
    // 34,6 also fails in the whole runs from the newer layout; the other five are peculiar to this
    // base.
    EXPECT_EQ(loggedVersions(steps), (QStringList{"32,4", "33,3", "33,8", "34,6", "36,9", "37,1"}))
        << run.log.join(u'\n').toStdString();
    EXPECT_EQ(layoutDifferences(layout(file), layout(templ)),
              (QStringList{"extra KELVRA1D.PRADUNATAINCIALMARE", "extra SECAO1D.PRMID"}));
    EXPECT_EQ(rowsText(file, QStringLiteral("SELECT (SELECT COUNT(*) FROM MALHA1D), (SELECT CIDESCRICAO FROM "
                                            "CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE')")),
              QStringLiteral("0,43.9"));
    // The log line carries 43,9, the version reached at the end, and not the version of the block
    // that dropped the table.
    for (const char* t : {"SETOR", "MALHA1D", "ACOPLAMENTO1D", "PERFILSECAO1D"})
        EXPECT_TRUE(run.log.contains(
            QStringLiteral("43,9 - Tabela %1 criada vazia ao fim da atualização.").arg(QLatin1String(t))))
            << t << "\n"
            << run.log.join(u'\n').toStdString();
}

} // namespace
