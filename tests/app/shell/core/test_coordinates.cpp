// Metric conversion about the geographic origin and its exact inverse; UTM
// conversions checked against GeographicLib.
#include "Coordinates.h"

#include <gtest/gtest.h>
#include <GeographicLib/UTMUPS.hpp>
#include <cmath>

namespace {

// Radians in one degree. Together with R, in metres, it gives the 111198.94 m per degree expected
// below: 6371230 × 0.0174532925.
constexpr double kDeg = 0.017453292519943295;
constexpr double R = 6371230.0;

// The metric conversion written with arccosines, as the distances are defined.
void metricByArccos(double lon0, double lat0, double& x, double& y)
{
    // Rounding can push the argument slightly above 1, where acos returns NaN; the clamp turns
    // that into a distance of zero.
    auto acosClamped = [](double a) { return std::acos(std::clamp(a, -1.0, 1.0)); };
    // x and y enter in degrees and leave in metres, so the angles are taken before either is
    // overwritten.
    const double phi = y * kDeg, phi0 = lat0 * kDeg, dl = (lon0 - x) * kDeg;
    const double c = std::cos(phi - 90 * kDeg), s = std::sin(phi - 90 * kDeg);
    // Since c is the sine of the latitude and s minus its cosine, mx is the distance to the
    // meridian of the origin. On the equator the root reduces to cos(dl), and mx to R times dl.
    double mx = R * acosClamped(std::sqrt(c * c + s * s * std::cos(dl) * std::cos(dl)));
    double my = R * acosClamped(std::cos(phi0 - 90 * kDeg) * c + std::sin(phi0 - 90 * kDeg) * s);
    // An arccosine is never negative, so the side of the origin is put back by comparing degrees.
    // Each line reads its own coordinate before replacing it.
    x = lon0 > x ? -mx : mx;
    y = lat0 > y ? -my : my;
}

TEST(GeoParaMetrico, DistancesAboutTheOrigin)
{
    // The origin is given as longitude, then latitude, the same order as x and y.
    const TOrigemGeografica o{0, 0};
    double x = 1, y = 0;
    GeoParaMetrico(o, x, y);
    EXPECT_NEAR(x, 111198.94, 0.01);
    EXPECT_NEAR(y, 0, 1e-9);
    x = 0, y = 1;
    GeoParaMetrico(o, x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 111198.94, 0.01);
    x = 0, y = 0;
    GeoParaMetrico(o, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // West and south of the origin are negative; at 60 degrees a degree of
    // longitude is about half a degree of the equator.
    const TOrigemGeografica o60{0, 60};
    x = 1, y = 60;
    GeoParaMetrico(o60, x, y);
    EXPECT_NEAR(y, 0, 1e-6);
    // Half of 111198.94 is not exact: the shortest way to the meridian is about two metres less
    // than that at this latitude, hence the wide tolerance.
    EXPECT_NEAR(x, 111198.94 / 2, 20);
    const TOrigemGeografica rio{-43, -23};
    x = -44, y = -24;
    GeoParaMetrico(rio, x, y);
    EXPECT_LT(x, 0);
    EXPECT_LT(y, 0);
}

TEST(GeoParaMetrico, AgreesWithTheArccosineFormOfTheDistances)
{
    for (double lat0 : {-60.0, -23.0, 0.0, 45.0})
        for (double dlon : {-2.0, -0.1, 0.3, 1.5})
            for (double dlat : {-1.0, 0.05, 0.7}) {
                const TOrigemGeografica o{-43, lat0};
                double x = o.longitude + dlon, y = lat0 + dlat;
                // Both conversions overwrite their arguments, so the reference works on copies
                // taken before the first call.
                double ex = x, ey = y;
                GeoParaMetrico(o, x, y);
                metricByArccos(o.longitude, lat0, ex, ey);
                // An arccosine loses digits as its argument nears 1, that is, at short distances.
                // The tolerance of 1e-5 m leaves room for that in the reference formula.
                EXPECT_NEAR(x, ex, 1e-5) << lat0 << " " << dlon << " " << dlat;
                EXPECT_NEAR(y, ey, 1e-5) << lat0 << " " << dlon << " " << dlat;
            }
}

TEST(MetricoParaGeo, IsTheExactInverseOfGeoParaMetrico)
{
    // The offsets go down to 1e-7 degrees, about a centimetre. The cosine of so small an angle
    // rounds to exactly 1 in a double, so a conversion going through arccosines would return zero
    // and miss the 1e-9 tolerance.
    const TOrigemGeografica origins[] = {{-43, -23}, {0, 0}, {0, 60}, {-48.5, -27.6}, {10, -70}};
    for (const TOrigemGeografica& o : origins)
        for (double dlon : {-1.5, -1e-7, 0.0, 1e-6, 0.25, 1.0, 3.0})
            for (double dlat : {-1.0, -1e-6, 0.0, 0.5, 1.0}) {
                const double lon = o.longitude + dlon, lat = o.latitude + dlat;
                double x = lon, y = lat;
                GeoParaMetrico(o, x, y);
                MetricoParaGeo(o, x, y);
                EXPECT_NEAR(x, lon, 1e-9) << o.longitude << "," << o.latitude << " " << dlon << " " << dlat;
                EXPECT_NEAR(y, lat, 1e-9) << o.longitude << "," << o.latitude << " " << dlon << " " << dlat;
            }
}

TEST(LatLongParaUTM, AgreesWithGeographicLibWithinOneMillimetre)
{
    // The grid has 45 latitudes by 84 longitudes, 3780 points. Counting those really compared
    // keeps the `continue` below from emptying the test unnoticed.
    int checked = 0;
    for (double lat = -79.5; lat <= 83.5; lat += 3.7)
        for (double lon = -179.0; lon <= 179.0; lon += 4.3) {
            int zona;
            bool norte;
            double e, n;
            LatLongParaUTM(lon, lat, zona, norte, e, n);
            int gZone;
            bool gNorth;
            double gE, gN;
            // GeographicLib takes latitude first, the reverse of LatLongParaUTM.
            GeographicLib::UTMUPS::Forward(lat, lon, gZone, gNorth, gE, gN, GeographicLib::UTMUPS::STANDARD);
            if (gZone != zona)
                continue; // the Norwegian and Svalbard exceptions
            // A wrong hemisphere moves the northing by 10,000 km, so comparing the coordinates
            // after that would be pointless.
            ASSERT_EQ(norte, gNorth) << lat << " " << lon;
            EXPECT_NEAR(e, gE, 1e-3) << lat << " " << lon;
            EXPECT_NEAR(n, gN, 1e-3) << lat << " " << lon;

            double backLon, backLat;
            UTMParaLatLong(e, n, zona, norte, backLon, backLat);
            EXPECT_NEAR(backLon, lon, 1e-7) << lat << " " << lon;
            EXPECT_NEAR(backLat, lat, 1e-7) << lat << " " << lon;
            double gLat, gLon;
            GeographicLib::UTMUPS::Reverse(gZone, gNorth, gE, gN, gLat, gLon);
            // The inverse is also run on the library's own coordinates, because a round trip alone
            // would hide an error that the two directions share.
            UTMParaLatLong(gE, gN, gZone, gNorth, backLon, backLat);
            // 1e-8 degrees is about a millimetre.
            EXPECT_NEAR(backLat, gLat, 1e-8) << lat << " " << lon;
            EXPECT_NEAR(backLon, gLon, 1e-8) << lat << " " << lon;
            ++checked;
        }
    EXPECT_GT(checked, 3000);
}

TEST(LatLongParaUTM, ZonesHemispheresAndTheCentralMeridian)
{
    int zona;
    bool norte;
    double e, n;
    // Zone 23 follows from (-43.2 + 180) / 6 = 22.8, cut to 22, plus 1. Its central meridian is
    // -45, so the point lies east of it and the easting exceeds 500000.
    LatLongParaUTM(-43.2, -22.9, zona, norte, e, n);
    EXPECT_EQ(zona, 23);
    EXPECT_FALSE(norte);
    EXPECT_GT(e, 500000);
    // Longitude 3 is the central meridian of zone 31, where the easting is exactly the false
    // easting of 500000.
    LatLongParaUTM(3, 45, zona, norte, e, n);
    EXPECT_EQ(zona, 31);
    EXPECT_TRUE(norte);
    EXPECT_NEAR(e, 500000, 1e-9);
    EXPECT_NEAR(n, 4982950.40, 0.01); // meridian arc at 45 degrees times 0.9996
    // A boundary belongs to the zone on its east: 180 / 6 + 1 = 31, while a point just west of
    // Greenwich still falls in zone 30.
    LatLongParaUTM(0, 10, zona, norte, e, n);
    EXPECT_EQ(zona, 31);
    LatLongParaUTM(-1e-9, 10, zona, norte, e, n);
    EXPECT_EQ(zona, 30);
    // Edges of a zone, three degrees from the central meridian.
    for (double lon : {-47.999999, -42.000001}) {
        LatLongParaUTM(lon, -25, zona, norte, e, n);
        EXPECT_EQ(zona, 23) << lon;
        double backLon, backLat;
        UTMParaLatLong(e, n, zona, norte, backLon, backLat);
        EXPECT_NEAR(backLon, lon, 1e-7);
        EXPECT_NEAR(backLat, -25, 1e-7);
    }
}

} // namespace
