// The data module: which base it opens ("/B" or the registry), a fresh copy
// of the template, a missing file refused without creating it, the
// connection string, and compaction that keeps the original on any failure.
#include "BaseEmUso.h"
#include "ConnectionSetup.h"
#include "DatabaseError.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "SingleStatement.h"
#include "TAppControl.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslConfiguration>
#include <QSysInfo>

namespace {

using shelltest::Recorder;

class DataModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This must come before the first registry call; otherwise the removal below would act on
        // the user's own settings.
        shelltest::isolateSettings();
        // A base name left by an earlier run would be opened by tests that give no file on the
        // command line.
        corvane::RegistrySettings::remove(TdmKqz::kRegistryKey, "Nome");
        file_ = dir_.path("estudo.mdb");
        shelltest::copyTemplate(file_);
    }
    // The name written by the registry test must not reach the tests that run after it.
    void TearDown() override { corvane::RegistrySettings::remove(TdmKqz::kRegistryKey, "Nome"); }
    shelltest::ScratchDir dir_;
    QString file_;
};

TEST_F(DataModule, OpensAFreshCopyOfTheTemplateNamedByTheSwitch)
{
    // The callbacks write into `rec`, so it is declared before the module and destroyed after it.
    Recorder rec;
    TdmKqz dm({"corvane", "/b", file_}, rec.callbacks()); // the switch in any case
    ASSERT_TRUE(dm.bdKqzADO.Connected()) << rec.log.join("\n").toStdString();
    // The global `dmKqz` points to the living module as soon as it is constructed.
    EXPECT_EQ(dmKqz, &dm);
    EXPECT_EQ(dm.DatabaseFileName(), file_);
    EXPECT_DOUBLE_EQ(dm.versaoBase(), 43.9);
    EXPECT_EQ(dm.TipoFase(), 0);
    EXPECT_TRUE(rec.questions.isEmpty());
    EXPECT_TRUE(rec.log.isEmpty());
    // The string keeps the form of an Access provider although the file is an SQLite base. Only
    // its start is compared, so further properties may follow.
    EXPECT_TRUE(dm.bdKqzADO.ConnectionString().startsWith(
        "Provider=Microsoft.ACE.OLEDB.12.0;User ID=Admin;Data Source=" + file_ + ";Mode=Share Deny None;"));
    EXPECT_EQ(PropriedadeArquivoBase(), "Data Source");
    EXPECT_FALSE(dm.bdPara.Connected());

    // The shared queries run on the project connection.
    dm.sqlTipoCondInterna.SetParam("LINGUA", "P");
    dm.sqlTipoCondInterna.Open();
    EXPECT_GT(dm.sqlTipoCondInterna.RecordCount(), 0);
    // The three parameters need values before Open. The template holds no matching rows, so this
    // query shows only that it runs against the template's tables and comes back empty.
    for (const char* p : {"MT2ID", "MSDID", "MGOID"})
        dm.sqlMHAcoplado.SetParam(p, 1);
    dm.sqlMHAcoplado.Open();
    EXPECT_TRUE(dm.sqlMHAcoplado.IsEmpty());
}

TEST_F(DataModule, TheRegistryNamesTheBaseWhenNoSwitchIsGiven)
{
    corvane::RegistrySettings::write(TdmKqz::kRegistryKey, "Nome", file_);
    Recorder rec;
    // The switch is the last argument and no file follows it, so the name must come from the
    // registry.
    TdmKqz dm({"corvane", "/B"}, rec.callbacks()); // a lone "/B" is ignored
    EXPECT_TRUE(dm.bdKqzADO.Connected());
    EXPECT_EQ(dm.DatabaseFileName(), file_);
}

TEST_F(DataModule, AMissingFileIsRefusedAndNeverCreated)
{
    const QString missing = dir_.path("nao_existe.mdb");
    // Both answers are tried because they part ways after the same question: Yes leads to the
    // message about the missing file, No to termination.
    for (bool answer : {true, false}) {
        Recorder rec;
        rec.answer = answer;
        TdmKqz dm({"corvane", "/B", missing}, rec.callbacks());
        EXPECT_FALSE(dm.bdKqzADO.Connected());
        // SQLite creates a missing file by default when it opens one, so an empty base could
        // appear here unless the module prevents it.
        EXPECT_FALSE(QFileInfo::exists(missing));
        // The count must hold before rec.log[0] is read, hence ASSERT.
        ASSERT_EQ(rec.log.size(), 1);
        EXPECT_TRUE(rec.log[0].startsWith("Erro ao tentar abrir base.  "));
        EXPECT_EQ(rec.questions, QStringList{TdmKqz::kOpenQuestion});
        EXPECT_EQ(rec.terminated, !answer);
        if (answer) {
            EXPECT_EQ(rec.informs, QStringList{"A base de dados " + missing + " não foi encontrada."});
        } else {
            EXPECT_TRUE(rec.informs.isEmpty());
        }
    }
    // No name at all: the question, and no second message after Yes.
    Recorder rec;
    rec.answer = true;
    TdmKqz dm({"corvane"}, rec.callbacks());
    // With no file name there is nothing to report as not found, so a Yes ends without the message
    // seen in the loop above.
    EXPECT_FALSE(dm.bdKqzADO.Connected());
    EXPECT_EQ(rec.questions.size(), 1);
    EXPECT_TRUE(rec.informs.isEmpty());
}

TEST_F(DataModule, AProtectedBaseIsSaidAtOnceAndMayBeConsulted)
{
    // The protection covers both rounds of the loop and is lifted at the end of the test, before
    // the fixture deletes the scratch folder.
    const shelltest::ReadOnlyFile protect(file_);
    if (!protect.active())
        GTEST_SKIP() << "the file cannot be protected here";
    const QString ask = "A base de dados " + file_ +
                        " está protegida contra gravação. Deseja usá-la somente para "
                        "leitura?";
    for (bool consult : {true, false}) {
        SCOPED_TRACE(consult);
        Recorder rec;
        // The recorder gives the same answer to every question. With false, the first No declines
        // reading only and the second, to the usual opening question, ends the program.
        rec.answer = consult;
        TdmKqz dm({"corvane", "/B", file_}, rec.callbacks());
        ASSERT_FALSE(rec.questions.isEmpty());
        EXPECT_EQ(rec.questions[0], ask);
        EXPECT_EQ(dm.bdKqzADO.Connected(), consult);
        if (consult) {
            // Consent is asked once: after a Yes the base opens with no further question, and the
            // connection knows that it is read-only.
            EXPECT_EQ(rec.questions.size(), 1);
            EXPECT_TRUE(dm.bdKqzADO.ReadOnly());
            // A write is refused in the program's words.
            try {
                dm.bdKqzADO.Execute("UPDATE ESTUDO SET ESTNOME = 'x'");
                ADD_FAILURE() << "the write went through";
            } catch (const corvane::DatabaseError& e) {
                EXPECT_EQ(e.message(), corvane::readOnlyDatabaseMessage());
                EXPECT_TRUE(corvane::isReadOnlyDatabaseError(e));
            }
        } else {
            // Declined: the base is refused with its reason, as any other.
            EXPECT_EQ(rec.questions.value(1),
                      "A base de dados " + file_ + " está protegida contra gravação.\n\n" + TdmKqz::kOpenQuestion);
            EXPECT_TRUE(rec.terminated);
        }
    }
}

TEST_F(DataModule, AFileThatIsNoDatabaseIsReportedAndStaysAsItWas)
{
    const QString junk = dir_.path("junk.mdb");
    // These bytes lack the SQLite header. SQLite reads a file only when it is first used, so the
    // bare open can succeed and the error comes later.
    const QByteArray bytes(8192, 'x');
    shelltest::writeFile(junk, bytes);
    Recorder rec;
    TdmKqz dm({"corvane", "/B", junk}, rec.callbacks());
    EXPECT_FALSE(dm.bdKqzADO.Connected());
    EXPECT_EQ(rec.errors.size(), 1);
    // The file must come back byte for byte, with nothing written into it by the attempt to open
    // it.
    EXPECT_EQ(shelltest::readFile(junk), bytes);
}

// A base that exists but is refused: the question carries the reason the log
// gets, and an old base the program cannot convert is left as it was.
TEST_F(DataModule, ARefusedBaseShowsItsReasonWithTheQuestion)
{
    // `sql` spoils a fresh template copy, and `inReason` is a fragment that the logged reason must
    // contain.
    struct Case {
        const char* what;
        const char* sql;
        const char* inReason;
    };
    const Case cases[] = {
        {"no tidal phase row", "DELETE FROM CODIGOSINTERNOS WHERE CITIPO='FASEMAREEMGRAU'",
         "não tem a unidade de fase"},
        // Versions between the last step's threshold and 43.9: no step leads on.
        {"old version", "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='43.85' WHERE CITIPO='VERSAO BASE'",
         "ainda não consegue converter"},
        {"old version just below the current one",
         "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='43.88' WHERE CITIPO='VERSAO BASE'", "ainda não consegue converter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `c` is a reference into the array, so the pointer difference is its index, and the cases
        // get refused0.mdb, refused1.mdb and refused2.mdb. A copy of the element would break this.
        const QString file = dir_.path(QString("refused%1.mdb").arg(&c - cases));
        shelltest::copyTemplate(file);
        shelltest::execRaw(file, c.sql);
        // The snapshot is taken after the fixture's own change, so that the comparison below sees
        // only what the module did.
        const QByteArray before = shelltest::readFile(file);
        Recorder rec;
        rec.answer = true;
        TdmKqz dm({"corvane", "/B", file}, rec.callbacks());
        ASSERT_FALSE(rec.log.isEmpty());
        const QString logged = rec.log.last();
        ASSERT_TRUE(logged.startsWith("Erro ao tentar abrir base.  ")) << logged.toStdString();
        // What follows the fixed prefix is the reason, and the question must repeat it word for
        // word, followed by a blank line and the usual text.
        const QString reason = logged.mid(QString("Erro ao tentar abrir base.  ").size());
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.inReason))) << reason.toStdString();
        EXPECT_EQ(rec.questions, QStringList{reason + "\n\n" + TdmKqz::kOpenQuestion});
        EXPECT_TRUE(rec.informs.isEmpty()); // the file exists
        EXPECT_FALSE(dm.bdKqzADO.Connected());
        // The byte comparison is made only for the two old versions, whose reason speaks of
        // conversion; the case of the missing phase row makes no such demand.
        if (QString(c.inReason).contains("converter")) {
            EXPECT_EQ(shelltest::readFile(file), before);
        }
    }
}

TEST_F(DataModule, CompactionReplacesTheFileAndKeepsItsData)
{
    Recorder rec;
    {
        TdmKqz dm({"corvane", "/B", file_}, rec.callbacks());
        ASSERT_TRUE(dm.bdKqzADO.Connected());
        // Two thousand rows of 500 random bytes, written as 1000 hexadecimal characters each, add
        // about 2 MB. Deleting all but ten leaves free pages that stay in the file until it is
        // compacted, so there is something to gain.
        dm.bdKqzADO.ExecuteNative(
            "CREATE TABLE BULK (X TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
            "FROM n WHERE i<2000) INSERT INTO BULK SELECT hex(randomblob(500)) FROM n;");
        dm.bdKqzADO.ExecuteNative("DELETE FROM BULK WHERE rowid > 10");
        dm.bdKqzADO.ExecuteNative("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (9, 'Baía')");
        // Refused while the project connection is open on the file.
        EXPECT_FALSE(dm.CompactaBase(file_));
        EXPECT_TRUE(rec.log.contains("Não conseguiu compactar a base de dados."));
        // The size is taken after the refused attempt and before the one that works, so the
        // comparison measures that second compaction alone.
        const qint64 before = QFileInfo(file_).size();
        // Compaction replaces the file, so the module's own connection has to be closed first and
        // opened again afterwards.
        dm.bdKqzADO.Close();
        EXPECT_TRUE(dm.CompactaBase(file_));
        EXPECT_LT(QFileInfo(file_).size(), before);
        // The work file is named TEMP plus the base's own name, in the same folder, and must be
        // gone after success.
        EXPECT_FALSE(QFileInfo::exists(dir_.path("TEMPestudo.mdb")));
        dm.bdKqzADO.Open();
        // The accented name shows that text passes through the compaction unchanged.
        EXPECT_EQ(ConsultaValorConexao(dm.bdKqzADO, "SELECT ESTNOME FROM ESTUDO WHERE ESTID=9"), "Baía");
        EXPECT_EQ(ConsultaValorConexao(dm.bdKqzADO, "SELECT COUNT(*) FROM BULK"), "10");
    }
}

TEST_F(DataModule, AFailedCompactionLeavesTheOriginalAndSaysSo)
{
    // A file that is no database, an Access file, a stale work file over a
    // missing base: each false, logged, the original byte for byte, no work file.
    const QString junk = dir_.path("junk.mdb");
    shelltest::writeFile(junk, QByteArray(4096, 'x'));
    QByteArray access(4096, '\0');
    // The Access signature starts at byte 4 and is 15 characters long, so it takes the place of 15
    // zero bytes and the file stays at 4096.
    access.replace(4, 15, "Standard Jet DB");
    const QString mdb = dir_.path("velha.mdb");
    shelltest::writeFile(mdb, access);
    for (const QString& f : {junk, mdb}) {
        const QByteArray bytes = shelltest::readFile(f);
        QStringList log;
        // This is the free function, which needs no module and reports through the callback it is
        // given; the module's method of the same name is tested above.
        EXPECT_FALSE(CompactaBase(f, [&](const QString& s) { log << s; })) << f.toStdString();
        EXPECT_EQ(log.value(0), "Não conseguiu compactar a base de dados.");
        EXPECT_EQ(shelltest::readFile(f), bytes);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(f).absolutePath() + "/TEMP" + QFileInfo(f).fileName()));
    }
    // The work file exists but its base does not. A compaction that simply renamed the work file
    // over the base would turn this leftover into a new base.
    shelltest::writeFile(dir_.path("TEMPsumiu.mdb"), "old");
    EXPECT_FALSE(CompactaBase(dir_.path("sumiu.mdb")));
    EXPECT_FALSE(QFileInfo::exists(dir_.path("sumiu.mdb")));

    // A folder that cannot take the work file.
    const QString ro = dir_.path("ro");
    QDir().mkpath(ro);
    const QString base = ro + "/b.mdb";
    shelltest::copyTemplate(base);
    const QByteArray original = shelltest::readFile(base);
    // Without write permission on the folder no new file can be created in it, although the base
    // inside can still be read.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(ro).isWritable()) { // not as root
        EXPECT_FALSE(CompactaBase(base));
        EXPECT_EQ(shelltest::readFile(base), original);
    }
    // The folder must be writable again, or the scratch directory could not delete the base inside
    // it.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Another connection in the middle of a write (a rollback journal or a
// write-ahead log beside the file): the compaction refuses, says why, and the
// other connection's work survives.
TEST_F(DataModule, CompactionRefusesBesideAnotherConnectionsJournal)
{
    // `commitFirst` chooses between an open transaction, with its -journal file, and a committed
    // one whose pages are still in the -wal file.
    struct Case {
        const char* mode;
        bool commitFirst;
        const char* reason;
    };
    const Case cases[] = {
        {"DELETE", false, "A base de dados tem uma transação pendente."},
        {"WAL", true, "Outro programa está usando a base de dados."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString base = dir_.path(QString("outra_%1.mdb").arg(c.mode));
        shelltest::copyTemplate(base);
        sqlite3* other = nullptr;
        // The second connection uses the SQLite library directly, so it shares no state with the
        // program's own connection class.
        ASSERT_EQ(sqlite3_open_v2(base.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // An ASSERT inside a lambda leaves only the lambda. A failed statement marks the test as
        // failed, but the lines after the call still run.
        auto run = [&](const QString& sql) {
            ASSERT_EQ(sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(other);
        };
        // With automatic checkpoints off, the committed row stays in the -wal file and is not
        // moved into the base.
        run(QString("PRAGMA journal_mode=%1; PRAGMA wal_autocheckpoint=0").arg(c.mode));
        run("BEGIN; INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (77, 'Lagoa')");
        if (c.commitFirst)
            run("COMMIT");
        const QString side = base + (QString(c.mode) == "WAL" ? "-wal" : "-journal");
        ASSERT_TRUE(QFileInfo::exists(side));
        // In the WAL case row 77 is not yet in the base file itself, so replacing that file alone
        // would lose it.
        const QByteArray before = shelltest::readFile(base);
        QStringList log;
        EXPECT_FALSE(CompactaBase(base, [&](const QString& s) { log << s; }));
        EXPECT_EQ(log, (QStringList{"Não conseguiu compactar a base de dados.", QString::fromUtf8(c.reason)}));
        EXPECT_EQ(shelltest::readFile(base), before);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(base).absolutePath() + "/TEMP" + QFileInfo(base).fileName()));
        // The open transaction is committed only after the refused compaction, which shows that
        // the other connection can still finish its work.
        if (!c.commitFirst)
            run("COMMIT");
        sqlite3_close(other);
        EXPECT_EQ(shelltest::readFile(base).isEmpty(), false);
        // A new connection, opened after the other has closed, reads what really reached the disk.
        TADOConnectionZV check("Data Source=" + base);
        check.Open();
        EXPECT_EQ(ConsultaValorConexao(check, "SELECT ESTNOME FROM ESTUDO WHERE ESTID=77"), "Lagoa");
    }
}

} // namespace

namespace {

// Another instance of the program, as its mark beside the base shows it: a
// live process of another program name leaves the mark a running instance
// leaves (process, program, computer).
class OtherInstance {
public:
    // The process must be running before the mark is written, since its number is the first line
    // of the mark. The second line is the program name and the third the computer, and the 60
    // seconds limit how long the process can outlive a broken test run.
    explicit OtherInstance(const QString& base) : mark_(base + kSufixoMarcaBase)
    {
        process_.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        process_.waitForStarted();
        QFile f(mark_);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray::number(process_.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() +
                    "\n");
    }
    // The process is ended and waited for before its mark is removed, so neither is left for the
    // next test.
    ~OtherInstance()
    {
        process_.kill();
        process_.waitForFinished();
        QFile::remove(mark_);
    }
    qint64 pid() const { return process_.processId(); }

private:
    QString mark_;
    QProcess process_;
};

TEST_F(DataModule, ABaseAnotherInstanceHasOpenIsSaidAtStartAndNeverCompacted)
{
    {
        // Alone on the base: nothing said, and the mark goes with the module.
        Recorder rec;
        {
            TdmKqz dm({"corvane", "/B", file_}, rec.callbacks());
            ASSERT_TRUE(dm.bdKqzADO.Connected());
            // The mark exists while the module lives and goes when the module is destroyed, at the
            // end of the inner block.
            EXPECT_TRUE(QFileInfo::exists(file_ + kSufixoMarcaBase));
        }
        EXPECT_TRUE(rec.informs.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(file_ + kSufixoMarcaBase));
    }
    // The other mark uses the same path as the module's own, so it is written only after the first
    // module has gone.
    OtherInstance other(file_);
    ASSERT_GT(other.pid(), 0);
    Recorder rec;
    TdmKqz dm({"corvane", "/B", file_}, rec.callbacks());
    ASSERT_TRUE(dm.bdKqzADO.Connected()); // shared, as the other instance shares it
    // The expected text comes from the same function the program uses, so the check that follows
    // makes sure that it really names the file and the process.
    const QString told = textoBaseEmUso(file_, {other.pid(), QSysInfo::machineHostName()});
    EXPECT_EQ(rec.informs, QStringList{told});
    EXPECT_TRUE(told.contains(file_) && told.contains(QString::number(other.pid())));
    // The module's own connection is closed first, since it would be reason enough to refuse; what
    // remains is the other instance.
    dm.bdKqzADO.Close();
    EXPECT_FALSE(dm.CompactaBase(file_));
    EXPECT_EQ(rec.log, (QStringList{"Não conseguiu compactar a base de dados.", told}));
}

TEST_F(DataModule, ProgramLogAndUsageLogRecord)
{
    Recorder rec;
    {
        // The base is missing, yet the module is still constructed, and both logs must work
        // without an open connection.
        TdmKqz dm({"corvane", "/B", dir_.path("falta.mdb")}, rec.callbacks());
        ASSERT_NE(AppControl, nullptr); // made by the data module
        EXPECT_TRUE(AppControl->GetLog().join("\n").contains("Erro ao tentar abrir base."));
        EXPECT_EQ(dm.LogUso(), nullptr);
        // Logger(true) starts a usage record and Logger(false) ends it; outside that span LogUso()
        // is null.
        dm.Logger(true);
        ASSERT_NE(dm.LogUso(), nullptr);
        EXPECT_TRUE(dm.HoraEntrada().isValid());
        dm.SalvaLog();
        dm.Logger(false);
        EXPECT_EQ(dm.LogUso(), nullptr);
        EXPECT_TRUE(AppControl->GetLog().last().endsWith("Saída"));
        dm.Logger(false); // without an open record: nothing
        // count looks for entries equal to the whole string. One entry for two calls of
        // Logger(false) shows that the second did nothing.
        EXPECT_EQ(rec.log.count("Saída"), 1);
    }
    EXPECT_EQ(AppControl, nullptr); // freed with the data module
}

} // namespace

namespace {

TEST_F(DataModule, UpdateRequestsCarryTheSettingsCredentialsOverVerifiedTls)
{
    using corvane::UpdateHttpClient;
    // The settings are written before the client is constructed, because the first request is made
    // without a call to reloadCredentials.
    corvane::RegistrySettings::write(UpdateHttpClient::kSettingsKey, "Usuario", "cliente");
    corvane::RegistrySettings::write(UpdateHttpClient::kSettingsKey, "Senha", "s3nha");
    UpdateHttpClient client;
    const QNetworkRequest r = client.request(QUrl("https://example.org/atualiza/x.exe"));
    EXPECT_EQ(r.rawHeader("Accept"), "text/html, */*");
    EXPECT_EQ(r.header(QNetworkRequest::UserAgentHeader).toString(), "Mozilla/3.0 (compatible; Indy Library)");
    // Basic authentication sends user and password joined by a colon and encoded in base64, which
    // hides nothing by itself; the TLS settings checked next protect it on the way.
    EXPECT_EQ(r.rawHeader("Authorization"), "Basic " + QByteArray("cliente:s3nha").toBase64());
    EXPECT_EQ(r.sslConfiguration().protocol(), QSsl::TlsV1_2);
    EXPECT_EQ(r.sslConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);

    corvane::RegistrySettings::remove(UpdateHttpClient::kSettingsKey, "Usuario");
    corvane::RegistrySettings::remove(UpdateHttpClient::kSettingsKey, "Senha");
    // The entries are removed first, so that the same client reads settings that no longer hold
    // them.
    client.reloadCredentials();
    EXPECT_FALSE(client.hasCredentials());
    // Without credentials the header must be absent altogether, not sent with an empty user and
    // password.
    EXPECT_TRUE(client.request(QUrl("https://example.org/")).rawHeader("Authorization").isEmpty());
}

} // namespace
