// Number and date formatting as the program's texts and files expect it:
// FormatFloat patterns, Format with %d %s %f %g %e %n, the default float text
// (15 significant digits), rounding half to even, and parsing with a given
// set of separators.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <initializer_list>

// Separators and date/time patterns of one format (Delphi patterns:
// "dd/mm/yyyy", "hh:nn:ss").
struct TFormatSettings {
    QChar DecimalSeparator = '.';
    QChar ThousandSeparator = ',';
    QChar DateSeparator = '/';
    QChar TimeSeparator = ':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dd/mm/yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
};

// The format of a locale, as the user's regional settings give it.
TFormatSettings formatSettingsOf(const QLocale& locale);

// The platform's global format: the user's regional settings (read from the
// system locale at first use).
TFormatSettings& FormatSettings();
// The program's own format for SQL text and exchange files: decimal ".",
// thousands ",", times "HH:mm" and "HH:mm:ss", dates "DD/MM/YYYY" for
// Brazilian Portuguese, else the user's.
TFormatSettings& FormatoPrograma();
// Rebuilds FormatoPrograma from a locale (the program body does it at start).
void rebuildFormatoPrograma(const QLocale& userLocale);

// Rounds half to even (Delphi's Round). Round raises "O valor %1 não cabe em
// um número inteiro." for NaN and values no 64-bit integer holds.
double RoundHalfEven(double x);
qint64 Round(double x);

// Default float text: up to 15 significant digits, no trailing zeros,
// exponent form "1.5E-5" / "1E20" when the exponent is below -5 or not below 15.
QString FloatToStr(double x, const TFormatSettings& fs = FormatSettings());

// Pattern formatting of a real: "0" digit, "#" optional digit, "." decimal
// point, "," thousands, "E+"/"E-"/"e+"/"e-" exponent, quoted literals, and up to
// three sections separated by ";" (positive; negative; zero).
QString FormatFloat(const QString& pattern, double x, const TFormatSettings& fs = FormatSettings());

// One argument of Format: an integer, a real or a text.
using FormatArg = QVariant;
// Delphi's Format: %[index:][-][width][.precision]type with d u x s f g e n (m as n)
// and "%%"; "*" takes width or precision from the arguments. Raises
// "Format '%s' invalid or incompatible with argument" on a mismatch.
QString Format(const QString& format, std::initializer_list<FormatArg> args,
               const TFormatSettings& fs = FormatSettings());
QString Format(const QString& format, const QVariantList& args, const TFormatSettings& fs = FormatSettings());

// Parses a real with the format's decimal separator (and its thousands
// separator nowhere); blanks around the number are allowed. Raises
// "'%1' não é um valor real válido." when the text is not a number.
double StrToFloat(const QString& s, const TFormatSettings& fs = FormatSettings());
bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& fs = FormatSettings());
// Delphi's StrToInt: decimal or "$hex"; raises "'%1' não é um valor inteiro válido.".
int StrToInt(const QString& s);

// Date and time patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss
// z zzz am/pm, "/" and ":" take the format's separators, quoted text is literal.
QString FormatDateTime(const QString& pattern, const QDateTime& t, const TFormatSettings& fs = FormatSettings());
// The format's short date as a Qt pattern for typing days ("dd/mm/yyyy"
// becomes "dd/MM/yyyy", "d mmm yy" "d MMM yyyy"), its year always of four
// digits.
QString QtShortDatePattern(const TFormatSettings& fs);
