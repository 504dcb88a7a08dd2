// Errors raised by the database layer.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace corvane {

// An error of the database engine: the engine's own message and its extended
// result code, so callers can tell a key violation from a missing table.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& message, int extendedCode = 0)
        : std::runtime_error(message.toStdString()), code_(extendedCode)
    {
    }
    int extendedCode() const { return code_; }
    int primaryCode() const { return code_ & 0xff; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    int code_;
};

// An error of the program's own rules (a missing parameter, a bad state).
class ComponentError : public std::runtime_error {
public:
    explicit ComponentError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A silent stop: an event handler cancels the operation without a message.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The text of a write refused because the base is open read-only.
inline QString readOnlyDatabaseMessage()
{
    return QString::fromUtf8("A base de dados está aberta somente para leitura; as alterações não podem ser gravadas.");
}

// True for a write the database refused because the base is read-only
// (a protected file, or a base the user chose to open read-only).
inline bool isReadOnlyDatabaseError(const std::exception& e)
{
    const auto* d = dynamic_cast<const DatabaseError*>(&e);
    return d && d->primaryCode() == 8; // SQLITE_READONLY
}

// The text of a read or write that waited its bounded time for a base another
// program (or another instance of this one) holds, and gave up.
inline QString busyDatabaseMessage(const QString& path)
{
    return QString::fromUtf8(
               "A base de dados %1 está ocupada por outro programa ou por outra instância do Corvane. "
               "A operação foi cancelada sem alterar a base; tente novamente.")
        .arg(path);
}

// True for an operation the database refused because another connection held
// the base past the wait.
inline bool isBusyDatabaseError(const std::exception& e)
{
    const auto* d = dynamic_cast<const DatabaseError*>(&e);
    return d && (d->primaryCode() == 5 || d->primaryCode() == 6); // SQLITE_BUSY, SQLITE_LOCKED
}

// What an import says about a failure: a base another instance holds, or a
// read-only base, in their own words (the file is not at fault); otherwise
// the import's own text, such as its format message.
inline QString importFailureText(const std::exception& e, const QString& importText)
{
    return isBusyDatabaseError(e) || isReadOnlyDatabaseError(e) ? QString::fromUtf8(e.what()) : importText;
}

} // namespace corvane
