// The upgrade through the component library's connection class.
#include "SchemaError.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "TADOMigration.h"
#include "UpgradeContext.h"

#include "SingleStatement.h"
#include "TADOConnectionZV.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace corvane::schema;
using corvane::schema::test::fileBytes;
using corvane::schema::test::ScratchDir;

namespace {

// An up-to-date base must pass through verVersao with no log line, no changed byte and the
// caller's connection still open.
TEST(TADOMigration, TemplateIsLeftAloneAndTheConnectionStaysOpen)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("base.MD_"));
    corvane::schema::test::buildEmbeddedTemplate(file);
    // Taken before Open, so a write made by opening the file would show up as well as one made by
    // verVersao.
    const QByteArray before = fileBytes(file);
    TADOConnectionZV conec(QStringLiteral("Data Source=") + file);
    conec.Open();
    QStringList log;
    // Starts at 0, so the 43.9 checked below can only come from verVersao filling it in.
    double version = 0;
    EXPECT_TRUE(
        verVersao(conec, {[&](const QString& l) { log << l; }, {}, QLatin1Char('.')}, StepTable::standard(), &version));
    EXPECT_DOUBLE_EQ(version, 43.9);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(conec.Connected());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files' contents, as
    // EXPECT_EQ would.
    EXPECT_TRUE(fileBytes(file) == before);
}

TEST(TADOMigration, StepsRunInTheJetDialectAndTheConnectionIsReopened)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    {
        // The inner scope destroys this handle before the connection under test opens the same
        // file.
        SqliteDatabase db(file, SqliteDatabase::Mode::Create);
        db.execute(
            QStringLiteral("CREATE TABLE CODIGOSINTERNOS (CITIPO TEXT, CICODIGO TEXT, CILINGUAGEM TEXT, "
                           "CISEQ INTEGER, CIDESCRICAO TEXT, DATA TEXT);"
                           "INSERT INTO CODIGOSINTERNOS VALUES ('VERSAO BASE','VB','P',1,'42.8',NULL);"
                           "INSERT INTO CODIGOSINTERNOS VALUES ('VENTO','0','P',1,'Sem vento',NULL);"));
    }
    StepTable steps = StepTable::groups();
    MigrationStep s;
    // The base starts at 42.8, below 43.8009, so the step is due; afterwards the VERSAO BASE row
    // must read 43.9.
    s.threshold = 43.8009;
    s.version = 43.9;
    s.body = [](UpgradeContext& ctx) {
        // TRUE and the #...# date are Jet spellings that SQLite would not take as a date literal;
        // the checks at the end expect them stored as -1 and 2000-07-01 00:00:00.
        ctx.execute(QStringLiteral("UPDATE CODIGOSINTERNOS SET CISEQ=TRUE, DATA=#2000-07-01# WHERE CITIPO='VENTO'"));
        // Runs inside the step, so it also proves that a query there sees the update just made.
        EXPECT_EQ(ctx.connection()
                      .value(QStringLiteral("SELECT IIF(CISEQ=TRUE,'sim','não') FROM CODIGOSINTERNOS "
                                            "WHERE CITIPO='VENTO'"))
                      ->toString(),
                  QStringLiteral("sim"));
    };
    steps.group(QStringLiteral("24.1-43.9"))->steps.push_back(s);
    TADOConnectionZV conec(QStringLiteral("Data Source=") + file);
    conec.Open();
    QStringList log;
    EXPECT_TRUE(verVersao(conec, {[&](const QString& l) { log << l; }, {}, QLatin1Char('.')}, steps));
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    // ASSERT rather than EXPECT, because the queries below need an open connection.
    ASSERT_TRUE(conec.Connected());
    EXPECT_EQ(ConsultaValorConexao(
                  conec, QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'")),
              QStringLiteral("43.9"));
    EXPECT_EQ(ConsultaValorConexao(conec, QStringLiteral("SELECT CISEQ FROM CODIGOSINTERNOS WHERE CITIPO='VENTO'")),
              QStringLiteral("-1"));
    EXPECT_EQ(ConsultaValorConexao(conec, QStringLiteral("SELECT DATA FROM CODIGOSINTERNOS WHERE CITIPO='VENTO'")),
              QStringLiteral("2000-07-01 00:00:00"));
}

TEST(TADOMigration, AccessFileRefusedBeforeOpening)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("old.mdb"));
    // The explicit length is needed because the literal begins with a NUL: 4 header bytes, 15 of
    // text and 1 closing NUL make 20.
    QByteArray bytes("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    bytes += QByteArray(1024, '\0');
    corvane::schema::test::writeBytes(file, bytes);
    TADOConnectionZV conec(QStringLiteral("Data Source=") + file);
    // Open is never called here, so the SchemaError has to come from verVersao itself.
    EXPECT_THROW(verVersao(conec, {}), SchemaError);
}

} // namespace
