// The KML to UTM text converter: the first coordinate list of a KML file
// projected on WGS 84 about the central meridian of a zone the user types,
// by the series of the converter (accurate to about a millimetre within 1° of
// the central meridian and a decimetre at a zone's edge).
#pragma once

#include <QString>
#include <vector>

struct UtmPoint {
    double easting = 0;
    double northing = 0;
    int zone = 0; // the zone of the point's own longitude
    int sign = 1; // -1 when the northing before the southern false northing is negative
};

// Latitude and longitude in degrees to UTM about the meridian of `zone`.
UtmPoint utmFromLatLong(double latitude, double longitude, int zone, bool south);

struct KmlTuple {
    double longitude = 0;
    double latitude = 0;
};

// The tuples "lon,lat[,alt]" between the first "<coordinates>" and its
// "</coordinates>", separated by any whitespace over any number of lines.
// A missing list, a missing end tag, a number that does not convert or a
// position off the globe (|longitude| > 180, |latitude| > 90) raises
// "Formato de arquivo incorreto".
std::vector<KmlTuple> kmlCoordinates(const QString& kmlText);

// Converts the KML file into the text file (easting, northing, zone and
// sign separated by TAB, four decimals with a decimal point). The text file
// is written only after the whole list was read.
void ConverteKmlParaUtm(const QString& kmlFile, const QString& txtFile, int zone, bool south);
