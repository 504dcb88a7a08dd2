// Reading an XML data packet of N fields and 100 rows: the time of each of a
// few runs, and on the last line the median in milliseconds. A field name
// found by a walk over all names grows with the square of N; found in one
// look-up, it grows with N.
// Usage: bench_packet_fields [N] [runs]
#include "XmlPacket.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int rows = 100;
    QByteArray packet = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (int f = 1; f <= n; ++f)
        packet += "<FIELD attrname=\"C" + QByteArray::number(f) + "\" fieldtype=\"r8\"/>";
    packet += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (int r = 0; r < rows; ++r) {
        packet += "<ROW";
        // The attributes in the reverse order of the fields.
        for (int f = n; f >= 1; --f)
            packet += " C" + QByteArray::number(f) + "=\"" + QByteArray::number(r + f * 0.5) + '"';
        packet += "/>";
    }
    packet += "</ROWDATA></DATAPACKET>";

    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        const corvane::CdsTable t = corvane::xmlpacket::parse(packet, QStringLiteral("bench.cds"));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (t.columns.size() != static_cast<std::size_t>(n) || t.rows != static_cast<std::size_t>(rows) ||
            t.columns.back().doubles.back() != rows - 1 + n * 0.5)
            return 1;
        std::printf("run %d: %d fields x %d rows, %.1f ms\n", r + 1, n, rows, ms.back());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.1f\n", ms[ms.size() / 2]);
    return 0;
}
