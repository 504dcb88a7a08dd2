// Labels of contour lines: the levels whose flag 1 is set carry their value
// along their lines, placed on the picture (private to the map program; the
// document-level list is in MapRenderer.h).
#pragma once

#include <vector>

#include <QFont>
#include <QPainter>

#include "ContourLayer.h"
#include "MapRenderer.h"
#include "MapViews.h"

namespace corvane {

// Flag of a level that labels its line.
constexpr int kLevelLabelled = 1;

// The font of contour labels at the picture's resolution.
QFont contourLabelFont(const PageView& page);

// The labels of the layer's flagged levels inside the frame.
std::vector<ContourLabel> layoutContourLabels(const ContourLayer& layer, const FrameView& fv, const PageView& page);

// Draws labels laid out by layoutContourLabels.
void drawContourLabels(QPainter& pt, const std::vector<ContourLabel>& labels, const PageView& page);

} // namespace corvane
