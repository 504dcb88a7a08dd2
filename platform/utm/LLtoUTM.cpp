#include "LLtoUTM.h"

#include <GeographicLib/UTMUPS.hpp>

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

// Latitude bands of 8 degrees from 80 S ("C") to 84 N ("X", 12 degrees),
// skipping I and O.
char latitudeBand(double latitude)
{
    static const char bands[] = "CDEFGHJKLMNPQRSTUVWX";
    int i = static_cast<int>(std::floor((latitude + 80.0) / 8.0));
    if (i < 0)
        i = 0;
    if (i > 19)
        i = 19;
    return bands[i];
}

// Into [-180, 180): the same meridian for lon and lon + 360.
double normalisedLongitude(double longitude)
{
    double l = std::fmod(longitude + 180.0, 360.0);
    if (l < 0)
        l += 360.0;
    return l - 180.0;
}

} // namespace

void LLtoUTM(double latitude, double longitude, double* northing, double* easting, char zone[5])
{
    *northing = 0;
    *easting = 0;
    zone[0] = '\0';
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90.0)
        return;
    const double lon = normalisedLongitude(longitude);
    try {
        int z = 0;
        bool north = true;
        double x = 0, y = 0;
        // The standard zone: UTM from 80 S to 84 N (with the Norway and
        // Svalbard exceptions), polar stereographic beyond.
        GeographicLib::UTMUPS::Forward(latitude, lon, z, north, x, y, GeographicLib::UTMUPS::STANDARD);
        *easting = x;
        *northing = y;
        if (z == GeographicLib::UTMUPS::UPS)
            std::snprintf(zone, 5, "%s", north ? "UPSN" : "UPSS");
        else
            std::snprintf(zone, 5, "%d%c", z, latitudeBand(latitude));
    } catch (const std::exception&) {
        // Outside the zone's range: the caller still writes its line.
        *northing = 0;
        *easting = 0;
        zone[0] = '\0';
    }
}
