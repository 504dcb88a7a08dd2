/*
 * Reads XML text with one offset that moves forward, handing out a tag per call of next() and
 * ending with an exception at the first error. The stack of open element names pairs each end tag
 * with its start and tells text inside the root from text outside it. Names, and values that
 * needed no decoding, are views into the caller's string, which must outlive the scanner
 * unchanged. Text between tags is passed over, so callers see only tags and attributes.
 */
#include "XmlPacketScanner.h"

namespace corvane::xmlpacket {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isNameStart(QChar c)
{
    // Everything from U+0080 up is accepted, including both halves of a surrogate pair, since the
    // test sees one UTF-16 unit at a time.
    return c.isLetter() || c == u'_' || c == u':' || c.unicode() >= 0x80;
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == u'-' || c == u'.';
}

} // namespace

XmlPacketScanner::XmlPacketScanner(const QString& text) : text_(text)
{
}

void XmlPacketScanner::fail(const QString& why) const
{
    int line = 1, column = 1;
    for (qsizetype i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == u'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw XmlSyntaxError{why, line, column};
}

int XmlPacketScanner::line() const
{
    // Counted from the start of the text up to the tag's '<', so a call costs the length read so
    // far; calling it for every row would make reading quadratic.
    int line = 1;
    for (qsizetype i = 0; i < tagPos_ && i < text_.size(); ++i)
        if (text_[i] == u'\n')
            ++line;
    return line;
}

bool XmlPacketScanner::startsWith(QLatin1String s) const
{
    return QStringView(text_).mid(pos_).startsWith(s);
}

void XmlPacketScanner::skipPast(QLatin1String end, const char* what)
{
    const qsizetype at = text_.indexOf(end, pos_);
    if (at < 0)
        fail(QStringLiteral("%1 sem fim").arg(QLatin1String(what)));
    pos_ = at + end.size();
}

void XmlPacketScanner::skipSpace()
{
    while (pos_ < text_.size() && isSpace(text_[pos_]))
        ++pos_;
}

QStringView XmlPacketScanner::readName()
{
    const qsizetype start = pos_;
    if (pos_ >= text_.size() || !isNameStart(text_[pos_]))
        fail(QStringLiteral("nome esperado"));
    while (pos_ < text_.size() && isNameChar(text_[pos_]))
        ++pos_;
    return QStringView(text_).mid(start, pos_ - start);
}

void XmlPacketScanner::readValue(XmlAttribute& a)
{
    if (pos_ >= text_.size() || (text_[pos_] != u'"' && text_[pos_] != u'\''))
        fail(QStringLiteral("valor de atributo sem aspas"));
    const QChar quote = text_[pos_++];
    // A value without references or white space is taken as it stands.
    const qsizetype close = text_.indexOf(quote, pos_);
    // With no closing quote at all, the loop further down runs to the end of the text and reports
    // it.
    if (close >= 0) {
        const QStringView plain = QStringView(text_).mid(pos_, close - pos_);
        bool simple = true;
        for (QChar c : plain)
            if (c == u'&' || c == u'<' || isSpace(c)) {
                simple = false;
                break;
            }
        if (simple) {
            pos_ = close + 1;
            a.text = plain;
            a.plain = true;
            return;
        }
    }
    a.plain = false;
    QString& value = a.decoded;
    while (true) {
        if (pos_ >= text_.size())
            fail(QStringLiteral("valor de atributo sem fim"));
        const QChar c = text_[pos_];
        if (c == quote) {
            ++pos_;
            return;
        }
        if (c == u'<')
            fail(QStringLiteral("'<' num valor de atributo"));
        if (c != u'&') {
            // A literal tab or line break becomes a space, while one written as a reference, such
            // as &#10;, is appended further down and stays a line break.
            value += isSpace(c) ? QChar(u' ') : c;
            ++pos_;
            continue;
        }
        const qsizetype end = text_.indexOf(u';', pos_);
        // The limit keeps a stray '&' from pairing with a distant ';'. The highest code point
        // still fits: in &#x10FFFF; the ';' is 9 units after the '&'.
        if (end < 0 || end - pos_ > 12)
            fail(QStringLiteral("referência sem ';'"));
        const QStringView ref = QStringView(text_).mid(pos_ + 1, end - pos_ - 1);
        if (ref == u"amp")
            value += u'&';
        else if (ref == u"lt")
            value += u'<';
        else if (ref == u"gt")
            value += u'>';
        else if (ref == u"quot")
            value += u'"';
        else if (ref == u"apos")
            value += u'\'';
        else if (ref.startsWith(u'#')) {
            bool ok = false;
            const uint code = ref.startsWith(u"#x") ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
            // Zero, surrogates and values past U+10FFFF are refused. For &#x41; the digits after
            // "#x" give 65, 'A'; a code above U+FFFF is appended as two units.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
                fail(QStringLiteral("referência de caractere inválida"));
            const char32_t c32 = code;
            value += QString::fromUcs4(&c32, 1);
        } else {
            fail(QStringLiteral("entidade %1 não declarada").arg(ref.toString()));
        }
        pos_ = end + 1;
    }
}

// CDATA is accepted only inside an element, and its content is dropped. As DOCTYPE is refused, no
// entity can be declared, so readValue needs just the five predefined names.
void XmlPacketScanner::skipMarkup()
{
    // At "<?", "<!--", "<![CDATA[" or "<!DOCTYPE".
    if (startsWith(QLatin1String("<?")))
        skipPast(QLatin1String("?>"), "instrução de processamento");
    else if (startsWith(QLatin1String("<!--")))
        skipPast(QLatin1String("-->"), "comentário");
    else if (startsWith(QLatin1String("<![CDATA[")) && !open_.empty())
        skipPast(QLatin1String("]]>"), "seção CDATA");
    else if (startsWith(QLatin1String("<!DOCTYPE")) && open_.empty() && !rootDone_)
        fail(QStringLiteral("declaração DOCTYPE não suportada"));
    else
        fail(QStringLiteral("marcação inválida"));
}

void XmlPacketScanner::skipText()
{
    while (pos_ < text_.size() && text_[pos_] != u'<') {
        if (open_.empty() && !isSpace(text_[pos_]))
            fail(QStringLiteral("texto fora do elemento raiz"));
        ++pos_;
    }
}

XmlPacketScanner::Token XmlPacketScanner::next()
{
    // A tag such as <ROW/> was returned as Start with its name still on the stack. This call
    // supplies its End without moving the offset, and name() still gives that element.
    if (pendingEnd_) {
        pendingEnd_ = false;
        open_.pop_back();
        if (open_.empty())
            rootDone_ = true;
        return Token::End;
    }
    while (true) {
        skipText();
        if (pos_ >= text_.size()) {
            if (!open_.empty())
                fail(QStringLiteral("fim do arquivo antes de </%1>").arg(open_.back().toString()));
            if (!rootDone_)
                fail(QStringLiteral("sem elemento raiz"));
            return Token::Done;
        }
        if (startsWith(QLatin1String("<?")) || startsWith(QLatin1String("<!"))) {
            skipMarkup();
            continue;
        }
        tagPos_ = pos_;
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == u'/') {
            ++pos_;
            name_ = readName();
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != u'>')
                fail(QStringLiteral("'>' esperado"));
            ++pos_;
            // Only the innermost open element may be closed: <A><B></A> fails here, and so does an
            // end tag after the root has closed.
            if (open_.empty() || open_.back() != name_)
                fail(QStringLiteral("</%1> sem a abertura correspondente").arg(name_.toString()));
            open_.pop_back();
            if (open_.empty())
                rootDone_ = true;
            return Token::End;
        }
        if (rootDone_)
            fail(QStringLiteral("um segundo elemento raiz"));
        name_ = readName();
        // Pointers to the previous start tag's attributes, and views of their decoded values,
        // become invalid here. End tags leave the list as it was.
        attributes_.clear();
        while (true) {
            const qsizetype before = pos_;
            skipSpace();
            if (pos_ >= text_.size())
                fail(QStringLiteral("marca sem fim"));
            if (text_[pos_] == u'>' || (text_[pos_] == u'/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'>'))
                break;
            // Nothing was skipped, so two attributes touch, as in a="1"b="2".
            if (pos_ == before)
                fail(QStringLiteral("espaço esperado antes do atributo"));
            XmlAttribute a;
            a.name = readName();
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != u'=')
                fail(QStringLiteral("'=' esperado depois do atributo %1").arg(a.name.toString()));
            ++pos_;
            skipSpace();
            readValue(a);
            attributes_.push_back(std::move(a));
        }
        checkRepeatedNames();
        open_.push_back(name_);
        if (text_[pos_] == u'/') {
            pos_ += 2;
            pendingEnd_ = true;
        } else {
            ++pos_;
        }
        return Token::Start;
    }
}

// Compares neighbouring tags first and falls back to the hash only when the list of names changes.
// The keys of `seen_` are views into the text, so they stay usable after `attributes_` is cleared.
void XmlPacketScanner::checkRepeatedNames()
{
    // The names of the tag before, in the same order, were already checked:
    // the rows of a packet repeat them, one compare each.
    bool same = attributes_.size() == checkedNames_.size();
    for (std::size_t k = 0; same && k < attributes_.size(); ++k)
        same = sameName(attributes_[k].name, checkedNames_[k]);
    if (same)
        return;
    ++tag_;
    checkedNames_.clear();
    for (const XmlAttribute& a : attributes_) {
        // A new key starts at 0, which no tag uses because `tag_` was raised first. If tag 1 holds
        // A and B, both are marked 1; if tag 2 holds A twice, the first A moves from 1 to 2 and
        // the second finds 2 and fails.
        int& tag = seen_[a.name];
        if (tag == tag_)
            fail(QStringLiteral("atributo %1 repetido").arg(a.name.toString()));
        tag = tag_;
        checkedNames_.push_back(a.name);
    }
}

const XmlAttribute* XmlPacketScanner::find(QStringView name) const
{
    for (const XmlAttribute& a : attributes_)
        if (a.name == name)
            return &a;
    return nullptr;
}

// An absent attribute and one written as "" both give an empty string; has() tells them apart.
QString XmlPacketScanner::value(QLatin1String attribute) const
{
    const QString key(attribute);
    const XmlAttribute* a = find(key);
    return a ? a->value().toString() : QString();
}

bool XmlPacketScanner::has(QLatin1String attribute) const
{
    const QString key(attribute);
    return find(key) != nullptr;
}

void XmlPacketScanner::skipElement()
{
    // Must follow a Start, whose element is already counted in the depth. From depth 3, a child
    // goes to 4 and back to 3, and the element's own End, consumed here, leaves 2 and stops the
    // loop. A self-closing tag takes one call, for its pending End.
    const std::size_t depth = open_.size();
    while (open_.size() >= depth) {
        if (next() == Token::Done)
            return;
    }
}

} // namespace corvane::xmlpacket
