// Geographic to UTM conversion of the data tools' grid points.
#include "LLtoUTM.h"

#include "Coordinates.h"

#include <GeographicLib/UTMUPS.hpp>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks LLtoUTM, which hands back northing, easting and a zone text through pointers, against
// GeographicLib, against LatLongParaUTM and against its own result one full turn of longitude
// away. Points are in decimal degrees, south and west negative, and go through output variables
// declared afresh for each point. Numeric agreement is tested only inside the UTM latitudes;
// beyond them only the length of the zone text is.
struct Point {
    double lat, lon;
};

TEST(LLtoUTM, AgreesWithGeographicLibAndTheShellWithinAMillimetre)
{
    const Point points[] = {{-22.9, -43.2}, {-32.0, -52.1}, {0.5, -48.0}, {10.0, 3.0}, {-0.1, 179.9}, {45.0, -0.2}};
    for (const Point& p : points) {
        double n = 0, e = 0;
        char zone[5] = {};
        // Northing comes before easting here, while LatLongParaUTM below takes longitude first and
        // returns easting first. All are doubles, so a swap would still compile.
        LLtoUTM(p.lat, p.lon, &n, &e, zone);

        int z = 0;
        bool north = true;
        double x = 0, y = 0;
        GeographicLib::UTMUPS::Forward(p.lat, p.lon, z, north, x, y);
        EXPECT_NEAR(e, x, 1e-3) << p.lat << "," << p.lon;
        EXPECT_NEAR(n, y, 1e-3) << p.lat << "," << p.lon;
        // atoi stops at the band letter: "23K" gives 23.
        EXPECT_EQ(std::atoi(zone), z);

        int zona = 0;
        bool norte = true;
        double leste = 0, norteUTM = 0;
        LatLongParaUTM(p.lon, p.lat, zona, norte, leste, norteUTM);
        EXPECT_NEAR(e, leste, 1e-3) << p.lat << "," << p.lon;
        EXPECT_NEAR(n, norteUTM, 1e-3) << p.lat << "," << p.lon;
        EXPECT_EQ(zona, z);
    }
}

TEST(LLtoUTM, RioDeJaneiroIsZone23KWithTheSouthernFalseNorthing)
{
    double n = 0, e = 0;
    char zone[5] = {};
    LLtoUTM(-22.9, -43.2, &n, &e, zone);
    EXPECT_STREQ(zone, "23K");
    // Southern northings count down from 10,000,000 m at the equator; 22.9 degrees south is about
    // 2,533 km, leaving roughly 7.467e6.
    EXPECT_GT(n, 7.4e6);
    EXPECT_LT(n, 10.0e6);
    // Zone 23 is centred on -45, so -43.2 lies 1.8 degrees east of it: about 184.6 km on top of
    // the 500 km false easting.
    EXPECT_NEAR(e, 684.6e3, 1e3);
}

TEST(LLtoUTM, LongitudePlus360GivesTheSamePoint)
{
    const Point points[] = {{-22.9, -43.2}, {-10.0, -179.75}, {5.0, -0.25}, {60.0, 10.0}};
    for (const Point& p : points) {
        double n1 = 0, e1 = 0, n2 = 0, e2 = 0;
        char z1[5] = {}, z2[5] = {};
        LLtoUTM(p.lat, p.lon, &n1, &e1, z1);
        LLtoUTM(p.lat, p.lon + 360.0, &n2, &e2, z2);
        EXPECT_DOUBLE_EQ(n1, n2) << p.lon;
        EXPECT_NEAR(e1, e2, 1e-6) << p.lon;
        EXPECT_STREQ(z1, z2) << p.lon;
    }
}

TEST(LLtoUTM, ZoneTextFitsFourCharactersEverywhere)
{
    const Point points[] = {{90, 0},       {-90, 0}, {84.5, 20},  {-80.5, -60},  {83.9, 179.99},
                            {-79.9, -180}, {0, 0},   {56.5, 4.0}, {-45, 359.99}, {1e3, 0}};
    for (const Point& p : points) {
        double n = -1, e = -1;
        char zone[5];
        // The buffer starts full, so a fifth character would replace the terminator and show up in
        // the last check.
        std::memset(zone, 'x', 4);
        zone[4] = '\0';
        LLtoUTM(p.lat, p.lon, &n, &e, zone);
        EXPECT_LE(std::strlen(zone), 4u) << p.lat << "," << p.lon;
        EXPECT_EQ(zone[4], '\0');
    }
}

} // namespace
