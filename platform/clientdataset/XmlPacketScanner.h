// The tags of an XML data packet, one at a time: start tags with their
// attributes, end tags, and the checks that make the text well-formed XML
// (names, quoting, references, nesting, one root). A start tag's attributes
// are checked for repeated names in one look-up each, so a row of N
// attributes costs the time of N, not of N².
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstring>
#include <vector>

namespace corvane::xmlpacket {

// Whether two names are the same text: a compare of their code units, the
// one test a row's every attribute takes.
inline bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), std::size_t(a.size()) * sizeof(QChar)) == 0;
}

struct XmlAttribute {
    QStringView name;
    // The value, references resolved and white space normalised: a view of
    // the text itself when it needed neither (most values), else of `decoded`.
    QStringView value() const { return plain ? text : QStringView(decoded); }

    QStringView text;
    QString decoded;
    bool plain = true;
};

class XmlPacketScanner {
public:
    enum class Token { Start, End, Done };

    explicit XmlPacketScanner(const QString& text);

    // The next tag; a self-closing tag gives Start then End. Throws
    // XmlSyntaxError where the text is not well-formed.
    Token next();

    // The tag just read, and a start tag's attributes.
    QStringView name() const { return name_; }
    const std::vector<XmlAttribute>& attributes() const { return attributes_; }
    // The value of attribute `attribute` of the start tag just read (empty
    // when absent), and whether it is present.
    QString value(QLatin1String attribute) const;
    bool has(QLatin1String attribute) const;

    // The position of the tag just read (1-based), and the offset in the
    // text where reading goes on.
    int line() const;
    qsizetype position() const { return pos_; }

    // Skips the content of the start tag just read up to its end tag.
    void skipElement();

private:
    [[noreturn]] void fail(const QString& why) const;
    bool startsWith(QLatin1String s) const;
    void skipPast(QLatin1String end, const char* what);
    void skipSpace();
    QStringView readName();
    void readValue(XmlAttribute& a);
    void skipText();
    void skipMarkup();

    const QString& text_;
    qsizetype pos_ = 0;
    qsizetype tagPos_ = 0;
    QStringView name_;
    std::vector<XmlAttribute> attributes_;
    // Refuses a name given twice in the tag just read: each name with the
    // number of the last tag checked that held it (kept across tags, so a
    // row's names are looked up, not inserted into a table rebuilt for
    // every row), and the names of that tag in order.
    void checkRepeatedNames();
    QHash<QStringView, int> seen_;
    int tag_ = 0;
    std::vector<QStringView> checkedNames_;
    // The attribute `name` of the tag just read, or null.
    const XmlAttribute* find(QStringView name) const;
    std::vector<QStringView> open_;
    bool rootDone_ = false;
    bool pendingEnd_ = false;
};

// Where the text is not well-formed: what is wrong, and its line and column.
struct XmlSyntaxError {
    QString why;
    int line;
    int column;
};

} // namespace corvane::xmlpacket
