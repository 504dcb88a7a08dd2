// Astronomical tidal routines shared by the tide engines and the hydrodynamic engine.
#include "tide.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

namespace corvane::tide {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kDegree = 0.017453292519943295769236907684886;

// Days of the year before each month, common year.
constexpr int32_t kDaysBefore[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Guards g_diagnostics, both its opening and each write.
std::mutex g_diagnosticsMutex;
std::FILE* g_diagnostics = nullptr;

// Fractional part of x, with the sign of x.
double fraction(double x)
{
    // trunc keeps the sign: -1.25 gives -0.25, not 0.75.
    return x - std::trunc(x);
}

// Fraction of a revolution of an angle in degrees, with the sign of the angle.
double revolutionFraction(double degrees)
{
    return fraction(degrees / 360.0);
}

// c is the century and y the year within it: 1900 (19, 0) is not a leap year, 2000 (20, 0) is.
bool leapYear(int32_t c, int32_t y)
{
    return y % 4 == 0 && (y != 0 || c % 4 == 0);
}

// Days from 1 January 1970 to a proleptic Gregorian date (any year).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Counts years from March, so that the leap day falls at the end of a year and the month
    // formula needs no leap case.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 1970, era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Year of a day count from 1 January 1970.
int64_t yearFromDays(int64_t z)
{
    // Inverse of daysFromCivil, kept to the year: the same shift and 400-year eras.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    // January and February belong to the March-based year before, so they get one added back.
    return yoe + era * 400 + (m <= 2);
}

// Day number of 1 January 1970.
constexpr int64_t kDayNumber1970 = 719529;

// Day number of 31 December 1899, the origin of the astronomical arguments.
constexpr int32_t kDayNumber1899 = 693961;

} // namespace

void writeDiagnostic(std::string_view line)
{
    std::lock_guard<std::mutex> lock(g_diagnosticsMutex);
    // The file is opened, and emptied, by the first line written. If that fails the line is
    // dropped and the next call tries again.
    if (!g_diagnostics)
        g_diagnostics = std::fopen("fort.30", "w");
    if (!g_diagnostics)
        return;
    std::fwrite(line.data(), 1, line.size(), g_diagnostics);
    std::fputc('\n', g_diagnostics);
    // Flushed per line so that the text reaches the file even if the process later ends abruptly.
    std::fflush(g_diagnostics);
}

// Turns a date into a day number. On failure it returns false with kd untouched and year cut to
// its remainder by 100, so a caller that still needs the year must pass a copy.
bool GDAY(int32_t& day, int32_t& month, int32_t& year, int32_t& kd)
{
    const int32_t c = year / 100, y = year % 100;
    // Division truncates towards zero, so only years from -100 down land here. Years -99 to -1
    // give c = 0 and a negative y, and fail the check below without a diagnostic.
    if (c < 0) {
        writeDiagnostic(" ERRO. Seculo = " + std::to_string(c));
        year = y;
        return false;
    }
    const bool leap = leapYear(c, y);
    // The month range is settled here, before the month indexes kDaysBefore.
    bool valid = y >= 0 && month >= 1 && month <= 12 && day >= 1;
    if (valid) {
        const int32_t last = kDaysBefore[month] - kDaysBefore[month - 1] + (month == 2 && leap ? 1 : 0);
        valid = day <= last;
    }
    if (!valid) {
        year = y;
        return false;
    }
    // Adds the days of whole years and centuries, with the leap days before this year. The last
    // term takes back the day counted for a century year that was not leap. 1 January 1970: 1 +
    // 25550 + 18 + 693956 + 5 - 1 = 719529.
    kd = day + kDaysBefore[month - 1] + (month > 2 && leap ? 1 : 0) + 365 * y + (y + 3) / 4 + 36524 * c + (c + 3) / 4 -
         (y > 0 && c % 4 != 0 ? 1 : 0);
    return true;
}

// Finds the year first, then the day within it, then the month; it undoes GDAY for valid dates.
void DMY(int32_t kd, int32_t& day, int32_t& month, int32_t& year)
{
    int32_t y = static_cast<int32_t>(yearFromDays(static_cast<int64_t>(kd) - kDayNumber1970));
    const int64_t first = daysFromCivil(y, 1, 1) + kDayNumber1970;
    const int32_t dayOfYear = static_cast<int32_t>(kd - first + 1);
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // Going down from December, the first month that starts before the day is the right one: day
    // 60 of a common year exceeds March's 59 and gives 1 March.
    for (int m = 12; m >= 1; --m) {
        const int32_t before = kDaysBefore[m - 1] + (m > 2 && leap ? 1 : 0);
        if (dayOfYear > before) {
            day = dayOfYear - before;
            month = m;
            year = y;
            return;
        }
    }
    writeDiagnostic("");
    writeDiagnostic(" GDAY: Erro em dd mm yyyy...");
    writeDiagnostic("Modulo de sintese terminado.");
}

// Evaluates five angles, as signed fractions of a revolution, and their rates at d days from noon
// of 31 December 1899.
void ARGASTRO(double d, double& h, double& pp, double& s, double& p, double& np, double& dh, double& dpp, double& ds,
              double& dp, double& dnp)
{
    // The higher terms use units of 10000 days, which keeps their coefficients at a readable size.
    const double D = d / 10000.0, D2 = D * D;
    h = revolutionFraction(279.696678 + 0.9856473354 * d + 2.267e-5 * D2);
    pp = revolutionFraction(281.220833 + 4.70684e-5 * d + D2 * (3.39e-5 + 7e-8 * D));
    s = revolutionFraction(270.434164 + 13.1763965268 * d + D2 * (-8.5e-5 + 3.9e-8 * D));
    p = revolutionFraction(334.329556 + 0.1114040803 * d - D2 * (7.739e-4 + 2.6e-7 * D));
    np = revolutionFraction(-259.183275 + 0.0529539222 * d - D2 * (1.557e-4 + 5e-8 * D));
    // Degrees per day to cycles per 365 days.
    constexpr double perYear = 0.9863013698630136;
    // Each rate is the derivative of its polynomial above, rewritten in d: 2.267e-5 * D2 is
    // 2.267e-13 * d * d, which gives 4.534e-13 * d.
    dh = (0.9856473354 + 4.534e-13 * d) / perYear;
    dpp = (4.70684e-5 + 6.78e-13 * d + 2.1e-19 * d * d) / perYear;
    ds = (13.1763965268 - 1.7e-12 * d + 1.17e-19 * d * d) / perYear;
    dp = (0.1114040803 - 1.5478e-11 * d - 7.8e-19 * d * d) / perYear;
    dnp = (0.0529539222 - 3.114e-12 * d - 1.5e-19 * d * d) / perYear;
}

// Returns a 1-based position so that 0 can mean absent; the first match wins if a code is
// repeated.
int32_t findConstituent(const int32_t* konall, int32_t n, int32_t code)
{
    for (int32_t k = 1; k <= n; ++k)
        if (konall[k - 1] == code)
            return k;
    return 0;
}

// Fills V, U and F for the whole table: first the ntidal constituents from the astronomical
// angles, then the rest as combinations of entries already done. freq is read for the first group
// and written for the second. Returns 0, or the code of a component that is not in the table (-1
// if that code is 0), in which case the entries from that constituent on are not set.
int32_t ASTRO(const ConstituentTables& t, double time, double latitude, double* V, double* U, double* F, double* freq)
{
    // Arguments at d days from 12:00 of 31 December 1899.
    const double d = time / 24.0 - 0.5 - kDayNumber1899;
    double h, pp, s, p, np, dh, dpp, ds, dp, dnp;
    ARGASTRO(d, h, pp, s, p, np, dh, dpp, ds, dp, dnp);

    // Mean lunar time: the day's fraction plus h - s.
    const double hours = time - 24.0 * std::floor(time / 24.0);
    const double tau = hours / 24.0 + h - s;

    // diurnal below divides by the sine of the latitude, so latitudes within 5 degrees of the
    // equator are moved to 5 or -5; 0 goes to 5.
    if (std::fabs(latitude) < 5.0)
        latitude = latitude < 0.0 ? -5.0 : 5.0;
    const double slat = std::sin(latitude * kDegree);
    // At latitude 30 slat is 0.5, so this is about -0.18 and semidiurnal about 1.30.
    const double diurnal = 0.36309 * (1.0 - 5.0 * slat * slat) / slat;
    const double semidiurnal = 2.59808 * slat;

    // Carried from one constituent to the next: the satellites lie one after another in table
    // order, so the loop must not skip a constituent or reset l.
    int32_t l = 0; // running satellite entry (0-based)
    for (int32_t k = 0; k < t.ntidal; ++k) {
        const double v =
            t.ii[k] * tau + t.jj[k] * s + t.kk[k] * h + t.ll[k] * p + t.mm[k] * np + t.nn[k] * pp + t.semi[k];
        V[k] = fraction(v);
        // The 1 stands for the constituent itself; without satellites F stays 1 and U stays 0.
        double sumc = 1.0, sums = 0.0;
        for (int32_t j = 0; j < t.nj[k] && l < t.nsat; ++j, ++l) {
            double rr = t.ampsat[l];
            if (t.ir[l] == 1)
                rr *= diurnal;
            else if (t.ir[l] == 2)
                rr *= semidiurnal;
            const double uu = t.ldel[l] * p + t.mdel[l] * np + t.ndel[l] * pp + t.ph[l];
            sumc += rr * std::cos(kTwoPi * uu);
            sums += rr * std::sin(kTwoPi * uu);
        }
        // Length and angle of the summed vector: one satellite of 0.1 at a quarter cycle gives F =
        // 1.005 and U = 0.016 cycles.
        F[k] = std::sqrt(sumc * sumc + sums * sums);
        U[k] = std::atan2(sums, sumc) / kTwoPi;
    }

    // Runs on through konco and coef as l did for the satellites; from ntidal on, nj counts
    // components.
    int32_t c = 0; // running component entry (0-based)
    for (int32_t k = t.ntidal; k < t.ntotal; ++k) {
        double v = 0.0, u = 0.0, fr = 0.0, f = 1.0;
        for (int32_t j = 0; j < t.nj[k]; ++j, ++c) {
            // A component must stand earlier in the table than the constituent built from it,
            // since its V, U, F and freq are read here.
            const int32_t pos = findConstituent(t.konall, t.ntotal, t.konco[c]);
            if (pos == 0) {
                writeDiagnostic("");
                writeDiagnostic(" ASTRO: inapto a encontrar constituinte " + std::to_string(t.konco[c]));
                return t.konco[c] != 0 ? t.konco[c] : -1;
            }
            const double cf = t.coef[c];
            v += cf * V[pos - 1];
            u += cf * U[pos - 1];
            fr += cf * freq[pos - 1];
            // Phases and frequencies add with the sign of the coefficient, but factors multiply by
            // its size. Coefficients 2 and -1 on V = 0.3 and 0.1, F = 1.1 and 1.05 give v = 0.5
            // and f = 1.21 * 1.05 = 1.2705.
            f *= std::pow(F[pos - 1], std::fabs(cf));
        }
        V[k] = v;
        U[k] = u;
        freq[k] = fr;
        F[k] = f;
    }
    return 0;
}

// Same calculation and return codes for callers that hold the tables as separate arrays. Many
// neighbouring arguments share a type, so the compiler cannot catch two that are swapped.
int32_t ASTRO(int32_t ntotal, int32_t ntidal, int32_t nsat, int32_t ncar, double time, double latitude,
              const int32_t* ii, const int32_t* jj, const int32_t* kk, const int32_t* ll, const int32_t* mm,
              const int32_t* nn, const int32_t* nj, const double* semi, const int32_t* ldel, const int32_t* mdel,
              const int32_t* ndel, const int32_t* ir, const double* ampsat, const double* ph, double* V, double* U,
              double* F, const double* coef, double* freq, const int32_t* konall, const int32_t* konco)
{
    ConstituentTables t;
    t.ntotal = ntotal;
    t.ntidal = ntidal;
    t.nsat = nsat;
    t.ncar = ncar;
    t.ii = ii;
    t.jj = jj;
    t.kk = kk;
    t.ll = ll;
    t.mm = mm;
    t.nn = nn;
    t.nj = nj;
    t.semi = semi;
    t.ldel = ldel;
    t.mdel = mdel;
    t.ndel = ndel;
    t.ir = ir;
    t.ampsat = ampsat;
    t.ph = ph;
    t.coef = coef;
    t.konall = konall;
    t.konco = konco;
    return ASTRO(t, time, latitude, V, U, F, freq);
}

} // namespace corvane::tide
