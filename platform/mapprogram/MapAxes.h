// The axes of a map frame in a picture (private to the map program).
#pragma once

#include <QPainter>

#include "MapViews.h"

namespace corvane {

// Grid lines, axis lines, ticks, tick labels and titles of the frame's four
// axes, over the frame's layers.
void drawAxes(QPainter& pt, const MapFrame& f, const FrameView& fv, const PageView& page);

} // namespace corvane
