// Field types, field definitions, file formats and the error of the client
// dataset (the in-memory table behind result and station files).
#pragma once

#include <QString>

#include <stdexcept>

namespace corvane {

enum class FieldType {
    Double,   // 8-byte float
    SmallInt, // 16-bit integer
    Integer,  // 32-bit integer
    String,   // at most `size` characters
    DateTime, // days since 1899-12-30 00:00 (fraction = time of day)
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Double;
    int size = 0; // characters of a String field; 0 for the other types
};

// How a dataset is stored on disk. NetCdf is the normal result file; an XML
// data packet is the text format some exchange files use.
enum class DataFormat {
    NetCdf,
    XmlPacket,
};

// Every failure of the dataset (bad file, unknown field, wrong state, ...).
// The text is the user's message, in UTF-8.
class ClientDataSetError : public std::runtime_error {
public:
    explicit ClientDataSetError(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

const char* fieldTypeName(FieldType type);

} // namespace corvane
