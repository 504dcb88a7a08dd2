// The series' value text against the program's FormatFloat with the same
// pattern, on edge values and a sweep of magnitudes and both separators, and
// the missing marker for what is no number.
#include "FormatoValor.h"

#include "DelphiFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using corvane::netcdf::acrescentaValor;

namespace {

QString fast(double x, QChar sep)
{
    QByteArray b;
    acrescentaValor(b, x, sep);
    return QString::fromUtf8(b);
}

QString reference(double x, QChar sep)
{
    TFormatSettings fs;
    fs.DecimalSeparator = sep;
    return FormatFloat("0.00000000E+00", x, fs);
}

TEST(FormatoValor, EdgeValuesMatchFormatFloat)
{
    const double values[] = {0.0,    -0.0,        -9.9999,      1.0,           -1.0,
                             0.12,   9.999999995, 9.9999999949, 99999999950.0, 1.000000005,
                             2.5e-5, 1e100,       -1.5e-300,    4.9e-324,      std::numeric_limits<double>::max()};
    for (double x : values)
        for (QChar sep : {QChar('.'), QChar(',')})
            EXPECT_EQ(fast(x, sep), reference(x, sep)) << x;
    EXPECT_EQ(fast(-9.9999, '.'), "-9.99990000E+00");
}

// What is no number is no data: the series' missing marker, never "NAN".
TEST(FormatoValor, ValuesThatAreNotFiniteAreWrittenAsTheMissingMarker)
{
    for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(fast(x, '.'), "-9.99990000E+00") << x;
        EXPECT_EQ(fast(x, ','), "-9,99990000E+00") << x;
    }
}

TEST(FormatoValor, SweepOfMagnitudesMatchesFormatFloat)
{
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        double x = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (i % 3 == 0)
            x = std::round(x * 1e4) / 1e4; // short decimals, where ties live
        const QChar sep = i % 2 ? QChar(',') : QChar('.');
        const QString a = fast(x, sep), b = reference(x, sep);
        if (a != b) {
            ++mismatches;
            ADD_FAILURE() << x << ": " << a.toStdString() << " vs " << b.toStdString();
        }
    }
}

} // namespace
