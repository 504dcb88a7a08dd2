/*
 * Reads and writes a table as an XML data packet. Reading goes from bytes to text, then through a
 * scanner whose tokens parse turns first into columns and then into rows; writing builds all the
 * bytes in memory, puts them in a temporary file and renames it. Fields must come before rows,
 * because a row's attributes are matched to columns by the names the fields declared. The two
 * directions depend on each other: the field types, the date form and the omission of empty values
 * on writing are what the reading side expects.
 */
#include "XmlPacket.h"

#include "DateTimeDays.h"
#include "PartialFile.h"
#include "Windows1252.h"
#include "XmlPacketScanner.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>

namespace corvane::xmlpacket {

namespace {

[[noreturn]] void failRead(const QString& path, const QString& why)
{
    throw ClientDataSetError(QStringLiteral("O arquivo %1 não é um pacote de dados XML válido: %2").arg(path, why));
}

QString decode(QByteArray bytes)
{
    // A byte-order mark settles the encoding: the declaration is then not looked at, and there is
    // no fallback to Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    static const QRegularExpression declared(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    // The declaration has to be read before the encoding is known. Latin-1 maps every byte to one
    // character, so the match cannot fail on bytes further along, and only the first 200 are
    // looked at.
    const QRegularExpressionMatch m = declared.match(QString::fromLatin1(bytes.left(200)));
    const QString encoding = m.hasMatch() ? m.captured(1).toLower() : QString();
    // ISO-8859-1 is read as Windows-1252 too; the two differ only in bytes 0x80-0x9F. Any other
    // declared name, or none, leads to the UTF-8 attempt with its fallback.
    const bool singleByte = encoding == QLatin1String("iso-8859-1") || encoding == QLatin1String("windows-1252") ||
                            encoding == QLatin1String("latin1") || encoding == QLatin1String("cp1252");
    return singleByte ? fromWindows1252(bytes) : fromUtf8OrWindows1252(bytes);
}

// Surrounding blanks are allowed, but the rest must be one whole number that fits 64 bits.
// Narrower ranges are the caller's to check.
bool parseInt(QStringView text, long long* out)
{
    bool ok = false;
    *out = text.trimmed().toLongLong(&ok);
    return ok;
}

// "20240131T13:45:00000", "20240131T13:45:00", "20240131" or a plain day number.
bool parseDateTime(QStringView text, double* out)
{
    const QString t = text.trimmed().toString();
    // Tried before the plain number, so "20240131" is 31 January 2024 and not a count of days. The
    // up to three digits after the seconds have no separator: in "13:45:07250" the seconds are 07
    // and the milliseconds 250.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(?:T(\\d{1,2}):(\\d{2}):(\\d{2})(\\d{0,3}))?$"));
    const QRegularExpressionMatch m = form.match(t);
    if (!m.hasMatch()) {
        bool ok = false;
        *out = t.toDouble(&ok);
        return ok;
    }
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    QTime time(0, 0);
    if (m.hasCaptured(4) && !m.captured(4).isEmpty()) {
        const QString ms = m.captured(7);
        // Missing digits are filled on the right, as in a decimal fraction: "5" is 500 ms, "25" is
        // 250 ms.
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     ms.isEmpty() ? 0 : ms.leftJustified(3, QLatin1Char('0')).toInt());
    }
    // The pattern checks only digits, so 20240230 or an hour of 24 gets this far and is refused
    // here.
    if (!date.isValid() || !time.isValid())
        return false;
    *out = daysFromDateTime(QDateTime(date, time, Qt::UTC));
    return true;
}

// Builds a column definition from the attributes of the scanner's current FIELD element, so it
// must run before the scanner moves on. It refuses what it cannot represent instead of choosing a
// nearby type.
FieldDef fieldFromXml(const XmlPacketScanner& a, const QString& path)
{
    FieldDef def;
    // fieldname wins because serialize puts the real name there when that name cannot serve as an
    // attribute name; attrname is then just the label used in the rows.
    def.name =
        a.has(QLatin1String("fieldname")) ? a.value(QLatin1String("fieldname")) : a.value(QLatin1String("attrname"));
    if (def.name.isEmpty())
        failRead(path, QStringLiteral("campo sem nome"));
    // Lower-cased before the comparisons, so the "dateTime" that serialize writes matches
    // "datetime" below.
    const QString type = a.value(QLatin1String("fieldtype")).toLower();
    const int width = a.value(QLatin1String("WIDTH")).toInt();
    // Each integer type goes to a column that holds its full range: ui1 (up to 255) fits 16 bits,
    // while ui2 (up to 65535) needs 32.
    if (type == QLatin1String("r8") || type == QLatin1String("r4") || type == QLatin1String("fixed"))
        def.type = FieldType::Double;
    else if (type == QLatin1String("i2") || type == QLatin1String("i1") || type == QLatin1String("ui1"))
        def.type = FieldType::SmallInt;
    else if (type == QLatin1String("i4") || type == QLatin1String("ui2"))
        def.type = FieldType::Integer;
    else if (type == QLatin1String("string") || type == QLatin1String("string.uni")) {
        def.type = FieldType::String;
        // The width of string.uni counts two for each character: WIDTH 40 gives a size of 20, and
        // WIDTH 1 gives 0, refused below. A missing or unreadable WIDTH is also 0.
        def.size = type == QLatin1String("string") ? width : width / 2;
        if (def.size <= 0)
            failRead(path, QStringLiteral("o campo %1 não tem largura").arg(def.name));
        if (def.size > kMaxStringSize)
            failRead(path, QStringLiteral("o campo %1 tem a largura %2, grande demais").arg(def.name).arg(def.size));
    } else if (type == QLatin1String("datetime") || type == QLatin1String("date"))
        def.type = FieldType::DateTime;
    else
        failRead(path, QStringLiteral("o campo %1 tem o tipo \"%2\", não suportado").arg(def.name, type));
    return def;
}

// Stores one attribute's text in the cell (c, row). The cell must exist already, as parse sees to
// by resizing first. For numbers and dates a blank text returns early and leaves the cell as
// resize made it.
void setFromXml(CdsColumn& c, std::size_t row, QStringView text, const QString& path)
{
    const FieldDef& def = c.def;
    // failRead throws, so nothing after a call to bad() runs and the narrowing casts below only
    // see values in range. The row is reported counting from 1.
    auto bad = [&] {
        failRead(
            path,
            QStringLiteral("valor \"%1\" inválido no campo %2 (linha %3)").arg(text.toString(), def.name).arg(row + 1));
    };
    switch (def.type) {
    case FieldType::Double: {
        if (text.trimmed().isEmpty())
            return;
        bool ok = false;
        c.doubles[row] = text.trimmed().toDouble(&ok);
        // The second attempt needs exactly one comma and no point: "1,5" becomes 1.5, while
        // "1.234,5" is refused because the role of each mark would be a guess.
        if (!ok && text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'))) {
            // A packet written with a decimal comma.
            c.doubles[row] = text.trimmed().toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        }
        if (!ok)
            bad();
        break;
    }
    case FieldType::DateTime:
        if (text.trimmed().isEmpty())
            return;
        if (!parseDateTime(text, &c.doubles[row]))
            bad();
        break;
    case FieldType::SmallInt: {
        if (text.trimmed().isEmpty())
            return;
        long long v = 0;
        // The value is parsed in 64 bits and then compared, so 40000 in a 16-bit column is an
        // error and does not wrap to a negative number.
        if (!parseInt(text, &v) || v < std::numeric_limits<std::int16_t>::min() ||
            v > std::numeric_limits<std::int16_t>::max())
            bad();
        c.shorts[row] = static_cast<std::int16_t>(v);
        break;
    }
    case FieldType::Integer: {
        if (text.trimmed().isEmpty())
            return;
        long long v = 0;
        if (!parseInt(text, &v) || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            bad();
        c.ints[row] = static_cast<std::int32_t>(v);
        break;
    }
    case FieldType::String:
        // No early return and no trimming here: blanks in a text are data, and an empty text is
        // stored like any other.
        c.strings[row] = toStoredString(text.toString(), def.size);
        break;
    }
}

// Narrower than XML itself, which also allows letters beyond ASCII. A name with an accent, a space
// or a leading "@" or digit fails, and serialize then gives the column a substitute label.
bool isXmlName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.\\-]*$"));
    return form.match(name).hasMatch();
}

// Works byte by byte on UTF-8: the characters replaced are all ASCII and cannot occur inside a
// multi-byte sequence.
void appendEscaped(QByteArray& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // Line breaks and tabs go out as character references because an XML parser turns literal
        // ones inside an attribute value into spaces.
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += "&#9;";
            break;
        default:
            out += c;
        }
    }
}

void appendDouble(QByteArray& out, double v)
{
    // to_chars writes the shortest text that reads back as the same double, with a point whatever
    // the locale. That takes at most 24 characters, and no NUL is added, hence the length from
    // r.ptr.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, r.ptr - buffer);
}

QByteArray dateTimeText(double days)
{
    const QDateTime dt = dateTimeFromDays(days);
    if (!dt.isValid()) {
        // No calendar date (outside years 1 to 9999): kept as its day
        // number, which the reader takes as well.
        QByteArray number;
        appendDouble(number, days);
        return number;
    }
    // The milliseconds follow the seconds with no separator, the form parseDateTime matches: 13:45
    // on 31 January 2024 is "20240131T13:45:00000".
    return dt.toString(QStringLiteral("yyyyMMdd'T'HH:mm:sszzz")).toLatin1();
}

} // namespace

// One pass over the tokens, steered by three flags: packet is set by the root element, inFields
// and inRows while inside FIELDS and ROWDATA. The path serves only the error messages.
CdsTable parse(const QByteArray& bytes, const QString& path)
{
    CdsTable table;
    const QString text = decode(bytes);
    XmlPacketScanner xml(text);
    bool packet = false, inFields = false, inRows = false;
    // The fields by name (case ignored) and the columns of each attribute
    // name: a name is found in one look-up, not by a walk over the fields.
    QHash<QString, int> byName;
    QHash<QStringView, std::vector<std::size_t>> byAttrName;
    // Adding at the end of a deque does not move its elements, so the views held as keys stay
    // valid while fields are added.
    std::deque<QString> attrNames; // the texts the keys of byAttrName view
    // Each column's attribute name, and the column each place of the row
    // before held: the rows of a packet repeat their order, so a name is
    // most often told by one compare, with no look-up at all.
    std::vector<QStringView> attrOfColumn;
    std::vector<std::size_t> predicted;
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    try {
        for (XmlPacketScanner::Token token = xml.next(); token != XmlPacketScanner::Token::Done; token = xml.next()) {
            if (token == XmlPacketScanner::Token::Start) {
                const QStringView name = xml.name();
                if (!packet) {
                    if (name != QLatin1String("DATAPACKET"))
                        failRead(path, QStringLiteral("o elemento raiz não é DATAPACKET"));
                    packet = true;
                } else if (name == QLatin1String("FIELDS")) {
                    inFields = true;
                } else if (inFields && name == QLatin1String("FIELD")) {
                    const FieldDef def = fieldFromXml(xml, path);
                    // Every row holds a value of every field: a field declared
                    // after rows would have none in them.
                    if (table.rows > 0)
                        failRead(path, QStringLiteral("campo %1 declarado depois das linhas de dados (linha %2)")
                                           .arg(def.name)
                                           .arg(xml.line()));
                    // Field names are unique ignoring case, so "Total" and "TOTAL" clash, while
                    // the attribute names below are looked up exactly as written.
                    const QString folded = def.name.toCaseFolded();
                    if (byName.contains(folded))
                        failRead(path, QStringLiteral("campo %1 repetido").arg(def.name));
                    byName.insert(folded, static_cast<int>(table.columns.size()));
                    QString attrName = xml.value(QLatin1String("attrname"));
                    if (attrName.isEmpty())
                        attrName = def.name;
                    auto columns = byAttrName.find(QStringView(attrName));
                    if (columns == byAttrName.end()) {
                        attrNames.push_back(attrName);
                        // The key views the text kept in attrNames and not the local attrName,
                        // which ends with this block. attrOfColumn takes its view from that key
                        // for the same reason.
                        columns = byAttrName.insert(QStringView(attrNames.back()), {});
                    }
                    // Both maps take the column's index from the current size, so they must be
                    // filled before the column itself is added. attrOfColumn grows in step with
                    // table.columns.
                    columns->push_back(table.columns.size());
                    attrOfColumn.push_back(columns.key());
                    table.columns.emplace_back(def);
                    xml.skipElement();
                } else if (name == QLatin1String("ROWDATA")) {
                    inRows = true;
                    // Room for the rows that follow, each column once, when
                    // the text could hold a value of every column in each
                    // (8 characters a value at the least): a text is no way
                    // to size more memory than its own values take.
                    const qsizetype rows = QStringView(text).mid(xml.position()).count(u"<ROW");
                    // With 80000 characters and 10 columns, up to 80000 / 8 / 10 = 1000 rows are
                    // reserved for. A higher count reserves nothing and the columns grow as values
                    // arrive. The test for no columns comes first to avoid a division by zero.
                    if (!table.columns.empty() && rows > 0 &&
                        std::size_t(rows) <= std::size_t(text.size()) / 8 / table.columns.size())
                        for (CdsColumn& c : table.columns)
                            c.reserve(std::size_t(rows));
                } else if (inRows && name == QLatin1String("ROW")) {
                    const std::size_t row = table.rows++;
                    // A column holds its rows up to the last value set; every
                    // column is padded with empty values at the end.
                    const auto set = [&](std::size_t i, const XmlAttribute& a) {
                        CdsColumn& c = table.columns[i];
                        // A column may have missed earlier rows: if its last value was in row 2
                        // and this is row 5, it grows from 3 to 6 cells at once.
                        if (c.size() <= row)
                            c.resize(row + 1);
                        setFromXml(c, row, a.value(), path);
                    };
                    // A reference to the scanner's own list, so the scanner must not advance until
                    // the loop is done; skipElement comes after it.
                    const std::vector<XmlAttribute>& attributes = xml.attributes();
                    if (predicted.size() < attributes.size())
                        predicted.resize(attributes.size(), none);
                    for (std::size_t k = 0; k < attributes.size(); ++k) {
                        const XmlAttribute& a = attributes[k];
                        // The name is compared every time, so a wrong prediction costs a look-up
                        // and cannot misplace a value. After a row "A B C", a row "A C" misses at
                        // the second place, looks up C and predicts it there for the next row.
                        // Predictions cannot go stale, since no field is accepted once a row
                        // exists.
                        if (predicted[k] != none && sameName(attrOfColumn[predicted[k]], a.name)) {
                            set(predicted[k], a);
                            continue;
                        }
                        predicted[k] = none;
                        const auto columns = byAttrName.constFind(a.name);
                        // An attribute that no field declared is ignored, not an error.
                        if (columns == byAttrName.cend())
                            continue;
                        // Fields with different names may share an attribute name. Its value then
                        // goes to each of those columns, and the place stays unpredicted because a
                        // prediction holds just one.
                        if (columns->size() == 1)
                            predicted[k] = columns->front();
                        for (std::size_t i : *columns)
                            set(i, a);
                    }
                    xml.skipElement();
                } else if (name != QLatin1String("METADATA") && name != QLatin1String("PARAMS")) {
                    // Unknown elements are passed over whole. METADATA and PARAMS are not, as
                    // FIELDS lies inside METADATA and has to be met by this loop.
                    xml.skipElement();
                }
            } else {
                if (xml.name() == QLatin1String("FIELDS"))
                    inFields = false;
                else if (xml.name() == QLatin1String("ROWDATA"))
                    inRows = false;
            }
        }
    } catch (const XmlSyntaxError& e) {
        // Turns the scanner's syntax error into the error type callers expect, with the file and
        // the position; the errors failRead throws inside the loop are not of this type and pass
        // through.
        failRead(path, QStringLiteral("%1 (linha %2, coluna %3)").arg(e.why).arg(e.line).arg(e.column));
    }
    if (!packet)
        failRead(path, QStringLiteral("sem o elemento DATAPACKET"));
    // Columns end at their last value set, and code that walks the table, such as serialize,
    // indexes each of them up to table.rows.
    for (CdsColumn& c : table.columns)
        c.resize(table.rows);
    return table;
}

CdsTable read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw ClientDataSetError(QStringLiteral("O arquivo %1 não foi encontrado.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ClientDataSetError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    return parse(file.readAll(), path);
}

// Builds the whole packet in memory in the order parse needs: the fields first, then one ROW for
// each row.
QByteArray serialize(const CdsTable& table)
{
    // No encoding is declared, so decode tries UTF-8 first, which is what toUtf8 and toStdString
    // produce.
    QByteArray out = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    std::vector<QByteArray> attrNames;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const FieldDef& def = table.columns[i].def;
        const bool plain = isXmlName(def.name);
        attrNames.push_back(plain ? def.name.toUtf8() : QByteArray("F") + QByteArray::number(qulonglong(i + 1)));
        out += "<FIELD attrname=\"" + attrNames.back() + '"';
        // The real name travels in fieldname, escaped, and fieldFromXml prefers it over the
        // substitute label.
        if (!plain) {
            out += " fieldname=\"";
            appendEscaped(out, def.name.toStdString());
            out += '"';
        }
        switch (def.type) {
        case FieldType::Double:
            out += " fieldtype=\"r8\"";
            break;
        case FieldType::SmallInt:
            out += " fieldtype=\"i2\"";
            break;
        case FieldType::Integer:
            out += " fieldtype=\"i4\"";
            break;
        case FieldType::DateTime:
            out += " fieldtype=\"dateTime\"";
            break;
        case FieldType::String:
            // Written as "string", whose WIDTH is read back as it stands; "string.uni" would be
            // halved.
            out += " fieldtype=\"string\" WIDTH=\"" + QByteArray::number(def.size) + '"';
            break;
        }
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>\n";
    for (std::size_t r = 0; r < table.rows; ++r) {
        out += "<ROW";
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const CdsColumn& c = table.columns[i];
            // An empty value is told by leaving its attribute out; parse pads the cell when
            // reading.
            if (c.isNull(r))
                continue;
            out += ' ' + attrNames[i] + "=\"";
            switch (c.def.type) {
            case FieldType::Double:
                appendDouble(out, c.doubles[r]);
                break;
            case FieldType::DateTime:
                out += dateTimeText(c.doubles[r]);
                break;
            case FieldType::SmallInt:
                out += QByteArray::number(c.shorts[r]);
                break;
            case FieldType::Integer:
                out += QByteArray::number(c.ints[r]);
                break;
            case FieldType::String:
                appendEscaped(out, c.strings[r]);
                break;
            }
            out += '"';
        }
        out += "/>\n";
    }
    out += "</ROWDATA></DATAPACKET>\n";
    return out;
}

void write(const QString& path, const CdsTable& table)
{
    const QString temp = partialFileName(path);
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ClientDataSetError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = serialize(table);
    // Writes are buffered, so a full disk may show only at the flush; both results count.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // Taken before close(), which resets the file's error.
    const QString why = file.errorString();
    file.close();
    if (!written) {
        QFile::remove(temp);
        throw ClientDataSetError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, why));
    }
    // Renamed only once written in full and closed; a failure here removes the temporary and
    // throws.
    commitPartialFile(temp, path);
}

} // namespace corvane::xmlpacket
