#include "DelphiFormat.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

TFormatSettings formatSettingsOf(const QLocale& locale)
{
    TFormatSettings fs;
    fs.DecimalSeparator = locale.decimalPoint().isEmpty() ? QChar('.') : locale.decimalPoint().at(0);
    fs.ThousandSeparator = locale.groupSeparator().isEmpty() ? QChar(',') : locale.groupSeparator().at(0);
    return fs;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings fs = formatSettingsOf(QLocale::system());
    return fs;
}

TFormatSettings& FormatoPrograma()
{
    static TFormatSettings fs;
    return fs;
}

void rebuildFormatoPrograma(const QLocale& userLocale)
{
    TFormatSettings fs = formatSettingsOf(userLocale);
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    FormatoPrograma() = fs;
}

double RoundHalfEven(double x)
{
    return std::nearbyint(x);
}

qint64 Round(double x)
{
    return static_cast<qint64>(RoundHalfEven(x));
}

QString FloatToStr(double x, const TFormatSettings& fs)
{
    QString s = QString::number(x, 'g', 15);
    return s.replace('.', fs.DecimalSeparator);
}
