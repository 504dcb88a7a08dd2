// A small scanner of SQL texts: finds the spans of string literals, quoted
// and bracketed names, date literals and comments, so that rewriting touches
// only the code between them.
#pragma once

#include <QString>

namespace corvane {

enum class SqlSpan { Code, String, QuotedName, BracketName, DateLiteral, Comment };

// Length of the span that starts at `pos`, and its kind; Code spans run up to
// the next special span.
int sqlSpanAt(const QString& sql, int pos, SqlSpan& kind);

inline bool isSqlNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}

} // namespace corvane
