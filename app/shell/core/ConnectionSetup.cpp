/*
 * Builds the connection string of a project base, picks a provider that opens it, and rewrites the
 * file in compact form. The connection routines go through TADOConnectionZV, while compaction
 * talks to SQLite directly, on handles of its own that close with their scope. CompactaBase works
 * on a copy in the same folder and swaps it in by a rename only after the copy has been checked
 * and flushed. The helpers report trouble by throwing, and CompactaBase turns that into log lines
 * and a false result.
 */
#include "ConnectionSetup.h"

#include "DatabaseError.h"
#include "FileSync.h"
#include "ShellState.h"
#include "TADOConnectionZV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <stdexcept>

const QString kProvedorACE = QStringLiteral("Microsoft.ACE.OLEDB.12.0");
const QString kProvedorJet = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

void MontaConexao(TADOConnectionZV& connection, const QString& fileName, const QString& provider)
{
    connection.Close();
    // Every base is one SQLite file, whatever its extension; the items are the
    // ones the program has always written, "Data Source" naming the file.
    static const char* const items[][2] = {
        {"User ID", "Admin"},
        {"Data Source", ""},
        {"Mode", "Share Deny None"},
        {"Jet OLEDB:System database", "\"\""},
        {"Jet OLEDB:Registry Path", "\"\""},
        {"Jet OLEDB:Database Password", "\"\""},
        {"Jet OLEDB:Engine Type", "5"},
        {"Jet OLEDB:Database Locking Mode", "0"},
        {"Jet OLEDB:Global Partial Bulk Ops", "2"},
        {"Jet OLEDB:Global Bulk Transactions", "1"},
        {"Jet OLEDB:New Database Password", "\"\""},
        {"Jet OLEDB:Create System Database", "False"},
        {"Jet OLEDB:Encrypt Database", "False"},
        {"Jet OLEDB:Don't Copy Locale on Compact", "False"},
        {"Jet OLEDB:Compact Without Replica Repair", "False"},
        {"Jet OLEDB:SFP", "False"},
    };
    QString s = QStringLiteral("Provider=") + provider + QLatin1Char(';');
    for (const auto& item : items)
        s += QLatin1String(item[0]) + QLatin1Char('=') + QLatin1String(item[1]) + QLatin1Char(';');
    s += QStringLiteral("Persist Security Info = False;");
    connection.setConnectionString(s);
    // The string leaves Data Source empty; the file name is filled in afterwards as a property, so
    // the property's name has to be set before it is used here.
    setPropriedadeArquivoBase(QStringLiteral("Data Source"));
    connection.SetConnectionProperty(PropriedadeArquivoBase(), fileName);
}

void DefineProvedor(TADOConnectionZV& connection, const QString& fileName)
{
    try {
        TADOConnectionZV scratch;
        MontaConexao(scratch, fileName, kProvedorACE);
        scratch.Open();
        scratch.Close();
        MontaConexao(connection, fileName, kProvedorACE);
        connection.Open();
    } catch (const std::exception&) {
        if (!QFileInfo(fileName).isFile())
            return;
        MontaConexao(connection, fileName, kProvedorJet);
        connection.Open();
    }
}

namespace {

class CompactionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& why)
{
    throw CompactionError(why.toStdString());
}

// Owns one SQLite handle and closes it on every way out of a scope, including the exceptions
// thrown by fail. Clearing the pointer lets an explicit close be followed by the destructor's.
struct Db {
    sqlite3* db = nullptr;
    ~Db() { close(); }
    void close()
    {
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
    }
    QString error() const { return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"); }
};

void openDb(Db& d, const QString& file, int flags)
{
    // SQLite normally hands back a handle even when opening fails, and the message is read from
    // it; Db still closes it. A null handle means that it could not be allocated.
    if (sqlite3_open_v2(file.toUtf8().constData(), &d.db, flags, nullptr) != SQLITE_OK)
        fail(QStringLiteral("Não foi possível abrir \"%1\": %2").arg(file, d.error()));
    sqlite3_extended_result_codes(d.db, 1);
    sqlite3_busy_timeout(d.db, 5000);
}

// VACUUM INTO demands a target that is absent or empty, hence the removal of an old work file
// before this is called.
void vacuumInto(Db& d, const QString& target)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(d.db, "VACUUM INTO ?1", -1, &st, nullptr) != SQLITE_OK)
        fail(d.error());
    const QByteArray t = target.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        fail(d.error());
}

void checkIntegrity(const QString& file)
{
    Db d;
    openDb(d, file, SQLITE_OPEN_READONLY);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(d.db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
        fail(d.error());
    // A sound base yields the single row ok and anything else describes a problem, so the first
    // row decides. The text must be compared before finalize, which frees it.
    const bool ok = sqlite3_step(st) == SQLITE_ROW &&
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == QLatin1String("ok");
    sqlite3_finalize(st);
    if (!ok)
        fail(QStringLiteral("A cópia compactada não passou na verificação de integridade."));
}

void syncPath(const QString& path, bool directory)
{
    const corvane::SyncResult r = corvane::syncToDisk(path, directory);
    if (r == corvane::SyncResult::CannotOpen)
        fail(QStringLiteral("Não foi possível abrir \"%1\" para gravar no disco.").arg(path));
    if (r == corvane::SyncResult::CannotSync && !directory)
        fail(QStringLiteral("Não foi possível gravar \"%1\" no disco.").arg(path));
}

} // namespace

bool CompactaBase(const QString& fileName, const std::function<void(const QString&)>& addLog)
{
    const QFileInfo info(fileName);
    // For /dados/BASE.MDB the copy is /dados/TEMPBASE.MDB. Staying in one folder keeps both names
    // on one file system, which rename needs.
    const QString workFile = info.absolutePath() + QStringLiteral("/TEMP") + info.fileName();
    try {
        if (!info.isFile())
            fail(QStringLiteral("O arquivo \"%1\" não existe.").arg(fileName));
        if (corvane::isAccessDatabaseFile(fileName))
            fail(QStringLiteral("O arquivo \"%1\" é um banco de dados do Microsoft Access.").arg(fileName));
        if (QFileInfo::exists(workFile) && !QFile::remove(workFile))
            fail(QStringLiteral("Não foi possível remover \"%1\".").arg(workFile));
        {
            Db source;
            openDb(source, fileName, SQLITE_OPEN_READWRITE);
            vacuumInto(source, workFile);
            // The last connection to close folds the -wal file into the base and deletes it, so
            // one that still has content after this point is taken as a sign of another user.
            source.close();
        }
        // A journal left beside the original would belong to the old file.
        const QString wal = fileName + QStringLiteral("-wal");
        if (QFileInfo(wal).exists() && QFileInfo(wal).size() > 0)
            fail(QStringLiteral("Outro programa está usando a base de dados."));
        // A rollback journal still present could later be played back into the new file, whose
        // pages no longer match it.
        if (QFileInfo::exists(fileName + QStringLiteral("-journal")))
            fail(QStringLiteral("A base de dados tem uma transação pendente."));
        checkIntegrity(workFile);
        QFile::setPermissions(workFile, QFile::permissions(fileName));
        // Flushing has to precede the rename: otherwise a power cut could leave the base's name on
        // a file whose contents never reached the disk.
        syncPath(workFile, false);
        if (::rename(QFile::encodeName(workFile).constData(), QFile::encodeName(fileName).constData()) != 0)
            fail(QStringLiteral("Não foi possível substituir \"%1\" pela cópia compactada.").arg(fileName));
        syncPath(info.absolutePath(), true);
        return true;
    } catch (const std::exception& e) {
        QFile::remove(workFile);
        if (addLog) {
            addLog(QStringLiteral("Não conseguiu compactar a base de dados."));
            addLog(QString::fromUtf8(e.what()));
        }
        return false;
    }
}
