// The prepared number patterns of the result export write what the
// component library's Format writes, for every pattern kind, rounding edge
// and separator.
#include "DelphiFormat.h"
#include "PadraoNumerico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using corvane::convert::PadraoNumerico;

namespace {

// The test formats a large set of doubles twice, once through a prepared PadraoNumerico and once
// through Format with the matching pattern text, and compares the two strings. Format is the
// reference, so no expected text is written out by hand. The values join picked edge cases to
// random numbers, decimal halves and powers of ten, and run through eight patterns under two
// separator settings. Integers follow in a short loop of their own.
TEST(PreparedNumberPattern, WritesWhatFormatWrites)
{
    std::vector<double> values = {0.0,      -0.0,  1234.5678, -0.000123456, 0.5,    -0.5,    9.99995,    99999.5,
                                  1e-300,   1e300, -1e17,     1e18,         2.5e-5, 0.00125, 123456.789, 1.0 / 3,
                                  -7.0 / 3, 0.95,  9.5,       5e-324,       1e-5,   4.35,    2.675,      1e15};
    // The fixed seed gives the engine the same sequence on each run, so a failing value comes back
    // when the test is repeated.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 3000; ++i)
        values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    // Decimal halves at the digit where the patterns round (1.2345, 0.00012345,
    // 12.34565, ...), which no double holds exactly, and their neighbours:
    // the 17-digit form decides them.
    std::uniform_int_distribution<int> digits(1000, 99999);
    for (int i = 0; i < 400; ++i) {
        // The appended 5 becomes the last digit: digits 1234 and exponent 1 give 12345 * 10^-4 =
        // 1.2345.
        const double half = (digits(rng) * 10 + 5) * std::pow(10.0, exponent(rng) - 5);
        for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half})
            values.push_back(v);
    }
    for (int e = -30; e <= 30; ++e) // powers of ten and just below them
        for (double v : {std::pow(10.0, e), std::nextafter(std::pow(10.0, e), 0.0), 0.99995 * std::pow(10.0, e)})
            values.push_back(v);
    // The results are compared as text, so NaN, which is unequal to itself as a number, can be
    // tested too.
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    values.push_back(std::numeric_limits<double>::infinity());

    TFormatSettings comma;
    comma.DecimalSeparator = ',';
    // Width and precision must agree with the pattern beside them (12 and 4 with "%012.004e"), or
    // two different formats would be compared.
    const struct {
        PadraoNumerico::Tipo type;
        int width, precision;
        const char* pattern;
    } patterns[] = {{PadraoNumerico::Tipo::Exponencial, 12, 4, "%012.004e"},
                    {PadraoNumerico::Tipo::Exponencial, 4, 1, "%004.001e"},
                    {PadraoNumerico::Tipo::Exponencial, 25, 17, "%025.017e"},
                    {PadraoNumerico::Tipo::Fixo, 12, 4, "%012.004f"},
                    {PadraoNumerico::Tipo::Fixo, 5, 0, "%005.000f"},
                    {PadraoNumerico::Tipo::Fixo, 8, 9, "%008.009f"},
                    {PadraoNumerico::Tipo::Exponencial, 14, 9, "%014.009e"},
                    {PadraoNumerico::Tipo::Fixo, 12, 2, "%012.002f"}};
    for (const TFormatSettings& fs : {TFormatSettings{}, comma})
        for (const auto& p : patterns) {
            // One prepared object serves the whole value list, so state left over from one number
            // would show in the next.
            const PadraoNumerico prepared(p.type, p.width, p.precision, fs);
            for (double v : values) {
                std::string out;
                prepared.escreve(v, out);
                ASSERT_EQ(QString::fromStdString(out), Format(QString::fromLatin1(p.pattern), {v}, fs))
                    << p.pattern << " " << v;
            }
        }
    // The smallest int is included because its positive counterpart does not fit in an int.
    const PadraoNumerico integers(PadraoNumerico::Tipo::Inteiro, 5, 0, TFormatSettings{});
    for (int v : {0, 7, -42, 123456, std::numeric_limits<int>::min()}) {
        std::string out;
        integers.escreve(v, out);
        EXPECT_EQ(QString::fromStdString(out), Format("%005d", {v}));
    }
}

} // namespace
