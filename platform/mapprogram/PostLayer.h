// Post map layer: symbols and labels at the points of a data table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DataTable.h"
#include "MapLayer.h"
#include "MapTextStyle.h"

namespace corvane {

struct SymbolProps {
    std::string Set = "GS CENTERED"; // symbol set, or a font name (Index = character code)
    int Index = 12;
    double Size = 0.2; // cm
    int32_t Color = 0;
};

// Symbol scaling: method 1 fixed size, 2 proportional, 3 square root.
struct SymbolScaling {
    int method = 1;
    double minHeight = 0.2, maxHeight = 0.2, minValue = 0, maxValue = 1;
    int column = 0;
};

class PostLayer : public Layer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<PostLayer>(*this); }
    LayerType layerType() const override { return LayerType::Post; }
    bool extent(double& x0, double& x1, double& y0, double& y1) const override;
    std::string fileName;
    int xCol = 1, yCol = 2, labelCol = 0, sizeCol = 0, angleCol = 0;
    DataTable table;
    SymbolProps Symbol;
    // Label position: 0 centred on the point, 1 right, 2 left, 3 above, 4 below.
    int LabelPos = 1;
    double LabelXOffset = 0, LabelYOffset = 0; // label shift from its position (points)
    FontProps LabelFont;
    std::optional<LabelFormatProps> LabelFormat; // unset: the text of the file
    SymbolScaling scaling;
    void SetSymbolScaling(int method, double minH, double maxH, double minV, double maxV, int column);
    // Rows with numeric x and y: (x, y, row index into the table).
    struct Point {
        double x, y;
        size_t row;
    };
    std::vector<Point> points() const;
};

} // namespace corvane
