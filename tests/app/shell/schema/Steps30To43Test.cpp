// The steps from 30.1 to 43.9 and whole runs to the current version, through
// the connection the program upgrades with.
#include "BaseAtVersion.h"
#include "MigrationStepTable.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "UpgradeRunSupport.h"
#include "VersionText.h"

#include <gtest/gtest.h>

using namespace corvane::schema;
using namespace corvane::schema::test;

namespace {

// The rows of the template that the run must leave in a converted base:
// tide constituents and stored queries.
const char* const kReferenceRows[] = {
    "SELECT NCMNUMERO, NCMNOME, NCMTIPO, NCMFREQUENCIA FROM NOMECONSTANTEMARE ORDER BY NCMNUMERO",
    "SELECT * FROM CONSTITUINTES_AGUAS_RASAS ORDER BY 1, 2, 3",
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
    QString sql = QStringLiteral(
        "SELECT CITIPO, CICODIGO, CILINGUAGEM, CISEQ, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO NOT IN "
        "('VERSAO BASE', 'FASEMAREEMGRAU') AND NOT (CILINGUAGEM='P' AND CITIPO IN ('ESTADOEXECUCAO', "
        "'MODOFRONTEIRATERRA', 'PERFILVELOCIDADE'))");
    if (after >= 12.2)
        sql += QStringLiteral(
            " AND (CILINGUAGEM='I' OR CITIPO IN ('TIPOSECAO1D','TPESTSUPERF','TPCONDINT','TPDISTFA1D','TPTODOS',"
            "'TPSAL','TPSAL_TEMP','TPNIT_BIO','TPOD_DBO','TPTEMP','TPOD_COD','TPFLUXO','TPFOSFORO','TPFOS_NIT',"
            "'CONDICAOLIMITE','TIPOFRONTEIRA','TIPOFRONTEIRAABERTA','TIPOFRONTEIRATERRA','TIPONOTERRA'))");
    return rowsText(file, sql + QStringLiteral(" ORDER BY CITIPO, CICODIGO, CILINGUAGEM"));
}

// A base stored at each of these versions reaches 43.9 with the template's
// layout and reference rows and clean checks; the log names the steps that
// fail by design, and the completion after the last step creates only what
// they leave out.
TEST(StepsTo43, WholeRunsReachTheTemplate)
{
    const QStringList to12{"2,52", "4,2", "4,42", "4,7", "6,5"};
    // A base stored as 1.0 never runs step 1.1, which adds these.
    const QStringList of1_1{"Campo FONTEDRIFTAN.FONFORMAREGIAOFONTE", "Tabela CONDFRONTTERRALAGRANGEANO"};
    // Step 28.0 drops the column in one block after a table these bases
    // never had.
    const QStringList kept28{"extra REGIAODRIFTAN.REGTIPOFORMACAOREGIAO"};
    const struct {
        double from;
        QStringList logged;
        QStringList completed;
        QStringList kept;
    } cases[] = {
        {1.0, to12 + QStringList{"19,88", "24", "34,6"}, of1_1, kept28},
        {12.2, {"24", "34,6"}, {}, kept28},
        {24.0, {"34,6"}, {}, kept28},
        {32.48, {"34,6"}, {}, {}},
    };
    ScratchDir dir;
    const QString templ = dir.path(QStringLiteral("template.MD_"));
    buildEmbeddedTemplate(templ);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const QString file = dir.path(QStringLiteral("from.MD_"));
        writeBaseAtVersion(file, c.from, versionText(c.from),
                           {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)")});
        const UpgradeRun run = upgrade(file, StepTable::standard());
        ASSERT_TRUE(run.result);
        UpgradeRun steps{{}, true};
        QStringList completed;
        for (const QString& line : run.log)
            if (line.endsWith(QStringLiteral("ao fim da atualização.")))
                completed << line.section(QStringLiteral(" - "), 1).section(QStringLiteral(" cria"), 0, 0);
            else
                steps.log << line;
        EXPECT_EQ(loggedVersions(steps), c.logged) << run.log.join(u'\n').toStdString();
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(layoutDifferences(layout(file), layout(templ)), c.kept);
        SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
        EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
        EXPECT_FALSE(db.value(QStringLiteral("PRAGMA foreign_key_check")).has_value());
        EXPECT_EQ(
            db.value(QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"))->toString(),
            QStringLiteral("43.9"));
        for (const char* sql : kReferenceRows)
            EXPECT_EQ(rowsText(file, QString::fromUtf8(sql)), rowsText(templ, QString::fromUtf8(sql))) << sql;
        EXPECT_EQ(stepCodeRows(file, c.from), stepCodeRows(templ, c.from));
    }
}

} // namespace
