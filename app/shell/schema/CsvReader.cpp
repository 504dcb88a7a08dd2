#include "CsvReader.h"

#include "SchemaError.h"

#include <QSet>
#include <QStringDecoder>

namespace corvane::schema {

namespace {

[[noreturn]] void fail(const QString& source, int line, const QString& what)
{
    throw SchemaError(QStringLiteral("%1, linha %2: %3").arg(source).arg(line).arg(what));
}

} // namespace

CsvTable readCsv(const QByteArray& bytes, const QString& source)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw SchemaError(QStringLiteral("%1: o texto não é UTF-8 válido").arg(source));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    std::vector<std::pair<int, CsvRecord>> records; // with the line each starts on
    CsvRecord record;
    QString field;
    bool quoted = false;   // the current field began with a quote
    bool inQuotes = false; // inside the quotes of the current field
    bool fieldStarted = false;
    int line = 1;
    int recordLine = 1;

    auto endField = [&]() {
        if (quoted)
            record.emplace_back(field);
        else if (field.isEmpty())
            record.emplace_back(std::nullopt);
        else
            record.emplace_back(field);
        field.clear();
        quoted = false;
        fieldStarted = false;
    };
    auto endRecord = [&]() {
        // A line with nothing on it is no record.
        const bool blank = record.empty() && !quoted && field.isEmpty();
        if (!blank) {
            endField();
            records.emplace_back(recordLine, std::move(record));
        }
        record = CsvRecord();
        field.clear();
        quoted = false;
        fieldStarted = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                    // Only a separator or a line end may follow a closing quote.
                    if (i + 1 < n) {
                        const QChar next = text.at(i + 1);
                        const bool crlf = next == u'\r' && i + 2 < n && text.at(i + 2) == u'\n';
                        if (next != u',' && next != u'\n' && !crlf)
                            fail(source, line, QStringLiteral("texto depois das aspas de fechamento"));
                    }
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            if (fieldStarted)
                fail(source, line, QStringLiteral("aspas dentro de um campo sem aspas"));
            quoted = true;
            inQuotes = true;
            fieldStarted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
            // CR LF: the LF ends the record.
        } else if (c == u'\n') {
            endRecord();
            ++line;
            recordLine = line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (inQuotes)
        fail(source, recordLine, QStringLiteral("campo entre aspas sem aspas de fechamento"));
    endRecord();

    CsvTable table;
    if (records.empty())
        throw SchemaError(QStringLiteral("%1: falta a linha com os nomes das colunas").arg(source));
    QSet<QString> seen;
    for (const CsvField& name : records.front().second) {
        if (!name || name->trimmed().isEmpty())
            fail(source, 1, QStringLiteral("nome de coluna vazio"));
        if (seen.contains(name->toUpper()))
            fail(source, 1, QStringLiteral("coluna repetida: %1").arg(*name));
        seen.insert(name->toUpper());
        table.header << *name;
    }
    for (size_t r = 1; r < records.size(); ++r) {
        auto& [startLine, fields] = records[r];
        if (fields.size() != size_t(table.header.size()))
            fail(source, startLine,
                 QStringLiteral("%1 campos, mas o cabeçalho tem %2").arg(fields.size()).arg(table.header.size()));
        table.records.push_back(std::move(fields));
    }
    return table;
}

} // namespace corvane::schema
