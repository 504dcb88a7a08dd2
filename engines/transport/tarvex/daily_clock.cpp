/*
 * Derives the hour of the day, the air temperature, humidity and solar radiation, and from them
 * the heat source of the wet nodes. advanceClock must run first in a step, since meteorology needs
 * its day, hour and temperature curve; heatBudget comes last and turns the stored weather into
 * SCIN. The values pass through the DailyClock kept in the state.
 */
#include "stages.h"

#include <algorithm>
#include <cmath>

namespace corvane::tarvex {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSolarConstant = 2793.6; // cal/cm2/day: 1.94 cal/cm2/min x 1440
constexpr double kMaxDeclination = 0.40927970959267024;

// An angle brought into [0, 2 pi].
double wrapAngle(double w)
{
    if (w < 0.0)
        w += 2.0 * kPi;
    if (w > 2.0 * kPi)
        w -= 2.0 * kPi;
    return w;
}

// Clear-sky transmission of the atmosphere: direct part a2 and diffuse part d.
void transmission(const DailyClock& k, const StepArgs& a, double sinAlpha, double alphaDeg, double* a2, double* d)
{
    const double g = std::log(k.humidity / 100.0) + 17.27 * k.TAR / (k.TAR + 237.7);
    const double Td = 237.7 * g / (17.27 - g);
    const double m =
        std::pow((288.0 - 0.0065 * a.ALTITUDE) / 288.0, 5.256) / (sinAlpha + 0.15 * std::pow(alphaDeg + 3.855, -1.253));
    const double kt = 0.465 + 0.134 * 0.85 * std::exp(0.11 + 0.0614 * Td);
    const double a1 = std::exp(-kt * (0.129 + 0.171 * std::exp(-0.88 * m)) * m);
    *a2 = std::exp(-kt * (0.179 + 0.421 * std::exp(-0.721 * m)) * m);
    *d = 0.5 * (0.94 - a1);
}

// Radiation reaching the water over the hour that ends now.
double solarRadiation(DailyClock& k, const StepArgs& a)
{
    const double day = k.DIAJULIANO;
    const double r = 1.0 + 0.017 * std::cos(2.0 * kPi * (186.0 - day) / 365.0);
    const double delta = kMaxDeclination * std::cos(2.0 * kPi * (172.0 - day) / 365.0);
    const double phi = a.LATITUDE * kPi / 180.0;
    // Offset of solar noon from 12 h, in hours: longitude -43 rounds to the meridian -45, so shift
    // = -2/15 and the sun peaks at about 11.87.
    const double shift = (15.0 * std::round(a.LONGITUDE / 15.0) - a.LONGITUDE) / 15.0;
    // Clamped so that a polar day or night has its sunset at midnight or noon.
    const double ws = std::acos(std::clamp(-std::tan(phi) * std::tan(delta), -1.0, 1.0));
    k.HPOR = 12.0 + ws * 12.0 / kPi + shift;
    k.HNASC = 24.0 + 2.0 * shift - k.HPOR;
    // Adding or taking 12 hours measures the angle from solar noon: with no shift, hour 13 gives
    // 15 degrees and hour 12 a full turn.
    const double sigma = k.HORADIA <= 12.0 ? 1.0 : -1.0;
    const double we = wrapAngle((k.HORADIA - shift + 12.0 * sigma) * kPi / 12.0);
    const double wb = wrapAngle((k.HORADIA - 1.0 - shift + 12.0 * sigma) * kPi / 12.0);
    const double D = k.HNASC < k.HORADIA && k.HORADIA < k.HPOR ? 1.0 : 0.0;
    const double sp = std::sin(phi) * std::sin(delta), cp = std::cos(phi) * std::cos(delta);
    // The absolute value keeps the height non-negative at night, where the powers in transmission
    // could lack a real result; D then cancels the radiation.
    const double alpha = std::asin(std::abs(sp + cp * std::cos(we))), alphaDeg = alpha * 180.0 / kPi;
    double a2 = 0.0, d = 0.0;
    transmission(k, a, std::sin(alpha), alphaDeg, &a2, &d);
    double A = 0.0, B = 0.0;
    reflectivity(a.NCT, &A, &B);
    // A low sun would give a reflectivity above 1, such as 1.18 at one degree under a clear sky;
    // the cap then lets no radiation in.
    const double Rs = std::min(A * std::pow(alphaDeg, B), 1.0);
    const double cloud = a.NCT / 100.0;
    return std::max(0.0, D * kSolarConstant * (sp + (12.0 / kPi) * cp * (std::sin(we) - std::sin(wb))) / (r * r) *
                             (1.0 - 0.65 * cloud * cloud) * (a2 + d) / (1.0 - d * Rs) * (1.0 - Rs));
}

} // namespace

int dayOfYear(int DIA, int MES, int ANO)
{
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int m = std::clamp(MES, 1, 12);
    // 1 March of a leap year is 1 + 59 + 1 = day 61. advanceClock applies the same leap test at
    // the year's end.
    return DIA + before[m - 1] + (ANO % 4 == 0 && MES > 2 ? 1 : 0);
}

void reflectivity(int NCT, double* A, double* B)
{
    if (NCT > 90) {
        *A = 0.33;
        *B = -0.45;
    } else if (NCT > 50) {
        *A = 0.95;
        *B = -0.75;
    } else if (NCT >= 10) {
        *A = 2.2;
        *B = -0.97;
    } else {
        *A = 1.18;
        *B = -0.77;
    }
}

void advanceClock(DailyClock& k, const StepArgs& a)
{
    if (a.first()) {
        k.DIAJULIANO = dayOfYear(a.DIA, a.MES, a.ANO);
        // Starts one DT early because the addition below also runs on the first step, which then
        // falls on HORA.
        k.SEGDIA = a.HORA * 3600.0 - a.DT;
    }
    k.SEGDIA += a.DT;
    const double h = k.SEGDIA / 3600.0;
    // The margin keeps rounding from ending the day at 24 h. An hour of 24.5 becomes 0.5 of the
    // next day; one day is taken off per call, so DT must not exceed a day.
    if (h > 24.00001) {
        k.DIAJULIANO += 1.0;
        k.HORADIA = h - 24.0;
        k.SEGDIA -= 86400.0;
        if (k.DIAJULIANO > (a.ANO % 4 != 0 ? 365.0 : 366.0))
            k.DIAJULIANO = 1.0;
    } else {
        k.HORADIA = h;
    }
    const double theta = (k.HORADIA + 6.0) * kPi / 12.0 - 2.7489;
    k.CURVADIA = std::sin(theta) + 0.2706 * std::sin(2.0 * theta);
}

void meteorology(DailyClock& k, const StepArgs& a)
{
    // Humidity floored at 1 % (the dew point takes its logarithm).
    if (a.TIPORADTA == 2) {
        k.TAR = a.RADTA2;
        k.RADSOL = a.RADTA1;
        k.humidity = std::max(a.RADTA3, 1.0);
        return;
    }
    // The curve peaks near 1.115, and 0.4484 x 1.115 is about 0.5, so a range of 20 to 30 degrees
    // tops out at 30.
    k.TAR = (a.TMAXAR + a.TMINAR) / 2.0 + 0.4484 * (a.TMAXAR - a.TMINAR) * k.CURVADIA;
    k.humidity = std::max(a.TEMP3, 1.0);
    k.RADSOL = solarRadiation(k, a);
}

void heatBudget(TarvexState& s, const StepArgs& a)
{
    const DailyClock& k = s.clock;
    double radiation = k.RADSOL;
    // ITEMP 1 replaces the computed radiation by a sine that reaches TEMP2 at noon. FDN = 0.5
    // gives light from 6 to 18 h, a larger value a longer day.
    if (a.TIPORADTA != 2 && a.ITEMP == 1)
        radiation =
            a.TEMP2 * std::max(0.0, (2.0 * (a.FDN - 0.5) + std::sin(kPi * (k.HORADIA - 6.0) / 12.0)) / (2.0 * a.FDN));
    const double rc = a.TEMP1 * a.RHOAGUA, Ta = k.TAR, RH = k.humidity / 100.0;
    const double sky = 1.17e-7 * std::pow(Ta + 273.0, 4);
    for (int i = 1; i <= a.NN; ++i) {
        if (!a.wet(i))
            continue;
        const double Ts = a.c1(i, kTemperature) + 0.5, W = a.VENTO[i - 1];
        const double es = 25.4 * (0.1001 * std::exp(0.03 * (1.8 * Ts + 32.0)) - 0.0837), ea = RH * es;
        const double f = 19.0 + 0.95 * W * W;
        // Evaporation and conduction, absorbed sky and solar radiation, back radiation.
        const double phi =
            10000.0 * (f * (-0.47 * (Ts - Ta) - (es - ea)) + 0.97 * ((0.7 + 0.031 * std::sqrt(ea)) * sky + radiation) -
                       1.1349e-7 * std::pow(Ts + 273.0, 4));
        // Depths are extrapolated with weights 1.5 and -0.5; equal depths h reduce this to phi /
        // (rc h). Dividing by 86400 turns the daily rate into one per second.
        s.SCIN[i - 1] = (1.5 * phi / (rc * s.HT[i - 1]) - 0.5 * phi / (rc * s.HTOLD[i - 1])) / 86400.0;
    }
}

} // namespace corvane::tarvex
