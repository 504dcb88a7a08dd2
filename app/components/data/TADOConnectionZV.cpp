/*
 * Holds one SQLite handle and guards its use: Execute, ExecuteNative and the schema queries get it
 * through handle(), which refuses a closed connection or a foreign thread. Open, CreateNew and
 * OpenInMemory meet in openFile, which sets the members only once the file has proved readable.
 * Close shuts the attached datasets first and resets the transaction state. BeginTrans and its
 * counterparts number nested savepoints by level, while Savepoint does the same for one scope.
 */
#include "TADOConnectionZV.h"

#include "DatabaseError.h"
#include "FileSync.h"
#include "JetSql.h"
#include "SqlDataset.h"
#include "SqliteStatement.h"

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace corvane {

// Only the first item of that name is changed. Setting Mode to Read in "Data Source=a.db" gives
// "Data Source=a.db;Mode=Read;".
QString setConnectionStringProperty(const QString& connectionString, const QString& name, const QString& value)
{
    // The items as lines; the last item ends with ";" like every other.
    QStringList lines = connectionString.split(';');
    // A closing ";" leaves an empty last piece, which would otherwise come back as an extra ";".
    // An empty string also ends up with no items.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    bool found = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int eq = lines[i].indexOf('=');
        // An item without "=" counts as a bare name, so "Mode" can become "Mode=Read".
        const QString itemName = eq < 0 ? lines[i] : lines[i].left(eq);
        if (itemName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        found = true;
        if (value.isEmpty())
            lines.removeAt(i);
        else
            lines[i] = itemName + "=" + value;
        break;
    }
    if (!found && !value.isEmpty())
        lines.append(name + "=" + value);
    QString out;
    for (const QString& l : lines)
        out += l + ";";
    return out;
}

QString connectionStringProperty(const QString& connectionString, const QString& name)
{
    for (const QString& item : connectionString.split(';')) {
        const int eq = item.indexOf('=');
        // The value is everything after the first "=", so "=" may occur inside it. A missing item
        // gives a null string, and isEmpty() does not tell it from an empty value.
        if (eq >= 0 && item.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return item.mid(eq + 1);
    }
    return QString();
}

bool isAccessDatabaseFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(32);
    // The signature is 15 characters from offset 4, hence at least 19 bytes. A file that cannot be
    // read counts as not Access, and its error is left to the open itself.
    return head.size() >= 19 && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB");
}

} // namespace corvane

using corvane::DatabaseError;

TADOConnectionZV::~TADOConnectionZV()
{
    // An exception must not leave a destructor.
    try {
        Close();
    } catch (...) {
    }
    // Walks a copy, so a dataset that detaches itself during the loop does not upset the
    // iteration. Afterwards no attached dataset is left pointing at this object.
    const auto attached = datasets_;
    for (corvane::SqlDataset* ds : attached)
        ds->setConnection(nullptr);
}

void TADOConnectionZV::setConnectionString(const QString& s)
{
    if (s == connectionString_)
        return;
    Close();
    connectionString_ = s;
}

// The datasets closed on the way are not opened again here. If the new value makes Open fail, the
// connection stays closed with the new string in place.
void TADOConnectionZV::SetConnectionProperty(const QString& name, const QString& value)
{
    const bool wasConnected = Connected();
    if (wasConnected)
        Close();
    connectionString_ = corvane::setConnectionStringProperty(connectionString_, name, value);
    if (wasConnected)
        Open();
}

QString TADOConnectionZV::GetConnectionProperty(const QString& name) const
{
    return corvane::connectionStringProperty(connectionString_, name);
}

void TADOConnectionZV::setConnected(bool on)
{
    if (on)
        Open();
    else
        Close();
}

void TADOConnectionZV::Open()
{
    if (db_)
        return;
    const QString path = GetConnectionProperty(QStringLiteral("Data Source"));
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("Nenhum arquivo de banco de dados foi indicado na conexão."),
                            SQLITE_CANTOPEN);
    // Also turns away folders, which exist but are not files.
    if (!QFileInfo(path).isFile())
        throw DatabaseError(QStringLiteral("O arquivo de banco de dados \"%1\" não existe.").arg(path),
                            SQLITE_CANTOPEN);
    openFile(path, false);
}

bool TADOConnectionZV::ReadOnly() const
{
    // SQLite answers 1 only for a read-only database; a closed connection gives false.
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void TADOConnectionZV::CreateNew(const QString& path)
{
    // Checked before Close, so a refusal leaves the current connection and its string untouched.
    if (QFileInfo::exists(path))
        throw DatabaseError(QStringLiteral("O arquivo \"%1\" já existe.").arg(path), SQLITE_CANTOPEN);
    Close();
    connectionString_ = corvane::setConnectionStringProperty(connectionString_, QStringLiteral("Data Source"), path);
    openFile(path, true);
}

void TADOConnectionZV::OpenInMemory()
{
    Close();
    // The connection string keeps its "Data Source"; a later Close and Open goes to that file, not
    // back to memory.
    openFile(QStringLiteral(":memory:"), true);
}

void TADOConnectionZV::openFile(const QString& path, bool create)
{
    // Checked ahead of SQLite, which would only say that the file is not a database.
    if (!create && corvane::isAccessDatabaseFile(path))
        throw DatabaseError(QStringLiteral("O arquivo \"%1\" é um banco de dados do Microsoft Access, que este "
                                           "programa não abre. Converta-o para o formato do programa antes de usá-lo.")
                                .arg(path),
                            SQLITE_NOTADB);
    const bool readOnly = GetConnectionProperty(QStringLiteral("Mode")).compare("Read", Qt::CaseInsensitive) == 0;
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    // The engine's refusal of the file: a file that is no base or is damaged
    // in the program's words, anything else after what was being done.
    const auto refused = [&](int code, const QString& engineText) {
        // sqliteErrorText hands back the engine's text unchanged for codes it has no words for;
        // that equality decides whether the general "could not open" sentence is put around it.
        const QString own = corvane::sqliteErrorText(db, code, engineText, nullptr, path);
        return DatabaseError(own != engineText
                                 ? own
                                 : QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2").arg(path, own),
                             code);
    };
    if (rc != SQLITE_OK) {
        // SQLite normally returns a handle even when the open fails. It carries the error details
        // and must still be closed; it is null only when memory ran out.
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        const DatabaseError e =
            refused(code, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close(db);
        throw e;
    }
    sqlite3_extended_result_codes(db, 1);
    // A lock held by another connection is waited for up to 5 seconds before SQLite reports busy.
    sqlite3_busy_timeout(db, 5000);
    // A file that is not a database shows itself at its first read.
    char* err = nullptr;
    // Foreign key enforcement is a setting of each connection, so it is made at every open. The
    // SELECT forces a read of the file, which sqlite3_open_v2 alone puts off.
    if (sqlite3_exec(db, "PRAGMA foreign_keys=ON; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, &err) !=
        SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db);
        // Built before the free and the close, which invalidate the texts it is made from.
        const DatabaseError e = refused(code, QString::fromUtf8(err ? err : sqlite3_errmsg(db)));
        sqlite3_free(err);
        sqlite3_close(db);
        throw e;
    }
    corvane::registerJetFunctions(db);
    // From here on the connection counts as open; each failure reported above leaves db_ null.
    db_ = db;
    owner_ = std::this_thread::get_id();
    fileName_ = path;
    transLevel_ = 0;
    immediate_ = false;
}

void TADOConnectionZV::Close()
{
    if (!db_)
        return;
    // A copy again, in case closing a dataset changes the list. Close does not clear the list
    // itself, so the destructor can still reach those left in it.
    const auto open = datasets_;
    for (corvane::SqlDataset* ds : open)
        ds->Close();
    // With statements still unfinalised, the v2 form defers freeing the handle until the last one
    // is gone, where sqlite3_close would refuse. A transaction still open is rolled back.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    fileName_.clear();
    transLevel_ = 0;
    immediate_ = false;
}

sqlite3* TADOConnectionZV::handle() const
{
    if (!db_)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados está fechada."), SQLITE_MISUSE);
    if (std::this_thread::get_id() != owner_)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados pertence a outra linha de execução; "
                                           "abra uma conexão própria nesta."),
                            SQLITE_MISUSE);
    return db_;
}

void TADOConnectionZV::attachDataset(corvane::SqlDataset* ds)
{
    // Registering twice has no effect, and detaching a dataset that is not listed changes nothing.
    if (std::find(datasets_.begin(), datasets_.end(), ds) == datasets_.end())
        datasets_.push_back(ds);
}

void TADOConnectionZV::detachDataset(corvane::SqlDataset* ds)
{
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), ds), datasets_.end());
}

void TADOConnectionZV::Compact()
{
    Open();
    // VACUUM cannot run inside a transaction.
    if (transLevel_ > 0)
        throw DatabaseError(QStringLiteral("Não é possível compactar o banco de dados durante uma transação."),
                            SQLITE_MISUSE);
    // Copied by value, because Close clears fileName_ and the path is needed afterwards.
    const QString original = fileName_;
    // In the same folder, so that the later rename stays within one file system.
    const QString copy = original + ".compactando";
    // A copy left by an interrupted run would make VACUUM INTO fail, as it refuses a file that has
    // content.
    QFile::remove(copy);
    try {
        // The path is bound as a value, so quotes in it need no escaping.
        corvane::SqliteStatement vacuum(handle(), QStringLiteral("VACUUM INTO ?1"));
        vacuum.bind(1, copy);
        vacuum.step();
        // The copy must be a sound database before it replaces the file.
        sqlite3* check = nullptr;
        if (sqlite3_open_v2(copy.toUtf8().constData(), &check, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(check);
            throw DatabaseError(QStringLiteral("A cópia compactada não pôde ser aberta."), SQLITE_CANTOPEN);
        }
        corvane::SqliteStatement integrity(check, QStringLiteral("PRAGMA integrity_check"));
        // A sound database gives a single row "ok"; otherwise the rows describe the problems.
        const bool sound = integrity.step() && integrity.text(0) == QLatin1String("ok");
        // The integrity statement is still alive here, so the v2 close is needed; the handle goes
        // when that statement is finalised at the end of the block.
        sqlite3_close_v2(check);
        if (!sound)
            throw DatabaseError(QStringLiteral("A cópia compactada está danificada."), SQLITE_CORRUPT);
        // The copy takes the file's permissions and is on the disk before it replaces the file.
        QFile::setPermissions(copy, QFile::permissions(original));
        if (corvane::syncToDisk(copy, false) != corvane::SyncResult::Ok)
            throw DatabaseError(QStringLiteral("Não foi possível gravar \"%1\" no disco.").arg(copy), SQLITE_IOERR);
    } catch (...) {
        // Up to this point the original was only read and its connection is still open, so
        // removing the copy is the whole clean-up.
        QFile::remove(copy);
        throw;
    }
    // The handle must go before the swap; kept open, it would still refer to the replaced file.
    Close();
    // rename() replaces the file in one step.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(original).constData()) != 0) {
        // errno is turned into text first, since the calls below may overwrite it.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(copy);
        openFile(original, false);
        throw DatabaseError(
            QStringLiteral("Não foi possível substituir \"%1\" pela cópia compactada: %2").arg(original, why),
            SQLITE_IOERR);
    }
    // The folder's new entry; should it not reach the disk, the old file is still whole there.
    corvane::syncToDisk(QFileInfo(original).absolutePath(), true);
    openFile(original, false);
}

void TADOConnectionZV::ExtractTables(QStringList& list, bool systemTables)
{
    Open();
    list.clear();
    corvane::SqliteStatement st(handle(),
                                QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"));
    while (st.step()) {
        const QString name = st.text(0);
        // The prefix "sqlite_" is reserved for SQLite's internal tables, such as sqlite_sequence.
        if (!systemTables && name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        list.append(name);
    }
}

// `pk` is the 1-based place in the key and 0 for other columns: PRIMARY KEY (b, a) gives B, A
// whatever the column order. An unknown table gives an empty list.
void TADOConnectionZV::ExtractTableKeys(const QString& tableName, QStringList& tableKeys)
{
    Open();
    tableKeys.clear();
    corvane::SqliteStatement st(handle(),
                                QStringLiteral("SELECT name, pk FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk"));
    st.bind(1, tableName);
    while (st.step())
        tableKeys.append(st.text(0).toUpper());
}

void TADOConnectionZV::ExtractTableColumns(const QString& tableName, QStringList& columns)
{
    Open();
    columns.clear();
    corvane::SqliteStatement st(handle(), QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"));
    st.bind(1, tableName);
    while (st.step())
        columns.append(st.text(0).toUpper());
}

int TADOConnectionZV::Execute(const QString& sql, const TParameters* params)
{
    // Unlike the schema queries, this does not open the connection; a closed one raises from
    // handle().
    return corvane::executeStatements(handle(), sql, params);
}

void TADOConnectionZV::ExecuteNative(const QString& sql)
{
    char* err = nullptr;
    // sqlite3_exec stops at the first failing statement, and no savepoint is added here: outside a
    // transaction, the statements before it stay in effect. handle() has done its checks by the
    // time db_ is used directly below.
    if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        const int primary = code & 0xff;
        const QString msg =
            primary == SQLITE_READONLY ? corvane::readOnlyDatabaseMessage()
            : primary == SQLITE_BUSY || primary == SQLITE_LOCKED
                ? corvane::busyDatabaseMessage(fileName_)
                : corvane::sqliteErrorText(db_, code, QString::fromUtf8(err ? err : sqlite3_errmsg(db_)),
                                           sql.toUtf8().constData());
        sqlite3_free(err);
        throw DatabaseError(msg, code);
    }
}

int TADOConnectionZV::BeginTrans()
{
    // The outermost transaction of a writable base takes the write lock at
    // once: the wait for a base another instance holds happens here, before
    // anything is read or written, and a snapshot read inside it can never
    // turn stale under the other instance's commit (which fails at once).
    const bool immediate = transLevel_ == 0 && sqlite3_get_autocommit(handle()) && !ReadOnly();
    if (immediate)
        ExecuteNative(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // The level is counted only after this succeeds, so a failure leaves transLevel_ as it
        // was.
        ExecuteNative(QStringLiteral("SAVEPOINT zv_trans_%1").arg(transLevel_ + 1));
    } catch (...) {
        if (immediate)
            endImmediate(false);
        throw;
    }
    // Nested calls compute false, and the "or" keeps them from clearing what the outermost call
    // set.
    immediate_ = immediate_ || immediate;
    return ++transLevel_;
}

void TADOConnectionZV::CommitTrans()
{
    if (transLevel_ <= 0)
        throw DatabaseError(QStringLiteral("Nenhuma transação ativa."), SQLITE_MISUSE);
    // Two nested levels end as RELEASE zv_trans_2, RELEASE zv_trans_1, COMMIT; the inner release
    // only merges its work into the outer level. If a release raises, the level stays counted.
    ExecuteNative(QStringLiteral("RELEASE zv_trans_%1").arg(transLevel_));
    --transLevel_;
    if (transLevel_ == 0 && immediate_)
        endImmediate(true);
}

void TADOConnectionZV::RollbackTrans()
{
    if (transLevel_ <= 0)
        throw DatabaseError(QStringLiteral("Nenhuma transação ativa."), SQLITE_MISUSE);
    // ROLLBACK TO alone would leave the savepoint on the stack, so it is released as well; both
    // "%1" receive the same level.
    ExecuteNative(QStringLiteral("ROLLBACK TO zv_trans_%1; RELEASE zv_trans_%1").arg(transLevel_));
    --transLevel_;
    // Nothing is left to write: the commit only lets the lock go (and, unlike
    // a rollback, leaves open reads alone).
    if (transLevel_ == 0 && immediate_)
        endImmediate(true);
}

void TADOConnectionZV::endImmediate(bool commit)
{
    immediate_ = false;
    // SQLite ends a transaction by itself on some errors; then there is nothing left to commit or
    // roll back.
    if (sqlite3_get_autocommit(db_))
        return;
    if (commit) {
        try {
            ExecuteNative(QStringLiteral("COMMIT"));
            return;
        } catch (...) {
            // A commit that cannot finish leaves nothing half-written.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

namespace corvane {

Savepoint::Savepoint(TADOConnectionZV& conn, const QString& name, Intent intent) : conn_(conn), name_(name)
{
    // Outside any transaction, a block that writes takes the write lock at
    // once: the busy wait then happens here, before anything is read, and a
    // reader's snapshot can never turn stale under another instance's commit
    // (which fails at once, without the wait).
    if (intent == Intent::Write && sqlite3_get_autocommit(conn_.handle())) {
        conn_.ExecuteNative(QStringLiteral("BEGIN IMMEDIATE"));
        immediate_ = true;
        return;
    }
    conn_.ExecuteNative("SAVEPOINT \"" + name_ + "\"");
}

Savepoint::~Savepoint()
{
    if (done_)
        return;
    // Errors are swallowed, as the destructor may be running while another exception unwinds the
    // stack. The connection must outlive this object.
    try {
        if (immediate_)
            conn_.ExecuteNative(QStringLiteral("ROLLBACK"));
        else
            conn_.ExecuteNative("ROLLBACK TO \"" + name_ + "\"; RELEASE \"" + name_ + "\"");
    } catch (...) {
    }
}

void Savepoint::release()
{
    conn_.ExecuteNative(immediate_ ? QStringLiteral("COMMIT") : "RELEASE \"" + name_ + "\"");
    // Set only after success: if the COMMIT or RELEASE raises, the destructor still rolls the
    // block back.
    done_ = true;
}

} // namespace corvane
