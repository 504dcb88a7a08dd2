// The language code of the user's locale, as four hexadecimal digits
// ("0416" Brazilian Portuguese, "0409" US English).
#pragma once

#include <QLocale>
#include <QString>

// The code of the user's default locale (QLocale::system()).
QString IdiomaUsuario();
// The code of a locale: the locales of the table in IdiomaUsuario.cpp give
// their own code; any other locale, the "C" locale included, gives "0409".
QString IdiomaUsuario(const QLocale& locale);
