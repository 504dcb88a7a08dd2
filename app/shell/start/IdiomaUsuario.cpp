/*
 * Turns a locale into a language identifier by looking up its language and territory in a fixed
 * table, then writes the number as hexadecimal text. The overload without arguments does the same
 * for the system locale.
 */
#include "IdiomaUsuario.h"

namespace {

// Language identifiers (primary language in the low ten bits, sub-language
// above) of the locales our users work in.
struct LanguageCode {
    QLocale::Language language;
    QLocale::Territory territory;
    // For example 0x0416 is primary language 0x16 with sub-language 1, and 0x0816 the same
    // language with sub-language 2.
    unsigned code;
};

constexpr LanguageCode kCodes[] = {
    {QLocale::Portuguese, QLocale::Brazil, 0x0416},    {QLocale::Portuguese, QLocale::Portugal, 0x0816},
    {QLocale::English, QLocale::UnitedStates, 0x0409}, {QLocale::English, QLocale::UnitedKingdom, 0x0809},
    {QLocale::English, QLocale::Australia, 0x0C09},    {QLocale::English, QLocale::Canada, 0x1009},
    {QLocale::Spanish, QLocale::Spain, 0x0C0A},        {QLocale::Spanish, QLocale::Mexico, 0x080A},
    {QLocale::Spanish, QLocale::Argentina, 0x2C0A},    {QLocale::Spanish, QLocale::Chile, 0x340A},
    {QLocale::Spanish, QLocale::Colombia, 0x240A},     {QLocale::Spanish, QLocale::Uruguay, 0x380A},
    {QLocale::French, QLocale::France, 0x040C},        {QLocale::French, QLocale::Canada, 0x0C0C},
    {QLocale::German, QLocale::Germany, 0x0407},       {QLocale::Italian, QLocale::Italy, 0x0410},
    {QLocale::Dutch, QLocale::Netherlands, 0x0413},
};

constexpr unsigned kUsEnglish = 0x0409;

} // namespace

QString IdiomaUsuario(const QLocale& locale)
{
    unsigned code = kUsEnglish;
    for (const LanguageCode& c : kCodes) {
        // Both parts must match. Spanish of a territory outside the table gives US English, not
        // another Spanish code.
        if (c.language == locale.language() && c.territory == locale.territory()) {
            code = c.code;
            break;
        }
    }
    // Zero fill to width 4 keeps the leading zero, and toUpper is needed because arg writes
    // lowercase digits: 0x0C0A becomes "0c0a", then "0C0A".
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

QString IdiomaUsuario()
{
    return IdiomaUsuario(QLocale::system());
}
