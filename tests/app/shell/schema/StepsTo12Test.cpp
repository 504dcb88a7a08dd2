// The steps from 1.1 to 12.2 on bases as the old versions left them, through
// the connection the program upgrades with.
#include "BaseAtVersion.h"
#include "ElementCentre.h"
#include "ElementGeometry.h"
#include "MigrationStepTable.h"
#include "SchemaError.h"
#include "SchemaMigration.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "TADOMigration.h"
#include "UpgradeContext.h"
#include "UpgradeRunSupport.h"
#include "VersionText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

using namespace corvane::schema;
using corvane::schema::test::FileTarget;
using corvane::schema::test::ScratchDir;
using corvane::schema::test::stepsThenCurrent;
using corvane::schema::test::writeBaseAtVersion;
using namespace corvane::schema::test;

namespace {

// The first step that a base at `version` runs.
double firstStep(double version)
{
    // Goes through the once groups before the loop groups and returns the first step whose applies
    // accepts the version. The order is that of the table, so a step listed earlier wins even over
    // one with a smaller number. The result 0 means that no step applies.
    const StepTable t = StepTable::standard();
    for (const auto* list : {&t.onceGroups, &t.loopGroups})
        for (const StepGroup& g : *list)
            for (const MigrationStep& s : g.steps)
                if (s.applies(version))
                    return s.version;
    return 0;
}

// Pins the threshold of each step against the stored version. 0.5 gets step 1.1 but 1.0 goes
// straight to 1.2, and 1.1999 already skips 1.2. These borders decide which steps a base never
// gets, so a changed comparison has to show here.
TEST(StepsTo12, FirstStepOfAStoredVersion)
{
    const struct {
        // Often a value between two steps, to find on which side of a threshold it falls.
        double stored;
        // The steps listed before this one must all refuse the stored version.
        double first;
    } cases[] = {
        {0.5, 1.1},
        {1.0, 1.2},
        {1.1999, 1.3},
        {2.5, 2.51},
        {2.52, 2.53},
        {4.42, 4.5},
        {6.39999, 6.4},
        {6.4, 6.45},
        {6.41, 6.5},
        {6.8, 6.9},
        {6.85, 6.9},
        {7.65, 7.8},
        {9.99, 9.9912},
        {9.9912, 9.992},
        {10.05, 10.1},
        {12.0, 12.1},
        {12.1, 12.2},
        {12.25, 12.3},
        {14.4, 14.6},
        {15.3, 15.4},
        {18.5, 18.8},
        {18.7999, 18.8},
        {19.2, 19.3},
        {19.83, 19.84},
        {21.4, 21.6},
        {21.9, 23.0},
        {23.2, 23.4},
        {23.5, 23.9},
        {25.05, 25.2},
        {29.7, 30.1},
        {31.7, 31.8},
        {31.75, 32.0},
        {32.48, 32.5},
        {34.5, 34.6},
        {37.5, 38.0},
        {42.3, 42.35},
        {42.35, 42.4},
        {43.2, 43.4},
        {43.8, 43.9},
        // Thresholds of the form x.x009, just below and at them.
        {12.2509, 12.4},
        {15.3005, 15.4},
        {19.2005, 19.3},
        {19.3005, 19.4},
        {19.4005, 19.5},
        {19.5005, 19.51},
        {19.8005, 19.81},
        {19.8305, 19.84},
        {19.8405, 19.85},
        {19.8409, 19.86},
    };
    // Some pairs differ in the last digits alone: 12.25 still gets 12.3 but 12.2509 goes on to
    // 12.4, and 19.8405 gets 19.85 where 19.8409 gets 19.86. EXPECT_DOUBLE_EQ allows a few units
    // in the last place, far less than these gaps.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(firstStep(c.stored), c.first) << c.stored;
}

// From a stored version to the last step registered: the log lines of the
// steps that fail by design, and the layout of a base made at the last step.
TEST(StepsTo12, StepsLeadABaseToTheLayoutOfTheirLastVersion)
{
    // Some end versions are reached from two starts, such as 24.0 from 18.8 and from 1.0, so a
    // step that works only on a base made at a near version shows up. The older start collects the
    // failures on the way: "24" alone from 18.8, seven versions from 1.0.
    const struct {
        double from;
        // Last step to run, and also the version at which the base for comparison is made.
        double to;
        // An empty list means that the run must log nothing at all.
        QStringList logged;
        QStringList kept = {}; // "TABLE.COLUMN" a failing guarded block leaves
    } cases[] = {
        {1.0, 12.2, {"2,52", "4,2", "4,42", "4,7", "6,5"}},
        {1.0, 13.9, {"2,52", "4,2", "4,42", "4,7", "6,5"}},
        {12.2, 13.9, {}},
        {12.2, 18.8, {}},
        {1.0, 18.8, {"2,52", "4,2", "4,42", "4,7", "6,5"}},
        {18.8, 24.0, {"24"}},
        // A base of 1.0 has no non-unique index PASSOTEMPOCONCFRONTTERRA for
        // step 19.88 to drop (its column comes with step 1.5); the key step
        // 24.0 drops was never made.
        {1.0, 24.0, {"2,52", "4,2", "4,42", "4,7", "6,5", "19,88", "24"}},
        {24.0, 25.0, {}},
        {1.0, 25.0, {"2,52", "4,2", "4,42", "4,7", "6,5", "19,88", "24"}},
        {25.0, 25.9, {}},
        {24.0, 25.9, {}},
        // Step 28.0 drops the region formation column in one block after the
        // composition table, which these bases do not have before 28.0.
        {25.9, 29.7, {}, {"REGIAODRIFTAN.REGTIPOFORMACAOREGIAO"}},
        {1.0, 29.7, {"2,52", "4,2", "4,42", "4,7", "6,5", "19,88", "24"}, {"REGIAODRIFTAN.REGTIPOFORMACAOREGIAO"}},
        {29.7, 31.8, {}},
        {31.8, 32.5, {}},
        {32.5, 32.6, {}},
        {32.6, 34.3, {}},
        {34.3, 35.9, {"34,6"}},
        {35.9, 39.9, {}},
        {39.9, 43.9, {}},
    };
    for (const auto& c : cases) {
        // A folder for each case, so that no base or leftover work file passes on to the next.
        ScratchDir dir;
        const QString file = dir.path(QStringLiteral("from.MD_"));
        writeBaseAtVersion(file, c.from, versionText(c.from),
                           {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)")});
        // Runs the steps up to c.to and then one that stores the current version, so the stored
        // version is 43.9 while the layout is still that of c.to.
        const UpgradeRun run = upgrade(file, stepsThenCurrent(c.to));
        ASSERT_TRUE(run.result);
        QStringList versions;
        // Takes the version in front of " - " from every line, whatever its kind, so any
        // unexpected message fails the comparison below.
        for (const QString& line : run.log)
            versions << line.section(QStringLiteral(" - "), 0, 0);
        EXPECT_EQ(versions, c.logged) << c.from << " to " << c.to << "\n" << run.log.join(u'\n').toStdString();

        const QString expected = dir.path(QStringLiteral("to.MD_"));
        // The expected layout comes from a base made at the end version, because the template
        // shows the current version alone.
        writeBaseAtVersion(expected, c.to, versionText(c.to));
        std::map<QString, std::set<QString>> wanted = layout(expected);
        // This run ends without the completion, so what step 1.1 adds is still absent when the
        // layouts are compared, and it has to leave the expected layout too.
        if (c.from >= 1.0 && c.from < 1.1) {
            // Step 1.1 does not run for a base stored as 1.0: its table and
            // column come with the completion at the end of the run.
            wanted.erase(QStringLiteral("CONDFRONTTERRALAGRANGEANO"));
            wanted[QStringLiteral("FONTEDRIFTAN")].erase(QStringLiteral("FONFORMAREGIAOFONTE"));
        }
        // Splits at the point: "REGIAODRIFTAN.REGTIPOFORMACAOREGIAO" adds the second part to the
        // columns wanted in the first. Since the column is then expected, the test also fails if a
        // run starts to drop it.
        for (const QString& k : c.kept)
            wanted[k.section(u'.', 0, 0)].insert(k.section(u'.', 1));
        EXPECT_EQ(layoutDifferences(layout(file), wanted), QStringList()) << c.from << " to " << c.to;
        SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
        EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
    }
}

} // namespace

namespace {

// The bases start below the step in the title and run to 12.2, so the converted rows also pass the
// steps after it.
TEST(StepsTo12, Conversions)
{
    // 2.2 turns the flag round, '1' to 0 and '0' to 1, takes 'F' to 0 and leaves NULL. 10.2
    // multiplies 0.5 by the model's factor 30 and gets 15. 8.9 numbers 5, 2 and 9 as 1, 2 and 3 in
    // the order they went in, not by depth. 9.98 gives rows to model 2, of kind '1', for nodes 1
    // and 3 of its mesh 5; model 1, of kind '0', and the node of mesh 6 get none.
    const Conversion cases[] = {
        {"2.2 recodes the layer thickness flag",
         2.1,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MT2USAESPESSURA) VALUES (1,'1'),(2,'0'),(3,'F'),(4,NULL)"},
         "SELECT MT2ID, MT2USAESPESSURA FROM MODELOTRANSPORTE2DH ORDER BY MT2ID",
         "1,0|2,1|3,0|4,null"},
        {"1.7 keeps the series under their natural key",
         1.5,
         {"INSERT INTO VALORFRONTEIRATERRA (VFRID, MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) VALUES "
          "(1,1,1,7,0,2.5),(2,NULL,1,7,1,3.5),(3,1,1,7,1,4.5)"},
         "SELECT group_concat(name) FROM pragma_table_info('VALORFRONTEIRATERRA') WHERE pk>0 ORDER BY pk",
         "MDHID,MALID,NONUMERO,VFRPASSOTEMPO"},
        {"1.7 deletes rows without their key",
         1.5,
         {"INSERT INTO VALORFRONTEIRATERRA (VFRID, MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) VALUES "
          "(1,1,1,7,0,2.5),(2,NULL,1,7,1,3.5),(3,1,1,7,1,4.5)"},
         "SELECT VFRVALOR FROM VALORFRONTEIRATERRA ORDER BY VFRPASSOTEMPO",
         "2.5|4.5"},
        {"7.65 moves harmonic constants to the new number",
         7.6,
         {"INSERT INTO CONSTANTEDEMARE (MALID, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) VALUES "
          "(1,1.0,0.12,30.0,14),(1,2.0,0.5,10.0,121)"},
         "SELECT CTMNUMERO, CTMAMPLITUDE, NCMNOME, NCMTIPO FROM CONSTANTEDEMARE C, NOMECONSTANTEMARE N "
         "WHERE N.NCMNUMERO=C.CTMNUMERO ORDER BY CTMNUMERO",
         "155,0.12,chi1,2|179,0.5,2MSO7,2"},
        {"7.65 deletes the old numbers and names 39, 179 and 205 as new bases do",
         7.6,
         {"UPDATE NOMECONSTANTEMARE SET NCMNOME='Z' WHERE NCMNUMERO=39"},
         "SELECT NCMNUMERO, NCMNOME, NCMTIPO, NCMFREQUENCIA FROM NOMECONSTANTEMARE "
         "WHERE NCMNUMERO IN (1,6,14,39,121,155,179,205) ORDER BY NCMNUMERO",
         "1,Sa,1,0.0410686|6,MTM,0,1.64240775|39,OP2a,0,28.8990189754|155,chi1,2,14.569547544|"
         "179,2MSO7,2,101.911244076|205,2KN2S2,2,28.60400412"},
        {"9.98 gives the nodes of water-quality models zero infiltration",
         9.97,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, MT2TIPOMODELO) VALUES (2,5,'1'),(1,5,'0')",
          "INSERT INTO NO (MALID, NONUMERO) VALUES (5,3),(5,1),(6,1)"},
         "SELECT MT2ID, MALID, NONUMERO, CITCONCINFILTSAL, CITCONCINFILTFOSFORG FROM CONCINFILTRACAO2DH",
         "2,5,1,0,0|2,5,3,0,0"},
        {"9.98 replaces the meteorological input kinds",
         9.97,
         {"INSERT INTO CODIGOSINTERNOS (CITIPO, CICODIGO, CISEQ, CIDESCRICAO) VALUES ('VARMET','99',1,'velho')"},
         "SELECT CICODIGO, CISEQ FROM CODIGOSINTERNOS WHERE CITIPO='VARMET' ORDER BY CISEQ",
         "0,1|11,2|21,3|13,4|23,5"},
        {"10.2 scales by each model's own factor, a null factor by 0",
         10.1,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MT2FATORCONVCLOROFILA) VALUES (1, 30), (2, NULL)",
          "INSERT INTO CONDICAOINICIAL2DH (MT2ID, MALID, NONUMERO, CINCONCBIOMASSA) VALUES (1,1,1,0.5),(2,1,1,0.5)"},
         "SELECT MT2ID, CINCONCBIOMASSAFITO FROM CONDICAOINICIAL2DH ORDER BY MT2ID",
         "1,15|2,0"},
        {"8.9 numbers the depths in table order",
         8.8,
         {"INSERT INTO PROFUNDIDADERESULTADO3D (PROPROFUNDIDADE) VALUES (5.0),(2.0),(9.0)"},
         "SELECT PROID, PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D ORDER BY PROID",
         "1,5|2,2|3,9"},
        {"11.6 gives the tide predictions the first study",
         11.5,
         {"INSERT INTO ESTUDO (ESTID) VALUES (7)",
          "INSERT INTO PREVISAOMARE (PRMID, PRMNOMEESTACAO) VALUES (1,'a'),(2,'b')"},
         "SELECT PRMID, ESTID FROM PREVISAOMARE ORDER BY PRMID",
         "1,7|2,7"},
    };
    // Two cases use the same three rows for step 1.7: one reads the new key columns, the other the
    // values left. There 3.5 is gone, because its MDHID is null and cannot be part of the key.
    checkConversions(cases, 12.2);
}

} // namespace

namespace {

// Other tests take a base from writeBaseAtVersion as the layout expected at a version. This one
// ties its final state to the template, so that a mistake in making such bases does not pass for a
// correct result.
TEST(BaseAtVersion, AtTheCurrentVersionItHasTheTemplatesLayout)
{
    ScratchDir dir;
    const QString made = dir.path(QStringLiteral("made.MD_"));
    const QString templ = dir.path(QStringLiteral("template.MD_"));
    writeBaseAtVersion(made, 43.9, QStringLiteral("43.9"));
    corvane::schema::test::buildEmbeddedTemplate(templ);
    EXPECT_EQ(layoutDifferences(layout(made), layout(templ)), QStringList());
}

// The constituents as each version numbered them: the old template's 148
// before step 6.4 (mu2 and nu2 named by 2.6), the 70 of step 6.4 beside the
// old numbers until 7.65 renumbers them, constituent 6 out of the lists
// until 32.1, and the template's rows from there on.
TEST(BaseAtVersion, ConstituentsAsNumberedThen)
{
    // Returns the row count and then the listed numbers with their names. A number the version
    // lacks is just absent from the list: 155 and 179 first appear at 6.4, and 14 and 121 are gone
    // at 7.65.
    const QString sql = QStringLiteral(
        "SELECT COUNT(*), (SELECT group_concat(NCMNUMERO || ':' || NCMNOME, ' ') FROM NOMECONSTANTEMARE "
        "WHERE NCMNUMERO IN (1, 6, 14, 34, 121, 155, 179)) FROM NOMECONSTANTEMARE");
    // Returns the type of constituent 6 and the sizes of the shallow-water and satellite tables.
    // The type goes from 0 to 1 at 32.1, which is how the constituent comes back into the lists.
    const QString fromStep6_4 = QStringLiteral(
        "SELECT (SELECT NCMTIPO FROM NOMECONSTANTEMARE WHERE NCMNUMERO=6), "
        "(SELECT COUNT(*) FROM CONSTITUINTES_AGUAS_RASAS), (SELECT COUNT(*) FROM INF_SATELITE)");
    const struct {
        double version;
        // At 6.4 the 70 new rows stand beside the 148 old ones, which gives 218; the renumbering
        // leaves 190.
        const char* rows;
        // Null for 2.5 and 6.3, for which the second query is not run.
        const char* fromStep6_4 = nullptr;
    } cases[] = {
        {2.5, "148,1:SA 6:MTM 14:chi1 34:MU2 121:2MSO7"},
        {6.3, "148,1:SA 6:MTM 14:chi1 34:mu2 121:2MSO7"},
        {6.4, "218,1:SA 6:MTM 14:chi1 34:mu2 121:2MSO7 155:CHI1 179:ST16", "0,251,162"},
        {7.65, "190,1:Sa 6:MTM 34:mu2 155:chi1 179:2MSO7", "0,251,162"},
        {32.1, "190,1:Sa 6:MTM 34:mu2 155:chi1 179:2MSO7", "1,251,162"},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        const QString file = dir.path(QStringLiteral("base.MD_"));
        writeBaseAtVersion(file, c.version, versionText(c.version));
        EXPECT_EQ(rowsText(file, sql), QString::fromUtf8(c.rows)) << c.version;
        if (c.fromStep6_4) {
            EXPECT_EQ(rowsText(file, fromStep6_4), QString::fromUtf8(c.fromStep6_4)) << c.version;
        }
    }
}

// Checks the completion apart from the steps: the base lacks a table, dropped here, and a column
// that a base at 43.7 does not have, and no step runs that could bring either.
TEST(StepsTo12, AfterTheLastStepTheBaseGetsWhatItLacksAndTheCodeRowsNoStepWrites)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("v43_7.MD_"));
    // This table comes from step 1.1, far below 43.7, so its return can be the work of the
    // completion alone.
    writeBaseAtVersion(file, 43.7, QStringLiteral("43.7"), {QStringLiteral("DROP TABLE CONDFRONTTERRALAGRANGEANO")});
    StepTable steps = stepsThenCurrent(0); // no step but the stand-in for 43.9
    // The table from stepsThenCurrent comes without the completion, so it is switched on here.
    steps.completeAtEnd = true;
    const UpgradeRun run = upgrade(file, steps);
    ASSERT_TRUE(run.result);
    const QString templ = dir.path(QStringLiteral("template.MD_"));
    corvane::schema::test::buildEmbeddedTemplate(templ);
    EXPECT_EQ(layoutDifferences(layout(file), layout(templ)), QStringList());
    // A table is logged as "criada vazia" and a column, as in the next check, as "criado vazio".
    // The tests of whole runs depend on this wording.
    EXPECT_TRUE(
        run.log.contains(QStringLiteral("43,9 - Tabela CONDFRONTTERRALAGRANGEANO criada vazia ao fim da atualização.")))
        << run.log.join(u'\n').toStdString();
    EXPECT_TRUE(run.log.contains(
        QStringLiteral("43,9 - Campo FONTEBRISOL.FOEFRACAOFITOOXIDACAO criado vazio ao fim da atualização.")));
    // Portuguese rows of five vocabularies that the base at 43.7 gets from the completion, in an
    // order that does not depend on how they were written.
    const QString codes = QStringLiteral(
        "SELECT CITIPO, CICODIGO, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CILINGUAGEM='P' AND "
        "CITIPO IN ('CONDICAOLIMITE','TIPOFRONTEIRA','TIPOFRONTEIRAABERTA','TIPOFRONTEIRATERRA',"
        "'TIPONOTERRA') ORDER BY CITIPO, CICODIGO");
    EXPECT_EQ(rowsText(file, codes), rowsText(templ, codes));
    // Ten bars mean eleven rows. Without this check the comparison above would also hold if both
    // bases had no such rows.
    EXPECT_EQ(rowsText(file, codes).count(u'|'), 10);
}

// A base that stands at exactly 6.4 holds the frequencies of before the
// correction (here every one of them coarsened); the correction step writes
// its 76 speeds (constituent 1 corrected once more by the renumbering step),
// so they read the template's, and every other constituent stays as it was.
TEST(StepsTo12, ABaseAt6_4GetsTheCorrectedFrequencies)
{
    // A literal list, independent of the data the steps use, so a constituent lost from that data
    // is noticed.
    const std::set<int> corrected{1,   2,   3,   4,   5,   7,   9,   10,  11,  15,  16,  17, 18, 19, 20, 21,
                                  22,  23,  24,  25,  28,  30,  31,  33,  34,  36,  37,  38, 40, 42, 44, 45,
                                  47,  48,  49,  50,  51,  54,  56,  58,  59,  62,  63,  64, 66, 68, 69, 70,
                                  72,  76,  80,  82,  83,  84,  85,  86,  87,  88,  89,  90, 92, 96, 99, 102,
                                  103, 107, 108, 111, 112, 122, 131, 132, 135, 136, 148, 153};
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("v6_4.MD_"));
    const QString templ = dir.path(QStringLiteral("template.MD_"));
    // Moves the positive speeds off their true values: 28.8990189754 would become 28.90 + 0.001 =
    // 28.901. A speed that the step fails to write can then not pass for a corrected one. Speeds
    // of 0 stay 0.
    writeBaseAtVersion(file, 6.4, QStringLiteral("6.4"),
                       {QStringLiteral("UPDATE NOMECONSTANTEMARE SET NCMFREQUENCIA=ROUND(NCMFREQUENCIA, 2) + 0.001 "
                                       "WHERE NCMFREQUENCIA > 0")});
    corvane::schema::test::buildEmbeddedTemplate(templ);
    // Reads number and speed into a map. The connection closes when the lambda returns, before the
    // upgrade opens the file.
    const auto frequencies = [](const QString& base) {
        std::map<int, double> out;
        SqliteDatabase db(base, SqliteDatabase::Mode::ReadOnly);
        db.forEachRow(QStringLiteral("SELECT NCMNUMERO, NCMFREQUENCIA FROM NOMECONSTANTEMARE"),
                      [&](const QVariantList& r) { out[r[0].toInt()] = r[1].toDouble(); });
        return out;
    };
    // Has to be read before the run, because the upgrade changes this same file.
    const std::map<int, double> older = frequencies(file);
    const UpgradeRun run = upgrade(file, stepsThenCurrent(12.2));
    ASSERT_TRUE(run.result) << run.log.join(u'\n').toStdString();
    const std::map<int, double> after = frequencies(file);
    const std::map<int, double> declared = frequencies(templ);
    std::set<int> changed;
    // Goes through the numbers present after the run, so those that 7.65 removes do not count as
    // changes. A number that is new after the run would make older.at throw and so fail the test.
    for (const auto& [number, f] : after) {
        // The exact comparison is intended: a row that no step touches keeps the same stored
        // double, so any difference means that a step wrote it.
        if (f == older.at(number))
            continue;
        changed.insert(number);
        // The template gives the true speed; the margin allows for rounding and nothing more.
        EXPECT_NEAR(f, declared.at(number), 1e-9) << "constituent " << number;
    }
    // Comparing whole sets works both ways: a constituent the correction misses and one it changes
    // without need both fail.
    EXPECT_EQ(changed, corrected);
}

} // namespace

namespace {

// The process dies in the middle of a step: the original file keeps its
// version and content, and the next opening converts it from there.
TEST(StepsTo12, AProcessKilledMidRunLeavesTheOriginalAtItsOldVersion)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("v9.MD_"));
    writeBaseAtVersion(file, 9.0, QStringLiteral("9"), {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)")});
    // Takes all bytes and not just the version, so that any write to the original is seen.
    const QByteArray before = corvane::schema::test::fileBytes(file);
    StepTable dying = stepsThenCurrent(12.2);
    // Puts a kill in place of step 10.5, so the run has passed the steps from 9.0 up to there when
    // the process ends. SIGKILL cannot be caught, so no destructor, rollback or clean-up runs. The
    // result of group() is dereferenced at once, so the group name must match the one in the step
    // table.
    for (MigrationStep& s : dying.group(QStringLiteral("9.0-12.2"))->steps)
        if (s.version == 10.5)
            s.body = [](UpgradeContext&) { ::raise(SIGKILL); };
    const pid_t child = ::fork();
    // The child gets as far as _exit(0) only if the kill never came, and the signal check below
    // then fails. _exit ends the process at once, so the child neither goes on with the rest of
    // the test nor runs the exit handlers inherited from the parent.
    if (child == 0) {
        upgrade(file, dying);
        ::_exit(0);
    }
    int status = 0;
    // Waiting gives the child's status and makes sure that it no longer writes when the files are
    // read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit would mean that the run was not interrupted, and the checks below would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The comparison stands inside EXPECT_TRUE so that a failure does not print the bytes of whole
    // databases.
    EXPECT_TRUE(corvane::schema::test::fileBytes(file) == before);
    // The dead process could not remove its work file beside the base, so the next run starts with
    // that leftover in place.
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".upgrading")));
    // Uses a new step table, in which step 10.5 has its own body again.
    const UpgradeRun run = upgrade(file, stepsThenCurrent(12.2));
    EXPECT_TRUE(run.result);
    // After a successful run no work file may remain, neither the leftover nor one of its own.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    // 43.9 and not 12.2, because stepsThenCurrent stores the current version after the last step
    // it keeps.
    EXPECT_EQ(
        db.value(QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"))->toString(),
        QStringLiteral("43.9"));
}

} // namespace

namespace {

// Follows the single record of a sediment model into the tables that replace it: classes, bottoms,
// the nodes of each bottom, and the characteristics that join a bottom to a class through FUNID
// and CLSID.
TEST(StepsTo24, SedimentClassesAndBottoms)
{
    ScratchDir dir;
    // From 13.7, so that step 13.8 makes the land-boundary tables with the
    // keys that step 15.5 drops.
    const QString file = dir.path(QStringLiteral("v13_7.MD_"));
    // Two models with close ids, two erosion-limit groups each: the bottoms of
    // model 1 (1 + 0, 1 + 1) and model 2 (2 + 0) would share id 2.
    writeBaseAtVersion(
        file, 13.7, QStringLiteral("13.7"),
        {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)"),
         QStringLiteral("INSERT INTO MALHA (MALID, ESTID) VALUES (5, 1)"),
         QStringLiteral(
             "INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MSDDIAMETROSED, MSDMASSAESPSED, MSDTOLERANCIA, "
             "MSDPOROSIDADE) VALUES (1, 1, 5, 0.0002, 2650, 0.01, 0.4), (2, 1, 5, 0.0005, 2600, 0.02, 0.35)"),
         QStringLiteral("INSERT INTO NO (MALID, NONUMERO) VALUES (5,1),(5,2),(5,3)"),
         QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) VALUES "
                        "(1,5,1,1),(1,5,2,2),(1,5,3,2),(2,5,1,1),(2,5,2,1)")});
    const UpgradeRun run = upgrade(file, stepsThenCurrent(18.8));
    ASSERT_TRUE(run.result);
    // Each model gets one class, which takes over MSDMASSAESPSED from its own record: 2650 for
    // model 1, 2600 for model 2.
    EXPECT_EQ(
        rowsText(file, QStringLiteral("SELECT MSDID, CLSNOME, CLSMASSAESPSED FROM CLASSESEDIMENTO ORDER BY CLSID")),
        QStringLiteral("1,SEDIMENTO,2650|2,SEDIMENTO,2600"));
    // Model 1 has the limits 1 and 2, model 2 the limit 1 alone, which makes three bottoms. Equal
    // counts show that no id is used twice.
    EXPECT_EQ(rowsText(file, QStringLiteral("SELECT COUNT(DISTINCT FUNID), COUNT(*) FROM FUNDO")),
              QStringLiteral("3,3"));
    // Nodes with the same limit share a bottom of their own model: three nodes for model 1, two
    // for model 2. If two models shared a bottom id, the join would count nodes under the wrong
    // one.
    EXPECT_EQ(rowsText(file, QStringLiteral("SELECT F.MSDID, COUNT(*) FROM NOSDOFUNDO N, FUNDO F WHERE N.FUNID=F.FUNID "
                                            "GROUP BY F.MSDID ORDER BY F.MSDID")),
              QStringLiteral("1,3|2,2"));
    // Counts only records whose bottom and class belong to the same model, one for each of the
    // three bottoms.
    EXPECT_EQ(rowsText(file, QStringLiteral("SELECT COUNT(*) FROM CARACSEDIMENTO C, FUNDO F, CLASSESEDIMENTO K WHERE "
                                            "C.FUNID=F.FUNID AND C.CLSID=K.CLSID AND K.MSDID=F.MSDID")),
              QStringLiteral("3"));
    // An empty log also shows that step 15.5 found the keys it drops, since a failing step leaves
    // a line.
    EXPECT_TRUE(run.log.isEmpty()) << run.log.join(u'\n').toStdString();
}

TEST(StepsTo24, EmptyErosionLimitsAndAMissingLandBoundaryTable)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("v15_1.MD_"));
    // The sediment model has neither a mesh nor erosion limits, so the steps that group the limits
    // find no rows.
    writeBaseAtVersion(file, 15.1, QStringLiteral("15.1"),
                       {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)"),
                        QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID) VALUES (1, 1)")});
    const UpgradeRun run = upgrade(file, stepsThenCurrent(18.8));
    ASSERT_TRUE(run.result);
    // Without limits there is neither a class nor a bottom, even though the model itself exists.
    EXPECT_EQ(
        rowsText(file, QStringLiteral("SELECT (SELECT COUNT(*) FROM CLASSESEDIMENTO), (SELECT COUNT(*) FROM FUNDO)")),
        QStringLiteral("0,0"));

    // 16.0 on a base without the land-boundary table: the keys of the new
    // tables are there, the fill runs, one line is logged.
    const QString other = dir.path(QStringLiteral("v15_9.MD_"));
    // The table is dropped from a base at 15.9, so step 16.0 is the one that meets the gap.
    writeBaseAtVersion(
        other, 15.9, QStringLiteral("15.9"),
        {QStringLiteral("DROP TABLE CONDFRONTTERRAMODSED"), QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)"),
         QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID) VALUES (1, 1)")});
    const UpgradeRun second = upgrade(other, stepsThenCurrent(18.8));
    ASSERT_TRUE(second.result);
    // An assertion and not an expectation, because the next line reads the first entry.
    ASSERT_EQ(second.log.size(), 1) << second.log.join(u'\n').toStdString();
    // Version 16.0 is logged as "16", without a decimal part.
    EXPECT_TRUE(second.log[0].startsWith(QStringLiteral("16 - ")));
    // The value 1 comes from the fill, so the logged failure did not keep the rest of the step
    // from taking effect.
    EXPECT_EQ(rowsText(other, QStringLiteral("SELECT MDSMODODEVAZAOFRONT FROM MODELOSEDIMENTO")), QStringLiteral("1"));
    EXPECT_EQ(rowsText(other, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('VAZAOMODSED') WHERE pk>0")),
              QStringLiteral("6"));
}

} // namespace

namespace {

TEST(StepsTo24, Conversions)
{
    // In the 23.5 case the region spans x from 1 to 12 and y from 1 to 9. Element 7 is taken
    // though none of its four corners lies inside, because its centre does; element 8 is left out.
    // In the 13.1 case the row with id 2 goes in first, so the result shows that ids are kept and
    // not given anew. In the 23.4 case the added query 99 does not survive.
    const Conversion cases[] = {
        {"21.6 keeps each model's kind as a number, 20 where there was none",
         21.4,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MT2TIPOMODELO) VALUES (1,'0'),(2,'5'),(3,NULL)"},
         "SELECT MT2ID, typeof(MT2TIPOMODELO), MT2TIPOMODELO FROM MODELOTRANSPORTE2DH ORDER BY MT2ID",
         "1,integer,0|2,integer,5|3,integer,20"},
        {"13.1 keys the wind series by their id, rows kept, without its work table",
         13.0,
         {"INSERT INTO VENTOVARIAVELNOTEMPO (VVTID, MDHID, VVTINTENSIDADE, VVTANGULO, VVTPASSOTEMPO) VALUES "
          "(2, 3, 3.5, 180, 2), (1, 3, 2.5, 90, 1)"},
         "SELECT VVTID, MDHID, VVTINTENSIDADE, VVTANGULO, VVTPASSOTEMPO, (SELECT group_concat(name) FROM "
         "pragma_table_info('VENTOVARIAVELNOTEMPO') WHERE pk>0), (SELECT group_concat(\"table\" || ':' || on_delete || "
         "':' || on_update) FROM pragma_foreign_key_list('VENTOVARIAVELNOTEMPO')), (SELECT COUNT(*) FROM "
         "sqlite_master WHERE name='AUXCOPIA') FROM VENTOVARIAVELNOTEMPO ORDER BY VVTID",
         "1,3,2.5,90,1,VVTID,MODELOHIDRODINAMICO:CASCADE:CASCADE,0|2,3,3.5,180,2,VVTID,MODELOHIDRODINAMICO:CASCADE:"
         "CASCADE,0"},
        {"23.4 leaves exactly the eight stored queries",
         23.2,
         {"INSERT INTO CT_CONSULTAS (CONSULTAID, DESCRICAO) VALUES (99, 'minha consulta')"},
         "SELECT COUNT(*), MIN(CONSULTAID), MAX(CONSULTAID) FROM CT_CONSULTAS",
         "8,1,8"},
        {"19.88 makes the boundary concentration index unique",
         19.87,
         {},
         "SELECT \"unique\" FROM pragma_index_list('CONCENTRACAOFRONTTERRA') WHERE name='PASSOTEMPOCONCFRONTTERRA'",
         "1"},
        {"23.5 takes the elements whose centre lies in the region",
         23.4,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", "INSERT INTO MALHA (MALID, ESTID) VALUES (3, 1)",
          "INSERT INTO NO (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES "
          "(3,10,0,0),(3,20,10,0),(3,30,10,10),(3,40,0,10),(3,50,20,0),(3,60,20,10)",
          // element 7 a quadrilateral centred at (5,5), element 8 a triangle centred near (16.7,3.3)
          "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4) VALUES "
          "(3,7,10,20,30,40),(3,8,20,50,60,NULL)",
          "INSERT INTO MODELOLAGRANGEANO (MTLID, MALID, ESTID) VALUES (4, 3, 1)",
          "INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGCOORDXPONTO1, REGCOORDXPONTO2, REGCOORDXPONTO3, "
          "REGCOORDXPONTO4, "
          "REGCOORDYPONTO1, REGCOORDYPONTO2, REGCOORDYPONTO3, REGCOORDYPONTO4) VALUES (5, 4, 1, 12, 12, 1, 1, 1, 9, "
          "9)"},
         "SELECT REGID, MALID, ELENUMERO FROM COMPOSICAOREGIAOML",
         "5,3,7"},
    };
    // The bound 24.0 lies past all steps named in the titles, so the results are read after the
    // later steps as well.
    checkConversions(cases, 24.0);
}

// Checks without a database the two parts that step 23.5 combines: the centre of an element, and
// whether a point lies within four corners.
TEST(ElementGeometry, CentresAndQuadrilaterals)
{
    // Nodes 1 to 4 are the corners of a square of side 4, and 5 to 8 the middles of its sides.
    // Node 9 lies off the middle, so a centre taken from it can be told from the corner mean (2,
    // 2).
    const std::map<int, NodeXY> xy{{1, {0, 0}}, {2, {4, 0}}, {3, {4, 4}}, {4, {0, 4}},    {5, {2, 0}},
                                   {6, {4, 2}}, {7, {2, 4}}, {8, {0, 2}}, {9, {2.5, 1.5}}};
    const struct {
        // Node numbers with the corners first. 0 marks an unused place, and the number of places
        // filled gives the kind of element.
        std::array<int, 9> nodes;
        // For the triangles x is (0 + 4 + 4) / 3 and y is (0 + 0 + 4) / 3. A mean over the six
        // nodes would give 2.75 for x, so the six-node case would notice if the other nodes were
        // counted.
        double x, y;
    } centres[] = {
        {{1, 2, 3, 0, 0, 0, 0, 0, 0}, 8.0 / 3, 4.0 / 3}, // three-node triangle
        {{1, 2, 3, 5, 6, 9, 0, 0, 0}, 8.0 / 3, 4.0 / 3}, // six-node triangle: corners only
        {{1, 2, 3, 4, 0, 0, 0, 0, 0}, 2, 2},             // four-node quadrilateral
        {{1, 2, 3, 4, 5, 6, 7, 8, 0}, 2, 2},             // eight-node quadrilateral
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 2.5, 1.5},         // nine-node: its centre node
    };
    for (const auto& c : centres) {
        NodeXY got;
        // Asserted, since the coordinates in got mean nothing unless a centre was found.
        ASSERT_TRUE(elementCentre(c.nodes, xy, got));
        EXPECT_NEAR(got.x, c.x, 1e-12);
        EXPECT_NEAR(got.y, c.y, 1e-12);
    }
    NodeXY unused;
    // Node 99 is not in xy. The call reports this with false instead of giving a mean of the nodes
    // it does know.
    EXPECT_FALSE(elementCentre({1, 2, 99, 0, 0, 0, 0, 0, 0}, xy, unused)); // unknown node
    // The test the step applies to each centre: the shell geometry's, with
    // its band of 0.01 m2 about the sides.
    const auto inside = [](double x, double y, const std::array<NodeXY, 4>& q) {
        // PontoNoQuadrilatero takes the four x values first and then the four y values, both in
        // corner order.
        return PontoNoQuadrilatero(x, y, q[0].x, q[1].x, q[2].x, q[3].x, q[0].y, q[1].y, q[2].y, q[3].y);
    };
    const std::array<NodeXY, 4> square{NodeXY{0, 0}, NodeXY{10, 0}, NodeXY{10, 10}, NodeXY{0, 10}};
    EXPECT_TRUE(inside(5, 5, square));
    EXPECT_TRUE(inside(10, 5, square));    // on a side
    EXPECT_FALSE(inside(10.5, 5, square)); // outside the box
    // The lower left side of the kite runs along x + y = 5. The point (1, 1) has the sum 2 and
    // lies outside, though its x and y are both between 0 and 10, so a test of the box alone would
    // accept it.
    const std::array<NodeXY, 4> kite{NodeXY{0, 5}, NodeXY{5, 0}, NodeXY{10, 5}, NodeXY{5, 10}};
    EXPECT_FALSE(inside(1, 1, kite)); // inside the box, outside the shape
    EXPECT_TRUE(inside(5, 5, kite));
}

} // namespace

namespace {

TEST(StepsTo43, TideStationsAndTheErosionStress)
{
    // Stations follow the mesh order, not the order of insertion: the constants of mesh 12 go in
    // first, yet mesh 4 gets station 1, mesh 9 station 2 and mesh 12 station 3. Mesh 20 has no
    // constants and gets no station.
    const Conversion cases[] = {
        {"25.0 gives every mesh with constants one station, numbered in mesh order",
         24.9,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)",
          "INSERT INTO MALHA (MALID, ESTID) VALUES (4, 1), (9, 1), (12, 1), (20, 1)",
          "INSERT OR IGNORE INTO NOMECONSTANTEMARE (NCMNUMERO, NCMNOME) VALUES (42, 'M2'), (49, 'S2')",
          "INSERT INTO CONSTANTEDEMARE (MALID, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) VALUES "
          "(12, 12.42, 0.5, 10, 42), (4, 12.42, 0.7, 20, 42), (9, 12.0, 0.2, 30, 49), (4, 12.0, 0.3, 40, 49)"},
         "SELECT E.EDMID, E.MALID, E.EDMNOME, COUNT(*) FROM ESTACOESDEMARE E, CONSTANTEDEMARE C WHERE C.EDMID=E.EDMID "
         "GROUP BY E.EDMID ORDER BY E.EDMID",
         "1,4,Estação de Maré,2|2,9,Estação de Maré,1|3,12,Estação de Maré,1"},
        {"25.0 makes no station for a base without constants",
         24.9,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", "INSERT INTO MALHA (MALID, ESTID) VALUES (4, 1)"},
         "SELECT COUNT(*) FROM ESTACOESDEMARE",
         "0"},
        {"25.0 keeps the constants under the station key, without the mesh column",
         24.9,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", "INSERT INTO MALHA (MALID, ESTID) VALUES (4, 1)",
          "INSERT OR IGNORE INTO NOMECONSTANTEMARE (NCMNUMERO, NCMNOME) VALUES (42, 'M2')",
          "INSERT INTO CONSTANTEDEMARE (MALID, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) VALUES (4, 12.42, 0.7, "
          "20, 42)"},
         "SELECT group_concat(name) FROM pragma_table_info('CONSTANTEDEMARE') WHERE pk>0 OR name='MALID'",
         "EDMID,CTMPERIODO"},
        {"24.7 moves the erosion stress to the bed regions",
         24.6,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MT2TENSAOCRITICAEROSAO) VALUES (1, 0.25), (2, 1.5)",
          "INSERT INTO REGIAOLEITOBRISOL (RLTID, MT2ID) VALUES (1, 1), (2, 2), (3, 2)"},
         "SELECT RLTID, RLTTENSAOEROSAO FROM REGIAOLEITOBRISOL ORDER BY RLTID",
         "1,0.25|2,1.5|3,1.5"},
    };
    checkConversions(cases, 25.0);

    // The same stress under a locale whose decimal separator is a comma.
    const QLocale before;
    // Qt and the C library each have a locale of their own, so both are changed. Written with a
    // comma, 0.25 would become 0,25, which SQL reads as two values.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    // Index 3 is the 24.7 case, so a case added before it in the list shifts this index.
    checkConversions(std::span(&cases[3], 1), 25.0);
    // Both locales hold for the whole process and are put back for the tests that run after this
    // one.
    std::setlocale(LC_NUMERIC, saved.c_str());
    QLocale::setDefault(before);
}

TEST(StepsTo43, StationsKeepTheirModelAndTakeTheMeshOfTheirElement)
{
    // Station 1 names element 12 and takes mesh 7 from its model 3. Station 2 has no element, so
    // its mesh stays null. Station 3 names model 99, which does not exist, and is dropped. The
    // second case needs no rows, since it reads keys and indexes alone.
    const Conversion cases[] = {
        {"25.4 keeps the stations of existing models, with the model's mesh where an element holds them",
         25.3,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", "INSERT INTO MALHA (MALID, ESTID) VALUES (7, 1)",
          "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID) VALUES (3, 7)",
          "INSERT INTO ESTACAO (ESTID, MDHID, ESTELEMENTO, ESTNOME) VALUES (1, 3, 12, 'A'), (2, 3, NULL, 'B'), "
          "(3, 99, 5, 'C')"},
         "SELECT ESTID, MDHID, ESTELEMENTO, MALID_ELEMENTO, ESTNOME FROM ESTACAO ORDER BY ESTID",
         "1,3,12,7,A|2,3,null,null,B"},
        {"25.4 makes the stations' key and indexes",
         25.3,
         {},
         "SELECT (SELECT group_concat(name) FROM pragma_table_info('ESTACAO') WHERE pk>0), "
         "(SELECT count(*) FROM pragma_index_list('ESTACAO') WHERE name IN ('MALID_NONUMERO','MDHID_ESTNOME')), "
         "(SELECT group_concat(\"table\" || ':' || on_delete, ' ') FROM pragma_foreign_key_list('ESTACAO') WHERE "
         "seq=0)",
         "ESTID,2,MODELOHIDRODINAMICO:CASCADE ELEMENTO:NO ACTION NO:NO ACTION"},
    };
    checkConversions(cases, 25.4);
}

// Step 25.2 on a base whose keys of older templates cascade: they come back
// without cascades, and the shallow-water constituents get their pair key;
// without the first key the step ends before the rebuild.
TEST(StepsTo43, OlderKeysComeBackWithoutCascades)
{
    // Puts three checks in one row: the delete rule of the key to FRONTEIRA, the key columns of
    // the shallow-water table, and the number of its foreign key rows. The key to FRONTEIRA has
    // two columns and so two rows in the list; seq=0 takes one of them. A missing key gives null.
    const QString fkCheck = QStringLiteral(
        "SELECT (SELECT group_concat(on_delete) FROM pragma_foreign_key_list('CONDFRONTMODSED') WHERE "
        "\"table\"='FRONTEIRA' AND seq=0), "
        "(SELECT group_concat(name) FROM pragma_table_info('CONSTITUINTES_AGUAS_RASAS') WHERE pk>0), "
        "(SELECT count(*) FROM pragma_foreign_key_list('CONSTITUINTES_AGUAS_RASAS'))");
    const struct {
        // Whether FK_CONDFRONTMODSED_1 is there, with a cascade, when the run starts.
        bool olderKeys;
        QStringList logged;
        // In the second case null, null and 0 show that the step changed neither table.
        const char* expected;
    } cases[] = {
        {true, {}, "NO ACTION,CARNUMEROCONSTAGUARASA,CARNUMEROCONSTPRINCIPAL,2"},
        {false, {"25,2"}, "null,null,0"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const QString file = dir.path(QStringLiteral("base.MD_"));
        writeBaseAtVersion(file, 25.1, versionText(25.1));
        {
            // Has a block of its own, so that the connection is closed before the upgrade opens
            // the file.
            TADOMigrationConnection db(file);
            // Done in both cases: the base at 25.1 already has a key of this name, and it must go
            // before the cascading one can take the name.
            db.execute(QStringLiteral("ALTER TABLE CONDFRONTMODSED DROP CONSTRAINT FK_CONDFRONTMODSED_1"));
            if (c.olderKeys)
                db.execute(
                    QStringLiteral("ALTER TABLE CONDFRONTMODSED ADD CONSTRAINT FK_CONDFRONTMODSED_1 FOREIGN KEY "
                                   "(MALID, NONUMERO) REFERENCES FRONTEIRA (MALID, NONUMERO) ON DELETE CASCADE"));
        }
        // A step that ends early does not fail the run: the result is still true, and the line
        // "25,2" in the log is the only sign.
        const UpgradeRun run = upgrade(file, stepsThenCurrent(25.2));
        ASSERT_TRUE(run.result);
        QStringList versions;
        for (const QString& line : run.log)
            versions << line.section(QStringLiteral(" - "), 0, 0);
        EXPECT_EQ(versions, c.logged) << run.log.join(u'\n').toStdString();
        EXPECT_EQ(rowsText(file, fkCheck), QString::fromUtf8(c.expected));
    }
}

TEST(StepsTo43, AbsorptionFiltersAndCoupledNodes)
{
    // GABVALORABSORVIDO is 1 for elevation plus 2 for velocity: both give 3, velocity alone 2,
    // elevation alone 1. The title is a space followed by the group's number, as in " 12". In the
    // next case node 10 is in two groups and gets model 5 in one and model 6 in the other, so the
    // model comes from the group and not from the node.
    const Conversion cases[] = {
        {"27.3 titles the groups by their number and joins what they absorb in one value",
         27.2,
         {"INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABNUMERO, GABABSORVEELEVACAO, GABABSORVEVELOCIDADE) VALUES "
          "(1, 5, 3, 1, 1), (2, 6, 12, 0, 1), (3, 6, 4, 1, 0)"},
         "SELECT GABID, GABTITULO, GABVALORABSORVIDO FROM GRUPOABSORCAO ORDER BY GABID",
         "1, 3,3|2, 12,2|3, 4,1"},
        {"27.3 gives the group's nodes the group's model and keeps their coefficients",
         27.2,
         {"INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABNUMERO) VALUES (1, 5, 1), (2, 6, 2)",
          "INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE) VALUES (1, 10, 0.5), (2, 10, 0.25)"},
         "SELECT GABID, NGANO, MDHID, NGACOEFICIENTE FROM NOSGRUPOABSORCAO ORDER BY GABID",
         "1,10,5,0.5|2,10,6,0.25"},
        {"28.2 fills both filters of the transport model",
         28.1,
         {"INSERT INTO MODELOTRANSPORTE2DH (MT2ID) VALUES (1), (2)"},
         "SELECT MT2ID, MT2MODOFILTRODH, MT2TERMOFILTRODH, MT2MODOFILTRODHACUM, MT2TERMOFILTRODHACUM, "
         "MT2PESOPONDFILTRODHACUM FROM MODELOTRANSPORTE2DH ORDER BY MT2ID",
         "1,O,1,O,1,null|2,O,1,O,1,null"},
        {"29.3 keys the coupled wave nodes by their kind too",
         29.2,
         {"INSERT INTO ESTUDO (ESTID) VALUES (1)", "INSERT INTO MALHA (MALID, ESTID) VALUES (1, 1)",
          "INSERT INTO [NO] (MALID, NONUMERO) VALUES (1, 1), (1, 2)",
          "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID) VALUES (1, 1)",
          "INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) VALUES (1, 1, 1, 1), (1, 2, 1, 1)"},
         "SELECT (SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('NOSMODELOONDAACOPLADOS') "
         "WHERE pk>0 ORDER BY pk)), (SELECT count(*) FROM NOSMODELOONDAACOPLADOS), "
         "(SELECT count(*) FROM pragma_foreign_key_list('NOSMODELOONDAACOPLADOS') WHERE seq=0)",
         "MALID,NONUMERO,MDHID,NOATIPO,2,2"},
    };
    // One bound serves steps 27.3, 28.2 and 29.3, so the results of the first two are read after
    // the later steps have run.
    checkConversions(cases, 29.7);
}

} // namespace
