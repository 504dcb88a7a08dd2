/*
 * Finds which region of a map image a pixel falls in and builds the drawable area of circles.
 * RegionFields turns a line into integers, RegionHit picks the test from the line's first
 * character, and RegionAt applies it from the last line back. CreateRegion follows the same
 * precedence by cutting later circles out of an earlier one. No state is kept, so each call parses
 * its lines again.
 */
#include "MapRegions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace meshview {

namespace {

constexpr int kNoField = std::numeric_limits<int>::max();

// Crossing count of the horizontal ray to the left of (X, Y).
bool polygonHit(const std::vector<int>& f, int X, int Y)
{
    std::vector<std::pair<int, int>> v;
    // Takes the numbers in pairs, so an odd one at the end is dropped; the first unreadable
    // coordinate ends the polygon and keeps the vertices before it.
    for (size_t k = 0; k + 1 < f.size(); k += 2) {
        if (f[k] >= kNoField - 1 || f[k + 1] >= kNoField - 1)
            break;
        v.emplace_back(f[k], f[k + 1]);
    }
    if (v.empty())
        return false;
    int minX = v[0].first, maxX = minX, minY = v[0].second, maxY = minY;
    for (const auto& [px, py] : v) {
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    if (X < minX || X > maxX || Y < minY || Y > maxY)
        return false;
    int count = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        double x1 = v[i].first, y1 = v[i].second;
        double x2 = v[(i + 1) % v.size()].first, y2 = v[(i + 1) % v.size()].second;
        // Puts the lower y first, which the slope comparison below relies on.
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        if (!(x1 <= X || x2 <= X))
            continue;
        // The distances add up only when Y lies between the ends: for y from 2 to 8, Y = 5 gives 6
        // = 3 + 3, but Y = 10 gives 2 + 8.
        if (std::abs(y2 - y1) != std::abs(y2 - Y) + std::abs(y1 - Y))
            continue;
        // Taken first because the slopes below divide by x2 - x1 and X - x1.
        if (x1 == x2 || X == x1) {
            ++count;
            continue;
        }
        const double m = (y2 - y1) / (x2 - x1);
        const double o = (Y - y1) / (X - x1);
        // Compares the edge's slope with the slope from its lower end to the point. For the edge
        // (0,0)-(10,10), point (8,2) gives 1 > 0.25 and counts, while (2,8) gives 1 < 4 and does
        // not.
        if (m > o || (m < 0 && o > 0))
            ++count;
    }
    return count % 2 == 1;
}

QChar kindOf(const QString& line)
{
    return line.isEmpty() ? QChar() : line[0];
}

} // namespace

std::vector<int> RegionFields(const QString& line)
{
    std::vector<int> out;
    if (line.size() < 2)
        return out;
    // Skips the kind and the separator, so "c,100,80,15" gives 100, 80 and 15.
    const QStringList parts = line.mid(2).split(',');
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.trimmed().toInt(&ok);
        out.push_back(ok ? v : kNoField);
    }
    return out;
}

bool RegionHit(const QString& line, int x, int y)
{
    const QChar kind = kindOf(line);
    if (kind != 'c' && kind != 'p' && kind != 'r')
        return false;
    std::vector<int> f = RegionFields(line);
    // Widened to long long because adding to a missing field's 2147483647 would overflow an int.
    auto field = [&f](size_t k) -> long long { return k < f.size() ? f[k] : kNoField; };
    if (kind == 'c') {
        const long long cx = field(0), cy = field(1), r = field(2);
        return cx - r < x && x < cx + r && cy - r < y && y < cy + r;
    }
    // Left and top belong to the rectangle, right and bottom do not: 10 to 20 covers pixels 10 to
    // 19.
    if (kind == 'r')
        return field(0) <= x && x < field(2) && field(1) <= y && y < field(3);
    return polygonHit(f, x, y);
}

int RegionAt(const QStringList& map, int x, int y)
{
    for (int i = static_cast<int>(map.size()) - 1; i >= 0; --i)
        if (RegionHit(map[i], x, y))
            return i;
    return -1;
}

QRegion CreateRegion(const QStringList& map, int index)
{
    if (index < 0 || index >= map.size() || kindOf(map[index]) != 'c')
        return {};
    auto circle = [](const QString& line) {
        const std::vector<int> f = RegionFields(line);
        if (f.size() < 3)
            return QRegion();
        // QRegion wants corner and size, so centre (100, 80) with radius 15 becomes corner (85,
        // 65) and size 30 by 30.
        return QRegion(f[0] - f[2], f[1] - f[2], 2 * f[2], 2 * f[2], QRegion::Ellipse);
    };
    QRegion r = circle(map[index]);
    for (int k = index + 1; k < map.size(); ++k)
        if (kindOf(map[k]) == 'c')
            r = r.subtracted(circle(map[k]));
    return r;
}

} // namespace meshview
