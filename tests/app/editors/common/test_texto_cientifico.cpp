// The scientific text of a real written into a buffer is the program's own
// pattern text of the same mask, over values of every kind.
#include "TextoCientificoPonto.h"

#include "SharedRoutines.h"

#include <QString>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Compares TextoCientificoPonto with FormataReal, taken as the reference, on the same values and
// number of decimals. valores supplies the edge cases and random numbers, mascara the pattern for
// FormataReal, and texto wraps the buffer version so that both sides are QStrings. The last test
// covers CampoCientificoPonto, which pads such a text to a width.
QString mascara(int decimais)
{
    return QStringLiteral("0.") + QString(decimais, QLatin1Char('0')) + QStringLiteral("E+00");
}

QString texto(double x, int decimais)
{
    // The returned length marks the end of the text, so nothing here relies on a terminating zero.
    char buf[kTamanhoTextoCientifico];
    return QString::fromLatin1(buf, TextoCientificoPonto(x, decimais, buf));
}

// Values the rounding and the exponent are most likely to get wrong, then
// random ones over the whole range of exponents.
std::vector<double> valores()
{
    // Several values sit at a carry: at 9 decimals 9.99999999949 stays 9.999999999, while
    // 9.9999999995 is at the border of 1.000000000E+01.
    std::vector<double> v = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             9.9999999995,
                             9.99999999949,
                             0.99995,
                             9.99995,
                             1.00000000050,
                             1.23456789045,
                             0.00005,
                             1e-5,
                             1e-10,
                             1e10,
                             123456789.0,
                             0.1,
                             0.3,
                             2.5e-7,
                             1e-300,
                             1e300,
                             -4.5e-99,
                             1e100,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    // A fixed seed keeps the engine's sequence the same from run to run, so a mismatch can be
    // reproduced.
    std::mt19937_64 gerador(20261227);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> expoente(-320, 308);
    // The ends of the exponent range go past normal doubles: low ones give subnormals or zero, and
    // a mantissa of 5 with exponent 308 overflows to infinity.
    for (int i = 0; i < 20000; ++i)
        v.push_back(mantissa(gerador) * std::pow(10.0, expoente(gerador)));
    // Coordinates and masses as the clouds hold them.
    std::uniform_real_distribution<double> coordenada(-1e6, 1e7);
    for (int i = 0; i < 20000; ++i)
        v.push_back(coordenada(gerador));
    // Ties of the 17-digit text at every kept digit.
    for (int k = 0; k < 12; ++k)
        for (int d = 1; d < 10; ++d)
            v.push_back((d + 0.5 * std::pow(10.0, -k)) * std::pow(10.0, k - 3));
    return v;
}

TEST(TextoCientificoPonto, SameTextAsTheProgramsPatternFormat)
{
    const std::vector<double> v = valores();
    // The ties from valores meet these widths: d = 1, k = 4 gives 10.0005, halfway between
    // 1.0000E+01 and 1.0001E+01 at 4 decimals. With 16 decimals all 17 significant digits are
    // kept.
    for (int decimais : {9, 4, 0, 1, 16}) {
        const QString m = mascara(decimais);
        int diferentes = 0;
        for (double x : v) {
            const QString esperado = FormataReal(m, x), obtido = texto(x, decimais);
            // Texts are compared, not numbers, so NaN and -0.0 are checked too. The count goes on
            // after the fifth mismatch, but only five are printed.
            if (esperado != obtido && ++diferentes <= 5)
                ADD_FAILURE() << m.toStdString() << " of " << x << ": " << obtido.toStdString() << " instead of "
                              << esperado.toStdString();
        }
        EXPECT_EQ(diferentes, 0) << m.toStdString();
    }
}

TEST(TextoCientificoPonto, FieldsAreRightAlignedAndLongTextsKeptWhole)
{
    char buf[64];
    // The text has 11 characters, so width 16 puts 5 blanks before it.
    EXPECT_EQ(QString::fromLatin1(buf, CampoCientificoPonto(-2.5, 4, 16, buf)), "     -2.5000E+00");
    // The three-digit exponent makes 16 characters for a width of 15: the field overflows rather
    // than lose a digit.
    EXPECT_EQ(QString::fromLatin1(buf, CampoCientificoPonto(1e-300, 9, 15, buf)), "1.000000000E-300");
    // Rounding carries into a new digit, 10.000000000, so the exponent goes up by one and the
    // mantissa returns to 1.
    EXPECT_EQ(QString::fromLatin1(buf, CampoCientificoPonto(9.99999999951, 9, 19, buf)), "    1.000000000E+01");
}

} // namespace
