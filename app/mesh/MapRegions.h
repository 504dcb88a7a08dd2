// Clickable regions of a map image, one per text line in pixel coordinates:
// "c" circle (centre x, centre y, radius), "p" polygon (x1, y1, x2, y2, ...),
// "r" rectangle (left, top, right, bottom). The first character is the kind,
// the second a separator; the rest are comma-separated integers.
#pragma once

#include <QRegion>
#include <QString>
#include <QStringList>
#include <vector>

namespace meshview {

// An integer field: the text up to the next comma (or the end); 2147483647
// for a field that is empty, missing or not a number.
std::vector<int> RegionFields(const QString& line);

// Whether pixel (x, y) lies in the region of the line; lines of another kind
// and empty lines never hit.
bool RegionHit(const QString& line, int x, int y);

// Index of the region under (x, y): the list is scanned from its last line, so
// of two overlapping regions the later one wins; -1 for none.
int RegionAt(const QStringList& map, int x, int y);

// The area of line `index` (only circles have one) minus those of every later
// line; empty for an index past the end or a line without area.
QRegion CreateRegion(const QStringList& map, int index);

} // namespace meshview
