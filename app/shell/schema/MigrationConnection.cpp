#include "MigrationConnection.h"

namespace corvane::schema {

SqliteMigrationConnection::SqliteMigrationConnection(const QString& file) : db_(file, SqliteDatabase::Mode::ReadWrite)
{
    // The working file is a private copy: no other reader, and an interrupted
    // run throws it away, so it needs no durable journal; the in-memory
    // journal still undoes a failing statement alone.
    db_.execute(QStringLiteral("PRAGMA foreign_keys=OFF; PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF"));
}

bool SqliteMigrationConnection::compact()
{
    try {
        db_.execute(QStringLiteral("VACUUM"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace corvane::schema
