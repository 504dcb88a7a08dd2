/*
 * Follows a usage log from start to end in its database table, then checks a group of file and
 * system routines on temporary files. A log writes one row for the run (S) and one for a login
 * (U), and later calls update those rows, which the tests read back by SQL. The time of the last
 * row is shared by all logs, so it is cleared before each log test. The file tests use no
 * database, only a directory of their own.
 */
#include "DataTestSupport.h"

#include "DatabaseError.h"
#include "Rotform.h"
#include "TLogUso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class UsageLogTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The schema brings this table; the test makes its own.
        exec(
            "CREATE TABLE KQZLOG (Sistema TEXT, Transacao TEXT, Usuario TEXT, Maquina TEXT, Entrada DATETIME, "
            "Saida DATETIME, Orgao TEXT, Plataforma TEXT, FimNormal TEXT)");
        TLogUso::resetLastTime();
    }
    // Reads one value from the log, so the condition should pick a single row. The ifnull calls
    // are needed because joining a NULL with || makes the whole text NULL.
    QString row(const QString& where, const QString& cols =
                                          "Transacao || '|' || Maquina || '|' || "
                                          "ifnull(Orgao,'') || '|' || ifnull(FimNormal,'')")
    {
        return value("SELECT " + cols + " FROM KQZLOG WHERE " + where);
    }
};

TEST_F(UsageLogTest, RunAndLoginRows)
{
    auto log = TLogUso::Inicia("Corvane Sistema Completo", "", "KQZLOG", "estacao-01-com-nome-longo", conn.get());
    EXPECT_EQ(log->DbDataType(), dtAdo);
    EXPECT_EQ(value("SELECT COUNT(*) FROM KQZLOG"), "1");
    // The machine name is cut to 20 characters. The last two parts are empty since a run has no
    // Orgao here and has not ended yet.
    EXPECT_EQ(row("Transacao = 'S'"), "S|estacao-01-com-nome-||");
    // At the start the exit time equals the entry time. The system name, 24 characters long, is
    // stored whole.
    EXPECT_EQ(row("Transacao = 'S'", "Entrada = Saida AND Sistema = 'Corvane Sistema Completo'"), "1");

    log->Login("maria", "Laboratório de Hidráulica Costeira");
    const QDateTime first = log->Entrada();
    EXPECT_GT(log->Inicio().msecsTo(first), 1000); // rows keyed on their times stay apart
    // The login row takes the names cut to 20 characters.
    EXPECT_EQ(row("Transacao = 'U'"), QString::fromUtf8("U|estacao-01-com-nome-|Laboratório de Hidrá|"));
    EXPECT_EQ(row("Transacao = 'U'", "Usuario"), "MARIA");

    log->LogOut();
    EXPECT_FALSE(log->Entrada().isValid());
    // The text joins the mark T with the 1 of a true comparison, so it checks the normal end and
    // the exit time together.
    EXPECT_EQ(row("Transacao = 'U'", "FimNormal || (Saida IS NOT NULL)"), "T1");
    // Kept to show that the later Salva does not move the exit time of a login already closed.
    const QString loginExit = row("Transacao = 'U'", "Saida");

    log->Salva(); // the run row only: nobody is logged in
    EXPECT_EQ(row("Transacao = 'U'", "Saida"), loginExit);
    EXPECT_EQ(row("Transacao = 'S'", "FimNormal IS NULL"), "1");

    log.reset(); // Termina
    EXPECT_EQ(row("Transacao = 'S'", "FimNormal"), "T");
}

TEST_F(UsageLogTest, WithoutConnectionNothingIsWritten)
{
    // With a null connection each call must return quietly; an exception from one of them would
    // fail the test.
    auto log = TLogUso::Inicia("S", "", "NADA", "m", nullptr);
    log->Login("u", "o");
    log->Salva();
    log->DefineFimNormal();
    log->Suspende();
    log->Continua();
    log->LogOut();
    EXPECT_EQ(log->DbDataType(), dtBde);
}

TEST_F(UsageLogTest, TimeModes)
{
    const QDateTime given(QDate(2001, 2, 3), QTime(4, 5, 6));
    auto log = TLogUso::IniciaHora("S", "", "KQZLOG", "m", given, conn.get());
    // The start time kept by the log may differ from the given one by less than a second, while
    // the row shows the given second.
    EXPECT_LT(std::abs(given.msecsTo(log->Inicio())), 1000);
    EXPECT_EQ(row("Transacao = 'S'", "Entrada"), "2001-02-03 04:05:06");
    // Ends this log before another starts on the same table.
    log.reset();

    // Here the time is an SQL expression that the database evaluates. Entry and exit are each 19
    // characters long, hence "1919".
    auto str = TLogUso::IniciaHoraStr("S", "", "KQZLOG", "n", "NOW()", conn.get());
    EXPECT_EQ(row("Maquina = 'n'", "length(Entrada) || length(Saida)"), "1919");
    try {
        // A log timed by an SQL expression refuses to pause, and the refusal leaves its state
        // unchanged.
        str->Suspende();
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(),
                  QString::fromUtf8("TLogUso: Suspensão não implementada para marcação de tempo por string"));
    }
    EXPECT_FALSE(str->Suspenso());
    str->Continua(); // no pause in progress: nothing
}

// Each test gets a new directory, which QTemporaryDir removes with its contents when the fixture
// is destroyed.
class FileRoutines : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file is closed on return, so its data is written before a test uses it. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    QString make(const QString& name, const QByteArray& data = "x")
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return p;
    }
};

TEST_F(FileRoutines, CopyKeepsPermissionsAndTime)
{
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data += char('a' + i % 26);
    const QString src = make(".oculto.CDS", data);
    const QDateTime old(QDate(2010, 5, 6), QTime(7, 8, 9));
    {
        // The time is set before the permissions change, since a read-only file could no longer be
        // opened for writing by an ordinary user.
        QFile f(src);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(old, QFileDevice::FileModificationTime);
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(src, readOnly);
    const QString dst = dir.filePath(".copia.CDS");
    CopiaArquivo(src, dst);
    QFile c(dst);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), data);
    // The mask keeps the owner, group and other bits. It drops Qt's separate bits for the current
    // user, which are not in the expected flags.
    EXPECT_EQ(QFileInfo(dst).permissions() & 0x7077, readOnly);
    EXPECT_EQ(QFileInfo(src).permissions() & 0x7077, readOnly);
    EXPECT_EQ(QFileInfo(dst).lastModified(), old);
    // A source that does not exist raises an error.
    EXPECT_THROW(CopiaArquivo(dir.filePath("nada"), dst + "2"), corvane::ComponentError);
}

TEST_F(FileRoutines, DeleteByMask)
{
    const QString a = make("A.CDS");
    const QString b = make("b.CDS");
    const QString keep = make("c.txt");
    // A read-only file must be deleted too, while the directory made next matches the mask but has
    // to stay.
    QFile::setPermissions(b, QFileDevice::ReadOwner);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.CDS"));
    ApagaArquivos(dir.filePath("*.CDS"));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_TRUE(QFileInfo::exists(keep));
    EXPECT_TRUE(QFileInfo(dir.filePath("sub.CDS")).isDir());
    ApagaArquivos(dir.filePath("")); // no name part: nothing
    EXPECT_TRUE(QFileInfo::exists(keep));
}

TEST_F(FileRoutines, SmallSystemRoutines)
{
    EXPECT_EQ(Sinal(-3.5), -1.0);
    EXPECT_EQ(Sinal(0), 0.0);
    EXPECT_EQ(Sinal(2), 1.0);
    QString os;
    double free = 0, total = 0, swapTotal = 0, swapFree = 0;
    InfoSistema(os, free, total, swapTotal, swapFree);
    // Expects a name without blanks, a version such as 1.2 and a build number; what follows the
    // number is left open.
    EXPECT_TRUE(QRegularExpression("^\\S+ \\d+\\.\\d+ \\(Build \\d+").match(os).hasMatch()) << os.toStdString();
    EXPECT_GT(total, 0);
    EXPECT_LE(free, total);
    const QString deep = dir.filePath("a/b/c");
    EXPECT_FALSE(DirExists(deep));
    // Creates the missing parents as well: neither a nor a/b exists before the call.
    EXPECT_TRUE(ForceDirs(deep));
    EXPECT_TRUE(DirExists(deep));
    EXPECT_FALSE(DirExists(""));
}
