// A map frame: a shape holding layers drawn over common map limits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MapLayer.h"
#include "MapShape.h"

namespace corvane {

// Places of the axes in MapFrame::Axes.
enum AxisSide : size_t { AxisBottom = 0, AxisLeft = 1, AxisRight = 2, AxisTop = 3 };

struct AxisProps {
    bool Visible = true;
    bool ShowLabels = true;
    // Title and a fixed scale (AutoScale false): limits, major tick
    // interval, first and last tick, and where the axis crosses the other one.
    std::string Title;
    bool AutoScale = true;
    double Minimum = 0, Maximum = 0, MajorInterval = 0, FirstTick = 0, LastTick = 0, Cross = 0;
    // Grid lines at the major ticks, colour as a BGR integer.
    bool MajorGridVisible = false;
    int MajorGridColor = 0;

    // Values of the major ticks over the frame's range lo..hi. A fixed scale
    // puts them every MajorInterval from FirstTick to LastTick, inside its
    // Minimum..Maximum; an automatic one (or a fixed one without a usable
    // interval) a rounded step giving about five ticks.
    std::vector<double> majorTicks(double lo, double hi) const;
    // The stretch of lo..hi that the axis line covers: its fixed scale, when
    // it has one, cut to the range.
    void span(double lo, double hi, double& from, double& to) const;
};

class MapFrame : public Shape {
public:
    ShapeType Type() const override { return ShapeType::MapFrame; }
    std::unique_ptr<Shape> clone() const override;
    std::vector<std::shared_ptr<Layer>> Overlays; // drawn first to last
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    std::vector<AxisProps> Axes = defaultAxes();
    // New frames label their bottom and left axes only.
    static std::vector<AxisProps> defaultAxes();
    // Where an axis stands: the y of the bottom or top axis, the x of the left
    // or right one. A fixed-scale bottom or left axis stands at its crossing
    // value (kept inside the limits); the right and top axes always stand on
    // the far edges, whatever crossing they copied from their opposite.
    double axisPosition(AxisSide side) const;
    // Room (cm) the drawing needs beyond each side of the frame for the tick
    // labels and titles of its axes.
    void axisMargins(double& left, double& bottom, double& right, double& top) const;
    double xMapPerPU() const { return Width > 0 ? (xMax - xMin) / Width : 0; }
    double yMapPerPU() const { return Height > 0 ? (yMax - yMin) / Height : 0; }
    // Map units per centimetre: the frame is resized, its corner kept.
    void SetScale(double xMapPerPU, double yMapPerPU);
    void setXMapPerPU(double v) { SetScale(v, yMapPerPU()); }
    void setYMapPerPU(double v) { SetScale(xMapPerPU(), v); }
    // New limits; the frame keeps its scale and grows or shrinks.
    void SetLimits(double xMin, double xMax, double yMin, double yMax);
    // Z-order of one of the frame's layers: 0 to the front, 1 one place
    // forward, 2 to the back, 3 one place backward. A new layer sent to the
    // back keeps the base map's land, the mesh and the vectors over its colour bands.
    void setZOrder(const Layer* layer, int code);
};

} // namespace corvane
