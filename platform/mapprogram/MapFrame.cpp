/*
 * Keeps the geometry of a map frame and works out how its axes are drawn. Limits, size and scale
 * are tied together: the scale is not stored but derived from limits and size, so changing one
 * means recomputing another. The order of the layer list is the drawing order, and changing a
 * layer's depth moves it within that list. Axis ticks come either from a fixed scale or from a
 * rounded automatic step, which also serves as the fallback when the fixed settings cannot be
 * used.
 */
#include "MapFrame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

std::unique_ptr<Shape> MapFrame::clone() const
{
    auto f = std::make_unique<MapFrame>(*this);
    // The copy constructor copies only the shared pointers, so both frames would use the same
    // layers. Replacing each pointer by a clone makes the copy independent.
    for (auto& l : f->Overlays)
        l = l->clone();
    return f;
}

void MapFrame::SetScale(double xs, double ys)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(xs > 0) || !(ys > 0))
        throw std::runtime_error("Escala do mapa inválida.");
    Width = (xMax - xMin) / xs;
    Height = (yMax - yMin) / ys;
}

void MapFrame::SetLimits(double x0, double x1, double y0, double y1)
{
    if (!(x1 > x0) || !(y1 > y0))
        throw std::runtime_error("Limites do mapa inválidos: o mínimo deve ser menor que o máximo.");
    // The scales must be read before the limits change, since they are computed from them. A frame
    // showing 0 to 100 over 10 cm has scale 10; with new limits 0 to 200 it becomes 20 cm wide.
    const double xs = xMapPerPU(), ys = yMapPerPU();
    const double top = Top;
    xMin = x0;
    xMax = x1;
    yMin = y0;
    yMax = y1;
    // A frame without width or height has scale 0, which SetScale would refuse; its size is then
    // left alone.
    if (xs > 0 && ys > 0)
        SetScale(xs, ys);
    Top = top;
}

void MapFrame::setZOrder(const Layer* layer, int code)
{
    auto it = std::find_if(Overlays.begin(), Overlays.end(), [&](const auto& l) { return l.get() == layer; });
    if (it == Overlays.end())
        throw std::runtime_error("Camada não pertence ao mapa.");
    if (code < 0 || code > 3)
        throw std::runtime_error(fmt::format("Código de ordem {} inválido.", code));
    const size_t at = size_t(it - Overlays.begin());
    auto keep = *it;
    // Positions are counted in the list without the layer. With A B C D and B moved, the list is A
    // C D: code 1 inserts at 2 and gives A C B D, code 3 inserts at 0 and gives B A C D, and code
    // 0 keeps the end position, so B is drawn last.
    Overlays.erase(it);
    size_t pos = Overlays.size();
    switch (code) {
    case 1:
        pos = std::min(at + 1, Overlays.size());
        break;
    case 2:
        pos = 0;
        break;
    case 3:
        pos = at > 0 ? at - 1 : 0;
        break;
    default:
        break;
    }
    Overlays.insert(Overlays.begin() + long(pos), keep);
}

namespace {

// Ticks on one axis at most; a fixed scale asking for more is drawn with the
// automatic step instead of flooding the picture.
constexpr double kMaxTicks = 1000;

// A fixed scale whose maximum does not exceed its minimum does not count as one.
bool hasFixedScale(const AxisProps& a)
{
    return !a.AutoScale && a.Maximum > a.Minimum;
}

// About five ticks at 1, 2 or 5 times a power of ten.
std::vector<double> roundedTicks(double lo, double hi)
{
    std::vector<double> t;
    const double range = hi - lo;
    if (!(range > 0) || !std::isfinite(range))
        return t;
    // For a range of 100, mag is 10: step 10 would give 10 intervals, step 20 gives 5 and is
    // taken. The factor 10 always meets the test, as range / 5 is below 10 * mag.
    const double mag = std::pow(10.0, std::floor(std::log10(range / 5)));
    double step = mag;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (range / (m * mag) <= 6) {
            step = m * mag;
            break;
        }
    // The small tolerance keeps a last tick that rounding has pushed just past hi, and values that
    // are nearly zero are set to exactly 0.
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step)
        t.push_back(std::abs(v) < step * 1e-9 ? 0 : v);
    return t;
}

} // namespace

std::vector<double> AxisProps::majorTicks(double lo, double hi) const
{
    const double step = MajorInterval;
    if (AutoScale || !(step > 0) || !std::isfinite(step) || !std::isfinite(FirstTick) || !std::isfinite(LastTick))
        return roundedTicks(lo, hi);
    // With FirstTick 0, LastTick 200, step 25 and a range of 30 to 110, from is 30 and to is 110,
    // so k runs from 2 to 4 and the ticks are 50, 75 and 100.
    double from = std::max(FirstTick, lo), to = std::min(LastTick, hi);
    if (hasFixedScale(*this)) {
        from = std::max(from, Minimum);
        to = std::min(to, Maximum);
    }
    std::vector<double> t;
    if (!(to >= from - step * 1e-9))
        return t;
    // Ticks as FirstTick + k step, never by adding up the step.
    const double k0 = std::ceil((from - FirstTick) / step - 1e-9), k1 = std::floor((to - FirstTick) / step + 1e-9);
    // Counted before the loop starts, so a tiny interval never builds a huge list.
    if (k1 - k0 + 1 > kMaxTicks)
        return roundedTicks(lo, hi);
    for (double k = k0; k <= k1; ++k) {
        const double v = FirstTick + k * step;
        t.push_back(std::abs(v) < step * 1e-9 ? 0 : v);
    }
    return t;
}

void AxisProps::span(double lo, double hi, double& from, double& to) const
{
    from = lo;
    to = hi;
    if (hasFixedScale(*this)) {
        // A scale of 20 to 80 over a range of 50 to 100 covers 50 to 80. One lying wholly outside
        // collapses to a single point at the nearer edge. std::clamp requires lo not to exceed hi.
        from = std::clamp(Minimum, lo, hi);
        to = std::clamp(Maximum, lo, hi);
    }
}

std::vector<AxisProps> MapFrame::defaultAxes()
{
    std::vector<AxisProps> a(4);
    a[AxisRight].ShowLabels = false;
    a[AxisTop].ShowLabels = false;
    return a;
}

double MapFrame::axisPosition(AxisSide side) const
{
    const AxisProps& a = Axes.at(side);
    switch (side) {
    case AxisBottom:
        return hasFixedScale(a) ? std::clamp(a.Cross, yMin, yMax) : yMin;
    case AxisLeft:
        return hasFixedScale(a) ? std::clamp(a.Cross, xMin, xMax) : xMin;
    case AxisRight:
        return xMax;
    case AxisTop:
        return yMax;
    }
    return 0;
}

void MapFrame::axisMargins(double& left, double& bottom, double& right, double& top) const
{
    // Room for the labels of a plain frame (bottom and left labelled), kept
    // so that such pictures keep their height; the right axis's ticks, and
    // labels and titles on the other sides, add a band each.
    left = 2.0;
    bottom = 0.8;
    right = 0;
    top = 0.3;
    constexpr double kTitle = 0.6, kLabelsAcross = 0.5, kLabelsBeside = 1.6, kTicks = 0.2;
    // The flag chooses what is asked about: the axis's labels when true, its title when false. A
    // hidden axis needs room for neither.
    auto shown = [&](AxisSide s, bool labels) {
        const AxisProps& a = Axes.at(s);
        return a.Visible && (labels ? a.ShowLabels : !a.Title.empty());
    };
    left += shown(AxisLeft, false) ? kTitle : 0;
    bottom += shown(AxisBottom, false) ? kTitle : 0;
    // A visible right axis with labels and a title takes 0.2 + 1.6 + 0.6 = 2.4.
    right += (Axes.at(AxisRight).Visible ? kTicks : 0) + (shown(AxisRight, true) ? kLabelsBeside : 0) +
             (shown(AxisRight, false) ? kTitle : 0);
    top += (shown(AxisTop, true) ? kLabelsAcross : 0) + (shown(AxisTop, false) ? kTitle : 0);
}

} // namespace corvane
