// Contour map layer: a grid drawn by its levels, with its colour scale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LevelFile.h"
#include "MapLayer.h"
#include "MapTextStyle.h"
#include "SurferGrid.h"

namespace corvane {

class PlotDocument;

struct ColorScaleProps {
    std::string name;
    LabelFormatProps LabelFormat;
    LineProps FrameLine;
    // Page position and size (cm) of the upper-left corner; unset: those of
    // the colour scale shape, which stands beside the map frame.
    std::optional<double> Left, top, width, height;
};

class ContourLayer : public Layer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<ContourLayer>(*this); }
    LayerType layerType() const override { return LayerType::Contour; }
    bool extent(double& x0, double& x1, double& y0, double& y1) const override;
    std::string fileName;
    SurferGrid grid;
    std::vector<ContourLevel> Levels;
    bool FillContours = false;
    bool ShowColorScale() const { return showColorScale_; }
    // Shows the layer's colour scale as a shape of its document (beside the
    // right edge of its map frame) or removes it.
    void SetShowColorScale(bool show);
    PlotDocument* document = nullptr; // the document holding the layer
    ColorScaleProps ColorScale;
    int LevelMethod = 0;
    // Smoothing of the drawn contours: 0 none; 1 to 4 the grid is refined by
    // bicubic interpolation into 2, 3, 4 or 5 parts per cell.
    int SmoothContours = 0;
    // The surface drawn: bilinear between nodes, bicubic when smoothed;
    // kBlankValue outside the grid and next to blank nodes.
    double valueAt(double x, double y) const;
    // Levels read from a level file.
    void loadLevels(const std::string& levelFile);
    // Levels from first to last by step; throws for a bad range.
    void AutoGenerate(double first, double last, double step);

private:
    bool showColorScale_ = false;
};

} // namespace corvane
