/*
 * Splits text lines into fields and offers small helpers for numbers, paths, padding, trimming and
 * tokens. GetField, GetFields and SplitsNumberAtComma each carry the same character walk, so a
 * change to the quoting or separator rules must be made in all three. GetIntField and
 * GetFloatField convert what GetField returns and turn any failure into one message. The functions
 * keep no state between calls.
 */
#include "u_str.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

bool isVisible(QChar c)
{
    return c != '@' && c != '~';
}

} // namespace

// Walks the line once, with `counter` as the number of the field being read or awaited, and stops
// when it passes `index`. In "a,,b" the second comma raises the counter to 3, so field 2 is empty
// and b is field 3. A blank that ends a field already counts, so "a ,b" also puts b in field 3. An
// index below 1 gives the empty text.
QString GetField(const QString& line, int index, QChar sep)
{
    const bool defaultSet = sep.isNull();
    // Only the low byte of the separator is compared.
    const QChar only(sep.unicode() & 0xFF);
    auto isSeparator = [&](QChar c) { return defaultSet ? (c == '\t' || c == ' ' || c == ',') : c == only; };

    enum { Between, Other, Wanted } state = Between;
    int counter = 1;
    bool quote = false;
    QString result;
    const int n = static_cast<int>(line.size());
    int i = 0;
    while (counter <= index && i < n) {
        QChar c = line[i];
        if (c == '\'') {
            // An apostrophe between fields opens a quote, one inside a field closes it. In "'a
            // b',c" the blank stays in field 1, and the closing apostrophe hands over to the
            // comma, which then separates.
            quote = state == Between;
            if (++i >= n)
                break;
            c = line[i]; // the character after the apostrophe takes its place
        }
        const bool separator = !quote && isSeparator(c);
        if (state == Between) {
            if (separator) {
                // This holds for a blank given as `sep` too, so runs of it also count once.
                if (c != ' ')
                    ++counter; // each TAB or comma opens a field
            } else if (counter == index) {
                state = Wanted;
                // A TAB gets here only when quoted or when another separator is set; it is dropped
                // as the first character of a field and kept further on.
                if (c != '\t')
                    result += c;
            } else {
                state = Other;
            }
        } else if (separator) {
            state = Between;
            ++counter;
        } else if (state == Wanted) {
            result += c;
        }
        ++i;
    }
    return result;
}

QStringList GetFields(const QString& line, QChar sep)
{
    // GetField's walk with every field wanted.
    const bool defaultSet = sep.isNull();
    const QChar only(sep.unicode() & 0xFF);
    auto isSeparator = [&](QChar c) { return defaultSet ? (c == '\t' || c == ' ' || c == ',') : c == only; };

    QStringList fields;
    bool between = true, quote = false;
    int counter = 1;
    const int n = static_cast<int>(line.size());
    // Points to the last element of `fields`. It is set before its first use because the walk
    // starts between fields, and the list grows only when a new field replaces it.
    QString* field = nullptr;
    for (int i = 0; i < n; ++i) {
        QChar c = line[i];
        if (c == '\'') {
            quote = between;
            if (++i >= n)
                break;
            c = line[i];
        }
        const bool separator = !quote && isSeparator(c);
        if (between) {
            if (separator) {
                if (c != ' ')
                    ++counter;
            } else {
                between = false;
                // Fills the fields skipped by adjoining separators: "a,,b" gives "a", "", "b".
                // Trailing ones are not added, so "a,," gives just "a".
                while (fields.size() < counter)
                    fields << QString();
                field = &fields.last();
                if (c != '\t')
                    *field += c;
            }
        } else if (separator) {
            between = true;
            ++counter;
        } else {
            *field += c;
        }
    }
    return fields;
}

// Returns true at once for a comma between digits at or after field `fieldsRead`; an earlier one
// is only noted and judged at the end. In "1,5 2" with three fields read, the comma is noted, the
// blank before 2 clears partedByCommas, and the result is true. In "1,300.5,25" each gap has a
// comma, so the result is false.
bool SplitsNumberAtComma(const QString& line, int fieldsRead)
{
    // GetField's walk over the whole line with the default separators.
    bool between = true, quote = false;
    int counter = 1, field = 0; // the field being walked (0 before the first)
    bool runHasComma = false, partedByCommas = true, commaBetweenDigits = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = line[i];
        if (c == '\'') {
            quote = between;
            if (++i >= n)
                break;
            c = line[i];
        }
        const bool separator = !quote && (c == '\t' || c == ' ' || c == ',');
        if (between && !separator) {
            // Every run of separators between two fields tells a line of commas.
            if (field > 0 && !runHasComma)
                partedByCommas = false;
            between = false;
            field = counter;
            runHasComma = false;
            continue;
        }
        if (!separator)
            continue;
        if (!between || c != ' ')
            ++counter;
        between = true;
        if (c != ',')
            continue;
        runHasComma = true;
        // Looks at the raw neighbours in the line, so a comma right after a closing apostrophe
        // does not count as one between digits.
        if (i > 0 && i + 1 < n && line[i - 1].isDigit() && line[i + 1].isDigit() && field > 0) {
            if (field >= fieldsRead)
                return true; // the rest of the last number read, or a number no field takes
            commaBetweenDigits = true;
        }
    }
    return commaBetweenDigits && !partedByCommas;
}

QString FormatoArquivoIncorreto()
{
    return QCoreApplication::translate("Corvane", "Formato de arquivo incorreto");
}

int GetIntField(const QString& line, int index, QChar sep)
{
    try {
        // Whatever the conversion throws is replaced below, so callers meet a single error for a
        // bad field.
        return StrToInt(GetField(line, index, sep));
    } catch (...) {
        throw corvane::ComponentError(FormatoArquivoIncorreto());
    }
}

double GetFloatField(const QString& line, int index, QChar sep)
{
    try {
        return StrToReal(GetField(line, index, sep));
    } catch (...) {
        throw corvane::ComponentError(FormatoArquivoIncorreto());
    }
}

double StrToReal(const QString& s)
{
    return StrToFloat(s, FormatSettings());
}

// A slash or backslash already at the join, on either side, keeps another from being added.
QString ConcatPath(const QString& dir, const QString& name)
{
    auto isSep = [](QChar c) { return c == '/' || c == '\\'; };
    if ((!dir.isEmpty() && isSep(dir.back())) || (!name.isEmpty() && isSep(name.front())))
        return dir + name;
    return dir + "/" + name;
}

// Cuts every character up to the blank in code order, so TABs, line breaks and other control
// characters go as well; a no-break space stays.
QString AllTrim(const QString& s)
{
    int a = 0, b = static_cast<int>(s.size());
    while (a < b && s[a] <= QChar(' '))
        ++a;
    while (b > a && s[b - 1] <= QChar(' '))
        --b;
    return s.mid(a, b - a);
}

QString LTrim(const QString& s)
{
    int a = 0;
    while (a < s.size() && s[a] <= QChar(' '))
        ++a;
    return s.mid(a);
}

// Takes out blanks everywhere in the text, but leaves TABs.
QString RemoveSpaces(const QString& s)
{
    QString out = s;
    out.remove(QChar(' '));
    return out;
}

QString Space(int n)
{
    // A negative count gives the empty text, which PadL relies on for texts wider than the field.
    return QString(std::clamp(n, 0, 255), ' ');
}

// `len` is the length of the result, not the number of copies: "ab" with 5 gives "ababa".
QString Replicate(const QString& s, int len)
{
    if (s.isEmpty() || len <= 0)
        return QString();
    QString out;
    while (out.size() < len)
        out += s;
    out.truncate(len);
    return out;
}

int DisplayLength(const QString& s)
{
    int n = 0;
    for (QChar c : s)
        if (!c.isNull() && isVisible(c))
            ++n;
    return n;
}

// Never cuts. "@ab" in width 5 shows two characters, so it gets three blanks.
QString PadL(const QString& s, int width)
{
    return Space(width - DisplayLength(s)) + s;
}

// Markers before the last counted character are kept and those after it are cut: "@a~b" with 1
// gives "@a".
QString LeftVisible(const QString& s, int count)
{
    int seen = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (seen >= count)
            return s.left(i);
        if (isVisible(s[i]))
            ++seen;
    }
    return s;
}

// The mirror of LeftVisible, walking from the end: "a~b@" with 1 gives "b@".
QString RightVisible(const QString& s, int count)
{
    int seen = 0;
    for (int i = static_cast<int>(s.size()) - 1; i >= 0; --i) {
        if (seen >= count)
            return s.mid(i + 1);
        if (isVisible(s[i]))
            ++seen;
    }
    return s;
}

// The sign is part of the padded text, and cutting keeps the low digits: 7 in 3 gives "007", 12345
// in 3 gives "345".
QString ZeroPad(int value, int width)
{
    const QString text = QString::number(value);
    if (text.size() >= width)
        return text.right(width);
    return QString(width - text.size(), '0') + text;
}

// Accents are kept: "ação" becomes "AÇÃO". The two lists are matched by position, so a letter
// added to one needs its partner at the same place in the other.
QString UpperNoAccents(const QString& s)
{
    static const QString lower = QString::fromUtf8("áéíóúçâêôãõüñà");
    static const QString upper = QString::fromUtf8("ÁÉÍÓÚÇÂÊÔÃÕÜÑÀ");
    QString out = s;
    for (QChar& c : out) {
        const int k = lower.indexOf(c);
        if (k >= 0)
            c = upper[k];
        else if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
    }
    return out;
}

QString GetToken(const QString& s, const QString& sep, int index)
{
    if (sep.isEmpty())
        return index == 1 ? s : QString();
    // The added separator ends the last piece like the others. For "a;b" and index 2, "a;b;" is
    // cut to "b;" and gives "b"; for index 3 nothing is left and the result is empty. An index
    // below 1 acts as 1.
    QString rest = s + sep;
    for (int i = 1; i < index; ++i) {
        const int at = rest.indexOf(sep);
        if (at < 0)
            return QString();
        rest = rest.mid(at + sep.size());
    }
    const int at = rest.indexOf(sep);
    return at < 0 ? QString() : rest.left(at);
}

int MinIntArray(const std::vector<int>& a)
{
    // min_element of an empty range returns its end, which must not be read.
    if (a.empty())
        throw std::invalid_argument("MinIntArray of an empty array");
    return *std::min_element(a.begin(), a.end());
}

int MaxIntArray(const std::vector<int>& a)
{
    if (a.empty())
        throw std::invalid_argument("MaxIntArray of an empty array");
    return *std::max_element(a.begin(), a.end());
}

// Unlike the ?: operator, both values are worked out by the caller before the choice.
QVariant IIfVariant(bool cond, const QVariant& a, const QVariant& b)
{
    return cond ? a : b;
}

QString StringsText(const QStringList* lines)
{
    if (!lines)
        return QString();
    // Each line gets a full "\r\n", because RemoveLineBreaks also drops the character after a
    // carriage return; "a" and "b" give "ab".
    return RemoveLineBreaks(lines->join("\r\n") + (lines->isEmpty() ? "" : "\r\n"));
}

QString RemoveLineBreaks(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            // "a\r\nb" gives "ab", but "a\rbc" gives "ac".
            ++i; // the character after it goes too
            continue;
        }
        if (s[i] == '\n')
            continue;
        out += s[i];
    }
    return AllTrim(out);
}
