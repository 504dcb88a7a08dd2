// Base map layer: outlines read from a blanking file, drawn as lines or filled.
#pragma once

#include <string>
#include <vector>

#include "BlnFile.h"
#include "LevelFile.h"
#include "MapLayer.h"

namespace corvane {

class BaseLayer : public Layer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<BaseLayer>(*this); }
    LayerType layerType() const override { return LayerType::Base; }
    bool extent(double& x0, double& x1, double& y0, double& y1) const override;
    std::string fileName;
    std::vector<BlnPolyline> polylines;
    LineProps Line;
    FillProps Fill; // Pattern "None": outlines only
};

} // namespace corvane
