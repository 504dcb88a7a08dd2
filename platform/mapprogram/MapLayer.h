// A layer of a map frame: the common part of base, post and contour layers.
#pragma once

#include <memory>
#include <string>

namespace corvane {

// Layer kinds inside a map frame.
enum class LayerType : int { Base = 1, Post = 2, Contour = 3 };

class Layer : public std::enable_shared_from_this<Layer> {
public:
    virtual ~Layer() = default;
    virtual LayerType layerType() const = 0;
    virtual std::shared_ptr<Layer> clone() const = 0;
    std::string name;
    // Extent of the layer's data (false when it has none).
    virtual bool extent(double& x0, double& x1, double& y0, double& y1) const = 0;

protected:
    // Widens the extent to hold the point.
    static void widen(double& x0, double& x1, double& y0, double& y1, double x, double y);
};

} // namespace corvane
