// Reader of the reference-row files: UTF-8, RFC 4180, first line the column names.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvane::schema {

// One field: std::nullopt for an unquoted empty field (SQL NULL); a quoted
// empty field ("") is the empty string.
using CsvField = std::optional<QString>;
using CsvRecord = std::vector<CsvField>;

struct CsvTable {
    QStringList header;
    std::vector<CsvRecord> records; // every record has header.size() fields
};

// Splits the whole text into records. Accepts LF and CR LF line ends, a UTF-8
// byte-order mark, a missing line end after the last record; quoted fields may
// hold commas, doubled quotes and line breaks. Throws SchemaError naming
// `source` and the line for a quote inside an unquoted field, text after a
// closing quote, an unterminated quoted field, invalid UTF-8, a record whose
// field count differs from the header's, or an empty or duplicated column name.
CsvTable readCsv(const QByteArray& bytes, const QString& source);

} // namespace corvane::schema
