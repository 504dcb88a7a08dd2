// Page and map-frame coordinates to picture pixels, shared by the parts of
// the renderer (private to the map program).
#pragma once

#include <cstdint>

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "LevelFile.h"
#include "MapFrame.h"

namespace corvane {

inline QColor qcolor(const MapColor& c)
{
    return QColor(c.r, c.g, c.b);
}
inline QColor qcolorBgr(int32_t v)
{
    return qcolor(MapColor::fromBgr(v));
}

// Page (cm, y up) to picture pixels.
struct PageView {
    double left, top, ppcm;
    QPointF map(double px, double py) const { return {(px - left) * ppcm, (top - py) * ppcm}; }
    double len(double cm) const { return cm * ppcm; }
};

// Map coordinates of a frame to pixels.
struct FrameView {
    const MapFrame& f;
    const PageView& page;
    QPointF map(double x, double y) const
    {
        return page.map(f.Left + (x - f.xMin) / f.xMapPerPU(), f.Top - f.Height + (y - f.yMin) / f.yMapPerPU());
    }
    void unmap(double X, double Y, double& x, double& y) const
    {
        const double px = X / page.ppcm + page.left, py = page.top - Y / page.ppcm;
        x = f.xMin + (px - f.Left) * f.xMapPerPU();
        y = f.yMin + (py - (f.Top - f.Height)) * f.yMapPerPU();
    }
    QRectF rect() const { return QRectF(map(f.xMin, f.yMax), map(f.xMax, f.yMin)); }
};

} // namespace corvane
