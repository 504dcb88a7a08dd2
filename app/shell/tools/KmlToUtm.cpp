/*
 * Reads the first coordinate list of a KML text and writes one line per position with its UTM
 * easting, northing, zone and sign. ConverteKmlParaUtm drives the work: kmlCoordinates parses and
 * checks the whole list, then utmFromLatLong projects each tuple and the line goes to a QSaveFile.
 * A malformed list therefore raises before the output is opened. The projection keeps no state
 * between points.
 */
#include "KmlToUtm.h"

#include "DelphiFormat.h"
#include "SharedRoutines.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include "DatabaseError.h"

namespace {

// kA, in metres, with kE2 and kN describe one ellipsoid, so they can only be changed together;
// kEp2 follows from kE2.
constexpr double kA = 6378137.0;
constexpr double kE2 = 0.006694380004260814;
constexpr double kEp2 = kE2 / (1 - kE2);
constexpr double kN = 0.0016792203899373566;
constexpr double kK0 = 0.9996;
constexpr double kArcSecond = 4.84813681109536e-6;
constexpr double kPi = 3.14159265358979323846;

[[noreturn]] void formatError()
{
    throw corvane::ComponentError(FormatoArquivoIncorreto());
}

// Meridian arc from the equator to latitude phi (radians).
double meridianArc(double phi)
{
    // Series in powers of n, the third flattening: each coefficient scales a sine of an even
    // multiple of phi. At phi = 0 every term vanishes, and a negative phi gives the negative arc.
    const double n = kN, n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
    const double a1 = kA * (1 - n + 5.0 / 4 * (n2 - n3) + 81.0 / 64 * (n4 - n5));
    const double b1 = 3 * kA * n / 2 * (1 - n + 7.0 / 8 * (n2 - n3) + 55.0 / 64 * (n4 - n5));
    const double c1 = 15 * kA * n2 / 16 * (1 - n + 3.0 / 4 * (n2 - n3));
    const double d1 = 35 * kA * n3 / 48 * (1 - n + 11.0 / 16 * (n2 - n3));
    const double e1 = 315 * kA * n4 / 512 * (1 - n);
    return a1 * phi - b1 * std::sin(2 * phi) + c1 * std::sin(4 * phi) - d1 * std::sin(6 * phi) + e1 * std::sin(8 * phi);
}

// A number of the list, with a decimal point whatever the user's settings.
double decimalPointNumber(const QString& s)
{
    double v = 0;
    if (!TryStrToFloat(s, v, FormatoPrograma()))
        formatError();
    return v;
}

// A tuple of the list: longitude and latitude in degrees, within the globe
// (a longitude beyond it has no UTM zone).
KmlTuple tuple(const QString& longitude, const QString& latitude)
{
    const KmlTuple t{decimalPointNumber(longitude), decimalPointNumber(latitude)};
    // The limits themselves pass: a longitude of exactly 180 or a latitude of exactly 90 is
    // accepted.
    if (std::fabs(t.longitude) > 180 || std::fabs(t.latitude) > 90)
        formatError();
    return t;
}

} // namespace

UtmPoint utmFromLatLong(double latitude, double longitude, int zone, bool south)
{
    const double phi = latitude * kPi / 180;
    UtmPoint r;
    // Zones are counted within the globe: a longitude outside it (never read
    // from a list) is taken at its edge rather than converted beyond int.
    const double lambda = std::isnan(longitude) ? 0.0 : std::clamp(longitude, -180.0, 180.0);
    // Zones are six degrees wide, and the two branches make the cast truncate downwards on both
    // sides of Greenwich. For -46.6, 133.4 / 6 is 22.23, cut to 22, plus 1 gives zone 23; for 12,
    // 12 / 6 + 31 gives 33.
    r.zone = lambda < 0 ? static_cast<int>((lambda + 180) / 6) + 1 : static_cast<int>(lambda / 6 + 31);
    // Central meridian of the requested zone, not of r.zone: zone 23 gives 6 * 23 - 183 = -45. A
    // point of a neighbouring zone is still projected about this meridian.
    const double lon0 = 6.0 * zone - 183;
    // Offset from the meridian in units of 10,000 arc seconds: -46.6 about -45 gives -1.6 * 3600 /
    // 10000 = -0.576. The factors 1e4 to 1e16 in k2 to k5 undo this scaling, so each must match
    // the power of p it multiplies.
    const double p = (longitude - lon0) * 3600 / 1e4;
    const double s1 = std::sin(kArcSecond);
    const double sn = std::sin(phi), cs = std::cos(phi), tn2 = std::tan(phi) * std::tan(phi);
    const double nu = kA / std::sqrt(1 - kE2 * sn * sn);
    const double c2 = cs * cs, c3 = c2 * cs;
    const double k1 = kK0 * meridianArc(phi);
    const double k2 = kK0 * nu * sn * cs * s1 * s1 * 1e8 / 2;
    const double k3 =
        (kK0 * nu * sn * c3 * std::pow(s1, 4) / 24) * (5 - tn2 + 9 * kEp2 * c2 + 4 * kEp2 * kEp2 * c2 * c2) * 1e16;
    const double k4 = kK0 * nu * cs * s1 * 1e4;
    const double k5 = (kK0 * nu * c3 * s1 * s1 * s1 / 6) * (1 - tn2 + kEp2 * c2) * 1e12;
    // Only even powers of p, so points at equal distances east and west of the meridian get the
    // same northing; the easting below uses odd powers.
    r.northing = k1 + k2 * p * p + k3 * p * p * p * p;
    // Must be taken before the false northing is added: -2,600,000 gives sign -1 and then becomes
    // 7,400,000, which no longer shows the hemisphere.
    r.sign = r.northing < 0 ? -1 : 1;
    if (south)
        r.northing += 10000000;
    // A point on the central meridian has p = 0 and gets exactly 500000; points to the west fall
    // below it.
    r.easting = 500000 + k4 * p + k5 * p * p * p;
    return r;
}

std::vector<KmlTuple> kmlCoordinates(const QString& kmlText)
{
    static const QString open = QStringLiteral("<coordinates>"), close = QStringLiteral("</coordinates>");
    // A literal, case-sensitive search: a tag written with an attribute or in other capitals is
    // not found.
    const qsizetype start = kmlText.indexOf(open);
    if (start < 0)
        formatError();
    const qsizetype from = start + open.size();
    const qsizetype end = kmlText.indexOf(close, from);
    if (end < 0)
        formatError();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Any run of whitespace ends a tuple, so "-46.6, -23.5" with a blank after the comma is
    // refused. A list holding nothing but whitespace gives an empty result, not an error.
    const QStringList tuples = kmlText.mid(from, end - from).split(space, Qt::SkipEmptyParts);
    std::vector<KmlTuple> result;
    result.reserve(tuples.size());
    for (const QString& t : tuples) {
        const QStringList f = t.split(QLatin1Char(','));
        if (f.size() < 2 || f.size() > 3)
            formatError();
        // The value is discarded; the call is made only for the exception it can raise.
        if (f.size() == 3)
            decimalPointNumber(f[2]); // an altitude must still be a number
        result.push_back(tuple(f[0], f[1]));
    }
    return result;
}

void ConverteKmlParaUtm(const QString& kmlFile, const QString& txtFile, int zone, bool south)
{
    QFile in(kmlFile);
    if (!in.open(QIODevice::ReadOnly))
        throw corvane::ComponentError(QCoreApplication::translate("Corvane", "O arquivo especificado não existe"));
    const std::vector<KmlTuple> tuples = kmlCoordinates(decodeUserText(in.readAll()));
    // QSaveFile leaves an existing `txtFile` untouched until commit(), so an exception in the loop
    // does not destroy the previous result.
    QSaveFile out(txtFile);
    if (!out.open(QIODevice::WriteOnly))
        throw corvane::ComponentError(out.errorString());
    for (const KmlTuple& t : tuples) {
        const UtmPoint u = utmFromLatLong(t.latitude, t.longitude, zone, south);
        // The zone column is the point's own and can differ from the `zone` used for the
        // projection.
        const QString line = FormataReal(QStringLiteral("#0.0000"), u.easting) + QLatin1Char('\t') +
                             FormataReal(QStringLiteral("#0.0000"), u.northing) + QLatin1Char('\t') +
                             QString::number(u.zone) + QLatin1Char('\t') + QString::number(u.sign) + QLatin1Char('\n');
        out.write(line.toUtf8());
    }
    // commit() also fails when an earlier write failed, which is why the loop does not test each
    // write.
    if (!out.commit())
        throw corvane::ComponentError(out.errorString());
}
