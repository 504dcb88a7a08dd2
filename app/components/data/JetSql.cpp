/*
 * Rewrites SQL in the Jet dialect so that SQLite can run it, and supplies the Jet functions SQLite
 * lacks or computes differently. The statement is cut into tokens, MOD operators become function
 * calls, and one pass over the tokens then replaces dates, TRUE, FALSE, "&" and the special forms
 * of DELETE and UPDATE. Text inside strings, quoted names and comments stays whole in its own
 * token, so it is not mistaken for code. The functions registered at the end must be present on
 * the connection that runs the result, because the rewritten text calls MOD by name. Dates travel
 * as text in one format, written and read by the same pair of functions.
 */
#include "JetSql.h"

#include "SqlLexer.h"

#include <sqlite3.h>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <vector>

namespace corvane {

namespace {

// One piece of the statement. The span field has a meaning only for the kind Span. After
// rewriteMod, an Other token may hold the text of a whole call and not just one character.
struct Token {
    enum Kind { Word, Space, Span, Other } kind;
    QString text;
    SqlSpan span = SqlSpan::Code;
};

std::vector<Token> tokenize(const QString& sql)
{
    // No character is lost: the token texts joined in order give the input back, which lets
    // callers copy any stretch unchanged.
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
        // Code is split into runs of name characters, runs of blanks and single other characters,
        // so "a<=b" becomes four tokens: a, <, = and b.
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
    // Only blanks are skipped. A comment is a Span token and counts as solid, so a pattern with a
    // comment in its middle is not recognised.
    while (i < t.size() && t[i].kind == Token::Space)
        ++i;
    return i;
}

bool isSym(const Token& t, const char* s)
{
    return t.kind == Token::Other && t.text == QLatin1String(s);
}

// Index of the parenthesis that closes the one at `open`; t.size() when none.
size_t closingParen(const std::vector<Token>& t, size_t open)
{
    // The count starts at the opening one itself, so depth returns to 0 exactly at its partner.
    // Parentheses inside strings or comments lie in Span tokens and are not counted.
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (isSym(t[i], "("))
            ++depth;
        else if (isSym(t[i], ")") && --depth == 0)
            return i;
    }
    return t.size();
}

size_t openingParen(const std::vector<Token>& t, size_t close)
{
    int depth = 0;
    // The test lowers i after comparing it, so the loop visits close down to 0 without the
    // unsigned index running below zero.
    for (size_t i = close + 1; i-- > 0;) {
        if (isSym(t[i], ")"))
            ++depth;
        else if (isSym(t[i], "(") && --depth == 0)
            return i;
    }
    return t.size();
}

size_t prevSolid(const std::vector<Token>& t, size_t i)
{
    // The position just before i is looked at, never i itself. With no solid token before it the
    // result is t.size(), the same "none" value the other search functions use.
    while (i > 0 && t[i - 1].kind == Token::Space)
        --i;
    return i == 0 ? t.size() : i - 1;
}

bool isOperandToken(const Token& t)
{
    return t.kind == Token::Word || (t.kind == Token::Span && t.span != SqlSpan::Comment);
}

// First token of the operand that ends at `end` (a name with its qualifiers,
// a number, a literal, a parenthesised group or a function call).
size_t operandStart(const std::vector<Token>& t, size_t end)
{
    size_t start = end;
    if (isSym(t[end], ")")) {
        start = openingParen(t, end);
        if (start == t.size())
            return t.size();
        // A word in front of the group is taken as its function name, so in "ABS(x) MOD 3" the
        // operand starts at ABS and not at the parenthesis.
        const size_t fn = prevSolid(t, start);
        if (fn < t.size() && t[fn].kind == Token::Word)
            start = fn;
        return start;
    }
    if (!isOperandToken(t[end]))
        return t.size();
    // Each step goes back over a dot and the name before it: from the end of a.b.c the start moves
    // to b and then to a.
    while (start >= 2 && isSym(t[start - 1], ".") && isOperandToken(t[start - 2]))
        start -= 2;
    return start;
}

// Last token of the operand that starts at `begin` (an optional sign first).
size_t operandEnd(const std::vector<Token>& t, size_t begin)
{
    if (begin < t.size() && (isSym(t[begin], "-") || isSym(t[begin], "+")))
        begin = nextSolid(t, begin + 1);
    // Nothing after the operator, or only a sign, means there is no operand. The caller then
    // leaves the text alone.
    if (begin >= t.size())
        return t.size();
    if (isSym(t[begin], "("))
        return closingParen(t, begin);
    if (!isOperandToken(t[begin]))
        return t.size();
    size_t end = begin;
    while (end + 2 < t.size() && isSym(t[end + 1], ".") && isOperandToken(t[end + 2]))
        end += 2;
    // A name followed by a parenthesis, with or without a blank between them, is a call and runs
    // to its closing parenthesis. Only a Word can be a function here, not a bracketed or quoted
    // name.
    const size_t call = nextSolid(t, end + 1);
    if (t[end].kind == Token::Word && call < t.size() && isSym(t[call], "("))
        return closingParen(t, call);
    return end;
}

std::vector<Token> textTokens(const QString& text)
{
    return tokenize(text);
}

QString joined(const std::vector<Token>& t, size_t from, size_t to)
{
    QString out;
    for (size_t i = from; i < to && i < t.size(); ++i)
        out += t[i].text;
    return out;
}

// "a MOD b" as the function MOD(a, b): Jet rounds both operands to whole
// numbers before it divides, which SQLite's "%" does not.
std::vector<Token> rewriteMod(std::vector<Token> t)
{
    for (size_t i = 0; i < t.size(); ++i) {
        // After a dot or a colon the word is a column or parameter name and not the operator.
        if (!isWord(t[i], "MOD") || (i > 0 && (isSym(t[i - 1], ".") || isSym(t[i - 1], ":"))))
            continue;
        const size_t le = prevSolid(t, i);
        const size_t re = operandEnd(t, nextSolid(t, i + 1));
        const size_t ls = le < t.size() ? operandStart(t, le) : t.size();
        if (ls >= t.size() || re >= t.size())
            continue; // not an operator here: left for the engine to judge
        const QString call = QStringLiteral("MOD(") + joined(t, ls, le + 1) + QStringLiteral(", ") +
                             joined(t, nextSolid(t, i + 1), re + 1) + QStringLiteral(")");
        // "x MOD 3 + 1" becomes "MOD(x, 3) + 1": the tokens before the left operand are kept, one
        // token takes the place of both operands and the operator, and the rest follows.
        std::vector<Token> out(t.begin(), t.begin() + ptrdiff_t(ls));
        out.push_back({Token::Other, call});
        out.insert(out.end(), t.begin() + ptrdiff_t(re + 1), t.end());
        t = std::move(out);
        // The list is shorter now, so the index moves back to the new token and the loop goes on
        // right behind it. In "(a MOD b) MOD c" the second MOD is then found with the finished
        // group on its left.
        i = ls;
    }
    return t;
}

// Index of the first top-level keyword `w` in [from, to); `to` when none.
size_t topLevelWord(const std::vector<Token>& t, size_t from, size_t to, const char* w)
{
    // Keywords within parentheses are passed over, so the FROM of a subquery in the select list
    // does not end that list.
    int depth = 0;
    for (size_t i = from; i < to; ++i) {
        if (isSym(t[i], "("))
            ++depth;
        else if (isSym(t[i], ")"))
            --depth;
        else if (depth == 0 && isWord(t[i], w))
            return i;
    }
    return to;
}

// Pieces of [from, to) at top-level commas.
std::vector<std::pair<size_t, size_t>> topLevelItems(const std::vector<Token>& t, size_t from, size_t to)
{
    std::vector<std::pair<size_t, size_t>> out;
    int depth = 0;
    size_t start = from;
    for (size_t i = from; i < to; ++i) {
        if (isSym(t[i], "("))
            ++depth;
        else if (isSym(t[i], ")"))
            --depth;
        else if (depth == 0 && isSym(t[i], ",")) {
            out.push_back({start, i});
            start = i + 1;
        }
    }
    // The last piece has no comma after it. An empty range therefore still gives one piece, and
    // callers may use the first one without checking the count.
    out.push_back({start, to});
    return out;
}

// "UPDATE (SELECT list FROM T a, U b WHERE c) SET x=y [WHERE d]" as SQLite's
// "UPDATE T AS a SET x=y FROM U b WHERE c [AND (d)]", with the select list's
// "expr AS name" names replaced in the assignments by their expressions.
QString rewriteUpdateOfSelect(const std::vector<Token>& t, size_t update)
{
    // An empty result means the statement has another form and the caller should go on with its
    // usual handling. Every check that the form is right comes before any text is built.
    const size_t open = nextSolid(t, update + 1);
    if (open >= t.size() || !isSym(t[open], "("))
        return QString();
    const size_t select = nextSolid(t, open + 1);
    const size_t close = closingParen(t, open);
    if (select >= t.size() || !isWord(t[select], "SELECT") || close >= t.size())
        return QString();
    const size_t from = topLevelWord(t, select + 1, close, "FROM");
    const size_t where = topLevelWord(t, from, close, "WHERE");
    const size_t set = nextSolid(t, close + 1);
    if (from == close || set >= t.size() || !isWord(t[set], "SET"))
        return QString();
    std::map<QString, QString> aliases;
    // Names are stored in upper case because Jet compares them without regard to case. Items
    // without AS need no entry, as their name is already the column's own.
    for (const auto& [a, b] : topLevelItems(t, select + 1, from)) {
        const size_t as = topLevelWord(t, a, b, "AS");
        if (as < b)
            aliases[joined(t, as + 1, b).trimmed().toUpper()] = joined(t, a, as).trimmed();
    }
    const auto sources = topLevelItems(t, from + 1, where);
    const size_t outerWhere = topLevelWord(t, set + 1, t.size(), "WHERE");
    QString assignments;
    // With "x AS p" and "b.y AS q" in the select list, "SET p=q" becomes "SET x=b.y". A word after
    // a dot is a column of the table named before it, so it is copied even if an alias has the
    // same name.
    for (size_t i = set + 1; i < outerWhere; ++i) {
        const bool qualified = i > 0 && isSym(t[i - 1], ".");
        auto it = t[i].kind == Token::Word && !qualified ? aliases.find(t[i].text.toUpper()) : aliases.end();
        assignments += it != aliases.end() ? it->second : t[i].text;
    }
    const std::vector<Token> target = textTokens(joined(t, sources[0].first, sources[0].second).trimmed());
    // SQLite updates one table only: the first source becomes the target, and the remaining ones
    // move to a FROM clause after SET.
    QString head = QStringLiteral("UPDATE ") + target[0].text;
    const size_t alias = nextSolid(target, 1);
    // The alias may be written with or without AS in the source; in the result it always has it.
    if (alias < target.size())
        head +=
            QStringLiteral(" AS ") + target[isWord(target[alias], "AS") ? nextSolid(target, alias + 1) : alias].text;
    QString out = head + QStringLiteral(" SET ") + assignments.trimmed();
    if (sources.size() > 1)
        out += QStringLiteral(" FROM ") + joined(t, sources[1].first, where).trimmed();
    QStringList conditions;
    if (where < close)
        conditions << joined(t, where + 1, close).trimmed();
    if (outerWhere < t.size())
        conditions << QLatin1Char('(') + joined(t, outerWhere + 1, t.size()).trimmed() + QLatin1Char(')');
    if (!conditions.isEmpty())
        out += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return out;
}

QString dateLiteral(const QString& literal)
{
    // Cuts off the delimiter at each end. "#3/15/2020 14:30#" is read month first by the second
    // form and gives '2020-03-15 14:30:00', quotes included.
    const QString body = literal.mid(1, literal.size() - 2).trimmed();
    // Date and time are read apart: a wall-clock value has no zone, and no
    // daylight-saving gap of the local one may refuse it.
    static const struct {
        const char* date;
        const char* time; // null: the date alone
    } forms[] = {{"M/d/yyyy", "H:m:s"}, {"M/d/yyyy", "H:m"},   {"M/d/yyyy", "h:m:s AP"}, {"M/d/yyyy", "h:m AP"},
                 {"M/d/yyyy", nullptr}, {"yyyy-M-d", "H:m:s"}, {"yyyy-M-d", "H:m"},      {"yyyy-M-d", nullptr},
                 {"yyyy/M/d", "H:m:s"}, {"yyyy/M/d", nullptr}};
    const qsizetype space = body.indexOf(u' ');
    for (const auto& f : forms) {
        // Forms with a time are tried only when the text has a blank, and forms with a date alone
        // only when it has none.
        if ((f.time != nullptr) != (space >= 0))
            continue;
        const QDate d = QDate::fromString(f.time ? body.left(space) : body, QLatin1String(f.date));
        const QTime tm = f.time ? QTime::fromString(body.mid(space + 1), QLatin1String(f.time)) : QTime(0, 0);
        if (d.isValid() && tm.isValid())
            return "'" + sqlDateTimeText(QDateTime(d, tm, Qt::UTC)) + "'";
    }
    // A time alone gets the day 1899-12-30, Jet's day zero, so "3:15 PM" gives '1899-12-30
    // 15:15:00'. It has a blank too, but its first part fails as a date in the loop above.
    for (const char* f : {"H:m:s", "H:m", "h:m:s AP", "h:m AP"}) {
        const QTime t = QTime::fromString(body, QLatin1String(f));
        if (t.isValid())
            return "'" + sqlDateTimeText(QDateTime(QDate(1899, 12, 30), t)) + "'";
    }
    return literal; // left for the engine to refuse
}

} // namespace

QString translateJetSql(const QString& sql)
{
    // MOD goes first because it needs both operands as separate tokens, while the loop below only
    // writes text out.
    const std::vector<Token> t = rewriteMod(tokenize(sql));
    QString out;
    out.reserve(sql.size() + 16);
    for (size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        // A word behind ".", ":" or "@" is a column or parameter name, so a field called T.TRUE
        // keeps its name.
        const bool qualified = i > 0 && t[i - 1].kind == Token::Other &&
                               (t[i - 1].text == "." || t[i - 1].text == ":" || t[i - 1].text == "@");
        if (k.kind == Token::Span && k.span == SqlSpan::DateLiteral) {
            out += dateLiteral(k.text);
        } else if (k.kind == Token::Word && !qualified && isWord(k, "TRUE")) {
            // Jet keeps a true value as -1, so a comparison with SQLite's own TRUE, which is 1,
            // would miss those rows.
            out += "-1";
        } else if (k.kind == Token::Word && !qualified && isWord(k, "FALSE")) {
            out += "0";
        } else if (k.kind == Token::Other && k.text == "&") {
            out += "||";
        } else if (isWord(k, "DELETE") && !qualified) {
            out += k.text;
            const size_t j = nextSolid(t, i + 1);
            // "DELETE * FROM T" becomes "DELETE FROM T". The star is dropped only when FROM
            // follows it.
            if (j < t.size() && t[j].kind == Token::Other && t[j].text == "*") {
                const size_t after = nextSolid(t, j + 1);
                if (after < t.size() && isWord(t[after], "FROM"))
                    i = j; // drop the star; the blank before FROM stays
            }
        } else if (isWord(k, "UPDATE") && !qualified) {
            const QString ofSelect = rewriteUpdateOfSelect(t, i);
            if (!ofSelect.isEmpty()) {
                // The rebuilt text still holds Jet expressions such as dates and "&", so it is
                // translated in turn. This ends, because in the new text a table name and not a
                // parenthesis follows UPDATE. The loop stops here since the rebuilt statement
                // already covers all the remaining tokens.
                out += translateJetSql(ofSelect);
                break;
            }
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
            // All the parts must be in place before AS is added, so "UPDATE T SET" and "UPDATE T
            // AS a SET" pass through unchanged.
            if (nameOk && alias < t.size() && t[alias].kind == Token::Word && !isWord(t[alias], "SET") &&
                !isWord(t[alias], "AS") && set < t.size() && isWord(t[set], "SET")) {
                for (size_t m = i + 1; m < alias; ++m)
                    out += t[m].text;
                out += "AS ";
                // The loop's own step then lands on the alias, which is copied like any other
                // word: "UPDATE T a SET" becomes "UPDATE T AS a SET".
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
    // Fixed widths from year to second make the text sort in time order. Milliseconds are dropped.
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime parseSqlDateTime(const QString& text)
{
    const QString s = text.trimmed();
    // Accepts a date alone or with a time; seconds and a fraction are optional. Parts that are
    // missing are read as 0, so a date alone means midnight.
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3})\\d*)?)?)?$"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return QDateTime();
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    if (m.capturedLength(7)) {
        QString f = m.captured(7);
        // The fraction is filled up on the right, since ".5" means 500 ms and not 5. Digits after
        // the third are ignored.
        while (f.size() < 3)
            f += '0';
        ms = f.toInt();
    }
    const QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    // The pattern checks only the digits, so a day such as 2020-02-30 gets this far and is refused
    // here with an invalid value.
    if (!d.isValid() || !tm.isValid())
        return QDateTime();
    return QDateTime(d, tm, Qt::UTC);
}

// ---- functions

namespace {

QString textArg(sqlite3_value* v)
{
    // The text is asked for before its length, because SQLite may convert the value to UTF-8 in
    // the first call and the length must be that of the converted text.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy; the byte array is gone when this function
    // returns.
    sqlite3_result_text(ctx, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

void fnIif(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A NULL condition counts as false, and so does text that does not start with a number, as
    // SQLite reads it as 0.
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
        // The two differ only below zero: for -2.5, floor gives -3 and trunc gives -2.
        const double r = towardZero ? std::trunc(x) : std::floor(x);
        // Converting a double outside the 64-bit range to an integer is undefined in C++, so
        // larger results stay floating point.
        if (std::fabs(r) < 9.0e18)
            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(r));
        else
            sqlite3_result_double(ctx, r);
        return;
    }
    default: {
        // Text that is not a number may be a stored date: '2020-03-15 14:30:00' becomes
        // '2020-03-15 00:00:00'. Anything else is a type error.
        const QDateTime t = parseSqlDateTime(textArg(v));
        if (t.isValid()) {
            resultText(ctx, sqlDateTimeText(QDateTime(t.date(), QTime(0, 0), Qt::UTC)));
            return;
        }
        sqlite3_result_error(ctx, "Tipos de dados incompatíveis na expressão de critério.", -1);
    }
    }
}

void fnInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    roundNumber(ctx, argv[0], false);
}
void fnFix(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    roundNumber(ctx, argv[0], true);
}

void fnUcase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // NULL stays NULL and does not become an empty text. Qt's conversion also covers accented
    // letters, which SQLite's built-in upper() leaves alone by default.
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
    // This is the local wall clock, written without a zone like the stored dates it is compared
    // with.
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
        // Fifteen significant digits hide the binary remainder, so 0.1 + 0.2 prints as 0.3.
        s = QString::number(sqlite3_value_double(v), 'g', 15);
        break;
    default:
        sqlite3_result_error(ctx, "Tipos de dados incompatíveis na expressão de critério.", -1);
        return;
    }
    // The blank stands where a minus sign would: 5 gives " 5" and -5 gives "-5".
    resultText(ctx, s.startsWith('-') ? s : " " + s);
}

// Mod as Jet computes it: both operands rounded to whole numbers (half to
// even) first; the remainder takes the dividend's sign.
void fnMod(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // With the default rounding mode, 7.5 becomes 8, so 7.5 MOD 3 is 2, while -7 MOD 3 is -1.
    const double a = std::nearbyint(sqlite3_value_double(argv[0]));
    const double b = std::nearbyint(sqlite3_value_double(argv[1]));
    // The test comes after rounding, so a divisor such as 0.4 also counts as zero.
    if (b == 0.0) {
        sqlite3_result_error(ctx, "Divisão por zero", -1);
        return;
    }
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::fmod(a, b)));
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
    // The scaled value is rounded and scaled back: Round(2.5) is 2, and Round(0.125, 2) goes
    // through 12.5 and 12 to 0.12.
    const double r = std::nearbyint(x * scale) / scale;
    sqlite3_result_double(ctx, r);
}

} // namespace

void registerJetFunctions(sqlite3* db)
{
    // SQLite may reuse the result of a deterministic function for equal arguments. NOW is
    // registered without that flag because its value changes with the clock.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "IIF", 2, flags, nullptr, fnIif, nullptr, nullptr);
    sqlite3_create_function(db, "INT", 1, flags, nullptr, fnInt, nullptr, nullptr);
    sqlite3_create_function(db, "FIX", 1, flags, nullptr, fnFix, nullptr, nullptr);
    sqlite3_create_function(db, "UCASE", 1, flags, nullptr, fnUcase, nullptr, nullptr);
    sqlite3_create_function(db, "LCASE", 1, flags, nullptr, fnLcase, nullptr, nullptr);
    sqlite3_create_function(db, "NOW", 0, SQLITE_UTF8, nullptr, fnNow, nullptr, nullptr);
    sqlite3_create_function(db, "MOD", 2, flags, nullptr, fnMod, nullptr, nullptr);
    sqlite3_create_function(db, "STR", 1, flags, nullptr, fnStr, nullptr, nullptr);
    // SQLite keeps functions apart by argument count, so ROUND needs both entries. A missing one
    // would leave that form to SQLite's own round(), which does not round half to even.
    sqlite3_create_function(db, "ROUND", 1, flags, nullptr, fnRound, nullptr, nullptr);
    sqlite3_create_function(db, "ROUND", 2, flags, nullptr, fnRound, nullptr, nullptr);
}

} // namespace corvane
