#include "JetSql.h"

#include "SqlLexer.h"

#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace corvane {

namespace {

struct Token {
    enum Kind { Word, Space, Span, Other } kind;
    QString text;
    SqlSpan span = SqlSpan::Code;
};

std::vector<Token> tokenize(const QString& sql)
{
    std::vector<Token> out;
    int pos = 0;
    while (pos < sql.size()) {
        SqlSpan kind;
        const int len = sqlSpanAt(sql, pos, kind);
        if (kind != SqlSpan::Code) {
            out.push_back({Token::Span, sql.mid(pos, len), kind});
            pos += len;
            continue;
        }
        const int end = pos + len;
        while (pos < end) {
            const QChar c = sql[pos];
            int j = pos + 1;
            Token::Kind k = Token::Other;
            if (isSqlNameChar(c)) {
                k = Token::Word;
                while (j < end && isSqlNameChar(sql[j]))
                    ++j;
            } else if (c.isSpace()) {
                k = Token::Space;
                while (j < end && sql[j].isSpace())
                    ++j;
            }
            out.push_back({k, sql.mid(pos, j - pos)});
            pos = j;
        }
    }
    return out;
}

bool isWord(const Token& t, const char* w)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// The next token that is not blank, from index i on.
size_t nextSolid(const std::vector<Token>& t, size_t i)
{
    while (i < t.size() && t[i].kind == Token::Space)
        ++i;
    return i;
}

QString dateLiteral(const QString& literal)
{
    const QString body = literal.mid(1, literal.size() - 2).trimmed();
    // Date and time are read apart: a wall-clock value has no zone, and no
    // daylight-saving gap of the local one may refuse it.
    static const struct {
        const char* date;
        const char* time;  // null: the date alone
    } forms[] = {{"M/d/yyyy", "H:m:s"}, {"M/d/yyyy", "H:m"}, {"M/d/yyyy", "h:m:s AP"}, {"M/d/yyyy", "h:m AP"},
                 {"M/d/yyyy", nullptr}, {"yyyy-M-d", "H:m:s"}, {"yyyy-M-d", "H:m"},   {"yyyy-M-d", nullptr},
                 {"yyyy/M/d", "H:m:s"}, {"yyyy/M/d", nullptr}};
    const qsizetype space = body.indexOf(u' ');
    for (const auto& f : forms) {
        if ((f.time != nullptr) != (space >= 0))
            continue;
        const QDate d = QDate::fromString(f.time ? body.left(space) : body, QLatin1String(f.date));
        const QTime tm = f.time ? QTime::fromString(body.mid(space + 1), QLatin1String(f.time)) : QTime(0, 0);
        if (d.isValid() && tm.isValid())
            return "'" + sqlDateTimeText(QDateTime(d, tm, Qt::UTC)) + "'";
    }
    for (const char* f : {"H:m:s", "H:m", "h:m:s AP", "h:m AP"}) {
        const QTime t = QTime::fromString(body, QLatin1String(f));
        if (t.isValid())
            return "'" + sqlDateTimeText(QDateTime(QDate(1899, 12, 30), t)) + "'";
    }
    return literal;  // left for the engine to refuse
}

} // namespace

QString translateJetSql(const QString& sql)
{
    const std::vector<Token> t = tokenize(sql);
    QString out;
    out.reserve(sql.size() + 16);
    for (size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        const bool qualified = i > 0 && t[i - 1].kind == Token::Other &&
                               (t[i - 1].text == "." || t[i - 1].text == ":" || t[i - 1].text == "@");
        if (k.kind == Token::Span && k.span == SqlSpan::DateLiteral) {
            out += dateLiteral(k.text);
        } else if (k.kind == Token::Word && !qualified && isWord(k, "TRUE")) {
            out += "-1";
        } else if (k.kind == Token::Word && !qualified && isWord(k, "FALSE")) {
            out += "0";
        } else if (k.kind == Token::Word && !qualified && isWord(k, "MOD")) {
            out += "%";
        } else if (k.kind == Token::Other && k.text == "&") {
            out += "||";
        } else if (isWord(k, "DELETE") && !qualified) {
            out += k.text;
            const size_t j = nextSolid(t, i + 1);
            if (j < t.size() && t[j].kind == Token::Other && t[j].text == "*") {
                const size_t after = nextSolid(t, j + 1);
                if (after < t.size() && isWord(t[after], "FROM"))
                    i = j;  // drop the star; the blank before FROM stays
            }
        } else if (isWord(k, "UPDATE") && !qualified) {
            // UPDATE <table> <alias> SET: SQLite needs AS before the alias.
            out += k.text;
            const size_t name = nextSolid(t, i + 1);
            if (name >= t.size())
                continue;
            const size_t alias = nextSolid(t, name + 1);
            const size_t set = alias < t.size() ? nextSolid(t, alias + 1) : t.size();
            const bool nameOk = t[name].kind == Token::Word ||
                                (t[name].kind == Token::Span &&
                                 (t[name].span == SqlSpan::BracketName || t[name].span == SqlSpan::QuotedName));
            if (nameOk && alias < t.size() && t[alias].kind == Token::Word && !isWord(t[alias], "SET") &&
                !isWord(t[alias], "AS") && set < t.size() && isWord(t[set], "SET")) {
                for (size_t m = i + 1; m < alias; ++m)
                    out += t[m].text;
                out += "AS ";
                i = alias - 1;
            }
        } else {
            out += k.text;
        }
    }
    return out;
}

QString sqlDateTimeText(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime parseSqlDateTime(const QString& text)
{
    const QString s = text.trimmed();
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3})\\d*)?)?)?$"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return QDateTime();
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    if (m.capturedLength(7)) {
        QString f = m.captured(7);
        while (f.size() < 3)
            f += '0';
        ms = f.toInt();
    }
    const QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!d.isValid() || !tm.isValid())
        return QDateTime();
    return QDateTime(d, tm, Qt::UTC);
}

// ---- functions

namespace {

QString textArg(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

void fnIif(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const bool cond = sqlite3_value_type(argv[0]) != SQLITE_NULL && sqlite3_value_double(argv[0]) != 0.0;
    if (cond)
        sqlite3_result_value(ctx, argv[1]);
    else if (argc > 2)
        sqlite3_result_value(ctx, argv[2]);
    else
        sqlite3_result_null(ctx);
}

// INT rounds down, FIX towards zero; a stored date keeps its day.
void roundNumber(sqlite3_context* ctx, sqlite3_value* v, bool towardZero)
{
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(v));
        return;
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(v);
        const double r = towardZero ? std::trunc(x) : std::floor(x);
        if (std::fabs(r) < 9.0e18)
            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(r));
        else
            sqlite3_result_double(ctx, r);
        return;
    }
    default: {
        const QDateTime t = parseSqlDateTime(textArg(v));
        if (t.isValid()) {
            resultText(ctx, sqlDateTimeText(QDateTime(t.date(), QTime(0, 0), Qt::UTC)));
            return;
        }
        sqlite3_result_error(ctx, "Tipos de dados incompatíveis na expressão de critério.", -1);
    }
    }
}

void fnInt(sqlite3_context* ctx, int, sqlite3_value** argv) { roundNumber(ctx, argv[0], false); }
void fnFix(sqlite3_context* ctx, int, sqlite3_value** argv) { roundNumber(ctx, argv[0], true); }

void fnUcase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, textArg(argv[0]).toUpper());
}

void fnLcase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, textArg(argv[0]).toLower());
}

void fnNow(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultText(ctx, sqlDateTimeText(QDateTime::currentDateTime()));
}

// Str: the number's text with a leading blank for values that are not negative.
void fnStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* v = argv[0];
    QString s;
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        s = QString::number(sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT:
        s = QString::number(sqlite3_value_double(v), 'g', 15);
        break;
    default:
        sqlite3_result_error(ctx, "Tipos de dados incompatíveis na expressão de critério.", -1);
        return;
    }
    resultText(ctx, s.startsWith('-') ? s : " " + s);
}

// Round as Jet rounds: half to even, at `digits` decimals.
void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    const int digits = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    const double x = sqlite3_value_double(argv[0]);
    if (digits < 0 || digits > 15) {
        sqlite3_result_error(ctx, "Argumento inválido para Round", -1);
        return;
    }
    const double scale = std::pow(10.0, digits);
    const double r = std::nearbyint(x * scale) / scale;
    sqlite3_result_double(ctx, r);
}

} // namespace

void registerJetFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "IIF", 2, flags, nullptr, fnIif, nullptr, nullptr);
    sqlite3_create_function(db, "INT", 1, flags, nullptr, fnInt, nullptr, nullptr);
    sqlite3_create_function(db, "FIX", 1, flags, nullptr, fnFix, nullptr, nullptr);
    sqlite3_create_function(db, "UCASE", 1, flags, nullptr, fnUcase, nullptr, nullptr);
    sqlite3_create_function(db, "LCASE", 1, flags, nullptr, fnLcase, nullptr, nullptr);
    sqlite3_create_function(db, "NOW", 0, SQLITE_UTF8, nullptr, fnNow, nullptr, nullptr);
    sqlite3_create_function(db, "STR", 1, flags, nullptr, fnStr, nullptr, nullptr);
    sqlite3_create_function(db, "ROUND", 1, flags, nullptr, fnRound, nullptr, nullptr);
    sqlite3_create_function(db, "ROUND", 2, flags, nullptr, fnRound, nullptr, nullptr);
}

} // namespace corvane
