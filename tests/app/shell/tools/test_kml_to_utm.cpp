#include "DatabaseError.h"
#include "KmlToUtm.h"

#include <gtest/gtest.h>
#include <GeographicLib/TransverseMercator.hpp>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

TEST(KmlUtm, SeriesCases)
{
    const struct {
        double lat, lon;
        int zone;
        bool south;
        int wantZone, wantSign;
    } cases[] = {{0, -45, 23, false, 23, 1},
                 {-23, -43, 23, true, 23, -1},
                 {-22.9, -39.5, 23, true, 24, -1},
                 {10, 3, 31, false, 31, 1}};
    for (const auto& c : cases) {
        const UtmPoint u = utmFromLatLong(c.lat, c.lon, c.zone, c.south);
        EXPECT_EQ(u.zone, c.wantZone);
        EXPECT_EQ(u.sign, c.wantSign);
    }
    const UtmPoint eq = utmFromLatLong(0, -45, 23, false);
    EXPECT_NEAR(eq.easting, 500000, 1e-9);
    EXPECT_NEAR(eq.northing, 0, 1e-9);
    const UtmPoint rio = utmFromLatLong(-23, -43, 23, true);
    EXPECT_GT(rio.easting, 500000);
    EXPECT_LT(rio.northing, 10000000);
}

// The series against an exact transverse Mercator: within a millimetre up to
// 1° from the central meridian, within 0.15 m at the zone's edge.
TEST(KmlUtm, AgreesWithExactTransverseMercator)
{
    const GeographicLib::TransverseMercator& tm = GeographicLib::TransverseMercator::UTM();
    const int zone = 23;
    const double lon0 = 6.0 * zone - 183;
    for (double lat = -60; lat <= 60; lat += 7.5) {
        for (double dlon : {-3.0, -2.0, -1.0, -0.5, 0.0, 0.3, 1.0, 2.5, 3.0}) {
            const bool south = lat < 0;
            double x, y;
            tm.Forward(lon0, lat, lon0 + dlon, x, y);
            const double e = x + 500000, n = y + (south ? 10000000 : 0);
            const UtmPoint u = utmFromLatLong(lat, lon0 + dlon, zone, south);
            // On the meridian the northing is the meridian arc alone, whose
            // series is good to a tenth of a millimetre.
            const double tol = dlon == 0 ? 1e-4 : std::fabs(dlon) <= 1 ? 1e-3 : 0.15;
            EXPECT_NEAR(u.easting, e, tol) << lat << ", " << dlon;
            EXPECT_NEAR(u.northing, n, tol) << lat << ", " << dlon;
        }
    }
}

TEST(KmlUtm, CoordinateLists)
{
    // A real layout: the list spread over lines with tabs, no blank after the
    // last tuple, a second placemark that must be ignored.
    const QString kml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document>\n<Placemark><LineString>\n"
        "\t\t<coordinates>\n\t\t\t-43.1,-22.9,0 -43.2,-22.95,12.5\n\t\t\t-43.3,-23\n"
        "\t\t</coordinates>\n</LineString></Placemark>\n"
        "<Placemark><Point><coordinates>-40,-20,0</coordinates></Point></Placemark></Document></kml>\n");
    const auto t = kmlCoordinates(kml);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[0].longitude, -43.1);
    EXPECT_DOUBLE_EQ(t[1].latitude, -22.95);
    EXPECT_DOUBLE_EQ(t[2].longitude, -43.3);
    EXPECT_EQ(kmlCoordinates("<coordinates>-40,-20</coordinates>").size(), 1u);

    const char* bad[] = {"<kml></kml>", "<coordinates>-40,-20 -41,-21", "<coordinates>-40;-20</coordinates>",
                         "<coordinates>-40,x,0</coordinates>", "<coordinates>-40,-20,0,1</coordinates>",
                         // Numbers no position holds, and digits of other scripts.
                         "<coordinates>1e43,0</coordinates>", "<coordinates>-190,0</coordinates>",
                         "<coordinates>0,90.5</coordinates>", "<coordinates>inf,0</coordinates>",
                         "<coordinates>-40,nan</coordinates>", "<coordinates>-4\u0665,-20</coordinates>",
                         "<coordinates>-40,-2\uff10</coordinates>", "<coordinates>-40,-20,1e400</coordinates>"};
    for (const char* b : bad) {
        try {
            kmlCoordinates(QString::fromUtf8(b));
            ADD_FAILURE() << b;
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), "Formato de arquivo incorreto") << b;
        }
    }
}

TEST(KmlUtm, WritesTheTextFile)
{
    QTemporaryDir dir;
    const QString kml = dir.filePath("a.kml"), txt = dir.filePath("a.txt");
    QFile f(kml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<coordinates>-45,0,10 -45,0</coordinates>");
    f.close();
    ConverteKmlParaUtm(kml, txt, 23, false);
    QFile out(txt);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // With and without altitude: the same line.
    EXPECT_EQ(out.readAll(), QByteArray("500000.0000\t0.0000\t23\t1\n500000.0000\t0.0000\t23\t1\n"));
    out.close();

    // A list that does not read leaves an existing text file as it was.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Placemark/>");
    f.close();
    EXPECT_THROW(ConverteKmlParaUtm(kml, txt, 23, false), corvane::ComponentError);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll().count('\n'), 2);
}

} // namespace
