#include "Coordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kGrauParaRad = 0.017453292519943295;
constexpr double kRadParaGrau = 57.29577951308232;
constexpr double kRaioTerra = 6371230.0;

// WGS 84, scale 0.9996. The series coefficients of the projection are
// those of Krüger's series in the third flattening n; rounded to six digits
// (8.37732e-4, 7.60853e-7, ...) the first one alone would move northings by
// more than a millimetre, so they are evaluated at full precision here.
constexpr double kA = 6378137.0;
constexpr double kF = 1 / 298.257223563;
constexpr double kK0 = 0.9996;
constexpr double kFalsoLeste = 500000.0;
constexpr double kFalsoNorteSul = 10000000.0;

struct Ellipsoid {
    double e;         // first eccentricity, 0.081819191
    double umMenosE2; // 1 - e², 0.99330562
    double k0A;       // scaled rectifying radius, 6364902.166 m
    double alfa[7];   // geographic to UTM: 8.37732e-4, 7.60853e-7, ...
    double beta[7];   // UTM to geographic: 8.37732e-4, 5.90587e-8, ...
};

Ellipsoid makeEllipsoid()
{
    Ellipsoid el{};
    const double e2 = kF * (2 - kF);
    el.e = std::sqrt(e2);
    el.umMenosE2 = 1 - e2;
    const double n = kF / (2 - kF);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    el.k0A = kK0 * kA / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    el.alfa[0] = n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800;
    el.alfa[1] = 13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360;
    el.alfa[2] = 61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440;
    el.alfa[3] = 49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600;
    el.alfa[4] = 34729 * n5 / 80640 - 3418889 * n6 / 1995840;
    el.alfa[5] = 212378941 * n6 / 319334400;
    el.alfa[6] = 4.10769e-20;
    el.beta[0] = n / 2 - 2 * n2 / 3 + 37 * n3 / 96 - n4 / 360 - 81 * n5 / 512 + 96199 * n6 / 604800;
    el.beta[1] = n2 / 48 + n3 / 15 - 437 * n4 / 1440 + 46 * n5 / 105 - 1118711 * n6 / 3870720;
    el.beta[2] = 17 * n3 / 480 - 37 * n4 / 840 - 209 * n5 / 4480 + 5569 * n6 / 90720;
    el.beta[3] = 4397 * n4 / 161280 - 11 * n5 / 504 - 830251 * n6 / 7257600;
    el.beta[4] = 4583 * n5 / 161280 - 108847 * n6 / 3991680;
    el.beta[5] = 20648693 * n6 / 638668800;
    el.beta[6] = 1.49345e-21;
    return el;
}

const Ellipsoid kWgs84 = makeEllipsoid();

} // namespace

// The distance to the origin's meridian is R·arccos(√(sin²φ + cos²φ·cos²Δλ)),
// that is R·arcsin(cos φ·sin Δλ); the arcsine form keeps full precision near
// the meridian, where the arccosine of a number next to 1 loses it. The
// meridian distance R·arccos(cos(φ − φ0)) is R·(φ − φ0).
void GeoParaMetrico(const TOrigemGeografica& o, double& X, double& Y)
{
    const double phi = Y * kGrauParaRad;
    const double dLambda = (X - o.longitude) * kGrauParaRad;
    const double s = std::clamp(std::cos(phi) * std::sin(dLambda), -1.0, 1.0);
    X = kRaioTerra * std::asin(s);
    Y = kRaioTerra * (phi - o.latitude * kGrauParaRad);
}

void MetricoParaGeo(const TOrigemGeografica& o, double& X, double& Y)
{
    const double phi = o.latitude * kGrauParaRad + Y / kRaioTerra;
    const double s = std::clamp(std::sin(X / kRaioTerra) / std::cos(phi), -1.0, 1.0);
    X = o.longitude + std::asin(s) * kRadParaGrau;
    Y = phi * kRadParaGrau;
}

namespace {

// tan of the conformal latitude from tan of the geographic latitude.
double conformalTan(double tau, double& sigma)
{
    sigma = std::sinh(kWgs84.e * std::atanh(kWgs84.e * tau / std::sqrt(1 + tau * tau)));
    return tau * std::sqrt(1 + sigma * sigma) - sigma * std::sqrt(1 + tau * tau);
}

} // namespace

void LatLongParaUTM(double longitude, double latitude, int& zona, bool& norte, double& leste, double& norteUTM)
{
    // A longitude no zone number can hold (or none at all) has no UTM
    // position: zone 0 and NaN metres, never an overflowing conversion.
    if (!(std::fabs(longitude) <= 1e6)) {
        zona = 0;
        norte = latitude >= 0;
        leste = norteUTM = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    zona = longitude < 0 ? static_cast<int>(std::floor((longitude + 180) / 6)) + 1
                         : static_cast<int>(std::floor(std::fabs(longitude) / 6)) + 31;
    const double centralMeridian = 6.0 * zona - 183;
    const double phi = std::fabs(latitude) * kGrauParaRad;
    const double delta = std::fabs(centralMeridian - longitude) * kGrauParaRad;
    const double sign = centralMeridian >= longitude ? -1.0 : 1.0;

    const double tau = std::tan(phi);
    double sigma;
    const double tauP = conformalTan(tau, sigma);
    const double xiP = std::atan2(tauP, std::cos(delta));
    const double etaP = std::asinh(std::sin(delta) / std::sqrt(tauP * tauP + std::cos(delta) * std::cos(delta)));

    double sumE = etaP;
    double sumN = xiP;
    for (int j = 1; j <= 7; ++j) {
        sumE += kWgs84.alfa[j - 1] * std::cos(2 * j * xiP) * std::sinh(2 * j * etaP);
        sumN += kWgs84.alfa[j - 1] * std::sin(2 * j * xiP) * std::cosh(2 * j * etaP);
    }
    leste = kWgs84.k0A * sign * sumE + kFalsoLeste;
    const double n = kWgs84.k0A * sumN;
    norte = latitude >= 0;
    norteUTM = norte ? n : kFalsoNorteSul - n;
}

void UTMParaLatLong(double leste, double norteUTM, int zona, bool norte, double& longitude, double& latitude)
{
    const double xi = (norte ? norteUTM : kFalsoNorteSul - norteUTM) / kWgs84.k0A;
    const double eta = (leste - kFalsoLeste) / kWgs84.k0A;
    double xiP = xi;
    double etaP = eta;
    for (int j = 1; j <= 7; ++j) {
        xiP -= kWgs84.beta[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
        etaP -= kWgs84.beta[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
    }
    const double tauP = std::sin(xiP) / std::sqrt(std::sinh(etaP) * std::sinh(etaP) + std::cos(xiP) * std::cos(xiP));

    double tau = tauP;
    for (int it = 0; it < 3; ++it) {
        double sigma;
        const double f = conformalTan(tau, sigma) - tauP;
        const double slope = (std::sqrt((1 + sigma * sigma) * (1 + tau * tau)) - sigma * tau) * kWgs84.umMenosE2 *
                             std::sqrt(1 + tau * tau) / (1 + kWgs84.umMenosE2 * tau * tau);
        tau -= f / slope;
    }
    latitude = std::atan(tau) * kRadParaGrau;
    if (!norte)
        latitude = -latitude;
    longitude = std::atan2(std::sinh(etaP), std::cos(xiP)) * kRadParaGrau + 6.0 * zona - 183;
}
