// The text-file importer on a scratch base: counters, the question about the
// rows already there, a bad line rolling everything back, child files and
// duplicate keys.
#include "DatabaseError.h"
#include "SharedRoutines.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TextImport.h"
#include "ToolsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QFile>
#include <QStringList>

namespace {

using shelltest::Recorder;

TCamposTabela col(const char* name, TTipoCampo kind, int position = 0)
{
    TCamposTabela c;
    c.nome = QString::fromUtf8(name);
    c.tipo = kind;
    c.posicao = position;
    return c;
}

class TextImport : public shelltest::BrazilianLocale {
protected:
    void SetUp() override
    {
        shelltest::BrazilianLocale::SetUp();
        file_ = dir_.path("estudo.mdb");
        dm_ = toolstest::openScratchBase(file_,
                                         "CREATE TABLE SERIE (SERID INTEGER PRIMARY KEY, MODID INTEGER, SERCONTADOR "
                                         "INTEGER, SERIND INTEGER, SERVALOR REAL, SERNOME TEXT, UNIQUE (MODID, "
                                         "SERCONTADOR));"
                                         "CREATE TABLE SERIEFILHA (FILID INTEGER PRIMARY KEY, SERID INTEGER, "
                                         "FILCONTADOR INTEGER, FILVALOR REAL);",
                                         rec_);
        ui_.confirm = [this](const QString& q) {
            questions_ << q;
            return answer_;
        };
        ui_.showError = [this](const QString& e) { errors_ << e; };
        ui_.waitStart = [this](int n) { waitSteps_ = n; };
        ui_.waitStep = [this] { ++stepsRun_; };
        ui_.waitClose = [this] { ++closes_; };
    }

    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = dir_.path(name);
        shelltest::writeFile(path, text);
        return path;
    }
    // "counter value" or, with the indicator, the given columns.
    static std::vector<TCamposTabela> plainFields()
    {
        return {col("SERID", tcIdField), col("SERCONTADOR", tcContador), col("SERVALOR", tcReal, 1),
                col("SERNOME", tcString, 2)};
    }
    QStringList rows(const QString& sql) { return toolstest::rowsOf(ProjectConnection(), sql); }
    bool import(const QString& f, int last, std::vector<TCamposTabela> fields = plainFields())
    {
        return ImportaSerie(f, "SERIE", "MODID", 7, fields, last,
                            {col("FILID", tcIdField), col("FILCONTADOR", tcContador), col("FILVALOR", tcReal, 1)},
                            "SERIEFILHA", ui_);
    }

    shelltest::ScratchDir dir_;
    QString file_;
    Recorder rec_;
    std::unique_ptr<TdmKqz> dm_;
    TImportacaoUi ui_;
    QStringList questions_, errors_;
    bool answer_ = false;
    int waitSteps_ = -1, stepsRun_ = 0, closes_ = 0;
};

TEST_F(TextImport, CountsTheLinesAndSkipsComments)
{
    const QString f = write("serie.txt", "15\ta\n# comentário\n25 'b c'\n35,d\n");
    EXPECT_TRUE(import(f, 0));
    EXPECT_EQ(rows("SELECT MODID, SERCONTADOR, SERVALOR, SERNOME FROM SERIE ORDER BY SERCONTADOR"),
              (QStringList{"7 1 15 a", "7 2 25 b c", "7 3 35 d"}));
    EXPECT_TRUE(questions_.isEmpty());
    EXPECT_EQ(waitSteps_, 4);
    EXPECT_EQ(stepsRun_, 4);
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(ProjectConnection().InTransaction());
}

TEST_F(TextImport, RowsAlreadyThere)
{
    const QString f = write("serie.txt", "1 a\n2 b\n");
    for (bool yes : {false, true}) {
        ExecutaSQL("DELETE FROM SERIE");
        for (int c = 1; c <= 5; ++c)
            ExecutaSQL(QString("INSERT INTO SERIE (SERID, MODID, SERCONTADOR) VALUES (%1, 7, %1)").arg(c));
        answer_ = yes;
        EXPECT_TRUE(import(f, 5));
        EXPECT_EQ(questions_.takeLast(), "Deseja remover os registros existentes?");
        EXPECT_EQ(rows("SELECT SERCONTADOR FROM SERIE ORDER BY SERCONTADOR"),
                  (yes ? QStringList{"1", "2"} : QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        // New ids lie above the ones already there.
        EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIE WHERE SERID > 5 AND SERVALOR IS NOT NULL"), QStringList{"2"});
    }
}

TEST_F(TextImport, ABadLineLeavesNothing)
{
    ExecutaSQL("INSERT INTO SERIE (SERID, MODID, SERCONTADOR) VALUES (1, 7, 1)");
    answer_ = true; // the removal of the old row is undone too
    const QString f = write("serie.txt", "1 a\n2 b\n# c\n4x d\n5 e\n");
    EXPECT_FALSE(import(f, 1));
    EXPECT_EQ(errors_, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 4."});
    EXPECT_EQ(rows("SELECT SERID, SERCONTADOR FROM SERIE"), QStringList{"1 1"});
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(ProjectConnection().InTransaction());
}

// A comma between two digits splits the number: anywhere on the line it is
// refused with the line, whatever the line's field count (the values stored
// would be other numbers), unless the line parts its fields by commas. A
// line holds the fields of its columns and no more. A child file's line is
// held to the same rules.
TEST_F(TextImport, ADecimalCommaThatWouldShiftFieldsIsRefused)
{
    const std::vector<TCamposTabela> umValor = {col("SERID", tcIdField), col("SERCONTADOR", tcContador),
                                                col("SERVALOR", tcReal, 2)};
    const std::vector<TCamposTabela> valorENome = {col("SERID", tcIdField), col("SERCONTADOR", tcContador),
                                                   col("SERVALOR", tcReal, 2), col("SERNOME", tcString, 3)};
    const struct {
        const char* caso;
        const char* texto;
        std::vector<TCamposTabela> campos;
        int linhaRecusada; // 0: imported as `gravado` (ten times the value, the name)
        const char* gravado;
        int camposAMais = 0; // refused for a field more than these, not for a comma
    } casos[] = {
        {"1 1,5 is three fields of which two are read", "1 1,5\n", umValor, 1, ""},
        {"on the second line", "1 2.5\n2 3,5\n", umValor, 2, ""},
        {"a thousands comma", "1 1,000.5\n", umValor, 1, ""},
        {"every field read: 1 and 5 would be stored", "1 1,5\n", valorENome, 1, ""},
        {"a field missing after the comma", "1 2,5 x\n", valorENome, 1, ""},
        {"a line of commas", "1,2.5,cais\n", valorENome, 0, "25 cais"},
        {"text after the value", "1 2.5 medido, no cais\n", umValor, 1, "", 2},
        {"a comma between a digit and a letter", "1 2.5 7,a\n", umValor, 1, "", 2},
        {"a thousands blank", "1 1 300.5\n", umValor, 1, "", 2},
        {"a decimal comma in a column after the one read", "1 2.5 obs 2,5\n", umValor, 1, ""},
        {"a thousands blank and a decimal comma", "1 1 300,5\n", umValor, 1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ExecutaSQL("DELETE FROM SERIE");
        errors_.clear();
        const bool ok = import(write("virgula.txt", c.texto), 0, c.campos);
        if (c.linhaRecusada == 0) {
            EXPECT_TRUE(ok) << errors_.join('\n').toStdString();
            EXPECT_EQ(rows("SELECT CAST(ROUND(SERVALOR * 10) AS INTEGER), SERNOME FROM SERIE"),
                      QStringList{QString::fromUtf8(c.gravado)});
            continue;
        }
        EXPECT_FALSE(ok);
        if (c.camposAMais > 0) {
            EXPECT_EQ(errors_, QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha "
                                                          "%1: a linha tem mais campos que os %2 do formato.")
                                               .arg(c.linhaRecusada)
                                               .arg(c.camposAMais)});
        } else {
            EXPECT_EQ(errors_,
                      QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1: a "
                                                 "vírgula entre dois algarismos separa campos, e os valores "
                                                 "lidos seriam outros números. Use o ponto como separador "
                                                 "decimal.")
                                      .arg(c.linhaRecusada)});
        }
        EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIE"), QStringList{"0"});
    }
    write("filho.txt", "10\n2,5 m\n");
    ExecutaSQL("DELETE FROM SERIE");
    errors_.clear();
    EXPECT_FALSE(import(write("pai.txt", "15 2 filho.txt\n"), 0,
                        {col("SERID", tcIdField), col("SERCONTADOR", tcContador), col("SERIND", tcIndArquivo, 2),
                         col("", tcString, 3), col("SERVALOR", tcReal, 1)}));
    EXPECT_TRUE(
        errors_.value(0).startsWith(QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 1: a "
                                                   "vírgula")))
        << errors_.join('\n').toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIEFILHA"), QStringList{"0"});
}

TEST_F(TextImport, ABaseAnotherInstanceHoldsIsNamedAfterTheWaitAndNothingChanges)
{
    ExecutaSQL("INSERT INTO SERIE (SERID, MODID, SERCONTADOR) VALUES (1, 7, 1)");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(ProjectConnection().handle(), 200);
    answer_ = true;
    const QString f = write("serie.txt", "1 a\n2 b\n");
    try {
        import(f, 1);
        ADD_FAILURE() << "imported into a base another connection holds";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), corvane::busyDatabaseMessage(file_));
    }
    EXPECT_TRUE(errors_.isEmpty()) << "no format message about a valid file";
    EXPECT_FALSE(ProjectConnection().InTransaction());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(rows("SELECT SERID, SERCONTADOR FROM SERIE"), QStringList{"1 1"});
    EXPECT_TRUE(import(f, 1));
    EXPECT_EQ(rows("SELECT SERCONTADOR FROM SERIE ORDER BY SERCONTADOR"), (QStringList{"1", "2"}));
}

// The import runs in the program's one import block: a bad line's message
// comes after the wait window the import opened has gone (one the caller
// shows stays), with the hourglass off and the cause in the log.
TEST_F(TextImport, ABadLineClosesItsOwnWaitBeforeTheMessageAndLogsTheCause)
{
    QStringList events;
    ui_.waitStart = [&](int n) { events << QStringLiteral("wait %1").arg(n); };
    ui_.waitStep = [] {};
    ui_.waitClose = [&] { events << "close"; };
    ui_.hourGlass = [&](bool on) { events << (on ? "hourglass on" : "hourglass off"); };
    ui_.addLog = [&](const QString& m) { events << "log " + m; };
    ui_.showError = [&](const QString& m) { events << "error " + m; };
    const QString f = write("serie.txt", "1 a\nx b\n");
    const QString log = "log Formato de arquivo incorreto";
    const QString error = "error Arquivo com formato incorreto. Erro encontrado na linha 2.";
    for (bool callerWait : {false, true}) {
        SCOPED_TRACE(callerWait ? "the caller's wait window" : "the import's own wait window");
        events.clear();
        ui_.waitShowing = [callerWait] { return callerWait; };
        EXPECT_FALSE(import(f, 0));
        const QStringList expected = callerWait
                                         ? QStringList{"hourglass on", "hourglass off", log, error}
                                         : QStringList{"wait 2", "hourglass on", "hourglass off", "close", log, error};
        EXPECT_EQ(events, expected);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIE"), QStringList{"0"});
    }
}

// A failure before the first data line (the ids of a table the base lacks,
// an id column it lacks after the rows there were removed) goes back to the
// caller with nothing kept, no transaction left open and no wait window
// opened.
TEST_F(TextImport, AFailureBeforeTheFirstLineIsRaisedAndLeavesTheBaseFree)
{
    ExecutaSQL("INSERT INTO SERIE (SERID, MODID, SERCONTADOR) VALUES (1, 7, 1)");
    answer_ = true;
    const QString f = write("serie.txt", "1 a\n");
    const std::vector<TCamposTabela> semId = {col("NADA", tcIdField), col("SERCONTADOR", tcContador),
                                              col("SERVALOR", tcReal, 1)};
    EXPECT_THROW(ImportaSerie(f, "NADA", "MODID", 7, plainFields(), 0, {}, {}, ui_), corvane::DatabaseError);
    EXPECT_THROW(import(f, 1, semId), corvane::DatabaseError);
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_FALSE(ProjectConnection().InTransaction());
    EXPECT_EQ(waitSteps_, -1);
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_EQ(rows("SELECT SERID, SERCONTADOR FROM SERIE"), QStringList{"1 1"});
    EXPECT_TRUE(import(f, 1));
    EXPECT_EQ(rows("SELECT SERCONTADOR, SERVALOR FROM SERIE"), QStringList{"1 1"});
}

TEST_F(TextImport, DuplicateKey)
{
    ExecutaSQL("INSERT INTO SERIE (SERID, MODID, SERCONTADOR) VALUES (1, 7, 2)");
    const QString f = write("serie.txt", "1 a\n2 b\n");
    EXPECT_FALSE(import(f, 0)); // counters 1, 2: the second meets the row there
    EXPECT_EQ(errors_, QStringList{QString::fromUtf8("Tentativa de inclusão de um registro duplicado na linha 2.")});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIE"), QStringList{"1"});
}

TEST_F(TextImport, IndicatorsAndChildFiles)
{
    write("filho.txt", "10\n20\n");
    write("ruim.txt", "10\nxx\n");
    const std::vector<TCamposTabela> fields = {col("SERID", tcIdField),        col("SERCONTADOR", tcContador),
                                               col("SERIND", tcIndArquivo, 2), col("", tcString, 3),
                                               col("SERVALOR", tcReal, 1),     col("SERNOME", tcString, 4)};
    // Indicator 2: the next field names a child file beside this one;
    // indicator 0: the rest of the line is not read and stays empty.
    EXPECT_TRUE(import(write("pai.txt", "15 2 filho.txt x\n25 0 nada y\n35 1 - z\n"), 0, fields));
    EXPECT_EQ(rows("SELECT SERCONTADOR, SERIND, SERVALOR, SERNOME FROM SERIE ORDER BY SERCONTADOR"),
              (QStringList{"1 2 15 x", "2 0 NULL NULL", "3 1 35 z"}));
    EXPECT_EQ(rows("SELECT F.FILCONTADOR, F.FILVALOR FROM SERIEFILHA F JOIN SERIE S ON S.SERID = F.SERID "
                   "WHERE S.SERCONTADOR = 1 ORDER BY F.FILCONTADOR"),
              (QStringList{"1 10", "2 20"}));
    EXPECT_EQ(waitSteps_, 3); // the child's lines are not steps of the parent's window
    EXPECT_EQ(stepsRun_, 3);

    // A child file that fails fails its parent's line, and nothing stays.
    ExecutaSQL("DELETE FROM SERIEFILHA");
    ExecutaSQL("DELETE FROM SERIE");
    EXPECT_FALSE(import(write("pai2.txt", "1 1 - a\n2 2 ruim.txt b\n"), 0, fields));
    EXPECT_EQ(errors_, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 2."});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIE"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIEFILHA"), QStringList{"0"});
}

TEST_F(TextImport, InsideAnOpenTransaction)
{
    // The caller's transaction stays open; the import's own part is a savepoint.
    ProjectConnection().BeginTrans();
    EXPECT_FALSE(import(write("serie.txt", "1 a\nx b\n"), 0));
    EXPECT_TRUE(ProjectConnection().InTransaction());
    EXPECT_TRUE(import(write("serie2.txt", "1 a\n"), 0));
    ProjectConnection().CommitTrans();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SERIE"), QStringList{"1"});
}

} // namespace
