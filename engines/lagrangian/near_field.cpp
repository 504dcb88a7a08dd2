/*
 * Turns one set of discharge and ambient data into the plume's rise, thickness, length and
 * dilution, then into light and decay rate. CAMPOPROX fills the density profile and takes the sign
 * of the reduced gravity to choose between buoyantPlume and denseJet; layerThickness then thins
 * the result. The steps pass state through the pointers in the arguments: TEMP and SAL start at
 * surface values, trappedRise may replace them, and decay reads them last along with HF, PSUB and
 * RADSUP. Reordering the steps therefore changes the decay without any error.
 */
#include "near_field.h"

#include <algorithm>
#include <cmath>

namespace corvane::driftan {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLn10 = 2.3026; // 90 % decay: T90 = ln(10) / rate

// Ambient state at one depth of the profile.
struct Ambient {
    double rho, T, S;
};

// A view of four parallel arrays it does not own. It needs at least one entry and depths ascending
// from the surface.
struct Profile {
    int n;
    const double *depth, *rho, *T, *S;

    // Interpolates linearly and holds the end values outside the profile. With T 20 at depth 0 and
    // 16 at depth 10, z = 2.5 gives f = 0.25 and T = 19.
    Ambient at(double z) const
    {
        if (z <= depth[0])
            return {rho[0], T[0], S[0]};
        if (z >= depth[n - 1])
            return {rho[n - 1], T[n - 1], S[n - 1]};
        for (int k = 0; k + 1 < n; ++k)
            if (depth[k] <= z && z <= depth[k + 1]) {
                const double span = depth[k + 1] - depth[k];
                const double f = span > 0 ? (z - depth[k]) / span : 0;
                return {rho[k] + f * (rho[k + 1] - rho[k]), T[k] + f * (T[k + 1] - T[k]), S[k] + f * (S[k + 1] - S[k])};
            }
        return {rho[n - 1], T[n - 1], S[n - 1]};
    }
};

// Linear blend from the parallel value (theta 0) to the perpendicular one
// (theta 45 and above).
double byAngle(double parallel, double perpendicular, double theta)
{
    // Both forms agree at 45 degrees, so there is no jump; 22.5 degrees gives the mean of the two
    // values.
    return theta >= 45 ? perpendicular : parallel - (parallel - perpendicular) * theta / 45;
}

// Shared by riseCoefficient and the thickness choice in buoyantPlume, so both change regime at the
// same limits.
bool linePlume(double rs, double rm)
{
    return rs <= 0.31 && rm <= 0.2;
}

// Angle between current and diffuser line in whole degrees, 0 to 90.
double crossingAngle(const NearFieldArgs& a)
{
    // A slope of 1e10 stands for a vertical line and avoids dividing by zero. Still water thus
    // counts as a current along y.
    const double md = a.xFinal != a.xInicial ? (a.yFinal - a.yInicial) / (a.xFinal - a.xInicial) : 1e10;
    const double mc = a.vx != 0 ? a.vy / a.vx : 1e10;
    // Zero means the slopes multiply to -1, a right angle whose tangent is infinite. Otherwise a
    // current along x against a diffuser of slope 1 gives atan(-1), hence 45 degrees; reversing
    // the current changes nothing.
    const double den = 1 + mc * md;
    const double deg = den == 0 ? 90.0 : std::abs(std::atan((mc - md) / den)) * 180 / kPi;
    return std::floor(deg + 0.5);
}

// Heights are measured up from the discharge. he is the thickness before layerThickness reduces
// it, and dm is a dilution, hence the neutral value 1.
struct Plume {
    double ze = 0, he = 0, xi = 0, dm = 1;
};

// b, F and lm are set once in buoyantPlume. N, lb, rs, rm and k depend on one another and are
// rewritten while the rise is sought; their final values feed the dilution, thickness and length.
struct BuoyantScales {
    double b, F, lm, N, lb, rs, rm, k;
};

// Length scales and rise height for stratification N.
void scalesFor(BuoyantScales& s, double N, double spacing, double theta)
{
    // N must be positive, as lb divides by it. The ratios need the new lb and k needs the new
    // ratios, so the order matters. With b = 0.001 and N = 0.02, lb is 0.1 / 0.02 = 5.
    s.N = N;
    s.lb = std::cbrt(s.b) / N;
    s.rs = spacing / s.lb;
    s.rm = s.lm / s.lb;
    s.k = riseCoefficient(s.F, theta, s.rs, s.rm);
}

// Rise height of a plume reaching the surface: the length scale that makes
// the rise equal to the depth H, by fixed-point passes.
double surfaceRise(BuoyantScales& s, double ze, double H, double spacing, double theta)
{
    if (std::abs(ze - H) / H <= 0.001)
        return ze;
    double z = ze;
    for (int pass = 1; pass <= 101; ++pass) {
        // Picks the lb that would give a rise of exactly H with the current k, then updates k for
        // that lb. The new rise is H times new k over old k, so the loop ends once k settles;
        // after 101 passes the last estimate stands.
        s.lb = H / s.k;
        s.rs = spacing / s.lb;
        s.rm = s.lm / s.lb;
        s.k = riseCoefficient(s.F, theta, s.rs, s.rm);
        z = s.lb * s.k;
        if (std::abs(z - H) / H <= 0.001)
            break;
    }
    // Inverts the lb formula of scalesFor, because buoyantPlume divides the dilution by N and it
    // must match the adjusted lb.
    s.N = std::cbrt(s.b) / s.lb;
    return z;
}

// Rise height of a trapped plume: bisection on the height whose local
// stratification gives that rise. Writes TEMP and SAL at each midpoint.
double trappedRise(BuoyantScales& s, double ze, double H, double rhoD, const Profile& prof, const NearFieldArgs& a,
                   double theta)
{
    // Within 2 % the first estimate stands, and TEMP and SAL keep the surface values set by
    // CAMPOPROX.
    if (std::abs(H - ze) / ze <= 0.02)
        return ze;
    double lo = 0, hi = H, z = ze;
    for (int eval = 1; eval <= 100; ++eval) {
        const double zm = (lo + hi) / 2;
        // zm is a height above the bottom while the profile runs down from the surface, hence H -
        // zm.
        const Ambient amb = prof.at(H - zm);
        *a.TEMP = amb.T;
        *a.SAL = amb.S;
        // Equal densities would give N = 0 and an infinite lb.
        if (rhoD == amb.rho)
            rhoD += 1e-5;
        // The root is real because CAMPOPROX makes density non-decreasing with depth, so rhoD is
        // not below the density higher up.
        scalesFor(s, std::sqrt(a.gravidade * (rhoD - amb.rho) / (zm * rhoD)), a.espacamentoOrificios, theta);
        z = s.k * s.lb;
        // A computed rise above the trial height means the answer lies higher. With H = 20 the
        // first trial is 10; a rise of 14 moves lo to 10 and the next trial is 15.
        if (z > zm)
            lo = zm;
        if (z < zm)
            hi = zm;
        if (std::abs(zm - z) / z <= 0.02)
            break;
    }
    return z;
}

Plume buoyantPlume(const NearFieldArgs& a, const Profile& prof, double gr, double rhoS, double rhoD, double H,
                   double theta)
{
    // The length between the first and last diffuser: 11 of them at spacing 4 give 40. At least
    // two are needed, since L is a divisor below.
    const double Q = a.vazao, L = (a.qtdDifusores - 1) * a.espacamentoOrificios;
    const double u = std::hypot(a.vx, a.vy);
    BuoyantScales s{};
    // The floor keeps b positive when effluent and surface water have equal density; F and lm
    // divide by powers of b.
    s.b = std::max(1e-8 * a.gravidade, gr) * Q / L;
    s.F = u * u * u / s.b;
    // Diameter of one port with the area of half the ports of a diffuser: 8 ports give twice the
    // single diameter.
    const double de = a.diametroOrificios * std::sqrt(a.numOrificiosPorDif / 2.0);
    const double uj = 4 * (Q / a.qtdDifusores) / (kPi * de * de);
    s.lm = (uj * Q / L) / std::pow(s.b, 2.0 / 3.0);
    if (rhoD == rhoS)
        rhoD += 1e-5; // a uniform ambient: a small finite N instead of none
    // The first guess takes the stratification over the whole depth; the rise it gives decides
    // between a surfacing and a trapped plume.
    scalesFor(s, std::sqrt(a.gravidade * (rhoD - rhoS) / (rhoD * H)), a.espacamentoOrificios, theta);
    double ze = s.k * s.lb;
    ze = ze >= H ? surfaceRise(s, ze, H, a.espacamentoOrificios, theta) : trappedRise(s, ze, H, rhoD, prof, a, theta);

    Plume p;
    const double F = s.F;
    // Blends over the full 90 degrees, unlike byAngle. For F = 1 the ends are 1.25 at 0 and 1.67
    // at 90 degrees, so 45 degrees gives 1.46.
    const double cS = F <= 0.1 ? 0.97 : [&] {
        const double aa = 2.19 * std::pow(F, 1.0 / 6) - 0.52, pp = 1.25 * std::pow(F, 1.0 / 9);
        return aa - (aa - pp) * (90 - theta) / 90;
    }();
    p.dm = Q < 1e-4 ? 1.0 : std::max(1.0, cS * std::pow(s.b, 2.0 / 3.0) * L / (Q * s.N));
    if (linePlume(s.rs, s.rm)) {
        double cH = F <= 0.1 ? 1.8 : 2.0;
        // Meets the value 2 at F = 1. For F = 256 the power is 0.5, giving 1 above 45 degrees and
        // 1.5 at 22.5.
        if (F > 1)
            cH = theta > 45 ? 2 * std::pow(F, -1.0 / 8) : 2 - (2 - 2 * std::pow(F, -1.0 / 8)) * theta / 45;
        p.he = cH * s.lb;
    } else {
        const double cH = F <= 0.1 ? 0.75 : byAngle(0.82, F <= 10 ? 0.89 : 0.95, theta);
        p.he = cH * ze;
    }
    const double cX = F < 0.1 ? 2.0 : byAngle(10 * std::pow(F, 1.0 / 6), 8.5 * std::cbrt(F), theta);
    p.xi = cX * s.lb;
    // Capped after the thickness is taken, since the surface iteration may stop up to 0.1 % above
    // H.
    p.ze = std::min(ze, H);
    return p;
}

// Horner's scheme with c[i] the coefficient of t^i. For c = 1, 2, 3 and zeros at t = 2 the last
// steps are 3, 8 and 17.
double poly6(const double c[7], double t)
{
    double v = 0;
    for (int i = 6; i >= 0; --i)
        v = v * t + c[i];
    return v;
}

// Called for negative gr only, so the divisions by its magnitude hold. The order is fixed: he uses
// the capped ze, and dm uses he.
Plume denseJet(const NearFieldArgs& a, double gr, double H)
{
    static constexpr double Px[7] = {0,
                                     0.142606256975711,
                                     -0.00559539047637969,
                                     0.000132370099986678,
                                     -1.88466399633769e-6,
                                     1.35855657125514e-8,
                                     -3.87340930091997e-11};
    static constexpr double Pz[7] = {0.196157411179688,    0.0234174001868774,   -0.00022331771852952,
                                     2.18413065660464e-5,  -3.86272303589499e-7, 2.10387511821525e-9,
                                     -1.90212551452414e-12};
    static constexpr double Ph[7] = {0,
                                     0.0063922033613153,
                                     0.000691284581577634,
                                     -1.1041710155979e-5,
                                     1.61940812676287e-7,
                                     -1.96811134631301e-9,
                                     8.96034580956262e-12};
    static constexpr double Ps[7] = {0.077166165750381,   0.0529165999419988,   -0.0015726647486815,
                                     3.83986481204819e-5, -5.93044679357057e-7, 4.75779358979899e-9,
                                     -1.5278595890795e-11};
    const double u = std::hypot(a.vx, a.vy), d = a.diametroOrificios;
    const double q = a.vazao / a.qtdDifusores, uj = q / (kPi * d * d / 4);
    const double Fr = std::min((uj + u) / std::sqrt(std::abs(gr) * d), 40.0);
    const double M = q * (uj + u), B = q * gr;
    const double lM = std::pow(M, 0.75) / std::sqrt(std::abs(B));
    const double t = a.thetaB;
    // The fits nearly meet at the joints: at 30 degrees the first gives 1.799 and the middle one,
    // which owns both 30 and 60, gives 1.8035.
    const double af = t < 30 ? 0.0433 * t + 0.5 : (t > 60 ? -0.0623 * t + 6.1053 : 0.001 * t * t - 0.0706 * t + 3.0215);
    Plume p;
    p.xi = poly6(Px, t) * lM;
    p.ze = std::min(poly6(Pz, t) * lM, H);
    p.he = 2 * (p.ze - poly6(Ph, t) * lM);
    // Ports closer than half the thickness lower the dilution: spacing 1 with he = 4 gives a
    // factor of 0.5.
    p.dm = std::max(1.0, poly6(Ps, t) * std::min(1.0, a.espacamentoOrificios / (p.he / 2)) * Fr * (1 + af * u));
    return p;
}

// At ze = H both factors are 0.5, so the angle stops mattering; at half depth they are 0.7 and
// 0.6.
double layerThickness(double ze, double he, double H, double theta, bool dense)
{
    const double perp = (0.9 - 0.4 * ze / H) * he;
    const double hf = byAngle((0.7 - 0.2 * ze / H) * he, perp, theta);
    return dense ? hf / 2 : hf;
}

void decay(const NearFieldArgs& a, double ka)
{
    // T90 comes in as seconds and leaves as hours, while the rate is per second. For contaminante
    // 3 the input is used, so it must be set afresh before another call.
    double rate = 0, t90 = *a.T90;
    if (a.contaminante == 3) {
        if (t90 != 0)
            rate = kLn10 / t90;
    } else {
        const double kp = 1.8 / a.ProfSecchiPluma, hf = *a.HF;
        // Mean light over the layer: the surface value dimmed down to PSUB, then averaged over the
        // thickness hf with the plume's own attenuation.
        const double I = hf == 0 ? 0 : *a.RADSUP * std::exp(-ka * *a.PSUB) * (1 - std::exp(-kp * hf)) / (kp * hf);
        // A rate per day. In the dark at salinity 36 and 20 degrees it is 1.4, which for
        // contaminante 1 gives a T90 of about 39.5 hours.
        double kd = (0.8 + 0.006 * 100 * *a.SAL / 36) * std::pow(1.07, *a.TEMP - 20) + I;
        if (a.contaminante != 1)
            kd *= 0.63;
        rate = kd / 86400;
        t90 = kLn10 / rate;
        // Capping T90 raises the rate to match; a limit of 0 switches decay off.
        if (t90 > a.t90Limitante) {
            t90 = a.t90Limitante;
            rate = t90 != 0 ? kLn10 / t90 : 0;
        }
    }
    *a.T90 = t90 / 3600;
    *a.taxaDecaimento = *a.T90 == 0 ? 0 : rate;
}

} // namespace

// T = 0 and S = 0 give about 1000.1.
double seaWaterDensity(double T, double S)
{
    const double P = 6207.262 + 37.01714 * T - 0.295435 * T * T + 2.776313 * S + 1;
    const double lambda = 1936.31 + 11.37216 * T - 0.05171409 * T * T - (4.045791 + 0.01099 * T) * S;
    return 1000 * P / (lambda + 0.6879735 * P);
}

double riseCoefficient(double F, double theta, double rs, double rm)
{
    if (linePlume(rs, rm)) {
        if (F <= 1)
            return 2.6;
        return byAngle(2.6 * std::pow(F, -1.0 / 24), 2.6 * std::pow(F, -1.0 / 6), theta);
    }
    // ws and wm ramp from 0 to 1 with port spacing and momentum length. For F = 0.5, rs = 1.92 and
    // rm = 0.35 they are 1 and 0.5, so A = 3.8, B = 2.6 and the result is 3.2.
    const double ws = rs <= 0.31 ? 0 : (rs <= 1.92 ? (rs - 0.31) / 1.61 : 1);
    const double wm = rm <= 0.2 ? 0 : (rm <= 0.5 ? (rm - 0.2) / 0.3 : 1);
    double A, B;
    if (F < 1) {
        A = 2.6 + 1.2 * ws;
        B = 2.1 + 0.5 * ws;
    } else {
        const double f6 = std::pow(F, -1.0 / 6), f24 = std::pow(F, -1.0 / 24);
        const double Aperp = 2.6 * f6 + (3.3 * f24 - 2.6 * f6) * ws;
        const double Bperp = (2.0 + 0.6 * ws) * std::pow(F, -1.0 / 8);
        A = byAngle(2.8 * f24, Aperp, theta);
        B = byAngle((2.5 - 0.5 * ws) * std::pow(F, -1.0 / 15), Bperp, theta);
    }
    return A + wm * (B - A);
}

double surfaceRadiation(double td, double latitude, double longitude, double dewPoint, double C)
{
    double D = std::floor(td), h = 24 * (td - D);
    // Midnight counts as hour 24 of the day before, where the hour just ended belongs: 32.0
    // becomes day 31, hour 24.
    if (td - D == 0) {
        D -= 1;
        h = 24;
    }
    const double r = 1 + 0.017 * std::cos(2 * kPi * (186 - D) / 365);
    const double delta = (23.45 * kPi / 180) * std::cos(2 * kPi * (172 - D) / 365);
    const double phi = latitude * kPi / 180;
    // Hours between the local and the zone meridian: longitude -50 rounds to -45 and gives 1/3.
    const double dT = (15 * std::round(longitude / 15) - longitude) / 15; // std::round: halves away from zero
    const double cosWs = -std::tan(phi) * std::tan(delta);
    double f = 0;
    if (cosWs >= -1 && cosWs <= 1) { // beyond the polar circles the sunset angle is undefined
        // Sunrise mirrors sunset about 12 + dT; at the equator they fall at 6 + dT and 18 + dT.
        const double tss = 12 + 12 * std::acos(cosWs) / kPi + dT, tsr = 24 + 2 * dT - tss;
        f = (tsr < h && h < tss) ? 1 : 0;
    }
    const double sigma = h <= 12 ? 1 : -1;
    auto wrap = [](double w) { return w < 0 ? w + 2 * kPi : (w > 2 * kPi ? w - 2 * kPi : w); };
    // Hour angles of the start and end of the hour, zero at noon: h = 13 with dT = 0 gives 0 and
    // pi / 12.
    const double wb = wrap((h - 1 - dT + 12 * sigma) * kPi / 12), we = wrap((h - dT + 12 * sigma) * kPi / 12);
    const double sinAlt = std::abs(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(we));
    const double alpha = std::asin(std::min(sinAlt, 1.0)), alphaD = alpha * 180 / kPi;
    const double w = 0.85 * std::exp(0.11 + 0.0614 * dewPoint);
    const double m = 1 / (std::sin(alpha) + 0.15 * std::pow(alphaD + 3.855, -1.253));
    const double a1 = std::exp(-(0.465 + 0.134 * w) * (0.129 + 0.171 * std::exp(-0.88 * m)) * m);
    const double a2 = std::exp(-(0.465 + 0.134 * w) * (0.179 + 0.421 * std::exp(-0.721 * m)) * m);
    double R = C > 90    ? 0.33 * std::pow(alphaD, -0.45)
               : C > 50  ? 0.95 * std::pow(alphaD, -0.75)
               : C >= 10 ? 2.2 * std::pow(alphaD, -0.97)
                         : 1.18 * std::pow(alphaD, -0.77);
    // The power laws exceed 1 for a very low sun; at R = 1 nothing enters the water.
    R = std::min(R, 1.0);
    const double H0 = f * 116.4 *
                      (std::sin(phi) * std::sin(delta) +
                       (12 / kPi) * std::cos(phi) * std::cos(delta) * (std::sin(we) - std::sin(wb))) /
                      (r * r);
    const double rad =
        H0 * (a2 + 0.5 * (0.94 - a1)) / (1 - 0.5 * R * (0.94 - a1)) * (1 - R) * (1 - 0.65 * (C / 100) * (C / 100));
    return rad > 0 ? rad : 0;
}

void CAMPOPROX(const NearFieldArgs& a)
{
    const int n = a.numProf;
    for (int k = 0; k < n; ++k)
        a.densPerfil[k] = seaWaterDensity(a.tempPerfil[k], a.salPerfil[k]);
    // Runs downward so a lighter layer takes the density above it: 1024, 1026, 1025 becomes 1024,
    // 1026, 1026. The caller's array keeps the adjusted values.
    for (int k = 1; k < n; ++k)
        a.densPerfil[k] = std::max(a.densPerfil[k - 1], a.densPerfil[k]);
    const Profile prof{n, a.profPerfil, a.densPerfil, a.tempPerfil, a.salPerfil};
    const double H = a.profundidade + a.elevacao;
    const Ambient surface = prof.at(0);
    *a.TEMP = surface.T;
    *a.SAL = surface.S;
    const double rhoD = prof.at(H).rho;
    // Positive for a discharge lighter than surface water: gravity 9.8 with densities 1025 and
    // 1000 gives about 0.239.
    const double gr = a.gravidade * (surface.rho - a.densidade) / surface.rho;
    const double theta = crossingAngle(a);

    // Without flow, ZE, HE, XI, DM and HF keep the caller's values, which the steps below still
    // read.
    if (a.vazao != 0) {
        const Plume p = gr >= 0 ? buoyantPlume(a, prof, gr, surface.rho, rhoD, H, theta) : denseJet(a, gr, H);
        *a.ZE = p.ze;
        *a.HE = p.he;
        *a.XI = p.xi;
        *a.DM = p.dm;
        *a.HF = layerThickness(p.ze, p.he, H, theta, gr < 0);
    }
    // Otherwise RADSUP is an input and must already be set.
    if (a.CalcRadiacaoSolar == 1)
        *a.RADSUP =
            surfaceRadiation(a.tempo / 86400 + a.diaInicial, a.latitude, a.longitude, a.tempPtoOrvalho, a.cobNebulosa);
    *a.PSUB = gr >= 0 ? H - *a.ZE : H - *a.HF;
    const double ka = 1.8 / a.ProfSecchiMar;
    *a.RADTOPO = *a.RADSUP * std::exp(-ka * *a.PSUB);
    decay(a, ka);
}

} // namespace corvane::driftan
