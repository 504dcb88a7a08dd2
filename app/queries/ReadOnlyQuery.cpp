/*
 * Refuses a prepared statement unless it is one reading statement whose parameters all have
 * values. checkStatement combines the first keyword, SQLite's own read-only flag and the text left
 * over after the statement, and throws at the first failure. The two helpers skip blanks and
 * comments in the same way.
 */
#include "ReadOnlyQuery.h"

#include "DatabaseError.h"

#include <sqlite3.h>

namespace {

// The first keyword of a statement text, past blanks, comments and "(".
QString firstKeyword(const QString& sql)
{
    // For "-- x", a line break and "(select 1)" the result is "SELECT". A comment that is never
    // closed runs to the end and leaves an empty keyword, which is refused.
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == QLatin1Char('(')) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && (sql[j].isLetter() || sql[j] == QLatin1Char('_')))
        ++j;
    return sql.mid(i, j - i).toUpper();
}

// True when the text holds only blanks, ";" and comments.
bool onlyBlanks(const QString& tail)
{
    // "; -- fim" passes, while "; SELECT 2" does not.
    int i = 0;
    const int n = tail.size();
    while (i < n) {
        if (tail[i].isSpace() || tail[i] == QLatin1Char(';')) {
            ++i;
        } else if (tail.mid(i, 2) == QLatin1String("--")) {
            while (i < n && tail[i] != QLatin1Char('\n'))
                ++i;
        } else if (tail.mid(i, 2) == QLatin1String("/*")) {
            const int end = tail.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QString TConsultaLeitura::refusedText()
{
    return QStringLiteral("Não é permitido o uso desta operação");
}

void TConsultaLeitura::checkStatement(sqlite3_stmt* statement, const QString& tail) const
{
    const QString text = QString::fromUtf8(sqlite3_sql(statement));
    const QString kw = firstKeyword(text);
    const bool reads = kw == QLatin1String("SELECT") || kw == QLatin1String("WITH") || kw == QLatin1String("VALUES");
    // No test is enough alone: WITH can introduce an INSERT, and SQLite reports ATTACH as
    // read-only.
    if (!reads || !sqlite3_stmt_readonly(statement) || !onlyBlanks(tail))
        throw corvane::ComponentError(refusedText());
    // A parameter nobody gave a value would read as NULL and answer wrongly.
    for (int i = 0; i < params_.Count(); ++i)
        if (!params_[i].Value.isValid())
            throw corvane::ComponentError(
                QStringLiteral("Nenhum valor foi fornecido para o parâmetro %1").arg(params_[i].Name));
}
