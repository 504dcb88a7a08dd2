/*
 * Converts numbers and dates to text and back under Delphi-style patterns, with separators and
 * stored patterns taken from a TFormatSettings record. Finite floating-point values go through
 * toDecimal, which yields digits and an exponent; roundDigits then cuts them in decimal, and
 * generalText, fixedText, scientificText or applySection lay them out. FormatFloat picks a pattern
 * section, Format picks a layout by type letter, and FormatDateTime calls itself for the stored
 * patterns. FormatSettings and FormatoPrograma hold two separate shared records that callers can
 * change. Bad input raises ComponentError, except in TryStrToFloat, which returns false.
 */
#include "DelphiFormat.h"

#include <QCoreApplication>

#include "DatabaseError.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// ---- format records

TFormatSettings formatSettingsOf(const QLocale& locale)
{
    TFormatSettings fs;
    // Only the first character of a locale's separator is kept, since the record holds a single
    // QChar; a locale without one gets '.' here and ',' for the thousands.
    fs.DecimalSeparator = locale.decimalPoint().isEmpty() ? QChar('.') : locale.decimalPoint().at(0);
    fs.ThousandSeparator = locale.groupSeparator().isEmpty() ? QChar(',') : locale.groupSeparator().at(0);
    // Locales that group with a no-break or narrow no-break space get an ordinary blank, so
    // grouped numbers contain no special space.
    if (fs.ThousandSeparator == QChar(0x00A0) || fs.ThousandSeparator == QChar(0x202F))
        fs.ThousandSeparator = ' ';
    // Qt patterns ("dd/MM/yyyy", "HH:mm:ss") become the Delphi ones ("dd/mm/yyyy", "hh:nn:ss").
    auto datePattern = [](QString p) {
        p.replace(QLatin1String("MMMM"), QLatin1String("mmmm"));
        p.replace(QLatin1String("MMM"), QLatin1String("mmm"));
        p.replace(QLatin1String("MM"), QLatin1String("mm"));
        p.replace('M', 'm');
        return p;
    };
    // Minutes become "nn" because m can also mean the month in these patterns; FormatDateTime
    // reads n as minutes wherever it stands.
    auto timePattern = [](QString p) {
        p.replace(QLatin1String("mm"), QLatin1String("nn"));
        p.replace(QLatin1String("HH"), QLatin1String("hh"));
        p.replace('H', 'h');
        return p;
    };
    fs.ShortDateFormat = datePattern(locale.dateFormat(QLocale::ShortFormat));
    fs.LongDateFormat = datePattern(locale.dateFormat(QLocale::LongFormat));
    fs.ShortTimeFormat = timePattern(locale.timeFormat(QLocale::ShortFormat));
    fs.LongTimeFormat = timePattern(locale.timeFormat(QLocale::LongFormat));
    // The first character that is not a letter becomes the separator: "dd.mm.yyyy" gives '.'. If
    // there is none, the record keeps its initial value.
    for (QChar c : fs.ShortDateFormat)
        if (!c.isLetter()) {
            fs.DateSeparator = c;
            break;
        }
    for (QChar c : fs.LongTimeFormat)
        if (!c.isLetter()) {
            fs.TimeSeparator = c;
            break;
        }
    return fs;
}

TFormatSettings& FormatSettings()
{
    // Built once, at the first call, and handed out by reference: a change made through it is seen
    // by all later callers, while a later change of the system locale is not picked up.
    static TFormatSettings fs = formatSettingsOf(QLocale::system());
    return fs;
}

TFormatSettings& FormatoPrograma()
{
    // Independent of FormatSettings. Dates follow the system locale until rebuildFormatoPrograma
    // replaces the record; number separators and the 24-hour times are fixed.
    static TFormatSettings fs = [] {
        TFormatSettings p = formatSettingsOf(QLocale::system());
        p.DecimalSeparator = '.';
        p.ThousandSeparator = ',';
        p.ShortTimeFormat = QStringLiteral("hh:nn");
        p.LongTimeFormat = QStringLiteral("hh:nn:ss");
        p.TimeSeparator = ':';
        return p;
    }();
    return fs;
}

void rebuildFormatoPrograma(const QLocale& userLocale)
{
    // The locale's values are laid down first and partly overwritten below, so only the date
    // patterns and the date separator can still differ between users.
    TFormatSettings fs = formatSettingsOf(userLocale);
    if (userLocale.language() == QLocale::Portuguese && userLocale.territory() == QLocale::Brazil) {
        fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        fs.LongDateFormat = QStringLiteral("dd/mm/yyyy");
        fs.DateSeparator = '/';
    }
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TimeSeparator = ':';
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    // Assigns into the existing record, so references taken from FormatoPrograma earlier stay
    // valid and show the new values.
    FormatoPrograma() = fs;
}

// ---- rounding

double RoundHalfEven(double x)
{
    // 2.5 gives 2 and 3.5 gives 4. Text output differs: roundDigits takes 2.5 to 3.
    return std::nearbyint(x); // the default rounding mode rounds ties to even
}

qint64 Round(double x)
{
    // 2^63 is exact in a double; a value outside [-2^63, 2^63) or NaN has no
    // 64-bit integer, and converting it would be undefined.
    const double r = RoundHalfEven(x);
    constexpr double kLimite = 9223372036854775808.0;
    // The range test is negated so that NaN, for which both comparisons are false, raises too. The
    // upper bound is excluded because the largest qint64 is 2^63 - 1.
    if (!(r >= -kLimite && r < kLimite))
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane", "O valor %1 não cabe em um número inteiro.").arg(x));
    return static_cast<qint64>(r);
}

// ---- decimal digits of a double

namespace {

// |x| as significant digits and a decimal exponent: x = 0.d1d2d3... * 10^exponent.
// `digits` is empty for zero.
struct Decimal {
    // 123.45 is "12345" with exponent 3, and 0.001 is "1" with exponent -2. Trailing zeros are
    // never stored: toDecimal and roundDigits strip them, and generalText relies on that.
    QString digits;
    int exponent = 0;
    bool negative = false;
};

Decimal toDecimal(double x, int significant = 17)
{
    Decimal d;
    // signbit also reports -0.0 as negative, so the writers check that digits are left before they
    // put a sign.
    d.negative = std::signbit(x);
    if (x == 0.0)
        return d;
    // "d.dddde+XX", correctly rounded as printf's "%.*e" (and much faster).
    char buf[64];
    // The precision counts the digits after the point, hence one less than `significant`.
    // Seventeen digits are enough to tell any two doubles apart.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
    const char* e = std::find(buf, r.ptr, 'e');
    char mant[32];
    int n = 0;
    for (const char* p = buf; p < e && n < 32; ++p)
        if (*p != '.')
            mant[n++] = *p;
    while (n > 0 && mant[n - 1] == '0')
        --n;
    int exponent = 0;
    // from_chars takes a minus but no plus, so a '+' is stepped over: "e+02" is read from "02".
    std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exponent);
    // The text has one digit before the point, Decimal has none, so the exponent grows by one:
    // 1.2345e+02 is stored with exponent 3.
    d.exponent = exponent + 1;
    d.digits = QString::fromLatin1(mant, n);
    return d;
}

// Rounds half away from zero so that `keep` digits remain (keep may be <= 0).
void roundDigits(Decimal& d, int keep)
{
    // Nothing to round; zeros missing up to `keep` are supplied by the code that lays the digits
    // out.
    if (d.digits.size() <= keep)
        return;
    // The rounding place lies so far left of the first digit that the value is below half a unit:
    // 0.001 with one decimal has keep = -2 + 1 = -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // `keep` can be 0 here. For 0.5 without decimals the '5' rounds up, no digit remains to raise,
    // and the '1' put in front with exponent 1 makes the result 1.
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        // The carry runs left through nines: "999" cut to two digits becomes "00", gets a leading
        // '1' with the exponent raised, and ends as "1" once the zeros are stripped, which is
        // 1000.
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.prepend('1');
            d.exponent += 1;
        } else {
            d.digits[i] = QChar(d.digits[i].unicode() + 1);
        }
    }
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    if (d.digits.isEmpty())
        d.exponent = 0;
}

// Integer and fraction digit strings of a decimal, fraction cut to `fracDigits`
// (already rounded by the caller).
void splitDecimal(const Decimal& d, int fracDigits, QString& intPart, QString& fracPart)
{
    intPart.clear();
    fracPart.clear();
    if (d.digits.isEmpty()) {
        intPart = QStringLiteral("0");
        fracPart = QString(fracDigits, '0');
        return;
    }
    for (int i = 0; i < d.exponent; ++i)
        intPart += i < d.digits.size() ? d.digits[i] : QChar('0');
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    for (int i = 0; i < fracDigits; ++i) {
        // Negative while the fraction is still in the zeros before the first digit: 0.00123 has
        // exponent -2, so four places read the indexes -2, -1, 0 and 1 and give "0012".
        const int at = d.exponent + i;
        fracPart += at >= 0 && at < d.digits.size() ? d.digits[at] : QChar('0');
    }
}

QString groupThousands(const QString& digits, QChar sep)
{
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        // A separator follows when a multiple of three digits is left, which groups from the
        // right: "1234567" becomes "1,234,567".
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += sep;
    }
    return out;
}

QString exponentText(int e, int minDigits, bool plus)
{
    QString s = QString::number(std::abs(e));
    while (s.size() < minDigits)
        s.prepend('0');
    if (e < 0)
        return "-" + s;
    return plus ? "+" + s : s;
}

// General format: `precision` significant digits, fixed unless the exponent
// is above the precision or the value is below 0.00001.
QString generalText(double x, int precision, int expDigits, const TFormatSettings& fs)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (precision < 1)
        precision = 1;
    if (precision > 17)
        precision = 17;
    Decimal d = toDecimal(x, 17);
    roundDigits(d, precision);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    // At precision 15, 1e14 has exponent 15 and is written in full, while 1e15 has 16 and becomes
    // "1E15". At the low end 0.0001 has exponent -3 and stays fixed; 0.00001 has -4 and becomes
    // "1E-5".
    if (d.exponent > precision || d.exponent < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += fs.DecimalSeparator + d.digits.mid(1);
        out += "E" + exponentText(d.exponent - 1, expDigits, false);
        return out;
    }
    // Fixed: the digits (no trailing zero) around the separator, zeros
    // between them and the point where the exponent puts it further off.
    const int nd = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    out.reserve(out.size() + std::max(nd, e) + (e <= 0 ? 2 - e : 1));
    // The exponent places the point: 0.05 has e = -1 and gets one zero after the separator, 1200
    // is "12" with e = 4 and gets two zeros behind, and 123.45 is split after three digits.
    if (e <= 0) {
        out += QLatin1Char('0');
        out += fs.DecimalSeparator;
        out += QString(-e, QLatin1Char('0'));
        out += d.digits;
    } else if (nd <= e) {
        out += d.digits;
        out += QString(e - nd, QLatin1Char('0'));
    } else {
        out += QStringView(d.digits).left(e);
        out += fs.DecimalSeparator;
        out += QStringView(d.digits).mid(e);
    }
    return out;
}

QString fixedText(double x, int decimals, bool thousands, const TFormatSettings& fs)
{
    if (std::isnan(x) || std::isinf(x))
        return generalText(x, 15, 0, fs);
    // From 1e18 on, `decimals` and grouping no longer apply: 1e18 itself is written "1E18".
    if (std::fabs(x) >= 1e18)
        return generalText(x, 15, 0, fs);
    Decimal d = toDecimal(x, 17);
    // `keep` counts from the first significant digit, so the exponent is added to the decimals:
    // 123.456 with two decimals keeps 3 + 2 = 5 digits, "12346", and gives 123.46.
    roundDigits(d, d.exponent + decimals);
    QString ip, fp;
    splitDecimal(d, decimals, ip, fp);
    // The sign is decided after rounding, so -0.004 with two decimals is "0.00" without a minus.
    QString out = (d.negative && !d.digits.isEmpty()) ? QStringLiteral("-") : QString();
    out += thousands ? groupThousands(ip, fs.ThousandSeparator) : ip;
    if (decimals > 0)
        out += fs.DecimalSeparator + fp;
    return out;
}

// "-d.ddd...E+ddd" with `precision` digits in all.
QString scientificText(double x, int precision, const TFormatSettings& fs)
{
    if (std::isnan(x) || std::isinf(x))
        return generalText(x, 15, 0, fs);
    if (precision < 1)
        precision = 1;
    if (precision > 17)
        precision = 17;
    Decimal d = toDecimal(x, 17);
    roundDigits(d, precision);
    QString digits = d.digits.isEmpty() ? QStringLiteral("0") : d.digits;
    // Puts back the zeros that Decimal does not store: 1.5 with precision 4 becomes "1.500E+000".
    while (digits.size() < precision)
        digits += '0';
    const int e = d.digits.isEmpty() ? 0 : d.exponent - 1;
    QString out = (d.negative && !d.digits.isEmpty()) ? QStringLiteral("-") : QString();
    out += digits[0];
    if (precision > 1)
        out += fs.DecimalSeparator + digits.mid(1);
    return out + "E" + exponentText(e, 3, true);
}

} // namespace

QString FloatToStr(double x, const TFormatSettings& fs)
{
    // Fifteen digits drop the noise of binary fractions: the sum 0.1 + 0.2 is written "0.3".
    return generalText(x, 15, 0, fs);
}

// ---- FormatFloat

namespace {

// One element of a FormatFloat pattern. A section is gone through twice as a list of these:
// shapeOf counts the placeholders, then applySection writes the text.
struct PatternToken {
    enum Kind { Zero, Hash, Point, Comma, Exp, Literal } kind;
    QString text;      // literal text; for Exp the letter
    bool plus = false; // Exp: "E+" shows the plus sign
    int expDigits = 0;
};

std::vector<PatternToken> tokenizePattern(const QString& s)
{
    std::vector<PatternToken> t;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '0') {
            t.push_back({PatternToken::Zero, {}});
        } else if (c == '#') {
            t.push_back({PatternToken::Hash, {}});
        } else if (c == '.') {
            t.push_back({PatternToken::Point, {}});
        } else if (c == ',') {
            t.push_back({PatternToken::Comma, {}});
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            // An E is an exponent only with a sign right behind it; a bare E falls through to a
            // literal. The zeros after the sign set the least number of exponent digits.
            PatternToken e{PatternToken::Exp, QString(c)};
            e.plus = s[i + 1] == '+';
            i += 2;
            while (i < s.size() && s[i] == '0' && e.expDigits < 4) {
                ++e.expDigits;
                ++i;
            }
            // The loop header advances once more, so step back to the last character used.
            --i;
            t.push_back(e);
        } else if (c == '\'' || c == '"') {
            const int end = s.indexOf(c, i + 1);
            // An unclosed quote makes the rest of the pattern literal.
            const int stop = end < 0 ? static_cast<int>(s.size()) : end;
            t.push_back({PatternToken::Literal, s.mid(i + 1, stop - i - 1)});
            i = stop;
        } else {
            t.push_back({PatternToken::Literal, QString(c)});
        }
    }
    return t;
}

// A ';' inside quotes does not split. The quotes stay in the sections because tokenizePattern
// still needs them. The last piece is appended even when empty, so the result has at least one
// entry and sections[0] exists for an empty pattern.
QStringList splitSections(const QString& pattern)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            cur += c;
        } else if (c == ';') {
            out.append(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.append(cur);
    return out;
}

// What a section asks for, as counts. "#,##0.00" gives four integer placeholders, minInt 1,
// minFrac 2, maxFrac 2 and thousands; "0.0##" gives minFrac 1 and maxFrac 3.
struct PatternShape {
    int intPlaceholders = 0;
    int minInt = 0;
    int maxFrac = 0;
    int minFrac = 0;
    bool thousands = false;
    int expIndex = -1;
};

PatternShape shapeOf(const std::vector<PatternToken>& t)
{
    PatternShape s;
    bool afterPoint = false;
    bool seenZeroInt = false;
    int fracCount = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const PatternToken& k = t[i];
        if (k.kind == PatternToken::Exp) {
            s.expIndex = static_cast<int>(i);
            // Placeholders behind the exponent do not count towards the digits of the mantissa.
            break;
        }
        if (k.kind == PatternToken::Point) {
            afterPoint = true;
        } else if (k.kind == PatternToken::Comma) {
            if (!afterPoint)
                s.thousands = true;
        } else if (k.kind == PatternToken::Zero || k.kind == PatternToken::Hash) {
            if (afterPoint) {
                ++fracCount;
                // Takes the position of the last 0, so a # in front of it becomes obligatory too:
                // "0.#0" always shows two places.
                if (k.kind == PatternToken::Zero)
                    s.minFrac = fracCount;
            } else {
                ++s.intPlaceholders;
                if (k.kind == PatternToken::Zero)
                    seenZeroInt = true;
                // From the first 0 on, each integer placeholder demands a digit, so "0##" writes 5
                // as "005".
                if (seenZeroInt)
                    ++s.minInt;
            }
        }
    }
    s.maxFrac = fracCount;
    return s;
}

bool hasPlaceholder(const std::vector<PatternToken>& t)
{
    for (const auto& k : t)
        if (k.kind == PatternToken::Zero || k.kind == PatternToken::Hash)
            return true;
    return false;
}

// Writes |x| through one section; `isZero` tells whether it rounded to zero.
QString applySection(const QString& section, double x, const TFormatSettings& fs, bool& isZero)
{
    const std::vector<PatternToken> t = tokenizePattern(section);
    const PatternShape s = shapeOf(t);
    QString ip, fp;
    int exponent = 0;
    const PatternToken* exp = s.expIndex >= 0 ? &t[static_cast<size_t>(s.expIndex)] : nullptr;
    Decimal d = toDecimal(std::fabs(x), 17);
    if (exp) {
        const int intDigits = std::max(1, s.intPlaceholders);
        // The mantissa gets as many integer digits as there are placeholders. 1234.5 in "0.00E+00"
        // keeps three digits, "123", the exponent is 4 - 1 = 3, and the text is "1.23E+03".
        // Rounding must come before the exponent is taken: 9.996 carries over to "1.00E+01".
        roundDigits(d, intDigits + s.maxFrac);
        if (!d.digits.isEmpty()) {
            exponent = d.exponent - intDigits;
            d.exponent = intDigits;
        }
    } else {
        if (std::fabs(x) >= 1e18) {
            // Returns before the pattern is walked, so its literals, grouping and decimals do not
            // appear.
            isZero = false;
            return generalText(std::fabs(x), 15, 0, fs);
        }
        roundDigits(d, d.exponent + s.maxFrac);
    }
    isZero = d.digits.isEmpty();
    splitDecimal(d, s.maxFrac, ip, fp);
    // splitDecimal fills up to maxFrac; zeros that only a # stands for are removed again, so
    // "0.0#" writes 1.5 as "1.5".
    while (fp.size() > s.minFrac && fp.endsWith('0'))
        fp.chop(1);
    // Without a 0 before the point the integer zero is dropped: "#.##" writes 0.5 as ".5".
    if (ip == "0" && s.minInt == 0)
        ip.clear();
    while (ip.size() < s.minInt)
        ip.prepend('0');

    // Walk the pattern: integer digits fill the integer placeholders from the
    // right; extra digits go to the first placeholder.
    QString out;
    // 1234567 in "#,##0" has seven digits for four placeholders: the first takes 7 - 3 = 4 of them
    // and the others one each, giving "1,234,567". With 5, the three # write nothing. Literals
    // fall between the digits: 123456789 in "000-00-0000" gives "123-45-6789".
    int intLeft = s.intPlaceholders; // placeholders not yet passed
    int digit = 0;                   // next digit of ip to write
    const int nInt = static_cast<int>(ip.size());
    bool afterPoint = false;
    int fracPos = 0;
    // `upTo` is a position in ip, not a count, so a repeated call writes no digit twice. The
    // separator depends on the digits still left, not on where the comma stands in the pattern.
    auto putInt = [&](int upTo) {
        while (digit < upTo) {
            out += ip[digit++];
            const int left = nInt - digit;
            if (s.thousands && left > 0 && left % 3 == 0)
                out += fs.ThousandSeparator;
        }
    };
    for (size_t i = 0; i < t.size(); ++i) {
        const PatternToken& k = t[i];
        if (exp && static_cast<int>(i) == s.expIndex) {
            putInt(nInt);
            out += k.text + exponentText(exponent, k.expDigits, k.plus);
            continue;
        }
        switch (k.kind) {
        case PatternToken::Zero:
        case PatternToken::Hash:
            if (!afterPoint) {
                // Digits that belong at or before this placeholder.
                putInt(std::max(0, nInt - (intLeft - 1)));
                --intLeft;
            } else {
                if (fracPos < fp.size())
                    out += fp[fracPos];
                ++fracPos;
            }
            break;
        case PatternToken::Point:
            if (!afterPoint) {
                // Writes integer digits not yet placed. A pattern such as ".00" has no placeholder
                // for them, and 12.5 still becomes "12.50".
                putInt(nInt);
                afterPoint = true;
                // With no fraction digits left the separator goes too: "0.##" writes 3 as "3".
                if (!fp.isEmpty())
                    out += fs.DecimalSeparator;
            }
            break;
        case PatternToken::Comma:
            break;
        case PatternToken::Exp:
            break;
        case PatternToken::Literal:
            out += k.text;
            break;
        }
    }
    return out;
}

} // namespace

QString FormatFloat(const QString& pattern, double x, const TFormatSettings& fs)
{
    if (std::isnan(x) || std::isinf(x))
        return generalText(x, 15, 0, fs);
    const QStringList sections = splitSections(pattern);
    auto sectionAt = [&](int i) { return i < sections.size() ? sections[i] : QString(); };
    if (pattern.isEmpty() || !hasPlaceholder(tokenizePattern(sections[0])))
        if (pattern.isEmpty())
            return generalText(x, 15, 0, fs);
    const bool negative = x < 0;
    int index = 0;
    // Sections stand for positive, negative and zero; an empty or absent one falls back to the
    // first. The negative section brings its own sign marks, since applySection works on |x|:
    // "0.00;(0.00)" writes -5 as "(5.00)".
    if (negative && !sectionAt(1).isEmpty())
        index = 1;
    else if (x == 0 && !sectionAt(2).isEmpty())
        index = 2;
    bool isZero = false;
    QString text = applySection(sectionAt(index), x, fs, isZero);
    // The section was chosen before rounding, so a value that turns out as zero is written again
    // through the third one: 0.001 in "0.00;;'zero'" gives "zero".
    if (isZero && index != 2 && !sectionAt(2).isEmpty())
        return applySection(sectionAt(2), 0.0, fs, isZero);
    // Only the first section needs a minus added, and not for a value rounded away: -0.001 in
    // "0.00" stays "0.00".
    if (negative && index == 0 && !isZero)
        text.prepend('-');
    return text;
}

// ---- Format

namespace {

[[noreturn]] void badFormat(const QString& format)
{
    throw corvane::ComponentError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

// Bool is not in the list, so a QVariant holding one raises for %d instead of printing 0 or 1.
bool isIntegerArg(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isRealArg(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

} // namespace

QString Format(const QString& format, std::initializer_list<FormatArg> args, const TFormatSettings& fs)
{
    return Format(format, QVariantList(args), fs);
}

QString Format(const QString& format, const QVariantList& args, const TFormatSettings& fs)
{
    QString out;
    // The cursor into args, counted from 0. Each conversion and each '*' moves it on, and an
    // explicit index resets it: after "%1:s" a plain "%s" takes args[2]. Arguments left over at
    // the end are ignored.
    int next = 0;
    const int n = static_cast<int>(format.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= n)
            badFormat(format);
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        // %[index:][-][width][.prec]type
        auto readNumber = [&](int& value) -> bool {
            // '*' takes its number from the argument list before the value is fetched, so "%*d"
            // expects the width first and then the number.
            if (i < n && format[i] == '*') {
                if (next >= args.size() || !isIntegerArg(args[next]))
                    badFormat(format);
                value = args[next++].toInt();
                ++i;
                return true;
            }
            int start = i;
            while (i < n && format[i].isDigit())
                ++i;
            if (i == start)
                return false;
            value = format.mid(start, i - start).toInt();
            return true;
        };
        // An argument index: digits followed by ":".
        {
            // Looks ahead without moving i: digits without a ':' behind them, as in "%5d", are
            // left for the width.
            int j = i;
            while (j < n && format[j].isDigit())
                ++j;
            if (j > i && j < n && format[j] == ':') {
                next = format.mid(i, j - i).toInt();
                i = j + 1;
            }
        }
        bool left = false;
        if (i < n && format[i] == '-') {
            left = true;
            ++i;
        }
        int width = -1, prec = -1;
        if (!readNumber(width))
            width = -1;
        if (i < n && format[i] == '.') {
            ++i;
            // A point without digits means precision 0, so "%.f" writes no decimals, while no
            // point at all leaves -1 and the default of the type applies.
            if (!readNumber(prec))
                prec = 0;
        }
        if (i >= n)
            badFormat(format);
        const QChar type = format[i].toLower();
        if (next >= args.size())
            badFormat(format);
        const QVariant& arg = args[next++];
        QString text;
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            if (!isIntegerArg(arg))
                badFormat(format);
            qlonglong v = arg.toLongLong();
            // A negative value is shown as its unsigned 32-bit pattern: -1 gives 4294967295 here
            // and "FFFFFFFF" with %x.
            if (type == 'u' && v < 0)
                v = static_cast<qlonglong>(static_cast<quint32>(v));
            QString digits = QString::number(v < 0 ? -v : v);
            // For integers the precision is the least number of digits. The sign is added
            // afterwards and not counted: "%.4d" writes -7 as "-0007".
            while (prec > 0 && digits.size() < prec)
                digits.prepend('0');
            text = (v < 0 ? "-" : "") + digits;
            break;
        }
        case 'x': {
            if (!isIntegerArg(arg))
                badFormat(format);
            qlonglong v = arg.toLongLong();
            text = QString::number(
                       v < 0 ? static_cast<qulonglong>(static_cast<quint32>(v)) : static_cast<qulonglong>(v), 16)
                       .toUpper();
            while (prec > 0 && text.size() < prec)
                text.prepend('0');
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!isRealArg(arg) && !isIntegerArg(arg))
                badFormat(format);
            const double v = arg.toDouble();
            // For e and g the precision counts significant digits, 15 by default, and the writers
            // limit it to 1 to 17. For f, n and m it counts decimals, 2 by default and at most 18;
            // n and m share the last branch, which groups thousands.
            if (type == 'e')
                text = scientificText(v, prec < 0 ? 15 : prec, fs);
            else if (type == 'f')
                text = fixedText(v, prec < 0 ? 2 : std::min(prec, 18), false, fs);
            else if (type == 'g')
                text = generalText(v, prec < 0 ? 15 : prec, 0, fs);
            else
                text = fixedText(v, prec < 0 ? 2 : std::min(prec, 18), true, fs);
            break;
        }
        case 's': {
            // Numbers are not converted for %s; they raise like any other mismatch.
            if (arg.typeId() != QMetaType::QString && arg.typeId() != QMetaType::QChar &&
                arg.typeId() != QMetaType::QByteArray)
                badFormat(format);
            text = arg.toString();
            if (prec >= 0 && text.size() > prec)
                text.truncate(prec);
            break;
        }
        default:
            badFormat(format);
        }
        // The width is a minimum: longer text is not cut. "%5s" pads on the left, "%-5s" on the
        // right.
        if (width > text.size())
            text = left ? text.leftJustified(width, ' ') : text.rightJustified(width, ' ');
        out += text;
    }
    return out;
}

// ---- parsing

namespace {

// Only "0" to "9" are digits of a number: QChar::isDigit also takes the
// other scripts' digits (Arabic-Indic, full-width, ...), whose low byte is
// no digit at all.
bool asciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& fs)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    QByteArray c;
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (t[i] == '+' || t[i] == '-')
        c += static_cast<char>(t[i++].unicode());
    // Counts the digits on both sides of the separator together, so "5." and ".5" pass while a
    // lone separator or sign does not.
    int digits = 0;
    while (i < n && asciiDigit(t[i])) {
        c += static_cast<char>(t[i++].unicode());
        ++digits;
    }
    // Thousand separators are not skipped: with ',' as one, "1,234" stops at the comma and fails
    // the test for leftover text below.
    if (i < n && t[i] == fs.DecimalSeparator) {
        c += '.';
        ++i;
        while (i < n && asciiDigit(t[i])) {
            c += static_cast<char>(t[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            c += static_cast<char>(t[i++].unicode());
        int ed = 0;
        while (i < n && asciiDigit(t[i])) {
            c += static_cast<char>(t[i++].unicode());
            ++ed;
        }
        if (ed == 0)
            return false;
    }
    if (i != n)
        return false;
    value = std::strtod(c.constData(), nullptr);
    // "1e999" is well formed but overflows to infinity and returns false with `value` already
    // overwritten; the earlier failures leave `value` as it was.
    return std::isfinite(value);
}

double StrToFloat(const QString& s, const TFormatSettings& fs)
{
    double v = 0;
    if (!TryStrToFloat(s, v, fs))
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane", "'%1' não é um valor real válido.").arg(s));
    return v;
}

int StrToInt(const QString& s)
{
    const QString t = s.trimmed();
    bool ok = false;
    int v = 0;
    // "$1F" and "0x1F" both give 31. A number that does not fit an int clears `ok` and raises just
    // as malformed text does.
    if (t.startsWith('$'))
        v = t.mid(1).toInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toInt(&ok, 16);
    else
        v = t.toInt(&ok, 10);
    if (!ok)
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane", "'%1' não é um valor inteiro válido.").arg(s));
    return v;
}

// ---- dates

QString QtShortDatePattern(const TFormatSettings& fs)
{
    QString out;
    const QString& p = fs.ShortDateFormat;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i].toLower();
        qsizetype n = 1;
        // Takes a whole run of one letter, whatever its case, because its length selects the form.
        // With '.' as DateSeparator, "d/m/yy" becomes "d.M.yyyy".
        while (i + n < p.size() && p[i + n].toLower() == c)
            ++n;
        if (c == QLatin1Char('d'))
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('d'));
        else if (c == QLatin1Char('m'))
            out += QString(std::min<qsizetype>(n, 4), QLatin1Char('M')); // "mmm", "mmmm": month names
        else if (c == QLatin1Char('y'))
            out += QStringLiteral("yyyy"); // a two-digit year would only reach 1900-1999
        else if (c == QLatin1Char('/'))
            out += fs.DateSeparator;
        else
            out += QString(n, p[i]);
        i += n;
    }
    return out;
}

QString FormatDateTime(const QString& pattern, const QDateTime& t, const TFormatSettings& fs)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    // Month and day names come from the system locale whatever `fs` holds; the record supplies
    // only separators and stored patterns.
    const QLocale loc = QLocale::system();
    QString out;
    const int n = static_cast<int>(pattern.size());
    // Tells minutes from months: after an hour, m or mm means minutes, so "hh:mm" shows the time
    // and "dd/mm" the month. Separators and quoted text leave the flag set, while y, m, d, n and s
    // clear it.
    bool lastWasHour = false;
    auto count = [&](int i, QChar c) {
        int k = 0;
        while (i + k < n && pattern[i + k].toLower() == c)
            ++k;
        return k;
    };
    // Looked up in the whole pattern beforehand, because the hour is usually written before the
    // marker is reached. With a marker, hour 0 shows as 12 and 15 as 3.
    const bool ampm = pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
                      pattern.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    for (int i = 0; i < n;) {
        const QChar c = pattern[i];
        const QChar l = c.toLower();
        if (c == '\'' || c == '"') {
            const int end = pattern.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Must be tested before the single letters, or the m of the marker would be taken for a
        // month or minute.
        if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += tm.hour() < 12 ? "am" : "pm";
            i += 5;
            continue;
        }
        if (pattern.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += tm.hour() < 12 ? "a" : "p";
            i += 3;
            continue;
        }
        if (l == 'y') {
            const int k = count(i, 'y');
            // One or two y give the last two digits, so 2007 is "07"; three or more give the full
            // year.
            out += k <= 2 ? QString::number(d.year() % 100).rightJustified(2, '0') : QString::number(d.year());
            i += k;
            lastWasHour = false;
        } else if (l == 'm') {
            const int k = count(i, 'm');
            if (lastWasHour && k <= 2) {
                out += k == 2 ? QString::number(tm.minute()).rightJustified(2, '0') : QString::number(tm.minute());
            } else if (k == 1) {
                out += QString::number(d.month());
            } else if (k == 2) {
                out += QString::number(d.month()).rightJustified(2, '0');
            } else if (k == 3) {
                out += loc.monthName(d.month(), QLocale::ShortFormat);
            } else {
                out += loc.monthName(d.month(), QLocale::LongFormat);
            }
            i += k;
            lastWasHour = false;
        } else if (l == 'd') {
            // Five d expand to the short date pattern and six or more to the long one, by a nested
            // call. Those patterns must therefore not contain such runs unquoted themselves, or
            // the calls would not end.
            const int k = count(i, 'd');
            if (k == 1)
                out += QString::number(d.day());
            else if (k == 2)
                out += QString::number(d.day()).rightJustified(2, '0');
            else if (k == 3)
                out += loc.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (k == 4)
                out += loc.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (k == 5)
                out += FormatDateTime(fs.ShortDateFormat, t, fs);
            else
                out += FormatDateTime(fs.LongDateFormat, t, fs);
            i += k;
            lastWasHour = false;
        } else if (l == 'h') {
            const int k = count(i, 'h');
            int h = tm.hour();
            if (ampm) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += k >= 2 ? QString::number(h).rightJustified(2, '0') : QString::number(h);
            i += k;
            lastWasHour = true;
        } else if (l == 'n') {
            const int k = count(i, 'n');
            out += k >= 2 ? QString::number(tm.minute()).rightJustified(2, '0') : QString::number(tm.minute());
            i += k;
            lastWasHour = false;
        } else if (l == 's') {
            const int k = count(i, 's');
            out += k >= 2 ? QString::number(tm.second()).rightJustified(2, '0') : QString::number(tm.second());
            i += k;
            lastWasHour = false;
        } else if (l == 'z') {
            const int k = count(i, 'z');
            // 7 milliseconds are "7" with z or zz and "007" from zzz on.
            out += k >= 3 ? QString::number(tm.msec()).rightJustified(3, '0') : QString::number(tm.msec());
            i += k;
        } else if (l == 't') {
            const int k = count(i, 't');
            out += FormatDateTime(k >= 2 ? fs.LongTimeFormat : fs.ShortTimeFormat, t, fs);
            i += k;
        } else if (l == 'c') {
            out += FormatDateTime(fs.ShortDateFormat, t, fs);
            // At exactly midnight only the date is written, so a value without a time shows none.
            if (tm.msecsSinceStartOfDay() != 0)
                out += " " + FormatDateTime(fs.LongTimeFormat, t, fs);
            ++i;
        } else if (c == '/') {
            // An unquoted '/' or ':' stands for the separator of `fs`; to get the character itself
            // whatever the settings, the pattern must quote it.
            out += fs.DateSeparator;
            ++i;
        } else if (c == ':') {
            out += fs.TimeSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}
