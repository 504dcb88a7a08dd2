/*
 * Turns the constituents of a section into a source and a linear coefficient for the transport
 * equation, and supplies the weather that drives them. advanceClock() has to run before
 * solarRadiation(), which reads the day, hour and air temperature from the shared MetState. The
 * radiation feeds phytoFactors(), whose result levelRates() then uses for both time levels.
 * heatFlux() stands apart and serves the temperature equation alone.
 */
#include "sorvel_kinetics.h"

#include <algorithm>
#include <cmath>

namespace corvane::sorvel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwelveOverPi = 3.819718634205488;
constexpr double kYearAngle = 0.01721420632103996; // 2 pi / 365

// Temperature correction relative to 20 degrees, where it is 1; base 1.08 at 30 degrees gives
// about 2.16.
double theta(double base, double T)
{
    return std::pow(base, T - 20.0);
}

// Counts for a year without a leap day, which advanceClock() adds itself.
int32_t daysBeforeMonth(int32_t month)
{
    static constexpr int32_t kDays[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kDays[std::clamp(month, 1, 12) - 1];
}

// num / den, or 0 where den is 0: a half-saturation or carbon ratio left at 0
// with nothing of the constituent gives no term rather than 0/0.
double ratio(double num, double den)
{
    return den != 0.0 ? num / den : 0.0;
}

double wrapAngle(double h)
{
    if (h < 0.0)
        h += 2 * kPi;
    else if (h > 2 * kPi)
        h -= 2 * kPi;
    return h;
}

} // namespace

KineticConstants kineticConstants(const SorvelSorvelmcArgs& a)
{
    // fCont14 is kept twice, as given in CC and times 0.001 in aC, so 50 gives 50 and 0.05. KsN
    // and KsP are scaled too, KuN and KuP are not. The P terms at the end use fields set above
    // them.
    KineticConstants k{};
    k.vs = a.fAlfa2, k.kDN = a.fAlfa3, k.kA = a.fBeta1, k.cA = a.fCalibraBeta1, k.kD = a.fBeta2;
    k.KBOD = a.fBETA3, k.kN = a.fBETA4, k.KNIT = a.fBETA5, k.Gmax = a.fBETA6, k.mortP = a.fGAMA1;
    k.gZ = a.fEta1, k.vP = a.fEta2, k.resP = a.fEta3, k.resZ = a.fEta4, k.predZ = a.fEta5, k.eZ = a.fEta6;
    k.kON = a.fCont3, k.dON = a.fCont5, k.kOP = a.fCont6, k.mortZ = a.fCont7, k.dOP = a.fCont8;
    k.SOD = a.fCont10, k.dBOD = a.fCont11, k.KG = a.fCont12, k.aO = a.fCont13, k.CC = a.fCont14;
    k.aC = 0.001 * a.fCont14, k.KNH3 = 0.001 * a.fCont16, k.vIP = a.fCont18;
    k.nMax = 0.001 * a.fCont15Max, k.nMin = 0.001 * a.fCont15Min;
    k.pMax = 0.001 * a.fCont17Max, k.pMin = 0.001 * a.fCont17Min;
    k.FON = a.fFON, k.FOP = a.fFOP, k.KsN = 0.001 * a.fAKsn, k.KsP = 0.001 * a.faKsp;
    k.KuN = a.fAKUN, k.KuP = a.fAKUP;
    k.P3 = (1 - k.eZ) * k.gZ;
    k.P5 = k.eZ * k.gZ * k.CC;
    k.P7 = k.aO * (1 - k.eZ) * k.gZ * k.aC;
    k.P18 = k.aO * k.mortP * k.aC;
    return k;
}

double oxygenSaturation(double T, double S)
{
    // The fit works in kelvin; 20 degrees gives about 9.2 at salinity 0 and about 7.5 at salinity
    // 35.
    const double Tk = T + 273.0, Tk2 = Tk * Tk, Tk3 = Tk2 * Tk, Tk4 = Tk3 * Tk;
    return std::exp(157570.0 / Tk - 139.34 - 66423000.0 / Tk2 + 12438000000.0 / Tk3 - 862190000000.0 / Tk4 -
                    (0.017674 - 10.754 / Tk + 2140.7 / Tk2) * S);
}

double reaerationRate(double cA, double H, double U)
{
    // H must be positive. The absolute value keeps reversed flow from giving NaN under the
    // fractional power.
    return cA * (0.8 / (H + 5.0) + 5.34 * std::pow(std::fabs(U), 0.67) / std::pow(H, 1.85));
}

PhytoFactors phytoFactors(const Constituents& o, double H, double Hs, double Is, const KineticConstants& k)
{
    PhytoFactors p{};
    const double ke = 0.3 + 0.0088 * o.CHL + 0.054 * std::cbrt(o.CHL * o.CHL);
    const double a0 = Is > 0.0 ? 0.5 * Hs / Is : 0.0;
    // Light limit over the depth, with attenuation ke rising with chlorophyll. Without radiation,
    // or with Is at 0, a0 is 0, the two exponentials cancel and growth G is zero.
    const double fL = (2.718 / (ke * H)) * (std::exp(-a0 * std::exp(-ke * H)) - std::exp(-a0));
    const double N = o.NH3 + o.NO3;
    const double fN = ratio(N, k.KsN + N), fP = ratio(o.IP, k.KsP + o.IP);
    p.G = k.Gmax * fL * std::min(fN, fP);
    p.nChl = k.nMin + (k.nMax - k.nMin) * fN;
    p.pChl = k.pMin + (k.pMax - k.pMin) * fP;
    // The first factor equals 1 - fN, so uptake slows as nChl nears its maximum: N = KsN gives fN
    // = 0.5 and nChl midway. Equal limits would divide by zero and count as no uptake.
    p.upN = k.nMax != k.nMin ? ratio(((k.nMax - p.nChl) / (k.nMax - k.nMin)) * N, N + k.KuN) : 0.0;
    p.upP = k.pMax != k.pMin ? ratio(((k.pMax - p.pChl) / (k.pMax - k.pMin)) * o.IP, o.IP + k.KuP) : 0.0;
    return p;
}

// The reaction rate is fS + fK times the constituent itself; a negative fK ends up strengthening
// the diagonal of the equation. H must be positive because several loss terms divide by it, which
// reactions() ensures by skipping sections without a positive radius.
Rates levelRates(int32_t code, const Constituents& v, const PhytoFactors& p, const KineticConstants& k, double Told)
{
    const double t108 = theta(1.08, v.T), t101 = theta(1.01, v.T), t1045 = theta(1.045, v.T);
    const double t102 = theta(1.02, v.T), t1008 = theta(1.008, v.T);
    const double nitrification = ratio(k.kN * t108 * v.DO, v.DO + k.KNIT);
    // Saturation of grazing on chlorophyll (none without chlorophyll).
    const double grazing = k.KG + v.CHL > 0.0 ? v.CHL / (k.KG + v.CHL) : 0.0;
    switch (code) {
    case 3:
        return {(k.resP * (1 - k.FON) * p.nChl * v.CHL + k.kON * v.ON +
                 k.resZ * (1 - k.FON) * ratio(p.nChl, k.aC) * v.ZOO) *
                        t108 +
                    (1 - k.FON) * k.mortP * p.nChl * v.CHL + k.mortZ * (1 - k.FON) * ratio(p.nChl, k.aC) * v.ZOO,
                ratio(-v.CHL * p.nChl * p.upN * p.G * t101, v.NH3 + k.KNH3) - nitrification};
    // Nitrogen uptake is shared by NH3 / (NH3 + KNH3): with NH3 equal to KNH3, codes 3 and 4 take
    // half each. Nitrification is a loss coefficient in code 3 and, times NH3, a source here.
    case 4:
        return {nitrification * v.NH3 -
                    (1 - ratio(v.NH3, k.KNH3 + v.NH3)) * p.upN * p.nChl * p.G * v.CHL * theta(1.01, Told),
                -k.kDN * t1045};
    case 5:
        return {0.0, (k.P5 * v.CHL * grazing - k.resZ - k.predZ) * t108 - k.mortZ};
    case 6:
        return {p.nChl * k.FON * v.CHL * ((k.P3 * grazing * v.ZOO + k.resP) * t108 + k.mortP) +
                    ratio(v.ZOO * p.nChl * k.FON * (k.resZ * t108 + k.mortZ), k.aC),
                -k.kON * t108 - k.vs * (1 - k.dON) / v.H};
    case 7:
        return {(1 - k.FOP) * (v.CHL * p.pChl * (k.resP * t108 + k.mortP) +
                               ratio(v.ZOO * p.pChl * (k.resZ * t108 + k.mortZ), k.aC)) -
                    v.CHL * p.upP * p.pChl * p.G * t101 + k.kOP * t108 * v.OP,
                -k.vIP / v.H};
    case 8:
        return {k.FOP * (p.pChl * v.CHL * (k.resP * t108 + k.mortP) +
                         ratio(p.pChl * (k.resZ * t108 + k.mortZ), k.aC) * v.ZOO) +
                    (k.P3 * p.pChl * grazing) * v.CHL * v.ZOO * t108,
                -k.kOP * t108 - k.vs * (1 - k.dOP) / v.H};
    case 9:
        return {((k.P7 * grazing) * t108 * v.ZOO + k.P18) * v.CHL + k.aO * k.mortZ * v.ZOO,
                ratio(-k.kD * t102 * v.DO, v.DO + k.KBOD) - k.vs * (1 - k.dBOD) / v.H};
    case 10: {
        // A given kA overrides the formula. The saturation term in fS and -kA in fK together make
        // kA (saturation - DO). The BOD and NH3 terms omit their DO factor because DO is the
        // unknown here.
        const double kA = k.kA >= 1e-20 ? k.kA : reaerationRate(k.cA, v.H, v.U);
        return {v.CHL * k.aO * k.aC * (p.G * t101 - k.resP * t108) - k.SOD * t108 / v.H - v.ZOO * k.aO * k.resZ * t108 +
                    oxygenSaturation(v.T, v.S) * kA * t1008,
                -kA * t1008 - ratio(v.BOD * k.kD * t102, k.KBOD + v.DO) -
                    ratio(v.NH3 * 4.5714 * k.kN * t108, v.DO + k.KNIT)};
    }
    case 11:
        return {0.0, (-k.resP - grazing * k.gZ * v.ZOO) * t108 + p.G * t101 - k.mortP - k.vP / v.H};
    default:
        return {0.0, 0.0};
    }
}

void advanceClock(MetState& m, const SorvelSorvelmcArgs& a, bool firstStep)
{
    if (firstStep) {
        m.day = a.fdia + daysBeforeMonth(a.fmes) + (a.fano % 4 == 0 && a.fmes > 2 ? 1 : 0);
        // One step is taken off because the increment below also runs on the first step, which so
        // lands on fhora: hour 6 with 60 s steps goes from 21540 to 21600.
        m.seconds = a.fhora * 3600.0 - a.fpassoTempoExec;
    }
    m.seconds += a.fpassoTempoExec;
    m.hour = m.seconds / 3600.0;
    // The margin keeps hour 24, with its rounding, on the old day.
    if (m.hour > 24.00001) {
        // The fraction of the hour past midnight is dropped with the seconds.
        m.seconds = 0.0;
        m.hour -= 24.0;
        ++m.day;
        if (m.day > (a.fano % 4 == 0 ? 366 : 365))
            m.day = 1;
    }
    const double x = (m.hour + 6.0) * 0.2617993877991494 - 2.7489;
    // The curve peaks near 1.115, and 0.4484 times that is 0.5, so the temperature swings between
    // fTMINAR and fTMAXAR.
    m.shape = std::sin(x) + 0.2706 * std::sin(2 * x);
    if (a.fTipoMet == 1)
        m.airTemperature = (a.fTMINAR + a.fTMAXAR) / 2 + (a.fTMAXAR - a.fTMINAR) * 0.4484 * m.shape;
}

double reflectivity(double C, double alphaDeg)
{
    double R;
    if (C > 90.0)
        R = 0.33 * std::pow(alphaDeg, -0.45);
    else if (C > 50.0)
        R = 0.95 * std::pow(alphaDeg, -0.75);
    else if (C >= 10.0)
        R = 2.2 * std::pow(alphaDeg, -0.97);
    else
        R = 1.18 * std::pow(alphaDeg, -0.77);
    // The power laws pass 1 for a low sun: C = 0 at 1 degree gives 1.18.
    return std::min(R, 1.0);
}

double solarRadiation(MetState& m, const SorvelSorvelmcArgs& a, double RH)
{
    const double day = m.day, hour = m.hour;
    const double rhoS = 1 + 0.017 * std::cos((186 - day) * kYearAngle);
    const double delta = 0.40927970959267024 * std::cos((172 - day) * kYearAngle);
    // Hours between the nearest 15-degree meridian and the site: longitude 50 gives (45 - 50) / 15
    // = -0.33.
    const double e = (15 * std::round(a.fLongitude / 15) - a.fLongitude) / 15;
    const double phi = a.fLatitude * kPi / 180;
    // Polar day and night: the sunset hour angle saturates at 0 or pi.
    const double cosH = std::clamp(-std::sin(phi) * std::sin(delta) / (std::cos(phi) * std::cos(delta)), -1.0, 1.0);
    m.sunset = 12 + e + kTwelveOverPi * std::acos(cosH);
    // Mirror of sunset about noon at 12 + e: with e = 0 and cosH = 0 the day runs from 6 to 18.
    // Both hours are stored even when the night return below follows.
    m.sunrise = 24 + 2 * e - m.sunset;
    if (!(m.sunrise < hour && hour < m.sunset))
        return 0.0;
    const double s = hour <= 12 ? 1.0 : -1.0;
    // Hour angles from noon at the start and end of the hour that ends now: hour 15 with e = 0
    // gives pi/6 and pi/4.
    const double h1 = wrapAngle((hour - 1 - e + 12 * s) * kPi / 12), h2 = wrapAngle((hour - e + 12 * s) * kPi / 12);
    const double Ta = m.airTemperature;
    const double gam = std::log(RH / 100) + 17.27 * Ta / (Ta + 237.7);
    // Dry air (RH 0) sends gam to -inf: the dew point's limit is -237.7.
    const double Td = std::isfinite(gam) ? 237.7 * gam / (17.27 - gam) : -237.7;
    const double alpha =
        std::asin(std::fabs(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h2)));
    const double alphaDeg = alpha * 180 / kPi;
    const double mass = std::pow((288 - 0.0065 * a.fAltitude) / 288, 5.256) /
                        (std::sin(alpha) + 0.15 * std::pow(alphaDeg + 3.855, -1.253));
    const double a1 = 0.465 + 0.134 * 0.85 * std::exp(0.11 + 0.0614 * Td);
    const double C = a.fNCT;
    const double R = reflectivity(C, alphaDeg);
    const double as = 0.5 * (0.94 - std::exp(-(0.129 + 0.171 * std::exp(-0.88 * mass)) * a1 * mass));
    const double at = std::exp(-(0.179 + 0.421 * std::exp(-0.721 * mass)) * a1 * mass);
    // The sine difference gives the mean of the cosine over that hour, and wrapping h1 or h2 does
    // not change it.
    const double top = std::sin(phi) * std::sin(delta) +
                       kTwelveOverPi * (std::sin(h2) - std::sin(h1)) * std::cos(phi) * std::cos(delta);
    return std::max(
        0.0, 2793.6 * top / (rhoS * rhoS) * (1 - 0.65 * (C / 100) * (C / 100)) * (at + as) / (1 - as * R) * (1 - R));
}

double heatFlux(const SorvelSorvelmcArgs& a, double Told, double Ta, double RH, double hour)
{
    const double Tw = Told + 0.5;
    // ea follows from es through RH, so the es - ea term vanishes at 100 percent.
    const double es = 25.4 * (0.1001 * std::exp(0.03 * (1.8 * Tw + 32)) - 0.0837), ea = (RH / 100) * es;
    const double sigmaTa = 1.17e-07 * std::pow(Ta + 273, 4);
    // Daylight curve that reaches fTEMP2 at hour 12; with fFDN = 0.5 it is zero at hour 6. fFDN
    // must be non-zero. The result of solarRadiation() plays no part here.
    const double Hsw =
        a.fTipoRadiacaoSolar == 1
            ? a.fTEMP2 * std::max(0.0, ((a.fFDN - 0.5) * 2 + std::sin((hour - 6) * kPi / 12)) / (2 * a.fFDN))
            : 0.0;
    return 10000 * (0.97 * ((0.7 + 0.031 * std::sqrt(ea)) * sigmaTa + Hsw) - 1.1349e-07 * std::pow(Tw + 273, 4) -
                    8.93 * (Tw - Ta) - 19.0 * (es - ea));
}

} // namespace corvane::sorvel
