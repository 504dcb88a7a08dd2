/*
 * Turns the text of a wind record file into line counts, column choices and numeric winds.
 * windFields is the one splitter behind both the column choices and windField, so a position
 * picked from the list names the same field in a record line. The conversions below it work on
 * numbers alone and leave the direction arithmetic to WindSectors.h.
 */
#include "WindRecords.h"

#include "TextFileLines.h"
#include "WindSectors.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>

namespace {

bool isIgnoredAtEnd(unsigned char b)
{
    return b < 9 || b == 26;
}

} // namespace

int ContaLinhas(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    constexpr qint64 kBlock = 65536;
    int lines = 0;
    bool afterCr = false; // the byte before was a CR (its LF, if one follows, ends no second line)
    QByteArray block, last;
    while (!(block = f.read(kBlock)).isEmpty()) {
        for (const char b : block) {
            // The flag outlives a block, so a CR LF cut by the 64 KiB boundary still counts once.
            // In "a\r\nb" the CR counts, the LF is skipped, and the backward scan adds the unended
            // "b", giving 2.
            if (b == '\n' ? !afterCr : b == '\r')
                ++lines;
            afterCr = b == '\r';
        }
        last = block;
    }
    if (last.isEmpty())
        return 0;
    // The last block of a file longer than one block may be short: take the
    // last 64 KiB of the file for the backward scan.
    if (f.size() > kBlock && last.size() < kBlock) {
        f.seek(f.size() - kBlock);
        last = f.read(kBlock);
    }
    for (qsizetype i = last.size() - 1; i >= 0; --i) {
        const auto b = static_cast<unsigned char>(last[i]);
        if (isIgnoredAtEnd(b))
            continue;
        if (b != '\n' && b != '\r')
            ++lines;
        break;
    }
    return lines;
}

QStringList windFields(const QString& line)
{
    if (line.contains(QLatin1Char('\t'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString& f : fields)
            f = f.trimmed();
        return fields;
    }
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString windField(const QString& line, int index)
{
    return windFields(line).value(index - 1);
}

QStringList windColumnEntries(const QString& fileName, bool titles)
{
    QStringList lines;
    if (!readUserTextLines(fileName, lines) || lines.isEmpty())
        return {};
    QStringList entries;
    const QStringList fields = windFields(lines.first());
    for (int i = 1; i <= fields.size(); ++i) {
        const QString& field = fields[i - 1];
        // Stopping here, not skipping, keeps entry k of the list equal to field k of the line.
        if (field.isEmpty())
            break;
        entries << (titles ? field : QString::number(i) + QCoreApplication::translate("Corvane", "° coluna"));
    }
    return entries;
}

WindRecord windRecord(TipoVento tipo, double first, double second)
{
    switch (tipo) {
    case TipoVento::UV:
        // U 3 and V 4 give speed 5, angle X 53.13 and azimuth 216.87.
        return {std::hypot(first, second), AzimuteDeAnguloX(AnguloXDeComponentes(first, second))};
    case TipoVento::Azimute:
        return {first, second};
    case TipoVento::AnguloX:
        return {first, AzimuteDeAnguloX(second)};
    }
    return {};
}

double windSpeedAt10m(double speed, double height, bool onLand)
{
    double s = speed;
    if (height != 10)
        s *= std::pow(10 / height, 0.14285714285714285);
    if (!onLand)
        return s;
    // The ratio is evaluated at the speed already brought to 10 m, so the height step must come
    // first. A land speed of 10 at 10 m gives r of about 1.137, hence 11.37.
    const double r =
        6.207e-6 * s * s * s * s - 4.71685e-4 * s * s * s + 0.01375678 * s * s - 0.195137177 * s + 2.122266462;
    return r * s;
}
