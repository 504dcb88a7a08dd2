#include "MapFrame.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

std::unique_ptr<Shape> MapFrame::clone() const
{
    auto f = std::make_unique<MapFrame>(*this);
    for (auto& l : f->Overlays)
        l = l->clone();
    return f;
}

void MapFrame::SetScale(double xs, double ys)
{
    if (!(xs > 0) || !(ys > 0))
        throw std::runtime_error("Escala do mapa inválida.");
    Width = (xMax - xMin) / xs;
    Height = (yMax - yMin) / ys;
}

void MapFrame::SetLimits(double x0, double x1, double y0, double y1)
{
    if (!(x1 > x0) || !(y1 > y0))
        throw std::runtime_error("Limites do mapa inválidos: o mínimo deve ser menor que o máximo.");
    const double xs = xMapPerPU(), ys = yMapPerPU();
    const double top = Top;
    xMin = x0;
    xMax = x1;
    yMin = y0;
    yMax = y1;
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

} // namespace corvane
