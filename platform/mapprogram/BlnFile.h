// Blanking files (".bln"): polylines used as outlines, base maps and blanking
// polygons. Each polyline is a header line (vertex count, flag and optionally
// pen and brush colours) followed by one "x y" line per vertex.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct BlnPoint {
    double x = 0, y = 0;
};

struct BlnPolyline {
    std::vector<BlnPoint> points;
    // 1: blank inside the polygon, 0: blank outside it.
    int flag = 1;
    std::optional<int> pen, brush; // 0x00BBGGRR colours, when the header gives them
    bool closed() const
    {
        return points.size() > 2 && points.front().x == points.back().x && points.front().y == points.back().y;
    }
};

// Reads a blanking file. Tokens are separated by TAB, blank or comma; blank
// lines between polylines are skipped; numbers use the decimal point. A
// malformed file throws std::runtime_error naming the line.
std::vector<BlnPolyline> readBlnFile(const std::string& fileName);

// Writes the polylines ("n<TAB>flag" headers, "x<TAB>y" vertices, CR LF).
void writeBlnFile(const std::string& fileName, const std::vector<BlnPolyline>& lines);

// Even-odd test of a point against a polygon (closed or not).
bool insidePolygon(const std::vector<BlnPoint>& polygon, double x, double y);

} // namespace corvane
