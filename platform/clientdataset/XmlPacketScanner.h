// The tags of an XML data packet, one at a time: start tags with their
// attributes, end tags, and the checks that make the text well-formed XML
// (names, quoting, references, nesting, one root). A start tag's attributes
// are checked for repeated names in one look-up each, so a row of N
// attributes costs the time of N, not of N².
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

namespace corvane::xmlpacket {

struct XmlAttribute {
    QStringView name;
    QString value; // references resolved, white space normalised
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

    // The position of the tag just read (1-based).
    int line() const;

    // Skips the content of the start tag just read up to its end tag.
    void skipElement();

private:
    [[noreturn]] void fail(const QString& why) const;
    bool startsWith(QLatin1String s) const;
    void skipPast(QLatin1String end, const char* what);
    void skipSpace();
    QStringView readName();
    QString readValue();
    void skipText();
    void skipMarkup();

    const QString& text_;
    qsizetype pos_ = 0;
    qsizetype tagPos_ = 0;
    QStringView name_;
    std::vector<XmlAttribute> attributes_;
    QHash<QStringView, int> seen_;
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
