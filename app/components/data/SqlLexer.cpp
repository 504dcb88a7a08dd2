/*
 * Cuts SQL text into consecutive spans, looking at one position per call. The caller starts at 0
 * and adds each returned length to get the next position; no state is kept between calls. Within
 * the text the length is at least 1, so such a walk ends.
 */
#include "SqlLexer.h"

namespace corvane {

namespace {

// A "#...#" date literal: a closing "#" on the same line after characters
// that can make up a date.
int dateLiteralLength(const QString& s, int pos)
{
    // "#1/2/2020#" gives 10, while "##" or a newline before the closing "#" gives 0, which leaves
    // the "#" to be read as code.
    for (int i = pos + 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '#')
            return i > pos + 1 ? i - pos + 1 : 0;
        if (!(c.isDigit() || c == '/' || c == '-' || c == ':' || c == ' ' || c == '.' || c.isLetter()))
            return 0;
    }
    return 0;
}

int quotedLength(const QString& s, int pos, QChar close)
{
    int i = pos + 1;
    while (i < s.size()) {
        if (s[i] == close) {
            // 'it''s' is one span of 7 characters. A "]" has no doubled form here, so the first
            // one closes the name.
            if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
                i += 2; // doubled quote inside
                continue;
            }
            return i - pos + 1;
        }
        ++i;
    }
    return static_cast<int>(s.size()) - pos; // unterminated: to the end
}

} // namespace

int sqlSpanAt(const QString& s, int pos, SqlSpan& kind)
{
    // Read without a range check: `pos` must lie inside the text.
    const QChar c = s[pos];
    if (c == '\'') {
        kind = SqlSpan::String;
        return quotedLength(s, pos, '\'');
    }
    if (c == '"') {
        kind = SqlSpan::QuotedName;
        return quotedLength(s, pos, '"');
    }
    if (c == '[') {
        kind = SqlSpan::BracketName;
        return quotedLength(s, pos, ']');
    }
    if (c == '#') {
        if (int n = dateLiteralLength(s, pos)) {
            kind = SqlSpan::DateLiteral;
            return n;
        }
    }
    if (c == '-' && pos + 1 < s.size() && s[pos + 1] == '-') {
        kind = SqlSpan::Comment;
        int e = s.indexOf('\n', pos);
        return (e < 0 ? static_cast<int>(s.size()) : e) - pos;
    }
    if (c == '/' && pos + 1 < s.size() && s[pos + 1] == '*') {
        kind = SqlSpan::Comment;
        int e = s.indexOf("*/", pos + 2);
        return (e < 0 ? static_cast<int>(s.size()) : e + 2) - pos;
    }
    kind = SqlSpan::Code;
    int i = pos + 1;
    while (i < s.size()) {
        const QChar d = s[i];
        if (d == '\'' || d == '"' || d == '[' || (d == '#' && dateLiteralLength(s, i)))
            break;
        if ((d == '-' || d == '/') && i + 1 < s.size() && s[i + 1] == (d == '-' ? '-' : '*'))
            break;
        ++i;
    }
    return i - pos;
}

} // namespace corvane
