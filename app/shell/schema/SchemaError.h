// Errors of the declared schema, the template build and the base upgrade.
#pragma once

#include <QString>
#include <stdexcept>

namespace corvane::schema {

// A failure with the text the user or the log sees; sqliteCode is the extended
// result code when the database engine raised it, 0 otherwise.
class SchemaError : public std::runtime_error {
public:
    explicit SchemaError(const QString& message, int sqliteCode = 0)
        : std::runtime_error(message.toStdString()), code_(sqliteCode)
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
    int sqliteCode() const { return code_; }

private:
    int code_;
};

} // namespace corvane::schema
